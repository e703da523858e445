// A module's dialogs over a temporary declaration database, with the forms from the modules' form
// folder and a scripted UI that lets each test act as the user of a modal dialog. Each module's
// fixture registers its own services for the dialogs on top.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TempDir.h"
#include "ambrel/FormFile.h"
#include "mfc/UiService.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

class DialogTestBasis : public ::testing::Test {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir + "/erklaerung.kvdb").ok());
        CNSetFormFolder(KV_FORMS_DIR);
        s_User = nullptr;
        m_Ui.m_OnModal = [](CModalTarget& t) {
            if (s_User) s_User(t);
        };
        UiService::Set(&m_Ui);
    }
    void TearDown() override {
        UiService::Set(nullptr);
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    // Whatever `user` does with the dialog while it is open.
    template <class D>
    void Als(std::function<void(D&)> user) {
        s_User = [user](CModalTarget& t) {
            if (auto* d = dynamic_cast<D*>(&t)) user(*d);
        };
    }

    kvtest::TempDir m_Tmp{"kvdlg"};
    std::string m_Dir = m_Tmp.Path();
    PtBase m_Db;
    ScriptedUi m_Ui;
    static inline std::function<void(CModalTarget&)> s_User;
};
