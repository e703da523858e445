// The host's job runner with the module loaded: the form print walks the module's protocol of
// printed lists and its registered forms and prints every entry announced with content into one
// PDF file, naming what a form left out; without a file chosen nothing is printed; the annex
// sheets, not built yet in the module, have nothing to print.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QStatusBar>

#include "HostAuftraege.h"
#include "MainWindow.h"
#include "PdfText.h"
#include "QtUi.h"
#include "TempDir.h"
#include "dolmar/Dolmar.h"
#include "mfc/UiService.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

class VarnelAuftragTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", m_Dir.c_str(), 1);
        setenv("XDG_DATA_HOME", m_Dir.c_str(), 1);
        ASSERT_TRUE(m_Db.Open(m_Dir + "/mandanten.kvdb").ok());
        GetDolmarTools()->SetStammbase(&m_Db);
        m_Ui.m_bStumm = true;
        UiService::Set(&m_Skript);
    }
    void TearDown() override {
        UiService::Set(nullptr);
        GetDolmarTools()->SetStammbase(nullptr);
        GetGlobalStoreList()->Clear();
        PtUnlockAll(&m_Db);
        m_Db.Close();
    }

    kvtest::TempDir m_Tmp{"varnelauftrag"};
    std::string m_Dir = m_Tmp.Path();
    PtBase m_Db;
    QtUi m_Ui;
    ScriptedUi m_Skript;
};

// The example declaration: its entries with content are the persons involved, securities,
// bank balances, contracts in favour of third parties (the widow's pension), tax debts, legacies
// and other acquisitions (Maria Vogt), earlier acquisitions, Anna Berger's pension benefits and
// the earlier gift to Jonas Berger: nine entries, each printed from a new page of one file.
TEST_F(VarnelAuftragTest, FormPrintGivesOnePdfOfEveryAnnouncedEntry) {
    MainWindow w(&m_Db, &m_Ui);
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = w.NeuerMandant(4711, "Erblasser Muster");
    ASSERT_TRUE(m && w.NeuesProjekt(m) && w.AktiviereProjekt(m) && w.OeffneBeispiel(m));
    const std::string pdf = m_Dir + "/formulardruck.pdf";
    m_Skript.m_Files.push_back(pdf);
    m_Skript.m_Shown.clear();
    EXPECT_EQ(w.Befehl(44444), kBefehlAusgefuehrt);
    ASSERT_EQ(m_Skript.m_Shown.size(), 1u);
    // The computation sheet, 12 list entries and the valuation sheet of the house, the main
    // return once and the annex of each of the four acquirers (Anna, Jonas and Lea Berger, Maria
    // Vogt): 1 + 13 + 1 + 4 = 19. The securities account is no holding of more than a quarter:
    // it has no relief annex, and the message names none.
    EXPECT_EQ(m_Skript.m_Shown[0], "19 Einträge wurden in die Datei " + pdf + " gedruckt.");
    const std::string text = PdfText(pdf);
    for (const char* zeile :
         {"Berger, Jonas", "Wertpapierdepot", "Girokonto Sparkasse", "steuerfreie Versorgungsbezüge", "Einkommensteuer 2023",
          "Anderer sonstiger Erwerb", "Schenkung Geldbetrag", "Anlage Erwerber Berger, Anna", "Anlage Erwerber Berger, Jonas",
          "Aufstellung der Vermögensgegenstände", "Aufstellung der Nachlassverbindlichkeiten",
          "Berechnung des Kapitalwerts des Versorgungsbezugs", "Zu entrichtende Erbschaftsteuer", "Lindenstraße"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile;
    EXPECT_GE(PdfSeitenzahl(pdf), 19);
    EXPECT_EQ(PdfTitel(pdf), "Formulardruck");

    // No file chosen: nothing printed, and said so in the status line (a choice cancelled is no
    // fault to warn of).
    m_Skript.m_Shown.clear();
    std::filesystem::remove(pdf);
    EXPECT_EQ(w.Befehl(44444), kBefehlFehlgeschlagen);
    EXPECT_TRUE(m_Skript.m_Shown.empty()) << m_Skript.m_Shown.front();
    EXPECT_NE(w.statusBar()->currentMessage().toStdString().find("keine Datei gewählt"), std::string::npos)
        << w.statusBar()->currentMessage().toStdString();
    EXPECT_FALSE(std::filesystem::exists(pdf));

    // The annex sheets: the house's, one entry.
    m_Skript.m_Shown.clear();
    const std::string blaetter = m_Dir + "/anlageblaetter.pdf";
    m_Skript.m_Files.push_back(blaetter);
    EXPECT_EQ(w.Befehl(45454), kBefehlAusgefuehrt);
    ASSERT_EQ(m_Skript.m_Shown.size(), 1u);
    EXPECT_EQ(m_Skript.m_Shown[0], "1 Eintrag wurde in die Datei " + blaetter + " gedruckt.");
    EXPECT_NE(PdfText(blaetter).find("Lindenstraße"), std::string::npos);
    GetGlobalStoreList()->Clear();
    w.BeendeModul();
}

// The calculation job (work id 1031) of the inheritance module through the host's job runner: the
// sheet goes into the file chosen, with the example's payable tax of each acquirer.
TEST_F(VarnelAuftragTest, CalculationJobWritesTheSheetIntoTheChosenFile) {
    MainWindow w(&m_Db, &m_Ui);
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = w.NeuerMandant(4711, "Erblasser Muster");
    ASSERT_TRUE(m && w.NeuesProjekt(m) && w.AktiviereProjekt(m) && w.OeffneBeispiel(m));
    const std::string pdf = m_Dir + "/berechnung.pdf";
    m_Skript.m_Files.push_back(pdf);
    m_Skript.m_Shown.clear();
    w.WorkId(1031);
    ASSERT_EQ(m_Skript.m_Shown.size(), 1u);
    EXPECT_EQ(m_Skript.m_Shown[0].rfind("Die Berechnung wurde in die Datei " + pdf + " geschrieben.", 0), 0u) << m_Skript.m_Shown[0];
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << text;
    EXPECT_NE(text.find("Berger, Jonas"), std::string::npos) << text;
    GetGlobalStoreList()->Clear();
    w.BeendeModul();
}

}  // namespace
