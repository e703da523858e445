// Names of parameterised cases: a case struct that carries its name (`const char* name` or
// `m_Name`) prints as that name in gtest's output, and FallName makes it the test's name, so a
// failure names the case instead of dumping the struct's bytes. Other characters than letters,
// digits and '_' become '_' (gtest takes no others in a name).
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>

template <class Fall>
concept MitName = requires(const Fall& f) {
    std::string(f.name);
};
template <class Fall>
concept MitMName = requires(const Fall& f) {
    std::string(f.m_Name);
};
template <class Fall>
concept BenannterFall = MitName<Fall> || MitMName<Fall>;

namespace kvtest {

template <BenannterFall Fall>
std::string NameVon(const Fall& f) {
    if constexpr (MitName<Fall>)
        return std::string(f.name);
    else
        return std::string(f.m_Name);
}

// The name as a gtest name: letters, digits and '_' only, never empty.
inline std::string TestName(const std::string& text) {
    std::string n;
    for (char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (ok)
            n += c;
        else if (n.empty() || n.back() != '_')
            n += '_';
    }
    while (!n.empty() && n.back() == '_') n.pop_back();
    return n.empty() ? "_" : n;
}

}  // namespace kvtest

namespace {  // the cases live in each test file's unnamed namespace; ADL finds this there

template <BenannterFall Fall>
void PrintTo(const Fall& f, std::ostream* os) {
    *os << kvtest::NameVon(f);
}

// For INSTANTIATE_TEST_SUITE_P: the case's name as the test name.
struct FallName {
    template <class Fall>
    std::string operator()(const ::testing::TestParamInfo<Fall>& info) const {
        return kvtest::TestName(kvtest::NameVon(info.param));
    }
};

}  // namespace
