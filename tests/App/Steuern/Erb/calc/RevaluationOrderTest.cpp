// The run values the annexes anew at the date of death before anything reads them: a plot before
// the business statement that holds it, and statements and farms before the older-law § 13a
// allowance is divided by the acquirers' productive assets. The records here were last computed
// without a date (as the store hooks leave them) or not at all, as a declaration is found when it
// is opened afresh; each case's sheet is worked by hand in its comment (law of 2005).
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKGrundstueck.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

class Neubewertung : public CalcTest {
protected:
    // An undeveloped plot of 1.000 m² at 1.000 €/m², held by a business statement.
    ERBSNKBBW2* Betriebsgrundstueck() {
        MapBase* m = nullptr;
        EXPECT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
        auto* p = static_cast<ERBSNKBBW2*>(m);
        kvtest::Setze(p->m_ArtDesGrundstuecks, 1);
        p->m_bIsLinkedToERBSNKSt12 = 1;
        auto* land = new ERBSNKGrundstueck(&m_Db);
        land->m_Grundstuecksflaeche = 1000;
        land->m_Bodenrichtwert = 1000;
        land->StoreMap(1, 0);
        p->m_objSetERBSNKGrundstueck.Append(land);
        return p;
    }
    // A business statement without balance entries, closing date 31.12.2004, holding `plot`.
    ERBSNKSt12* Vermoegensaufstellung(const char* name, ERBSNKBBW2* plot) {
        MapBase* m = nullptr;
        EXPECT_EQ(Alt().m_objSetERBSt12.CreateNewMap(m, true, false), 0);
        auto* st12 = static_cast<ERBSNKSt12*>(m);
        st12->m_Firmenname = name;
        st12->m_Abschlusszeitpunkt = PtDate(2004, 12, 31);
        st12->m_objSetERBSNKBBW2.Append(plot);
        return st12;
    }
};

// A joiner's business statement "Schreinerei" (closing date 31.12.2004, no balance entries) holds
// one undeveloped plot of 1.000 m² at a standard land value of 1.000 €/m²; child sole heir,
// death on 30.06.2005. Plot and statement were computed while the date was empty: the plot
// holds its 2009-law value of 1.000.000, the statement handed nothing to its item.
//   plot, § 145 Abs. 3 BewG a.F.: 1.000 × 1.000 × 80 % = 800.000 (a multiple of 500)
//   business assets 800.000; § 13a allowance −225.000 → 575.000; deduction 35 % = 201.250
//   → 373.750; funeral lump sum −10.300 → 363.450; personal allowance −205.000 → 158.450,
//   rounded down to 158.400; 11 % (band 52.000-256.000) = 17.424.
TEST_F(Neubewertung, BusinessStatementReadsItsPlotAtTheDateOfDeath) {
    Datum(0, 0, 0);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBBW2* p = Betriebsgrundstueck();
    ERBSNKSt12* st12 = Vermoegensaufstellung("Schreinerei", p);
    st12->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Schreinerei", 0));
    PtDate leer;
    p->Berechnen(leer);
    st12->Berechnen(leer);
    ASSERT_DOUBLE_EQ(p->m_Grundstueckswert, 1000000);

    Datum(2005, 6, 30);
    Rechne();
    EXPECT_EQ(Betrag("Schreinerei"), "800.000");
    EXPECT_TRUE(HatZeile("Freibetrag § 13a | -225.000"));
    EXPECT_TRUE(HatZeile("Bewertungsabschlag 35% des Produktivvermögens | -201.250"));
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "17.424");
}

// Two business statements that hold each other cannot be valued: their computation stops and
// hands nothing on. The run says why and leaves its result provisional, since the items keep the
// values stored last.
TEST_F(Neubewertung, StatementsHoldingEachOtherLeaveTheResultProvisional) {
    Datum(2005, 6, 30);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKSt12* a = Vermoegensaufstellung("Kreis A KG", Betriebsgrundstueck());
    ERBSNKSt12* b = Vermoegensaufstellung("Kreis B KG", Betriebsgrundstueck());
    a->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Kreis A KG", 0));
    a->m_objSetERBSNKSt12PersG.Append(b);
    b->m_objSetERBSNKSt12PersG.Append(a);
    Rechne();
    EXPECT_FALSE(Doc().HatLesefehler());
    EXPECT_TRUE(Doc().IstVorlaeufig());
    EXPECT_TRUE(HatHinweis("Die Beteiligungen bilden einen Kreis"));
    EXPECT_TRUE(HatHinweis("Angesetzt ist der zuletzt gespeicherte Wert; das Ergebnis ist vorläufig."));
}

// An older-law farm leased out at an operating value of 1.000.000 (no dwellings), never computed:
// its item holds 0 when the declaration is opened. Child sole heir, death on 30.06.2005.
//   farm 1.000.000 (§ 142 BewG a.F., leased out: the operating value; a multiple of 500)
//   § 13a allowance −225.000 → 775.000; deduction 35 % = 271.250 → 503.750; lump sum −10.300
//   → 493.450; personal allowance −205.000 → 288.450, rounded down to 288.400; 15 % (band
//   256.000-512.000) = 43.260; the hardship limit (256.000 at 11 % = 28.160 plus half of the
//   32.400 above) would give 44.360, so it does not apply.
TEST_F(Neubewertung, FarmIsValuedBeforeTheAllowanceIsDivided) {
    Datum(2005, 6, 30);
    Erbe("Kind", "Anna", 1, 1, 1);
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBBBW20.CreateNewMap(m, true, false), 0);
    auto* f = static_cast<ERBSNKBBW20*>(m);
    f->m_Ort = "Celle";
    kvtest::Setze(f->m_Verpachtet, 1);
    // The farm's other questions answered: an open one would leave the tax provisional.
    for (auto* frage : {&f->m_GewerbTierhaltung, &f->m_GebaeudeAndereZwecke}) frage->SetzeNein();
    f->m_Betriebswert = 1000000;
    f->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Hof Celle", 0));
    Rechne();
    EXPECT_EQ(Betrag("Hof Celle"), "1.000.000");
    EXPECT_TRUE(HatZeile("Freibetrag § 13a | -225.000"));
    EXPECT_TRUE(HatZeile("Bewertungsabschlag 35% des Produktivvermögens | -271.250"));
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "43.260");
}

// A holding of 30 % in "Muster GmbH" (nominal capital 100.000, fully paid in, with influence on
// the management), valued by the asset-and-earnings method (§ 11 Abs. 2 BewG a.F., R 97-100
// ErbStR 2003) from the company's own statement, which holds the plot above; an expected yearly
// earning of 40.000. Plot and company statement were last computed without a date. Child sole
// heir, death on 30.06.2005, with a bank balance of 300.000. The holding is the heir's directly,
// or held by a business statement "Holding KG" (made before the company's statement, so that a
// walk in set order would reach the holder first) that holds nothing else.
//   company's assets: the plot at 800.000 (see above); V = 800.000 × 100 / 100.000 = 800 %
//   E = 40.000 × 100 / 100.000 = 40 %; 68 % × (800 + 5 × 40) = 680 per 100 € (a yield of
//   40 / 800 = 5 % takes no reduction; influence on the management keeps the 10 % reduction
//   off): 680 × 100.000 / 100 = 680.000; the holding's 30 % = 204.000 (also the holder's value)
//   § 13a allowance capped at the productive assets: −204.000, nothing left for the 35 %
//   504.000 − 204.000 − lump sum 10.300 − 205.000 = 84.700 at 11 % = 9.317
class NeubewertungAnteile : public Neubewertung, public ::testing::WithParamInterface<bool> {};
KV_TEST_P(NeubewertungAnteile, ShareValuationReadsItsCompanyAtTheDateOfDeath) {
    const bool gehalten = GetParam();
    Datum(0, 0, 0);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKSt12* halter = nullptr;
    if (gehalten) {
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBSt12.CreateNewMap(m, true, false), 0);
        halter = static_cast<ERBSNKSt12*>(m);
        halter->m_Firmenname = "Holding KG";
        halter->m_Abschlusszeitpunkt = PtDate(2004, 12, 31);
        halter->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Holding KG", 0));
    }
    ERBSNKBBW2* p = Betriebsgrundstueck();
    ERBSNKSt12* firma = Vermoegensaufstellung("Muster GmbH", p);
    firma->m_bIsLinkedToERBSNKSt18 = 1;
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBSt18.CreateNewMap(m, true, false), 0);
    auto* st18 = static_cast<ERBSNKSt18*>(m);
    st18->m_Firmenname = "Muster GmbH";
    st18->m_ArtDerErmittlung.SetzeGespeichertesWort(st18::kErmittlungStuttgart);
    st18->m_Nennkapital = 100000;
    st18->m_Eingezahlt = 100000;
    st18->m_BeteiligungvH = 30;
    kvtest::Setze(st18->m_bAnteilEinflussGf, 1);
    st18->m_ZukunftJahresertrag = 40000;
    st18->m_odERBSNKSt12.SetReference(firma);
    st18->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Anteile Muster GmbH", 0));
    if (halter) {
        st18->m_bIsLinkedToERBSNKSt12 = 1;
        halter->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG.Append(st18);
    }
    Bank("Girokonto", 300000);
    PtDate leer;
    p->Berechnen(leer);
    firma->Berechnen(leer);

    Datum(2005, 6, 30);
    Rechne();
    EXPECT_EQ(Betrag(gehalten ? "Holding KG" : "Anteile Muster GmbH"), "204.000");
    EXPECT_TRUE(HatZeile("Freibetrag § 13a | -204.000"));
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "9.317");
}
KV_INSTANTIATE_TEST_SUITE_P(Halter, NeubewertungAnteile, kvtest::Values(false, true),
                            [](const auto& i) { return std::string(i.param ? "VonVermoegensaufstellungGehalten" : "Direkt"); });

}  // namespace
