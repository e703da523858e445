// The dialogs' grid data cache: written cells come from the cache, every other cell from the
// owner's hook; removing a row moves the cached rows below it up; a refresh drops the cache.
#include <gtest/gtest.h>

#include "dervint/BGridCacheData.h"
#include "gristel/GXGridCore.h"

namespace {

// An owner whose records are the texts "R<row>C<col>" and that notes the cells it is asked for.
class Besitzer : public BGridCacheData {
public:
    Besitzer() : BGridCacheData(100, 2, 0) {}
    int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType, int) override {
        m_Gefragt.emplace_back(row, col);
        style.SetValue("R" + std::to_string(row) + "C" + std::to_string(col)).SetControl(kGXCtrlText);
        handled = 1;
        return 0;
    }
    std::vector<std::pair<ROWCOL, ROWCOL>> m_Gefragt;
};

std::string Wert(BGridCacheData& d, ROWCOL r, ROWCOL c) {
    CGXStyle s;
    return d.GetStyleRowCol(r, c, s, kGXKopieren, 0) ? s.GetValue() : "(keiner)";
}

std::vector<std::string> Spalte1(BGridCacheData& d) {
    std::vector<std::string> out;
    for (ROWCOL r = 1; r <= d.GetRowCount(); ++r) out.push_back(Wert(d, r, 1));
    return out;
}

TEST(GridCache, WrittenCellsComeFromTheCacheTheOthersFromTheOwner) {
    Besitzer d;
    d.StoreRowCount(4);
    EXPECT_EQ(d.GetColCount(), 2);
    ASSERT_TRUE(d.WriteStyle(2, 1, CGXStyle().SetValue("neu")));
    EXPECT_TRUE(d.IsCached(2, 1));
    EXPECT_FALSE(d.IsCached(2, 2));
    EXPECT_EQ(Wert(d, 2, 1), "neu");
    EXPECT_EQ(Wert(d, 2, 2), "R2C2");
    // The owner's attributes stay under the cached value.
    CGXStyle s;
    d.GetStyleRowCol(2, 1, s, kGXKopieren, 0);
    EXPECT_EQ(s.GetControl(), kGXCtrlText);
    // Removal requests and type -1 never reach the owner.
    d.m_Gefragt.clear();
    CGXStyle leer;
    EXPECT_FALSE(d.GetStyleRowCol(1, 1, leer, kGXEntfernen, 0));
    EXPECT_FALSE(d.GetStyleRowCol(1, 1, leer, kGXKopieren, -1));
    EXPECT_TRUE(d.m_Gefragt.empty());
    EXPECT_FALSE(d.WriteStyle(5, 1, CGXStyle().SetValue("x")));  // beyond the rows
}

// Written through the grid as the user types: the cell is cached and the record untouched.
TEST(GridCache, TheUsersEditIsCached) {
    CGXGridCore g;
    auto* d = new Besitzer;
    d->StoreRowCount(2);
    g.GetParam()->SetData(d, true);
    ASSERT_TRUE(g.StoreEditText(1, 2, "getippt"));
    EXPECT_TRUE(d->IsCached(1, 2));
    EXPECT_EQ(g.GetDisplayText(1, 2), "getippt");
    EXPECT_EQ(g.GetDisplayText(2, 2), "R2C2");
}

TEST(GridCache, RemovingARowMovesTheCachedRowsBelowUp) {
    struct Fall {
        const char* name;
        ROWCOL entfernt;
        std::vector<std::string> danach;  // column 1 of the rows left
    } const faelle[] = {
        // Rows 1-4 are written "a".."d"; the cache holds them all, the owner is not asked.
        {"Zweite", 2, {"a", "c", "d"}},
        {"Erste", 1, {"b", "c", "d"}},
        {"Letzte", 4, {"a", "b", "c"}},
    };
    for (const Fall& f : faelle) {
        Besitzer d;
        d.StoreRowCount(4);
        for (ROWCOL r = 1; r <= 4; ++r) d.WriteStyle(r, 1, CGXStyle().SetValue(std::string(1, static_cast<char>('a' + r - 1))));
        ASSERT_TRUE(d.RemoveRow(f.entfernt)) << f.name;
        EXPECT_EQ(d.GetRowCount(), 3);
        EXPECT_EQ(Spalte1(d), f.danach) << f.name;
        EXPECT_FALSE(d.IsCached(4, 1));
    }
    Besitzer d;
    d.StoreRowCount(4);
    EXPECT_FALSE(d.RemoveRow(0));
    EXPECT_FALSE(d.RemoveRow(5));
}

TEST(GridCache, RefreshAsksTheOwnerForEveryCellAnew) {
    Besitzer d;
    d.StoreRowCount(2);
    d.WriteStyle(1, 1, CGXStyle().SetValue("x"));
    d.WriteStyle(2, 2, CGXStyle().SetValue("y"));
    d.RefreshBuffer();
    EXPECT_FALSE(d.IsCached(1, 1));
    EXPECT_FALSE(d.IsCached(2, 2));
    EXPECT_EQ(Wert(d, 1, 1), "R1C1");
    EXPECT_EQ(Wert(d, 2, 2), "R2C2");
    EXPECT_EQ(d.GetRowCount(), 2);  // the rows stay
}

}  // namespace
