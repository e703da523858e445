// A line of the gift's farm list names the part of its value that the business relief favours;
// the rest (such as the dwelling part) is taxed without it. A line that names no part counts
// whole, and the result says that it rests on the missing entry. Through a gift computed whole.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "GespeichertesWort.h"
#include "PalvornCalcDocument.h"
#include "SNKLaFo.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// A child receives on 30.06.2005 (the law before 2009) a farm of 2.000.000; personal allowance
// 205.000 (§ 16 Abs. 1 Nr. 2 ErbStG a.F.), class I: 19 % from 512.000 to 5.113.000; § 13a a.F.:
// allowance 225.000, then 35 % off the favoured rest.
//   favoured 1.500.000: 1.275.000 × 35 % = 446.250 off; 2.000.000 − 225.000 − 446.250 =
//     1.328.750 − 205.000 = 1.123.750, rounded down to 1.123.700 at 19 % = 213.503 (hardship
//     limit at 512.000: 76.800 + 305.850 = 382.650, higher);
//   favoured whole (none named, or more than the value): 1.775.000 × 35 % = 621.250 off;
//     1.153.750 − 205.000 = 948.750, rounded down to 948.700 at 19 % = 180.253.
struct LaFoListeFall {
    const char* name;
    double beguenstigt;
    double steuer;
    bool vorlaeufig;
    bool verzicht = false;  // the relief of §§ 13a, 19a waived
};
const LaFoListeFall kLaFoListe[] = {
    {"TeilBeguenstigt", 1500000, 213503, false},
    {"KeinTeilAngegeben", 0, 180253, true},
    {"MehrAlsDerWert", 2500000, 180253, false},
    {"Ganz", 2000000, 180253, false},
    // waived: no relief, so no favoured part is needed: 2.000.000 − 205.000 = 1.795.000 at 19 % = 341.050
    {"VerzichtOhneTeil", 0, 341050, false, true},
};

class SchenkungLaFoListe : public ::testing::TestWithParam<LaFoListeFall> {};

KV_TEST_P(SchenkungLaFoListe, FavouredPartAsNamed) {
    const LaFoListeFall& f = GetParam();
    GetGlobalStoreList()->Clear();
    kvtest::TempDir dir{"kvtest"};
    PtBase db;
    ASSERT_TRUE(db.Open(dir.Path() + "/schenkung.kvdb").ok());
    {
        SchenkStErklAlternative alt(&db);
        alt.m_BetragInEuro = 1;
        alt.m_VerwandVerhaeltnis = 1;  // Kind
        kvtest::Setze(alt.m_nSteuerpflicht, 1);
        alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);
        alt.m_SchenkungsDatum = PtDate(2005, 6, 30);
        kvtest::Setze(alt.m_LaFoInland, 1);
        SNKLaFo* hof = alt.m_objSetLaFo.AddNew();
        ASSERT_NE(hof, nullptr);
        hof->m_Bezeichnung = "Hof Muster";
        hof->m_Wert = 2000000;
        hof->m_WertBeguenstigt = f.beguenstigt;
        kvtest::Setze(alt.m_bVerzichtP13aP19a, f.verzicht ? 1 : 0);
        CPalvornCalcDocument doc;
        doc.DoCalc(&alt);
        ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
        std::string hinweise;
        for (char c : doc.HinweisText())
            if (!(std::isspace(static_cast<unsigned char>(c)) && (hinweise.empty() || hinweise.back() == ' ')))
                hinweise += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        EXPECT_DOUBLE_EQ(doc.Ergebnis().steuer, f.steuer) << doc.SheetText(true) << hinweise;
        EXPECT_EQ(doc.IstVorlaeufig(), f.vorlaeufig) << hinweise;
        // The missing part is named, and the provisional result names it as what it rests on.
        EXPECT_EQ(hinweise.find("Fehlende Angabe: LaFo-Vermögen - Hof Muster: der begünstigte Teil des Werts; der ganze Wert ist "
                                "als begünstigt gerechnet. Das Ergebnis ist vorläufig") != std::string::npos,
                  f.vorlaeufig)
            << hinweise;
        EXPECT_EQ(hinweise.find("Vorläufige Berechnung: das Ergebnis beruht auf der fehlenden Angabe „LaFo-Vermögen - Hof Muster: "
                                "der begünstigte Teil des Werts“ (siehe Hinweise)") != std::string::npos,
                  f.vorlaeufig)
            << hinweise;
    }
    GetGlobalStoreList()->Clear();
    db.Close();
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungLaFoListe, kvtest::ValuesIn(kLaFoListe),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
