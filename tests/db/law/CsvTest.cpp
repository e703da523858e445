// The reader of the table files: each row's cells as the file states them, quoted cells without
// their quotes (a doubled quote inside made single), every row as wide as the header, a row of
// another width named by its line.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "law/internal/Csv.h"

namespace {

using law::internal::Csv;
using law::internal::ParseCsv;

struct Zeile {
    const char* text;                 // one data row after the header "a,b,c"
    std::vector<std::string> zellen;  // its cells as read
};

// Every form of cell: plain, empty, in quotes with and without a comma, a doubled quote, a quote
// inside a cell (taken out, the text after it read as quoted), quotes not closed at the end.
const Zeile kZeilen[] = {
    {"1,2,3", {"1", "2", "3"}},
    {",,", {"", "", ""}},
    {"\"x, y\",2,3", {"x, y", "2", "3"}},
    {"1,\"\",3", {"1", "", "3"}},
    {"1,2,\"drei, vier\"", {"1", "2", "drei, vier"}},
    {"\"a\",\"b\",\"c\"", {"a", "b", "c"}},
    {"1,\"sagt \"\"ja\"\", dann\",3", {"1", "sagt \"ja\", dann", "3"}},
    {"1,ab\"c,d\"e,3", {"1", "abc,de", "3"}},
    {"\"a\"b,2,3", {"ab", "2", "3"}},
    {"1,2,\"offen, bis zum Ende", {"1", "2", "offen, bis zum Ende"}},
    {"\"\"\"\",2,3", {"\"", "2", "3"}},
};

TEST(Csv, ReadsEachCellAsTheFileStatesIt) {
    for (const Zeile& z : kZeilen) {
        const std::string text = std::string("# Kommentar\na,b,c\n") + z.text + "\r\n";
        Csv csv;
        std::string fehler;
        ASSERT_TRUE(ParseCsv(text, csv, fehler)) << z.text << ": " << fehler;
        ASSERT_EQ(csv.rows.size(), 1u) << z.text;
        // Moved, as the loaders move a table: the cells still read the same.
        Csv bewegt = std::move(csv);
        const auto zeile = bewegt.rows[0];
        ASSERT_EQ(zeile.size(), z.zellen.size()) << z.text;
        for (size_t i = 0; i < z.zellen.size(); ++i) EXPECT_EQ(zeile[i], z.zellen[i]) << z.text << " cell " << i;
        EXPECT_EQ(bewegt.lines, std::vector<int>{3}) << z.text;
    }
}

TEST(Csv, EveryRowInOrderWithItsLine) {
    Csv csv;
    std::string fehler;
    ASSERT_TRUE(ParseCsv("\"k,1\",v\n\n1,eins\n# zwei fehlt\n3,\"drei, mit Komma\"\n4,vier", csv, fehler)) << fehler;
    EXPECT_EQ(csv.header, (std::vector<std::string>{"k,1", "v"}));
    EXPECT_EQ(csv.Column("v"), 1);
    EXPECT_EQ(csv.Column("k,1"), 0);
    EXPECT_EQ(csv.Column("w"), -1);
    std::vector<std::string> gelesen;
    for (const auto& zeile : csv.rows) gelesen.push_back(std::string(zeile[0]) + "=" + std::string(zeile[1]));
    EXPECT_EQ(gelesen, (std::vector<std::string>{"1=eins", "3=drei, mit Komma", "4=vier"}));
    EXPECT_EQ(csv.lines, (std::vector<int>{3, 5, 6}));
}

TEST(Csv, ARowOfAnotherWidthOrNoHeaderIsNamed) {
    const std::pair<const char*, const char*> faelle[] = {
        {"a,b\n1,2\n1,2,3\n", "Zeile 3: 3 Spalten statt 2 wie in der Kopfzeile"},
        {"a,b\n1\n", "Zeile 2: 1 Spalten statt 2 wie in der Kopfzeile"},
        {"a,b\n\"1,2\"\n", "Zeile 2: 1 Spalten statt 2 wie in der Kopfzeile"},
        {"# nur ein Kommentar\n", "ohne Kopfzeile"},
        {"", "ohne Kopfzeile"},
    };
    for (const auto& [text, meldung] : faelle) {
        Csv csv;
        std::string fehler;
        EXPECT_FALSE(ParseCsv(text, csv, fehler)) << text;
        EXPECT_EQ(fehler, meldung) << text;
    }
    // A table of a header alone has no rows.
    Csv csv;
    std::string fehler;
    ASSERT_TRUE(ParseCsv("a,b\n", csv, fehler));
    EXPECT_TRUE(csv.rows.empty());
    EXPECT_EQ(csv.rows.size(), 0u);
    EXPECT_EQ(csv.rows.begin(), csv.rows.end());
}

}  // namespace
