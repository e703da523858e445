// The batch print of the registered forms: each relief and exemption annex counts its print
// entries and prints one page set per entry into the job's collection, after the pages already
// in it, without asking and without touching the module's current choices.
#include <gtest/gtest.h>

#include "ERBSNKBV2009.h"
#include "GrundstueckAnlageFixture.h"
#include "PdfText.h"
#include "repalt/RepPdfSammlung.h"
#include "repalt/Repalt.h"

namespace {

class AnlagenStapelTest : public GrundstueckAnlageTest {};

// A declaration of 2021 (forms of 7/2016): two children, a plot neither let nor a family home,
// a plot that is both with the children as acquirers (Anna applies for the family home), and a
// business with the children as acquirers.
TEST_F(AnlagenStapelTest, RegisteredAnnexesPrintEveryEntryIntoTheCollection) {
    Erbe("Kind", "Anna", 1, 2, 1);
    Erbe("Kind", "Bernd", 1, 2, 1);
    Grundstueck("Celle", "Markt", 200000, false, false);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Hauptstraße", 400000, true, true, 250);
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
    Erwerber(g, 0)->m_P13_1_Beantragt = 1;
    m_pApp->m_pAktBBW2 = g;  // a choice of the user, which the print leaves alone

    // Registrations: main return, acquirer annex, relief before 2009, 2009, 7/2016, let
    // property, family home. Entries: the business for each child; the let plot for each
    // acquirer; the family home for Anna, who applies.
    ASSERT_EQ(m_pApp->GetFormularAnzahl(), 7);
    std::vector<int> anzahl;
    std::string fehler;
    for (int i = 0; i < 7; ++i) anzahl.push_back(m_pApp->DruckeFormular(i, nullptr, fehler));
    EXPECT_EQ(anzahl, (std::vector<int>{0, 0, 0, 0, 2, 2, 1})) << fehler;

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
    EXPECT_EQ(eintraege, 5);
    // 2 × 3 pages of the 2016 relief annex, 2 × 2 of the let-property annex, 1 × 2 of the
    // family-home annex.
    EXPECT_EQ(sammlung.GetSeiten(), 12);
    ASSERT_TRUE(sammlung.Abschliessen(fehler)) << fehler;
    EXPECT_EQ(PdfInfo(pdf, "Pages:"), "12");
    const struct {
        int seite;
        const char* text;
    } seiten[] = {{1, "Muster KG Erwerber: Kind, Anna"},
                  {4, "Muster KG Erwerber: Kind, Bernd"},
                  {7, "Berlin, Hauptstraße 1 Erwerber: Kind, Anna"},
                  {9, "Berlin, Hauptstraße 1 Erwerber: Kind, Bernd"},
                  {11, "Berlin, Hauptstraße 1 Erbe: Kind, Anna"},
                  {12, "Berlin, Hauptstraße 1 Erbe: Kind, Anna"}};
    for (const auto& s : seiten) {
        const std::string text = PdfText(pdf, s.seite);
        EXPECT_NE(text.find(s.text), std::string::npos) << s.seite << "\n" << text;
        EXPECT_NE(text.find("Kein amtlicher Vordruck"), std::string::npos) << s.seite;
    }
    EXPECT_EQ(m_pApp->m_pAktBBW2, g);
}
}  // namespace
