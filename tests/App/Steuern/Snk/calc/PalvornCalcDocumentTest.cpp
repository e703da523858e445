// The gift calculation document over a stored gift declaration: the reading of the records at
// the gift date and the sheet of the demonstration gift (90.000, worked in PalvornDemofall.cpp),
// a relationship not entered (no result), and a gift without an alternative (nothing).
#include <gtest/gtest.h>

#include "PalvornCalcDocument.h"
#include "PalvornDemofall.h"
#include "SchenkStErklAlternative.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

class PalvornCalcDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb").ok());
    }
    void TearDown() override {
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    // The demonstration gift, changed by `aendern`, stored and read back from the file.
    template <class Fn>
    StFormularDimension* Gespeichert(Fn aendern) {
        SchenkStErklAlternative alt(&m_Db);
        EXPECT_TRUE(palvorncalc::BaueSchenkungsDemo(alt).ok());
        aendern(alt);
        EXPECT_EQ(alt.StoreMap(1, 0), 0);
        m_Db.SetRoot("alternative", alt.GetObject());
        EXPECT_TRUE(GetGlobalStoreList()->Store().ok());
        m_Db.Close();
        EXPECT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb", PtBase::kOpenExisting).ok());
        return dynamic_cast<StFormularDimension*>(m_Db.GetRoot("alternative"));
    }
    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
};

TEST_F(PalvornCalcDocumentTest, Demofall) {
    StFormularDimension* obj = Gespeichert([](SchenkStErklAlternative&) {});
    ASSERT_NE(obj, nullptr);
    SchenkStErklAlternative alt(obj);
    CPalvornCalcDocument doc;
    doc.DoCalc(&alt);
    EXPECT_FALSE(doc.HatLesefehler());
    const palvorncalc::SchenkungErgebnis& r = doc.Ergebnis();
    EXPECT_DOUBLE_EQ(r.steuerwertVermoegen, 900000);
    EXPECT_DOUBLE_EQ(r.bereicherung, 700000);
    EXPECT_DOUBLE_EQ(r.steuerpflichtig, 600000);
    EXPECT_DOUBLE_EQ(r.steuer, 90000);
    const std::string blatt = doc.SheetText(true);
    EXPECT_NE(blatt.find("Berechnung der Schenkungsteuer zum 01.06.2015"), std::string::npos) << blatt;
    EXPECT_NE(blatt.find("festzusetzende Schenkungsteuer"), std::string::npos) << blatt;
    EXPECT_NE(blatt.find("90.000"), std::string::npos) << blatt;
}

TEST_F(PalvornCalcDocumentTest, OhneVerwandtschaftKeinErgebnis) {
    StFormularDimension* obj = Gespeichert([](SchenkStErklAlternative& a) { a.m_VerwandVerhaeltnis = -1; });
    ASSERT_NE(obj, nullptr);
    SchenkStErklAlternative alt(obj);
    CPalvornCalcDocument doc;
    doc.DoCalc(&alt);
    EXPECT_TRUE(doc.SheetText(true).empty());
    EXPECT_NE(doc.HinweisText().find("kein Verwandschaftsverhältnis"), std::string::npos);
}

TEST(PalvornCalcDocument, OhneAlternativeNichts) {
    CPalvornCalcDocument doc;
    doc.DoCalc(nullptr);
    EXPECT_TRUE(doc.SheetText(true).empty());
    EXPECT_TRUE(doc.HinweisText().empty());
}

}  // namespace
