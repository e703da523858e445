// A temporary client database with its clients, a module object of the module under test over
// it (made by the module's entry point, as the host makes it), the recording host and scripted
// answers for every message box. Each module's fixture names its object and entry point.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ModulTestHost.h"
#include "TempDir.h"
#include "dolmar/Dolmar.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Mandant.h"
#include "mfc/UiService.h"
#include "morvane/TModulDll.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

template <class App, TModulDll* (*Erzeuge)(HTASK, PtBase*)>
class ModulTestBasis : public ::testing::Test {
protected:
    void SetUp() override {
        m_Path = m_Dir + "/mandanten.kvdb";
        setenv("XDG_CONFIG_HOME", m_Dir.c_str(), 1);
        GetGlobalStoreList()->Clear();
        UiService::Set(&m_Ui);
        OpenDb();
        for (const auto& [nr, name] : Mandanten()) {
            Mandant* m = dolmar::CreateMandant(m_pDb.get(), nr, name);
            ASSERT_NE(m, nullptr);
            m->Release();
        }
    }
    void TearDown() override {
        CloseApp();
        CloseDb();
        UiService::Set(nullptr);
    }
    // The clients the database starts with (number, name); the first is the one a test works for.
    virtual std::vector<std::pair<unsigned, const char*>> Mandanten() const { return {{4711u, "Muster"}}; }

    void OpenDb() {
        m_pDb = std::make_unique<PtBase>();
        ASSERT_TRUE(m_pDb->Open(m_Path).ok());
        GetDolmarTools()->SetStammbase(m_pDb.get());
        m_Host.m_pStamm = m_pDb.get();
    }
    void CloseDb() {
        if (!m_pDb) return;
        GetGlobalStoreList()->Forget(m_pDb.get());
        PtUnlockAll(m_pDb.get());
        GetDolmarTools()->SetStammbase(nullptr);
        m_pDb->Close();
        m_pDb.reset();
    }
    App* NewApp() {
        CloseApp();
        m_pApp = static_cast<App*>(Erzeuge(getpid(), m_pDb.get()));
        m_pApp->SetHost(&m_Host);
        return m_pApp;
    }
    void CloseApp() {
        delete m_pApp;
        m_pApp = nullptr;
    }
    Mandant* Client(unsigned nr = 4711) {
        Mandant* m = dolmar::FindMandant(m_pDb.get(), nr);
        if (m) m->Release();  // the database keeps it
        return m;
    }
    // A module object with the client's project activated.
    App* Activated(unsigned nr = 4711) {
        App* app = NewApp();
        app->ActivateProjekt2(Client(nr), nullptr, nullptr);
        return app;
    }

    kvtest::TempDir m_Tmp{"modultest"};
    std::string m_Dir = m_Tmp.Path(), m_Path;
    std::unique_ptr<PtBase> m_pDb;
    ScriptedUi m_Ui;
    RecordingHost m_Host;
    App* m_pApp = nullptr;
};
