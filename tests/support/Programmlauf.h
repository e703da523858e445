// Runs a program of this project as its own process, the way a user starts it but without a
// shell: an argument vector, XDG_DATA_HOME set to a folder of the test, and what it writes to
// standard output and standard error kept. A run whose error output holds a report of the
// address, leak or undefined-behaviour sanitizer fails the test, whatever status it ended with
// (a test that expects a refusal would otherwise take the sanitizer's status for it).
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kvtest {

struct Programmlauf {
    int rc = -1;  // exit status, -1 when the program did not end by itself
    std::string out, err;
};

inline std::string LiesDatei(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A printed text with every run of white space made one space: the job wraps long hints over
// lines, and a test looks for a hint or a line whole.
inline std::string EineZeile(const std::string& roh) {
    std::string text;
    for (char c : roh)
        if (!(std::isspace(static_cast<unsigned char>(c)) && (text.empty() || text.back() == ' ')))
            text += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    return text;
}

// Whether a program's error output holds a sanitizer's report.
inline bool SanitizerBericht(const std::string& err) {
    for (const char* zeichen : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error: "})
        if (err.find(zeichen) != std::string::npos) return true;
    return false;
}

// Standard output goes to `ausgabe` when given (and is then not read back), else to a file in
// `dir`; standard error always to a file in `dir`. The variables named in `ohne` are not passed on
// (a start without a display: DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM).
inline Programmlauf Starte(const char* programm, const std::vector<std::string>& args, const std::string& daten, const std::string& dir,
                           std::string ausgabe = {}, const std::vector<std::string>& ohne = {}) {
    const std::string outFile = dir + "/job.out", errFile = dir + "/job.err";
    if (ausgabe.empty()) ausgabe = outFile;
    // Started with posix_spawn, not fork and exec: a fork copies the whole test process (under the
    // address sanitizer, its shadow and its freed memory held back too) only for the copy to be
    // replaced at once, and that copying cost more than many of the runs themselves.
    std::vector<std::string> umgebung;
    for (char** e = environ; *e; ++e) {
        const std::string v(*e);
        const std::string name = v.substr(0, v.find('='));
        bool weg = name == "XDG_DATA_HOME";
        for (const std::string& o : ohne) weg = weg || name == o;
        if (!weg) umgebung.push_back(v);
    }
    umgebung.push_back("XDG_DATA_HOME=" + daten);
    std::vector<char*> envp;
    for (std::string& v : umgebung) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programm));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, programm, &aktionen, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) {
        // As a child that could not start the program ends.
        Programmlauf l;
        l.rc = 127;
        l.err = std::string("posix_spawn: ") + std::strerror(fehler);
        return l;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Programmlauf l;
    l.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (ausgabe == outFile) l.out = LiesDatei(outFile);
    l.err = LiesDatei(errFile);
    if (SanitizerBericht(l.err)) ADD_FAILURE() << programm << " meldet einen Fehler des Sanitizers (Status " << l.rc << "):\n" << l.err;
    return l;
}

// Waits for a child the test forked to start a program with Starte (as another user, say), whose
// error output is `errDatei`: the report of a sanitizer there fails the test in this process,
// where the child's own failure would be lost. Returns what waitpid returns; `status` as it sets it.
inline pid_t WarteAufLauf(pid_t pid, const std::string& errDatei, int& status) {
    const pid_t r = waitpid(pid, &status, 0);
    const std::string err = LiesDatei(errDatei);
    if (SanitizerBericht(err)) ADD_FAILURE() << "Der gestartete Lauf meldet einen Fehler des Sanitizers:\n" << err;
    return r;
}

}  // namespace kvtest
