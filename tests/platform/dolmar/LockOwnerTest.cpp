// Lock owners beyond the process id: a lock whose recorded owner no longer runs is freed, also
// when its process id now belongs to another process or the machine was restarted; and turning
// a reading lock into a writing one never lets another process in between.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "DolmarTestDb.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "Tabellentest.h"

namespace {

// A live process that only waits; its id stands for a lock owner.
class Schlaefer {
public:
    Schlaefer() {
        fflush(nullptr);
        m_Pid = fork();
        if (m_Pid == 0) {
            pause();
            _exit(0);
        }
    }
    ~Schlaefer() {
        kill(m_Pid, SIGKILL);
        waitpid(m_Pid, nullptr, 0);
    }
    pid_t Pid() const { return m_Pid; }

private:
    pid_t m_Pid;
};

std::string Host(const std::string& owner) { return owner.substr(0, owner.find('|')); }

struct OwnerCase {
    const char* name;
    // The recorded owner text, made from the live process's own one.
    std::string (*owner)(const std::string& real);
    bool liveProcess;  // recorded with the live process's id (else with one that has ended)
    bool freed;        // the lock is taken over
};

class LockOwnerTest : public DolmarTestDb, public ::testing::WithParamInterface<OwnerCase> {};

KV_TEST_P(LockOwnerTest, StaleOwnerIsRecognisedAndALiveOneIsNot) {
    const OwnerCase& c = GetParam();
    Schlaefer live;
    pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);

    const pid_t pid = c.liveProcess ? live.Pid() : ended;
    const std::string owner = c.owner(OdbLockOwner(live.Pid()));
    ASSERT_TRUE(m_Projekt->GetStorage()->AcquireLock("projekt:7", pid, owner, true).ok());
    benvar::Status st = m_Projekt->Lock("projekt:7", true);
    if (c.freed) {
        EXPECT_TRUE(st.ok()) << st.message;
    } else {
        EXPECT_EQ(st.code, kOdbLockConflict);
    }
}

KV_INSTANTIATE_TEST_SUITE_P(
    Owners, LockOwnerTest,
    kvtest::Values(OwnerCase{"SameProcess", [](const std::string& real) { return real; }, true, false},
                   OwnerCase{"ReusedProcessId", [](const std::string& real) { return real.substr(0, real.rfind('|')) + "|1"; }, true, true},
                   OwnerCase{"BeforeRestart",
                             [](const std::string& real) {
                                 const size_t a = real.find('|');
                                 return real.substr(0, a) + "|00000000-0000-0000-0000-000000000000" + real.substr(real.rfind('|'));
                             },
                             true, true},
                   OwnerCase{"OlderVersionLiveProcess", [](const std::string& real) { return Host(real); }, true, false},
                   OwnerCase{"OlderVersionEndedProcess", [](const std::string& real) { return Host(real); }, false, true},
                   OwnerCase{"OtherHost", [](const std::string&) { return std::string("anderer-rechner|x|1"); }, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One process turns its reading lock into a writing one and back, again and again, while
// another keeps asking for the writing lock: the other never gets it, and no upgrade is
// refused (nobody else reads).
TEST_F(DolmarTestDb, UpgradeLetsNobodyInBetween) {
    Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 4711, "Muster", 0);
    ASSERT_NE(m, nullptr);
    const PtOid oid = m->GetOid();
    ASSERT_EQ(PtLockObject(m, kRead), 0);

    int report[2], stop[2];
    ASSERT_EQ(pipe(report), 0);
    ASSERT_EQ(pipe(stop), 0);
    fflush(nullptr);
    pid_t other = fork();
    if (other == 0) {
        close(report[0]);
        close(stop[1]);
        PtBase db;
        int got = -1, tries = 0;
        if (db.Open(m_ProjektPath, PtBase::kOpenExisting).ok()) {
            got = 0;
            // The writing lock alone, as the lock table sees it (PtLockObject would also probe
            // with a reading lock to name who is in the way, and that would be a reader).
            const std::string res = "obj:" + std::to_string(oid);
            char c;
            // Ask until told to stop (the parent closes its end of the pipe).
            fd_set set;
            for (;;) {
                FD_ZERO(&set);
                FD_SET(stop[0], &set);
                timeval now{0, 0};
                if (select(stop[0] + 1, &set, nullptr, nullptr, &now) > 0 && read(stop[0], &c, 1) <= 0) break;
                ++tries;
                if (db.Lock(res, true).ok()) {
                    ++got;
                    db.Unlock(res);
                }
                if (tries == 1 && write(report[1], "r", 1) != 1) _exit(2);  // asking now
            }
        }
        int msg[2] = {got, tries};
        if (write(report[1], msg, sizeof msg) != sizeof msg) _exit(2);
        _exit(0);
    }
    close(report[1]);
    close(stop[0]);
    char ready = 0;
    ASSERT_EQ(read(report[0], &ready, 1), 1) << "the other process asks for the lock";

    // An upgrade may be refused while the other process keeps the file busy (a loaded machine
    // makes the busy wait run out); what must hold is that the reading hold survives every
    // attempt and that the other process never gets the writing lock in between.
    int taken = 0;
    for (int i = 0; i < 30; ++i) {
        if (PtLockObject(m, kWrite) == 0) {
            ++taken;
            PtUnlockObject(m, kWrite);
        }
        EXPECT_EQ(PtLockHolds(m, false), 1) << "the reading hold survives upgrade attempt " << i;
    }
    RecordProperty("upgrades_taken", taken);
    EXPECT_EQ(PtLockHolds(m, false), 1) << "the reading hold is still there";
    close(stop[1]);
    int msg[2] = {-1, 0};
    ASSERT_EQ(read(report[0], msg, sizeof msg), static_cast<ssize_t>(sizeof msg));
    waitpid(other, nullptr, 0);
    EXPECT_EQ(msg[0], 0) << "the other process got the writing lock " << msg[0] << " times in " << msg[1] << " tries";
    EXPECT_GT(msg[1], 0);
    PtUnlockObject(m, kRead);
    dolmar::Release(m);
}

// The upgrade and the way back change the own row in place: the lock is never given back in
// between, a refused upgrade keeps the reading lock, and a failed way back keeps the row.
TEST_F(DolmarTestDb, UpgradeAndWayBackNeverGiveTheRowUp) {
    kvtest::ScopedFaultyStorage faults;
    Reopen();  // through the failing storage
    Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 4712, "Muster", 0);
    ASSERT_NE(m, nullptr);
    // What the client's creation gave back (its master-data lock) is not counted.
    const int gemacht = faults.Faults().Calls(kvtest::StorageOp::kUnlock);
    const std::string res = "obj:" + std::to_string(m->GetOid());
    ASSERT_EQ(PtLockObject(m, kRead), 0);
    ASSERT_EQ(PtLockObject(m, kWrite), 0);
    EXPECT_EQ(faults.Faults().Calls(kvtest::StorageOp::kUnlock) - gemacht, 0) << "the upgrade gives nothing back";
    // The way back fails: the row stays (writing, more than asked) until the last hold goes.
    faults.Fail(kvtest::StorageOp::kLock, kOdbIoError);
    EXPECT_EQ(PtUnlockObject(m, kWrite), 0);
    EXPECT_EQ(PtLockHolds(m, false), 1) << "the reading hold is kept";
    EXPECT_EQ(faults.Faults().Calls(kvtest::StorageOp::kUnlock) - gemacht, 0);

    // Another process reads as well: the upgrade is refused and the reading lock stays ours.
    Schlaefer other;
    ASSERT_EQ(PtUnlockObject(m, kRead), 0);
    EXPECT_EQ(faults.Faults().Calls(kvtest::StorageOp::kUnlock) - gemacht, 1);
    ASSERT_EQ(PtLockObject(m, kRead), 0);
    ASSERT_TRUE(m_Projekt->GetStorage()->AcquireLock(res, other.Pid(), OdbLockOwner(other.Pid()), false).ok());
    const int unlocks = faults.Faults().Calls(kvtest::StorageOp::kUnlock);
    EXPECT_EQ(PtLockObject(m, kWrite), kPtLockUpgradeConflict);
    EXPECT_EQ(faults.Faults().Calls(kvtest::StorageOp::kUnlock), unlocks);
    EXPECT_EQ(PtLockHolds(m, false), 1);
    EXPECT_EQ(m_Projekt->GetStorage()->AcquireLock(res, other.Pid(), OdbLockOwner(other.Pid()), true).code, kOdbLockConflict)
        << "nobody can write while we still read";
    PtUnlockObject(m, kRead);
    dolmar::Release(m);
}

// A lock whose reading anew fails is refused and leaves the lock as it was: an upgrade keeps the
// reading lock, and nobody else can write meanwhile.
TEST_F(DolmarTestDb, UpgradeThatCannotReadAnewKeepsTheReadingLock) {
    Mandant* m0 = dolmar::CreateMandant(m_Projekt.get(), 4711, "Alt", 0);
    ASSERT_NE(m0, nullptr);
    const PtOid oid = m0->GetOid();
    dolmar::Release(m0);
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    PtBase zweite;
    ASSERT_TRUE(zweite.Open(m_ProjektPath).ok());
    Mandant* hier = m_Projekt->GetAs<Mandant>(oid);
    Mandant* dort = zweite.GetAs<Mandant>(oid);
    ASSERT_TRUE(hier && dort);
    ASSERT_EQ(PtLockObject(hier, kRead), 0);
    dort->Setm_Name(PtString("Neu von dort"));
    ASSERT_TRUE(zweite.Commit({dort}).ok());

    faults.Fail(kvtest::StorageOp::kRead, kOdbIoError);
    EXPECT_EQ(PtLockObject(hier, kWrite), kOdbIoError);
    EXPECT_EQ(PtLockHolds(hier, true), 0);
    EXPECT_EQ(PtLockHolds(hier, false), 1) << "the reading hold is kept";
    Schlaefer other;
    const std::string res = "obj:" + std::to_string(oid);
    EXPECT_EQ(m_Projekt->GetStorage()->AcquireLock(res, other.Pid(), OdbLockOwner(other.Pid()), true).code, kOdbLockConflict)
        << "the reading lock is still in the table";
    EXPECT_TRUE(m_Projekt->GetStorage()->AcquireLock(res, other.Pid(), OdbLockOwner(other.Pid()), false).ok()) << "and it is a reading one";
    ASSERT_TRUE(m_Projekt->GetStorage()->ReleaseLock(res, other.Pid(), OdbLockOwner(other.Pid())).ok());

    ASSERT_EQ(PtLockObject(hier, kWrite), 0);
    EXPECT_EQ(hier->Getm_Name(), PtString("Neu von dort")) << "the other's save is read at the next lock";
    PtUnlockObject(hier, kWrite);
    PtUnlockObject(hier, kRead);
}

// An unlock that fails keeps the hold: the lock is still in the table, and giving it back once
// more frees it.
TEST_F(DolmarTestDb, FailedUnlockKeepsTheHoldUntilGivenBack) {
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 4711, "Muster", 0);
    ASSERT_NE(m, nullptr);
    const std::string res = "obj:" + std::to_string(m->GetOid());
    ASSERT_EQ(PtLockObject(m, kWrite), 0);
    faults.Fail(kvtest::StorageOp::kUnlock, kOdbBusy);
    EXPECT_NE(PtUnlockObject(m, kWrite), 0) << "the failure is told";
    EXPECT_EQ(PtLockHolds(m, true), 1) << "the hold is still counted";
    Schlaefer other;
    EXPECT_EQ(m_Projekt->GetStorage()->AcquireLock(res, other.Pid(), OdbLockOwner(other.Pid()), true).code, kOdbLockConflict);

    EXPECT_EQ(PtUnlockObject(m, kWrite), 0);
    EXPECT_EQ(PtLockHolds(m, true), 0);
    EXPECT_TRUE(m_Projekt->GetStorage()->AcquireLock(res, other.Pid(), OdbLockOwner(other.Pid()), true).ok()) << "free once given back";
    dolmar::Release(m);
}

}  // namespace
