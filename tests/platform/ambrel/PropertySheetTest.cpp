// Tab sheets: pages in the order added with their captions and tabs, a page built from its form
// file when first shown, saving through the active page only (a page saves when it is left and
// stays when its entry is invalid), a page shown again loading anew, and the sheet taking over
// form item 20000 of its dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "QtApp.h"
#include "ambrel/PropertySheet.h"
#include "dervint/TDX.h"
#include "dervint/TDialog.h"
#include "mfc/UiService.h"

namespace {

struct Eintrag {
    PtString m_Name = "alt";
    double m_Wert = 5;
    PtDate m_Datum;
};

std::string Formular(const std::string& name, const std::string& text) {
    // One folder per process: the test runner runs the cases side by side.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kv_sheet_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / name).string();
    std::ofstream(path) << text;
    return path;
}

// Page 1: name (100) and value (101); page 2: date (200).
class Seite1 : public CNPropertyPage {
public:
    Seite1(Eintrag& e)
        : CNPropertyPage(Formular("S1.RRC", "form \"\" 100 50\nitem 100 edit 0 0 50 10 \"Name\"\nitem 101 edit 0 12 50 10 \"Wert\"\n"),
                         nullptr),
          m_E(e) {}
    void DoDataExchange(CDataExchange* pDX) override {
        _TDX_Text(pDX, 100, m_E.m_Name, GetFormData(), this);
        _TDX_Betrag(pDX, 101, m_E.m_Wert, GetFormData(), this);
    }
    Eintrag& m_E;
};
class Seite2 : public CNPropertyPage {
public:
    Seite2(Eintrag& e, const std::string& datei = Formular("S2.RRC", "form \"\" 100 50\nitem 200 edit 0 0 50 10 \"Datum\"\n"))
        : CNPropertyPage(datei, nullptr), m_E(e) {}
    void DoDataExchange(CDataExchange* pDX) override { _TDX_Datum(pDX, 200, m_E.m_Datum, GetFormData(), this); }
    Eintrag& m_E;
};

// The sheet dialog: its form holds item 20000, which the sheet takes over.
class BlattDialog : public CTDialog {
public:
    explicit BlattDialog(Eintrag& e)
        : CTDialog(Formular("PAGES.RRC", "form \"Blatt\" 200 120\nitem 20000 group 0 0 200 100 \"\"\nitem 1 button 0 105 40 12 \"OK\"\n"),
                   nullptr),
          m_Sheet("", this, -1),
          m_E(e) {}
    int CreateItem(CNItemBase& item) override {
        if (item.GetItemID() == 20000) return m_Sheet.CreateItem(item);
        return CNFormBase::CreateItem(item);
    }
    BOOL OnInitDialog() override {
        CTDialog::OnInitDialog();
        auto* s1 = new Seite1(m_E);
        s1->SetCaption("Allgemeine Angaben");
        auto* s2 = new Seite2(m_E);
        s2->SetCaption("Bezugsdauer");
        m_Sheet.AddPage(s1);
        m_Sheet.AddPage(s2);
        m_Sheet.SetActivePage(0, 1);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override {
        if (pDX->m_bSaveAndValidate && !m_Sheet.UpdateData(TRUE)) pDX->Fail(20000);
    }
    CNPropertySheet m_Sheet;
    Eintrag& m_E;
};

class Blatt : public ::testing::Test {
protected:
    void SetUp() override {
        UiService::Set(&m_Ui);
        m_Ui.m_OnModal = nullptr;
    }
    void TearDown() override { UiService::Set(nullptr); }
    // Opens the dialog modally and leaves it open for the test (the scripted service returns
    // at once; the items and pages exist as after OnInitDialog).
    void Oeffne(BlattDialog& d) {
        d.OnModalStart();
        ASSERT_TRUE(d.IsFormLoaded()) << d.GetFormError();
    }
    ScriptedUi m_Ui;
};

TEST_F(Blatt, PagesKeepTheirOrderCaptionsAndTabs) {
    Eintrag e;
    BlattDialog d(e);
    Oeffne(d);
    CNPropertySheet& s = d.m_Sheet;
    EXPECT_EQ(s.GetItemID(), 20000);
    ASSERT_EQ(s.GetPageCount(), 2);
    EXPECT_EQ(s.GetPage(0)->GetCaption(), "Allgemeine Angaben");
    EXPECT_EQ(s.GetPage(1)->GetCaption(), "Bezugsdauer");
    EXPECT_EQ(s.GetActivePage(), s.GetPage(0));
    EXPECT_TRUE(s.GetPage(0)->IsCreated());
    EXPECT_FALSE(s.GetPage(1)->IsCreated());  // built when first shown
    EXPECT_EQ(s.GetPage(0)->GetFormItemText(100), "alt");
    EXPECT_EQ(s.GetTabControl()->GetItemCount(), 2);
    // A greyed tab does not answer the user's click; the code may still show its page.
    s.GetTabControl()->SetEnableTab(1, 0);
    EXPECT_FALSE(s.SelectTab(1));
    EXPECT_EQ(s.GetActiveIndex(), 0);
    EXPECT_TRUE(s.SetActivePage(1, 1));
    EXPECT_EQ(s.GetActiveIndex(), 1);
    s.GetTabControl()->SetEnableTab(0, 1);
    EXPECT_TRUE(s.SelectTab(0));
    EXPECT_FALSE(s.SetActivePage(2, 1));
    EXPECT_EQ(s.GetActiveIndex(), 0);
}

// A page saves when it is left; the dialog's OK saves the active page only.
TEST_F(Blatt, SavesThroughTheActivePageOnly) {
    Eintrag e;
    BlattDialog d(e);
    Oeffne(d);
    CNPropertySheet& s = d.m_Sheet;
    s.GetPage(0)->SetFormItemText(100, "Rente");
    ASSERT_TRUE(s.SetActivePage(1));
    EXPECT_EQ(std::string(e.m_Name.Str()), "Rente");
    s.GetPage(1)->SetFormItemText(200, "31.12.2008");
    s.GetPage(0)->SetFormItemText(100, "nicht gezeigt");  // a page the user cannot see
    d.OnCommand(IDOK);
    EXPECT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(e.m_Datum, PtDate(2008, 12, 31));
    EXPECT_EQ(std::string(e.m_Name.Str()), "Rente");
}

// An invalid entry keeps its page and writes nothing; a page shown again shows the record as
// the other pages left it.
TEST_F(Blatt, AnInvalidEntryKeepsThePageAndAPageShownAgainLoads) {
    Eintrag e;
    BlattDialog d(e);
    Oeffne(d);
    CNPropertySheet& s = d.m_Sheet;
    s.GetPage(0)->SetFormItemText(100, "Neu");
    s.GetPage(0)->SetFormItemText(101, "1.5");
    EXPECT_FALSE(s.SetActivePage(1));
    EXPECT_EQ(s.GetActiveIndex(), 0);
    EXPECT_EQ(std::string(e.m_Name.Str()), "alt");
    EXPECT_EQ(e.m_Wert, 5);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("keine gültige Zahl"), std::string::npos);
    s.GetPage(0)->SetFormItemText(101, "1.234,50");
    ASSERT_TRUE(s.SetActivePage(1));
    EXPECT_EQ(e.m_Wert, 1234.5);
    e.m_Name = "anderswo geändert";
    ASSERT_TRUE(s.SetActivePage(0));
    EXPECT_EQ(s.GetPage(0)->GetFormItemText(100), "anderswo geändert");
}

// A page whose form file cannot be read is not shown; the active page stays.
TEST_F(Blatt, APageWithoutItsFormIsNotShown) {
    Eintrag e;
    CNPropertySheet s;
    s.AddPage(new Seite1(e));
    s.AddPage(new Seite2(e, "/nicht/vorhanden/S9.RRC"));
    ASSERT_TRUE(s.SetActivePage(0));
    EXPECT_FALSE(s.SetActivePage(1));
    EXPECT_EQ(s.GetActiveIndex(), 0);
    EXPECT_FALSE(s.GetPage(1)->GetFormError().empty());
}

}  // namespace

#include <QApplication>
#include <QTabWidget>

#include "ambrel_qt/FormWidget.h"

namespace {

// The sheet shows in its form item as tabs with the pages' captions; a tab the sheet refuses
// leaves the shown tab as it was. A screenshot for review (artefacts/forms).
TEST_F(Blatt, ShowsAsTabsInItsFormItem) {
    kvtest::QtApp();
    Eintrag e;
    BlattDialog d(e);
    Oeffne(d);
    CNFormWidget w(d);
    w.show();
    QApplication::processEvents();
    auto* tabs = w.findChild<QTabWidget*>("20000");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Allgemeine Angaben");
    EXPECT_EQ(tabs->tabText(1), "Bezugsdauer");
    d.m_Sheet.GetPage(0)->SetFormItemText(101, "abc");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(d.m_Sheet.GetActiveIndex(), 0);
    d.m_Sheet.GetPage(0)->SetFormItemText(101, "12,50");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(d.m_Sheet.GetActiveIndex(), 1);
    EXPECT_NE(dynamic_cast<CNFormWidget*>(tabs->currentWidget()), nullptr);
    EXPECT_EQ(e.m_Wert, 12.5);
    const std::string out = std::string(KV_ARTEFACTS_DIR) + "/forms";
    std::filesystem::create_directories(out);
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(w.grab().save(QString::fromStdString(out + "/blatt_zwei_seiten.png")));
}

}  // namespace

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A page that notes what reaches it from the widgets: a field changed, a field left, a click.
class HoerendeSeite : public CNPropertyPage {
public:
    HoerendeSeite()
        : CNPropertyPage(Formular("S3.RRC",
                                  "form \"\" 100 50\nitem 300 edit 0 0 50 10 \"Zaehler\"\n"
                                  "item 301 check 0 12 50 10 \"Antrag\"\nitem 302 button 0 24 50 10 \"Auswahl\"\n"),
                         nullptr) {}
    void OnFormItemChanged(int id) override { m_Gehoert.push_back("geändert " + std::to_string(id)); }
    void OnFormItemLeft(int id) override { m_Gehoert.push_back("verlassen " + std::to_string(id)); }
    void OnFormItemClicked(int id) override { m_Gehoert.push_back("geklickt " + std::to_string(id)); }
    std::vector<std::string> m_Gehoert;
};

class HoerenderDialog : public BlattDialog {
public:
    explicit HoerenderDialog(Eintrag& e) : BlattDialog(e) {}
    BOOL OnInitDialog() override {
        CTDialog::OnInitDialog();
        m_pSeite = new HoerendeSeite;
        m_pSeite->SetCaption("Person");
        m_Sheet.AddPage(m_pSeite);
        m_Sheet.SetActivePage(0, 1);
        return TRUE;
    }
    HoerendeSeite* m_pSeite = nullptr;
};

// What the user does on a page of a tab sheet in the window reaches that page as it reaches a
// dialog: typing, leaving the field, ticking a box and pressing a button.
TEST_F(Blatt, ThePageHearsTheUsersTypingLeavingAndClicks) {
    kvtest::QtApp();
    Eintrag e;
    HoerenderDialog d(e);
    Oeffne(d);
    CNFormWidget w(d);
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    auto* tabs = w.findChild<QTabWidget*>("20000");
    ASSERT_NE(tabs, nullptr);
    auto* feld = tabs->currentWidget()->findChild<QLineEdit*>("300");
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    QTest::keyClicks(feld, "1");
    QTest::keyClick(feld, Qt::Key_Return);
    tabs->currentWidget()->findChild<QCheckBox*>("301")->click();
    tabs->currentWidget()->findChild<QPushButton*>("302")->click();
    EXPECT_EQ(d.m_pSeite->m_Gehoert, (std::vector<std::string>{"geändert 300", "verlassen 300", "geklickt 301", "geklickt 302"}));
    EXPECT_EQ(d.m_pSeite->GetFormItemCheck(301), 1);
}

}  // namespace
