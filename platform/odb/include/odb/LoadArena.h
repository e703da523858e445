// Memory for the objects a large load reads, and for their value and entry blocks: handed out
// in runs from a few large blocks of the database's own and given back all at once when the
// database closes.
//
// A load makes two or three small allocations for each of a million records; from the heap each
// costs a search of the allocator's lists and, where the heap's memory was given back to the
// system before, a page fault for every 4 KB touched. Here an allocation is a pointer moved
// forward, the records of a load lie one after another in the order they are read, and a large
// block sits on large pages.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

class OdbLoadArena {
public:
    OdbLoadArena() = default;
    ~OdbLoadArena() { Release(); }
    OdbLoadArena(const OdbLoadArena&) = delete;
    OdbLoadArena& operator=(const OdbLoadArena&) = delete;

    // `n` bytes, 16-aligned. Throws std::bad_alloc when the system has no more.
    void* Allocate(size_t n);
    // Whether `p` lies in memory of this arena.
    bool Contains(const void* p) const;
    // Gives every block back; what was made in them must be gone.
    void Release();
    // The bytes handed out, and reserved from the system.
    size_t Used() const { return m_nUsed; }
    size_t Reserved() const { return m_nReserved; }

    // The arena that objects and blocks made on this thread come from while a load fills it;
    // none outside (then they come from the heap).
    static OdbLoadArena* Current();
    class Scope {
    public:
        explicit Scope(OdbLoadArena* arena);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        OdbLoadArena* m_pBefore;
    };

    // Bytes handed out by all arenas of the process (heap figures add them to the heap's own).
    static size_t UsedInProcess();

private:
    void NewBlock(size_t atLeast);
    void MakePresent();

    struct Block {
        char* start;
        size_t size;    // what is used of the mapping
        void* mapping;  // as mapped (the block may start behind it for alignment)
        size_t mapped;
    };
    std::vector<Block> m_Blocks;  // sorted by start
    char* m_pNext = nullptr;      // the free rest of the newest block
    char* m_pEnd = nullptr;
    char* m_pPresent = nullptr;  // the newest block is present in memory up to here
    size_t m_nUsed = 0;
    size_t m_nReserved = 0;
    size_t m_nLastBlock = 0;  // the size of the newest block
};
