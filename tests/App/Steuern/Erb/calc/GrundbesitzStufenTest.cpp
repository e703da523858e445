// The land stages on their input structs: let residential land at 90 % (§ 13c ErbStG 2009), the
// family home (§ 13 Abs. 1 Nr. 4b/4c ErbStG), the estate division and the debts of § 10 Abs. 6
// ErbStG. Each case carries its working from the law; the amounts are checked, not the labels.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Grundbesitz.h"
#include "Tabellentest.h"

using steuercalc::BlattText;

namespace {

// Looks for the hint by its enumerator, so a case does not depend on the wording shown to the
// user. An empty list gives false, and a hint present twice counts the same as once.
bool HatBlatthinweis(const std::vector<steuercalc::Blattzeile>& hinweise, BlattText t) {
    for (const auto& h : hinweise)
        if (h.text == t) return true;
    return false;
}

// ---- one plot of let residential land --------------------------------------------------------
struct VermietetStufenFall {
    // Becomes the test's suffix through the name generator at the instantiation, so it must be
    // unique in the table and use only ASCII letters, digits and underscores, as GoogleTest
    // demands.
    const char* name;
    bool recht2009, drittland;
    // The share's value in euros, then the whole living area and the let part of it. The table
    // fills these by position, and swapped numbers would still compile.
    double anteilwert, wohnflaeche, vermietet;
    // The 10 % is taken later by VermietetSumme: there a favoured value of 1.000.000 gives an
    // exemption of 100.000.
    double wert;     // the favoured value (before the 10 % of the sums)
    bool abschnitt;  // the plot appears in the section
    bool hinweis;    // the negative-area hint
    const char* rechnung;
    // Rows that leave this out expect no missing entry, so the default is itself checked.
    const char* fehlt = "";  // the missing entry named (the result rests on it)
    // Found by GoogleTest through argument-dependent lookup; without it a failing case would print
    // the struct as raw bytes instead of its name.
    friend void PrintTo(const VermietetStufenFall& f, std::ostream* os) { *os << f.name; }
};

class VermietetStufe : public ::testing::TestWithParam<VermietetStufenFall> {};

// One body serves favoured and unfavoured plots; the row's abschnitt decides whether two sheet
// lines or none are expected.
KV_TEST_P(VermietetStufe, FavouredValue) {
    const VermietetStufenFall& f = GetParam();
    steuercalc::VermietetEingabe in;
    in.recht2009 = f.recht2009;
    in.drittland = f.drittland;
    // Fixed for all rows, so that a result of 0 comes from the older law, the third country, the
    // area or the share, and not from a plot that is not let.
    in.vermietet = true;
    in.anteilwert = f.anteilwert;
    in.wohnflaeche = f.wohnflaeche;
    in.wohnflaecheVermietet = f.vermietet;
    // The same name is expected in the first sheet line and inside the fehlt texts of the table,
    // so the three must change together.
    in.grundstueck = "Haus A";
    const steuercalc::GrundstueckErgebnis r = steuercalc::VermietetesGrundstueck(in);
    // Compares within four units in the last place, which absorbs the rounding of a product such
    // as 300.000 * 150 / 200.
    EXPECT_DOUBLE_EQ(r.wert, f.wert) << f.rechnung;
    EXPECT_EQ(r.fehlendeAngabe, f.fehlt) << f.rechnung;
    // Nothing is ever divided by an area not entered.
    for (const auto& z : r.zeilen) EXPECT_EQ(z.Beschriftung().find("/ 0 ="), std::string::npos) << z.Beschriftung();
    EXPECT_EQ(r.abschnitt, f.abschnitt) << f.rechnung;
    EXPECT_EQ(HatBlatthinweis(r.hinweise, BlattText::NegativeFlaecheVermietet), f.hinweis) << f.rechnung;
    if (f.abschnitt) {
        // The plot's line, then the working with the favoured value in the third cell.
        ASSERT_EQ(r.zeilen.size(), 2u);
        // Indexing is allowed here because the ASSERT on the size has already ended the test if
        // the two lines are not there.
        EXPECT_EQ(r.zeilen[0].Beschriftung(), "Haus A");
        EXPECT_DOUBLE_EQ(r.zeilen[1].Betrag(3), f.wert);
    } else {
        // A plot outside the section leaves no line behind, even where it gives a hint:
        // NegativeFlaeche expects the hint and an empty list of lines.
        EXPECT_TRUE(r.zeilen.empty());
    }
}

// The two rows without a usable living area keep the whole share of 150.000 and name what is
// missing, whereas a negative area drops the value to 0 and gives the hint instead.
const VermietetStufenFall kVermietetStufen[] = {
    {"TeilVermietet", true, false, 300000, 200, 150, 225000, true, false,
     "§ 13c Abs. 3: only the let part is favoured: 300.000 * 150 / 200 = 225.000"},
    {"GanzVermietet", true, false, 300000, 120, 120, 300000, true, false, "all of the living area let: the whole share 300.000"},
    {"Aufgerundet", true, false, 100001, 3, 1, 33334, true, false, "100.001 * 1 / 3 = 33.333,67, rounded up to full euros: 33.334"},
    {"Drittland", true, true, 300000, 200, 200, 0, false, false,
     "§ 13c Abs. 3 Nr. 2: only land in Germany, the EU or the EEA; a plot in a third country: nothing"},
    {"VorRecht2009", false, false, 300000, 200, 200, 0, false, false, "the reduced value exists only from the ErbStRG (2009): nothing"},
    {"NegativeFlaeche", true, false, 300000, -10, 5, 0, false, true, "a negative living area: no exemption, a hint"},
    {"KeinPositiverAnteil", true, false, 0, 200, 200, 0, false, false, "a share without a positive value has nothing to favour"},
    {"OhneFlaechen", true, false, 150000, 0, 0, 150000, true, false,
     "no areas entered: the let part cannot be worked out; the whole share 150.000 stands, the missing areas are named",
     "Wohnfläche und vermietete Wohnfläche des Grundstücks Haus A (§ 13c ErbStG)"},
    {"OhneWohnflaeche", true, false, 150000, 0, 80, 150000, true, false,
     "the let area without the living area: no share (80 / 0); the whole share stands, the living area is named",
     "Wohnfläche des Grundstücks Haus A (§ 13c ErbStG)"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, VermietetStufe, kvtest::ValuesIn(kVermietetStufen),
                            [](const auto& i) { return std::string(i.param.name); });

// ---- the plot's name on the sheet -------------------------------------------------------------
struct NameFall {
    const char* bezeichnung;
    steuercalc::GrundstueckLage lage;
    // Shows in the name only when the item has the generic name and no location at all, as in
    // "Grundvermögen (Grundstück 2)".
    int nummer;
    const char* name;
};
// Postcode and town come first, then street and house number; the comma stands only between two
// parts that are both there. An empty item name is treated like the generic "Grundvermögen".
TEST(GrundstueckName, GenericItemNamesTakeTheLocation) {
    const NameFall faelle[] = {
        {"Grundvermögen", {"04109", "Leipzig", "Ringstraße", "7"}, 1, "Grundvermögen 04109 Leipzig, Ringstraße 7"},
        {"Grundvermögen", {"", "Dresden", "", ""}, 2, "Grundvermögen Dresden"},
        {"Grundvermögen", {"", "", "Am Hang", "3"}, 2, "Grundvermögen Am Hang 3"},
        {"Grundvermögen", {}, 2, "Grundvermögen (Grundstück 2)"},
        {"", {"01309", "Dresden", "", ""}, 1, "Grundvermögen 01309 Dresden"},
        {"Haus Oma", {"04109", "Leipzig", "Ringstraße", "7"}, 1, "Haus Oma"},  // the user's own name stays
    };
    // EXPECT_EQ does not stop the loop, so one run reports all rows that differ.
    for (const NameFall& f : faelle) EXPECT_EQ(steuercalc::GrundstueckName(f.bezeichnung, f.lage, f.nummer), f.name);
}

// ---- one plot as family home -------------------------------------------------------------------
struct GrundHeimFall {
    const char* name;
    bool recht2009, drittland, beantragt;
    int verwandtschaft;  // 0 spouse, 1 child, 5 another relative
    // The share's value, the whole living area, the area the acquirer lives in now, and the debts
    // resting on the home.
    double anteilwert, wohnflaeche, flaecheJetzt, schulden;
    // schuldenHeim is the debt handled together with the home, abziehbar the part of it still
    // deductible. Both are 0 when the debts stay with the estate liabilities. AndererVerwandter
    // and NichtBeantragt both exempt nothing, yet the first expects 100.000 and 100.000, the
    // second 0 and 0.
    double wert, schuldenHeim, abziehbar;
    const char* rechnung;
    friend void PrintTo(const GrundHeimFall& f, std::ostream* os) { *os << f.name; }
};

class FamilienheimStufe : public ::testing::TestWithParam<GrundHeimFall> {};

KV_TEST_P(FamilienheimStufe, ExemptValueAndDebts) {
    const GrundHeimFall& f = GetParam();
    steuercalc::FamilienheimEingabe in;
    in.recht2009 = f.recht2009;
    in.drittland = f.drittland;
    // These conditions hold in all rows, so that only the law period, the country, the
    // application, the relationship and the amounts decide the result.
    in.erwerberEingetragen = true;
    in.beantragt = f.beantragt;
    in.familienheim = true;
    in.selbstGenutzt = true;
    in.anteilwert = f.anteilwert;
    in.wohnflaeche = f.wohnflaeche;
    in.flaecheJetzt = f.flaecheJetzt;
    in.schulden = f.schulden;
    in.verwandtschaft = f.verwandtschaft;
    in.grundstueck = "Haus B";
    const steuercalc::FamilienheimErgebnis r = steuercalc::FamilienheimGrundstueck(in);
    EXPECT_DOUBLE_EQ(r.wert, f.wert) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.schuldenHeim, f.schuldenHeim) << f.rechnung;
    // In the table the deductible part follows the share that is not exempt: with 400.000 of
    // 500.000 exempt, 100.000 * (1 - 0,8) = 20.000 remains. The tolerant comparison matters
    // because 0,8 has no exact binary form.
    EXPECT_DOUBLE_EQ(r.schuldenAbziehbar, f.abziehbar) << f.rechnung;
    // The plot's line carries the exempt value as its last amount.
    if (f.wert > 0) {
        // Calling back() on an empty list is undefined, so the test must end here if no line was
        // written. Rows with nothing exempt skip the check and say nothing about their lines.
        ASSERT_FALSE(r.zeilen.empty());
        EXPECT_EQ(r.zeilen.back().zellen.back().wert, f.wert);
    }
}

// EhegatteUeber200qm and KindUeber200qm differ only in the relationship, which isolates the 200 m²
// limit: 500.000 against 400.000. In KindNutztHaelfte the cut to the used area comes first, and
// its 150 m² are then measured against the limit.
const GrundHeimFall kHeim[] = {
    {"Ehegatte", true, false, true, 0, 500000, 150, 150, 100000, 500000, 100000, 0,
     "Nr. 4b: the spouse's home exempt in full; § 10 Abs. 6 Satz 3: its debts not deductible at all"},
    {"EhegatteUeber200qm", true, false, true, 0, 500000, 250, 250, 100000, 500000, 100000, 0,
     "Nr. 4b knows no area limit for the spouse: 500.000 in full"},
    {"KindUnter200qm", true, false, true, 1, 500000, 150, 150, 100000, 500000, 100000, 0, "Nr. 4c: 150 m² <= 200 m²: in full"},
    {"KindUeber200qm", true, false, true, 1, 500000, 250, 250, 100000, 400000, 100000, 20000,
     "Nr. 4c: only as far as 200 m² are not exceeded: 500.000 * 200 / 250 = 400.000; debts deductible for the "
     "rest: 100.000 * (1 - 0,8) = 20.000"},
    {"KindNutztHaelfte", true, false, true, 1, 500000, 300, 150, 100000, 250000, 100000, 50000,
     "only the area used now: 500.000 * 150 / 300 = 250.000; 150 m² <= 200 m²: no further cut; debts 100.000 * 0,5"},
    {"AndererVerwandter", true, false, true, 5, 500000, 150, 150, 100000, 0, 100000, 100000,
     "Nr. 4b/4c favour only spouse, partner and children: nothing exempt, the debts deductible in full"},
    {"NichtBeantragt", true, false, false, 0, 500000, 150, 150, 100000, 0, 0, 0,
     "no application: no exemption, the debts stay with the estate liabilities"},
    {"Drittland", true, true, true, 0, 500000, 150, 150, 100000, 0, 0, 0, "Nr. 4b: a home in the EU or the EEA only"},
    {"VorRecht2009", false, false, true, 0, 500000, 150, 150, 100000, 0, 0, 0, "the exemption exists only from the ErbStRG (2009)"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, FamilienheimStufe, kvtest::ValuesIn(kHeim), [](const auto& i) { return std::string(i.param.name); });

// ---- the acquirer's sums --------------------------------------------------------------------
struct SummeFall {
    const char* name;
    bool familienheim;  // else let land
    // What was received counts only up to what was given for it, the smaller of erhalten and
    // ausgeglichen: 50.000 and 30.000 add 30.000. hingegeben and schuldenHingegeben are subtracted
    // from the value and from the debts.
    double wert, erhalten, ausgeglichen, hingegeben, schulden, schuldenHingegeben;
    // schuldenNachher is the debt left after the part given away, before any percentage;
    // schuldenAbzug is what is taken off the exemption side. In VermietetNachlassteilung they are
    // 300.000 and 270.000.
    double befreiung, schuldenAbzug, schuldenNachher;
    bool zuViel;  // the hint of more given away than favoured
    const char* rechnung;
    friend void PrintTo(const SummeFall& f, std::ostream* os) { *os << f.name; }
};

class GrundbesitzSummeStufe : public ::testing::TestWithParam<SummeFall> {};

KV_TEST_P(GrundbesitzSummeStufe, ExemptionAndDebts) {
    const SummeFall& f = GetParam();
    steuercalc::GrundbesitzSummeEingabe in;
    in.wert = f.wert;
    in.erhalten = f.erhalten;
    in.ausgeglichen = f.ausgeglichen;
    in.hingegeben = f.hingegeben;
    in.schulden = f.schulden;
    in.schuldenHingegeben = f.schuldenHingegeben;
    // Both stages share the input and result types, so the flag alone picks the rule: the home's
    // sum is exempt in full, let land at 10 %.
    const steuercalc::GrundbesitzSummeErgebnis r = f.familienheim ? steuercalc::FamilienheimSumme(in) : steuercalc::VermietetSumme(in);
    EXPECT_DOUBLE_EQ(r.befreiung, f.befreiung) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.schuldenAbzug, f.schuldenAbzug) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.schulden, f.schuldenNachher) << f.rechnung;
    // Checked in both directions, so a hint that appears in an ordinary case fails as well.
    EXPECT_EQ(HatBlatthinweis(r.hinweise, BlattText::NachlassteilungZuViel), f.zuViel) << f.rechnung;
}

// The division is applied before the percentage: 1.000.000 + 30.000 - 20.000 = 1.010.000, of which
// 101.000 is exempt. Where the sum falls below 0, as with 10.000 - 20.000, the exemption is held
// at 0.
const SummeFall kSumme[] = {
    {"Vermietet", false, 1000000, 0, 0, 0, 400000, 0, 100000, 360000, 400000, false,
     "§ 13c Abs. 1: 90 % of 1.000.000 taxed, 100.000 exempt; § 10 Abs. 6 Satz 5: 400.000 debts * 90 % = 360.000"},
    {"VermietetNachlassteilung", false, 1000000, 50000, 30000, 20000, 400000, 100000, 101000, 270000, 300000, false,
     "§ 13c Abs. 2 Satz 2/3: + 30.000 (received, up to what was given for it) - 20.000 given = 1.010.000, 10 % = 101.000; "
     "debts 400.000 - 100.000 given = 300.000 * 90 % = 270.000"},
    {"VermietetZuVielHingegeben", false, 10000, 0, 0, 20000, 0, 0, 0, 0, 0, true,
     "10.000 - 20.000 given away < 0: no exemption, never an addition; a hint"},
    {"KeinVermietetes", false, 0, 0, 0, 0, 50000, 0, 0, 0, 0, false,
     "no favoured let land: the debts are not limited and go back to the estate liabilities (0 kept here)"},
    {"Familienheim", true, 400000, 0, 0, 0, 20000, 0, 400000, 20000, 20000, false,
     "Nr. 4b/4c: the home's value exempt in full; the deductible part of its debts 20.000 taken off"},
    {"FamilienheimNachlassteilung", true, 400000, 100000, 60000, 0, 0, 0, 460000, 0, 0, false,
     "Nr. 4b Satz 4: received 100.000, counted up to the 60.000 given for it: 460.000"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, GrundbesitzSummeStufe, kvtest::ValuesIn(kSumme),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
