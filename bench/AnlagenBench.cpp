// An estate of many valuation annexes against one of only bank balances: the calculation job on
// a declaration of N bank balances and N plots (each plot its own estate item, divided among every
// heir), against the job on 2N bank balances, the same number of items and shares. The job values
// every plot anew at the date and hands its value to its item; the figure to read is the ratio of
// the two runs, in processor time and in wall time (medians of the rounds), which stays the same
// at every size when the job's time grows with the number of items, and the growth of the job's
// processor time from one size to the next (1 linear, 2 quadratic).
//
// The plots are saved with their items at 0: what the sheet shows of them is what the job valued
// at the date. Every run's sheet is checked against the figures worked out below; a run whose
// sheet fails the check shows no time.
//
//   KV_ANLAGEN_SIZES=200x4,1000x4   sizes to run: N x heirs (default 1000x4,5000x4)
//   KV_ANLAGEN_ROUNDS=N             rounds per size, the median counts (default 3)
//   KV_ANLAGEN_KEEP=1               keep the saved declarations (their paths are printed)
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
#include <sstream>
#include <string>
#include <vector>

#include "Bankerklaerung.h"
#include "ERBSNKBBW2.h"
#include "TKordavelDLL.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Size {
    int n = 0, heirs = 0;
};

int EnvInt(const char* name, int fallback) {
    const char* env = std::getenv(name);
    return env && *env ? std::atoi(env) : fallback;
}

std::vector<Size> Sizes() {
    const char* env = std::getenv("KV_ANLAGEN_SIZES");
    std::stringstream ss(env && *env ? env : "1000x4,5000x4");
    std::vector<Size> out;
    std::string part;
    while (std::getline(ss, part, ',')) {
        Size s;
        if (std::sscanf(part.c_str(), "%dx%d", &s.n, &s.heirs) == 2 && s.n > 0 && s.heirs > 0) out.push_back(s);
    }
    return out;
}

// The date of death of the bench's declarations (Bankerklaerung.h).
const PtDate kStichtag(2024, 3, 15);

// The n plots: each a record of the plot list with its own estate item, saved with the item at 0,
// its value entered by hand on the form as heirs × (1,000 + j) € (the value the form hands on, no
// exemption: no family home, not let for housing): a heir's share 1,000 + j (equal quotas).
struct Erwartet {
    long long vermoegen = 0;  // a heir's share of the bank balances and plots
    long long schulden = 0;   // none here
};

Erwartet Rechne(const Size& sz) {
    Erwartet e;
    // The bank balances: 1,000 € + 17.31 € × i (Bankerklaerung.h), a heir's share rounded down.
    for (long long i = 0; i < sz.n; ++i) e.vermoegen += (100000 + 1731 * i) / (100LL * sz.heirs);
    for (long long j = 0; j < sz.n; ++j) e.vermoegen += 1000 + j;
    return e;
}

bool Grundstuecke(const Size& sz, ERBStErklAlternative& alt, std::vector<ERBVermoegensgegenstand*>& items) {
    using kvbench::NewElement;
    for (int j = 0; j < sz.n; ++j) {
        auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
        auto* plot = item ? NewElement<ERBSNKBBW2>(alt.m_objSetERBBBW2) : nullptr;
        if (!plot) return false;
        item->m_Wert = 0;
        item->m_Bezeichnung = "Grundstück " + std::to_string(j + 1);
        plot->m_Ort = item->m_Bezeichnung;
        plot->m_GrundstueckswertManuell = static_cast<double>(sz.heirs) * (1000 + j);
        plot->m_odERBVermoegensgegenstand.SetReference(item);
        items.push_back(item);
    }
    return true;
}

// A run of the job to its end: wall and processor time, exit status.
struct Run {
    double seconds = 0, cpu = 0;
    int status = -1;
};

Run Start(const std::vector<std::string>& args) {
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
    const bool keep = EnvInt("KV_ANLAGEN_KEEP", 0) != 0;
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    r.seconds = std::chrono::duration<double>(Clock::now() - t).count();
    r.cpu = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// An amount of the sheet ("1.234.567" or "1.234.567,89"), whole euros; -1 when there is none.
long long Betrag(const std::string& line) {
    const size_t end = line.find_last_not_of(' ');
    if (end == std::string::npos) return -1;
    const size_t start = line.find_last_of(' ', end);
    std::string digits;
    for (char c : line.substr(start + 1, end - start)) {
        if (c == ',') break;
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != '.' && c != '-')
            return -1;
    }
    return digits.empty() ? -1 : std::atoll(digits.c_str());
}

// Every heir's lines of the estate's assets and debts must give the figures worked out above
// (the declaration of bank balances alone: its assets, and no debts line with an amount).
std::string Pruefe(const std::string& file, const Size& sz, const Erwartet& e) {
    std::ifstream f(file);
    std::string line;
    const std::string vermoegen = "Anteiliger Wert der hinterlassenen Vermögenswerte";
    const std::string schulden = "Anteiliger Wert der Nachlassverbindlichkeiten";
    int v = 0, s = 0;
    while (std::getline(f, line)) {
        if (line.compare(0, vermoegen.size(), vermoegen) == 0) {
            if (Betrag(line) != e.vermoegen)
                return "Vermögenswerte " + std::to_string(Betrag(line)) + " statt " + std::to_string(e.vermoegen);
            ++v;
        } else if (line.compare(0, schulden.size(), schulden) == 0) {
            if (Betrag(line) != e.schulden)
                return "Nachlassverbindlichkeiten " + std::to_string(Betrag(line)) + " statt " + std::to_string(e.schulden);
            ++s;
        }
    }
    if (v != sz.heirs) return std::to_string(v) + " Erben mit Vermögenswerten statt " + std::to_string(sz.heirs);
    if (e.schulden != 0 && s != sz.heirs)
        return std::to_string(s) + " Erben mit Nachlassverbindlichkeiten statt " + std::to_string(sz.heirs);
    return std::string();
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

}  // namespace

int main() {
    InitDBDLL();
    const std::string dir = (fs::temp_directory_path() / ("kvanlagen" + std::to_string(getpid()))).string();
    fs::create_directories(dir);
    const int rounds = std::max(1, EnvInt("KV_ANLAGEN_ROUNDS", 3));
    const bool keep = EnvInt("KV_ANLAGEN_KEEP", 0) != 0;
    int status = 0;

    // ("Größe" is padded by hand: printf counts its bytes, not its letters.)
    std::printf("%s %14s %14s %9s %14s %14s %9s  %s\n", "Größe     ", "Guthaben CPU s", "Anlagen CPU s", "CPU-Verh.", "Guthaben s",
                "Anlagen s", "Verh.", "Prüfung");
    double vorigeCpu = 0;
    int vorigeN = 0;
    std::vector<std::string> wachstum;
    for (const Size& sz : Sizes()) {
        const std::string label = std::to_string(sz.n) + "x" + std::to_string(sz.heirs);
        const std::string guthaben = dir + "/guthaben-" + label + ".kvdb", mitSchulden = dir + "/anlagen-" + label + ".kvdb";
        const bool gebaut = kvbench::BaueBankerklaerung(2 * sz.n, sz.heirs, guthaben) &&
                            kvbench::BaueBankerklaerung(sz.n, sz.heirs, mitSchulden, [&](ERBStErklAlternative& alt, auto& items) {
                                return Grundstuecke(sz, alt, items);
                            });
        if (!gebaut) {
            std::printf("%-10s die Erklärungen konnten nicht angelegt werden\n", label.c_str());
            status = 1;
            continue;
        }
        // The bank balances alone: 2N balances of 1,000 € + 17.31 € × i, no debts.
        Erwartet nurGuthaben;
        for (long long i = 0; i < 2LL * sz.n; ++i) nurGuthaben.vermoegen += (100000 + 1731 * i) / (100LL * sz.heirs);
        const Erwartet erwartet = Rechne(sz);
        std::vector<double> gCpu, sCpu, gWand, sWand;
        std::string fehler;
        const std::string text = dir + "/blatt.txt";
        for (int r = 0; r < rounds && fehler.empty(); ++r) {
            // The two take turns at running first.
            for (int k = 0; k < 2 && fehler.empty(); ++k) {
                const bool schulden = (r + k) % 2 == 1;
                const Run run = Start({KVJOB_PROGRAM, "--ausgabe", text, schulden ? mitSchulden : guthaben});
                if (run.status != 0) {
                    fehler = "kvjob endete mit dem Status " + std::to_string(run.status);
                    break;
                }
                fehler = schulden ? Pruefe(text, sz, erwartet) : Pruefe(text, sz, nurGuthaben);
                (schulden ? sCpu : gCpu).push_back(run.cpu);
                (schulden ? sWand : gWand).push_back(run.seconds);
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
                std::snprintf(zeile, sizeof zeile, "Wachstum der Anlagen-CPU-Zeit %d -> %d: Exponent %.2f", vorigeN, sz.n,
                              std::log(sc / vorigeCpu) / std::log(static_cast<double>(sz.n) / vorigeN));
                wachstum.push_back(zeile);
            }
            vorigeCpu = sc;
            vorigeN = sz.n;
        }
        if (keep) {
            std::printf("  behalten: %s %s\n", guthaben.c_str(), mitSchulden.c_str());
        } else {
            fs::remove(guthaben);
            fs::remove(mitSchulden);
        }
    }
    for (const std::string& w : wachstum) std::printf("%s\n", w.c_str());
    std::printf(
        "\nGuthaben: kvjob auf 2N Bankguthaben; Anlagen: kvjob auf N Bankguthaben und N Grundstücke (je ein "
        "Vermögensgegenstand, auf alle Erben verteilt), die der Lauf zum Stichtag neu bewertet; CPU s: Prozessorzeit des Laufs, "
        "s: seine Dauer (Mediane); Verh.: Anlagen über Guthaben; Prüfung: was das Blatt jedem Erben zeigen muss; Exponent: 1 "
        "linear, 2 quadratisch\n");
    if (!keep) fs::remove_all(dir);
    DeInitDBDLL();
    return status;
}
