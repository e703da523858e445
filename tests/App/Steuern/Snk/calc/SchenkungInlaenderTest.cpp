// A German donor or recipient abroad may count as resident (§ 2 Abs. 1 Nr. 1 Buchst. b ErbStG):
// beside a declared limited liability the sheet names him and computes as declared, through a
// stored gift computed whole.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "ERBSNKAktie.h"
#include "GespeichertesWort.h"
#include "PalvornCalcDocument.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

struct SchenkungInlaenderFall {
    const char* name;
    int steuerpflicht;  // 1 unlimited, 2 limited
    const char* schenker;
    const char* beschenkter;
    int hinweise;  // hints naming § 2 Abs. 1 Nr. 1 Buchst. b
};
const SchenkungInlaenderFall kSchenkungInlaenderFaelle[] = {
    {"Unbeschraenkt", 1, "deutsch", "deutsch", 0},
    {"BeschraenktAuslaender", 2, "französisch", "", 0},
    {"BeschraenktSchenkerDeutsch", 2, "Deutschland", "französisch", 1},
    {"BeschraenktBeschenkterDeutsch", 2, "", "deutsch", 1},
    {"BeschraenktBeide", 2, "DE", "deutsch", 2},
};

class SchenkungInlaender : public ::testing::TestWithParam<SchenkungInlaenderFall> {
protected:
    void SetUp() override { GetGlobalStoreList()->Clear(); }
    void TearDown() override { GetGlobalStoreList()->Clear(); }

    // A child receives on 15.03.2012 an account of 500.000; the tax and the hints of the run.
    std::pair<double, std::string> Rechne(int steuerpflicht, const char* schenker, const char* beschenkter) {
        kvtest::TempDir dir{"kvtest"};
        PtBase db;
        EXPECT_TRUE(db.Open(dir.Path() + "/schenkung.kvdb").ok());
        SchenkStErklAlternative alt(&db);
        alt.m_BetragInEuro = 1;
        alt.m_VerwandVerhaeltnis = 1;  // Kind
        kvtest::Setze(alt.m_nSteuerpflicht, steuerpflicht);
        alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);
        alt.m_SchenkungsDatum = PtDate(2012, 3, 15);
        alt.m_pobjSchenker->m_Nationalitaet = schenker;
        alt.m_pobjBeschenkter->m_Nationalitaet = beschenkter;
        ERBSNKAktie* konto = alt.m_objSetBankguthaben.AddNew();
        konto->m_Name = "Girokonto";
        konto->m_Wert = 500000;
        CPalvornCalcDocument doc;
        doc.DoCalc(&alt);
        EXPECT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
        std::pair<double, std::string> r{doc.Ergebnis().steuer, doc.HinweisText()};
        GetGlobalStoreList()->Clear();
        db.Close();
        return r;
    }
};

KV_TEST_P(SchenkungInlaender, NamedBesideLimitedLiability) {
    const SchenkungInlaenderFall& f = GetParam();
    const auto [steuer, hinweise] = Rechne(f.steuerpflicht, f.schenker, f.beschenkter);
    // The hint changes no figure: the same gift of persons of no German nationality.
    const auto [ohne, ohneHinweise] = Rechne(f.steuerpflicht, "", "");
    EXPECT_DOUBLE_EQ(steuer, ohne);
    // Unlimited: 500.000 − 400.000 = 100.000 at 11 % = 11.000.
    if (f.steuerpflicht == 1) EXPECT_DOUBLE_EQ(steuer, 11000);
    // The hints as one line: the text wraps long hints.
    std::string eineZeile;
    for (char c : hinweise)
        if (!(std::isspace(static_cast<unsigned char>(c)) && (eineZeile.empty() || eineZeile.back() == ' ')))
            eineZeile += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    int n = 0;
    for (size_t p = eineZeile.find("Buchst. b ErbStG"); p != std::string::npos; p = eineZeile.find("Buchst. b ErbStG", p + 1)) ++n;
    EXPECT_EQ(n, f.hinweise) << hinweise;
    EXPECT_EQ(ohneHinweise.find("Buchst. b ErbStG"), std::string::npos);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungInlaender, kvtest::ValuesIn(kSchenkungInlaenderFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

// The liability word of the gift as the computation reads it: 1 unlimited, 2 and 4 limited; any
// other word (0, a value + 1, a 16, the largest 16-bit word, a word beyond 16 bits) is none of
// them: named as damaged on the sheet, the result provisional, and no limited liability read,
// so the child's allowance of § 16 Abs. 1 Nr. 2 ErbStG holds: 500.000 − 400.000 = 100.000 at
// 11 % (§ 19 Abs. 1, 75.000 to 300.000) = 11.000, as under unlimited liability.
struct PflichtWort {
    int wort;
    bool beschaedigt;
};
const PflichtWort kPflichtWorte[] = {{1, false}, {0, true}, {3, true}, {5, true}, {16, true}, {0xFFFF, true}, {0x10001, true}};

TEST(SchenkungPflichtWorte, DamagedLiabilityWordIsNamedNeverReadAsAValue) {
    for (const PflichtWort& f : kPflichtWorte) {
        SCOPED_TRACE(f.wort);
        GetGlobalStoreList()->Clear();
        kvtest::TempDir dir{"kvtest"};
        PtBase db;
        ASSERT_TRUE(db.Open(dir.Path() + "/schenkung.kvdb").ok());
        {
            SchenkStErklAlternative alt(&db);
            alt.m_BetragInEuro = 1;
            alt.m_VerwandVerhaeltnis = 1;  // Kind
            kvtest::Setze(alt.m_nSteuerpflicht, f.wort);
            alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);
            alt.m_SchenkungsDatum = PtDate(2012, 3, 15);
            ERBSNKAktie* konto = alt.m_objSetBankguthaben.AddNew();
            konto->m_Name = "Girokonto";
            konto->m_Wert = 500000;
            CPalvornCalcDocument doc;
            doc.DoCalc(&alt);
            EXPECT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
            EXPECT_DOUBLE_EQ(doc.Ergebnis().steuer, 11000) << doc.HinweisText();
            EXPECT_EQ(doc.IstVorlaeufig(), f.beschaedigt) << doc.HinweisText();
            const std::string genannt = "Steuerpflicht nach § 2 ErbStG (gespeicherter Wert " + std::to_string(f.wort) + " ist beschädigt";
            std::string eineZeile;
            for (char c : doc.HinweisText())
                if (!(std::isspace(static_cast<unsigned char>(c)) && (eineZeile.empty() || eineZeile.back() == ' ')))
                    eineZeile += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
            EXPECT_EQ(eineZeile.find(genannt) != std::string::npos, f.beschaedigt) << eineZeile;
        }
        GetGlobalStoreList()->Clear();
        db.Close();
    }
}

}  // namespace
