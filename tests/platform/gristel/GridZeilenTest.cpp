// Grid rows through the form's row exchange, the one that list boxes use: rows are loaded from
// the owner, an edited cell is checked and handed over by the form before the cache keeps it, a
// refused cell keeps its value and says why, and OK writes back only the cells the user wrote.
#include <gtest/gtest.h>

#include "Tabellentest.h"
#include "ambrel/FormFile.h"
#include "dervint/BGridListData.h"
#include "gristel/GXGridCore.h"
#include "mfc/UiService.h"

namespace {

struct Posten {
    PtString name;
    double wert = 0;
    int erbe = -1;
};

// A form with one grid whose rows are two records (name, amount, heir); amounts below zero are
// refused by the row check.
class Liste : public CNFormBase, public TNLListExchange {
public:
    Liste() {
        CNFormSpec spec;
        std::string error;
        EXPECT_TRUE(CNParseForm("form \"Liste\" 200 120\nitem 16100 group 5 5 190 90 \"\"\n", spec, error)) << error;
        LoadFormSpec(spec);
        SetListExchange(16100, this);
    }
    int DoListExchange(long row, TNLDataExchange& ex) override {
        m_Aktionen.push_back(ex.GetAction());
        if (row < 0 || row >= static_cast<long>(m_Posten.size())) return 0;
        if (ex.GetAction() == TNLDataExchange::kCheck) {
            const TNLZelle* z = ex.GetZelle(2);
            if (z && z->art == TNLZelle::Art::Zahl && z->zahl < 0) {
                ex.SetMeldung("Der Wert darf nicht negativ sein.");
                return 1;
            }
            return 0;
        }
        if (ex.GetAction() == TNLDataExchange::kStoreEdited) return 1;
        Posten& p = m_Posten[static_cast<size_t>(row)];
        ex.TDXData(1, p.name);
        ex.TDXData(2, p.wert);
        ex.TDXData(3, p.erbe);
        return 1;
    }
    std::vector<Posten> m_Posten{{PtString("Sparbuch"), 100.0, -1}, {PtString("Fonds"), 2500.5, 1}};
    std::vector<int> m_Aktionen;
};

class Daten : public BGridListData {
public:
    explicit Daten(Liste& l) : BGridListData(l, 16100, 10, 3, 0) { StoreRowCount(2); }
    void ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style) override {
        if (row == 0) style.SetValue(col == 1 ? "Bezeichnung" : col == 2 ? "Wert" : "Erbe");
        if (col == 2) style.SetControl(kGXCtrlZahl).SetUserAttribute(kGXAttrBetrag, "1");
        if (col == 3) style.SetControl(kGXCtrlAuswahl).SetChoiceList("Anna\nBernd\n");
    }
};

class GridZeilen : public ::testing::Test {
protected:
    void SetUp() override {
        UiService::Set(&m_Ui);
        m_Grid.GetParam()->SetData(&m_Daten, false);
        m_Grid.Initialize();
    }
    void TearDown() override { m_Grid.GetParam()->SetData(nullptr, false); }
    ScriptedUi m_Ui;
    Liste m_Liste;
    Daten m_Daten{m_Liste};
    CGXGridCore m_Grid;
};

TEST_F(GridZeilen, RowsAreLoadedThroughTheExchange) {
    EXPECT_EQ(m_Grid.GetDisplayText(0, 2), "Wert");
    EXPECT_EQ(m_Grid.GetDisplayText(1, 1), "Sparbuch");
    EXPECT_EQ(m_Grid.GetDisplayText(2, 2), "2.500,50");
    EXPECT_EQ(m_Grid.GetDisplayText(2, 3), "Bernd");
    EXPECT_EQ(m_Grid.GetDisplayText(1, 3), "");
}

// Each case edits one cell; the records change only on the store exchange of OK.
struct EditFall {
    const char* name;
    ROWCOL row, col;
    const char* text;  // typed; nullptr: choice `wahl`
    int wahl;
    bool angenommen;
    const char* zeigt;
    std::vector<int> aktionen;  // the exchange's actions after the load
};
void PrintTo(const EditFall& f, std::ostream* os) { *os << f.name; }
class GridZeilenEdit : public GridZeilen, public ::testing::WithParamInterface<EditFall> {};
const EditFall kEdits[] = {
    {"Text", 1, 1, "Girokonto", 0, true, "Girokonto", {TNLDataExchange::kCheck, TNLDataExchange::kStoreEdited}},
    {"Betrag", 1, 2, "1.234,56", 0, true, "1.234,56", {TNLDataExchange::kCheck, TNLDataExchange::kStoreEdited}},
    {"Wahl", 1, 3, nullptr, 0, true, "Anna", {TNLDataExchange::kCheck, TNLDataExchange::kStoreEdited}},
    {"WahlGeleert", 2, 3, nullptr, -1, true, "", {TNLDataExchange::kCheck, TNLDataExchange::kStoreEdited}},
    {"VonDerZeileAbgelehnt", 1, 2, "-5", 0, false, "100,00", {TNLDataExchange::kCheck}},
    {"KeinBetrag", 1, 2, "1.5", 0, false, "100,00", {}},  // the cell refuses it before the row sees it
};
KV_TEST_P(GridZeilenEdit, CheckedAndHandedOverByTheForm) {
    const EditFall& f = GetParam();
    const std::vector<Posten> vorher = m_Liste.m_Posten;
    m_Grid.GetDisplayText(f.row, f.col);
    m_Liste.m_Aktionen.clear();
    const bool ok = f.text ? m_Grid.StoreEditText(f.row, f.col, f.text) : m_Grid.StoreChoice(f.row, f.col, f.wahl);
    EXPECT_EQ(ok, f.angenommen);
    std::vector<int> aktionen;
    for (int a : m_Liste.m_Aktionen)
        if (a != TNLDataExchange::kLoad) aktionen.push_back(a);
    EXPECT_EQ(aktionen, f.aktionen);
    EXPECT_EQ(m_Grid.GetDisplayText(f.row, f.col), f.zeigt);
    if (std::string(f.name) == "VonDerZeileAbgelehnt") {
        EXPECT_EQ(m_Grid.GetLastWarning(), "Der Wert darf nicht negativ sein.");
    }
    // Nothing reached the records yet.
    EXPECT_EQ(m_Liste.m_Posten[f.row - 1].wert, vorher[f.row - 1].wert);
    EXPECT_EQ(m_Liste.m_Posten[f.row - 1].erbe, vorher[f.row - 1].erbe);
    EXPECT_EQ(m_Liste.m_Posten[f.row - 1].name.Str(), vorher[f.row - 1].name.Str());
}
KV_INSTANTIATE_TEST_SUITE_P(Zellen, GridZeilenEdit, kvtest::ValuesIn(kEdits), [](const auto& i) { return std::string(i.param.name); });

// OK: the store exchange of each row carries the written cells only; the row exchange writes
// them into the record and leaves the other members as they were.
TEST_F(GridZeilen, StoreWritesOnlyTheCellsTheUserWrote) {
    ASSERT_TRUE(m_Grid.StoreEditText(1, 2, "1.234,56"));
    ASSERT_TRUE(m_Grid.StoreChoice(2, 3, -1));
    for (ROWCOL r = 1; r <= 2; ++r) {
        TNLDataExchange ex = m_Daten.StoreExchange(r);
        m_Liste.DoListExchange(static_cast<long>(r - 1), ex);
    }
    EXPECT_EQ(m_Liste.m_Posten[0].name.Str(), "Sparbuch");
    EXPECT_DOUBLE_EQ(m_Liste.m_Posten[0].wert, 1234.56);
    EXPECT_EQ(m_Liste.m_Posten[0].erbe, -1);
    EXPECT_EQ(m_Liste.m_Posten[1].name.Str(), "Fonds");
    EXPECT_DOUBLE_EQ(m_Liste.m_Posten[1].wert, 2500.5);
    EXPECT_EQ(m_Liste.m_Posten[1].erbe, -1);
    EXPECT_TRUE(m_Daten.StoreExchange(1).Zellen().count(2));
    EXPECT_FALSE(m_Daten.StoreExchange(1).Zellen().count(1));
}

}  // namespace
