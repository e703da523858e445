// Fixture of the client-database tests: a project database and a master database in a
// temporary folder, opened afresh by Reopen (a new session of the same files).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TempDir.h"
#include "dolmar/Dolmar.h"
#include "tolvane/SteuernStoreList.h"

// The read and write locks the tests take and give back.
inline const PtLockSpec kRead(kPtLockRead, 0);
inline const PtLockSpec kWrite(kPtLockWrite, 0);

class DolmarTestDb : public ::testing::Test {
protected:
    void SetUp() override {
        m_ProjektPath = m_Dir + "/projekt.kvdb";
        m_StammPath = m_Dir + "/stamm.kvdb";
        GetGlobalStoreList()->Clear();
        Open();
    }
    void TearDown() override {
        GetDolmarTools()->SetStammbase(nullptr);
        GetGlobalStoreList()->Clear();
        m_Projekt.reset();
        m_Stamm.reset();
    }
    void Open() {
        m_Projekt = std::make_unique<PtBase>();
        m_Stamm = std::make_unique<PtBase>();
        ASSERT_TRUE(m_Projekt->Open(m_ProjektPath).ok());
        ASSERT_TRUE(m_Stamm->Open(m_StammPath).ok());
        GetDolmarTools()->SetStammbase(m_Stamm.get());
    }
    // Closes both databases (giving back this process's locks) and opens them again.
    void Reopen() {
        GetDolmarTools()->SetStammbase(nullptr);
        GetGlobalStoreList()->Clear();
        m_Projekt.reset();
        m_Stamm.reset();
        Open();
    }

    kvtest::TempDir m_Tmp{"dolmar"};
    std::string m_Dir = m_Tmp.Path(), m_ProjektPath, m_StammPath;
    std::unique_ptr<PtBase> m_Projekt, m_Stamm;
};
