// Fee-basis values of a run: the values of the project year are replaced by the new run's, the
// whole acquisition as kind 70 with the date of death, the euro bit by the case's currency.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "dolmar/Mandant.h"
#include "dolmar/ProjektGGW.h"
#include "kavrel/GGWUebergabe.h"

namespace {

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
    auto werte = dolmar::GetProjektGGWs(m_Vj);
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
    auto werte = dolmar::GetProjektGGWs(m_Vj);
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
    auto werte = dolmar::GetProjektGGWs(m_Vj);
    EXPECT_EQ(werte.size(), 1u);
    for (auto* w : werte) dolmar::Release(w);
}

}  // namespace
