// Net asset value of a 2009 business record (§ 11 Abs. 2 Satz 3 BewG): the linked domestic plots
// by kind, the page sums, the result carried forward to the valuation date pro rata by days, the
// special business assets, and the member stored at two indexes.
#include <gtest/gtest.h>

#include <cmath>

#include "ERBSNKSW2009.h"
#include "ERBSNKSt12Rechnen.h"
#include "ERBVermoegensgegenstand.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"

namespace {

class NetAssetValue : public TempDbTest {
protected:
    void TearDown() override {
        for (auto it = m_Pinned.rbegin(); it != m_Pinned.rend(); ++it) MapBase::ReleaseLayerRef(*it);
        m_Pinned.clear();
        TempDbTest::TearDown();
    }
    template <class T>
    T* Pin(T* map) {
        MapBase::AcquireLayerRef(map);
        m_Pinned.push_back(map);
        return map;
    }
    // A plot whose estate item holds `wert`; no item when `wert` is negative.
    ERBSNKBBW2* Plot(int art, int sonst, double wert) {
        auto* g = Pin(new ERBSNKBBW2(&m_Db));
        kvtest::Setze(g->m_ArtDesGrundstuecks, art);
        kvtest::Setze(g->m_SonstigeAngaben, sonst);
        if (wert >= 0) {
            auto* item = Pin(new ERBVermoegensgegenstand(&m_Db));
            item->m_Wert = wert;
            g->m_odERBVermoegensgegenstand.SetReference(item);
        }
        return g;
    }
    std::vector<MapBase*> m_Pinned;
};

TEST_F(NetAssetValue, LinkedPlotsReplaceTheirLinesOnly) {
    ERBSNKSW2009 sw(&m_Db);
    sw.m_BebautGrundstStBilanz = 77;
    sw.m_UnbebautGrundstBewG = 11;  // no plot of this kind: stays as entered
    sw.m_ErbbaurechtBewG = 22;
    sw.m_FremdGrundBewG = 33;
    sw.m_objSetERBSNKBBW2.Append(Plot(16, 0, 100000));
    sw.m_objSetERBSNKBBW2.Append(Plot(16, 0, 50000));
    sw.m_objSetERBSNKBBW2.Append(Plot(4096, 1, 999));     // no known special case: ignored
    sw.m_objSetERBSNKBBW2.Append(Plot(4096, 32768, -1));  // counts, without item: 0
    EXPECT_EQ(sw.BerechnenInlBetriebsgrundstuecke(), 1);
    EXPECT_DOUBLE_EQ(sw.m_BebautGrundstBewG, 150000);
    EXPECT_EQ(sw.m_AnzBebautGrundst, 2);
    EXPECT_DOUBLE_EQ(sw.m_BebautGrundstStBilanz, 77);
    EXPECT_DOUBLE_EQ(sw.m_UnbebautGrundstBewG, 11);
    EXPECT_DOUBLE_EQ(sw.m_ErbbaurechtBewG, 22);
    EXPECT_EQ(sw.m_AnzErbbaurecht, 0);
    EXPECT_DOUBLE_EQ(sw.m_FremdGrundBewG, 0);
    EXPECT_EQ(sw.m_AnzFremdGrund, 1);
}

TEST_F(NetAssetValue, SpecialBusinessPlotsAtTheirItemValues) {
    ERBSNKSW2009 sw(&m_Db);
    sw.m_SBVGrundstuecke = 5;
    EXPECT_EQ(sw.BerechnenGrundstueckeSBV(), 1);
    EXPECT_DOUBLE_EQ(sw.m_SBVGrundstuecke, 5);  // empty set: entered value stands
    sw.m_objSetERBSNKBBW2SBV.Append(Plot(1, 0, 1200));
    sw.m_objSetERBSNKBBW2SBV.Append(Plot(16, 0, 800));
    EXPECT_EQ(sw.BerechnenGrundstueckeSBV(), 1);
    EXPECT_DOUBLE_EQ(sw.m_SBVGrundstuecke, 2000);
}

// 10 + 20 + 5 - 8 - 2 = 25.
TEST_F(NetAssetValue, SpecialBusinessAssets) {
    ERBSNKSW2009 sw(&m_Db);
    sw.m_SBVBeteiligungen = 10;
    sw.m_SBVGrundstuecke = 20;
    sw.m_SBVUebrigeWG = 5;
    sw.m_SBVVerbindlichkeiten = 8;
    sw.m_SBVUebrigeSchulden = 2;
    EXPECT_EQ(sw.BerechnenSBV(), 1);
    EXPECT_DOUBLE_EQ(sw.m_WertSondervermoegen, 25);
}

TEST_F(NetAssetValue, AllZeroGivesZero) {
    ERBSNKSW2009 sw(&m_Db);
    PtDate d(2010, 6, 30);
    EXPECT_EQ(sw.Berechnen(d), 1);
    EXPECT_DOUBLE_EQ(sw.m_SummeAktivaBewG, 0);
    EXPECT_DOUBLE_EQ(sw.m_ReinvermoegenBewG, 0);
    EXPECT_DOUBLE_EQ(sw.m_Substanzwert, 0);
    EXPECT_DOUBLE_EQ(sw.m_WertSondervermoegen, 0);
    EXPECT_TRUE(sw.GetStatus().ok());
}

// Page sums: intangible 1+2+3 = 6; land 10+20 = 30 (farm part counted); equipment 5; financial
// 7+8 = 15; inventories 4; receivables 6; machinery 100, cash 50: assets 6+30+5+15+4+6+100+50 = 216.
// Debts 16 + 4 = 20; net 196. Year's result 1000 + 80 - 20 = 1060, manual correction 12;
// movements 5 + 3 - 1 = 7; value 196 + 12 + 7 = 215.
TEST_F(NetAssetValue, PagesAddUpToTheValue) {
    ERBSNKSW2009 sw(&m_Db);
    sw.m_FirmenwertBewG = 1;
    sw.m_KonzessionenBewG = 2;
    sw.m_AnzahlungenBewG = 3;
    sw.m_SachanlageLuFBewG = 10;
    sw.m_BebautGrundstBewG = 20;
    sw.m_FahrzeugeBewG = 5;
    sw.m_GenussscheineBewG = 7;
    sw.m_AusleihungenBewG = 8;
    sw.m_WarenBewG = 4;
    sw.m_SteuerAnsprBewG = 6;
    sw.m_MaschinenBewG = 100;
    sw.m_SchecksBewG = 50;
    sw.m_MaschinenStBilanz = 90;  // the tax-balance column makes no value
    sw.m_KapschuldenBewG = 16;
    sw.m_WertberpostBewG = 4;
    sw.m_GewinnVerlust = 1000;
    sw.m_BesAufwendungenBV = 80;
    sw.m_GewinnVerlustAV = 20;
    sw.m_bManuellKorGewinnVerlustZ99 = 1;
    sw.m_KorGewinnVerlustZ99 = 12;
    sw.m_Einlagen = 5;
    sw.m_Kapitalerhoehung = 3;
    sw.m_Entnahmen = 1;
    PtDate d(2010, 6, 30);
    EXPECT_EQ(sw.Berechnen(d), 1);
    EXPECT_DOUBLE_EQ(sw.m_SummeImmateriellBewG, 6);
    EXPECT_DOUBLE_EQ(sw.m_SummeGrundbesitzBewG, 30);
    EXPECT_DOUBLE_EQ(sw.m_SummeFinanzanlagenBewG, 15);
    EXPECT_DOUBLE_EQ(sw.m_SummeAktivaBewG, 216);
    EXPECT_DOUBLE_EQ(sw.m_SummeAktivaStBilanz, 90);
    EXPECT_DOUBLE_EQ(sw.m_SummeSchuldenBewG, 20);
    EXPECT_DOUBLE_EQ(sw.m_ReinvermoegenBewG, 196);
    EXPECT_DOUBLE_EQ(sw.m_KorGewinnVerlustJahr, 1060);
    EXPECT_DOUBLE_EQ(sw.m_KorGewinnVerlustZ99, 12);
    EXPECT_DOUBLE_EQ(sw.m_SummeKapitalbewegungen, 7);
    EXPECT_DOUBLE_EQ(sw.m_Substanzwert, 215);
}

struct TageCase {
    const char* name;
    PtDate abschluss, stichtag;
    long tageVorher;
    bool manuell;
    double korrekturVorher;
    long tage;
    double korrektur;  // days x 36000 / 360 = days x 100, unless entered by hand
};
KV_PRINT_CASE_BY_NAME(TageCase)

const TageCase kTageCases[] = {
    // 31.12.2009 to 30.06.2010: 181 days.
    {"HalfYear", PtDate(2009, 12, 31), PtDate(2010, 6, 30), 0, false, 0, 181, 18100},
    // 31.12.2009 to 31.03.2011: 455 days, capped at 360: the whole year's result.
    {"MoreThan360DaysCapped", PtDate(2009, 12, 31), PtDate(2011, 3, 31), 0, false, 0, 360, 36000},
    // 31.12.2009 to 01.12.2009: -30 days, a correction of the opposite sign.
    {"ValuationBeforeClosing", PtDate(2009, 12, 31), PtDate(2009, 12, 1), 0, false, 0, -30, -3000},
    // Empty valuation date: the stored count (45) stands; the correction follows it.
    {"EmptyDateKeepsCount", PtDate(2009, 12, 31), PtDate(), 45, false, 0, 45, 4500},
    {"EmptyClosingKeepsCount", PtDate(), PtDate(2010, 6, 30), 45, false, 0, 45, 4500},
    // Entered by hand: neither changes.
    {"ManualKeepsBoth", PtDate(2009, 12, 31), PtDate(2010, 6, 30), 7, true, 123, 7, 123},
};

class CarryForward : public TempDbTest, public ::testing::WithParamInterface<TageCase> {};

KV_TEST_P(CarryForward, DaysToTheValuationDate) {
    const TageCase& c = GetParam();
    ERBSNKSW2009 sw(&m_Db);
    sw.m_GewinnVerlust = 36000;
    sw.m_Abschlusszeitpunkt = c.abschluss;
    sw.m_lAnzahlTage = c.tageVorher;
    sw.m_bManuellKorGewinnVerlustZ99 = c.manuell ? 1 : 0;
    sw.m_KorGewinnVerlustZ99 = c.korrekturVorher;
    PtDate d = c.stichtag;
    EXPECT_EQ(sw.BerechnenS4(d), 1);
    EXPECT_EQ(sw.m_lAnzahlTage, c.tage);
    EXPECT_DOUBLE_EQ(sw.m_KorGewinnVerlustZ99, c.korrektur);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, CarryForward, kvtest::ValuesIn(kTageCases), kvtest::ByName());

// 40 days x 1000 / 360 = 111.11 -> 111 (commercial rounding).
TEST_F(NetAssetValue, CorrectionRoundedCommercially) {
    ERBSNKSW2009 sw(&m_Db);
    sw.m_GewinnVerlust = 1000;
    sw.m_lAnzahlTage = 40;
    PtDate leer;
    sw.BerechnenS4(leer);
    EXPECT_DOUBLE_EQ(sw.m_KorGewinnVerlustZ99, 111);
}

// Amount 9 and 96 hold the same member: a store writes both, a load keeps 96.
TEST_F(NetAssetValue, SpecialAssetValueStoredTwice) {
    {
        ERBSNKSW2009 sw(&m_Db);
        sw.m_SBVUebrigeWG = 300;
        PtDate leer;
        sw.Berechnen(leer);
        RoundTrip(sw, "sw");
    }
    auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("sw"));
    ASSERT_NE(obj, nullptr);
    EXPECT_DOUBLE_EQ(obj->GetBetrag(9), 300);
    EXPECT_DOUBLE_EQ(obj->GetBetrag(96), 300);
    ERBSNKSW2009 back(obj, 1);
    obj->SetBetrag(9, 1);
    obj->SetBetrag(96, 2);
    EXPECT_EQ(back.RefreshMap(), 0);
    EXPECT_DOUBLE_EQ(back.m_WertSondervermoegen, 2);
    back.m_WertSondervermoegen = 5;
    back.StoreMap(1, 0);
    EXPECT_DOUBLE_EQ(obj->GetBetrag(9), 5);
    EXPECT_DOUBLE_EQ(obj->GetBetrag(96), 5);
}

TEST_F(NetAssetValue, LoadKeepsHandEnteredCorrectionAndRecomputesOtherwise) {
    for (int manuell : {1, 0}) {
        {
            ERBSNKSW2009 sw(&m_Db);
            sw.m_GewinnVerlust = 36000;
            sw.m_lAnzahlTage = 10;
            sw.m_bManuellKorGewinnVerlustZ99 = static_cast<unsigned short>(manuell);
            sw.m_KorGewinnVerlustZ99 = 5;
            RoundTrip(sw, "sw");
        }
        ERBSNKSW2009 back(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("sw")), 1);
        EXPECT_EQ(back.m_lAnzahlTage, 10);
        // by hand: as entered; else 10 days x 36000 / 360
        EXPECT_DOUBLE_EQ(back.m_KorGewinnVerlustZ99, manuell ? 5 : 1000);
    }
}

// A linked plot that cannot be read stops the computation: the land line keeps its entered value,
// no value is built on the gap, and the record says why.
TEST_F(NetAssetValue, UnreadablePlotStopsTheComputation) {
    PtOid oid = 0, plotOid = 0;
    {
        ERBSNKSW2009 sw(&m_Db);
        sw.m_BebautGrundstBewG = 77;
        sw.m_SchecksBewG = 10;
        ERBSNKBBW2* plot = Plot(16, 0, 5);
        plotOid = plot->GetObject()->GetOid();
        sw.m_objSetERBSNKBBW2.Append(plot);
        sw.m_objSetERBSNKBBW2.StoreSet();
        RoundTrip(sw, "sw");
        oid = m_Db.GetRoot("sw")->GetOid();
    }
    for (auto it = m_Pinned.rbegin(); it != m_Pinned.rend(); ++it) MapBase::ReleaseLayerRef(*it);
    m_Pinned.clear();
    kvtest::ScopedFaultyStorage faults;
    faults.FailRecord(plotOid, kOdbIoError);
    Reopen();
    auto* obj = dynamic_cast<StFormularDimension*>(m_Db.Get(oid));
    ASSERT_NE(obj, nullptr);
    ERBSNKSW2009 sw(obj, 1);
    EXPECT_EQ(sw.GetStatus().code, bv::kBeteiligungLesefehler);
    EXPECT_DOUBLE_EQ(sw.m_BebautGrundstBewG, 77);
    EXPECT_DOUBLE_EQ(sw.m_Substanzwert, 0);  // not built on the gap
    PtDate d(2010, 6, 30);
    EXPECT_EQ(sw.Berechnen(d), 0);
}

TEST_F(NetAssetValue, DummiesAndFlagResetLeaveTheLinksAlone) {
    ERBSNKSW2009 sw(&m_Db);
    sw.m_objSetERBSNKBBW2.Append(Plot(16, 0, 5));
    sw.CreateDummyObject();
    EXPECT_EQ(sw.m_objSetERBSNKBBW2.GetNum(), 1);
    EXPECT_EQ(sw.m_objSetERBSNKBV2009PersG.GetNum(), 0);  // no first element made
    EXPECT_EQ(sw.ResetMapFlags(0xFFFF), -1);              // the record keeps no member list
    EXPECT_EQ(sw.m_objSetERBSNKBBW2.GetNum(), 1);
    // the set factories give no record for a deleted object
    sw.GetObject()->SetMarker(1);
    ERBSNKSW2009Set set;
    EXPECT_EQ(set.CreateMapForDimension(sw.GetObject()), nullptr);
    ERBSNKSW2009QOnDemand ref;
    EXPECT_EQ(ref.CreateMapForDimension(sw.GetObject()), nullptr);
    sw.GetObject()->SetMarker(0);
}

TEST_F(NetAssetValue, UnboundRecordAnswersMinusOne) {
    ERBSNKSW2009 sw;
    EXPECT_EQ(sw.RefreshMap(), -1);
    EXPECT_EQ(sw.LoadAllMap(), -1);
    EXPECT_EQ(sw.StoreMap(1, 0), -1);
    EXPECT_EQ(sw.ResetMapFlags(0), -1);
}

TEST_F(NetAssetValue, DataListNamesTheTwiceStoredMemberTwice) {
    ERBSNKSW2009 sw(&m_Db);
    SteuernDatenListe list;
    sw.GetDatenListe(&list, true);
    int fields = 0, twice = 0;
    std::vector<std::string> labels;
    for (int i = 0; i < list.GetCount(); ++i) {
        auto* e = static_cast<SteuernDatenListEntry*>(list.GetAt(i));
        if (auto* rel = dynamic_cast<SteuernDatenListObjectBeziehungEntry*>(e)) {
            labels.push_back(rel->m_Label.Str());
            EXPECT_EQ(rel->m_nTyp, STDLE_REFSET);
        } else if (auto* f = dynamic_cast<SteuernDatenListFieldEntry*>(e); f && labels.empty()) {
            ++fields;
            if (f->m_Name.Str() == "m_WertSondervermoegen") ++twice;
        }
    }
    EXPECT_EQ(fields, 127);  // 4 ints, 1 long, 9 texts, 112 amounts, 1 date
    EXPECT_EQ(twice, 2);
    const std::vector<std::string> expected = {"ERBSNKBBW2Set", "ERBSNKBV2009Set", "ERBSNKBV2009Set", "ERBSNKBBW2Set", "ERBSNKBV2009Set"};
    EXPECT_EQ(labels, expected);
}

}  // namespace
