// A declaration as the main job builds it, at three sizes (items × heirs): every item divided
// among every heir, recomputed, saved, reopened and loaded with every share summed; against plain
// SQLite writing and reading the same shares as rows, in the same run. The figures to read are
// the ratios in the table printed at the end; absolute times stand beside them.
//
//   KV_DECL_SIZES=100x5,1000x20      sizes to run (default 100x5,1000x20,10000x50)
//   KV_DECL_ROUNDS=N                 measured rounds per size (default 3), after one warm-up
//                                    round; the table shows the warm-up round and the median
//   KV_DECL_WARMUP=0                 no warm-up round (the first measured round is then cold)
//   KV_DECL_RECOMPUTE_ITEMS=N        recompute only the first N items and scale up (for code
//                                    whose recompute does not grow linearly)
//   KV_DECL_KEEP=FILE                keep the saved declaration of the (last) size as FILE
//   KV_DECL_LOAD_ONLY=FILE           only reopen and load FILE, kept before (for profiling the
//                                    load alone); the table then shows the load figures
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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
#include "ErbschaftLesen.h"
#include "TKordavelDLL.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Size {
    int items;
    int heirs;
};

struct Row {
    Size size{};
    double create = 0, divide = 0, recompute = 0, save = 0, reopen = 0, load = 0;
    bool recomputeEstimated = false;
    double plainWrite = 0, plainRead = 0;
    long peakBytes = 0;   // peak resident growth while reopening and loading
    long heapBytes = 0;   // heap in use after the load, above what it was before
    long codeBytes = 0;   // of the peak: pages of program code first run in the load (fixed, not per share)
    long createPeak = 0;  // peak resident growth from creating to saving
    double checksum = 0, plainChecksum = 0;
};
// Per size: the warm-up round (if any) and the measured rounds.
struct Result {
    Size size{};
    bool hasWarmup = false;
    Row warmup;
    std::vector<Row> rounds;
};
std::vector<Result> g_Results;

int EnvInt(const char* name, int fallback) {
    const char* env = std::getenv(name);
    return env && *env ? std::atoi(env) : fallback;
}

std::vector<Size> Sizes() {
    const char* env = std::getenv("KV_DECL_SIZES");
    std::string spec = env && *env ? env : "100x5,1000x20,10000x50";
    std::vector<Size> out;
    std::stringstream ss(spec);
    std::string part;
    while (std::getline(ss, part, ',')) {
        Size s{};
        if (std::sscanf(part.c_str(), "%dx%d", &s.items, &s.heirs) == 2 && s.items > 0 && s.heirs > 0) out.push_back(s);
    }
    return out;
}

std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(getpid()) + ".kvdb")).string();
}

long StatusKb(const char* key) {
    std::ifstream f("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(f, line))
        if (line.compare(0, n, key) == 0) return std::atol(line.c_str() + n + 1);
    return 0;
}
// Resets the peak resident size, so that the next phase's peak is its own.
void ResetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}
long HeapInUse() { return static_cast<long>(mallinfo2().uordblks); }

template <class Rec, class SetT>
Rec* NewElement(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}

void LoadDeclaration(Row& row, const std::string& path);

void RunDeclaration(Row& row) {
    const Size sz = row.size;
    const char* loadOnly = std::getenv("KV_DECL_LOAD_ONLY");
    if (loadOnly && *loadOnly) {
        LoadDeclaration(row, loadOnly);
        return;
    }
    const std::string path = TempPath("kvdecl");
    std::filesystem::remove(path);
    GetGlobalStoreList()->Clear();
    {
        PtBase db;
        if (!db.Open(path).ok()) {
            std::fprintf(stderr, "open failed\n");
            return;
        }
        ResetPeak();
        const long rssBefore = StatusKb("VmRSS:");
        {
            auto t = Clock::now();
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
            items.reserve(static_cast<size_t>(sz.items));
            for (int i = 0; i < sz.items; ++i) {
                auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
                item->m_Bezeichnung = "Wertpapier " + std::to_string(i + 1);
                item->m_Wert = 1000.0 + 17.31 * i;
                items.push_back(item);
            }
            row.create = Since(t);

            t = Clock::now();
            {
                ERBVerteilungsLauf lauf;
                for (ERBVermoegensgegenstand* item : items) alt.DivideVGtoErben(item, &lauf);
            }
            row.divide = Since(t);

            size_t n = items.size();
            if (const char* env = std::getenv("KV_DECL_RECOMPUTE_ITEMS")) {
                const size_t limit = static_cast<size_t>(std::atol(env));
                if (limit > 0 && limit < n) {
                    n = limit;
                    row.recomputeEstimated = true;
                }
            }
            t = Clock::now();
            {
                // One pass: each heir is recomputed once at its end.
                ERBVerteilungsLauf lauf;
                for (size_t i = 0; i < n; ++i) items[i]->Calc(&lauf);
            }
            row.recompute = Since(t) * static_cast<double>(items.size()) / static_cast<double>(n);

            t = Clock::now();
            alt.StoreMap(1, 0);
            db.SetRoot("alternative", alt.GetObject());
            if (!GetGlobalStoreList()->Store().ok()) std::fprintf(stderr, "save failed\n");
            row.save = Since(t);
            row.createPeak = (StatusKb("VmHWM:") - rssBefore) * 1024;
        }
        db.Close();
    }
    LoadDeclaration(row, path);
    if (const char* keep = std::getenv("KV_DECL_KEEP"); keep && *keep)
        std::filesystem::rename(path, keep);
    else
        std::filesystem::remove(path);
}

// Reopen and load everything: every heir with its shares, each share with its item.
void LoadDeclaration(Row& row, const std::string& path) {
    ResetPeak();
    const long rssBefore = StatusKb("VmRSS:");
    const long fileBefore = StatusKb("RssFile:");
    const long heapBefore = HeapInUse();
    {
        auto t = Clock::now();
        PtBase db;
        if (!db.Open(path, PtBase::kOpenExisting).ok()) {
            std::fprintf(stderr, "reopen failed\n");
            return;
        }
        row.reopen = Since(t);
        t = Clock::now();
        {
            ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("alternative")));
            double sum = 0;
            long records = 0;
            if (kvtest::LiesErbschaft(alt, sum, records) != 0) std::fprintf(stderr, "load failed\n");
            row.load = Since(t);
            row.checksum = sum;
            row.heapBytes = HeapInUse() - heapBefore;
            row.peakBytes = (StatusKb("VmHWM:") - rssBefore) * 1024;
            // The store maps no file, so file-backed pages that arrive are the code's.
            row.codeBytes = (StatusKb("RssFile:") - fileBefore) * 1024;
        }
        db.Close();
    }
}

// The same shares as rows of one table (and the items and heirs in theirs), written in one
// transaction with the same durability, then read back and summed.
void RunPlain(Row& row) {
    const Size sz = row.size;
    const std::string path = TempPath("kvdecl_plain");
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE heir(id INTEGER PRIMARY KEY, name TEXT, zaehler INTEGER, nenner INTEGER);"
                 "CREATE TABLE item(id INTEGER PRIMARY KEY, name TEXT, wert REAL, nicht_verteilt REAL, summe REAL);"
                 "CREATE TABLE share(id INTEGER PRIMARY KEY, item INTEGER, heir INTEGER, prozent REAL, wert REAL, sonstig REAL);",
                 nullptr, nullptr, nullptr);
    auto t = Clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO heir VALUES(?1, ?2, 1, ?3)", -1, &s, nullptr);
    for (int h = 0; h < sz.heirs; ++h) {
        std::string name = "Erbe " + std::to_string(h + 1);
        sqlite3_bind_int(s, 1, h + 1);
        sqlite3_bind_text(s, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 3, sz.heirs);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db, "INSERT INTO item VALUES(?1, ?2, ?3, 0, 100)", -1, &s, nullptr);
    for (int i = 0; i < sz.items; ++i) {
        std::string name = "Wertpapier " + std::to_string(i + 1);
        sqlite3_bind_int(s, 1, i + 1);
        sqlite3_bind_text(s, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(s, 3, 1000.0 + 17.31 * i);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db, "INSERT INTO share VALUES(?1, ?2, ?3, ?4, ?5, 0)", -1, &s, nullptr);
    long id = 0;
    for (int i = 0; i < sz.items; ++i) {
        for (int h = 0; h < sz.heirs; ++h) {
            sqlite3_bind_int64(s, 1, ++id);
            sqlite3_bind_int(s, 2, i + 1);
            sqlite3_bind_int(s, 3, h + 1);
            sqlite3_bind_double(s, 4, 100.0 / sz.heirs);
            sqlite3_bind_double(s, 5, (1000.0 + 17.31 * i) / sz.heirs);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    row.plainWrite = Since(t);
    sqlite3_close(db);

    // The read starts from a heap given back to the system, as the declaration's reopen does
    // (ResetPeak, for its memory figure): both reads take their fresh memory alike.
    malloc_trim(0);
    t = Clock::now();
    sqlite3_open(path.c_str(), &db);
    double sum = 0;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const char* sql :
         {"SELECT id, name, zaehler, nenner FROM heir ORDER BY id", "SELECT id, name, wert, nicht_verteilt, summe FROM item ORDER BY id",
          "SELECT id, item, heir, prozent, wert, sonstig FROM share ORDER BY heir, id"}) {
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        const bool shares = std::strstr(sql, "FROM share") != nullptr;
        while (sqlite3_step(s) == SQLITE_ROW)
            if (shares) sum += sqlite3_column_double(s, 4);
        sqlite3_finalize(s);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    row.plainRead = Since(t);
    row.plainChecksum = sum;
    std::filesystem::remove(path);
}

// The first round of a process is the first to run the code and, on a virtual machine, often the
// first to touch memory the host has not backed for a while. It falls on the division, which runs
// first, and spares the load after it. A warm-up round puts every phase on the same footing;
// its figures are still shown.
void Declaration(benchmark::State& state) {
    Result result;
    result.size = Size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    result.hasWarmup = EnvInt("KV_DECL_WARMUP", 1) != 0;
    const int rounds = std::max(1, EnvInt("KV_DECL_ROUNDS", 3));
    for (auto _ : state) {
        for (int r = result.hasWarmup ? -1 : 0; r < rounds; ++r) {
            Row row;
            row.size = result.size;
            RunPlain(row);
            RunDeclaration(row);
            if (r < 0)
                result.warmup = row;
            else
                result.rounds.push_back(row);
        }
    }
    state.counters["shares"] = static_cast<double>(result.size.items) * result.size.heirs;
    g_Results.push_back(result);
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// One printed line: times, and ratios taken within each round (then their median).
struct Line {
    Row times;
    double loadSql = 0, saveSql = 0, divLoad = 0;
};

double LoadSql(const Row& r) { return (r.reopen + r.load) / r.plainRead; }
double SaveSql(const Row& r) { return r.save / r.plainWrite; }
double DivLoad(const Row& r) { return (r.divide + r.recompute) / (r.reopen + r.load); }

Line Single(const Row& r) { return Line{r, LoadSql(r), SaveSql(r), DivLoad(r)}; }

Line MedianOf(const std::vector<Row>& rows) {
    auto col = [&](auto get) {
        std::vector<double> v;
        for (const Row& r : rows) v.push_back(static_cast<double>(get(r)));
        return Median(v);
    };
    Line l;
    l.times = rows.front();
    l.times.create = col([](const Row& r) { return r.create; });
    l.times.divide = col([](const Row& r) { return r.divide; });
    l.times.recompute = col([](const Row& r) { return r.recompute; });
    l.times.save = col([](const Row& r) { return r.save; });
    l.times.reopen = col([](const Row& r) { return r.reopen; });
    l.times.load = col([](const Row& r) { return r.load; });
    l.times.plainWrite = col([](const Row& r) { return r.plainWrite; });
    l.times.plainRead = col([](const Row& r) { return r.plainRead; });
    l.times.peakBytes = static_cast<long>(col([](const Row& r) { return r.peakBytes; }));
    l.times.heapBytes = static_cast<long>(col([](const Row& r) { return r.heapBytes; }));
    l.times.codeBytes = static_cast<long>(col([](const Row& r) { return r.codeBytes; }));
    l.loadSql = col(LoadSql);
    l.saveSql = col(SaveSql);
    l.divLoad = col(DivLoad);
    return l;
}

void PrintLine(const char* label, const Line& l) {
    const Row& r = l.times;
    const double shares = static_cast<double>(r.size.items) * r.size.heirs;
    char size[32];
    std::snprintf(size, sizeof size, "%d×%d", r.size.items, r.size.heirs);
    std::printf("%-12s %-8s %8.3fs %8.3fs %9.3fs%s %8.3fs %7.3fs %8.3fs | %8.3fs %8.3fs | %7.2f %7.2f %7.2f | %8.0f %8.0f %8.0f\n", size,
                label, r.create, r.divide, r.recompute, r.recomputeEstimated ? "*" : " ", r.save, r.reopen, r.load, r.plainWrite,
                r.plainRead, l.loadSql, l.saveSql, l.divLoad, r.peakBytes / shares, r.heapBytes / shares, r.codeBytes / shares);
}

void PrintTable() {
    std::printf("\n%-12s %-8s %9s %9s %10s %9s %8s %9s | %9s %9s | %7s %7s %7s | %8s %8s %8s\n", "items×heirs", "round", "create", "divide",
                "recompute", "save", "reopen", "load", "sql write", "sql read", "load/sql", "save/sql", "div+rc/ld", "peak B/sh",
                "heap B/sh", "code B/sh");
    for (const Result& res : g_Results) {
        if (res.hasWarmup) PrintLine("warm-up", Single(res.warmup));
        if (res.rounds.size() == 1)
            PrintLine("measured", Single(res.rounds.front()));
        else if (!res.rounds.empty())
            PrintLine("median", MedianOf(res.rounds));
        for (const Row& r : res.rounds) {
            const double shares = static_cast<double>(r.size.items) * r.size.heirs;
            if (!r.recomputeEstimated &&
                std::abs(r.checksum - r.plainChecksum) > 1e-6 * std::max(1.0, std::abs(r.plainChecksum)) + shares) {
                std::printf("  note: share sum %.2f, plain rows %.2f (rounding down by quota)\n", r.checksum, r.plainChecksum);
                break;
            }
        }
    }
    std::printf(
        "load/sql: reopen+load over plain read; save/sql: save over plain write; div+rc/ld: divide+recompute over "
        "reopen+load (ratios within each round; the median row gives their median); * estimated from the first items; "
        "code B/sh: the part of the peak that is program code run for the first time in the load (a fixed cost, large only "
        "beside few shares)\n");
}

}  // namespace

int main(int argc, char** argv) {
    InitDBDLL();
    for (const Size& s : Sizes())
        benchmark::RegisterBenchmark("Declaration", Declaration)->Args({s.items, s.heirs})->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintTable();
    DeInitDBDLL();
    return 0;
}
