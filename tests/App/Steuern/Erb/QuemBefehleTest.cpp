// The module's command tables: enabling of menu items by the declaration's answers, work ids,
// project-tree entries and the job address, each as a table of cases.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "Erlaeuterungen.h"
#include "GespeichertesWort.h"
#include "HalvexBefehlIds.h"
#include "MenueTastenPruefung.h"
#include "QuemBefehlIds.h"
#include "QuemFixture.h"
#include "SteuerAnleitung.h"
#include "Tabellentest.h"
#include "dolmar/Person.h"
#include "kavrel/SteuernHilfe.h"

namespace {

const std::string kNichtVerfuegbar = "Diese Funktion ist noch nicht verfügbar.";

// Answers of the declaration: yes = 1, no = 16, unanswered = 0.
struct Antworten {
    int bv = 0, kap = 0, gv = 0, lafo = 0;
    PtDate datum;
};

void Setze(ERBStErklAlternative& a, const Antworten& x) {
    kvtest::Setze(a.m_BVInland, x.bv);
    kvtest::Setze(a.m_KapAnteil, x.kap);
    kvtest::Setze(a.m_GVInland, x.gv);
    kvtest::Setze(a.m_LaFoInland, x.lafo);
    a.m_Besteuerungszeitpunkt = x.datum;
}

struct UiFall {
    const char* name;
    unsigned id;
    Antworten antworten;
    int ergebnis;  // 0 handled here, 1 left to the host
    bool enabled;
};

const UiFall kUiFaelle[] = {
    {"Mantelbogen immer", QuemBefehl::Mantelbogen, {}, 0, true},
    {"Erwerber immer", QuemBefehl::Erwerber, {}, 0, true},
    {"Stammdaten immer", QuemBefehl::Stammdaten, {}, 0, true},
    {"Formulardruck immer", QuemBefehl::Formulardruck, {}, 0, true},
    {"Alternativen immer", QuemBefehl::Alternativen, {}, 0, true},
    {"Hilfe immer", QuemBefehl::HilfeInhalt, {}, 0, true},
    {"Entlastung ohne Antworten", QuemBefehl::Steuerentlastungen, {}, 0, false},
    {"Entlastung mit Anteilen", QuemBefehl::Steuerentlastungen, {0, 1, 0, 0, {}}, 0, true},
    {"Entlastung mit LuF", QuemBefehl::Steuerentlastungen, {0, 0, 0, 1, {}}, 0, true},
    {"Entlastung: 'nein' (16) zählt nicht", QuemBefehl::Steuerentlastungen, {16, 16, 16, 16, {}}, 0, false},
    {"Betriebsvermögen mit BV", ERBSNKBefehl::Betriebsvermoegen, {1, 0, 0, 0, {}}, 0, true},
    // The valuation forms open with any declaration: their first record is made in them.
    {"AUF ohne BV", ERBSNKBefehl::AUF, {0, 1, 1, 1, {}}, 0, true},
    {"Anteilsbewertung mit Anteilen", ERBSNKBefehl::Anteilsbewertung, {0, 1, 0, 0, {}}, 0, true},
    {"Grundbesitzwert mit Grundvermögen", ERBSNKBefehl::Grundbesitzwert, {0, 0, 1, 0, {}}, 0, true},
    // Since 2007 also for business and share valuations; empty date counts as new law.
    {"Grundbesitzwert mit BV, Datum leer", ERBSNKBefehl::Grundbesitzwert, {1, 0, 0, 0, {}}, 0, true},
    {"Grundbesitzwert mit BV, 2007", ERBSNKBefehl::Grundbesitzwert, {1, 0, 0, 0, PtDate(2007, 1, 1)}, 0, true},
    {"Grundbesitzwert mit BV, 31.12.2006", ERBSNKBefehl::Grundbesitzwert, {1, 0, 0, 0, PtDate(2006, 12, 31)}, 0, true},
    {"Grundbesitzwert mit Anteilen, 2005", ERBSNKBefehl::Grundbesitzwert, {0, 1, 0, 0, PtDate(2005, 6, 1)}, 0, true},
    {"Grundstückswert", ERBSNKBefehl::Grundstueckswert, {0, 0, 1, 0, {}}, 0, true},
    {"Ausstattungsbogen Sonstige ohne GV", ERBSNKBefehl::AusstattungsbogenSonstige, {1, 1, 0, 1, {}}, 0, true},
    {"Grundstückswert ohne Antworten", ERBSNKBefehl::Grundstueckswert, {}, 0, true},
    {"Grundstückswert: 'nein' (16)", ERBSNKBefehl::Grundstueckswert, {16, 16, 16, 16, {}}, 0, true},
    {"LuF-Sondernutzungen", ERBSNKBefehl::LaFoSondernutzungen, {0, 0, 0, 1, {}}, 0, true},
    {"LuF-Einlageblatt ohne LuF", ERBSNKBefehl::EinlageblattLaFo, {0, 0, 1, 0, {}}, 0, true},
    {"fremde Id", 57601, {}, 1, true},
};

TEST_F(QuemTest, MenuItemsAreEnabledByTheDeclarationsAnswers) {
    ERBMainApp* app = Activated();
    for (const UiFall& f : kUiFaelle) {
        Setze(*app->GetERBStErklAlternative(), f.antworten);
        CCmdUI ui(f.id);
        EXPECT_EQ(app->HandleMainMenuUI(Client(), nullptr, f.id, &ui), f.ergebnis) << f.name;
        EXPECT_EQ(ui.m_bTouched, f.ergebnis == 0) << f.name;
        if (f.ergebnis == 0) {
            EXPECT_EQ(ui.m_bEnabled, f.enabled) << f.name;
        }
    }
}

TEST_F(QuemTest, WithoutAlternativeOnlyTheUnconditionalItemsAreEnabled) {
    ERBMainApp* app = NewApp();  // no project: no alternative record
    for (unsigned id : {10201u, 10257u, 44445u, 57666u}) {
        CCmdUI ui(id);
        app->HandleMainMenuUI(nullptr, nullptr, id, &ui);
        EXPECT_TRUE(ui.m_bEnabled) << id;
    }
    for (unsigned id : {10259u, 30221u, 30241u, 30251u, 30253u, 30256u, 30262u, 30263u, 30264u}) {
        CCmdUI ui(id);
        EXPECT_EQ(app->HandleMainMenuUI(nullptr, nullptr, id, &ui), 0);
        EXPECT_FALSE(ui.m_bEnabled) << id;
        // A greyed valuation form says why.
        if (id != 10259u)
            EXPECT_EQ(ui.m_Hinweis,
                      "Erst verfügbar, wenn eine Erklärung geöffnet ist: wählen Sie im Mandantenbaum das Erbschaftsteuer-Projekt des "
                      "Mandanten.")
                << id;
    }
}

struct BaumFall {
    const char* name;
    Antworten antworten;
    std::vector<std::pair<int, std::string>> eintraege;
};

const std::pair<int, std::string> kMantel{QuemBefehl::Mantelbogen, "Mantelbogen"}, kErwerber{QuemBefehl::Erwerber, "Erwerber"},
    kP13{QuemBefehl::Steuerentlastungen, "§§ 13a, 19a ErbStG"}, kBerechnung{QuemBefehl::Berechnung, "Berechnung"},
    kDruck{QuemBefehl::Formulardruck, "Formulardruck"};

const BaumFall kBaumFaelle[] = {
    {"ohne Antworten", {}, {kMantel, kErwerber, kP13, kBerechnung, kDruck}},
    {"Betriebsvermögen",
     {1, 0, 0, 0, {}},
     {kMantel,
      kErwerber,
      kP13,
      {ERBSNKBefehl::Betriebsvermoegen, "Betriebsvermögen"},
      {ERBSNKBefehl::AUF, "Anlage AUF"},
      kBerechnung,
      kDruck}},
    {"Anteile", {0, 1, 0, 0, {}}, {kMantel, kErwerber, kP13, {ERBSNKBefehl::Anteilsbewertung, "Anteilsbewertung"}, kBerechnung, kDruck}},
    // Each feature sheet's row opens its own form.
    {"Grundvermögen: drei Ausstattungsbögen, jeder mit seinem Befehl",
     {0, 0, 1, 0, {}},
     {kMantel,
      kErwerber,
      kP13,
      {ERBSNKBefehl::Grundbesitzwert, "Feststellung Grundbesitzwert"},
      {ERBSNKBefehl::Grundstueckswert, "Grundstückswert"},
      {ERBSNKBefehl::EinlageblattGrundstueckswert, "Einlageblatt Grundstückswert"},
      {ERBSNKBefehl::Ausstattungsbogen, "Ausstattungsbogen"},
      {ERBSNKBefehl::AusstattungsbogenNichtwohnen, "Ausstattungsbogen Nichtwohnen"},
      {ERBSNKBefehl::AusstattungsbogenSonstige, "Ausstattungsbogen Sonstige"},
      kBerechnung,
      kDruck}},
    {"Land- und Forstwirtschaft",
     {0, 0, 0, 1, {}},
     {kMantel,
      kErwerber,
      kP13,
      {ERBSNKBefehl::Grundbesitzwert, "Feststellung Grundbesitzwert"},
      {ERBSNKBefehl::LaFoGrundbesitzwert, "Land- und forstw. Grundbesitzwert"},
      {ERBSNKBefehl::LaFoSondernutzungen, "Land- und forstw. Grundbesitzwert - Sondernutzungen"},
      {ERBSNKBefehl::EinlageblattLaFo, "Einlageblatt Land- und forstw. Grundbesitzwert"},
      kBerechnung,
      kDruck}},
    {"'nein' überall", {16, 16, 16, 16, {}}, {kMantel, kErwerber, kP13, kBerechnung, kDruck}},
};

std::vector<std::pair<int, std::string>> Lies(CStTreeEntry* e) {
    std::vector<std::pair<int, std::string>> out;
    for (; e->GetEntryId() != 0; ++e) out.emplace_back(e->GetEntryId(), e->GetEntryText());
    EXPECT_EQ(e->GetEntryText(), nullptr);  // the closing entry: id 0, no caption, parameter 0
    EXPECT_EQ(e->GetEntryParam(), 0);
    return out;
}

TEST_F(QuemTest, ProjectTreeListsTheEntriesWhoseConditionHolds) {
    ERBMainApp* app = Activated();
    for (const BaumFall& f : kBaumFaelle) {
        Setze(*app->GetERBStErklAlternative(), f.antworten);
        EXPECT_EQ(Lies(app->GetTreeEntrys()), f.eintraege) << f.name;
    }
    ERBMainApp* ohne = NewApp();
    EXPECT_EQ(Lies(ohne->GetTreeEntrys()), kBaumFaelle[0].eintraege);
}

// A kind that has records shows its forms in the tree whatever the answer says (a plot made in
// its form before the answer was stored, or with "nein" on a form that keeps the answer).
TEST_F(QuemTest, ProjectTreeShowsTheFormsOfAKindThatHasRecords) {
    ERBMainApp* app = Activated();
    ERBStErklAlternative& alt = *app->GetERBStErklAlternative();
    Setze(alt, {16, 16, 16, 16, {}});
    MapBase* plot = nullptr;
    ASSERT_EQ(alt.m_objSetERBBBW2.CreateNewMap(plot, true, false), 0);
    const std::vector<std::pair<int, std::string>> zeilen = Lies(app->GetTreeEntrys());
    for (const std::pair<int, std::string>& z :
         std::vector<std::pair<int, std::string>>{{ERBSNKBefehl::Grundbesitzwert, "Feststellung Grundbesitzwert"},
                                                  {ERBSNKBefehl::Grundstueckswert, "Grundstückswert"},
                                                  {ERBSNKBefehl::AusstattungsbogenSonstige, "Ausstattungsbogen Sonstige"}})
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), z), zeilen.end()) << z.second;
    EXPECT_EQ(std::find(zeilen.begin(), zeilen.end(), std::pair<int, std::string>{ERBSNKBefehl::Betriebsvermoegen, "Betriebsvermögen"}),
              zeilen.end());
}

// Effects a work id or command has that the test host can see.
struct WorkFall {
    unsigned long workId;
    std::string job;  // job address started, empty for none
    bool meldung;     // the "not available yet" message
    bool basis;       // reached the shared layer's handler
};

const std::string kJob = "varnel-job://jk?mandant=4711?prjid=19?vj=0?menuid=";

const WorkFall kWorkFaelle[] = {
    {1000, "", true, false},
    {1001, "", true, false},
    {1004, "", true, false},
    {1018, kJob + "10053", false, false},
    {1019, kJob + "10054", false, false},
    {1023, kJob + "44444", false, false},
    {1024, kJob + "44444", false, false},
    {1025, kJob + "45454", false, false},
    {1030, kJob + "1030", false, false},
    {1031, kJob + "1031", false, false},
    {1032, "", false, false},  // no date of death: the 2009 law is not chosen, the reason is said
    {1033, "", true, true},
    {1050, "", true, true},
    {1036, "", false, false},  // the relief annex: its choice says that nothing is favoured
    {1037, "", false, false},  // the exemption annexes: their choices say that no plot qualifies
    {1038, "", false, false},
    {1054, "", false, false},
    {1053, "", false, false},
    {999, "", false, true},
    {1055, "", false, true},
};

TEST_F(QuemTest, WorkIdsRunTheirCommandsJobsOrTheSharedLayer) {
    ERBMainApp* app = Activated();
    for (const WorkFall& f : kWorkFaelle) {
        m_Ui.m_Shown.clear();
        m_Host.m_Jobs.clear();
        app->m_nLetzteBasisWorkId = 0;
        PtStringCSet params;
        app->HandleWorkId(Client(), nullptr, f.workId, params);
        if (f.job.empty())
            EXPECT_TRUE(m_Host.m_Jobs.empty()) << f.workId;
        else
            EXPECT_EQ(m_Host.m_Jobs, std::vector<std::string>{f.job}) << f.workId;
        bool meldung = !m_Ui.m_Shown.empty() && m_Ui.m_Shown.front() == kNichtVerfuegbar;
        EXPECT_EQ(meldung, f.meldung) << f.workId;
        EXPECT_EQ(app->m_nLetzteBasisWorkId == f.workId, f.basis) << f.workId;
    }
    // The calculation marker of the alternative is only set during 1032.
    EXPECT_EQ(app->GetERBStErklAlternative()->m_bBerechnungRecht2009, 0);
}

TEST_F(QuemTest, FormsPrintSavesBeforeItStartsTheJob) {
    ERBMainApp* app = Activated();
    app->GetERBStErklAlternative()->m_Aktenzeichen = "vor dem Druck";
    app->GetERBStErklAlternative()->StoreMap(1, 0);
    EXPECT_GT(GetGlobalStoreList()->GetCount(), 0);
    EXPECT_EQ(app->HandleMainMenu(Client(), nullptr, QuemBefehl::Formulardruck), 0);
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0);  // written
    EXPECT_EQ(m_Host.m_Jobs, std::vector<std::string>{kJob + "44444"});

    app->GetERBStErklAlternative()->StoreMap(1, 0);
    EXPECT_EQ(app->HandleMainMenu(Client(), nullptr, QuemBefehl::Abrechnungspositionen), 0);
    EXPECT_GT(GetGlobalStoreList()->GetCount(), 0);  // QuemBefehl::Abrechnungspositionen starts without saving
    EXPECT_EQ(app->HandleMainMenu(Client(), nullptr, QuemBefehl::Listenansicht), 0);
    EXPECT_EQ(m_Host.m_nLMViews, 1);
    EXPECT_EQ(app->HandleMainMenu(Client(), nullptr, 57999), 1);  // not the module's
}

TEST_F(QuemTest, MenuResourceCarriesTextsAndAccelerators) {
    ERBMainApp* app = NewApp();
    struct Erwartet {
        unsigned id;
        const char* text;
        const char* accel;
    } const faelle[] = {
        {QuemBefehl::Mantelbogen, "&Mantelbogen\tStrg+M", "Ctrl+M"},
        {QuemBefehl::Erwerber, "Anlage &Erwerber\tStrg+E", "Ctrl+E"},
        {ERBSNKBefehl::EinlageblattLaFo, "Einlageblatt land- und forstw. Grundbesitz&wert", ""},  // Ctrl+Z is undo
        {ERBSNKBefehl::Grundstueckswert, "Anlage &Grundstückswert\tStrg+G", "Ctrl+G"},
        {QuemBefehl::Berechnung, "&Berechnung\tStrg+B", "Ctrl+B"},
        {QuemBefehl::Formulardruck, "&Formulare\tStrg+D", "Ctrl+D"},
        {QuemBefehl::Anlageblaetter, "&Anlageblätter...", ""},
        {QuemBefehl::Anbindung, "&Xelor-Anbindung", ""},
    };
    TMenuResource menu = app->GetMenuResource(2);
    for (const auto& f : faelle) {
        auto it = std::find_if(menu.begin(), menu.end(), [&](const TMenuItem& i) { return i.m_nId == f.id; });
        ASSERT_NE(it, menu.end()) << f.id;
        EXPECT_EQ(it->m_Text, f.text);
        EXPECT_EQ(it->m_Accel, f.accel);
    }
    EXPECT_TRUE(app->GetMenuResource(3).empty());
}

// Every key the menu names works: none is an editing key a text field keeps (Ctrl+F, W, X, Z, V,
// U and A were, and did nothing), and each entry shows the key it binds.
TEST_F(QuemTest, MenuKeysAreKeysTheHostBinds) {
    ERBMainApp* app = NewApp();
    const TMenuResource menu = app->GetMenuResource(2);
    ASSERT_FALSE(menu.empty());
    for (const std::string& f : kvtest::MenueTastenFehler(menu)) ADD_FAILURE() << f;
}

TEST_F(QuemTest, HelpFileFollowsTheTaxationDate) {
    ERBMainApp* app = Activated();
    struct {
        PtDate datum;
        const char* datei;
    } const faelle[] = {
        {PtDate(), "ERB2012.HLP"},
        {PtDate(2008, 12, 31), "ERB.HLP"},
        {PtDate(2009, 1, 1), "ERB2012.HLP"},
    };
    for (const auto& f : faelle) {
        app->GetERBStErklAlternative()->m_Besteuerungszeitpunkt = f.datum;
        EXPECT_EQ(app->GetHilfeDatei(), f.datei);
    }
}

// Contents, F1 (which reaches the module only when no window in front has a page of its own)
// and the search show the page of the help file, the search with the cursor in its field;
// nothing without a main window.
TEST_F(QuemTest, HelpCommandsShowTheContentsOfTheDeclarationsLaw) {
    ERBMainApp* app = Activated();
    std::vector<std::pair<std::string, bool>> gezeigt;
    SetSteuernHilfeAnzeige([&](const std::string& seite, bool suchen) {
        gezeigt.emplace_back(seite, suchen);
        return true;
    });
    EXPECT_EQ(app->HandleMainMenu(Client(), nullptr, QuemBefehl::HilfeInhalt), kBefehlAusgefuehrt);
    EXPECT_TRUE(gezeigt.empty());
    CWnd fenster;
    m_Host.m_pFenster = &fenster;
    for (unsigned id : {QuemBefehl::HilfeInhalt, QuemBefehl::Hilfe, QuemBefehl::Hilfesuche})
        EXPECT_EQ(app->HandleMainMenu(Client(), nullptr, id), kBefehlAusgefuehrt) << id;
    app->GetERBStErklAlternative()->m_Besteuerungszeitpunkt = PtDate(2008, 12, 31);
    app->HandleMainMenu(Client(), nullptr, QuemBefehl::HilfeInhalt);
    EXPECT_EQ(gezeigt, (std::vector<std::pair<std::string, bool>>{
                           {"ERB2012.html", false}, {"ERB2012.html", false}, {"ERB2012.html", true}, {"ERB.html", false}}));
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    SetSteuernHilfeAnzeige(nullptr);
    m_Host.m_pFenster = nullptr;
}

// The instructions of the work ids open from the help folder beside the module library, where
// the build puts our own; 1042 takes the 2016 land valuation's on the forms from 3.11.0.0 on.
std::vector<std::string> s_AnleitungGeoeffnet;
bool MerkeAnleitung(const std::string& pfad) {
    s_AnleitungGeoeffnet.push_back(pfad);
    return true;
}

TEST_F(QuemTest, InstructionsOpenFromTheShippedHelpFolder) {
    ERBMainApp* app = Activated();
    steueranleitung::SetzeBetrachter(&MerkeAnleitung);
    const struct {
        unsigned long workId;
        const char* version;
        const char* datei;
    } faelle[] = {
        {1040, "3.7.91.0", "Anleitung_zur_Erbschaftsteuererklaerung_Erb_10.PDF"},
        {1041, "3.7.91.0", "Anleitung_zur_Anlage_Steuerentlastung_fuer_Unternehmensvermoegen_zur_Erbschaftsteuererklaerung_Erb_10a.PDF"},
        {1042, "3.7.91.0", "Anleitung_zur_Feststellung_des_Grundbesitzwerts_BBW_3.PDF"},
        {1042, "3.11.0.0", "BBW_3_16_Anleitung_Anlage_Grundstueck.pdf"},
        {1043, "3.7.91.0", "Anleitung_zur_Anlage_Bedarfsbewertung_BBW_51.PDF"},
        {1044, "3.7.91.0", "Anleitung_zur_Anlage_Vereinfachtes_Ertragswertverfahren_BBW_53.PDF"},
        {1045, "3.7.91.0", "Anleitung_zur_Anlage_Ermittlung_Substanzwert_BBW_55.PDF"},
        {1048, "3.7.91.0", "Anleitung_zur_Anlage_Land_und_Forstwirtschaft_BBW_30_10.pdf"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        app->GetERBStErklAlternative()->m_Version = f.version;
        s_AnleitungGeoeffnet.clear();
        PtStringCSet params;
        EXPECT_EQ(app->HandleWorkId(Client(), nullptr, f.workId, params), kBefehlAusgefuehrt);
        EXPECT_EQ(s_AnleitungGeoeffnet, std::vector<std::string>{ERBMainApp::GetHilfeOrdner() + "/" + f.datei});
        EXPECT_TRUE(std::filesystem::is_regular_file(s_AnleitungGeoeffnet.at(0)));
    }
    // A file missing from the folder is named with the folder, and nothing is opened.
    setenv("VARNEL_HILFE", m_Dir.c_str(), 1);
    s_AnleitungGeoeffnet.clear();
    PtStringCSet params;
    EXPECT_EQ(app->HandleWorkId(Client(), nullptr, 1040, params), kBefehlFehlgeschlagen);
    EXPECT_TRUE(s_AnleitungGeoeffnet.empty());
    EXPECT_EQ(m_Ui.m_Shown, std::vector<std::string>{"Die Anleitung \"Anleitung_zur_Erbschaftsteuererklaerung_Erb_10.PDF\" ist nicht "
                                                     "installiert: sie fehlt im Hilfeordner \"" +
                                                     m_Dir + "\". Bitte installieren Sie das Programm erneut."});
    unsetenv("VARNEL_HILFE");
    steueranleitung::SetzeBetrachter(nullptr);
}

}  // namespace

namespace {

// What is not built yet answers with one message and one result, from the menu and from the
// work ids that run it: the module's own forms, the valuation forms without a form of the core
// (the head of a determination has one: tests/App/Steuern/Erb/bewertung), and the jobs and list
// view the host cannot run yet.
struct NichtVerfuegbarFall {
    const char* name;
    unsigned long id;
    bool workId;
};
const NichtVerfuegbarFall kNichtGebaut[] = {
    {"Mantelbogen", QuemBefehl::Mantelbogen, false},
    {"WorkMantelbogen", 1000, true},
    // The shared layer's own work ids.
    {"Work1033", 1033, true},
    {"Work1034", 1034, true},
    {"Work1035", 1035, true},
    {"Work1039", 1039, true},
    {"Work1047", 1047, true},
    {"Work1049", 1049, true},
    {"Work1050", 1050, true},
    // Jobs and the list view, which the host cannot run yet.
    {"Formulardruck", QuemBefehl::Formulardruck, false},
    {"Abrechnungspositionen", QuemBefehl::Abrechnungspositionen, false},
    {"Gebuehrenvorschlag", QuemBefehl::Gebuehrenvorschlag, false},
    {"Anlageblaetter", QuemBefehl::Anlageblaetter, false},
    {"Listenansicht", QuemBefehl::Listenansicht, false},
    {"WorkAbrechnungspositionen", 1018, true},
    {"WorkGebuehrenvorschlag", 1019, true},
    {"WorkFormulardruck", 1023, true},
    {"WorkFormulardruck1024", 1024, true},
    {"WorkAnlageblaetter", 1025, true},
    {"WorkAuftrag1030", 1030, true},
    {"WorkAuftrag1031", 1031, true},
};
// The explanations, word processor and spreadsheet, from the menu and the work ids: the
// declaration is computed and written into the file the user names, from the templates beside the
// module, with the client header at its bookmarks; Cancel in the file choice writes nothing; a
// template folder in the settings that is no folder is said, and nothing is written.
TEST_F(QuemTest, ExplanationsAreWrittenFromTheTemplatesBesideTheModule) {
    ERBMainApp* app = Activated();
    const struct {
        unsigned long id;
        bool workId;
        const char* datei;
        const char* teil;
        bool brief;  // the word-processor letter, signed with the contact person
    } faelle[] = {
        {QuemBefehl::ErlaeuterungenWord, false, "e1.odt", "content.xml", true},
        {1021, true, "e2.docx", "word/document.xml", true},
        {QuemBefehl::ErlaeuterungenExcel, false, "e3.xlsx", "xl/worksheets/sheet1.xml", false},
        {1022, true, "e4.ods", "content.xml", false},
    };
    // The office signs with its data.
    std::filesystem::create_directories(m_Dir + "/varnel");
    std::ofstream(m_Dir + "/varnel/app.ini") << "[Kanzlei]\nName=Steuerbüro Weiß\nAnsprechpartner=Frau Weiß\n";
    PtStringCSet params;
    const auto starte = [&](unsigned long id, bool workId) {
        return workId ? app->HandleWorkId(Client(), nullptr, id, params)
                      : app->HandleMainMenu(Client(), nullptr, static_cast<unsigned>(id));
    };
    for (const auto& f : faelle) {
        m_Ui.m_Shown.clear();
        m_Ui.m_Status.clear();
        m_Ui.m_Files.push_back(m_Dir + "/" + f.datei);
        EXPECT_EQ(starte(f.id, f.workId), kBefehlAusgefuehrt) << f.datei;
        EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
        ASSERT_EQ(m_Ui.m_Status.size(), 1u) << f.datei;
        EXPECT_EQ(m_Ui.m_Status[0], "Erläuterungen gespeichert: " + m_Dir + "/" + f.datei);
        erlaeuterung::Teile teile;
        std::string fehler;
        ASSERT_EQ(erlaeuterung::LeseVorlage(m_Dir, f.datei, teile, &fehler), 0) << fehler;
        std::string inhalt;
        for (const auto& [n, d] : teile)
            if (n == f.teil) inhalt = d;
        EXPECT_NE(inhalt.find("4711"), std::string::npos) << f.datei;
        EXPECT_NE(inhalt.find("Erläuterungen zur Erbschaftsteuerberechnung"), std::string::npos) << f.datei;
        EXPECT_NE(inhalt.find("Steuerbüro Weiß"), std::string::npos) << f.datei;
        if (f.brief) {
            EXPECT_NE(inhalt.find("Frau Weiß"), std::string::npos) << f.datei;
        }
    }
    EXPECT_EQ(m_Ui.m_Vorschlaege.back(), "Erläuterungen Erbschaftsteuer.ods");

    // Cancelled: nothing written, nothing said.
    m_Ui.m_Shown.clear();
    EXPECT_EQ(starte(QuemBefehl::ErlaeuterungenWord, false), kBefehlAusgefuehrt);
    EXPECT_TRUE(m_Ui.m_Shown.empty());

    // Settings that cannot be read: said, nothing written.
    std::filesystem::remove(m_Dir + "/varnel/app.ini");
    std::filesystem::create_directory(m_Dir + "/varnel/app.ini");
    m_Ui.m_Files.push_back(m_Dir + "/e6.odt");
    EXPECT_EQ(starte(QuemBefehl::ErlaeuterungenWord, false), kBefehlFehlgeschlagen);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("können nicht gelesen werden"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_FALSE(std::filesystem::exists(m_Dir + "/e6.odt"));
    std::filesystem::remove(m_Dir + "/varnel/app.ini");
    m_Ui.m_Shown.clear();

    // A template folder in the settings that is no folder.
    std::filesystem::create_directories(m_Dir + "/varnel");
    std::ofstream(m_Dir + "/varnel/app.ini") << "[Vorlagen]\nOrdner=" << m_Dir << "/fehlt\n";
    m_Ui.m_Files.push_back(m_Dir + "/e5.odt");
    EXPECT_EQ(starte(QuemBefehl::ErlaeuterungenWord, false), kBefehlFehlgeschlagen);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("[Vorlagen] Ordner"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_FALSE(std::filesystem::exists(m_Dir + "/e5.odt"));
}

// The text a word-processor document holds at the bookmark `name`: what stands after the
// bookmark up to the next bookmark or paragraph end, without the markup.
std::string TextAnTextmarke(const std::string& xml, const std::string& name) {
    const size_t a = xml.find("text:name=\"" + name + "\"");
    if (a == std::string::npos) return "(keine Textmarke " + name + ")";
    const size_t start = xml.find('>', a) + 1;
    const size_t ende = std::min(xml.find("<text:bookmark", start), xml.find("</text:p>", start));
    std::string text;
    bool inTag = false;
    for (size_t i = start; i < ende && i < xml.size(); ++i) {
        if (xml[i] == '<') inTag = true;
        if (!inTag) text += xml[i];
        if (xml[i] == '>') inTag = false;
    }
    return text;
}

// The explanations letter is addressed to the client (name and private address from the client
// database), not to the deceased the declaration is about; with the form date "Tagesdatum" (no
// date typed) it bears the day it is written.
TEST_F(QuemTest, ExplanationsLetterGoesToTheClientWithTodaysDate) {
    {
        PersonenMandant* pm = nullptr;
        ASSERT_EQ(Client()->GetPersonenMandant(pm), 0);
        Person* p = nullptr;
        ASSERT_EQ(pm->GetPerson(p), 0);
        AdressName* n = nullptr;
        ASSERT_EQ(p->GetAdressName(n), 0);
        n->m_Name1 = "Muster";
        n->m_Vorname = "Erika";
        Anschrift* a = n->NewAnschrift(kAnschriftPrivat);
        a->m_Strasse = "Hauptstr. 1";
        a->m_PLZ = "10115";
        a->m_Ort = "Berlin";
        ASSERT_TRUE(m_pDb->Commit({n, a}).ok());
        for (PtObject* o : std::initializer_list<PtObject*>{a, n, p, pm}) dolmar::Release(o);
    }
    ERBMainApp* app = Activated();
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    app->GetMandantenProjektVj()->Setm_MandantName("Erblasser");
    app->GetMandantenProjektVj()->Setm_TitelVorname("Emil");
    alt->m_StrasseHausNr = "Sterbeweg 9";
    alt->m_PLZ = "66849";
    alt->m_Ort = "Landstuhl";
    alt->m_FormularDatum.m_Datum = PtDate();  // "Tagesdatum" ticked
    alt->m_FormularDatum.m_Text = "";
    m_Ui.m_Files.push_back(m_Dir + "/brief.odt");
    ASSERT_EQ(app->HandleMainMenu(Client(), nullptr, QuemBefehl::ErlaeuterungenWord), kBefehlAusgefuehrt)
        << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.front());
    erlaeuterung::Teile teile;
    std::string fehler;
    ASSERT_EQ(erlaeuterung::LeseVorlage(m_Dir, "brief.odt", teile, &fehler), 0) << fehler;
    std::string xml;
    for (const auto& [n, d] : teile)
        if (n == "content.xml") xml = d;
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    char heute[16];
    std::snprintf(heute, sizeof heute, "%02d.%02d.%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    EXPECT_EQ(TextAnTextmarke(xml, "Name1"), "Erika Muster");
    EXPECT_EQ(TextAnTextmarke(xml, "Strasse"), "Hauptstr. 1");
    EXPECT_EQ(TextAnTextmarke(xml, "PLZOrt"), "10115 Berlin");
    EXPECT_EQ(TextAnTextmarke(xml, "Datum"), heute);
    EXPECT_EQ(xml.find("Sterbeweg"), std::string::npos);
}

class NichtVerfuegbarTest : public QuemTest, public ::testing::WithParamInterface<NichtVerfuegbarFall> {};

KV_TEST_P(NichtVerfuegbarTest, AnswersWithTheOneMessageAndResult) {
    const NichtVerfuegbarFall& f = GetParam();
    ERBMainApp* app = Activated();
    m_Host.m_bOhneAuftraege = true;
    m_Ui.m_Shown.clear();
    PtStringCSet params;
    const int rc =
        f.workId ? app->HandleWorkId(Client(), nullptr, f.id, params) : app->HandleMainMenu(Client(), nullptr, static_cast<unsigned>(f.id));
    EXPECT_EQ(rc, kBefehlNichtVerfuegbar);
    EXPECT_EQ(m_Ui.m_Shown, std::vector<std::string>{kNichtVerfuegbar});
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, NichtVerfuegbarTest, kvtest::ValuesIn(kNichtGebaut), FallName());

// One table feeds menu, tool bar and work ids: every menu row has its text, no work id runs two
// rows, and the tool bar carries the twelve entry forms.
TEST_F(QuemTest, CommandTableIsConsistent) {
    std::set<unsigned long> workIds;
    for (const TBefehl<ERBMainApp>& b : ERBMainApp::Befehle().Zeilen()) {
        if (b.m_Menue) {
            EXPECT_NE(b.m_Text, nullptr) << b.m_nId;
        }
        EXPECT_TRUE(b.m_nId != 0 || b.m_Handler) << "a row of work ids alone needs a handler";
        for (unsigned long w : b.m_WorkIds) {
            EXPECT_TRUE(workIds.insert(w).second) << w;
            EXPECT_GE(w, ERBMainApp::kErsteWorkId);
            EXPECT_LE(w, ERBMainApp::kLetzteWorkId);
        }
    }
    EXPECT_EQ(
        ERBMainApp::Befehle().Toolbar(),
        (std::vector<unsigned>{QuemBefehl::Mantelbogen, QuemBefehl::Erwerber, QuemBefehl::Steuerentlastungen,
                               ERBSNKBefehl::Betriebsvermoegen, ERBSNKBefehl::AUF, ERBSNKBefehl::Anteilsbewertung,
                               ERBSNKBefehl::Grundbesitzwert, ERBSNKBefehl::Grundstueckswert, ERBSNKBefehl::EinlageblattGrundstueckswert,
                               ERBSNKBefehl::LaFoGrundbesitzwert, ERBSNKBefehl::LaFoSondernutzungen, ERBSNKBefehl::EinlageblattLaFo}));
}

TEST_F(QuemTest, ActivatingLoadsTheToolBarsAndDeactivatingUnloadsThem) {
    ERBMainApp* app = Activated();
    ASSERT_EQ(m_Host.m_Toolbars.size(), 4u);
    EXPECT_EQ(m_Host.m_Toolbars["Formulare"], ERBMainApp::Befehle().Toolbar());
    EXPECT_EQ(m_Host.m_Toolbars["Alternativen"], std::vector<unsigned>{QuemBefehl::Alternativen});
    EXPECT_TRUE(m_Host.m_Toolbars.count("Textverarbeitung"));
    EXPECT_TRUE(m_Host.m_Toolbars.count("Feldnavigation"));
    app->DeActivateProjekt2(Client(), nullptr, 0);
    EXPECT_TRUE(m_Host.m_Toolbars.empty());
}

// The office-stamp date: a date kept only as text gets its date, a date its text; the first
// alternative without anything to convert ends the walk.
TEST_F(QuemTest, FormDatesOfTheAlternativesAreConverted) {
    ERBMainApp* app = Activated();
    EXPECT_FALSE(ConvertKanzleistempeldatum(nullptr, Client()));
    EXPECT_EQ(GetListeAlternativen(app->GetMandantenProjektVj()), std::vector<PtString>{PtString("Standard")});
    EXPECT_FALSE(ConvertKanzleistempeldatum(app->GetMandantenProjektVj(), Client()));  // nothing to convert
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    alt->m_FormularDatum.m_Text = "31.12.2012";
    alt->StoreMap(0, 0);
    EXPECT_TRUE(ERBMainApp::KonvertiereFormulardaten(app->GetMandantenProjektVj(), Client(), app));
    EXPECT_EQ(alt->m_FormularDatum.m_Datum, PtDate(2012, 12, 31));
    // Activating the project converts them too: a date without text gets its text.
    alt->m_FormularDatum.m_Text = PtString();
    alt->StoreMap(0, 0);
    app->ActivateProjekt2(Client(), nullptr, nullptr);
    EXPECT_EQ(alt->m_FormularDatum.m_Text, PtString("31.12.2012"));

    ERBSNKStamm stamm;
    EXPECT_EQ(app->GetERBSNKStamm(stamm), 0);
    EXPECT_EQ(stamm.m_FormularDatum, PtDate(2012, 12, 31));
    EXPECT_EQ(stamm.m_FormularDatumText, PtString("31.12.2012"));
    EXPECT_EQ(stamm.m_nMandantenNr, 4711u);
}

}  // namespace
