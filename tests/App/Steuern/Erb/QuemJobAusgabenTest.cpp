// The calculation job's e-mail and word-processor outputs: the PDF files of the run sent to the
// addresses of the send dialog (attended) or of the run (unattended), kept as a message in the
// job's folder and handed to the mail program when one is set; the sheet as a word-processor
// document under the header template of the template folder, opened when someone attends.
#include <zip.h>

#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ERBStErklAlternative.h"
#include "PdfText.h"
#include "QuemCalcAufbau.h"
#include "QuemFixture.h"
#include "QuemJobs.h"
#include "dolmar/MandantEMail.h"
#include "exwel/Settings.h"
#include "xelortool/JKEMail.h"

namespace {

namespace fs = std::filesystem;

std::string JobDatei(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A part of a document container; empty when there is none.
std::string JobDokumentTeil(const std::string& datei, const char* name) {
    int code = 0;
    zip_t* z = zip_open(datei.c_str(), ZIP_RDONLY, &code);
    if (!z) return {};
    std::string daten;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0)
        if (zip_file_t* f = zip_fopen(z, name, 0)) {
            daten.resize(st.size);
            if (zip_fread(f, daten.data(), st.size) != static_cast<zip_int64_t>(st.size)) daten.clear();
            zip_fclose(f);
        }
    zip_close(z);
    return daten;
}

// What the send dialog does in a test: the typed address, the marks, the choices.
struct Senden {
    int antwort = IDOK;
    std::string adresse;
    bool merken = false, separat = false;
    std::vector<std::string> markiert;
    std::vector<JK_EMailAdresse> gesehen;  // the client's addresses the dialog listed
};
Senden* g_pSenden = nullptr;

void FuelleSendeDialog(CModalTarget& t) {
    auto* d = dynamic_cast<JK_SendDialog*>(&t);
    if (!d || !g_pSenden) return;
    g_pSenden->gesehen = d->m_Tabelle;
    d->m_Adresse = g_pSenden->adresse;
    d->m_bAdresseMerken = g_pSenden->merken;
    d->m_bSeparatEMailPerAdress = g_pSenden->separat;
    for (JK_EMailAdresse& a : d->m_Tabelle)
        for (const std::string& m : g_pSenden->markiert) a.m_bMarkiert = a.m_bMarkiert || a.m_Adresse == m;
}

class QuemJobAusgaben : public QuemTest {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        Setze(exwel::einstellung::KanzleiName, "Kanzlei Beispiel");
        Setze(exwel::einstellung::KanzleiEMail, "kanzlei@beispiel.de");
        m_Ui.m_OnModal = &FuelleSendeDialog;
    }
    void TearDown() override {
        JK_SetzeProgrammstart({});
        g_pSenden = nullptr;
        QuemTest::TearDown();
    }
    static void Setze(const exwel::Einstellung& e, const std::string& wert) {
        exwel::Settings s("varnel");
        s.Setze(e, wert);
        ASSERT_TRUE(s.Save().ok());
    }
    // 510.300 − 10.300 − 400.000 = 100.000 at 11 % = 11.000
    CQuemJKCalcPropManager* Job(int hinweise = 0) {
        ERBMainApp* app = Activated();
        ERBStErklAlternative* alt = app->GetERBStErklAlternative();
        alt->m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);
        EXPECT_TRUE(quemcalc::SetzeBestattungskosten(*alt, 0).ok());
        quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
        quemcalc::NeueZeile(*alt, alt->m_objSetERBBankguthaben, "Depot", 510300);
        quemcalc::VerteileAlle(*alt);
        m_pFabrik = std::make_unique<CQuemJKFactory>(1, app);
        m_Item.SetParam("name", "berechnung");
        auto* m = dynamic_cast<CQuemJKCalcPropManager*>(m_pFabrik->getPropManager(&m_Item));
        if (m) m->UserData().m_bHinweise = hinweise;
        return m;
    }
    // Runs the three steps as the framework does; PreStartJob's answer.
    int Lauf(CQuemJKCalcPropManager& m, JK_JobStartParam& p) {
        const int rc = m.PreStartJob(p);
        if (rc == 0) m.StartJob(p);
        m.PostStartJob(p);
        return rc;
    }
    BOXMLItem m_Item{"auswertung"};
    std::unique_ptr<CQuemJKFactory> m_pFabrik;
};

// Unattended (a job chain): the run's addresses; the sheet and the hints as PDF in the folder,
// attached to one message, or one message per address. Without a mail program the messages
// stay in the folder and the run says they were not sent.
TEST_F(QuemJobAusgaben, UnattendedEMailAttachesThePdfFilesOfTheRun) {
    CQuemJKCalcPropManager* m = Job(1);
    ASSERT_NE(m, nullptr);
    struct Fall {
        const char* option;
        std::vector<std::string> nachrichten;
    };
    for (const Fall& f : {Fall{"", {"Berechnung.eml"}}, Fall{"SeparatEMailPerAdress=1", {"Berechnung-1.eml", "Berechnung-2.eml"}}}) {
        fs::remove_all(m_Dir + "/post");
        JK_JobStartParam p;
        p.m_nFlags = kJKEMail | kJKInAkte;
        p.m_bUnbeaufsichtigt = true;
        p.m_Ausgabeordner = m_Dir + "/post";
        p.m_EMailAdresse = "erbe@beispiel.de;steuer@beispiel.de";
        p.m_EMailOption = f.option;
        ASSERT_EQ(Lauf(*m, p), 0) << f.option;
        EXPECT_EQ(p.m_nFlags, unsigned(kJKDatei | kJKInAkte)) << "the e-mail becomes a file run";
        EXPECT_TRUE(p.m_bEMailVorbereitet);
        EXPECT_TRUE(p.m_EMailAdresse.empty());
        EXPECT_TRUE(p.m_EMailOption.empty());
        EXPECT_FALSE(p.m_bFehlgeschlagen);
        ASSERT_EQ(p.m_Meldungen.size(), f.nachrichten.size()) << f.option;
        EXPECT_NE(p.m_Meldungen[0].find("wurde nicht versandt, sondern als Datei"), std::string::npos) << p.m_Meldungen[0];
        for (const std::string& n : f.nachrichten) {
            const std::string eml = JobDatei(m_Dir + "/post/" + n);
            ASSERT_FALSE(eml.empty()) << n;
            EXPECT_NE(eml.find("From: \"Kanzlei Beispiel\" <kanzlei@beispiel.de>\r\n"), std::string::npos) << eml.substr(0, 400);
            EXPECT_NE(eml.find("Subject: Erbschaftsteuerberechnung Muster\r\n"), std::string::npos) << eml.substr(0, 400);
            EXPECT_NE(eml.find("Content-Disposition: attachment; filename=\"Berechnung.pdf\""), std::string::npos);
            EXPECT_NE(eml.find("Content-Disposition: attachment; filename=\"Berechnungshinweise.pdf\""), std::string::npos);
            // The PDF's first bytes "%PDF-" in base64.
            EXPECT_NE(eml.find("\r\n\r\nJVBERi0"), std::string::npos);
        }
        const std::string an = JobDatei(m_Dir + "/post/" + f.nachrichten[0]);
        EXPECT_NE(an.find(f.nachrichten.size() == 1 ? "To: erbe@beispiel.de, steuer@beispiel.de\r\n" : "To: erbe@beispiel.de\r\n"),
                  std::string::npos);
        EXPECT_EQ(p.m_InAkte, (std::vector<std::string>{m_Dir + "/post/Berechnung.pdf", m_Dir + "/post/Berechnungshinweise.pdf"}));
    }
}

// Attended: the send dialog lists the client's stored addresses; the typed address and the
// marked ones get the mail, the typed one is kept for the client when asked. The mail program
// gets the message; one that refuses it fails the run. Cancel: nothing runs.
TEST_F(QuemJobAusgaben, AttendedEMailThroughTheSendDialogAndTheMailProgram) {
    ASSERT_TRUE(dolmar::SpeichereEMail(Client(), {"Büro", "buero@beispiel.de"}).ok());
    ASSERT_TRUE(dolmar::SpeichereEMail(Client(), {"privat", "privat@beispiel.de"}).ok());
    CQuemJKCalcPropManager* m = Job();
    ASSERT_NE(m, nullptr);
    struct Fall {
        const char* was;
        Senden senden;
        const char* programm;
        int rc;
        const char* meldung;  // the last message; none: no message
        const char* an;
    };
    const std::string gesendet = m_Dir + "/gesendet.eml";
    Fall faelle[] = {
        {"typed and marked, sent",
         {IDOK, "neu@beispiel.de", true, false, {"buero@beispiel.de"}, {}},
         "/usr/bin/tee",
         0,
         "Die E-Mail an neu@beispiel.de, buero@beispiel.de wurde an das E-Mail-Programm übergeben.",
         "neu@beispiel.de, buero@beispiel.de"},
        {"refused by the program",
         {IDOK, "", false, false, {"privat@beispiel.de"}, {}},
         "/bin/false",
         0,
         "Die E-Mail an privat@beispiel.de wurde nicht versandt: Das Programm /bin/false endete mit dem Rückgabewert 1.",
         nullptr},
        {"cancelled", {IDCANCEL, "x@beispiel.de", false, false, {}, {}}, "/usr/bin/tee", -1, nullptr, nullptr},
        {"no address",
         {IDOK, "", false, false, {}, {}},
         "/usr/bin/tee",
         -1,
         "Bitte geben Sie eine E-Mail-Adresse ein oder markieren Sie eine Adresse des Mandanten. Es wurde nichts ausgegeben.",
         nullptr},
    };
    for (Fall& f : faelle) {
        fs::remove_all(m_Dir + "/post");
        fs::remove(gesendet);
        Setze(exwel::einstellung::EMailProgramm, std::string(f.programm) + " " + gesendet);
        g_pSenden = &f.senden;
        m_Ui.m_ModalResults = {f.senden.antwort};
        JK_JobStartParam p;
        p.m_nFlags = kJKEMail;
        p.m_Ausgabeordner = m_Dir + "/post";
        EXPECT_EQ(Lauf(*m, p), f.rc) << f.was;
        // The typed address of the first run is the client's third from then on.
        EXPECT_EQ(f.senden.gesehen.size(), &f == &faelle[0] ? 2u : 3u) << f.was;
        EXPECT_EQ(f.senden.gesehen.front(), (JK_EMailAdresse{"Büro", "buero@beispiel.de", false})) << f.was;
        if (f.meldung) {
            ASSERT_FALSE(p.m_Meldungen.empty()) << f.was;
            EXPECT_EQ(p.m_Meldungen.back().rfind(f.meldung, 0), 0u) << f.was << ": " << p.m_Meldungen.back();
        } else {
            EXPECT_TRUE(p.m_Meldungen.empty()) << f.was << ": " << p.m_Meldungen.front();
        }
        EXPECT_EQ(p.m_bFehlgeschlagen, std::string(f.was) == "refused by the program") << f.was;
        EXPECT_EQ(fs::exists(m_Dir + "/post/Berechnung.eml"), f.rc == 0) << f.was;
        EXPECT_EQ(fs::exists(gesendet), f.an != nullptr) << f.was;
        if (f.an) {
            EXPECT_NE(JobDatei(gesendet).find(std::string("To: ") + f.an + "\n"), std::string::npos) << JobDatei(gesendet);
        }
    }
    std::vector<dolmar::EMailEintrag> gespeichert;
    ASSERT_TRUE(dolmar::QueryEMail(Client(), gespeichert).ok());
    EXPECT_EQ(gespeichert, (std::vector<dolmar::EMailEintrag>{
                               {"Büro", "buero@beispiel.de"}, {"privat", "privat@beispiel.de"}, {"", "neu@beispiel.de"}}));
}

// The sender is checked with the recipients, before the run computes or writes anything; a mail
// program past its time ([EMail] Zeitlimit) is ended, the message kept and the run failed.
TEST_F(QuemJobAusgaben, EMailWithoutSenderStopsFirstAndAMailProgramPastItsTimeIsEnded) {
    CQuemJKCalcPropManager* m = Job();
    ASSERT_NE(m, nullptr);
    auto lauf = [&] {
        fs::remove_all(m_Dir + "/post");
        JK_JobStartParam p;
        p.m_nFlags = kJKEMail;
        p.m_bUnbeaufsichtigt = true;
        p.m_Ausgabeordner = m_Dir + "/post";
        p.m_EMailAdresse = "erbe@beispiel.de";
        const int rc = Lauf(*m, p);
        return std::pair{rc, p};
    };
    Setze(exwel::einstellung::KanzleiEMail, "");
    {
        const auto [rc, p] = lauf();
        EXPECT_EQ(rc, -1);
        ASSERT_FALSE(p.m_Meldungen.empty());
        EXPECT_NE(p.m_Meldungen.back().find("für den Absender ist keine gültige E-Mail-Adresse der Kanzlei angegeben"), std::string::npos)
            << p.m_Meldungen.back();
        EXPECT_FALSE(fs::exists(m_Dir + "/post/Berechnung.pdf"));
    }
    Setze(exwel::einstellung::KanzleiEMail, "kanzlei@beispiel.de");
    const std::string skript = m_Dir + "/mailer.sh";
    std::ofstream(skript) << "#!/bin/sh\nexec sleep 1000\n";
    fs::permissions(skript, fs::perms::owner_all);
    Setze(exwel::einstellung::EMailProgramm, skript);
    Setze(exwel::einstellung::EMailZeitlimit, "1");
    const auto [rc, p] = lauf();
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(p.m_bFehlgeschlagen);
    ASSERT_FALSE(p.m_Meldungen.empty());
    EXPECT_EQ(p.m_Meldungen.back(), "Die E-Mail an erbe@beispiel.de wurde nicht versandt: Das Programm " + skript +
                                        " ist nach 1 Sekunde nicht fertig geworden und wurde abgebrochen. Die Nachricht liegt in " + m_Dir +
                                        "/post/Berechnung.eml.");
    EXPECT_TRUE(fs::exists(m_Dir + "/post/Berechnung.eml"));
    Setze(exwel::einstellung::EMailZeitlimit, "");
}

// The word processor (neither files nor e-mail asked for): the sheet as a document of the
// header template, in the job's folder, opened when someone attends; OpenDocument unless the
// caller names a .docx file (as Berechnung ausgeben does with the file chosen).
TEST_F(QuemJobAusgaben, WordProcessorDocumentFromTheHeaderTemplate) {
    CQuemJKCalcPropManager* m = Job();
    ASSERT_NE(m, nullptr);
    m->UserData().m_bWinword = 1;
    std::vector<std::vector<std::string>> gestartet;
    JK_SetzeProgrammstart([&](const std::vector<std::string>& argv, const std::string&, std::string&) {
        gestartet.push_back(argv);
        return 0;
    });
    struct Fall {
        const char* benannt;  // the file the caller names, or null for the job's own
        bool unbeaufsichtigt;
        const char* datei;
        const char* teil;
        const char* tabelle;
    };
    const Fall faelle[] = {{nullptr, false, "Berechnung.odt", "content.xml", "<table:table "},
                           {"Blatt.docx", true, "Blatt.docx", "word/document.xml", "<w:tbl>"}};
    for (const Fall& f : faelle) {
        gestartet.clear();
        JK_JobStartParam p;
        p.m_bUnbeaufsichtigt = f.unbeaufsichtigt;
        p.m_Ausgabeordner = m_Dir + "/wort";
        p.m_nPostbuch = 1;
        p.m_PostbuchText = "Berechnung";
        const int rc = m->PreStartJob(p);
        ASSERT_EQ(rc, 0) << f.datei;
        if (f.benannt) {
            auto paare = LeseDateiPaare(p.m_Ausgabedateien);
            for (auto& [titel, pfad] : paare)
                if (titel == "Berechnung") pfad = m_Dir + "/wort/" + f.benannt;
            p.m_Ausgabedateien = SchreibeDateiPaare(paare);
        }
        m->StartJob(p);
        m->PostStartJob(p);
        EXPECT_TRUE(p.m_Meldungen.empty()) << p.m_Meldungen.front();
        const std::string datei = m_Dir + "/wort/" + f.datei;
        const std::string xml = JobDokumentTeil(datei, f.teil);
        ASSERT_FALSE(xml.empty()) << datei;
        QXmlStreamReader leser(QByteArray::fromStdString(xml));
        while (!leser.atEnd()) leser.readNext();
        EXPECT_FALSE(leser.hasError()) << leser.errorString().toStdString() << " at " << leser.characterOffset();
        // The header template's places filled, then the title and the sheet as tables.
        EXPECT_TRUE(InReihenfolge(xml, {"Mandantennummer", "4711", "Todestag", "30.06.2012", "Erbschaftsteuerberechnung", f.tabelle,
                                        "Depot", "510.300", "Zu entrichtende Erbschaftsteuer", "11.000"}))
            << xml;
        EXPECT_EQ(p.m_Ausgaben, (std::vector<std::string>{datei}));
        EXPECT_EQ(p.m_Postbuch, (std::vector<JK_PostbuchEintrag>{{datei, "Berechnung"}}));
        const std::vector<std::vector<std::string>> geoeffnet = {{"xdg-open", datei}};
        EXPECT_EQ(gestartet, f.unbeaufsichtigt ? std::vector<std::vector<std::string>>() : geoeffnet);
        EXPECT_FALSE(fs::exists(m_Dir + "/wort/Berechnung.pdf"));
    }
}

// A template folder without the header template: the run says so with the line of old, writes
// nothing and counts as failed; without a folder nothing is written either.
TEST_F(QuemJobAusgaben, WordProcessorWithoutItsHeaderTemplateWritesNothing) {
    CQuemJKCalcPropManager* m = Job();
    ASSERT_NE(m, nullptr);
    m->UserData().m_bWinword = 1;
    fs::create_directories(m_Dir + "/leer");
    Setze(exwel::einstellung::VorlagenOrdner, m_Dir + "/leer");
    JK_JobStartParam p;
    p.m_bUnbeaufsichtigt = true;
    p.m_Ausgabeordner = m_Dir + "/wort";
    p.m_nPostbuch = 1;
    ASSERT_EQ(Lauf(*m, p), 0);
    ASSERT_EQ(p.m_Meldungen.size(), 2u);
    EXPECT_EQ(p.m_Meldungen[0], "Fehler beim Lesen des Vorlagenverzeichnisses aus DIRIVEZI.INI");
    EXPECT_NE(p.m_Meldungen[1].find("ToRKopf.odt"), std::string::npos) << p.m_Meldungen[1];
    EXPECT_TRUE(p.m_bFehlgeschlagen);
    EXPECT_TRUE(p.m_Postbuch.empty());
    EXPECT_FALSE(fs::exists(m_Dir + "/wort/Berechnung.odt"));

    JK_JobStartParam ohne;
    EXPECT_EQ(m->PreStartJob(ohne), -1);
    ASSERT_EQ(ohne.m_Meldungen.size(), 1u);
    EXPECT_EQ(ohne.m_Meldungen[0],
              "Für die Ausgabe der Berechnung in die Textverarbeitung ist kein Ausgabeordner angegeben; es wurde nichts ausgegeben.");
}

}  // namespace
