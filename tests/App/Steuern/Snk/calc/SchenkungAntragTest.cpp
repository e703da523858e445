// The recipient's application of § 2 Abs. 3 ErbStG (to be treated as under unlimited liability)
// of a gift under limited liability, read once (its declared reading) and worked as the law of
// the gift's date has it: asked from 14.12.2011 to 24.06.2017, where an open one is named and the
// result provisional; taken when made before 14.12.2011 (§ 37 Abs. 7 Satz 2 ErbStG); from
// 25.06.2017 the law has none (§ 37 Abs. 14 ErbStG), so the gift stays under limited liability
// and a stored application is named as not taken.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "ERBVermoegensgegenstand.h"
#include "GespeichertesWort.h"
#include "PalvornCalcDocument.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// A child (class I) receives domestic land typed by hand on the main return at 500.000 Euro and
// bears the tax himself; assets not under limited liability from the donor: 100.000.
//   unlimited (the application made and taken): allowance 400.000 (§ 16 Abs. 1 Nr. 2):
//     500.000 − 400.000 = 100.000 at 11 % (§ 19 Abs. 1, up to 300.000) = 11.000;
//   limited up to 24.06.2017: allowance 2.000 (§ 16 Abs. 2 a.F., from 2009): 498.000 at 15 %
//     (up to 600.000) = 74.700 (§ 19 Abs. 3: 300.000 at 11 % = 33.000 + ½ × 198.000 = 132.000,
//     more);
//   limited from 25.06.2017 (§ 16 Abs. 2 as of 2017): the allowance less 400.000 × 100.000 /
//     (100.000 + 500.000) = 66.666,67, rounded up 66.667: 333.333; 500.000 − 333.333 = 166.667,
//     rounded down to 166.600 (§ 10 Abs. 1 Satz 6) at 11 % = 18.326 (§ 19 Abs. 3: 75.000 at 7 %
//     = 5.250 + ½ × 91.600 = 51.050, more).
constexpr double kUnbeschraenkt = 11000;
constexpr double kBeschraenktAlt = 74700;
constexpr double kBeschraenkt2017 = 18326;
constexpr const char* kAntragOffen =
    "Fehlende Angabe: Antrag auf Behandlung als unbeschränkt steuerpflichtig (§ 2 Abs. 3 ErbStG) des Beschenkten (Allgemeine Angaben "
    "zur Person); gerechnet ohne Antrag";
constexpr const char* kNichtBeruecksichtigt =
    "Der Antrag auf Behandlung als unbeschränkt steuerpflichtig (§ 2 Abs. 3 ErbStG) des Beschenkten ist nicht berücksichtigt";

struct AntragFall {
    const char* name;
    PtDate datum;
    int wort;  // as the recipient's pair stores it: 1 ja, 16 nein, 0 open, 17 both boxes
    double steuer;
    bool vorlaeufig;
    const char* genannt;  // the hint that names the application, or nullptr
};
const AntragFall kAntragFaelle[] = {
    {"Offen2012", PtDate(2012, 3, 15), 0, kBeschraenktAlt, true, kAntragOffen},
    {"Ja2012", PtDate(2012, 3, 15), 1, kUnbeschraenkt, false, nullptr},
    {"Nein2012", PtDate(2012, 3, 15), 16, kBeschraenktAlt, false, nullptr},
    {"BeideKaestchen2012", PtDate(2012, 3, 15), 17, kBeschraenktAlt, true, kAntragOffen},
    {"Ja2017Juni24", PtDate(2017, 6, 24), 1, kUnbeschraenkt, false, nullptr},
    {"Offen2010", PtDate(2010, 6, 1), 0, kBeschraenktAlt, false, nullptr},
    {"Ja2010", PtDate(2010, 6, 1), 1, kUnbeschraenkt, false, nullptr},
    {"Offen2019", PtDate(2019, 3, 15), 0, kBeschraenkt2017, false, nullptr},
    {"Ja2019", PtDate(2019, 3, 15), 1, kBeschraenkt2017, false, kNichtBeruecksichtigt},
    {"Nein2019", PtDate(2019, 3, 15), 16, kBeschraenkt2017, false, nullptr},
    {"Ja2017Juni25", PtDate(2017, 6, 25), 1, kBeschraenkt2017, false, kNichtBeruecksichtigt},
};

class SchenkungAntrag : public ::testing::TestWithParam<AntragFall> {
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

KV_TEST_P(SchenkungAntrag, WorkedAsTheLawOfTheGiftsDateHasIt) {
    const AntragFall& f = GetParam();
    SchenkStErklAlternative alt(&m_Db);
    alt.m_BetragInEuro = 1;
    alt.m_VerwandVerhaeltnis = 1;  // Kind
    kvtest::Setze(alt.m_nSteuerpflicht, 2);
    kvtest::Setze(alt.m_nAntragUnbeschraenkt, f.wort);
    alt.m_WertNichtBeschraenkt = 100000;
    kvtest::Setze(alt.m_pobjSchenkSt1->m_SteuerTraeger, 1);
    alt.m_SchenkungsDatum = f.datum;
    alt.m_pobjSchenkSt1->m_bManuellGVInlandWert = 1;
    alt.m_GVWert = 500000;
    kvtest::Setze(alt.m_GVInland, 1);
    ERBVermoegensgegenstand item(&m_Db);
    item.m_Bezeichnung = "Inländisches Grundvermögen";
    item.m_Wert = 500000;
    ASSERT_EQ(item.StoreMap(1, 0), 0);
    ASSERT_EQ(alt.m_pobjSchenkSt1->m_odGVManuell.SetReference(&item), 0);
    CPalvornCalcDocument doc;
    doc.DoCalc(&alt);
    ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
    std::string hinweise;
    for (char c : doc.HinweisText())
        if (!(std::isspace(static_cast<unsigned char>(c)) && (hinweise.empty() || hinweise.back() == ' ')))
            hinweise += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    EXPECT_DOUBLE_EQ(doc.Ergebnis().steuer, f.steuer) << doc.SheetText(true) << hinweise;
    EXPECT_EQ(doc.IstVorlaeufig(), f.vorlaeufig) << hinweise;
    EXPECT_EQ(hinweise.find("(§ 2 Abs. 3 ErbStG) des Beschenkten") != std::string::npos, f.genannt != nullptr) << hinweise;
    if (f.genannt) EXPECT_NE(hinweise.find(f.genannt), std::string::npos) << hinweise;
    // The computation reads the word and leaves it as stored.
    EXPECT_EQ(kvtest::Wort(alt.m_nAntragUnbeschraenkt), f.wort);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungAntrag, kvtest::ValuesIn(kAntragFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
