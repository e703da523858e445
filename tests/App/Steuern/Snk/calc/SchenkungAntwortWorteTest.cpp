// Every yes/no answer of the recipient that the gift computation reads, with each word a form or
// an older file can store there: 0 (not answered), 1 ("ja"), 16 ("nein") and 17 (both boxes of a
// pair ticked), through the whole computation of a stored gift. "nein" and no answer give what the
// form shows for no answer, "ja" the effect the law gives it; 17 answers nothing. Each tax is
// worked by hand from the law in the case's comment.
#include <gtest/gtest.h>

#include <functional>

#include "ERBSNKAktie.h"
#include "ERBSNKBV2009.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeichertesWort.h"
#include "PalvornCalcDocument.h"
#include "SNKLaFo.h"
#include "SchenkStErklAlternative.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

struct WortFall {
    const char* name;
    benvar::JaNein::Paar16 SchenkPerson::*glied;
    std::function<void(SchenkStErklAlternative&, PtBase&)> aufbau;  // the gift and the entries of its "ja"
    double steuerNein;                                              // the tax for 0, 16 and 17
    double steuerJa;                                                // the tax for 1
    friend void PrintTo(const WortFall& f, std::ostream* os) { *os << f.name; }
};

// A child receives on 15.03.2012 (the 2009 law) a sole business of 1.000.000 without
// administrative assets and a bank balance of 600.000; allowance 400.000 (§ 16 Abs. 1 Nr. 2
// ErbStG), class I: 11 % up to 300.000, 15 % up to 600.000, 19 % up to 6.000.000.
void Betrieb2012(SchenkStErklAlternative& alt, PtBase& db) {
    alt.m_SchenkungsDatum = PtDate(2012, 3, 15);
    kvtest::Setze(alt.m_BVInland, 1);
    ERBVermoegensgegenstand item(&db);
    item.m_Bezeichnung = "Betriebsvermögen - Muster";
    item.m_Wert = 1000000;
    ASSERT_EQ(item.StoreMap(1, 0), 0);
    ERBSNKBV2009* b = alt.m_objSetERBSNKBV2009.AddNew();
    ASSERT_NE(b, nullptr);
    b->m_Firmenname = "Muster";
    b->m_Ort = "Köln";
    b->m_Version = "3.7.91.0";
    b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
    b->m_ArtDerErmittlung.SetzeGespeichertesWort(1);
    b->m_VerkaufGWGewerbebetrieb = 1000000;
    b->m_AnzusGemeinerWert = 1000000;
    ASSERT_EQ(b->m_odERBVermoegensgegenstand.SetReference(&item), 0);
    b->Berechnen();
    ERBSNKAktie* konto = alt.m_objSetBankguthaben.AddNew();
    konto->m_Name = "Girokonto";
    konto->m_Wert = 600000;
}

// A child receives on 30.06.2005 (the law before 2009) farmland of 2.000.000; allowance 205.000
// (§ 16 Abs. 1 Nr. 2 ErbStG a.F.), class I: 19 % from 512.000 to 5.113.000.
void Hof2005(SchenkStErklAlternative& alt, PtBase&) {
    alt.m_SchenkungsDatum = PtDate(2005, 6, 30);
    kvtest::Setze(alt.m_LaFoInland, 1);
    alt.m_LaFoWertInland = 2000000;  // the favoured value of the return
    SNKLaFo* hof = alt.m_objSetLaFo.AddNew();
    hof->m_Bezeichnung = "Hof Muster";
    hof->m_Wert = 2000000;
}

const WortFall kAntwortFaelle[] = {
    // Sold within the holding period (§ 13a Abs. 5 ErbStG 2009) after three full years, all of it.
    //   not sold: relief 85 % = 850.000, rest 150.000, deduction amount 150.000: business 0;
    //     600.000 − 400.000 = 200.000 at 11 % = 22.000 (hardship limit at 75.000: 67.750, higher).
    //   sold: the relief cut by 2/5 to 510.000, the deduction amount lost: 490.000 + 600.000 −
    //     400.000 = 690.000 at 19 % = 131.100 (hardship limit at 600.000: 90.000 + 45.000 =
    //     135.000, higher).
    {"Veraeussert", &SchenkPerson::m_P13abVeraeussert,
     [](SchenkStErklAlternative& alt, PtBase& db) {
         Betrieb2012(alt, db);
         alt.m_pobjBeschenkter->m_P13abVeraeussertDatum = PtDate(2015, 3, 16);
         alt.m_pobjBeschenkter->m_P13abVeraeussertProzent = 100;
     },
     22000, 131100},
    // The deduction amount claimed within ten years before (§ 13a Abs. 2 Satz 3 ErbStG 2009).
    //   not claimed: 22.000 as above.
    //   claimed: the rest of 150.000 stays: 750.000 − 400.000 = 350.000 at 15 % = 52.500
    //     (hardship limit at 300.000: 33.000 + 25.000 = 58.000, higher).
    {"AbzugsbetragInAnspruchGenommen", &SchenkPerson::m_P13abAbzugsbetrag,
     [](SchenkStErklAlternative& alt, PtBase& db) {
         Betrieb2012(alt, db);
         alt.m_pobjBeschenkter->m_P13abAbzugsbetragDatum = PtDate(2008, 3, 1);
     },
     22000, 52500},
    // The allowance of § 13a ErbStG a.F. claimed before (the older annex's "Freibetrag bereits in
    // Anspruch genommen").
    //   not claimed: allowance 225.000, valuation deduction 35 % of 1.775.000 = 621.250;
    //     1.153.750 − 205.000 = 948.750, rounded down to 948.700 at 19 % = 180.253 (hardship
    //     limit at 512.000: 76.800 + 218.350, higher).
    //   claimed: 35 % of 2.000.000 = 700.000; 1.300.000 − 205.000 = 1.095.000 at 19 % = 208.050.
    {"FreibetragP13aVerbraucht", &SchenkPerson::m_bP13Freibetrag, Hof2005, 180253, 208050},
    // Several acquirers share the allowance (§ 13a Abs. 1 Satz 1 Nr. 2 a.F.): this one's share
    // is 100.000.
    //   one acquirer: the whole 225.000, 180.253 as above.
    //   several: 100.000; 35 % of 1.900.000 = 665.000; 1.235.000 − 205.000 = 1.030.000 at 19 % =
    //     195.700.
    {"MehrereErwerber", &SchenkPerson::m_bMehrereErwerber,
     [](SchenkStErklAlternative& alt, PtBase& db) {
         Hof2005(alt, db);
         alt.m_pobjBeschenkter->m_P13aFreibetragAnteil = 100000;
     },
     180253, 195700},
};

class SchenkungAntwortWort : public ::testing::TestWithParam<std::tuple<WortFall, int>> {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb").ok());
    }
    void TearDown() override {
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
};

TEST_P(SchenkungAntwortWort, TaxOfTheStoredGift) {
    const auto& [f, wort] = GetParam();
    {
        SchenkStErklAlternative alt(&m_Db);
        ASSERT_NE(alt.m_pobjSchenkSt1, nullptr);
        ASSERT_NE(alt.m_pobjBeschenkter, nullptr);
        alt.m_BetragInEuro = 1;
        alt.m_VerwandVerhaeltnis = 1;  // Kind
        kvtest::Setze(alt.m_nSteuerpflicht, 1);
        alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);
        f.aufbau(alt, m_Db);
        kvtest::Setze(alt.m_pobjBeschenkter->*f.glied, wort);
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        m_Db.SetRoot("alternative", alt.GetObject());
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    GetGlobalStoreList()->Clear();
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb", PtBase::kOpenExisting).ok());
    auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("alternative"));
    ASSERT_NE(obj, nullptr);
    SchenkStErklAlternative alt(obj);
    CPalvornCalcDocument doc;
    doc.DoCalc(&alt);
    ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
    EXPECT_DOUBLE_EQ(doc.Ergebnis().steuer, wort == 1 ? f.steuerJa : f.steuerNein) << doc.SheetText(true) << doc.HinweisText();
}

INSTANTIATE_TEST_SUITE_P(Worte, SchenkungAntwortWort,
                         ::testing::Combine(::testing::ValuesIn(kAntwortFaelle), ::testing::Values(0, 1, 16, 17)),
                         [](const auto& i) { return std::string(std::get<0>(i.param).name) + "_" + std::to_string(std::get<1>(i.param)); });

}  // namespace
