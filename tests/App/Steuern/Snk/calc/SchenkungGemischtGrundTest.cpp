// Land and farms typed on the gift's main return carry a market value as the other asset lines do,
// so that a mixed gift of land before 2009 is valued by the ratio of its gratuitous part (§ 7
// Abs. 1 Nr. 1 ErbStG as then applied, R 17 ErbStR 2003: the tax value times the market value
// less the counter-performance over the market value).
#include <gtest/gtest.h>

#include "ERBSNKVermoegensgegenstand.h"
#include "PalvornCalcLaFoGrund.h"
#include "PalvornDemofall.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// A plot or farm typed by hand on 01.06.2007 at the tax value 200.000, with the counter-
// performance 100.000 the recipient owes for it.
//   market value 500.000: gratuitous part (500.000 − 100.000) / 500.000 = 80 %; 200.000 × 80 % =
//   160.000 is the tax value of the enrichment;
//   no market value typed: the tax value stands for it, (200.000 − 100.000) / 200.000 = 50 %,
//   100.000.
struct GemischtFall {
    const char* name;
    bool land;  // land, else a farm
    double verkehrswert;
    double zeileVerkehrswert, bereicherung;
    friend void PrintTo(const GemischtFall& f, std::ostream* os) { *os << f.name; }
};
const GemischtFall kGemischtFaelle[] = {
    {"GrundMitVerkehrswert", true, 500000, 500000, 160000},
    {"GrundOhneVerkehrswert", true, 0, 200000, 100000},
    {"LaFoMitVerkehrswert", false, 500000, 500000, 160000},
};

class SchenkungGemischtGrund : public ::testing::TestWithParam<GemischtFall> {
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

KV_TEST_P(SchenkungGemischtGrund, VerhaeltnisMitVerkehrswert) {
    const GemischtFall& f = GetParam();
    SchenkStErklAlternative alt(&m_Db);
    ASSERT_TRUE(palvorncalc::BaueSchenkungsDemo(alt).ok());
    alt.m_SchenkungsDatum = PtDate(2007, 6, 1);
    SchenkSt1& st1 = *alt.m_pobjSchenkSt1;
    auto* item = new ERBSNKVermoegensgegenstand(&m_Db);
    ASSERT_NE(item->GetObject(), nullptr);
    item->m_Wert = 200000;
    item->m_Bezeichnung = f.land ? "Inländisches Grundvermögen" : "Inländisches LaFo-Vermögen";
    if (f.land) {
        st1.m_bManuellGVInlandWert = 1;
        st1.m_odGVManuell.SetReference(item);
        alt.m_GVVerkehrswert = f.verkehrswert;
    } else {
        st1.m_bManuellLaFoInlandWert = 1;
        st1.m_odLaFoManuell.SetReference(item);
        alt.m_LaFoVerkehrswert = f.verkehrswert;
    }
    ASSERT_EQ(item->StoreMap(1, 0), 0);
    item->Forget();

    const palvorncalc::LaFoGrundLesen l = palvorncalc::LiesLaFoUndGrundvermoegen(alt, "", "", false);
    ASSERT_EQ(l.rc, 0);
    const palvorncalc::Vermoegensposten* zeile = nullptr;
    for (const auto& z : l.zeilen)
        if (z.steuerwert == 200000) zeile = &z;
    ASSERT_NE(zeile, nullptr);
    EXPECT_DOUBLE_EQ(zeile->verkehrswert, f.zeileVerkehrswert);

    palvorncalc::SchenkungEingabe e;
    e.datum = alt.m_SchenkungsDatum;
    e.verwandtschaft = 1;  // child
    e.vermoegen.push_back(*zeile);
    e.gegenleistungen = 100000;
    const palvorncalc::SchenkungErgebnis r = palvorncalc::Schenkungsteuer(e);
    EXPECT_DOUBLE_EQ(r.bereicherung, f.bereicherung);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungGemischtGrund, kvtest::ValuesIn(kGemischtFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
