// Storing the acquirer form through a storage that fails on demand: the project year, the
// alternative and the acquirer are written in one transaction. Stored, the other open forms hear
// of it and the form counts as saved; any step failing (the transaction's start, the write of
// the project year, of the alternative or of the acquirer, the commit) writes nothing, keeps the
// form open and modified, says why, and a later save succeeds.
#include <fstream>
#include <iterator>

#include "ERBErben.h"
#include "FaultyStorage.h"
#include "QuemErwerberFormView.h"
#include "QuemFixture.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"
#include "tolvane/SteuernStoreList.h"

namespace {
namespace F = FormIds::ERWERBER16_1;

class ErwerberSpeichernTest : public QuemTest {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
        // Every database opened from here on goes through the faulty storage.
        m_pFaults = std::make_unique<kvtest::ScopedFaultyStorage>();
        CloseDb();
        OpenDb();
        m_pAlt = Activated()->GetERBStErklAlternative();
        ASSERT_NE(m_pAlt, nullptr);
        m_pAlt->m_Besteuerungszeitpunkt = PtDate(2017, 2, 1);
        m_pAlt->m_Version = "4.0.80.0";
        m_pAnna = Erwerber("Muster", "Anna");
        m_pBernd = Erwerber("Neumann", "Bernd");
        ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        Oeffne(m_pAnna, m_Anna);
        Oeffne(m_pBernd, m_Bernd);
    }
    void TearDown() override {
        for (Form* f : {&m_Anna, &m_Bernd}) {
            f->view.reset();
            f->doc.reset();
        }
        GetGlobalStoreList()->Clear();
        CloseApp();
        CloseDb();
        m_pFaults.reset();
        QuemTest::TearDown();
    }
    struct Form {
        std::unique_ptr<CQuemErwerberDocument> doc;
        std::unique_ptr<CQuemErwerberFormView> view;
    };
    ERBErben* Erwerber(const char* name, const char* vorname) {
        auto* e = new ERBErben(m_pApp->GetProjectBase());
        e->m_Name = name;
        e->m_Vorname = vorname;
        EXPECT_EQ(m_pAlt->m_objSetERBErben.Append(e), 0);
        return e;
    }
    void Oeffne(ERBErben* e, Form& f) {
        m_pApp->SetAktErwerber(e);
        f.doc = std::make_unique<CQuemErwerberDocument>();
        f.doc->SetApp(m_pApp);
        ASSERT_EQ(f.doc->OnNewDocument(), 1);
        f.view = std::make_unique<CQuemErwerberFormView>();
        f.view->SetDocument(f.doc.get());
        ASSERT_TRUE(f.view->OnInitialUpdate()) << f.view->GetFormError();
    }
    // Anna's claim typed on her form, and the alternative's file number: all three records change.
    void Tippe(const char* betrag, const char* aktenzeichen) {
        m_Anna.view->SetFormItemText(F::Zugewinnausgleich, betrag);
        m_Anna.view->SetFormItemText(F::Aktenzeichen, aktenzeichen);
        m_Anna.view->OnEditChange(F::Zugewinnausgleich);
    }
    // The bytes of the file: a save that fails leaves them as they were.
    std::string Inhalt() {
        std::ifstream in(m_Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The values of the file: the forms closed, the module and the file opened again.
    struct Gespeichert {
        double anspruch;
        std::string aktenzeichen;
    };
    Gespeichert WiederGeoeffnet() {
        for (Form* f : {&m_Anna, &m_Bernd}) {
            f->view.reset();
            f->doc.reset();
        }
        GetGlobalStoreList()->Clear();
        CloseApp();
        CloseDb();
        OpenDb();
        Gespeichert g{-1, "?"};
        ERBStErklAlternative* alt = Activated()->GetERBStErklAlternative();
        if (!alt) return g;
        g.aktenzeichen = alt->m_Aktenzeichen.Str();
        if (auto e = alt->m_objSetERBErben.Fetch(0)) g.anspruch = e->m_Zugewinnausgleich;
        return g;
    }

    std::unique_ptr<kvtest::ScopedFaultyStorage> m_pFaults;
    ERBStErklAlternative* m_pAlt = nullptr;
    ERBErben *m_pAnna = nullptr, *m_pBernd = nullptr;
    Form m_Anna, m_Bernd;
};

TEST_F(ErwerberSpeichernTest, StoredTheOtherFormsHearOfItAndTheFormCountsAsSaved) {
    Tippe("2.000", "ErbSt 1/17");
    // Bernd's record changed elsewhere (a dialog): his open form shows it after Anna's save.
    m_pBernd->m_Zugewinnausgleich = 777;
    const int schreiben = m_pFaults->Faults().Calls(kvtest::StorageOp::kWrite);
    ASSERT_TRUE(m_Anna.doc->SaveModified());
    EXPECT_FALSE(m_Anna.doc->IsModified());
    EXPECT_GE(m_pFaults->Faults().Calls(kvtest::StorageOp::kWrite) - schreiben, 3);  // year, alternative, acquirer
    EXPECT_EQ(m_Bernd.view->GetFormItemText(F::Zugewinnausgleich), "777,00");
    const Gespeichert g = WiederGeoeffnet();
    EXPECT_DOUBLE_EQ(g.anspruch, 2000);
    EXPECT_EQ(g.aktenzeichen, "ErbSt 1/17");
}

// Which call fails: the start of the transaction, a write of the save (written in the order the
// store queues them: project year, alternative, acquirer; so the first, the second and the last
// write), the commit.
struct FehlerFall {
    const char* name;
    kvtest::StorageOp op;
    int schreibvorgang;  // for writes: 0 the first, -1 the last of the save
};
const FehlerFall kFehler[] = {
    {"Beginn", kvtest::StorageOp::kBegin, 0},      {"Projektjahr", kvtest::StorageOp::kWrite, 0},
    {"Alternative", kvtest::StorageOp::kWrite, 1}, {"Erwerber", kvtest::StorageOp::kWrite, -1},
    {"Abschluss", kvtest::StorageOp::kCommit, 0},
};
class ErwerberSpeicherFehlerTest : public ErwerberSpeichernTest, public ::testing::WithParamInterface<FehlerFall> {};

KV_TEST_P(ErwerberSpeicherFehlerTest, FailedStepWritesNothingAndKeepsTheFormOpen) {
    const FehlerFall& f = GetParam();
    // A save of the same change counts the writes; then the real one, with the fault.
    Tippe("1.000", "ErbSt 0/17");
    int schreiben = m_pFaults->Faults().Calls(kvtest::StorageOp::kWrite);
    ASSERT_TRUE(m_Anna.doc->SaveModified());
    schreiben = m_pFaults->Faults().Calls(kvtest::StorageOp::kWrite) - schreiben;
    ASSERT_GE(schreiben, 3);
    const std::string vorher = Inhalt();
    Tippe("2.000", "ErbSt 1/17");
    const int skip = f.op != kvtest::StorageOp::kWrite ? 0 : f.schreibvorgang < 0 ? schreiben - 1 : f.schreibvorgang;
    m_pFaults->Fail(f.op, kOdbIoError, skip, 1);
    m_Ui.m_Shown.clear();
    EXPECT_FALSE(m_Anna.doc->SaveModified());
    EXPECT_EQ(m_pFaults->Faults().Failures(), 1);
    EXPECT_TRUE(m_Anna.doc->IsModified());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("Die Anlage Erwerber konnte nicht gespeichert werden"), std::string::npos);
    EXPECT_NE(m_Ui.m_Shown[0].find("Ihre Eingaben bleiben erhalten"), std::string::npos);
    // Nothing of the three reached the file; the form keeps what was typed.
    EXPECT_TRUE(Inhalt() == vorher);
    EXPECT_EQ(m_Anna.view->GetFormItemText(F::Zugewinnausgleich), "2.000");
    // The user saves again later: all of it.
    m_pFaults->Clear();
    ASSERT_TRUE(m_Anna.doc->SaveModified());
    EXPECT_FALSE(m_Anna.doc->IsModified());
    EXPECT_FALSE(Inhalt() == vorher);
    const Gespeichert g = WiederGeoeffnet();
    EXPECT_DOUBLE_EQ(g.anspruch, 2000);
    EXPECT_EQ(g.aktenzeichen, "ErbSt 1/17");
}
KV_INSTANTIATE_TEST_SUITE_P(Schritte, ErwerberSpeicherFehlerTest, kvtest::ValuesIn(kFehler),
                            [](const auto& i) { return std::string(i.param.name); });

// The user answers the question with "Ja": the store runs again, and succeeds once the storage
// works again.
TEST_F(ErwerberSpeichernTest, ClosingAsksAndStoresAgainOnYes) {
    Tippe("3.000", "ErbSt 3/17");
    m_pFaults->Fail(kvtest::StorageOp::kCommit, kOdbIoError, 0, 1);
    m_Ui.m_Shown.clear();
    m_Ui.m_Answers = {IDYES};
    EXPECT_TRUE(m_Anna.doc->SaveModified());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("Jetzt noch einmal speichern?"), std::string::npos);
    EXPECT_FALSE(m_Anna.doc->IsModified());
    const Gespeichert g = WiederGeoeffnet();
    EXPECT_DOUBLE_EQ(g.anspruch, 3000);
}

}  // namespace
