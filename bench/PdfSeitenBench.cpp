// Opening one page of the job's long sheet PDF, against the job's own time of writing that PDF:
// a reader that shows the first or the last page should not have to go through the whole file
// (each page names only its own resources). The PDF is written by kvjob on a saved declaration
// of bank balances divided among all heirs; its pages are counted before anything is timed, and
// each page's text is checked ("Seite n von m") before its time is shown.
//
//   KV_PDF_GROESSE=1000x20   items x heirs of the declaration (default 10000x50)
//   KV_PDF_RUNDEN=N          runs of the job, the median counts (default 3)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Bankerklaerung.h"
#include "TKordavelDLL.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double g_Schreiben = 0;  // the job's median time of writing the PDF, in seconds
int g_Seiten = 0;
std::string g_Pdf;

// The text of page `seite`, as a reader extracts it to show it.
std::string SeitenText(int seite) {
    std::string text;
    const std::string s = std::to_string(seite);
    if (!kvbench::Programm({"pdftotext", "-f", s, "-l", s, g_Pdf, "-"}, [&](std::string_view b) { text.append(b); })) return {};
    return text;
}

bool SeiteStimmt(int seite) {
    const std::string text = SeitenText(seite);
    return text.find("Seite " + std::to_string(seite) + " von " + std::to_string(g_Seiten)) != std::string::npos;
}

void BM_Seite(benchmark::State& state) {
    const int seite = state.range(0) == 0 ? 1 : g_Seiten;
    if (!SeiteStimmt(seite)) {
        state.SkipWithError("die Seite trägt nicht ihre Nummer");
        return;
    }
    double summe = 0;
    for (auto _ : state) {
        const auto t = Clock::now();
        benchmark::DoNotOptimize(SeitenText(seite));
        summe += std::chrono::duration<double>(Clock::now() - t).count();
    }
    state.counters["seite"] = seite;
    state.counters["zu_schreiben"] = summe / static_cast<double>(state.iterations()) / g_Schreiben;
}

}  // namespace

int main(int argc, char** argv) {
    int items = 10000, heirs = 50;
    if (const char* env = std::getenv("KV_PDF_GROESSE"); env && *env && std::sscanf(env, "%dx%d", &items, &heirs) != 2) return 2;
    const char* rundenEnv = std::getenv("KV_PDF_RUNDEN");
    const int runden = std::max(1, rundenEnv && *rundenEnv ? std::atoi(rundenEnv) : 3);
    InitDBDLL();
    const fs::path dir = fs::temp_directory_path() / ("kvpdfseiten" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string db = (dir / "erklaerung.kvdb").string();
    g_Pdf = (dir / "blatt.pdf").string();
    struct Weg {
        fs::path p;
        ~Weg() { fs::remove_all(p); }
    } weg{dir};
    if (!kvbench::BaueBankerklaerung(items, heirs, db)) {
        std::fprintf(stderr, "Die Erklärung konnte nicht angelegt werden.\n");
        return 1;
    }
    std::vector<double> zeiten;
    for (int r = 0; r < runden; ++r) {
        fs::remove(g_Pdf);
        const auto t = Clock::now();
        if (!kvbench::Programm({KVJOB_PROGRAM, "--pdf", g_Pdf, db}, [](std::string_view) {})) {
            std::fprintf(stderr, "kvjob --pdf ist fehlgeschlagen.\n");
            return 1;
        }
        zeiten.push_back(std::chrono::duration<double>(Clock::now() - t).count());
    }
    std::sort(zeiten.begin(), zeiten.end());
    g_Schreiben = zeiten[zeiten.size() / 2];
    std::string info;
    kvbench::Programm({"pdfinfo", g_Pdf}, [&](std::string_view b) { info.append(b); });
    if (const size_t p = info.find("Pages:"); p != std::string::npos) g_Seiten = std::atoi(info.c_str() + p + 6);
    // A page holds fewer than 100 lines of the sheet: fewer pages would be a sheet cut short.
    if (g_Seiten < static_cast<long>(items) * heirs / 100 || g_Seiten < 1) {
        std::fprintf(stderr, "Das PDF hat nur %d Seiten.\n", g_Seiten);
        return 1;
    }
    std::printf("%dx%d: PDF %d Seiten, von kvjob geschrieben in %.2f s (Median von %d)\n", items, heirs, g_Seiten, g_Schreiben, runden);
    benchmark::RegisterBenchmark("ErsteSeite", BM_Seite)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LetzteSeite", BM_Seite)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
