#include "odb/PresentMemory.h"

#include <sys/mman.h>

#include <cstdint>

namespace odb {

namespace {
// Below four pages the heap's own memory is mostly present already, and a call costs more.
constexpr size_t kFrom = size_t{16} << 10;
}  // namespace

void* AllocatePresent(size_t bytes) {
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
