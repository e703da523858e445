#include "odb/LoadArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Blocks come from the heap, small enough that the heap never maps them apart: the memory a
// closed database's objects left is used again, and the heap's figures count it.
constexpr size_t kBlock = size_t{64} << 10;

std::atomic<size_t> g_HeldInProcess{0};
thread_local OdbLoadArena* t_pCurrent = nullptr;

}  // namespace

OdbLoadArena* OdbLoadArena::Current() { return t_pCurrent; }

OdbLoadArena::Scope::Scope(OdbLoadArena* arena) : m_pBefore(t_pCurrent) { t_pCurrent = arena; }
OdbLoadArena::Scope::~Scope() { t_pCurrent = m_pBefore; }

size_t OdbLoadArena::HeldInProcess() { return g_HeldInProcess.load(std::memory_order_relaxed); }

void* OdbLoadArena::Allocate(size_t n) {
    n = (n + 15) & ~size_t{15};
    if (static_cast<size_t>(m_pEnd - m_pNext) < n) NewBlock(n);
    char* p = m_pNext;
    m_pNext += n;
    m_nUsed += n;
    return p;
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
void OdbLoadArena::NewBlock(size_t atLeast) {
    const size_t size = std::max(kBlock, atLeast);
    void* m = std::malloc(size);
    if (!m) throw std::bad_alloc();
    char* start = static_cast<char*>(m);
    const uintptr_t from = (reinterpret_cast<uintptr_t>(start) + 4095) & ~uintptr_t{4095};
    const uintptr_t to = (reinterpret_cast<uintptr_t>(start) + size) & ~uintptr_t{4095};
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);  // else page by page
    // The newest block is the one allocations go on from; the list stays sorted for Contains.
    const Block b{start, size};
    m_Blocks.insert(std::upper_bound(m_Blocks.begin(), m_Blocks.end(), b, [](const Block& x, const Block& y) { return x.start < y.start; }),
                    b);
    m_pNext = start;
    m_pEnd = start + size;
    m_nReserved += size;
    g_HeldInProcess.fetch_add(size, std::memory_order_relaxed);
}

void OdbLoadArena::Release() {
    for (const Block& b : m_Blocks) std::free(b.start);
    m_Blocks.clear();
    g_HeldInProcess.fetch_sub(m_nReserved, std::memory_order_relaxed);
    m_pNext = m_pEnd = nullptr;
    m_nUsed = m_nReserved = 0;
}
