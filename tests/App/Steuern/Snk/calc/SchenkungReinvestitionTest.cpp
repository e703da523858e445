// A gift's sale within the holding period whose proceeds were reinvested: within six months of
// the sale the relief stays whole (§ 13a Abs. 5 Sätze 3, 4 ErbStG 2009; Abs. 6 Sätze 3, 4 from
// 1.7.2016); later, or without its date, the sale takes the relief back. Every pair of stored
// words of "veräußert" and "Veräußerungserlös reinvestiert" (0, 1, 16, 17) with each kind of date,
// through the stored gift as the relief annex keeps it.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "ERBSNKAktie.h"
#include "ERBSNKBV2009.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeichertesWort.h"
#include "PalvornCalcDocument.h"
#include "SchenkStErklAlternative.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// A child receives on 15.03.2012 (the 2009 law) a sole business of 1.000.000 without
// administrative assets and an account of 600.000; allowance 400.000, class I. Sold on
// 16.03.2015 (three full years of five), all of it.
//   relief whole: 85 % = 850.000, rest 150.000, deduction amount 150.000: business 0;
//     600.000 − 400.000 = 200.000 at 11 % = 22.000.
//   taken back: the relief cut by 2/5 to 510.000, the deduction amount lost: 490.000 + 600.000 −
//     400.000 = 690.000 at 19 % = 131.100 (hardship limit at 600.000: 90.000 + 45.000 = 135.000,
//     higher).
// The six months after 16.03.2015 end on 16.09.2015.
struct Reinvest {
    const char* name;
    PtDate datum;
    bool inFrist;
};
const Reinvest kReinvest[] = {
    {"ImAugust", PtDate(2015, 8, 1), true},
    {"AmLetztenTag", PtDate(2015, 9, 16), true},
    {"EinenTagZuSpaet", PtDate(2015, 9, 17), false},
    {"OhneDatum", PtDate(), false},
};

class GespeicherteSchenkung : public ::testing::Test {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb").ok());
    }
    void TearDown() override {
        m_Alt.reset();  // the gift read goes before its file is closed
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
    // The gift stored and read again as the relief annex keeps it, computed: the given words of
    // "veräußert" and "reinvestiert", dates of the gift, the sale and the reinvestment.
    void Rechne(const PtDate& schenkung, int verkauft, const PtDate& verkauf, int reinvestiert, const PtDate& reinvest) {
        {
            SchenkStErklAlternative alt(&m_Db);
            ASSERT_NE(alt.m_pobjBeschenkter, nullptr);
            alt.m_BetragInEuro = 1;
            alt.m_VerwandVerhaeltnis = 1;  // Kind
            kvtest::Setze(alt.m_nSteuerpflicht, 1);
            alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);
            alt.m_SchenkungsDatum = schenkung;
            kvtest::Setze(alt.m_BVInland, 1);
            ERBVermoegensgegenstand item(&m_Db);
            item.m_Bezeichnung = "Betriebsvermögen - Muster";
            item.m_Wert = 1000000;
            ASSERT_EQ(item.StoreMap(1, 0), 0);
            ERBSNKBV2009* b = alt.m_objSetERBSNKBV2009.AddNew();
            ASSERT_NE(b, nullptr);
            b->m_Firmenname = "Muster";
            b->m_Ort = "Köln";
            b->m_Version = "3.7.91.0";
            b->m_ArtDesUnternehmens = 1;
            b->m_ArtDerErmittlung = 1;
            b->m_VerkaufGWGewerbebetrieb = 1000000;
            b->m_AnzusGemeinerWert = 1000000;
            ASSERT_EQ(b->m_odERBVermoegensgegenstand.SetReference(&item), 0);
            b->Berechnen();
            ERBSNKAktie* konto = alt.m_objSetBankguthaben.AddNew();
            konto->m_Name = "Girokonto";
            konto->m_Wert = 600000;
            SchenkPerson& p = *alt.m_pobjBeschenkter;
            kvtest::Setze(p.m_P13abVeraeussert, static_cast<unsigned short>(verkauft));
            p.m_P13abVeraeussertDatum = verkauf;
            p.m_P13abVeraeussertProzent = 100;
            kvtest::Setze(p.m_P13abVeraeussertReinvest, static_cast<unsigned short>(reinvestiert));
            p.m_P13abReinvestDatum = reinvest;
            ASSERT_EQ(alt.StoreMap(1, 0), 0);
            m_Db.SetRoot("alternative", alt.GetObject());
            ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        }
        GetGlobalStoreList()->Clear();
        m_Db.Close();
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb", PtBase::kOpenExisting).ok());
        auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("alternative"));
        ASSERT_NE(obj, nullptr);
        m_Alt = std::make_unique<SchenkStErklAlternative>(obj);
        m_Doc.DoCalc(m_Alt.get());
        ASSERT_FALSE(m_Doc.HatLesefehler()) << m_Doc.HinweisText();
        // The hints as one line each: the text wraps long hints.
        for (char c : m_Doc.HinweisText())
            if (!(std::isspace(static_cast<unsigned char>(c)) && (m_Hinweise.empty() || m_Hinweise.back() == ' ')))
                m_Hinweise += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    }
    std::unique_ptr<SchenkStErklAlternative> m_Alt;
    CPalvornCalcDocument m_Doc;
    std::string m_Hinweise;
};
class SchenkungReinvestition : public GespeicherteSchenkung, public ::testing::WithParamInterface<std::tuple<int, int, Reinvest>> {};

TEST_P(SchenkungReinvestition, TaxOfTheStoredGift) {
    const auto& [verkauft, reinvestiert, r] = GetParam();
    Rechne(PtDate(2012, 3, 15), verkauft, PtDate(2015, 3, 16), reinvestiert, r.datum);
    CPalvornCalcDocument& doc = m_Doc;
    const std::string& hinweise = m_Hinweise;
    const bool ja = reinvestiert == 1;
    const bool zurueck = verkauft == 1 && !(ja && r.inFrist);
    const bool offen = verkauft == 1 && ja && r.datum.IsEmpty();
    EXPECT_DOUBLE_EQ(doc.Ergebnis().steuer, zurueck ? 131100 : 22000) << doc.SheetText(true) << hinweise;
    EXPECT_EQ(doc.IstVorlaeufig(), offen) << hinweise;
    EXPECT_EQ(hinweise.find("nach § 13a Abs. 5 Sätze 3 und 4 ErbStG entfällt die Nachversteuerung") != std::string::npos,
              verkauft == 1 && ja && r.inFrist)
        << hinweise;
    EXPECT_EQ(hinweise.find("Fehlende Angabe: Datum der Reinvestition") != std::string::npos, offen) << hinweise;
    EXPECT_EQ(hinweise.find("Behaltensfrist einschließlich des Jahres der Veräußerung") != std::string::npos, zurueck) << hinweise;
}

INSTANTIATE_TEST_SUITE_P(Worte, SchenkungReinvestition,
                         ::testing::Combine(::testing::Values(0, 1, 16, 17), ::testing::Values(0, 1, 16, 17),
                                            ::testing::ValuesIn(kReinvest)),
                         [](const auto& i) {
                             return "Verkauft" + std::to_string(std::get<0>(i.param)) + "_Reinvest" + std::to_string(std::get<1>(i.param)) +
                                    "_" + std::get<2>(i.param).name;
                         });

// Under the law from 1.7.2016 the gift's relief annex asks whether the proceeds were reinvested
// once the sale is answered "ja"; left open, the sheet names it and the result is provisional,
// the sale taken back until it is answered. The same child receives the same gift on 01.03.2018,
// sold 02.03.2021 (three full years of five), all of it:
//   relief whole: 85 % = 850.000 (§ 13a Abs. 1), rest 150.000, deduction amount 150.000 (Abs. 2):
//     business 0; 600.000 − 400.000 = 200.000 at 11 % = 22.000.
//   taken back (§ 13a Abs. 6): the relief cut by 2/5 to 510.000, the deduction amount lost:
//     490.000 + 600.000 − 400.000 = 690.000 at 19 % = 131.100 (§ 19 Abs. 3: 90.000 + 45.000 =
//     135.000, higher).
struct SchenkungOffenFall {
    const char* name;
    int verkauft, reinvestiert;
    PtDate datum;
    bool genannt;
    double steuer;
};
const SchenkungOffenFall kSchenkungOffen[] = {
    {"VerkauftReinvestOffen", 1, 0, PtDate(), true, 131100},
    {"VerkauftReinvestJa", 1, 1, PtDate(2021, 9, 1), false, 22000},
    {"VerkauftReinvestNein", 1, 16, PtDate(), false, 131100},
    {"NichtVerkauft", 16, 0, PtDate(), false, 22000},
};
class SchenkungReinvestitionOffen : public GespeicherteSchenkung, public ::testing::WithParamInterface<SchenkungOffenFall> {};
TEST_P(SchenkungReinvestitionOffen, NamedOnTheSheet) {
    const SchenkungOffenFall& f = GetParam();
    Rechne(PtDate(2018, 3, 1), f.verkauft, PtDate(2021, 3, 2), f.reinvestiert, f.datum);
    EXPECT_DOUBLE_EQ(m_Doc.Ergebnis().steuer, f.steuer) << m_Doc.SheetText(true) << m_Hinweise;
    EXPECT_EQ(m_Doc.IstVorlaeufig(), f.genannt) << m_Hinweise;
    EXPECT_EQ(m_Hinweise.find("Fehlende Angabe: Veräußerungserlös reinvestiert (§ 13a Abs. 6 Sätze 3, 4 ErbStG)") != std::string::npos,
              f.genannt)
        << m_Hinweise;
}
INSTANTIATE_TEST_SUITE_P(Recht2016, SchenkungReinvestitionOffen, ::testing::ValuesIn(kSchenkungOffen),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
