// Fee-basis values of a run: the values of the project year are replaced by the new run's, the
// whole acquisition as kind 70 with the date of death, the euro bit by the case's currency.
#include <gtest/gtest.h>

#include <limits>

#include "CalcTestSupport.h"
#include "dolmar/Mandant.h"
#include "dolmar/ProjektGGW.h"
#include "kavrel/GGWUebergabe.h"

namespace {

// The year's fee-basis values; a list that cannot be read fails the test.
std::vector<ProjektGGW*> Werte(MandantenProjektVj* vj) {
    std::vector<ProjektGGW*> werte;
    const benvar::Status st = dolmar::GetProjektGGWs(vj, werte);
    EXPECT_TRUE(st.ok()) << st.message;
    return werte;
}

PtDate g_uebergeben;
int g_uebergaben = 0;
int g_antwort = 0;
int Empfaenger(const PtDate& stichtag) {
    g_uebergeben = stichtag;
    ++g_uebergaben;
    return g_antwort;
}

class CalcGGW : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        ASSERT_TRUE(m_Mandanten.Open(m_Dir + "/mandanten.kvdb").ok());
        m_Vj = new MandantenProjektVj(&m_Mandanten);
        ASSERT_EQ(m_Vj->Store(), 0);
    }
    void TearDown() override {
        m_Doc.reset();
        m_Mandanten.Close();
        CalcTest::TearDown();
    }
    void RechneMitJahr() {
        quemcalc::SetzeBestattungskosten(Alt(), 0);
        quemcalc::VerteileAlle(Alt());
        m_Umgebung = std::make_unique<CQuemCalcAlternativeUmgebung>(&Alt(), nullptr, m_Vj);
        m_Doc = std::make_unique<CQuemCalcDocument>(m_Umgebung.get());
        m_Doc->DoCalc();
    }
    PtBase m_Mandanten;
    MandantenProjektVj* m_Vj = nullptr;
};

TEST_F(CalcGGW, EachRunReplacesTheValuesOfTheYear) {
    Datum(2024, 3, 15);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 250000);
    RechneMitJahr();
    RechneMitJahr();
    auto werte = Werte(m_Vj);
    ASSERT_EQ(werte.size(), 1u);
    EXPECT_EQ(werte[0]->m_nArt, 70);
    EXPECT_EQ(werte[0]->m_Datum, PtDate(2024, 3, 15));
    EXPECT_EQ(werte[0]->m_Text.Str(), " Todestag: 15.03.2024");
    EXPECT_EQ(werte[0]->m_wFlags & 2, 2);
    double gesamt = -1;
    benvar::Status st;
    ASSERT_EQ(Alt().GetGesamterwerb(gesamt, st), 0) << st.message;
    EXPECT_DOUBLE_EQ(werte[0]->m_Wert, gesamt);
    for (auto* w : werte) dolmar::Release(w);

    // stored: read back from the file
    m_Mandanten.Close();
    ASSERT_TRUE(m_Mandanten.Open(m_Dir + "/mandanten.kvdb", PtBase::kOpenExisting).ok());
    EXPECT_EQ(m_Mandanten.ListObjects(kClassProjektGGW).size(), 1u);
}

TEST_F(CalcGGW, DeutscheMarkCaseLeavesTheEuroBitClear) {
    Datum(2001, 6, 30, false);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 250000);
    RechneMitJahr();
    auto werte = Werte(m_Vj);
    ASSERT_EQ(werte.size(), 1u);
    EXPECT_EQ(werte[0]->m_wFlags & 2, 0);
    for (auto* w : werte) dolmar::Release(w);
}

// The stored values are handed to the host's fee billing with the date of death; a refused
// hand-over keeps the stored values and says so on the hint list.
TEST_F(CalcGGW, ValuesAreHandedToTheHostWithTheTaxationDate) {
    Datum(2024, 3, 15);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 250000);
    SetGGWEmpfaenger(&Empfaenger);
    g_uebergaben = 0;
    g_antwort = 0;
    RechneMitJahr();
    EXPECT_EQ(g_uebergaben, 1);
    EXPECT_EQ(g_uebergeben, PtDate(2024, 3, 15));

    g_antwort = -1;
    RechneMitJahr();
    SetGGWEmpfaenger(nullptr);
    EXPECT_EQ(g_uebergaben, 2);
    auto werte = Werte(m_Vj);
    EXPECT_EQ(werte.size(), 1u);
    for (auto* w : werte) dolmar::Release(w);
}

// A value that is no finite number (an item of infinite or undefined value) is never stored as 0:
// the run says so, and the values of the earlier run stay (a business total of 250,000 in the
// whole acquisition).
TEST_F(CalcGGW, NonFiniteValueKeepsTheValuesOfTheEarlierRun) {
    Datum(2024, 3, 15);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 1000);
    RechneMitJahr();
    Alt().m_BVWertInland = 250000;
    m_Doc->CreateGGW();
    auto werte = Werte(m_Vj);
    ASSERT_EQ(werte.size(), 1u);
    const double vorher = werte[0]->m_Wert;
    EXPECT_GE(vorher, 250000);
    for (auto* w : werte) dolmar::Release(w);

    const struct {
        const char* name;
        double wert;
    } faelle[] = {{"unendlich", std::numeric_limits<double>::infinity()},
                  {"minus unendlich", -std::numeric_limits<double>::infinity()},
                  {"keine Zahl", std::numeric_limits<double>::quiet_NaN()}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Alt().m_BVWertInland = f.wert;
        m_Doc->m_Hinweise.Clear();
        m_Doc->CreateGGW();
        EXPECT_NE(m_Doc->HinweisText().find("bleiben unverändert"), std::string::npos) << m_Doc->HinweisText();
        werte = Werte(m_Vj);
        ASSERT_EQ(werte.size(), 1u);
        EXPECT_DOUBLE_EQ(werte[0]->m_Wert, vorher);
        for (auto* w : werte) dolmar::Release(w);
    }
}

}  // namespace
