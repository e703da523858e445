// A sentence built on a message that ends with its own full stop shows one full stop, not two.
#include <gtest/gtest.h>

#include <string>

#include "Tabellentest.h"
#include "benvar/Satzende.h"

namespace {

struct Satzfall {
    const char* name;
    const char* text;
    const char* erwartet;
    // GoogleTest finds this friend by argument-dependent lookup, so a failure shows the case name
    // instead of the struct's raw bytes.
    friend void PrintTo(const Satzfall& f, std::ostream* os) { *os << f.name; }
};

// A stop is expected only after text that ends in neither '.', '?' nor '!': "(Datensatz 12)" ends
// in a bracket and gains one, "u." keeps its own, and empty text stays empty.
const Satzfall kSatzfaelle[] = {
    {"OhnePunkt", "Die Datei fehlt", "Die Datei fehlt."},
    {"MitPunkt", "Die Datei fehlt.", "Die Datei fehlt."},
    {"Auslassung", "Und so weiter...", "Und so weiter..."},
    {"Frage", "Soll sie angelegt werden?", "Soll sie angelegt werden?"},
    {"Ausruf", "Bitte warten!", "Bitte warten!"},
    {"Klammer", "Die Datei fehlt (Datensatz 12)", "Die Datei fehlt (Datensatz 12)."},
    {"Abkuerzung", "Finanzamt Musterstadt u.", "Finanzamt Musterstadt u."},
    {"Leer", "", ""},
};

class SatzendeTest : public ::testing::TestWithParam<Satzfall> {};

KV_TEST_P(SatzendeTest, EndsWithOneFullStop) { EXPECT_EQ(benvar::MitPunkt(GetParam().text), GetParam().erwartet); }
// The name becomes part of the test's name, so it must be unique and without spaces or umlauts.
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SatzendeTest, kvtest::ValuesIn(kSatzfaelle), [](const auto& i) { return std::string(i.param.name); });

}  // namespace
