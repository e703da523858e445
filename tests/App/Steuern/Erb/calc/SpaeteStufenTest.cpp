// The late stages of the inheritance run on their input structs: the personal allowance (§ 16
// ErbStG with § 10 Abs. 2), the pension allowance (§ 17), the scan of earlier acquisitions with
// the fictitious tax and the floor (§ 14), the credits (§§ 14, 21, 22), the liabilities, legacies
// and exemptions (§§ 10, 13 Abs. 1). Each case carries its working from the law; the amounts are
// checked, not the labels.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "Anrechnung.h"
#include "ERBErben.h"
#include "Freibetraege.h"
#include "QuemCalcGGW.h"
#include "QuemCalcSchuldenStufen.h"
#include "StufenTestHilfe.h"
#include "Tabellentest.h"
#include "Vorerwerb.h"
#include "law/ErbStBetraege.h"

using steuercalc::BlattText;
using stufentest::HatHinweis;
using stufentest::Tag;

namespace {

// ---- § 16 ErbStG ------------------------------------------------------------------------------
struct SpaeterFreibetragFall {
    const char* name;
    int verwandtschaft;  // the acquirer's relation: the allowance comes from the law table
    // Which rule cuts the allowance for foreign assets. With Keine the ausland value plays no part
    // in the expected figures; with Ab2017 the allowance shrinks by ausland / (ausland + erwerb).
    steuercalc::BeschraenkteFreibetragsregel regel;
    double erwerb, ausland;
    // The acquirer's tax is borne by someone else, so it counts as a further acquisition.
    bool getragen;
    // Expected results: the tax added, the acquisition including that tax, the allowance actually
    // used and what stays taxable.
    double getrageneSteuer, erwerbInsgesamt, freibetrag, rest;
    const char* rechnung;
    // GoogleTest finds this friend by argument-dependent lookup and prints the case name on a
    // failure instead of the raw bytes of the struct.
    friend void PrintTo(const SpaeterFreibetragFall& f, std::ostream* os) { *os << f.name; }
};

class PersoenlicherFreibetragStufe : public ::testing::TestWithParam<SpaeterFreibetragFall> {};

// Runs the allowance stage once per row. The class is fixed at 1, so a new row needs a relation of
// class I; another relation would take its allowance from the table but still be taxed as class I.
KV_TEST_P(PersoenlicherFreibetragStufe, AllowanceTaken) {
    const SpaeterFreibetragFall& f = GetParam();
    steuercalc::PersoenlicherFreibetragEingabe in;
    in.stichtag = Tag(2020, 6, 30);
    // The bracket limits and the allowance are both looked up by in.stichtag, so the date has to
    // be set before them.
    in.wertgrenzen = erbst::WaehleWertgrenzen(in.stichtag);
    in.klasse = 1;
    in.erwerb = f.erwerb;
    in.freibetrag = erbst::GetFreibetrag(in.stichtag, f.verwandtschaft);
    in.regel = f.regel;
    in.auslandsvermoegen = f.ausland;
    // Both flags follow the one column: the rows cover tax borne in full or not at all, not a part
    // of it.
    in.getragen = in.getragenKomplett = f.getragen;
    const steuercalc::PersoenlicherFreibetragErgebnis r = steuercalc::PersoenlicherFreibetrag(in);
    // Half a cent of tolerance absorbs floating-point noise but still catches an amount that is
    // wrong by one cent.
    EXPECT_NEAR(r.getrageneSteuer, f.getrageneSteuer, 0.005) << f.rechnung;
    EXPECT_NEAR(r.erwerbInsgesamt, f.erwerbInsgesamt, 0.005) << f.rechnung;
    EXPECT_NEAR(r.freibetrag, f.freibetrag, 0.005) << f.rechnung;
    EXPECT_NEAR(r.erwerb, f.rest, 0.005) << f.rechnung;
}

// The last row fixes that the borne tax is worked out once: 11 % on the 100.000 left before the
// addition gives 11.000, and the 111.000 that result are not taxed again to raise the addition.
// The second row keeps the allowance from exceeding the acquisition, so the remainder ends at 0
// and not at -150.000.
const SpaeterFreibetragFall kFreibetrag[] = {
    {"KindKlasseI", ERBErben::kKind, steuercalc::BeschraenkteFreibetragsregel::Keine, 1000000, 0, false, 0, 1000000, 400000, 600000,
     "§ 16 Abs. 1 Nr. 2 ErbStG: child 400.000; 1.000.000 - 400.000 = 600.000"},
    {"FreibetragNurBisErwerb", ERBErben::kKind, steuercalc::BeschraenkteFreibetragsregel::Keine, 250000, 0, false, 0, 250000, 250000, 0,
     "the allowance is used up to the acquisition of 250.000 only"},
    {"Beschraenkt2017", ERBErben::kKind, steuercalc::BeschraenkteFreibetragsregel::Ab2017, 600000, 200000, false, 0, 600000, 300000, 300000,
     "§ 16 Abs. 2 ErbStG 2017: 400.000 - 400.000 x 200.000 / (200.000 + 600.000) = 300.000; 600.000 - 300.000 = 300.000"},
    {"GetrageneSteuer", ERBErben::kKind, steuercalc::BeschraenkteFreibetragsregel::Keine, 500000, 0, true, 11000, 511000, 400000, 111000,
     "§ 10 Abs. 2: 500.000 - 400.000 = 100.000 at 11 % (class I up to 300.000) = 11.000 added: 511.000 - 400.000 = 111.000"},
};
// The lambda names the test after the row. GoogleTest wants such names unique within the suite and
// made of letters, digits and underscores, which a new row has to respect.
KV_INSTANTIATE_TEST_SUITE_P(Faelle, PersoenlicherFreibetragStufe, kvtest::ValuesIn(kFreibetrag),
                            [](const auto& i) { return std::string(i.param.name); });

// ---- § 17 ErbStG ------------------------------------------------------------------------------
struct VersorgungFall {
    const char* name;
    // The row holds the key into the law table, not the amount, so the case also covers the
    // lookup: P17KindBis15 has to yield the 30.700 its working starts from.
    law::Groesse hoechst;  // the maximum of § 17 by relation and age, from the law table
    double kapitalwert;
    bool beschraenkt;
    double erwerb;
    // The allowance found and the allowance deducted are separate results: under limited liability
    // the first can be 200.000 while the second is 0.
    double freibetrag, abgezogen, rest;
    const char* rechnung;
    friend void PrintTo(const VersorgungFall& f, std::ostream* os) { *os << f.name; }
};

class VersorgungsfreibetragStufe : public ::testing::TestWithParam<VersorgungFall> {};

// Takes the statutory maximum from the table, then lets the stage subtract the capital value of
// the pension and deduct the rest from the acquisition.
KV_TEST_P(VersorgungsfreibetragStufe, PensionAllowance) {
    const VersorgungFall& f = GetParam();
    const law::TableValue hoechst = law::Gesetzesbetrag(f.hoechst, {2020, 6, 30}, true);
    // A missing table value ends the test here with the table's own message; otherwise the amounts
    // below would be compared against a maximum that was never found.
    ASSERT_TRUE(hoechst.found) << hoechst.missing;
    steuercalc::VersorgungsfreibetragEingabe in;
    in.hoechstbetrag = hoechst.value;
    // The stage takes a list of capital values; the rows use one pension each.
    in.kapitalwerte = {f.kapitalwert};
    in.beschraenkt = f.beschraenkt;
    in.erwerb = f.erwerb;
    const steuercalc::VersorgungsfreibetragErgebnis r = steuercalc::Versorgungsfreibetrag(in);
    EXPECT_NEAR(r.freibetrag, f.freibetrag, 0.005) << f.rechnung;
    EXPECT_NEAR(r.abgezogen, f.abgezogen, 0.005) << f.rechnung;
    EXPECT_NEAR(r.erwerb, f.rest, 0.005) << f.rechnung;
    // Compared for equality, so the hint is also required to be absent: it belongs only to a case
    // where an allowance existed and limited liability withheld it. The first two rows therefore
    // fail if it shows up.
    EXPECT_EQ(HatHinweis(r, BlattText::KeinVersorgungsfreibetragBeschraenkt), f.beschraenkt && f.freibetrag != 0);
}

// In the first row the remainder is rounded, not the allowance: 60.055 - 20.700 = 39.355 becomes
// 39.300, while 20.700 stays as deducted. In the second the pension exceeds the maximum by 44.000,
// and the allowance stops at 0 instead of adding that to the acquisition.
const VersorgungFall kVersorgung[] = {
    {"KindZwoelfJahre", law::Groesse::P17KindBis15, 10000, false, 60055, 20700, 20700, 39300,
     "§ 17 Abs. 2 Nr. 1 c ErbStG: child of 12 years 30.700 - orphan's pension 10.000 = 20.700; 60.055 - 20.700 = 39.355, "
     "§ 10 Abs. 1 Satz 6 down to 39.300"},
    {"EhegatteRenteHoeher", law::Groesse::P17Ehegatte, 300000, false, 100000, 0, 0, 100000,
     "§ 17 Abs. 1: 256.000 - 300.000 < 0: no allowance; 100.000 stays"},
    {"Beschraenkt", law::Groesse::P17Ehegatte, 56000, true, 100000, 200000, 0, 100000,
     "256.000 - 56.000 = 200.000, but none under limited liability (§ 2 Abs. 1 Nr. 3 ErbStG): a hint"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, VersorgungsfreibetragStufe, kvtest::ValuesIn(kVersorgung),
                            [](const auto& i) { return std::string(i.param.name); });

// ---- § 14 ErbStG ------------------------------------------------------------------------------
steuercalc::FruehererErwerb Frueher(int y, int m, int d, double wert, double freibetrag, double steuer) {
    // Builds one earlier acquisition from its date, its tax value, the allowance used then and the
    // tax paid then, in that order. Whatever else the struct holds keeps its default.
    steuercalc::FruehererErwerb f;
    f.datum = PtDate(y, m, d);
    f.steuerwert = wert;
    f.freibetrag = freibetrag;
    f.steuerBezahlt = steuer;
    return f;
}

TEST(VorerwerbStufe, ScanKeepsTheTenYears) {
    // Taxation date 30.06.2020: the ten years reach back to 30.06.2010 (§ 14 Abs. 1 Satz 1 ErbStG).
    steuercalc::VorerwerbEingabe in;
    in.stichtag = PtDate(2020, 6, 30);
    in.klasse = 1;
    // The entries are deliberately not in date order, and the negative one of 2012 lies inside the
    // ten years, so it can only be dropped for its sign and not for its date.
    in.erwerbe = {Frueher(2015, 3, 1, 300000, 300000, 0), Frueher(2009, 6, 1, 50000, 50000, 0), Frueher(2012, 1, 1, -1000, 0, 0),
                  Frueher(2011, 5, 5, 20000, 20000, 0)};
    const steuercalc::VorerwerbErgebnis r = steuercalc::Vorerwerbe(in);
    // The count includes the entry of 2009 although it is too old: anzahl covers what was
    // accepted, status only what lies within the period.
    EXPECT_EQ(r.anzahl, 3);  // the negative one is left out (Satz 5)
    EXPECT_TRUE(HatHinweis(r, BlattText::NegativerVorerwerb));
    EXPECT_EQ(r.status, 2);                           // two inside the ten years
    EXPECT_DOUBLE_EQ(r.wert, 320000);                 // 300.000 + 20.000
    EXPECT_DOUBLE_EQ(r.ausserhalbSteuerwert, 50000);  // 2009 is outside
    // The allowance goes by date and not by position: the last entry in the list is from 2011 with
    // 20.000, yet the 300.000 of 2015 are expected. The allowances are not added up either, which
    // would give 320.000.
    EXPECT_DOUBLE_EQ(r.freibetrag, 300000);           // of the latest inside
}

// One chain of earlier and present acquisition. The expected columns follow the order of the
// stages: fictitious tax, creditable tax, tax on the total, tax on the last acquisition alone, tax
// after the credit.
struct FiktivFall {
    const char* name;
    erbst::Stichtag tag;
    bool optionsrecht;
    int klasse;
    steuercalc::FruehererErwerb frueher;
    double freibetragJetzt;
    // Already includes the earlier acquisition: 100.000 earlier plus 100.000 now less the
    // allowance of 20.000 is entered as 180.000.
    double jetzt;  // the taxable total acquisition after the allowance
    // steuerAllein is compared only in rows with begrenzt set; the others carry 0 there as a
    // filler, even where their working names an amount.
    double fiktiveSteuer, anrechenbar, steuerGesamt, steuerAllein, endSteuer;
    bool begrenzt;
    const char* rechnung;
    friend void PrintTo(const FiktivFall& f, std::ostream* os) { *os << f.name; }
};

class FiktiveSteuerStufe : public ::testing::TestWithParam<FiktivFall> {};

// Sends one case through four stages in the order of the calculation: the scan, the fictitious
// tax, the floor and the credit. Each takes over the result of the one before, so an early
// deviation also shows in the final tax.
KV_TEST_P(FiktiveSteuerStufe, CreditAndFloor) {
    const FiktivFall& f = GetParam();
    steuercalc::VorerwerbEingabe scan;
    scan.stichtag = f.tag.datum;
    scan.klasse = f.klasse;
    // The one earlier acquisition has to lie within ten years of the row's date, or the scan would
    // not count it towards the fictitious tax.
    scan.erwerbe = {f.frueher};
    steuercalc::FiktiveSteuerEingabe in;
    in.stichtag = f.tag;
    in.wertgrenzen = erbst::WaehleWertgrenzen(f.tag);
    in.optionsrecht = f.optionsrecht;
    in.klasse = f.klasse;
    in.vorerwerb = steuercalc::Vorerwerbe(scan);
    in.freibetragJetzt = f.freibetragJetzt;
    const steuercalc::FiktiveSteuerErgebnis r = steuercalc::FiktiveSteuer(in);
    EXPECT_NEAR(r.fiktiveSteuer, f.fiktiveSteuer, 0.01) << f.rechnung;
    EXPECT_NEAR(r.vorerwerbSteuer, f.anrechenbar, 0.01) << f.rechnung;

    // The tax on the total and the floor of § 14 Abs. 1 Satz 4.
    const double gesamt = steuercalc::TarifSteuer(f.tag, in.wertgrenzen, f.jetzt, f.klasse);
    EXPECT_NEAR(gesamt, f.steuerGesamt, 0.01) << f.rechnung;
    steuercalc::MindeststeuerEingabe m;
    m.stichtag = f.tag;
    m.wertgrenzen = in.wertgrenzen;
    m.optionsrecht = f.optionsrecht;
    m.vorerwerbe = 1;
    // The floor starts from the creditable tax, which can be the higher tax paid, and not from the
    // fictitious tax: 24.000 and not 13.750 in the sibling case.
    m.vorerwerbSteuer = r.vorerwerbSteuer;
    m.steuer = gesamt;
    m.klasse = f.klasse;
    // The row gives the amount after the allowance, but this stage wants it before: 180.000 +
    // 20.000 = 200.000. From that it can take off the earlier value and the allowance to reach the
    // last acquisition alone, 200.000 - 100.000 - 20.000 = 80.000.
    m.erwerbInsgesamt = f.jetzt + f.freibetragJetzt;
    m.vorerwerbWert = f.frueher.steuerwert;
    m.freibetrag = f.freibetragJetzt;
    const steuercalc::MindeststeuerErgebnis g = steuercalc::MindeststeuerLetzterErwerb(m);
    EXPECT_EQ(g.begrenzt, f.begrenzt) << f.rechnung;
    if (f.begrenzt) {
        EXPECT_NEAR(g.steuerAllein, f.steuerAllein, 0.01) << f.rechnung;
    }

    steuercalc::AnrechnungEingabe a;
    a.stichtag = f.tag;
    a.steuer = gesamt;
    a.vorerwerbe = true;
    // The credit must come from the floor stage (g) and not from the fictitious stage (r). In the
    // sibling case g has cut it from 24.000 to 22.250, so 36.000 - 22.250 = 13.750 remain; with
    // r's value the tax would be 12.000 and fall below the floor.
    a.vorerwerbSteuer = g.vorerwerbSteuer;
    const steuercalc::AnrechnungErgebnis e = steuercalc::Anrechnung(a);
    EXPECT_NEAR(e.steuer, f.endSteuer, 0.01) << f.rechnung;
}

// The rows separate the sources of the credit: nothing to credit, paid equal to fictitious, paid
// higher and then cut by the floor, and the older law, where the fictitious 10.450 count although
// 12.000 were paid. Only the sibling row reaches the floor.
const FiktivFall kFiktiv[] = {
    {"Kind300000Plus200000", Tag(2020, 6, 30), true, 1, Frueher(2015, 3, 1, 300000, 300000, 0), 400000, 100000, 0, 0, 11000, 0, 11000,
     false,
     "earlier 300.000 less the allowance used then 300.000 = 0: fictitious tax 0, paid 0; now 300.000 + 200.000 - 400.000 = "
     "100.000 at 11 % = 11.000, nothing to credit"},
    {"FremderKlasseIII", Tag(2020, 6, 30), true, 3, Frueher(2015, 3, 1, 100000, 20000, 24000), 20000, 180000, 24000, 24000, 54000, 0, 30000,
     false,
     "class III 30 %: fictitious (100.000 - 20.000) x 30 % = 24.000 = paid; total 200.000 - 20.000 = 180.000 x 30 % = 54.000; "
     "alone 80.000 x 30 % = 24.000, so at most 30.000 credit: 24.000 stays; 54.000 - 24.000 = 30.000"},
    {"GeschwisterMindeststeuer", Tag(2015, 6, 30), true, 2, Frueher(2009, 9, 1, 100000, 20000, 24000), 20000, 180000, 13750, 24000, 36000,
     13750, 13750, true,
     "class II since 2010: fictitious 80.000 at 20 % = 16.000, § 19 Abs. 3: 75.000 x 15 % + 5.000 / 2 = 13.750; paid 24.000 (2009: "
     "30 %) is higher (Satz 3); total 180.000 at 20 % = 36.000; alone 80.000 = 13.750, so the credit is at most 36.000 - 13.750 = "
     "22.250 (Satz 4): tax 13.750"},
    {"AltesRechtNurFiktiv", Tag(2008, 6, 30), false, 1, Frueher(2005, 3, 1, 300000, 205000, 12000), 205000, 195000, 10450, 10450, 21450, 0,
     11000, false,
     "ErbStG 2002-2008, child 205.000: fictitious 300.000 - 205.000 = 95.000 at 11 % = 10.450; before the ErbStRG only that is "
     "credited, not the 12.000 paid (§ 14 Abs. 1 Satz 2 a.F.); total 195.000 at 11 % = 21.450; no floor before 2009: 11.000"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, FiktiveSteuerStufe, kvtest::ValuesIn(kFiktiv), [](const auto& i) { return std::string(i.param.name); });

TEST(FiktiveSteuerStufe, OlderLawNamesTheHigherTaxPaid) {
    steuercalc::VorerwerbEingabe scan;
    scan.stichtag = PtDate(2008, 6, 30);
    scan.erwerbe = {Frueher(2005, 3, 1, 300000, 205000, 12000)};
    steuercalc::FiktiveSteuerEingabe in;
    in.stichtag = Tag(2008, 6, 30);
    in.wertgrenzen = erbst::WaehleWertgrenzen(in.stichtag);
    in.vorerwerb = steuercalc::Vorerwerbe(scan);
    in.freibetragJetzt = 205000;
    // optionsrecht is still at its default here, so the older law applies and the hint has to tell
    // the user that the 12.000 paid are not credited in full.
    EXPECT_TRUE(HatHinweis(steuercalc::FiktiveSteuer(in), BlattText::NurFiktiveSteuerVor2009));
    in.optionsrecht = true;  // the 2009 law chosen for a death in 2008 (Art. 3 ErbStRG): the 12.000 paid
    // The same input is used again with nothing but the option changed, so the step up to 12.000
    // can only come from the choice of law.
    EXPECT_NEAR(steuercalc::FiktiveSteuer(in).vorerwerbSteuer, 12000, 0.005);
}

// ---- §§ 21, 22 ErbStG -------------------------------------------------------------------------
struct AnrechnungFall {
    const char* name;
    erbst::Stichtag tag;
    double steuer;
    // The value of the foreign assets, then the tax paid on them abroad.
    steuercalc::AuslaendischeSteuer ausland;
    bool anrechenbar;
    // The stage adds these two to get the whole acquisition, the base for the foreign share;
    // erwerb is the amount after the allowance.
    double freibetrag, erwerb;
    double anrechnung, rest;
    BlattText hinweis;  // Leer: none
    const char* rechnung;
    friend void PrintTo(const AnrechnungFall& f, std::ostream* os) { *os << f.name; }
};

class AnrechnungStufe : public ::testing::TestWithParam<AnrechnungFall> {};

// Runs only the foreign credit and the small-amount rule; no earlier acquisition is entered, so a
// change in the tax comes from one of these two.
KV_TEST_P(AnrechnungStufe, ForeignTaxAndSmallAmount) {
    const AnrechnungFall& f = GetParam();
    steuercalc::AnrechnungEingabe in;
    in.stichtag = f.tag;
    in.steuer = f.steuer;
    in.ausland = {f.ausland};
    in.auslandAnrechenbar = f.anrechenbar;
    in.freibetrag = f.freibetrag;
    in.erwerb = f.erwerb;
    // Follows the currency of the row's date, so that a mark case is measured against the limit of
    // 100 DM and not of 50 euro.
    in.dmFall = !f.tag.euro;
    const steuercalc::AnrechnungErgebnis r = steuercalc::Anrechnung(in);
    EXPECT_NEAR(r.auslandAnrechnung, f.anrechnung, 0.005) << f.rechnung;
    EXPECT_NEAR(r.steuer, f.rest, 0.005) << f.rechnung;
    if (f.hinweis != BlattText::Leer) {
        EXPECT_TRUE(HatHinweis(r, f.hinweis)) << f.rechnung;
    }
    // Works because the only hints used in this table are the two for small amounts. A row
    // expecting some other hint would need its own column for kleinbetrag.
    EXPECT_EQ(r.kleinbetrag, f.hinweis != BlattText::Leer);
}

// The first two rows share their figures except for the tax paid, so they show both sides of the
// lower-of rule: the German share of 5.000 caps 12.000 but leaves 3.000 whole. The row with
// exactly 50 euro pins the limit as inclusive.
const AnrechnungFall kAnrechnung[] = {
    {"AuslandBegrenzt",
     Tag(2020, 6, 30),
     30000,
     {100000, 12000},
     true,
     400000,
     200000,
     5000,
     25000,
     BlattText::Leer,
     "§ 21 Abs. 1 Satz 2: German tax on the foreign assets 30.000 x 100.000 / (400.000 + 200.000) = 5.000 < 12.000 paid"},
    {"AuslandVoll",
     Tag(2020, 6, 30),
     30000,
     {100000, 3000},
     true,
     400000,
     200000,
     3000,
     27000,
     BlattText::Leer,
     "the 3.000 paid abroad are less than the 5.000 German tax on those assets: credited in full"},
    {"BeschraenktKeine",
     Tag(2020, 6, 30),
     30000,
     {100000, 3000},
     false,
     400000,
     200000,
     0,
     30000,
     BlattText::Leer,
     "§ 21 Abs. 1 ErbStG: under limited liability no credit"},
    {"Kleinbetrag",
     Tag(2020, 6, 30),
     40,
     {0, 0},
     true,
     400000,
     200,
     0,
     0,
     BlattText::Kleinbetrag,
     "§ 22 ErbStG: 40 euro are not more than 50 euro: no tax"},
    {"KleinbetragGenau50",
     Tag(2020, 6, 30),
     50,
     {0, 0},
     true,
     400000,
     200,
     0,
     0,
     BlattText::Kleinbetrag,
     "§ 22 ErbStG: \"bis 50 Euro\", so 50 euro itself is not assessed either"},
    {"KleinbetragDM",
     Tag(1999, 6, 30, false),
     90,
     {0, 0},
     true,
     90000,
     900,
     0,
     0,
     BlattText::KleinbetragDM,
     "§ 22 ErbStG a.F.: 90 DM are not more than 100 DM: no tax"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, AnrechnungStufe, kvtest::ValuesIn(kAnrechnung),
                            [](const auto& i) { return std::string(i.param.name); });

// The hint says what the rule does: the limit itself is spared too.
TEST(KleinbetragHinweis, SaysNotMoreThanTheLimit) {
    // The search compares bytes, umlaut included, so this source and the hint texts need the same
    // encoding.
    EXPECT_NE(steuercalc::Text(BlattText::Kleinbetrag).find("beträgt nicht mehr als 50,00 Euro."), std::string::npos);
    EXPECT_NE(steuercalc::Text(BlattText::KleinbetragDM).find("beträgt nicht mehr als 100,00 DM."), std::string::npos);
}

// ---- Liabilities and legacies (§ 10 Abs. 5, 6 ErbStG) -------------------------------------------
struct PostenFall {
    const char* name;
    quemcalc::Nachlassschuld art;
    // Link of the debt to favoured assets; the rows with 0 expect neither a cut nor a hint.
    int zusammenhang;
    // The part of the debt this heir takes over, and the whole debt to which the quota is applied.
    double anteilwert, wert;
    bool datumsrecht;
    // Share of the debt that stays deductible. It takes effect only with datumsrecht false: 0.6
    // turns 5.000 into 3.000 there, while the 2009 row keeps its 5.000 with the same factor.
    double faktor;
    // Where the difference between share and quota goes: A as a burden if the heir bears more, B
    // as a claim if he bears less, Keine if they agree.
    quemcalc::Vermaechtnisliste liste;
    double betrag;
    BlattText hinweis;  // Leer: none
    const char* rechnung;
    friend void PrintTo(const PostenFall& f, std::ostream* os) { *os << f.name; }
};

class NachlasspostenStufe : public ::testing::TestWithParam<PostenFall> {};

// Compares the heir's share with the quota of 1/2, which is fixed for the whole table, so a row's
// expected amount is half of wert, rounded down, before any cut.
KV_TEST_P(NachlasspostenStufe, ShareOfTheDebt) {
    const PostenFall& f = GetParam();
    quemcalc::NachlasspostenEingabe in;
    in.art = f.art;
    in.zusammenhang = f.zusammenhang;
    in.anteil.anteilwert = f.anteilwert;
    in.anteil.wert = f.wert;
    in.anteil.bezeichnung = "Darlehen Bank";
    in.quote = {1, 2};
    in.datumsrecht = f.datumsrecht;
    in.schuldenFaktor = f.faktor;
    const quemcalc::NachlasspostenErgebnis r = quemcalc::Nachlassposten(in);
    EXPECT_EQ(r.liste, f.liste) << f.rechnung;
    EXPECT_NEAR(r.betrag, f.betrag, 0.005) << f.rechnung;
    // Leer leaves the hints unchecked here; it does not demand that there are none.
    if (f.hinweis != BlattText::Leer) {
        EXPECT_TRUE(HatHinweis(r, f.hinweis)) << f.rechnung;
    }
}

// The odd 10.001 in the first row is there for the rounding: without it the quota of 5.000,5 would
// exceed the share of 5.000 and the row could not expect Keine.
const PostenFall kPosten[] = {
    {"NachQuote", quemcalc::Nachlassschuld::Darlehen, 0, 5000, 10001, true, 1, quemcalc::Vermaechtnisliste::Keine, 5000, BlattText::Leer,
     "quota 1/2 of 10.001 = 5.000,5, to the full euro down: 5.000 = the share"},
    {"MehrAlsQuote", quemcalc::Nachlassschuld::Darlehen, 0, 6000, 10000, true, 1, quemcalc::Vermaechtnisliste::A, 5000, BlattText::Leer,
     "share 6.000 > quota 5.000: the quota counts, the 1.000 more is a legacy burden (list A)"},
    {"WenigerAlsQuote", quemcalc::Nachlassschuld::Steuerschuld, 0, 4000, 10000, true, 1, quemcalc::Vermaechtnisliste::B, 5000,
     BlattText::Leer, "share 4.000 < quota 5.000: the quota counts, the difference is a claim (list B)"},
    {"AltesRechtBegrenzt", quemcalc::Nachlassschuld::Darlehen, 1, 5000, 10000, false, 0.6, quemcalc::Vermaechtnisliste::Keine, 3000,
     BlattText::BeschraenkterSchuldenabzugDarlehen,
     "§ 10 Abs. 6 Satz 5 ErbStG a.F.: a loan of favoured farm assets at 60 %: 5.000 x 0,6 = 3.000"},
    {"Recht2009Zusammenhang", quemcalc::Nachlassschuld::Sonstige, 2, 5000, 10000, true, 0.6, quemcalc::Vermaechtnisliste::Keine, 5000,
     BlattText::SonstigeVerbZusammenhang, "2009 law: not cut here; the § 13c stage limits it (hint)"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, NachlasspostenStufe, kvtest::ValuesIn(kPosten),
                            [](const auto& i) { return std::string(i.param.name); });

TEST(NachlassSummeStufe, LimitsLegaciesAndCompulsoryPortions) {
    // 10.000 counted; § 10 Abs. 6: 2.000 of business debts leave (8.000); a legacy burden of the
    // share 6.000 against the quota 1/2 of 10.000: 1.000 (9.000); compulsory portions of the older
    // law 4.000 x 1/2 = 2.000 (11.000).
    quemcalc::NachlassSummeEingabe in;
    in.optionsrecht = true;
    in.schulden13a = 2000;
    in.mitLasten = true;
    // The second burden has a negative share. It may neither change the sum nor produce a line of
    // its own, which the two checks on summe and zeilen cover together.
    in.lasten = {{6000, 10000, 0, "Haus"}, {-5, 10000, 0, "negativ: nicht gezeigt"}};
    in.quote = {1, 2};
    in.summePflichtteil = 4000;
    in.pflichtteilAlt = true;
    in.bisher = 10000;
    const quemcalc::NachlassSummeErgebnis r = quemcalc::NachlassSumme(in);
    EXPECT_DOUBLE_EQ(r.summe, 11000);
    // Has to stop the test if it fails, since the next line reads the first element.
    ASSERT_EQ(r.zeilen.size(), 1u);
    // The displayed line carries the sum with its sign turned: summe collects deductions as
    // positive amounts, the line shows them as a reduction.
    EXPECT_DOUBLE_EQ(r.zeilen[0].Betrag(4), -11000);
}

TEST(VermaechtnisStufe, ClaimsBurdensAndSubLegacies) {
    // Claims under the quota 1/2: share 3.000 of an item of 10.000 is 2.000 below 5.000; a legacy
    // of its own of 8.000 counts with its quota 5.000: 7.000 in all.
    const quemcalc::VermaechtnisForderungenErgebnis f =
        quemcalc::VermaechtnisForderungen(true, {{3000, 10000, 0, "Konto"}, {0, 10000, 8000, "Bild"}}, {1, 2});
    EXPECT_DOUBLE_EQ(f.summe, 7000);
    // A burden of 10.000 limited to 60 % under the older law: 6.000 deducted.
    const quemcalc::VermaechtnisErgebnis l = quemcalc::VermaechtnisLast({0, 0, 10000, "Rente"}, true, 0.6);
    // Signs differ between these functions: a burden comes back negative, while the claims above
    // and the sub-legacy below are positive. A caller adding them up has to keep that in mind.
    EXPECT_DOUBLE_EQ(l.betrag, -6000);
    EXPECT_TRUE(HatHinweis(l, BlattText::BeschraenkterSchuldenabzug));
    const quemcalc::VermaechtnisErgebnis u = quemcalc::Untervermaechtnis({"Rente", 12000, true, false});
    EXPECT_DOUBLE_EQ(u.betrag, 12000);
    // The hint does not hold the amount back: the 12.000 are still returned in full.
    EXPECT_TRUE(HatHinweis(u, BlattText::KapitalwertBezugFehlt));
}

// ---- § 13 Abs. 1 ErbStG, compulsory-portion burden, productive share ------------------------------
TEST(SteuerbefreiungenStufe, CareLimitFromTheLawTable) {
    // § 13 Abs. 1 Nr. 9 ErbStG 2009: care up to 20.000 euro; 25.000 entered, 20.000 taken; with a
    // re-acquisition of 5.000 (Nr. 10) 25.000 are exempt.
    const law::TableValue grenze = law::Gesetzesbetrag(law::Groesse::P13Nr9PflegeUnterhalt, {2020, 6, 30}, true);
    ASSERT_TRUE(grenze.found);
    quemcalc::SteuerbefreiungenEingabe in;
    in.pflege = true;
    in.betragPflege = 25000;
    in.rueckerwerb = true;
    in.betragRueckerwerb = 5000;
    in.pflegeGrenze = grenze.value;
    const quemcalc::SteuerbefreiungenErgebnis r = quemcalc::Steuerbefreiungen(in);
    // The cap applies to the care amount alone: 20.000 + 5.000. The result happens to equal the
    // 25.000 entered for care, so the hint below is what shows that the limit was applied;
    // uncapped the sum would be 30.000.
    EXPECT_DOUBLE_EQ(r.summe, 25000);
    EXPECT_TRUE(HatHinweis(r, BlattText::PflegeBegrenzt));
    // In a Deutsche Mark case the limit is converted at the fixed rate: 20.000 x 1,95583.
    EXPECT_NEAR(law::Gesetzesbetrag(law::Groesse::P13Nr9PflegeUnterhalt, {2009, 1, 1}, false).value, 39116.60, 0.005);
}

TEST(PflichtteilslastStufe, QuotaOfTheCompulsoryPortions) {
    // § 10 Abs. 5 Nr. 2 ErbStG: 60.000 of compulsory portions, quota 1/3: 20.000; none under the
    // older law without the option (the liabilities take them there).
    EXPECT_DOUBLE_EQ(quemcalc::Pflichtteilslast(true, 60000, {1, 3}).betrag, 20000);
    // The amount and the quota are the same as above; only the flag for the law differs, so the 0
    // comes from the choice of law and not from the figures.
    EXPECT_DOUBLE_EQ(quemcalc::Pflichtteilslast(false, 60000, {1, 3}).betrag, 0);
}

TEST(ProduktivQuoteStufe, FavouredShareAsItIs) {
    // § 19a Abs. 3 ErbStG (ErbStG as of June 2026) takes the ratio of the values as it
    // is: (500.000 - 425.000 relief) / (800.000 + 200.000) = 0,075; 1/3 stays 1/3 (not 0,3334).
    quemcalc::ProduktivQuoteEingabe in;
    // The denominator is the acquisition plus the liabilities, 1.000.000 in all, which makes the
    // ratios below easy to read off.
    in.erwerb = 800000;
    in.nachlassverbindlichkeiten = 200000;
    in.produktiv = 500000;
    in.verschonung = 425000;
    EXPECT_DOUBLE_EQ(quemcalc::ProduktivQuote(in), 0.075);
    // Chosen so that a third of a million is left after the relief of 425.000. The detour through
    // the sum can cost a last binary digit, which EXPECT_DOUBLE_EQ tolerates (4 ULPs), but a ratio
    // rounded to four places would fail.
    in.produktiv = 1000000.0 / 3 + 425000;
    EXPECT_DOUBLE_EQ(quemcalc::ProduktivQuote(in), 1.0 / 3);
    // Against the acquisition after the § 13 exemptions (12.000):
    // 75.000 / (1.000.000 − 12.000) = 0,07591093 (not 0,0760).
    in.produktiv = 500000;
    // The exemptions lower only the denominator; the numerator stays at 75.000, so the ratio rises
    // from 0,075.
    in.befreiungen13 = 12000;
    EXPECT_DOUBLE_EQ(quemcalc::ProduktivQuote(in), 75000.0 / 988000);
}

// ---- Fee-basis values ---------------------------------------------------------------------------
TEST(GegenstandswerteStufe, AcquisitionAndItemsOrNone) {
    quemcalc::GGWEingabe in;
    in.gesamterwerb = 750000;
    in.stichtag = PtDate(2020, 6, 30);
    in.posten = {{300000, "Haus"}, {50000, "Betrieb"}};
    const quemcalc::GGWErgebnis r = quemcalc::Gegenstandswerte(in);
    // The total comes first, followed by one value per item, hence 1 + 2 entries. The check stops
    // the test before the indexed reads below.
    ASSERT_EQ(r.werte.size(), 3u);
    EXPECT_EQ(r.werte[0].art, 70);
    EXPECT_DOUBLE_EQ(r.werte[0].wert, 750000);
    EXPECT_EQ(r.werte[2].art, 71);
    // The number counts the items from 1 and leaves out the total, so the entry at index 2 is item
    // 2.
    EXPECT_EQ(r.werte[2].nummer, 2);
    EXPECT_EQ(r.werte[2].flags, 2);  // euro
    // A value that is no number: nothing to write, the earlier values stay.
    in.posten[1].wert = std::nan("");
    const quemcalc::GGWErgebnis n = quemcalc::Gegenstandswerte(in);
    // One unusable item empties the whole result, including the total of 750.000 and the first
    // item, which are still valid. The output is complete or absent, never partial.
    EXPECT_TRUE(n.werte.empty());
    EXPECT_TRUE(HatHinweis(n, BlattText::GGWKeineZahl));
}

}  // namespace
