// The gift module's selection dialogs in their Qt windows on the offscreen platform, driven with
// the keyboard as a user does: the gift choice (grid, Tab order, Enter on the default button,
// Escape), the owner question of a new gift, the tax-liability choice, the legal state of a new
// alternative and the irreversible legal-state change. Screenshots under build/artefacts.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

#include "ERBSNKMatchVersion.h"
#include "GespeichertesWort.h"
#include "PalvornBefehlIds.h"
#include "PalvornDialogFormIds.h"
#include "PalvornFixture.h"
#include "PalvornFormIds.h"
#include "SchenkPerson.h"
#include "Tabellentest.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "dolmar/Person.h"
#include "gristel_qt/GXGridView.h"

namespace {
namespace SNKAW = FormIds::SNKAW;
namespace SNKAWOWN = FormIds::SNKAWOWN;
namespace AUSW_ERB = FormIds::SNK_AUSW_ERB;
namespace AUSW_VERSION = FormIds::AUSW_VERSION;

// Runs each form dialog in its Qt window, as the desktop program does, and does there the next
// step the test queued; a dialog without a step is answered as the scripted service does.
class DialogFensterUi : public ScriptedUi {
public:
    int RunModal(CModalTarget& target) override {
        auto* dialog = dynamic_cast<CNDialog*>(&target);
        if (!dialog || m_Schritte.empty()) return ScriptedUi::RunModal(target);
        auto schritt = std::move(m_Schritte.front());
        m_Schritte.pop_front();
        m_Dialogs.push_back(&target);
        dialog->OnModalStart();
        if (dialog->IsEnded()) return dialog->GetEndCode();
        int result = IDCANCEL;
        {
            CNQtDialog window(*dialog);
            QTimer::singleShot(0, &window, [&window, &schritt] {
                window.activateWindow();
                QApplication::setActiveWindow(&window);
                if (!QTest::qWaitForWindowActive(&window)) ADD_FAILURE() << "window not active";
                schritt(window);
                if (window.isVisible()) window.reject();
            });
            result = window.exec();
        }
        dialog->OnModalEnd(IDCANCEL);
        return dialog->IsEnded() ? dialog->GetEndCode() : result;
    }
    std::deque<std::function<void(QDialog&)>> m_Schritte;
};

// The control id of the widget holding the keyboard focus (its object name; 0 for none).
int DialogFokus() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        bool ok = false;
        const int id = w->objectName().toInt(&ok);
        if (ok) return id;
    }
    return 0;
}
void DialogTaste(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    if (!w) {
        ADD_FAILURE() << "no focus";
        return;
    }
    QTest::keyClick(w, key, mod);
    QApplication::processEvents();
}
// The ids the Tab key visits from the focus on, `n` steps.
std::vector<int> TabFolge(int n) {
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) {
        DialogTaste(Qt::Key_Tab);
        ids.push_back(DialogFokus());
    }
    return ids;
}
QWidget* DialogItem(QDialog& w, int id) { return w.findChild<QWidget*>(QString::number(id)); }
void Bild(QDialog& w, const char* name) {
    const std::string dir = std::string(KV_ARTEFACTS_DIR) + "/palvorn";
    std::filesystem::create_directories(dir);
    w.grab().save(QString::fromStdString(dir + "/" + name + ".png"));
}

class PalvornFensterTest : public PalvornTest {
protected:
    void SetUp() override {
        PalvornTest::SetUp();
        m_Fenster.m_OnModal = &PalvornSkript::OnModal;
    }
    void TearDown() override {
        UiService::Set(&m_Ui);
        PalvornTest::TearDown();
    }
    // The client 4711 active with gift 1 (made at the first activation) and two more gifts.
    SchenkMainApp* MitDreiSchenkungen() {
        SchenkMainApp* app = Activated();
        SchenkungProjekt* p = app->GetSchenkungProjekt();
        MandantenSchenkung* s = p->m_odMandantenSchenkung.AddNew();
        s->m_SchenkungsNr = 2;
        s->m_MandantenNrEigentuemer = s->m_MandantenNrSchenker = 4711;
        s->m_SchenkerName = "Muster";
        s->m_BeschenkterName = "Kind";
        s->m_BeschenkterVorname = "Karl";
        s->m_Datum = PtDate(2015, 3, 1);
        s = p->m_odMandantenSchenkung.AddNew();
        s->m_SchenkungsNr = 3;
        s->m_MandantenNrEigentuemer = s->m_MandantenNrBeschenkter = 4711;
        s->m_SchenkerName = "Oma";
        s->m_SchenkerVorname = "Else";
        s->m_BeschenkterName = "Muster";
        p->StoreMap(1, 0);
        EXPECT_EQ(app->DoProjektSpeichern(true), 0);
        UiService::Set(&m_Fenster);
        return app;
    }
    DialogFensterUi m_Fenster;
};

// The grid lists every gift; the cursor starts in it on the last row, Tab goes through the
// buttons in their order and Shift+Tab back; Up and Enter choose the gift above (Enter presses
// the default button), and Escape in the new alternative's legal state keeps the one offered.
TEST_F(PalvornFensterTest, GiftChoiceByKeyboard) {
    SchenkMainApp* app = MitDreiSchenkungen();
    std::vector<std::string> zeile2;
    int start = 0;
    std::vector<int> tab, zurueck;
    m_Fenster.m_Schritte.push_back([&](QDialog& w) {
        auto* grid = dynamic_cast<CGXGridView*>(DialogItem(w, SNKAW::Liste));
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->model()->rowCount(), 3);
        for (int c = 0; c < 3; ++c) zeile2.push_back(grid->model()->index(1, c).data().toString().toStdString());
        Bild(w, "SNKAW");
        start = DialogFokus();
        tab = TabFolge(5);
        DialogTaste(Qt::Key_Backtab);
        zurueck.push_back(DialogFokus());
        grid->setFocus();
        QApplication::processEvents();
        DialogTaste(Qt::Key_Up);  // the last row was selected: now the second
        DialogTaste(Qt::Key_Return);
    });
    m_Fenster.m_Schritte.push_back([](QDialog& w) {
        // The version dialog of gift 2's new alternative: Escape after another mark keeps the
        // state offered for the gift's date.
        EXPECT_TRUE(DialogItem(w, IDCANCEL)->isVisible());
        Bild(w, "AUSW_VERSION");
        dynamic_cast<QAbstractButton*>(DialogItem(w, AUSW_VERSION::OhneVersion))->click();
        DialogTaste(Qt::Key_Escape);
    });
    ASSERT_EQ(app->ChangeSchenkung(), 0);
    EXPECT_EQ(start, SNKAW::Liste);
    EXPECT_EQ(tab, (std::vector<int>{SNKAW::Auswaehlen, SNKAW::Neu, SNKAW::Kopieren, SNKAW::Loeschen, IDCANCEL}));
    EXPECT_EQ(zurueck, (std::vector<int>{SNKAW::Loeschen}));
    EXPECT_EQ(zeile2, (std::vector<std::string>{"Muster", "Kind, Karl", "01.03.2015"}));
    ASSERT_NE(app->GetMandantenSchenkung(), nullptr);
    EXPECT_EQ(app->GetMandantenSchenkung()->m_SchenkungsNr, 2);
    ASSERT_NE(app->GetSchenkStErklAlternative(), nullptr);
    // 1.3.2015: the forms of the 2009 law (those of 2016 hold for gifts from 1.1.2016).
    std::vector<int> l;
    EXPECT_EQ(std::string(app->GetSchenkStErklAlternative()->m_Version.Str()),
              std::string(ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion(l)).Str()));
    EXPECT_TRUE(m_Fenster.m_Schritte.empty());
}

// Escape in the gift choice keeps the current gift; nothing else opens.
TEST_F(PalvornFensterTest, EscapeInTheGiftChoiceChangesNothing) {
    SchenkMainApp* app = MitDreiSchenkungen();
    StFormularDimension* vorher = app->GetSchenkungObjekt();
    m_Fenster.m_Schritte.push_back([](QDialog&) { DialogTaste(Qt::Key_Escape); });
    EXPECT_EQ(app->ChangeSchenkung(), 0);
    EXPECT_EQ(app->GetSchenkungObjekt(), vorher);
    EXPECT_EQ(app->GetMandantenSchenkung()->m_SchenkungsNr, 1);
    EXPECT_EQ(m_Fenster.m_Dialogs.size(), 1u);
}

// "Neu" by Tab and the space bar opens the owner question: the cursor on the donor's mark, Tab
// through the recipient's mark, OK and Cancel round to the first again; the space bar marks the
// recipient and Enter takes it over (Escape makes no gift).
TEST_F(PalvornFensterTest, NewGiftWithTheOwnerQuestionByKeyboard) {
    SchenkMainApp* app = MitDreiSchenkungen();
    int start = 0;
    std::vector<int> tab;
    m_Fenster.m_Schritte.push_back([](QDialog&) {
        DialogTaste(Qt::Key_Tab);  // "Auswählen"
        DialogTaste(Qt::Key_Tab);  // "Neu"
        ASSERT_EQ(DialogFokus(), SNKAW::Neu);
        DialogTaste(Qt::Key_Space);
    });
    m_Fenster.m_Schritte.push_back([&](QDialog& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Auswahl des Schenker/Beschenkter");
        EXPECT_TRUE(qobject_cast<QRadioButton*>(DialogItem(w, SNKAWOWN::Schenker))->isChecked());
        Bild(w, "SNKAWOWN");
        start = DialogFokus();
        tab = TabFolge(5);
        DialogTaste(Qt::Key_Space);
        DialogTaste(Qt::Key_Return);
    });
    m_Fenster.m_Schritte.push_back([](QDialog&) { DialogTaste(Qt::Key_Return); });  // legal state of the new alternative
    ASSERT_EQ(app->ChangeSchenkung(), 0);
    EXPECT_EQ(start, SNKAWOWN::Schenker);
    EXPECT_EQ(tab, (std::vector<int>{SNKAWOWN::Beschenkter, IDOK, IDCANCEL, SNKAWOWN::Schenker, SNKAWOWN::Beschenkter}));
    ASSERT_NE(app->GetMandantenSchenkung(), nullptr);
    EXPECT_EQ(app->GetMandantenSchenkung()->m_SchenkungsNr, 4);
    EXPECT_EQ(app->GetMandantenSchenkung()->m_MandantenNrBeschenkter, 4711);
    EXPECT_EQ(app->GetMandantenSchenkung()->m_MandantenNrSchenker, 0);
    EXPECT_TRUE(m_Fenster.m_Schritte.empty());
}

// The tax liability: Cancel hidden, the acquisition kind shows the gift greyed (Tab passes it
// by); Tab and the space bar mark a liability, Enter or Escape stores it (both end through OK).
struct PflichtFall {
    const char* name;
    int tabs;  // Tab presses from the unlimited liability, then the space bar
    Qt::Key ende;
    int wert;
    friend void PrintTo(const PflichtFall& f, std::ostream* os) { *os << f.name; }
};
class SteuerpflichtFenster : public PalvornFensterTest, public ::testing::WithParamInterface<PflichtFall> {};
const PflichtFall kPflicht[] = {
    {"UnbeschraenktEnter", 0, Qt::Key_Return, 1},
    {"BeschraenktEnter", 1, Qt::Key_Return, 2},
    {"ErweitertEscape", 2, Qt::Key_Escape, 4},
};
KV_TEST_P(SteuerpflichtFenster, MarkStoredWithEnterOrEscape) {
    const PflichtFall& f = GetParam();
    SchenkMainApp* app = MitDreiSchenkungen();
    kvtest::Setze(app->GetSchenkStErklAlternative()->m_nSteuerpflicht, 1);
    m_Fenster.m_Schritte.push_back([&f](QDialog& w) {
        EXPECT_FALSE(DialogItem(w, IDCANCEL)->isVisible());
        EXPECT_TRUE(qobject_cast<QRadioButton*>(DialogItem(w, AUSW_ERB::Schenkung))->isChecked());
        EXPECT_FALSE(DialogItem(w, AUSW_ERB::Schenkung)->isEnabled());
        EXPECT_FALSE(DialogItem(w, AUSW_ERB::Erbschaft)->isEnabled());
        Bild(w, "AUSW_ERB");
        DialogItem(w, AUSW_ERB::Unbeschraenkt)->setFocus();
        QApplication::processEvents();
        for (int i = 0; i < f.tabs; ++i) DialogTaste(Qt::Key_Tab);
        DialogTaste(Qt::Key_Space);
        DialogTaste(f.ende);
    });
    CPalvornAuswahlSteuerpflichtDlg dlg(app);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(kvtest::Wort(app->GetSchenkStErklAlternative()->m_nSteuerpflicht), f.wert);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SteuerpflichtFenster, kvtest::ValuesIn(kPflicht),
                            [](const auto& i) { return std::string(i.param.name); });

// Auswertung › Steuerpflicht (10445, work id 1014) opens the choice for the gift that is open,
// with its liability marked; what is marked there is stored for that gift.
TEST_F(PalvornFensterTest, CommandOpensTheChoiceForTheOpenGift) {
    SchenkMainApp* app = MitDreiSchenkungen();
    SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
    ASSERT_NE(alt, nullptr);
    kvtest::Setze(alt->m_nSteuerpflicht, 1);
    bool unbeschraenktMarkiert = false;
    m_Fenster.m_Schritte.push_back([&](QDialog& w) {
        unbeschraenktMarkiert = qobject_cast<QRadioButton*>(DialogItem(w, AUSW_ERB::Unbeschraenkt))->isChecked();
        DialogItem(w, AUSW_ERB::Unbeschraenkt)->setFocus();
        QApplication::processEvents();
        DialogTaste(Qt::Key_Tab);
        DialogTaste(Qt::Key_Space);
        DialogTaste(Qt::Key_Return);
    });
    EXPECT_EQ(app->HandleMainMenu(Client(), nullptr, PalvornBefehl::Steuerpflicht), kBefehlAusgefuehrt);
    EXPECT_TRUE(m_Fenster.m_Schritte.empty()) << "the choice did not open";
    EXPECT_TRUE(unbeschraenktMarkiert);
    EXPECT_TRUE(m_Fenster.m_Shown.empty()) << m_Fenster.m_Shown.front();
    EXPECT_EQ(kvtest::Wort(alt->m_nSteuerpflicht), 2);
}

// Under limited liability the value of the assets it does not reach (§ 16 Abs. 2 ErbStG): the
// field opens with the mark of a limited liability and is reached with Tab; what is typed there
// with the German comma is stored by Enter. Under unlimited liability it stays closed and the
// stored value is not touched.
struct WertFall {
    const char* name;
    int tabs;             // Tab presses from the unlimited liability to the mark, then the space bar
    const char* eingabe;  // typed into the field after Tab from the last mark (none: not reached)
    bool offen;           // the field is enabled after the mark
    int pflicht;
    double wert;
    friend void PrintTo(const WertFall& f, std::ostream* os) { *os << f.name; }
};
class SteuerpflichtWertFenster : public PalvornFensterTest, public ::testing::WithParamInterface<WertFall> {};
const WertFall kWerte[] = {
    {"BeschraenktMitWert", 1, "250.000,50", true, 2, 250000.5},
    {"ErweitertMitWert", 2, "90000", true, 4, 90000},
    {"UnbeschraenktGesperrt", 0, nullptr, false, 1, 1000},
};
KV_TEST_P(SteuerpflichtWertFenster, WertNurBeiBeschraenkterPflicht) {
    const WertFall& f = GetParam();
    SchenkMainApp* app = MitDreiSchenkungen();
    SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
    kvtest::Setze(alt->m_nSteuerpflicht, 1);
    alt->m_WertNichtBeschraenkt = 1000;
    bool offenVorher = true, offenNachher = false;
    int fokus = 0;
    m_Fenster.m_Schritte.push_back([&](QDialog& w) {
        offenVorher = DialogItem(w, AUSW_ERB::WertNichtBeschraenkt)->isEnabled();
        DialogItem(w, AUSW_ERB::Unbeschraenkt)->setFocus();
        QApplication::processEvents();
        for (int i = 0; i < f.tabs; ++i) DialogTaste(Qt::Key_Tab);
        DialogTaste(Qt::Key_Space);
        offenNachher = DialogItem(w, AUSW_ERB::WertNichtBeschraenkt)->isEnabled();
        if (f.eingabe) {
            for (int i = f.tabs; i < 3; ++i) DialogTaste(Qt::Key_Tab);
            fokus = DialogFokus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(f.eingabe));
            QApplication::processEvents();
            Bild(w, "SNK_AUSW_ERB_Wert");
        }
        DialogTaste(Qt::Key_Return);
    });
    CPalvornAuswahlSteuerpflichtDlg dlg(app);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(offenVorher) << "closed while the liability is unlimited";
    EXPECT_EQ(offenNachher, f.offen);
    if (f.eingabe) {
        EXPECT_EQ(fokus, AUSW_ERB::WertNichtBeschraenkt);
    }
    EXPECT_EQ(kvtest::Wort(alt->m_nSteuerpflicht), f.pflicht);
    EXPECT_DOUBLE_EQ(alt->m_WertNichtBeschraenkt, f.wert);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SteuerpflichtWertFenster, kvtest::ValuesIn(kWerte),
                            [](const auto& i) { return std::string(i.param.name); });

// The stored liability word as the window shows it: each value ticks its radio (and opens the
// value of the assets not reached under limited liability); any other word (0, a value + 1, a
// 16, the largest 16-bit word, a word beyond 16 bits) ticks none, opens nothing and is kept by
// Enter.
struct GespeichertePflicht {
    const char* name;
    int wort;
    int markiert;  // the radio ticked, 0 for none
    friend void PrintTo(const GespeichertePflicht& f, std::ostream* os) { *os << f.name; }
};
class SteuerpflichtWortFenster : public PalvornFensterTest, public ::testing::WithParamInterface<GespeichertePflicht> {};
const GespeichertePflicht kPflichtWorte[] = {
    {"Wort1", 1, AUSW_ERB::Unbeschraenkt},
    {"Wort2", 2, AUSW_ERB::Beschraenkt},
    {"Wort4", 4, AUSW_ERB::ErweitertBeschraenkt},
    {"Wort0", 0, 0},
    {"Wort3", 3, 0},
    {"Wort5", 5, 0},
    {"Wort16", 16, 0},
    {"WortFFFF", 0xFFFF, 0},
    {"Wort10001", 0x10001, 0},
};
KV_TEST_P(SteuerpflichtWortFenster, ValuesTickTheirRadioOtherWordsNoneAndStay) {
    const GespeichertePflicht& f = GetParam();
    SchenkMainApp* app = MitDreiSchenkungen();
    SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
    kvtest::Setze(alt->m_nSteuerpflicht, f.wort);
    std::vector<int> markiert;
    bool wertOffen = true;
    m_Fenster.m_Schritte.push_back([&](QDialog& w) {
        for (int id : {AUSW_ERB::Unbeschraenkt, AUSW_ERB::Beschraenkt, AUSW_ERB::ErweitertBeschraenkt})
            if (qobject_cast<QRadioButton*>(DialogItem(w, id))->isChecked()) markiert.push_back(id);
        wertOffen = DialogItem(w, AUSW_ERB::WertNichtBeschraenkt)->isEnabled();
        DialogItem(w, AUSW_ERB::Unbeschraenkt)->setFocus();
        QApplication::processEvents();
        DialogTaste(Qt::Key_Return);
    });
    CPalvornAuswahlSteuerpflichtDlg dlg(app);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(markiert, f.markiert ? std::vector<int>{f.markiert} : std::vector<int>{});
    EXPECT_EQ(wertOffen, f.markiert == AUSW_ERB::Beschraenkt || f.markiert == AUSW_ERB::ErweitertBeschraenkt);
    EXPECT_EQ(kvtest::Wort(alt->m_nSteuerpflicht), f.wort);
}
KV_INSTANTIATE_TEST_SUITE_P(Worte, SteuerpflichtWortFenster, kvtest::ValuesIn(kPflichtWorte),
                            [](const auto& i) { return std::string(i.param.name); });

// The legal-state change: OK greyed until the mark of 1.7.2016 is set (Enter does nothing before);
// the space bar on that mark enables it; Enter asks, Yes changes the version. Escape changes
// nothing.
TEST_F(PalvornFensterTest, LegalStateChangeByKeyboard) {
    SchenkMainApp* app = MitDreiSchenkungen();
    std::vector<int> l;
    SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
    alt->m_Version = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion2016(l));
    const std::string alt2016 = alt->m_Version.Str();  // kept as text: the record may change
    bool okVorher = true, okNachher = false, offenNachEnter = false;
    m_Fenster.m_Schritte.push_back([&](QDialog& w) {
        Bild(w, "AUSW_VERSION_Rechtsstand");
        okVorher = DialogItem(w, IDOK)->isEnabled();
        DialogTaste(Qt::Key_Return);
        offenNachEnter = w.isVisible();
        DialogTaste(Qt::Key_Escape);
    });
    CPalvornRechtsstandDlg abbruch(app);
    abbruch.DoModal();
    EXPECT_FALSE(okVorher);
    EXPECT_TRUE(offenNachEnter);
    EXPECT_EQ(std::string(alt->m_Version.Str()), alt2016);
    EXPECT_TRUE(m_Fenster.m_Shown.empty());

    m_Fenster.m_Answers = {IDYES};
    m_Fenster.m_Schritte.push_back([&](QDialog& w) {
        DialogItem(w, AUSW_VERSION::Version_7_2016)->setFocus();
        QApplication::processEvents();
        DialogTaste(Qt::Key_Space);
        okNachher = DialogItem(w, IDOK)->isEnabled();
        EXPECT_FALSE(qobject_cast<QRadioButton*>(DialogItem(w, AUSW_VERSION::Version2016))->isChecked());
        DialogTaste(Qt::Key_Return);
    });
    CPalvornRechtsstandDlg dlg(app);
    dlg.DoModal();
    EXPECT_TRUE(okNachher);
    ASSERT_EQ(m_Fenster.m_Shown.size(), 1u);
    EXPECT_EQ(m_Fenster.m_Shown[0], "Wollen sie den Rechtsstand unwiderruflich ändern?");
    EXPECT_EQ(std::string(alt->m_Version.Str()),
              std::string(ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(l)).Str()));
}

// The client's master data through the real window, with the keyboard: the cursor starts on
// "Stammdaten übernehmen"; the space bar takes the address, birth date and identification number
// into the gift's donor (the client's side) and the right column shows them at once; Escape closes.
TEST_F(PalvornFensterTest, MasterDataTakenOverByKeyboard) {
    {
        Mandant* m = Client();
        PersonenMandant* pm = nullptr;
        ASSERT_EQ(m->GetPersonenMandant(pm), 0);
        Person* p = nullptr;
        ASSERT_EQ(pm->GetPerson(p), 0);
        AdressName* n = nullptr;
        ASSERT_EQ(p->GetAdressName(n), 0);
        p->m_Geburtsdatum = PtDate(1958, 11, 3);
        p->m_SteuerID = "98765432109";
        Anschrift* a = n->NewAnschrift(kAnschriftPrivat);
        a->m_Strasse = "Am Markt 4";
        a->m_PLZ = "93047";
        a->m_Ort = "Regensburg";
        ASSERT_TRUE(m_pDb->Commit({pm, p, n, a}).ok());
        for (PtObject* o : {static_cast<PtObject*>(pm), static_cast<PtObject*>(p), static_cast<PtObject*>(n), static_cast<PtObject*>(a)})
            dolmar::Release(o);
    }
    SchenkMainApp* app = Activated();
    SchenkPerson* schenker = app->GetSchenkStErklAlternative()->m_pobjSchenker;
    ASSERT_NE(schenker, nullptr);
    schenker->m_Strasse = "Alte Str. 9";
    UiService::Set(&m_Fenster);
    std::string vorher, nachher;
    m_Fenster.m_Schritte.push_back([&](QDialog& w) {
        namespace ST = FormIds::SNKSTAMM;
        auto* rechts = qobject_cast<QLabel*>(DialogItem(w, ST::Schenkung));
        ASSERT_NE(rechts, nullptr);
        vorher = rechts->text().toStdString();
        EXPECT_EQ(DialogFokus(), ST::Uebernehmen);
        DialogTaste(Qt::Key_Space);
        nachher = rechts->text().toStdString();
        Bild(w, "SNKSTAMM");
        DialogTaste(Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(app->HandleMainMenu(Client(), nullptr, PalvornBefehl::Stammdaten), kBefehlAusgefuehrt);
    EXPECT_TRUE(m_Fenster.m_Schritte.empty()) << "the dialog did not open";
    EXPECT_NE(vorher.find("Straße: Alte Str. 9"), std::string::npos) << vorher;
    EXPECT_NE(nachher.find("Straße: Am Markt 4"), std::string::npos) << nachher;
    EXPECT_NE(nachher.find("Ort: 93047 Regensburg"), std::string::npos) << nachher;
    EXPECT_EQ(schenker->m_Strasse.Str(), "Am Markt 4");
    EXPECT_EQ(schenker->m_Identifikationsnummer.Str(), "98765432109");
    EXPECT_EQ(schenker->m_Geburtstag, PtDate(1958, 11, 3));
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);  // as the desktop program does once
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
