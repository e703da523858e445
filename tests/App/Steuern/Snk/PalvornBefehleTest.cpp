// The gift module's command table, each behaviour as one table: enabling by the annex flags and
// the gift date, the work ids and the commands they run, the job address, the project tree by the
// annex flags, and the host's request 11000.
#include <filesystem>
#include <fstream>

#include "Erlaeuterungen.h"
#include "GespeichertesWort.h"
#include "MenueTastenPruefung.h"
#include "PalvornAnleitungen.h"
#include "PalvornBefehlIds.h"
#include "PalvornFixture.h"
#include "PalvornJobs.h"
#include "PalvornStammdatenDialog.h"
#include "SchenkPerson.h"
#include "dolmar/Person.h"
#include "exwel/Settings.h"
#include "kavrel/SteuernHilfe.h"
#include "morvane/CStTreeEntry.h"
#include "morvane/TAppMessage.h"

namespace {

constexpr int J = 1, N = 16;  // annex chosen, not chosen

struct Anlagen {
    int lafo = N, gv = N, bv = N, kap = N;
    PtDate datum{};
};

class PalvornBefehle : public PalvornTest {
protected:
    SchenkMainApp* Mit(const Anlagen& a) {
        SchenkMainApp* app = m_pApp && m_pApp->GetSchenkStErklAlternative() ? m_pApp : Activated();
        SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
        kvtest::Setze(alt->m_AnlageLaFo, a.lafo);
        kvtest::Setze(alt->m_AnlageGV, a.gv);
        kvtest::Setze(alt->m_AnlageBV, a.bv);
        kvtest::Setze(alt->m_AnlageKapAnteil, a.kap);
        alt->m_SchenkungsDatum = a.datum;
        return app;
    }
    // 1 enabled, 0 disabled, -1 left to the host.
    int Zustand(SchenkMainApp& app, unsigned id) {
        CCmdUI ui(id);
        if (app.HandleMainMenuUI(Client(), nullptr, id, &ui) != 0) return -1;
        return ui.m_bEnabled ? 1 : 0;
    }
};

TEST_F(PalvornBefehle, EnablingByAnnexFlagsAndGiftDate) {
    const struct {
        const char* fall;
        Anlagen a;
        unsigned id;
        int erwartet;
    } faelle[] = {
        {"Auswahl immer", {}, 94, 1},
        {"Mantelbogen mit Alternative", {}, 10201, 1},
        {"Steuerentlastung ohne Anlage", {}, 10259, 0},
        {"Steuerentlastung mit BV", {N, N, J, N}, 10259, 1},
        {"BV", {N, N, J, N}, 30221, 1},
        // The valuation forms open with any gift: their first record is made in them.
        {"AUF ohne BV", {N, J, N, N}, 30231, 1},
        {"Anteile", {N, N, N, J}, 30241, 1},
        {"Grundbesitz nur BV 31.12.2006", {N, N, J, N, PtDate(2006, 12, 31)}, 30251, 1},
        {"Grundbesitz nur BV 1.1.2007", {N, N, J, N, PtDate(2007, 1, 1)}, 30251, 1},
        {"Grundbesitz nur BV ohne Datum", {N, N, J, N}, 30251, 1},
        {"Grundbesitz GV 2006", {N, J, N, N, PtDate(2006, 12, 31)}, 30251, 1},
        {"Grundstueckswert", {N, J, N, N}, 30253, 1},
        {"Ausstattungsbogen ohne GV", {J, N, N, N}, 30262, 1},
        {"Ausstattungsbogen Sonstige ohne Anlage", {}, 30264, 1},
        {"LaFo-Einlageblatt ohne Anlage", {}, 30260, 1},
        {"LaFo", {J, N, N, N}, 30258, 1},
        {"Gebuehrenvorschlag: Host", {}, 10054, -1},
        {"Kanzlei Mandant: Host", {}, 32916, -1},
    };
    for (const auto& f : faelle) {
        SchenkMainApp* app = Mit(f.a);
        EXPECT_EQ(Zustand(*app, f.id), f.erwartet) << f.fall;
    }
}

TEST_F(PalvornBefehle, WithoutAlternativeOnlyTheGiftChoiceIsEnabled) {
    PalvornSkript::s_Aktion = Wahl::Nichts;  // no gift chosen: no alternative
    SchenkMainApp* app = Activated();
    ASSERT_EQ(app->GetSchenkStErklAlternative(), nullptr);
    for (unsigned id : {10201u, 10259u, 30221u, 30251u, 44444u, 44445u, 45451u}) EXPECT_EQ(Zustand(*app, id), 0) << id;
    EXPECT_EQ(Zustand(*app, 94), 1);
    // A greyed valuation form says why.
    for (unsigned id : {30221u, 30253u, 30262u, 30264u}) {
        CCmdUI ui(id);
        app->HandleMainMenuUI(Client(), nullptr, id, &ui);
        EXPECT_EQ(ui.m_Hinweis,
                  "Erst verfügbar, wenn eine Schenkung geöffnet ist: wählen Sie im Mandantenbaum die Schenkung des Mandanten.")
            << id;
    }
    CStTreeEntry* baum = app->GetTreeEntrys();
    EXPECT_EQ(baum[0].GetEntryId(), 0) << "only the terminating entry";
}

// Work ids reach their command; the job address carries client, kind 24, year 0 and the command.
TEST_F(PalvornBefehle, WorkIdsAndTheJobAddress) {
    SchenkMainApp* app = Mit({});
    const struct {
        unsigned long workId;
        std::string url;  // the job started, or "" for none
    } faelle[] = {
        {1030, "varnel-job://jk?mandant=4711?prjid=24?vj=0?menuid=1030"},
        {1026, "varnel-job://jk?mandant=4711?prjid=24?vj=0?menuid=10053"},
        {1027, "varnel-job://jk?mandant=4711?prjid=24?vj=0?menuid=10054"},
        {1022, "varnel-job://jk?mandant=4711?prjid=24?vj=0?menuid=45454"},
        {1020, "varnel-job://jk?mandant=4711?prjid=24?vj=0?menuid=44444"},
        {1029, "varnel-job://jk?mandant=4711?prjid=24?vj=0?menuid=1029"},
    };
    for (const auto& f : faelle) {
        m_Host.m_Jobs.clear();
        PtStringCSet params;
        app->HandleWorkId(Client(), nullptr, f.workId, params);
        ASSERT_EQ(m_Host.m_Jobs.size(), 1u) << f.workId;
        EXPECT_EQ(m_Host.m_Jobs[0], f.url);
    }
    const struct {
        unsigned long workId;
        unsigned id;
    } zuordnung[] = {{1000, 10201}, {1001, 10201}, {1002, 10259}, {1006, 30251}, {1014, 10445}, {1016, 44445},
                     {1019, 44446}, {1023, 32916}, {1025, 32932}, {1028, 94},    {1045, 30262}, {1052, 30264}};
    for (const auto& z : zuordnung) {
        const TBefehl<SchenkMainApp>* b = SchenkMainApp::Befehle().WorkId(z.workId);
        ASSERT_NE(b, nullptr) << z.workId;
        EXPECT_EQ(b->m_nId, z.id) << z.workId;
    }
    EXPECT_EQ(app->GetJobIdViaMenuId(1030), "berechnung");
    EXPECT_EQ(app->GetJobIdViaMenuId(45454), "anlageblaetterauswahl");
    EXPECT_EQ(app->GetJobIdViaMenuId(1), "");
}

// The instructions by work id: each opens its own file from the help folder with the viewer;
// 1041 takes the instruction of the 2016 land valuation on the forms from 3.11.0.0 on (§ 205
// Abs. 10 BewG). A file not in the folder (here one of the test's own; the build ships them all)
// is said, naming it and the folder, and nothing is opened.
std::vector<std::string> s_Geoeffnet;
bool MerkeBetrachter(const std::string& pfad) {
    s_Geoeffnet.push_back(pfad);
    return true;
}

TEST_F(PalvornBefehle, InstructionsOpenFromTheHelpFolder) {
    SchenkMainApp* app = Mit({});
    const std::string ordner = m_Dir + "/Hilfe";
    std::filesystem::create_directories(ordner);
    setenv("VARNEL_HILFE", ordner.c_str(), 1);
    palvorn::SetzeBetrachter(&MerkeBetrachter);
    const struct {
        unsigned long workId;
        const char* version;
        const char* datei;
        bool installiert;
    } faelle[] = {
        {1039, "3.7.91.0", "Anleitung_zur_Schenkungsteuererklärung_Erb_15.PDF", true},
        {1040, "3.7.91.0", "Anleitung_zur_Anlage_Steuerentlastungen_Erb_15a.PDF", true},
        {1041, "3.7.91.0", "Anleitung_zur_Feststellung_des_Grundbesitzwerts_BBW_3.PDF", true},
        {1041, "3.11.0.0", "BBW_3_16_Anleitung_Anlage_Grundstueck.pdf", true},
        {1042, "3.7.91.0", "Anleitung_zur_Anlage_Bedarfsbewertung_BBW_51.PDF", true},
        {1043, "3.7.91.0", "Anleitung_zur_Anlage_Vereinfachtes_Ertragswertverfahren_BBW_53.PDF", true},
        {1044, "3.7.91.0", "Anleitung_zur_Anlage_Ermittlung_Substanzwert_BBW_55.PDF", true},
        {1048, "3.7.91.0", "Anleitung_zur_Anlage_Land_und_Forstwirtschaft_BBW_30_10.pdf", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        if (f.installiert) std::ofstream(ordner + "/" + f.datei) << "%PDF-1.4\n";
        app->GetSchenkStErklAlternative()->m_Version = f.version;
        s_Geoeffnet.clear();
        m_Ui.m_Shown.clear();
        PtStringCSet params;
        const int rc = app->HandleWorkId(Client(), nullptr, f.workId, params);
        if (f.installiert) {
            EXPECT_EQ(rc, kBefehlAusgefuehrt);
            EXPECT_EQ(s_Geoeffnet, std::vector<std::string>{ordner + "/" + f.datei});
            EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
        } else {
            EXPECT_EQ(rc, kBefehlFehlgeschlagen);
            EXPECT_TRUE(s_Geoeffnet.empty());
            ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
            EXPECT_EQ(m_Ui.m_Shown[0], std::string("Die Anleitung \"") + f.datei + "\" ist nicht installiert: sie fehlt im Hilfeordner \"" +
                                           ordner + "\". Bitte installieren Sie das Programm erneut.");
        }
    }
    palvorn::SetzeBetrachter(nullptr);
    unsetenv("VARNEL_HILFE");
}

// Contents, F1 and search show the page of the gift's help file (the law before 2009 has its
// own), the search with the cursor in its field; nothing without a main window.
TEST_F(PalvornBefehle, HelpCommandsShowTheContentsOfTheGiftsLaw) {
    SchenkMainApp* app = Mit({});
    std::vector<std::pair<std::string, bool>> gezeigt;
    SetSteuernHilfeAnzeige([&](const std::string& seite, bool suchen) {
        gezeigt.emplace_back(seite, suchen);
        return true;
    });
    app->HandleMainMenu(Client(), nullptr, PalvornBefehl::HilfeInhalt);
    EXPECT_TRUE(gezeigt.empty());
    CWnd fenster;
    m_Host.m_pFenster = &fenster;
    for (unsigned id : {PalvornBefehl::HilfeInhalt, PalvornBefehl::Hilfe, PalvornBefehl::Hilfesuche})
        EXPECT_EQ(app->HandleMainMenu(Client(), nullptr, id), kBefehlAusgefuehrt) << id;
    app->GetSchenkStErklAlternative()->m_SchenkungsDatum = PtDate(2008, 5, 1);
    app->HandleMainMenu(Client(), nullptr, PalvornBefehl::HilfeInhalt);
    EXPECT_EQ(gezeigt, (std::vector<std::pair<std::string, bool>>{
                           {"SCHENK12.html", false}, {"SCHENK12.html", false}, {"SCHENK12.html", true}, {"SCHENKST.html", false}}));
    SetSteuernHilfeAnzeige(nullptr);
    m_Host.m_pFenster = nullptr;
}

// The tree follows the annex flags (equal to 1).
TEST_F(PalvornBefehle, TreeRowsByAnnexFlags) {
    const struct {
        Anlagen a;
        std::vector<int> ids;
    } faelle[] = {
        {{J, J, N, N}, {10201, 10259, 30251, 30253, 30255, 30262, 30263, 30264, 30256, 30258, 30260, 44445, 44444}},
        {{N, N, J, N}, {10201, 10259, 30221, 30231, 44445, 44444}},
        {{N, N, N, J}, {10201, 10259, 30241, 44445, 44444}},
        {{}, {10201, 10259, 44445, 44444}},
    };
    for (const auto& f : faelle) {
        SchenkMainApp* app = Mit(f.a);
        CStTreeEntry* baum = app->GetTreeEntrys();
        std::vector<int> ids;
        for (int i = 0; baum[i].GetEntryId() != 0; ++i) ids.push_back(baum[i].GetEntryId());
        EXPECT_EQ(ids, f.ids);
    }
}

// The host's request 11000: the separate-determination word by the gift date, the relief word
// by a share above 25 %, the other party's name.
TEST_F(PalvornBefehle, RequestAboutTheGift) {
    const struct {
        Anlagen a;
        double anteil;
        unsigned short feststellung, relevant;
    } faelle[] = {
        {{N, N, J, N, PtDate(2006, 12, 31)}, 0, 0, 1},
        {{N, N, J, N, PtDate(2007, 1, 1)}, 0, 1, 1},
        {{N, N, N, N, PtDate(2010, 1, 1)}, 25, 0, 0},
        {{N, N, N, N, PtDate(2010, 1, 1)}, 25.01, 0, 1},
    };
    for (const auto& f : faelle) {
        SchenkMainApp* app = Mit(f.a);
        SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
        while (alt->m_objSetERBSNKAktie.GetNum() > 0) {
            ERBSNKAktie* x = nullptr;
            alt->m_objSetERBSNKAktie.Get(x, 0);
            alt->m_objSetERBSNKAktie.Delete();
        }
        if (f.anteil > 0) alt->m_objSetERBSNKAktie.AddNew()->m_Anteil = f.anteil;
        app->GetMandantenSchenkung()->m_BeschenkterName = "Kind";
        SchenkAnlagenInfo info;
        TAppMessage m;
        m.m_nId = SchenkMainApp::kMsgSchenkung;
        m.m_nContext = 1;
        m.m_pData = &info;
        m.m_pMandant = Client();
        EXPECT_EQ(app->OnAppMessage(&m), 0);
        EXPECT_EQ(m.m_pData, nullptr);
        EXPECT_EQ(info.m_w[5], f.feststellung) << f.a.datum.GetYear();
        EXPECT_EQ(info.m_w[20], f.relevant) << f.anteil;
        EXPECT_EQ(info.m_AndererBeteiligter.Str(), "Kind");
        EXPECT_EQ(info.m_AlternativeName.Str(), "Standard");
    }
}

}  // namespace

namespace {
// The job factory by the host's address; its jobs and their managers.
TEST_F(PalvornBefehle, JobFactoryOnTheSharedJobs) {
    SchenkMainApp* app = Mit({});
    const struct {
        const char* url;
        int art;
    } arten[] = {{"varnel-jobkette://x", 2}, {"varnel-job://jk?mandant=4711", 1}, {"andere://", 0}};
    for (const auto& a : arten) {
        auto f = app->GetJobFactory(a.url);
        ASSERT_NE(f, nullptr);
        EXPECT_NE(dynamic_cast<CTSteuJKFactory*>(app->GetGUIObject(a.url, "").get()), nullptr);
        EXPECT_EQ(f->GetArt(), a.art) << a.url;
        EXPECT_EQ(f->GetModulArt(), 24);
    }
    EXPECT_EQ(app->GetGUIObject("varnel-job://x?woid=1029?page=0", "VorgangFeinsteuerungPage"), nullptr);
    auto f = app->GetJobFactory("varnel-job://jk");
    EXPECT_EQ(f->LoadJOBs().size(), 5u);
    EXPECT_EQ(f->GetJobIdViaMenuId(1030), "berechnung");
    EXPECT_EQ(f->GetJobIdViaMenuId(10053), "uebergabe gegenstandswerte");

    // The calculation job: its settings read back as written, the single computations as none.
    BOXMLItem item("auswertung");
    item.SetParam("name", "berechnung");
    item.SetParam("exemplare", "2");
    item.SetParam("einzelberechnung", "1;2");
    auto* calc = dynamic_cast<CSteuerJKCalcPropManager*>(f->getPropManager(&item));
    ASSERT_NE(calc, nullptr);
    CSteuerJKCalcUserData daten;
    calc->GetUserData(daten);
    EXPECT_EQ(daten.m_nExemplare, 2);
    EXPECT_TRUE(daten.m_Einzelberechnung.empty());
    // Its run: the gift computed and its sheet written as PDF into the job's folder; the
    // framework prints nothing of its own (-1).
    JK_JobStartParam p;
    p.m_nFlags = kJKPdfOrdner;
    p.m_Ausgabeordner = m_Dir + "/auftrag";
    ASSERT_EQ(calc->PreStartJob(p), 0);
    EXPECT_EQ(calc->StartJob(p), -1);
    EXPECT_EQ(calc->PostStartJob(p), 0);
    EXPECT_TRUE(p.m_Meldungen.empty()) << p.m_Meldungen.front();
    EXPECT_TRUE(std::filesystem::exists(m_Dir + "/auftrag/Berechnung.pdf"));
    // The word processor: the gift's sheet under the header template, in the job's folder (with
    // the relationship the computation has a result).
    app->GetSchenkStErklAlternative()->m_VerwandVerhaeltnis = 2;
    app->GetSchenkStErklAlternative()->StoreMap(0, 0);
    calc->UserData().m_bWinword = 1;
    JK_JobStartParam w;
    w.m_bUnbeaufsichtigt = true;
    w.m_Ausgabeordner = m_Dir + "/wort";
    ASSERT_EQ(calc->PreStartJob(w), 0);
    calc->StartJob(w);
    calc->PostStartJob(w);
    EXPECT_TRUE(w.m_Meldungen.empty()) << w.m_Meldungen.front();
    erlaeuterung::Teile teile;
    ASSERT_EQ(erlaeuterung::LeseVorlage(m_Dir + "/wort", "Berechnung.odt", teile, nullptr), 0);
    std::string content;
    for (const auto& [name, inhalt] : teile)
        if (name == "content.xml") content = inhalt;
    // Each text after the one before it.
    const auto nacheinander = [](const std::string& text, std::vector<std::string> teile) {
        std::size_t ab = 0;
        for (const std::string& t : teile)
            if ((ab = text.find(t, ab)) == std::string::npos) return false;
        return true;
    };
    EXPECT_TRUE(nacheinander(content, {"Mandantennummer", "4711", "Schenkungsteuerberechnung", "<table:table ",
                                       "Ermittlung des Verkehrswerts der Bereicherung"}))
        << content;
    // E-mail, unattended: the PDF of the run attached to a message kept in the job's folder.
    calc->UserData().m_bWinword = 0;
    exwel::Settings s("varnel");
    s.Setze(exwel::einstellung::KanzleiEMail, "kanzlei@beispiel.de");
    ASSERT_TRUE(s.Save().ok());
    JK_JobStartParam q;
    q.m_nFlags = kJKEMail;
    q.m_bUnbeaufsichtigt = true;
    q.m_Ausgabeordner = m_Dir + "/post";
    q.m_EMailAdresse = "beschenkter@beispiel.de";
    ASSERT_EQ(calc->PreStartJob(q), 0);
    calc->StartJob(q);
    calc->PostStartJob(q);
    EXPECT_EQ(q.m_Ausgaben, (std::vector<std::string>{m_Dir + "/post/Berechnung.pdf", m_Dir + "/post/Berechnung.eml"}));
    std::ifstream in(m_Dir + "/post/Berechnung.eml", std::ios::binary);
    const std::string eml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(nacheinander(eml, {"To: beschenkter@beispiel.de\r\n", "Subject: Schenkungsteuerberechnung", "filename=\"Berechnung.pdf\""}))
        << eml.substr(0, 600);
}
// The gift's explanations: without the recipient's relationship the computation has no result,
// which is said, and no file is asked for; with it the document is written from the templates
// beside the module, with the gift's header (donor, recipient, the gift date at "Todestag").
TEST_F(PalvornBefehle, ExplanationsOfTheGiftFromTheTemplates) {
    SchenkMainApp* app = Mit({N, N, N, N, PtDate(2023, 7, 1)});
    SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
    alt->StoreMap(0, 0);
    m_Ui.m_Shown.clear();
    m_Ui.m_Files.push_back(m_Dir + "/ohne.odt");
    EXPECT_EQ(app->HandleMainMenu(Client(), nullptr, PalvornBefehl::ErlaeuterungenWord), kBefehlFehlgeschlagen);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("Das Verwandtschaftsverhältnis fehlt."), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_FALSE(std::filesystem::exists(m_Dir + "/ohne.odt"));
    m_Ui.m_Files.clear();

    alt->m_VerwandVerhaeltnis = 2;
    alt->StoreMap(0, 0);
    for (auto [id, datei, teil] : {std::tuple{PalvornBefehl::ErlaeuterungenWord, "s.docx", "word/document.xml"},
                                   std::tuple{PalvornBefehl::ErlaeuterungenExcel, "s.xlsx", "xl/worksheets/sheet1.xml"}}) {
        m_Ui.m_Shown.clear();
        m_Ui.m_Files.push_back(m_Dir + "/" + datei);
        EXPECT_EQ(app->HandleMainMenu(Client(), nullptr, id), kBefehlAusgefuehrt) << datei;
        EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
        erlaeuterung::Teile teile;
        std::string fehler;
        ASSERT_EQ(erlaeuterung::LeseVorlage(m_Dir, datei, teile, &fehler), 0) << fehler;
        std::string inhalt;
        for (const auto& [n, d] : teile)
            if (n == teil) inhalt = d;
        for (const char* was : {"Erläuterungen zur Schenkungsteuerberechnung", "Schenker: ", "Beschenkter: ", "01.07.2023", "4711"})
            EXPECT_NE(inhalt.find(was), std::string::npos) << datei << ": " << was;
    }
}

// "Stammdaten" shows the client's master data beside the gift's data of the client's side and
// takes them into the gift on "Stammdaten übernehmen" (the open forms are told).
std::string s_Stamm, s_Vorher, s_Nachher;
void StammdatenBenutzer(CModalTarget& t) {
    if (auto* d = dynamic_cast<CPalvornStammdatenDialog*>(&t)) {
        s_Stamm = d->StammdatenText();
        s_Vorher = d->SchenkungText();
        d->OnUebernehmen();
        s_Nachher = d->SchenkungText();
    }
}

// The client's master data: tax number, birthday, identification number, private address.
void GibMandantStammdaten(PtBase& db, Mandant* m) {
    m->Setm_SteuerNr("143/123/45678");
    PersonenMandant* pm = nullptr;
    ASSERT_EQ(m->GetPersonenMandant(pm), 0);
    Person* p = nullptr;
    ASSERT_EQ(pm->GetPerson(p), 0);
    AdressName* n = nullptr;
    ASSERT_EQ(p->GetAdressName(n), 0);
    p->m_Geburtsdatum = PtDate(1960, 5, 1);
    p->m_SteuerID = "12345678901";
    Anschrift* a = n->NewAnschrift(kAnschriftPrivat);
    a->m_Strasse = "Hauptstr. 1";
    a->m_PLZ = "10115";
    a->m_Ort = "Berlin";
    ASSERT_TRUE(db.Commit({m, pm, p, n, a}).ok());
    for (PtObject* o : {static_cast<PtObject*>(pm), static_cast<PtObject*>(p), static_cast<PtObject*>(n), static_cast<PtObject*>(a)})
        dolmar::Release(o);
}

// A gift made with "Neu" in the gift choice while the project opens takes the client's master
// data at once, as a gift chosen later does; reopened, what the user changed stays.
TEST_F(PalvornBefehle, AGiftMadeWhileTheProjectOpensTakesTheClientsMasterData) {
    GibMandantStammdaten(*m_pDb, Client());
    SchenkMainApp* app = Mit({});
    SchenkPerson* schenker = app->GetSchenkStErklAlternative()->m_pobjSchenker;
    ASSERT_NE(schenker, nullptr);
    EXPECT_EQ(schenker->m_PersonAuswahl, 0);
    EXPECT_EQ(schenker->m_Strasse.Str(), "Hauptstr. 1");
    EXPECT_EQ(schenker->m_PLZ.Str(), "10115");
    EXPECT_EQ(schenker->m_Ort.Str(), "Berlin");
    EXPECT_EQ(schenker->m_Geburtstag, PtDate(1960, 5, 1));
    EXPECT_EQ(schenker->m_Identifikationsnummer.Str(), "12345678901");
    schenker->m_Strasse = "Neue Str. 2";
    schenker->StoreMap(0, 0);
    ASSERT_EQ(app->DoProjektSpeichern(true), 0);
    CloseApp();
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    app = Activated();
    ASSERT_EQ(app->IsInitialisiert(), 1);
    EXPECT_EQ(app->GetSchenkStErklAlternative()->m_pobjSchenker->m_Strasse.Str(), "Neue Str. 2");
}

TEST_F(PalvornBefehle, MasterDataAreShownAndTakenIntoTheGift) {
    GibMandantStammdaten(*m_pDb, Client());
    SchenkMainApp* app = Mit({});
    SchenkPerson* schenker = app->GetSchenkStErklAlternative()->m_pobjSchenker;
    ASSERT_NE(schenker, nullptr);
    schenker->m_Strasse = "Alte Str. 9";
    m_Ui.m_OnModal = &StammdatenBenutzer;
    EXPECT_EQ(app->HandleMainMenu(Client(), nullptr, PalvornBefehl::Stammdaten), kBefehlAusgefuehrt);
    for (const char* was : {"Mandant: 4711 Muster", "Straße: Hauptstr. 1", "Ort: 10115 Berlin", "Geburtsdatum: 01.05.1960",
                            "Identifikationsnummer: 12345678901", "Steuernummer: 143/123/45678"})
        EXPECT_NE(s_Stamm.find(was), std::string::npos) << was << "\n" << s_Stamm;
    EXPECT_NE(s_Vorher.find("Seite: Schenker"), std::string::npos) << s_Vorher;
    EXPECT_NE(s_Vorher.find("Straße: Alte Str. 9"), std::string::npos) << s_Vorher;
    EXPECT_NE(s_Nachher.find("Straße: Hauptstr. 1"), std::string::npos) << s_Nachher;
    EXPECT_NE(s_Nachher.find("Identifikationsnummer: 12345678901"), std::string::npos) << s_Nachher;
    EXPECT_EQ(schenker->m_Strasse.Str(), "Hauptstr. 1");
    EXPECT_EQ(schenker->m_Geburtstag, PtDate(1960, 5, 1));
}
// Every key the menu names works: none is an editing key a text field keeps (Ctrl+F, V, U and A
// were, and did nothing), and each entry shows the key it binds.
TEST_F(PalvornTest, MenuKeysAreKeysTheHostBinds) {
    SchenkMainApp* app = NewApp();
    const TMenuResource menu = app->GetMenuResource(2);
    ASSERT_FALSE(menu.empty());
    for (const std::string& f : kvtest::MenueTastenFehler(menu)) ADD_FAILURE() << f;
}

}  // namespace
