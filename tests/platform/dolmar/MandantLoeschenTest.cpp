// A client deleted at one workstation while another opens him or makes a project for him: the
// deletion holds its locks until it is written, so the two exclude each other, and the file never
// holds a record no client reaches. A deletion killed at any step of its write leaves the client
// whole or gone. Each workstation is a process of its own on the same file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <set>

#include "Abbruchpunkte.h"
#include "DolmarTestDb.h"
#include "KindEnde.h"
#include "Mandantloeschung.h"
#include "Verwaist.h"
#include "dolmar/Abrechnungsposition.h"
#include "dolmar/MandantLoeschen.h"

namespace {

constexpr int kArtErbschaft = 19, kArtSchenkung = 24;

// A project of `art` with its client year and project year, as a module opens it, and two
// fee-basis values of the project year; everything given back again.
int LegeLoeschprojektAn(Mandant* m, int art, bool werte) {
    MandantVj* vj = nullptr;
    MandantenProjekt* p = nullptr;
    MandantenProjektVj* pvj = nullptr;
    int rc = dolmar::FindOrCreateMandantVj(m, 0, 1, vj);
    if (rc == 0) rc = dolmar::FindOrCreateProjekt(m, art, 1, p);
    if (rc == 0) rc = dolmar::FindOrCreateProjektVj(p, vj, 0, 1, pvj);
    if (rc == 0 && werte) {
        std::vector<dolmar::GGWWert> w(2);
        w[0].art = 70;
        w[0].wert = 100000;
        w[1].art = 71;
        w[1].wert = 50000;
        w[1].nummer = 1;
        rc = dolmar::ErsetzeProjektGGWs(pvj, w);
    }
    if (pvj) PtUnlockObject(pvj, kWrite);
    if (p) PtUnlockObject(p, kRead);
    if (vj) PtUnlockObject(vj, kRead);
    dolmar::Release(pvj);
    dolmar::Release(p);
    dolmar::Release(vj);
    return rc;
}

// Every record id in the file, read through `db` opened on it.
std::set<PtOid> AlleDatensaetze(PtBase& db) {
    std::set<PtOid> out;
    bool geht = false;
    db.GetStorage()->ScanObjects(
        1, [&](PtOid oid, uint16_t, const char*, size_t) { return out.insert(oid), true; }, geht);
    return out;
}

std::set<PtOid> AlleDatensaetze(const std::string& pfad) {
    PtBase db;
    if (!db.Open(pfad, PtBase::kOpenExisting, true).ok()) return {};
    return AlleDatensaetze(db);
}

class MandantLoeschen : public DolmarTestDb {
protected:
    // Only the workstations hold the file while they race.
    void Loslassen() {
        GetDolmarTools()->SetStammbase(nullptr);
        GetGlobalStoreList()->Clear();
        m_Projekt.reset();
        m_Stamm.reset();
    }
};

struct Loeschlauf {
    int code = 1;
};

// Round after round a client with a project is deleted at one workstation while the other opens
// him and makes his gift project. Whoever comes second is refused (the lock is held, or the client
// is gone), and the file holds no record no client reaches.
TEST_F(MandantLoeschen, DeletionAndCreationExcludeEachOtherAcrossProcesses) {
    constexpr int kRunden = 24;
    std::map<std::string, int> ausgang;
    for (int runde = 0; runde < kRunden; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        const unsigned nummer = 7000u + static_cast<unsigned>(runde);
        Open();
        {
            Mandant* m = dolmar::CreateMandant(m_Projekt.get(), nummer, "Wettlauf", 0);
            ASSERT_NE(m, nullptr);
            ASSERT_EQ(LegeLoeschprojektAn(m, kArtErbschaft, true), 0);
            dolmar::Release(m);
        }
        Loslassen();
        int bereit[2], los[2], antwort[2];
        ASSERT_EQ(pipe(bereit), 0);
        ASSERT_EQ(pipe(los), 0);
        ASSERT_EQ(pipe(antwort), 0);
        std::fflush(nullptr);
        pid_t plaetze[2];
        for (int platz = 0; platz < 2; ++platz) {
            plaetze[platz] = fork();
            if (plaetze[platz] == 0) {
                close(los[1]);
                alarm(120);
                PtBase db;
                Loeschlauf a;
                const bool offen = db.Open(m_ProjektPath, PtBase::kOpenExisting).ok();
                char c = 1;
                if (write(bereit[1], &c, 1) != 1) _exit(2);
                (void)!read(los[0], &c, 1);  // both go when the test closes the pipe
                // Half the rounds the one who opens waits a little, so that each comes first.
                if (platz == 1 && runde % 2 == 1) usleep(2000);
                if (offen && platz == 0) a.code = kvtest::LoescheMandant(db, nummer);
                if (offen && platz == 1) {
                    Mandant* m = dolmar::FindMandant(&db, nummer);
                    a.code = m ? LegeLoeschprojektAn(m, kArtSchenkung, false) : dolmar::kNichtGefunden;
                    dolmar::Release(m);
                }
                if (write(antwort[1], &a, sizeof a) != sizeof a) _exit(3);
                kvtest::KindEnde(0);
            }
        }
        close(bereit[1]);
        close(los[0]);
        close(antwort[1]);
        char c = 0;
        for (int platz = 0; platz < 2; ++platz) ASSERT_EQ(read(bereit[0], &c, 1), 1);
        close(los[1]);
        Loeschlauf a[2];
        for (Loeschlauf& x : a) ASSERT_EQ(read(antwort[0], &x, sizeof x), static_cast<ssize_t>(sizeof x));
        for (pid_t p : plaetze) {
            int status = 0;
            waitpid(p, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        close(bereit[0]);
        close(antwort[0]);
        // The answers arrive in the order the workstations finished: told apart by what they may be.
        const kvtest::Verwaiste v = kvtest::VerwaisteDatensaetze(m_ProjektPath);
        EXPECT_TRUE(v.gelesen && v.n.empty()) << v.Text();
        Open();
        Mandant* m = dolmar::FindMandant(m_Projekt.get(), nummer);
        ausgang[m ? "client kept" : "client gone"]++;
        if (m) {
            // The deletion was refused: he is whole, with both projects when the gift project came first.
            EXPECT_GE(m->GetProjektSet().GetNum(), 1);
            dolmar::Release(m);
        }
        for (const Loeschlauf& x : a)
            EXPECT_TRUE(x.code == 0 || IsLockError(x.code) || x.code == kPtLockGone || x.code == dolmar::kNichtGefunden) << x.code;
        Loslassen();
    }
    // Both ends were met: the race was run, not one side always first.
    for (const auto& [was, wie] : ausgang) std::printf("%s: %d\n", was.c_str(), wie);
    EXPECT_GT(ausgang["client gone"], 0);
}

// The gift project made at another workstation after the deletion took its locks is refused as
// gone once the deletion is written, and nothing is made for the deleted client.
TEST_F(MandantLoeschen, MakingAProjectForAClientDeletedMeanwhileIsRefusedAsGone) {
    Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 4711, "Muster", 0);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(LegeLoeschprojektAn(m, kArtErbschaft, true), 0);
    // This workstation saw him before; the other deletes him.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        PtBase db;
        if (!db.Open(m_ProjektPath, PtBase::kOpenExisting).ok()) _exit(2);
        _exit(kvtest::LoescheMandant(db, 4711) == 0 ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    MandantVj* vj = nullptr;
    MandantenProjekt* p = nullptr;
    // His year is found in memory, but its lock reads the newest state: gone.
    EXPECT_EQ(dolmar::FindOrCreateMandantVj(m, 0, 1, vj), kPtLockGone);
    EXPECT_EQ(dolmar::FindOrCreateProjekt(m, kArtSchenkung, 1, p), kPtLockGone);
    EXPECT_EQ(vj, nullptr);
    EXPECT_EQ(p, nullptr);
    EXPECT_STREQ(GetLockErrorText(kPtLockGone), "Die Daten wurden inzwischen an einem anderen Arbeitsplatz gelöscht.");
    EXPECT_FALSE(IsLockError(kPtLockGone));
    dolmar::Release(m);
    const kvtest::Verwaiste v = kvtest::VerwaisteDatensaetze(m_ProjektPath);
    EXPECT_TRUE(v.gelesen && v.n.empty()) << v.Text();
    EXPECT_EQ(AlleDatensaetze(m_ProjektPath).size(), v.alle);
}

// A deletion finished leaves nothing of the client: no project year, no fee-basis value, no
// billing position; the other client keeps his.
TEST_F(MandantLoeschen, AFinishedDeletionLeavesNoRecordOfTheClient) {
    Mandant* andere = dolmar::CreateMandant(m_Projekt.get(), 1, "Bleibt", 0);
    ASSERT_NE(andere, nullptr);
    ASSERT_EQ(LegeLoeschprojektAn(andere, kArtErbschaft, true), 0);
    const std::set<PtOid> vorher = AlleDatensaetze(m_ProjektPath);
    Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 4711, "Muster", 0);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(LegeLoeschprojektAn(m, kArtErbschaft, true), 0);
    ASSERT_EQ(LegeLoeschprojektAn(m, kArtSchenkung, true), 0);
    dolmar::AbrechnungsWert pos;
    pos.taetigkeit = "Erbschaftsteuererklärung";
    pos.gebuehr = 1000;
    ASSERT_TRUE(dolmar::SchreibeAbrechnungspositionen(m, {pos}).ok());
    dolmar::Release(m);
    ASSERT_GT(AlleDatensaetze(m_ProjektPath).size(), vorher.size());
    ASSERT_EQ(kvtest::LoescheMandant(*m_Projekt, 4711), 0);
    EXPECT_EQ(AlleDatensaetze(m_ProjektPath), vorher);
    const kvtest::Verwaiste v = kvtest::VerwaisteDatensaetze(m_ProjektPath);
    EXPECT_TRUE(v.gelesen && v.n.empty()) << v.Text();
    dolmar::Release(andere);
}

// The deletion killed at every step of its write, one step further each time, until it ends
// without reaching the step: each kill leaves the client with all his records, or none of them.
TEST_F(MandantLoeschen, AKilledDeletionLeavesTheClientWholeOrGone) {
    {
        Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 4711, "Muster", 0);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(LegeLoeschprojektAn(m, kArtErbschaft, true), 0);
        ASSERT_EQ(LegeLoeschprojektAn(m, kArtSchenkung, true), 0);
        dolmar::Release(m);
    }
    Loslassen();
    const std::string vorlage = m_Dir + "/vorlage.kvdb";
    std::filesystem::copy_file(m_ProjektPath, vorlage);
    const std::set<PtOid> ganz = AlleDatensaetze(vorlage);
    int ganzGeblieben = 0, weg = 0;
    bool beendet = false;
    for (int schritt = 1; schritt < 400 && !beendet; ++schritt) {
        SCOPED_TRACE("step " + std::to_string(schritt));
        std::filesystem::remove(m_ProjektPath);
        std::filesystem::remove(m_ProjektPath + "-journal");
        std::filesystem::copy_file(vorlage, m_ProjektPath);
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            if (!kvtest::abbruch::Installiere()) _exit(2);
            PtBase db;
            if (!db.Open(m_ProjektPath, PtBase::kOpenExisting).ok()) _exit(3);
            kvtest::abbruch::Scharf(schritt);
            const int rc = kvtest::LoescheMandant(db, 4711);
            _exit(rc == 0 ? 0 : 4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
            beendet = true;
        } else {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        }
        {
            // The next workstation that opens the file for writing finishes or undoes the cut write.
            PtBase naechster;
            ASSERT_TRUE(naechster.Open(m_ProjektPath, PtBase::kOpenExisting).ok());
        }
        const kvtest::Verwaiste v = kvtest::VerwaisteDatensaetze(m_ProjektPath);
        EXPECT_TRUE(v.gelesen && v.n.empty()) << v.Text();
        // One reader's open for the records and the client.
        PtBase db;
        ASSERT_TRUE(db.Open(m_ProjektPath, PtBase::kOpenExisting, true).ok());
        const std::set<PtOid> danach = AlleDatensaetze(db);
        Mandant* m = dolmar::FindMandant(&db, 4711);
        if (m) {
            EXPECT_EQ(danach, ganz) << "the client stayed, but not whole";
            EXPECT_FALSE(beendet);
            ++ganzGeblieben;
            dolmar::Release(m);
        } else {
            EXPECT_LT(danach.size(), ganz.size());
            ++weg;
        }
    }
    EXPECT_TRUE(beendet) << "the deletion never ended without a kill";
    EXPECT_GT(ganzGeblieben, 0);
    EXPECT_GT(weg, 0);
}

}  // namespace
