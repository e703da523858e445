// What a user runs, beside what the benchmark's own load and plain SQLite take in the same run:
// the calculation job on saved declarations of three sizes (text sheet and PDF), the single edits
// that touch every share (one heir removed, one item removed, one heir's quota changed) on a
// loaded declaration, and the start of the job against a Qt program that exits at once.
// The figures to read are the ratios in the tables; absolute times and memory stand beside them.
//
//   KV_USER_SIZES=100x5,1000x20        sizes to run (default 100x5,1000x20,10000x50)
//   KV_USER_PDF=0                      no PDF runs (the longest part at the largest size)
//   KV_USER_REMOVE_MAX=20000           the edits only up to this many shares (default 20000: each
//                                      edit loads and saves a copy of its own)
//   KV_USER_STARTS=N                   program starts per program (default 20; the median counts)
//   KV_USER_KEEP=1                     keep the saved declarations (their paths are printed), for a
//                                      timing or profile of kvjob on its own
#include <malloc.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVerteilungsLauf.h"
#include "TKordavelDLL.h"
#include "dolmar/Datenbankart.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Size {
    int items = 0, heirs = 0;
};

int EnvInt(const char* name, int fallback) {
    const char* env = std::getenv(name);
    return env && *env ? std::atoi(env) : fallback;
}

std::vector<Size> Sizes() {
    const char* env = std::getenv("KV_USER_SIZES");
    std::stringstream ss(env && *env ? env : "100x5,1000x20,10000x50");
    std::vector<Size> out;
    std::string part;
    while (std::getline(ss, part, ',')) {
        Size s;
        if (std::sscanf(part.c_str(), "%dx%d", &s.items, &s.heirs) == 2 && s.items > 0 && s.heirs > 0) out.push_back(s);
    }
    return out;
}

long StatusKb(const char* key) {
    std::ifstream f("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(f, line))
        if (line.compare(0, n, key) == 0) return std::atol(line.c_str() + n + 1);
    return 0;
}
void ResetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A program run to its end: wall time, peak resident size and exit status.
struct Run {
    double seconds = 0;
    long peakKb = 0;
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
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    r.seconds = Since(t);
    r.peakKb = ru.ru_maxrss;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

template <class Rec, class SetT>
Rec* NewElement(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}

// The declaration as the job saves it: every item divided among every heir, computed, saved.
bool BuildDeclaration(const Size& sz, const std::string& path) {
    GetGlobalStoreList()->Clear();
    PtBase db;
    if (!db.Open(path, PtBase::kOpenOrCreate, false, dolmar::kArtErklaerung).ok()) return false;
    ERBStErklAlternative alt(&db);
    alt.m_Besteuerungszeitpunkt = PtDate(2024, 3, 15);
    for (int h = 0; h < sz.heirs; ++h) {
        auto* heir = NewElement<ERBErben>(alt.m_objSetERBErben);
        heir->m_Name = "Erbe " + std::to_string(h + 1);
        heir->m_nZaehler = 1;
        heir->m_nNenner = sz.heirs;
        heir->m_VerwandVerhaeltnis = 1;
    }
    std::vector<ERBVermoegensgegenstand*> items;
    for (int i = 0; i < sz.items; ++i) {
        auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
        item->m_Bezeichnung = "Wertpapier " + std::to_string(i + 1);
        item->m_Wert = 1000.0 + 17.31 * i;
        items.push_back(item);
    }
    {
        ERBVerteilungsLauf lauf;
        for (ERBVermoegensgegenstand* item : items) alt.DivideVGtoErben(item, &lauf);
    }
    {
        ERBVerteilungsLauf lauf;
        for (ERBVermoegensgegenstand* item : items) item->Calc(&lauf);
    }
    alt.StoreMap(1, 0);
    db.SetNewRoot(dolmar::kWurzelErklaerung, alt.GetObject());
    const bool ok = GetGlobalStoreList()->Store().ok();
    db.Close();
    return ok;
}

// Reopen and load everything, every share with its item (the benchmark's load); its time and
// peak resident growth.
struct Load {
    double seconds = 0;
    long peakKb = 0;
};

Load LoadDeclaration(const std::string& path) {
    Load l;
    ResetPeak();
    const long before = StatusKb("VmRSS:");
    const auto t = Clock::now();
    PtBase db;
    if (!db.Open(path, PtBase::kOpenExisting).ok()) return l;
    {
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot(dolmar::kWurzelErklaerung)));
        alt.LoadAllMap();
        double sum = 0;
        erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& heir) {
            heir.m_objSetERBAnteil.ReadEach([&](ERBAnteil& share) {
                ERBVermoegensgegenstand* item = nullptr;
                ERBAnteilEx* ex = share.m_pobjERBAnteilEx;
                if (ex && ex->m_odVermoegensgegenstand.Get(item, 0) == 0 && item) {
                    sum += share.m_Anteilwert;
                    ex->m_odVermoegensgegenstand.Unget(item);
                }
            });
        });
        l.seconds = Since(t);
        l.peakKb = StatusKb("VmHWM:") - before;
        if (sum < 0) std::printf("%f", sum);
    }
    db.Close();
    return l;
}

// The same shares as rows of plain SQLite, read back in one transaction.
double PlainRead(const Size& sz, const std::string& path) {
    fs::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE share(id INTEGER PRIMARY KEY, item INTEGER, heir INTEGER, prozent REAL, wert REAL, sonstig REAL);",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO share VALUES(?1, ?2, ?3, ?4, ?5, 0)", -1, &s, nullptr);
    long id = 0;
    for (int i = 0; i < sz.items; ++i)
        for (int h = 0; h < sz.heirs; ++h) {
            sqlite3_bind_int64(s, 1, ++id);
            sqlite3_bind_int(s, 2, i + 1);
            sqlite3_bind_int(s, 3, h + 1);
            sqlite3_bind_double(s, 4, 100.0 / sz.heirs);
            sqlite3_bind_double(s, 5, (1000.0 + 17.31 * i) / sz.heirs);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    malloc_trim(0);
    const auto t = Clock::now();
    sqlite3_open(path.c_str(), &db);
    double sum = 0;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, "SELECT id, item, heir, prozent, wert, sonstig FROM share ORDER BY heir, id", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) sum += sqlite3_column_double(s, 4);
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const double seconds = Since(t);
    fs::remove(path);
    return sum < 0 ? -seconds : seconds;
}

// One edit of the loaded declaration, made as the dialogs and hooks make it (the operation
// alone, no pass handed in by the caller), and the save of the change.
struct Edit {
    double edit = 0, save = 0;
    bool ok = false;
};

// Each edit works on a copy of the saved declaration, which it saves.
template <class Change>
Edit EditDeclaration(const std::string& saved, Change change) {
    Edit r;
    const std::string path = saved + ".bearbeitet";
    std::error_code ec;
    if (!fs::copy_file(saved, path, fs::copy_options::overwrite_existing, ec)) return r;
    struct Weg {
        const std::string& p;
        ~Weg() { fs::remove(p); }
    } weg{path};
    GetGlobalStoreList()->Clear();
    PtBase db;
    if (!db.Open(path, PtBase::kOpenExisting).ok()) return r;
    {
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot(dolmar::kWurzelErklaerung)));
        alt.LoadAllMap();
        auto t = Clock::now();
        r.ok = change(alt);
        r.edit = Since(t);
        t = Clock::now();
        alt.StoreMap(1, 0);
        r.ok = GetGlobalStoreList()->Store().ok() && r.ok;
        r.save = Since(t);
    }
    db.Close();
    return r;
}

// The first heir removed, as the acquirer selection removes it.
bool RemoveHeir(ERBStErklAlternative& alt) {
    ERBErben* heir = nullptr;
    if (alt.m_objSetERBErben.Get(heir, 0) != 0 || !heir) return false;
    alt.m_objSetERBErben.Unget(heir);
    return alt.RemoveERBErben(heir) == 0 && alt.m_objSetERBErben.Delete() == 0;
}

// The first item divided among the heirs removed, as a deleted asset line removes it (the
// estate-cost item the alternative makes for itself stands first, without shares).
bool RemoveItem(ERBStErklAlternative& alt) {
    for (int i = 0; i < alt.m_objSetERBVermoegensgegenstand.GetNum(); ++i) {
        ERBVermoegensgegenstand* item = nullptr;
        if (alt.m_objSetERBVermoegensgegenstand.Get(item, i) != 0 || !item) return false;
        kordavel::Pin pin(item);
        alt.m_objSetERBVermoegensgegenstand.Unget(item);
        if (item->m_objSetERBAnteil.GetNum() > 0) return alt.RemoveERBVermoegensgegenstand(item) == 0;
    }
    return false;
}

// The first heir's quota halved (`nenner` 2) or taken away (0: its shares go), and its share in
// every item following it.
template <int nenner>
bool ChangeQuota(ERBStErklAlternative& alt) {
    auto heir = alt.m_objSetERBErben.Fetch(0);
    if (!heir) return false;
    heir->m_nNenner *= nenner;
    if (nenner == 0) heir->m_nZaehler = 0;
    heir->StoreMap(1, 0);
    return alt.UpdateErwerberanteile(heir.get()) == 0;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

std::string Label(const Size& s) { return std::to_string(s.items) + "×" + std::to_string(s.heirs); }

}  // namespace

int main() {
    InitDBDLL();
    const std::string dir = (fs::temp_directory_path() / ("kvuser" + std::to_string(getpid()))).string();
    fs::create_directories(dir);
    const bool pdf = EnvInt("KV_USER_PDF", 1) != 0;
    const long removeMax = EnvInt("KV_USER_REMOVE_MAX", 20000);
    const bool keep = EnvInt("KV_USER_KEEP", 0) != 0;

    // Program start: the job's help against a Qt program that exits at once, alternating.
    const int starts = std::max(1, EnvInt("KV_USER_STARTS", 20));
    std::vector<double> job, plain;
    long jobKb = 0;
    for (int i = 0; i < starts; ++i) {
        const Run j = Start({KVJOB_PROGRAM, "--help"});
        job.push_back(j.seconds);
        jobKb = j.peakKb;
        plain.push_back(Start({PLAIN_QT_PROGRAM}).seconds);
    }
    std::printf("\n%-22s %10s %10s %10s\n", "start", "kvjob", "plain Qt", "kvjob/Qt");
    std::printf("%-22s %9.3fs %9.3fs %10.2f\n", "kvjob --help (median)", Median(job), Median(plain), Median(job) / Median(plain));
    // A small declaration's text job against the same baseline: the start of a real run.
    const Size klein{10, 3};
    const std::string kleinPfad = dir + "/erklaerung-" + Label(klein) + ".kvdb";
    if (BuildDeclaration(klein, kleinPfad)) {
        std::vector<double> kleinJob, kleinPlain;
        for (int i = 0; i < starts; ++i) {
            kleinJob.push_back(Start({KVJOB_PROGRAM, kleinPfad}).seconds);
            kleinPlain.push_back(Start({PLAIN_QT_PROGRAM}).seconds);
        }
        std::printf("%-22s %9.3fs %9.3fs %10.2f\n", ("kvjob " + Label(klein) + " (median)").c_str(), Median(kleinJob), Median(kleinPlain),
                    Median(kleinJob) / Median(kleinPlain));
    }

    std::printf("\n%-12s %8s %8s | %8s %8s %7s %7s %7s | %8s %7s | %8s %8s %7s | %8s %7s | %8s %7s | %8s %7s\n", "items×heirs", "load",
                "sql read", "job text", "peak MiB", "txt/ld", "txt/sql", "mem/ld", "job pdf", "pdf/ld", "rm heir", "rm save", "rm/ld",
                "rm item", "item/ld", "quota", "quot/ld", "quota 0", "q0/ld");
    for (const Size& sz : Sizes()) {
        const std::string path = dir + "/erklaerung-" + Label(sz) + ".kvdb";
        ResetPeak();
        const long beforeBuild = StatusKb("VmRSS:");
        if (!BuildDeclaration(sz, path)) {
            std::printf("%-12s the declaration could not be built\n", Label(sz).c_str());
            continue;
        }
        const long buildKb = StatusKb("VmHWM:") - beforeBuild;
        const Load load = LoadDeclaration(path);
        const double sql = PlainRead(sz, dir + "/plain.sqlite");
        const Run text = Start({KVJOB_PROGRAM, path});
        // The job's own memory over its start (its help run), against the load's growth.
        const double jobMiB = static_cast<double>(text.peakKb - jobKb) / 1024;
        Run printed;
        if (pdf) printed = Start({KVJOB_PROGRAM, "--pdf", dir + "/blatt.pdf", path});
        const long shares = static_cast<long>(sz.items) * sz.heirs;
        Edit rm, rmItem, quota, noQuota;
        if (shares <= removeMax) {
            rm = EditDeclaration(path, RemoveHeir);
            rmItem = EditDeclaration(path, RemoveItem);
            quota = EditDeclaration(path, ChangeQuota<2>);
            noQuota = EditDeclaration(path, ChangeQuota<0>);
        }
        std::printf("%-12s %7.3fs %7.3fs | %7.3fs %8.1f %7.2f %7.1f %7.2f | ", Label(sz).c_str(), load.seconds, sql, text.seconds, jobMiB,
                    text.seconds / load.seconds, text.seconds / sql, jobMiB * 1024 / static_cast<double>(std::max(1L, load.peakKb)));
        if (pdf)
            std::printf("%7.3fs %7.2f | ", printed.seconds, printed.seconds / load.seconds);
        else
            std::printf("%8s %7s | ", "-", "-");
        if (rm.ok)
            std::printf("%7.3fs %7.3fs %7.2f | ", rm.edit, rm.save, rm.edit / load.seconds);
        else
            std::printf("%8s %8s %7s | ", "-", "-", "-");
        for (const Edit* e : {&rmItem, &quota, &noQuota}) {
            if (e->ok)
                std::printf("%7.3fs %7.2f", e->edit, e->edit / load.seconds);
            else
                std::printf("%8s %7s", "-", "-");
            std::printf(e == &noQuota ? "\n" : " | ");
        }
        auto perShare = [&](double kb) { return kb * 1024 / static_cast<double>(shares); };
        std::printf("  bytes per share at the peak: build %.0f, load %.0f, job %.0f\n", perShare(static_cast<double>(buildKb)),
                    perShare(static_cast<double>(load.peakKb)), perShare(jobMiB * 1024));
        if (text.status != 0 || (pdf && printed.status != 0))
            std::printf("  note: the job ended with status %d (text), %d (pdf)\n", text.status, printed.status);
        fs::remove(dir + "/blatt.pdf");
        fs::remove(dir + "/blatt-Hinweise.pdf");
        if (keep)
            std::printf("  kept: %s\n", path.c_str());
        else
            fs::remove(path);
    }
    std::printf(
        "load: reopen + load of every share with its item in this process; sql read: the same shares as plain SQLite rows; "
        "job text / job pdf: kvjob on the saved file, a process of its own (text to /dev/null; --pdf writes the sheet and the "
        "hints); peak MiB: the job's peak resident size over that of its start; txt/ld, pdf/ld: the job's time over the load's; txt/sql: "
        "over the plain read; "
        "mem/ld: the job's peak growth over the load's; rm heir: one heir removed from the loaded declaration as the "
        "acquirer selection removes it, rm save: saving that change, rm/ld: the removal over the load; rm item, item/ld: one item "
        "removed, as a deleted asset line removes it; quota, quot/ld: one heir's quota halved and its shares following it; quota 0, q0/ld: "
        "one heir's quota taken away, its shares removed; bytes per share at the peak: the resident growth of building (divide, "
        "recompute, save) and of loading in this process, and of the job over its start\n");
    if (!keep) fs::remove_all(dir);
    DeInitDBDLL();
    return 0;
}
