// Memory for the objects a large load reads, and for their value and entry blocks: handed out
// in runs from blocks of 64 KB taken from the heap, and given back all at once when the database
// closes.
//
// A load makes two or three small allocations for each of a million records; from the heap each
// costs a search of the allocator's lists and, where the heap's memory was given back to the
// system before, a page fault for every 4 KB touched. Here an allocation is a pointer moved
// forward, the records of a load lie one after another in the order they are read, and a block
// is made present in memory in one call.
//
// A division of many items makes two records and two maps for every share. In an arena that is
// asked for large pages, it takes them from regions of 2 MB on large pages of their own: one
// fault for each region instead of one for each 4 KB the heap hands out again. Maps may outlive
// their database's close (they then hold no object): a region that still holds a live map is
// given back when the last of them goes.
//
// Memory given back while the arena lives (a removed record, its blocks and maps) goes on a
// list of its size and is handed out again first: a declaration divided anew many times in one
// open file stays at the size of one division. An arena and its maps are used on one thread.
//
// Nothing picks an arena on its own: whoever makes a record names the arena (a load its
// database's, a division the one AskLarge gives, a sub-record the one its owner lies in), and a
// free finds the arena from the memory itself (the object's database, the region table).
// Who owns which memory and when it goes: MEMORY.md beside this layer.
#pragma once
#include <cstddef>
#include <cstdint>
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
    // Memory of Allocate that is no longer used: `n` at most what was asked for. Handed out
    // again by Allocate while the arena lives (small sizes only; larger ones wait for Release).
    // Built with KV_CHECK_FREES, memory this arena did not hand out aborts the program.
    void Free(void* p, size_t n);
    // Memory for a map: from a large region, counted there until FreeMap; null where this arena
    // has no large regions (the map then comes from the heap).
    void* AllocateMap(size_t n);
    // A map made by AllocateMap is gone. While the arena lives its room (`n` bytes; 0 when not
    // known) is handed out again for maps; its region goes back to the system once the arena
    // released it and no other map lives there. Built with KV_CHECK_FREES, memory that is not
    // of a live region aborts the program.
    static void FreeMap(void* p, size_t n = 0);
    // Whether `p` lies in a large region of any arena that is still mapped: how a map's free
    // finds where its memory came from. Heap memory never lies in one.
    static bool InRegion(const void* p);
    // The arena whose region holds `p`; none for memory outside the regions, or a region whose
    // arena released it already.
    static OdbLoadArena* OfRegion(const void* p);
    // Whether `p` lies in memory of this arena.
    bool Contains(const void* p) const;
    // Gives every block back; what was made in them must be gone, except maps from AllocateMap
    // (their region waits for the last of them).
    void Release();
    // The bytes handed out and not given back, waiting to be handed out again, and reserved
    // from the system.
    size_t Used() const { return m_nUsed; }
    size_t FreeBytes() const { return m_nFree; }
    size_t Reserved() const { return m_nReserved; }

    // Records a division asks for before the arena takes large regions: the first of a
    // division stay on the heap, whose freed memory a small declaration uses again.
    static constexpr size_t kLargeAfter = 1024;
    // For one record a division makes: none for the first kLargeAfter asks (the record comes
    // from the heap), then this arena, whose new blocks are large regions from then on.
    OdbLoadArena* AskLarge();
    // A load that has taken this much in blocks of the heap takes its further blocks as large
    // regions (a large load touches hundreds of megabytes: one fault per 2 MB, not per 4 KB).
    static constexpr size_t kLargeLoadFrom = size_t{8} << 20;

    // Bytes all arenas of the process hold.
    static size_t HeldInProcess();
    // Large regions mapped in the process: those of live arenas and those that live maps keep
    // after their arena's release.
    static size_t RegionsMapped();

private:
    void NewBlock(size_t atLeast);

    void NewRegion(size_t atLeast);
    // Lists of memory given back, by size in steps of 16 bytes up to kFreeMax; maps apart,
    // since their room is counted in its region.
    static constexpr size_t kFreeMax = 1024;
    static constexpr size_t kClasses = kFreeMax / 16 + 1;
    // Every piece is 16 bytes at least: room for the link and, with KV_CHECK_FREES, a mark
    // that finds a second free of the same piece.
    struct FreeChunk {
        FreeChunk* next;
        uint64_t mark;
    };
    static void* Pop(FreeChunk** lists, size_t n);
    // Links a piece given back into `lists` (and marks it as waiting, with KV_CHECK_FREES).
    static void Push(FreeChunk** lists, void* p, size_t n);

    struct Block {
        char* start;  // as the heap gave it, or a large region
        size_t size;
        bool region;
    };
    std::vector<Block> m_Blocks;  // sorted by start
    char* m_pNext = nullptr;      // the free rest of the newest block
    char* m_pEnd = nullptr;
    size_t m_nUsed = 0;
    size_t m_nReserved = 0;
    size_t m_nFree = 0;
    FreeChunk* m_Free[kClasses] = {};
    FreeChunk* m_FreeMaps[kClasses] = {};
    size_t m_nLargeAsked = 0;  // large-page scopes opened on this arena
    bool m_bLarge = false;     // new blocks are large regions
    bool m_bInRegion = false;  // the newest block is one
};
