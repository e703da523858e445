// Opening the plot form of one plot and computing it, on a declaration of 200 plots with 10
// buildings each, beside loading the same declaration in the same run: the ratios are the
// figures to read (the form's work on top of the load should stay well below the load).
//
//   KV_BEWERTUNG_SIZES=200x10   sizes to run (plots × buildings; default 200x10)
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "BewertungsFenster.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKRaum.h"
#include "ErbschaftLesen.h"
#include "HalvexBefehlIds.h"
#include "QuemCalcAufbau.h"
#include "QuemFixture.h"
#include "ambrel/FormFile.h"
#include "engine/GespeicherteCodes.h"

namespace {
using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Size {
    int plots, buildings;
};
std::vector<Size> Sizes() {
    const char* env = std::getenv("KV_BEWERTUNG_SIZES");
    std::stringstream ss(env && *env ? env : "200x10");
    std::vector<Size> out;
    std::string s;
    while (std::getline(ss, s, ','))
        if (auto x = s.find('x'); x != std::string::npos) out.push_back({std::stoi(s.substr(0, x)), std::stoi(s.substr(x + 1))});
    return out;
}

class BewertungsformBench : public QuemTest {
protected:
    // A let building of 1991 with one flat of 75 m² at 600 EUR a month.
    static void Gebaeude(ERBSNKGebaeude& g) {
        g.SetzeGebaeudeart(5);
        g.m_Bezugsfertig = PtDate(1991, 1, 1);
        MapBase* m = nullptr;
        if (g.m_objSetERBSNKRaum.CreateNewMap(m, true, false) != 0 || !m) return;
        auto& r = static_cast<ERBSNKRaum&>(*m);
        r.m_WohnFlaeche = 75;
        r.Jahr(1).m_MieteF = 8;
        r.Jahr(1).m_MieteLEU = 600;
    }
    // The declaration of `sz`: each plot an income-valued block with its land and buildings and
    // its estate item, divided among two heirs, saved.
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
        alt->m_Besteuerungszeitpunkt = PtDate(2021, 3, 1);
        alt->m_Version = "4.0.80.0";
        for (int h = 0; h < 2; ++h) quemcalc::NeuerErwerber(*alt, "Erbe", std::to_string(h + 1).c_str(), 1, 2, 1);
        for (int p = 0; p < sz.plots; ++p) {
            MapBase* mp = nullptr;
            ASSERT_EQ(alt->m_objSetERBBBW2.CreateNewMap(mp, true, false), 0);
            auto& plot = static_cast<ERBSNKBBW2&>(*mp);
            plot.m_Ort = "Leipzig";
            plot.m_Strasse = ("Straße " + std::to_string(p + 1)).c_str();
            plot.m_ArtDesGrundstuecks.Setze(gespeichert::Grundstuecksfall::Bebaut);
            plot.m_ArtDerBewertung.Setze(gespeichert::ArtDerBewertung::Ertragswert);
            plot.m_Grundstuecksart.Setze(gespeichert::Grundstuecksart::Mietwohngrundstueck);
            MapBase* land = nullptr;
            ASSERT_EQ(plot.m_objSetERBSNKGrundstueck.CreateNewMap(land, true, false), 0);
            static_cast<ERBSNKGrundstueck&>(*land).m_Grundstuecksflaeche = 800;
            static_cast<ERBSNKGrundstueck&>(*land).m_Bodenrichtwert = 250;
            for (int b = plot.m_objSetERBSNKGebaeude.GetNum(); b < sz.buildings; ++b) {
                MapBase* mb = nullptr;
                ASSERT_EQ(plot.m_objSetERBSNKGebaeude.CreateNewMap(mb, true, false), 0);
            }
            plot.m_objSetERBSNKGebaeude.ForEach([](ERBSNKGebaeude& g) { Gebaeude(g); });
            plot.m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*alt, "Grundvermögen", 0));
        }
        quemcalc::VerteileAlle(*alt);
        ASSERT_EQ(alt->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        CloseApp();
        CloseDb();
    }
    // Reopens the file and reads every record of the declaration: the load the form stands on.
    double Lade() {
        const auto t = Clock::now();
        OpenDb();
        ERBStErklAlternative* alt = Activated()->GetERBStErklAlternative();
        double summe = 0;
        long saetze = 0;
        if (!alt || kvtest::LiesErbschaft(*alt, summe, saetze) != 0) return -1;
        return Since(t);
    }
    // Opens the plot form, chooses the plot in the middle and computes it.
    double Formular(int plot, double& oeffnen) {
        const auto t = Clock::now();
        CBewertungsFenster f(*m_pApp, *bewertungsform::Finde(ERBSNKBefehl::Grundstueckswert));
        if (!f.Oeffne() || !f.Waehle(plot)) return -1;
        oeffnen = Since(t);
        if (!f.Berechne()) return -1;
        const double s = Since(t);
        f.Abbrechen();
        return s;
    }
};

TEST_F(BewertungsformBench, OpenAndComputeAPlotAgainstTheLoad) {
    CNSetFormFolder(ERBMainApp::GetFormularOrdner());
    std::printf("\n%-10s %9s %10s %11s %9s %9s\n", "Größe", "Laden s", "Öffnen s", "+Rechnen s", "Öffnen", "gesamt");
    for (const Size& sz : Sizes()) {
        Baue(sz);
        const double laden = Lade();
        double oeffnen = 0;
        const double formular = Formular(sz.plots / 2, oeffnen);
        ASSERT_GT(laden, 0);
        ASSERT_GT(formular, 0);
        std::printf("%4d×%-5d %9.3f %10.3f %11.3f %9.3f %9.3f\n", sz.plots, sz.buildings, laden, oeffnen, formular, oeffnen / laden,
                    formular / laden);
        CloseApp();
        CloseDb();
    }
}
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
