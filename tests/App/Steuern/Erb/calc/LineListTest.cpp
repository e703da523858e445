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
    *l << "Zuzüglich von einem oder mehreren getragene Erbschaftsteuer (§ 10 Abs. 2 ErbStG)"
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
