// The calculation from the module: the command and its work ids store the project, compute the
// current alternative and show the sheet; work id 1032 computes under the 2009 law for that one
// run only; the fee-basis value of the run lands in the client's project year. The sheet and its
// window go when the alternative or the client changes; the document export says when the
// header's alternative cannot be read.
#include <zip.h>

#include <QApplication>
#include <QPointer>
#include <filesystem>
#include <functional>

#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "FaultyStorage.h"
#include "PdfText.h"
#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"
#include "QuemCalcFrame.h"
#include "QuemFixture.h"
#include "dolmar/ProjektGGW.h"

namespace {

bool Zeigt(const std::vector<std::string>& shown, const std::string& teil) {
    for (const auto& s : shown)
        if (s.find(teil) != std::string::npos) return true;
    return false;
}

TEST_F(QuemTest, CalculationCommandComputesTheCurrentAlternative) {
    ERBMainApp* app = Activated();
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    alt->m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);
    // The estate-cost lump sum by that date, as storing the main return computes it.
    EXPECT_TRUE(quemcalc::SetzeBestattungskosten(*alt, 0).ok());
    quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
    quemcalc::NeueZeile(*alt, alt->m_objSetERBBankguthaben, "Depot", 510300);
    quemcalc::VerteileAlle(*alt);
    m_Ui.m_Shown.clear();
    EXPECT_EQ(app->HandleMainMenu(Client(), nullptr, 44445u), kBefehlAusgefuehrt);
    ASSERT_NE(app->GetCalcDocument(), nullptr);
    // 510.300 − 10.300 − 400.000 = 100.000 at 11 % = 11.000
    EXPECT_TRUE(Zeigt(m_Ui.m_Shown, "Zu entrichtende Erbschaftsteuer"));
    EXPECT_NE(app->GetCalcDocument()->SheetText(true).find("11.000"), std::string::npos);
    std::vector<ProjektGGW*> werte;
    ASSERT_TRUE(dolmar::GetProjektGGWs(app->GetMandantenProjektVj(), werte).ok());
    ASSERT_EQ(werte.size(), 1u);
    EXPECT_EQ(werte[0]->m_nArt, 70);
    for (auto* w : werte) dolmar::Release(w);
}

TEST_F(QuemTest, WorkId1032ComputesUnderThe2009LawForThatRunOnly) {
    ERBMainApp* app = Activated();
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    alt->m_Besteuerungszeitpunkt = PtDate(2008, 6, 30);
    quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
    m_Ui.m_Shown.clear();
    PtStringCSet params;
    app->HandleWorkId(Client(), nullptr, 1032, params);
    EXPECT_TRUE(Zeigt(m_Ui.m_Shown, "Berechnung wurde nach neuem Recht mit alten Freibeträgen durchgeführt"));
    EXPECT_EQ(alt->m_bBerechnungRecht2009, 0);
}

// Outside 2007 and 2008 the 2009 law is no choice (Art. 3 ErbStRG): the work id says why and
// computes nothing, so no 2025 sheet says it was computed with the old allowances.
TEST_F(QuemTest, WorkId1032OutsideTheTransitionSaysWhyAndComputesNothing) {
    ERBMainApp* app = Activated();
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    alt->m_Besteuerungszeitpunkt = PtDate(2025, 9, 14);
    quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
    m_Ui.m_Shown.clear();
    PtStringCSet params;
    EXPECT_EQ(app->HandleWorkId(Client(), nullptr, 1032, params), kBefehlFehlgeschlagen);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0],
              "Die Berechnung nach dem Recht ab 2009 wird nicht gestartet. Nur für Erbfälle vom 01.01.2007 bis 31.12.2008 (Antrag nach "
              "Art. 3 ErbStRG): der Todestag 14.09.2025 fällt ohnehin unter das Recht ab 2009 mit seinen Freibeträgen; das rechnet "
              "Auswertung › Berechnung.");
    EXPECT_EQ(app->GetCalcDocument(), nullptr);
    EXPECT_EQ(alt->m_bBerechnungRecht2009, 0);
}

// A host whose MDI area takes the calculation window.
class FensterHost : public RecordingHost {
public:
    bool ShowMdiChild(QWidget* child, const std::string&) override {
        m_pFenster = child;
        return true;
    }
    QPointer<QWidget> m_pFenster;
};

// A printout names the alternative whose figures it shows: when another alternative (or another
// client) is chosen, the calculation window closes and its sheet goes; the next calculation is
// of the new one.
TEST_F(QuemTest, ChangingAlternativeOrClientClosesTheCalculation) {
    std::unique_ptr<QApplication> qt;
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_quem";
        static char* argv[] = {name, nullptr};
        qt = std::make_unique<QApplication>(argc, argv);
    }
    struct VorQt {  // the module's window goes before the application
        std::function<void()> m_Schliesse;
        ~VorQt() { m_Schliesse(); }
    } vorQt{[this] { CloseApp(); }};
    ERBMainApp* app = Activated();
    FensterHost host;
    app->SetHost(&host);
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    alt->m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);
    // The estate-cost lump sum by that date, as storing the main return computes it.
    EXPECT_TRUE(quemcalc::SetzeBestattungskosten(*alt, 0).ok());
    quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
    quemcalc::NeueZeile(*alt, alt->m_objSetERBBankguthaben, "Depot", 510300);
    quemcalc::VerteileAlle(*alt);
    ASSERT_EQ(app->StarteBerechnung(), 0);
    ASSERT_NE(host.m_pFenster, nullptr);
    ASSERT_NE(app->GetCalcDocument(), nullptr);

    ERBStErklAlternative leer(app->GetDatabase());
    leer.StoreMap(1, 0);
    app->GetMandantenProjektVj()->InsertAlternative(leer.GetObject(), PtString("Variante leer"));
    PtString name("Variante leer");
    ASSERT_EQ(app->ChangeAlternative(name, 0), 0);
    EXPECT_EQ(host.m_pFenster, nullptr) << "the window of Standard's sheet is still open";
    EXPECT_EQ(app->GetCalcDocument(), nullptr) << "Standard's sheet is still there";

    // Printed now, the sheet is the empty alternative's, under its name.
    ASSERT_EQ(app->StarteBerechnung(), 0);
    ASSERT_NE(app->GetCalcDocument(), nullptr);
    CQuemCalcDienste dienste;
    app->FuelleCalcDienste(dienste);
    const std::string pdf = m_Dir + "/druck.pdf";
    std::string fehler;
    ASSERT_EQ(QuemSchreibePdf(*app->GetCalcDocument(), false, pdf, PtDate(), dienste, &fehler), 1) << fehler;
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Erklärungsalternative: Variante leer"), std::string::npos) << text;
    EXPECT_EQ(text.find("510.300"), std::string::npos) << text;

    ASSERT_NE(host.m_pFenster, nullptr);
    app->ChangeMandant(nullptr);
    EXPECT_EQ(host.m_pFenster, nullptr) << "the window outlives the client";
    EXPECT_EQ(app->GetCalcDocument(), nullptr);
}

// The text part of an .odt file; empty when there is none.
std::string OdtText(const std::string& datei) {
    int code = 0;
    zip_t* z = zip_open(datei.c_str(), ZIP_RDONLY, &code);
    if (!z) return {};
    std::string daten;
    zip_stat_t st;
    if (zip_stat(z, "content.xml", 0, &st) == 0)
        if (zip_file_t* f = zip_fopen(z, "content.xml", 0)) {
            daten.resize(st.size);
            if (zip_fread(f, daten.data(), st.size) != static_cast<zip_int64_t>(st.size)) daten.clear();
            zip_fclose(f);
        }
    zip_close(z);
    return daten;
}

// The document export takes address and date of death from the alternative "Standard". While
// that record cannot be read (a busy or damaged file) the export says so and writes nothing: a
// header without them would look like a case that has none.
TEST_F(QuemTest, DocumentExportSaysWhenTheStandardAlternativeCannotBeRead) {
    ERBMainApp* app = Activated();
    ERBStErklAlternative* standard = app->GetERBStErklAlternative();
    ASSERT_NE(standard, nullptr);
    standard->m_StrasseHausNr = PtString("Hauptstraße 1");
    standard->m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);
    // The estate-cost lump sum by that date, as storing the main return computes it.
    EXPECT_TRUE(quemcalc::SetzeBestattungskosten(*standard, 0).ok());
    standard->StoreMap(1, 0);
    const PtOid standardOid = app->GetAlternativeObject()->GetOid();
    {
        ERBStErklAlternative variante(app->GetDatabase());
        variante.m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);
        // The estate-cost lump sum by that date, as storing the main return computes it.
        EXPECT_TRUE(quemcalc::SetzeBestattungskosten(variante, 0).ok());
        quemcalc::NeuerErwerber(variante, "Kind", "Eins", 1, 1, 1);
        quemcalc::VerteileAlle(variante);
        variante.StoreMap(1, 0);
        app->GetMandantenProjektVj()->InsertAlternative(variante.GetObject(), PtString("Variante"));
        ASSERT_EQ(app->DoProjektSpeichern(true), 0);
        ASSERT_EQ(app->GetMandantenProjektVj()->Store(), 0);
    }
    CloseApp();
    CloseDb();

    for (const OdbError code : {kOdbBusy, kOdbIoError, kOdbDamaged}) {
        SCOPED_TRACE(code);
        kvtest::ScopedFaultyStorage faults;
        OpenDb();
        faults.FailRecord(standardOid, code);
        app = Activated();
        PtString name("Variante");
        ASSERT_EQ(app->ChangeAlternative(name, 0), 0);
        if (code == kOdbDamaged) {
            // A file with a damaged record refuses every save: the calculation, which saves
            // first, stops and says why.
            m_Ui.m_Shown.clear();
            EXPECT_EQ(app->StarteBerechnung(), ERBMainApp::kNichtGespeichert);
            ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
            EXPECT_NE(m_Ui.m_Shown[0].find("beschädigte Datensätze"), std::string::npos) << m_Ui.m_Shown[0];
            EXPECT_EQ(app->GetCalcDocument(), nullptr);
            CloseApp();
            CloseDb();
            continue;
        }
        ASSERT_EQ(app->StarteBerechnung(), 0);
        m_Ui.m_Shown.clear();
        const std::string datei = m_Dir + "/berechnung.odt";
        EXPECT_NE(app->SchreibeBerechnungsdokument(datei), 0);
        EXPECT_FALSE(std::filesystem::exists(datei));
        ASSERT_FALSE(m_Ui.m_Shown.empty());
        EXPECT_NE(m_Ui.m_Shown.back().find("Anschrift und Todestag der Erklärungsalternative \"Standard\" können nicht gelesen werden"),
                  std::string::npos)
            << m_Ui.m_Shown.back();
        // Readable again: the header holds them.
        faults.Clear();
        EXPECT_EQ(app->SchreibeBerechnungsdokument(datei), 0);
        const std::string xml = OdtText(datei);
        EXPECT_NE(xml.find("Hauptstraße 1"), std::string::npos) << xml;
        EXPECT_NE(xml.find("Todestag: 30.06.2012"), std::string::npos) << xml;
        std::filesystem::remove(datei);
        CloseApp();
        CloseDb();
    }
}

}  // namespace
