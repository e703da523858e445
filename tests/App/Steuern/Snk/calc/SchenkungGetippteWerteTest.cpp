// A value typed by hand on page 2 of the gift's main return is kept as shown and as the item the
// computation takes: the item counts, a shown value it does not match is named, and one without
// an item leaves the result provisional. Through a stored gift computed whole.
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

// A child receives on 15.03.2012 land typed by hand on the main return; allowance 400.000, class I.
//   shown 500.000, of it 50.000 let for living: the form stores the item at 500.000; the relief
//     10 % of 50.000 = 5.000 (§ 13c ErbStG 2009) is a line of its own: 500.000 − 5.000 − 400.000 =
//     95.000 at 11 % = 10.450;
//   the same item stored by an older save already less the relief (495.000): taken at the value
//     typed, the relief once, the same 10.450, nothing named;
//   the item left at 480.000 by an older save: 480.000 − 5.000 − 400.000 = 75.000 at 7 % = 5.250;
//     the difference named;
//   no item at all: nothing to tax, provisional, named;
//   answered "nein" beside the value: 100.000 at 11 % = 11.000, the clash named.
struct GetipptFall {
    const char* name;
    double gezeigt, vermietet;
    double posten;  // < 0: no item
    int frage;      // the stored answer to "Grundbesitz im Inland" (1 ja, 16 nein)
    double steuer;
    const char* hinweis;  // part of the hint expected; "" none
    bool vorlaeufig;
    const char* version = "";  // the form version ("3.7.91.0": the 2012 forms, which ask no question for land)
};
const GetipptFall kGetippt[] = {
    {"WieGespeichert", 500000, 50000, 500000, 1, 10450, "", false},
    {"AelterGespeichertOhneBefreiung", 500000, 50000, 495000, 1, 10450, "", false},
    {"OhneVermietet", 500000, 0, 500000, 1, 11000, "", false},
    {"PostenVeraltet", 500000, 50000, 480000, 1, 5250,
     "Mantelbogen: Grundvermögen ist von Hand mit 500.000,00 Euro erfaßt, gespeichert ist der Posten mit 480.000,00 Euro", false},
    {"OhnePosten", 500000, 0, -1, 1, 0, "Mantelbogen: Grundvermögen ist von Hand mit 500.000,00 Euro erfaßt, aber nicht als", true},
    // "nein" beside a value: the value counts, the clash is named
    {"FrageNein", 500000, 0, 500000, 16, 11000,
     "Mantelbogen: die Frage nach Grundvermögen im Inland ist mit nein beantwortet, erfaßt sind aber 500.000,00 Euro", false},
    // the 2012 form's answer follows the number of annexes: no question was asked
    {"Formular2012", 500000, 0, 500000, 16, 11000, "", false, "3.7.91.0"},
};

class SchenkungGetippteWerte : public ::testing::TestWithParam<GetipptFall> {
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

KV_TEST_P(SchenkungGetippteWerte, TheItemCounts) {
    const GetipptFall& f = GetParam();
    SchenkStErklAlternative alt(&m_Db);
    alt.m_BetragInEuro = 1;
    alt.m_VerwandVerhaeltnis = 1;  // Kind
    kvtest::Setze(alt.m_nSteuerpflicht, 1);
    alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);
    alt.m_SchenkungsDatum = PtDate(2012, 3, 15);
    alt.m_pobjSchenkSt1->m_bManuellGVInlandWert = 1;
    alt.m_GVWert = f.gezeigt;
    alt.m_GVWertVermietet = f.vermietet;
    kvtest::Setze(alt.m_GVInland, f.frage);
    alt.m_Version = f.version;
    ERBVermoegensgegenstand item(&m_Db);
    if (f.posten >= 0) {
        item.m_Bezeichnung = "Inländisches Grundvermögen";
        item.m_Wert = f.posten;
        ASSERT_EQ(item.StoreMap(1, 0), 0);
        ASSERT_EQ(alt.m_pobjSchenkSt1->m_odGVManuell.SetReference(&item), 0);
    }
    CPalvornCalcDocument doc;
    doc.DoCalc(&alt);
    ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
    std::string hinweise;
    for (char c : doc.HinweisText())
        if (!(std::isspace(static_cast<unsigned char>(c)) && (hinweise.empty() || hinweise.back() == ' ')))
            hinweise += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    EXPECT_DOUBLE_EQ(doc.Ergebnis().steuer, f.steuer) << doc.SheetText(true) << hinweise;
    // The relief of the let part stands on the sheet as a line, as for land from the annexes.
    const std::string blatt = doc.SheetText(true);
    EXPECT_EQ(blatt.find("Befreiung für zu Wohnzwecken vermietete Grundstücke (10 %)") != std::string::npos,
              f.vermietet > 0 && f.posten >= 0)
        << blatt;
    EXPECT_EQ(doc.IstVorlaeufig(), f.vorlaeufig) << hinweise;
    if (*f.hinweis)
        EXPECT_NE(hinweise.find(f.hinweis), std::string::npos) << hinweise;
    else
        EXPECT_EQ(hinweise.find("Mantelbogen:"), std::string::npos) << hinweise;
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungGetippteWerte, kvtest::ValuesIn(kGetippt),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
