// Value types of the object runtime, amount rounding, and locks between processes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "TempDir.h"
#include "benvar/CTBetrag.h"
#include "dervint/Format.h"
#include "odb/PtBase.h"
#include "odb/PtDate.h"
#include "odb/PtString.h"

TEST(PtStringTest, CountsCharactersNotBytes) {
    PtString s("Größe äußern");
    EXPECT_EQ(s.Len(), 12);
    EXPECT_STREQ(s.Left(3).StrGet(), "Grö");
    EXPECT_EQ(s.Find('e'), 4);
    EXPECT_EQ(s.Find(PtString("äu")), 6);
    EXPECT_EQ(s.Find('z'), -1);
    EXPECT_STREQ(s.Copy(6, -1).StrGet(), "äußern");
    PtString t("  Erbfallkosten ");
    EXPECT_STREQ(t.Trim().StrGet(), "Erbfallkosten");
    EXPECT_EQ(PtString("42abc").ToInt(), 42);
    EXPECT_DOUBLE_EQ(PtString("1.5").ToDouble(), 1.5);
}

TEST(PtDateTest, ComparesAndCounts) {
    PtDate empty;
    EXPECT_TRUE(empty < PtDate(1, 1, 1)) << "the empty date is earlier than every date";
    EXPECT_EQ(PtDate(2009, 1, 1) - PtDate(2008, 12, 31), 1);
    EXPECT_EQ(PtDate(2024, 3, 1) - PtDate(2024, 2, 1), 29);  // leap year
    EXPECT_EQ(PtDate(2009, 1, 1) - 1L, PtDate(2008, 12, 31));
    EXPECT_FALSE(PtDate(2023, 2, 29).IsValid());
    EXPECT_TRUE(PtDate(2024, 2, 29).IsValid());
    EXPECT_EQ(static_cast<int>(PtDate(2016, 1, 1)), 20160101);
}

TEST(CTBetragTest, RoundsOnTheDecimalValue) {
    struct Case {
        double v;
        int places;
        double down, up, commercial;
    } cases[] = {
        {2.675, 2, 2.67, 2.68, 2.68},  // 2.675 is 2.67499.. in binary; the decimal value counts
        {10300.5, 0, 10300, 10301, 10301},
        {-2.5, 0, -3, -2, -3},  // half away from zero
        {1234.0, 0, 1234, 1234, 1234},
        {0.0001, 0, 0, 1, 0},
        // From 2^52 on a double holds no fraction: the value is its own rounding (scaling 1e307 by
        // 100 used to give infinity, and a computation went on with it).
        {1e307, 2, 1e307, 1e307, 1e307},
        {-1e300, 2, -1e300, -1e300, -1e300},
        {4503599627370497.0, 0, 4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        CTBetrag b(c.v);
        EXPECT_DOUBLE_EQ(b.dAbRunden(c.places), c.down) << c.v;
        EXPECT_DOUBLE_EQ(b.dAufRunden(c.places), c.up) << c.v;
        EXPECT_DOUBLE_EQ(b.dKaufmaennischRunden(c.places), c.commercial) << c.v;
    }
    EXPECT_EQ(CTBetrag(1.0 / 0.0).dAbRunden(0), 0.0);
}

TEST(LocksTest, SecondProcessGetsTheConflictAndADeadOwnersLockIsFreed) {
    kvtest::TempDir tmp("kvlock");
    std::string dir = tmp.Path();
    std::string path = dir + "/mandanten.kvdb";
    {
        PtBase create;
        ASSERT_TRUE(create.Open(path).ok());
    }

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        PtBase db;
        if (!db.Open(path, PtBase::kOpenExisting).ok() || !db.Lock("projekt:1", true).ok()) _exit(1);
        char c = 1;
        if (write(ready[1], &c, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);

    PtBase db;
    ASSERT_TRUE(db.Open(path, PtBase::kOpenExisting).ok());
    benvar::Status st = db.Lock("projekt:1", true);
    EXPECT_EQ(st.code, kOdbLockConflict);
    EXPECT_TRUE(db.Lock("projekt:2", true).ok()) << "other resources stay free";

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(db.Lock("projekt:1", true).ok()) << "the lock of a killed process is freed";
    EXPECT_TRUE(db.Unlock("projekt:1").ok());

    // A reading lock turns into a writing one when nobody else holds the resource.
    ASSERT_TRUE(db.Lock("jahr:2024", false).ok());
    ASSERT_TRUE(db.Lock("jahr:2024", true).ok());
    pid_t probe = fork();
    if (probe == 0) {
        PtBase other;
        if (!other.Open(path, PtBase::kOpenExisting).ok()) _exit(1);
        _exit(other.Lock("jahr:2024", false).code == kOdbLockConflict ? 0 : 2);
    }
    int status = 0;
    waitpid(probe, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another reader is refused once we write";
    db.Close();
}

// A number is written with all its digits, however long: 1e308 was cut to the 63 characters of a
// buffer and printed as a wrong figure.
TEST(FormatZahlTest, WritesEveryDigit) {
    struct Case {
        double v;
        int places;
        const char* text;
    } cases[] = {
        {1234567.891, 2, "1.234.567,89"},
        {-0.004, 2, "0,00"},
        {1e15, 2, "1.000.000.000.000.000,00"},
        {-999999999999.99, 2, "-999.999.999.999,99"},
    };
    for (const auto& c : cases) EXPECT_EQ(dervint::FormatZahl(c.v, c.places), c.text) << c.v;
    const std::string gross = dervint::FormatZahl(1e308, 2);
    ASSERT_EQ(gross.size(), 309u + 102u + 3u) << gross;  // 309 digits, 102 dots, ",00"
    EXPECT_EQ(gross.substr(0, 6), "100.00");
    EXPECT_EQ(gross.substr(gross.size() - 3), ",00");
}
