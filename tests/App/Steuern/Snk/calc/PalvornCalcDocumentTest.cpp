// The gift calculation document over a stored gift declaration: the reading of the records at
// the gift date and the sheet of the demonstration gift (90.000, worked in PalvornDemofall.cpp),
// a relationship not entered (no result), and a gift without an alternative (nothing).
#include <gtest/gtest.h>

#include "ERBSNKVermoegensgegenstand.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "PalvornCalcDocument.h"
#include "PalvornDemofall.h"
#include "SchenkGGW.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "dolmar/ProjektGGW.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

class PalvornCalcDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb").ok());
    }
    void TearDown() override {
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    // The demonstration gift, changed by `aendern`, stored and read back from the file.
    template <class Fn>
    StFormularDimension* Gespeichert(Fn aendern) {
        SchenkStErklAlternative alt(&m_Db);
        EXPECT_TRUE(palvorncalc::BaueSchenkungsDemo(alt).ok());
        aendern(alt);
        EXPECT_EQ(alt.StoreMap(1, 0), 0);
        m_Db.SetRoot("alternative", alt.GetObject());
        EXPECT_TRUE(GetGlobalStoreList()->Store().ok());
        m_Db.Close();
        EXPECT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb", PtBase::kOpenExisting).ok());
        return dynamic_cast<StFormularDimension*>(m_Db.GetRoot("alternative"));
    }
    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
};

TEST_F(PalvornCalcDocumentTest, Demofall) {
    StFormularDimension* obj = Gespeichert([](SchenkStErklAlternative&) {});
    ASSERT_NE(obj, nullptr);
    SchenkStErklAlternative alt(obj);
    CPalvornCalcDocument doc;
    doc.DoCalc(&alt);
    EXPECT_FALSE(doc.HatLesefehler());
    const palvorncalc::SchenkungErgebnis& r = doc.Ergebnis();
    EXPECT_DOUBLE_EQ(r.steuerwertVermoegen, 900000);
    EXPECT_DOUBLE_EQ(r.bereicherung, 700000);
    EXPECT_DOUBLE_EQ(r.steuerpflichtig, 600000);
    EXPECT_DOUBLE_EQ(r.steuer, 90000);
    const std::string blatt = doc.SheetText(true);
    EXPECT_NE(blatt.find("Berechnung der Schenkungsteuer zum 01.06.2015"), std::string::npos) << blatt;
    EXPECT_NE(blatt.find("festzusetzende Schenkungsteuer"), std::string::npos) << blatt;
    EXPECT_NE(blatt.find("90.000"), std::string::npos) << blatt;
}

// § 19 Abs. 2 ErbStG follows its mark: the demonstration gift with foreign assets exempt by a
// treaty of 100.000 typed behind the button "Progressionsvorbehalt". Worked by hand:
//   mark ticked: 600.000 taxable, rate of 700.000: 19 % (hardship: 600.000 × 15 % + ½ × 100.000
//     = 140.000 against 700.000 × 19 % = 133.000: none), 600.000 × 19 % = 114.000;
//   mark cleared: the value is not applied, 600.000 × 15 % = 90.000, and a hint names it.
// The same stored gifts computed by the job: tests/host/kvjob/KvjobSchenkungTest.cpp.
struct ProgressionsFall {
    bool markiert;
    double steuer;
};
class PalvornProgression : public PalvornCalcDocumentTest, public ::testing::WithParamInterface<ProgressionsFall> {};
KV_TEST_P(PalvornProgression, FollowsItsMark) {
    const ProgressionsFall& f = GetParam();
    StFormularDimension* obj = Gespeichert([&](SchenkStErklAlternative& a) {
        kvtest::Setze(a.m_bProgressionsvorbehalt, f.markiert ? 1 : 0);
        a.m_SteuerfreiProgression = 100000;
    });
    ASSERT_NE(obj, nullptr);
    SchenkStErklAlternative alt(obj);
    CPalvornCalcDocument doc;
    doc.DoCalc(&alt);
    EXPECT_DOUBLE_EQ(doc.Ergebnis().steuerpflichtig, 600000);
    EXPECT_DOUBLE_EQ(doc.Ergebnis().steuer, f.steuer);
    const std::string blatt = doc.SheetText(true);
    EXPECT_EQ(blatt.find("steuerfreier Erwerb (Progressionsvorbehalt)") != std::string::npos, f.markiert) << blatt;
    const std::string hinweise = doc.HinweisText();
    // The hint as the list wraps it.
    EXPECT_EQ(
        hinweise.find("Steuerfreies Auslandsvermögen von 100.000 Euro ist eingetragen, der Progressionsvorbehalt") != std::string::npos,
        !f.markiert)
        << hinweise;
}
KV_INSTANTIATE_TEST_SUITE_P(Mark, PalvornProgression, kvtest::Values(ProgressionsFall{true, 114000}, ProgressionsFall{false, 90000}),
                            [](const auto& i) { return std::string(i.param.markiert ? "Markiert" : "Geloescht"); });

// Shares typed by hand on the main return: listed with both values, favoured (§ 13b Abs. 1 Nr. 3
// ErbStG). Worked by hand: 900.000 + 50.000 = 950.000, market value the same; less the usufruct
// 200.000; relief 85 % of 50.000 = 42.500 and the deduction amount on the remaining 7.500
// (§ 13a Abs. 2 ErbStG: below 150.000) = 50.000: 700.000 as the demonstration gift, 90.000.
TEST_F(PalvornCalcDocumentTest, GetippteAnteileMitVerkehrswert) {
    ERBSNKVermoegensgegenstand anteile(&m_Db);
    anteile.m_Bezeichnung = "GmbH-Anteile lt. Feststellung";
    anteile.m_Wert = 50000;
    StFormularDimension* obj = Gespeichert([&](SchenkStErklAlternative& a) {
        a.m_pobjSchenkSt1->m_bManuellKAPAnteilWert = 1;
        EXPECT_EQ(anteile.StoreMap(1, 0), 0);
        a.m_pobjSchenkSt1->m_odKapAnteilManuell.SetReference(&anteile);
    });
    ASSERT_NE(obj, nullptr);
    SchenkStErklAlternative alt(obj);
    CPalvornCalcDocument doc;
    doc.DoCalc(&alt);
    ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
    const palvorncalc::SchenkungErgebnis& r = doc.Ergebnis();
    EXPECT_DOUBLE_EQ(r.steuerwertVermoegen, 950000);
    EXPECT_DOUBLE_EQ(r.bereicherung, 700000);
    EXPECT_DOUBLE_EQ(r.steuer, 90000);
    const std::string blatt = doc.SheetText(true);
    EXPECT_NE(blatt.find("GmbH-Anteile lt. Feststellung"), std::string::npos) << blatt;
    // The market value of the enrichment: 950.000 less 200.000.
    EXPECT_NE(blatt.find("750.000"), std::string::npos) << blatt;
}

// The fee-basis value of the demonstration gift: its tax value of the transferred assets (900.000),
// number 100 as the first gift of its month, euro; no separately valued assets.
TEST_F(PalvornCalcDocumentTest, GegenstandswertInDasProjekt) {
    StFormularDimension* obj = Gespeichert([](SchenkStErklAlternative&) {});
    ASSERT_NE(obj, nullptr);
    SchenkStErklAlternative alt(obj);
    CPalvornCalcDocument doc;
    doc.DoCalc(&alt);
    SchenkungProjekt projekt(&m_Db);
    MandantenSchenkung* s = projekt.m_odMandantenSchenkung.AddNew();
    s->m_MandantenNrEigentuemer = 7;
    s->m_SchenkungsNr = 1;
    s->m_Datum = PtDate(2015, 6, 1);
    doc.CreateGGW(projekt, *s, alt, "Kind, Anna");
    ASSERT_EQ(projekt.m_odProjektGGW.GetNum(), 1) << doc.HinweisText();
    auto g = projekt.m_odProjektGGW.Fetch(0);
    ASSERT_TRUE(g);
    PtObject* o = nullptr;
    ASSERT_TRUE(m_Db.Fetch(static_cast<PtOid>(g->m_ProjektGGW), o).ok());
    auto* v = dynamic_cast<ProjektGGW*>(o);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_nArt, 130);
    EXPECT_EQ(v->m_nNummer, 100);
    EXPECT_DOUBLE_EQ(v->m_Wert, 900000);
    EXPECT_EQ(v->m_wFlags, 2);
    EXPECT_EQ(v->m_Text.Str(), "Kind, Anna Stichtag: 01.06.2015");
}

// Limited liability in 2018 with the value of the assets not so liable entered: the allowance of
// 400.000 less 400.000 x 900.000 / (900.000 + the 900.000 listed + the earlier 300.000 within ten
// years) = 171.428,57, rounded up 171.429 (§ 16 Abs. 2 ErbStG 2017): 228.571. Without a value
// entered the allowance is not reduced and the result is not provisional for it.
TEST_F(PalvornCalcDocumentTest, BeschraenktePflichtMindertFreibetrag) {
    for (const double nicht : {900000.0, 0.0}) {
        StFormularDimension* obj = Gespeichert([nicht](SchenkStErklAlternative& a) {
            a.m_SchenkungsDatum = PtDate(2018, 6, 1);
            kvtest::Setze(a.m_nSteuerpflicht, 2);
            a.m_WertNichtBeschraenkt = nicht;
        });
        ASSERT_NE(obj, nullptr);
        SchenkStErklAlternative alt(obj);
        CPalvornCalcDocument doc;
        doc.DoCalc(&alt);
        ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
        EXPECT_DOUBLE_EQ(doc.Ergebnis().freibetrag, nicht != 0 ? 228571 : 400000) << doc.HinweisText();
        EXPECT_EQ(doc.HinweisText().find("Freibetrag gemindert nach § 16 Abs. 2 ErbStG: 400.000 * 900.000 / 2.100.000 = 171.429") !=
                      std::string::npos,
                  nicht != 0)
            << doc.HinweisText();
        EXPECT_FALSE(doc.IstVorlaeufig());
        GetGlobalStoreList()->Clear();
    }
}

TEST_F(PalvornCalcDocumentTest, OhneVerwandtschaftKeinErgebnis) {
    StFormularDimension* obj = Gespeichert([](SchenkStErklAlternative& a) { a.m_VerwandVerhaeltnis = -1; });
    ASSERT_NE(obj, nullptr);
    SchenkStErklAlternative alt(obj);
    CPalvornCalcDocument doc;
    doc.DoCalc(&alt);
    EXPECT_TRUE(doc.SheetText(true).empty());
    EXPECT_NE(doc.HinweisText().find("kein Verwandschaftsverhältnis"), std::string::npos);
}

// A record the gift rests on that cannot be read (busy file, I/O error, damaged record) is never
// taken for one that is not there: the run presents no result.
struct Lesefehlerfall {
    const char* name;
    int set;  // 0 the securities, 1 the earlier gift, 2 the usufruct
    OdbError code;
    friend void PrintTo(const Lesefehlerfall& f, std::ostream* os) { *os << f.name; }
};
class PalvornLesefehler : public PalvornCalcDocumentTest, public ::testing::WithParamInterface<Lesefehlerfall> {};

KV_TEST_P(PalvornLesefehler, KeinErgebnis) {
    const Lesefehlerfall& f = GetParam();
    PtOid ziel = 0, oid = 0;
    {
        SchenkStErklAlternative alt(&m_Db);
        ASSERT_TRUE(palvorncalc::BaueSchenkungsDemo(alt).ok());
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        m_Db.SetRoot("alternative", alt.GetObject());
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        oid = alt.GetObject()->GetOid();
        auto ziel0 = [&](auto& set) {
            auto h = set.Fetch(0);
            ASSERT_TRUE(h);
            ziel = h->GetObject()->GetOid();
        };
        if (f.set == 0) ziel0(alt.m_objSetERBSNKAktie);
        if (f.set == 1) ziel0(alt.m_objSetERBSNKVorschenk);
        if (f.set == 2) ziel0(alt.m_objSetNutzAuflagen);
    }
    GetGlobalStoreList()->Clear();
    m_Db.Close();
    kvtest::ScopedFaultyStorage faults;
    ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb", PtBase::kOpenExisting).ok());
    SchenkStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(oid)));
    faults.FailRecord(ziel, f.code);
    CPalvornCalcDocument doc;
    doc.DoCalc(&alt);
    EXPECT_TRUE(doc.HatLesefehler());
    EXPECT_TRUE(doc.SheetText(true).empty()) << "no line of a partial computation";
    EXPECT_NE(doc.HinweisText().find("Es wird kein Ergebnis ausgewiesen."), std::string::npos) << doc.HinweisText();
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, PalvornLesefehler,
                            kvtest::Values(Lesefehlerfall{"DepotBelegt", 0, kOdbBusy},
                                           Lesefehlerfall{"VorschenkungEinAusgabefehler", 1, kOdbIoError},
                                           Lesefehlerfall{"NiessbrauchBeschaedigt", 2, kOdbDamaged}),
                            [](const auto& i) { return std::string(i.param.name); });

// The family home typed on the applications, 300.000 (§ 13 Abs. 1 Nr. 4a ErbStG: a gift to the
// spouse or registered partner only), on the demonstration gift of 01.06.2015. Worked by hand:
// spouse and partner: 700.000 enrichment less 300.000 = 400.000, with the earlier 300.000 gift
// 700.000 less 500.000 (§ 16 Abs. 1 Nr. 1, 6) = 200.000 at 11 % = 22.000 (the hardship relief
// of § 19 Abs. 3 gives more: 5.250 + half of 125.000); the earlier gift's fictitious tax is 0.
// A child: the mark is named and not applied, 90.000 as the demonstration gift (the code took
// the 300.000 off: 33.000).
struct HeimRechenfall {
    const char* name;
    int verwandt;
    bool befreit;
    double steuer;
    friend void PrintTo(const HeimRechenfall& f, std::ostream* os) { *os << f.name; }
};
const HeimRechenfall kHeimRechenfaelle[] = {
    {"Ehegatte", 0, true, 22000},
    {"Lebenspartner", 12, true, 22000},
    {"Kind", 1, false, 90000},
};
class PalvornFamilienwohnheim : public PalvornCalcDocumentTest, public ::testing::WithParamInterface<HeimRechenfall> {};
KV_TEST_P(PalvornFamilienwohnheim, NurEhegattenUndLebenspartnern) {
    const HeimRechenfall& f = GetParam();
    StFormularDimension* obj = Gespeichert([&](SchenkStErklAlternative& a) {
        a.m_VerwandVerhaeltnis = f.verwandt;
        kvtest::Setze(a.m_bFamilienwohnheim, 1);
        a.m_Familienwohnheim = 300000;
    });
    ASSERT_NE(obj, nullptr);
    SchenkStErklAlternative alt(obj);
    CPalvornCalcDocument doc;
    doc.DoCalc(&alt);
    ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
    EXPECT_DOUBLE_EQ(doc.Ergebnis().steuer, f.steuer) << doc.SheetText(true);
    const std::string blatt = doc.SheetText(true);
    EXPECT_EQ(blatt.find("Nr. 4a ErbStG (Familienwohnheim)") != std::string::npos, f.befreit) << blatt;
    const std::string hinweise = doc.HinweisText();
    EXPECT_EQ(hinweise.find("steht bei einer Schenkung aber nur dem Ehegatten oder eingetragenen Lebenspartner") != std::string::npos,
              !f.befreit)
        << hinweise;
    if (!f.befreit) {
        EXPECT_NE(hinweise.find("300.000 Euro"), std::string::npos) << hinweise;
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, PalvornFamilienwohnheim, kvtest::ValuesIn(kHeimRechenfaelle),
                            [](const auto& i) { return std::string(i.param.name); });

TEST(PalvornCalcDocument, OhneAlternativeNichts) {
    CPalvornCalcDocument doc;
    doc.DoCalc(nullptr);
    EXPECT_TRUE(doc.SheetText(true).empty());
    EXPECT_TRUE(doc.HinweisText().empty());
}

}  // namespace
