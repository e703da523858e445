// Form-version lists: their numbers, their text, their order, and the list of the law in
// force on a taxation date.
#include <gtest/gtest.h>

#include "ERBSNKMatchVersion.h"
#include "VersionMatch.h"

namespace {

TEST(MatchVersion, ListsAreOrderedByLawPeriod) {
    std::vector<int> v2009, v2012, v2016, v7;
    ERBSNKMatchVersion::GetMatchVersion(v2009);
    ERBSNKMatchVersion::GetMatchVersion2012(v2012);
    ERBSNKMatchVersion::GetMatchVersion2016(v2016);
    ERBSNKMatchVersion::GetMatchVersion_7_2016(v7);
    EXPECT_EQ(ERBSNKMatchVersion::VersionText(v2009), PtString("3.7.91.0"));
    EXPECT_EQ(ERBSNKMatchVersion::VersionText(v2016), PtString("3.11.0.0"));
    EXPECT_EQ(ERBSNKMatchVersion::VersionText(v7), PtString("4.0.80.0"));
    EXPECT_TRUE(ERBSNKMatchVersion::VersionText({}).IsEmpty());
    // A declaration created under a later period counts as "this version applies" for every
    // earlier list and not for a later one (the comparison of the alternative's MatchVersion).
    const std::vector<int>* order[] = {&v2012, &v2016, &v7};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(kordavel::CompareVersion(ERBSNKMatchVersion::VersionText(*order[i]), *order[j]) >= 0, i >= j) << i << j;
    // The 2009 version carries the IBAN layout (3.7.90.0) and the acquirer page (3.2.2.0).
    EXPECT_GE(kordavel::CompareVersion(ERBSNKMatchVersion::VersionText(v2009), {3, 7, 90, 0}), 0);
    EXPECT_GE(kordavel::CompareVersion(ERBSNKMatchVersion::VersionText(v2009), {3, 2, 2, 0}), 0);
    // The empty version of the older law is below every list.
    EXPECT_EQ(kordavel::CompareVersion(PtString(), v2009), -1);
}

struct DatumFall {
    PtDate datum;
    const char* version;
};
// Start dates: 1.1.2009 (§ 37 Abs. 1 ErbStG), 1.1.2016 (§ 205 Abs. 10 BewG), 1.7.2016
// (§ 37 Abs. 12 ErbStG: acquisitions after 30.6.2016).
const DatumFall kDatum[] = {
    {PtDate(), "4.0.80.0"},
    {PtDate(1998, 3, 1), ""},
    {PtDate(2008, 12, 31), ""},
    {PtDate(2009, 1, 1), "3.7.91.0"},
    {PtDate(2015, 12, 31), "3.7.91.0"},
    {PtDate(2016, 1, 1), "3.11.0.0"},
    {PtDate(2016, 6, 30), "3.11.0.0"},
    {PtDate(2016, 7, 1), "4.0.80.0"},
    {PtDate(2024, 5, 2), "4.0.80.0"},
};

TEST(MatchVersion, LawInForceOnTheTaxationDate) {
    for (const DatumFall& f : kDatum) {
        std::vector<int> list;
        EXPECT_STREQ(ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersionZumDatum(f.datum, list)).StrGet(), f.version)
            << f.datum.GetYear() << "-" << f.datum.GetMonth() << "-" << f.datum.GetDay();
    }
}

}  // namespace
