// A temporary client database with two clients, a module object of the gift module over it, the
// recording host of the inheritance tests and scripted answers for every message box and dialog.
// The gift choice is scripted through m_Aktion: what the user does in it.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include "MandantenSchenkung.h"
#include "PalvornAuswahlDialoge.h"
#include "QuemFixture.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "SteuernFormIds.h"
#include "benvar/MessageQueue.h"

extern "C" TModulDll* CreateSchenk(HTASK task, PtBase* database);

// What the user does in the gift choice.
enum class Wahl { Nichts, Neu, ErsteZeile, LetzteZeile };

struct PalvornSkript {
    static inline Wahl s_Aktion = Wahl::Neu;
    static inline int s_Schenker = 1;             // owner question: the client is the donor
    static inline int s_Versionsmarke = 0;        // version dialog: 0 keeps the preselection
    static inline int s_VorgeschlageneMarke = 0;  // the preselection the version dialog showed
    static inline bool s_NeuFrei = false;         // the gift choice offered "Neu"
    static void OnModal(CModalTarget& d) {
        if (auto* wahl = dynamic_cast<CPalvornAuswahlSchenkungDialog*>(&d)) {
            s_NeuFrei = wahl->IsFormItemEnabled(FormIds::SNKAW::Neu);
            switch (s_Aktion) {
                case Wahl::Neu:
                    wahl->ClickItem(FormIds::SNKAW::Neu);
                    break;
                case Wahl::ErsteZeile:
                    wahl->WaehleZeile(0);
                    wahl->ClickItem(FormIds::SNKAW::Auswaehlen);
                    break;
                case Wahl::LetzteZeile:
                    wahl->ClickItem(FormIds::SNKAW::Auswaehlen);  // the last row is selected at first
                    break;
                case Wahl::Nichts:
                    break;
            }
        } else if (auto* owner = dynamic_cast<CPalvornAuswahlOwnerDialog*>(&d)) {
            owner->ClickItem(s_Schenker ? FormIds::SNKAWOWN::Schenker : FormIds::SNKAWOWN::Beschenkter);
        } else if (auto* version = dynamic_cast<CPalvornAuswahlVersionDlg*>(&d)) {
            s_VorgeschlageneMarke = 0;
            for (int m : {CPalvornAuswahlVersionDlg::kOhne, CPalvornAuswahlVersionDlg::kAb2009, CPalvornAuswahlVersionDlg::kAb2016,
                          CPalvornAuswahlVersionDlg::kAb7_2016})
                if (version->GetFormItemCheck(m) == 1) s_VorgeschlageneMarke = m;
            if (s_Versionsmarke) version->ClickItem(s_Versionsmarke);
        }
    }
};

class PalvornTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Path = m_Dir + "/mandanten.kvdb";
        setenv("XDG_CONFIG_HOME", m_Dir.c_str(), 1);
        GetGlobalStoreList()->Clear();
        benvar::GetMessageQueue().Clear();
        PalvornSkript::s_Aktion = Wahl::Neu;
        PalvornSkript::s_Schenker = 1;
        PalvornSkript::s_Versionsmarke = 0;
        m_Ui.m_OnModal = &PalvornSkript::OnModal;
        UiService::Set(&m_Ui);
        OpenDb();
        for (auto [nr, name] : {std::pair{4711u, "Muster"}, std::pair{12u, "Kind"}, std::pair{13u, "Dritte"}}) {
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
    SchenkMainApp* NewApp() {
        CloseApp();
        m_pApp = static_cast<SchenkMainApp*>(CreateSchenk(getpid(), m_pDb.get()));
        m_pApp->SetHost(&m_Host);
        return m_pApp;
    }
    void CloseApp() {
        delete m_pApp;
        m_pApp = nullptr;
    }
    Mandant* Client(unsigned nr = 4711) {
        Mandant* m = dolmar::FindMandant(m_pDb.get(), nr);
        if (m) m->Release();
        return m;
    }
    SchenkMainApp* Activated(unsigned nr = 4711) {
        SchenkMainApp* app = NewApp();
        app->ActivateProjekt2(Client(nr), nullptr, nullptr);
        return app;
    }

    kvtest::TempDir m_Tmp{"palvorntest"};
    std::string m_Dir = m_Tmp.Path(), m_Path;
    std::unique_ptr<PtBase> m_pDb;
    ScriptedUi m_Ui;
    RecordingHost m_Host;
    SchenkMainApp* m_pApp = nullptr;
};
