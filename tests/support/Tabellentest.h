// Parameterised tests, one test per row of a table, without Google Test's machinery for each suite:
// KV_TEST_P and KV_INSTANTIATE_TEST_SUITE_P are written as TEST_P and INSTANTIATE_TEST_SUITE_P
// are, with the same fixtures (TestWithParam<T>, WithParamInterface<T>, GetParam()) and the same
// generators (kvtest::ValuesIn and kvtest::Values for tables, gtest's Combine, Range, Bool, ...),
// and give the same tests: the same suite and test names ("<prefix>/<suite>.<test>/<row name>",
// the row's index without a name function), in the same order, with the same printed parameters
// and the same set-up and tear-down of the suite. As with gtest, the rows are read when the tests
// are registered after the program's start (a table filled by other files' registrations is
// whole then); a name that is no gtest name, or the same name twice, stops the program; a suite
// with tests and no rows, or rows and no tests, is a failed test (TabellentestTest.cpp).
// Why: gtest instantiates a registry of its own for every fixture type (its patterns, its
// generators, its name function), about a third of a second per suite for the sanitizer tree's
// compiler; here a suite's tests go through functions without templates (Tabellentest.cpp), and
// only each test's factory and each table's reading are made per suite.
#pragma once
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kvtest::tabelle {

using ::testing::internal::SetUpTearDownSuiteFuncType;
using ::testing::internal::TestFactoryBase;
using ::testing::internal::TypeId;

// A test of a suite (KV_TEST_P): its factory for a row (passed as a pointer to the row).
struct Muster {
    std::string name;
    ::testing::internal::CodeLocation ort;
    TestFactoryBase* (*fabrik)(const void* zeile);
};

// What a table gives when it is read: its rows (held by <halter>), their names and printed values.
struct Zeilen {
    std::unique_ptr<const void, void (*)(const void*)> halter{nullptr, nullptr};
    std::vector<const void*> zeilen;
    std::vector<std::string> namen;
    std::vector<std::string> werte;
};

// A table of a suite (KV_INSTANTIATE_TEST_SUITE_P), read when the tests are registered: <lesen>
// reads the generator and name function <quelle> holds.
struct Instanz {
    std::string praefix;
    std::unique_ptr<const void, void (*)(const void*)> quelle;
    void (*lesen)(const void* quelle, Zeilen& z);
    const char* datei;
    int zeile;
    SetUpTearDownSuiteFuncType auf;
    SetUpTearDownSuiteFuncType ab;
};

struct Suite {
    std::string name;
    TypeId typ;
    ::testing::internal::CodeLocation ort;
    std::vector<Muster> muster;
    std::vector<Instanz> instanzen;
};

// In Tabellentest.cpp: the suite of <name> (made at its first test or table), and the tests of
// every suite registered with gtest's own parameterised tests.
Suite& SuiteNamens(const char* name, TypeId typ, const char* datei, int zeile);

template <class F>
Suite& Von(const char* name, const char* datei, int zeile) {
    static Suite& s = SuiteNamens(name, ::testing::internal::GetTypeId<F>(), datei, zeile);
    return s;
}

template <class Test>
TestFactoryBase* Fabrik(const void* zeile) {
    using T = typename Test::ParamType;
    return new ::testing::internal::ParameterizedTestFactory<Test>(*static_cast<const T*>(zeile));
}

template <class F>
bool NeuesMuster(const char* suite, const char* test, const char* datei, int zeile, TestFactoryBase* (*fabrik)(const void*)) {
    Von<F>(suite, datei, zeile).muster.push_back(Muster{test, ::testing::internal::CodeLocation(datei, zeile), fabrik});
    return true;
}

// The rows of a table: kvtest::ValuesIn and kvtest::Values (below) as they are, gtest's generators
// read through its ParamGenerator.
template <class U>
struct Liste {
    std::vector<U> werte;
};

// A row as the tests read it (a bool too: no element of a vector<bool> has an address).
template <class T>
struct Kasten {
    T wert;
};

template <class T>
void LoescheZeilen(const void* v) {
    delete static_cast<const std::vector<Kasten<T>>*>(v);
}

struct IndexName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return std::to_string(info.index);
    }
};

// <generator> gives the table when called (as gtest, the table is read when the tests are
// registered, not when the program starts).
template <class T, class G, class N>
struct Quelle {
    G generator;
    N namen;

    static void Loesche(const void* q) { delete static_cast<const Quelle*>(q); }

    static void Lesen(const void* q, Zeilen& z) {
        const Quelle& quelle = *static_cast<const Quelle*>(q);
        const auto g = quelle.generator();
        auto* v = new std::vector<Kasten<T>>;
        z.halter = std::unique_ptr<const void, void (*)(const void*)>(v, &LoescheZeilen<T>);
        if constexpr (requires { g.werte; }) {
            v->reserve(g.werte.size());
            for (const auto& w : g.werte) v->push_back(Kasten<T>{T(w)});
        } else {
            const ::testing::internal::ParamGenerator<T> p = g;
            for (auto it = p.begin(); it != p.end(); ++it) v->push_back(Kasten<T>{*it});
        }
        for (std::size_t k = 0; k < v->size(); ++k) {
            const T& zeile = (*v)[k].wert;
            z.zeilen.push_back(&zeile);
            z.namen.push_back(quelle.namen(::testing::TestParamInfo<T>(zeile, k)));
            z.werte.push_back(::testing::PrintToString(zeile));
        }
    }
};

template <class F, class G, class N = IndexName>
bool Instanziiere(const char* praefix, const char* suite, const G& g, const char* datei, int zeile, N namen = N()) {
    using Q = Quelle<typename F::ParamType, G, N>;
    Von<F>(suite, datei, zeile)
        .instanzen.push_back(Instanz{praefix, std::unique_ptr<const void, void (*)(const void*)>(new Q{g, namen}, &Q::Loesche), &Q::Lesen,
                                     datei, zeile, ::testing::internal::SuiteApiResolver<F>::GetSetUpCaseOrSuite(datei, zeile),
                                     ::testing::internal::SuiteApiResolver<F>::GetTearDownCaseOrSuite(datei, zeile)});
    return true;
}

}  // namespace kvtest::tabelle

namespace kvtest {

// As ::testing::ValuesIn(container) and ::testing::Values(v...), for KV_INSTANTIATE_TEST_SUITE_P.
template <class C>
auto ValuesIn(const C& c) {
    using U = std::decay_t<decltype(*std::begin(c))>;
    return tabelle::Liste<U>{std::vector<U>(std::begin(c), std::end(c))};
}

template <class... A>
auto Values(const A&... a) {
    using U = std::common_type_t<std::decay_t<const A&>...>;
    return tabelle::Liste<U>{std::vector<U>{U(a)...}};
}

}  // namespace kvtest

#define KV_TEST_P_KLASSE_(suite, test) suite##_##test##_Test

// As TEST_P(suite, test).
#define KV_TEST_P(suite, test)                                                                                     \
    class KV_TEST_P_KLASSE_(suite, test) : public suite {                                                          \
    public:                                                                                                        \
        KV_TEST_P_KLASSE_(suite, test)() = default;                                                                \
        void TestBody() override;                                                                                  \
    };                                                                                                             \
    [[maybe_unused]] static const bool kv_tabelle_muster_##suite##_##test = ::kvtest::tabelle::NeuesMuster<suite>( \
        #suite, #test, __FILE__, __LINE__, &::kvtest::tabelle::Fabrik<KV_TEST_P_KLASSE_(suite, test)>);            \
    void KV_TEST_P_KLASSE_(suite, test)::TestBody()

// As INSTANTIATE_TEST_SUITE_P(prefix, suite, generator[, name function]).
#define KV_INSTANTIATE_TEST_SUITE_P(prefix, suite, ...)                        \
    [[maybe_unused]] static const bool kv_tabelle_instanz_##prefix##_##suite = \
        ::kvtest::tabelle::Instanziiere<suite>(#prefix, #suite, KV_TABELLE_ARGUMENTE_(__VA_ARGS__))
#define KV_TABELLE_ARGUMENTE_(generator, ...) [] { return generator; }, __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__
