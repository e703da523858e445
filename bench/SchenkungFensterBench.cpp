// The gift calculation window and the PDF of its sheet against loading: the large gift of the
// gift benchmark (SchenkungAufbau.h), built in a child process, is loaded from its file and
// computed; then the window is opened on it (offscreen) and the full sheet written as PDF. The
// figure to read is the ratio of window and PDF to load printed at the end.
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PalvornCalcFrame.h"
#include "SchenkungAufbau.h"

extern "C" int InitDBDLL();

namespace {
using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    InitDBDLL();
    const int zeilen = bench::SchenkungsZeilen();
    const std::filesystem::path tmp = std::filesystem::temp_directory_path();
    const std::string path = (tmp / ("kvschenkungfenster" + std::to_string(getpid()) + ".kvdb")).string();
    // KV_SCHENKUNG_PDF names a file that keeps the PDF for a look at its pages.
    const char* behalten = std::getenv("KV_SCHENKUNG_PDF");
    const std::string pdf =
        behalten && *behalten ? std::string(behalten) : (tmp / ("kvschenkungfenster" + std::to_string(getpid()) + ".pdf")).string();
    std::filesystem::remove(path);
    GetGlobalStoreList()->Clear();
    // Built in a child before Qt starts (no threads yet to fork with); loaded here, into a fresh
    // heap as a user's program loads it.
    if (!bench::BaueSchenkungImKind(path, zeilen)) return 1;
    QApplication app(argc, argv);

    auto t = Clock::now();
    PtBase db;
    if (!db.Open(path, PtBase::kOpenExisting).ok()) return 1;
    double laden = 0, fenster[2] = {}, druck[2] = {};
    int seiten = 0;
    {
        SchenkStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("schenkung")));
        if (!bench::LadeSchenkung(alt)) return 1;
        laden = Since(t);
        CPalvornCalcDocument doc;
        doc.DoCalc(&alt);
        // Twice: the first window of a program also pays for Qt's start (its font database,
        // styles, icons and painting threads); every later one is the window's own cost.
        for (int mal = 0; mal < 2; ++mal) {
            t = Clock::now();
            CPalvornCalcChildWnd w(&doc, {}, PalvornCalcDienste([] { return PalvornKopfQuelle(); }));
            w.show();
            QApplication::processEvents();
            fenster[mal] = Since(t);
            t = Clock::now();
            if (w.GetSheetView()->OnPdf(pdf) != 1) return 1;
            druck[mal] = Since(t);
            seiten = static_cast<int>(std::filesystem::file_size(pdf) / 1024);
        }
        GetGlobalStoreList()->Clear();
    }
    db.Close();
    std::filesystem::remove(path);
    if (!(behalten && *behalten)) std::filesystem::remove(pdf);
    std::printf("%-8s %10s %10s %10s %10s %22s\n", "Zeilen", "Laden ms", "Fenster ms", "PDF ms", "PDF KB", "(Fenster+PDF)/Laden");
    for (int mal = 0; mal < 2; ++mal)
        std::printf("%-8d %10.1f %10.1f %10.1f %10d %22.2f%s\n", zeilen, laden * 1e3, fenster[mal] * 1e3, druck[mal] * 1e3, seiten,
                    laden > 0 ? (fenster[mal] + druck[mal]) / laden : 0.0, mal == 0 ? "  (erstes Fenster)" : "");
    return 0;
}
