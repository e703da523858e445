// The gift module object: its answers to the host, a client's first activation (every level made,
// the gift chosen or made, the alternative "Standard"), the locks it holds and gives back, a second
// process holding the gift or the whole gift project, a client database only read, and the legal
// state a new gift's alternative starts with.
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "ERBSNKMatchVersion.h"
#include "FaultyStorage.h"
#include "PalvornFixture.h"
#include "SchenkStamm.h"
#include "SteuerProjektStufen.h"

namespace {

TEST_F(PalvornTest, AnswersWithItsNameKindFormFolderAndTemplates) {
    SchenkMainApp* app = NewApp();
    EXPECT_EQ(app->GetModulName().Str(), "SchenkSt");
    EXPECT_EQ(app->GetModulArt(), 24);
    EXPECT_EQ(app->GetModulRRCPath().Str(), "erb");
    // The library's own entry points, as the host binds them.
    void* lib = dlopen(PALVORN_LIBRARY, RTLD_NOW);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto projektName = reinterpret_cast<const char* (*)()>(dlsym(lib, "GetProjektName"));
    ASSERT_NE(projektName, nullptr);
    EXPECT_STREQ(projektName(), "SchenkSt");
    EXPECT_NE(dlsym(lib, "CreateSchenk"), nullptr);
    EXPECT_NE(dlsym(lib, "DeleteSchenk"), nullptr);
    dlclose(lib);
    bool berechnung = false;
    EXPECT_TRUE(app->GetTemplate(berechnung, 0));
    EXPECT_TRUE(berechnung);
    EXPECT_TRUE(app->GetTemplate(berechnung, 67));
    EXPECT_FALSE(berechnung);
    EXPECT_FALSE(app->GetTemplate(berechnung, 68));
    EXPECT_EQ(app->MatchVersion(), -1) << "no alternative yet";
    TExchangeHandler* leer = nullptr;
    EXPECT_EQ(app->UngetExchangeHdl(leer), 0);
    TModulProperty p;
    app->GetProperty(p);
    EXPECT_EQ(p.m_DisplayName.Str(), "SchenkSt ");
    EXPECT_EQ(p.m_nModulArt, 24);
}

TEST_F(PalvornTest, IsLockErrorForExactlyTheConflicts) {
    const struct {
        int code, erwartet;
    } faelle[] = {{-2040, 1}, {-2041, 1}, {-2042, 1}, {-2043, 0}, {-2044, 0}, {-2045, 1}, {-2046, 0}, {-2047, 0}, {-2048, 1}, {0, 0}};
    for (const auto& f : faelle) EXPECT_EQ(SchenkMainApp::IsLockError(f.code), f.erwartet) << f.code;
}

// A client without gift project: activation makes client year 0, the project of kind 24, the
// gift project, the control data with the gift master record, a new gift (the client as donor)
// and its alternative "Standard"; client year and project are read-locked, gift project and gift
// write-locked.
TEST_F(PalvornTest, FirstActivationMakesEveryLevel) {
    SchenkMainApp* app = Activated();
    ASSERT_EQ(app->IsInitialisiert(), 1) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    ASSERT_NE(app->GetMandantVj(), nullptr);
    EXPECT_EQ(app->GetMandantVj()->Getm_Vj(), 0);
    ASSERT_NE(app->GetMandantenProjekt(), nullptr);
    EXPECT_EQ(app->GetMandantenProjekt()->Getm_Projekt(), 24);
    ASSERT_NE(app->GetSchenkungProjekt(), nullptr);
    EXPECT_EQ(app->GetSchenkungProjekt()->m_MandantenNr, 4711);
    EXPECT_NE(app->GetProjektVj(), nullptr);
    EXPECT_NE(app->GetSchenkStamm(), nullptr);
    ASSERT_NE(app->GetMandantenSchenkung(), nullptr);
    EXPECT_EQ(app->GetMandantenSchenkung()->m_SchenkungsNr, 1);
    EXPECT_EQ(app->GetMandantenSchenkung()->m_MandantenNrEigentuemer, 4711);
    EXPECT_EQ(app->GetMandantenSchenkung()->m_MandantenNrSchenker, 4711);
    ASSERT_NE(app->GetAlternativeObject(), nullptr);
    EXPECT_EQ(app->GetAlternativeObject()->GetAlternativenBez().Str(), "Standard");
    ASSERT_NE(app->GetSchenkStErklAlternative(), nullptr);
    EXPECT_NE(app->GetSchenkSt1(), nullptr);
    EXPECT_EQ(PtLockHolds(app->GetMandantVj(), false), 1);
    EXPECT_EQ(PtLockHolds(app->GetMandantenProjekt(), false), 1);
    EXPECT_EQ(PtLockHolds(app->GetSchenkungProjektObjekt(), true), 1);
    EXPECT_EQ(PtLockHolds(app->GetSchenkungObjekt(), true), 1);
    EXPECT_EQ(app->DoProjektSpeichern(true), 0);

    // Found again after reopening, nothing made twice.
    CloseApp();
    CloseDb();
    OpenDb();
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    app = Activated();
    ASSERT_EQ(app->IsInitialisiert(), 1);
    EXPECT_EQ(Client()->GetProjektSet().GetNum(), 1);
    EXPECT_EQ(app->GetSchenkungProjekt()->m_odMandantenSchenkung.GetNum(), 1);
    EXPECT_EQ(app->GetMandantenSchenkung()->m_objSetAlternativen.GetNum(), 1);
}

// Every lock the module took goes back: after deactivation and re-activation, a client change and
// the destruction of the module object.
TEST_F(PalvornTest, NoLockLeftAfterDeInitProjekt) {
    SchenkMainApp* app = Activated();
    ASSERT_EQ(app->IsInitialisiert(), 1);
    PtObject* vj = app->GetMandantVj();
    PtObject* projekt = app->GetMandantenProjekt();
    PtObject* gp = app->GetSchenkungProjektObjekt();
    PtObject* gift = app->GetSchenkungObjekt();
    app->DeActivateProjekt2(Client(), nullptr, 0);
    EXPECT_EQ(PtLockHolds(gp, true), 0);
    app->ActivateProjekt2(Client(), nullptr, nullptr);
    app->ActivateProjekt2(Client(), nullptr, nullptr);  // a second activation without deactivation
    EXPECT_GE(PtLockHolds(gp, true), 1);
    EXPECT_EQ(m_Ui.m_Dialogs.size(), 3u) << "re-activation shows no gift choice (choice, owner, version)";
    app->ChangeMandant(Client());
    for (PtObject* o : {vj, projekt}) EXPECT_EQ(PtLockHolds(o, false), 0);
    for (PtObject* o : {gp, gift}) EXPECT_EQ(PtLockHolds(o, true), 0);
    EXPECT_EQ(app->IsInitialisiert(), 0);
}

// The legal state of a new gift's alternative: the one its date calls for, the newest without a
// date; the user's choice is stored as the form version.
TEST_F(PalvornTest, VersionPreselectionByTheGiftDate) {
    std::vector<int> l;
    const struct {
        PtDate datum;
        int marke;
        std::string version;
    } faelle[] = {
        {PtDate(2008, 5, 1), CPalvornAuswahlVersionDlg::kOhne, ""},
        {PtDate(2016, 7, 1), CPalvornAuswahlVersionDlg::kAb7_2016,
         ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(l)).Str()},
        {PtDate(), CPalvornAuswahlVersionDlg::kAb7_2016,
         ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(l)).Str()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datum.GetYear());
        EXPECT_EQ(RechtsstandMarke(f.datum), f.marke);
        SchenkMainApp* app = Activated();
        ASSERT_NE(app->GetMandantenSchenkung(), nullptr);
        // A second alternative of the gift, made after the gift got its date.
        app->GetMandantenSchenkung()->m_Datum = f.datum;
        ASSERT_EQ(app->InitStErklAlternative("Variante", 1), 0);
        EXPECT_EQ(PalvornSkript::s_VorgeschlageneMarke, f.marke);
        ASSERT_NE(app->GetSchenkStErklAlternative(), nullptr);
        EXPECT_EQ(app->GetSchenkStErklAlternative()->m_Version.Str(), f.version);
        CloseApp();
    }
}

bool WaitFor(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20000) != 1) return false;
    char c = 0;
    return read(fd, &c, 1) == 1 && c == '1';
}

// Another process holds the gift (its project deactivated, the gift still its own): choosing it
// here says 31580 and opens nothing.
TEST_F(PalvornTest, SecondProcessHoldingTheGiftGives31580AndOpensNothing) {
    {
        SchenkMainApp* app = Activated();
        ASSERT_EQ(app->DoProjektSpeichern(true), 0);
        CloseApp();
    }
    CloseDb();
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(pipeFd[0]);
        close(STDOUT_FILENO);
        close(STDERR_FILENO);
        OpenDb();
        PalvornSkript::s_Aktion = Wahl::ErsteZeile;
        SchenkMainApp* app = Activated();
        const bool ok = app->GetSchenkungObjekt() != nullptr;
        app->DeActivateProjekt2(Client(), nullptr, 0);  // the project free again, the gift still held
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
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    SchenkMainApp* app = Activated();
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_NE(m_Ui.m_Shown.back().find("Die Schenkung wird gerade von einem anderen Benutzer bearbeitet."), std::string::npos);
    EXPECT_EQ(app->GetSchenkungObjekt(), nullptr);
    EXPECT_EQ(app->GetAlternativeObject(), nullptr);
    EXPECT_EQ(app->IsInitialisiert(), 0);
    close(pipeFd[0]);
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool Zeigt(const std::vector<std::string>& meldungen, const std::string& text) {
    for (const std::string& m : meldungen)
        if (m.find(text) != std::string::npos) return true;
    return false;
}

// Another process has the client's gift project open (active, its gift chosen): here it opens
// for reading, with the message that says so. The gift is shown without its lock, nothing is
// made, the gift choice makes no new gift, and a save writes nothing. Once the other process is
// gone, the project opens for writing, without the change made here.
TEST_F(PalvornTest, SecondProcessHoldingTheProjectOpensItForReading) {
    {
        SchenkMainApp* app = Activated();
        ASSERT_EQ(app->DoProjektSpeichern(true), 0);
        CloseApp();
    }
    CloseDb();
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(pipeFd[0]);
        close(STDOUT_FILENO);
        close(STDERR_FILENO);
        OpenDb();
        PalvornSkript::s_Aktion = Wahl::ErsteZeile;
        SchenkMainApp* app = Activated();
        const bool ok = app->GetSchenkungObjekt() != nullptr && !app->IsProjektReadOnly();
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
    close(pipeFd[0]);
    OpenDb();
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    m_Ui.m_Shown.clear();
    SchenkMainApp* app = Activated();
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u) << m_Ui.m_Shown.back();
    EXPECT_NE(m_Ui.m_Shown[0].find("Das Projekt wird gerade von einem anderen Benutzer bearbeitet."), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_NE(m_Ui.m_Shown[0].find("nur zum Lesen"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_EQ(app->IsInitialisiert(), 1);
    EXPECT_TRUE(app->IsProjektReadOnly());
    ASSERT_NE(app->GetSchenkungProjektObjekt(), nullptr);
    ASSERT_NE(app->GetSchenkungObjekt(), nullptr);
    ASSERT_NE(app->GetSchenkStErklAlternative(), nullptr) << "the gift is shown for reading";
    EXPECT_EQ(PtLockHolds(app->GetSchenkungProjektObjekt(), true), 0);
    EXPECT_EQ(PtLockHolds(app->GetSchenkungObjekt(), true), 0);
    EXPECT_EQ(Client()->GetProjektSet().GetNum(), 1) << "nothing made twice";
    EXPECT_EQ(app->GetSchenkungProjekt()->m_odMandantenSchenkung.GetNum(), 1);
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0) << "nothing queued for a save";

    // The gift choice offers no "Neu": nothing is made, and the gift stays the open one.
    StFormularDimension* offen = app->GetSchenkungObjekt();
    m_Ui.m_Shown.clear();
    PalvornSkript::s_Aktion = Wahl::Neu;
    PalvornSkript::s_NeuFrei = true;
    app->ChangeSchenkung();
    EXPECT_FALSE(PalvornSkript::s_NeuFrei);
    EXPECT_FALSE(Zeigt(m_Ui.m_Shown, "nicht angelegt")) << m_Ui.m_Shown.back();
    EXPECT_EQ(app->GetSchenkungProjekt()->m_odMandantenSchenkung.GetNum(), 1);
    EXPECT_EQ(app->GetSchenkungObjekt(), offen);

    // Nothing of the project is written from here.
    app->GetSchenkStErklAlternative()->m_Aktenzeichen = "nicht speichern";
    app->GetSchenkStErklAlternative()->StoreMap(1, 0);
    EXPECT_NE(app->DoProjektSpeichern(true), 0);
    EXPECT_NE(app->GetStoreErrorText().find("nur zum Lesen"), std::string::npos) << app->GetStoreErrorText();
    CloseApp();
    CloseDb();
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    OpenDb();
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    m_Ui.m_Shown.clear();
    app = Activated();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.back();
    EXPECT_FALSE(app->IsProjektReadOnly());
    EXPECT_EQ(PtLockHolds(app->GetSchenkungProjektObjekt(), true), 1);
    ASSERT_NE(app->GetSchenkStErklAlternative(), nullptr);
    EXPECT_TRUE(app->GetSchenkStErklAlternative()->m_Aktenzeichen.IsEmpty());
}

// A client database this user may only read, with a gift project: the project opens for reading
// without a word (the host's title says it), the stored gift is shown, the computation runs and
// the file stays as it was; a save of a change says why it cannot write.
TEST_F(PalvornTest, WriteProtectedDatabaseOpensTheGiftForReading) {
    {
        SchenkMainApp* app = Activated();
        SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
        ASSERT_NE(alt, nullptr);
        alt->m_SchenkungsDatum = PtDate(2015, 6, 1);
        alt->m_VerwandVerhaeltnis = 1;
        alt->m_Aktenzeichen = "St 1";
        alt->StoreMap(1, 0);
        ASSERT_EQ(app->DoProjektSpeichern(true), 0);
        CloseApp();
    }
    CloseDb();
    kvtest::ScopedFaultyStorage faults;
    faults.Fail(kvtest::StorageOp::kOpen, kOdbReadOnly);
    m_pDb = std::make_unique<PtBase>();
    ASSERT_TRUE(m_pDb->OpenWritableOrReadOnly(m_Path).ok());
    ASSERT_TRUE(m_pDb->IsReadOnly());
    GetDolmarTools()->SetStammbase(m_pDb.get());
    m_Host.m_pStamm = m_pDb.get();
    const std::string vorher = Bytes(m_Path);

    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    m_Ui.m_Shown.clear();
    SchenkMainApp* app = Activated();
    for (const std::string& s : m_Ui.m_Shown) ADD_FAILURE() << s;
    EXPECT_EQ(app->IsInitialisiert(), 1);
    EXPECT_TRUE(app->IsProjektReadOnly());
    ASSERT_NE(app->GetSchenkStErklAlternative(), nullptr);
    EXPECT_EQ(app->GetSchenkStErklAlternative()->m_Aktenzeichen.Str(), "St 1");

    // Computing writes nothing, so it runs.
    m_Ui.m_Shown.clear();
    EXPECT_EQ(app->BefehlBerechnung(TBefehlsAufruf{}), kBefehlAusgefuehrt);
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_FALSE(Zeigt(m_Ui.m_Shown, "nicht gestartet")) << m_Ui.m_Shown.back();
    EXPECT_TRUE(Zeigt(m_Ui.m_Shown, "Schenkungsteuer")) << m_Ui.m_Shown.back();

    app->GetSchenkStErklAlternative()->m_Aktenzeichen = "St 2";
    app->GetSchenkStErklAlternative()->StoreMap(1, 0);
    EXPECT_NE(app->DoProjektSpeichern(true), 0);
    EXPECT_NE(app->GetStoreErrorText().find("schreibgeschützt"), std::string::npos) << app->GetStoreErrorText();
    GetGlobalStoreList()->Clear();
    CloseApp();
    CloseDb();
    EXPECT_TRUE(Bytes(m_Path) == vorher) << "the file changed";
}

}  // namespace
