// An older record's stored age as a person: the birthday on which the person has completed
// exactly that age at the taxation date, and the computation of a benefit for life that holds
// only an age (§ 14 Abs. 1 BewG, the table of the valuation date's period).
#include <gtest/gtest.h>

#include "ERBAlterPerson.h"
#include "ERBSNKWkBezuege.h"
#include "db/DbTestSupport.h"
#include "law/LifeTables.h"
#include "law/Rechtsperiode.h"

namespace {

struct AlterFall {
    int alter;
    PtDate stichtag;
    PtDate geburtstag;  // same day and month, `alter` years earlier (worked by hand)
};

// Dates around the birthday: on the taxation date the person has just completed the stored age;
// a day earlier it would be one year younger. Taking 1 January of (year - age - 1) as the birthday
// made the person of age 60 on 2010-06-30 one born 1949-01-01, aged 61 then.
const AlterFall kAlter[] = {
    {60, {2010, 6, 30}, {1950, 6, 30}}, {60, {2010, 1, 1}, {1950, 1, 1}},  {60, {2010, 12, 31}, {1950, 12, 31}},
    {40, {2012, 3, 1}, {1972, 3, 1}},   {0, {2010, 6, 30}, {2010, 6, 30}}, {60, {2012, 2, 29}, {1952, 2, 29}},
    {61, {2012, 2, 29}, {1951, 2, 28}},  // no 29 February in 1951: the 28th, completed on the 29th
};

TEST(AlterPerson, TheStoredAgeAtTheTaxationDate) {
    for (const AlterFall& f : kAlter) {
        const PtDate g = ERBGeburtstagAusAlter(f.alter, f.stichtag);
        EXPECT_EQ(g, f.geburtstag) << f.alter << " " << f.stichtag.ToIso();
        EXPECT_EQ(law::CompletedAge(LawDate(g), LawDate(f.stichtag)), f.alter) << f.stichtag.ToIso();
        // One day earlier the person is a year younger (except at age 0, and for a birthday
        // moved to the 28th, which is itself the day before).
        if (f.alter > 0 && g.GetDay() == f.stichtag.GetDay()) {
            EXPECT_EQ(law::CompletedAge(LawDate(g), LawDate(f.stichtag - 1)), f.alter - 1) << f.stichtag.ToIso();
        }
    }
    EXPECT_NE(law::CompletedAge(LawDate(PtDate(1949, 1, 1)), LawDate(PtDate(2010, 6, 30))), 60);  // 1 January of (year - age - 1)
    EXPECT_TRUE(ERBGeburtstagAusAlter(60, PtDate()).IsEmpty());
    EXPECT_TRUE(ERBGeburtstagAusAlter(-1, PtDate(2010, 6, 30)).IsEmpty());
}

class AlterBezugTest : public TempDbTest {};

// A benefit for life of 100 a month that holds only an age of 60, taxation date 2010-06-30,
// table 2010 (Sterbetafel 2006/2008): man 60 12.590, woman 60 13.706. The record codes the sex
// the other way round: flag 1 is a man, 0 a woman.
//   man:   12.590 x 1,200 = 15,108.00
//   woman: 13.706 x 1,200 = 16,447.20 -> 16,447 (whole euros, as every capital value)
TEST_F(AlterBezugTest, ForLifeFromTheStoredAge) {
    struct Fall {
        unsigned short flag;
        double mult, wert;
    } faelle[] = {{1, 12.590, 15108}, {0, 13.706, 16447}};
    for (const Fall& f : faelle) {
        ERBSNKWkBezuege w(&m_Db);
        w.m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
        w.m_nAnzahlRaten = 12;
        w.m_HoeheDerRate = 100;
        w.m_Alter = 60;
        w.m_bGeschlecht = f.flag;
        w.Calc(PtDate(2010, 6, 30));
        EXPECT_DOUBLE_EQ(w.m_Multiplikator, f.mult) << f.flag;
        EXPECT_DOUBLE_EQ(w.m_Kapitalwert, f.wert) << f.flag;
        EXPECT_FALSE(w.m_bTabellenwertFehlt) << w.m_TabellenHinweis;
    }
}

}  // namespace
