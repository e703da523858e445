// Locks between two processes on one database: the second process meets the first one's lock
// with the code and text that say who is in the way; once the first process is gone - after
// giving its locks back, after exiting without doing so, or killed - the lock is free again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "DolmarTestDb.h"
#include "TempDir.h"
#include "dolmar/Dolmar.h"

namespace {

// A second process that opens the database, runs its part, reports a code and then waits for
// the order to end: 'u' gives the locks back first, 'q' just exits.
class Kind {
public:
    bool Start(const std::string& path, std::function<int(PtBase&)> body) {
        int up[2], down[2];
        if (pipe(up) != 0 || pipe(down) != 0) return false;
        fflush(nullptr);
        m_Pid = fork();
        if (m_Pid < 0) return false;
        if (m_Pid == 0) {
            close(up[0]);
            close(down[1]);
            int rc = -9999;
            {
                PtBase db;
                if (db.Open(path, PtBase::kOpenExisting).ok()) rc = body(db);
                if (write(up[1], &rc, sizeof rc) != sizeof rc) _exit(2);
                char order = 0;
                if (read(down[0], &order, 1) == 1 && order == 'u') PtUnlockAll(&db);
                _exit(0);
            }
        }
        close(up[1]);
        close(down[0]);
        m_Up = up[0];
        m_Down = down[1];
        return true;
    }
    int Report() {
        int rc = -9998;
        if (read(m_Up, &rc, sizeof rc) != sizeof rc) return -9997;
        return rc;
    }
    void Order(char c) {
        if (write(m_Down, &c, 1) != 1) return;
        Reap();
    }
    void Kill() {
        kill(m_Pid, SIGKILL);
        Reap();
    }
    ~Kind() {
        if (m_Pid > 0) Kill();
    }
    pid_t Pid() const { return m_Pid; }

private:
    // A zombie still counts as a living process: wait for it.
    void Reap() {
        if (m_Pid > 0) waitpid(m_Pid, nullptr, 0);
        m_Pid = -1;
        close(m_Up);
        close(m_Down);
    }
    pid_t m_Pid = -1;
    int m_Up = -1, m_Down = -1;
};

class LockProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Path = m_Dir + "/projekt.kvdb";
        // The database is made and closed before any child starts: no connection crosses a
        // fork.
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        Mandant* m = dolmar::CreateMandant(&db, 100, "Sperrprobe", 0);
        ASSERT_NE(m, nullptr);
        m_MandantOid = m->GetOid();
    }

    kvtest::TempDir m_Tmp{"dolmarlock"};
    std::string m_Dir = m_Tmp.Path(), m_Path;
    PtOid m_MandantOid = 0;
};

enum Ende { kGibtZurueck, kEndetOhneZurueckgeben, kGetoetet };

struct Fall {
    const char* name;
    int kindModus;
    bool elternLesenVorher;  // the second process already reads and then wants to write
    int elternModus;
    int erwartet;
    Ende ende;
};

const Fall kFaelle[] = {
    {"Schreiber hält, Leser wartet", kPtLockWrite, false, kPtLockRead, kPtLockReadConflict, kGibtZurueck},
    {"Leser hält, Schreiber wartet", kPtLockRead, false, kPtLockWrite, kPtLockWriteReaders, kGetoetet},
    {"Schreiber hält, Schreiber wartet", kPtLockWrite, false, kPtLockWrite, kPtLockWriteConflict, kGetoetet},
    {"Schreiber endet ohne Freigabe", kPtLockWrite, false, kPtLockWrite, kPtLockWriteConflict, kEndetOhneZurueckgeben},
    {"zwei Leser", kPtLockRead, false, kPtLockRead, 0, kGibtZurueck},
    {"Leser will schreiben, anderer liest", kPtLockRead, true, kPtLockWrite, kPtLockUpgradeConflict, kGetoetet},
};

TEST_F(LockProcessTest, SecondProcessMeetsTheLockUntilTheFirstIsGone) {
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.name);
        Kind kind;
        const PtOid oid = m_MandantOid;
        ASSERT_TRUE(kind.Start(m_Path, [&](PtBase& db) {
            PtObject* m = db.Get(oid);
            return PtLockObject(m, PtLockSpec(f.kindModus, 0));
        }));
        ASSERT_EQ(kind.Report(), 0);

        {
            PtBase db;
            ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
            Mandant* m = dolmar::Fetch<Mandant>(&db, oid);
            ASSERT_NE(m, nullptr);
            if (f.elternLesenVorher) {
                ASSERT_EQ(m->Lock(kRead), 0);
            }
            const int rc = m->Lock(PtLockSpec(f.elternModus, 0));
            EXPECT_EQ(rc, f.erwartet);
            EXPECT_EQ(IsLockError(rc), f.erwartet != 0 ? 1 : 0);
            if (rc == 0) m->Unlock(PtLockSpec(f.elternModus, 0));
            // A refused upgrade keeps the reading lock.
            if (f.elternLesenVorher) {
                EXPECT_EQ(PtLockHolds(m, false), 1);
            }

            switch (f.ende) {
                case kGibtZurueck:
                    kind.Order('u');
                    break;
                case kEndetOhneZurueckgeben:
                    kind.Order('q');
                    break;
                case kGetoetet:
                    kind.Kill();
                    break;
            }
            EXPECT_EQ(m->Lock(PtLockSpec(f.elternModus, 0)), 0) << "after the first process ended";
            EXPECT_EQ(m->Unlock(PtLockSpec(f.elternModus, 0)), 0);
            if (f.elternLesenVorher) m->Unlock(kRead);
            dolmar::Release(m);
        }
    }
}

TEST(LockErrorTest, CodesAndTexts) {
    struct Fall {
        int code;
        int fehler;
        const char* text;
    } faelle[] = {
        {-2040, 1, "Die Daten werden gerade von einem anderen Benutzer geändert und können nicht gelesen werden."},
        {-2041, 1, "Die Daten werden gerade von einem anderen Benutzer gelesen und können nicht geändert werden."},
        {-2042, 1, "Die Daten werden gerade von einem anderen Benutzer bearbeitet."},
        {-2045, 1, "Die Sperrverwaltung der Datenbank ist belegt. Bitte versuchen Sie es später noch einmal."},
        {-2048, 1, "Die Daten werden auch von einem anderen Benutzer gelesen und können nicht geändert werden."},
        {-2043, 0, "Ungültige Sperranforderung."},
        {-2044, 0, nullptr},
        {-2046, 0, nullptr},
        {-2047, 0, nullptr},
        {0, 0, ""},
        {-1, 0, nullptr},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(IsLockError(f.code), f.fehler) << f.code;
        if (f.text) {
            EXPECT_STREQ(GetLockErrorText(f.code), f.text) << f.code;
        }
    }
    // Neither reading nor writing, or an object outside a database: refused.
    EXPECT_EQ(PtLockObject(nullptr, kRead), kPtLockInvalid);
}

// The module's activation in two processes: the first holds the project year for writing;
// the second reads the client year and the project, meets the lock on the project year and
// gets it once the first process has been killed.
TEST_F(LockProcessTest, SecondActivationOfTheSameProjectIsRefusedUntilTheFirstDies) {
    const PtOid oid = m_MandantOid;
    Kind kind;
    ASSERT_TRUE(kind.Start(m_Path, [&](PtBase& db) {
        Mandant* m = dolmar::Fetch<Mandant>(&db, oid);
        MandantVj* vj = nullptr;
        MandantenProjekt* p = nullptr;
        MandantenProjektVj* pvj = nullptr;
        int rc = dolmar::FindOrCreateMandantVj(m, 0, 1, vj);
        if (rc == 0) rc = dolmar::FindOrCreateProjekt(m, 19, 1, p);
        if (rc == 0) rc = dolmar::FindOrCreateProjektVj(p, vj, 0, 1, pvj);
        return rc;
    }));
    ASSERT_EQ(kind.Report(), 0);

    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    Mandant* m = dolmar::Fetch<Mandant>(&db, oid);
    MandantVj* vj = nullptr;
    MandantenProjekt* p = nullptr;
    MandantenProjektVj* pvj = nullptr;
    EXPECT_EQ(dolmar::FindOrCreateMandantVj(m, 0, 1, vj), 0);
    EXPECT_EQ(dolmar::FindOrCreateProjekt(m, 19, 1, p), 0);
    ASSERT_NE(p, nullptr);
    const int rc = dolmar::FindOrCreateProjektVj(p, vj, 0, 1, pvj);
    EXPECT_EQ(rc, kPtLockWriteConflict);
    EXPECT_EQ(IsLockError(rc), 1);
    EXPECT_STREQ(GetLockErrorText(rc), "Die Daten werden gerade von einem anderen Benutzer bearbeitet.");
    EXPECT_EQ(pvj, nullptr);
    // Nothing was made beside the locked project year.
    EXPECT_EQ(p->GetProjektVjSet().GetNum(), 1);
    // Who holds it, as a message names him: this machine and the other process.
    char rechner[256] = {0};
    ASSERT_EQ(gethostname(rechner, sizeof rechner - 1), 0);
    EXPECT_EQ(PtLockHolderText(&db, p->GetProjektVjSet().GetOidAt(0)),
              "Rechner " + std::string(rechner) + ", Prozess " + std::to_string(kind.Pid()));

    kind.Kill();
    EXPECT_EQ(PtLockHolderText(&db, p->GetProjektVjSet().GetOidAt(0)), "") << "a process that ended holds nothing";
    EXPECT_EQ(dolmar::FindOrCreateProjektVj(p, vj, 0, 1, pvj), 0);
    ASSERT_NE(pvj, nullptr);
    EXPECT_EQ(pvj->GetOid(), p->GetProjektVjSet().GetOidAt(0));
    EXPECT_EQ(PtLockHolds(pvj, true), 1);
    pvj->Unlock(kWrite);
    dolmar::Release(pvj);
    p->Unlock(kRead);
    vj->Unlock(kRead);
    dolmar::Release(p);
    dolmar::Release(vj);
    dolmar::Release(m);
}

}  // namespace
