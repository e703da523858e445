// The batch print of the registered forms: the main return (one page set), the acquirer annex
// (one per acquirer) and each relief and exemption annex count their print entries and print one
// page set per entry into the job's collection, after the pages already in it, without asking
// and without touching the module's current choices; what an annex leaves out comes back as its
// print notes.
#include <gtest/gtest.h>

#include "ERBSNKBV2009.h"
#include "GespeichertesWort.h"
#include "GrundstueckAnlageFixture.h"
#include "PdfText.h"
#include "repalt/RepPdfSammlung.h"
#include "repalt/Repalt.h"

namespace {

class AnlagenStapelTest : public GrundstueckAnlageTest {};

// A declaration of 2021 (forms of 7/2016): two children, a plot neither let nor a family home,
// a plot that is both with the children as acquirers (Anna applies for the family home), a
// family home without acquirers, and a business with the children as acquirers.
TEST_F(AnlagenStapelTest, RegisteredAnnexesPrintEveryEntryIntoTheCollection) {
    Erbe("Kind", "Anna", 1, 2, 1);
    Erbe("Kind", "Bernd", 1, 2, 1);
    Grundstueck("Celle", "Markt", 200000, false, false);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Hauptstraße", 400000, true, true, 250);
    Grundstueck("Hamburg", "Elbchaussee", 300000, true, false, 120);
    MapBase* m = nullptr;
    ASSERT_EQ(m_pAlt->m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
    auto* b = static_cast<ERBSNKBV2009*>(m);
    b->m_Firmenname = "Muster KG";
    b->m_Version = "4.0.80.0";
    b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*m_pAlt, "Muster KG", 1000000));
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    for (long pos = 0;; ++pos) {
        ERBSNKErwerber* e = nullptr;
        if (!m_pApp->EnumErwerber(pos, e) || !e) break;
        b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(e);
    }
    kvtest::Setze(Erwerber(g, 0)->m_P13_1_Beantragt, 1);
    // A choice of the user (the plot and its head), which the print leaves alone.
    m_pApp->m_pAktBBW2 = g;
    m_pApp->m_pAktBBW1 = g->m_pobjERBSNKBBW1;

    // Registrations: main return, acquirer annex, relief before 2009, 2009, 7/2016, let
    // property, family home. Entries: the main return once; each child's acquirer annex; the
    // business for each child; the let plot for each acquirer; the family home for Anna, who
    // applies. The family home in Hamburg has no acquirers: left out, and said so.
    ASSERT_EQ(m_pApp->GetFormularAnzahl(), 7);
    std::vector<int> anzahl;
    std::vector<std::string> hinweise;
    std::string fehler;
    for (int i = 0; i < 7; ++i) {
        fehler.clear();
        anzahl.push_back(m_pApp->DruckeFormular(i, nullptr, fehler));
        hinweise.push_back(fehler);
    }
    EXPECT_EQ(anzahl, (std::vector<int>{1, 2, 0, 0, 2, 2, 1}));
    EXPECT_EQ(hinweise, (std::vector<std::string>{"", "", "", "", "", "",
                                                  "Familienheim Hamburg, Elbchaussee 1: diesem Vermögen ist noch kein Erwerber "
                                                  "zugeordnet (die Erwerber des Mantelbogens lassen sich beim Öffnen der Anlage "
                                                  "übernehmen), die Anlage wird nicht gedruckt."}));

    const std::string pdf = m_Dir + "/formulare.pdf";
    RepPdfSammlung sammlung(pdf, "Formulardruck");
    ASSERT_TRUE(sammlung.Beginne(fehler)) << fehler;
    int eintraege = 0;
    for (int i = 0; i < 7; ++i) {
        PrinterInfo p;
        p.m_Art = PrinterInfo::Sammlung;
        p.m_pSammlung = &sammlung;
        const int n = m_pApp->DruckeFormular(i, &p, fehler);
        ASSERT_GE(n, 0) << i << ": " << fehler;
        eintraege += n;
    }
    EXPECT_EQ(eintraege, 8);
    // 4 pages of the main return, 2 × 2 of the acquirer annex, 2 × 3 of the 2016 relief annex,
    // 2 × 2 of the let-property annex, 1 × 2 of the family-home annex: 4 + 4 + 6 + 4 + 2 = 20.
    EXPECT_EQ(sammlung.GetSeiten(), 20);
    ASSERT_TRUE(sammlung.Abschliessen(fehler)) << fehler;
    EXPECT_EQ(PdfInfo(pdf, "Pages:"), "20");
    const struct {
        int seite;
        const char* text;
    } seiten[] = {{1, "Mantelbogen ERB St1"},
                  {4, "Mantelbogen ERB St1"},
                  {5, "Anlage Erwerber"},
                  {5, "Kind, Anna"},
                  {7, "Kind, Bernd"},
                  {9, "Muster KG Erwerber: Kind, Anna"},
                  {12, "Muster KG Erwerber: Kind, Bernd"},
                  {15, "Berlin, Hauptstraße 1 Erwerber: Kind, Anna"},
                  {17, "Berlin, Hauptstraße 1 Erwerber: Kind, Bernd"},
                  {19, "Berlin, Hauptstraße 1 Erbe: Kind, Anna"},
                  {20, "Berlin, Hauptstraße 1 Erbe: Kind, Anna"}};
    for (const auto& s : seiten) {
        const std::string text = PdfText(pdf, s.seite);
        EXPECT_NE(text.find(s.text), std::string::npos) << s.seite << "\n" << text;
        EXPECT_NE(text.find("Kein amtlicher Vordruck"), std::string::npos) << s.seite;
    }
    EXPECT_EQ(m_pApp->m_pAktBBW2, g);
    EXPECT_EQ(m_pApp->m_pAktBBW1, g->m_pobjERBSNKBBW1);
}

// The form print of a family home whose acquirers lack the first heir asks nothing and shows no
// message (the print binds each entry itself); Anna's pages print. The annex opened in its
// window for the plot says once, in the words of the menu, where the acquirers are taken over,
// however often the page is shown again.
TEST_F(AnlagenStapelTest, FamilyHomePrintAsksNothingAndTheWindowSaysItOnce) {
    Erbe("Kind", "Anna", 1, 2, 1);
    Erbe("Kind", "Bernd", 1, 2, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Hauptstraße", 400000, true, false, 250);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    kvtest::Setze(Erwerber(g, 0)->m_P13_1_Beantragt, 1);
    ERBSNKBBW2* h = Grundstueck("Hamburg", "Elbchaussee", 300000, true, false, 120);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(h);
    Erwerber(h, 0)->m_Name = "Fremd";

    m_Ui.m_Shown.clear();
    const std::string pdf = m_Dir + "/familienheim.pdf";
    std::string fehler;
    RepPdfSammlung sammlung(pdf, "Formulardruck");
    ASSERT_TRUE(sammlung.Beginne(fehler)) << fehler;
    int eintraege = 0;
    for (int i = 0; i < m_pApp->GetFormularAnzahl(); ++i) {
        PrinterInfo p;
        p.m_Art = PrinterInfo::Sammlung;
        p.m_pSammlung = &sammlung;
        const int n = m_pApp->DruckeFormular(i, &p, fehler);
        ASSERT_GE(n, 0) << i << ": " << fehler;
        eintraege += n;
    }
    ASSERT_TRUE(sammlung.Abschliessen(fehler)) << fehler;
    std::string gezeigt;
    for (const std::string& t : m_Ui.m_Shown) gezeigt += t + "\n";
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << gezeigt;
    EXPECT_NE(PdfText(pdf).find("Berlin, Hauptstraße 1 Erbe: Kind, Anna"), std::string::npos);

    m_Ui.m_Shown.clear();
    CQuemP13_1_2009FormView& v = Familienheim(h);
    v.UpdateData(FALSE);
    v.UpdateData(FALSE);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0].find("BBW1"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_NE(m_Ui.m_Shown[0].find("Erfassung › Feststellung des Grundbesitzwerts"), std::string::npos) << m_Ui.m_Shown[0];
}

}  // namespace
