// The task table of the library: registration of the calling process.
#include <gtest/gtest.h>
#include <unistd.h>

#include "TKordavelDLL.h"

// Takes the calling process through deregistering, registering and registering again, and checks
// the task table after each step. The steps share the one table that GetKordavelDLL returns, so
// their order counts.
TEST(LibraryFrame, RegistersTheProcessOnceAndReusesTheSlot) {
    TKordavelDLL& t = GetKordavelDLL();
    EXPECT_EQ(DeInitDBDLL(), 0) << "deregistering an unknown process changes nothing";
    EXPECT_EQ(t.LookUpCurrent(), nullptr);

    EXPECT_EQ(InitDBDLL(), 0);
    EXPECT_EQ(InitDBDLL(), 0);
    EXPECT_EQ(t.GetCapacity(), 4);
    ASSERT_NE(t.GetEntry(0), nullptr);
    EXPECT_EQ(t.GetEntry(1), nullptr) << "a second call does not add a second entry";
    EXPECT_EQ(t.LookUpCurrent(), t.GetEntry(0));
    EXPECT_EQ(t.GetEntry(0)->GetTask(), getpid());

    EXPECT_EQ(DeInitDBDLL(), 0);
    EXPECT_EQ(t.LookUpCurrent(), nullptr);
    EXPECT_EQ(t.GetCapacity(), 4) << "the array keeps its capacity";
    EXPECT_EQ(InitDBDLL(), 0);
    EXPECT_NE(t.GetEntry(0), nullptr) << "slot 0 is used again";
    EXPECT_EQ(t.GetCapacity(), 4);
    // Leaves the process deregistered, since the table outlives this test.
    DeInitDBDLL();
}
