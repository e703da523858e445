// The relief rules of a gift's business records follow the gift date, whatever form a record was
// typed on (§ 37 Abs. 8 and 12 ErbStG): a gift of 2013, 2014 and 2018 with cash in the business,
// stored on the 2012 forms and on the July-2016 forms, read back and computed, worked by hand.
#include <gtest/gtest.h>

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

constexpr const char* kForm2012 = "3.7.91.0";
constexpr const char* kForm7_2016 = "4.0.80.0";

// A child receives a sole business worth 5.000.000 with cash and claims of 2.000.000 and debts of
// 500.000 (15 % base marked); allowance 400.000 (§ 16 Abs. 1 Nr. 2 ErbStG); class I: 15 % up to
// 600.000, 19 % up to 6.000.000 (the hardship limit of § 19 Abs. 3 gives more in each case).
//   15.03.2013 (2009 law, before 7.6.2013: no financial means), securities 2.250.000: quota
//     2.250.000 / 5.000.000 = 45 %, not more than 50 % (§ 13b Abs. 2 ErbStG as of 2 July 2012,
//     1387-1389): the whole 5.000.000 favoured; relief 85 % = 4.250.000
//     (§ 13b Abs. 4 ErbStG as of 2 July 2012); rest 750.000: deduction amount 150.000 − ½ × 600.000
//     < 0 → 0 (§ 13a Abs. 2 ErbStG as of 2 July 2012). 750.000 − 400.000 = 350.000 at 15 % =
//     52.500. The 2012 forms counted the financial means above 20 % (500.000): 55 %, no relief.
//   10.05.2014 (financial means of 2013, § 37 Abs. 8 ErbStG, ErbStG as of November 2018),
//     securities 1.500.000: financial means 2.000.000 − 500.000 = 1.500.000, above 20 % of the
//     value (1.000.000): 500.000; quota 40 %: favoured, the same 52.500. The July-2016 forms
//     compared the gross quota (70 %) with 50 %: no relief.
//   01.03.2018 (2016 law, § 37 Abs. 12 ErbStG, ErbStG as of November 2018), securities
//     1.500.000: gross quota 70 %, below 90 % (§ 13b Abs. 2 ErbStG as of November 2018); financial
//     means less the debts once, above 15 % of the value: 2.000.000 − 500.000 − 750.000 =
//     750.000 (§ 13b Abs. 4 ErbStG as of November 2018); net administrative assets 2.250.000
//     (§ 13b Abs. 6 ErbStG as of November 2018), harmless 10 % × 2.750.000 = 275.000
//     (§ 13b Abs. 7 ErbStG as of November 2018): favoured 3.025.000; relief 85 % = 2.571.250; rest
//     453.750: no deduction amount. 5.000.000 − 2.571.250 − 400.000 = 2.028.750, rounded
//     2.028.700 at 19 % = 385.453. The 2012 forms set the debts off twice (favoured 3.850.000).
struct RechtFall {
    const char* name;
    PtDate datum;
    const char* version;
    double wertpapiere;
    double steuer;
    const char* formRecht;  // the law of the record's form, named when it is not that of the date
    const char* datumsRecht;
    friend void PrintTo(const RechtFall& f, std::ostream* os) { *os << f.name; }
};

const RechtFall kRechtFaelle[] = {
    {"Schenkung2013Formular2012", PtDate(2013, 3, 15), kForm2012, 2250000, 52500, "das Recht vom 07.06.2013 bis 30.06.2016",
     "das Recht bis 06.06.2013"},
    {"Schenkung2013FormularJuli2016", PtDate(2013, 3, 15), kForm7_2016, 2250000, 52500, "das Recht ab 01.07.2016",
     "das Recht bis 06.06.2013"},
    {"Schenkung2014Formular2012", PtDate(2014, 5, 10), kForm2012, 1500000, 52500, "", ""},
    {"Schenkung2014FormularJuli2016", PtDate(2014, 5, 10), kForm7_2016, 1500000, 52500, "das Recht ab 01.07.2016",
     "das Recht vom 07.06.2013 bis 30.06.2016"},
    {"Schenkung2018Formular2012", PtDate(2018, 3, 1), kForm2012, 1500000, 385453, "das Recht vom 07.06.2013 bis 30.06.2016",
     "das Recht ab 01.07.2016"},
    {"Schenkung2018FormularJuli2016", PtDate(2018, 3, 1), kForm7_2016, 1500000, 385453, "", ""},
};

class SchenkungBetriebRecht : public ::testing::TestWithParam<RechtFall> {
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

KV_TEST_P(SchenkungBetriebRecht, ReliefRulesFollowTheGiftDateNotTheForm) {
    const RechtFall& f = GetParam();
    {
        SchenkStErklAlternative alt(&m_Db);
        ASSERT_NE(alt.m_pobjSchenkSt1, nullptr);
        alt.m_SchenkungsDatum = f.datum;
        alt.m_Version = f.version;
        alt.m_BetragInEuro = 1;
        alt.m_VerwandVerhaeltnis = 1;  // Kind
        kvtest::Setze(alt.m_nSteuerpflicht, 1);
        kvtest::Setze(alt.m_BVInland, 1);
        alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);
        ERBVermoegensgegenstand item(&m_Db);
        item.m_Bezeichnung = "Betriebsvermögen - Muster";
        item.m_Wert = 5000000;
        ASSERT_EQ(item.StoreMap(1, 0), 0);
        ERBSNKBV2009* b = alt.m_objSetERBSNKBV2009.AddNew();
        ASSERT_NE(b, nullptr);
        b->m_Firmenname = "Muster";
        b->m_Ort = "Köln";
        b->m_Version = f.version;
        b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
        b->m_ArtDerErmittlung.SetzeGespeichertesWort(1);
        b->m_VerkaufGWGewerbebetrieb = 5000000;
        b->m_AnzusGemeinerWert = 5000000;  // entered as such from the July-2016 form on
        b->m_objERBSNKVerwVerm[0].m_Wertpapiere = f.wertpapiere;
        b->m_Zahlungsmittel = 2000000;
        b->m_VerwvermSchulden = 500000;
        kvtest::Setze(b->m_P13abSockelbetrag, 1);
        ASSERT_EQ(b->m_odERBVermoegensgegenstand.SetReference(&item), 0);
        b->Berechnen();  // by the rules of its form, as the form leaves it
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
    EXPECT_DOUBLE_EQ(doc.Ergebnis().steuer, f.steuer) << doc.SheetText(true) << doc.HinweisText();
    const std::string hinweis = std::string("Betriebsvermögen 'Muster, Köln': Die Angaben wurden im Formular für ") + f.formRecht +
                                " erfasst. Verwaltungsvermögen, Finanzmittel und Quoten sind nach dem Recht am Besteuerungszeitpunkt "
                                "berechnet (§ 37 Abs. 8 und 12 ErbStG), hier " +
                                f.datumsRecht + ".";
    // The hints as one text, their lines joined again where the sheet wrapped them.
    std::string hinweise = doc.HinweisText();
    for (size_t i = 0; (i = hinweise.find("\n  ", i)) != std::string::npos;) hinweise.replace(i, 3, " ");
    EXPECT_EQ(hinweise.find(hinweis) != std::string::npos, *f.formRecht != '\0') << hinweise;
    EXPECT_EQ(hinweise.find("Die Angaben wurden im Formular für") != std::string::npos, *f.formRecht != '\0') << hinweise;
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungBetriebRecht, kvtest::ValuesIn(kRechtFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
