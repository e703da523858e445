// The computation over a saved declaration that was reopened and not loaded, as the job runs it:
// the same sheet as over the declaration in memory, and the share records of one acquirer held
// at a time rather than those of every acquirer.
#include <string>
#include <vector>

#include "CalcTestSupport.h"
#include "tolvane/MapBase.h"

namespace {

// The declaration saved, the file closed and opened again without loading it, as the job opens it.
class CalcReopened : public CalcTest {
protected:
    void SpeichereUndOeffne() {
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
    }
    std::string Blatttext() {
        m_Umgebung = std::make_unique<CQuemCalcAlternativeUmgebung>(m_Alt.get());
        m_Doc = std::make_unique<CQuemCalcDocument>(m_Umgebung.get());
        m_Doc->DoCalc();
        EXPECT_FALSE(m_Doc->HatLesefehler());
        return m_Doc->SheetText(true);
    }
    // For every acquirer, how many of his shares have an open record.
    std::vector<int> OffeneAnteile() {
        std::vector<int> offen;
        Alt().m_objSetERBErben.ForEach([&](ERBErben& e) {
            int n = 0;
            for (int k = 0; k < e.m_objSetERBAnteil.GetNum(); ++k) {
                MapBase* map = nullptr;
                const StFormularDimension* objekt = nullptr;
                EXPECT_EQ(e.m_objSetERBAnteil.PeekElement(k, map, objekt), 0);
                n += map ? 1 : 0;
            }
            offen.push_back(n);
        });
        return offen;
    }
    void Fall() {
        Datum(2019, 5, 2);
        for (int h = 0; h < 3; ++h) Erbe("Kind", std::to_string(h + 1).c_str(), 1, 3, 1);
        for (int i = 0; i < 4; ++i) Bank(("Konto " + std::to_string(i + 1)).c_str(), 900.0 + 30 * i);
        Rechne();
    }
};

// The shares of an acquirer that the run only reads give it their amounts from their stored
// objects: no record of such a share is made for the sheet, none stays open after it.
TEST_F(CalcReopened, SharesOnlyReadStayWithoutRecords) {
    Fall();
    const std::string inMemory = Doc().SheetText(true);
    SpeichereUndOeffne();
    EXPECT_EQ(OffeneAnteile(), std::vector<int>(3, 0));
    EXPECT_EQ(Blatttext(), inMemory);
    // Open after the run: each acquirer's share in the funeral costs, which the run values anew
    // (the item divides again); of the bank lines none, also not those of the last acquirer.
    EXPECT_EQ(OffeneAnteile(), std::vector<int>(3, 1));
}

// A bank line names its estate item in its object: the run reads the item without making a record
// of the line, for every acquirer.
TEST_F(CalcReopened, BankLinesGiveTheirItemsWithoutRecordsOfTheirOwn) {
    Fall();
    const std::string inMemory = Doc().SheetText(true);
    SpeichereUndOeffne();
    EXPECT_EQ(Blatttext(), inMemory);
    EXPECT_TRUE(Alt().m_objSetERBBankguthaben.HoldsNothing());
}

// A share whose record is open with a change not yet stored is computed as the record holds it,
// as it will be once stored; a share only read is computed from its object.
TEST_F(CalcReopened, AnOpenShareRecordWithAnEditNotStoredIsTheShare) {
    Fall();
    const std::string vorher = Doc().SheetText(true);
    SpeichereUndOeffne();
    ERBErben* erster = nullptr;
    Alt().m_objSetERBErben.ForEach([&](ERBErben& e) {
        if (!erster) erster = &e;
    });
    ASSERT_NE(erster, nullptr);
    {
        auto anteil = erster->m_objSetERBAnteil.Fetch(0);
        ASSERT_TRUE(anteil);
        anteil->m_SonstigerErwerb = 250;  // an other acquisition of 250 from that item
        anteil->m_Anteilwert = 250;
    }
    const std::string mitAenderung = Blatttext();
    EXPECT_NE(mitAenderung, vorher);
    SpeichereUndOeffne();
    EXPECT_EQ(Blatttext(), mitAenderung);
}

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
