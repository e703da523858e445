// Names of parameterised cases: every case struct of these tests carries `const char* name`;
// the test names and gtest's parameter printout use it instead of a dump of the struct's bytes.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {  // the cases live in each test file's unnamed namespace; ADL finds this there

template <class Fall>
concept BenannterFall = requires(const Fall& f) {
    std::string(f.name);
};

template <BenannterFall Fall>
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

// For INSTANTIATE_TEST_SUITE_P: the case's name as the test name.
struct FallName {
    template <class Fall>
    std::string operator()(const ::testing::TestParamInfo<Fall>& info) const {
        return info.param.name;
    }
};

}  // namespace
