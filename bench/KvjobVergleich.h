// What the job benches that set an estate of N records of one kind against one of only bank
// balances share: the calculation job on a declaration of N bank balances and N records of the
// kind (each its own estate item, divided among every heir), against the job on 2N bank
// balances, the same number of items and shares. The figure to read is the ratio of the two
// runs, in processor time and in wall time (medians of the rounds), which stays the same at every
// size when the job's time grows with the number of items, and the growth of the job's
// processor time from one size to the next (1 linear, 2 quadratic). Every run's sheet is checked
// against the figures the bench worked out; a run whose sheet fails the check shows no time.
//
//   <PREFIX>_SIZES=200x5,2000x5   sizes to run: N x heirs (each bench has its default)
//   <PREFIX>_ROUNDS=N             rounds per size, the median counts (default 3)
//   <PREFIX>_KEEP=1               keep the saved declarations (their paths are printed)
#pragma once
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Bankerklaerung.h"
#include "TKordavelDLL.h"

namespace kvbench {

struct Size {
    int n = 0, heirs = 0;
};

// What the sheet must show each heir.
struct Erwartet {
    long long vermoegen = 0;  // a heir's share of the assets
    long long schulden = 0;   // a heir's share of the estate's debts
};

// The kind of records a bench sets against the bank balances.
struct Vergleichsart {
    std::string env;         // the prefix of its settings ("KV_SCHULDEN")
    std::string groessen;    // the sizes run when none are set ("500x5,2000x5")
    std::string ordner;      // the start of its folder's name under the temporary folder
    std::string datei;       // the start of its declaration's file name
    std::string spalte;      // what its columns and growth line call it ("Schulden")
    std::string erklaerung;  // the closing line that says what the columns hold
    // A heir's figures of the declaration with N records of the kind.
    std::function<Erwartet(const Size&)> rechne;
    // The N records with their items, before the declaration is divided.
    std::function<bool(const Size&, ERBStErklAlternative&, std::vector<ERBVermoegensgegenstand*>&)> baue;
};

namespace vergleich {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

inline int EnvInt(const std::string& name, int fallback) {
    const char* env = std::getenv(name.c_str());
    return env && *env ? std::atoi(env) : fallback;
}

inline std::vector<Size> Sizes(const Vergleichsart& art) {
    const char* env = std::getenv((art.env + "_SIZES").c_str());
    std::stringstream ss(env && *env ? env : art.groessen);
    std::vector<Size> out;
    std::string part;
    while (std::getline(ss, part, ',')) {
        Size s;
        if (std::sscanf(part.c_str(), "%dx%d", &s.n, &s.heirs) == 2 && s.n > 0 && s.heirs > 0) out.push_back(s);
    }
    return out;
}

// A run of the job to its end: wall and processor time, exit status.
struct Run {
    double seconds = 0, cpu = 0;
    int status = -1;
};

inline Run Start(const std::vector<std::string>& args) {
    Run r;
    std::fflush(stdout);  // else the child's copy of the buffer is printed twice
    const auto t = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(126);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    r.seconds = std::chrono::duration<double>(Clock::now() - t).count();
    r.cpu = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Every heir's lines of the estate's assets and debts must give the figures worked out (the
// declaration of bank balances alone: its assets, and no debts line with an amount).
inline std::string Pruefe(const std::string& file, const Size& sz, const Erwartet& e) {
    std::ifstream f(file);
    std::string line;
    const std::string vermoegen = "Anteiliger Wert der hinterlassenen Vermögenswerte";
    const std::string schulden = "Anteiliger Wert der Nachlassverbindlichkeiten";
    int v = 0, s = 0;
    while (std::getline(f, line)) {
        if (line.compare(0, vermoegen.size(), vermoegen) == 0) {
            if (kvbench::Betrag(line) != e.vermoegen)
                return "Vermögenswerte " + std::to_string(kvbench::Betrag(line)) + " statt " + std::to_string(e.vermoegen);
            ++v;
        } else if (line.compare(0, schulden.size(), schulden) == 0) {
            if (kvbench::Betrag(line) != e.schulden)
                return "Nachlassverbindlichkeiten " + std::to_string(kvbench::Betrag(line)) + " statt " + std::to_string(e.schulden);
            ++s;
        }
    }
    if (v != sz.heirs) return std::to_string(v) + " Erben mit Vermögenswerten statt " + std::to_string(sz.heirs);
    if (e.schulden != 0 && s != sz.heirs)
        return std::to_string(s) + " Erben mit Nachlassverbindlichkeiten statt " + std::to_string(sz.heirs);
    return std::string();
}

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

}  // namespace vergleich

// The whole bench: every size, its table line and check, the growth lines and the closing line;
// the program's exit status (1 when a declaration could not be made or a check failed).
inline int Vergleiche(const Vergleichsart& art, const std::string& kvjob) {
    using namespace vergleich;
    InitDBDLL();
    const std::string dir = (fs::temp_directory_path() / (art.ordner + std::to_string(getpid()))).string();
    fs::create_directories(dir);
    const int rounds = std::max(1, EnvInt(art.env + "_ROUNDS", 3));
    const bool keep = EnvInt(art.env + "_KEEP", 0) != 0;
    int status = 0;

    // ("Größe" is padded by hand: printf counts its bytes, not its letters.)
    std::printf("%s %14s %14s %9s %14s %14s %9s  %s\n", "Größe     ", "Guthaben CPU s", (art.spalte + " CPU s").c_str(), "CPU-Verh.",
                "Guthaben s", (art.spalte + " s").c_str(), "Verh.", "Prüfung");
    double vorigeCpu = 0;
    int vorigeN = 0;
    std::vector<std::string> wachstum;
    for (const Size& sz : Sizes(art)) {
        const std::string label = std::to_string(sz.n) + "x" + std::to_string(sz.heirs);
        const std::string guthaben = dir + "/guthaben-" + label + ".kvdb", mitArt = dir + "/" + art.datei + "-" + label + ".kvdb";
        const bool gebaut =
            BaueBankerklaerung(2 * sz.n, sz.heirs, guthaben) &&
            BaueBankerklaerung(sz.n, sz.heirs, mitArt, [&](ERBStErklAlternative& alt, auto& items) { return art.baue(sz, alt, items); });
        if (!gebaut) {
            std::printf("%-10s die Erklärungen konnten nicht angelegt werden\n", label.c_str());
            status = 1;
            continue;
        }
        // The bank balances alone: 2N balances of 1,000 € + 17.31 € × i, no debts.
        Erwartet nurGuthaben;
        for (long long i = 0; i < 2LL * sz.n; ++i) nurGuthaben.vermoegen += (100000 + 1731 * i) / (100LL * sz.heirs);
        const Erwartet erwartet = art.rechne(sz);
        std::vector<double> gCpu, sCpu, gWand, sWand;
        std::string fehler;
        const std::string text = dir + "/blatt.txt";
        for (int r = 0; r < rounds && fehler.empty(); ++r) {
            // The two take turns at running first.
            for (int k = 0; k < 2 && fehler.empty(); ++k) {
                const bool mit = (r + k) % 2 == 1;
                const Run run = Start({kvjob, "--ausgabe", text, mit ? mitArt : guthaben});
                if (run.status != 0) {
                    fehler = "kvjob endete mit dem Status " + std::to_string(run.status);
                    break;
                }
                fehler = mit ? Pruefe(text, sz, erwartet) : Pruefe(text, sz, nurGuthaben);
                (mit ? sCpu : gCpu).push_back(run.cpu);
                (mit ? sWand : gWand).push_back(run.seconds);
                fs::remove(text);
            }
        }
        if (!fehler.empty()) {
            std::printf("%-10s %14s %14s %9s %14s %14s %9s  PRÜFUNG FEHLGESCHLAGEN: %s\n", label.c_str(), "-", "-", "-", "-", "-", "-",
                        fehler.c_str());
            status = 1;
        } else {
            const double gc = Median(gCpu), sc = Median(sCpu), gw = Median(gWand), sw = Median(sWand);
            std::printf("%-10s %14.3f %14.3f %9.2f %14.3f %14.3f %9.2f  %d Erben: je %lld € Vermögenswerte, %lld € Schulden\n",
                        label.c_str(), gc, sc, sc / std::max(gc, 1e-6), gw, sw, sw / std::max(gw, 1e-6), sz.heirs, erwartet.vermoegen,
                        erwartet.schulden);
            if (vorigeN > 0 && sz.n != vorigeN && vorigeCpu > 0) {
                char zeile[160];
                std::snprintf(zeile, sizeof zeile, "Wachstum der %s-CPU-Zeit %d -> %d: Exponent %.2f", art.spalte.c_str(), vorigeN, sz.n,
                              std::log(sc / vorigeCpu) / std::log(static_cast<double>(sz.n) / vorigeN));
                wachstum.push_back(zeile);
            }
            vorigeCpu = sc;
            vorigeN = sz.n;
        }
        if (keep) {
            std::printf("  behalten: %s %s\n", guthaben.c_str(), mitArt.c_str());
        } else {
            fs::remove(guthaben);
            fs::remove(mitArt);
        }
    }
    for (const std::string& w : wachstum) std::printf("%s\n", w.c_str());
    std::printf("\n%s\n", art.erklaerung.c_str());
    if (!keep) fs::remove_all(dir);
    DeInitDBDLL();
    return status;
}

}  // namespace kvbench
