// What a user runs, beside what the benchmark's own load and plain SQLite take in the same run:
// the calculation job on saved declarations of three sizes (text sheet, PDF and the two
// documents), the re-division of a loaded declaration and the single edits that touch every
// share (one heir removed, one item removed, one heir's quota changed), and the start of the job
// against a Qt program that exits at once. The declaration is what a user builds: every item a
// bank balance of the main return, divided among all heirs. Every output is checked before its
// time is shown (the sheet's lines and its heirs' amounts, the PDF's pages, the documents' rows);
// a run whose output fails the check shows no time. The figures to read are the ratios to the
// load measured in the same run, medians of the rounds; absolute times and memory stand beside.
//
//   KV_USER_SIZES=100x5,1000x20        sizes to run (default 100x5,1000x20,10000x50)
//   KV_USER_ROUNDS=N                   rounds per size, the median counts (default 4: each output runs first after the load once)
//   KV_USER_PDF=0, KV_USER_DOCS=0      no PDF runs, no document runs (.odt, .docx)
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
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Bankerklaerung.h"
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

// The declaration as a user makes it (every item a bank balance divided among every heir), saved.
bool BuildDeclaration(const Size& sz, const std::string& path) { return kvbench::BaueBankerklaerung(sz.items, sz.heirs, path); }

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

// Every item divided again and recomputed in one pass, as the computation's preparation and
// the builder divide a loaded declaration.
bool Redivide(ERBStErklAlternative& alt) {
    ERBVerteilungsLauf lauf;
    int rc = 0;
    const int walk = alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& item) {
        if (rc == 0) rc = alt.DivideVGtoErben(&item, &lauf);
        if (rc == 0) rc = item.Calc(&lauf);
    });
    return walk == 0 && rc == 0;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

std::string Label(const Size& s) { return std::to_string(s.items) + "×" + std::to_string(s.heirs); }

using kvbench::Programm;

// How often `muster` stands in what a program prints (counted across its blocks).
long Zaehle(const std::vector<std::string>& args, const std::string& muster) {
    long n = 0;
    std::string rest;
    const bool ok = Programm(args, [&](std::string_view block) {
        rest.append(block);
        size_t pos = 0;
        for (size_t f; (f = rest.find(muster, pos)) != std::string::npos; pos = f + muster.size()) ++n;
        // Keep what could be the start of a match split by the block's end.
        const size_t bleibt = std::min(rest.size() - std::min(pos, rest.size()), muster.size() - 1);
        rest.erase(0, rest.size() - bleibt);
    });
    return ok ? n : -1;
}

// What an output was checked for: empty when it holds what the declaration must give.
struct Check {
    std::string fault;  // why the output is not what it must be
    std::string said;   // what was counted
};

// The text sheet: a line for every item of every heir at least, and every heir's share of the
// estate not 0 (a declaration whose items are in no list gives a sheet of zeros).
Check CheckText(const std::string& file, const Size& sz) {
    std::ifstream f(file);
    std::string line;
    long lines = 0, heirsWithValue = 0;
    const std::string label = "Anteiliger Wert der hinterlassenen Vermögenswerte";
    while (std::getline(f, line)) {
        ++lines;
        if (line.compare(0, label.size(), label) != 0) continue;
        const size_t end = line.find_last_not_of(' ');
        const size_t start = line.find_last_of(' ', end);
        const std::string amount = line.substr(start + 1, end - start);
        if (!amount.empty() && amount != "0") ++heirsWithValue;
    }
    Check c;
    c.said = std::to_string(lines) + " lines, " + std::to_string(heirsWithValue) + " heirs with a share";
    if (lines < static_cast<long>(sz.items) * sz.heirs) c.fault = "fewer lines than shares";
    if (heirsWithValue != sz.heirs) c.fault = "heirs without a share of the estate";
    return c;
}

// The PDF: its page count from pdfinfo; a page holds fewer than 100 lines of the sheet.
Check CheckPdf(const std::string& file, const Size& sz) {
    std::string info;
    Programm({"pdfinfo", file}, [&](std::string_view block) { info.append(block); });
    std::string pages;
    if (const size_t p = info.find("Pages:"); p != std::string::npos) {
        const size_t start = info.find_first_not_of(' ', p + 6);
        if (start != std::string::npos) pages = info.substr(start, info.find('\n', start) - start);
    }
    Check c;
    c.said = pages + " pages";
    if (pages.empty() || std::atol(pages.c_str()) < static_cast<long>(sz.items) * sz.heirs / 100) c.fault = "too few pages";
    return c;
}

// A document: the rows of its sheet's tables, one at least for every item of every heir.
Check CheckDocument(const std::string& file, const Size& sz, bool odt) {
    const long rows = Zaehle({"unzip", "-p", file, odt ? "content.xml" : "word/document.xml"}, odt ? "<table:table-row>" : "<w:tr>");
    Check c;
    c.said = std::to_string(rows) + " rows";
    if (rows < static_cast<long>(sz.items) * sz.heirs) c.fault = rows < 0 ? "document not readable" : "too few rows";
    return c;
}

// One output of the job over the rounds: medians of the time and the peak, and the check of the
// last round's output (each round's must pass).
struct JobFigures {
    std::vector<double> seconds, peakMiB;
    Check check;
    int status = 0;
};

}  // namespace

int main() {
    InitDBDLL();
    const std::string dir = (fs::temp_directory_path() / ("kvuser" + std::to_string(getpid()))).string();
    fs::create_directories(dir);
    const bool pdf = EnvInt("KV_USER_PDF", 1) != 0;
    const bool docs = EnvInt("KV_USER_DOCS", 1) != 0;
    const int rounds = std::max(1, EnvInt("KV_USER_ROUNDS", 4));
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

    for (const Size& sz : Sizes()) {
        const std::string path = dir + "/erklaerung-" + Label(sz) + ".kvdb";
        ResetPeak();
        const long beforeBuild = StatusKb("VmRSS:");
        const auto tb = Clock::now();
        if (!BuildDeclaration(sz, path)) {
            std::printf("%-12s the declaration could not be built\n", Label(sz).c_str());
            continue;
        }
        const double buildSeconds = Since(tb);
        const long buildKb = StatusKb("VmHWM:") - beforeBuild;
        const long shares = static_cast<long>(sz.items) * sz.heirs;

        // The outputs of the job, each a run of its own; what it writes and how it is checked.
        struct Output {
            const char* name;
            std::vector<std::string> args;
            std::string file;
            std::function<Check()> check;
            JobFigures fig;
        };
        const std::string text = dir + "/blatt.txt", pdfFile = dir + "/blatt.pdf", odt = dir + "/blatt.odt", docx = dir + "/blatt.docx";
        std::vector<Output> outputs;
        outputs.push_back({"job text", {"--ausgabe", text}, text, [&] { return CheckText(text, sz); }, {}});
        if (pdf) outputs.push_back({"job pdf", {"--pdf", pdfFile}, pdfFile, [&] { return CheckPdf(pdfFile, sz); }, {}});
        if (docs) {
            outputs.push_back({"job odt", {"--odt", odt}, odt, [&] { return CheckDocument(odt, sz, true); }, {}});
            outputs.push_back({"job docx", {"--docx", docx}, docx, [&] { return CheckDocument(docx, sz, false); }, {}});
        }
        std::vector<double> loads, loadPeaks, sqls;
        Edit redivide;
        std::vector<double> redivides;
        for (int r = 0; r < rounds; ++r) {
            const Load load = LoadDeclaration(path);
            loads.push_back(load.seconds);
            loadPeaks.push_back(static_cast<double>(load.peakKb) / 1024);
            sqls.push_back(PlainRead(sz, dir + "/plain.sqlite"));
            // The outputs take turns at running first after the load: the first job of a round
            // finds the machine's memory just given back by the load and pays for it.
            for (size_t i = 0; i < outputs.size(); ++i) {
                Output& o = outputs[(static_cast<size_t>(r) + i) % outputs.size()];
                std::vector<std::string> args{KVJOB_PROGRAM};
                args.insert(args.end(), o.args.begin(), o.args.end());
                args.push_back(path);
                const Run run = Start(args);
                o.fig.seconds.push_back(run.seconds);
                o.fig.peakMiB.push_back(static_cast<double>(run.peakKb - jobKb) / 1024);
                if (run.status != 0) o.fig.status = run.status;
                // Every round's output is checked; the first fault stays.
                const Check c = run.status == 0 ? o.check() : Check{"the job failed", ""};
                if (o.fig.check.fault.empty()) o.fig.check = c;
                fs::remove(o.file);
                fs::remove(dir + "/blatt-Hinweise.pdf");
            }
            redivide = EditDeclaration(path, Redivide);
            if (redivide.ok) redivides.push_back(redivide.edit);
        }
        const double load = Median(loads), loadMiB = Median(loadPeaks);
        std::printf("\n%s: %ld shares; built (divide, recompute, save) in %.3fs; %d round(s), medians\n", Label(sz).c_str(), shares,
                    buildSeconds, rounds);
        std::printf("  %-14s %9s %8s %10s %8s  %s\n", "what", "seconds", "/load", "peak MiB", "mem/load", "output");
        std::printf("  %-14s %8.3fs %8.2f %10.1f %8.2f\n", "load", load, 1.0, loadMiB, 1.0);
        std::printf("  %-14s %8.3fs %8.2f\n", "sql read", Median(sqls), Median(sqls) / load);
        for (const Output& o : outputs) {
            const double t = Median(o.fig.seconds), m = Median(o.fig.peakMiB);
            if (!o.fig.check.fault.empty())
                std::printf("  %-14s %9s %8s %10s %8s  CHECK FAILED: %s (%s)\n", o.name, "-", "-", "-", "-", o.fig.check.fault.c_str(),
                            o.fig.check.said.c_str());
            else
                std::printf("  %-14s %8.3fs %8.2f %10.1f %8.2f  %s\n", o.name, t, t / load, m, m / std::max(0.1, loadMiB),
                            o.fig.check.said.c_str());
        }
        if (redivides.size() == static_cast<size_t>(rounds))
            std::printf("  %-14s %8.3fs %8.2f\n", "redivide", Median(redivides), Median(redivides) / load);
        else
            std::printf("  %-14s the re-division failed\n", "redivide");
        if (shares <= removeMax) {
            const std::pair<const char*, bool (*)(ERBStErklAlternative&)> edits[] = {
                {"rm heir", RemoveHeir}, {"rm item", RemoveItem}, {"quota half", ChangeQuota<2>}, {"quota 0", ChangeQuota<0>}};
            for (const auto& [name, change] : edits) {
                const Edit e = EditDeclaration(path, change);
                if (e.ok)
                    std::printf("  %-14s %8.3fs %8.2f  (save %.3fs)\n", name, e.edit, e.edit / load, e.save);
                else
                    std::printf("  %-14s failed\n", name);
            }
        }
        auto perShare = [&](double kb) { return kb * 1024 / static_cast<double>(shares); };
        std::printf("  bytes per share at the peak: build %.0f, load %.0f, job text %.0f\n", perShare(static_cast<double>(buildKb)),
                    perShare(loadMiB * 1024), perShare(Median(outputs[0].fig.peakMiB) * 1024));
        if (keep)
            std::printf("  kept: %s\n", path.c_str());
        else
            fs::remove(path);
    }
    std::printf(
        "\nload: reopen + load of every share with its item in this process; sql read: the same shares as plain SQLite rows; "
        "job text/pdf/odt/docx: kvjob on the saved file, a process of its own, writing that output (pdf: the sheet and the "
        "hints); peak MiB: the job's peak resident size over that of its start (--help), the load's its growth in this process; "
        "/load, mem/load: over the load's; output: what the check counted; redivide: every item divided again and recomputed "
        "in one pass on the loaded declaration; rm heir: one heir removed as the acquirer selection removes it; rm item: one item "
        "removed, as a deleted asset line removes it; quota half: one heir's quota halved and its shares following it; "
        "quota 0: one heir's quota taken away, its shares removed; bytes per share at the peak: the resident growth of building "
        "(divide, recompute, save) and of loading in this process, and of the text job over its start\n");
    if (!keep) fs::remove_all(dir);
    DeInitDBDLL();
    return 0;
}
