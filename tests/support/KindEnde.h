// The end of a process a test forked: _exit runs no check at exit, so a child built with the
// address sanitizer looks for memory it never gave back first; a leak then ends it with the
// sanitizer's status instead of its own, and the test that waits for it sees that status.
#pragma once
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define KV_KIND_LECKPRUEFUNG 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_KIND_LECKPRUEFUNG 1
#endif
#endif
#ifdef KV_KIND_LECKPRUEFUNG
#include <sanitizer/lsan_interface.h>
#endif

namespace kvtest {

[[noreturn]] inline void KindEnde(int status) {
#ifdef KV_KIND_LECKPRUEFUNG
    __lsan_do_leak_check();
#endif
    _exit(status);
}

}  // namespace kvtest
