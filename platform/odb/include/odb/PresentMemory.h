#pragma once
// Heap memory for the arrays that grow with a declaration (the lists of new and queued objects,
// the tables of a set's open maps, a set's id list), made present in one call.
//
// Where the heap gave pages back to the system, each 4 KB of such an array costs a page fault
// of its own when first written (10-30 µs on virtual machines); one call for the whole array
// costs about a tenth of that per page. Arrays smaller than a few pages are left to the heap;
// arrays of a large page and more are aligned to large pages and ask for them themselves.
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace odb {

// `bytes` from the heap (std::free gives them back); throws std::bad_alloc without memory.
void* AllocatePresent(size_t bytes);

struct FreeDeleter {
    void operator()(void* p) const noexcept { std::free(p); }
};

// An array of `n` value-initialised T (trivially destructible) in present memory.
template <class T>
std::unique_ptr<T[], FreeDeleter> MakePresentArray(size_t n) {
    static_assert(std::is_trivially_destructible_v<T>);
    T* p = static_cast<T*>(AllocatePresent(n * sizeof(T)));
    std::uninitialized_value_construct_n(p, n);
    return std::unique_ptr<T[], FreeDeleter>(p);
}

}  // namespace odb
