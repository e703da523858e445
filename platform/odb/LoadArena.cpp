#include "odb/LoadArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>

#include "odb/LargePages.h"

namespace {

constexpr size_t kFirstBlock = size_t{64} << 10;
// Memory is made present this far ahead of use, in one call instead of a page fault for every
// 4 KB page: on virtual machines a fault costs 10-30 us.
// A small window: what is made present and not used yet counts against a small load's memory.
constexpr size_t kPresentAhead = size_t{16} << 10;
constexpr size_t kLargestBlock = size_t{32} << 20;
constexpr size_t kLargePage = size_t{2} << 20;

std::atomic<size_t> g_UsedInProcess{0};
thread_local OdbLoadArena* t_pCurrent = nullptr;

}  // namespace

OdbLoadArena* OdbLoadArena::Current() { return t_pCurrent; }

OdbLoadArena::Scope::Scope(OdbLoadArena* arena) : m_pBefore(t_pCurrent) { t_pCurrent = arena; }
OdbLoadArena::Scope::~Scope() { t_pCurrent = m_pBefore; }

size_t OdbLoadArena::UsedInProcess() { return g_UsedInProcess.load(std::memory_order_relaxed); }

void* OdbLoadArena::Allocate(size_t n) {
    n = (n + 15) & ~size_t{15};
    if (static_cast<size_t>(m_pEnd - m_pNext) < n) NewBlock(n);
    char* p = m_pNext;
    m_pNext += n;
    if (m_pNext > m_pPresent) MakePresent();
    m_nUsed += n;
    g_UsedInProcess.fetch_add(n, std::memory_order_relaxed);
    return p;
}

bool OdbLoadArena::Contains(const void* p) const {
    const char* c = static_cast<const char*>(p);
    auto it = std::upper_bound(m_Blocks.begin(), m_Blocks.end(), c, [](const char* x, const Block& b) { return x < b.start; });
    if (it == m_Blocks.begin()) return false;
    --it;
    return c < it->start + it->size;
}

// Blocks double in size from the first up to the largest: a small database keeps a small block,
// a large load takes few. Memory of a block that is never touched costs nothing; a block of
// large pages or more starts on a large page's boundary, so that the system can back it with them.
void OdbLoadArena::NewBlock(size_t atLeast) {
    size_t size = m_nLastBlock == 0 ? kFirstBlock : std::min(kLargestBlock, 2 * m_nLastBlock);
    size = std::max(size, (atLeast + 4095) & ~size_t{4095});
    const bool large = size >= kLargePage && odb::LargePagesOn();
    if (large) size = (size + kLargePage - 1) & ~(kLargePage - 1);
    const size_t mapped = large ? size + kLargePage : size;
    void* m = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) throw std::bad_alloc();
    char* start = static_cast<char*>(m);
    if (large) {
        start = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(m) + kLargePage - 1) & ~uintptr_t{kLargePage - 1});
        madvise(start, size, MADV_HUGEPAGE);
    }
    // The newest block is the one allocations go on from; the list stays sorted for Contains.
    const Block b{start, size, m, mapped};
    m_Blocks.insert(std::upper_bound(m_Blocks.begin(), m_Blocks.end(), b, [](const Block& x, const Block& y) { return x.start < y.start; }),
                    b);
    m_pNext = m_pPresent = start;
    m_pEnd = start + size;
    m_nReserved += size;
    m_nLastBlock = size;
}

void OdbLoadArena::MakePresent() {
    char* to = std::min(m_pEnd, m_pNext + kPresentAhead);
    // Whole pages only; where the system cannot do it, the pages come one fault at a time.
    to = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(to) + 4095) & ~uintptr_t{4095});
    if (to > m_pEnd) to = m_pEnd;
    if (to > m_pPresent) madvise(m_pPresent, static_cast<size_t>(to - m_pPresent), MADV_POPULATE_WRITE);
    m_pPresent = to;
}

void OdbLoadArena::Release() {
    for (const Block& b : m_Blocks) munmap(b.mapping, b.mapped);
    m_Blocks.clear();
    g_UsedInProcess.fetch_sub(m_nUsed, std::memory_order_relaxed);
    m_pNext = m_pEnd = m_pPresent = nullptr;
    m_nUsed = m_nReserved = m_nLastBlock = 0;
}
