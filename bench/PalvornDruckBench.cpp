// Printing the gift's lists against loading the gift, in the same run: the large gift of the gift
// benchmarks (SchenkungAufbau.h) with a securities list of as many lines is saved in a client's
// gift project (by a child process); then the database is opened again and the gift loaded (the
// project activated and every record read); then the securities list is printed to PDF, and every
// list of the gift that has content, each to its own PDF. The figures to read are the ratios of printing to the load.
//
//   KV_SCHENKUNG_GROESSE=10000   lines of the securities and the bank balances (default 10000)
//   KV_DRUCK_PDF=<folder>        keeps the PDFs there
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "PalvornFixture.h"
#include "SchenkungAufbau.h"
#include "kavrel/CTSBSProtokollInfo.h"
#include "repalt/Repalt.h"

namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The gift's own lists (the valuation annexes have no record in this gift).
constexpr int kListen[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 42};

class PalvornDruckBench : public PalvornTest {
protected:
    void Baue(int zeilen) {
        PalvornSkript::s_Aktion = Wahl::Neu;
        SchenkMainApp* app = Activated();
        SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
        ASSERT_NE(alt, nullptr);
        bench::FuelleSchenkung(*alt, zeilen);
        for (int i = 0; i < zeilen; ++i) {
            ERBSNKAktie* a = alt->m_objSetERBSNKAktie.AddNew();
            a->m_Name = "Wertpapier " + std::to_string(i + 1);
            a->m_Wert = 1000.0 + 0.17 * i;
        }
        alt->StoreMap(1, 0);
        ASSERT_EQ(app->DoProjektSpeichern(true), 0);
        CloseApp();
        CloseDb();
        OpenDb();
        GetGlobalStoreList()->Clear();
    }
    // Prints list `id` to its own PDF; the seconds it took, or -1 when it failed.
    double Drucke(int id) {
        CTSBSProtokollInfo info;
        info.m_nListId = id;
        m_pApp->GetCTSBSProtokollInfo(id, info);
        if (!info.m_bInhalt) return 0;
        info.m_ListTitel = info.m_Ueberschrift;
        PrinterInfo p;
        p.m_PdfDatei = m_Dir + "/liste" + std::to_string(id) + ".pdf";
        const auto t = Clock::now();
        if (!m_pApp->PrintWindow(false, info, p)) {
            std::fprintf(stderr, "Liste %d: %s\n", id, info.m_Meldung.c_str());
            return -1;
        }
        const double s = Since(t);
        // KV_DRUCK_PDF names a folder that keeps the lists' PDFs for a look at their pages.
        if (const char* behalten = std::getenv("KV_DRUCK_PDF"); behalten && *behalten)
            std::filesystem::copy_file(p.m_PdfDatei, std::string(behalten) + "/liste" + std::to_string(id) + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
        return s;
    }
};

TEST_F(PalvornDruckBench, ListsAgainstTheLoad) {
    const int n = bench::SchenkungsZeilen();
    // Built in a child process: the load below reads into a fresh heap, as a user's program
    // does, not into the pages the build has just freed.
    CloseDb();
    std::fflush(nullptr);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        OpenDb();
        Baue(n);
        _exit(HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "der Aufbau im Kindprozess schlug fehl";
    OpenDb();
    GetGlobalStoreList()->Clear();

    // The load: the gift project activated from the file, every record read.
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    auto t = Clock::now();
    SchenkMainApp* app = Activated();
    SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
    ASSERT_NE(alt, nullptr);
    const double aktivierung = Since(t);
    ASSERT_TRUE(bench::LadeSchenkung(*alt));
    int gelesen = 0;
    ASSERT_EQ(alt->m_objSetERBSNKAktie.ForEach([&](ERBSNKAktie&) { ++gelesen; }), 0);
    const double laden = Since(t);
    ASSERT_EQ(gelesen, n);

    const double wertpapiere = Drucke(2);
    ASSERT_GE(wertpapiere, 0);
    struct Liste {
        int id;
        double s;
    };
    std::vector<Liste> listen;
    t = Clock::now();
    for (int id : kListen) {
        const double s = Drucke(id);
        ASSERT_GE(s, 0) << id;
        if (s > 0) listen.push_back({id, s});
    }
    const double alle = Since(t);

    std::printf("\nSchenkung mit %d Zeilen: Laden %.3f s (davon Aktivierung %.3f s)\n", n, laden, aktivierung);
    std::printf("%-28s %10s %10s\n", "Liste", "s", "/Laden");
    std::printf("%-28s %10.3f %10.2f\n", "Wertpapiere", wertpapiere, wertpapiere / laden);
    for (const Liste& l : listen) std::printf("  Liste %-20d %10.3f %10.2f\n", l.id, l.s, l.s / laden);
    std::printf("%-28s %10.3f %10.2f\n", "alle Listen", alle, alle / laden);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
