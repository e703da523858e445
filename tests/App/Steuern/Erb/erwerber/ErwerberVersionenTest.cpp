// The four versions of the acquirer form through the view: taxation date and program version
// give the form file; the page names of the screen and of printing are pages of that file; the
// page switch turns twice; the page-jump entries hit their fields; each file holds the fields
// the view binds, on their page.
#include "ERBErben.h"
#include "QuemErwerberFormView.h"
#include "QuemFixture.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"

namespace {
namespace F = FormIds::ERWERBER16_1;

// The thresholds: 2012 forms from 3.7.91.0, 2016 forms from 3.11.0.0; the 7/2016 list (4.0.80.0)
// does not change the annex.
struct VersionFall {
    const char* name;
    PtDate datum;
    const char* version;
    const char* datei;
    const char* seite2;  // the screen key of page 2
    const char* druck2;  // the print key of page 2
    int bemerkungen, schenkungen;
    bool sonstigeAufSeite1;
};
const VersionFall kVersionen[] = {
    {"AltesRecht", PtDate(2008, 12, 31), "4.0.80.0", "*erwerb_1.RRC", "ERWERB_2,2", "erwerb_2,2", 3, 4, true},
    {"NeuesRechtOhneVersion", PtDate(2009, 1, 1), "", "*ERWERBER09_1.RRC", "ERWERBER09_2,2", "ERWERBER09_2,2", 4, 4, true},
    {"Vor2012", PtDate(2009, 1, 1), "3.0.0.0", "*ERWERBER09_1.RRC", "ERWERBER09_2,2", "ERWERBER09_2,2", 4, 4, true},
    {"Form2012", PtDate(2013, 5, 1), "3.7.91.0", "*ERWERBER12_1.RRC", "ERWERBER12_2,2", "ERWERBER12_2,2", 7, 3, false},
    {"Zwischen2016Und7_2016", PtDate(2016, 3, 1), "3.12.0.0", "*ERWERBER16_1.RRC", "ERWERBER16_2,2", "ERWERBER16_2,2", 7, 3, false},
    {"LeeresDatum7_2016", PtDate(), "4.0.80.0", "*ERWERBER16_1.RRC", "ERWERBER16_2,2", "ERWERBER16_2,2", 7, 3, false},
};

class ErwerberVersionTest : public QuemTest, public ::testing::WithParamInterface<VersionFall> {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
        const VersionFall& f = GetParam();
        ERBStErklAlternative* alt = Activated()->GetERBStErklAlternative();
        ASSERT_NE(alt, nullptr);
        alt->m_Besteuerungszeitpunkt = f.datum;
        alt->m_Version = f.version;
        auto* e = new ERBErben(m_pApp->GetProjectBase());
        e->m_Name = "Muster";
        ASSERT_EQ(alt->m_objSetERBErben.Append(e), 0);
        m_pApp->SetAktErwerber(e);
        m_pDoc = std::make_unique<CQuemErwerberDocument>();
        m_pDoc->SetApp(m_pApp);
        ASSERT_EQ(m_pDoc->OnNewDocument(), 1);
        m_pView = std::make_unique<CQuemErwerberFormView>();
        m_pView->SetDocument(m_pDoc.get());
        ASSERT_TRUE(m_pView->OnInitialUpdate()) << m_pView->GetFormError();
    }
    void TearDown() override {
        m_pView.reset();
        m_pDoc.reset();
        QuemTest::TearDown();
    }
    std::unique_ptr<CQuemErwerberDocument> m_pDoc;
    std::unique_ptr<CQuemErwerberFormView> m_pView;
};

KV_TEST_P(ErwerberVersionTest, PagesOfScreenAndPrintAreInTheFormFile) {
    const VersionFall& f = GetParam();
    CQuemErwerberFormView& v = *m_pView;
    EXPECT_EQ(v.GetFormFileName(), f.datei);
    EXPECT_EQ(v.GetPageCount(), 2);
    EXPECT_TRUE(v.OnCommand(CQuemErwerberDocument::kSeite2));
    EXPECT_EQ(m_pDoc->GetLastPageKey(), f.seite2);
    EXPECT_EQ(v.GetPage(), 2);
    v.OnCommand(CQuemErwerberDocument::kSeite1);
    EXPECT_EQ(v.GetPage(), 1);
    m_pDoc->m_nDruckInstanz = 0;
    m_pDoc->m_nDruckSeite = 1;
    EXPECT_EQ(m_pDoc->PrtSetupPage(), 1);
    EXPECT_EQ(m_pDoc->GetLastPageKey(), f.druck2);
    EXPECT_EQ(v.GetPage(), 2);  // the print name found its page in the file
}

KV_TEST_P(ErwerberVersionTest, PageJumpEntriesHitTheirFields) {
    ASSERT_EQ(QuemErwerberSprungliste().size(), 6u);
    // Backwards, so that every entry turns the page or stays on it.
    const auto& liste = QuemErwerberSprungliste();
    for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
        EXPECT_TRUE(m_pView->Springe(*it)) << it->m_Titel;
        EXPECT_EQ(m_pView->GetFocusItem(), it->m_nFeld) << it->m_Titel;
        EXPECT_TRUE(m_pView->IsFormItemVisible(it->m_nFeld)) << it->m_Titel;
    }
}

KV_TEST_P(ErwerberVersionTest, FormFileHoldsTheFieldsOfEachPage) {
    const VersionFall& f = GetParam();
    namespace F09 = FormIds::ERWERBER09_1;
    auto aufSeite = [&](int id, int seite) {
        for (const auto& item : m_pView->Items())
            if (item->GetItemID() == id && item->GetPage() == seite) return true;
        return false;
    };
    for (int id : {F::Finanzamt,         F::Aktenzeichen, F::Besteuerungszeitpunkt, F::Name,           F::Steuernummer, F::Strasse,
                   F::Verwandtschaft,    F::LfdNr,        F::Geldinstitut,          F::Kontoinhaber,   F::Zaehler,      F::Nenner,
                   F::ZugewinnJa,        F::ZugewinnNein, F::Zugewinnausgleich,     F::SummeAuslERBSt, F::VersorgungJa, F::VersorgungNein,
                   F::Versorgung2Einmal, F::Schuld2Wert,  F::Erbfallkosten1Wert,    F::Last2Wert})
        EXPECT_TRUE(aufSeite(id, 1)) << id;
    for (int id : {F::ErwerbSchulden, F::ErwerbSonstGegenstaende, F::EBVName, F::EBVTelefon, F::EBVKanzlei, F::Bemerkung1, F::VorerwerbJa,
                   F::Schenkung3Wert})
        EXPECT_TRUE(aufSeite(id, 2)) << id;
    const int sonstige = f.sonstigeAufSeite1 ? 1 : 2;
    for (int id : {F::ErwerbVermaechtnis, F::ErwerbPflichtteil, F::ErwerbAnderer}) EXPECT_TRUE(aufSeite(id, sonstige)) << id;
    // The room of the remarks and the gift rows of the version.
    const int bemerkungen[] = {F::Bemerkung1, F::Bemerkung2, F::Bemerkung3, F::Bemerkung4, F::Bemerkung5, F::Bemerkung6, F::Bemerkung7};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(aufSeite(bemerkungen[i], 2), i < f.bemerkungen) << i;
    EXPECT_EQ(aufSeite(F09::Schenkung4Text, 2), f.schenkungen == 4);
    // The newer forms: liability marks and the reversionary inheritance.
    EXPECT_EQ(aufSeite(F::Unbeschraenkt, 1), !f.sonstigeAufSeite1);
    EXPECT_EQ(aufSeite(F::ErwerbNacherbschaft, 2), !f.sonstigeAufSeite1);
}
KV_INSTANTIATE_TEST_SUITE_P(Versionen, ErwerberVersionTest, kvtest::ValuesIn(kVersionen),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
