// Opening the main gift return on the large gift and turning its four pages, beside loading the
// same gift in the same run: the ratio is the figure to read (the form's work on top of the load
// should stay below the load itself). The gift is the one of the gift benchmarks (bank lines,
// claims and debts, burdens, earlier gifts), built in the module's own project. The printed sum
// of the balances shows that page 2 walked every line: 1.000 lines of 1.000 + 17,31 i make
// 1.000 x 1.000 + 17,31 x 499.500 = 9.646.345,00.
//
//   KV_SCHENKUNG_GROESSEN=10000    sizes to run (default 1000,10000: bank lines)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "ERBMainApp.h"
#include "PalvornFixture.h"
#include "PalvornFormIds.h"
#include "PalvornSt1FormView.h"
#include "ambrel/FormFile.h"

namespace {
using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

std::vector<int> Groessen() {
    const char* env = std::getenv("KV_SCHENKUNG_GROESSEN");
    std::stringstream ss(env && *env ? env : "1000,10000");
    std::vector<int> out;
    std::string s;
    while (std::getline(ss, s, ','))
        if (!s.empty()) out.push_back(std::stoi(s));
    return out;
}

class PalvornMantelbogenBench : public PalvornTest {
protected:
    // The gift of `zeilen` bank lines, a fifth as many claims and debts, a twentieth as many
    // burdens and 100 earlier gifts, saved with its main return.
    void Baue(int zeilen) {
        SchenkStErklAlternative* alt = Activated()->GetSchenkStErklAlternative();
        ASSERT_NE(alt, nullptr);
        alt->m_SchenkungsDatum = PtDate(2015, 6, 1);
        alt->m_Version = "3.7.91.0";
        alt->m_VerwandVerhaeltnis = 1;
        for (int i = 0; i < zeilen; ++i) {
            ERBSNKAktie* a = alt->m_objSetBankguthaben.AddNew();
            a->m_Name = ("Konto " + std::to_string(i + 1)).c_str();
            a->m_Wert = 1000.0 + 17.31 * i;
        }
        for (int i = 0; i < zeilen / 5; ++i) {
            ERBSNKKapFord* k = (i % 2 ? alt->m_objSetUebernVerb : alt->m_objSetKapForderungen).AddNew();
            k->m_Bezeichnung = ("Forderung " + std::to_string(i + 1)).c_str();
            k->m_Wert = 500.0 + i;
        }
        for (int i = 0; i < zeilen / 20; ++i) {
            ERBSNKWkBezuege* w = alt->m_objSetNutzAuflagen.AddNew();
            w->m_Bezeichnung = ("Auflage " + std::to_string(i + 1)).c_str();
            w->m_Kapitalwert = 100.0 + i;
        }
        for (int i = 0; i < 100; ++i) {
            ERBSNKVorschenk* v = alt->m_objSetERBSNKVorschenk.AddNew();
            v->m_Erwerb = PtDate(2006 + i % 9, 1 + i % 12, 1);
            v->m_Steuerwert = 1000.0 * (i + 1);
        }
        // The records with the alternative, then the whole gift in one store.
        ASSERT_EQ(alt->StoreMap(1, 0), 0);
        CPalvornSt1Document doc;
        doc.SetApp(m_pApp);
        ASSERT_EQ(doc.OnNewDocument(), 1);
        ASSERT_EQ(doc.OnStoreObject(), 1) << doc.GetStoreError();
        doc.OnCloseDocument();
        CloseApp();
        CloseDb();
    }
    // Reopens the file and reads every record of the gift: the load the form stands on.
    double Lade() {
        const auto t = Clock::now();
        OpenDb();
        PalvornSkript::s_Aktion = Wahl::ErsteZeile;
        SchenkStErklAlternative* alt = Activated()->GetSchenkStErklAlternative();
        if (!alt) return -1;
        double summe = 0;
        if (alt->m_objSetBankguthaben.ForEach([&](ERBSNKAktie& a) { summe += a.m_Wert; }) != 0) return -1;
        for (ERBSNKKapFordSet* set : {&alt->m_objSetKapForderungen, &alt->m_objSetUebernVerb})
            if (set->ForEach([&](ERBSNKKapFord& k) { summe += k.m_Wert; }) != 0) return -1;
        if (alt->m_objSetNutzAuflagen.ForEach([&](ERBSNKWkBezuege& w) { summe += w.m_Kapitalwert; }) != 0) return -1;
        if (alt->m_objSetERBSNKVorschenk.ForEach([&](ERBSNKVorschenk& v) { summe += v.m_Steuerwert; }) != 0) return -1;
        const double s = Since(t);
        if (alt->m_objSetBankguthaben.GetNum() == 0) return -1;
        return s;
    }
    // Opens the main return on the loaded gift and shows pages 2, 3, 4 and 1 again.
    double Formular() {
        const auto t = Clock::now();
        CPalvornSt1Document doc;
        doc.SetApp(m_pApp);
        if (doc.OnNewDocument() != 1) return -1;
        CPalvornSt1FormView view;
        view.SetDocument(&doc);
        if (!view.OnInitialUpdate()) return -1;
        for (int seite : {2, 3, 4, 1}) view.OnCommand(CPalvornSt1Document::kSeite1 + static_cast<unsigned>(seite) - 1);
        const double s = Since(t);
        // Page 2 summed every bank line: the form worked on the whole gift.
        std::printf("Summe der Guthaben: %s\n", view.GetFormItemText(FormIds::SNK_MB12_1::BankSumme).c_str());
        if (doc.m_nAktSeite != 1 || view.GetFormItemText(FormIds::SNK_MB12_1::BankSumme).empty() ||
            view.GetFormItemText(FormIds::SNK_MB12_1::BankSumme) == "0,00")
            return -1;
        doc.SetModifiedFlag(0);
        view.SetDocument(nullptr);
        doc.OnCloseDocument();
        return s;
    }
};

TEST_F(PalvornMantelbogenBench, OpenAndTurnPagesAgainstTheLoad) {
    std::printf("\n%-10s %10s %12s %8s\n", "Zeilen", "Laden s", "Formular s", "Anteil");
    for (int zeilen : Groessen()) {
        CloseApp();
        CloseDb();
        std::filesystem::remove(m_Path);
        OpenDb();
        Mandant* m = dolmar::CreateMandant(m_pDb.get(), 4711, "Muster");
        if (m) m->Release();
        PalvornSkript::s_Aktion = Wahl::Neu;
        Baue(zeilen);
        const double laden = Lade();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
        const double formular = Formular();
        ASSERT_GT(laden, 0);
        ASSERT_GT(formular, 0);
        std::printf("%-10d %10.3f %12.3f %8.2f\n", zeilen, laden, formular, formular / laden);
    }
}
}  // namespace
