// Who bears the gift tax, as the main return stores it (one bit per box: 1 the recipient, 2 the
// donor, 4 a third party), read by the whole computation of a stored gift: every combination of
// the boxes reads as it always did, a word with any other bit is named as damaged and the result
// is provisional, and a word beyond 16 bits is not cut down to one of the boxes.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "ERBVermoegensgegenstand.h"
#include "GespeichertesWort.h"
#include "PalvornCalcDocument.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "engine/Wahl.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// A child receives on 15.03.2012 land typed by hand on the main return at 500.000 Euro, nothing
// let; allowance 400.000 (§ 16 Abs. 1 Nr. 2 ErbStG), class I.
//   the recipient bears the tax: 500.000 − 400.000 = 100.000 at 11 % (§ 19 Abs. 1, up to
//     300.000) = 11.000;
//   the donor bears it (§ 10 Abs. 2 ErbStG): the tax of 11.000 is added, 511.000 − 400.000 =
//     111.000 at 11 % = 12.210 (above 82.600 the hardship clause of § 19 Abs. 3 no longer
//     applies);
//   a damaged word bears nothing: 11.000 without the addition, named, provisional;
//   no box ticked: the same 11.000 without the addition, named as a missing entry, provisional.
constexpr double kBeschenkter = 11000;
constexpr double kSchenker = 12210;
constexpr const char* kBeschaedigt = "wer die Schenkungsteuer trägt (Mantelbogen, Seite 1: gespeicherter Wert ";
constexpr const char* kOffen =
    "Fehlende Angabe: wer die Schenkungsteuer trägt (Mantelbogen, Seite 1: kein Kästchen Erwerber, Schenker oder Dritter angekreuzt)";

struct TraegerWortFall {
    const char* name;
    int wort;
    double steuer;
    bool vorlaeufig;
    const char* warum;
};
const TraegerWortFall kWorte[] = {
    {"Keiner", 0, kBeschenkter, true, "no box: the tax without the addition, named as missing"},
    {"Beschenkter", 1, kBeschenkter, false, "the recipient alone"},
    {"Schenker", 2, kSchenker, false, "the donor"},
    {"BeschenkterUndSchenker", 3, kSchenker, false, "a donor's box ticked: the donor's"},
    {"Dritter", 4, kSchenker, false, "a third party pays for the donor"},
    {"BeschenkterUndDritter", 5, kSchenker, false, "as the form has always stored and read it"},
    {"SchenkerUndDritter", 6, kSchenker, false, ""},
    {"Alle", 7, kSchenker, false, ""},
    {"Bit8", 8, kBeschenkter, true, "7 + 1: a bit no box stores"},
    {"Wort16", 16, kBeschenkter, true, "the \"nein\" of a pair is no box"},
    {"Wort17", 17, kBeschenkter, true, "16 + the recipient's bit: not the recipient"},
    {"Wort0xFFFF", 0xFFFF, kBeschenkter, true, "every bit of a short word"},
    {"Wort0x10001", 0x10001, kBeschenkter, true, "beyond 16 bits: not cut down to the recipient's 1"},
    {"Negativ", -1, kBeschenkter, true, "every bit"},
};

class SchenkungSteuertraeger : public ::testing::TestWithParam<TraegerWortFall> {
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

KV_TEST_P(SchenkungSteuertraeger, TheStoredWordIsReadOnce) {
    const TraegerWortFall& f = GetParam();
    SchenkStErklAlternative alt(&m_Db);
    alt.m_BetragInEuro = 1;
    alt.m_VerwandVerhaeltnis = 1;  // Kind
    kvtest::Setze(alt.m_nSteuerpflicht, 1);
    kvtest::Setze(alt.m_pobjSchenkSt1->m_SteuerTraeger, f.wort);
    alt.m_SchenkungsDatum = PtDate(2012, 3, 15);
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
    EXPECT_DOUBLE_EQ(doc.Ergebnis().steuer, f.steuer) << f.warum << "\n" << doc.SheetText(true) << hinweise;
    EXPECT_EQ(doc.IstVorlaeufig(), f.vorlaeufig) << hinweise;
    const std::string genannt = std::string(kBeschaedigt) + std::to_string(f.wort) + " ist beschädigt";
    EXPECT_EQ(hinweise.find(genannt) != std::string::npos, f.vorlaeufig && f.wort != 0) << hinweise;
    EXPECT_EQ(hinweise.find(kOffen) != std::string::npos, f.wort == 0) << hinweise;
    // The computation reads the word and leaves it as stored.
    EXPECT_EQ(kvtest::Wort(alt.m_pobjSchenkSt1->m_SteuerTraeger), f.wort);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungSteuertraeger, kvtest::ValuesIn(kWorte),
                            [](const auto& i) { return std::string(i.param.name); });

// The one reading: every combination of the three boxes is a value, any other word none.
TEST(SchenkungSteuertraegerWahl, EveryCombinationIsAValueAndNothingElse) {
    using gespeichert::SteuerTraeger;
    for (int wort : {0, 1, 2, 3, 4, 5, 6, 7, 8, 15, 16, 17, 0xFFFF, 0x10001, 0x10000, -1}) {
        benvar::Gewaehlt<int, SteuerTraeger> g;
        g.SetzeGespeichertesWort(wort);
        const std::optional<SteuerTraeger> t = wahl::Lies(g);
        EXPECT_EQ(t.has_value(), wort >= 0 && wort <= 7) << wort;
        if (!t) continue;
        EXPECT_EQ(gespeichert::Traegt(*t, SteuerTraeger::Beschenkter), (wort & 1) != 0) << wort;
        EXPECT_EQ(gespeichert::Traegt(*t, SteuerTraeger::Schenker), (wort & 2) != 0) << wort;
        EXPECT_EQ(gespeichert::Traegt(*t, SteuerTraeger::Dritter), (wort & 4) != 0) << wort;
    }
}

}  // namespace
