// Required fields and enabling conditions of a binding table, driven through the real widgets
// on the offscreen platform, keyboard included: a required field left empty keeps the dialog
// open with a message naming it, the cursor in it, and writes nothing; a field enabled by a mark
// follows the mark at once, one enabled by another field's text follows the typing, and both are
// skipped by the Tab key while disabled; a disabled field is never written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <fstream>

#include "QtApp.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "dervint/Bindung.h"

namespace {

QApplication* BindungApp() { return kvtest::QtApp(); }

enum Id { kName = 10, kVerheiratet = 11, kEhegatte = 12, kErbschaft = 13, kSchenkung = 14, kSchenker = 15, kSchenkerIdNr = 16 };

const char* const kBindungForm =
    "form \"Erwerber\" 220 130\n"
    "item 10 edit 80 6 120 12 tab=1 \"Name\"\n"
    "item 11 check 6 24 120 12 tab=2 \"verheiratet\"\n"
    "item 12 edit 80 42 120 12 tab=3 \"Ehegatte\"\n"
    "item 13 radio 6 60 60 12 group=1 tab=4 \"Erbschaft\"\n"
    "item 14 radio 80 60 60 12 group=1 tab=5 \"Schenkung\"\n"
    "item 15 edit 80 78 120 12 tab=6 \"Schenker\"\n"
    "item 16 edit 80 92 120 12 tab=7 \"Identifikationsnummer des Schenkers\"\n"
    "item 1 button 60 108 50 14 tab=8 default=1 \"OK\"\n"
    "item 2 button 120 108 50 14 tab=9 \"Abbrechen\"\n";

struct Erwerber {
    PtString m_Name;
    CTDialogWert<int> m_bVerheiratet = 0;
    PtString m_Ehegatte;
    CTDialogWert<int> m_nArt = -1;  // 0 inheritance, 1 gift; -1 not chosen
    PtString m_Schenker;
    PtString m_SchenkerIdNr;
};
using E = Erwerber;

// The spouse's name is asked only of a married acquirer (member condition), the donor only of a
// gift (the mark itself), the donor's number only once a donor is named (the field's text); the
// name and the kind are always required.
const CTBindung<E> kTabelle[] = {
    Bindung::Text<E>(kName, &E::m_Name).Pflicht("Name des Erwerbers"),
    Bindung::Mark<E>(kVerheiratet, &E::m_bVerheiratet, 1),
    Bindung::Text<E>(kEhegatte, &E::m_Ehegatte).Pflicht("Name des Ehegatten").AktivWenn(&E::m_bVerheiratet, 1),
    Bindung::Mark<E>(kErbschaft, &E::m_nArt, 0).Pflicht("Art des Erwerbs"),
    Bindung::Mark<E>(kSchenkung, &E::m_nArt, 1),
    Bindung::Text<E>(kSchenker, &E::m_Schenker).AktivWennMarkiert(kSchenkung),
    Bindung::Text<E>(kSchenkerIdNr, &E::m_SchenkerIdNr)
        .Pflicht("Identifikationsnummer des Schenkers")
        .AktivWenn([](const CTFormZustand<E>& z) { return z.Markiert(kSchenkung) && !z.Form().GetFormItemText(kSchenker).empty(); }),
};

class ErwerberDlg : public CTTabellenDialog<E> {
public:
    ErwerberDlg(const std::string& form, E& ziel) : CTTabellenDialog(form, nullptr, kTabelle), m_Ziel(ziel) {}

protected:
    E* Ziel() override { return &m_Ziel; }

private:
    E& m_Ziel;
};

// A dialog open over its widgets, with the messages it shows recorded.
class BindungTest : public ::testing::Test {
protected:
    void SetUp() override {
        BindungApp();
        UiService::Set(&m_Ui);
        { std::ofstream(m_Tmp.Datei("ERWERBER.RRC")) << kBindungForm; }
    }
    void TearDown() override {
        if (m_pDlg && m_pDlg->IsOpen()) m_pDlg->OnModalEnd(IDCANCEL);
        m_pFenster.reset();
        m_pDlg.reset();
        UiService::Set(nullptr);
    }
    void Oeffne() {
        m_pDlg = std::make_unique<ErwerberDlg>(m_Tmp.Datei("ERWERBER.RRC"), m_Ziel);
        m_pDlg->OnModalStart();
        ASSERT_TRUE(m_pDlg->IsOpen()) << m_pDlg->GetFormError();
        m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
        m_pFenster->show();
        QApplication::setActiveWindow(m_pFenster.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
    }
    template <class W>
    W* Widget(int id) {
        W* w = m_pFenster->findChild<W*>(QString::number(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    void Tippe(int id, const char* text) {
        auto* e = Widget<QLineEdit>(id);
        e->setFocus();
        QTest::keyClicks(e, QString::fromUtf8(text));
    }
    // Enter: the form's default button, OK.
    void Eingabetaste() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    kvtest::TempDir m_Tmp{"kvbindung"};
    ScriptedUi m_Ui;
    Erwerber m_Ziel;
    std::unique_ptr<ErwerberDlg> m_pDlg;
    std::unique_ptr<CNQtDialog> m_pFenster;
};

struct LeerFall {
    const char* name;
    const char* erwerber;  // typed into the name field ("" leaves it empty)
    bool verheiratet;      // the mark set with the space bar
    const char* ehegatte;  // typed into the spouse field when it is enabled
    int art;               // radio marked with the space bar: 0, 1, or -1 for none
    const char* meldung;   // the message shown on OK; none: the dialog ends and stores
    int feld;              // with a message: the field that then holds the cursor
    friend void PrintTo(const LeerFall& f, std::ostream* os) { *os << f.name; }
};

class PflichtTest : public BindungTest, public ::testing::WithParamInterface<LeerFall> {};

const LeerFall kLeer[] = {
    {"NameFehlt", "", false, "", 0, "Bitte füllen Sie das Pflichtfeld „Name des Erwerbers“ aus. Es wurde nichts gespeichert.", kName},
    {"NurLeerzeichen", "   ", false, "", 0, "Bitte füllen Sie das Pflichtfeld „Name des Erwerbers“ aus. Es wurde nichts gespeichert.",
     kName},
    {"ArtFehlt", "Anna Berg", false, "", -1,
     "Bitte treffen Sie im Pflichtfeld „Art des Erwerbs“ eine Auswahl. Es wurde nichts gespeichert.", kErbschaft},
    {"EhegatteFehltBeiVerheiratet", "Anna Berg", true, "", 0,
     "Bitte füllen Sie das Pflichtfeld „Name des Ehegatten“ aus. Es wurde nichts gespeichert.", kEhegatte},
    {"LedigOhneEhegatte", "Anna Berg", false, "", 1, nullptr, 0},
    {"VerheiratetMitEhegatte", "Anna Berg", true, "Carl Berg", 0, nullptr, 0},
};

KV_TEST_P(PflichtTest, OkWithARequiredFieldEmptyNamesItKeepsTheDialogOpenAndStoresNothing) {
    const LeerFall& f = GetParam();
    Oeffne();
    if (*f.erwerber) Tippe(kName, f.erwerber);
    if (f.verheiratet) {
        Widget<QCheckBox>(kVerheiratet)->setFocus();
        QTest::keyClick(Widget<QCheckBox>(kVerheiratet), Qt::Key_Space);
    }
    if (*f.ehegatte) Tippe(kEhegatte, f.ehegatte);
    if (f.art >= 0) {
        auto* r = Widget<QRadioButton>(f.art == 0 ? kErbschaft : kSchenkung);
        r->setFocus();
        QTest::keyClick(r, Qt::Key_Space);
    }
    Eingabetaste();
    if (f.meldung) {
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_EQ(m_Ui.m_Shown[0], f.meldung);
        EXPECT_TRUE(m_pDlg->IsOpen()) << "the dialog stays open";
        EXPECT_TRUE(m_pFenster->isVisible());
        EXPECT_EQ(m_pDlg->GetFocusItem(), f.feld) << "the model's cursor is in the empty field";
        EXPECT_EQ(QApplication::focusWidget(), Widget<QWidget>(f.feld)) << "and so is the window's";
        EXPECT_EQ(m_Ziel.m_Name, "") << "nothing stored";
        EXPECT_EQ(m_Ziel.m_bVerheiratet, 0);
        EXPECT_EQ(m_Ziel.m_nArt, -1);
    } else {
        EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown[0];
        EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
        EXPECT_EQ(m_Ziel.m_Name, f.erwerber);
        EXPECT_EQ(m_Ziel.m_bVerheiratet, f.verheiratet ? 1 : 0);
        EXPECT_EQ(m_Ziel.m_Ehegatte, f.ehegatte);
        EXPECT_EQ(m_Ziel.m_nArt, f.art);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, PflichtTest, kvtest::ValuesIn(kLeer), [](const auto& i) { return std::string(i.param.name); });

// The spouse field follows the mark at once, both ways; while it is disabled Tab passes it by.
TEST_F(BindungTest, AFieldEnabledByAMarkFollowsTheMarkAndTabSkipsItWhileDisabled) {
    Oeffne();
    auto* ehegatte = Widget<QLineEdit>(kEhegatte);
    auto* mark = Widget<QCheckBox>(kVerheiratet);
    EXPECT_FALSE(ehegatte->isEnabled());
    EXPECT_FALSE(Widget<QLineEdit>(kSchenker)->isEnabled());
    mark->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Widget<QRadioButton>(kErbschaft)) << "Tab passes the disabled field by";
    mark->setFocus();
    QTest::keyClick(mark, Qt::Key_Space);
    EXPECT_TRUE(ehegatte->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ehegatte) << "Tab reaches the enabled field";
    QTest::keyClicks(ehegatte, "Carl Berg");
    mark->setFocus();
    QTest::keyClick(mark, Qt::Key_Space);
    EXPECT_FALSE(ehegatte->isEnabled());
    auto* schenkung = Widget<QRadioButton>(kSchenkung);
    schenkung->setFocus();
    QTest::keyClick(schenkung, Qt::Key_Space);
    EXPECT_TRUE(Widget<QLineEdit>(kSchenker)->isEnabled());
}

// What the record holds decides the enabling when the dialog opens; a field disabled when OK
// is pressed keeps its stored value, whatever its control shows.
TEST_F(BindungTest, ADisabledFieldIsNotWritten) {
    m_Ziel = {"Anna Berg", 1, "Carl Berg", 0, "", ""};
    Oeffne();
    auto* ehegatte = Widget<QLineEdit>(kEhegatte);
    ASSERT_TRUE(ehegatte->isEnabled()) << "married: the spouse field opens enabled";
    ehegatte->selectAll();
    QTest::keyClicks(ehegatte, "Dora Falk");
    QTest::keyClick(Widget<QCheckBox>(kVerheiratet), Qt::Key_Space);
    ASSERT_FALSE(ehegatte->isEnabled());
    Eingabetaste();
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    EXPECT_EQ(m_Ziel.m_bVerheiratet, 0);
    EXPECT_EQ(m_Ziel.m_Ehegatte, "Carl Berg") << "the disabled field is not written";
}

// The donor's number follows the donor field as it is typed, before any click: Tab reaches it
// once a donor is named. OK with the number empty names it and puts the cursor there; typed
// there, Enter stores everything.
TEST_F(BindungTest, AFieldEnabledByAnotherFieldsTextFollowsTheTypingAndOkLeadsToItWhenEmpty) {
    Oeffne();
    auto* idNr = Widget<QLineEdit>(kSchenkerIdNr);
    Tippe(kName, "Anna Berg");
    auto* schenkung = Widget<QRadioButton>(kSchenkung);
    schenkung->setFocus();
    QTest::keyClick(schenkung, Qt::Key_Space);
    EXPECT_FALSE(idNr->isEnabled()) << "no donor named yet";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Widget<QLineEdit>(kSchenker));
    QTest::keyClicks(QApplication::focusWidget(), "Eva Roth");
    EXPECT_TRUE(idNr->isEnabled()) << "enabled by the typing alone";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), idNr) << "Tab reaches the field enabled by the typing";
    EXPECT_EQ(m_pDlg->GetFocusItem(), kSchenkerIdNr) << "the model follows the cursor";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Widget<QPushButton>(IDOK));
    Eingabetaste();
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0], "Bitte füllen Sie das Pflichtfeld „Identifikationsnummer des Schenkers“ aus. Es wurde nichts gespeichert.");
    EXPECT_TRUE(m_pDlg->IsOpen());
    EXPECT_EQ(QApplication::focusWidget(), idNr) << "the cursor is in the empty field";
    EXPECT_EQ(m_Ziel.m_Schenker, "") << "nothing stored";
    QTest::keyClicks(QApplication::focusWidget(), "12345678901");
    Eingabetaste();
    EXPECT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    EXPECT_EQ(m_Ziel.m_Schenker, "Eva Roth");
    EXPECT_EQ(m_Ziel.m_SchenkerIdNr, "12345678901");
}

// Emptying the donor field disables the number again at once; the number typed before is not
// written.
TEST_F(BindungTest, EmptyingTheFieldDisablesTheOneItEnables) {
    Oeffne();
    Tippe(kName, "Anna Berg");
    auto* schenkung = Widget<QRadioButton>(kSchenkung);
    schenkung->setFocus();
    QTest::keyClick(schenkung, Qt::Key_Space);
    Tippe(kSchenker, "E");
    Tippe(kSchenkerIdNr, "123");
    Widget<QLineEdit>(kSchenker)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_FALSE(Widget<QLineEdit>(kSchenkerIdNr)->isEnabled());
    Eingabetaste();
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    EXPECT_EQ(m_Ziel.m_SchenkerIdNr, "") << "the disabled field is not written";
}

// The same without a window: the model's typing sends the field-changed message, and a failed
// OK leaves the model's cursor in the empty field.
TEST_F(BindungTest, TheHeadlessModelRechecksOnTypingAndMovesItsCursor) {
    ErwerberDlg dlg(m_Tmp.Datei("ERWERBER.RRC"), m_Ziel);
    dlg.OnModalStart();
    ASSERT_TRUE(dlg.IsOpen()) << dlg.GetFormError();
    dlg.EnterItemText(kName, "Anna Berg");
    dlg.ClickItem(kSchenkung);
    EXPECT_FALSE(dlg.IsFormItemEnabled(kSchenkerIdNr));
    dlg.EnterItemText(kSchenker, "Eva Roth");
    EXPECT_TRUE(dlg.IsFormItemEnabled(kSchenkerIdNr));
    dlg.EnterItemText(kSchenker, "");
    EXPECT_FALSE(dlg.IsFormItemEnabled(kSchenkerIdNr));
    dlg.EnterItemText(kSchenker, "Eva Roth");
    dlg.ClickItem(IDOK);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(dlg.GetFocusItem(), kSchenkerIdNr);
    EXPECT_TRUE(dlg.IsOpen());
    dlg.OnModalEnd(IDCANCEL);
}

}  // namespace
