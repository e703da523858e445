// The main gift return: its layout, page and print names by law and form version; the yes/no
// words of the gift forms; its window in the MDI area driven through the real widgets with the
// keyboard, stored and read back; the store that fails keeping the form open and the file as it
// was; and the new valuation of the dated records after a change of the gift date.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <typeinfo>

#include "ERBSNKKapFord.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "PalvornAuslaendischeSchenkStDialog.h"
#include "PalvornAuswahllisten.h"
#include "PalvornBankverbindungDialog.h"
#include "PalvornEinzelDialoge.h"
#include "PalvornFormIds.h"
#include "PalvornGegenleistungenDialog.h"
#include "PalvornPersonAngabenDialog.h"
#include "PalvornSonstAntraegeDialog.h"
#include "PalvornSt1Fenster.h"
#include "PalvornSt1Fixture.h"
#include "PalvornVermoegenslisten.h"
#include "PdfText.h"
#include "SchenkSt1.h"
#include "Tabellentest.h"
#include "ambrel/FormFile.h"
#include "ambrel_qt/FormWidget.h"
#include "tolvane/SteuernStoreList.h"

namespace {
namespace F = FormIds::SNK_MB12_1;

// Layout, form file, the key of page 1 and the print name of page 2 by gift date and match.
struct LayoutFall {
    const char* name;
    PtDate datum;
    int match;
    const char* datei;
    const char* seite1;
    const char* druck2;
};
const LayoutFall kLayouts[] = {
    // The 2009 law from 2009-01-01 or without a date; the 2012 forms at a match of 0 or more.
    {"alt_ohne_2012", PtDate(2008, 12, 31), -1, "*SNK_1.RRC", "SNK_1,1", "Snk_2,2"},
    {"alt_mit_2012", PtDate(2008, 12, 31), 0, "*SNK_1.RRC", "SNK_1,1", "Snk_2,2"},
    {"neu_ohne_2012", PtDate(2009, 1, 1), -1, "*SNK09_1.RRC", "SNK09_1,1", "Snk09_2,2"},
    {"neu_mit_2012", PtDate(2009, 1, 1), 0, "*SNK_MB12_1.RRC", "SNK_MB12_1,1", "SNK_MB12_2,2"},
    {"leer_ohne_2012", PtDate(), -1, "*SNK09_1.RRC", "SNK09_1,1", "Snk09_2,2"},
    {"leer_mit_2012", PtDate(), 3, "*SNK_MB12_1.RRC", "SNK_MB12_1,1", "SNK_MB12_2,2"},
};

TEST(PalvornSt1Layout, FormPageAndPrintNamesByLawAndVersion) {
    kvtest::TempDir dir{"palvornlayout"};
    PtBase db;
    ASSERT_TRUE(db.Open(dir.Path() + "/l.kvdb").ok());
    for (const LayoutFall& f : kLayouts) {
        SCOPED_TRACE(f.name);
        SchenkStErklAlternative alt(&db);
        alt.m_SchenkungsDatum = f.datum;
        const SnkSt1Layout l = PalvornSt1Layout(&alt, f.match);
        EXPECT_STREQ(PalvornSt1FormFile(l), f.datei);
        EXPECT_EQ(std::string(PalvornSt1FormKey(l)) + "_1,1", f.seite1);
        EXPECT_EQ(PalvornSt1PrintPage(l, 2), f.druck2);
    }
    EXPECT_EQ(PalvornSt1Layout(nullptr, 0), SnkSt1Layout::Alt);
    db.Close();
}

// The word a box of a yes/no pair stores (1 yes, 16 no, 0 unanswered).
TEST(PalvornFormBasis, CheckStateGivesTheWordOfTheBox) {
    const struct {
        bool marked;
        unsigned short state, word;
    } faelle[] = {{true, 1, 1}, {false, 1, 0}, {true, 16, 16}, {true, 17, 16}, {false, 16, 0}};
    for (const auto& f : faelle) EXPECT_EQ(CPalvornFormView::CheckState(f.marked, f.state), f.word) << f.marked << " " << f.state;
}

TEST_F(PalvornSt1Test, KeyboardEntriesAreStoredAndReadBack) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Dokument().GetLayout(), SnkSt1Layout::Layout2012);
    Tippe(Feld<QLineEdit>(f, F::Aktenzeichen), "SchSt 12/345");
    Tippe(Feld<QLineEdit>(f, F::Schenkungsdatum), "01.04.2013");
    auto* dritter = Feld<QCheckBox>(f, F::TraegerDritter);
    dritter->setFocus();
    Taste(Qt::Key_Space);
    auto* erwerber = Feld<QCheckBox>(f, F::TraegerErwerber);
    erwerber->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_TRUE(f->Dokument().IsModified());
    EXPECT_TRUE(f->Dokument().IsChangedBSP());
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified());
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();

    // Read back from the file by a new module object that opens the same gift.
    Mdi().m_Mdi.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CloseApp();
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    Activated();
    m_pApp->SetHost(&Mdi());
    ASSERT_NE(Alt(), nullptr);
    EXPECT_EQ(Alt()->m_Aktenzeichen.Str(), "SchSt 12/345");
    EXPECT_EQ(Alt()->m_SchenkungsDatum, PtDate(2013, 4, 1));
    EXPECT_EQ(kvtest::Wort(m_pApp->GetSchenkSt1()->m_SteuerTraeger), 5);  // recipient 1 + third party 4
    // The standard alternative gives the gift its date.
    EXPECT_EQ(m_pApp->GetMandantenSchenkung()->m_Datum, PtDate(2013, 4, 1));
    f = Oeffne();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Feld<QLineEdit>(f, F::Aktenzeichen)->text(), QString("SchSt 12/345"));
    EXPECT_TRUE(Feld<QCheckBox>(f, F::TraegerDritter)->isChecked());
    EXPECT_FALSE(Feld<QCheckBox>(f, F::TraegerSchenker)->isChecked());
}

// The main return open, another gift chosen in the module (Auswahl Schenkung): the command opens
// the new gift's main return in a window of its own instead of bringing up the first gift's,
// whose fields are not the new gift's; the command again brings the new one up.
TEST_F(PalvornSt1Test, AnotherGiftsMainReturnIsNotTakenForTheOpenOne) {
    CPalvornSt1Fenster* erste = Oeffne();
    ASSERT_NE(erste, nullptr);
    const PtOid ersteSchenkung = m_pApp->GetSchenkungObjekt()->GetOid();
    PalvornSkript::s_Aktion = Wahl::Neu;
    ASSERT_EQ(m_pApp->BefehlSchenkungAuswahl(TBefehlsAufruf{}), kBefehlAusgefuehrt);
    ASSERT_NE(m_pApp->GetSchenkungObjekt()->GetOid(), ersteSchenkung);
    ASSERT_NE(m_pApp->GetSchenkSt1(), nullptr);
    auto fenster = [this] {
        std::vector<CPalvornSt1Fenster*> alle;
        for (QMdiSubWindow* sub : Mdi().m_Mdi.subWindowList())
            if (auto* f = dynamic_cast<CPalvornSt1Fenster*>(sub->widget())) alle.push_back(f);
        return alle;
    };
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        EXPECT_EQ(m_pApp->BefehlMantelbogen(TBefehlsAufruf{}), kBefehlAusgefuehrt);
        QApplication::processEvents();
        const std::vector<CPalvornSt1Fenster*> alle = fenster();
        ASSERT_EQ(alle.size(), 2u);
        CPalvornSt1Fenster* neu = alle[0] == erste ? alle[1] : alle[0];
        EXPECT_EQ(neu->Dokument().GetSchenkSt1(), m_pApp->GetSchenkSt1());
    }
}

// Page 2 by keyboard: the profit-share pair answers yes with the space key (the box is then
// locked, the other takes the focus), and the yearly amount of 10.000 gives the capital value
// 10.000 x 9,3 = 93.000 (§ 13 Abs. 2 BewG, benefit of indefinite duration, from 2009).
TEST_F(PalvornSt1Test, ProfitSharePairAndCapitalValueByKeyboard) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Feld<QLineEdit>(f, F::Aktenzeichen)->setFocus();
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(f->Dokument().m_nAktSeite, 2);
    auto* ja = Feld<QCheckBox>(f, F::GewinnJa);
    ja->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(kvtest::Wort(Alt()->m_Gewinnbeteiligung), 1);
    EXPECT_FALSE(ja->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Feld<QCheckBox>(f, F::GewinnNein)) << QApplication::focusWidget()->objectName().toStdString();
    Tippe(Feld<QLineEdit>(f, F::GewinnBetrag), "10.000");
    EXPECT_EQ(Feld<QLineEdit>(f, F::GewinnKapitalwert)->text(), QString("93.000,00"));
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified());
    EXPECT_DOUBLE_EQ(Alt()->m_GewinnbeteiligungBetrag, 10000);
    EXPECT_DOUBLE_EQ(Alt()->m_GewinnbeteiligungKapitalwert, 93000);
}

// A negative yearly profit share typed on page 2 is refused (no profit share is below 0, as the
// check of stored values knows it): the gift keeps no amount, Strg+S says why in German and
// stores nothing, the field keeps "-5"; 10.000 typed then is taken.
TEST_F(PalvornSt1Test, NegativeProfitShareRefusedWhenTyped) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Feld<QLineEdit>(f, F::Aktenzeichen)->setFocus();
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(f->Dokument().m_nAktSeite, 2);
    Feld<QCheckBox>(f, F::GewinnJa)->setFocus();
    Taste(Qt::Key_Space);
    m_Ui.m_Shown.clear();
    Tippe(Feld<QLineEdit>(f, F::GewinnBetrag), "-5");
    EXPECT_DOUBLE_EQ(Alt()->m_GewinnbeteiligungBetrag, 0);
    Taste(Qt::Key_S, Qt::ControlModifier);
    const std::string meldung =
        "Die Eingabe „-5“ ist negativ. In diesem Feld sind nur Beträge ab 0 erlaubt. Der gespeicherte Wert bleibt unverändert.";
    EXPECT_NE(std::find(m_Ui.m_Shown.begin(), m_Ui.m_Shown.end(), meldung), m_Ui.m_Shown.end())
        << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    EXPECT_EQ(Feld<QLineEdit>(f, F::GewinnBetrag)->text(), QString("-5"));
    EXPECT_TRUE(f->Dokument().IsModified());
    EXPECT_DOUBLE_EQ(Alt()->m_GewinnbeteiligungBetrag, 0);
    Tippe(Feld<QLineEdit>(f, F::GewinnBetrag), "10.000");
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified());
    EXPECT_DOUBLE_EQ(Alt()->m_GewinnbeteiligungBetrag, 10000);
}

// The header line: file reference, two blanks, donor " / " recipient (a blank between the
// names only when both are there); pages are turned by the form name in capitals.
TEST_F(PalvornSt1Test, HeaderLineAndPageTurnByName) {
    Alt()->m_Aktenzeichen = "A-1";
    MandantenSchenkung* s = m_pApp->GetMandantenSchenkung();
    ASSERT_NE(s, nullptr);
    s->m_SchenkerName = "Muster";
    s->m_SchenkerVorname = "";
    s->m_BeschenkterName = "Beispiel";
    s->m_BeschenkterVorname = "Anna";
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Ansicht().GetFormItemText(F::Kopfzeile), "A-1  Muster / Beispiel Anna");
    CPalvornSt1Document& doc = f->Dokument();
    const std::string vorher = doc.GetLastPageKey();
    EXPECT_EQ(doc.GoToPage("snk09", 1), 0);  // the page shown: nothing happens
    EXPECT_EQ(doc.GetLastPageKey(), vorher);
    doc.GoToPage("snk09", 2);
    EXPECT_EQ(doc.GetLastPageKey(), "SNK09_2,2");
    EXPECT_EQ(doc.m_nAktSeite, 2);
}

TEST_F(PalvornSt1Test, RefusedDateNeverReachesTheRecord) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Tippe(Feld<QLineEdit>(f, F::Schenkungsdatum), "31.02.2013");
    EXPECT_FALSE(f->Speichern());
    EXPECT_EQ(Alt()->m_SchenkungsDatum, PtDate(2013, 3, 1));
    // A date after the law known here is taken; the computation marks its results provisional.
    Tippe(Feld<QLineEdit>(f, F::Schenkungsdatum), "02.01.2027");
    EXPECT_TRUE(f->Speichern());
    EXPECT_EQ(Alt()->m_SchenkungsDatum, PtDate(2027, 1, 2));
}

TEST_F(PalvornSt1Test, FailedCommitKeepsTheFormOpenModifiedAndTheFileUnchanged) {
    kvtest::ScopedFaultyStorage faults;
    CloseApp();
    CloseDb();
    OpenDb();
    Activated();
    m_pApp->SetHost(&Mdi());
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    const auto groesse = std::filesystem::file_size(m_Path);
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Tippe(Feld<QLineEdit>(f, F::Aktenzeichen), "Neu");
    faults.Fail(kvtest::StorageOp::kCommit, kOdbIoError, 0, kvtest::StorageFaults::kAlways);
    m_Ui.m_Shown.clear();
    EXPECT_FALSE(f->Dokument().SaveModified());
    EXPECT_TRUE(f->Dokument().IsModified());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("Der Mantelbogen konnte nicht gespeichert werden"), std::string::npos);
    EXPECT_FALSE(f->Dokument().GetStoreError().empty());
    EXPECT_EQ(Feld<QLineEdit>(f, F::Aktenzeichen)->text(), QString("Neu"));
    EXPECT_EQ(std::filesystem::file_size(m_Path), groesse);
    faults.Clear();
    EXPECT_TRUE(f->Dokument().SaveModified());
    EXPECT_FALSE(f->Dokument().IsModified());
}

// An interest-free claim of 100.000 due 2020-01-01 in one sum, valued at 5.5 % (§ 12 Abs. 3
// BewG, Anlage 9a): five years from 2015-01-01 (factor 0,765: 76.500), three years from the
// new gift date 2017-01-01 (factor 0,852: 85.200). A debt taken over is valued the same way.
TEST_F(PalvornSt1Test, NewGiftDateValuesTheDatedRecordsWithTheStore) {
    Alt()->m_SchenkungsDatum = PtDate(2015, 1, 1);
    for (ERBSNKKapFordSet* set : {&Alt()->m_objSetKapForderungen, &Alt()->m_objSetUebernVerb}) {
        ERBSNKKapFord* k = set->AddNew();
        ASSERT_NE(k, nullptr);
        k->m_Nennbetrag = 100000;
        kvtest::Setze(k->m_bTilgungsart, 1);
        k->m_Faelligkeit = PtDate(2020, 1, 1);
        k->Calc(Alt()->m_SchenkungsDatum);
    }
    ASSERT_EQ(Alt()->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    auto wert = [this](ERBSNKKapFordSet& set) {
        double w = -1;
        MapSetWalk<ERBSNKKapFord>(set, [&w](ERBSNKKapFord& k) { w = k.m_Wert; });
        return w;
    };
    EXPECT_NEAR(wert(Alt()->m_objSetKapForderungen), 76500, 0.5);

    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Tippe(Feld<QLineEdit>(f, F::Schenkungsdatum), "01.01.2017");
    ASSERT_TRUE(f->Speichern());
    EXPECT_FALSE(f->Dokument().IsChangedBSP());
    for (ERBSNKKapFordSet* set : {&Alt()->m_objSetKapForderungen, &Alt()->m_objSetUebernVerb}) EXPECT_NEAR(wert(*set), 85200, 0.5);
}

// The PDF of a filled 2012 return: each of the four pages in order with its caption, the values
// of its fields and the footer.
TEST_F(PalvornSt1Test, PdfHoldsCaptionsValuesAndFooterInPageOrder) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    Alt()->m_Aktenzeichen = "SchSt 12/345";
    Alt()->m_Erwerbsnebenkosten = 1234.5;
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    const std::string pdf = m_Dir + "/mantelbogen.pdf";
    PrinterInfo ziel;
    ziel.m_PdfDatei = pdf;
    std::string fehler;
    ASSERT_EQ(f->Drucke(ziel, &fehler), 1) << fehler;
    EXPECT_EQ(PdfInfo(pdf, "Pages:"), "4");
    const char* titel[] = {"Seite 1", "Seite 2: Erworbenes", "Seite 3: Forderungen", "Seite 4"};
    for (int seite = 1; seite <= 4; ++seite) {
        const std::string text = PdfText(pdf, seite);
        EXPECT_NE(text.find(std::string("Schenkungsteuererklärung – ") + titel[seite - 1]), std::string::npos) << seite << text;
        EXPECT_NE(text.find("Kein amtlicher Vordruck"), std::string::npos) << seite;
    }
    EXPECT_NE(PdfText(pdf, 1).find("SchSt 12/345"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 1).find("01.03.2013"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 4).find("1.234,50"), std::string::npos);
    // The window shows the page it showed before printing.
    EXPECT_EQ(f->Dokument().m_nAktSeite, 1);
}

// The dialogs the buttons ran, by their type.
std::vector<std::string> s_Dialoge;
void MerkeDialog(CModalTarget& t) { s_Dialoge.push_back(typeid(t).name()); }

std::string Inhalt(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each entry button of the main return, clicked on its page, runs its own dialog; Cancel leaves
// the file as it was.
TEST_F(PalvornSt1Test, DialogButtonsOpenTheirDialogsAndCancelChangesNothing) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    const std::string vorher = Inhalt(m_Path);
    ASSERT_FALSE(vorher.empty());
    const struct {
        int id;
        const std::type_info& dialog;
    } faelle[] = {
        {F::Schenker, typeid(CPalvornPersonAngabenDialog)},
        {F::Beschenkter, typeid(CPalvornPersonAngabenDialog)},
        {F::Bankverbindung, typeid(CPalvornBankverbindungDialog)},
        {F::Anrechnung, typeid(CPalvornAuslaendischeSchenkStDialog)},
        {F::Ausscheiden, typeid(CPalvornErwerbBeiAusscheidenDialog)},
        {F::LaFoVermoegen, typeid(CPalvornLaFoAuswahlDialog)},
        {F::Anlagen, typeid(CPalvornAnlagenDialog)},
        {F::AktienDialog, typeid(CPalvornAktienDialog)},
        {F::BankDialog, typeid(CPalvornBankguthabenDialog)},
        {F::BausparDialog, typeid(CPalvornBausparguthabenDialog)},
        {F::KapFordDialog, typeid(CPalvornKapFordAuswahlDialog)},
        {F::SonstFordDialog, typeid(CPalvornSonstFordDialog)},
        {F::ZinsenDialog, typeid(CPalvornZinsenDialog)},
        {F::VersicherungDialog, typeid(CPalvornVersicherungenDialog)},
        {F::BezugDialog, typeid(CPalvornWkBezuegeAuswahlDialog)},
        {F::VerbDialog, typeid(CPalvornUebernVerbAuswahlDialog)},
        {F::GegenDialog, typeid(CPalvornGegenleistungenDialog)},
        {F::NebenkostenDialog, typeid(CPalvornErwerbsnebenkostenDialog)},
        {F::LeistDialog, typeid(CPalvornLeistAuflagenAuswahlDialog)},
        {F::NutzDialog, typeid(CPalvornNutzAuflagenAuswahlDialog)},
        {F::Vorschenkung, typeid(CPalvornVorschenkAuswahlDialog)},
        {F::SonstigeAntraege, typeid(CPalvornSonstAntraegeDialog)},
    };
    ASSERT_EQ(std::size(faelle), CPalvornSt1FormView::DialogButtons().size());
    m_Ui.m_OnModal = MerkeDialog;
    for (const auto& fall : faelle) {
        QPushButton* knopf = nullptr;
        for (unsigned seite = 0; seite < 4 && !knopf; ++seite) {
            f->Ansicht().OnCommand(CPalvornSt1Document::kSeite1 + seite);
            QApplication::processEvents();
            knopf = Feld<QPushButton>(f, fall.id);
            if (knopf && !knopf->isVisible()) knopf = nullptr;
        }
        ASSERT_NE(knopf, nullptr) << fall.id;
        s_Dialoge.clear();
        m_Ui.m_Shown.clear();
        m_Ui.m_ModalResults.clear();  // every dialog is cancelled
        knopf->click();
        QApplication::processEvents();
        ASSERT_EQ(s_Dialoge.size(), 1u) << fall.id << (m_Ui.m_Shown.empty() ? "" : ": " + m_Ui.m_Shown.back());
        EXPECT_EQ(s_Dialoge[0], fall.dialog.name()) << fall.id;
        for (const std::string& t : m_Ui.m_Shown) EXPECT_NE(t, kNochNichtVerfuegbar) << fall.id;
        EXPECT_EQ(Inhalt(m_Path), vorher) << fall.id;
    }
}

}  // namespace

// The gift's calculation command stores the gift, computes it and shows sheet and hints in one
// window of the MDI area; a second run recomputes into the same window.
TEST_F(PalvornSt1Test, CalculationCommandShowsTheSheetInOneWindow) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    Alt()->m_VerwandVerhaeltnis = 1;  // child
    auto fenster = [&] {
        std::vector<QMdiSubWindow*> r;
        for (QMdiSubWindow* s : Mdi().m_Mdi.subWindowList())
            if (s->windowTitle() == "Berechnung") r.push_back(s);
        return r;
    };
    auto text = [&] {
        std::string t;
        for (QMdiSubWindow* s : fenster())
            for (QListWidget* l : s->findChildren<QListWidget*>())
                for (int i = 0; i < l->count(); ++i) t += l->item(i)->text().toStdString() + "\n";
        return t;
    };
    ASSERT_EQ(m_pApp->BefehlBerechnung(TBefehlsAufruf{}), kBefehlAusgefuehrt) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    QApplication::processEvents();
    ASSERT_EQ(fenster().size(), 1u);
    EXPECT_NE(text().find("Berechnung der Schenkungsteuer zum 01.03.2013"), std::string::npos) << text();

    Alt()->m_SchenkungsDatum = PtDate(2014, 5, 2);
    ASSERT_EQ(m_pApp->BefehlBerechnung(TBefehlsAufruf{}), kBefehlAusgefuehrt);
    QApplication::processEvents();
    EXPECT_EQ(fenster().size(), 1u);
    EXPECT_NE(text().find("Berechnung der Schenkungsteuer zum 02.05.2014"), std::string::npos) << text();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
}

namespace {
// Who bears the tax, stored as one bit per box, shown on the 2012 main return: each combination
// ticks its boxes; a word with any other bit ticks none and is kept through a save until a box is
// ticked (then the ticked box alone is stored); a word beyond 16 bits is not cut down to a box.
struct TraegerFormFall {
    const char* name;
    int wort;
    bool erwerber, schenker, dritter;
};
const TraegerFormFall kTraegerForm[] = {
    {"Keiner", 0, false, false, false},
    {"Beschenkter", 1, true, false, false},
    {"Schenker", 2, false, true, false},
    {"Beide", 3, true, true, false},
    {"Dritter", 4, false, false, true},
    {"BeschenkterUndDritter", 5, true, false, true},
    {"Alle", 7, true, true, true},
    {"Bit8", 8, false, false, false},
    {"Wort16", 16, false, false, false},
    {"Wort17", 17, false, false, false},
    {"Wort0xFFFF", 0xFFFF, false, false, false},
    {"Wort0x10001", 0x10001, false, false, false},
};
class PalvornSt1Traeger : public PalvornSt1Test, public ::testing::WithParamInterface<TraegerFormFall> {};

KV_TEST_P(PalvornSt1Traeger, TheBoxesShowTheStoredWordAndADamagedOneIsKept) {
    const TraegerFormFall& f = GetParam();
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    kvtest::Setze(m_pApp->GetSchenkSt1()->m_SteuerTraeger, f.wort);
    CPalvornSt1Fenster* fenster = Oeffne();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(Feld<QCheckBox>(fenster, F::TraegerErwerber)->isChecked(), f.erwerber);
    EXPECT_EQ(Feld<QCheckBox>(fenster, F::TraegerSchenker)->isChecked(), f.schenker);
    EXPECT_EQ(Feld<QCheckBox>(fenster, F::TraegerDritter)->isChecked(), f.dritter);
    // Saved after another entry: the word stays as it was stored.
    Tippe(Feld<QLineEdit>(fenster, F::Aktenzeichen), "SchSt 1/1");
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(kvtest::Wort(m_pApp->GetSchenkSt1()->m_SteuerTraeger), f.wort);
    // The third party's box pressed: its bit toggled over the boxes shown, a damaged word replaced.
    Feld<QCheckBox>(fenster, F::TraegerDritter)->setFocus();
    Taste(Qt::Key_Space);
    Taste(Qt::Key_S, Qt::ControlModifier);
    const int boxen = (f.erwerber ? 1 : 0) | (f.schenker ? 2 : 0) | (f.dritter ? 0 : 4);
    EXPECT_EQ(kvtest::Wort(m_pApp->GetSchenkSt1()->m_SteuerTraeger), boxen);
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, PalvornSt1Traeger, kvtest::ValuesIn(kTraegerForm),
                            [](const auto& i) { return std::string(i.param.name); });
}  // namespace
