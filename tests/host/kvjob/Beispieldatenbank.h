// The demonstration case in the job's default database, as its first run without a database (or
// with --demo-schenkung) stores it, laid into a test's data folder. One run of the job per process
// and kind makes it, and its status and sheet are checked there; each test then gets a copy: the
// cases that only need the example to work on started the sanitized job once more each, which
// cost more than many of their own runs.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Programmlauf.h"
#include "TempDir.h"

namespace kvtest {

// Lays the example (the inheritance case, or the gift with `schenkung`) into `daten`/kordavel/:
// what the job's run left in its folder, the folder's mode included; false, with the reason as a
// failure, when the run that makes it failed.
inline bool LegeBeispielAn(const std::string& daten, bool schenkung = false) {
    struct Vorlage {
        TempDir ordner{"kvjobbeispiel"};
        Programmlauf lauf;
    };
    static std::map<bool, Vorlage> vorlagen;
    const char* steuer = schenkung ? "festzusetzende Schenkungsteuer" : "Zu entrichtende Erbschaftsteuer";
    auto [it, neu] = vorlagen.try_emplace(schenkung);
    Vorlage& v = it->second;
    if (neu) {
        std::vector<std::string> args;
        if (schenkung) args.push_back("--demo-schenkung");
        std::filesystem::create_directories(v.ordner.Path() + "/daten");
        v.lauf = Starte(KVJOB_PROGRAM, args, v.ordner.Path() + "/daten", v.ordner.Path());
    }
    if (v.lauf.rc != 0 || v.lauf.out.find(steuer) == std::string::npos) {
        ADD_FAILURE() << "Das Beispiel ist nicht angelegt (Status " << v.lauf.rc << "):\n" << v.lauf.out << v.lauf.err;
        return false;
    }
    namespace fs = std::filesystem;
    const std::string von = v.ordner.Path() + "/daten/kordavel", nach = daten + "/kordavel";
    std::error_code ec;
    fs::create_directories(nach, ec);
    if (!ec) fs::permissions(nach, fs::status(von).permissions(), ec);
    if (!ec) fs::copy(von, nach, fs::copy_options::recursive, ec);
    if (ec) {
        ADD_FAILURE() << "Das Beispiel ist nicht nach " << daten << " zu kopieren: " << ec.message();
        return false;
    }
    return true;
}

}  // namespace kvtest
