// The stages of the older-law farm's property value, each on its own, worked by hand: the share
// of the building value that falls to a heritable building right (§ 148 Abs. 3 BewG as from 2007),
// the split of the dwelling values (§ 148 Abs. 4: building 80 % of the whole), the rounding of
// § 139 BewG and the value handed to the estate item.
#include <gtest/gtest.h>

#include <string>

#include "LaFoGrundbesitzwertAlt.h"
#include "Tabellentest.h"

namespace {

// The remaining-term table gives the right 50 % of the building value (12 years left).
struct GebaeudeanteilFall {
    const char* name;
    int entschaedigung;
    double prozent;
    long zaehler, nenner;
    double f;
};
const GebaeudeanteilFall kGebaeudeanteilFaelle[] = {
    {"VollEntschaedigt", 1, 100, 0, 0, 1},          // the whole building value to the right
    {"EntschaedigtOhneAngabe", 1, 0, 0, 0, 1},      // none given means the whole
    {"HalbEntschaedigt", 1, 50, 0, 0, 0.75},        // 50 % + 50 % x 50 %
    {"HalbAlsBruch", 1, 0, 1, 2, 0.75},             //
    {"UeberHundertProzent", 1, 150, 0, 0, 1},       // never more than the whole
    {"Ausgeschlossen", 16, 0, 0, 0, 0.5},           // the table alone
    {"NichtAngegebenMitAnteil", 0, 30, 0, 0, 0.3},  // the share entered
    {"NichtsAngegeben", 0, 0, 0, 0, 0},
};
class AltGebaeudeanteil : public ::testing::TestWithParam<GebaeudeanteilFall> {};
KV_TEST_P(AltGebaeudeanteil, ShareOfTheRight) {
    const GebaeudeanteilFall& c = GetParam();
    EXPECT_DOUBLE_EQ(lafo::GebaeudeanteilRecht(
                         {benvar::JaNein::Lies(benvar::JaNein::Lesart::Wort, c.entschaedigung), c.prozent, c.zaehler, c.nenner, 0.5}),
                     c.f);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, AltGebaeudeanteil, kvtest::ValuesIn(kGebaeudeanteilFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

// Dwelling value 100,000: building 80,000 and land 20,000.
struct AufteilungFall {
    const char* name;
    bool rechtSeite;
    double mindestwert, f;
    int entschaedigung;
    double prozent;
    double basis, wert;
};
const AufteilungFall kAufteilungFaelle[] = {
    // the right: 80,000 x 75 % = 60,000
    {"RechtDreiViertel", true, 0, 0.75, 1, 50, 80000, 60000},
    {"RechtOhneAnteil", true, 0, 0, 0, 0, 80000, 0},
    // the land: the rest of the building 80,000 x 25 % = 20,000 and the land 20 % = 20,000
    {"GrundDreiViertel", false, 0, 0.75, 1, 50, 100000, 40000},
    // the land without any entry: 20 % of 100,000
    {"GrundNichtsAngegeben", false, 0, 0, 0, 0, 100000, 20000},
    // the land with the share entered: 30 % of 100,000
    {"GrundMitAnteil", false, 0, 0.3, 0, 30, 100000, 30000},
    // a minimum value of 130,000 above the dwellings: its excess 30,000 is the base, 20 % of it
    {"GrundMindestwert", false, 130000, 0, 0, 0, 30000, 6000},
};
class AltAufteilung : public ::testing::TestWithParam<AufteilungFall> {};
KV_TEST_P(AltAufteilung, RightAndEncumberedLand) {
    const AufteilungFall& c = GetParam();
    const lafo::ErbbaurechtAufteilung a = lafo::ErbbaurechtAufteilen(
        {c.rechtSeite, 100000, c.mindestwert, 0.8, c.f, benvar::JaNein::Lies(benvar::JaNein::Lesart::Wort, c.entschaedigung), c.prozent});
    EXPECT_DOUBLE_EQ(a.basis, c.basis);
    EXPECT_DOUBLE_EQ(a.wert, c.wert);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, AltAufteilung, kvtest::ValuesIn(kAufteilungFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

// § 139 BewG: 1,000 + 500 + 499 = 1,999 down to 1,500 euros, or 1,000 Deutsche Mark; a value
// entered by hand (1,234) replaces the sum and is rounded the same way.
struct RundungAltFall {
    const char* name;
    double manuell;
    bool dm;
    double wert;
};
const RundungAltFall kRundungAltFaelle[] = {
    {"Euro", 0, false, 1500},
    {"DeutscheMark", 0, true, 1000},
    {"VonHand", 1234, false, 1000},
};
class AltGrundbesitzwert : public ::testing::TestWithParam<RundungAltFall> {};
KV_TEST_P(AltGrundbesitzwert, Paragraph139) {
    const RundungAltFall& c = GetParam();
    EXPECT_DOUBLE_EQ(lafo::GrundbesitzwertAlt(1000, 500, 499, c.manuell, c.dm), c.wert);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, AltGrundbesitzwert, kvtest::ValuesIn(kRundungAltFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

struct GegenstandAltFall {
    const char* name;
    double grundbesitzwert;
    bool gemeiner;
    double verkehrswert, manuell;
    long zaehler, nenner;
    double wert;
};
const GegenstandAltFall kGegenstandAltFaelle[] = {
    {"Haelfte", 100000, false, 0, 0, 1, 2, 50000},
    {"NiedrigererGemeinerWert", 100000, true, 80000, 0, 1, 1, 80000},
    {"HoehererGemeinerWert", 100000, true, 120000, 0, 1, 1, 100000},          // never a higher one
    {"GemeinerWertNebenEingabe", 100000, true, 80000, 100000, 1, 1, 100000},  // the entered value stands
    {"OhneNenner", 100000, false, 0, 0, 3, 0, 100000},                        // no fraction: the whole
    {"Negativ", -5000, false, 0, 0, 1, 1, 0},                                 // never a debt of the estate
};
class AltGegenstand : public ::testing::TestWithParam<GegenstandAltFall> {};
KV_TEST_P(AltGegenstand, ValueForTheEstateItem) {
    const GegenstandAltFall& c = GetParam();
    EXPECT_DOUBLE_EQ(lafo::GegenstandswertAlt({c.grundbesitzwert, c.gemeiner, c.verkehrswert, c.manuell, c.zaehler, c.nenner}), c.wert);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, AltGegenstand, kvtest::ValuesIn(kGegenstandAltFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
