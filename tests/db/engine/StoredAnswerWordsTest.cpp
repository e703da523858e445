// The words older files hold in answer fields keep their meaning now that an answer is a type of
// its own: each word is stored, saved, read back from the file unchanged (the member's bytes
// are the word's, 16 or 32 bits as before), and its declared reading answers as the table says.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <tuple>

#include "ERBErben.h"
#include "ERBSNKRaum.h"
#include "ERBSt1.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"
#include "engine/Antwort.h"

namespace {

using benvar::JaNein::Antwort;
constexpr Antwort kJ = Antwort::Ja, kN = Antwort::Nein, kO = Antwort::Offen;

// A word and what each reading makes of it, worked out from the readings' rules: `Wort` knows
// 1 and 16 only; `NullIstNein` also takes 0 as "nein" (older forms), and 256 is the word the
// version before the records' stand stored for a question nobody had answered; `Mark` is ticked
// by 1 alone. 17 is both boxes of a pair ticked, 2 and 0xFFFF words no form writes. A field read
// `NullIstNein` reads so only in a record of the versions that wrote "nein" as 0 (stand 0); in a
// record made now (stand 1) it reads as `Wort`.
struct AltesWort {
    int wort;
    Antwort wortLesart, nullIstNein, mark;
};
const AltesWort kWorte[] = {
    {0, kO, kN, kN}, {1, kJ, kJ, kJ}, {16, kN, kN, kN}, {17, kO, kO, kN}, {256, kO, kO, kN}, {2, kO, kO, kN}, {0xFFFF, kO, kO, kN},
};

template <class G>
bool GleicheBytes(const G& g, int wort) {
    static_assert(sizeof(G) == sizeof(typename G::Wort), "an answer takes the room of its word");
    const auto erwartet = static_cast<typename G::Wort>(wort);
    return std::memcmp(&g, &erwartet, sizeof erwartet) == 0;
}

class StoredAnswerWords : public TempDbTest, public ::testing::WithParamInterface<std::tuple<AltesWort, int>> {};

KV_TEST_P(StoredAnswerWords, ReadBackUnchangedAndReadAsBefore) {
    const auto& [w, stand] = GetParam();
    {
        ERBErben erbe(&m_Db);
        // Made now, the acquirer holds stand 2 (the other records 1); the versions that wrote
        // "nein" as 0 stored no stand, which a file gives back as 0.
        EXPECT_EQ(erbe.m_nAntwortStand, ERBErben::kStandAntragOffen);  // 0 open everywhere, the application in its own words
        erbe.m_nAntwortStand = stand;
        erbe.m_Name = "Erbe";
        kvtest::Setze(erbe.m_P13abFruehererErwerbEntlastet, w.wort);  // a pair of 16 bits, read `Wort`
        kvtest::Setze(erbe.m_bFreibetrag, w.wort);                    // a pair of 16 bits, read `NullIstNein`
        kvtest::Setze(erbe.m_bAnwendungP10Abs2, w.wort);              // a mark of 16 bits
        kvtest::Setze(erbe.m_VersteuerungNach, w.wort);               // a pair of 32 bits
        kvtest::Setze(erbe.m_bBeschraenkt, w.wort);                   // the application of § 2 Abs. 3 ErbStG, a choice of 16 bits
        erbe.m_nZaehler = 3;                                          // plain numbers beside them stay as they are
        erbe.m_nNenner = 7;
        EXPECT_EQ(erbe.StoreMap(1, 0), 0);
        m_Db.SetRoot("erbe", erbe.GetObject());
        ERBSNKRaum raum(&m_Db);
        kvtest::Setze(raum.m_Wohnzwecke, w.wort);  // 32 bits; no answer counts as housing
        EXPECT_EQ(raum.StoreMap(1, 0), 0);
        m_Db.SetRoot("raum", raum.GetObject());
        ERBSt1 st1(&m_Db);
        EXPECT_EQ(st1.m_nAntwortStand, antwort::kStandNullIstOffen);
        st1.m_nAntwortStand = stand;
        kvtest::Setze(st1.m_bTestament, w.wort);
        EXPECT_EQ(st1.StoreMap(1, 0), 0);
        m_Db.SetRoot("st1", st1.GetObject());
    }
    Save();
    Reopen();

    auto* erbeObj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("erbe"));
    auto* raumObj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("raum"));
    auto* st1Obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("st1"));
    ASSERT_NE(erbeObj, nullptr);
    ASSERT_NE(raumObj, nullptr);
    ASSERT_NE(st1Obj, nullptr);
    ERBErben erbe(erbeObj, 1);
    ERBSNKRaum raum(raumObj, 1);
    ERBSt1 st1(st1Obj, 1);
    const int wort16 = w.wort & 0xFFFF;

    EXPECT_TRUE(GleicheBytes(erbe.m_P13abFruehererErwerbEntlastet, wort16));
    EXPECT_TRUE(GleicheBytes(erbe.m_bFreibetrag, wort16));
    EXPECT_TRUE(GleicheBytes(erbe.m_bAnwendungP10Abs2, wort16));
    EXPECT_TRUE(GleicheBytes(erbe.m_VersteuerungNach, w.wort));
    EXPECT_TRUE(GleicheBytes(erbe.m_bBeschraenkt, wort16));
    EXPECT_TRUE(GleicheBytes(raum.m_Wohnzwecke, w.wort));
    EXPECT_TRUE(GleicheBytes(st1.m_bTestament, wort16));
    EXPECT_EQ(erbe.m_nZaehler, 3);
    EXPECT_EQ(erbe.m_nNenner, 7);

    EXPECT_EQ(antwort::Lies<&ERBErben::m_P13abFruehererErwerbEntlastet>(erbe), w.wortLesart);
    EXPECT_EQ(antwort::Lies<&ERBErben::m_VersteuerungNach>(erbe), w.wortLesart);
    const Antwort nullIstNein = stand == antwort::kStandNullIstNein ? w.nullIstNein : w.wortLesart;
    EXPECT_EQ(erbe.m_nAntwortStand, stand);
    EXPECT_EQ(antwort::Lies<&ERBErben::m_bFreibetrag>(erbe), nullIstNein);
    EXPECT_EQ(antwort::Lies<&ERBSt1::m_bTestament>(st1), nullIstNein);
    EXPECT_EQ(antwort::Lies<&ERBErben::m_bAnwendungP10Abs2>(erbe), w.mark);
    // The application in the stands before its own words: 0 made, 1 none, any other word damaged.
    const erben::Antrag antrag = wort16 == 0   ? erben::Antrag::Gestellt
                                 : wort16 == 1 ? erben::Antrag::KeinAntrag
                                               : erben::Antrag::Beschaedigt;
    EXPECT_EQ(erben::LiesAntrag(erbe), antrag);
    EXPECT_EQ(antwort::Lies<&ERBSNKRaum::m_Wohnzwecke>(raum), w.wortLesart);
    // What the answer decides: "ja" only for 1 here; the room's open answer counts as housing.
    EXPECT_EQ(antwort::Ja<&ERBErben::m_P13abFruehererErwerbEntlastet>(erbe), w.wort == 1);
    EXPECT_EQ(antwort::Ja<&ERBErben::m_bAnwendungP10Abs2>(erbe), w.wort == 1);
    EXPECT_EQ(antwort::Ja<&ERBSNKRaum::m_Wohnzwecke>(raum), w.wortLesart != kN);
}

KV_INSTANTIATE_TEST_SUITE_P(Worte, StoredAnswerWords,
                            ::testing::Combine(::testing::ValuesIn(kWorte),
                                               ::testing::Values(antwort::kStandNullIstNein, antwort::kStandNullIstOffen)),
                            [](const auto& i) {
                                return "Wort" + std::to_string(std::get<0>(i.param).wort) + "_Stand" + std::to_string(std::get<1>(i.param));
                            });

// What the named setters write is what the forms have always written.
TEST(StoredAnswerSetters, WriteTheWordsOfTheForms) {
    benvar::JaNein::Paar16 paar;
    benvar::JaNein::Mark16 mark;
    benvar::JaNein::Paar32 paar32;
    paar.SetzeJa();
    mark.SetzeJa();
    paar32.SetzeJa();
    EXPECT_EQ(kvtest::Wort(paar), 1);
    EXPECT_EQ(kvtest::Wort(mark), 1);
    EXPECT_EQ(kvtest::Wort(paar32), 1);
    paar.SetzeNein();
    mark.SetzeNein();
    EXPECT_EQ(kvtest::Wort(paar), 16);
    EXPECT_EQ(kvtest::Wort(mark), 0);
    paar.SetzeOffen();
    EXPECT_EQ(kvtest::Wort(paar), 0);
    paar.SetzeNochOffen();
    EXPECT_EQ(kvtest::Wort(paar), 256);
    paar.SetzeNullNein();
    EXPECT_EQ(kvtest::Wort(paar), 0);
    paar32.Setze(Antwort::Nein);
    EXPECT_EQ(kvtest::Wort(paar32), 16);
    paar32.Setze(Antwort::Offen);
    EXPECT_EQ(kvtest::Wort(paar32), 0);
}

}  // namespace
