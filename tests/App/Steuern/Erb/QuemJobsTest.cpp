// The module's jobs without a window: the factory's job list and menu ids, the job kind of an
// address, copies of job items, the calculation job's settings and its run writing the sheet and
// the hints as PDF.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "ERBStErklAlternative.h"
#include "PdfText.h"
#include "QuemBefehlIds.h"
#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"
#include "QuemFixture.h"
#include "QuemJobs.h"
#include "dolmar/ProjektGGW.h"
#include "repalt/Repalt.h"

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
    EXPECT_EQ(f.GetJobIdViaMenuId(QuemBefehl::Berechnung), "berechnung");
    EXPECT_EQ(f.GetJobIdViaMenuId(QuemBefehl::Mantelbogen), "");
    EXPECT_EQ(JobArtAusUrl("varnel-jobkette://x"), 2);
    EXPECT_EQ(JobArtAusUrl("varnel-job://jk?menuid=1031"), 1);
    EXPECT_EQ(JobArtAusUrl("http://x"), 0);
    auto g = app->GetGUIObject("varnel-job://jk?woid=1030?page=1", "VorgangFeinsteuerungPage");
    auto* fabrik = dynamic_cast<CTSteuJKFactory*>(g.get());
    ASSERT_NE(fabrik, nullptr);
    EXPECT_EQ(fabrik->GetArt(), 1);
    // The chain's page is a window: a run without one gets none.
    EXPECT_EQ(app->GetGUIObject("varnel-jobkette://jk?woid=1030?page=0", "VorgangFeinsteuerungPage"), nullptr);
}

// The fee jobs hand the host the project year's fee-basis values, the whole acquisition first;
// none before a computation wrote them.
TEST_F(QuemTest, FeeJobsHandOverTheProjectYearsValues) {
    ERBMainApp* app = Activated();
    CQuemJKFactory f(1, app);
    BOXMLItem item("auswertung");
    item.SetParam("name", "gebuehrenvorschlag");
    auto* manager = dynamic_cast<CTSteuJKHonorarPropManager*>(f.getPropManager(&item));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetStBVVNummer(), 12);
    std::vector<TGegenstandswert> werte;
    std::string fehler;
    EXPECT_EQ(manager->GetGegenstandswerte(werte, fehler), -1);
    EXPECT_EQ(fehler, "Es gibt noch keine Gegenstandswerte: bitte führen Sie zuerst die Berechnung aus.");
    ASSERT_EQ(dolmar::ErsetzeProjektGGWs(app->GetMandantenProjektVj(), {{71, 250000, PtDate(2012, 6, 30), "Haus", 1, 2},
                                                                        {70, 600000, PtDate(2012, 6, 30), "Erwerb", 0, 2}}),
              0);
    ASSERT_EQ(manager->GetGegenstandswerte(werte, fehler), 0) << fehler;
    ASSERT_EQ(werte.size(), 2u);
    EXPECT_EQ(werte[0].art, 70);
    EXPECT_DOUBLE_EQ(werte[0].wert, 600000);
    EXPECT_TRUE(werte[0].euro);
    EXPECT_EQ(werte[1].text, "Haus");
    // A declaration of 2001 kept in DM hands over DM (flag 2 unset): the host converts, never reads euro.
    ASSERT_EQ(dolmar::ErsetzeProjektGGWs(app->GetMandantenProjektVj(), {{70, 977915, PtDate(2001, 6, 30), "Erwerb", 0, 0}}), 0);
    ASSERT_EQ(manager->GetGegenstandswerte(werte, fehler), 0) << fehler;
    ASSERT_EQ(werte.size(), 1u);
    EXPECT_FALSE(werte[0].euro);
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
    // The estate-cost lump sum by that date, as storing the main return computes it.
    EXPECT_TRUE(quemcalc::SetzeBestattungskosten(*alt, 0).ok());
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
    p.m_nPostbuch = 1;
    p.m_PostbuchText = "Erbschaftsteuerberechnung an Mandant";
    ASSERT_EQ(m->PreStartJob(p), 0);
    EXPECT_EQ(m->StartJob(p), -1);  // the framework prints nothing of its own
    EXPECT_EQ(m->PostStartJob(p), 0);
    // The sheet in full as PDF: every line of the computed sheet, in order.
    const std::string pdf = m_Dir + "/ausgabe/Berechnung.pdf";
    std::ifstream in(pdf, std::ios::binary);
    std::string kopf(5, '\0');
    in.read(kopf.data(), 5);
    EXPECT_EQ(kopf, "%PDF-");
    EXPECT_EQ(PdfSeiten(pdf), 1);
    CQuemCalcDocument doc(app->GetCalcUmgebung());
    doc.DoCalc();
    // pdftotext joins and wraps the columns in its own way: the labels are compared word by word
    // in their order, every amount must be there.
    std::vector<std::string> woerter, betraege;
    auto worte = [](const std::string& text, std::vector<std::string>& out) {
        std::istringstream in(text);
        for (std::string w; in >> w;) out.push_back(w);
    };
    for (int i = 0; i < doc.m_Berechnung.GetCount(); ++i) {
        const TLineWithFormatter* l = doc.m_Berechnung.Get(i);
        if (!l || l->GetColCount() == 0) continue;
        worte(l->GetCol(0), woerter);
        for (int c = 1; c < l->GetColCount(); ++c)
            if (!l->GetCol(c).empty()) betraege.push_back(l->GetCol(c));
        for (int k = 0; k < l->GetSubCount(); ++k) {
            worte(l->GetSub(k)->GetCol(0), woerter);
            betraege.push_back(l->GetSub(k)->GetCol(l->GetSub(k)->GetColCount() - 1));
        }
    }
    std::string text = PdfText(pdf);
    for (auto [lig, aus] : {std::pair{"\uFB01", "fi"}, {"\uFB02", "fl"}})
        for (size_t q; (q = text.find(lig)) != std::string::npos;) text.replace(q, std::string(lig).size(), aus);
    std::vector<std::string> pdfWoerter;
    worte(text, pdfWoerter);
    std::string pdfFolge;
    for (const std::string& w : pdfWoerter) pdfFolge += w + " ";
    std::vector<std::string> soll;
    for (const std::string& w : woerter) soll.push_back(w + " ");
    ASSERT_GT(soll.size(), 30u);
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(pdfFolge, soll, &fehlt)) << "fehlt: " << fehlt << "\n" << text;
    for (const std::string& b : betraege) EXPECT_NE(text.find(b), std::string::npos) << b;
    // 510.300 − 10.300 − 400.000 = 100.000 at 11 % = 11.000
    EXPECT_TRUE(InReihenfolge(PdfText(pdf), {"Depot", "510.300", "Zu entrichtende Erbschaftsteuer", "11.000"}));
    const std::string hinweise = m_Dir + "/ausgabe/Berechnungshinweise.pdf";
    EXPECT_TRUE(InReihenfolge(PdfText(hinweise), {"Hinweise zur Erbschaftsteuerberechnung", "1. Erwerber: Kind, Eins"}));
    EXPECT_FALSE(std::filesystem::exists(m_Dir + "/ausgabe/Berechnung.txt"));
    EXPECT_EQ(p.m_InAkte, (std::vector<std::string>{pdf, hinweise}));
    EXPECT_EQ(p.m_Postbuch, (std::vector<JK_PostbuchEintrag>{{pdf, "Erbschaftsteuerberechnung an Mandant"},
                                                             {hinweise, "Erbschaftsteuerberechnung an Mandant"}}));
    EXPECT_TRUE(p.m_Meldungen.empty());
}

// A folder that cannot be made: the job says so, writes nothing and files nothing.
TEST_F(QuemTest, CalculationJobWithoutItsFolderWritesAndFilesNothing) {
    ERBMainApp* app = Activated();
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    alt->m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);
    // The estate-cost lump sum by that date, as storing the main return computes it.
    EXPECT_TRUE(quemcalc::SetzeBestattungskosten(*alt, 0).ok());
    quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
    { std::ofstream(m_Dir + "/datei") << "x"; }
    BOXMLItem item("auswertung");
    item.SetParam("name", "berechnung");
    CQuemJKCalcPropManager m(&item, app);
    JK_JobStartParam p;
    p.m_nFlags = kJKPdfOrdner | kJKInAkte;
    p.m_bUnbeaufsichtigt = true;
    p.m_Ausgabeordner = m_Dir + "/datei/ausgabe";
    p.m_nPostbuch = 1;
    ASSERT_EQ(m.PreStartJob(p), 0);
    EXPECT_EQ(m.StartJob(p), -1);
    EXPECT_EQ(m.PostStartJob(p), 0);
    ASSERT_GE(p.m_Meldungen.size(), 3u);
    EXPECT_EQ(p.m_Meldungen[0], "PDF - Ausgabe in den Pfad " + m_Dir + "/datei/ausgabe/ nicht möglich!\n");
    EXPECT_EQ(p.m_Meldungen[1], "Eventuell fehlt eine Zugriffsberechtigung.");
    // The report engine's reason names the file already; the job does not name it twice.
    EXPECT_EQ(
        p.m_Meldungen[2].rfind("Die PDF-Datei " + m_Dir + "/datei/ausgabe/Berechnung.pdf kann nicht geschrieben werden: Der Ordner", 0), 0u)
        << p.m_Meldungen[2];
    EXPECT_TRUE(p.m_InAkte.empty());
    EXPECT_TRUE(p.m_Postbuch.empty());
}

// Each run of a job item starts afresh. A run that asks for no file prints the sheet (here into
// a PDF printer) and files nothing; so does a run asking for the word processor while the module
// runs embedded. None of them files what an earlier run of the same item wrote.
TEST_F(QuemTest, CalculationJobRunWithoutFilesPrintsAndFilesNothingOfEarlierRuns) {
    ERBMainApp* app = Activated();
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    alt->m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);
    // The estate-cost lump sum by that date, as storing the main return computes it.
    EXPECT_TRUE(quemcalc::SetzeBestattungskosten(*alt, 0).ok());
    quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
    quemcalc::NeueZeile(*alt, alt->m_objSetERBBankguthaben, "Depot", 510300);
    quemcalc::VerteileAlle(*alt);
    CQuemJKFactory f(1, app);
    BOXMLItem item("auswertung");
    item.SetParam("name", "berechnung");
    auto* m = dynamic_cast<CQuemJKCalcPropManager*>(f.getPropManager(&item));
    ASSERT_NE(m, nullptr);
    JK_JobStartParam erster;
    erster.m_nFlags = kJKPdfOrdner | kJKInAkte;
    erster.m_bUnbeaufsichtigt = true;
    erster.m_Ausgabeordner = m_Dir + "/lauf1";
    ASSERT_EQ(m->PreStartJob(erster), 0);
    m->StartJob(erster);
    m->PostStartJob(erster);
    ASSERT_EQ(erster.m_InAkte, (std::vector<std::string>{m_Dir + "/lauf1/Berechnung.pdf"}));

    PrinterInfo drucker;  // a printer that prints into a file
    drucker.m_Art = PrinterInfo::Pdf;
    drucker.m_PdfDatei = m_Dir + "/gedruckt.pdf";
    PrinterInfo kaputt = drucker;
    kaputt.m_PdfDatei = m_Dir + "/fehlt/gedruckt.pdf";
    struct Fall {
        const char* m_Was;
        unsigned m_nFlags;
        int m_bWinword;
        const PrinterInfo* m_pDrucker;
        int m_nPre;              // PreStartJob's answer: -1 stops the run
        const char* m_Meldung;   // the start of the one message queued; none: no message
        const char* m_Gedruckt;  // the file the printer wrote
    };
    const Fall faelle[] = {
        {"plain print", 0, 0, &drucker, 0, nullptr, "gedruckt.pdf"},
        {"print that fails", 0, 0, &kaputt, 0, "Die Berechnung kann nicht gedruckt werden: ", nullptr},
        {"e-mail without an address", kJKEMail | kJKPdfOrdner | kJKInAkte, 0, &drucker, -1,
         "Für den Versand der Berechnung per E-Mail ist keine Empfängeradresse angegeben; es wurde nichts ausgegeben.", nullptr},
        {"word processor, embedded", 0, 1, &drucker, 0, nullptr, "gedruckt.pdf"},
    };
    m_Host.m_bEingebettet = true;
    for (const Fall& fall : faelle) {
        std::filesystem::remove(drucker.m_PdfDatei);
        m->UserData().m_bWinword = fall.m_bWinword;
        JK_JobStartParam p;
        p.m_nFlags = fall.m_nFlags;
        p.m_bUnbeaufsichtigt = true;
        p.m_Ausgabeordner = m_Dir + "/lauf2";
        p.m_pDrucker = fall.m_pDrucker;
        p.m_nPostbuch = 1;
        p.m_PostbuchText = "Berechnung gedruckt";
        EXPECT_EQ(m->PreStartJob(p), fall.m_nPre) << fall.m_Was;
        if (fall.m_nPre == 0) {
            EXPECT_EQ(m->StartJob(p), -1) << fall.m_Was;
        }
        EXPECT_EQ(m->PostStartJob(p), 0) << fall.m_Was;
        if (fall.m_Meldung) {
            ASSERT_EQ(p.m_Meldungen.size(), 1u) << fall.m_Was;
            EXPECT_EQ(p.m_Meldungen[0].rfind(fall.m_Meldung, 0), 0u) << fall.m_Was << ": " << p.m_Meldungen[0];
        } else {
            EXPECT_TRUE(p.m_Meldungen.empty()) << fall.m_Was << ": " << p.m_Meldungen.front();
        }
        EXPECT_TRUE(p.m_InAkte.empty()) << fall.m_Was;
        EXPECT_TRUE(p.m_Postbuch.empty()) << fall.m_Was << ": " << p.m_Postbuch.front().m_Datei;
        EXPECT_FALSE(std::filesystem::exists(m_Dir + "/lauf2")) << fall.m_Was;
        EXPECT_EQ(std::filesystem::exists(drucker.m_PdfDatei), fall.m_Gedruckt != nullptr) << fall.m_Was;
        if (fall.m_Gedruckt) {
            // 510.300 − 10.300 − 400.000 = 100.000 at 11 % = 11.000
            EXPECT_TRUE(InReihenfolge(PdfText(drucker.m_PdfDatei),
                                      {"Erbschaftsteuerberechnung", "Depot", "510.300", "Zu entrichtende Erbschaftsteuer", "11.000"}))
                << PdfText(drucker.m_PdfDatei);
        }
    }
}

// Files into the output folder (flag 0x01): without a folder the run stops and says so, instead
// of writing into whatever the working folder is; a folder given relatively is made and filed
// into the records as an absolute path.
TEST_F(QuemTest, CalculationJobFileOutputNeedsAFolderAndFilesAbsolutePaths) {
    ERBMainApp* app = Activated();
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    alt->m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);
    // The estate-cost lump sum by that date, as storing the main return computes it.
    EXPECT_TRUE(quemcalc::SetzeBestattungskosten(*alt, 0).ok());
    quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
    quemcalc::VerteileAlle(*alt);
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::current_path(m_Dir);
    struct Zurueck {
        std::filesystem::path p;
        ~Zurueck() { std::filesystem::current_path(p); }
    } zurueck{vorher};
    BOXMLItem item("auswertung");
    item.SetParam("name", "berechnung");
    CQuemJKCalcPropManager m(&item, app);
    for (const unsigned flags : {kJKDatei | kJKInAkte, kJKPdfOrdner | kJKInAkte}) {
        JK_JobStartParam p;
        p.m_nFlags = flags;
        p.m_bUnbeaufsichtigt = true;
        p.m_nPostbuch = 1;
        EXPECT_EQ(m.PreStartJob(p), -1) << flags;
        EXPECT_EQ(m.PostStartJob(p), 0) << flags;
        ASSERT_EQ(p.m_Meldungen.size(), 1u) << flags;
        EXPECT_EQ(p.m_Meldungen[0], "Für die Ausgabe der Berechnung als PDF ist kein Ausgabeordner angegeben; es wurde nichts ausgegeben.");
        EXPECT_TRUE(p.m_InAkte.empty());
        EXPECT_TRUE(p.m_Postbuch.empty());
        EXPECT_FALSE(std::filesystem::exists(m_Dir + "/Berechnung.pdf")) << flags;
    }
    JK_JobStartParam p;
    p.m_nFlags = kJKDatei | kJKInAkte;
    p.m_bUnbeaufsichtigt = true;
    p.m_Ausgabeordner = "neu/unter";
    ASSERT_EQ(m.PreStartJob(p), 0);
    EXPECT_EQ(m.StartJob(p), -1);
    EXPECT_EQ(m.PostStartJob(p), 0);
    EXPECT_TRUE(p.m_Meldungen.empty()) << p.m_Meldungen.front();
    ASSERT_EQ(p.m_InAkte.size(), 1u);
    const std::filesystem::path datei(p.m_InAkte[0]);
    EXPECT_TRUE(datei.is_absolute()) << datei;
    EXPECT_EQ(datei.filename(), "Berechnung.pdf");
    EXPECT_TRUE(std::filesystem::equivalent(datei, m_Dir + "/neu/unter/Berechnung.pdf")) << datei;
}

}  // namespace

namespace {

// An output path on which a pipe lies is refused without waiting for a reader, and the message
// names the path once, with why it is not replaced.
TEST_F(QuemTest, CalculationJobNamesAPipeInPlaceOfItsOutputOnce) {
    ERBMainApp* app = Activated();
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    alt->m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);
    EXPECT_TRUE(quemcalc::SetzeBestattungskosten(*alt, 0).ok());
    quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
    quemcalc::VerteileAlle(*alt);
    BOXMLItem item("auswertung");
    item.SetParam("name", "berechnung");
    CQuemJKCalcPropManager m(&item, app);
    const std::string ordner = m_Dir + "/pipe";
    std::filesystem::create_directories(ordner);
    const std::string pipe = ordner + "/Berechnung.pdf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    JK_JobStartParam p;
    p.m_nFlags = kJKDatei;
    p.m_bUnbeaufsichtigt = true;
    p.m_Ausgabeordner = ordner;
    if (m.PreStartJob(p) == 0) m.StartJob(p);
    m.PostStartJob(p);
    std::string alle;
    for (const std::string& t : p.m_Meldungen) alle += t + "\n";
    EXPECT_TRUE(p.m_bFehlgeschlagen || !p.m_Meldungen.empty()) << alle;
    std::size_t mal = 0;
    for (std::size_t pos = alle.find(pipe); pos != std::string::npos; pos = alle.find(pipe, pos + 1)) ++mal;
    EXPECT_EQ(mal, 1u) << alle;
    EXPECT_NE(alle.find("Pipe"), std::string::npos) << alle;
    EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
}

}  // namespace
