// The acquirer form of one acquirer ("Muster, Anna") over the module and a temporary client
// database: open on a page, closed as the window closes it (the document stores what is marked
// modified), and the file opened again by a new module object. A scripted user acts on each
// modal dialog the form opens.
#pragma once
#include <functional>
#include <memory>

#include "ERBErben.h"
#include "Programmlauf.h"
#include "QuemErwerberFormView.h"
#include "QuemFixture.h"

class ErwerberFixture : public QuemTest {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
        s_User = nullptr;
        m_Ui.m_OnModal = [](CModalTarget& t) {
            if (s_User) s_User(t);
        };
        m_pAlt = Activated()->GetERBStErklAlternative();
        ASSERT_NE(m_pAlt, nullptr);
        m_pAlt->m_Besteuerungszeitpunkt = PtDate(2017, 2, 1);
        m_pAlt->m_Version = "4.0.80.0";
        m_pErbe = new ERBErben(m_pApp->GetProjectBase());
        m_pErbe->m_Name = "Muster";
        m_pErbe->m_Vorname = "Anna";
        m_pErbe->m_nZaehler = 1;
        m_pErbe->m_nNenner = 1;
        ASSERT_EQ(m_pAlt->m_objSetERBErben.Append(m_pErbe), 0);
    }
    void TearDown() override {
        s_User = nullptr;
        m_Ui.m_OnModal = nullptr;
        m_pView.reset();
        m_pDoc.reset();
        QuemTest::TearDown();
    }
    // The project saved as it stands.
    void Speichere() {
        ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    }
    // The acquirer's form, turned to `seite`.
    CQuemErwerberFormView& Oeffne(int seite = 2) {
        m_pView.reset();
        m_pApp->SetAktErwerber(m_pErbe);
        m_pDoc = std::make_unique<CQuemErwerberDocument>();
        m_pDoc->SetApp(m_pApp);
        EXPECT_EQ(m_pDoc->OnNewDocument(), 1);
        m_pView = std::make_unique<CQuemErwerberFormView>();
        m_pView->SetDocument(m_pDoc.get());
        EXPECT_TRUE(m_pView->OnInitialUpdate()) << m_pView->GetFormError();
        if (seite == 2) {
            EXPECT_TRUE(m_pView->OnCommand(CQuemErwerberDocument::kSeite2));
        }
        return *m_pView;
    }
    // A button of the form pressed, `user` acting on the dialogs it opens.
    void Knopf(unsigned id, std::function<void(CModalTarget&)> user) {
        s_User = std::move(user);
        m_pView->ClickItem(static_cast<int>(id));
        s_User = nullptr;
    }
    // The window closes: a modified document stores; true when it may close.
    bool Schliesse() {
        const bool ok = m_pDoc->SaveModified();
        m_pView.reset();
        m_pDoc.reset();
        return ok;
    }
    // The file opened again by a new module object: its first acquirer.
    auto WiederGeoeffnet() {
        m_pView.reset();
        m_pDoc.reset();
        GetGlobalStoreList()->Clear();
        CloseApp();
        CloseDb();
        OpenDb();
        m_pAlt = Activated()->GetERBStErklAlternative();
        m_pErbe = nullptr;
        EXPECT_NE(m_pAlt, nullptr);
        return m_pAlt->m_objSetERBErben.Fetch(0);
    }
    std::string Datei() { return kvtest::LiesDatei(m_Path); }

    ERBStErklAlternative* m_pAlt = nullptr;
    ERBErben* m_pErbe = nullptr;
    std::unique_ptr<CQuemErwerberDocument> m_pDoc;
    std::unique_ptr<CQuemErwerberFormView> m_pView;
    static inline std::function<void(CModalTarget&)> s_User;
};
