// The gift tax computation against loading: a gift of 10.000 asset lines, 2.000 claims and
// debts, 500 burdens and 100 earlier gifts is built and saved (in a child process); reopened, it
// is loaded from its file as a program just started loads it, then computed with the sheet
// rendered as text. The figure to read is the ratio of computation to load printed at the end.
//
//   KV_SCHENKUNG_GROESSE=10000   asset lines (claims and debts a fifth, burdens a twentieth)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PalvornCalcDocument.h"
#include "SchenkungAufbau.h"

extern "C" int InitDBDLL();

namespace {
using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }
}  // namespace

int main() {
    InitDBDLL();
    const int zeilen = bench::SchenkungsZeilen();
    const std::string path = (std::filesystem::temp_directory_path() / ("kvschenkung" + std::to_string(getpid()) + ".kvdb")).string();
    std::filesystem::remove(path);
    GetGlobalStoreList()->Clear();
    auto t = Clock::now();
    if (!bench::BaueSchenkungImKind(path, zeilen)) return 1;
    const double aufbau = Since(t);

    t = Clock::now();
    PtBase db;
    if (!db.Open(path, PtBase::kOpenExisting).ok()) return 1;
    double laden = 0, rechnen = 0, steuer = 0;
    size_t blatt = 0;
    {
        SchenkStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("schenkung")));
        if (!bench::LadeSchenkung(alt)) return 1;
        laden = Since(t);
        t = Clock::now();
        CPalvornCalcDocument doc;
        doc.DoCalc(&alt);
        const std::string text = doc.SheetText(true) + doc.HinweisText();
        rechnen = Since(t);
        blatt = text.size();
        steuer = doc.Ergebnis().steuer;
        GetGlobalStoreList()->Clear();
    }
    db.Close();
    std::filesystem::remove(path);
    std::printf("%-8s %8s %10s %10s %10s %14s %10s %14s\n", "Zeilen", "Aufbau s", "Laden s", "Rechnen s", "Rechnen/Laden", "Blatt KB",
                "Steuer", "");
    std::printf("%-8d %8.2f %10.2f %10.2f %10.2f %14zu %10.0f\n", zeilen, aufbau, laden, rechnen, laden > 0 ? rechnen / laden : 0.0,
                blatt / 1024, steuer);
    return 0;
}
