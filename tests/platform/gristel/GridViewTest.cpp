// The grid's Qt view on the offscreen platform, driven through the real widget with the
// keyboard: German amounts typed and shown, a refused text leaving the cell as it was, Escape,
// Tab, dates, drop-downs, the double click of a list, and the grid at a larger font (screenshots
// in the build folder's artefacts/grids for review).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <filesystem>

#include "QtApp.h"
#include "Schriften.h"
#include "Tabellentest.h"
#include "gristel_qt/GXGridView.h"
#include "mfc/UiService.h"

namespace {

QApplication* App() { return kvtest::QtApp(); }

// A securities list as the dialogs build it: a text, an amount (list attributes), the heir as a
// choice and a date; rows in the two list colours.
void Wertpapiere(CGXGridCore& g) {
    g.Initialize();
    g.SetColCount(4);
    g.SetRowCount(3);
    g.HideCols(0, 0);
    g.SetColWidth(1, 1, 220);
    g.SetColWidth(2, 2, 110);
    g.SetColWidth(3, 3, 150);
    g.SetColWidth(4, 4, 90);
    g.ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    const char* titel[] = {"Bezeichnung", "Wert", "Vertrag zugunsten Dritter", "Stichtag"};
    for (ROWCOL c = 1; c <= 4; ++c) g.SetValueRange(CGXRange(0, c, 0, c), titel[c - 1]);
    const char* namen[] = {"Aktien Nordbank AG", "Bundesanleihe 2010", "Fondsanteile"};
    const double werte[] = {12500.5, 100000, 0.01};
    for (ROWCOL r = 1; r <= 3; ++r) {
        const GXColor farbe = r % 2 ? GXRgb(255, 255, 192) : GXRgb(255, 255, 128);
        g.SetStyleRange(CGXRange(r, 1, r, 1), CGXStyle().SetControl(kGXCtrlText).SetValue(namen[r - 1]).SetInterior(farbe));
        g.SetStyleRange(CGXRange(r, 2, r, 2), CGXStyle()
                                                  .SetControl(kGXCtrlZahl)
                                                  .SetHorizontalAlignment(GXHAlign::Rechts)
                                                  .SetUserAttribute(kGXAttrStellen, "9")
                                                  .SetUserAttribute(kGXAttrNachkomma, "0")
                                                  .SetUserAttribute(kGXAttrTrenner, ".,")
                                                  .SetUserAttribute(kGXAttrBetrag, "1")
                                                  .SetUserAttribute(kGXAttrNachkommaMax, "5")
                                                  .SetInterior(farbe)
                                                  .SetValue(werte[r - 1]));
        g.SetStyleRange(CGXRange(r, 3, r, 3), CGXStyle()
                                                  .SetControl(kGXCtrlAuswahl)
                                                  .SetChoiceList("Meier, Anna\nMeier, Bert\nSchulz, Carla\n")
                                                  .SetChoice(-1)
                                                  .SetInterior(farbe));
        g.SetStyleRange(CGXRange(r, 4, r, 4), CGXStyle().SetControl(kGXCtrlDatum).SetValue(PtDate(2012, 3, 1)).SetInterior(farbe));
    }
}

class GridView : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        UiService::Set(&m_Ui);
        Wertpapiere(m_Grid);
        m_View = std::make_unique<CGXGridView>(m_Grid);
        m_View->resize(640, 200);
        m_View->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        m_View.reset();
        UiService::Set(nullptr);
    }
    // Goes to the cell and opens its editor with F2 (or Enter).
    QWidget* Bearbeite(ROWCOL row, ROWCOL col, Qt::Key oeffnen = Qt::Key_F2) {
        m_Grid.SetCurrentCell(row, col);
        QTest::keyClick(m_View.get(), oeffnen);
        QApplication::processEvents();
        return Editor();
    }
    QWidget* Editor() {
        for (QWidget* w : m_View->viewport()->findChildren<QWidget*>())
            if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) && w->isVisible() && w->parent() == m_View->viewport())
                return w;
        return nullptr;
    }
    std::string Zeigt(ROWCOL row, ROWCOL col) {
        return m_View->model()->index(static_cast<int>(row - 1), static_cast<int>(col - 1)).data().toString().toStdString();
    }

    ScriptedUi m_Ui;
    CGXGridCore m_Grid;
    std::unique_ptr<CGXGridView> m_View;
};

struct TippFall {
    const char* name;
    Qt::Key oeffnen;  // F2 or Enter opens the editor
    ROWCOL col;
    const char* getippt;
    Qt::Key abschluss;  // Enter takes the text, Escape drops it
    const char* gezeigt;
    bool meldung;
};
const TippFall kTippen[] = {
    {"Betrag", Qt::Key_F2, 2, "1234,56", Qt::Key_Return, "1.234,56", false},
    {"BetragMitPunkten", Qt::Key_Return, 2, "1.234.567,8", Qt::Key_Enter, "1.234.567,80", false},
    {"BetragPunktAlsKomma", Qt::Key_F2, 2, "1.5", Qt::Key_Return, "12.500,50", true},
    {"BetragVerworfen", Qt::Key_F2, 2, "99", Qt::Key_Escape, "12.500,50", false},
    {"Datum", Qt::Key_Enter, 4, "1.2.1950", Qt::Key_Return, "01.02.1950", false},
    {"DatumUngueltig", Qt::Key_F2, 4, "31.02.2000", Qt::Key_Return, "01.03.2012", true},
    {"Text", Qt::Key_Return, 1, "Sparbrief", Qt::Key_Return, "Sparbrief", false},
};
class TippTest : public GridView, public ::testing::WithParamInterface<TippFall> {};

KV_TEST_P(TippTest, TheTypedTextReachesTheModelOnlyWhenTheCellTakesIt) {
    const TippFall& f = GetParam();
    auto* edit = qobject_cast<QLineEdit*>(Bearbeite(1, f.col, f.oeffnen));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, f.getippt);
    QTest::keyClick(edit, f.abschluss);
    QApplication::processEvents();
    EXPECT_EQ(Zeigt(1, f.col), f.gezeigt);
    EXPECT_EQ(m_Grid.GetDisplayText(1, f.col), f.gezeigt);
    EXPECT_EQ(m_Ui.m_Shown.size(), f.meldung ? 1u : 0u);
    EXPECT_EQ(Editor(), nullptr);  // the editor is closed either way
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, TippTest, kvtest::ValuesIn(kTippen), [](const auto& i) { return std::string(i.param.name); });

// The decimal key of the number pad writes the German comma.
TEST_F(GridView, NumberPadDecimalKeyWritesAComma) {
    auto* edit = qobject_cast<QLineEdit*>(Bearbeite(2, 2));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, "12");
    QTest::keyClick(edit, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(edit, "5");
    EXPECT_EQ(edit->text(), "12,5");
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    CGXStyle s;
    m_Grid.GetStyleRowCol(2, 2, s);
    EXPECT_EQ(s.GetDoubleValue(), 12.5);
}

// The heir drop-down: F2 opens it on the cell's choice, the arrow key picks the next entry and
// Enter stores its position.
TEST_F(GridView, DropDownStoresThePosition) {
    auto* combo = qobject_cast<QComboBox*>(Bearbeite(2, 3));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentIndex(), -1);
    combo->setCurrentIndex(0);
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Return);
    QApplication::processEvents();
    CGXStyle s;
    m_Grid.GetStyleRowCol(2, 3, s);
    EXPECT_EQ(s.GetChoice(), 1);
    EXPECT_EQ(Zeigt(2, 3), "Meier, Bert");
}

// Tab in an editor takes its text and goes on to the next cell; Tab outside an editor goes to
// the next editable cell of the model.
TEST_F(GridView, TabTakesTheTextAndGoesOn) {
    auto* edit = qobject_cast<QLineEdit*>(Bearbeite(1, 1));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, "Tagesgeld");
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(m_Grid.GetDisplayText(1, 1), "Tagesgeld");
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(m_Grid.GetCurrentCell(r, c));
    EXPECT_EQ(r, 1);
    EXPECT_EQ(c, 2);
    if (QWidget* e = Editor()) QTest::keyClick(e, Qt::Key_Escape);
    QApplication::processEvents();
    m_Grid.SetCurrentCell(1, 4);
    QTest::keyClick(m_View.get(), Qt::Key_Tab);
    ASSERT_TRUE(m_Grid.GetCurrentCell(r, c));
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(m_View->currentIndex().row(), 1);
    EXPECT_EQ(m_View->currentIndex().column(), 0);
}

// A list of static rows: a double click is the grid's command, the click selects the whole row.
TEST_F(GridView, ListRowsAreChosenWholeAndDoubleClickIsTheCommand) {
    CGXGridWnd liste;
    liste.Create(0, 16100);
    Wertpapiere(liste);
    liste.StandardStyle().SetControl(kGXCtrlStatic);
    for (ROWCOL r = 1; r <= 3; ++r)
        for (ROWCOL c = 1; c <= 4; ++c) liste.SetStyleRange(CGXRange(r, c, r, c), CGXStyle().SetControl(kGXCtrlStatic));
    liste.GetParam()->EnableSelection(129);
    std::vector<std::pair<int, int>> befehle;
    liste.SetCommandHandler([&](int id, int code) { befehle.emplace_back(id, code); });
    CGXGridView view(liste);
    view.resize(640, 200);
    view.show();
    QApplication::processEvents();
    const QRect zelle = view.visualRect(view.model()->index(1, 2));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, zelle.center());
    std::vector<ROWCOL> rows;
    liste.GetSelectedRows(rows, false, false);
    EXPECT_EQ(rows, std::vector<ROWCOL>{2});
    EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), 4);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, zelle.center());
    EXPECT_EQ(befehle, (std::vector<std::pair<int, int>>{{16100, 2}}));
    // Enter on a list row opens no editor: it is left to the dialog's default button.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&view, &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_TRUE(view.viewport()->findChildren<QLineEdit*>().empty());
    // The model's selection shows in the view.
    liste.SelectRange(CGXRange().SetRows(3, 3));
    EXPECT_EQ(view.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(view.selectionModel()->selectedRows()[0].row(), 2);
}

// A list that takes several rows, through the real widget: a click, Ctrl+click adds a row and
// takes it away again, Shift+click extends from the last click; the model holds what the view
// shows. Delete on a drop-down empties its choice.
TEST_F(GridView, SeveralRowsChosenWithCtrlAndShift) {
    m_Grid.GetParam()->EnableSelection(kGXSelZelle | kGXSelZeile | kGXSelMehrere);
    m_View->Refresh();
    auto klick = [&](int row, Qt::KeyboardModifiers mod) {
        const QRect r = m_View->visualRect(m_View->model()->index(row - 1, 0));
        QTest::mouseClick(m_View->viewport(), Qt::LeftButton, mod, r.center());
        QApplication::processEvents();
    };
    auto gewaehlt = [&] {
        std::vector<ROWCOL> rows;
        m_Grid.GetSelectedRows(rows, false, false);
        return rows;
    };
    klick(1, Qt::NoModifier);
    EXPECT_EQ(gewaehlt(), (std::vector<ROWCOL>{1}));
    klick(3, Qt::ControlModifier);
    EXPECT_EQ(gewaehlt(), (std::vector<ROWCOL>{1, 3}));
    EXPECT_EQ(m_View->selectionModel()->selectedRows().size(), 2);
    klick(1, Qt::ControlModifier);
    EXPECT_EQ(gewaehlt(), (std::vector<ROWCOL>{3}));
    klick(1, Qt::NoModifier);
    klick(3, Qt::ShiftModifier);
    EXPECT_EQ(gewaehlt(), (std::vector<ROWCOL>{1, 2, 3}));
    EXPECT_EQ(m_View->selectionModel()->selectedRows().size(), 3);

    ASSERT_TRUE(m_Grid.StoreChoice(2, 3, 1));
    m_View->setFocus();
    m_Grid.SetCurrentCell(2, 3);
    QTest::keyClick(m_View.get(), Qt::Key_Delete);
    QApplication::processEvents();
    CGXStyle s;
    ASSERT_TRUE(m_Grid.GetStyleRowCol(2, 3, s, kGXKopieren, 0));
    EXPECT_EQ(s.GetChoice(), -1);
    EXPECT_EQ(Zeigt(2, 3), "");
}

// A view takes its table model and the model's selection with it: every list and dialog opened
// used to leave them behind.
TEST_F(GridView, ModelGoesWithTheView) {
    QPointer<QAbstractItemModel> modell = m_View->model();
    QPointer<QItemSelectionModel> auswahl = m_View->selectionModel();
    ASSERT_FALSE(modell.isNull());
    m_View.reset();
    EXPECT_TRUE(modell.isNull());
    EXPECT_TRUE(auswahl.isNull());
}

// At the normal font and twice its size the rows grow with the font and cut no text; the amount
// shows German. Screenshots for review.
TEST_F(GridView, GrowsWithTheFont) {
    // What is measured does not depend on the fonts the machine happens to have.
    ASSERT_EQ(kvtest::PinneSchriften(), kvtest::kTestSchrift) << "the test font is installed by scripts/setup.sh";
    const std::string out = std::string(KV_ARTEFACTS_DIR) + "/grids";
    std::filesystem::create_directories(out);
    for (const auto& [name, faktor] : {std::pair{"normal", 1.0}, std::pair{"doppelt", 2.0}}) {
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * faktor);
        m_View->setFont(font);
        m_View->resize(static_cast<int>(640 * faktor), static_cast<int>(200 * faktor));
        QApplication::processEvents();
        EXPECT_GE(m_View->rowHeight(0), QFontMetrics(font).height()) << name;
        EXPECT_GT(m_View->columnWidth(1), QFontMetrics(font).horizontalAdvance("100.000,00")) << name;
        const QFont kopf = m_View->horizontalHeader()->font();
        EXPECT_GE(m_View->horizontalHeader()->height(), QFontMetrics(kopf).height()) << name;
        // The 8-point header font is 8/9 of the grid's font, at every size.
        EXPECT_NEAR(QFontMetricsF(kopf).height() / QFontMetricsF(font).height(), 8.0 / 9.0, 0.12) << name;
        EXPECT_EQ(Zeigt(1, 2), "12.500,50");
        EXPECT_EQ(Zeigt(3, 2), "0,01");
        EXPECT_EQ(m_View->model()->headerData(0, Qt::Horizontal).toString(), "Bezeichnung");
        EXPECT_TRUE(kopf.bold());
        EXPECT_FALSE(m_View->verticalHeader()->isVisible());
        const std::string png = out + "/wertpapiere_" + name + ".png";
        EXPECT_TRUE(m_View->grab().save(QString::fromStdString(png))) << png;
    }
}

}  // namespace
