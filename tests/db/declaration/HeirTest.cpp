// The acquirer record and its computations: the special pension allowance (§ 17 ErbStG) at the
// age boundaries and in both currencies, creditable foreign tax (§ 21 ErbStG), other acquisitions
// from shares, sub-legacies, removing a share, defaults and the round trip through the file.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeichertesWort.h"
#include "db/DbTestSupport.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// Gives each test one declaration alternative, which the heirs and items made by the helpers join.
// The computations find other heirs through it, so an heir made without NewHeir would be missed
// there. The tests use the returned pointers but never delete them.
class Heir : public TempDbTest {
protected:
    void SetUp() override {
        TempDbTest::SetUp();
        // The alternative is built on m_Db, so the base class has to set up first.
        m_Alt = std::make_unique<ERBStErklAlternative>(&m_Db);
    }
    void TearDown() override {
        // The maps must go while the database still exists, hence before the base class tears
        // down.
        m_Alt.reset();
        TempDbTest::TearDown();
    }
    ERBErben* NewHeir(const char* name = "", const char* first = "") {
        auto* h = new ERBErben(&m_Db);
        h->m_Name = name;
        h->m_Vorname = first;
        m_Alt->m_objSetERBErben.Append(h);
        return h;
    }
    // The return type is void because ASSERT_EQ leaves the function with a plain return. A failure
    // ends this helper, not the calling test. The capital value is typed in directly, so no
    // pension computation takes part.
    void AddPension(ERBErben* h, double kapitalwert) {
        MapBase* m = nullptr;
        ASSERT_EQ(h->m_objSetERBVersFb.CreateNewMap(m, true, false), 0);
        static_cast<ERBVersFb*>(m)->m_Kapitalwert = kapitalwert;
    }
    // The set is a parameter because an heir holds two sets of this type, and the sub-legacy
    // computation has to read both.
    void AddBenefit(ERBSNKWkBezuegeSet& set, const char* debtor, double kapitalwert) {
        MapBase* m = nullptr;
        ASSERT_EQ(set.CreateNewMap(m, true, false), 0);
        auto* b = static_cast<ERBSNKWkBezuege*>(m);
        b->m_Schuldner = debtor;
        b->m_Kapitalwert = kapitalwert;
    }
    // An item of the alternative and a share of `heir` in it.
    ERBAnteil* AddShare(ERBErben* heir, const char* itemName, double value, double percent, double sonstig, bool zugDritter = false) {
        // The item joins the alternative and the share gets its percentage and other acquisition
        // before Insert links item, share and heir, so Insert meets complete records.
        auto* item = new ERBVermoegensgegenstand(&m_Db);
        item->m_Bezeichnung = itemName;
        item->m_Wert = value;
        item->m_bVertragZugDritter = zugDritter ? 1 : 0;
        m_Alt->m_objSetERBVermoegensgegenstand.Append(item);
        auto* share = new ERBAnteil(&m_Db);
        share->m_Anteilprozent = percent;
        share->m_SonstigerErwerb = sonstig;
        // EXPECT_EQ, because ASSERT_EQ cannot be used in a function that returns a value.
        EXPECT_EQ(share->Insert(item, heir), 0);
        return share;
    }

    // Held by pointer so that a test can drop the alternative before a reopen and build it again
    // from the stored object.
    std::unique_ptr<ERBStErklAlternative> m_Alt;
};

// One row of the allowance table: the reasoning shown on failure, the inputs, and the two expected
// results. The first result is the amount before pensions, the second what remains after their
// capital values are taken off.
struct AllowanceCase {
    const char* working;
    // Relationship code as the rows use it: 0 spouse, 1 child, 3 grandchild, 4 parents, 10
    // divorced spouse, 12 life partner, -1 not chosen.
    int code;
    // A default PtDate() stands for a date that was not entered, here and in taxDate.
    PtDate birth;
    PtDate taxDate;
    // 1 for a declaration in euro, 0 for one in Deutsche Mark. It sets only the currency of the
    // result; the date picks the law, so all four combinations occur.
    unsigned short euro;
    std::vector<double> pensions;  // capital values
    double maxFreibetrag;
    // Never below 0: pensions of 200000 + 100000 against 256000 leave 0, while maxFreibetrag stays
    // 256000.
    double versorgungsfreibetrag;
};

// § 17 Abs. 2 ErbStG by the child's exact age on the taxation date: "bis zu 5 Jahren" 52000 up to
// and including the fifth birthday, "mehr als 5 bis zu 10" 41000 from the day after it up to and
// including the tenth, "mehr als 10 bis zu 15" 30700, "mehr als 15 bis zu 20" 20500, "mehr als 20
// bis zur Vollendung des 27. Lebensjahres" 10300; none from the 27th birthday on. (Before, the
// bands were counted in completed years, so the day before the sixth birthday still read 52000
// and the eleventh birthday 41000.)
// The law period follows the taxation date: Deutsche Mark law before 2002-01-01, euro law from
// then; the amount is expressed in the declaration's currency, 1 EUR = 1.95583 DM, to the cent.
// (Before, a euro flag before 2009 chose the euro table, and a DM declaration in 2002-2008 got
// the DM table.)
// Child born 2003-06-15 throughout: birthdays 2008-06-15 (5), 2013-06-15 (10), 2018-06-15 (15),
// 2023-06-15 (20), 2030-06-15 (27).
const PtDate kBorn(2003, 6, 15);
// The last two columns differ only in the rows with pensions. Most age limits are probed with the
// day before, the birthday itself and the day after, so a comparison that is off by one day fails
// in exactly one row. The rows use kBorn, which must stay defined above them, since initialisation
// within a source file runs from top to bottom.
const AllowanceCase kAllowance[] = {
    {"child, day before the 5th birthday: up to 5", 1, kBorn, PtDate(2008, 6, 14), 1, {}, 52000, 52000},
    {"child, on the 5th birthday: still up to 5", 1, kBorn, PtDate(2008, 6, 15), 1, {}, 52000, 52000},
    {"child, day after the 5th birthday: more than 5", 1, kBorn, PtDate(2008, 6, 16), 1, {}, 41000, 41000},
    {"child, day before the 6th birthday: more than 5 (was 52000)", 1, kBorn, PtDate(2009, 6, 14), 1, {}, 41000, 41000},
    {"child, day before the 10th birthday", 1, kBorn, PtDate(2013, 6, 14), 1, {}, 41000, 41000},
    {"child, on the 10th birthday: up to 10", 1, kBorn, PtDate(2013, 6, 15), 1, {}, 41000, 41000},
    {"child, day after the 10th birthday: more than 10", 1, kBorn, PtDate(2013, 6, 16), 1, {}, 30700, 30700},
    {"child, day before the 15th birthday", 1, kBorn, PtDate(2018, 6, 14), 1, {}, 30700, 30700},
    {"child, on the 15th birthday: up to 15", 1, kBorn, PtDate(2018, 6, 15), 1, {}, 30700, 30700},
    {"child, day after the 15th birthday: more than 15", 1, kBorn, PtDate(2018, 6, 16), 1, {}, 20500, 20500},
    {"child, day before the 20th birthday", 1, kBorn, PtDate(2023, 6, 14), 1, {}, 20500, 20500},
    {"child, on the 20th birthday: up to 20", 1, kBorn, PtDate(2023, 6, 15), 1, {}, 20500, 20500},
    {"child, day after the 20th birthday: more than 20", 1, kBorn, PtDate(2023, 6, 16), 1, {}, 10300, 10300},
    {"child, day before the 27th birthday: 27th year not yet completed", 1, kBorn, PtDate(2030, 6, 14), 1, {}, 10300, 10300},
    {"child, on the 27th birthday: 27th year completed, none", 1, kBorn, PtDate(2030, 6, 15), 1, {}, 0, 0},
    {"child, day after the 27th birthday: none", 1, kBorn, PtDate(2030, 6, 16), 1, {}, 0, 0},
    {"child born 29 Feb 2004: 5th birthday 1 Mar 2009, up to 5", 1, PtDate(2004, 2, 29), PtDate(2009, 3, 1), 1, {}, 52000, 52000},
    {"child born 29 Feb 2004, 2 Mar 2009: more than 5", 1, PtDate(2004, 2, 29), PtDate(2009, 3, 2), 1, {}, 41000, 41000},
    {"child of 2 with a pension of 12000.5: 52000 - 12000.5, not rounded",
     1,
     PtDate(2007, 1, 1),
     PtDate(2009, 6, 1),
     1,
     {12000.5},
     52000,
     39999.5},
    {"child in 2001 in DM, 12 years 10 months: more than 10, 60000 DM", 1, PtDate(1989, 3, 1), PtDate(2001, 12, 31), 0, {}, 60000, 60000},
    {"child in 2001, euro declaration: 100000 DM / 1.95583 = 51129.188 -> 51129.19",
     1,
     PtDate(1999, 1, 1),
     PtDate(2001, 12, 31),
     1,
     {},
     51129.19,
     51129.19},
    {"child without birth date: the taxation year is its age, none", 1, PtDate(), PtDate(2009, 6, 1), 1, {}, 0, 0},
    {"child, neither date: age 0, euro law in a DM declaration: 52000 x 1.95583 = 101703.16",
     1,
     PtDate(),
     PtDate(),
     0,
     {},
     101703.16,
     101703.16},
    {"spouse, euro: 256000 (§ 17 Abs. 1)", 0, PtDate(1950, 1, 1), PtDate(2009, 6, 1), 1, {}, 256000, 256000},
    {"life partner, euro: 256000", 12, PtDate(1950, 1, 1), PtDate(2009, 6, 1), 1, {}, 256000, 256000},
    {"spouse, pensions 200000 + 100000 exceed 256000: 0, table value kept",
     0,
     PtDate(1950, 1, 1),
     PtDate(2009, 6, 1),
     1,
     {200000, 100000},
     256000,
     0},
    {"spouse, 2001-12-31 in DM: 500000 DM", 0, PtDate(1940, 1, 1), PtDate(2001, 12, 31), 0, {}, 500000, 500000},
    {"spouse, 2001-12-31 in euro: DM law, 500000 / 1.95583 = 255645.94 (was 256000)",
     0,
     PtDate(1940, 1, 1),
     PtDate(2001, 12, 31),
     1,
     {},
     255645.94,
     255645.94},
    {"spouse, 2002-01-01 in euro: euro law, 256000", 0, PtDate(1940, 1, 1), PtDate(2002, 1, 1), 1, {}, 256000, 256000},
    {"spouse, 2002-01-01 in DM: euro law, 256000 x 1.95583 = 500692.48",
     0,
     PtDate(1940, 1, 1),
     PtDate(2002, 1, 1),
     0,
     {},
     500692.48,
     500692.48},
    {"spouse, 2005 in DM: never the DM allowance, 500692.48 (was 500000)",
     0,
     PtDate(1940, 1, 1),
     PtDate(2005, 6, 1),
     0,
     {},
     500692.48,
     500692.48},
    {"spouse, 2005 in euro: 256000", 0, PtDate(1940, 1, 1), PtDate(2005, 6, 1), 1, {}, 256000, 256000},
    {"spouse, 2009 without the euro flag: euro law in DM, 500692.48 (was 256000)",
     0,
     PtDate(1940, 1, 1),
     PtDate(2009, 1, 1),
     0,
     {},
     500692.48,
     500692.48},
    {"spouse, no taxation date, DM declaration: euro law, 500692.48 (was 256000)",
     0,
     PtDate(1940, 1, 1),
     PtDate(),
     0,
     {},
     500692.48,
     500692.48},
    {"divorced spouse: none", 10, PtDate(1950, 1, 1), PtDate(2009, 6, 1), 1, {}, 0, 0},
    {"parents: none", 4, PtDate(1950, 1, 1), PtDate(2009, 6, 1), 1, {}, 0, 0},
    {"grandchild: none", 3, PtDate(2005, 1, 1), PtDate(2009, 6, 1), 1, {}, 0, 0},
    {"not chosen (-1): none", -1, PtDate(2005, 1, 1), PtDate(2009, 6, 1), 1, {}, 0, 0},
};

TEST_F(Heir, PensionAllowanceBySection17) {
    for (const AllowanceCase& c : kAllowance) {
        SCOPED_TRACE(c.working);
        // All rows share one alternative, so both settings have to be written for every row,
        // before the computation reads them.
        m_Alt->m_Besteuerungszeitpunkt = c.taxDate;
        m_Alt->m_BetragInEuro = c.euro;
        // A fresh heir per row keeps the pensions of an earlier row out of the deduction.
        ERBErben* h = NewHeir("Kind");
        h->m_VerwandVerhaeltnis = c.code;
        h->m_Geburtstag = c.birth;
        for (double k : c.pensions) AddPension(h, k);
        h->CalcVersorgungsfreibetrag(m_Alt.get());
        // EXPECT_DOUBLE_EQ allows only a few units in the last place, so a converted amount has to
        // be rounded to the cent already: an unrounded 51129.188 would fail against 51129.19.
        EXPECT_DOUBLE_EQ(h->m_MaxFreibetrag, c.maxFreibetrag);
        EXPECT_DOUBLE_EQ(h->m_Versorgungsfreibetrag, c.versorgungsfreibetrag);
    }
}

// Here the capital value comes from the pension's own Calc. The order matters: fill in pension and
// person, compute the pension, then the allowance, which reads m_Kapitalwert as it finds it.
TEST_F(Heir, PensionAllowanceReadsTheCapitalValueOfAComputedPension) {
    // Spouse, lifelong widow's pension of 12000 a year, widow of 60 at 2020-01-01 (§ 14 BewG
    // table 2020: 13.871): 12000 * 13.871 = 166452; 256000 - 166452 = 89548.
    m_Alt->m_Besteuerungszeitpunkt = PtDate(2020, 1, 1);
    ERBErben* h = NewHeir("Witwe");
    h->m_VerwandVerhaeltnis = ERBErben::kEhegatte;
    MapBase* m = nullptr;
    ASSERT_EQ(h->m_objSetERBVersFb.CreateNewMap(m, true, false), 0);
    auto* v = static_cast<ERBVersFb*>(m);
    v->m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
    v->m_nAnzahlRaten = 12;
    v->m_Jahreswert = 12000;
    v->m_NaechsteRate = PtDate(2020, 1, 1);
    MapBase* p = nullptr;
    // The multiplier for a lifelong pension depends on a person's sex and age, so the person must
    // be in the set before Calc. Born on 1960-01-01, she is exactly 60 on the taxation date.
    ASSERT_EQ(v->m_objSetERBSNKWkBezuegePerson.CreateNewMap(p, true, false), 0);
    static_cast<ERBSNKWkBezuegePerson*>(p)->m_bGeschlecht = 1;
    static_cast<ERBSNKWkBezuegePerson*>(p)->m_Geburtstag = PtDate(1960, 1, 1);
    v->Calc(m_Alt->m_Besteuerungszeitpunkt, h);
    // Fatal on purpose: with another capital value the difference checked below would mean
    // nothing.
    ASSERT_DOUBLE_EQ(v->m_Kapitalwert, 166452);
    h->CalcVersorgungsfreibetrag(m_Alt.get());
    EXPECT_DOUBLE_EQ(h->m_Versorgungsfreibetrag, 89548);
    EXPECT_DOUBLE_EQ(h->m_MaxFreibetrag, 256000);
    // An empty note marks the allowance as final. The streamed text shows the note if there is
    // one.
    EXPECT_TRUE(h->m_VersorgungsfreibetragHinweis.empty()) << h->m_VersorgungsfreibetragHinweis;
}

TEST_F(Heir, PensionWithoutPublishedMultiplierMakesTheAllowanceProvisional) {
    // Widow of 45 on 2023-06-30: the 2023 table is not held at age 45, so the pension's capital
    // value cannot be computed (0, reported). The allowance 256000 - 0 is not final: it says so.
    m_Alt->m_Besteuerungszeitpunkt = PtDate(2023, 6, 30);
    ERBErben* h = NewHeir("Witwe");
    h->m_VerwandVerhaeltnis = ERBErben::kEhegatte;
    MapBase* m = nullptr;
    ASSERT_EQ(h->m_objSetERBVersFb.CreateNewMap(m, true, false), 0);
    auto* v = static_cast<ERBVersFb*>(m);
    // The same setup as for the computed pension, except that no date for the next instalment is
    // given and the multiplier is one the table lacks.
    v->m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
    v->m_nAnzahlRaten = 12;
    v->m_Jahreswert = 12000;
    MapBase* p = nullptr;
    ASSERT_EQ(v->m_objSetERBSNKWkBezuegePerson.CreateNewMap(p, true, false), 0);
    static_cast<ERBSNKWkBezuegePerson*>(p)->m_bGeschlecht = 1;
    // 1978-06-30 to 2023-06-30 is exactly 45 years, the age the note has to name.
    static_cast<ERBSNKWkBezuegePerson*>(p)->m_Geburtstag = PtDate(1978, 6, 30);
    v->Calc(m_Alt->m_Besteuerungszeitpunkt, h);
    // Secures the premise. If the table came to hold this multiplier, the test would stop here
    // instead of failing on the note.
    ASSERT_FALSE(v->CalcVollstaendig());
    h->CalcVersorgungsfreibetrag(m_Alt.get());
    // The pension counts as 0, so the full amount is left. The number alone looks like that of a
    // spouse without pensions, and only the note tells the two apart.
    EXPECT_DOUBLE_EQ(h->m_Versorgungsfreibetrag, 256000);
    // Only the parts a user needs are searched for: that the result is provisional, the table
    // period, and sex and age. The rest of the wording may change.
    EXPECT_NE(h->m_VersorgungsfreibetragHinweis.find("vorläufig"), std::string::npos);
    EXPECT_NE(h->m_VersorgungsfreibetragHinweis.find("Zeitraum 2023"), std::string::npos) << h->m_VersorgungsfreibetragHinweis;
    EXPECT_NE(h->m_VersorgungsfreibetragHinweis.find("Frauen, Alter 45"), std::string::npos) << h->m_VersorgungsfreibetragHinweis;
}

TEST_F(Heir, CreditableForeignTax) {
    ERBErben* h = NewHeir("Erbe");
    // A stale value that the computation must overwrite: over an empty set the sum is 0, not 99.
    h->m_SummeAuslERBSt = 99;
    h->CalcAnrechenbareAuslErbschaftssteuer();
    EXPECT_DOUBLE_EQ(h->m_SummeAuslERBSt, 0);  // empty set

    // Two entries: 1000.5 + 0.0001 (a typed zero is added as stored) = 1000.5001
    MapBase* a = nullptr;
    MapBase* b = nullptr;
    // The two calls differ only in the last argument, which puts the new record on the store list.
    // The middle one makes it a member of the set, so both records count in the sum.
    ASSERT_EQ(h->m_objSetERBAuslaendischeERBSt.CreateNewMap(a, true, true), 0);
    ASSERT_EQ(h->m_objSetERBAuslaendischeERBSt.CreateNewMap(b, true, false), 0);
    static_cast<AuslaendischeERBSNKSt*>(a)->m_Steuer = 1000.5;
    static_cast<AuslaendischeERBSNKSt*>(b)->m_Steuer = 0.0001;
    EXPECT_TRUE(GetGlobalStoreList()->Contains(a->GetObject()));  // stored when asked
    EXPECT_FALSE(GetGlobalStoreList()->Contains(b->GetObject()));
    h->CalcAnrechenbareAuslErbschaftssteuer();
    EXPECT_DOUBLE_EQ(h->m_SummeAuslERBSt, 1000.5001);
    // Cleared so that the next check proves Calc computes the sum anew and does not just leave it
    // standing.
    h->m_SummeAuslERBSt = 0;
    h->Calc(PtDate(1999, 1, 1));  // the same computation, date unused
    EXPECT_DOUBLE_EQ(h->m_SummeAuslERBSt, 1000.5001);
}

// An item's name decides whether a share counts as a debt and is subtracted. The share's other
// acquisition decides whether it counts at all, and an item under a third-party contract goes into
// a separate total.
TEST_F(Heir, OtherAcquisitionsFromShares) {
    ERBErben* h = NewHeir("Erbe");
    ERBErben* other = NewHeir("Anderer");
    // Both totals start from 1, so the zeros below prove that they are written even when there is
    // nothing to add.
    h->m_ErwerbVermaechtnis = 1;
    h->m_ErwerbZugDritter = 1;
    h->CalcSonstigeErwerbe();
    EXPECT_DOUBLE_EQ(h->m_ErwerbVermaechtnis, 0);  // no shares, no sub-legacies
    EXPECT_DOUBLE_EQ(h->m_ErwerbZugDritter, 0);

    AddShare(h, "Darlehensschuld Sparkasse", 10000, 50, 5000);  // debt: - 10000 * 50 % = -5000
    AddShare(h, "Steuerschuld", 8000, 25, 1);                   // 12 letters, not the prefix: +2000
    AddShare(h, "Erbfallkosten", 3000, 100, 3000);              // debt: -3000
    // The other acquisition typed in is 1, yet 100 is subtracted: the amount comes from value and
    // percentage, 1000 * 10 %, and not from the figure typed in.
    AddShare(h, "Sonstige Verbindlichkeiten", 1000, 10, 1);     // debt: -100
    AddShare(h, "Bankguthaben", 4000, 50, 0.0);                 // not marked: nothing
    // The percentage of 50 has no effect here. Taking it into account would give 3000.
    AddShare(h, "Lebensversicherung", 6000, 50, 3000, true);    // third party: the full 6000
    // It hangs on the other heir's set, so it must not reach either total of h.
    AddShare(other, "Wertpapiere", 9000, 100, 9000);            // another heir's share
    // Set by hand, because CalcSonstigeErwerbe adds this member as it stands; filling it is the
    // work of CalcUntervermaechtnis.
    h->m_ErwerbUntervermaechtnis = 700;

    h->CalcSonstigeErwerbe();
    // -5000 + 2000 - 3000 - 100 + 700 = -5400
    EXPECT_DOUBLE_EQ(h->m_ErwerbVermaechtnis, -5400);
    EXPECT_DOUBLE_EQ(h->m_ErwerbZugDritter, 6000);
}

// A benefit counts for the heir whom its debtor text names, no matter which heir's record holds
// it. The text has to equal "surname, first name", or the bare surname if the heir has no first
// name.
TEST_F(Heir, SubLegaciesByDebtorName) {
    ERBErben* anna = NewHeir("Müller", "Anna");
    ERBErben* schmidt = NewHeir("Schmidt");
    // Both names are blank. Together with the blank debtor below this shows that empty text
    // matches no one, since the 70 must not land here.
    ERBErben* nobody = NewHeir();
    AddBenefit(anna->m_objSetERBErwerberWkBezuege, "Schmidt", 1000);      // for Schmidt
    AddBenefit(anna->m_objSetERBErwerberWkBezuege, "Müller, Anna", 300);  // her own, counts
    AddBenefit(anna->m_objSetERBErwerberWkBezuege, "Müller", 400);        // surname alone: no one
    AddBenefit(schmidt->m_objSetERBErwerberWkBezuegeSonst, "Müller, Anna", 2500);
    // With no first name the separator is left out of the name, so this text with its trailing
    // comma and space differs from "Schmidt".
    AddBenefit(schmidt->m_objSetERBErwerberWkBezuegeSonst, "Schmidt, ", 50);  // no one
    AddBenefit(schmidt->m_objSetERBErwerberWkBezuege, "", 70);                // no one

    // Every benefit is in place before the first call, because each call looks beyond its own
    // heir: the 2500 for Anna sits in Schmidt's set.
    for (ERBErben* h : {anna, schmidt, nobody}) h->CalcUntervermaechtnis(m_Alt.get());
    EXPECT_DOUBLE_EQ(anna->m_ErwerbUntervermaechtnis, 2800);  // 300 + 2500
    EXPECT_DOUBLE_EQ(schmidt->m_ErwerbUntervermaechtnis, 1000);
    EXPECT_DOUBLE_EQ(nobody->m_ErwerbUntervermaechtnis, 0);

    // Has to follow CalcUntervermaechtnis, whose 2800 it takes over.
    anna->CalcSonstigeErwerbe();  // without shares the sub-legacies are the other acquisitions
    EXPECT_DOUBLE_EQ(anna->m_ErwerbVermaechtnis, 2800);
}

TEST_F(Heir, RemoveShare) {
    ERBErben* h = NewHeir("Erbe");
    ERBErben* other = NewHeir("Anderer");
    // A null share is refused with -1, the same result as for a share that is not in the set.
    EXPECT_EQ(h->RemoveERBAnteil(nullptr), -1);
    ERBAnteil* foreign = AddShare(other, "Darlehensschuld", 1000, 100, 1000);
    EXPECT_EQ(h->RemoveERBAnteil(foreign), -1);  // empty set

    ERBAnteil* keep = AddShare(h, "Wertpapiere", 2000, 50, 1000);      // +1000
    ERBAnteil* drop = AddShare(h, "Darlehensschuld", 4000, 50, 2000);  // -2000
    (void)keep;
    // Cleared after the shares are made, so that the zero count below concerns the refused removal
    // alone.
    GetGlobalStoreList()->Clear();
    // Unlike the first attempt, the set now has members, so the refusal comes from looking through
    // them and not from an empty set.
    EXPECT_EQ(h->RemoveERBAnteil(foreign), -1);  // another heir's share
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0);
    EXPECT_EQ(h->m_objSetERBAnteil.GetNum(), 2);

    EXPECT_EQ(h->RemoveERBAnteil(drop), 0);
    // From here on drop is no longer used, as the set has let go of it.
    EXPECT_EQ(h->m_objSetERBAnteil.GetNum(), 1);
    EXPECT_DOUBLE_EQ(h->m_ErwerbVermaechtnis, 1000);  // recomputed without the debt
    // The heir's stored object lists its shares, so it has to be enlisted or the removal would not
    // reach the file.
    EXPECT_TRUE(GetGlobalStoreList()->Contains(h->GetObject()));
}

// Follows one heir through its life: the defaults, the storage slots after StoreMap, the values
// after a reopen, and the difference between Init and initMembers on a loaded record.
TEST_F(Heir, DefaultsAndRoundTrip) {
    ERBErben* h = NewHeir("Müller", "Anna");
    EXPECT_EQ(h->m_VerwandVerhaeltnis, -1);  // a new object starts unchosen
    EXPECT_EQ(h->m_VerwandVerhaeltnis2, -1);
    h->m_VerwandVerhaeltnis = ERBErben::kKind;
    h->m_VerwandVerhaeltnis2 = 5;
    // Two separate bits are set, so a flag word cut down to its lowest bit would be caught.
    kvtest::Setze(h->m_VersteuerungNach, 0x11);
    h->m_MandantID = 4711;
    h->m_IBAN = "DE02120300000000202051";
    h->m_MaxFreibetrag = 52000;
    h->m_ZuwendungUnterhalt = 123.45;
    h->m_P13abVeraeussertAnteil = 12.5;
    h->m_P13abSchwellenwertDatum = PtDate(2016, 7, 1);
    h->m_Geburtstag = PtDate(2003, 6, 15);
    h->m_FreibetragFinanzamt = "Finanzamt Mitte";
    MapBase* m = nullptr;
    ASSERT_EQ(h->m_objSetERBAuslaendischeERBSt.CreateNewMap(m, true, false), 0);
    static_cast<AuslaendischeERBSNKSt*>(m)->m_Staat = "Österreich";
    static_cast<AuslaendischeERBSNKSt*>(m)->m_Steuer = 800;
    AddPension(h, 1000);
    // Only the alternative is stored. The slots checked next belong to the heir's object, so they
    // prove that storing reaches the members of its sets.
    m_Alt->StoreMap(1, 0);

    // Storage slots as written to disk; amount slots 51-54 stay reserved.
    StFormularDimension* obj = h->GetObject();
    // Each value type counts its slots on its own, so GetInt(32) and GetLong(0) do not collide.
    // The numbers are part of the file format: after a change, existing files would be read into
    // the wrong members.
    EXPECT_EQ(obj->GetInt(32), 0x11);
    EXPECT_EQ(obj->GetLong(0), 4711);
    EXPECT_EQ(obj->GetString(53), PtString("DE02120300000000202051"));
    EXPECT_DOUBLE_EQ(obj->GetBetrag(21), 52000);
    EXPECT_DOUBLE_EQ(obj->GetBetrag(55), 123.45);
    for (int i = 51; i <= 54; ++i) EXPECT_DOUBLE_EQ(obj->GetBetrag(i), 0) << i;
    EXPECT_DOUBLE_EQ(obj->GetProzent(2), 12.5);
    EXPECT_EQ(obj->GetDate(6), PtDate(2016, 7, 1));

    m_Db.SetRoot("alt", m_Alt->GetObject());
    Save();
    // The maps are dropped before the database is reopened. The pointers h, m and obj belong to
    // the old state and must not be used below this point.
    m_Alt.reset();
    Reopen();
    auto* altObj = dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.GetRoot("alt"));
    ASSERT_NE(altObj, nullptr);
    m_Alt = std::make_unique<ERBStErklAlternative>(altObj);
    ERBErben* r = nullptr;
    // Takes the only heir, at position 0. It is held until the matching Unget at the end of the
    // test.
    ASSERT_EQ(m_Alt->m_objSetERBErben.Get(r, 0), 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_Name, PtString("Müller"));
    EXPECT_EQ(r->m_VerwandVerhaeltnis, ERBErben::kKind);  // loading keeps the stored code
    EXPECT_EQ(r->m_VerwandVerhaeltnis2, 5);
    EXPECT_EQ(kvtest::Wort(r->m_VersteuerungNach), 0x11);
    EXPECT_EQ(r->m_MandantID, 4711);
    EXPECT_DOUBLE_EQ(r->m_ZuwendungUnterhalt, 123.45);
    EXPECT_EQ(r->m_Geburtstag, PtDate(2003, 6, 15));
    // One pension was added before the save, so the heir's own sets have to come back as well.
    EXPECT_EQ(r->m_objSetERBVersFb.GetNum(), 1);
    EXPECT_EQ(r->m_FreibetragFinanzamt, PtString());  // working members are never stored
    // Filled again so that the following Init has something to clear.
    r->m_FreibetragFinanzamt = "Finanzamt Mitte";
    r->Init();  // a loaded record keeps its stored codes; the working members are cleared
    EXPECT_EQ(r->m_VerwandVerhaeltnis, ERBErben::kKind);
    EXPECT_EQ(r->m_FreibetragFinanzamt, PtString());
    r->CalcAnrechenbareAuslErbschaftssteuer();
    // The sum is computed from the reloaded tax entry of 800, which shows that this set survived
    // too.
    EXPECT_DOUBLE_EQ(r->m_SummeAuslERBSt, 800);

    r->initMembers();  // resets both codes, stores nothing
    EXPECT_EQ(r->m_VerwandVerhaeltnis, -1);
    EXPECT_EQ(r->m_VerwandVerhaeltnis2, -1);
    // Slot 0 still holds the relationship code, so the reset touched only the map's member and not
    // the object behind it.
    EXPECT_EQ(r->GetObject()->GetInt(0), ERBErben::kKind);
    // Returned while m_Alt still exists, before TearDown destroys the set it came from.
    m_Alt->m_objSetERBErben.Unget(r);
}

// Fields are only counted, while relations are checked by label and order, both at depth 0, so the
// fields of nested records do not disturb the result.
TEST_F(Heir, DataListLabels) {
    ERBErben* h = NewHeir("Erbe");
    SteuernDatenListe list;
    h->GetDatenListe(&list, true);
    std::vector<std::string> labels;
    int fields = 0, depth = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        const SteuernDatenListEntry* e = list.Entry(i);
        // Handled first, because an end block would otherwise fall through to the last branch and
        // be read as a relation.
        if (e->m_nTyp == STDLE_ENDBLOCK) {
            --depth;
            continue;
        }
        if (e->m_nTyp == STDLE_FELD) {
            if (depth == 0) ++fields;
            continue;
        }
        // The comparison uses the depth before the increment, so a top-level relation is listed
        // while its block is opened in the same step. Nested relations only raise the depth.
        if (depth++ == 0) labels.emplace_back(static_cast<const SteuernDatenListObjectBeziehungEntry*>(e)->m_Label.StrGet());
    }
    // The parts add up to 159, so a member added to or taken from the list needs its part adjusted
    // here.
    EXPECT_EQ(fields, 42 + 1 + 54 + 52 + 3 + 7);
    // Some labels appear twice because separate sets of an heir share one type, so the position in
    // the list is what tells them apart.
    const std::vector<std::string> expected = {
        "ERBAnteilSet",       "AuslaendischeERBSNKStSet", "ERBVersFbSet",    "ERBSNKKapFordSet",   "ERBSNKAktienSet",
        "ERBSNKWkBezuegeSet", "ERBSNKKapFordSet",         "ERBSNKAktienSet", "ERBSNKWkBezuegeSet", "ERBSNKAktieSet"};
    EXPECT_EQ(labels, expected);
}

}  // namespace
