// The line lists of the computation sheet: columns placed by the formatter, sub-lines only when
// expanded, rules above columns, page breaks, German numbers and dates, ownership of lines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dervint/StrmFmt.h"
#include "dervint/TDataList.h"
#include "kavrel/CTSteuLineFFormatter.h"

namespace {

const int kPos[] = {400, 500, 600, 700, 750, 800};

// Character count of a UTF-8 text.
int Zeichen(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> out;
    size_t a = 0;
    for (size_t e; (e = text.find('\n', a)) != std::string::npos; a = e + 1) out.push_back(text.substr(a, e - a));
    return out;
}

TEST(StrmFmt, GermanNumbersAndDates) {
    EXPECT_EQ(StrmFmt(1234.56, 1, 2), "1.234,56");
    EXPECT_EQ(StrmFmt(1234567.4, 1, 0), "1.234.567");
    EXPECT_EQ(StrmFmt(-41000, 1, 0), "-41.000");
    EXPECT_EQ(StrmFmt(-0.2, 1, 0), "0");  // no "-0"
    EXPECT_EQ(StrmFmt(0.12345, 1, 4), "0,1235");
    EXPECT_EQ(StrmFmt(std::numeric_limits<double>::infinity(), 1, 0), "n. v.");
    EXPECT_EQ(StrmFmt(std::nan(""), 1, 0), "n. v.");
    EXPECT_EQ(StrmFmt(PtDate(2024, 3, 15), 0), "15.03.2024");
    EXPECT_EQ(StrmFmt(PtDate(), 0), "");
}

TEST(TDataList, AmountsAlignRightWhateverTheLabel) {
    TFormatList formate;
    formate.SetFormat("Standard", new CTSteuLineFFormatter("Standard", 5, kPos, 0, 0));
    formate.SetFormat("ÜberschriftFett", new CTSteuLineFFormatter("ÜberschriftFett", 5, kPos));
    TDataList liste;
    auto add = [&](const char* text, const std::string& betrag, const char* format) {
        auto* l = new TLineWithFormatter;
        *l << text << ""
           << ""
           << "" << betrag;
        liste.Add(l);
        l->SetFormatter(formate.GetFormat(format));
    };
    add("Freibetrag für Hausrat", StrmFmt(-41000, 1, 0), "ÜberschriftFett");
    add("Erwerb insgesamt", StrmFmt(1234567, 1, 0), "ÜberschriftFett");
    add("persönlicher Freibetrag", StrmFmt(-500000, 1, 0), "Standard");
    EXPECT_TRUE(formate.GetFormat("ÜberschriftFett")->IsFett());
    EXPECT_FALSE(formate.GetFormat("Standard")->IsFett());
    auto rows = Zeilen(liste.RenderText(false));
    ASSERT_EQ(rows.size(), 3u);
    // Every amount ends in the same character column (the last position, 800 / 8 = 100).
    for (const auto& r : rows) EXPECT_EQ(Zeichen(r), 100) << r;
    EXPECT_EQ(rows[0].rfind("Freibetrag für Hausrat ", 0), 0u);
    EXPECT_NE(rows[1].find("1.234.567"), std::string::npos);
}

TEST(TDataList, SubLinesShowOnlyWhenExpanded) {
    TFormatList formate;
    formate.SetFormat("Standard", new CTSteuLineFFormatter("Standard", 5, kPos, 0, 0));
    TDataList liste;
    auto* kopf = new TLineWithFormatter;
    *kopf << "Hinterlassene Vermögenswerte"
          << "";
    liste.Add(kopf);
    kopf->SetFormatter(formate.GetFormat("Standard"));
    auto* sub = new TLineWithFormatter;
    *sub << "Girokonto"
         << ""
         << "" << StrmFmt(24125, 1, 0);
    sub->SetFormatter(formate.GetFormat("Standard"));
    sub->SetParent(kopf);
    kopf->AppendSub(sub);
    EXPECT_EQ(liste.GetCount(), 1);
    EXPECT_EQ(Zeilen(liste.RenderText(false)).size(), 1u);
    auto rows = Zeilen(liste.RenderText(true));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].substr(0, 11), "  Girokonto");
    // column 4 ends at position 700 -> character 87
    EXPECT_EQ(Zeichen(rows[1]), 87);
    EXPECT_EQ(sub->GetParent(), kopf);
}

TEST(TDataList, RulesPageBreaksAndLines) {
    TFormatList formate;
    auto* s5 = new CTSteuLineFFormatter("OberstrichS5", 5, kPos, 0, 0);
    SetOberstrichCols(s5, 4, -1);  // 0-based: the fifth column
    formate.SetFormat("OberstrichS5", s5);
    const int nur0[] = {0};
    formate.SetFormat("Seitenumbruch", new TLineFFormatter("Seitenumbruch", 1, nur0, 0, 0));
    formate.SetFormat("Einfache Linie", new TLineWithLine("Einfache Linie", 1, nur0, 0, 0));
    EXPECT_EQ(formate.GetFormat("Einfache Linie")->GetMakroName(), "EinfacheLinie");
    EXPECT_EQ(formate.GetFormat("nicht da"), nullptr);
    TDataList liste;
    auto* a = new TLineWithFormatter;
    *a << "Summe"
       << ""
       << ""
       << ""
       << "100";
    liste.Add(a);
    a->SetFormatter(formate.GetFormat("OberstrichS5"));
    auto* b = new TLineWithFormatter;
    *b << " ";
    liste.Add(b);
    b->SetFormatter(formate.GetFormat("Seitenumbruch"));
    auto* c = new TLineWithFormatter;
    *c << "";
    liste.Add(c);
    c->SetFormatter(formate.GetFormat("Einfache Linie"));
    auto rows = Zeilen(liste.RenderText(false));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].find_first_not_of(' '), 88u);  // rule over column 5 (88..100)
    EXPECT_EQ(rows[2], std::string(100, '='));
    EXPECT_EQ(rows[3], std::string(100, '-'));
}

TEST(TDataList, LongLabelsWrapAndKeepTheAmount) {
    TFormatList formate;
    formate.SetFormat("ÜberschriftFett", new CTSteuLineFFormatter("ÜberschriftFett", 5, kPos));
    TDataList liste;
    auto* l = new TLineWithFormatter;
    // Longer than the room beside its amount (up to two blanks before it, 92 characters).
    *l << "Zuzüglich von einem oder mehreren getragene Erbschaftsteuer (§ 10 Abs. 2 ErbStG) des Erwerbers"
       << ""
       << ""
       << ""
       << "12.345";
    liste.Add(l);
    l->SetFormatter(formate.GetFormat("ÜberschriftFett"));
    auto rows = Zeilen(liste.RenderText(false));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Zeichen(rows[0]), 100);
    EXPECT_EQ(rows[0].substr(rows[0].size() - 6), "12.345");
    EXPECT_EQ(rows[1].substr(0, 2), "  ");
}

// The text of a line runs on over the columns its line leaves empty, up to two blanks before its
// first amount, as the window draws it: the sheet's lines keep one row each in the text as in the
// window, and a label wraps only where its amount leaves no room. Positions in characters: the
// columns end at 50, 62, 75, 87, 93 and 100 (positions / 8).
TEST(TDataList, LabelsRunOnOverEmptyColumnsUpToTheirAmount) {
    TFormatList formate;
    formate.SetFormat("Standard", new CTSteuLineFFormatter("Standard", 5, kPos, 0, 0));
    auto* s3 = new CTSteuLineFFormatter("OberstrichS3", 5, kPos, 0, 0);
    SetOberstrichCols(s3, 2, -1);
    formate.SetFormat("OberstrichS3", s3);
    const char* kFb = "Persönlicher Freibetrag (max. beim Vorerwerb verbrauchter FB)";  // 61 characters
    const struct Fall {
        const char* name;
        const char* text;
        int zelle;  // the cell (1..4) of the amount, 0 for none
        const char* format;
        std::vector<std::string> zeilen;  // the rows of the sub-line (indent 2)
    } faelle[] = {
        // Amount in cell 2 (ends at 75, "-100.000" from 68): room up to 65, the label ends at 63.
        {"Betrag in Zelle 2", kFb, 2, "Standard", {std::string("  ") + kFb + std::string(75 - 8 - 63, ' ') + "-100.000"}},
        // Amount in cell 1 (ends at 62, from 55): room up to 52, the label wraps after "Vorerwerb".
        {"Betrag in Zelle 1",
         kFb,
         1,
         "Standard",
         {"  Persönlicher Freibetrag (max. beim Vorerwerb" + std::string(62 - 8 - 46, ' ') + "-100.000", "    verbrauchter FB)"}},
        // No amount: the whole width.
        {"ohne Betrag", kFb, 0, "Standard", {std::string("  ") + kFb}},
        // A rule above cell 2 (63..75) is a row of its own above the line.
        {"Strich über Zelle 2",
         "Fiktiver steuerpflichtiger Erwerb",
         2,
         "OberstrichS3",
         {std::string(63, ' ') + std::string(12, '-'), "  Fiktiver steuerpflichtiger Erwerb" + std::string(75 - 35 - 8, ' ') + "-100.000"}},
    };
    for (const Fall& f : faelle) {
        TDataList liste;
        auto* kopf = new TLineWithFormatter;
        *kopf << "Berechnung der fiktiven Steuer gemäß § 14 ErbStG";
        liste.Add(kopf);
        kopf->SetFormatter(formate.GetFormat("Standard"));
        auto* l = new TLineWithFormatter;
        *l << f.text;
        for (int c = 1; c <= 4; ++c) *l << (c == f.zelle ? StrmFmt(-100000, 1, 0) : std::string());
        l->SetFormatter(formate.GetFormat(f.format));
        l->SetParent(kopf);
        kopf->AppendSub(l);
        auto rows = Zeilen(liste.RenderText(true));
        ASSERT_GE(rows.size(), 1u) << f.name;
        rows.erase(rows.begin());
        EXPECT_EQ(rows, f.zeilen) << f.name;
    }
}

// A sheet too large to be held twice goes out in parts: each part ends after a whole row, also
// inside a head line's thousands of sub-lines, and the parts make the same text as the whole.
TEST(TDataList, ALongListGoesOutInPartsOfWholeRows) {
    TFormatList formate;
    formate.SetFormat("Standard", new CTSteuLineFFormatter("Standard", 5, kPos, 0, 0));
    TDataList liste;
    constexpr int kBloecke = 3, kZeilen = 15000;  // about 1.2 MB of text per block
    for (int b = 0; b < kBloecke; ++b) {
        auto* kopf = new TLineWithFormatter;
        *kopf << "Erwerber " + std::to_string(b + 1);
        kopf->SetFormatter(formate.GetFormat("Standard"));
        liste.Add(kopf);
        for (int z = 0; z < kZeilen; ++z) {
            auto* l = new TLineWithFormatter;
            *l << "Konto " + std::to_string(z + 1) << ""
               << "" << StrmFmt(1000.0 * z, 1, 0);
            l->SetFormatter(formate.GetFormat("Standard"));
            l->SetParent(kopf);
            kopf->AppendSub(l);
        }
    }
    std::vector<std::string> teile;
    std::string rest = "Anfang\n";
    liste.RenderText(true, rest, [&](std::string& t) {
        teile.push_back(t);
        t.clear();
    });
    // Parts of about a megabyte, each of whole rows, also within a block (a block is larger);
    // what is left stays in the text for the caller.
    constexpr size_t kTeil = size_t{1} << 20;
    ASSERT_EQ(teile.size(), static_cast<size_t>(kBloecke));
    std::string zusammen;
    for (size_t i = 0; i < teile.size(); ++i) {
        EXPECT_GE(teile[i].size(), kTeil) << i;
        EXPECT_LT(teile[i].size(), kTeil + 200) << i;
        EXPECT_EQ(teile[i].back(), '\n');
        zusammen += teile[i];
    }
    EXPECT_EQ(teile[0].rfind("Anfang\nErwerber 1\n", 0), 0u);
    EXPECT_FALSE(rest.empty());
    EXPECT_LT(rest.size(), kTeil);
    zusammen += rest;
    EXPECT_TRUE(zusammen == "Anfang\n" + liste.RenderText(true));
}

// A column set anew keeps the others as they were, before and behind it, in the line's first
// columns and past them, and a column set past the last one fills the gap with empty columns.
TEST(TDataList, ColumnsSetAnewKeepTheOthers) {
    struct Fall {
        int spalte;
        std::string text;
        std::vector<std::string> erwartet;
    };
    const std::vector<Fall> faelle = {
        {0, "Grundstück Hauptstraße", {"Grundstück Hauptstraße", "", "b", "12.345", "e"}},
        {1, "längerer Text", {"Konto", "längerer Text", "b", "12.345", "e"}},
        {3, "", {"Konto", "", "b", "", "e"}},
        {4, "f", {"Konto", "", "b", "12.345", "f"}},
        {6, "g", {"Konto", "", "b", "12.345", "e", "", "g"}},
    };
    for (const Fall& f : faelle) {
        TLineWithFormatter l;
        l << "Konto"
          << ""
          << "b"
          << "12.345"
          << "e";
        l.SetCol(f.spalte, f.text);
        std::vector<std::string> spalten;
        for (int c = 0; c < l.GetColCount(); ++c) spalten.push_back(l.GetCol(c));
        EXPECT_EQ(spalten, f.erwartet) << "column " << f.spalte;
        EXPECT_EQ(l.GetCol(-1), "");
        EXPECT_EQ(l.GetCol(l.GetColCount()), "");
    }
}

TEST(TDataList, OwnershipGetAndDetach) {
    TDataList a, b;
    auto* l = new TLineWithFormatter;
    *l << "x" << 2.5;
    EXPECT_EQ(l->GetCol(1), "2,5");
    a.Add(l);
    EXPECT_EQ(a.Get(0), l);
    EXPECT_EQ(a.Get(1), nullptr);
    EXPECT_EQ(a.Get(-1), nullptr);
    b.Add(a.Get(0));
    a.DetachAll();  // moved: b owns the line now
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(b.GetCount(), 1);
    b.Clear();
    EXPECT_EQ(b.GetCount(), 0);
}

}  // namespace
