// A temporary database file for a test, removed afterwards.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

// Gives each test an open database in a fresh temporary directory, which is removed with its
// contents afterwards. The store list is global, so it is emptied on both sides of a test to keep
// records from leaking into the next.
class TempDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/kvtestXXXXXX";
        // mkdtemp replaces the X characters in place, so the template must be a writable array.
        m_Dir = mkdtemp(tmpl);
        m_Path = m_Dir + "/erklaerung.kvdb";
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Path).ok());
    }
    void TearDown() override {
        GetGlobalStoreList()->Clear();
        m_Db.Close();
        std::filesystem::remove_all(m_Dir);
    }
    void Save() { ASSERT_TRUE(GetGlobalStoreList()->Store().ok()); }
    // Does not call Save itself.
    void Reopen() {
        m_Db.Close();
        ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
    }

    std::string m_Dir, m_Path;
    PtBase m_Db;
};
