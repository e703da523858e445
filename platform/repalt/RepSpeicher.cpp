// The process's heap settings for printing, made once when the report engine is loaded.
//
// Qt's PDF writer compresses every page through two buffers of 10 MB that it takes and gives
// back per page. With glibc's defaults the first such block is mapped and unmapped, which raises
// the heap's mapping threshold to 10 MB and its trim threshold to 20 MB; from then on the two
// blocks come from the heap and, once both are free, exceed the trim threshold: the heap is
// shrunk and grown again for every page, and every page of the two buffers faults in afresh.
// That cost more than the drawing (about 2 ms a page). Blocks below 32 MB are therefore always
// taken from the heap, and up to 64 MB of free heap is kept, so the buffers of one page are the
// memory of the next. Memory a process frees is kept longer for it (at most those 64 MB).
#include <malloc.h>

namespace {

struct Heap {
    Heap() {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    }
};
const Heap s_Heap;

}  // namespace
