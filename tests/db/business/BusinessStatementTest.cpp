// Business-asset statement of the older law (§§ 95-109 BewG a.F.): the record, the value at the
// valuation date from the valuation-law column, the plots, the holdings and the profit up to
// that date, the hand-over to the apportionment and the estate item, nested holdings valued
// bottom-up, cycles of holdings refused, the participation search and the alternative's totals.
// Every figure is worked by hand in the comments.
#include <gtest/gtest.h>

#include <string>

#include "BusinessValuationSupport.h"
#include "ERBSNKSt12Rechnen.h"
#include "ERBStErklAlternative.h"
#include "GespeichertesWort.h"

namespace {

class BusinessStatement : public BusinessDbTest {
protected:
    ERBSNKBBW2* Plot(int art, int sonst, int gemeinerWert, long zaehler, long nenner, double grundstueckswert, double verkehrswert) {
        auto* g = Pin(new ERBSNKBBW2(&m_Db));
        kvtest::Setze(g->m_ArtDesGrundstuecks, art);
        kvtest::Setze(g->m_SonstigeAngaben, sonst);
        kvtest::Setze(g->m_GemeinerWert, gemeinerWert);
        g->m_Zaehler = zaehler;
        g->m_Nenner = nenner;
        g->m_Grundstueckswert = grundstueckswert;
        g->m_Verkehrswert = verkehrswert;
        return g;
    }
    const PtDate m_Stichtag{2008, 6, 30};
};

int IndexOf(const char* member) {
    for (const auto& d : ERBSNKSt12::Layout().members)
        if (std::string(d.name) == member) return d.index;
    return -1;
}

TEST_F(BusinessStatement, NewStatementHasExtensionAndHeadButNoApportionment) {
    ERBSNKSt12* st = Statement("Neu KG");
    EXPECT_NE(st->m_pobjERBSNKSt12Ex, nullptr);
    EXPECT_NE(st->m_pobjERBSNKBBW1, nullptr);
    EXPECT_EQ(st->m_pobjERBSNKSt13, nullptr);
    EXPECT_EQ(st->m_GewinnVerlust, 0);
    EXPECT_EQ(st->m_BetriebsvermoegenStichtag, 0);
    EXPECT_EQ(st->m_SummeVermoegenBewG, 0);
    EXPECT_TRUE(st->GetStatus().ok());
    // The stored indexes skip the reserved slots.
    EXPECT_EQ(IndexOf("m_SachanlageLuFBewG"), 10);
    EXPECT_EQ(IndexOf("m_AuslandGrundstStBilanz"), 17);
    EXPECT_EQ(IndexOf("m_BeteiligungenBewG"), 36);
    EXPECT_EQ(IndexOf("m_RohHilfsBStoffeStBilanz"), 45);
    EXPECT_EQ(IndexOf("m_ForderungLuLStBilanz"), 53);
    EXPECT_EQ(IndexOf("m_WertpapiereBewG"), 67);
    EXPECT_EQ(IndexOf("m_RueckstpensStBilanz"), 73);
    EXPECT_EQ(IndexOf("m_GewinnVerlust"), 98);
    EXPECT_EQ(IndexOf("m_KorGewinnVerlustZ99"), 102);
    EXPECT_EQ(IndexOf("m_PLZ"), 7);
    EXPECT_EQ(IndexOf("m_SachanlageLuFStBilanz"), -1);
}

struct PlotCase {
    const char* name;
    int art, sonst, gemeinerWert;
    long zaehler, nenner;
    double ERBSNKSt12::*ziel;  // none: nothing added
    int ERBSNKSt12::*zaehlerFeld;
    double wert;
};

TEST_F(BusinessStatement, DomesticPlotsByKindAndShare) {
    const PlotCase cases[] = {
        {"built-up, 1/2 of 100 000", 16, 0, 0, 1, 2, &ERBSNKSt12::m_BebautGrundstBewG, &ERBSNKSt12::m_nAnzahlBebautGrundst, 50000},
        {"built-up, 1/2 of the market value 80 000", 16, 0, 1, 1, 2, &ERBSNKSt12::m_BebautGrundstBewG, &ERBSNKSt12::m_nAnzahlBebautGrundst,
         40000},
        {"3 without denominator: capped to the whole", 16, 0, 0, 3, 0, &ERBSNKSt12::m_BebautGrundstBewG,
         &ERBSNKSt12::m_nAnzahlBebautGrundst, 100000},
        {"5/4: capped to the whole", 16, 0, 0, 5, 4, &ERBSNKSt12::m_BebautGrundstBewG, &ERBSNKSt12::m_nAnzahlBebautGrundst, 100000},
        {"undeveloped", 1, 0, 0, 1, 1, &ERBSNKSt12::m_UnbebautGrundstBewG, &ERBSNKSt12::m_nAnzahlUnbebautGrundst, 100000},
        {"under construction", 256, 0, 0, 1, 4, &ERBSNKSt12::m_BebauungBewG, &ERBSNKSt12::m_nAnzahlBebauung, 25000},
        {"heritable building right", 4096, 4096, 0, 1, 1, &ERBSNKSt12::m_ErbbaurechtBewG, &ERBSNKSt12::m_nAnzahlErbbaurecht, 100000},
        {"building on land of others", 4096, 16384, 0, 1, 1, &ERBSNKSt12::m_FremdGrundBewG, &ERBSNKSt12::m_nAnzahlFremdGrund, 100000},
        {"land encumbered with a building right: built-up", 4096, 8192, 0, 1, 1, &ERBSNKSt12::m_BebautGrundstBewG,
         &ERBSNKSt12::m_nAnzahlBebautGrundst, 100000},
        {"land carrying a building of others: built-up", 4096, 32768, 0, 1, 1, &ERBSNKSt12::m_BebautGrundstBewG,
         &ERBSNKSt12::m_nAnzahlBebautGrundst, 100000},
        {"special case 2: nothing", 4096, 2, 0, 1, 1, nullptr, nullptr, 0},
        {"kind 2: nothing", 2, 0, 0, 1, 1, nullptr, nullptr, 0},
    };
    for (const PlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        ERBSNKSt12* st = Statement("Grund KG");
        st->m_objSetERBSNKBBW2.Append(Plot(c.art, c.sonst, c.gemeinerWert, c.zaehler, c.nenner, 100000, 80000));
        ASSERT_EQ(st->BerechnenInlBetriebsgrundstuecke(), 1);
        st->BerechnenS2();
        EXPECT_DOUBLE_EQ(st->m_SummeInlGrundstBewG, c.wert);
        const int anzahl = st->m_nAnzahlUnbebautGrundst + st->m_nAnzahlBebautGrundst + st->m_nAnzahlBebauung + st->m_nAnzahlErbbaurecht +
                           st->m_nAnzahlFremdGrund;
        if (c.ziel) {
            EXPECT_DOUBLE_EQ(st->*c.ziel, c.wert);
            EXPECT_EQ(st->*c.zaehlerFeld, 1);
            EXPECT_EQ(anzahl, 1);
        } else {
            EXPECT_EQ(anzahl, 0);
        }
    }
}

// A proven fair market value replaces the plot value only where it is lower and no value was
// entered by hand, as for the plot's own item: plot value 100 000 (or 90 000 entered by hand).
TEST_F(BusinessStatement, MarketValueCountsOnlyWhereLower) {
    struct Fall {
        const char* name;
        double grundstueckswert, manuell, verkehrswert, wert;
    };
    for (const Fall& f : {Fall{"lower", 100000, 0, 80000, 80000}, Fall{"higher", 100000, 0, 120000, 100000},
                          Fall{"enteredByHand", 90000, 90000, 80000, 90000}}) {
        SCOPED_TRACE(f.name);
        ERBSNKSt12* st = Statement("Grund KG");
        ERBSNKBBW2* g = Plot(16, 0, 1, 1, 1, f.grundstueckswert, f.verkehrswert);
        g->m_GrundstueckswertManuell = f.manuell;
        st->m_objSetERBSNKBBW2.Append(g);
        ASSERT_EQ(st->BerechnenInlBetriebsgrundstuecke(), 1);
        EXPECT_DOUBLE_EQ(st->m_BebautGrundstBewG, f.wert);
    }
}

// Plots 50 000 + 20 000 (+ an unknown special case), machinery 30 000 (tax balance 25 000, not
// counted), furniture 5 000, vehicles 10 000, goods 15 000, receivables 12 000, cash 8 000:
// assets 150 000; debts 40 000 + 5 000: net 105 000 at the closing date 2007-12-31. Profit 30 000
// + added-back expenses 8 000 - gain on fixed assets 2 000 = 36 000; 91 days to 2008-03-31:
// 91 x 36 000 / 360 = 9 100; + contributions 1 000 - withdrawals 4 000 = 6 100; 111 100.
TEST_F(BusinessStatement, ValueAtTheValuationDate) {
    ERBSNKSt12* st = Statement("Muster OHG");
    st->m_objSetERBSNKBBW2.Append(Plot(16, 0, 0, 1, 2, 100000, 0));
    st->m_objSetERBSNKBBW2.Append(Plot(1, 0, 0, 3, 0, 20000, 0));
    st->m_objSetERBSNKBBW2.Append(Plot(4096, 2, 0, 1, 1, 99999, 0));
    st->m_MaschinenStBilanz = 25000;
    st->m_MaschinenBewG = 30000;
    st->m_InventarBewG = 5000;
    st->m_FahrzeugeBewG = 10000;
    st->m_WarenBewG = 15000;
    st->m_ForderungLuLBewG = 12000;
    st->m_SchecksBewG = 8000;
    st->m_VerbindlLuLBewG = 40000;
    st->m_SonstRueckstBewG = 5000;
    st->m_GewinnVerlust = 30000;
    st->m_BesAufwendungenBV = 8000;
    st->m_GewinnVerlustAV = 2000;
    st->m_Einlagen = 1000;
    st->m_Entnahmen = 4000;
    st->m_Abschlusszeitpunkt = PtDate(2007, 12, 31);

    ASSERT_EQ(st->Berechnen(PtDate(2008, 3, 31)), 1);
    EXPECT_DOUBLE_EQ(st->m_BebautGrundstBewG, 50000);
    EXPECT_DOUBLE_EQ(st->m_UnbebautGrundstBewG, 20000);
    EXPECT_DOUBLE_EQ(st->m_SummeInlGrundstBewG, 70000);
    EXPECT_DOUBLE_EQ(st->m_SummeAusstattungBewG, 15000);
    EXPECT_DOUBLE_EQ(st->m_SummeVermoegenBewG, 150000);
    EXPECT_DOUBLE_EQ(st->m_SummeSchuldenBewG, 45000);
    EXPECT_DOUBLE_EQ(st->m_ReinvermoegenBewG, 105000);
    EXPECT_DOUBLE_EQ(st->m_KorGewinnVerlust, 36000);
    EXPECT_EQ(st->m_lAnzahlTage, 91);
    EXPECT_DOUBLE_EQ(st->m_KorGewinnVerlustZ99, 9100);
    EXPECT_DOUBLE_EQ(st->m_SummeVermveraenderung, 6100);
    EXPECT_DOUBLE_EQ(st->m_BetriebsvermoegenStichtag, 111100);
    EXPECT_DOUBLE_EQ(ItemWert(*st), 111100);
}

// Profit 36 000 as above; without a closing date the stored day count stands.
TEST_F(BusinessStatement, ProfitUpToTheValuationDateByStoredDays) {
    struct Case {
        const char* name;
        long tage;
        double kor;
    };
    const Case cases[] = {
        {"90 days: 90 x 36 000 / 360", 90, 9000},
        {"400 days: more than the year", 400, 40000},
        {"-30 days: valuation before closing", -30, -3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ERBSNKSt12* st = Statement("Tage KG");
        st->m_GewinnVerlust = 30000;
        st->m_BesAufwendungenBV = 8000;
        st->m_GewinnVerlustAV = 2000;
        st->m_lAnzahlTage = c.tage;
        st->Berechnen(m_Stichtag);
        EXPECT_EQ(st->m_lAnzahlTage, c.tage);
        EXPECT_DOUBLE_EQ(st->m_KorGewinnVerlustZ99, c.kor);
    }
}

// Mended: the mark of a hand-entered corrected profit was never stored, so every opening of the
// statement computed the profit anew over what the user typed.
TEST_F(BusinessStatement, HandEnteredCorrectedProfitSurvivesReopening) {
    {
        ERBSNKSt12* st = Statement("Hand KG");
        st->m_GewinnVerlust = 36000;
        st->m_Abschlusszeitpunkt = PtDate(2007, 12, 31);
        st->m_bManuellKorGewinnVerlustZ99 = 1;
        st->m_KorGewinnVerlustZ99 = 1234;
        st->m_lAnzahlTage = 17;
        st->Berechnen(PtDate(2008, 3, 31));
        EXPECT_DOUBLE_EQ(st->m_KorGewinnVerlustZ99, 1234);
        EXPECT_EQ(st->m_lAnzahlTage, 17);
        EXPECT_DOUBLE_EQ(st->m_SummeVermveraenderung, 1234);
        ASSERT_EQ(st->StoreMap(1, 0), 0);
        m_Db.SetRoot("st", st->GetObject());
        Save();
    }
    Reopen();
    ERBSNKSt12 back(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("st")), 1);
    EXPECT_EQ(back.m_bManuellKorGewinnVerlustZ99, 1);
    EXPECT_DOUBLE_EQ(back.m_KorGewinnVerlustZ99, 1234);
    back.Berechnen(PtDate(2008, 3, 31));
    EXPECT_DOUBLE_EQ(back.m_KorGewinnVerlustZ99, 1234);
    // Cleared by the user: computed again, 17 stored days x 36 000 / 360 = 1 700 without a date.
    back.m_bManuellKorGewinnVerlustZ99 = 0;
    back.Berechnen(PtDate());
    EXPECT_DOUBLE_EQ(back.m_KorGewinnVerlustZ99, 1700);
}

// Mended: a typed zero (0.0001) entered the sums as 0.0001.
TEST_F(BusinessStatement, TypedZeroCountsAsZero) {
    ERBSNKSt12* st = Statement("Null KG");
    st->m_SchecksBewG = 0.0001;
    st->m_WarenBewG = 1000;
    st->m_VerbindlLuLBewG = 0.0001;
    st->Berechnen(m_Stichtag);
    EXPECT_EQ(st->m_SummeVermoegenBewG, 1000);
    EXPECT_EQ(st->m_SummeSchuldenBewG, 0);
    EXPECT_EQ(ItemWert(*st), 1000);
}

TEST_F(BusinessStatement, ApportionmentTakesTheValueAndGivesTheShare) {
    ERBSNKSt12* st = Statement("Partner KG");
    st->m_SchecksBewG = 12000;
    st->m_Abschlusszeitpunkt = m_Stichtag;  // valued at the closing date: not derived
    st->m_pobjERBSNKSt13 = new ERBSNKSt13(&m_Db);
    ERBSNKSt13& a = *st->m_pobjERBSNKSt13;
    a.m_SummeKapitalkonten = 2000;
    a.m_Kapitalkonto = 1000;
    a.m_Zaehler = 1;
    a.m_Nenner = 2;
    // 12 000 - 2 000 = 10 000; half 5 000; + the partner's capital 1 000 = 6 000.
    ASSERT_EQ(st->Berechnen(m_Stichtag), 1);
    EXPECT_DOUBLE_EQ(a.m_Betriebsvermoegen, 12000);
    EXPECT_DOUBLE_EQ(a.m_Anteilwert, 6000);
    EXPECT_DOUBLE_EQ(ItemWert(*st), 6000);
}

TEST_F(BusinessStatement, WithoutADateNothingIsHandedOn) {
    ERBSNKSt12* st = Statement("Leer KG");
    st->m_SchecksBewG = 12000;
    st->m_pobjERBSNKSt13 = new ERBSNKSt13(&m_Db);
    st->m_pobjERBSNKSt13->m_Betriebsvermoegen = 1;
    ERBVermoegensgegenstand* item = nullptr;
    ASSERT_EQ(st->m_odERBVermoegensgegenstand.Get(item, 0), 0);
    item->m_Wert = 777;
    st->m_odERBVermoegensgegenstand.Unget(item);
    EXPECT_EQ(st->Berechnen(PtDate()), 1);
    EXPECT_DOUBLE_EQ(st->m_BetriebsvermoegenStichtag, 12000);
    EXPECT_DOUBLE_EQ(st->m_pobjERBSNKSt13->m_Betriebsvermoegen, 1);
    EXPECT_DOUBLE_EQ(ItemWert(*st), 777);
}

TEST_F(BusinessStatement, EnteredHoldingsStandWhileNoRecordIsLinked) {
    ERBSNKSt12* st = Statement("Eingabe KG");
    st->m_BeteiligungenBewG = 3000;
    st->m_GenussscheineBewG = 2000;
    st->Berechnen(m_Stichtag);
    EXPECT_DOUBLE_EQ(st->m_SummeFinanzanlagenBewG, 5000);
    // A linked statement without item replaces the entered value with 0.
    auto* ohneItem = Pin(new ERBSNKSt12(&m_Db));
    Hold(*st, *ohneItem);
    st->Berechnen(m_Stichtag);
    EXPECT_DOUBLE_EQ(st->m_BeteiligungenBewG, 0);
    EXPECT_DOUBLE_EQ(st->m_GenussscheineBewG, 2000);
}

// A holds B, B holds C, C holds the shares K, all valued at their closing date 2008-06-30.
// K: stated 150 per 100 of 10 000, half held: 7 500. C: cash 2 500 + shares 7 500 = 10 000.
// B: holding 10 000 + goods 5 000 - payables 3 000 = 12 000, of which the partner's share by the
// apportionment (capital accounts 2 000, ratio 1/2, own capital 1 000): 5 000 + 1 000 = 6 000.
// A: holding 6 000 (an entered 99 is replaced) + cash 4 000 = 10 000.
TEST_F(BusinessStatement, ThreeLevelChainValuedBottomUp) {
    ERBSNKSt12* a = Statement("A GmbH & Co. KG");
    ERBSNKSt12* b = Statement("B KG");
    ERBSNKSt12* c = Statement("C GmbH");
    ERBSNKSt18* k = Share("K AG");
    for (ERBSNKSt12* s : {a, b, c}) s->m_Abschlusszeitpunkt = m_Stichtag;
    k->m_ArtDerErmittlung.SetzeGespeichertesWort(st18::kErmittlungGemeinerWert);
    k->m_GemeinerWertZ27 = 150;
    k->m_Nennkapital = 10000;
    k->m_BeteiligungvH = 50;
    c->m_SchecksBewG = 2500;
    b->m_WarenBewG = 5000;
    b->m_VerbindlLuLBewG = 3000;
    b->m_pobjERBSNKSt13 = new ERBSNKSt13(&m_Db);
    b->m_pobjERBSNKSt13->m_SummeKapitalkonten = 2000;
    b->m_pobjERBSNKSt13->m_Kapitalkonto = 1000;
    b->m_pobjERBSNKSt13->m_Zaehler = 1;
    b->m_pobjERBSNKSt13->m_Nenner = 2;
    a->m_BeteiligungenBewG = 99;
    a->m_SchecksBewG = 4000;
    Hold(*a, *b);
    Hold(*b, *c);
    Hold(*c, *k);
    GetGlobalStoreList()->Clear();

    ASSERT_EQ(a->Berechnen(m_Stichtag), 1);
    EXPECT_TRUE(a->GetStatus().ok()) << a->GetStatus().message;
    EXPECT_DOUBLE_EQ(ItemWert(*k), 7500);
    EXPECT_DOUBLE_EQ(c->m_GenussscheineBewG, 7500);
    EXPECT_DOUBLE_EQ(ItemWert(*c), 10000);
    EXPECT_DOUBLE_EQ(b->m_BeteiligungenBewG, 10000);
    EXPECT_DOUBLE_EQ(b->m_BetriebsvermoegenStichtag, 12000);
    EXPECT_DOUBLE_EQ(ItemWert(*b), 6000);
    EXPECT_DOUBLE_EQ(a->m_BeteiligungenBewG, 6000);
    EXPECT_DOUBLE_EQ(ItemWert(*a), 10000);
    // The held records went onto the store list; the statement itself is stored by its caller.
    EXPECT_TRUE(GetGlobalStoreList()->Contains(b->GetObject()));
    EXPECT_TRUE(GetGlobalStoreList()->Contains(c->GetObject()));
    EXPECT_TRUE(GetGlobalStoreList()->Contains(k->GetObject()));
    EXPECT_FALSE(GetGlobalStoreList()->Contains(a->GetObject()));
}

// Mended: a cycle of holdings made the computation recurse without end.
TEST_F(BusinessStatement, CycleOfStatementsIsRefusedWithAClearStatus) {
    ERBSNKSt12* a = Statement("Kreis A KG");
    ERBSNKSt12* b = Statement("Kreis B KG");
    a->m_SchecksBewG = 1000;
    Hold(*a, *b);
    Hold(*b, *a);
    ERBVermoegensgegenstand* item = nullptr;
    ASSERT_EQ(a->m_odERBVermoegensgegenstand.Get(item, 0), 0);
    item->m_Wert = 555;
    a->m_odERBVermoegensgegenstand.Unget(item);

    EXPECT_EQ(a->Berechnen(m_Stichtag), 0);
    EXPECT_EQ(a->GetStatus().code, bv::kBeteiligungsKreis);
    EXPECT_NE(a->GetStatus().message.find("Kreis A KG"), std::string::npos) << a->GetStatus().message;
    EXPECT_NE(a->GetStatus().message.find("Kreis B KG"), std::string::npos) << a->GetStatus().message;
    EXPECT_DOUBLE_EQ(ItemWert(*a), 555);                // nothing handed on
    EXPECT_FALSE(bv::RechenSchritt::KreisGemeldet(a));  // the note ends with the computation
    // A statement outside the cycle computes as before.
    ERBSNKSt12* c = Statement("Frei KG");
    c->m_SchecksBewG = 10;
    EXPECT_EQ(c->Berechnen(m_Stichtag), 1);
    EXPECT_DOUBLE_EQ(ItemWert(*c), 10);
}

// The path of running computations is kept with the file of its records: a record of another
// file that carries the same id is no step back on it, while the record itself is.
TEST_F(BusinessStatement, PathOfAComputationIsKeptWithItsFile) {
    PtBase eins, zwei;
    ASSERT_TRUE(eins.Open(m_Dir + "/eins.kvdb").ok());
    ASSERT_TRUE(zwei.Open(m_Dir + "/zwei.kvdb").ok());
    {
        ERBSNKSt12 a(&eins);
        ERBSNKSt12 b(&zwei);
        ASSERT_EQ(a.GetObject()->GetOid(), b.GetObject()->GetOid()) << "the case needs equal ids in both files";
        bv::RechenSchritt aussen(&a, "A");
        ASSERT_TRUE(aussen.Betreten());
        {
            bv::RechenSchritt andereDatei(&b, "B");
            EXPECT_TRUE(andereDatei.Betreten()) << "the same id in another file is no cycle";
        }
        EXPECT_FALSE(bv::RechenSchritt::KreisGemeldet(&b));
        bv::RechenSchritt wieder(&a, "A");
        EXPECT_FALSE(wieder.Betreten());
        EXPECT_TRUE(bv::RechenSchritt::KreisGemeldet(&a));
        EXPECT_FALSE(bv::RechenSchritt::KreisGemeldet(&b)) << "the note stays with its file";
    }
    eins.Close();
    zwei.Close();
}

TEST_F(BusinessStatement, ShareRecordLeadingBackToItsHolderIsACycle) {
    ERBSNKSt12* a = Statement("Mutter GmbH");
    ERBSNKSt18* k = Share("Mutter GmbH");
    k->m_odERBSNKSt12.SetReference(a);
    Hold(*a, *k);
    EXPECT_EQ(a->Berechnen(m_Stichtag), 0);
    EXPECT_EQ(a->GetStatus().code, bv::kBeteiligungsKreis);
}

TEST_F(BusinessStatement, CycleStoredInTheFileOpensWithoutHanging) {
    {
        ERBSNKSt12* a = Statement("Datei A KG");
        ERBSNKSt12* b = Statement("Datei B KG");
        Hold(*a, *b);
        Hold(*b, *a);
        a->StoreMap(1, 0);
        b->StoreMap(1, 0);
        m_Db.SetRoot("a", a->GetObject());
        Save();
    }
    Reopen();
    ERBSNKSt12 a(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("a")), 1);
    EXPECT_EQ(a.GetStatus().code, bv::kBeteiligungsKreis);
    EXPECT_EQ(a.m_objSetERBSNKSt12PersG.GetNum(), 1);  // the links themselves are kept
}

TEST_F(BusinessStatement, ParticipationSearch) {
    ERBSNKSt12* a = Statement("A");
    ERBSNKSt12* b = Statement("B");
    ERBSNKSt12* c = Statement("C");
    ERBSNKSt12* d = Statement("D");
    ERBSNKSt12* e = Statement("E");
    ERBSNKSt18* k = Share("D");
    Hold(*a, *b);
    Hold(*b, *c);
    Hold(*a, *k);
    k->m_odERBSNKSt12.SetReference(d);
    struct Case {
        const char* name;
        ERBSNKSt12* von;
        ERBSNKSt12* ziel;
        ERBSNKSt18* zielAnteil;
        unsigned short gefunden;
    };
    const Case cases[] = {
        {"A reaches C through B", a, c, nullptr, 1},
        {"C does not reach A", c, a, nullptr, 0},
        {"A finds itself", a, a, nullptr, 1},
        {"A reaches D through the share", a, d, nullptr, 1},
        {"A reaches the share record", a, nullptr, k, 1},
        {"B does not reach D", b, d, nullptr, 0},
        {"no holdings: not found", e, a, nullptr, 0},
        {"no holdings: itself", e, e, nullptr, 1},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        EXPECT_EQ(cs.von->SearchFor(cs.ziel, cs.zielAnteil), cs.gefunden);
    }
    // On a cycle that does not hold the target the search ends too.
    Hold(*c, *a);
    EXPECT_EQ(a->SearchFor(e, nullptr), 0);
}

TEST_F(BusinessStatement, LinksThatWouldCloseACycleAreRefusedBeforehand) {
    ERBSNKSt12* a = Statement("A KG");
    ERBSNKSt12* b = Statement("B KG");
    ERBSNKSt12* c = Statement("C KG");
    Hold(*a, *b);
    Hold(*b, *c);
    EXPECT_TRUE(a->PruefeBeteiligung(c).ok());  // a second path, no cycle
    EXPECT_EQ(c->PruefeBeteiligung(a).code, bv::kBeteiligungsKreis);
    EXPECT_EQ(a->PruefeBeteiligung(a).code, bv::kBeteiligungsKreis);
    ERBSNKSt18* k = Share("A KG");
    k->m_odERBSNKSt12.SetReference(a);
    EXPECT_EQ(c->PruefeAnteil(k).code, bv::kBeteiligungsKreis);
    ERBSNKSt18* frei = Share("Fremd AG");
    EXPECT_TRUE(c->PruefeAnteil(frei).ok());
}

// The alternative's totals under the older law: statements and share valuations that are not
// held by another valuation.
TEST_F(BusinessStatement, AlternativeTotalsOfTheOlderLaw) {
    ERBStErklAlternative alt(&m_Db);
    alt.m_Besteuerungszeitpunkt = PtDate(2008, 12, 31);
    auto neu = [&](auto& set, double wert, auto link) {
        MapBase* m = nullptr;
        EXPECT_EQ(set.CreateNewMap(m, true, false), 0);
        MapBase* v = nullptr;
        EXPECT_EQ(alt.m_objSetERBVermoegensgegenstand.CreateNewMap(v, true, false), 0);
        static_cast<ERBVermoegensgegenstand*>(v)->m_Wert = wert;
        using Rec = std::remove_pointer_t<decltype(link(m))>;
        Rec* rec = link(m);
        rec->m_odERBVermoegensgegenstand.SetReference(v);
        return rec;
    };
    neu(alt.m_objSetERBSt12, 1000, [](MapBase* m) { return static_cast<ERBSNKSt12*>(m); });
    neu(alt.m_objSetERBSt12, 2000, [](MapBase* m) { return static_cast<ERBSNKSt12*>(m); })->m_bIsLinkedToERBSNKSt12 = 1;
    neu(alt.m_objSetERBSt12, 4000, [](MapBase* m) { return static_cast<ERBSNKSt12*>(m); })->m_bIsLinkedToERBSNKSt18 = 1;
    neu(alt.m_objSetERBSt12, 8000, [](MapBase* m) { return static_cast<ERBSNKSt12*>(m); });
    auto* k1 = neu(alt.m_objSetERBSt18, 300, [](MapBase* m) { return static_cast<ERBSNKSt18*>(m); });
    auto* k2 = neu(alt.m_objSetERBSt18, 500, [](MapBase* m) { return static_cast<ERBSNKSt18*>(m); });
    k2->m_bIsLinkedToERBSNKSt12 = 1;
    (void)k1;
    // The share records write their items when computed: kind 1, 120 per 100 of 250 = 300.
    for (ERBSNKSt18* k : {k1, k2}) {
        k->m_GemeinerWertZ27 = 120;
        k->m_Nennkapital = 250;
    }
    EXPECT_EQ(alt.CalcBVWertInland(), 0);
    EXPECT_DOUBLE_EQ(alt.m_BVWertInland, 1000 + 8000);
    EXPECT_EQ(alt.CalcKapAnteilwert(), 0);
    EXPECT_DOUBLE_EQ(alt.m_KapAnteilwert, 300);
}

}  // namespace
