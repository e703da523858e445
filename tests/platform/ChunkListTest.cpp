// The chunked list against a vector doing the same: appends across chunk borders, reading and
// writing by position, keeping a front part (as a save keeps its unwritten new objects) and
// starting over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Faelle.h"
#include "Tabellentest.h"
#include "odb/ChunkList.h"

namespace {

void ExpectSame(const ChunkList<std::intptr_t>& list, const std::vector<std::intptr_t>& want) {
    ASSERT_EQ(list.size(), want.size());
    EXPECT_EQ(list.empty(), want.empty());
    for (size_t i = 0; i < want.size(); ++i) ASSERT_EQ(list[i], want[i]) << "position " << i;
}

struct Step {
    const char* name;
    size_t append;  // entries appended first
    size_t keep;    // then the list is cut to this many
    size_t more;    // and this many appended after the cut
};

class ChunkListTest : public ::testing::TestWithParam<Step> {};

KV_TEST_P(ChunkListTest, BehavesLikeAVector) {
    const Step s = GetParam();
    ChunkList<std::intptr_t> list;
    std::vector<std::intptr_t> want;
    for (size_t i = 0; i < s.append; ++i) {
        list.push_back(static_cast<std::intptr_t>(i * 7 + 1));
        want.push_back(static_cast<std::intptr_t>(i * 7 + 1));
    }
    ExpectSame(list, want);
    // Written in place by position, as a save moves the objects it keeps to the front.
    for (size_t i = 0; i + 1 < want.size(); i += 3) {
        list[i / 2] = list[i + 1];
        want[i / 2] = want[i + 1];
    }
    ExpectSame(list, want);
    list.resize(s.keep);
    want.resize(std::min(s.keep, want.size()));
    ExpectSame(list, want);
    for (size_t i = 0; i < s.more; ++i) {
        list.push_back(-static_cast<std::intptr_t>(i));
        want.push_back(-static_cast<std::intptr_t>(i));
    }
    ExpectSame(list, want);
    list.clear();
    ExpectSame(list, {});
    list.push_back(42);
    ExpectSame(list, {42});
}

KV_INSTANTIATE_TEST_SUITE_P(Steps, ChunkListTest,
                            kvtest::Values(Step{"Empty", 0, 0, 0}, Step{"OneChunk", 100, 50, 10}, Step{"ExactlyAChunk", 2048, 2048, 1},
                                           Step{"CutAtABorder", 5000, 4096, 3000}, Step{"CutInsideAChunk", 9000, 2049, 5000},
                                           Step{"CutToNothing", 3000, 0, 2500}, Step{"KeepMoreThanThere", 10, 20, 5}),
                            [](const auto& info) { return std::string(info.param.name); });

}  // namespace
