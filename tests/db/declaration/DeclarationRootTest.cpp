// The root records of a declaration: a new declaration alternative with its defaults, main
// return record and funeral-cost item; the cost sums and the funeral-cost item value (§ 10
// Abs. 5 Nr. 3 ErbStG); the project-year record; store, save and reopen of a whole alternative.
#include <gtest/gtest.h>

#include <memory>

#include "ERBStErklAlternative.h"
#include "ERBStamm.h"
#include "GespeichertesWort.h"
#include "db/DbTestSupport.h"
#include "tolvane/DataList.h"
#include "tolvane/MapQuery.h"

namespace {

class DeclarationRoot : public TempDbTest {
protected:
    // The alternative's funeral-cost item, fetched through the main return record's reference.
    static double KostenWert(ERBSt1& st1) {
        ERBVermoegensgegenstand* item = nullptr;
        if (st1.m_odErbfallkosten.Get(item, 0) != 0 || !item) return -1;
        double w = item->m_Wert;
        st1.m_odErbfallkosten.Unget(item);
        return w;
    }
};

void ExpectNewDefaults(ERBStErklAlternative& alt) {
    for (const benvar::JaNein::Paar32& answer :
         {alt.m_LaFoInland, alt.m_LaFoAusland, alt.m_GVInland, alt.m_GVAusland, alt.m_BVInland, alt.m_BVAusland, alt.m_KapAnteil})
        EXPECT_EQ(kvtest::Wort(answer), 0);  // not answered: nobody has said it yet
    EXPECT_EQ(alt.m_BetragInEuro, 1);
    EXPECT_EQ(kvtest::Wort(alt.m_nSteuerpflicht), 1);
    EXPECT_EQ(alt.m_bBerechnungRecht2009, 0);
    EXPECT_EQ(kvtest::Wort(alt.m_bErbschaftSchenkung), 0);
    EXPECT_EQ(kvtest::Wort(alt.m_GVFamilienheim), 0);
    EXPECT_EQ(alt.m_BVInlandEUAnzahl, 0);
    EXPECT_DOUBLE_EQ(alt.m_BVWertInland, 0);
    EXPECT_DOUBLE_EQ(alt.m_SummeAktien, 0);
    EXPECT_TRUE(alt.m_Version.IsEmpty());
    EXPECT_EQ(alt.m_Besteuerungszeitpunkt, PtDate());
}

// A new alternative, built by either constructor: the defaults, a main return record and
// exactly one item "Erbfallkosten" at the euro lump sum of the newest law (no date of death yet:
// 15000, § 10 Abs. 5 Nr. 3 Satz 2 ErbStG for tax arising after 31.12.2024), referred to by
// m_odErbfallkosten.
// Init enlists only that item (through the first Berechnen); the rest waits for the caller.
TEST_F(DeclarationRoot, NewAlternativeStartsWithMainReturnAndFuneralCostItem) {
    for (bool byDatabase : {true, false}) {
        GetGlobalStoreList()->Clear();
        std::unique_ptr<ERBStErklAlternative> alt(byDatabase ? new ERBStErklAlternative(&m_Db)
                                                             : new ERBStErklAlternative(new StSteuerErklaerungsAlternative(&m_Db)));
        SCOPED_TRACE(byDatabase ? "database constructor" : "wrapping constructor");
        EXPECT_TRUE(alt->IsNew());
        ExpectNewDefaults(*alt);
        ASSERT_NE(alt->m_pobjERBSt1, nullptr);

        ASSERT_EQ(alt->m_objSetERBVermoegensgegenstand.GetNum(), 1);
        ERBVermoegensgegenstand* item = nullptr;
        ASSERT_EQ(alt->m_objSetERBVermoegensgegenstand.Get(item, 0), 0);
        EXPECT_STREQ(item->m_Bezeichnung.StrGet(), "Erbfallkosten");
        EXPECT_DOUBLE_EQ(item->m_Wert, 15000.0);  // costs 0 < lump sum 15000 − 0

        ERBVermoegensgegenstand* referenced = nullptr;
        ASSERT_EQ(alt->m_pobjERBSt1->m_odErbfallkosten.Get(referenced, 0), 0);
        EXPECT_EQ(referenced->GetObject(), item->GetObject());
        alt->m_pobjERBSt1->m_odErbfallkosten.Unget(referenced);

        EXPECT_EQ(GetGlobalStoreList()->GetCount(), 1);
        EXPECT_TRUE(GetGlobalStoreList()->Contains(item->GetObject()));
        alt->m_objSetERBVermoegensgegenstand.Unget(item);

        EXPECT_EQ(alt->GetMapClassName(), "ERBStErklAlternative");
        EXPECT_EQ(alt->GetMapKind(), 3);
        EXPECT_EQ(alt->GetStFormularDatum(), &alt->m_FormularDatum);
    }
}

// Loading never applies defaults: a stored alternative whose answers are 0 keeps them, and no
// second item or main return record appears.
TEST_F(DeclarationRoot, StoredAlternativeKeepsItsValues) {
    {
        ERBStErklAlternative alt(&m_Db);
        kvtest::Setze(alt.m_LaFoInland, 0);
        kvtest::Setze(alt.m_GVInland, 0);
        kvtest::Setze(alt.m_KapAnteil, 0);
        alt.m_BVInland.SetzeNein();  // a "nein" given keeps its word as well
        alt.m_BetragInEuro = 0;
        kvtest::Setze(alt.m_nSteuerpflicht, 0);
        alt.m_Version = "3.2.1.0";
        alt.m_Besteuerungszeitpunkt = PtDate(2008, 12, 31);
        alt.m_pobjERBSt1->m_GrabpflegekostenJahr = 100;
        EXPECT_EQ(alt.StoreMap(0, 0), 0);
        EXPECT_EQ(alt.StoreMap(1, 0), 0);
        m_Db.SetRoot("alt", alt.GetObject());
    }
    Save();
    Reopen();
    auto* obj = dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.GetRoot("alt"));
    ASSERT_NE(obj, nullptr);
    ERBStErklAlternative alt(obj);
    EXPECT_FALSE(alt.IsNew());
    // The cost sums follow the date of death read back: grave care 100 × 9 (§ 13 Abs. 2 BewG
    // before 2009).
    EXPECT_DOUBLE_EQ(alt.m_pobjERBSt1->m_Grabpflegekosten, 900);
    EXPECT_EQ(kvtest::Wort(alt.m_LaFoInland), 0);
    EXPECT_EQ(kvtest::Wort(alt.m_GVInland), 0);
    EXPECT_EQ(kvtest::Wort(alt.m_KapAnteil), 0);
    EXPECT_EQ(kvtest::Wort(alt.m_BVInland), 16);
    EXPECT_EQ(alt.m_BetragInEuro, 0);
    EXPECT_EQ(kvtest::Wort(alt.m_nSteuerpflicht), 0);
    EXPECT_STREQ(alt.m_Version.StrGet(), "3.2.1.0");
    ASSERT_NE(alt.m_pobjERBSt1, nullptr);
    EXPECT_EQ(alt.m_pobjERBSt1->GetObject()->GetDimensionIndex(), 0);
    EXPECT_EQ(alt.m_FormularDatum.GetObject()->GetDimensionIndex(), 1);
    EXPECT_EQ(alt.m_objSetERBVermoegensgegenstand.GetNum(), 1);
    EXPECT_DOUBLE_EQ(KostenWert(*alt.m_pobjERBSt1), 15000.0);
}

// BerechnenSummen: grave care × 9.3 (§ 13 Abs. 2 BewG; × 9 for a death before 2009, also
// without a date the newest law), total = Grabstein + Bestattung + Grabpflege + Nachlassregelung
// − Kostenersatz; typed zeros (|v − 0.0001| < 0.000001) count 0.
TEST_F(DeclarationRoot, CostSums) {
    struct Case {
        const char* name;
        double bestattung, grabstein, pflegeJahr, regelung, ersatz;
        double grabpflege, summe;
        PtDate tod{};  // empty: no date of death
    };
    const Case cases[] = {
        // 100 × 9.3 = 930; 2000 + 3000 + 930 + 500 − 1000 = 5430
        {"worked example", 3000, 2000, 100, 500, 1000, 930, 5430},
        // death on 31.12.2008: 100 × 9 = 900; 2000 + 3000 + 900 + 500 − 1000 = 5400
        {"death in 2008", 3000, 2000, 100, 500, 1000, 900, 5400, PtDate(2008, 12, 31)},
        // death on 01.01.2009: 930, 5430
        {"death in 2009", 3000, 2000, 100, 500, 1000, 930, 5430, PtDate(2009, 1, 1)},
        // typed zero per year: 0, not 0.00093; 2000 + 3000 = 5000
        {"grave care typed zero", 3000, 2000, 0.0001, 0, 0, 0, 5000},
        // 0.0001005 is within 0.000001 of 0.0001: a typed zero
        {"near typed zero", 0.0001005, 0, 0, 0, 0, 0, 0},
        // 0.00011 differs by 0.00001: a real amount
        {"not a typed zero", 0.00011, 0, 0, 0, 0, 0, 0.00011},
        // refunds larger than costs: 1000 − 1500 = −500 (the sum itself may be negative)
        {"refund exceeds costs", 1000, 0, 0, 0, 1500, 0, -500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ERBSt1 st1(&m_Db);
        EXPECT_EQ(st1.m_Faelligkeit, PtDate());
        EXPECT_DOUBLE_EQ(st1.m_SummeErbfallkosten, 0.0);
        st1.m_Bestattungskosten = c.bestattung;
        st1.m_Grabsteinkosten = c.grabstein;
        st1.m_GrabpflegekostenJahr = c.pflegeJahr;
        st1.m_Nachlassregelungskosten = c.regelung;
        st1.m_KostenersatzKrankenkasse = c.ersatz;
        st1.BerechnenSummen(c.tod);
        EXPECT_NEAR(st1.m_Grabpflegekosten, c.grabpflege, 1e-9);
        EXPECT_NEAR(st1.m_SummeErbfallkosten, c.summe, 1e-9);
    }
}

// The funeral-cost item: max(cost total, lump sum − dAbzug), lump sum in euro that of the newest
// law without a date of death (15000) or 20000 DM, never below 0. Stored with children and
// enlisted.
TEST_F(DeclarationRoot, FuneralCostItemValue) {
    struct Case {
        const char* name;
        unsigned short bEuro;
        double abzug, bestattung, ersatz;
        double wert;
    };
    const Case cases[] = {
        // total 5430 (see CostSums, here as Bestattung alone) < 15000 − 0
        {"euro, lump sum wins", 1, 0, 5430, 0, 15000},
        // 16000 > 15000
        {"euro, costs win", 1, 0, 16000, 0, 16000},
        // DM: 20000 − 5000 = 15000 > 10000
        {"DM, acquirers bear 5000", 0, 5000, 10000, 0, 15000},
        // 15000 − 5000 = 10000 equals the total: the total
        {"rest equals total", 1, 5000, 10000, 0, 10000},
        // any non-zero flag is euro: 15000
        {"flag 2 is euro", 2, 0, 0, 0, 15000},
        {"flag 0xFFFF is euro", 0xFFFF, 0, 0, 0, 15000},
        // DM lump sum alone: 20000
        {"DM lump sum", 0, 0, 0, 0, 20000},
        // total 1000 − 1200 = −200, rest 15000 − 16000 = −1000: the larger, −200, would make the
        // deductible costs an acquisition; the item stays at 0
        {"refund and borne costs exceed everything", 1, 16000, 1000, 1200, 0},
        // a typed-zero deduction enters unchanged: 15000 − 0.0001
        {"dAbzug is not typed-zero tested", 1, 0.0001, 0, 0, 14999.9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ERBStErklAlternative alt(&m_Db);
        ERBSt1& st1 = *alt.m_pobjERBSt1;
        st1.m_Bestattungskosten = c.bestattung;
        st1.m_KostenersatzKrankenkasse = c.ersatz;
        GetGlobalStoreList()->Clear();
        EXPECT_EQ(st1.Berechnen(c.bEuro, c.abzug), 1);
        EXPECT_NEAR(KostenWert(st1), c.wert, 1e-9);
        ERBVermoegensgegenstand* item = nullptr;
        ASSERT_EQ(st1.m_odErbfallkosten.Get(item, 0), 0);
        EXPECT_TRUE(GetGlobalStoreList()->Contains(item->GetObject()));
        EXPECT_NE(item->GetObject()->GetStatus() & kDimFlagStored, 0);
        st1.m_odErbfallkosten.Unget(item);
    }
}

// The euro lump sum by the date the tax arises (§ 10 Abs. 5 Nr. 3 Satz 2 ErbStG; erbstg-stand-
// 2026-06.md: 15.000 Euro; § 37 Abs. 21: for tax arising after 31.12.2024; before, 10.300 euro
// since the StEuglG, ErbStG as of November 2018).
TEST(FuneralCostLumpSum, ByTheDateTheTaxArises) {
    const struct {
        PtDate datum;
        double euro;
    } faelle[] = {{PtDate(2002, 1, 1), 10300},
                  {PtDate(2024, 12, 31), 10300},
                  {PtDate(2025, 1, 1), 15000},
                  {PtDate(2026, 12, 31), 15000},
                  {PtDate(), 15000}};
    for (const auto& f : faelle) {
        double betrag = 0;
        std::string fehlt;
        ASSERT_TRUE(erbst1::ErbfallkostenPauschbetrag(1, f.datum, betrag, fehlt)) << fehlt;
        EXPECT_DOUBLE_EQ(betrag, f.euro) << f.datum.GetYear() << "-" << f.datum.GetMonth() << "-" << f.datum.GetDay();
    }
}

// Without a funeral-cost item Berechnen only updates the sums and stores nothing.
TEST_F(DeclarationRoot, FuneralCostWithoutItem) {
    ERBSt1 st1(&m_Db);
    st1.m_Bestattungskosten = 3000;
    GetGlobalStoreList()->Clear();
    EXPECT_EQ(st1.Berechnen(1, 0), 1);
    EXPECT_DOUBLE_EQ(st1.m_SummeErbfallkosten, 3000);
    EXPECT_EQ(st1.m_odErbfallkosten.GetNum(), 0);
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0);
}

// The project-year record queues its object and touches only the status word.
TEST_F(DeclarationRoot, ProjectYearRecord) {
    struct Case {
        int withChildren, noStoreList;
        bool queued;
        uint16_t statusAfter;
    };
    const Case cases[] = {{1, 0, true, 0x2}, {0, 0, true, 0x0}, {1, 1, false, 0x0}};
    for (const Case& c : cases) {
        GetGlobalStoreList()->Clear();
        ERBStamm stamm(&m_Db);
        EXPECT_EQ(stamm.StoreMap(c.withChildren, c.noStoreList), 0);
        EXPECT_EQ(GetGlobalStoreList()->Contains(stamm.GetObject()), c.queued);
        EXPECT_EQ(stamm.GetObject()->GetStatus(), c.statusAfter);
    }
    struct Load {
        uint16_t before, after;
    };
    for (const Load& l : {Load{0x203, 0x200}, Load{0x003, 0x001}}) {
        auto* obj = new StProjektVj(&m_Db);
        ERBStamm stamm(obj);
        for (int step = 0; step < 3; ++step) {
            obj->SetStatus(l.before);
            StDataExchange attach(0, StDataExchange::ActionAttach);
            int r = step == 0 ? stamm.MapDataExchange(&attach) : step == 1 ? stamm.RefreshMap() : stamm.LoadAllMap();
            EXPECT_EQ(r, 0);
            EXPECT_EQ(obj->GetStatus(), l.after);
        }
    }
    ERBStamm stamm(&m_Db);
    EXPECT_EQ(stamm.GetMapKind(), 4);
    EXPECT_EQ(stamm.GetMapClassName(), "ERBStamm");
    DExMapImport* import = nullptr;
    EXPECT_EQ(stamm.CreateMapImport(&import), 0);
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->GetNum(), 0);
    delete import;
    ERBStamm none(static_cast<StProjektVj*>(nullptr));
    EXPECT_EQ(none.StoreMap(1, 0), -1);
    EXPECT_EQ(none.RefreshMap(), -1);
}

// The data list of an alternative: 51 fields, then the main return record, the form date and
// the owned sets, ten of them labelled "ERBSNKAktienSet". Set entry 22 is
// reserved for the valuation records of the separate determinations.
TEST_F(DeclarationRoot, DataListOfAlternative) {
    ERBStErklAlternative alt(&m_Db);
    SteuernDatenListe list;
    alt.GetDatenListe(&list, true);
    int depth = 0, fields = 0, blocks = 0, aktien = 0;
    std::vector<int> types;
    for (int i = 0; i < list.GetCount(); ++i) {
        SteuernDatenListEntry* e = list.Entry(i);
        if (e->m_nTyp == STDLE_ENDBLOCK) {
            --depth;
            continue;
        }
        if (depth == 0) {
            if (e->m_nTyp == STDLE_FELD)
                ++fields;
            else {
                ++blocks;
                types.push_back(e->m_nTyp);
                if (static_cast<SteuernDatenListObjectBeziehungEntry*>(e)->m_Label == "ERBSNKAktienSet") ++aktien;
            }
        }
        if (e->m_nTyp != STDLE_FELD) ++depth;
    }
    EXPECT_EQ(fields, 51);
    EXPECT_EQ(blocks, 27);
    EXPECT_EQ(aktien, 10);
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(types[0], STDLE_SUBOBJECT);
    EXPECT_EQ(types[1], STDLE_EMBEDDED);

    SteuParamsGetMapSet p;
    p.m_MemberName = "m_objSetERBDarlehen";
    alt.Lookup(&p, StDataExchange::ActionGetMapSet);
    EXPECT_TRUE(p.m_bFound);
    EXPECT_EQ(p.m_pResult, &alt.m_objSetERBDarlehen);
    SteuParamsGetMapSet q;
    q.m_MemberName = "m_objSetERBGibtEsNicht";
    alt.Lookup(&q, StDataExchange::ActionGetMapSet);
    EXPECT_FALSE(q.m_bFound);
}

}  // namespace
