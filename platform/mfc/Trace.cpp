// The trace stream, opened on first use.
#include "mfc/Trace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
FILE* Stream() {
    static FILE* f = [] {
        const char* target = std::getenv("VARNEL_TRACE");
        if (!target || !*target) return static_cast<FILE*>(nullptr);
        if (std::string(target) == "-") return stderr;
        return std::fopen(target, "a");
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
