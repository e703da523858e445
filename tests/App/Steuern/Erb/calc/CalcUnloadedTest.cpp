// The computation over a saved declaration that was reopened and not loaded, as the job runs it:
// the same sheet as over the declaration in memory, and the share records of one acquirer held
// at a time rather than those of every acquirer.
#include <string>

#include "CalcTestSupport.h"
#include "tolvane/MapBase.h"

namespace {

TEST_F(CalcTest, UnloadedDeclarationGivesTheSameSheetHoldingOneAcquirersShares) {
    constexpr int kErben = 6, kPosten = 50;
    Datum(2019, 5, 2);
    for (int h = 0; h < kErben; ++h) Erbe("Kind", std::to_string(h + 1).c_str(), 1, kErben, 1);
    for (int i = 0; i < kPosten; ++i) Bank(("Konto " + std::to_string(i + 1)).c_str(), 1000.0 + 17.31 * i);
    Rechne();
    const std::string hier = Doc().SheetText(true);
    Alt().StoreMap(1, 0);
    m_Db.SetRoot("alternative", Alt().GetObject());
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    m_Doc.reset();
    m_Umgebung.reset();
    m_Alt.reset();
    GetGlobalStoreList()->Clear();
    m_Db.Close();

    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
    m_Alt = std::make_unique<ERBStErklAlternative>(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.GetRoot("alternative")));
    const long vorher = MapBase::LiveMaps();
    CQuemCalcAlternativeUmgebung umgebung(m_Alt.get());
    CQuemCalcDocument doc(&umgebung);
    doc.DoCalc();
    EXPECT_FALSE(doc.HatLesefehler());
    EXPECT_EQ(doc.SheetText(true), hier);
    // Left open after the run: the items with their bank lines, the acquirers, the records of
    // the alternative and the last acquirer's shares with their extensions (two maps a share);
    // the shares of the acquirers before went with them. Every share held would be 2 × 300
    // maps alone.
    const long offen = MapBase::LiveMaps() - vorher;
    EXPECT_LT(offen, 2 * kErben * kPosten) << offen << " maps open after the run";
}

}  // namespace
