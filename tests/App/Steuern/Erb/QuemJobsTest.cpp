// The module's jobs without a window: the factory's job list and menu ids, the job kind of an
// address, copies of job items, the calculation job's settings and its run writing the sheet.
#include <fstream>
#include <sstream>

#include "ERBStErklAlternative.h"
#include "QuemCalcAufbau.h"
#include "QuemFixture.h"
#include "QuemJobs.h"

namespace {

TEST_F(QuemTest, JobFactoryNamesTheJobsAndTheirMenuIds) {
    ERBMainApp* app = Activated();
    CQuemJKFactory f(1, app);
    std::vector<std::string> ids;
    for (const JK_Job& j : f.LoadJOBs()) ids.push_back(j.m_Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"formulardruck", "berechnung", "anlageblaetterauswahl", "uebergabe gegenstandswerte",
                                             "gebuehrenvorschlag"}));
    CQuemJKFactory eingebettet(1, app, true);
    EXPECT_EQ(eingebettet.LoadJOBs().size(), 3u);
    EXPECT_EQ(f.GetJobIdViaMenuId(1031), "berechnung");
    EXPECT_EQ(f.GetJobIdViaMenuId(44445), "berechnung");
    EXPECT_EQ(f.GetJobIdViaMenuId(10201), "");
    EXPECT_EQ(JobArtAusUrl("varnel-jobkette://x"), 2);
    EXPECT_EQ(JobArtAusUrl("varnel-job://jk?menuid=1031"), 1);
    EXPECT_EQ(JobArtAusUrl("http://x"), 0);
    auto g = app->GetGUIObject("varnel-job://jk?woid=1030?page=1", "VorgangFeinsteuerungPage");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetArt(), 1);
}

TEST_F(QuemTest, JobItemCopiesAndPermissions) {
    BOXMLItem item("auswertung");
    item.SetParam("name", "berechnung");
    item.SetParam("bezeichnung", "Jahresberechnung");
    item.SetParam("edit", "1");
    CQuemJKPropManager m(&item, nullptr);
    EXPECT_EQ(m.CanCopy(), 1);
    EXPECT_EQ(m.CanDelete(), 0);
    auto kopie = m.GetCloneItem();
    EXPECT_EQ(kopie->GetParam("bezeichnung"), "Kopie von: Jahresberechnung");
    EXPECT_EQ(kopie->GetParam("option"), "-1");
    CQuemJKPropManager k(kopie.get(), nullptr);
    EXPECT_EQ(k.CanDelete(), 1);
    BOXMLItem leer("auswertung");
    EXPECT_EQ(CQuemJKPropManager(&leer, nullptr).GetCloneItem()->GetParam("bezeichnung"), "Kopie");
}

TEST_F(QuemTest, CalculationJobSettingsAndRun) {
    ERBMainApp* app = Activated();
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    alt->m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);
    quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
    quemcalc::NeueZeile(*alt, alt->m_objSetERBBankguthaben, "Depot", 510300);
    quemcalc::VerteileAlle(*alt);

    CQuemJKFactory f(1, app);
    BOXMLItem item("auswertung");
    item.SetParam("name", "berechnung");
    item.SetParam("exemplare", "2");
    auto* m = dynamic_cast<CQuemJKCalcPropManager*>(f.getPropManager(&item));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(f.getPropManager(&item), m) << "the same manager for the same item";
    EXPECT_EQ(m->UserData().m_nExemplare, 2);
    m->UserData().m_Einzelberechnung = {3, 5};
    m->WriteXMLData();
    EXPECT_EQ(item.GetParam("einzelberechnung"), "3;5");

    m->UserData().m_bHinweise = 1;
    JK_JobStartParam p;
    p.m_nFlags = kJKPdfOrdner | kJKInAkte;
    p.m_bUnbeaufsichtigt = true;
    p.m_Ausgabeordner = m_Dir + "/ausgabe";
    ASSERT_EQ(m->PreStartJob(p), 0);
    EXPECT_EQ(m->StartJob(p), -1);  // the framework prints nothing of its own
    EXPECT_EQ(m->PostStartJob(p), 0);
    std::ifstream in(m_Dir + "/ausgabe/Berechnung.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    // 510.300 − 10.300 − 400.000 = 100.000 at 11 % = 11.000
    EXPECT_NE(ss.str().find("Zu entrichtende Erbschaftsteuer"), std::string::npos);
    EXPECT_NE(ss.str().find("11.000"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(m_Dir + "/ausgabe/Berechnungshinweise.txt"));
    EXPECT_EQ(p.m_InAkte.size(), 2u);
}

}  // namespace
