// The job's heap for a large declaration: its room taken at once as address space on large pages.
#pragma once
#include <cstddef>

namespace kvjob {

// Grows the heap by room for a declaration file of `dateigroesse` bytes (a multiple of it, without
// touching it) and asks the system to back that room with large pages; the heap then keeps its
// room until the end. A job over a large declaration makes and lets go of hundreds of thousands
// of small blocks: on small pages every first touch of fresh heap is a page fault of its own.
// Small files, and an allocator that does not grow by the program break, are left as they are.
// Gives the bytes of room taken (0 when none).
size_t ReserviereHeap(size_t dateigroesse);

}  // namespace kvjob
