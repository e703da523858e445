// Loading the module library, activating a client's inheritance project (every missing level is
// made, then found again), releasing it, and two processes on one database.
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "QuemErwerberKnoepfe.h"
#include "QuemFixture.h"
#include "morvane/TToolBase.h"
#include "xelortool/FAmtAuswahl.h"

namespace {

TEST_F(QuemTest, LoadsThroughDlopenAndAnswersWithItsNameAndKind) {
    void* lib = dlopen(QUEM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto init = reinterpret_cast<TModulDll* (*)(PtBase*)>(dlsym(lib, "_InitModul"));
    auto deinit = reinterpret_cast<int (*)()>(dlsym(lib, "_DeInitModul"));
    auto name = reinterpret_cast<const char* (*)()>(dlsym(lib, "GetProjektName"));
    auto getApp = reinterpret_cast<ERBMainApp* (*)()>(dlsym(lib, "GetERBApp"));
    ASSERT_TRUE(init && deinit && name && getApp && dlsym(lib, "CreateERB"));

    EXPECT_STREQ(name(), "ERB");
    EXPECT_EQ(getApp(), nullptr);
    TModulDll* modul = init(m_pDb.get());
    ASSERT_NE(modul, nullptr);
    EXPECT_EQ(getApp(), modul);
    EXPECT_EQ(init(m_pDb.get()), modul);  // one module object per task
    EXPECT_EQ(modul->GetModulName(), PtString("ERB"));
    EXPECT_EQ(modul->GetModulArt(), 19);
    EXPECT_EQ(modul->GetModulRRCPath(), PtString("ERB"));
    TModulProperty p;
    EXPECT_EQ(modul->GetProperty(p), 0);
    EXPECT_EQ(p.m_DisplayName, PtString("ERB "));  // the name and one blank
    EXPECT_EQ(p.m_ShortName, PtString("ERB"));
    EXPECT_EQ(p.m_nModulArt, 19);
    const unsigned short words[9] = {1, 1, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(p.m_wFlags[i], words[i]) << i;
    EXPECT_NE(modul->GetModulInstance(), nullptr);

    TExchangeHandler* handler = nullptr;
    EXPECT_EQ(modul->GetExchangeHdl(handler), 0);
    EXPECT_NE(handler, nullptr);
    EXPECT_EQ(modul->UngetExchangeHdl(handler), 0);
    EXPECT_EQ(handler, nullptr);
    EXPECT_EQ(modul->UngetExchangeHdl(handler), 0);  // none: stays none

    // Unloading without any client activated.
    EXPECT_EQ(deinit(), 0);
    EXPECT_EQ(getApp(), nullptr);
    dlclose(lib);
    EXPECT_TRUE(m_Ui.m_Shown.empty());
}

// The module object, when it is made, sets the window the master data's tax-office selection
// shows and the openers of the acquirer form's buttons.
TEST_F(QuemTest, ModuleObjectSetsTheTaxOfficeWindowAndTheButtonOpeners) {
    namespace K = QuemErwerberKnoepfe;
    const xelortool::FAmtAuswahlFenster vorher = xelortool::GetFAmtAuswahlFenster();
    xelortool::SetFAmtAuswahlFenster(nullptr);
    for (unsigned id : K::Alle()) K::Setze(id, nullptr);
    {
        ERBMainApp app(m_pDb.get());
        EXPECT_TRUE(xelortool::GetFAmtAuswahlFenster());
        for (unsigned id : K::Alle()) EXPECT_NE(K::Finde(id), nullptr) << id;
        {
            // A second module object (the other module loaded beside) going leaves the window.
            ERBMainApp zweites(m_pDb.get());
        }
        EXPECT_TRUE(xelortool::GetFAmtAuswahlFenster());
    }
    // The last one going takes it back: the dialog's code may be unloaded with it, and a window
    // left behind would then jump into freed code (seen when the library was truly unloaded).
    EXPECT_FALSE(xelortool::GetFAmtAuswahlFenster());

    // A selection set by someone else since stays.
    {
        ERBMainApp app(m_pDb.get());
        xelortool::SetFAmtAuswahlFenster([](CWnd*, PtBase*, const std::string&, Finanzamt*&) { return 1; });
    }
    EXPECT_TRUE(xelortool::GetFAmtAuswahlFenster());
    xelortool::SetFAmtAuswahlFenster(vorher);
}

TEST_F(QuemTest, ConstructorAloneSetsNoModuleNameOrKind) {
    ERBMainApp app(m_pDb.get());
    EXPECT_TRUE(app.GetModulName().IsEmpty());
    EXPECT_EQ(app.GetModulArt(), 0);
    EXPECT_EQ(app.IsInitialisiert(), 0);
}

// A message whose text the module's files do not hold says so in words, with the cause of its
// code after it; never "Fehler" and a number.
TEST_F(QuemTest, AMessageWhoseTextIsMissingSaysWhyInWords) {
    ERBMainApp* app = NewApp();
    m_Ui.m_Shown.clear();
    app->ShowError(3999999u, 0, MB_OK);
    app->ShowError(3999999u, kOdbDiskFull, MB_OK);
    ASSERT_EQ(m_Ui.m_Shown.size(), 2u);
    const std::string text =
        "Der Text dieser Meldung (Nummer 3999999) fehlt in den Dateien des Programms; die Meldung kann nicht angezeigt werden. "
        "Bitte installieren Sie das Programm erneut.";
    EXPECT_EQ(m_Ui.m_Shown[0], text);
    EXPECT_EQ(m_Ui.m_Shown[1], text + "\n" + TModulDll::Ursache(kOdbDiskFull));
    EXPECT_FALSE(TModulDll::Ursache(kOdbDiskFull).empty());
    for (const std::string& m : m_Ui.m_Shown) EXPECT_EQ(m.find("Fehler "), std::string::npos) << m;
}

TEST_F(QuemTest, FirstActivationMakesEveryLevelAndTheStandardAlternative) {
    ERBMainApp* app = Activated();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_EQ(app->IsInitialisiert(), 1);
    EXPECT_FALSE(app->IsProjektReadOnly());

    Mandant* m = Client();
    ASSERT_EQ(m->GetMandantVjSet().GetNum(), 1);
    ASSERT_EQ(m->GetProjektSet().GetNum(), 1);
    ASSERT_NE(app->GetMandantVj(), nullptr);
    EXPECT_EQ(app->GetMandantVj()->Getm_Vj(), 0);
    ASSERT_NE(app->GetMandantenProjekt(), nullptr);
    EXPECT_EQ(app->GetMandantenProjekt()->Getm_Projekt(), 19);
    MandantenProjektVj* pvj = app->GetMandantenProjektVj();
    ASSERT_NE(pvj, nullptr);
    EXPECT_EQ(pvj->Getm_Projekt(), PtString("19"));
    EXPECT_TRUE(pvj->Getm_Vj().IsEmpty());
    ASSERT_EQ(pvj->GetNumAlternativen(), 1);
    EXPECT_EQ(pvj->GetAlternativenBezAt(0), PtString("Standard"));
    EXPECT_EQ(PtLockHolds(pvj, true), 1);  // written by this module while active

    ASSERT_NE(app->GetProjektVj(), nullptr);
    ASSERT_NE(app->GetERBStamm(), nullptr);
    int kind = 0, vj = -1;
    EXPECT_EQ(dolmar::GetProjektVjKey(app->GetProjektVj(), kind, vj), 0);
    EXPECT_EQ(kind, 19);
    EXPECT_EQ(vj, 0);

    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    EXPECT_NE(app->GetERBSt1(), nullptr);  // a new declaration starts with its main return
    EXPECT_FALSE(alt->m_Version.IsEmpty());
    EXPECT_EQ(app->GetStFormularDatum(), alt->GetStFormularDatum());

    // Menu, tool bar and alternative name went to the host.
    EXPECT_FALSE(m_Host.m_Menu.empty());
    EXPECT_EQ(m_Host.m_Toolbars["Formulare"].size(), 12u);
    EXPECT_EQ(m_Host.m_Alternative, "Standard");

    ERBStErklAlternative* standard = nullptr;
    int made = -1;
    EXPECT_EQ(app->GetStandardSteAl(standard, made), 0);
    EXPECT_EQ(standard, alt);
    EXPECT_EQ(made, 0);
}

TEST_F(QuemTest, ReactivationFindsTheLevelsAgainAfterReopening) {
    ERBMainApp* app = Activated();
    PtOid vjOid = app->GetMandantVj()->GetOid();
    PtOid projektOid = app->GetMandantenProjekt()->GetOid();
    PtOid pvjOid = app->GetMandantenProjektVj()->GetOid();
    PtOid altOid = app->GetAlternativeObject()->GetOid();
    PtOid stammOid = app->GetProjektVj()->GetOid();
    app->GetERBStErklAlternative()->m_Aktenzeichen = "ErbSt 12/345";
    app->GetERBStErklAlternative()->StoreMap(1, 0);
    EXPECT_EQ(app->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();
    OpenDb();

    app = Activated();
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    EXPECT_EQ(app->GetMandantVj()->GetOid(), vjOid);
    EXPECT_EQ(app->GetMandantenProjekt()->GetOid(), projektOid);
    EXPECT_EQ(app->GetMandantenProjektVj()->GetOid(), pvjOid);
    EXPECT_EQ(app->GetAlternativeObject()->GetOid(), altOid);
    EXPECT_EQ(app->GetProjektVj()->GetOid(), stammOid);
    EXPECT_EQ(Client()->GetMandantVjSet().GetNum(), 1);
    EXPECT_EQ(Client()->GetProjektSet().GetNum(), 1);
    EXPECT_EQ(app->GetMandantenProjektVj()->GetNumAlternativen(), 1);
    EXPECT_EQ(app->GetERBStErklAlternative()->m_Aktenzeichen, PtString("ErbSt 12/345"));
    EXPECT_NE(app->GetERBSt1(), nullptr);
}

// The client's year, project and project year are locked in one synced write when the project
// opens, not one each: on a busy disk each write is a wait the user sees. The locks are all
// held afterwards, the project year's for writing.
TEST_F(QuemTest, ActivationWritesItsThreeLocksInOneWrite) {
    ERBMainApp* app = Activated();
    EXPECT_EQ(app->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();
    OpenDb();
    const int64_t vorher = OdbWriteCommits();
    app = Activated();
    EXPECT_EQ(OdbWriteCommits() - vorher, 1);
    EXPECT_EQ(app->IsInitialisiert(), 1);
    EXPECT_EQ(PtLockHolds(app->GetMandantenProjektVj(), true), 1);
    EXPECT_EQ(PtLockHolds(app->GetMandantenProjekt(), false), 1);
    EXPECT_EQ(PtLockHolds(app->GetMandantVj(), false), 1);
    EXPECT_TRUE(m_Ui.m_Shown.empty());
}

TEST_F(QuemTest, ClientChangeAndUnloadReleaseEveryLock) {
    ERBMainApp* app = Activated();
    MandantenProjektVj* pvj = app->GetMandantenProjektVj();
    MandantenProjekt* projekt = app->GetMandantenProjekt();
    MandantVj* vj = app->GetMandantVj();
    EXPECT_EQ(PtLockHolds(pvj, true), 1);
    EXPECT_EQ(PtLockHolds(projekt, false), 1);
    EXPECT_EQ(PtLockHolds(vj, false), 1);
    int initialised = 0;
    app->PreChangeMandant(Client(), initialised);
    EXPECT_EQ(initialised, 1);

    EXPECT_EQ(app->ChangeMandant(nullptr), 0);
    EXPECT_EQ(app->IsInitialisiert(), 0);
    EXPECT_EQ(app->GetMandantenProjektVj(), nullptr);
    EXPECT_EQ(app->GetERBStErklAlternative(), nullptr);
    EXPECT_EQ(PtLockHolds(pvj, true), 0);
    EXPECT_EQ(PtLockHolds(projekt, false), 0);
    EXPECT_EQ(PtLockHolds(vj, false), 0);
    app->PreChangeMandant(nullptr, initialised);
    EXPECT_EQ(initialised, 0);

    // Activated again and unloaded while active.
    app = Activated();
    pvj = app->GetMandantenProjektVj();
    EXPECT_EQ(PtLockHolds(pvj, true), 1);
    CloseApp();
    EXPECT_EQ(PtLockHolds(pvj, true), 0);
}

TEST_F(QuemTest, ChangeAlternativeByNameAndBackToStandard) {
    ERBMainApp* app = Activated();
    MandantenProjektVj* pvj = app->GetMandantenProjektVj();
    // A second alternative, as the alternatives dialog adds one.
    auto* zweite = new StSteuerErklaerungsAlternative(m_pDb.get());
    pvj->InsertAlternative(zweite, "Variante");
    ASSERT_EQ(pvj->Store(), 0);

    PtString same("Standard");
    ERBStErklAlternative* before = app->GetERBStErklAlternative();
    EXPECT_EQ(app->ChangeAlternative(same, 0), 0);  // current name, no force: nothing happens
    EXPECT_EQ(app->GetERBStErklAlternative(), before);
    EXPECT_EQ(app->m_bMandantGeaendert, 0);

    PtString variante("Variante");
    int resets = m_Host.m_nTreeResets;
    EXPECT_EQ(app->ChangeAlternative(variante, 0), 0);
    EXPECT_EQ(app->GetAlternativeObject(), zweite);
    EXPECT_GT(m_Host.m_nTreeResets, resets);

    ERBStErklAlternative* standard = nullptr;
    int made = 0;
    EXPECT_EQ(app->GetStandardSteAl(standard, made), 0);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_NE(standard, app->GetERBStErklAlternative());
    delete standard;

    PtString unbekannt("Gibt es nicht");
    EXPECT_NE(app->ChangeAlternative(unbekannt, 0), 0);

    EXPECT_EQ(app->ChangeAlternative(same, 1), 0);  // forced: reloaded, both change flags set
    EXPECT_EQ(app->m_bMandantGeaendert, 1);
    EXPECT_EQ(app->m_bFinanzamtGeaendert, 1);
    EXPECT_EQ(pvj->GetAlternativenBez(app->GetAlternativeObject()), PtString("Standard"));
}

TEST_F(QuemTest, AnnexQueryOfTheHostIsAnswered) {
    ERBMainApp* app = Activated();
    ERBStErklAlternative* a = app->GetERBStErklAlternative();
    kvtest::Setze(a->m_GVInland, 1);
    kvtest::Setze(a->m_BVInland, 16);  // no
    kvtest::Setze(a->m_GVFamilienheim, 1);
    ERBAnlagenInfo info;
    TAppMessage msg;
    msg.m_nId = 10000;
    msg.m_nContext = 1;
    msg.m_pData = &info;
    EXPECT_EQ(app->OnAppMessage(&msg), 0);
    EXPECT_EQ(msg.m_pData, nullptr);
    EXPECT_EQ(info.m_w[2], 0);
    EXPECT_EQ(info.m_w[5], 1);  // land value determination
    for (int i = 6; i <= 10; ++i) EXPECT_EQ(info.m_w[i], 1) << i;
    EXPECT_EQ(info.m_w[11], 0);
    EXPECT_EQ(info.m_w[17], 1);
    EXPECT_EQ(info.m_AlternativeName, PtString("Standard"));
    EXPECT_EQ(info.m_Version, a->m_Version);
}

// Waits (at most 20 s) for the child's report.
bool WaitFor(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20000) != 1) return false;
    char c = 0;
    return read(fd, &c, 1) == 1 && c == '1';
}

TEST_F(QuemTest, SecondProcessGetsTheLockConflictAndAReadOnlyProject) {
    // The first process makes the project and saves it; then a second one opens the project
    // while the first still holds it, and after the first is killed.
    CloseDb();
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the test
        close(pipeFd[0]);
        close(STDOUT_FILENO);
        close(STDERR_FILENO);
        OpenDb();
        ERBMainApp* app = Activated();
        bool ok = app->GetMandantenProjektVj() && app->DoProjektSpeichern(true) == 0;
        if (write(pipeFd[1], ok ? "1" : "0", 1) != 1) _exit(2);
        for (;;) pause();
    }
    close(pipeFd[1]);
    struct Reaper {
        pid_t pid;
        ~Reaper() {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } reaper{child};
    ASSERT_TRUE(WaitFor(pipeFd[0]));
    OpenDb();

    ERBMainApp* app = Activated();
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u) << m_Ui.m_Shown.back();
    EXPECT_NE(m_Ui.m_Shown[0].find("Das Projekt wird gerade von einem anderen Benutzer bearbeitet."), std::string::npos);
    EXPECT_EQ(app->IsInitialisiert(), 1);
    EXPECT_TRUE(app->IsProjektReadOnly());
    ASSERT_NE(app->GetMandantenProjektVj(), nullptr);
    EXPECT_NE(app->GetProjektVj(), nullptr);
    EXPECT_NE(app->GetAlternativeObject(), nullptr);
    ASSERT_NE(app->GetERBStErklAlternative(), nullptr);  // shown for reading
    EXPECT_EQ(Client()->GetProjektSet().GetNum(), 1);    // nothing made twice
    EXPECT_EQ(app->GetMandantenProjektVj()->GetNumAlternativen(), 1);

    // Nothing of the project is written from here.
    app->GetERBStErklAlternative()->m_Aktenzeichen = "nicht speichern";
    app->GetERBStErklAlternative()->StoreMap(1, 0);
    EXPECT_NE(app->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(pipeFd[0]);

    // The dead owner's lock is free: the project opens for writing, without the change above.
    OpenDb();
    m_Ui.m_Shown.clear();
    app = Activated();
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    EXPECT_FALSE(app->IsProjektReadOnly());
    EXPECT_EQ(PtLockHolds(app->GetMandantenProjektVj(), true), 1);
    EXPECT_TRUE(app->GetERBStErklAlternative()->m_Aktenzeichen.IsEmpty());
}

// A main return record that cannot be read is said when the project opens, with the reason; a
// save then leaves it in the file as it was, and it opens whole once it reads again.
TEST_F(QuemTest, UnreadableMainReturnRecordIsSaidOnOpeningAndKept) {
    ERBMainApp* app = Activated();
    ASSERT_NE(app->GetERBSt1(), nullptr);
    const PtOid st1Oid = app->GetERBSt1()->GetObject()->GetOid();
    app->GetERBSt1()->m_Bestattungskosten = 1;
    app->GetERBSt1()->StoreMap(1, 0);
    ASSERT_EQ(app->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();

    {
        kvtest::ScopedFaultyStorage faults;
        faults.FailRecord(st1Oid, kOdbIoError);
        OpenDb();
        m_Ui.m_Shown.clear();
        app = Activated();
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_EQ(m_Ui.m_Shown[0].rfind("Der Mantelbogen dieser Erklärung kann nicht gelesen werden: ", 0), 0u) << m_Ui.m_Shown[0];
        EXPECT_EQ(app->GetERBSt1(), nullptr);
        app->GetERBStErklAlternative()->m_Aktenzeichen = "ErbSt 1/2";
        app->GetERBStErklAlternative()->StoreMap(1, 0);
        EXPECT_EQ(app->DoProjektSpeichern(true), 0);
        CloseApp();
        CloseDb();
    }

    OpenDb();
    m_Ui.m_Shown.clear();
    app = Activated();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_EQ(app->GetERBStErklAlternative()->m_Aktenzeichen, PtString("ErbSt 1/2"));
    ASSERT_NE(app->GetERBSt1(), nullptr);
    EXPECT_EQ(app->GetERBSt1()->GetObject()->GetOid(), st1Oid);
    EXPECT_EQ(app->GetERBSt1()->m_Bestattungskosten, 1);
}

}  // namespace
