// Before 2009 the gift's main return names the part of its shares in corporations that are
// significant holdings (more than a quarter of the capital): only that part gets the business
// relief of § 13a ErbStG in its older text. Through a gift computed whole.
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

// A child receives on 30.06.2005 shares of 1.000.000 typed on the main return; personal allowance
// 205.000, class I: 15 % from 256.000 to 512.000; § 13a a.F.: allowance 225.000, then 35 % off.
//   significant 600.000: 375.000 × 35 % = 131.250 off; 1.000.000 − 225.000 − 131.250 = 643.750
//     − 205.000 = 438.750, rounded down to 438.700 at 15 % = 65.805 (hardship limit at 256.000:
//     28.160 + 91.350 = 119.510, higher);
//   all favoured: 775.000 × 35 % = 271.250 off; 503.750 − 205.000 = 298.750, rounded down to
//     298.700 at 15 % = 44.805 (hardship limit: 28.160 + 21.350 = 49.510, higher).
struct WesentlichFall {
    const char* name;
    double wesentlich;
    double steuer;
    bool hinweis;
};
const WesentlichFall kWesentlich[] = {
    {"TeilWesentlich", 600000, 65805, false},
    {"OhneAngabe", 0, 44805, false},
    {"AlleWesentlich", 1000000, 44805, false},
    {"MehrAlsDieAnteile", 1200000, 44805, true},
};

class SchenkungWesentlich : public ::testing::TestWithParam<WesentlichFall> {};

KV_TEST_P(SchenkungWesentlich, OnlySignificantHoldingsFavoured) {
    const WesentlichFall& f = GetParam();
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
        kvtest::Setze(alt.m_KapAnteil, 1);
        alt.m_KapWert = 1000000;
        alt.m_WesentlicheBeteiligungenWert = f.wesentlich;
        alt.m_pobjSchenkSt1->m_bManuellKAPAnteilWert = 1;
        ERBVermoegensgegenstand item(&db);
        item.m_Bezeichnung = "Anteile an Kapitalgesellschaften";
        item.m_Wert = 1000000;
        ASSERT_EQ(item.StoreMap(1, 0), 0);
        ASSERT_EQ(alt.m_pobjSchenkSt1->m_odKapAnteilManuell.SetReference(&item), 0);
        CPalvornCalcDocument doc;
        doc.DoCalc(&alt);
        ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
        std::string hinweise;
        for (char c : doc.HinweisText())
            if (!(std::isspace(static_cast<unsigned char>(c)) && (hinweise.empty() || hinweise.back() == ' ')))
                hinweise += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        EXPECT_DOUBLE_EQ(doc.Ergebnis().steuer, f.steuer) << doc.SheetText(true) << hinweise;
        EXPECT_EQ(hinweise.find("Mantelbogen: die wesentlichen Beteiligungen (1.200.000,00 Euro) sind höher als die Anteile an "
                                "Kapitalgesellschaften (1.000.000,00 Euro)") != std::string::npos,
                  f.hinweis)
            << hinweise;
        EXPECT_FALSE(doc.IstVorlaeufig()) << hinweise;
    }
    GetGlobalStoreList()->Clear();
    db.Close();
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungWesentlich, kvtest::ValuesIn(kWesentlich),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
