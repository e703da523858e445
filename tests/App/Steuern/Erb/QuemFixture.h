// A temporary client database with one client, a module object of the inheritance module over
// it, a recording host and scripted answers for every message box.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "Faelle.h"
#include "TempDir.h"
#include "dolmar/Dolmar.h"
#include "mfc/UiService.h"
#include "morvane/CStTreeEntry.h"
#include "tolvane/SteuernStoreList.h"

extern "C" TModulDll* CreateERB(HTASK task, PtBase* database);

// What the module asks of the host, written down.
class RecordingHost : public TModulHost {
public:
    void SetModuleMenu(const TMenuResource& menu) override { m_Menu = menu; }
    void SetToolbar(const std::string& name, const std::vector<unsigned>& ids) override { m_Toolbars[name] = ids; }
    void RemoveToolbar(const std::string& name) override { m_Toolbars.erase(name); }
    void SetAlternativeText(const std::string& name) override { m_Alternative = name; }
    void ResetProjektTree() override { ++m_nTreeResets; }
    int StarteGlobalJob(const std::string& url, int) override {
        if (m_bOhneAuftraege) return NichtVerfuegbar();
        m_Jobs.push_back(url);
        return 0;
    }
    int StartLMView(PtBase*) override {
        if (m_bOhneAuftraege) return NichtVerfuegbar();
        ++m_nLMViews;
        return 0;
    }
    PtBase* GetStammBase() override { return m_pStamm; }
    CWnd* GetActiveWindow() override { return m_pFenster; }
    bool IsEmbedded() const override { return m_bEingebettet; }
    void SendAppMessage(TAppMessage* message) override {
        m_Sent.push_back(message->m_nId);
        delete message;
    }

    // A host that runs no jobs and no list view yet, as the desktop program: it says so with the
    // one message.
    bool m_bOhneAuftraege = false;
    int NichtVerfuegbar() {
        AfxMessageBox("Diese Funktion ist noch nicht verfügbar.", MB_OK | MB_ICONINFORMATION);
        return kBefehlNichtVerfuegbar;
    }

    bool m_bEingebettet = false;  // runs embedded in the online platform
    PtBase* m_pStamm = nullptr;
    CWnd* m_pFenster = nullptr;  // the main window; none: a host without one
    TMenuResource m_Menu;
    std::map<std::string, std::vector<unsigned>> m_Toolbars;
    std::string m_Alternative;
    int m_nTreeResets = 0, m_nLMViews = 0;
    std::vector<std::string> m_Jobs;
    std::vector<int> m_Sent;
};

class QuemTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Path = m_Dir + "/mandanten.kvdb";
        setenv("XDG_CONFIG_HOME", m_Dir.c_str(), 1);
        GetGlobalStoreList()->Clear();
        UiService::Set(&m_Ui);
        OpenDb();
        Mandant* m = dolmar::CreateMandant(m_pDb.get(), 4711, "Muster");
        ASSERT_NE(m, nullptr);
        m->Release();
    }
    void TearDown() override {
        CloseApp();
        CloseDb();
        UiService::Set(nullptr);
    }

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
    ERBMainApp* NewApp() {
        CloseApp();
        m_pApp = static_cast<ERBMainApp*>(CreateERB(getpid(), m_pDb.get()));
        m_pApp->SetHost(&m_Host);
        return m_pApp;
    }
    void CloseApp() {
        delete m_pApp;
        m_pApp = nullptr;
    }
    Mandant* Client() {
        Mandant* m = dolmar::FindMandant(m_pDb.get(), 4711);
        if (m) m->Release();  // the database keeps it
        return m;
    }
    // A module object with the client's project activated.
    ERBMainApp* Activated() {
        ERBMainApp* app = NewApp();
        app->ActivateProjekt2(Client(), nullptr, nullptr);
        return app;
    }

    kvtest::TempDir m_Tmp{"quemtest"};
    std::string m_Dir = m_Tmp.Path(), m_Path;
    std::unique_ptr<PtBase> m_pDb;
    ScriptedUi m_Ui;
    RecordingHost m_Host;
    ERBMainApp* m_pApp = nullptr;
};
