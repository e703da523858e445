// Reaching another client's gift project (the computation of a gift linked from it, moving a
// gift, deleting a client): what it costs in writes to the file, and that a client another
// workstation holds is still refused, with no lock of this process left behind.
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FaultyStorage.h"
#include "PalvornFixture.h"
#include "SteuerProjektStufen.h"
#include "Tabellentest.h"
#include "dolmar/MandantLoeschen.h"
#include "dolmar/PtLock.h"
#include "morvane/TAppMessage.h"
#include "odb/OdbStorage.h"

namespace {

using steuerprojekt::kSchreiben;

const char* const kNichtErreichbar = "ein anderer Benutzer einen Mandanten, der ebenfalls an einer Schenkung beteiligt ist";

bool QueueNennt(const char* text) {
    for (const benvar::MessageQueue::Line& zeile : benvar::GetMessageQueue().Lines())
        if (zeile.text.find(text) != std::string::npos) return true;
    return false;
}

// Client 12's levels: its year, its gift-kind project and the gift project below it.
struct Stufen {
    PtOid jahr = 0, projekt = 0, schenkungProjekt = 0;
};

// The message boxes, and whether another workstation could write the file while each was
// shown: a message waits for the user and must never keep the file from the others.
class PruefendeUi : public ScriptedUi {
public:
    explicit PruefendeUi(std::string path) : m_Path(std::move(path)) {}
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override {
        OdbSetBusyWait(0);
        PtBase andere;
        bool frei = andere.Open(m_Path, PtBase::kOpenExisting).ok() && andere.Lock("probe", true).ok();
        if (frei) frei = andere.Unlock("probe").ok();
        andere.Close();
        OdbSetBusyWait(5000);
        m_FreiBeiMeldung.push_back(frei);
        return ScriptedUi::MessageBox(text, caption, style);
    }
    std::string m_Path;
    std::vector<bool> m_FreiBeiMeldung;
};

class PalvornFremdeSperren : public PalvornTest {
protected:
    // Client 12's gift project made by its own activation and saved with `n` gifts (12 the
    // donor, 13 the recipient).
    void BaueZwoelf(int n) {
        PalvornSkript::s_Aktion = Wahl::Neu;
        SchenkMainApp* app = Activated(12);
        SchenkungProjekt* p = app->GetSchenkungProjekt();
        ASSERT_NE(p, nullptr);
        for (int nr = p->m_odMandantenSchenkung.GetNum() + 1; nr <= n; ++nr) {
            MandantenSchenkung* s = p->m_odMandantenSchenkung.AddNew();
            s->m_SchenkungsNr = nr;
            s->m_MandantenNrEigentuemer = s->m_MandantenNrSchenker = 12;
            s->m_MandantenNrBeschenkter = 13;
            s->m_BeschenkterName = "Dritte";
            s->StoreMap(1, 0);
        }
        p->StoreMap(1, 0);
        ASSERT_EQ(app->DoProjektSpeichern(true), 0);
        ASSERT_EQ(p->m_odMandantenSchenkung.GetNum(), n);
        CloseApp();
    }
    Stufen StufenVonZwoelf() {
        Stufen s;
        Mandant* m = Client(12);
        if (!m || m->GetMandantVjSet().GetNum() != 1 || m->GetProjektSet().GetNum() != 1) return s;
        s.jahr = m->GetMandantVjSet().GetOidAt(0);
        s.projekt = m->GetProjektSet().GetOidAt(0);
        StFormularDimension* o = nullptr;
        if (SchenkMainApp::LiesSchenkungProjekt(m, o) == 0 && o) {
            s.schenkungProjekt = o->GetOid();
            o->Release(-1, -1);
        }
        return s;
    }
    // Whether another process can take these objects for writing now (nothing of this process
    // is in its way).
    bool FuerAndereFrei(const std::vector<PtOid>& oids) {
        std::fflush(nullptr);
        const pid_t kind = fork();
        if (kind < 0) return false;
        if (kind == 0) {
            close(STDOUT_FILENO);
            close(STDERR_FILENO);
            PtBase andere;
            if (!andere.Open(m_Path, PtBase::kOpenExisting).ok()) _exit(2);
            for (PtOid oid : oids) {
                PtObject* o = andere.Get(oid);
                if (!o || PtLockObject(o, kSchreiben) != 0) _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(kind, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

// Client 12's gift project reached from client 4711 (as a computation of a gift owned by 12
// reaches it): the year's and the project's read locks, taken and given back, and the gift
// project's write lock go into the file in one synced write, however many gifts the project
// holds, and giving the project back is one more. It used to write each lock and each release
// alone, five to reach the client; twenty clients reached made a user wait over a second on a
// busy disk.
TEST_F(PalvornFremdeSperren, AnotherClientsProjectIsReachedInOneWrite) {
    const int kGeschenke[] = {1, 40};
    for (int n : kGeschenke) {
        BaueZwoelf(n);
        PalvornSkript::s_Aktion = Wahl::Neu;
        SchenkMainApp* app = Activated(4711);
        ASSERT_EQ(app->IsInitialisiert(), 1);
        const Stufen stufen = StufenVonZwoelf();
        ASSERT_NE(stufen.schenkungProjekt, 0);
        const int64_t vorher = OdbWriteCommits();
        StFormularDimension* o = nullptr;
        app->SearchForSchenkungen(12, o);
        const int64_t erreicht = OdbWriteCommits() - vorher;
        ASSERT_NE(o, nullptr) << n;
        EXPECT_EQ(o->GetOid(), stufen.schenkungProjekt);
        EXPECT_EQ(SchenkungProjekt(o, 1).m_odMandantenSchenkung.GetNum(), n);
        EXPECT_EQ(PtLockHolds(o, true), 1);
        EXPECT_FALSE(FuerAndereFrei({stufen.schenkungProjekt})) << "write-locked for the others";
        EXPECT_TRUE(FuerAndereFrei({stufen.jahr, stufen.projekt})) << "year and project given back";
        const int64_t vorRueckgabe = OdbWriteCommits();
        EXPECT_EQ(PtUnlockObject(o, kSchreiben), 0);
        o->Release(-1, -1);
        EXPECT_EQ(erreicht, 1) << n << " gifts";
        EXPECT_EQ(OdbWriteCommits() - vorRueckgabe, 1) << n << " gifts";
        EXPECT_TRUE(FuerAndereFrei({stufen.jahr, stufen.projekt, stufen.schenkungProjekt})) << n;
        EXPECT_FALSE(QueueNennt(kNichtErreichbar));
        CloseApp();
    }
}

// What another workstation holds of client 12 for writing: its gift project (that user works
// on the client), its year or its project. Reaching client 12 from here is refused each time:
// no project handed out, the message queue says a client could not be reached, and a year or
// project held elsewhere is said in a message box (shown while the file is free for the other
// workstations, never while this one holds it). Nothing of this process is left locked: once the
// other is gone, a third can take all three for writing.
struct Gesperrt {
    const char* name;
    PtOid Stufen::*stufe;
    bool meldung;  // a message box names the lock conflict
};
const Gesperrt kGesperrt[] = {
    {"Schenkungsprojekt", &Stufen::schenkungProjekt, false},
    {"Jahr", &Stufen::jahr, true},
    {"Projekt", &Stufen::projekt, true},
};

bool WarteAuf(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20000) != 1) return false;
    char c = 0;
    return read(fd, &c, 1) == 1 && c == '1';
}

TEST_F(PalvornFremdeSperren, ClientHeldByAnotherWorkstationStaysRefused) {
    BaueZwoelf(3);
    const Stufen stufen = StufenVonZwoelf();
    ASSERT_NE(stufen.jahr, 0);
    ASSERT_NE(stufen.projekt, 0);
    ASSERT_NE(stufen.schenkungProjekt, 0);
    for (const Gesperrt& fall : kGesperrt) {
        SCOPED_TRACE(fall.name);
        CloseApp();
        CloseDb();
        int rohr[2];
        ASSERT_EQ(pipe(rohr), 0);
        std::fflush(nullptr);
        const pid_t andere = fork();
        ASSERT_GE(andere, 0);
        if (andere == 0) {
            // The other workstation: it holds the one level of client 12 for writing.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(rohr[0]);
            close(STDOUT_FILENO);
            close(STDERR_FILENO);
            PtBase db;
            PtObject* o = db.Open(m_Path, PtBase::kOpenExisting).ok() ? db.Get(stufen.*fall.stufe) : nullptr;
            const bool ok = o && PtLockObject(o, kSchreiben) == 0;
            if (write(rohr[1], ok ? "1" : "0", 1) != 1) _exit(2);
            for (;;) pause();
        }
        close(rohr[1]);
        // The other workstation ends with the case, also when an assertion ends it early.
        struct Ende {
            pid_t pid;
            void Jetzt() {
                if (pid > 0) {
                    kill(pid, SIGKILL);
                    waitpid(pid, nullptr, 0);
                }
                pid = 0;
            }
            ~Ende() { Jetzt(); }
        } ende{andere};
        ASSERT_TRUE(WarteAuf(rohr[0]));
        close(rohr[0]);
        OpenDb();
        PalvornSkript::s_Aktion = Wahl::Neu;
        SchenkMainApp* app = Activated(4711);
        ASSERT_EQ(app->IsInitialisiert(), 1);
        PruefendeUi ui(m_Path);
        ui.m_OnModal = &PalvornSkript::OnModal;
        UiService::Set(&ui);
        benvar::GetMessageQueue().Clear();
        StFormularDimension* o = nullptr;
        app->SearchForSchenkungen(12, o);
        UiService::Set(&m_Ui);
        EXPECT_EQ(o, nullptr);
        if (o) {
            PtUnlockObject(o, kSchreiben);
            o->Release(-1, -1);
        }
        EXPECT_TRUE(QueueNennt(kNichtErreichbar));
        if (fall.meldung) {
            ASSERT_EQ(ui.m_Shown.size(), 1u);
            EXPECT_NE(ui.m_Shown[0].find(GetLockErrorText(kPtLockReadConflict)), std::string::npos) << ui.m_Shown[0];
            EXPECT_EQ(ui.m_Shown[0].find("Fehlercode"), std::string::npos) << ui.m_Shown[0];
            EXPECT_TRUE(ui.m_FreiBeiMeldung[0]) << "the message was shown while the file was held";
        } else {
            EXPECT_TRUE(ui.m_Shown.empty()) << ui.m_Shown.front();
        }
        EXPECT_FALSE(FuerAndereFrei({stufen.*fall.stufe})) << "still the other workstation's";
        ende.Jetzt();
        EXPECT_TRUE(FuerAndereFrei({stufen.jahr, stufen.projekt, stufen.schenkungProjekt})) << "nothing of this process left";
    }
}

// The client's own activation while another workstation holds its gift project: the project
// opens for reading, and the message that says so is shown while the file is free for the
// others. The levels' locks of the activation go into the file in one write (a lock round); a
// message shown inside it would keep the other workstation from saving for as long as the user
// takes to read it, and its save would fail as the file stays busy.
TEST_F(PalvornFremdeSperren, OwnProjectHeldElsewhereIsSaidWhileTheFileIsFree) {
    {
        SchenkMainApp* app = Activated(4711);
        ASSERT_EQ(app->DoProjektSpeichern(true), 0);
        ASSERT_NE(app->GetSchenkungProjektObjekt(), nullptr);
        CloseApp();
    }
    Mandant* m = Client(4711);
    StFormularDimension* eigenes = nullptr;
    ASSERT_EQ(SchenkMainApp::LiesSchenkungProjekt(m, eigenes), 0);
    const PtOid oid = eigenes->GetOid();
    eigenes->Release(-1, -1);
    CloseDb();
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    std::fflush(nullptr);
    const pid_t andere = fork();
    ASSERT_GE(andere, 0);
    if (andere == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(rohr[0]);
        close(STDOUT_FILENO);
        close(STDERR_FILENO);
        PtBase db;
        PtObject* o = db.Open(m_Path, PtBase::kOpenExisting).ok() ? db.Get(oid) : nullptr;
        const bool ok = o && PtLockObject(o, kSchreiben) == 0;
        if (write(rohr[1], ok ? "1" : "0", 1) != 1) _exit(2);
        for (;;) pause();
    }
    close(rohr[1]);
    struct Ende {
        pid_t pid;
        ~Ende() {
            if (pid > 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    } ende{andere};
    ASSERT_TRUE(WarteAuf(rohr[0]));
    close(rohr[0]);
    OpenDb();
    PruefendeUi ui(m_Path);
    ui.m_OnModal = &PalvornSkript::OnModal;
    UiService::Set(&ui);
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    SchenkMainApp* app = Activated(4711);
    UiService::Set(&m_Ui);
    EXPECT_TRUE(app->IsProjektReadOnly());
    ASSERT_EQ(ui.m_Shown.size(), 1u);
    EXPECT_NE(ui.m_Shown[0].find("Das Projekt wird gerade von einem anderen Benutzer bearbeitet."), std::string::npos) << ui.m_Shown[0];
    EXPECT_TRUE(ui.m_FreiBeiMeldung[0]) << "the message was shown while this workstation held the file";
}

// The same for the client's year held by another workstation: its message ("Das
// Veranlagungsjahr für den Mandanten ist gesperrt.") comes from the steps both modules share and
// waits for the end of the round as well.
TEST_F(PalvornFremdeSperren, YearHeldElsewhereIsSaidWhileTheFileIsFree) {
    PtOid oid = 0;
    {
        SchenkMainApp* app = Activated(4711);
        ASSERT_EQ(app->DoProjektSpeichern(true), 0);
        ASSERT_NE(app->GetMandantVj(), nullptr);
        oid = app->GetMandantVj()->GetOid();
        CloseApp();
    }
    CloseDb();
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    std::fflush(nullptr);
    const pid_t andere = fork();
    ASSERT_GE(andere, 0);
    if (andere == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(rohr[0]);
        close(STDOUT_FILENO);
        close(STDERR_FILENO);
        PtBase db;
        PtObject* o = db.Open(m_Path, PtBase::kOpenExisting).ok() ? db.Get(oid) : nullptr;
        const bool ok = o && PtLockObject(o, kSchreiben) == 0;
        if (write(rohr[1], ok ? "1" : "0", 1) != 1) _exit(2);
        for (;;) pause();
    }
    close(rohr[1]);
    struct Ende {
        pid_t pid;
        ~Ende() {
            if (pid > 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    } ende{andere};
    ASSERT_TRUE(WarteAuf(rohr[0]));
    close(rohr[0]);
    OpenDb();
    PruefendeUi ui(m_Path);
    ui.m_OnModal = &PalvornSkript::OnModal;
    UiService::Set(&ui);
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    Activated(4711);
    UiService::Set(&m_Ui);
    size_t gesperrt = ui.m_Shown.size();
    for (size_t i = 0; i < ui.m_Shown.size(); ++i)
        if (ui.m_Shown[i].find("Das Veranlagungsjahr für den Mandanten ist gesperrt.") != std::string::npos) gesperrt = i;
    ASSERT_LT(gesperrt, ui.m_Shown.size()) << "the lock conflict of the year is not said";
    EXPECT_TRUE(ui.m_FreiBeiMeldung[gesperrt]) << "the message was shown while this workstation held the file";
}

// A lock round whose write fails (the disk full) holds none of its locks: the gift project is
// not handed out as if it were locked, the client counts as not reached, and nothing of it is
// left in the file or counted as held here.
TEST_F(PalvornFremdeSperren, RoundThatCannotBeWrittenHandsNothingOut) {
    BaueZwoelf(2);
    const Stufen stufen = StufenVonZwoelf();
    ASSERT_NE(stufen.schenkungProjekt, 0);
    CloseDb();
    kvtest::ScopedFaultyStorage fehler;
    OpenDb();
    PalvornSkript::s_Aktion = Wahl::Neu;
    SchenkMainApp* app = Activated(4711);
    ASSERT_EQ(app->IsInitialisiert(), 1);
    benvar::GetMessageQueue().Clear();
    fehler.Fail(kvtest::StorageOp::kCommit, kOdbDiskFull);
    StFormularDimension* o = nullptr;
    app->SearchForSchenkungen(12, o);
    EXPECT_EQ(o, nullptr);
    EXPECT_EQ(fehler.Faults().Failures(), 1);
    EXPECT_TRUE(QueueNennt(kNichtErreichbar));
    PtObject* projekt = m_pDb->Get(stufen.schenkungProjekt);
    ASSERT_NE(projekt, nullptr);
    EXPECT_EQ(PtLockHolds(projekt, true), 0);
    EXPECT_TRUE(FuerAndereFrei({stufen.jahr, stufen.projekt, stufen.schenkungProjekt}));
    // The next try, with the disk answering again, reaches it.
    app->SearchForSchenkungen(12, o);
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(FuerAndereFrei({stufen.schenkungProjekt}));
    PtUnlockObject(o, kSchreiben);
    o->Release(-1, -1);
    CloseApp();
    CloseDb();
}

// Deleting client 12's gift project (the client goes) takes it out of every gift it shares:
// client 4711's gifts to it no longer name it, and client 13 no longer links to 12's gifts to
// it. Each other client's project is reached, changed and given back once, and all the
// changes are saved together: the synced writes are the same for 2 shared gifts as for 30.
// Each gift used to reach, save and give back its other client on its own (seven synced writes
// for a gift 13 links to, one for a gift of 4711's): 22 for 2 gifts each way, 246 for 30.
class PalvornLoeschenKosten : public PalvornFremdeSperren, public ::testing::WithParamInterface<int> {};

KV_TEST_P(PalvornLoeschenKosten, DeletingAClientReachesEachOtherClientOnce) {
    const int n = GetParam();
    PalvornSkript::s_Aktion = Wahl::Neu;
    SchenkMainApp* app = Activated(4711);
    ASSERT_EQ(app->IsInitialisiert(), 1);
    // 4711 gives gifts 2.. to 12, linked from 12's project; 12 gives its gifts 1..n to 13, linked
    // from 13's project.
    SchenkungProjekt* eigen = app->GetSchenkungProjekt();
    for (int g = 2; g <= n + 1; ++g) {
        MandantenSchenkung* s = eigen->m_odMandantenSchenkung.AddNew();
        s->m_SchenkungsNr = g;
        s->m_MandantenNrEigentuemer = s->m_MandantenNrSchenker = 4711;
        s->m_MandantenNrBeschenkter = 12;
        s->StoreMap(1, 0);
    }
    eigen->StoreMap(1, 0);
    StFormularDimension* zwoelf = nullptr;
    StFormularDimension* dreizehn = nullptr;
    app->SearchForSchenkungen(12, zwoelf);
    app->SearchForSchenkungen(13, dreizehn);
    ASSERT_NE(zwoelf, nullptr);
    ASSERT_NE(dreizehn, nullptr);
    {
        SchenkungProjekt z(zwoelf, 1), d(dreizehn, 1);
        for (int g = 1; g <= n; ++g) {
            LinkMandSchenk* l = z.m_objSetLinkMandSchenk.AddNew();
            l->m_MandantenNrEigentuemer = 4711;
            l->m_SchenkungsNr = g + 1;
            MandantenSchenkung* s = z.m_odMandantenSchenkung.AddNew();
            s->m_SchenkungsNr = g;
            s->m_MandantenNrEigentuemer = s->m_MandantenNrSchenker = 12;
            s->m_MandantenNrBeschenkter = 13;
            s->StoreMap(1, 0);
            LinkMandSchenk* k = d.m_objSetLinkMandSchenk.AddNew();
            k->m_MandantenNrEigentuemer = 12;
            k->m_SchenkungsNr = g;
        }
        z.StoreMap(1, 0);
        d.StoreMap(1, 0);
    }
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    for (StFormularDimension* o : {zwoelf, dreizehn}) {
        PtUnlockObject(o, kSchreiben);
        o->Release(-1, -1);
    }
    benvar::GetMessageQueue().Clear();

    const int64_t vorher = OdbWriteCommits();
    EXPECT_EQ(app->CanDeleteProjekt(Client(12)), 0);
    // Reaching 13 only: 12's own project is read, its lock is the host's, and 4711's project is
    // the module's own, held already. Nothing is written yet.
    EXPECT_EQ(OdbWriteCommits() - vorher, 1) << n << " gifts each way";
    EXPECT_FALSE(QueueNennt(kNichtErreichbar));
    // The host's one save of the deletion, then 13 given back.
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    auto* ende = new TAppMessage;
    ende->m_nId = dolmar::kMsgLoeschungBeendet;
    app->OnAppMessage(ende);
    EXPECT_EQ(OdbWriteCommits() - vorher, 3) << n << " gifts each way";

    // Read as stored, by a module that has no project active.
    app = NewApp();
    StFormularDimension* vier711 = nullptr;
    app->SearchForSchenkungen(4711, vier711);
    ASSERT_NE(vier711, nullptr);
    int nennen12 = 0, geschenke = 0;
    SchenkungProjekt(vier711, 1).m_odMandantenSchenkung.ReadEach([&](MandantenSchenkung& s) {
        ++geschenke;
        nennen12 += s.m_MandantenNrBeschenkter == 12;
    });
    PtUnlockObject(vier711, kSchreiben);
    vier711->Release(-1, -1);
    EXPECT_EQ(geschenke, n + 1);
    EXPECT_EQ(nennen12, 0);
    app->SearchForSchenkungen(13, dreizehn);
    ASSERT_NE(dreizehn, nullptr);
    EXPECT_EQ(SchenkungProjekt(dreizehn, 1).m_objSetLinkMandSchenk.GetNum(), 0);
    PtUnlockObject(dreizehn, kSchreiben);
    dreizehn->Release(-1, -1);
    const Stufen stufen = StufenVonZwoelf();
    EXPECT_TRUE(FuerAndereFrei({stufen.jahr, stufen.projekt, stufen.schenkungProjekt})) << "nothing of 12 left locked";
}

KV_INSTANTIATE_TEST_SUITE_P(Geschenke, PalvornLoeschenKosten, kvtest::Values(2, 30));

}  // namespace
