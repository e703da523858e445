// The acquirer selection: the list of the alternative's acquirers, choosing by button and by
// double click, a new acquirer stored at once, deleting with the question (default "Nein") and
// with every open form of the deleted acquirer closed first, the dialog without New and Delete,
// no alternative; and once in its widgets on the offscreen platform, driven with the keyboard.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ERBErben.h"
#include "ERBVorschenk.h"
#include "QuemBefehlIds.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemErwerberDocument.h"
#include "QuemFixture.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "gristel_qt/GXGridView.h"

namespace {
namespace F4F = FormIds::F4F;

struct Person {
    const char* name;
    const char* vorname;
    int verwandt;
    int zaehler, nenner;
};
// Three acquirers: a spouse and a child with quotas, and one entered only by name.
constexpr Person kPersonen[] = {{"Muster", "Anna", 0, 1, 2}, {"Muster", "Ben", 1, 1, 2}, {"Neumann", "", -1, 0, 0}};

class ErwerberAuswahlTest : public QuemTest {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        m_pAlt = Activated()->GetERBStErklAlternative();
        ASSERT_NE(m_pAlt, nullptr);
        m_pApp->BereiteDialogeVor();
    }
    void TearDown() override {
        m_pDlg.reset();
        m_Docs.clear();
        QuemTest::TearDown();
    }
    void Erwerber(std::initializer_list<Person> personen) {
        for (const Person& p : personen) {
            auto* e = new ERBErben(m_pApp->GetProjectBase());
            e->m_Name = p.name;
            e->m_Vorname = p.vorname;
            e->m_VerwandVerhaeltnis = p.verwandt;
            e->m_nZaehler = p.zaehler;
            e->m_nNenner = p.nenner;
            ASSERT_EQ(m_pAlt->m_objSetERBErben.Append(e), 0);
        }
        ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(false), 0);
    }
    ERBErben* Nr(int i) {
        ERBErben* e = nullptr;
        if (m_pAlt->m_objSetERBErben.Get(e, i) != 0) return nullptr;
        m_pAlt->m_objSetERBErben.Unget(e);
        return e;
    }
    std::vector<std::string> Namen() {
        std::vector<std::string> out;
        for (int i = 0; i < m_pAlt->m_objSetERBErben.GetNum(); ++i)
            if (ERBErben* e = Nr(i)) out.push_back(QuemErwerberName(*e));
        return out;
    }
    // The dialog as it opens (form, grid, list).
    CQuemErwerberAuswahlDialog& Oeffne(bool neuLoeschen = true) {
        m_pDlg = std::make_unique<CQuemErwerberAuswahlDialog>(nullptr, neuLoeschen, m_pApp);
        m_pDlg->OnModalStart();
        EXPECT_FALSE(m_pDlg->IsEnded()) << m_pDlg->GetFormError();
        return *m_pDlg;
    }
    // An open acquirer form of `erbe` (made the current acquirer for it, as the command does).
    CQuemErwerberDocument& Formular(ERBErben* erbe) {
        m_pApp->SetAktErwerber(erbe);
        auto doc = std::make_unique<CQuemErwerberDocument>();
        doc->SetApp(m_pApp);
        EXPECT_EQ(doc->OnNewDocument(), 1);
        EXPECT_EQ(doc->GetERBErben(), erbe);
        m_Docs.push_back(std::move(doc));
        return *m_Docs.back();
    }
    int OffeneFormulare() { return static_cast<int>(m_pApp->GetOpenDocuments("CQuemErwerberDocument").size()); }
    std::string Zelle(ROWCOL r, ROWCOL c) { return m_pDlg->Grid().GetDisplayText(r, c); }

    ERBStErklAlternative* m_pAlt = nullptr;
    std::unique_ptr<CQuemErwerberAuswahlDialog> m_pDlg;
    std::vector<std::unique_ptr<CQuemErwerberDocument>> m_Docs;
};

TEST_F(ErwerberAuswahlTest, ListShowsNameRelationshipAndQuota) {
    Erwerber({kPersonen[0], kPersonen[1], kPersonen[2]});
    auto& d = Oeffne();
    EXPECT_EQ(d.GetWindowText(), "Auswahl Erwerber");
    EXPECT_EQ(d.Grid().GetRowCount(), 3);
    EXPECT_TRUE(d.Grid().IsColHidden(0));
    const std::vector<std::vector<std::string>> erwartet = {
        {"Name", "Verwandtschaftsverhältnis", "Erbanteil"},
        {"Muster, Anna", "Ehegatte", "1 / 2"},
        {"Muster, Ben", "Kind / Stiefkind", "1 / 2"},
        {"Neumann", "", "0 / 0"},  // no first name, no relationship, no quota entered
    };
    for (ROWCOL r = 0; r < 4; ++r)
        for (ROWCOL c = 1; c <= 3; ++c) EXPECT_EQ(Zelle(r, c), erwartet[r][c - 1]) << r << "/" << c;
    // Widths: 41 %, 41 %, 18 % of the grid item's 290 units, truncated.
    EXPECT_EQ(d.Grid().GetColWidth(1), 118);
    EXPECT_EQ(d.Grid().GetColWidth(2), 118);
    EXPECT_EQ(d.Grid().GetColWidth(3), 52);
    EXPECT_FALSE(d.Grid().IsCellEditable(1, 1));
    std::vector<ROWCOL> rows;
    d.Grid().GetSelectedRows(rows, false, false);
    EXPECT_EQ(rows, std::vector<ROWCOL>{1});
    EXPECT_TRUE(d.IsFormItemEnabled(F4F::Auswaehlen));
    EXPECT_TRUE(d.IsFormItemEnabled(F4F::Loeschen));
}

struct WahlFall {
    const char* name;
    ROWCOL klick;          // row clicked first (0: none, row 1 stays selected)
    ROWCOL doppelklick;    // row double-clicked (0: the button "Auswählen" instead; -1: header)
    bool beendet;          // the dialog ended with IDOK
    const char* gewaehlt;  // the chosen acquirer
    int nummer;            // its running number
};
const WahlFall kWahl[] = {
    {"ErsteZeileVorgewaehlt", 0, 0, true, "Muster, Anna", 1},
    {"KlickUndAuswaehlen", 2, 0, true, "Muster, Ben", 2},
    {"Doppelklick", 0, 3, true, "Neumann", 3},
    {"DoppelklickAufKopfzeile", 0, static_cast<ROWCOL>(-1), false, nullptr, 0},
};
class ErwerberWahlTest : public ErwerberAuswahlTest, public ::testing::WithParamInterface<WahlFall> {};

KV_TEST_P(ErwerberWahlTest, ChoosesTheRowTheUserMeant) {
    const WahlFall& f = GetParam();
    Erwerber({kPersonen[0], kPersonen[1], kPersonen[2]});
    auto& d = Oeffne();
    if (f.klick) d.Grid().ClickCell(f.klick, 1);
    if (f.doppelklick == static_cast<ROWCOL>(-1))
        d.Grid().OnLButtonDblClkRowCol(0, 1);
    else if (f.doppelklick)
        d.Grid().OnLButtonDblClkRowCol(f.doppelklick, 1);
    else
        d.ClickItem(F4F::Auswaehlen);
    EXPECT_EQ(d.IsEnded(), f.beendet);
    if (!f.beendet) {
        EXPECT_EQ(d.GetERBErwerber(), nullptr);
        return;
    }
    EXPECT_EQ(d.GetEndCode(), IDOK);
    ASSERT_NE(d.GetERBErwerber(), nullptr);
    EXPECT_EQ(QuemErwerberName(*d.GetERBErwerber()), f.gewaehlt);
    EXPECT_EQ(d.GetERBErwerber()->m_nErwerberNr, f.nummer);
    EXPECT_EQ(d.GetAuswahlIndex(), f.nummer - 1);
}
KV_INSTANTIATE_TEST_SUITE_P(Wahl, ErwerberWahlTest, kvtest::ValuesIn(kWahl), [](const auto& i) { return std::string(i.param.name); });

TEST_F(ErwerberAuswahlTest, CommandMakesTheChosenAcquirerCurrent) {
    Erwerber({kPersonen[0], kPersonen[1]});
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto& d = dynamic_cast<CQuemErwerberAuswahlDialog&>(t);
        d.Grid().ClickCell(2, 1);
        d.ClickItem(F4F::Auswaehlen);
    };
    m_Ui.m_Shown.clear();
    // The acquirer is current; its form has no window yet, and the user is told so.
    EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::Erwerber), kBefehlNichtVerfuegbar);
    ASSERT_NE(m_pApp->GetAktErwerber(), nullptr);
    EXPECT_EQ(QuemErwerberName(*m_pApp->GetAktErwerber()), "Muster, Ben");
    EXPECT_EQ(m_Ui.m_Shown.size(), 1u);
}

TEST_F(ErwerberAuswahlTest, CommandBringsUpTheOpenFormOfTheChosenAcquirer) {
    Erwerber({kPersonen[0], kPersonen[1]});
    CQuemErwerberDocument& doc = Formular(Nr(1));
    m_pApp->SetAktErwerber(nullptr);
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto& d = dynamic_cast<CQuemErwerberAuswahlDialog&>(t);
        d.Grid().ClickCell(2, 1);
        d.ClickItem(F4F::Auswaehlen);
    };
    m_Ui.m_Shown.clear();
    EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::Erwerber), 0);
    EXPECT_EQ(m_pApp->GetAktErwerber(), doc.GetERBErben());
    EXPECT_TRUE(m_Ui.m_Shown.empty());  // the open form is shown; nothing to say
    EXPECT_EQ(OffeneFormulare(), 1);
}

TEST_F(ErwerberAuswahlTest, NewAcquirerIsStoredAtOnce) {
    Erwerber({kPersonen[0]});
    m_Ui.m_OnModal = [](CModalTarget& t) { dynamic_cast<CQuemErwerberAuswahlDialog&>(t).ClickItem(F4F::Neu); };
    m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::Erwerber);
    ASSERT_NE(m_pApp->GetAktErwerber(), nullptr);
    EXPECT_EQ(m_pApp->GetAktErwerber()->m_nErwerberNr, 2);
    EXPECT_EQ(m_pApp->GetAktErwerber()->m_VerwandVerhaeltnis, -1);
    // Reopened from the file: the new acquirer is there without any further save.
    GetGlobalStoreList()->Clear();
    CloseApp();
    CloseDb();
    OpenDb();
    m_pAlt = Activated()->GetERBStErklAlternative();
    ASSERT_NE(m_pAlt, nullptr);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Muster, Anna", ""}));
}

TEST_F(ErwerberAuswahlTest, NoAlternativeEndsWithThreeAndShowsNothing) {
    NewApp();  // no project activated
    m_Ui.m_Dialogs.clear();
    CQuemErwerberAuswahlDialog d(nullptr, true, m_pApp);
    EXPECT_EQ(d.DoModal(), CQuemErwerberAuswahlDialog::kKeineAlternative);
    EXPECT_TRUE(m_Ui.m_Dialogs.empty());
    EXPECT_EQ(d.GetERBErwerber(), nullptr);
}

TEST_F(ErwerberAuswahlTest, PrintedListsOpenItWithoutNewAndDelete) {
    Erwerber({kPersonen[0], kPersonen[1]});
    auto& d = Oeffne(false);
    EXPECT_FALSE(d.IsFormItemVisible(F4F::Neu));
    EXPECT_FALSE(d.IsFormItemVisible(F4F::Loeschen));
    EXPECT_TRUE(d.IsFormItemVisible(F4F::Auswaehlen));
    d.Grid().OnLButtonDblClkRowCol(2, 1);
    ASSERT_NE(d.GetERBErwerber(), nullptr);
    EXPECT_EQ(QuemErwerberName(*d.GetERBErwerber()), "Muster, Ben");
}

// --- delete ---

struct LoeschFall {
    const char* name;
    int zeile;                      // row deleted (1-based)
    int antwort;                    // the user's answer to the question
    int aktuell;                    // index of the current acquirer (-1: none)
    std::vector<std::string> rest;  // acquirers afterwards
    int auswahl;                    // row selected afterwards
};
const LoeschFall kLoesch[] = {
    {"NeinLoeschtNichts", 2, IDNO, 0, {"Muster, Anna", "Muster, Ben", "Neumann"}, 2},
    {"NichtAktueller", 2, IDYES, 0, {"Muster, Anna", "Neumann"}, 2},
    {"Aktueller", 1, IDYES, 0, {"Muster, Ben", "Neumann"}, 1},
    {"LetzteZeile", 3, IDYES, 2, {"Muster, Anna", "Muster, Ben"}, 2},
};
class ErwerberLoeschTest : public ErwerberAuswahlTest, public ::testing::WithParamInterface<LoeschFall> {};

KV_TEST_P(ErwerberLoeschTest, ClosesEveryFormOfTheDeletedAcquirerAndLeavesNoReference) {
    const LoeschFall& f = GetParam();
    Erwerber({kPersonen[0], kPersonen[1], kPersonen[2]});
    ERBErben* opfer = Nr(f.zeile - 1);
    // An earlier gift to the acquirer deleted, and one to another.
    for (ERBErben* an : {opfer, Nr(f.zeile == 1 ? 1 : 0)}) {
        auto* v = new ERBVorschenk(m_pApp->GetProjectBase());
        ASSERT_EQ(v->m_odERBErben.SetReference(an), 0);
        ASSERT_EQ(m_pAlt->m_objSetERBVorschenk.Append(v), 0);
    }
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(false), 0);
    // A form of every acquirer is open.
    std::vector<CQuemErwerberDocument*> formulare;
    for (int i = 0; i < 3; ++i) formulare.push_back(&Formular(Nr(i)));
    m_pApp->SetAktErwerber(Nr(f.aktuell));
    ERBErben* aktuell = Nr(f.aktuell);

    auto& d = Oeffne();
    d.Grid().ClickCell(static_cast<ROWCOL>(f.zeile), 1);
    m_Ui.m_Answers = {f.antwort};
    m_Ui.m_Shown.clear();
    m_Ui.m_Styles.clear();
    d.ClickItem(F4F::Loeschen);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0], "Soll der Erwerber wirklich gelöscht werden?");
    EXPECT_TRUE(m_Ui.m_Styles[0] & MB_JA_ENDGUELTIG);  // "Nein" is the default
    EXPECT_FALSE(d.IsEnded());

    EXPECT_EQ(Namen(), f.rest);
    EXPECT_EQ(d.Grid().GetRowCount(), static_cast<ROWCOL>(f.rest.size()));
    std::vector<ROWCOL> rows;
    d.Grid().GetSelectedRows(rows, false, false);
    EXPECT_EQ(rows, std::vector<ROWCOL>{static_cast<ROWCOL>(f.auswahl)});
    const bool geloescht = f.antwort == IDYES;
    // Only the deleted acquirer's form closed, whether it was current or not.
    for (int i = 0; i < 3; ++i) {
        const bool zu = geloescht && i == f.zeile - 1;
        EXPECT_EQ(formulare[static_cast<size_t>(i)]->GetERBErben() == nullptr, zu) << i;
    }
    EXPECT_EQ(OffeneFormulare(), geloescht ? 2 : 3);
    EXPECT_EQ(m_pApp->GetAktErwerber(), geloescht && aktuell == opfer ? nullptr : aktuell);
    EXPECT_EQ(m_pAlt->m_objSetERBVorschenk.GetNum(), geloescht ? 1 : 2);

    // In the file: the same, without a further save.
    m_pDlg.reset();
    m_Docs.clear();
    GetGlobalStoreList()->Clear();
    CloseApp();
    CloseDb();
    OpenDb();
    m_pAlt = Activated()->GetERBStErklAlternative();
    ASSERT_NE(m_pAlt, nullptr);
    EXPECT_EQ(Namen(), f.rest);
    ASSERT_EQ(m_pAlt->m_objSetERBVorschenk.GetNum(), geloescht ? 1 : 2);
    ERBVorschenk* v = nullptr;
    for (int i = 0; i < m_pAlt->m_objSetERBVorschenk.GetNum(); ++i) {
        ASSERT_EQ(m_pAlt->m_objSetERBVorschenk.Get(v, i), 0);
        auto an = v->m_odERBErben.Fetch();
        EXPECT_TRUE(an);  // every gift names an acquirer that is still there
        m_pAlt->m_objSetERBVorschenk.Unget(v);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Loeschen, ErwerberLoeschTest, kvtest::ValuesIn(kLoesch),
                            [](const auto& i) { return std::string(i.param.name); });

TEST_F(ErwerberAuswahlTest, DeletingTheOnlyAcquirerDisablesChooseAndDelete) {
    Erwerber({kPersonen[0]});
    auto& d = Oeffne();
    m_Ui.m_Answers = {IDYES};
    d.ClickItem(F4F::Loeschen);
    EXPECT_EQ(m_pAlt->m_objSetERBErben.GetNum(), 0);
    EXPECT_EQ(d.Grid().GetRowCount(), 0);
    EXPECT_FALSE(d.IsFormItemEnabled(F4F::Loeschen));
    EXPECT_FALSE(d.IsFormItemEnabled(F4F::Auswaehlen));
    EXPECT_TRUE(d.IsFormItemEnabled(F4F::Neu));
}

// --- in its widgets ---

// Runs form dialogs in their Qt window, as the desktop program does; the test acts in the
// window once it is shown.
class FensterUi : public ScriptedUi {
public:
    int RunModal(CModalTarget& target) override {
        auto* dialog = dynamic_cast<CNDialog*>(&target);
        if (!dialog) return ScriptedUi::RunModal(target);
        m_Dialogs.push_back(&target);
        dialog->OnModalStart();
        if (dialog->IsEnded()) return dialog->GetEndCode();
        int result = IDCANCEL;
        {
            CNQtDialog window(*dialog);
            QTimer::singleShot(0, &window, [this, &window] { m_Bei(window); });
            result = window.exec();
        }
        dialog->OnModalEnd(IDCANCEL);
        return dialog->IsEnded() ? dialog->GetEndCode() : result;
    }
    std::function<void(QDialog&)> m_Bei;
};

TEST_F(ErwerberAuswahlTest, UserChoosesWithTheKeyboardInTheWindow) {
    Erwerber({kPersonen[0], kPersonen[1], kPersonen[2]});
    FensterUi ui;
    UiService::Set(&ui);
    std::string gesehen;
    ui.m_Bei = [&gesehen](QDialog& w) {
        auto* grid = dynamic_cast<CGXGridView*>(w.findChild<QWidget*>(QString::number(F4F::Liste)));
        if (!grid) {
            w.reject();
            return;
        }
        gesehen = grid->model()->index(1, 0).data().toString().toStdString();
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);  // row 1 was selected: now row 2
        QTest::keyClick(grid, Qt::Key_Down);  // row 3
        QApplication::processEvents();
        auto* knopf = qobject_cast<QPushButton*>(w.findChild<QWidget*>(QString::number(F4F::Auswaehlen)));
        if (!knopf) {
            w.reject();
            return;
        }
        QTest::keyClick(grid, Qt::Key_Return);  // the default button "Auswählen"
        QApplication::processEvents();
        if (w.isVisible()) w.reject();
    };
    EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::Erwerber), kBefehlNichtVerfuegbar);
    UiService::Set(&m_Ui);
    EXPECT_EQ(gesehen, "Muster, Ben");  // the grid shows the list in the window
    ASSERT_NE(m_pApp->GetAktErwerber(), nullptr);
    EXPECT_EQ(QuemErwerberName(*m_pApp->GetAktErwerber()), "Neumann");
}

// The window opens with the first row shown as chosen: Auswählen at once takes that acquirer
// (it opened nothing while the row had not been clicked).
TEST_F(ErwerberAuswahlTest, ChoosingAtOnceTakesTheRowShownAsChosen) {
    Erwerber({kPersonen[2], kPersonen[0]});
    FensterUi ui;
    UiService::Set(&ui);
    bool gezeigt = false;
    ui.m_Bei = [&gezeigt](QDialog& w) {
        auto* grid = dynamic_cast<CGXGridView*>(w.findChild<QWidget*>(QString::number(F4F::Liste)));
        auto* knopf = qobject_cast<QPushButton*>(w.findChild<QWidget*>(QString::number(F4F::Auswaehlen)));
        if (!grid || !knopf) {
            w.reject();
            return;
        }
        gezeigt = grid->currentIndex().row() == 0;
        QTest::mouseClick(knopf, Qt::LeftButton);
        QApplication::processEvents();
        if (w.isVisible()) w.reject();
    };
    m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::Erwerber);
    UiService::Set(&m_Ui);
    EXPECT_TRUE(gezeigt) << "the first row holds the cursor";
    ASSERT_NE(m_pApp->GetAktErwerber(), nullptr);
    EXPECT_EQ(QuemErwerberName(*m_pApp->GetAktErwerber()), "Neumann");
}

}  // namespace
