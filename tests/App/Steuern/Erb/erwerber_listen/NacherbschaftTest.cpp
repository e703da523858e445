// The reversionary inheritance dialog: the relationship list in its fixed order (stored code to
// entry and back), the two exclusive taxation marks in bits 0 and 4, OK writing the acquirer and
// the item lines, Cancel leaving the acquirer as it was.
#include "DialogTestUmgebung.h"
#include "ERBErben.h"
#include "GespeicherteCodes.h"
#include "GespeichertesWort.h"
#include "QuemNacherbschaftDialog.h"
#include "Tabellentest.h"

namespace {

constexpr int kVerwandtschaft = 15105, kJaFeld = 19618, kNeinFeld = 19619;

// Order 0, 12, 1-10, 13, 11 after the empty entry 0.
struct CodeFall {
    int code, eintrag;
};
const CodeFall kCodes[] = {{0, 1}, {12, 2}, {1, 3}, {10, 12}, {13, 13}, {11, 14}, {-1, -1}, {14, -1}};
TEST(NacherbCodes, StoredCodeToEntryAndBack) {
    EXPECT_EQ(QuemNacherbCodes().size(), 14u);
    for (const CodeFall& f : kCodes) {
        EXPECT_EQ(QuemNacherbEintrag(f.code), f.eintrag) << f.code;
        if (f.eintrag > 0) {
            EXPECT_EQ(QuemNacherbCode(f.eintrag), f.code) << f.eintrag;
        }
    }
    EXPECT_EQ(QuemNacherbCode(0), -1) << "the empty entry";
    EXPECT_EQ(QuemNacherbCode(-1), -1);
}

class Nacherbschaft : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_pU->Waehle(m_pU->Neu("Standard"));
        MapBase* m = nullptr;
        m_pU->GetERBStErklAlternative()->m_objSetERBErben.CreateNewMap(m, true, false);
        m_pErbe = static_cast<ERBErben*>(m);
    }
    ERBErben* m_pErbe = nullptr;
};

// Stored value, the clicks on the marks, and what OK stores: yes and no both stored show both
// on; yes switched off leaves no; yes switched on while no is on switches no off, yes; a stored 2
// (no bit of ours) shows neither and OK writes 0.
struct MarkenFall {
    const char* name;
    int vorher;
    std::vector<int> klicks;
    int ja, nein;  // shown after the clicks
    int danach;
    friend void PrintTo(const MarkenFall& f, std::ostream* os) { *os << f.name; }
};
class NacherbMarken : public Nacherbschaft, public ::testing::WithParamInterface<MarkenFall> {};
constexpr int kBeide = gespeichert::JaNein::Ja | gespeichert::JaNein::Nein;
const MarkenFall kMarken[] = {
    {"BeideGespeichert", kBeide, {}, 1, 1, kBeide},
    {"JaAus", kBeide, {kJaFeld}, 0, 1, gespeichert::JaNein::Nein},
    {"JaAnNeinAus", gespeichert::JaNein::Nein, {kJaFeld}, 1, 0, gespeichert::JaNein::Ja},
    {"FremdesBit", 2, {}, 0, 0, 0},
};
KV_TEST_P(NacherbMarken, BitsZeroAndFour) {
    const MarkenFall& f = GetParam();
    kvtest::Setze(m_pErbe->m_VersteuerungNach, f.vorher);
    m_pErbe->m_VerwandVerhaeltnis2 = 12;
    CQuemNacherbschaftDialog d(nullptr, nullptr, m_pErbe);
    d.OnModalStart();
    ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
    EXPECT_EQ(d.GetListSel(kVerwandtschaft), 2) << "code 12 is entry 2";
    for (int id : f.klicks) d.ClickItem(id);
    EXPECT_EQ(d.GetFormItemCheck(kJaFeld), f.ja);
    EXPECT_EQ(d.GetFormItemCheck(kNeinFeld), f.nein);
    d.ClickItem(IDOK);
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_VersteuerungNach), f.danach);
    EXPECT_EQ(m_pErbe->m_VerwandVerhaeltnis2, 12);
}
KV_INSTANTIATE_TEST_SUITE_P(Marken, NacherbMarken, kvtest::ValuesIn(kMarken), [](const auto& i) { return std::string(i.param.name); });

// The relationship chosen (last entry: 11; empty entry: -1) and an item line typed in German;
// Cancel leaves everything as it was.
TEST_F(Nacherbschaft, OkWritesTheAcquirerAndTheLinesCancelNothing) {
    for (const auto& [eintrag, code] : {std::pair{14, 11}, std::pair{0, -1}}) {
        m_pErbe->m_VerwandVerhaeltnis2 = 3;
        {
            CQuemNacherbschaftDialog d(nullptr, nullptr, m_pErbe);
            d.OnModalStart();
            d.ChooseItem(kVerwandtschaft, eintrag);
            d.ClickItem(11201);
            ASSERT_TRUE(d.Grid().StoreEditText(1, 1, "Haus"));
            d.ClickItem(IDCANCEL);
        }
        EXPECT_EQ(m_pErbe->m_VerwandVerhaeltnis2, 3);
        EXPECT_EQ(m_pErbe->m_objSetERBNacherbschaft.GetNum(), 0);
        CQuemNacherbschaftDialog d(nullptr, nullptr, m_pErbe);
        d.OnModalStart();
        EXPECT_EQ(d.GetWindowText(), "Nacherbschaft/Nachvermächtnis");
        EXPECT_EQ(d.Grid().GetDisplayText(0, 2), "Wert ");
        d.ChooseItem(kVerwandtschaft, eintrag);
        d.ClickItem(11201);
        ASSERT_TRUE(d.Grid().StoreEditText(1, 1, "Haus"));
        ASSERT_TRUE(d.Grid().StoreEditText(1, 2, "250.000,50"));
        d.ClickItem(IDOK);
        EXPECT_EQ(m_pErbe->m_VerwandVerhaeltnis2, code);
        ASSERT_EQ(m_pErbe->m_objSetERBNacherbschaft.GetNum(), 1);
        {
            // The hold gives the line back before the lines are deleted below.
            auto line = m_pErbe->m_objSetERBNacherbschaft.Fetch(0);
            ASSERT_TRUE(line);
            EXPECT_EQ(line->m_Name.Str(), "Haus");
            EXPECT_DOUBLE_EQ(line->m_Wert, 250000.5);
        }
        // The next round starts without lines.
        ERBSNKAktie* z = nullptr;
        ASSERT_EQ(m_pErbe->m_objSetERBNacherbschaft.Get(z, 0), 0);
        m_pErbe->m_objSetERBNacherbschaft.Unget(z);
        m_pErbe->m_objSetERBNacherbschaft.Delete();
    }
}

}  // namespace
