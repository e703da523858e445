// What the recipient of a gift owes tied to no single asset (a debt taken over, a payment to a
// sibling for the whole gift) is spread over the assets of the gift for gifts after 28.12.2020:
// § 10 Abs. 6 Sätze 5 bis 10 ErbStG (ErbStG as of November 2018, § 37 Abs. 18 in
// ErbStG as of June 2026), from 2025 § 10 Abs. 6a Sätze 3 bis 8 (ErbStG as of June 2026,
// § 37 Abs. 21). The part on the exempt family home is not deductible (Satz 9 / 6a Satz 7), the
// part on the favoured assets only in the ratio after / before the relief (Satz 10 / 6a Satz 8);
// the sheet adds the part not deductible back. Before 29.12.2020 the owed amount is deducted whole.
// Worked by hand beside each case.
#include <gtest/gtest.h>

#include <cmath>

#include "PalvornCalcStufen.h"
#include "Tabellentest.h"

using palvorncalc::SchenkungEingabe;
using palvorncalc::SchenkungErgebnis;
using steuercalc::Schuldengruppe;

namespace {

std::string AufteilungsZeilen(const std::vector<steuercalc::Blattzeile>& zeilen) {
    std::string s;
    for (const auto& z : zeilen) {
        s += z.Beschriftung();
        for (const auto& c : z.zellen)
            if (!c.Darstellung().empty()) s += " | " + c.Darstellung();
        s += "\n";
        s += AufteilungsZeilen(z.unter);
    }
    return s;
}

struct AufteilungsFall {
    const char* name;
    PtDate datum;
    bool heim;               // else: the business gift
    double hinzu;            // the part not deductible added back, by hand
    const char* vorschrift;  // "" the earlier rule
    double steuer;           // by hand
    const char* rechnung;
    friend void PrintTo(const AufteilungsFall& f, std::ostream* os) { *os << f.name; }
};

const char* const kAufteilung2020 = "§ 10 Abs. 6 S. 5-10 ErbStG";
const char* const kAufteilung2025 = "§ 10 Abs. 6a S. 3-8 ErbStG";
const AufteilungsFall kAufteilungsfaelle[] = {
    {"HeimAm28Dezember2020", PtDate(2020, 12, 28), true, 0, "", 0,
     "1.200.000 − 120.000 − 600.000 = 480.000 below the spouse's allowance of 500.000: no tax"},
    {"HeimAm1Maerz2021", PtDate(2021, 3, 1), true, 60000, kAufteilung2020, 2800,
     "home 600.000 / 1.200.000 = 50 % of 120.000 = 60.000, exempt whole: added back; 480.000 + 60.000 = 540.000 − 500.000 = 40.000 × "
     "7 % = 2.800"},
    {"HeimAm1Januar2025", PtDate(2025, 1, 1), true, 60000, kAufteilung2025, 2800, "as 2021, cited as § 10 Abs. 6a"},
    {"BetriebAm28Dezember2020", PtDate(2020, 12, 28), false, 0, "", 327750,
     "4.000.000 − 100.000 − 1.775.000 = 2.125.000 − 400.000 = 1.725.000 × 19 % = 327.750"},
    {"BetriebAm1Maerz2021", PtDate(2021, 3, 1), false, 44375, kAufteilung2020, 336167,
     "business 2.000.000 / 4.000.000 = 50 % of 100.000 = 50.000 × 88,75 % = 44.375; 2.125.000 + 44.375 − 400.000 = 1.769.375 → "
     "1.769.300 × 19 % = 336.167"},
    {"BetriebAm1Januar2025", PtDate(2025, 1, 1), false, 44375, kAufteilung2025, 336167, "as 2021, cited as § 10 Abs. 6a"},
};

// A spouse is given the family home (600.000, exempt whole under § 13 Abs. 1 Nr. 4a) and 600.000
// in cash and takes over a debt of 120.000 of the donor tied to neither. Or a child is given a
// business (2.000.000, favoured whole: relief 85 % = 1.700.000, deduction amount 150.000 −
// (300.000 − 150.000) / 2 = 75.000, after / before = 225.000 / 2.000.000 = 11,25 %) and 2.000.000 in
// cash and takes over 100.000.
SchenkungEingabe AufteilungsGabe(const AufteilungsFall& f) {
    SchenkungEingabe e;
    e.datum = f.datum;
    if (f.heim) {
        e.verwandtschaft = 0;
        e.vermoegen.push_back({"Einfamilienhaus Bonn", 600000, 0});
        e.vermoegen.push_back({"Bargeld", 600000, 0});
        e.verbindlichkeiten = 120000;
        e.schuldenOhneZusammenhang = 120000;
        e.grundbesitz.push_back({"Erwerb gem. § 13 Abs. 1 Nr. 4a ErbStG (Familienwohnheim)", 600000, {}});
        e.aufteilung.push_back({Schuldengruppe::Familienheim, 600000, 0, 1});
    } else {
        e.verwandtschaft = 1;
        e.vermoegen.push_back({"Betriebsvermögen", 2000000, 0});
        e.vermoegen.push_back({"Bargeld", 2000000, 0});
        e.verbindlichkeiten = 100000;
        e.schuldenOhneZusammenhang = 100000;
        e.produktiv = 2000000;
        e.abzug13a = 1775000;
        e.aufteilung.push_back({Schuldengruppe::Beguenstigt, 2000000, 0, 0.8875});
    }
    return e;
}

class SchenkungSchuldenaufteilung : public testing::TestWithParam<AufteilungsFall> {};

KV_TEST_P(SchenkungSchuldenaufteilung, TeilAufBefreitemVermoegenWirdHinzugerechnet) {
    const AufteilungsFall& f = GetParam();
    SCOPED_TRACE(f.rechnung);
    const SchenkungErgebnis r = palvorncalc::Schenkungsteuer(AufteilungsGabe(f));
    const std::string zeilen = AufteilungsZeilen(r.zeilen);
    const std::string hinzu = "+ nicht abzugsfähiger Schuldenteil (" + std::string(f.vorschrift) + ")";
    if (f.hinzu != 0) {
        EXPECT_NE(zeilen.find(hinzu), std::string::npos) << zeilen;
        EXPECT_NE(zeilen.find("Nicht zugeordnete Schulden (" + std::string(f.vorschrift) + ")"), std::string::npos) << zeilen;
    } else {
        EXPECT_EQ(zeilen.find("Nicht zugeordnete Schulden"), std::string::npos) << zeilen;
    }
    const double basis = f.heim ? 1200000 - 120000 - 600000 : 4000000 - 100000 - 1775000;
    EXPECT_DOUBLE_EQ(r.bereicherung, basis + f.hinzu) << zeilen;
    EXPECT_DOUBLE_EQ(r.steuer, f.steuer) << zeilen;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungSchuldenaufteilung, kvtest::ValuesIn(kAufteilungsfaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
