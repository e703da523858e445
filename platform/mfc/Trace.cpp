// The trace stream, opened on first use and again whenever VARNEL_TRACE names another target.
#include "mfc/Trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

FILE* Oeffne(const std::string& target) {
    if (target.empty()) return nullptr;
    if (target == "-") return stderr;
    // The trace shows what was worked on and when: for its owner's eyes only. A link planted
    // under the name is not followed (it could lead the trace into another user's file), and only
    // a regular file is written (a pipe would block the program).
    const int fd = open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat sb {};
    if (fd < 0 || fstat(fd, &sb) != 0 || !S_ISREG(sb.st_mode)) {
        if (fd >= 0) close(fd);
        std::fprintf(stderr, "Die Ablaufverfolgung %s kann nicht geöffnet werden (keine gewöhnliche Datei oder ein Verweis).\n",
                     target.c_str());
        return nullptr;
    }
    fcntl(fd, F_SETFL, O_APPEND);  // blocking writes again
    if (sb.st_uid == geteuid() && (sb.st_mode & 077) != 0) fchmod(fd, sb.st_mode & 0700);
    FILE* f = fdopen(fd, "a");
    if (!f) close(fd);
    return f;
}

// The stream of the target VARNEL_TRACE names now: a process that names another one (a test
// after another) writes there, not on into the first.
struct Strom {
    std::mutex mutex;
    bool offen = false;
    std::string ziel;
    FILE* f = nullptr;

    FILE* Aktuell() {
        const char* env = std::getenv("VARNEL_TRACE");
        // The same target as before: no text to make (a trace that is off is asked often).
        if (offen && ziel == (env ? env : "")) return f;
        const std::string jetzt = env ? env : "";
        if (f && f != stderr) std::fclose(f);
        f = Oeffne(jetzt);
        ziel = jetzt;
        offen = true;
        return f;
    }
};

Strom& DerStrom() {
    static Strom s;
    return s;
}

}  // namespace

bool SteuTraceOn() {
    Strom& s = DerStrom();
    std::lock_guard lock(s.mutex);
    return s.Aktuell() != nullptr;
}

void SteuTrace(const std::string& line) {
    Strom& s = DerStrom();
    std::lock_guard lock(s.mutex);
    FILE* f = s.Aktuell();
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
