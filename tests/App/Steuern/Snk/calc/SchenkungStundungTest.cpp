// The deferral of § 25 ErbStG a.F. and the due-date section, worked by hand: a child (class I,
// allowance 205.000, § 16 Abs. 1 Nr. 2 ErbStG 1997), gifts in 2008; the tax with the burdens
// (not deductible, § 25 Abs. 1 Satz 1) less the tax without them is deferred; its redemption is
// each person's share at its present-value factor (§ 25 Abs. 1 Satz 3, § 12 Abs. 3 BewG).
#include <gtest/gtest.h>

#include "PalvornCalcStufen.h"
#include "Tabellentest.h"

using palvorncalc::SchenkungEingabe;
using palvorncalc::Stundungslast;

namespace {

struct StundungFall {
    const char* name;
    double grundstueck;
    // Each burden holds its label, capital value and present-value factor; a fourth value of false
    // marks an indefinite duration, for which the factor stays 0.
    std::vector<Stundungslast> lasten;
    // The answer on paying the redemption at once, as the stored word: 1 yes, 16 no, 0 nothing
    // entered.
    int antwort;
    // The due amount is the full tax less the deferred part; with answer 1 the redemption is
    // added, as in 10.450 + 20.280 = 30.730.
    double gestundet, abloesung, faellig;
    // Fragments that must occur in the hints; an empty list demands none but does not forbid
    // others.
    std::vector<std::string> hinweise;
    const char* rechnung;
    friend void PrintTo(const StundungFall& f, std::ostream* os) { *os << f.name; }
};

// Both texts are only parts of the hints and are searched as substrings, so the wording around
// them may change without breaking the cases.
const char* kInfo = "nur zur Information ausgewiesen";
const char* kUnbestimmt = "In Fällen mit unbestimmter Laufzeit";

// The first two cases differ only in the answer, which isolates its effect: deferral and
// redemption stay equal and only the due amount moves.
const StundungFall kStundungsFaelle[] = {
    {"SchenkerEinePerson",
     500000,
     {{"Kapitalwert 'Nießbrauch' Schenker", 200000, 0.6}},
     0,
     33800,
     20280,
     10450,
     {},
     "500.000 - 205.000 = 295.000 x 15 % = 44.250; without: 300.000 - 205.000 = 95.000 x 11 % = 10.450; deferred 33.800; "
     "33.800 x 0,6 = 20.280; due 44.250 - 33.800"},
    {"AbloesungSofortGezahlt",
     500000,
     {{"Kapitalwert 'Nießbrauch' Schenker", 200000, 0.6}},
     1,
     33800,
     20280,
     30730,
     {},
     "as before; the redemption paid at once: 10.450 + 20.280"},
    {"SchenkerUndEhegatte",
     500000,
     {{"Kapitalwert 'Nießbrauch' Schenker", 120000, 0.5}, {"Kapitalwert 'Nießbrauch' Ehegatte des Schenkers", 80000, 0.7}},
     16,
     33800,
     19604,
     10450,
     {kInfo},
     "deferred 33.800 as before; shares 120/200 = 20.280 x 0,5 = 10.140 and 80/200 = 13.520 x 0,7 = 9.464: 19.604"},
    {"FreibetragDecktNetto",
     300000,
     {{"Kapitalwert 'Wohnrecht' Schenker", 150000, 0.8}},
     1,
     10450,
     8360,
     8360,
     {},
     "300.000 - 205.000 = 95.000 x 11 % = 10.450; net 300.000 - 150.000 - 205.000 < 0: no tax; all deferred; 10.450 x 0,8 = 8.360"},
    {"UnbestimmteLaufzeit",
     500000,
     {{"Kapitalwert 'Rente' Schenker", 200000, 0, false}},
     0,
     33800,
     0,
     10450,
     {kUnbestimmt},
     "no present value for a burden of indefinite duration: the hint; the deferral stands"},
    {"HaerteausgleichImNettoerwerb",
     458000,
     {{"Kapitalwert 'Nießbrauch' Schenker", 200000, 0.6}},
     0,
     23690,
     14214,
     4140,
     {},
     "458.000 - 205.000 = 253.000 x 11 % = 27.830 (hardship 3.640 + 50 % x 201.000 is more); without: 458.000 - 200.000 - "
     "205.000 = 53.000 just above 52.000: 7 % x 52.000 = 3.640 + 50 % x 1.000 = 4.140 (§ 19 Abs. 3, 11 % x 53.000 = 5.830 "
     "more); deferred 23.690; 23.690 x 0,6 = 14.214"},
};

class SchenkungStundung : public ::testing::TestWithParam<StundungFall> {};

// Label and amount must match in the same row, at any depth of the sheet. The label is compared
// whole, so even a trailing blank counts.
bool HatStundungsZeile(const std::vector<steuercalc::Blattzeile>& zeilen, const std::string& text, double betrag) {
    for (const auto& z : zeilen) {
        if (z.Beschriftung() == text)
            for (const auto& c : z.zellen)
                if (c.art == steuercalc::Zelle::Art::Betrag && std::abs(c.wert - betrag) < 0.005) return true;
        // Child rows are searched also below a row whose label fits but whose amount does not.
        if (HatStundungsZeile(z.unter, text, betrag)) return true;
    }
    return false;
}

// One computation per case feeds all checks: the deferral and redemption are read from the result,
// the due amount from the printed sheet, and the hints from their own list.
KV_TEST_P(SchenkungStundung, GestundetAbloesungFaellig) {
    const StundungFall& f = GetParam();
    SchenkungEingabe e;
    e.datum = PtDate(2008, 3, 1);
    e.verwandtschaft = 1;
    e.vermoegen.push_back({"Grundstück", f.grundstueck, 0});
    e.stundungslasten = f.lasten;
    // Goes through the same kind of reading as a stored answer instead of setting yes or no
    // directly, so the words 0, 1 and 16 are tested too.
    e.ablosung = benvar::JaNein::Lies(benvar::JaNein::Lesart::Wort, f.antwort);  // the stored word of the return
    const auto r = palvorncalc::Schenkungsteuer(e);
    SCOPED_TRACE(f.rechnung);
    EXPECT_DOUBLE_EQ(r.gestundet, f.gestundet);
    EXPECT_DOUBLE_EQ(r.abloesung, f.abloesung);
    EXPECT_TRUE(HatStundungsZeile(r.zeilen, "fälliger Betrag", f.faellig));
    // The sheet prints the deferral as a deduction, hence the minus sign; the result field above
    // holds it as a positive amount.
    EXPECT_TRUE(HatStundungsZeile(r.zeilen, "- gestundeter Betrag", -f.gestundet));
    std::string hinweise;
    // The line break keeps neighbouring hints apart, so a fragment cannot match across two of
    // them.
    for (const auto& h : r.hinweise) hinweise += h.Beschriftung() + "\n";
    for (const std::string& h : f.hinweise) EXPECT_NE(hinweise.find(h), std::string::npos) << hinweise;
    // The redemption block is for information only when the redemption was refused (16).
    if (f.antwort == 0 || f.antwort == 1) {
        EXPECT_EQ(hinweise.find(kInfo), std::string::npos);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungStundung, kvtest::ValuesIn(kStundungsFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

// The tax on the net acquisition just above a band limit: the working of § 19 Abs. 3 ErbStG stands
// in the deferral section, before the tax it gives (worked in "HaerteausgleichImNettoerwerb").
TEST(SchenkungStundungHaerte, ZeilenImAbschnitt) {
    // The same gift as the table case, with the redemption answer left at its default; here the
    // position of the rows matters, not only their amounts.
    SchenkungEingabe e;
    e.datum = PtDate(2008, 3, 1);
    e.verwandtschaft = 1;
    e.vermoegen.push_back({"Grundstück", 458000, 0});
    e.stundungslasten.push_back({"Kapitalwert 'Nießbrauch' Schenker", 200000, 0.6});
    const auto r = palvorncalc::Schenkungsteuer(e);
    // The row count stands for "not found". The assertion after the loop stops the test in that
    // case, before the sheet is split at this index.
    size_t abschnitt = r.zeilen.size();
    for (size_t i = 0; i < r.zeilen.size(); ++i)
        if (r.zeilen[i].Beschriftung().find("Erläuterung zur Stundung gemäß § 25 ErbStG") != std::string::npos) abschnitt = i;
    ASSERT_LT(abschnitt, r.zeilen.size());
    // The split is by top-level rows; the heading itself and everything after it, with child rows,
    // belong to this half.
    const std::vector<steuercalc::Blattzeile> danach(r.zeilen.begin() + static_cast<long>(abschnitt), r.zeilen.end());
    const std::vector<steuercalc::Blattzeile> davor(r.zeilen.begin(), r.zeilen.begin() + static_cast<long>(abschnitt));
    // The rows lead from the band limit to the tax: 53.000 - 52.000 = 1.000, half of it 500, 3.640
    // + 500 = 4.140, which is 7,81 % of 53.000. The last row takes that tax off with a minus sign.
    const std::pair<const char*, double> zeilen[] = {{"Letztvorhergehende Wertgrenze", 52000},
                                                     {"übersteigender Betrag", 1000},
                                                     {"Steuer bei der letztvorhergehenden Wertgrenze ", 3640},
                                                     {"50 % des die Wertgrenze übersteigenden Betrags", 500},
                                                     {"Steuer nach Härteausgleich 7,81 %", 4140},
                                                     {"- hierauf entfallende Steuer", -4140}};
    for (const auto& [text, betrag] : zeilen) {
        EXPECT_TRUE(HatStundungsZeile(danach, text, betrag)) << text;
        // Searching the first half as well proves that the working belongs to the net acquisition
        // and was not printed for the gift of 253.000 after allowance.
        EXPECT_FALSE(HatStundungsZeile(davor, text, betrag)) << text << ": the tax of the whole gift has no hardship relief";
    }
}

// From 2009 § 25 no longer holds (§ 37 Abs. 2 ErbStG): no deferral section, the whole tax is due.
TEST(SchenkungStundungAb2009, KeinAbschnitt) {
    // The first day of the new law, with a burden entered all the same, so the missing deferral
    // comes from the date and not from a lack of input.
    SchenkungEingabe e;
    e.datum = PtDate(2009, 1, 1);
    e.verwandtschaft = 1;
    e.vermoegen.push_back({"Grundstück", 500000, 0});
    e.stundungslasten.push_back({"Kapitalwert 'Nießbrauch' Schenker", 200000, 0.6});
    const auto r = palvorncalc::Schenkungsteuer(e);
    EXPECT_DOUBLE_EQ(r.gestundet, 0);
    // Amount and label are matched together, so this excludes a deferral row showing zero; the
    // check above covers the amount itself.
    EXPECT_FALSE(HatStundungsZeile(r.zeilen, "- gestundeter Betrag", 0));
    // 500.000 - 400.000 = 100.000 x 11 % = 11.000 (§ 19 Abs. 1 ErbStG 2009, class I).
    EXPECT_TRUE(HatStundungsZeile(r.zeilen, "fälliger Betrag", 11000));
}

}  // namespace
