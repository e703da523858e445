// The main return form with the module behind it, headless: a declaration of a given date and
// form version in a file of its own, the form opened on a page, typing and clicking as the Qt
// layer sends them.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "QuemFixture.h"
#include "QuemFormIds.h"
#include "QuemSt1FormView.h"
#include "ambrel/FormFile.h"

inline constexpr const char* kV2012 = "3.7.91.0";  // the 2012 form version: MatchVersion 0
inline constexpr const char* kV2009 = "3.0.0.0";   // older than the 2012 forms: MatchVersion below 0

class QuemSt1Test : public QuemTest {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
    }
    void TearDown() override {
        m_pView.reset();
        m_pDoc.reset();
        QuemTest::TearDown();
    }
    // A declaration of `datum` in form version `version`, in a file of its own (each case of a
    // table starts from an empty client).
    ERBStErklAlternative* Erklaerung(const PtDate& datum, const char* version = kV2012) {
        m_pView.reset();
        m_pDoc.reset();
        CloseApp();
        CloseDb();
        std::filesystem::remove(m_Path);
        OpenDb();
        Mandant* m = dolmar::CreateMandant(m_pDb.get(), 4711, "Muster");
        if (m) m->Release();
        ERBMainApp* app = Activated();
        ERBStErklAlternative* alt = app->GetERBStErklAlternative();
        EXPECT_NE(alt, nullptr);
        alt->m_Besteuerungszeitpunkt = datum;
        alt->m_Version = version;
        return alt;
    }
    // Opens the form on page `seite`.
    CQuemSt1FormView& Oeffne(int seite = 1) {
        m_pView.reset();
        m_pDoc = std::make_unique<CQuemSt1Document>();
        m_pDoc->SetApp(m_pApp);
        EXPECT_EQ(m_pDoc->OnNewDocument(), 1);
        m_pView = std::make_unique<CQuemSt1FormView>();
        m_pView->SetDocument(m_pDoc.get());
        EXPECT_TRUE(m_pView->OnInitialUpdate()) << m_pView->GetFormError();
        if (seite != 1) m_pView->OnCommand(CQuemSt1Document::kSeite1 + static_cast<unsigned>(seite) - 1);
        return *m_pView;
    }
    // The user types `text` into `id` and leaves the field.
    void Tippe(int id, const std::string& text) {
        m_pView->SetFormItemText(id, text);
        m_pView->OnEditChange(id);
        m_pView->OnFeldVerlassen(id);
    }
    void Klicke(int id) { m_pView->ClickItem(id); }
    std::string Text(int id) { return m_pView->GetFormItemText(id); }
    int Marke(int id) { return m_pView->GetFormItemCheck(id); }
    ERBStErklAlternative* Alt() { return m_pApp->GetERBStErklAlternative(); }
    ERBSt1* St1() { return m_pApp->GetERBSt1(); }

    std::unique_ptr<CQuemSt1Document> m_pDoc;
    std::unique_ptr<CQuemSt1FormView> m_pView;
    std::vector<std::string>& m_Meldungen = m_Ui.m_Shown;  // every message shown
};
