// The law of a taxation date as the run resolves it once: the 2009 law by the date or by the
// option of Art. 3 ErbStRG, the business relief of § 37 Abs. 12 ErbStG for acquisitions after
// 30.6.2016, the limited liability rules of § 37 Abs. 13, 14 ErbStG from 25.6.2017, the band
// table and currency (DM to 2001), the reading of an empty date and the notice for a date after
// the law this system knows. One table of cases at the days on both sides of each change.
#include <gtest/gtest.h>

#include "Rechtslage.h"

namespace {

struct RechtslageFall {
    int y, m, d;  // 0: no date
    bool euro;
    int option;
    bool datumsrecht, optionsrecht, recht2016, ab2017, vor2017LeerAlt;
    const char* waehrung;
    bool hinweis;
};

const RechtslageFall kRechtslageFaelle[] = {
    // An empty date is the newest law, and before every date where the stored date is compared.
    {0, 0, 0, true, 0, true, true, true, true, true, "Euro", false},
    {2001, 12, 31, false, 0, false, false, false, false, true, "DM", false},
    {2002, 1, 1, true, 0, false, false, false, false, true, "Euro", false},
    // A death in 2008 under the 2009 law on application: the option law, not the date law.
    {2008, 12, 31, true, 1, false, true, false, false, true, "Euro", false},
    {2008, 12, 31, true, 0, false, false, false, false, true, "Euro", false},
    {2009, 1, 1, true, 0, true, true, false, false, true, "Euro", false},
    {2016, 6, 30, true, 0, true, true, false, false, true, "Euro", false},
    {2016, 7, 1, true, 0, true, true, true, false, true, "Euro", false},
    {2017, 6, 24, true, 0, true, true, true, false, true, "Euro", false},
    {2017, 6, 25, true, 0, true, true, true, true, false, "Euro", false},
    {2023, 12, 31, true, 0, true, true, true, true, false, "Euro", false},
    {2026, 12, 31, true, 0, true, true, true, true, false, "Euro", false},
    {2027, 1, 1, true, 0, true, true, true, true, false, "Euro", true},
};

TEST(Rechtslage, DecisionsOfTheDateAtEachChange) {
    for (const RechtslageFall& f : kRechtslageFaelle) {
        erbst::Stichtag s;
        s.datum = f.y ? PtDate(f.y, f.m, f.d) : PtDate();
        s.euro = f.euro;
        s.optionRecht2009 = f.option;
        const steuercalc::Rechtslage r = steuercalc::RechtslageAm(s);
        SCOPED_TRACE(testing::Message() << f.d << "." << f.m << "." << f.y << " Option " << f.option);
        EXPECT_EQ(r.datumsrecht, f.datumsrecht);
        EXPECT_EQ(r.optionsrecht, f.optionsrecht);
        EXPECT_EQ(r.recht2016, f.recht2016);
        EXPECT_EQ(r.Ab(law::Periode::Ab25_6_2017), f.ab2017);
        EXPECT_EQ(r.Vor(law::Periode::Ab25_6_2017), !f.ab2017);
        EXPECT_EQ(r.VorLeerAlt(law::Periode::Ab25_6_2017), f.vor2017LeerAlt);
        EXPECT_EQ(r.waehrung, f.waehrung);
        ASSERT_NE(r.wertgrenzen, nullptr);
        // The DM table by the date alone (to 2001), the 2009 table with the 2009 law by date or option.
        const erbst::Tabelle tabelle = f.optionsrecht ? erbst::Tabelle::Recht2009 : f.y < 2002 ? erbst::Tabelle::DM : erbst::Tabelle::Euro;
        EXPECT_EQ(r.wertgrenzen->tabelle, tabelle);
        EXPECT_EQ(!r.rechtsstandHinweis.empty(), f.hinweis);
        EXPECT_EQ(r.Datum(), s.datum);
    }
}

// Without a declaration there is no band table; the decisions are those of the empty date.
TEST(Rechtslage, WithoutDeclarationNoBandTable) {
    erbst::Stichtag s;
    s.vorhanden = false;
    const steuercalc::Rechtslage r = steuercalc::RechtslageAm(s);
    EXPECT_EQ(r.wertgrenzen, nullptr);
    EXPECT_EQ(r.waehrung, "Euro");
    EXPECT_TRUE(r.datumsrecht);
}

}  // namespace
