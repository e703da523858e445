// The gift's exemptions and applications: the form by gift date and form version, a mark that
// locks and empties its fields (the alternative changes only with OK), the § 27 and § 19 Abs. 2
// ErbStG dialogs from their buttons, Cancel writing nothing, a read-only gift, and one run through
// the real widgets with the keyboard.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ERBSNKMatchVersion.h"
#include "GespeichertesWort.h"
#include "PalvornSonstAntraegeDialog.h"
#include "Programmlauf.h"
#include "SchenkDialogTestUmgebung.h"
#include "Tabellentest.h"
#include "ambrel_qt/QtDialogs.h"

namespace {

constexpr int kSonst = 23115, kSonstWert1 = 23116, kSonstText1 = 23118, kProgression = 23132, kBtnProgression = 23134, kMehrfach = 23136,
              kBtnMehrfach = 23138, kVerzicht = 23195;

class AntraegeTest : public SchenkDialogTest {
protected:
    void Datum(const PtDate& datum, bool formulare2012) {
        Schenkung().m_SchenkungsDatum = datum;
        std::vector<int> l;
        Schenkung().m_Version =
            formulare2012 ? ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion2012(l)) : PtString("1.0");
        Schenkung().StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    auto Datei() { return kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb"); }
};

struct FormFall {
    const char* name;
    PtDate datum;
    bool version2012;
    const char* form;
    friend void PrintTo(const FormFall& f, std::ostream* os) { *os << f.name; }
};
const FormFall kFormen[] = {
    {"Vor2009", PtDate(2008, 12, 31), true, "*SNK4E.RRC"},
    {"Ab2009", PtDate(2009, 1, 1), true, "*SNK4E12.RRC"},
    {"Ab2009AlteVersion", PtDate(2010, 5, 1), false, "*SNK4E09.RRC"},
    {"OhneDatum", PtDate(), true, "*SNK4E12.RRC"},
};
class FormTest : public AntraegeTest, public ::testing::WithParamInterface<FormFall> {};
KV_TEST_P(FormTest, ByDateAndVersion) {
    const FormFall& f = GetParam();
    Datum(f.datum, f.version2012);
    CPalvornSonstAntraegeDialog d(Umg(), nullptr, nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
    EXPECT_EQ(d.GetFormFile(), f.form);
    EXPECT_EQ(d.GetWindowText(), "Steuerbegünstigungen / Anträge");
    d.OnCommand(IDCANCEL);
}
KV_INSTANTIATE_TEST_SUITE_P(Formen, FormTest, kvtest::ValuesIn(kFormen), [](const auto& i) { return std::string(i.param.name); });

// Unticking "other exemptions" locks and empties its four fields; the alternative keeps its
// amounts until OK, which writes them empty. The waiver mark reaches the alternative with OK.
TEST_F(AntraegeTest, MarkLocksAndEmptiesItsFields) {
    Datum(PtDate(2012, 3, 1), true);
    kvtest::Setze(Schenkung().m_bSonstigeBefreiungen, 1);
    Schenkung().m_SonstigeBefreiung1 = 1500;
    Schenkung().m_SonstigeBefreiung1Text = "Hausrat";
    CPalvornSonstAntraegeDialog d(Umg(), nullptr, nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
    EXPECT_TRUE(d.IsFormItemEnabled(kSonstWert1));
    EXPECT_EQ(d.GetFormItemText(kSonstWert1), "1.500,00");
    EXPECT_FALSE(d.IsFormItemEnabled(kBtnProgression));
    d.ClickItem(kSonst);
    EXPECT_FALSE(d.IsFormItemEnabled(kSonstWert1));
    EXPECT_EQ(d.GetFormItemText(kSonstWert1), "");
    EXPECT_EQ(d.GetFormItemText(kSonstText1), "");
    EXPECT_DOUBLE_EQ(Schenkung().m_SonstigeBefreiung1, 1500.0);  // only OK writes
    d.ClickItem(kVerzicht);
    d.OnCommand(IDOK);
    EXPECT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(kvtest::Wort(Schenkung().m_bSonstigeBefreiungen), 0);
    EXPECT_DOUBLE_EQ(Schenkung().m_SonstigeBefreiung1, 0.0);
    EXPECT_EQ(Schenkung().m_SonstigeBefreiung1Text.Str(), "");
    EXPECT_EQ(kvtest::Wort(Schenkung().m_bVerzichtP13aP19a), 1);
}

// The two applications' dialogs open from their buttons once their marks are set; what they
// confirm reaches the alternative. Cancel of the applications writes nothing of its own.
TEST_F(AntraegeTest, ApplicationDialogsFromTheirButtons) {
    Datum(PtDate(2012, 3, 1), true);
    const auto vorher = Datei();
    CPalvornSonstAntraegeDialog d(Umg(), nullptr, nullptr);
    d.OnModalStart();
    d.ClickItem(kProgression);
    d.ClickItem(kMehrfach);
    EXPECT_TRUE(d.IsFormItemEnabled(kBtnProgression));
    Als<CPalvornProgressionsvorbehaltDialog>([](CPalvornProgressionsvorbehaltDialog& p) {
        EXPECT_EQ(p.GetWindowText(), "Progressionsvorbehalt bei stfr. Auslandsvermögen (§19(2) ErbStG)");
        p.EnterItemText(23162, "Ferienhaus");
        p.EnterItemText(23164, "Frankreich");
        p.EnterItemText(23160, "250.000,00");
        p.OnCommand(IDOK);
    });
    d.ClickItem(kBtnProgression);
    EXPECT_DOUBLE_EQ(Schenkung().m_SteuerfreiProgression, 250000.0);
    EXPECT_EQ(Schenkung().m_ProgressionsvorbehaltStaat.Str(), "Frankreich");
    Als<CPalvornMehrfacherwerbDialog>([](CPalvornMehrfacherwerbDialog& m) {
        EXPECT_EQ(m.GetWindowText(), "Steuerermäßigung bei mehrfachem Erwerb desselben Vermögens (§ 27 ErbStG)");
        m.EnterItemText(23154, "Wohnung");
        m.EnterItemText(23156, "03.04.2008");
        m.EnterItemText(23150, "100.000,00");
        m.OnCommand(IDOK);
    });
    d.ClickItem(kBtnMehrfach);
    EXPECT_EQ(Schenkung().m_MehrfacherwerbDatum, PtDate(2008, 4, 3));
    EXPECT_DOUBLE_EQ(Schenkung().m_MehrfacherwerbSteuerwert, 100000.0);
    d.OnCommand(IDCANCEL);
    EXPECT_EQ(kvtest::Wort(Schenkung().m_bProgressionsvorbehalt), 0);  // the marks were the applications' own
    EXPECT_EQ(kvtest::Wort(Schenkung().m_bMehrfacherwerb), 0);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(Datei(), vorher);  // nothing stored: the return form stores
}

// Read-only: every field locked, OK writes nothing.
TEST_F(AntraegeTest, ReadOnlyGift) {
    Datum(PtDate(2012, 3, 1), true);
    m_pS->m_bNurLesen = true;
    CPalvornSonstAntraegeDialog d(Umg(), nullptr, nullptr);
    d.OnModalStart();
    EXPECT_FALSE(d.IsFormItemEnabled(kVerzicht));
    d.OnCommand(IDOK);
    EXPECT_EQ(kvtest::Wort(Schenkung().m_bVerzichtP13aP19a), 0);
}

// Through the widgets: Space on the mark, an amount typed, Enter takes it.
TEST_F(AntraegeTest, KeyboardThroughTheWidgets) {
    Datum(PtDate(2012, 3, 1), true);
    CPalvornSonstAntraegeDialog d(Umg(), nullptr, nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
    CNQtDialog fenster(d);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    auto* mark = fenster.findChild<QCheckBox*>("23112");
    ASSERT_NE(mark, nullptr);
    mark->setFocus();
    QTest::keyClick(mark, Qt::Key_Space);
    QApplication::processEvents();
    auto* wert = fenster.findChild<QLineEdit*>("23114");
    ASSERT_NE(wert, nullptr);
    ASSERT_TRUE(wert->isEnabled());
    wert->setFocus();
    QTest::keyClicks(wert, "1.234,50");
    QTest::keyClick(wert, Qt::Key_Tab);
    QApplication::processEvents();
    fenster.grab().save(QString(KV_ARTEFACTS_DIR) + "/schenkung_antraege.png");
    QTest::keyClick(&fenster, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(kvtest::Wort(Schenkung().m_bGelegenheitsgeschenke), 1);
    EXPECT_DOUBLE_EQ(Schenkung().m_Gelegenheitsgeschenke, 1234.5);
}

}  // namespace

namespace {

// The family home typed on the applications (§ 13 Abs. 1 Nr. 4a ErbStG) is open to the donor's
// spouse (code 0) and registered partner (12) only. For another recipient the mark is locked; a
// mark stored before stays shown with its amount, also locked, and OK keeps both as stored (the
// computation names them and does not apply them).
constexpr int kHeim = 23100, kHeimWert = 23102;
struct HeimFall {
    const char* name;
    int verwandt;
    bool offen;
    friend void PrintTo(const HeimFall& f, std::ostream* os) { *os << f.name; }
};
const HeimFall kHeimFaelle[] = {
    {"Ehegatte", 0, true}, {"Lebenspartner", 12, true}, {"Kind", 1, false}, {"Eltern", 4, false}, {"NichtAngegeben", -1, false},
};
class FamilienwohnheimTest : public AntraegeTest, public ::testing::WithParamInterface<HeimFall> {};
KV_TEST_P(FamilienwohnheimTest, NurFuerEhegattenUndLebenspartner) {
    const HeimFall& f = GetParam();
    Datum(PtDate(2012, 3, 1), true);
    Schenkung().m_VerwandVerhaeltnis = f.verwandt;
    kvtest::Setze(Schenkung().m_bFamilienwohnheim, 1);
    Schenkung().m_Familienwohnheim = 300000;
    CPalvornSonstAntraegeDialog d(Umg(), nullptr, nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
    EXPECT_EQ(d.IsFormItemEnabled(kHeim), f.offen);
    EXPECT_EQ(d.IsFormItemEnabled(kHeimWert), f.offen);
    EXPECT_EQ(d.GetFormItemCheck(kHeim), 1);
    EXPECT_EQ(d.GetFormItemText(kHeimWert), "300.000,00");
    // Another mark clicked leaves a closed one locked.
    d.ClickItem(kSonst);
    EXPECT_EQ(d.IsFormItemEnabled(kHeimWert), f.offen);
    d.OnCommand(IDOK);
    EXPECT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(kvtest::Wort(Schenkung().m_bFamilienwohnheim), 1);
    EXPECT_DOUBLE_EQ(Schenkung().m_Familienwohnheim, 300000.0);
}
// Through the real widgets: the spouse ticks the home with the space bar and types its value;
// for a child the box is disabled, the space bar changes nothing and OK stores no mark.
KV_TEST_P(FamilienwohnheimTest, MitDerTastaturDurchDieWidgets) {
    const HeimFall& f = GetParam();
    Datum(PtDate(2012, 3, 1), true);
    Schenkung().m_VerwandVerhaeltnis = f.verwandt;
    CPalvornSonstAntraegeDialog d(Umg(), nullptr, nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
    CNQtDialog fenster(d);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    auto* mark = fenster.findChild<QCheckBox*>("23100");
    auto* wert = fenster.findChild<QLineEdit*>("23102");
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(mark->isEnabled(), f.offen);
    mark->setFocus();
    QTest::keyClick(mark, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(wert->isEnabled(), f.offen);
    if (f.offen) {
        wert->setFocus();
        QTest::keyClicks(wert, "250.000,00");
        QTest::keyClick(wert, Qt::Key_Tab);
        QApplication::processEvents();
    }
    QTest::keyClick(&fenster, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(kvtest::Wort(Schenkung().m_bFamilienwohnheim), f.offen ? 1 : 0);
    EXPECT_DOUBLE_EQ(Schenkung().m_Familienwohnheim, f.offen ? 250000.0 : 0.0);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, FamilienwohnheimTest, kvtest::ValuesIn(kHeimFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
