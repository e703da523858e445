// The nationality of the deceased (main return) and of the heir (acquirer page) as a whole
// inheritance computation reads them: beside a limited liability a German national is named
// (§ 2 Abs. 1 Nr. 1 Buchst. b ErbStG), and the figures stay as declared.
#include <gtest/gtest.h>

#include <string>

#include "CalcTestSupport.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

// 2018, child under limited liability, a domestic account of 310.300 and 100.000 abroad: the
// allowance 400.000 − 400.000 × 100.000 / 410.300 = 302.510,36; 7.789,64 → 7.700 at 7 % = 539
// whatever the nationality.
struct InlaenderLaufFall {
    const char* name;
    const char* erblasser;
    const char* erbe;
    int hinweise;
};
const InlaenderLaufFall kInlaenderLauf[] = {
    {"KeinDeutscher", "italienisch", "französisch", 0},
    {"ErblasserDeutsch", "deutsch", "französisch", 1},
    {"BeideDeutsch", "Deutschland", "DE", 2},
};

class InlaenderLauf : public CalcTest, public testing::WithParamInterface<InlaenderLaufFall> {};

KV_TEST_P(InlaenderLauf, NamedOnTheHeirsSheet) {
    const InlaenderLaufFall& f = GetParam();
    Datum(2018, 6, 30);
    kvtest::Setze(Alt().m_nSteuerpflicht, 2);
    St1().m_Nationalitaet = f.erblasser;
    ERBErben* k = Erbe("Kind", "", 1, 1, 1);
    erben::SetzeAntrag(*k, false);  // no application: stays limited
    k->m_AuslVermoegenSteuerwert = 100000;
    k->m_Nationalitaet = f.erbe;
    Bank("Depot", 310300);
    Rechne();
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "539");
    int n = 0;
    for (const std::string& h : Hinweise())
        if (h.find("Buchst. b ErbStG") != std::string::npos) ++n;
    EXPECT_EQ(n, f.hinweise);
}

KV_INSTANTIATE_TEST_SUITE_P(Calc, InlaenderLauf, kvtest::ValuesIn(kInlaenderLauf), [](const auto& i) { return std::string(i.param.name); });

}  // namespace
