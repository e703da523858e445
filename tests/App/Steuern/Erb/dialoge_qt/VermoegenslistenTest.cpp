// The eight asset-line lists through their real widgets (offscreen), typed into with the
// keyboard: the family table, add, edit, delete, a new row deleted again, OK's merge with one
// estate item per line divided among the heirs, the category total, Cancel leaving file and
// alternative as they were, German amounts, the third party by the heir's identity, read-only.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "DialogTestUmgebung.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "Programmlauf.h"
#include "QuemVermoegenslisten.h"
#include "Tabellentest.h"
#include "Tastatur.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "gristel_qt/GXGridView.h"

namespace {

constexpr int kListe = 16100, kNeu = 11201, kLoeschen = 11202;

class ListenTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        static bool registriert = false;
        if (!registriert) CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);
        registriert = true;
        m_pU->Waehle(m_pU->Neu("Standard"));
    }
    void TearDown() override {
        m_pFenster.reset();
        m_pDlg.reset();
        DialogTest::TearDown();
    }
    ERBStErklAlternative& Alt() { return *m_pU->GetERBStErklAlternative(); }
    // Heirs with their quota (numerator of one half each).
    void Erben(std::initializer_list<std::pair<const char*, const char*>> namen) {
        for (auto [name, vorname] : namen) {
            MapBase* m = nullptr;
            Alt().m_objSetERBErben.CreateNewMap(m, true, false);
            auto* h = static_cast<ERBErben*>(m);
            h->m_Name = name;
            h->m_Vorname = vorname;
            h->m_nZaehler = 1;
            h->m_nNenner = static_cast<int>(namen.size());
        }
        Speichere();
    }
    // A stored line of the category with its item, under contract for heir `dritter` (-1: none).
    void Zeile(const QuemListenArt& art, const char* name, double wert, int dritter = -1) {
        MapBase* m = nullptr;
        (Alt().*art.set).CreateNewMap(m, true, false);
        auto* line = static_cast<ERBSNKAktie*>(m);
        line->m_Name = name;
        line->m_Wert = wert;
        Alt().m_objSetERBVermoegensgegenstand.CreateNewMap(m, true, false);
        auto* item = static_cast<ERBVermoegensgegenstand*>(m);
        item->m_Bezeichnung = std::string(art.praefix) + name;
        item->m_Wert = wert;
        Alt().DivideVGtoErben(item);
        line->m_odERBVermoegensgegenstand.SetReference(item);
        if (dritter >= 0) {
            auto heir = Alt().m_objSetERBErben.Fetch(dritter);
            item->m_bVertragZugDritter = 1;
            item->DoVertragZugDritter(heir.get());
        }
        item->Calc();
        Speichere();
    }
    void Speichere() {
        Alt().StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    void Oeffne(const QuemListenArt& art) {
        m_pDlg = std::make_unique<CQuemVermoegenslisteDialog>(art, nullptr, nullptr, m_pU.get());
        m_pDlg->OnModalStart();
        ASSERT_TRUE(m_pDlg->IsOpen()) << m_pDlg->GetFormError();
        m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
        m_pFenster->show();
        QApplication::setActiveWindow(m_pFenster.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
        m_pView = m_pFenster->findChild<CGXGridView*>(QString::number(kListe));
        ASSERT_NE(m_pView, nullptr);
    }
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
        m_pDlg->Grid().SetCurrentCell(row, col);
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
    // The heir of a third-party cell chosen with the keyboard: F2 opens the cell's drop-down
    // editor, Alt+Down its list, Home and Down go to entry `pos`, Enter takes it and Enter again
    // leaves the cell; -1 empties the cell with Delete.
    void WaehleErbe(long row, long col, int pos) {
        m_pView->setFocus();
        m_pDlg->Grid().SetCurrentCell(row, col);
        QApplication::processEvents();
        if (pos < 0) {
            QTest::keyClick(m_pView, Qt::Key_Delete);
            QApplication::processEvents();
            return;
        }
        QComboBox* combo = OeffneAuswahl(row, col);
        ASSERT_NE(combo, nullptr);
        QWidget* liste = combo->view();
        QTest::keyClick(liste, Qt::Key_Home);
        for (int i = 0; i < pos; ++i) QTest::keyClick(liste, Qt::Key_Down);
        QTest::keyClick(liste, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(combo->view()->isVisible());
        QTest::keyClick(combo, Qt::Key_Return);
        QApplication::processEvents();
    }
    // F2 on the cell and Alt+Down: the drop-down editor with its list open.
    QComboBox* OeffneAuswahl(long row, long col) {
        m_pView->setFocus();
        m_pDlg->Grid().SetCurrentCell(row, col);
        QApplication::processEvents();
        QTest::keyClick(m_pView, Qt::Key_F2);
        QApplication::processEvents();
        QComboBox* combo = nullptr;
        for (auto* c : m_pView->viewport()->findChildren<QComboBox*>())
            if (c->isVisible()) combo = c;
        if (!combo) return nullptr;
        QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
        QApplication::processEvents();
        return combo->view()->isVisible() ? combo : nullptr;
    }
    void Ok() { Taste(IDOK); }
    void Escape() {
        QTest::keyClick(m_pFenster.get(), Qt::Key_Escape);
        QApplication::processEvents();
    }
    long Spalte(const QuemListenArt& art, SteuerSpaltenArt was) {
        for (size_t i = 0; i < art.spalten.size(); ++i)
            if (art.spalten[i].art == was) return static_cast<long>(i + 1);
        return -1;
    }
    // The lines of the category: name and value, in set order.
    std::vector<std::pair<std::string, double>> Zeilen(const QuemListenArt& art) {
        std::vector<std::pair<std::string, double>> out;
        EXPECT_EQ((Alt().*art.set).ForEach([&](ERBSNKAktie& z) { out.emplace_back(z.m_Name.Str(), z.m_Wert); }), 0);
        return out;
    }
    // Item names and values of the alternative, those of the category (by its prefix) alone.
    std::vector<std::pair<std::string, double>> Gegenstaende(const QuemListenArt& art) {
        std::vector<std::pair<std::string, double>> out;
        EXPECT_EQ(Alt().m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& v) {
            if (v.m_Bezeichnung.Str().rfind(art.praefix, 0) == 0) out.emplace_back(v.m_Bezeichnung.Str(), v.m_Wert);
        }),
                  0);
        return out;
    }
    // The share values of the item of line `pos`, by heir position.
    std::map<int, double> Anteile(const QuemListenArt& art, int pos, bool* vertrag = nullptr) {
        std::map<int, double> out;
        std::vector<PtObject*> erben;
        Alt().m_objSetERBErben.ForEach([&](ERBErben& e) { erben.push_back(e.GetObject()); });
        auto line = (Alt().*art.set).Fetch(pos);
        if (!line) return out;
        auto item = line->m_odERBVermoegensgegenstand.Fetch();
        if (!item) return out;
        if (vertrag) *vertrag = item->m_bVertragZugDritter != 0;
        item->m_objSetERBAnteil.ForEach([&](ERBAnteil& a) {
            auto heir = a.m_pobjERBAnteilEx->m_odErben.Fetch();
            const auto at = std::find(erben.begin(), erben.end(), heir ? heir->GetObject() : nullptr);
            out[static_cast<int>(at - erben.begin())] += a.m_Anteilwert;
        });
        return out;
    }

    std::unique_ptr<CQuemVermoegenslisteDialog> m_pDlg;
    std::unique_ptr<CNQtDialog> m_pFenster;
    CGXGridView* m_pView = nullptr;
};

struct ListenFall {
    const char* name;
    const QuemListenArt* art;
    double ERBStErklAlternative::*summe;
    const char* titel;
    const char* praefix;
    size_t spalten;
    bool dritter;
    friend void PrintTo(const ListenFall& f, std::ostream* os) { *os << f.name; }
};

const ListenFall kListen[] = {
    {"Aktien", &kQuemAktien, &ERBStErklAlternative::m_SummeAktien, "Wertpapiere, andere Anteile und dergleichen", "Aktienvermögen - ", 6,
     true},
    {"Bankguthaben", &kQuemBankguthaben, &ERBStErklAlternative::m_SummeBankguthaben, "Guthaben bei Geldinstituten", "Bankguthaben - ", 5,
     true},
    {"Bausparguthaben", &kQuemBausparguthaben, &ERBStErklAlternative::m_SummeBausparguthaben, "Bausparguthaben", "Bausparguthaben - ", 4,
     true},
    {"Steuererstattung", &kQuemSteuererstattung, &ERBStErklAlternative::m_SummeSteuererstattung, "Steuererstattung", "Steuererstattung - ",
     5, true},
    {"Zinsen", &kQuemZinsen, &ERBStErklAlternative::m_SummeZinsen, "Zinsen", "Zinsen - ", 4, true},
    {"SonstFord", &kQuemSonstFord, &ERBStErklAlternative::m_SummeSonstForderung, "Sonstige Forderungen", "Sonstige Forderungen - ", 4,
     true},
    {"Steuerschulden", &kQuemSteuerschulden, &ERBStErklAlternative::m_SummeSteuerschulden, "Steuerschulden", "Steuerschulden - ", 3, false},
    {"Versicherungen", &kQuemVersicherungen, &ERBStErklAlternative::m_SummeVersicherungen, "Versicherungen, Sterbegelder, Abfindungen",
     "Versicherungen - ", 4, true},
};

class ListeTest : public ListenTest, public ::testing::WithParamInterface<ListenFall> {};

// Two heirs at one half each. A stored line "Alt" worth 100,00 is kept and edited, a stored line
// "Weg" worth 50,00 is deleted, a new line "Neu" is typed in, a second new line is deleted again.
// Hand working: the kept line becomes 1.234,56 (typed), the new one 300,00; the total is
// 1.234,56 + 300,00 = 1.534,56; each heir holds half of each item, in whole euros as the
// division keeps shares: 1.234,56 / 2 = 617,28 -> 617; 300,00 / 2 = 150.
KV_TEST_P(ListeTest, AddEditDeleteAndOk) {
    const ListenFall& f = GetParam();
    const QuemListenArt& art = *f.art;
    Erben({{"Berg", "Anna"}, {"Kuhn", "Bernd"}});
    Zeile(art, "Alt", 100.0);
    Zeile(art, "Weg", 50.0);
    Oeffne(art);
    EXPECT_EQ(m_pDlg->GetWindowText(), f.titel);
    EXPECT_EQ(art.praefix, std::string(f.praefix));
    EXPECT_EQ(art.spalten.size(), f.spalten);
    EXPECT_EQ(art.HatDritten(), f.dritter);
    EXPECT_EQ(m_pDlg->Grid().GetColCount(), static_cast<long>(f.spalten));
    EXPECT_EQ(m_pDlg->Grid().GetRowCount(), 2);
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(0, 1), art.spalten[0].titel);
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, 1), "Alt");
    const long wert = Spalte(art, SteuerSpaltenArt::Betrag);
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, wert), "100,00");

    Tippe(1, wert, "1.234,56", Qt::Key_Tab);  // Tab takes the amount as Enter does
    m_pDlg->Grid().SelectRange(CGXRange().SetRows(2, 2), true);
    m_pDlg->Grid().SetCurrentCell(2, 1);
    m_Ui.m_Answers = {IDYES};
    Taste(kLoeschen);
    EXPECT_EQ(m_Ui.m_Shown.back(), "Soll die Zeile 2 „Weg“ wirklich gelöscht werden?");
    Taste(kNeu);
    Tippe(2, 1, "Neu");
    Tippe(2, wert, "300");
    Taste(kNeu);
    EXPECT_EQ(m_pDlg->Grid().GetRowCount(), 3);
    m_Ui.m_Answers = {IDYES};
    Taste(kLoeschen);  // the new row is current: it goes, and never reaches the file
    EXPECT_EQ(m_pDlg->Grid().GetRowCount(), 2);
    QDir().mkpath(KV_ARTEFACTS_DIR);
    m_pFenster->grab().save(QString(KV_ARTEFACTS_DIR) + "/liste_" + f.name + ".png");
    Ok();
    EXPECT_TRUE(m_pDlg->IsEnded());
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);

    using P = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(Zeilen(art), (P{{"Alt", 1234.56}, {"Neu", 300.0}}));
    EXPECT_EQ(Gegenstaende(art), (P{{std::string(f.praefix) + "Alt", 1234.56}, {std::string(f.praefix) + "Neu", 300.0}}));
    EXPECT_DOUBLE_EQ(Alt().*f.summe, 1534.56);
    EXPECT_EQ(Anteile(art, 0), (std::map<int, double>{{0, 617.0}, {1, 617.0}}));
    EXPECT_EQ(Anteile(art, 1), (std::map<int, double>{{0, 150.0}, {1, 150.0}}));
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(Zeilen(art), (P{{"Alt", 1234.56}, {"Neu", 300.0}}));
}

// Cancel (Escape) after a new line, an edit and a delete: the alternative keeps its lines and
// items, a save then leaves the file's bytes as they were, and the database holds no orphan of
// the new line or its item.
KV_TEST_P(ListeTest, EscapeLeavesFileAndAlternative) {
    const QuemListenArt& art = *GetParam().art;
    Erben({{"Berg", "Anna"}});
    Zeile(art, "Alt", 100.0);
    const auto vorher = kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb");
    m_Db.FreeDeleted();
    const size_t objekte = m_Db.GetHeldCount();
    Oeffne(art);
    Taste(kNeu);
    Tippe(2, 1, "Neu");
    Tippe(1, 1, "Umbenannt");
    m_pDlg->Grid().SelectRange(CGXRange().SetRows(1, 1), true);
    Escape();
    EXPECT_TRUE(m_pDlg->IsEnded());
    EXPECT_EQ(m_pDlg->GetEndCode(), IDCANCEL);
    using P = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(Zeilen(art), (P{{"Alt", 100.0}}));
    EXPECT_EQ(Gegenstaende(art), (P{{std::string(art.praefix) + "Alt", 100.0}}));
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb"), vorher);
    // The line and item made in the dialog are gone, not left over in no set.
    m_Db.FreeDeleted();
    EXPECT_EQ(m_Db.GetHeldCount(), objekte);
}

// "Löschen" asks first, as every list of both modules does, naming the row; the answer Enter
// gives ("Nein") keeps the row, and OK then stores the list as it was. "Ja" takes it away.
KV_TEST_P(ListeTest, DeleteAsksAndEntersAnswerKeepsTheRow) {
    const QuemListenArt& art = *GetParam().art;
    Erben({{"Berg", "Anna"}});
    Zeile(art, "Alt", 100.0);
    Zeile(art, "Bleibt", 50.0);
    Oeffne(art);
    m_pDlg->Grid().SelectRange(CGXRange().SetRows(2, 2), true);
    m_pDlg->Grid().SetCurrentCell(2, 1);
    const size_t meldungen = m_Ui.m_Shown.size();
    m_Ui.m_Answers = {IDNO};
    Taste(kLoeschen);
    ASSERT_EQ(m_Ui.m_Shown.size(), meldungen + 1) << "Löschen ohne Frage";
    EXPECT_EQ(m_Ui.m_Shown.back(), "Soll die Zeile 2 „Bleibt“ wirklich gelöscht werden?");
    EXPECT_EQ(m_Ui.m_Styles.back() & 0xF, unsigned{MB_YESNO});
    EXPECT_EQ(UiService::Vorgabeantwort(m_Ui.m_Styles.back()), IDNO);
    EXPECT_EQ(m_pDlg->Grid().GetRowCount(), 2);
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(2, 1), "Bleibt");
    Ok();
    using P = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(Zeilen(art), (P{{"Alt", 100.0}, {"Bleibt", 50.0}}));
    EXPECT_EQ(Gegenstaende(art), (P{{std::string(art.praefix) + "Alt", 100.0}, {std::string(art.praefix) + "Bleibt", 50.0}}));

    m_pFenster.reset();
    m_pDlg.reset();
    Oeffne(art);
    m_pDlg->Grid().SelectRange(CGXRange().SetRows(2, 2), true);
    m_pDlg->Grid().SetCurrentCell(2, 1);
    m_Ui.m_Answers = {IDYES};
    Taste(kLoeschen);
    EXPECT_EQ(m_pDlg->Grid().GetRowCount(), 1);
    Ok();
    EXPECT_EQ(Zeilen(art), (P{{"Alt", 100.0}}));
}

KV_INSTANTIATE_TEST_SUITE_P(Listen, ListeTest, kvtest::ValuesIn(kListen), [](const auto& i) { return std::string(i.param.name); });

// OK divides and stores the items of the rows it changed, not all: with nothing typed no item
// and no share is queued; after one value is typed, that row's item alone is divided anew and
// queued with its shares. Hand working (two heirs at one half each): 100,00 / 2 = 50; 200,00 / 2
// = 100; 300,00 / 2 = 150; row 2 typed as 450,00: 450,00 / 2 = 225 each; total 100 + 450 + 300 =
// 850,00.
TEST_F(ListenTest, OkDividesOnlyTheItemsOfChangedRows) {
    const QuemListenArt& art = kQuemBankguthaben;
    Erben({{"Berg", "Anna"}, {"Kuhn", "Bernd"}});
    for (auto [name, wert] : {std::pair{"Giro", 100.0}, {"Tagesgeld", 200.0}, {"Festgeld", 300.0}}) Zeile(art, name, wert);
    // The items and shares of the rows, by row.
    std::vector<std::vector<PtObject*>> objekte;
    for (int pos = 0; pos < 3; ++pos) {
        auto line = (Alt().*art.set).Fetch(pos);
        ASSERT_TRUE(line);
        auto item = line->m_odERBVermoegensgegenstand.Fetch();
        ASSERT_TRUE(item);
        objekte.push_back({item->GetObject()});
        item->m_objSetERBAnteil.ForEach([&](ERBAnteil& a) { objekte.back().push_back(a.GetObject()); });
        ASSERT_EQ(objekte.back().size(), 3u);
    }
    auto gequeued = [&](int pos) {
        int n = 0;
        for (PtObject* o : objekte[static_cast<size_t>(pos)]) n += GetGlobalStoreList()->Contains(o) ? 1 : 0;
        return n;
    };
    Oeffne(art);
    Ok();
    ASSERT_TRUE(m_pDlg->IsEnded());
    for (int pos = 0; pos < 3; ++pos) EXPECT_EQ(gequeued(pos), 0) << pos;
    EXPECT_EQ(Anteile(art, 1), (std::map<int, double>{{0, 100.0}, {1, 100.0}}));
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());

    m_pFenster.reset();
    m_pDlg.reset();
    Oeffne(art);
    Tippe(2, Spalte(art, SteuerSpaltenArt::Betrag), "450");
    Ok();
    ASSERT_TRUE(m_pDlg->IsEnded());
    EXPECT_EQ(gequeued(0), 0);
    EXPECT_EQ(gequeued(1), 3);
    EXPECT_EQ(gequeued(2), 0);
    EXPECT_DOUBLE_EQ(Alt().m_SummeBankguthaben, 850.0);
    EXPECT_EQ(Anteile(art, 0), (std::map<int, double>{{0, 50.0}, {1, 50.0}}));
    EXPECT_EQ(Anteile(art, 1), (std::map<int, double>{{0, 225.0}, {1, 225.0}}));
    EXPECT_EQ(Anteile(art, 2), (std::map<int, double>{{0, 150.0}, {1, 150.0}}));
    using P = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(Gegenstaende(art),
              (P{{"Bankguthaben - Giro", 100.0}, {"Bankguthaben - Tagesgeld", 450.0}, {"Bankguthaben - Festgeld", 300.0}}));
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
}

// A read of the category's lines that fails on OK is never "no entry": OK fails with a German
// message, nothing is stored, and the dialog stays open with the user's edit.
TEST_F(ListenTest, OkWithAnUnreadableListStoresNothing) {
    Zeile(kQuemZinsen, "Sparbrief", 40.0);
    Oeffne(kQuemZinsen);
    const long wert = Spalte(kQuemZinsen, SteuerSpaltenArt::Betrag);
    Tippe(1, wert, "45");
    Alt().m_objSetERBZinsen.LoseEintrag();  // from here every fetch of the set fails
    m_Ui.m_Shown.clear();
    Ok();
    EXPECT_FALSE(m_pDlg->IsEnded());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0].rfind("Die Liste „Zinsen“ wurde nicht übernommen.", 0), 0u) << m_Ui.m_Shown[0];
    EXPECT_DOUBLE_EQ(m_pDlg->Zeilen().at(0)->m_Wert, 40.0);
    EXPECT_DOUBLE_EQ(Alt().m_SummeZinsen, 0.0);
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, wert), "45,00");
}

// An empty list opens with Delete greyed; New enables it; deleting the last row greys it again.
TEST_F(ListenTest, DeleteGreyedOnAnEmptyList) {
    Oeffne(kQuemZinsen);
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kLoeschen));
    Taste(kNeu);
    EXPECT_TRUE(m_pDlg->IsFormItemEnabled(kLoeschen));
    m_Ui.m_Answers = {IDYES};
    Taste(kLoeschen);
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kLoeschen));
}

// A security without a share entered shows an empty share, not "0,00000"; a share typed shows
// as typed, and emptied again it is empty.
TEST_F(ListenTest, AnEmptyShareShowsEmpty) {
    Zeile(kQuemAktien, "Fonds", 10.0);
    Oeffne(kQuemAktien);
    const long anteil = Spalte(kQuemAktien, SteuerSpaltenArt::Anteil);
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, anteil), "");
    Tippe(1, anteil, "12,5");
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, anteil), "12,50000");
    // Emptied again: Delete on the selected text of the cell's editor.
    m_pView->setFocus();
    m_pDlg->Grid().SetCurrentCell(1, anteil);
    QTest::keyClick(m_pView, Qt::Key_F2);
    QApplication::processEvents();
    QLineEdit* edit = nullptr;
    for (auto* e : m_pView->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) edit = e;
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, anteil), "");
    Ok();
    EXPECT_DOUBLE_EQ((Alt().*kQuemAktien.set).Fetch(0)->m_Anteil, 0.0);
}

// Amounts are typed German; a text that is no amount is refused with a German message and the
// value stays (the C-locale reading made "1234,56" 1234 and "abc" 0).
struct BetragFall {
    const char* eingabe;
    double wert;        // stored after OK
    const char* zeigt;  // shown in the cell
    friend void PrintTo(const BetragFall& f, std::ostream* os) { *os << f.eingabe; }
};
class BetragTest : public ListenTest, public ::testing::WithParamInterface<BetragFall> {};
const BetragFall kBetraege[] = {
    {"1.234,56", 1234.56, "1.234,56"},
    {"1234,5", 1234.5, "1.234,50"},
    {"-0,01", 10.0, "10,00"},  // no line's value is below 0: refused, the old value stays
    {"1.234", 1234.0, "1.234,00"},
    {"1.5", 10.0, "10,00"},  // a point is a thousands mark only: refused, the old value stays
    {"abc", 10.0, "10,00"},
    {"99999999999999", 10.0, "10,00"},  // beyond the amount range
};
KV_TEST_P(BetragTest, GermanAmountsOrRefused) {
    const BetragFall& f = GetParam();
    Zeile(kQuemAktien, "Fonds", 10.0);
    Oeffne(kQuemAktien);
    const long wert = Spalte(kQuemAktien, SteuerSpaltenArt::Betrag);
    Tippe(1, wert, f.eingabe);
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, wert), f.zeigt);
    if (f.wert == 10.0) {
        EXPECT_FALSE(m_pDlg->Grid().GetLastWarning().empty());
    }
    Ok();
    EXPECT_DOUBLE_EQ(Zeilen(kQuemAktien).at(0).second, f.wert);
    EXPECT_DOUBLE_EQ(Alt().m_SummeAktien, f.wert);
}
KV_INSTANTIATE_TEST_SUITE_P(Eingaben, BetragTest, kvtest::ValuesIn(kBetraege));

// Amounts no asset line holds below 0 (its share and value, as the check of stored values knows
// them), in every kind of list, debts included: "-5" typed with the keyboard is refused with the
// German message and the cell shows the stored value again, as for any entry a cell refuses; 5
// typed after it is taken and OK stores it.
struct NegativFall {
    const char* name;
    const QuemListenArt* art;
    SteuerSpaltenArt spalte;
    double ERBSNKAktie::*member;
    friend void PrintTo(const NegativFall& f, std::ostream* os) { *os << f.name; }
};
const NegativFall kNegativ[] = {
    {"AktienAnteil", &kQuemAktien, SteuerSpaltenArt::Anteil, &ERBSNKAktie::m_Anteil},
    {"AktienWert", &kQuemAktien, SteuerSpaltenArt::Betrag, &ERBSNKAktie::m_Wert},
    {"SteuererstattungWert", &kQuemSteuererstattung, SteuerSpaltenArt::Betrag, &ERBSNKAktie::m_Wert},
    {"SteuerschuldenWert", &kQuemSteuerschulden, SteuerSpaltenArt::Betrag, &ERBSNKAktie::m_Wert},
    {"VersicherungenWert", &kQuemVersicherungen, SteuerSpaltenArt::Betrag, &ERBSNKAktie::m_Wert},
};
class NegativTest : public ListenTest, public ::testing::WithParamInterface<NegativFall> {};

KV_TEST_P(NegativTest, NegativeAmountRefusedWhenTyped) {
    const NegativFall& n = GetParam();
    Erben({{"Berg", "Anna"}});
    Zeile(*n.art, "Alt", 100.0);
    Oeffne(*n.art);
    const long spalte = Spalte(*n.art, n.spalte);
    const std::string vorher = m_pDlg->Grid().GetDisplayText(1, spalte);
    m_Ui.m_Shown.clear();
    for (const char* text : {"-5", "5"}) {
        m_pView->setFocus();
        m_pDlg->Grid().SetCurrentCell(1, spalte);
        QApplication::processEvents();
        kvtest::TippeInsFokus(text);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        if (text[0] != '-') break;
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_EQ(m_Ui.m_Shown[0],
                  "Die Eingabe „-5“ ist negativ. In diesem Feld sind nur Beträge ab 0 erlaubt. Der gespeicherte Wert bleibt unverändert.");
        EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, spalte), vorher);
    }
    EXPECT_EQ(m_Ui.m_Shown.size(), 1u) << m_Ui.m_Shown.back();
    Ok();
    ASSERT_TRUE(m_pDlg->IsEnded());
    auto line = (Alt().*n.art->set).Fetch(0);
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ((*line).*n.member, 5.0);
    EXPECT_DOUBLE_EQ(line->m_Wert, n.member == &ERBSNKAktie::m_Wert ? 5.0 : 100.0);
}
KV_INSTANTIATE_TEST_SUITE_P(Spalten, NegativTest, kvtest::ValuesIn(kNegativ), [](const auto& i) { return std::string(i.param.name); });

// The third party of a line, among two heirs of one name: the cell shows the heir under contract
// by identity (not the first of that name); set, changed, the same heir again, cleared.
// Hand working: value 1.000,00; under contract one heir holds 1.000,00; cleared, each half.
struct DritterFall {
    const char* name;
    int vorher;    // heir under contract when the dialog opens (-1: none)
    int gewaehlt;  // chosen in the cell (-1: emptied)
    std::map<int, double> anteile;
    bool vertrag;
    friend void PrintTo(const DritterFall& f, std::ostream* os) { *os << f.name; }
};
class DritterTest : public ListenTest, public ::testing::WithParamInterface<DritterFall> {};
const DritterFall kDritte[] = {
    {"Gesetzt", -1, 1, {{1, 1000.0}}, true},
    {"Geaendert", 1, 0, {{0, 1000.0}}, true},
    {"DerselbeErbe", 1, 1, {{1, 1000.0}}, true},
    {"Geleert", 1, -1, {{0, 500.0}, {1, 500.0}}, false},
};
KV_TEST_P(DritterTest, ByTheHeirsIdentity) {
    const DritterFall& f = GetParam();
    Erben({{"Berg", "Anna"}, {"Berg", "Anna"}});
    Zeile(kQuemBankguthaben, "DE02", 1000.0, f.vorher);
    Oeffne(kQuemBankguthaben);
    const long spalte = Spalte(kQuemBankguthaben, SteuerSpaltenArt::Dritter);
    CGXStyle s;
    ASSERT_TRUE(m_pDlg->Grid().GetStyleRowCol(1, spalte, s, kGXKopieren, 0));
    EXPECT_EQ(s.GetChoice(), f.vorher);
    EXPECT_EQ(s.GetChoiceList(), "Berg, Anna\nBerg, Anna\n");
    WaehleErbe(1, spalte, f.gewaehlt);
    ASSERT_TRUE(m_pDlg->Grid().GetStyleRowCol(1, spalte, s, kGXKopieren, 0));
    EXPECT_EQ(s.GetChoice(), f.gewaehlt);
    Ok();
    bool vertrag = false;
    EXPECT_EQ(Anteile(kQuemBankguthaben, 0, &vertrag), f.anteile);
    EXPECT_EQ(vertrag, f.vertrag);
}
KV_INSTANTIATE_TEST_SUITE_P(Dritte, DritterTest, kvtest::ValuesIn(kDritte), [](const auto& i) { return std::string(i.param.name); });

// The rightmost dark pixel in the image's rows top..bottom within the first `breite` columns:
// how far the text there reaches.
int TintenRechts(const QImage& im, int top, int bottom, int links, int breite) {
    int rechts = -1;
    for (int y = std::max(0, top); y < std::min(bottom, im.height()); ++y)
        for (int x = links; x < std::min(links + breite, im.width()); ++x)
            if (qGray(im.pixel(x, y)) < 100) rechts = std::max(rechts, x);
    return rechts;
}

// Screenshots of the filled securities list for review (build/artefacts): at the normal size,
// at a doubled font, at 2x screen scaling and with the heir drop-down open. At the doubled font
// the column titles are painted at the header's own font, as wide as it says.
TEST_F(ListenTest, ScreenshotsAtEverySize) {
    Erben({{"Berg", "Anna"}, {"Kuhn", "Bernd"}});
    Zeile(kQuemAktien, "Nordbank AG", 12500.5, 1);
    Zeile(kQuemAktien, "Bundesanleihe 2010", 100000.0);
    Zeile(kQuemAktien, "Fondsanteile", 0.01);
    Oeffne(kQuemAktien);
    QDir().mkpath(KV_ARTEFACTS_DIR);
    const QString pfad = QString(KV_ARTEFACTS_DIR) + "/wertpapiere_";
    EXPECT_TRUE(m_pFenster->grab().save(pfad + "normal.png"));

    // 2x screen scaling: drawn at twice the pixels, text and lines sharp.
    QPixmap scharf(m_pFenster->size() * 2);
    scharf.setDevicePixelRatio(2.0);
    scharf.fill(Qt::white);
    m_pFenster->render(&scharf);
    EXPECT_EQ(scharf.width(), 2 * m_pFenster->width());
    EXPECT_TRUE(scharf.save(pfad + "2x.png"));

    // The heir drop-down open, its list drawn over the dialog where it shows.
    const long spalte = Spalte(kQuemAktien, SteuerSpaltenArt::Dritter);
    QComboBox* combo = OeffneAuswahl(1, spalte);
    ASSERT_NE(combo, nullptr);
    QWidget* liste = combo->view()->window();
    const QPoint bei = m_pFenster->mapFromGlobal(liste->mapToGlobal(QPoint(0, 0)));
    const QRect alles = m_pFenster->rect().united(QRect(bei, liste->size()));
    QPixmap offen(alles.size());
    offen.fill(Qt::white);
    {
        QPainter p(&offen);
        p.drawPixmap(-alles.topLeft(), m_pFenster->grab());
        p.drawPixmap(bei - alles.topLeft(), liste->grab());
    }
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "Kuhn, Bernd");
    EXPECT_TRUE(offen.save(pfad + "auswahl_offen.png"));
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    QTest::keyClick(combo, Qt::Key_Escape);
    QApplication::processEvents();

    QFont font = m_pFenster->font();
    font.setPointSizeF(font.pointSizeF() * 2);
    m_pFenster->setFont(font);
    m_pFenster->adjustSize();
    QApplication::processEvents();
    const QImage bild = m_pFenster->grab().toImage();
    EXPECT_TRUE(bild.save(pfad + "doppelt.png"));
    QHeaderView* kopf = m_pView->horizontalHeader();
    const QPoint oben = m_pView->viewport()->mapTo(m_pFenster.get(), QPoint(0, 0)) - QPoint(0, kopf->height());
    const int links = oben.x() + m_pView->columnViewportPosition(0);
    const int breite = TintenRechts(bild, oben.y(), oben.y() + kopf->height(), links, m_pView->columnWidth(0)) - links;
    const int soll = QFontMetrics(kopf->font()).horizontalAdvance(QString::fromUtf8(kQuemAktien.spalten[0].titel));
    EXPECT_GT(kopf->font().pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_NEAR(breite, std::min(soll, m_pView->columnWidth(0)), 6) << "the title as wide as the header's font says";
}

// A declaration open for reading only opens its lists read-only: no New, no Delete, no editing,
// and OK stores nothing.
TEST_F(ListenTest, ReadOnlyDeclarationOpensReadOnly) {
    Zeile(kQuemSteuerschulden, "Finanzamt Mitte", 80.0);
    m_pU->m_bNurLesen = true;
    Oeffne(kQuemSteuerschulden);
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kNeu));
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kLoeschen));
    EXPECT_FALSE(m_pDlg->Grid().IsCellEditable(1, 1));
    EXPECT_FALSE(m_pDlg->Grid().StoreEditText(1, 3, "5,00"));
    Ok();
    EXPECT_EQ(m_pDlg->GetEndCode(), IDCANCEL);
    EXPECT_DOUBLE_EQ(Zeilen(kQuemSteuerschulden).at(0).second, 80.0);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
