// German number and date texts and the item-member exchange in both directions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Tabellentest.h"
#include "benvar/JaNein.h"
#include "dervint/Bindung.h"
#include "dervint/Format.h"
#include "dervint/TDialog.h"

namespace {

// The stored yes/no word.
constexpr unsigned short kJaWort = benvar::JaNein::Ja, kNeinWort = benvar::JaNein::Nein;

// One row for FormatZahl: the value, the number of decimals asked for, and the exact text
// expected.
struct ZahlFall {
    double wert;
    int stellen;
    const char* text;
};
// Halves round away from zero, so 0.5 and -0.5 without decimals give "1" and "-1". Rounding can
// carry into a new group, as 999.995 becomes "1.000,00", and a value that rounds to zero loses its
// sign: -0.004 shows "0,00", not "-0,00".
const ZahlFall kZahlen[] = {
    {1234.56, 2, "1.234,56"},  {0.0, 2, "0,00"},    {-1234567.891, 2, "-1.234.567,89"},
    {2.675, 2, "2,68"},  // commercial rounding on the decimal value, not the binary 2.67499...
    {999.995, 2, "1.000,00"},  {-0.004, 2, "0,00"}, {12, 0, "12"},
    {1000000, 0, "1.000.000"}, {0.5, 0, "1"},       {-0.5, 0, "-1"},
};

TEST(GermanFormat, Numbers) {
    for (const ZahlFall& f : kZahlen) EXPECT_EQ(dervint::FormatZahl(f.wert, f.stellen), f.text) << f.wert;
    // The two counts are the fewest and the most decimals. Digits past the maximum are rounded
    // off, zeros at the end are cut only down to the minimum: 50 with 2 and 4 stays "50,00", while
    // 7 with 0 and 6 is plain "7".
    EXPECT_EQ(dervint::FormatZahlKurz(33.333333, 2, 4), "33,3333");
    EXPECT_EQ(dervint::FormatZahlKurz(50, 2, 4), "50,00");
    EXPECT_EQ(dervint::FormatZahlKurz(12.5, 0, 6), "12,5");
    EXPECT_EQ(dervint::FormatZahlKurz(7, 0, 6), "7");
    // Infinity has no digits to show and gives an empty text.
    EXPECT_EQ(dervint::FormatZahl(std::numeric_limits<double>::infinity(), 2), "");
}

// A dot only separates groups of exactly three digits, so "12.5" and "1.23,4" fail instead of
// being read as decimals. A comma needs digits after it ("1," fails) but none before it (",5" is
// 0.5). Spaces around the number are ignored.
TEST(GermanFormat, ReadsNumbersStrictly) {
    const struct {
        const char* text;
        bool ok;
        double wert;
    } faelle[] = {
        {"1.234,56", true, 1234.56},
        {"1234,56", true, 1234.56},
        {" -17 ", true, -17},
        {"0,5", true, 0.5},
        {",5", true, 0.5},
        {"1.234.567", true, 1234567},
        {"+3", true, 3},
        {"1.23,4", false, 0},
        {"12.5", false, 0},
        {"1,2,3", false, 0},
        {"abc", false, 0},
        {"1e5", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1,", false, 0},
        {".123", false, 0},
        // What no entry takes: beyond ±999.999.999.999,99, and a number of 309 digits.
        {"999.999.999.999,99", true, 999999999999.99},
        {"-999.999.999.999,99", true, -999999999999.99},
        {"1.000.000.000.000", false, 0},
        {"-1000000000000,00", false, 0},
        {"1000000000000000", false, 0},
    };
    // This is 1e308, which a double can still hold, so a check for overflow alone would let it
    // through; it has to fail on the limit for entries.
    const std::string lang = "1" + std::string(308, '0');
    // No text here yields -99, so finding it afterwards shows that the failed parse left the
    // target alone.
    double w = -99;
    bool ausserhalb = false;
    EXPECT_FALSE(dervint::ParseZahl(lang, w, &ausserhalb));
    EXPECT_TRUE(ausserhalb);
    EXPECT_EQ(w, -99) << "nothing is taken over";
    // The flag is still true from the call before, so this also checks that a text which is no
    // number at all sets it back to false.
    EXPECT_FALSE(dervint::ParseZahl("abc", w, &ausserhalb));
    EXPECT_FALSE(ausserhalb);
    for (const auto& f : faelle) {
        double v = -99;
        EXPECT_EQ(dervint::ParseZahl(f.text, v), f.ok) << f.text;
        // Rows that must fail carry 0 only as a filler; their value is not compared.
        if (f.ok) {
            EXPECT_DOUBLE_EQ(v, f.wert) << f.text;
        }
    }
}

// An empty or blank text is a valid entry and gives the empty date, which in turn is shown as an
// empty text. Eight digits without dots are read as day, month and year. Days are checked against
// the calendar: 29 February passes in 2008 and fails in 2009. A two-digit year is refused.
TEST(GermanFormat, Dates) {
    EXPECT_EQ(dervint::FormatDatum(PtDate(2008, 12, 31)), "31.12.2008");
    EXPECT_EQ(dervint::FormatDatum(PtDate(2009, 1, 1)), "01.01.2009");
    EXPECT_EQ(dervint::FormatDatum(PtDate()), "");
    const struct {
        const char* text;
        bool ok;
        PtDate datum;
    } faelle[] = {
        {"31.12.2008", true, PtDate(2008, 12, 31)},
        {"1.1.2009", true, PtDate(2009, 1, 1)},
        {"29022008", true, PtDate(2008, 2, 29)},
        {"", true, PtDate()},
        {"  ", true, PtDate()},
        {"29.02.2009", false, {}},
        {"31.04.2016", false, {}},
        {"1.1.09", false, {}},
        {"1.13.2009", false, {}},
        {"2009-01-01", false, {}},
        {"0.1.2009", false, {}},
    };
    for (const auto& f : faelle) {
        // Starts from a date no row expects, so the blank rows pass only if ParseDatum really
        // writes the empty date.
        PtDate d(1, 1, 1);
        EXPECT_EQ(dervint::ParseDatum(f.text, d), f.ok) << f.text;
        if (f.ok) {
            EXPECT_EQ(d, f.datum) << f.text;
        }
    }
}

// A dialog over an in-memory form with one item of each exchanged kind.
class ExchangeFormular : public CTDialog {
public:
    ExchangeFormular() : CTDialog("", nullptr) {
        CNFormSpec spec;
        std::string error;
        // EXPECT and not ASSERT, because a fatal gtest assertion returns from the function and
        // cannot be used in a constructor. A parse error is therefore recorded and the test runs
        // on.
        EXPECT_TRUE(
            CNParseForm("form \"t\" 10 10\n"
                        "item 1 edit 0 0 1 1 \"Betrag\"\n"
                        "item 2 edit 0 0 1 1 \"Datum\"\n"
                        "item 3 edit 0 0 1 1 \"Prozent\"\n"
                        "item 4 edit 0 0 1 1 \"Zahl\"\n"
                        "item 5 edit 0 0 1 1 \"Text\"\n"
                        "item 6 edit 0 0 1 1 \"BetragNull\"\n"
                        "item 7 check 0 0 1 1 \"Ja\"\n"
                        "item 8 check 0 0 1 1 \"Nein\"\n"
                        "item 9 combo 0 0 1 1 choices=a|b|c \"Wahl\"\n",
                        spec, error));
        LoadFormSpec(spec);
    }
    // Serves both directions: the exchange object decides whether the members go to the fields or
    // the entries come back. When saving, the helpers only check and queue, and the members change
    // when the exchange commits, which is what lets one bad field hold back all the others.
    void DoDataExchange(CDataExchange* pDX) override {
        _TDX_Betrag(pDX, 1, m_Betrag, GetFormData(), this);
        _TDX_Datum(pDX, 2, m_Datum, GetFormData(), this);
        _TDX_Prozent(pDX, 3, m_Prozent, GetFormData(), this);
        _TDX_Integer(pDX, 4, m_Zahl, GetFormData(), this);
        _TDX_Text(pDX, 5, m_Text, GetFormData(), this);
        // The flag keeps apart two cases that are both 0 in the member: a typed zero, shown as
        // "0,00", and no entry, shown empty.
        _TDX_BetragNull(pDX, 6, m_Null, m_bGetippt, GetFormData(), this);
        // Items 7 and 8 share one member, each with its own word, so the pair has three states:
        // yes, no, and 0 for neither.
        _TDX_Mark(pDX, 7, m_JaNein, kJaWort, GetFormData(), this);
        _TDX_Mark(pDX, 8, m_JaNein, kNeinWort, GetFormData(), this);
        _TDX_ComboBox(pDX, 9, m_Wahl, GetFormData(), this);
        // Bound to the same member as item 1, so any effect of the absent item would show up in
        // the amounts the tests compare.
        _TDX_Betrag(pDX, 99, m_Betrag, GetFormData(), this);  // not on the form: no effect
    }
    double m_Betrag = 0, m_Prozent = 0, m_Null = 0;
    PtDate m_Datum;
    short m_Zahl = 0;
    PtString m_Text;
    bool m_bGetippt = false;
    CTDialogWert<unsigned short> m_JaNein = 0;
    // Position in the list counted from 0, so 2 is "c"; -1 matches no choice.
    int m_Wahl = -1;
};

// UpdateData(FALSE) goes from the members to the fields. A percentage shows up to four decimals,
// so a third of 100 appears as "33,3333". m_Null is left at 0 with its flag unset, and item 6
// therefore stays empty.
TEST(Exchange, LoadShowsGermanTexts) {
    ExchangeFormular f;
    f.m_Betrag = 1234.5;
    f.m_Datum = PtDate(2008, 12, 31);
    f.m_Prozent = 100.0 / 3.0;
    f.m_Zahl = -7;
    f.m_Text = "Müller";
    f.m_JaNein = kNeinWort;
    f.m_Wahl = 2;
    f.UpdateData(FALSE);
    EXPECT_EQ(f.GetFormItemText(1), "1.234,50");
    EXPECT_EQ(f.GetFormItemText(2), "31.12.2008");
    EXPECT_EQ(f.GetFormItemText(3), "33,3333");
    EXPECT_EQ(f.GetFormItemText(4), "-7");
    EXPECT_EQ(f.GetFormItemText(5), "Müller");
    EXPECT_EQ(f.GetFormItemText(6), "");
    EXPECT_EQ(f.GetFormItemCheck(7), 0);
    EXPECT_EQ(f.GetFormItemCheck(8), 1);
    EXPECT_EQ(f.GetListSel(9), 2);
}

// Typed zeros: 0.0001 shows "0,00"; typing 0 stores 0.0001 (or 0 with the caller's flag);
// emptying stores 0.
struct BetragFall {
    const char* name;
    double vorher;
    // The typed-zero flag that goes with m_Null; item 1 has none and marks a typed zero by the
    // value 0.0001 instead.
    bool flagVorher;
    const char* getippt;  // nullptr: left as shown
    // Expected in both amount fields, item 1 and item 6, before anything is typed.
    const char* gezeigt;
    // Expected in m_Betrag, while nullNachher is expected in m_Null. They differ only where a zero
    // was typed: 0.0001 in the first, a true 0 with the flag set in the second.
    double nachher;
    double nullNachher;
    bool flagNachher;
    friend void PrintTo(const BetragFall& f, std::ostream* os) { *os << f.name; }
};
// Typing "0" over 500 leaves 0.0001 in m_Betrag, and 0 plus the flag in m_Null. Emptying the field
// leaves 0 in both and no flag. In the last row, reading the shown "1.234,57" back would change
// 1234.565 to 1234.57, so an untouched field must not be written from its text.
const BetragFall kBetraege[] = {
    {"getippteNullGezeigt", 0.0001, true, nullptr, "0,00", 0.0001, 0.0, true},
    {"nullGetippt", 500, false, "0", "500,00", 0.0001, 0.0, true},
    {"geleert", 500, false, "", "500,00", 0.0, 0.0, false},
    {"neuerWert", 0, false, "1.000,01", "", 1000.01, 1000.01, false},
    // Shown rounded, left untouched: the exact stored value stays.
    {"unberuehrtGenau", 1234.565, false, nullptr, "1.234,57", 1234.565, 1234.565, false},
};
class BetragTest : public ::testing::TestWithParam<BetragFall> {};

KV_TEST_P(BetragTest, RoundTrip) {
    const BetragFall& c = GetParam();
    ExchangeFormular f;
    f.m_Betrag = c.vorher;
    // The 0.0001 convention belongs to m_Betrag alone. m_Null gets a real 0 and relies on the
    // flag, so that both fields start with the same text.
    f.m_Null = c.vorher == 0.0001 ? 0.0 : c.vorher;
    f.m_bGetippt = c.flagVorher;
    f.UpdateData(FALSE);
    EXPECT_EQ(f.GetFormItemText(1), c.gezeigt);
    EXPECT_EQ(f.GetFormItemText(6), c.gezeigt);
    // A null pointer leaves the fields untouched, whereas an empty string is an entry of its own
    // and clears them.
    if (c.getippt) {
        f.SetFormItemText(1, c.getippt);
        f.SetFormItemText(6, c.getippt);
    }
    EXPECT_TRUE(f.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(f.m_Betrag, c.nachher);
    EXPECT_DOUBLE_EQ(f.m_Null, c.nullNachher);
    EXPECT_EQ(f.m_bGetippt, c.flagNachher);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, BetragTest, kvtest::ValuesIn(kBetraege), [](const auto& i) { return std::string(i.param.name); });

// All or nothing: every field holds a new valid entry except one; OK then writes none of them
// and the dialog stays open. The row without a fault writes them all.
struct GanzOderGarFall {
    const char* name;
    int feld;            // the item with the invalid text, 0 for none
    const char* falsch;  // its text
    friend void PrintTo(const GanzOderGarFall& f, std::ostream* os) { *os << f.name; }
};
// The faults sit at different places in the order of the exchange. With item 6 wrong, items 1 to 5
// have already been accepted, and their new values must still not reach the members. 70000 is a
// proper number but too large for the short behind item 4.
const GanzOderGarFall kGanzOderGar[] = {
    {"alleGueltig", 0, ""},      {"betragFalsch", 1, "zehn"},     {"datumFalsch", 2, "30.02.2009"}, {"prozentFalsch", 3, "1,2,3"},
    {"zahlZuGross", 4, "70000"}, {"betragNullFalsch", 6, "1.23"}, {"letztesFeldFalsch", 6, "x"},
};
class GanzOderGarTest : public ::testing::TestWithParam<GanzOderGarFall> {};

KV_TEST_P(GanzOderGarTest, OkWritesEveryFieldOrNone) {
    const GanzOderGarFall& c = GetParam();
    ExchangeFormular f;
    f.m_Betrag = 10;
    f.m_Datum = PtDate(2009, 1, 1);
    f.m_Prozent = 50;
    f.m_Zahl = 3;
    f.m_Text = "alt";
    f.m_Null = 7;
    f.m_JaNein = kNeinWort;
    f.m_Wahl = 0;
    f.UpdateData(FALSE);
    const std::pair<int, const char*> neu[] = {{1, "20,00"}, {2, "1.1.2016"}, {3, "25,5"}, {4, "4"}, {5, "neu"}, {6, "8,00"}};
    // Each text field gets its new valid entry except the one under test. In the row without a
    // fault feld is 0, which matches no item.
    for (auto [id, text] : neu) f.SetFormItemText(id, id == c.feld ? c.falsch : text);
    // Marks and list have no invalid state here; they are changed as well to show that a bad text
    // elsewhere holds them back too.
    f.SetFormItemCheck(7, 1);
    f.SetFormItemCheck(8, 0);
    f.SetListSel(9, 2);
    f.OnCommand(IDOK);
    const bool gueltig = c.feld == 0;
    EXPECT_EQ(f.IsEnded(), gueltig);
    EXPECT_DOUBLE_EQ(f.m_Betrag, gueltig ? 20 : 10);
    EXPECT_EQ(f.m_Datum, gueltig ? PtDate(2016, 1, 1) : PtDate(2009, 1, 1));
    EXPECT_DOUBLE_EQ(f.m_Prozent, gueltig ? 25.5 : 50);
    EXPECT_EQ(f.m_Zahl, gueltig ? 4 : 3);
    EXPECT_EQ(f.m_Text, PtString(gueltig ? "neu" : "alt"));
    EXPECT_DOUBLE_EQ(f.m_Null, gueltig ? 8 : 7);
    EXPECT_EQ(f.m_JaNein, gueltig ? kJaWort : kNeinWort);
    EXPECT_EQ(f.m_Wahl, gueltig ? 2 : 0);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, GanzOderGarTest, kvtest::ValuesIn(kGanzOderGar),
                            [](const auto& i) { return std::string(i.param.name); });

// Three bad entries at once: the save reports failure and each of the three members keeps its
// value.
TEST(Exchange, InvalidTextFailsAndKeepsTheMember) {
    ExchangeFormular f;
    f.m_Betrag = 10;
    f.m_Datum = PtDate(2009, 1, 1);
    f.m_Zahl = 3;
    f.UpdateData(FALSE);
    f.SetFormItemText(1, "zehn");
    f.SetFormItemText(2, "30.02.2009");
    f.SetFormItemText(4, "70000");  // beyond a 16-bit number
    EXPECT_FALSE(f.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(f.m_Betrag, 10);
    EXPECT_EQ(f.m_Datum, PtDate(2009, 1, 1));
    EXPECT_EQ(f.m_Zahl, 3);
    // OK refuses to close on an invalid entry.
    f.OnCommand(IDOK);
    EXPECT_FALSE(f.IsEnded());
}

// Amounts no entry can make negative (costs, the values of assets): a negative one is refused
// with the German message and the member kept; 0 and positive amounts are taken; amounts that may
// be negative still take it.
class AbNullFormular : public CTDialog {
public:
    AbNullFormular() : CTDialog("", nullptr) {
        CNFormSpec spec;
        std::string error;
        EXPECT_TRUE(
            CNParseForm("form \"t\" 10 10\n"
                        "item 1 edit 0 0 1 1 \"Kosten\"\n"
                        "item 2 edit 0 0 1 1 \"KostenNull\"\n"
                        "item 3 edit 0 0 1 1 \"Betrag\"\n",
                        spec, error));
        LoadFormSpec(spec);
    }
    // Items 1 and 2 use the two helpers that refuse negative amounts; item 3 uses the ordinary one
    // for comparison and must still accept "-5".
    void DoDataExchange(CDataExchange* pDX) override {
        _TDX_BetragAbNull(pDX, 1, m_Kosten, GetFormData(), this);
        _TDX_BetragNullAbNull(pDX, 2, m_KostenNull, m_Getippt, GetFormData(), this);
        _TDX_Betrag(pDX, 3, m_Betrag, GetFormData(), this);
    }
    double m_Kosten = 10, m_KostenNull = 20, m_Betrag = 30;
    // An unsigned short here and a bool in ExchangeFormular: the helpers for typed zeros have to
    // work with either type of flag.
    unsigned short m_Getippt = 0;
};

TEST(Exchange, NegativeAmountsAreRefusedWhereNoEntryCanBeNegative) {
    const struct {
        int feld;
        const char* text;
        bool ok;
    } faelle[] = {{1, "-5", false}, {2, "-0,01", false}, {1, "0", true}, {2, "1.000,00", true}, {3, "-5", true}};
    for (const auto& c : faelle) {
        AbNullFormular f;
        f.UpdateData(FALSE);
        f.SetFormItemText(c.feld, c.text);
        // Run by hand first, because the failed item and its message are read from the exchange
        // object, while UpdateData hands back only success or failure. This exchange is not
        // committed, so the members are still unchanged when UpdateData runs below.
        CDataExchange dx(&f, TRUE);
        f.DoDataExchange(&dx);
        EXPECT_EQ(!dx.m_bFailed, c.ok) << c.feld << " " << c.text;
        if (!c.ok) {
            EXPECT_EQ(dx.m_idFailed, c.feld);
            EXPECT_EQ(dx.m_Meldung, "Die Eingabe „" + std::string(c.text) +
                                        "“ ist negativ. In diesem Feld sind nur Beträge ab 0 erlaubt. Der gespeicherte Wert bleibt "
                                        "unverändert.");
        }
        EXPECT_EQ(f.UpdateData(TRUE), c.ok);
        if (!c.ok) {
            // Only items 1 and 2 have refused rows, so choosing between these two members is
            // enough.
            EXPECT_DOUBLE_EQ(c.feld == 1 ? f.m_Kosten : f.m_KostenNull, c.feld == 1 ? 10 : 20) << "the member is kept";
            EXPECT_EQ(f.GetFormItemText(c.feld), c.text) << "the field keeps what was typed";
        }
    }
}

// An exchange handed values of its own run: a local of the exchange (gone when it commits) is
// refused by every helper, with the message and nothing written; a value the exchange holds
// takes the entry, and a write queued after it reads what was stored there.
struct KurzFall {
    const char* name;
    // Both the item the text is typed into and the one the failure must name.
    int id;
    const char* text;  // typed into the field
    // A plain function pointer, which works because the lambdas in the table capture nothing.
    void (*tausche)(CDataExchange*, CNFormBase*);
    friend void PrintTo(const KurzFall& f, std::ostream* os) { *os << f.name; }
};
// Each helper over a local of its own, as a form's exchange might hand it.
const KurzFall kKurzlebig[] = {
    {"Text", 5, "Neu",
     [](CDataExchange* dx, CNFormBase* f) {
         // Gone as soon as the lambda returns, yet the write would run only at Commit, into memory
         // no longer in use.
         PtString v;
         _TDX_Text(dx, 5, v, nullptr, f);
     }},
    {"Betrag", 1, "12,50",
     [](CDataExchange* dx, CNFormBase* f) {
         double v = 0;
         _TDX_Betrag(dx, 1, v, nullptr, f);
     }},
    {"BetragNull", 6, "0",
     [](CDataExchange* dx, CNFormBase* f) {
         double v = 0;
         unsigned short getippt = 0;
         _TDX_BetragNull(dx, 6, v, getippt, nullptr, f);
     }},
    {"Datum", 2, "1.1.2016",
     [](CDataExchange* dx, CNFormBase* f) {
         PtDate v;
         _TDX_Datum(dx, 2, v, nullptr, f);
     }},
    {"Zahl", 4, "7",
     [](CDataExchange* dx, CNFormBase* f) {
         int v = 0;
         _TDX_Integer(dx, 4, v, nullptr, f);
     }},
    {"Mark", 7, nullptr,
     [](CDataExchange* dx, CNFormBase* f) {
         CTDialogWert<unsigned short> v = 0;
         _TDX_Mark(dx, 7, v, kJaWort, nullptr, f);
     }},
    {"Wahl", 9, nullptr,
     [](CDataExchange* dx, CNFormBase* f) {
         int v = -1;
         _TDX_ComboBox(dx, 9, v, nullptr, f);
     }},
    {"JaNein", 7, nullptr,
     [](CDataExchange* dx, CNFormBase* f) {
         CTDialogWert<int> v = 0;
         // Takes both items of the yes/no pair; the failure is expected to name the first of them,
         // item 7.
         Bindung::TauscheJaNein(dx, *f, 7, 8, v);
     }},
};
class KurzlebigTest : public ::testing::TestWithParam<KurzFall> {};

KV_TEST_P(KurzlebigTest, ALocalOfTheExchangeIsRefusedNotWrittenAfterItsEnd) {
    const KurzFall& c = GetParam();
    ExchangeFormular f;
    f.UpdateData(FALSE);
    if (c.text) f.SetFormItemText(c.id, c.text);
    // Gives the rows without a text something to save: a set mark for item 7 and the second choice
    // for item 9.
    f.SetFormItemCheck(7, 1);
    f.SetListSel(9, 1);
    CDataExchange dx(&f, TRUE);
    // When this returns, the row's local has ended while the exchange lives on.
    c.tausche(&dx, &f);
    EXPECT_TRUE(dx.m_bFailed);
    EXPECT_EQ(dx.m_idFailed, c.id);
    EXPECT_EQ(dx.m_Meldung, "Interner Fehler: Die Eingabe in diesem Feld kann nicht übernommen werden. Es wurde nichts gespeichert.");
    // The refusal comes at the helper call itself: nothing is queued, so Commit has nothing to
    // write and reports failure.
    EXPECT_EQ(dx.PendingWrites(), 0u);
    EXPECT_FALSE(dx.Commit());
}
KV_INSTANTIATE_TEST_SUITE_P(Helfer, KurzlebigTest, kvtest::ValuesIn(kKurzlebig), [](const auto& info) { return info.param.name; });

TEST(Exchange, ValuesTheExchangeHoldsTakeTheEntryAndReachTheLaterWrite) {
    ExchangeFormular f;
    f.UpdateData(FALSE);
    f.SetFormItemText(5, "Finanzamt Mitte");
    f.SetFormItemText(1, "12,50");
    // Declared outside the block because the values held by the exchange end with it; the queued
    // write copies the results out here.
    std::string text;
    double betrag = 0;
    {
        CDataExchange dx(&f, TRUE);
        // As a form's exchange does it: a copy made for this exchange, handed on after the fields.
        [&] {
            // Halte puts the value into the exchange and returns a reference to it, so it is still
            // there at Commit, after the enclosing lambda has returned.
            PtString& t = dx.Halte(PtString("alt"));
            double& b = dx.Halte(0.0);
            _TDX_Text(&dx, 5, t, nullptr, &f);
            _TDX_Betrag(&dx, 1, b, nullptr, &f);
            // Queued after the two fields, so it must run after their writes; run earlier, it
            // would copy "alt" and 0. The pointers are copied into the closure, which keeps it
            // independent of the names t and b.
            dx.Write([&text, &betrag, pt = &t, pb = &b] {
                text = pt->Str();
                betrag = *pb;
            });
        }();
        ASSERT_TRUE(dx.Commit());
    }
    EXPECT_EQ(text, "Finanzamt Mitte");
    EXPECT_DOUBLE_EQ(betrag, 12.5);
    // The dialog's own members and locals of the frame that commits stay writable.
    PtString hier;
    CDataExchange dx(&f, TRUE);
    // One field feeds two targets in the same exchange, a local of this function and a member of
    // the dialog, and both must receive the entry.
    _TDX_Text(&dx, 5, hier, nullptr, &f);
    _TDX_Text(&dx, 5, f.m_Text, nullptr, &f);
    ASSERT_TRUE(dx.Commit());
    EXPECT_EQ(hier.Str(), "Finanzamt Mitte");
    EXPECT_EQ(f.m_Text.Str(), "Finanzamt Mitte");
}

TEST(Exchange, SaveWritesMarksTextsAndChoices) {
    // A yes/no pair on one word: yes, no, neither 0.
    const struct {
        int ja, nein;
        // The shared word before loading and after saving. In the row that goes from no to yes,
        // item 8 is unmarked and exchanged after item 7, and it must not clear the yes just taken.
        unsigned short vorher, nachher;
    } faelle[] = {
        {1, 0, 0, kJaWort},   {0, 1, 0, kNeinWort},       {0, 0, kJaWort, 0},
        {0, 0, kNeinWort, 0}, {1, 0, kNeinWort, kJaWort}, {0, 1, kJaWort, kNeinWort},
    };
    for (const auto& c : faelle) {
        ExchangeFormular f;
        f.m_JaNein = c.vorher;
        f.UpdateData(FALSE);
        f.SetFormItemCheck(7, c.ja);
        f.SetFormItemCheck(8, c.nein);
        f.SetFormItemText(2, "1.1.2016");
        f.SetFormItemText(5, "Straße 1");
        f.SetListSel(9, 1);
        ASSERT_TRUE(f.UpdateData(TRUE));
        EXPECT_EQ(f.m_JaNein, c.nachher) << c.ja << c.nein << c.vorher;
        EXPECT_EQ(f.m_Datum, PtDate(2016, 1, 1));
        // Compares the characters; EXPECT_EQ on C strings would compare addresses.
        EXPECT_STREQ(f.m_Text.StrGet(), "Straße 1");
        EXPECT_EQ(f.m_Wahl, 1);
    }
}

}  // namespace
