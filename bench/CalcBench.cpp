// The tax computation against loading: a declaration of N bank lines (each its own estate item)
// divided among M acquirers is built and saved; in the same run it is reopened and loaded from
// its file, then computed with the sheet rendered as text. The figure to read is the ratio of
// computation to load in the table printed at the end, with the peak memory beside it.
//
//   KV_CALC_SIZES=1000x20,10000x50    sizes to run (items x acquirers; default 10000x50)
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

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
#include "ERBStErklAlternative.h"
#include "ERBVerteilungsLauf.h"
#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

extern "C" int InitDBDLL();

namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// One size's input and figures. Run fills the figures in phase order, so an early return leaves
// the later ones at zero.
struct Row {
    int items = 0, heirs = 0;
    double build = 0, load = 0, calc = 0;
    long loadPeak = 0, calcPeak = 0;  // resident growth, bytes
    size_t sheetBytes = 0;
};
// Rows are kept until all benchmarks have run, since main prints the table after the framework's
// own output.
std::vector<Row> g_Rows;

// The key must include its colon: for "VmRSS:" the number is read from offset 7, past the
// separator, and atol skips further blanks and stops before "kB". A missing key gives 0.
long StatusKb(const char* key) {
    std::ifstream f("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(f, line))
        if (line.compare(0, n, key) == 0) return std::atol(line.c_str() + n + 1);
    return 0;
}
// Trimming comes first, so that heap already freed does not count in the resident size to which
// writing 5 lowers the peak mark (VmHWM). The temporary stream closes within the statement, so the
// reset is done on return.
void ResetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

void Run(Row& row) {
    const std::string path = (std::filesystem::temp_directory_path() / ("kvcalc" + std::to_string(getpid()) + ".kvdb")).string();
    std::filesystem::remove(path);
    GetGlobalStoreList()->Clear();
    {
        auto t = Clock::now();
        PtBase db;
        if (!db.Open(path).ok()) return;
        ERBStErklAlternative alt(&db);
        alt.m_Besteuerungszeitpunkt = PtDate(2023, 9, 14);
        for (int h = 0; h < row.heirs; ++h)
            quemcalc::NeuerErwerber(alt, "Erbe", std::to_string(h + 1).c_str(), 1, row.heirs, h == 0 ? 0 : 1);
        for (int i = 0; i < row.items; ++i)
            quemcalc::NeueZeile(alt, alt.m_objSetERBBankguthaben, ("Konto " + std::to_string(i + 1)).c_str(), 1000.0 + 17.31 * i);
        {
            // The run object must end before StoreMap: heirs are recomputed when it closes, and
            // the saved shares have to include that.
            ERBVerteilungsLauf lauf;
            quemcalc::VerteileAlle(alt, &lauf);
        }
        alt.StoreMap(1, 0);
        // The load phase looks the declaration up under this same root name.
        db.SetRoot("alternative", alt.GetObject());
        if (!GetGlobalStoreList()->Store().ok()) std::fprintf(stderr, "save failed\n");
        row.build = Since(t);
        db.Close();
    }
    GetGlobalStoreList()->Clear();

    ResetPeak();
    long rss = StatusKb("VmRSS:");
    auto t = Clock::now();
    PtBase db;
    if (!db.Open(path, PtBase::kOpenExisting).ok()) return;
    {
        // This scope ends before db.Close(), so the declaration is gone before its database
        // closes.
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("alternative")));
        alt.LoadAllMap();
        double sum = 0;
        // Visits each share of each heir and resolves its estate item, so that the load time
        // includes following those references. Each successful Get is paired with an Unget.
        erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& heir) {
            erbalt::ForEach<ERBAnteil>(heir.m_objSetERBAnteil, [&](ERBAnteil& share) {
                ERBVermoegensgegenstand* item = nullptr;
                ERBAnteilEx* ex = share.m_pobjERBAnteilEx;
                if (ex && ex->m_odVermoegensgegenstand.Get(item, 0) == 0 && item) {
                    sum += share.m_Anteilwert;
                    ex->m_odVermoegensgegenstand.Unget(item);
                }
            });
        });
        // Keeps the compiler from dropping the otherwise unused sum.
        benchmark::DoNotOptimize(sum);
        row.load = Since(t);
        row.loadPeak = (StatusKb("VmHWM:") - rss) * 1024;

        // The loaded declaration stays in memory, so calcPeak is only the growth above it. With
        // 200000 kB before and a peak of 260000 kB it is 61440000 bytes, printed as 58.6 MB.
        ResetPeak();
        rss = StatusKb("VmRSS:");
        t = Clock::now();
        CQuemCalcAlternativeUmgebung umgebung(&alt);
        CQuemCalcDocument doc(&umgebung);
        doc.DoCalc();
        // Rendering both texts belongs to the measured computation.
        const std::string text = doc.SheetText(true) + doc.HinweisText();
        row.calc = Since(t);
        row.calcPeak = (StatusKb("VmHWM:") - rss) * 1024;
        row.sheetBytes = text.size();
        GetGlobalStoreList()->Clear();
    }
    db.Close();
    std::filesystem::remove(path);
}

void BM_Berechnung(benchmark::State& state) {
    Row row;
    row.items = static_cast<int>(state.range(0));
    row.heirs = static_cast<int>(state.range(1));
    // Registered with one iteration, so the row holds a single run and not an average.
    for (auto _ : state) Run(row);
    state.counters["laden_s"] = row.load;
    state.counters["berechnen_s"] = row.calc;
    g_Rows.push_back(row);
}

}  // namespace

int main(int argc, char** argv) {
    InitDBDLL();
    const char* env = std::getenv("KV_CALC_SIZES");
    std::stringstream ss(env && *env ? env : "10000x50");
    for (std::string part; std::getline(ss, part, ',');) {
        int n = 0, m = 0;
        // Parts without two positive numbers are skipped: "1000x20,5x0" registers only 1000x20.
        if (std::sscanf(part.c_str(), "%dx%d", &n, &m) == 2 && n > 0 && m > 0)
            benchmark::RegisterBenchmark("Berechnung", BM_Berechnung)->Args({n, m})->Iterations(1)->Unit(benchmark::kSecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%-12s %10s %10s %10s %8s %12s %12s %10s\n", "Größe", "Aufbau s", "Laden s", "Rechnen s", "Rechnen/Laden", "Spitze Laden",
                "Spitze Rechnen", "Blatt KB");
    // A load time of zero, as after a failed open, prints the ratio as 0.00 instead of dividing by
    // it.
    for (const Row& r : g_Rows)
        std::printf("%5dx%-6d %10.2f %10.2f %10.2f %8.2f %10.1f MB %10.1f MB %10zu\n", r.items, r.heirs, r.build, r.load, r.calc,
                    r.load > 0 ? r.calc / r.load : 0.0, r.loadPeak / 1048576.0, r.calcPeak / 1048576.0, r.sheetBytes / 1024);
    return 0;
}
