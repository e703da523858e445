// The foreign-tax list of an acquirer (§ 21 ErbStG): the total follows every typed tax at once,
// Cancel shows the stored total and leaves set, records and file as they were (no orphan of a
// new row), Delete of a middle row then OK keeps exactly the rows shown, German amounts, and a
// screenshot of the filled list with its total.
#include <QApplication>
#include <QDir>

#include "AuslaendischeERBSNKSt.h"
#include "DialogTestUmgebung.h"
#include "ERBErben.h"
#include "Programmlauf.h"
#include "QuemAuslaendischeERBStDialog.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "gristel_qt/GXGridView.h"

namespace {

constexpr int kSumme = 23128, kNeu = 11201, kLoeschen = 11202;

class AuslERBSt : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_pU->Waehle(m_pU->Neu("Standard"));
        MapBase* m = nullptr;
        Alt().m_objSetERBErben.CreateNewMap(m, true, false);
        m_pErbe = static_cast<ERBErben*>(m);
        m_pErbe->m_Name = "Berg";
        Speichere();
    }
    void TearDown() override {
        m_pDlg.reset();
        DialogTest::TearDown();
    }
    ERBStErklAlternative& Alt() { return *m_pU->GetERBStErklAlternative(); }
    void Eintrag(const char* bez, double steuer) {
        MapBase* m = nullptr;
        m_pErbe->m_objSetERBAuslaendischeERBSt.CreateNewMap(m, true, false);
        auto* e = static_cast<AuslaendischeERBSNKSt*>(m);
        e->m_Bezeichnung = bez;
        e->m_Staat = "Österreich";
        e->m_Wert = 10 * steuer;
        e->m_Steuer = steuer;
        m_pErbe->CalcAnrechenbareAuslErbschaftssteuer();
        Speichere();
    }
    void Speichere() {
        Alt().StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    void Oeffne() {
        m_pDlg = std::make_unique<CQuemAuslaendischeERBStDialog>(nullptr, nullptr, m_pErbe);
        m_pDlg->OnModalStart();
        ASSERT_TRUE(m_pDlg->IsOpen()) << m_pDlg->GetFormError();
    }
    std::vector<std::pair<std::string, double>> Eintraege() {
        std::vector<std::pair<std::string, double>> out;
        EXPECT_EQ(m_pErbe->m_objSetERBAuslaendischeERBSt.ForEach(
                      [&](AuslaendischeERBSNKSt& e) { out.emplace_back(e.m_Bezeichnung.Str(), e.m_Steuer); }),
                  0);
        return out;
    }
    using P = std::vector<std::pair<std::string, double>>;
    ERBErben* m_pErbe = nullptr;
    std::unique_ptr<CQuemAuslaendischeERBStDialog> m_pDlg;
};

// Hand working: 1.000,00 + 500,00 = 1.500,00 shown as soon as the second tax is typed; Cancel
// shows the stored total of the one stored entry (250,00) again.
TEST_F(AuslERBSt, TotalFollowsEveryTypedTaxAndCancelRestoresIt) {
    Eintrag("Wohnung Wien", 250.0);
    const auto vorher = kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb");
    m_Db.FreeDeleted();
    const size_t objekte = m_Db.GetHeldCount();
    Oeffne();
    EXPECT_EQ(m_pDlg->GetFormItemText(kSumme), "250,00");
    ASSERT_TRUE(m_pDlg->Grid().StoreEditText(1, 4, "1.000"));
    m_pDlg->ClickItem(kNeu);
    ASSERT_TRUE(m_pDlg->Grid().StoreEditText(2, 1, "Konto Zürich"));
    ASSERT_TRUE(m_pDlg->Grid().StoreEditText(2, 4, "500"));
    EXPECT_EQ(m_pDlg->GetFormItemText(kSumme), "1.500,00");
    EXPECT_DOUBLE_EQ(m_pErbe->m_SummeAuslERBSt, 1500.0);
    EXPECT_FALSE(m_pDlg->Grid().StoreEditText(2, 4, "1.5"));  // no amount: refused, the total stays
    EXPECT_EQ(m_pDlg->GetFormItemText(kSumme), "1.500,00");
    m_pDlg->ClickItem(IDCANCEL);
    EXPECT_EQ(m_pDlg->GetEndCode(), IDCANCEL);
    EXPECT_DOUBLE_EQ(m_pErbe->m_SummeAuslERBSt, 250.0);
    EXPECT_EQ(Eintraege(), (P{{"Wohnung Wien", 250.0}}));
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb"), vorher);
    m_Db.FreeDeleted();
    EXPECT_EQ(m_Db.GetHeldCount(), objekte) << "no record of the new row left over";
}

// Three entries, the middle one deleted in the dialog. OK: exactly the rows shown remain, none
// written twice and none lost (the set was once trimmed from its end and written by position);
// total 100 + 300 = 400. Cancel instead: all three as they were.
TEST_F(AuslERBSt, DeleteAMiddleRowThenOkOrCancel) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Abbrechen");
        m_pErbe->m_objSetERBAuslaendischeERBSt.ForEach([](AuslaendischeERBSNKSt&) {});
        while (m_pErbe->m_objSetERBAuslaendischeERBSt.GetNum() > 0) {
            AuslaendischeERBSNKSt* e = nullptr;
            ASSERT_EQ(m_pErbe->m_objSetERBAuslaendischeERBSt.Get(e, 0), 0);
            m_pErbe->m_objSetERBAuslaendischeERBSt.Unget(e);
            m_pErbe->m_objSetERBAuslaendischeERBSt.Delete();
        }
        Eintrag("A", 100.0);
        Eintrag("B", 200.0);
        Eintrag("C", 300.0);
        Oeffne();
        m_pDlg->Grid().SelectRange(CGXRange().SetRows(2, 2), true);
        m_pDlg->Grid().SetCurrentCell(2, 1);
        m_Ui.m_Answers.push_back(IDYES);  // "Löschen" asks first
        m_pDlg->ClickItem(kLoeschen);
        EXPECT_EQ(m_pDlg->GetFormItemText(kSumme), "400,00");
        m_pDlg->ClickItem(ok ? IDOK : IDCANCEL);
        EXPECT_TRUE(m_pDlg->IsEnded());
        EXPECT_EQ(Eintraege(), ok ? (P{{"A", 100.0}, {"C", 300.0}}) : (P{{"A", 100.0}, {"B", 200.0}, {"C", 300.0}}));
        EXPECT_DOUBLE_EQ(m_pErbe->m_SummeAuslERBSt, ok ? 400.0 : 600.0);
        Speichere();
        EXPECT_EQ(Eintraege(), ok ? (P{{"A", 100.0}, {"C", 300.0}}) : (P{{"A", 100.0}, {"B", 200.0}, {"C", 300.0}}));
        m_pDlg.reset();
    }
}

// A new row typed in German and confirmed: a new entry with the row's four values.
TEST_F(AuslERBSt, NewRowBecomesAnEntryOnOk) {
    Oeffne();
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kLoeschen));
    m_pDlg->ClickItem(kNeu);
    ASSERT_TRUE(m_pDlg->Grid().StoreEditText(1, 1, "Ferienhaus"));
    ASSERT_TRUE(m_pDlg->Grid().StoreEditText(1, 2, "Frankreich"));
    ASSERT_TRUE(m_pDlg->Grid().StoreEditText(1, 3, "120.000"));
    ASSERT_TRUE(m_pDlg->Grid().StoreEditText(1, 4, "1.234,56"));
    m_pDlg->ClickItem(IDOK);
    ASSERT_EQ(m_pErbe->m_objSetERBAuslaendischeERBSt.GetNum(), 1);
    auto e = m_pErbe->m_objSetERBAuslaendischeERBSt.Fetch(0);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_Bezeichnung.Str(), "Ferienhaus");
    EXPECT_EQ(e->m_Staat.Str(), "Frankreich");
    EXPECT_DOUBLE_EQ(e->m_Wert, 120000.0);
    EXPECT_DOUBLE_EQ(e->m_Steuer, 1234.56);
    EXPECT_DOUBLE_EQ(m_pErbe->m_SummeAuslERBSt, 1234.56);
}

// The filled list with its total, in its widgets (screenshot for review).
TEST_F(AuslERBSt, ScreenshotOfTheFilledList) {
    Eintrag("Wohnung Wien", 2500.0);
    Eintrag("Konto Zürich", 310.55);
    Oeffne();
    CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);
    CNQtDialog fenster(*m_pDlg);
    fenster.show();
    QApplication::processEvents();
    EXPECT_EQ(m_pDlg->GetFormItemText(kSumme), "2.810,55");
    QDir().mkpath(KV_ARTEFACTS_DIR);
    EXPECT_TRUE(fenster.grab().save(QString(KV_ARTEFACTS_DIR) + "/auslaendische_erbst.png"));
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
