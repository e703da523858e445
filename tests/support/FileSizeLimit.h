// Test support: a full disk for the files this process (and the programs it starts) writes. With
// the file size limit set, a write past `bytes` fails with EFBIG, as a write to a full disk
// fails; the signal the kernel would send for it is ignored.
//
//   {
//       kvtest::ScopedFileSizeLimit voll(4096);
//       ... write; every file stops at 4096 bytes
//   }
#pragma once
#include <sys/resource.h>

#include <csignal>

namespace kvtest {

// Sets the limit in this process (and in the programs it runs after this); false when it cannot.
inline bool LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    if (getrlimit(RLIMIT_FSIZE, &r) != 0) return false;
    r.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &r) == 0;
}

class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) : m_Signal(std::signal(SIGXFSZ, SIG_IGN)) {
        m_bGesetzt = getrlimit(RLIMIT_FSIZE, &m_Vorher) == 0 && LimitFileSize(bytes);
    }
    ~ScopedFileSizeLimit() {
        if (m_bGesetzt) setrlimit(RLIMIT_FSIZE, &m_Vorher);
        std::signal(SIGXFSZ, m_Signal);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
    bool Gesetzt() const { return m_bGesetzt; }

private:
    void (*m_Signal)(int);
    rlimit m_Vorher{};
    bool m_bGesetzt = false;
};

}  // namespace kvtest
