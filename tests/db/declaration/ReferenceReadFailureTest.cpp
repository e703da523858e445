// A single reference whose record cannot be read (busy file, I/O error, damaged record) is never
// taken for an empty one: the operation that follows it fails with the read status, and nothing is
// changed or stored on the strength of it. Once the record reads again, the same operation gives
// the result worked out by hand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ERBAnteilEx.h"
#include "ERBLaFo.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKKapFord.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"

namespace {

struct ReadFault {
    const char* name;
    OdbError code;
};

// The stored declaration: one heir with the whole estate (1/1); the funeral-cost item the
// alternative starts with (the euro lump sum of § 10 Abs. 5 Nr. 3 ErbStG, 10,300); a farm whose
// item holds 50,000 and whose own value is 80,000; a claim and a plot with an item each.
class ReferenceReadFailureTest : public TempDbTest, public ::testing::WithParamInterface<ReadFault> {
protected:
    void SetUp() override {
        TempDbTest::SetUp();
        ERBStErklAlternative alt(&m_Db);
        MapBase* m = nullptr;
        ASSERT_EQ(alt.m_objSetERBErben.CreateNewMap(m, true, false), 0);
        auto* erbe = static_cast<ERBErben*>(m);
        erbe->m_Name = "Berger";
        erbe->m_nZaehler = 1;
        erbe->m_nNenner = 1;

        auto neuesItem = [&](const char* name, double wert) {
            MapBase* i = nullptr;
            EXPECT_EQ(alt.m_objSetERBVermoegensgegenstand.CreateNewMap(i, true, false), 0);
            auto* item = static_cast<ERBVermoegensgegenstand*>(i);
            item->m_Bezeichnung = name;
            item->m_Wert = wert;
            return item;
        };
        ASSERT_EQ(alt.m_objSetERBLaFo.CreateNewMap(m, true, false), 0);
        auto* hof = static_cast<ERBLaFo*>(m);
        hof->m_GemeinerWertSelbstermittelt = 80000;
        hof->m_odERBVermoegensgegenstand.SetReference(neuesItem("Hof", 50000));
        ASSERT_EQ(alt.m_objSetERBKapFord.CreateNewMap(m, true, false), 0);
        auto* forderung = static_cast<ERBSNKKapFord*>(m);
        forderung->m_Bezeichnung = "Darlehen an Nachbarn";
        forderung->m_odERBVermoegensgegenstand.SetReference(neuesItem("Forderung", 1234));
        ASSERT_EQ(alt.m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
        auto* plot = static_cast<ERBSNKBBW2*>(m);
        plot->m_odERBVermoegensgegenstand.SetReference(neuesItem("Grundstück", 250000));

        alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& item) {
            alt.DivideVGtoErben(&item);
            item.Calc();
        });
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        Save();
        m_Alt = alt.GetObject()->GetOid();
        m_Erbe = erbe->GetObject()->GetOid();
        ERBVermoegensgegenstand* kosten = nullptr;
        ASSERT_EQ(alt.m_pobjERBSt1->m_odErbfallkosten.GetReferenz(kosten), 0);
        ASSERT_NE(kosten, nullptr);
        ASSERT_DOUBLE_EQ(kosten->m_Wert, 15000);
        m_Kosten = kosten->GetObject()->GetOid();
        alt.m_pobjERBSt1->m_odErbfallkosten.Unget(kosten);
        m_Hof = OidVon(hof->m_odERBVermoegensgegenstand);
        ERBVermoegensgegenstand* hofItem = nullptr;
        ASSERT_EQ(hof->m_odERBVermoegensgegenstand.GetReferenz(hofItem), 0);
        m_HofAnteil = hofItem->m_objSetERBAnteil.GetEintrag()->Elements().GetOidAt(0);
        hof->m_odERBVermoegensgegenstand.Unget(hofItem);
        m_Forderung = OidVon(forderung->m_odERBVermoegensgegenstand);
        m_Grundstueck = OidVon(plot->m_odERBVermoegensgegenstand);
        m_Anteile = erbe->m_objSetERBAnteil.GetNum();
        ASSERT_EQ(m_Anteile, 4);
    }

    static PtOid OidVon(ERBVermoegensgegenstandQOnDemand& ref) { return ref.GetEintrag()->Elements().GetOidAt(0); }

    // The declaration as stored; from now on every read of `record` fails.
    std::unique_ptr<ERBStErklAlternative> OeffneMitFehler(kvtest::ScopedFaultyStorage& faults, PtOid record) {
        Reopen();
        auto alt = Oeffne();
        faults.FailRecord(record, GetParam().code);
        return alt;
    }
    std::unique_ptr<ERBStErklAlternative> Oeffne() {
        return std::make_unique<ERBStErklAlternative>(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(m_Alt)));
    }

    // The stored value of an item, read after the file is reopened (the maps of the test are
    // gone before: they belong to the closed file).
    double GespeicherterWert(PtOid item) {
        GetGlobalStoreList()->Clear();
        Reopen();
        ERBVermoegensgegenstand map(dynamic_cast<StFormularDimension*>(m_Db.Get(item)), 1);
        return map.m_Wert;
    }

    template <class Rec, class SetT>
    static Rec* Erstes(SetT& set) {
        Rec* rec = nullptr;
        EXPECT_EQ(set.Get(rec, 0), 0);
        return rec;
    }

    // Saves after the failed step. A file in which a damaged record was met is never written, so
    // there the save is refused; else it writes whatever is in the store list.
    void SpeichernNachFehler() {
        const benvar::Status st = GetGlobalStoreList()->Store();
        if (GetParam().code == kOdbDamaged)
            EXPECT_FALSE(st.ok());
        else
            EXPECT_TRUE(st.ok()) << st.message;
    }

    void ErwarteLesefehler(const benvar::Status& st) {
        EXPECT_EQ(st.code, GetParam().code);
        EXPECT_NE(st.message.find("nicht gelesen"), std::string::npos) << st.message;
    }

    PtOid m_Alt = 0, m_Erbe = 0, m_Kosten = 0, m_Hof = 0, m_HofAnteil = 0, m_Forderung = 0, m_Grundstueck = 0;
    int m_Anteile = 0;
};

KV_TEST_P(ReferenceReadFailureTest, HoldCarriesTheReadError) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, m_Kosten);
    auto held = alt->m_pobjERBSt1->m_odErbfallkosten.Fetch();
    EXPECT_FALSE(held);
    EXPECT_TRUE(held.Lesefehler());
    EXPECT_EQ(held.Code(), kMapSetLesefehler);
    EXPECT_EQ(held.GetStatus().code, GetParam().code);
    held = alt->m_pobjERBSt1->m_odHausrat.Fetch();
    EXPECT_FALSE(held) << "an empty reference holds nothing";
    EXPECT_FALSE(held.Lesefehler()) << "and is no read error";

    faults.Clear();
    held = alt->m_pobjERBSt1->m_odErbfallkosten.Fetch();
    ASSERT_TRUE(held);
    EXPECT_FALSE(held.Lesefehler());
    EXPECT_DOUBLE_EQ(held->m_Wert, 15000);
}

// Funeral costs of 20,000 are more than the lump sum of 10,300 (§ 10 Abs. 5 Nr. 3 ErbStG): the
// item takes 20,000, but only when it can be read.
KV_TEST_P(ReferenceReadFailureTest, FuneralCostsAreNotWrittenFromAFailedRead) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, m_Kosten);
    ERBSt1* st1 = alt->m_pobjERBSt1;
    st1->m_Bestattungskosten = 20000;
    benvar::Status st;
    EXPECT_EQ(st1->Berechnen(1, 0.0, st), kMapSetLesefehler);
    ErwarteLesefehler(st);
    EXPECT_EQ(st1->Berechnen(1, 0.0), 1) << "the form's call keeps its result";
    faults.Clear();
    ASSERT_EQ(alt->StoreMap(1, 0), 0);  // the form stores the declaration after it
    SpeichernNachFehler();
    alt.reset();
    EXPECT_DOUBLE_EQ(GespeicherterWert(m_Kosten), 15000) << "the item keeps its stored value";

    alt = Oeffne();
    alt->m_pobjERBSt1->m_Bestattungskosten = 20000;
    ASSERT_EQ(alt->m_pobjERBSt1->Berechnen(1, 0.0, st), 0) << st.message;
    Save();
    alt.reset();
    EXPECT_DOUBLE_EQ(GespeicherterWert(m_Kosten), 20000);
}

// The farm's own value (80,000) goes to its item (50,000) only when the item can be read.
KV_TEST_P(ReferenceReadFailureTest, FarmValueIsNotHandedToAnUnreadableItem) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, m_Hof);
    ERBLaFo* hof = Erstes<ERBLaFo>(alt->m_objSetERBLaFo);
    ASSERT_NE(hof, nullptr);
    benvar::Status st;
    EXPECT_EQ(hof->Berechnen(st), kMapSetLesefehler);
    ErwarteLesefehler(st);
    alt->m_objSetERBLaFo.Unget(hof);
    faults.Clear();
    ASSERT_EQ(alt->StoreMap(1, 0), 0);
    SpeichernNachFehler();
    alt.reset();
    EXPECT_DOUBLE_EQ(GespeicherterWert(m_Hof), 50000);

    alt = Oeffne();
    hof = Erstes<ERBLaFo>(alt->m_objSetERBLaFo);
    ASSERT_EQ(hof->Berechnen(st), 0) << st.message;
    alt->m_objSetERBLaFo.Unget(hof);
    ASSERT_EQ(alt->StoreMap(1, 0), 0);
    Save();
    alt.reset();
    EXPECT_DOUBLE_EQ(GespeicherterWert(m_Hof), 80000);
}

// The claim's value goes to its item only when the item can be read; the record says why not.
KV_TEST_P(ReferenceReadFailureTest, ClaimReportsItsUnreadableItem) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, m_Forderung);
    ERBSNKKapFord* forderung = Erstes<ERBSNKKapFord>(alt->m_objSetERBKapFord);
    ASSERT_NE(forderung, nullptr);
    forderung->m_WertManuell = 5000;
    forderung->Calc(PtDate(2023, 9, 14));
    ErwarteLesefehler(forderung->m_Lesefehler);
    alt->m_objSetERBKapFord.Unget(forderung);
    faults.Clear();
    ASSERT_EQ(alt->StoreMap(1, 0), 0);
    SpeichernNachFehler();
    alt.reset();
    EXPECT_DOUBLE_EQ(GespeicherterWert(m_Forderung), 1234);
}

// An heir's other acquisitions are summed from its shares' items: an unreadable item fails the
// sum, the heir keeps its figures.
KV_TEST_P(ReferenceReadFailureTest, OtherAcquisitionsAreNotSummedWithoutAnItem) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, m_Kosten);
    ERBErben* erbe = Erstes<ERBErben>(alt->m_objSetERBErben);
    ASSERT_NE(erbe, nullptr);
    erbe->m_ErwerbVermaechtnis = 77;
    erbe->m_ErwerbZugDritter = 88;
    EXPECT_EQ(erbe->CalcSonstigeErwerbe(), kMapSetLesefehler);
    EXPECT_DOUBLE_EQ(erbe->m_ErwerbVermaechtnis, 77);
    EXPECT_DOUBLE_EQ(erbe->m_ErwerbZugDritter, 88);
    faults.Clear();
    EXPECT_EQ(erbe->CalcSonstigeErwerbe(), 0);
    EXPECT_DOUBLE_EQ(erbe->m_ErwerbZugDritter, 0) << "no contract for a third party";
    alt->m_objSetERBErben.Unget(erbe);
}

// Removing the heir needs every share's item: with one unreadable nothing is removed.
KV_TEST_P(ReferenceReadFailureTest, HeirWithAnUnreadableItemIsNotRemoved) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, m_Kosten);
    ERBErben* erbe = Erstes<ERBErben>(alt->m_objSetERBErben);
    ASSERT_NE(erbe, nullptr);
    EXPECT_EQ(alt->RemoveERBErben(erbe), kMapSetLesefehler);
    EXPECT_EQ(erbe->m_objSetERBAnteil.GetNum(), m_Anteile);
    alt->m_objSetERBErben.Unget(erbe);
    faults.Clear();
    ASSERT_EQ(alt->StoreMap(1, 0), 0);
    SpeichernNachFehler();
    alt.reset();
    GetGlobalStoreList()->Clear();
    Reopen();
    ERBStErklAlternative wieder(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(m_Alt)));
    EXPECT_EQ(wieder.m_objSetERBErben.GetNum(), 1);
    erbe = Erstes<ERBErben>(wieder.m_objSetERBErben);
    ASSERT_NE(erbe, nullptr);
    EXPECT_EQ(erbe->m_objSetERBAnteil.GetNum(), m_Anteile) << "every share survives the next save";
    wieder.m_objSetERBErben.Unget(erbe);
}

// An item divides its value only when it can read the heirs of its shares; else the shares keep
// their values (the heir holds the whole funeral-cost item: 10,300).
KV_TEST_P(ReferenceReadFailureTest, DivisionWithAnUnreadableHeirKeepsTheShares) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, m_Erbe);
    ERBVermoegensgegenstand* kosten = nullptr;
    ASSERT_EQ(alt->m_pobjERBSt1->m_odErbfallkosten.GetReferenz(kosten), 0);
    ASSERT_NE(kosten, nullptr);
    kosten->m_Wert = 99999;
    EXPECT_EQ(kosten->Calc(), kMapSetLesefehler);
    ERBAnteil* anteil = Erstes<ERBAnteil>(kosten->m_objSetERBAnteil);
    ASSERT_NE(anteil, nullptr);
    EXPECT_DOUBLE_EQ(anteil->m_Anteilwert, 15000);
    kosten->m_objSetERBAnteil.Unget(anteil);

    faults.Clear();
    EXPECT_EQ(kosten->Calc(), 0);
    anteil = Erstes<ERBAnteil>(kosten->m_objSetERBAnteil);
    EXPECT_DOUBLE_EQ(anteil->m_Anteilwert, 99999) << "1/1 of the value, in whole euros";
    kosten->m_objSetERBAnteil.Unget(anteil);
    alt->m_pobjERBSt1->m_odErbfallkosten.Unget(kosten);
}

// Dividing an item again while the heir's share in it cannot be read makes no second share for
// the heir beside it.
KV_TEST_P(ReferenceReadFailureTest, DivisionMakesNoSecondShare) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, m_HofAnteil);
    ERBLaFo* hof = Erstes<ERBLaFo>(alt->m_objSetERBLaFo);
    ASSERT_NE(hof, nullptr);
    ERBVermoegensgegenstand* item = nullptr;
    ASSERT_EQ(hof->m_odERBVermoegensgegenstand.GetReferenz(item), 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(alt->DivideVGtoErben(item), kMapSetLesefehler);
    EXPECT_EQ(item->m_objSetERBAnteil.GetNum(), 1);

    faults.Clear();
    EXPECT_EQ(alt->DivideVGtoErben(item), 0);
    EXPECT_EQ(item->m_objSetERBAnteil.GetNum(), 1) << "the heir keeps its one share";
    hof->m_odERBVermoegensgegenstand.Unget(item);
    alt->m_objSetERBLaFo.Unget(hof);
}

// A contract for a third party leaves the heir one share at 100 %: with the heir's share
// unreadable no share is removed and none is made.
KV_TEST_P(ReferenceReadFailureTest, ContractForAThirdPartyChangesNoShareWhenOneCannotBeRead) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, m_HofAnteil);
    ERBErben* erbe = Erstes<ERBErben>(alt->m_objSetERBErben);
    ERBLaFo* hof = Erstes<ERBLaFo>(alt->m_objSetERBLaFo);
    ASSERT_TRUE(erbe && hof);
    ERBVermoegensgegenstand* item = nullptr;
    ASSERT_EQ(hof->m_odERBVermoegensgegenstand.GetReferenz(item), 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->DoVertragZugDritter(erbe), kMapSetLesefehler);
    EXPECT_EQ(item->m_objSetERBAnteil.GetNum(), 1);

    faults.Clear();
    EXPECT_EQ(item->DoVertragZugDritter(erbe), 0);
    ASSERT_EQ(item->m_objSetERBAnteil.GetNum(), 1);
    ERBAnteil* anteil = Erstes<ERBAnteil>(item->m_objSetERBAnteil);
    ASSERT_NE(anteil, nullptr);
    EXPECT_DOUBLE_EQ(anteil->m_Anteilprozent, 100);
    item->m_objSetERBAnteil.Unget(anteil);
    hof->m_odERBVermoegensgegenstand.Unget(item);
    alt->m_objSetERBLaFo.Unget(hof);
    alt->m_objSetERBErben.Unget(erbe);
}

// Whether the heir holds a share in the farm item (1/1 of 50,000: a share by quota, answer 2)
// is no "no share" while that share cannot be read.
KV_TEST_P(ReferenceReadFailureTest, ShareQuestionReportsAnUnreadableShare) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, m_HofAnteil);
    ERBErben* erbe = Erstes<ERBErben>(alt->m_objSetERBErben);
    ERBLaFo* hof = Erstes<ERBLaFo>(alt->m_objSetERBLaFo);
    ASSERT_TRUE(erbe && hof);
    ERBVermoegensgegenstand* item = nullptr;
    ASSERT_EQ(hof->m_odERBVermoegensgegenstand.GetReferenz(item), 0);
    ASSERT_NE(item, nullptr);
    double wert = -1;
    EXPECT_EQ(item->IsSonstigerErwerb(erbe, wert), kMapSetLesefehler);
    EXPECT_DOUBLE_EQ(wert, 0);

    faults.Clear();
    EXPECT_EQ(item->IsSonstigerErwerb(erbe, wert), 2) << "100 % equals the quota 1/1";
    EXPECT_DOUBLE_EQ(wert, 50000);
    hof->m_odERBVermoegensgegenstand.Unget(item);
    alt->m_objSetERBLaFo.Unget(hof);
    alt->m_objSetERBErben.Unget(erbe);
}

// Removing the plot's share needs the heir's other shares read: with the farm share unreadable
// the heir walk cannot tell where the plot's share stands, so nothing is removed at either end.
KV_TEST_P(ReferenceReadFailureTest, ShareIsNotRemovedPastAnUnreadableShare) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, m_HofAnteil);
    ERBErben* erbe = Erstes<ERBErben>(alt->m_objSetERBErben);
    ERBSNKBBW2* plot = Erstes<ERBSNKBBW2>(alt->m_objSetERBBBW2);
    ASSERT_TRUE(erbe && plot);
    ERBVermoegensgegenstand* item = nullptr;
    ASSERT_EQ(plot->m_odERBVermoegensgegenstand.GetReferenz(item), 0);
    ASSERT_NE(item, nullptr);
    ERBAnteil* anteil = Erstes<ERBAnteil>(item->m_objSetERBAnteil);
    ASSERT_NE(anteil, nullptr);

    EXPECT_EQ(erbe->RemoveERBAnteil(anteil), kMapSetLesefehler) << "not -1, \"no such share\"";
    EXPECT_EQ(erbe->m_objSetERBAnteil.GetNum(), m_Anteile);
    EXPECT_EQ(anteil->Remove(), kMapSetLesefehler);
    EXPECT_EQ(item->m_objSetERBAnteil.GetNum(), 1) << "the plot keeps its share";
    EXPECT_EQ(erbe->m_objSetERBAnteil.GetNum(), m_Anteile) << "the heir keeps every share";
    ASSERT_NE(anteil->GetObject(), nullptr);
    EXPECT_FALSE(anteil->GetObject()->IsDeleted());
    item->m_objSetERBAnteil.Unget(anteil);

    ERBLaFo* hof = Erstes<ERBLaFo>(alt->m_objSetERBLaFo);
    ERBVermoegensgegenstand* hofItem = nullptr;
    ASSERT_EQ(hof->m_odERBVermoegensgegenstand.GetReferenz(hofItem), 0);
    ASSERT_NE(hofItem, nullptr);
    anteil = Erstes<ERBAnteil>(item->m_objSetERBAnteil);
    EXPECT_EQ(hofItem->RemoveERBAnteil(anteil), kMapSetLesefehler) << "the farm's one share cannot be read";
    item->m_objSetERBAnteil.Unget(anteil);
    hof->m_odERBVermoegensgegenstand.Unget(hofItem);
    alt->m_objSetERBLaFo.Unget(hof);

    faults.Clear();
    ASSERT_EQ(alt->StoreMap(1, 0), 0);
    SpeichernNachFehler();
    plot->m_odERBVermoegensgegenstand.Unget(item);
    alt->m_objSetERBBBW2.Unget(plot);
    alt->m_objSetERBErben.Unget(erbe);
    alt.reset();
    GetGlobalStoreList()->Clear();
    Reopen();
    ERBStErklAlternative wieder(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(m_Alt)));
    erbe = Erstes<ERBErben>(wieder.m_objSetERBErben);
    ASSERT_NE(erbe, nullptr);
    EXPECT_EQ(erbe->m_objSetERBAnteil.GetNum(), m_Anteile) << "every share survives the next save";
    wieder.m_objSetERBErben.Unget(erbe);
}

// Dividing the farm item (50,000) between Berger and a second heir, 1/2 each, needs both heirs:
// with the second unreadable, Berger's share keeps its 100 % and nothing is stored.
KV_TEST_P(ReferenceReadFailureTest, DivisionWithOneUnreadableHeirChangesNoShare) {
    PtOid zweiter = 0;
    {
        Reopen();
        auto alt = Oeffne();
        ERBErben* erbe = Erstes<ERBErben>(alt->m_objSetERBErben);
        ASSERT_NE(erbe, nullptr);
        erbe->m_nNenner = 2;
        erbe->StoreMap(0, 0);
        alt->m_objSetERBErben.Unget(erbe);
        MapBase* m = nullptr;
        ASSERT_EQ(alt->m_objSetERBErben.CreateNewMap(m, true, false), 0);
        auto* adler = static_cast<ERBErben*>(m);
        adler->m_Name = "Adler";
        adler->m_nZaehler = 1;
        adler->m_nNenner = 2;
        ASSERT_EQ(alt->StoreMap(1, 0), 0);
        Save();
        zweiter = adler->GetObject()->GetOid();
    }
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, zweiter);
    ERBLaFo* hof = Erstes<ERBLaFo>(alt->m_objSetERBLaFo);
    ASSERT_NE(hof, nullptr);
    ERBVermoegensgegenstand* item = nullptr;
    ASSERT_EQ(hof->m_odERBVermoegensgegenstand.GetReferenz(item), 0);
    ASSERT_NE(item, nullptr);
    const int vorher = GetGlobalStoreList()->GetCount();
    EXPECT_EQ(alt->DivideVGtoErben(item), kMapSetLesefehler);
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), vorher) << "nothing joins the store list";
    ASSERT_EQ(item->m_objSetERBAnteil.GetNum(), 1);
    ERBAnteil* anteil = Erstes<ERBAnteil>(item->m_objSetERBAnteil);
    ASSERT_NE(anteil, nullptr);
    EXPECT_DOUBLE_EQ(anteil->m_Anteilprozent, 100);
    EXPECT_DOUBLE_EQ(anteil->m_Anteilwert, 50000);
    item->m_objSetERBAnteil.Unget(anteil);

    faults.Clear();
    EXPECT_EQ(alt->DivideVGtoErben(item), 0);
    ASSERT_EQ(item->m_objSetERBAnteil.GetNum(), 2) << "one share for each heir";
    anteil = Erstes<ERBAnteil>(item->m_objSetERBAnteil);
    ASSERT_NE(anteil, nullptr);
    EXPECT_DOUBLE_EQ(anteil->m_Anteilprozent, 50);
    EXPECT_DOUBLE_EQ(anteil->m_Anteilwert, 25000) << "50,000 x 50 / 100";
    item->m_objSetERBAnteil.Unget(anteil);
    hof->m_odERBVermoegensgegenstand.Unget(item);
    alt->m_objSetERBLaFo.Unget(hof);
}

// The fee-basis list of separately valued items is never handed on incomplete.
KV_TEST_P(ReferenceReadFailureTest, FeeBasisListIsRefusedNotShortened) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, m_Grundstueck);
    std::vector<ERBVermoegensgegenstand*> items;
    benvar::Status st;
    EXPECT_EQ(alt->GetGGWsFeststellung(items, st), kMapSetLesefehler);
    EXPECT_EQ(st.code, GetParam().code);

    faults.Clear();
    items.clear();
    ASSERT_EQ(alt->GetGGWsFeststellung(items, st), 0) << st.message;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->m_Bezeichnung, PtString("Grundstück"));
}

// A 2009 business valued by the base-value rule at 70,000 hands that value to its item (here the
// farm's, holding 50,000) only when the item can be read; else the valuation is not done and says
// why, and the item keeps 50,000.
KV_TEST_P(ReferenceReadFailureTest, BusinessValueIsNotHandedToAnUnreadableItem) {
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    auto alt = Oeffne();
    ERBLaFo* hof = Erstes<ERBLaFo>(alt->m_objSetERBLaFo);
    ASSERT_NE(hof, nullptr);
    auto item = hof->m_odERBVermoegensgegenstand.Fetch();
    ASSERT_TRUE(item);
    MapBase* m = nullptr;
    ASSERT_EQ(alt->m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
    auto* betrieb = static_cast<ERBSNKBV2009*>(m);
    kvtest::Setze(betrieb->m_objERBSNKBasiswert.m_bBasiswertregelung, 1);
    betrieb->m_objERBSNKBasiswert.m_Basiswert = 70000;
    betrieb->m_odERBVermoegensgegenstand.SetReference(item.get());
    item.Reset();
    alt->m_objSetERBLaFo.Unget(hof);
    ASSERT_EQ(alt->StoreMap(1, 0), 0);
    Save();
    alt.reset();
    Reopen();
    alt = Oeffne();
    faults.FailRecord(m_Hof, GetParam().code);

    betrieb = Erstes<ERBSNKBV2009>(alt->m_objSetERBSNKBV2009);
    ASSERT_NE(betrieb, nullptr);
    EXPECT_EQ(betrieb->Berechnen(), 0) << "not done";
    ErwarteLesefehler(betrieb->m_Lesefehler);

    faults.Clear();
    EXPECT_EQ(betrieb->Berechnen(), 1) << betrieb->m_Lesefehler.message;
    EXPECT_TRUE(betrieb->m_Lesefehler.ok());
    auto gelesen = betrieb->m_odERBVermoegensgegenstand.Fetch();
    ASSERT_TRUE(gelesen);
    EXPECT_DOUBLE_EQ(gelesen->m_Wert, 70000);
    gelesen.Reset();
    alt->m_objSetERBSNKBV2009.Unget(betrieb);
}

// A share whose extension (its heir and item) cannot be read is not a share of nobody: the walks
// over it fail with the read error instead of handing out the share without its extension, and
// the item is not recomputed without it. Once the extension reads again, so does the share.
KV_TEST_P(ReferenceReadFailureTest, ShareWithAnUnreadableExtensionIsNotAShareOfNobody) {
    PtOid ex = 0;
    {
        ERBAnteil share(dynamic_cast<StFormularDimension*>(m_Db.Get(m_HofAnteil)), 1);
        ASSERT_NE(share.m_pobjERBAnteilEx, nullptr);
        ex = share.m_pobjERBAnteilEx->GetObject()->GetOid();
    }
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, ex);
    ERBErben* erbe = Erstes<ERBErben>(alt->m_objSetERBErben);
    ASSERT_NE(erbe, nullptr);
    int ohneErweiterung = 0;
    auto zaehle = [&](ERBAnteil& share) { ohneErweiterung += share.m_pobjERBAnteilEx ? 0 : 1; };
    EXPECT_EQ(erbe->m_objSetERBAnteil.ForEach(zaehle), kMapSetLesefehler);
    EXPECT_EQ(erbe->m_objSetERBAnteil.ReadEach(zaehle), kMapSetLesefehler);
    EXPECT_EQ(ohneErweiterung, 0);
    EXPECT_NE(erbe->m_objSetERBAnteil.GetReadError().message.find("nicht gelesen"), std::string::npos)
        << erbe->m_objSetERBAnteil.GetReadError().message;
    // one sentence, one full stop, whatever the storage's reason says
    EXPECT_EQ(erbe->m_objSetERBAnteil.GetReadError().message.find(".."), std::string::npos)
        << erbe->m_objSetERBAnteil.GetReadError().message;
    ERBVermoegensgegenstand* hofItem = nullptr;
    alt->m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& item) {
        if (item.GetObject()->GetOid() == m_Hof) hofItem = &item;
    });
    ASSERT_NE(hofItem, nullptr);
    EXPECT_EQ(hofItem->Calc(), kMapSetLesefehler);
    // A record over the share made by hand says what it lacks, and a refresh finds the part once
    // it reads again.
    ERBAnteil direkt(dynamic_cast<StFormularDimension*>(m_Db.Get(m_HofAnteil)), 1);
    EXPECT_TRUE(direkt.HasUnreadablePart());
    EXPECT_EQ(direkt.m_pobjERBAnteilEx, nullptr);

    faults.Clear();
    direkt.RefreshMap();
    EXPECT_FALSE(direkt.HasUnreadablePart());
    EXPECT_NE(direkt.m_pobjERBAnteilEx, nullptr);
    int anteile = 0;
    EXPECT_EQ(erbe->m_objSetERBAnteil.ForEach([&](ERBAnteil& share) {
        ++anteile;
        zaehle(share);
    }),
              0);
    EXPECT_EQ(anteile, m_Anteile);
    EXPECT_EQ(ohneErweiterung, 0);
    EXPECT_EQ(hofItem->Calc(), 0);
    alt->m_objSetERBErben.Unget(erbe);
}

// A record whose embedded part cannot be read gets no new part in its place: such a part would
// be stored beside the unreadable one, and whatever was typed into it lost at the next opening,
// which finds the old one first. The record says so, its set reports it as unreadable, and a
// store leaves the file's parts as they are.
KV_TEST_P(ReferenceReadFailureTest, UnreadableEmbeddedPartIsNotMadeAnew) {
    PtOid betriebOid = 0, teil = 0;
    int index = -1;
    {
        auto alt = Oeffne();
        MapBase* m = nullptr;
        ASSERT_EQ(alt->m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
        auto* betrieb = static_cast<ERBSNKBV2009*>(m);
        betrieb->m_objERBSNKBasiswert.m_Basiswert = 70000;
        ASSERT_EQ(alt->StoreMap(1, 0), 0);
        Save();
        betriebOid = betrieb->GetObject()->GetOid();
        teil = betrieb->m_objERBSNKBasiswert.GetObject()->GetOid();
        index = betrieb->m_objERBSNKBasiswert.GetObject()->GetDimensionIndex();
    }
    // The children of the business record at the embedded part's index.
    auto teileAmIndex = [&]() {
        auto* obj = dynamic_cast<StFormularDimension*>(m_Db.Get(betriebOid));
        int n = 0;
        for (int k = 0; obj && k < obj->GetDimensionSet().GetNum(); ++k) {
            auto* child = dynamic_cast<StFormularDimension*>(m_Db.Get(obj->GetDimensionSet().GetOidAt(k)));
            n += child && child->GetDimensionIndex() == index ? 1 : 0;
        }
        return n;
    };

    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, teil);
    ERBSNKBV2009* betrieb = nullptr;
    EXPECT_EQ(alt->m_objSetERBSNKBV2009.Get(betrieb, 0), kMapSetLesefehler);
    EXPECT_EQ(betrieb, nullptr);
    {
        ERBSNKBV2009 direkt(dynamic_cast<StFormularDimension*>(m_Db.Get(betriebOid)), 1);
        EXPECT_TRUE(direkt.HasUnreadablePart());
        EXPECT_EQ(direkt.m_objERBSNKBasiswert.GetObject(), nullptr);
        SteuernDatenListe liste;
        EXPECT_EQ(direkt.GetDatenListe(&liste, false), kMapSetLesefehler);
        EXPECT_TRUE(liste.HatLesefehler());
        direkt.StoreMap(1, 0);
    }
    EXPECT_EQ(alt->StoreMap(1, 0), 0);
    SpeichernNachFehler();

    faults.Clear();
    alt.reset();
    GetGlobalStoreList()->Clear();
    Reopen();
    EXPECT_EQ(teileAmIndex(), 1) << "no second part beside the one that could not be read";
    alt = Oeffne();
    ASSERT_EQ(alt->m_objSetERBSNKBV2009.Get(betrieb, 0), 0);
    ASSERT_NE(betrieb, nullptr);
    EXPECT_FALSE(betrieb->HasUnreadablePart());
    EXPECT_DOUBLE_EQ(betrieb->m_objERBSNKBasiswert.m_Basiswert, 70000);
    alt->m_objSetERBSNKBV2009.Unget(betrieb);
}

// A record whose owned records cannot all be read is not deleted: it stays in its set, where it
// used to leave the set while it and what it owns stayed in the file with nothing referring to
// them, and the delete reported success.
KV_TEST_P(ReferenceReadFailureTest, SetDeleteOfARecordWithAnUnreadablePartDeletesNothing) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OeffneMitFehler(faults, m_HofAnteil);
    ERBErben* erbe = Erstes<ERBErben>(alt->m_objSetERBErben);  // reads the heir, not its shares
    ASSERT_NE(erbe, nullptr);
    alt->m_objSetERBErben.Unget(erbe);
    EXPECT_EQ(alt->m_objSetERBErben.Delete(), kMapSetLesefehler);
    EXPECT_EQ(alt->m_objSetERBErben.GetNum(), 1);
    EXPECT_NE(alt->m_objSetERBErben.GetReadError().message, "");
    PtObject* geblieben = nullptr;
    ASSERT_TRUE(m_Db.Fetch(m_Erbe, geblieben).ok());
    EXPECT_NE(geblieben, nullptr) << "the heir is not marked deleted";

    faults.Clear();
    erbe = Erstes<ERBErben>(alt->m_objSetERBErben);
    ASSERT_NE(erbe, nullptr);
    alt->m_objSetERBErben.Unget(erbe);
    EXPECT_EQ(alt->m_objSetERBErben.Delete(), 0);
    EXPECT_EQ(alt->m_objSetERBErben.GetNum(), 0);
    ASSERT_EQ(alt->StoreMap(1, 0), 0);
    SpeichernNachFehler();
    if (GetParam().code == kOdbDamaged) return;  // a file in which damage was met is not written
    alt.reset();
    Reopen();
    for (PtOid oid : {m_Erbe, m_HofAnteil}) {
        PtObject* weg = nullptr;
        EXPECT_TRUE(m_Db.Fetch(oid, weg).ok());
        EXPECT_EQ(weg, nullptr) << oid << " went with the heir";
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Faults, ReferenceReadFailureTest,
                            kvtest::Values(ReadFault{"BusyRead", kOdbBusy}, ReadFault{"IoErrorOnRead", kOdbIoError},
                                           ReadFault{"DamagedRecord", kOdbDamaged}),
                            [](const auto& info) { return std::string(info.param.name); });

}  // namespace
