// The trace stream, opened on first use.
#include "mfc/Trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
FILE* Stream() {
    static FILE* f = [] {
        const char* target = std::getenv("VARNEL_TRACE");
        if (!target || !*target) return static_cast<FILE*>(nullptr);
        if (std::string(target) == "-") return stderr;
        // The trace shows what was worked on and when: for its owner's eyes only.
        const int fd = open(target, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return static_cast<FILE*>(nullptr);
        struct stat sb {};
        if (fstat(fd, &sb) == 0 && S_ISREG(sb.st_mode) && sb.st_uid == geteuid() && (sb.st_mode & 077) != 0) fchmod(fd, sb.st_mode & 0700);
        FILE* f = fdopen(fd, "a");
        if (!f) close(fd);
        return f;
    }();
    return f;
}
}  // namespace

bool SteuTraceOn() { return Stream() != nullptr; }

void SteuTrace(const std::string& line) {
    FILE* f = Stream();
    if (!f) return;
    std::fprintf(f, "%s\n", line.c_str());
    std::fflush(f);
}

void TraceInformation(const std::string& format, const std::string& arg0, const std::string& arg1) {
    if (!SteuTraceOn()) return;
    std::string line = format;
    for (auto [key, arg] : {std::pair<const char*, const std::string*>{"{0}", &arg0}, {"{1}", &arg1}}) {
        for (size_t p = line.find(key); p != std::string::npos; p = line.find(key, p + arg->size())) line.replace(p, 3, *arg);
    }
    SteuTrace(line);
}
