#include "odb/PresentMemory.h"

#include <sys/mman.h>

#include <cstdint>

namespace odb {

namespace {
// Below four pages the heap's own memory is mostly present already, and a call costs more.
constexpr size_t kFrom = size_t{16} << 10;
// From one large page on, the array is aligned to large pages and asks for them itself.
constexpr size_t kLarge = size_t{2} << 20;
}  // namespace

void* AllocatePresent(size_t bytes) {
    if (bytes >= kLarge) {
        const size_t rounded = (bytes + kLarge - 1) & ~(kLarge - 1);
        void* p = std::aligned_alloc(kLarge, rounded);  // std::free gives it back as well
        if (!p) throw std::bad_alloc();
        madvise(p, rounded, MADV_HUGEPAGE);  // refused without large pages: small ones then
        madvise(p, rounded, MADV_POPULATE_WRITE);
        return p;
    }
    void* p = std::malloc(bytes ? bytes : 1);
    if (!p) throw std::bad_alloc();
    if (bytes >= kFrom) {
        const uintptr_t from = (reinterpret_cast<uintptr_t>(p) + 4095) & ~uintptr_t{4095};
        const uintptr_t to = (reinterpret_cast<uintptr_t>(p) + bytes) & ~uintptr_t{4095};
        // Refused on kernels without it: the pages then arrive one by one, as before.
        if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    }
    return p;
}

}  // namespace odb
