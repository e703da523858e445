// § 13 Abs. 2 BewG multipliers by valuation date: the old law's 18 and 9 up to 2008-12-31, the
// 18.6 and 9.3 of Art. 2 ErbStRG from 2009-01-01, the option of Art. 3 ErbStRG for 2007 and 2008.
#include <gtest/gtest.h>

#include "law/DauerTables.h"
#include "law/IncompleteTables.h"

namespace {

struct DauerFall {
    const char* name;
    law::Date datum;
    bool option;
    double immerwaehrend, unbestimmt;
};

const DauerFall kDauerFaelle[] = {
    {"LetzterTagAltesRecht", {2008, 12, 31}, false, 18, 9},
    {"ErsterTagNeuesRecht", {2009, 1, 1}, false, 18.6, 9.3},
    {"DMZeit", {1999, 6, 30}, false, 18, 9},
    {"Heute", {2023, 9, 14}, false, 18.6, 9.3},
    // Art. 3 ErbStRG: acquisitions after 31.12.2006 under the 2009 law
    {"Option2007", {2007, 1, 1}, true, 18.6, 9.3},
    {"Option2008", {2008, 12, 31}, true, 18.6, 9.3},
    {"OptionVor2007", {2006, 12, 31}, true, 18, 9},
    {"OptionAb2009OhneWirkung", {2009, 1, 1}, true, 18.6, 9.3},
    // no date: the newest law, as the computation reads a declaration without one
    {"OhneDatum", {}, false, 18.6, 9.3},
};

TEST(DauerTables, VervielfaeltigerNachStichtag) {
    EXPECT_TRUE(law::DauerTablesError().empty()) << law::DauerTablesError();
    for (const std::string& e : law::LoadErrors()) ADD_FAILURE() << e;
    for (const DauerFall& f : kDauerFaelle) {
        SCOPED_TRACE(f.name);
        const law::TableValue i = law::DauerVervielfaeltiger(law::Dauer::Immerwaehrend, f.datum, f.option);
        const law::TableValue u = law::DauerVervielfaeltiger(law::Dauer::Unbestimmt, f.datum, f.option);
        ASSERT_TRUE(i.found && u.found);
        EXPECT_DOUBLE_EQ(i.value, f.immerwaehrend);
        EXPECT_DOUBLE_EQ(u.value, f.unbestimmt);
    }
}

}  // namespace
