// The gift's seven working-copy grids (six asset-line lists and the counter-performances) and
// the foreign-tax list through their real widgets (offscreen), typed into with the keyboard:
// add, edit, delete, a new row deleted again, German amounts, refused text, the totals after OK,
// Cancel leaving the file's bytes as they were, and the same after a save and a reopen.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "FaultyStorage.h"
#include "PalvornAuslaendischeSchenkStDialog.h"
#include "PalvornAuswahllisten.h"
#include "PalvornGegenleistungenDialog.h"
#include "PalvornVermoegenslisten.h"
#include "Programmlauf.h"
#include "SchenkDialogTestUmgebung.h"
#include "Tabellentest.h"
#include "Tastatur.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "gristel_qt/GXGridView.h"

namespace {

constexpr int kListe = 16100, kKnopfNeu = 11201, kKnopfLoeschen = 11202, kSumme = 23128;
using Zeilen = std::vector<std::pair<std::string, double>>;

// One grid of the gift: how it opens, its grid, its stored rows (name and the counted value) and
// total, a stored row made for the test, and where name and value are typed.
struct GridFall {
    const char* name;
    const char* titel;
    long spalten, nameSpalte, wertSpalte;
    std::function<CTDialog*()> neu;
    std::function<CGXGridWnd&(CTDialog&)> grid;
    std::function<Zeilen(SchenkStErklAlternative&)> zeilen;
    std::function<void(SchenkStErklAlternative&, const char*, double)> anlegen;
    double SchenkStErklAlternative::*summe;
    bool baum;  // OK rebuilds the project tree
    friend void PrintTo(const GridFall& f, std::ostream* os) { *os << f.name; }
};

GridFall Liste(const char* name, const PalvornListenArt& art, long spalten, long wert) {
    const PalvornListenArt* a = &art;
    return {name,
            art.liste.titel,
            spalten,
            1,
            wert,
            [a] { return new CPalvornVermoegenslisteDialog(*a, Umg(), nullptr, nullptr); },
            [](CTDialog& d) -> CGXGridWnd& { return dynamic_cast<CPalvornVermoegenslisteDialog&>(d).Grid(); },
            [a](SchenkStErklAlternative& alt) {
                Zeilen out;
                EXPECT_EQ((alt.*a->set).ForEach([&](ERBSNKAktie& z) { out.emplace_back(z.m_Name.Str(), z.m_Wert); }), 0);
                return out;
            },
            [a](SchenkStErklAlternative& alt, const char* n, double w) {
                MapBase* m = nullptr;
                (alt.*a->set).CreateNewMap(m, true, false);
                auto* z = static_cast<ERBSNKAktie*>(m);
                z->m_Name = n;
                z->m_Wert = w;
            },
            art.summe,
            art.baum};
}

const GridFall kGrids[] = {
    Liste("Aktien", kPalvornAktien, 6, 6),
    Liste("Bankguthaben", kPalvornBankguthaben, 5, 5),
    Liste("Bausparguthaben", kPalvornBausparguthaben, 4, 4),
    Liste("Versicherungen", kPalvornVersicherungen, 4, 4),
    Liste("Zinsen", kPalvornZinsen, 4, 4),
    Liste("SonstFord", kPalvornSonstFord, 4, 4),
    {"Gegenleistungen", "Übernommene Gegenleistungen", 3, 1, 3, [] { return new CPalvornGegenleistungenDialog(Umg(), nullptr, nullptr); },
     [](CTDialog& d) -> CGXGridWnd& { return dynamic_cast<CPalvornGegenleistungenDialog&>(d).Grid(); },
     [](SchenkStErklAlternative& alt) {
         Zeilen out;
         EXPECT_EQ(alt.m_objSetGegenleistungen.ForEach([&](SNKGegenleistung& g) { out.emplace_back(g.m_Bezeichnung.Str(), g.m_Wert); }), 0);
         return out;
     },
     [](SchenkStErklAlternative& alt, const char* n, double w) {
         MapBase* m = nullptr;
         alt.m_objSetGegenleistungen.CreateNewMap(m, true, false);
         auto* g = static_cast<SNKGegenleistung*>(m);
         g->m_Bezeichnung = n;
         g->m_Wert = w;
     },
     &SchenkStErklAlternative::m_SummeGegenleistungen, false},
};

class GridTest : public SchenkDialogTest {
protected:
    void SetUp() override {
        SchenkDialogTest::SetUp();
        static bool registriert = false;
        if (!registriert) CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);
        registriert = true;
    }
    void TearDown() override {
        m_pFenster.reset();
        m_pDlg.reset();
        SchenkDialogTest::TearDown();
    }
    void Speichere() {
        Schenkung().StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    void Oeffne(CTDialog* dlg, std::function<CGXGridWnd&(CTDialog&)> grid) {
        m_pFenster.reset();  // the window shows the dialog it was made for
        m_pDlg.reset(dlg);
        m_pGrid = &grid(*dlg);
        m_pDlg->OnModalStart();
        ASSERT_TRUE(m_pDlg->IsOpen()) << m_pDlg->GetFormError();
        m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
        m_pFenster->show();
        QApplication::setActiveWindow(m_pFenster.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
        m_pView = m_pFenster->findChild<CGXGridView*>(QString::number(kListe));
        ASSERT_NE(m_pView, nullptr);
    }
    void Oeffne(const GridFall& f) { Oeffne(f.neu(), f.grid); }
    // A button pressed with the space bar.
    void Taste(int id) {
        auto* b = m_pFenster->findChild<QPushButton*>(QString::number(id));
        ASSERT_NE(b, nullptr) << id;
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QApplication::processEvents();
    }
    // F2 on the cell, the text typed, then `ende` (Enter or Tab) takes it.
    void Tippe(long row, long col, const char* text, Qt::Key ende = Qt::Key_Return) {
        m_pView->setFocus();
        m_pGrid->SetCurrentCell(row, col);
        QApplication::processEvents();
        QTest::keyClick(m_pView, Qt::Key_F2);
        QApplication::processEvents();
        QLineEdit* edit = nullptr;
        for (auto* e : m_pView->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) edit = e;
        ASSERT_NE(edit, nullptr) << row << "/" << col;
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        QTest::keyClick(edit, ende);
        QApplication::processEvents();
    }
    // The cell made current, the text typed as keys into what has the focus (the first key opens
    // the cell's editor), Enter takes it.
    void TippeTasten(long row, long col, const char* text) {
        m_pView->setFocus();
        m_pGrid->SetCurrentCell(row, col);
        QApplication::processEvents();
        kvtest::TippeInsFokus(QString::fromUtf8(text));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    void WaehleZeile(long row) {
        m_pGrid->SelectRange(CGXRange().SetRows(row, row), true);
        m_pGrid->SetCurrentCell(row, 1);
    }
    void Escape() {
        QTest::keyClick(m_pFenster.get(), Qt::Key_Escape);
        QApplication::processEvents();
    }

    std::unique_ptr<CTDialog> m_pDlg;
    CGXGridWnd* m_pGrid = nullptr;
    std::unique_ptr<CNQtDialog> m_pFenster;
    CGXGridView* m_pView = nullptr;
};

class GiftGridTest : public GridTest, public ::testing::WithParamInterface<GridFall> {};

// A stored row "Alt" worth 100,00 is kept and edited, a stored row "Weg" worth 50,00 is deleted,
// a new row "Neu" is typed in, a second new row is deleted again. Hand working: the kept row
// becomes 1.234,56 (typed German), the new one 300,00; total 1.234,56 + 300,00 = 1.534,56.
KV_TEST_P(GiftGridTest, AddEditDeleteOkAndReopen) {
    const GridFall& f = GetParam();
    f.anlegen(Schenkung(), "Alt", 100.0);
    f.anlegen(Schenkung(), "Weg", 50.0);
    Speichere();
    Oeffne(f);
    EXPECT_EQ(m_pDlg->GetWindowText(), f.titel);
    EXPECT_EQ(m_pGrid->GetColCount(), f.spalten);
    EXPECT_EQ(m_pGrid->GetRowCount(), 2);
    EXPECT_EQ(m_pGrid->GetDisplayText(1, f.nameSpalte), "Alt");
    Tippe(1, f.wertSpalte, "1.234,56", Qt::Key_Tab);
    WaehleZeile(2);
    m_Ui.m_Answers.push_back(IDYES);  // "Löschen" asks first
    Taste(kKnopfLoeschen);
    Taste(kKnopfNeu);
    Tippe(2, f.nameSpalte, "Neu");
    Tippe(2, f.wertSpalte, "300");
    Taste(kKnopfNeu);
    EXPECT_EQ(m_pGrid->GetRowCount(), 3);
    m_Ui.m_Answers.push_back(IDYES);  // "Löschen" asks first
    Taste(kKnopfLoeschen);            // the new row is current: it goes, and never reaches the file
    EXPECT_EQ(m_pGrid->GetRowCount(), 2);
    QDir().mkpath(KV_ARTEFACTS_DIR);
    m_pFenster->grab().save(QString(KV_ARTEFACTS_DIR) + "/schenkung_" + f.name + ".png");
    Taste(IDOK);
    EXPECT_TRUE(m_pDlg->IsEnded());
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    EXPECT_EQ(f.zeilen(Schenkung()), (Zeilen{{"Alt", 1234.56}, {"Neu", 300.0}}));
    EXPECT_DOUBLE_EQ(Schenkung().*f.summe, 1534.56);
    EXPECT_EQ(m_pS->m_nBaumNeu, f.baum ? 1 : 0);
    m_pFenster.reset();
    m_pDlg.reset();
    SpeichernUndNeuOeffnen();
    EXPECT_EQ(f.zeilen(Schenkung()), (Zeilen{{"Alt", 1234.56}, {"Neu", 300.0}}));
    EXPECT_DOUBLE_EQ(Schenkung().*f.summe, 1534.56);
}

// Cancel (Escape) after a new row, an edit and a delete: the set keeps its rows, a save leaves
// the file's bytes as they were, and no record made in the dialog is left over in no set.
KV_TEST_P(GiftGridTest, EscapeLeavesFileAndAlternative) {
    const GridFall& f = GetParam();
    f.anlegen(Schenkung(), "Alt", 100.0);
    Speichere();
    const auto vorher = kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb");
    m_Db.FreeDeleted();
    const size_t objekte = m_Db.GetHeldCount();
    Oeffne(f);
    Taste(kKnopfNeu);
    Tippe(2, f.nameSpalte, "Neu");
    Tippe(1, f.nameSpalte, "Umbenannt");
    Tippe(1, f.wertSpalte, "7");
    WaehleZeile(1);
    m_Ui.m_Answers.push_back(IDYES);  // "Löschen" asks first
    Taste(kKnopfLoeschen);
    Escape();
    EXPECT_TRUE(m_pDlg->IsEnded());
    EXPECT_EQ(m_pDlg->GetEndCode(), IDCANCEL);
    EXPECT_EQ(f.zeilen(Schenkung()), (Zeilen{{"Alt", 100.0}}));
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb"), vorher);
    m_Db.FreeDeleted();
    EXPECT_EQ(m_Db.GetHeldCount(), objekte);
    EXPECT_EQ(m_pS->m_nBaumNeu, 0);
}

// An amount typed in German is taken; a text that is no amount is refused with a German warning
// and the cell keeps its value (no C-locale reading that made "1234,56" 1234 and "abc" 0).
KV_TEST_P(GiftGridTest, GermanAmountsAndRefusedText) {
    const GridFall& f = GetParam();
    f.anlegen(Schenkung(), "Fonds", 10.0);
    Speichere();
    Oeffne(f);
    Tippe(1, f.wertSpalte, "abc");
    EXPECT_FALSE(m_pGrid->GetLastWarning().empty());
    Tippe(1, f.wertSpalte, "1.5");  // a point is a thousands mark only
    Taste(IDOK);
    EXPECT_EQ(f.zeilen(Schenkung()), (Zeilen{{"Fonds", 10.0}}));
    Oeffne(f);
    Tippe(1, f.wertSpalte, "1234,5");
    Taste(IDOK);
    EXPECT_EQ(f.zeilen(Schenkung()), (Zeilen{{"Fonds", 1234.5}}));
    EXPECT_DOUBLE_EQ(Schenkung().*f.summe, 1234.5);
}

// "Neu" leaves the keyboard in the new row's first cell: what is typed next is that cell's text.
// A click on Abbrechen while a cell holds a text it refuses closes the list at once, without a
// warning about that text, and nothing changes.
KV_TEST_P(GiftGridTest, NewRowTakesTheKeysAndCancelClickIsNotSwallowed) {
    const GridFall& f = GetParam();
    Oeffne(f);
    Taste(kKnopfNeu);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    kvtest::TippeInsFokus("Neu");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(m_pGrid->GetDisplayText(1, 1), "Neu") << "what was typed after Neu did not reach the new row";
    m_pView->setFocus();
    m_pGrid->SetCurrentCell(1, f.wertSpalte);
    QApplication::processEvents();
    QTest::keyClick(m_pView, Qt::Key_F2);
    kvtest::TippeInsFokus("zwölf Euro");
    auto* abbrechen = m_pFenster->findChild<QPushButton*>(QString::number(IDCANCEL));
    ASSERT_NE(abbrechen, nullptr);
    QTest::mouseClick(abbrechen, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(m_pGrid->GetLastWarning().empty()) << m_pGrid->GetLastWarning();
    EXPECT_TRUE(m_pDlg->IsEnded()) << "the click on Abbrechen did not close the list";
    EXPECT_EQ(m_pDlg->GetEndCode(), IDCANCEL);
    EXPECT_EQ(f.zeilen(Schenkung()), Zeilen{});
}

// An empty list opens with Delete greyed; New enables it; deleting the last row greys it again;
// OK on the empty list sets the total to 0.
KV_TEST_P(GiftGridTest, DeleteGreyedOnAnEmptyList) {
    const GridFall& f = GetParam();
    Schenkung().*f.summe = 99.0;
    Oeffne(f);
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kKnopfLoeschen));
    Taste(kKnopfNeu);
    EXPECT_TRUE(m_pDlg->IsFormItemEnabled(kKnopfLoeschen));
    m_Ui.m_Answers.push_back(IDYES);  // "Löschen" asks first
    Taste(kKnopfLoeschen);
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kKnopfLoeschen));
    Taste(IDOK);
    EXPECT_TRUE(f.zeilen(Schenkung()).empty());
    EXPECT_DOUBLE_EQ(Schenkung().*f.summe, 0.0);
}

KV_INSTANTIATE_TEST_SUITE_P(Grids, GiftGridTest, kvtest::ValuesIn(kGrids), [](const auto& i) { return std::string(i.param.name); });

// The deviating market value is typed as an amount but does not count: the total is that of the
// values. Hand working: values 100,00 + 20,00 = 120,00; the 5.000,00 typed as market value stays
// out.
// The list of earlier gifts opens with every column in view: the columns' shares are taken of
// the list's own width, not of a fixed one wider than the list.
TEST_F(GridTest, EarlierGiftsOpenWithEveryColumnInView) {
    m_pDlg.reset(new CPalvornVorschenkAuswahlDialog(Umg(), nullptr, nullptr));
    m_pDlg->OnModalStart();
    ASSERT_TRUE(m_pDlg->IsOpen()) << m_pDlg->GetFormError();
    m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
    m_pFenster->show();
    QApplication::processEvents();
    auto* view = m_pFenster->findChild<CGXGridView*>(QString::number(20010));
    ASSERT_NE(view, nullptr);
    const int breite = view->viewport()->width();
    ASSERT_GT(breite, 0);
    int sichtbar = 0;
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        if (view->isColumnHidden(c)) continue;
        ++sichtbar;
        EXPECT_LE(view->columnViewportPosition(c) + view->columnWidth(c), breite) << c;
    }
    EXPECT_EQ(sichtbar, 2);  // "Zuwendung" and "Datum"
}

TEST_F(GridTest, MarketValueDoesNotCount) {
    const GridFall& f = kGrids[1];
    f.anlegen(Schenkung(), "DE02", 100.0);
    f.anlegen(Schenkung(), "DE03", 20.0);
    Speichere();
    Oeffne(f);
    Tippe(1, 4, "5.000,00");
    Taste(IDOK);
    EXPECT_DOUBLE_EQ(Schenkung().m_SummeBankguthaben, 120.0);
    auto z = Schenkung().m_objSetBankguthaben.Fetch(0);
    ASSERT_TRUE(z);
    EXPECT_DOUBLE_EQ(z->m_Verkehrswert, 5000.0);
}

// Without a gift the lists open empty and read-only: New and Delete are greyed.
TEST_F(GridTest, WithoutAGiftNothingToEdit) {
    m_pS->KeineSchenkung();
    for (const GridFall& f : kGrids) {
        Oeffne(f);
        EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kKnopfNeu)) << f.name;
        EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kKnopfLoeschen)) << f.name;
        Taste(IDOK);
        EXPECT_TRUE(m_pDlg->IsEnded()) << f.name;
    }
}

// A read of the category's lines that fails on OK is never "no entry": OK fails with a German
// message, nothing is stored, and the dialog stays open with the user's edit.
TEST_F(GridTest, OkWithAnUnreadableListStoresNothing) {
    const GridFall& f = kGrids[4];
    f.anlegen(Schenkung(), "Sparbrief", 40.0);
    Speichere();
    Oeffne(f);
    Tippe(1, f.wertSpalte, "45");
    Schenkung().m_objSetZinsen.LoseEintrag();  // from here every fetch of the set fails
    m_Ui.m_Shown.clear();
    Taste(IDOK);
    EXPECT_FALSE(m_pDlg->IsEnded());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0].rfind("Die Liste „Zinsen“ wurde nicht übernommen.", 0), 0u) << m_Ui.m_Shown[0];
    EXPECT_DOUBLE_EQ(Schenkung().m_SummeZinsen, 0.0);
    EXPECT_EQ(m_pGrid->GetDisplayText(1, f.wertSpalte), "45,00");
}

// A line that cannot be read when the list opens: the list says so and opens for reading only,
// so that OK cannot drop the line it never showed.
TEST_F(GridTest, UnreadableLineOpensReadOnly) {
    kvtest::ScopedFaultyStorage faults;
    const GridFall& f = kGrids[0];
    f.anlegen(Schenkung(), "Fonds A", 10.0);
    f.anlegen(Schenkung(), "Fonds B", 20.0);
    SpeichernUndNeuOeffnen();
    auto zweite = Schenkung().m_objSetERBSNKAktie.Fetch(1);
    ASSERT_TRUE(zweite);
    const PtOid oid = zweite->GetObject()->GetOid();
    zweite.Reset();
    SpeichernUndNeuOeffnen();
    faults.FailRecord(oid, kOdbIoError);
    m_Ui.m_Shown.clear();
    Oeffne(f);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("nur zum Lesen geöffnet"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kKnopfNeu));
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kKnopfLoeschen));
    Taste(IDOK);
    faults.Clear();
    EXPECT_EQ(f.zeilen(Schenkung()), (Zeilen{{"Fonds A", 10.0}, {"Fonds B", 20.0}}));
}

// OK writes what changed, not the whole list: with nothing typed it queues nothing and the file's
// bytes stay as they were; after one value of forty is typed, that line alone (its record and the
// valuation part stored with it) is queued and written, in its place. Hand working: lines worth 10,00 × 1..40 total 10,00 × 820 = 8.200,00;
// line 25 goes from 250,00 to 1.234,56: 8.200,00 - 250,00 + 1.234,56 = 9.184,56.
TEST_F(GridTest, OkWritesOnlyTheChangedLine) {
    kvtest::ScopedFaultyStorage zaehler;  // counts the storage's writes, fails none
    const GridFall& f = kGrids[0];
    Zeilen erwartet;
    for (int i = 1; i <= 40; ++i) {
        const std::string name = "Fonds " + std::to_string(i);
        f.anlegen(Schenkung(), name.c_str(), 10.0 * i);
        erwartet.emplace_back(name, 10.0 * i);
    }
    SpeichernUndNeuOeffnen();
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());  // what opening the gift queued
    const auto vorher = kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb");

    Oeffne(f);
    Taste(IDOK);
    ASSERT_TRUE(m_pDlg->IsEnded());
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0);
    EXPECT_DOUBLE_EQ(Schenkung().*f.summe, 8200.0);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_TRUE(kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb") == vorher) << "the file changed";

    auto zeile25 = Schenkung().m_objSetERBSNKAktie.Fetch(24);
    ASSERT_TRUE(zeile25);
    PtObject* geaendert = zeile25->GetObject();
    PtObject* teil = zeile25->m_objERBSNKBBW1.GetObject();
    ASSERT_NE(teil, nullptr);
    zeile25.Reset();
    Oeffne(f);
    Tippe(25, f.wertSpalte, "1.234,56");
    const int schreiben = zaehler.Faults().Calls(kvtest::StorageOp::kWrite);
    Taste(IDOK);
    ASSERT_TRUE(m_pDlg->IsEnded());
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 2);
    EXPECT_TRUE(GetGlobalStoreList()->Contains(geaendert));
    EXPECT_TRUE(GetGlobalStoreList()->Contains(teil));
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(zaehler.Faults().Calls(kvtest::StorageOp::kWrite) - schreiben, 2);
    EXPECT_DOUBLE_EQ(Schenkung().*f.summe, 9184.56);
    erwartet[24].second = 1234.56;
    m_pFenster.reset();
    m_pDlg.reset();
    SpeichernUndNeuOeffnen();
    EXPECT_EQ(f.zeilen(Schenkung()), erwartet);
    EXPECT_DOUBLE_EQ(Schenkung().*f.summe, 9184.56);
}

// Amounts no asset line holds below 0 (its share, market value and value, as the check of stored
// values knows them) refuse "-5" typed with the keyboard: the German message says why and the cell
// shows the stored value again, as for any entry a cell refuses; 5 typed after it is taken.
struct ListenNegativFall {
    const char* name;
    size_t grid;  // in kGrids
    const PalvornListenArt* art;
    long spalte;
    double ERBSNKAktie::*member;
    friend void PrintTo(const ListenNegativFall& f, std::ostream* os) { *os << f.name; }
};
const ListenNegativFall kListenNegativ[] = {
    {"AktienAnteil", 0, &kPalvornAktien, 2, &ERBSNKAktie::m_Anteil},
    {"AktienVerkehrswert", 0, &kPalvornAktien, 5, &ERBSNKAktie::m_Verkehrswert},
    {"AktienWert", 0, &kPalvornAktien, 6, &ERBSNKAktie::m_Wert},
    {"BankguthabenVerkehrswert", 1, &kPalvornBankguthaben, 4, &ERBSNKAktie::m_Verkehrswert},
    {"BankguthabenWert", 1, &kPalvornBankguthaben, 5, &ERBSNKAktie::m_Wert},
    {"VersicherungenWert", 3, &kPalvornVersicherungen, 4, &ERBSNKAktie::m_Wert},
};
class ListenNegativTest : public GridTest, public ::testing::WithParamInterface<ListenNegativFall> {};

KV_TEST_P(ListenNegativTest, NegativeAmountRefusedWhenTyped) {
    const ListenNegativFall& n = GetParam();
    const GridFall& f = kGrids[n.grid];
    f.anlegen(Schenkung(), "Alt", 100.0);
    Speichere();
    Oeffne(f);
    const std::string vorher = m_pGrid->GetDisplayText(1, n.spalte);
    m_Ui.m_Shown.clear();
    TippeTasten(1, n.spalte, "-5");
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0],
              "Die Eingabe „-5“ ist negativ. In diesem Feld sind nur Beträge ab 0 erlaubt. Der gespeicherte Wert bleibt unverändert.");
    EXPECT_EQ(m_pGrid->GetLastWarning(), m_Ui.m_Shown[0]);
    EXPECT_EQ(m_pGrid->GetDisplayText(1, n.spalte), vorher);
    TippeTasten(1, n.spalte, "5");
    EXPECT_EQ(m_Ui.m_Shown.size(), 1u) << m_Ui.m_Shown.back();
    Taste(IDOK);
    ASSERT_TRUE(m_pDlg->IsEnded());
    auto line = (Schenkung().*n.art->set).Fetch(0);
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ((*line).*n.member, 5.0);
    EXPECT_DOUBLE_EQ(line->m_Wert, n.member == &ERBSNKAktie::m_Wert ? 5.0 : 100.0);
}
KV_INSTANTIATE_TEST_SUITE_P(Spalten, ListenNegativTest, kvtest::ValuesIn(kListenNegativ),
                            [](const auto& i) { return std::string(i.param.name); });

// --- the foreign tax to be credited ---

class AuslSchenkStTest : public GridTest {
protected:
    SchenkSt1& St1() { return *Schenkung().m_pobjSchenkSt1; }
    void Eintrag(const char* name, double wert, double steuer) {
        MapBase* m = nullptr;
        St1().m_objSetAuslaendischeSteuer.CreateNewMap(m, true, false);
        auto* e = static_cast<AuslaendischeERBSNKSt*>(m);
        e->m_Bezeichnung = name;
        e->m_Staat = "Österreich";
        e->m_Wert = wert;
        e->m_Steuer = steuer;
        St1().CalcAnrechenbareAuslSchenkSt();
        Speichere();
    }
    void Oeffne() {
        GridTest::Oeffne(new CPalvornAuslaendischeSchenkStDialog(Umg(), nullptr, nullptr),
                         [](CTDialog& d) -> CGXGridWnd& { return dynamic_cast<CPalvornAuslaendischeSchenkStDialog&>(d).Grid(); });
    }
    Zeilen Eintraege() {
        Zeilen out;
        EXPECT_EQ(St1().m_objSetAuslaendischeSteuer.ForEach(
                      [&](AuslaendischeERBSNKSt& e) { out.emplace_back(e.m_Bezeichnung.Str(), e.m_Steuer); }),
                  0);
        return out;
    }
};

// The total follows each typed tax at once and is the rows' sum after OK, never a typed figure.
// Hand working: 1.000,00 stored; typed 250,50 for a new row: 1.250,50; the stored row deleted:
// 250,50.
TEST_F(AuslSchenkStTest, LiveTotalAndOk) {
    Eintrag("Ferienhaus", 50000.0, 1000.0);
    Oeffne();
    EXPECT_EQ(m_pDlg->GetWindowText(), "Anrechnung ausländischer SchenkSt (§ 21 ErbStG)");
    EXPECT_EQ(m_pGrid->GetDisplayText(0, 4), "ausl. SchenkSt");
    EXPECT_EQ(m_pDlg->GetFormItemText(kSumme), "1.000,00");
    Taste(kKnopfNeu);
    Tippe(2, 1, "Konto Wien");
    Tippe(2, 4, "250,50");
    EXPECT_EQ(m_pDlg->GetFormItemText(kSumme), "1.250,50");
    WaehleZeile(1);
    m_Ui.m_Answers.push_back(IDYES);  // "Löschen" asks first
    Taste(kKnopfLoeschen);
    EXPECT_EQ(m_pDlg->GetFormItemText(kSumme), "250,50");
    Taste(IDOK);
    EXPECT_EQ(Eintraege(), (Zeilen{{"Konto Wien", 250.5}}));
    EXPECT_DOUBLE_EQ(St1().m_AnrechenbareAuslSteuer, 250.5);
    m_pFenster.reset();
    m_pDlg.reset();
    SpeichernUndNeuOeffnen();
    EXPECT_EQ(Eintraege(), (Zeilen{{"Konto Wien", 250.5}}));
    EXPECT_DOUBLE_EQ(St1().m_AnrechenbareAuslSteuer, 250.5);
}

// Cancel after typing and deleting: the stored entry stays (never deleted before OK), the total
// is the stored entries' again and the file's bytes are as they were.
TEST_F(AuslSchenkStTest, CancelKeepsTheStoredEntries) {
    Eintrag("Ferienhaus", 50000.0, 1000.0);
    const auto vorher = kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb");
    Oeffne();
    Tippe(1, 4, "9");
    Taste(kKnopfNeu);
    Tippe(2, 4, "5");
    WaehleZeile(1);
    m_Ui.m_Answers.push_back(IDYES);  // "Löschen" asks first
    Taste(kKnopfLoeschen);
    Escape();
    EXPECT_EQ(m_pDlg->GetEndCode(), IDCANCEL);
    EXPECT_EQ(Eintraege(), (Zeilen{{"Ferienhaus", 1000.0}}));
    EXPECT_DOUBLE_EQ(St1().m_AnrechenbareAuslSteuer, 1000.0);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb"), vorher);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
