#pragma once
// The heap on large (2 MB) pages for programs that hold big declarations.
//
// A loaded declaration of half a million shares touches some 400 MB of fresh memory. With 4 KB
// pages each first touch is a page fault, and on virtual machines a fault costs 10-30 µs: most of
// a large load went into them. glibc can put its heap on transparent huge pages, but it reads that
// choice only when a process starts, so a program that wants it starts itself once more with the
// setting made.

namespace odb {

// Call first thing in main, before any thread, window or file exists. Restarts the program with
// glibc's heap on transparent huge pages, unless it already runs so, the choice was made in
// GLIBC_TUNABLES already, KV_LARGE_PAGES=0 turns it off, or the kernel has no transparent huge
// pages. If the restart fails the program simply goes on with the ordinary heap.
void StartWithLargePages(char** argv);

// Whether this process's heap was asked to use large pages.
bool LargePagesOn();

}  // namespace odb
