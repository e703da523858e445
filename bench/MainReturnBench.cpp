// Opening the main return on a large declaration and turning its four pages, beside loading the
// same declaration in the same run: the ratio is the figure to read (the form's work on top of
// the load should stay below the load itself).
//
//   KV_FORM_SIZES=1000x20      sizes to run (default 1000x20,10000x50: items × heirs)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "ERBAnteil.h"
#include "ERBErben.h"
#include "ErbschaftLesen.h"
#include "QuemCalcAufbau.h"
#include "QuemFixture.h"
#include "QuemSt1FormView.h"

namespace {
using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Size {
    int items, heirs;
};
std::vector<Size> Sizes() {
    const char* env = std::getenv("KV_FORM_SIZES");
    std::stringstream ss(env && *env ? env : "1000x20,10000x50");
    std::vector<Size> out;
    std::string s;
    while (std::getline(ss, s, ','))
        if (auto x = s.find('x'); x != std::string::npos) out.push_back({std::stoi(s.substr(0, x)), std::stoi(s.substr(x + 1))});
    return out;
}

class MainReturnBench : public QuemTest {
protected:
    // The declaration of `sz` as a user makes it: every item a bank balance of the main return,
    // divided among every heir, saved with its main return.
    void Baue(const Size& sz) {
        CloseApp();
        CloseDb();
        std::filesystem::remove(m_Path);
        OpenDb();
        Mandant* m = dolmar::CreateMandant(m_pDb.get(), 4711, "Muster");
        ASSERT_NE(m, nullptr);
        m->Release();
        ERBStErklAlternative* alt = Activated()->GetERBStErklAlternative();
        ASSERT_NE(alt, nullptr);
        alt->m_Besteuerungszeitpunkt = PtDate(2013, 3, 1);
        alt->m_Version = "3.7.91.0";
        for (int h = 0; h < sz.heirs; ++h) quemcalc::NeuerErwerber(*alt, "Erbe", std::to_string(h + 1).c_str(), 1, sz.heirs, 1);
        for (int i = 0; i < sz.items; ++i)
            ASSERT_NE(
                quemcalc::NeueZeile(*alt, alt->m_objSetERBBankguthaben, ("Konto " + std::to_string(i + 1)).c_str(), 1000.0 + 17.31 * i),
                nullptr);
        quemcalc::VerteileAlle(*alt);
        CQuemSt1Document doc;
        doc.SetApp(m_pApp);
        ASSERT_EQ(doc.OnNewDocument(), 1);
        ASSERT_EQ(doc.OnStoreObject(), 1) << doc.GetStoreError();
        doc.OnCloseDocument();
        CloseApp();
        CloseDb();
    }
    // Reopens the file and reads every record of the declaration: the load the form stands on.
    double Lade(long& saetze) {
        const auto t = Clock::now();
        OpenDb();
        ERBStErklAlternative* alt = Activated()->GetERBStErklAlternative();
        double summe = 0;
        saetze = 0;
        if (!alt || kvtest::LiesErbschaft(*alt, summe, saetze) != 0 || summe <= 0) return -1;
        return Since(t);
    }
    // Opens the main return on the loaded declaration and shows pages 2, 3, 4 and 1 again.
    double Formular() {
        const auto t = Clock::now();
        CQuemSt1Document doc;
        doc.SetApp(m_pApp);
        if (doc.OnNewDocument() != 1) return -1;
        CQuemSt1FormView view;
        view.SetDocument(&doc);
        if (!view.OnInitialUpdate()) return -1;
        for (int seite : {2, 3, 4, 1}) view.OnCommand(CQuemSt1Document::kSeite1 + static_cast<unsigned>(seite) - 1);
        const double s = Since(t);
        doc.SetModifiedFlag(0);
        doc.OnCloseDocument();
        return s;
    }
};

TEST_F(MainReturnBench, OpenAndTurnPagesAgainstTheLoad) {
    CNSetFormFolder(ERBMainApp::GetFormularOrdner());
    std::printf("\n%-12s %10s %12s %8s\n", "Größe", "Laden s", "Formular s", "Anteil");
    for (const Size& sz : Sizes()) {
        Baue(sz);
        long saetze = 0;
        const double laden = Lade(saetze);
        const double formular = Formular();
        ASSERT_GT(laden, 0);
        // Every share was read, and a line for every item.
        ASSERT_GE(saetze, static_cast<long>(sz.items) * (sz.heirs + 2));
        ASSERT_GT(formular, 0);
        std::printf("%5d×%-6d %10.3f %12.3f %8.2f\n", sz.items, sz.heirs, laden, formular, formular / laden);
        CloseApp();
        CloseDb();
    }
}
}  // namespace
