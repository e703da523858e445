// The tests of the parameterised suites written with KV_TEST_P and KV_INSTANTIATE_TEST_SUITE_P
// (Tabellentest.h), registered when gtest registers its own parameterised tests: from the
// generator of a suite of gtest's own (Anker), read when every file's registrations are done.
#include "Tabellentest.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kvtest::tabelle {

namespace {

std::vector<std::unique_ptr<Suite>>& Alle() {
    static std::vector<std::unique_ptr<Suite>> alle;
    return alle;
}

// As gtest: a row's name is letters, digits and '_', and no name twice in a table.
void Pruefe(const std::vector<std::string>& namen, const char* datei, int zeile) {
    std::set<std::string> gesehen;
    for (const std::string& n : namen) {
        bool gueltig = !n.empty();
        for (char c : n)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) gueltig = false;
        if (!gueltig) {
            std::fprintf(stderr, "Parameterized test name '%s' is invalid, in %s line %d\n", n.c_str(), datei, zeile);
            std::abort();
        }
        if (!gesehen.insert(n).second) {
            std::fprintf(stderr, "Duplicate parameterized test name '%s', in %s line %d\n", n.c_str(), datei, zeile);
            std::abort();
        }
    }
}

// In gtest's order: for each suite (in the order of its first test or table), each of its tests,
// each of its tables, each row.
void RegistriereAlle() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    for (const std::unique_ptr<Suite>& s : Alle()) {
        bool erzeugt = false;
        std::vector<Zeilen> gelesen(s->instanzen.size());
        if (!s->muster.empty())
            for (std::size_t k = 0; k < s->instanzen.size(); ++k) {
                const Instanz& i = s->instanzen[k];
                i.lesen(i.quelle.get(), gelesen[k]);
                Pruefe(gelesen[k].namen, i.datei, i.zeile);
            }
        for (const Muster& m : s->muster)
            for (std::size_t k = 0; k < s->instanzen.size(); ++k) {
                const Instanz& i = s->instanzen[k];
                const Zeilen& z = gelesen[k];
                const std::string reihe = i.praefix.empty() ? s->name : i.praefix + "/" + s->name;
                for (std::size_t r = 0; r < z.zeilen.size(); ++r) {
                    erzeugt = true;
                    const std::string test = m.name.empty() ? z.namen[r] : m.name + "/" + z.namen[r];
                    ::testing::internal::MakeAndRegisterTestInfo(reihe.c_str(), test.c_str(), nullptr, z.werte[r].c_str(), m.ort, s->typ,
                                                                 i.auf, i.ab, m.fabrik(z.zeilen[r]));
                }
            }
        if (!erzeugt) ::testing::internal::InsertSyntheticTestCase(s->name, s->ort, !s->muster.empty());
    }
}

// gtest reads this suite's table when it registers its parameterised tests: the suites above are
// registered then. The table is empty, so the suite itself has no test.
class Anker : public ::testing::TestWithParam<int> {};
TEST_P(Anker, Registriert) {}

::testing::internal::ParamGenerator<int> AnkerZeilen() {
    RegistriereAlle();
    return ::testing::ValuesIn(std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(KvTabellen, Anker, AnkerZeilen());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Anker);

}  // namespace

Suite& SuiteNamens(const char* name, TypeId typ, const char* datei, int zeile) {
    for (const std::unique_ptr<Suite>& s : Alle())
        if (s->name == name) {
            if (s->typ != typ) {
                std::fprintf(stderr, "Test suite %s is defined with different fixture classes, in %s line %d\n", name, datei, zeile);
                std::abort();
            }
            return *s;
        }
    Alle().push_back(std::make_unique<Suite>(Suite{name, typ, ::testing::internal::CodeLocation(datei, zeile), {}, {}}));
    return *Alle().back();
}

}  // namespace kvtest::tabelle
