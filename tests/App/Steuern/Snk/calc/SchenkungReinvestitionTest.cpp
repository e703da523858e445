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
#include "Tabellentest.h"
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
    // "veräußert" and "reinvestiert", dates of the gift, the sale and the reinvestment; the word of
    // "Abzugsbetrag bereits in Anspruch genommen" (claimed on 01.01.2015) and the stand of the
    // recipient's answers (a record made now unless given).
    void Rechne(const PtDate& schenkung, int verkauft, const PtDate& verkauf, int reinvestiert, const PtDate& reinvest, int abzug = 16,
                int stand = antwort::kStandNullIstOffen) {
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
            b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
            b->m_ArtDerErmittlung.SetzeGespeichertesWort(1);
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
            kvtest::Setze(p.m_P13abAbzugsbetrag, static_cast<unsigned short>(abzug));
            p.m_P13abAbzugsbetragDatum = PtDate(2015, 1, 1);
            p.m_nAntwortStand = stand;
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

KV_TEST_P(SchenkungReinvestition, TaxOfTheStoredGift) {
    const auto& [verkauft, reinvestiert, r] = GetParam();
    Rechne(PtDate(2012, 3, 15), verkauft, PtDate(2015, 3, 16), reinvestiert, r.datum);
    CPalvornCalcDocument& doc = m_Doc;
    const std::string& hinweise = m_Hinweise;
    const bool ja = reinvestiert == 1;
    const bool zurueck = verkauft == 1 && !(ja && r.inFrist);
    const bool offen = verkauft == 1 && ja && r.datum.IsEmpty();
    // A word that answers nothing (0, 17) in this record made now: the sale not answered, or
    // after a sale the reinvestment (asked on the 2009 annex too), is named.
    const bool verkaufOffen = verkauft != 1 && verkauft != 16;
    const bool reinvestOffen = verkauft == 1 && reinvestiert != 1 && reinvestiert != 16;
    EXPECT_DOUBLE_EQ(doc.Ergebnis().steuer, zurueck ? 131100 : 22000) << doc.SheetText(true) << hinweise;
    EXPECT_EQ(doc.IstVorlaeufig(), offen || verkaufOffen || reinvestOffen) << hinweise;
    EXPECT_EQ(hinweise.find("Fehlende Angabe: Veräußerung begünstigten Vermögens innerhalb der Behaltensfrist (§ 13a Abs. 5 ErbStG)") !=
                  std::string::npos,
              verkaufOffen)
        << hinweise;
    EXPECT_EQ(hinweise.find("Fehlende Angabe: Veräußerungserlös reinvestiert (§ 13a Abs. 5 Sätze 3, 4 ErbStG)") != std::string::npos,
              reinvestOffen)
        << hinweise;
    EXPECT_EQ(hinweise.find("nach § 13a Abs. 5 Sätze 3 und 4 ErbStG entfällt die Nachversteuerung") != std::string::npos,
              verkauft == 1 && ja && r.inFrist)
        << hinweise;
    EXPECT_EQ(hinweise.find("Fehlende Angabe: Datum der Reinvestition") != std::string::npos, offen) << hinweise;
    EXPECT_EQ(hinweise.find("Behaltensfrist einschließlich des Jahres der Veräußerung") != std::string::npos, zurueck) << hinweise;
}

KV_INSTANTIATE_TEST_SUITE_P(Worte, SchenkungReinvestition,
                            ::testing::Combine(::testing::Values(0, 1, 16, 17), ::testing::Values(0, 1, 16, 17),
                                               ::testing::ValuesIn(kReinvest)),
                            [](const auto& i) {
                                return "Verkauft" + std::to_string(std::get<0>(i.param)) + "_Reinvest" +
                                       std::to_string(std::get<1>(i.param)) + "_" + std::get<2>(i.param).name;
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
KV_TEST_P(SchenkungReinvestitionOffen, NamedOnTheSheet) {
    const SchenkungOffenFall& f = GetParam();
    Rechne(PtDate(2018, 3, 1), f.verkauft, PtDate(2021, 3, 2), f.reinvestiert, f.datum);
    EXPECT_DOUBLE_EQ(m_Doc.Ergebnis().steuer, f.steuer) << m_Doc.SheetText(true) << m_Hinweise;
    EXPECT_EQ(m_Doc.IstVorlaeufig(), f.genannt) << m_Hinweise;
    EXPECT_EQ(m_Hinweise.find("Fehlende Angabe: Veräußerungserlös reinvestiert (§ 13a Abs. 6 Sätze 3, 4 ErbStG)") != std::string::npos,
              f.genannt)
        << m_Hinweise;
}
KV_INSTANTIATE_TEST_SUITE_P(Recht2016, SchenkungReinvestitionOffen, kvtest::ValuesIn(kSchenkungOffen),
                            [](const auto& i) { return std::string(i.param.name); });

// The sale and the deduction amount claimed before, left open in a record made now: named where
// the relief depends on them, the result provisional, worked as not sold and not claimed; "ja"
// and "nein" name nothing; the recipient's record of the versions that wrote "nein" as 0 reads
// its 0 as "nein". The same child and gift as above:
//   relief kept: 22.000 (2009 law, gift of 15.03.2012, and 2016 law, gift of 01.03.2018 alike).
//   deduction amount barred (claimed on 01.01.2015 for a gift of the same person, within ten
//     years, § 13a Abs. 2 Satz 3 ErbStG): 150.000 + 600.000 − 400.000 = 350.000 at 15 % = 52.500
//     (§ 19 Abs. 3: 300.000 × 11 % = 33.000 + 50.000 / 2 = 58.000, higher).
//   sold in the fourth year, all of it: the relief cut pro rata temporis by 2/5 of 850.000 =
//     340.000 to 510.000, the deduction amount lost: 131.100 (worked above).
struct OffeneFrage {
    const char* name;
    bool recht2016;
    int stand, verkauft, abzug, reinvest;
    double steuer;
    bool verkaufGenannt, abzugGenannt, reinvestGenannt;
};
constexpr int kNeu = antwort::kStandNullIstOffen, kAlt = antwort::kStandNullIstNein;
const OffeneFrage kOffeneFragen[] = {
    {"NeuUnberuehrt", true, kNeu, 0, 0, 0, 22000, true, true, false},
    {"NeuVerkaufOffen", true, kNeu, 0, 16, 0, 22000, true, false, false},
    {"NeuAbzugOffen", true, kNeu, 16, 0, 0, 22000, false, true, false},
    {"NeuNeinNein", true, kNeu, 16, 16, 0, 22000, false, false, false},
    {"NeuAbzugJa", true, kNeu, 16, 1, 0, 52500, false, false, false},
    {"NeuVerkauftReinvestNein", true, kNeu, 1, 0, 16, 131100, false, false, false},
    {"AltNullIstNein", true, kAlt, 0, 0, 0, 22000, false, false, false},
    {"AltAbzugJa", true, kAlt, 0, 1, 0, 52500, false, false, false},
    {"Recht2009NeuUnberuehrt", false, kNeu, 0, 0, 0, 22000, true, true, false},
    {"Recht2009VerkauftReinvestOffen", false, kNeu, 1, 16, 0, 131100, false, false, true},
    {"Recht2009VerkauftReinvestJa", false, kNeu, 1, 16, 1, 22000, false, false, false},
    {"Recht2009AltNullIstNein", false, kAlt, 0, 0, 0, 22000, false, false, false},
};
class SchenkungOffeneFragen : public GespeicherteSchenkung, public ::testing::WithParamInterface<OffeneFrage> {};
KV_TEST_P(SchenkungOffeneFragen, NamedOnTheSheet) {
    const OffeneFrage& f = GetParam();
    if (f.recht2016)
        Rechne(PtDate(2018, 3, 1), f.verkauft, PtDate(2021, 3, 2), f.reinvest, PtDate(2021, 9, 1), f.abzug, f.stand);
    else
        Rechne(PtDate(2012, 3, 15), f.verkauft, PtDate(2015, 3, 16), f.reinvest, PtDate(2015, 8, 1), f.abzug, f.stand);
    const std::string absatz = f.recht2016 ? "6" : "5";
    EXPECT_DOUBLE_EQ(m_Doc.Ergebnis().steuer, f.steuer) << m_Doc.SheetText(true) << m_Hinweise;
    EXPECT_EQ(m_Doc.IstVorlaeufig(), f.verkaufGenannt || f.abzugGenannt || f.reinvestGenannt) << m_Hinweise;
    EXPECT_EQ(m_Hinweise.find("Fehlende Angabe: Veräußerung begünstigten Vermögens innerhalb der Behaltensfrist (§ 13a Abs. " + absatz +
                              " ErbStG) in der Anlage Steuerentlastung: nicht beantwortet") != std::string::npos,
              f.verkaufGenannt)
        << m_Hinweise;
    EXPECT_EQ(m_Hinweise.find("Fehlende Angabe: Abzugsbetrag für einen Erwerb von derselben Person innerhalb von zehn Jahren bereits in "
                              "Anspruch genommen (§ 13a Abs. 2 Satz 3 ErbStG)") != std::string::npos,
              f.abzugGenannt)
        << m_Hinweise;
    EXPECT_EQ(m_Hinweise.find("Fehlende Angabe: Veräußerungserlös reinvestiert (§ 13a Abs. " + absatz + " Sätze 3, 4 ErbStG)") !=
                  std::string::npos,
              f.reinvestGenannt)
        << m_Hinweise;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungOffeneFragen, kvtest::ValuesIn(kOffeneFragen),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
