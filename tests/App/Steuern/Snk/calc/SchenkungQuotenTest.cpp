// The tariff limitation of § 19a ErbStG computed although an administrative-asset quota passed a
// limit of the hints (§ 13b Abs. 2 ErbStG 2009): the sheet's closing hints say so. § 19a runs only
// for classes II and III with favoured assets and the relief not waived.
#include <gtest/gtest.h>

#include "PalvornCalcStufen.h"
#include "Tabellentest.h"

using palvorncalc::SchenkungEingabe;

namespace {

const char* kHinweis = "obwohl kein begünstigtes Vermögen (§§ 13a Abs. 1, 19a Abs. 2 ErbStG) vorliegt";

struct QuotenFall {
    const char* name;
    int verwandtschaft;  // 1 child (class I), 6 niece (class II)
    bool quotenflag, verzicht;
    bool hinweis;
    friend void PrintTo(const QuotenFall& f, std::ostream* os) { *os << f.name; }
};

const QuotenFall kQuotenFaelle[] = {
    {"KlasseIIMitQuote", 6, true, false, true},
    {"KlasseIIOhneQuote", 6, false, false, false},
    {"KlasseIMitQuote", 1, true, false, false},  // no § 19a for class I
    {"VerzichtMitQuote", 6, true, true, false},  // § 19a waived
};

class SchenkungQuoten : public ::testing::TestWithParam<QuotenFall> {};

KV_TEST_P(SchenkungQuoten, HinweisNurMitTarifbegrenzung) {
    const QuotenFall& f = GetParam();
    SchenkungEingabe e;
    e.datum = PtDate(2012, 6, 1);
    e.verwandtschaft = f.verwandtschaft;
    e.vermoegen.push_back({"Betriebsvermögen - Muster GmbH", 1000000, 0});
    e.produktiv = 1000000;
    e.abzug13a = 850000;
    e.quotenflag = f.quotenflag;
    e.verzicht13a19a = f.verzicht;
    const auto r = palvorncalc::Schenkungsteuer(e);
    std::string hinweise;
    for (const auto& h : r.hinweise) hinweise += h.Beschriftung() + "\n";
    EXPECT_EQ(hinweise.find(kHinweis) != std::string::npos, f.hinweis) << hinweise;
    EXPECT_EQ(hinweise.find("Mit dem aktuellen Programmstand wird die Tarifbegrenzung") != std::string::npos, f.hinweis) << hinweise;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungQuoten, kvtest::ValuesIn(kQuotenFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
