// A declaration of the module behind the estate dialogs: the main return document over the
// current alternative, acquirers, tax offices in the master data, and the user of each modal
// dialog as a script of the test.
#pragma once
#include <functional>
#include <memory>

#include "ERBErben.h"
#include "QuemFixture.h"
#include "QuemSt1Document.h"
#include "ambrel/FormFile.h"

class DialogeTest : public QuemTest {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        s_User = nullptr;
        m_Ui.m_OnModal = [](CModalTarget& t) {
            if (s_User) s_User(t);
        };
        Oeffne();
    }
    void TearDown() override {
        s_User = nullptr;
        m_pDoc.reset();
        QuemTest::TearDown();
    }
    // The module with the client's project and the main return document (again after a reopen).
    void Oeffne() {
        m_pDoc.reset();
        Activated();
        m_pApp->BereiteDialogeVor();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
        m_pDoc = std::make_unique<CQuemSt1Document>();
        m_pDoc->SetApp(m_pApp);
        ASSERT_EQ(m_pDoc->OnNewDocument(), 1);
    }
    // Saves, closes and opens the project again: what the file holds.
    void Neu() {
        ASSERT_EQ(m_pApp->DoProjektSpeichern(false), 0);
        m_pDoc.reset();
        CloseApp();
        Oeffne();
    }
    ERBStErklAlternative* Alt() { return m_pApp->GetERBStErklAlternative(); }
    ERBErben* Erwerber(const char* name, const char* vorname) {
        auto* e = new ERBErben(m_pApp->GetProjectBase());
        e->m_Name = name;
        e->m_Vorname = vorname;
        EXPECT_EQ(Alt()->m_objSetERBErben.Append(e), 0);
        return e;
    }
    ERBErben* ErwerberNr(int i) {
        ERBErben* e = nullptr;
        if (Alt()->m_objSetERBErben.Get(e, i) != 0) return nullptr;
        Alt()->m_objSetERBErben.Unget(e);
        return e;
    }
    void Amt(const char* nr, const char* name, const char* kurz = "", const char* format = "") {
        auto* f = new Finanzamt(m_pDb.get());
        f->setFinanzamtsNummer(nr);
        f->SetSteuerNrFormat(format);
        AdressName* n = f->GetOrCreateAdressName();
        n->m_Name1 = name;
        n->m_KurzName = kurz;
        ASSERT_EQ(f->Store(), 0);
        dolmar::Release(n);
    }
    // The user of every modal dialog of type D that opens next.
    template <class D>
    void Als(std::function<void(D&)> user) {
        auto vorher = s_User;
        s_User = [user, vorher](CModalTarget& t) {
            if (auto* d = dynamic_cast<D*>(&t))
                user(*d);
            else if (vorher)
                vorher(t);
        };
    }

    std::unique_ptr<CQuemSt1Document> m_pDoc;
    std::vector<std::string>& m_Meldungen = m_Ui.m_Shown;
    static inline std::function<void(CModalTarget&)> s_User;
};
