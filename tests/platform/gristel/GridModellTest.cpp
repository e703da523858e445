// The headless grid: composed styles of headers and cells, cells that cannot be entered, the
// validation hook, the selection by its switches, rows inserted and removed, Tab through the
// editable cells and the double click as a command.
#include <gtest/gtest.h>

#include "Tabellentest.h"
#include "gristel/GXGridCore.h"
#include "mfc/UiService.h"

namespace {

// Rows 1..n with column 1 holding "Zeile r" and column 2 an editable text.
void Fuelle(CGXGridCore& g, ROWCOL rows) {
    g.Initialize();
    g.SetColCount(2);
    g.SetRowCount(rows);
    g.StandardStyle().SetControl(kGXCtrlStatic);
    for (ROWCOL r = 1; r <= rows; ++r) {
        g.SetValueRange(CGXRange(r, 1, r, 1), "Zeile " + std::to_string(r));
        g.SetStyleRange(CGXRange(r, 2, r, 2), CGXStyle().SetControl(kGXCtrlText).SetValue("t" + std::to_string(r)));
    }
}

std::vector<ROWCOL> Auswahl(const CGXGridCore& g, bool current = false) {
    std::vector<ROWCOL> rows;
    g.GetSelectedRows(rows, false, current);
    return rows;
}

TEST(GridModell, HeadersAreBoldAndDisabledCellsTakeTheirOwnAttributes) {
    CGXGridCore g;
    Fuelle(g, 2);
    g.SetValueRange(CGXRange(0, 1, 0, 1), "Bezeichnung");
    g.SetStyleRange(CGXRange(0, 1, 0, 1), CGXStyle().SetHorizontalAlignment(GXHAlign::Rechts));
    g.SetStyleRange(CGXRange(1, 2, 1, 2),
                    CGXStyle().SetInterior(GXRgb(255, 255, 192)).SetToolTip("Anteil am Erbanfall!").SetTextColor(GXRgb(255, 0, 0)));
    const CGXStyle kopf = g.ComposeStyleRowCol(0, 1);
    ASSERT_TRUE(kopf.GetFont().has_value());
    EXPECT_TRUE(kopf.GetFont()->IsBold());
    EXPECT_FALSE(kopf.GetEnabled());
    EXPECT_EQ(kopf.GetHorizontalAlignment(), GXHAlign::Rechts);
    EXPECT_EQ(g.GetDisplayText(0, 1), "Bezeichnung");
    const CGXStyle zelle = g.ComposeStyleRowCol(1, 2);
    EXPECT_EQ(zelle.GetInterior(), GXRgb(255, 255, 192));
    EXPECT_EQ(zelle.GetTextColor(), GXRgb(255, 0, 0));
    EXPECT_EQ(zelle.GetToolTip(), "Anteil am Erbanfall!");
    EXPECT_FALSE(g.ComposeStyleRowCol(2, 2).GetInterior().has_value());
    EXPECT_FALSE(g.ComposeStyleRowCol(1, 1).GetFont().has_value());  // data cells are not bold
}

// Which cells the user may enter: not the headers, not static text, not disabled or read-only
// cells; the hook may refuse a value with its own message. A refused cell keeps its value.
TEST(GridModell, RefusedEditsKeepTheCellAndSayWhy) {
    ScriptedUi ui;
    UiService::Set(&ui);
    CGXGridCore g;
    Fuelle(g, 3);
    g.SetStyleRange(CGXRange(2, 2, 2, 2), CGXStyle().SetReadOnly(true));
    g.SetStyleRange(CGXRange(3, 2, 3, 2), CGXStyle().SetEnabled(false));
    g.SetValidator([](ROWCOL, ROWCOL, const CGXStyle& neu) {
        return neu.GetValue() == "verboten" ? std::string("Dieser Name ist schon vergeben.") : std::string();
    });
    struct Fall {
        ROWCOL row, col;
        const char* eingabe;
        bool angenommen;
        const char* gezeigt;
        const char* meldung;
    } const faelle[] = {
        {1, 2, "neu", true, "neu", ""},
        {1, 2, "verboten", false, "neu", "Dieser Name ist schon vergeben."},
        {1, 1, "x", false, "Zeile 1", "Dieses Feld kann nicht geändert werden."},
        {0, 2, "x", false, "", "Dieses Feld kann nicht geändert werden."},
        {2, 2, "x", false, "t2", "Dieses Feld kann nicht geändert werden."},
        {3, 2, "x", false, "t3", "Dieses Feld kann nicht geändert werden."},
        {4, 2, "x", false, "", "Dieses Feld kann nicht geändert werden."},
    };
    for (const Fall& f : faelle) {
        ui.m_Shown.clear();
        EXPECT_EQ(g.StoreEditText(f.row, f.col, f.eingabe), f.angenommen) << f.row << "," << f.col << " " << f.eingabe;
        EXPECT_EQ(g.GetDisplayText(f.row, f.col), f.gezeigt);
        EXPECT_EQ(ui.m_Shown.empty() ? std::string() : ui.m_Shown[0], f.meldung);
    }
    UiService::Set(nullptr);
}

// The selection by the switches the dialogs pass: list dialogs (129) keep one whole row, the
// selection lists (253 with the list-box mode 1) too, 253 alone takes several rows with Ctrl and
// Shift, and a cell grid (1) selects no rows: its current cell's row stands for the selection.
struct AuswahlFall {
    const char* name;
    unsigned flags;
    int special;
    std::vector<std::tuple<ROWCOL, bool, bool>> klicks;  // row, Ctrl, Shift
    std::vector<ROWCOL> erwartet;
    std::vector<ROWCOL> mitAktueller;
};
const AuswahlFall kAuswahl[] = {
    {"Liste", 129, 0, {{2, false, false}, {4, true, false}}, {4}, {4}},
    {"ListeMitShift", 129, 0, {{2, false, false}, {4, false, true}}, {4}, {4}},
    {"Auswahlliste", 253, 1, {{2, false, false}, {3, true, false}}, {3}, {3}},
    {"MehrereStrg", 253, 0, {{2, false, false}, {4, true, false}}, {2, 4}, {2, 4}},
    {"MehrereStrgAbwaehlen", 253, 0, {{2, false, false}, {4, true, false}, {2, true, false}}, {4}, {4}},
    {"MehrereShift", 253, 0, {{2, false, false}, {4, false, true}}, {2, 3, 4}, {2, 3, 4}},
    {"Zellen", 1, 0, {{3, false, false}}, {}, {3}},
    {"KopfWaehltNichts", 129, 0, {{2, false, false}, {0, false, false}}, {2}, {2}},
};
class AuswahlTest : public ::testing::TestWithParam<AuswahlFall> {};
KV_TEST_P(AuswahlTest, FollowsTheSwitches) {
    const AuswahlFall& f = GetParam();
    CGXGridCore g;
    Fuelle(g, 5);
    g.GetParam()->EnableSelection(f.flags);
    g.GetParam()->SetSpecialMode(f.special);
    for (const auto& [row, ctrl, shift] : f.klicks) g.ClickCell(row, 1, ctrl, shift);
    EXPECT_EQ(Auswahl(g), f.erwartet);
    EXPECT_EQ(Auswahl(g, true), f.mitAktueller);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, AuswahlTest, kvtest::ValuesIn(kAuswahl), [](const auto& i) { return std::string(i.param.name); });

// Rows inserted and removed: the cells, the selection and the current cell move with their rows.
TEST(GridModell, RowsMoveWithTheirCellsSelectionAndCurrentCell) {
    CGXGridCore g;
    Fuelle(g, 4);
    g.GetParam()->EnableSelection(253);
    g.ClickCell(3, 2);
    g.ClickCell(4, 1, true);
    ASSERT_TRUE(g.RemoveRows(2, 2));
    EXPECT_EQ(g.GetRowCount(), 3);
    EXPECT_EQ(g.GetDisplayText(2, 1), "Zeile 3");
    EXPECT_EQ(g.GetDisplayText(3, 1), "Zeile 4");
    EXPECT_EQ(Auswahl(g), (std::vector<ROWCOL>{2, 3}));
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(g.GetCurrentCell(r, c));
    EXPECT_EQ(r, 3);  // the current cell was on row 4
    ASSERT_TRUE(g.InsertRows(1, 2));
    EXPECT_EQ(g.GetRowCount(), 5);
    EXPECT_EQ(g.GetDisplayText(1, 1), "");
    EXPECT_EQ(g.GetDisplayText(3, 1), "Zeile 1");
    EXPECT_EQ(Auswahl(g), (std::vector<ROWCOL>{4, 5}));
    EXPECT_FALSE(g.RemoveRows(6, 6));
    EXPECT_FALSE(g.RemoveRows(0, 1));  // the header row stays
    ASSERT_TRUE(g.RemoveRows(1, 5));
    EXPECT_TRUE(Auswahl(g, true).empty());
}

// Tab goes to the next cell the user may enter, row by row; Shift+Tab back; false at either end.
TEST(GridModell, TabVisitsTheEditableCells) {
    CGXGridCore g;
    Fuelle(g, 3);
    g.SetStyleRange(CGXRange(2, 2, 2, 2), CGXStyle().SetReadOnly(true));
    std::vector<ROWCOL> besucht;
    ROWCOL r = 0, c = 0;
    while (g.MoveToNextCell()) {
        ASSERT_TRUE(g.GetCurrentCell(r, c));
        EXPECT_EQ(c, 2);
        besucht.push_back(r);
    }
    EXPECT_EQ(besucht, (std::vector<ROWCOL>{1, 3}));
    ASSERT_TRUE(g.MoveToNextCell(true));
    g.GetCurrentCell(r, c);
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(g.MoveToNextCell(true));
}

// A double click on a data row is the grid's command with code 2; on the header row nothing.
TEST(GridModell, DoubleClickIsTheCommandOfTheGrid) {
    CGXGridWnd g;
    g.Create(0x900000, 16100);
    Fuelle(g, 2);
    std::vector<std::pair<int, int>> befehle;
    g.SetCommandHandler([&](int id, int code) { befehle.emplace_back(id, code); });
    EXPECT_TRUE(g.OnLButtonDblClkRowCol(2, 1));
    EXPECT_FALSE(g.OnLButtonDblClkRowCol(0, 1));
    EXPECT_FALSE(g.OnLButtonDblClkRowCol(3, 1));
    EXPECT_EQ(befehle, (std::vector<std::pair<int, int>>{{16100, 2}}));
}

// Column widths stay when the data object changes; a hidden column is 0 wide.
TEST(GridModell, WidthsStayWhenTheDataObjectIsSet) {
    CGXGridCore g;
    g.Initialize();
    g.SetColCount(3);
    g.SetDefaultColWidth(127);
    g.SetColWidth(1, 1, 200);
    g.HideCols(0, 0);
    auto* data = new CGXData;
    data->StoreColCount(3);
    data->StoreRowCount(10);
    g.GetParam()->SetData(data, true);
    EXPECT_EQ(g.GetColWidth(0), 0);
    EXPECT_EQ(g.GetColWidth(1), 200);
    EXPECT_EQ(g.GetColWidth(2), 127);
    EXPECT_EQ(g.GetRowCount(), 10);
}

}  // namespace
