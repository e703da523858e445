// The calculation from the module: the command and its work ids store the project, compute the
// current alternative and show the sheet; work id 1032 computes under the 2009 law for that one
// run only; the fee-basis value of the run lands in the client's project year.
#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"
#include "QuemFixture.h"
#include "dolmar/ProjektGGW.h"

namespace {

bool Zeigt(const std::vector<std::string>& shown, const std::string& teil) {
    for (const auto& s : shown)
        if (s.find(teil) != std::string::npos) return true;
    return false;
}

TEST_F(QuemTest, CalculationCommandComputesTheCurrentAlternative) {
    ERBMainApp* app = Activated();
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    alt->m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);
    quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
    quemcalc::NeueZeile(*alt, alt->m_objSetERBBankguthaben, "Depot", 510300);
    quemcalc::VerteileAlle(*alt);
    m_Ui.m_Shown.clear();
    EXPECT_EQ(app->HandleMainMenu(Client(), nullptr, 44445u), kBefehlAusgefuehrt);
    ASSERT_NE(app->GetCalcDocument(), nullptr);
    // 510.300 − 10.300 − 400.000 = 100.000 at 11 % = 11.000
    EXPECT_TRUE(Zeigt(m_Ui.m_Shown, "Zu entrichtende Erbschaftsteuer"));
    EXPECT_NE(app->GetCalcDocument()->SheetText(true).find("11.000"), std::string::npos);
    std::vector<ProjektGGW*> werte;
    ASSERT_TRUE(dolmar::GetProjektGGWs(app->GetMandantenProjektVj(), werte).ok());
    ASSERT_EQ(werte.size(), 1u);
    EXPECT_EQ(werte[0]->m_nArt, 70);
    for (auto* w : werte) dolmar::Release(w);
}

TEST_F(QuemTest, WorkId1032ComputesUnderThe2009LawForThatRunOnly) {
    ERBMainApp* app = Activated();
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    alt->m_Besteuerungszeitpunkt = PtDate(2008, 6, 30);
    quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
    m_Ui.m_Shown.clear();
    PtStringCSet params;
    app->HandleWorkId(Client(), nullptr, 1032, params);
    EXPECT_TRUE(Zeigt(m_Ui.m_Shown, "Berechnung wurde nach neuem Recht mit alten Freibeträgen durchgeführt"));
    EXPECT_EQ(alt->m_bBerechnungRecht2009, 0);
}

}  // namespace
