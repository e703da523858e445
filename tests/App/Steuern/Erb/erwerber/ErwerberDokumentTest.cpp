// The acquirer document: the form version by taxation date and program version, the page
// commands, one print instance per acquirer (with the acquirer shown unchanged afterwards), and
// the store of project year, alternative and acquirer as one transaction with its failure.
#include <filesystem>

#include "ERBErben.h"
#include "FaultyStorage.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemErwerberDocument.h"
#include "QuemFixture.h"
#include "Tabellentest.h"

namespace {

// Drives the document without a window. A test sets taxation date and program version on the
// activated project's alternative, appends acquirers to it, and only then opens the document,
// whose form follows from those two values.
class ErwerberDokumentTest : public QuemTest {
protected:
    // The document holds the app given to it by SetApp, so it is released before the base fixture
    // tears down.
    void TearDown() override {
        m_pDoc.reset();
        QuemTest::TearDown();
    }
    ERBStErklAlternative* Erklaerung(const PtDate& datum, const char* version) {
        ERBStErklAlternative* alt = Activated()->GetERBStErklAlternative();
        EXPECT_NE(alt, nullptr);
        alt->m_Besteuerungszeitpunkt = datum;
        alt->m_Version = version;
        return alt;
    }
    // The order of calls matters: acquirers are appended to the set, and their position there is
    // the print instance the tests ask for.
    ERBErben* Erwerber(ERBStErklAlternative* alt, const char* name, const char* vorname) {
        auto* e = new ERBErben(m_pApp->GetProjectBase());
        e->m_Name = name;
        e->m_Vorname = vorname;
        EXPECT_EQ(alt->m_objSetERBErben.Append(e), 0);
        return e;
    }
    // The document takes its acquirer from the app, so SetAktErwerber has to come before
    // OnNewDocument; nullptr opens it without one. A second call destroys the earlier document,
    // and references returned before are then dangling.
    CQuemErwerberDocument& Oeffne(ERBErben* erbe) {
        m_pApp->SetAktErwerber(erbe);
        m_pDoc = std::make_unique<CQuemErwerberDocument>();
        m_pDoc->SetApp(m_pApp);
        EXPECT_EQ(m_pDoc->OnNewDocument(), 1);
        return *m_pDoc;
    }
    std::unique_ptr<CQuemErwerberDocument> m_pDoc;
};

// The thresholds: 2012 forms from 3.7.91.0, 2016 forms from 3.11.0.0 (the 7/2016 list,
// 4.0.80.0, does not change the annex: all three of document, view and printing read the 2016
// list, so a version between the two names the same pages everywhere).
struct FormFall {
    // Becomes the suffix of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    PtDate datum;
    const char* version;
    ErwerberForm form;
    const char* seite2;  // key of the page switch to page 2
    const char* druck1;  // print page 1
    const char* datei;
};
const FormFall kFormen[] = {
    {"AltesRecht", PtDate(2008, 12, 31), "4.0.80.0", ErwerberForm::Alt, "ERWERB_2,2", "erwerb_1,1", "*erwerb_1.RRC"},
    {"OhneVersion", PtDate(2009, 1, 1), "", ErwerberForm::Erwerber09, "ERWERBER09_2,2", "ERWERBER09_1,1", "*ERWERBER09_1.RRC"},
    {"Vor2012", PtDate(2009, 1, 1), "3.0.0.0", ErwerberForm::Erwerber09, "ERWERBER09_2,2", "ERWERBER09_1,1", "*ERWERBER09_1.RRC"},
    {"Form2012", PtDate(2013, 5, 1), "3.7.91.0", ErwerberForm::Erwerber12, "ERWERBER12_2,2", "ERWERBER12_1,1", "*ERWERBER12_1.RRC"},
    {"Zwischen2016Und7_2016", PtDate(2016, 3, 1), "3.12.0.0", ErwerberForm::Erwerber16, "ERWERBER16_2,2", "ERWERBER16_1,1",
     "*ERWERBER16_1.RRC"},
    {"LeeresDatum7_2016", PtDate(), "4.0.80.0", ErwerberForm::Erwerber16, "ERWERBER16_2,2", "ERWERBER16_1,1", "*ERWERBER16_1.RRC"},
};
class ErwerberFormTest : public ErwerberDokumentTest, public ::testing::WithParamInterface<FormFall> {};

KV_TEST_P(ErwerberFormTest, VersionNamesTheSamePagesForScreenAndPrint) {
    const FormFall& f = GetParam();
    ERBStErklAlternative* alt = Erklaerung(f.datum, f.version);
    auto& doc = Oeffne(Erwerber(alt, "Muster", "Anna"));
    EXPECT_EQ(doc.GetForm(), f.form);
    EXPECT_STREQ(QuemErwerberFormFile(doc.GetForm()), f.datei);
    EXPECT_TRUE(doc.OnCommand(CQuemErwerberDocument::kSeite2));
    EXPECT_EQ(doc.GetLastPageKey(), f.seite2);
    EXPECT_EQ(doc.m_nAktSeite, 2);
    // The second switch to the page shown does nothing; page 1 again turns back.
    doc.OnCommand(CQuemErwerberDocument::kSeite2);
    EXPECT_EQ(doc.GetLastPageKey(), f.seite2);
    doc.OnCommand(CQuemErwerberDocument::kSeite1);
    EXPECT_EQ(doc.m_nAktSeite, 1);
    // An id that is no command of the document is reported as not handled.
    EXPECT_FALSE(doc.OnCommand(10904));
    // Instance and page count from 0, so 0 and 0 mean page 1 of the first acquirer.
    doc.m_nDruckInstanz = 0;
    doc.m_nDruckSeite = 0;
    EXPECT_EQ(doc.PrtSetupPage(), 1);
    EXPECT_EQ(doc.GetLastPageKey(), f.druck1);
}
KV_INSTANTIATE_TEST_SUITE_P(Formen, ErwerberFormTest, kvtest::ValuesIn(kFormen), [](const auto& i) { return std::string(i.param.name); });

TEST_F(ErwerberDokumentTest, OnePrintInstancePerAcquirerAndTheShownOneStays) {
    ERBStErklAlternative* alt = Erklaerung(PtDate(2017, 2, 1), "4.0.80.0");
    auto& doc = Oeffne(nullptr);
    CNPageInfo leer;
    doc.GetDocPageInfo(leer);
    EXPECT_TRUE(leer.m_Eintraege.empty());
    EXPECT_EQ(doc.PrtSetupPage(), 0);  // no acquirer: nothing to print

    ERBErben* anna = Erwerber(alt, "Muster", "Anna");
    Erwerber(alt, "Neumann", "");
    ERBErben* carl = Erwerber(alt, "Muster", "Carl");
    // Replaces the document opened without an acquirer; doc must not be used from here on.
    auto& doc2 = Oeffne(anna);
    CNPageInfo info;
    doc2.GetDocPageInfo(info);
    // Entries follow the order of appending, and an empty first name leaves out the comma.
    EXPECT_EQ(info.m_Eintraege, (std::vector<std::string>{"Muster, Anna", "Neumann", "Muster, Carl"}));
    // Instance 2 is the third acquirer, Carl, and page 1 is the second page, hence the key ending
    // in 2,2. His number counts from 1 and is therefore 3.
    doc2.m_nDruckInstanz = 2;
    doc2.m_nDruckSeite = 1;
    EXPECT_EQ(doc2.PrtSetupPage(), 1);
    EXPECT_EQ(doc2.GetLastPageKey(), "ERWERBER16_2,2");
    EXPECT_EQ(carl->m_nErwerberNr, 3);
    EXPECT_EQ(doc2.GetERBErben(), anna);
    // Three acquirers have the instances 0 to 2, so 3 is past the end: nothing is printed and Anna
    // stays the one shown.
    doc2.m_nDruckInstanz = 3;
    EXPECT_EQ(doc2.PrtSetupPage(), 0);
    EXPECT_EQ(doc2.GetERBErben(), anna);
}

TEST_F(ErwerberDokumentTest, FailedStoreKeepsTheDocumentOpenAndModified) {
    // Set up before the database is closed and opened again, so that the file is opened with the
    // fault injection in place.
    kvtest::ScopedFaultyStorage faults;
    CloseDb();
    OpenDb();
    ERBStErklAlternative* alt = Erklaerung(PtDate(2017, 2, 1), "4.0.80.0");
    ERBErben* anna = Erwerber(alt, "Muster", "Anna");
    // A first store without faults gives the file a valid state, against which the size is
    // compared after the failed commit.
    ASSERT_EQ(alt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    const auto groesse = std::filesystem::file_size(m_Path);
    auto& doc = Oeffne(anna);
    anna->m_Name = "Muster-Neu";
    // The name was set directly on the object, so the document has to be told. Unmodified,
    // SaveModified would return true without storing and the fault would never be reached.
    doc.UserModified(1);
    // With kAlways the commits keep failing until faults.Clear().
    faults.Fail(kvtest::StorageOp::kCommit, kOdbIoError, 0, kvtest::StorageFaults::kAlways);
    m_Ui.m_Shown.clear();
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("Die Anlage Erwerber konnte nicht gespeichert werden"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(m_Path), groesse);
    faults.Clear();
    // The same document is saved again without a new edit: the failure must have kept both the
    // changed name and the modified flag.
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_FALSE(doc.IsModified());
    // Reopened: the acquirer with its new name.
    m_pDoc.reset();
    // Cleared together with closing app and database, so that the name checked below comes from
    // the file and not from objects still in memory.
    GetGlobalStoreList()->Clear();
    CloseApp();
    CloseDb();
    OpenDb();
    ERBStErklAlternative* wieder = Activated()->GetERBStErklAlternative();
    ASSERT_NE(wieder, nullptr);
    auto e = wieder->m_objSetERBErben.Fetch(0);
    ASSERT_TRUE(e);
    EXPECT_STREQ(e->m_Name.StrGet(), "Muster-Neu");
}

TEST_F(ErwerberDokumentTest, WithoutAcquirerNothingIsStoredAndClosingSaysWhy) {
    Erklaerung(PtDate(2017, 2, 1), "4.0.80.0");
    auto& doc = Oeffne(nullptr);
    // Here 0 means failure, and GetStoreError gives the reason.
    EXPECT_EQ(doc.OnStoreObject(), 0);
    EXPECT_EQ(doc.GetStoreError(), "Es ist kein Erwerber geöffnet.");
    EXPECT_TRUE(doc.SaveModified());  // not modified: nothing to store
}

}  // namespace
