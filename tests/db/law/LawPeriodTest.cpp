// The law period this system knows: results for taxation dates after 2023-12-31 are marked.
#include <gtest/gtest.h>

#include "law/LawPeriod.h"

namespace {

TEST(LawPeriod, NoticeOnlyAfterTheLastKnownDay) {
    EXPECT_FALSE(law::NachRechtsstand({2023, 12, 31}));
    EXPECT_TRUE(law::RechtsstandHinweis({2023, 12, 31}).empty());
    EXPECT_TRUE(law::RechtsstandHinweis({}).empty());  // no taxation date: nothing to say yet
    EXPECT_TRUE(law::NachRechtsstand({2024, 1, 1}));
    const std::string h = law::RechtsstandHinweis({2024, 12, 6});
    EXPECT_NE(h.find("06.12.2024"), std::string::npos) << h;
    EXPECT_NE(h.find("nicht berücksichtigt"), std::string::npos) << h;
    EXPECT_NE(h.find("15.000 EUR"), std::string::npos) << h;
    EXPECT_NE(h.find("vorläufig"), std::string::npos) << h;
}

}  // namespace
