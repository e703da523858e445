// Runs an outside program (pdftotext, pdfinfo, pdffonts) with an argument vector, without a shell,
// and keeps what it writes to standard output; its error output is dropped, as a reader of its
// output alone needs it. Started with posix_spawn, not with QProcess: QProcess forks, and a fork
// of a test process built with the address sanitizer copies its page tables, and every page the
// test writes after it faults again, only for the copy to be replaced at once by the program.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace kvtest {

struct Befehlsausgabe {
    int rc = -1;  // exit status, -1 when the program did not start or did not end by itself
    std::string out;
    bool Ok() const { return rc == 0; }
};

inline Befehlsausgabe FuehreAus(const std::string& programm, const std::vector<std::string>& args) {
    Befehlsausgabe a;
    int rohr[2];
    if (pipe2(rohr, O_CLOEXEC) != 0) return a;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programm.c_str()));
    for (const std::string& s : args) argv.push_back(const_cast<char*>(s.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    if (fehler == 0) {
        char puffer[65536];
        for (;;) {
            const ssize_t n = read(rohr[0], puffer, sizeof puffer);
            if (n > 0) {
                a.out.append(puffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
    }
    close(rohr[0]);
    if (fehler != 0) return a;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) a.rc = WEXITSTATUS(status);
    return a;
}

}  // namespace kvtest
