// The bases under every form of the module, without a declaration: the record-stepping view
// passes its commands to its document and shows the record the document then holds, and a
// document closes an open annex by its frame's name.
#include <gtest/gtest.h>

#include "ERBMainApp.h"
#include "QuemFormBasis.h"
#include "QuemFormIds.h"

namespace {
namespace N = FormIds::ERBNALT;

// A document of five records; each command is noted, and each answers as the test says.
class Satzdokument : public CTDocument {
public:
    int OnSeekObject(long offset, int mode) override {
        m_Suchen.push_back({offset, mode});
        if (!m_bGelingt) return 0;
        const long ziel = mode == 0 ? offset : mode == 2 ? 4 + offset : m_nSatz + offset;
        m_nSatz = std::clamp(ziel, 0L, 4L);
        return 1;
    }
    int OnDeleteObject() override {
        ++m_nGeloescht;
        return m_bGelingt ? 1 : 0;
    }
    int OnStoreObject() override {
        ++m_nGespeichert;
        return 0;
    }
    void OnCloseDocument() override { ++m_nGeschlossen; }

    std::vector<std::pair<long, int>> m_Suchen;
    long m_nSatz = 0;
    int m_nGeloescht = 0, m_nGespeichert = 0, m_nGeschlossen = 0;
    bool m_bGelingt = true;
};

// The name field shows the number of the document's record; saving refuses a letter.
class Satzansicht : public CQuemFVBasis {
public:
    Satzansicht() : CQuemFVBasis(N::kFormFile) {}
    void DoDataExchange(CDataExchange* pDX) override {
        auto* doc = dynamic_cast<Satzdokument*>(GetDocument());
        if (!doc) return;
        if (!pDX->m_bSaveAndValidate) {
            SetFormItemText(N::Name, "Satz " + std::to_string(doc->m_nSatz + 1));
        } else if (GetFormItemText(N::Name).find('x') != std::string::npos) {
            pDX->Fail(N::Name, "Kein x");
        }
    }
};

class QuemFormBasisTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiService::Set(&m_Ui);
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
        m_View.SetDocument(&m_Doc);
        ASSERT_TRUE(m_View.OnInitialUpdate()) << m_View.GetFormError();
    }
    void TearDown() override { UiService::Set(nullptr); }
    std::string Gezeigt() { return m_View.GetFormItemText(N::Name); }

    ScriptedUi m_Ui;
    Satzdokument m_Doc;
    Satzansicht m_View;
};

TEST_F(QuemFormBasisTest, SteppingAsksTheDocumentAndShowsItsRecord) {
    struct {
        const char* name;
        void (CQuemFVBasis::*schritt)();
        bool gelingt;
        std::pair<long, int> frage;  // offset and mode the document is asked with
        const char* gezeigt;         // from record 3 ("Satz 3")
    } faelle[] = {
        {"erster", &CQuemFVBasis::OnFirst, true, {0, 0}, "Satz 1"},
        {"letzter", &CQuemFVBasis::OnLast, true, {0, 2}, "Satz 5"},
        {"nächster", &CQuemFVBasis::OnNext, true, {1, 1}, "Satz 4"},
        {"voriger", &CQuemFVBasis::OnPrevious, true, {-1, 1}, "Satz 2"},
        // Nothing moved: the form keeps what the user sees.
        {"nächster ohne Satz", &CQuemFVBasis::OnNext, false, {1, 1}, "Satz 3 geändert"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        m_Doc.m_nSatz = 2;
        m_Doc.m_Suchen.clear();
        m_Doc.m_bGelingt = f.gelingt;
        m_View.SetFormItemText(N::Name, "Satz 3 geändert");
        (m_View.*f.schritt)();
        ASSERT_EQ(m_Doc.m_Suchen.size(), 1u);
        EXPECT_EQ(m_Doc.m_Suchen[0], f.frage);
        EXPECT_EQ(Gezeigt(), f.gezeigt);
    }
}

TEST_F(QuemFormBasisTest, DeleteStoreAndKeysGoToTheDocument) {
    // Delete: the record the document then holds shows; a refused delete leaves the form.
    m_Doc.m_nSatz = 3;
    m_View.OnDelete();
    EXPECT_EQ(m_Doc.m_nGeloescht, 1);
    EXPECT_EQ(Gezeigt(), "Satz 4");
    m_Doc.m_bGelingt = false;
    m_View.SetFormItemText(N::Name, "getippt");
    m_View.OnDelete();
    EXPECT_EQ(Gezeigt(), "getippt");
    // Store: only when the form's values are valid.
    m_View.SetFormItemText(N::Name, "x");
    m_View.OnStore();
    EXPECT_EQ(m_Doc.m_nGespeichert, 0);
    m_View.SetFormItemText(N::Name, "gut");
    m_View.OnStore();
    EXPECT_EQ(m_Doc.m_nGespeichert, 1);
    // The save key stores; the choice key redisplays; other keys are the base's.
    CNActionKeyDesc speichern{static_cast<int>(quem::kBefehlSpeichern), {}};
    EXPECT_EQ(m_View.DoAction("", "", &speichern), 1);
    EXPECT_EQ(m_Doc.m_nGespeichert, 2);
    // ... and, like the command, not while an entry is refused.
    m_View.SetFormItemText(N::Name, "x");
    EXPECT_EQ(m_View.DoAction("", "", &speichern), 1);
    EXPECT_EQ(m_Doc.m_nGespeichert, 2);
    m_View.SetFormItemText(N::Name, "gut");
    m_Doc.m_nSatz = 0;
    CNActionKeyDesc auswahl{static_cast<int>(quem::kBefehlAuswahl), {}};
    EXPECT_EQ(m_View.DoAction("", "", &auswahl), 1);
    EXPECT_EQ(Gezeigt(), "Satz 1");
    CNActionKeyDesc andere{4711, {}};
    EXPECT_EQ(m_View.DoAction("", "", &andere), 0);
    EXPECT_EQ(m_Doc.m_nGespeichert, 2);
}

TEST_F(QuemFormBasisTest, CloseAnlageClosesTheFirstFrameOfThatNameWithADocument) {
    Satzdokument erste, zweite;
    Satzansicht ansicht1, ansicht2;
    ansicht1.SetDocument(&erste);
    ansicht2.SetDocument(&zweite);
    CNMDIChildWnd ohneDokument("anlent"), rahmen1("anlent"), rahmen2("anlent"), anderer("anlbv");
    rahmen1.SetView(&ansicht1);
    rahmen2.SetView(&ansicht2);
    CQuemDocument doc;
    EXPECT_EQ(doc.CloseAnlage("anlent"), 1);
    EXPECT_EQ(erste.m_nGeschlossen, 1);
    EXPECT_EQ(zweite.m_nGeschlossen, 0);
    EXPECT_EQ(doc.CloseAnlage("anlkap"), 0);  // none open of that name
    EXPECT_EQ(erste.m_nGeschlossen + zweite.m_nGeschlossen, 1);
}
}  // namespace
