#include "odb/LoadArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

// Under the address sanitizer, memory waiting on a list is marked unusable (all but the word
// that links it), so that a use of a record after it went is found there as well.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KV_WAITING(p, n) ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(p) + sizeof(void*), (n) - sizeof(void*))
#define KV_IN_USE(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define KV_WAITING(p, n) ((void)(p), (void)(n))
#define KV_IN_USE(p, n) ((void)(p), (void)(n))
#endif

namespace {

// Blocks come from the heap, small enough that the heap never maps them apart: the memory a
// closed database's objects left is used again, and the heap's figures count it.
constexpr size_t kBlock = size_t{64} << 10;

// A large region: one large page of the system, aligned to its size, so that the region of a
// map is found from the map's address. Its head counts the live maps in it.
constexpr size_t kRegion = size_t{2} << 20;
struct RegionHead {
    // Twice the live maps, plus 1 once the arena gave the region back: whoever brings it to
    // exactly 1 (the last map going, or the release finding no map) unmaps it, once.
    std::atomic<size_t> state;
    // The arena that hands out the room of maps gone from here again; none once it released
    // the region.
    std::atomic<OdbLoadArena*> arena;
};
constexpr size_t kRegionHead = (sizeof(RegionHead) + 63) & ~size_t{63};

std::atomic<size_t> g_RegionsMapped{0};

void UnmapRegion(void* start) {
    KV_IN_USE(start, kRegion);
    munmap(start, kRegion);
    g_RegionsMapped.fetch_sub(1, std::memory_order_relaxed);
}

char* MapRegion() {
    // Twice the size, then the unaligned ends cut off.
    void* m = mmap(nullptr, 2 * kRegion, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) return nullptr;
    const uintptr_t raw = reinterpret_cast<uintptr_t>(m);
    const uintptr_t aligned = (raw + kRegion - 1) & ~(kRegion - 1);
    if (aligned > raw) munmap(m, aligned - raw);
    const uintptr_t tail = aligned + kRegion;
    if (tail < raw + 2 * kRegion) munmap(reinterpret_cast<void*>(tail), raw + 2 * kRegion - tail);
    char* start = reinterpret_cast<char*>(aligned);
    // Where the system has no large pages this is refused and the region stays on small ones,
    // made present in one call all the same.
    madvise(start, kRegion, MADV_HUGEPAGE);
    madvise(start, kRegion, MADV_POPULATE_WRITE);
    g_RegionsMapped.fetch_add(1, std::memory_order_relaxed);
    return start;
}
RegionHead* HeadOf(const void* p) { return reinterpret_cast<RegionHead*>(reinterpret_cast<uintptr_t>(p) & ~(kRegion - 1)); }

std::atomic<size_t> g_HeldInProcess{0};
thread_local OdbLoadArena* t_pCurrent = nullptr;

}  // namespace

OdbLoadArena* OdbLoadArena::Current() { return t_pCurrent; }

OdbLoadArena::Scope::Scope(OdbLoadArena* arena) : m_pBefore(t_pCurrent) { t_pCurrent = arena; }
OdbLoadArena::Scope::Scope(OdbLoadArena* arena, bool largePages) : m_pBefore(t_pCurrent) {
    if (!largePages) {
        t_pCurrent = arena;
        return;
    }
    if (!arena || (!arena->m_bLarge && ++arena->m_nLargeAsked <= kLargeAfter)) return;
    arena->m_bLarge = true;
    t_pCurrent = arena;
}
OdbLoadArena::Scope::~Scope() { t_pCurrent = m_pBefore; }

size_t OdbLoadArena::HeldInProcess() { return g_HeldInProcess.load(std::memory_order_relaxed); }

size_t OdbLoadArena::RegionsMapped() { return g_RegionsMapped.load(std::memory_order_relaxed); }

void* OdbLoadArena::Pop(FreeChunk** lists, size_t n) {
    if (n > kFreeMax) return nullptr;
    FreeChunk*& head = lists[n / 16];
    FreeChunk* c = head;
    if (c) {
        head = c->next;
        KV_IN_USE(c, n);
    }
    return c;
}

void OdbLoadArena::Free(void* p, size_t n) {
    n = (n + 15) & ~size_t{15};
    if (!p || n == 0 || n > kFreeMax) return;
    auto* c = static_cast<FreeChunk*>(p);
    c->next = m_Free[n / 16];
    m_Free[n / 16] = c;
    KV_WAITING(c, n);
    m_nUsed -= n;
    m_nFree += n;
}

void* OdbLoadArena::Allocate(size_t n) {
    n = (n + 15) & ~size_t{15};
    if (void* again = Pop(m_Free, n)) {
        m_nFree -= n;
        m_nUsed += n;
        return again;
    }
    if (static_cast<size_t>(m_pEnd - m_pNext) < n) {
        if (m_bLarge && n <= kRegion - kRegionHead)
            NewRegion(n);
        else
            NewBlock(n);
    }
    char* p = m_pNext;
    m_pNext += n;
    m_nUsed += n;
    return p;
}

void* OdbLoadArena::AllocateMap(size_t n) {
    n = (n + 15) & ~size_t{15};
    if (void* again = Pop(m_FreeMaps, n)) {
        m_nFree -= n;
        m_nUsed += n;
        HeadOf(again)->state.fetch_add(2, std::memory_order_relaxed);
        return again;
    }
    if (!m_bLarge || n > kRegion - kRegionHead) return nullptr;
    if (!m_bInRegion || static_cast<size_t>(m_pEnd - m_pNext) < n) NewRegion(0);
    if (!m_bInRegion) return nullptr;  // no region to be had: the heap
    char* p = m_pNext;
    m_pNext += n;
    m_nUsed += n;
    HeadOf(p)->state.fetch_add(2, std::memory_order_relaxed);
    return p;
}

void OdbLoadArena::FreeMap(void* p, size_t n) {
    RegionHead* head = HeadOf(p);
    n = (n + 15) & ~size_t{15};
    if (OdbLoadArena* arena = head->arena.load(std::memory_order_acquire); arena && n && n <= kFreeMax) {
        // The arena lives (and so does the region): the room goes to the next map of its size.
        auto* c = static_cast<FreeChunk*>(p);
        c->next = arena->m_FreeMaps[n / 16];
        arena->m_FreeMaps[n / 16] = c;
        KV_WAITING(c, n);
        arena->m_nUsed -= n;
        arena->m_nFree += n;
    }
    if (head->state.fetch_sub(2, std::memory_order_acq_rel) == 3) UnmapRegion(head);
}

bool OdbLoadArena::Contains(const void* p) const {
    const char* c = static_cast<const char*>(p);
    auto it = std::upper_bound(m_Blocks.begin(), m_Blocks.end(), c, [](const char* x, const Block& b) { return x < b.start; });
    if (it == m_Blocks.begin()) return false;
    --it;
    return c < it->start + it->size;
}

// A block is made present in one call as it is taken: where the heap gave its memory back to the
// system, every 4 KB page would otherwise cost a fault of its own (10-30 us on virtual machines).
void OdbLoadArena::NewRegion(size_t atLeast) {
    char* start = MapRegion();
    if (!start) {
        // No region to be had: on with blocks from the heap.
        m_bLarge = false;
        if (atLeast) NewBlock(atLeast);
        return;
    }
    new (start) RegionHead{0, this};
    const Block b{start, kRegion, true};
    m_Blocks.insert(std::upper_bound(m_Blocks.begin(), m_Blocks.end(), b, [](const Block& x, const Block& y) { return x.start < y.start; }),
                    b);
    m_pNext = start + kRegionHead;
    m_pEnd = start + kRegion;
    m_bInRegion = true;
    m_nReserved += kRegion;
    g_HeldInProcess.fetch_add(kRegion, std::memory_order_relaxed);
}

void OdbLoadArena::NewBlock(size_t atLeast) {
    const size_t size = std::max(kBlock, atLeast);
    void* m = std::malloc(size);
    if (!m) throw std::bad_alloc();
    char* start = static_cast<char*>(m);
    const uintptr_t from = (reinterpret_cast<uintptr_t>(start) + 4095) & ~uintptr_t{4095};
    const uintptr_t to = (reinterpret_cast<uintptr_t>(start) + size) & ~uintptr_t{4095};
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);  // else page by page
    // The newest block is the one allocations go on from; the list stays sorted for Contains.
    const Block b{start, size, false};
    m_Blocks.insert(std::upper_bound(m_Blocks.begin(), m_Blocks.end(), b, [](const Block& x, const Block& y) { return x.start < y.start; }),
                    b);
    m_pNext = start;
    m_pEnd = start + size;
    m_bInRegion = false;
    m_nReserved += size;
    g_HeldInProcess.fetch_add(size, std::memory_order_relaxed);
}

void OdbLoadArena::Release() {
    for (const Block& b : m_Blocks) {
        if (!b.region) {
            KV_IN_USE(b.start, b.size);
            std::free(b.start);
            continue;
        }
        auto* head = reinterpret_cast<RegionHead*>(b.start);
        head->arena.store(nullptr, std::memory_order_release);
        if (head->state.fetch_or(1, std::memory_order_acq_rel) == 0) UnmapRegion(b.start);
    }
    std::fill(std::begin(m_Free), std::end(m_Free), nullptr);
    std::fill(std::begin(m_FreeMaps), std::end(m_FreeMaps), nullptr);
    m_nFree = 0;
    m_Blocks.clear();
    g_HeldInProcess.fetch_sub(m_nReserved, std::memory_order_relaxed);
    m_pNext = m_pEnd = nullptr;
    m_nUsed = m_nReserved = 0;
    m_nLargeAsked = 0;
    m_bLarge = m_bInRegion = false;
}
