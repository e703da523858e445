// The main return as a user works with it: the module's command opens it in the MDI area, the
// user types amounts in German format, moves with Tab, turns pages with the keyboard and the page
// commands, saves with Ctrl+S, and prints the four pages as PDF (read back with pdftotext).
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>

#include "ERBSNKBBW2.h"
#include "ERBSt1.h"
#include "FinanzamtAnlegen.h"
#include "FinanzamtAuswahl.h"
#include "GespeichertesWort.h"
#include "PdfText.h"
#include "Programmlauf.h"
#include "QuemBefehlIds.h"
#include "QuemFixture.h"
#include "QuemFormIds.h"
#include "QuemSt1Fenster.h"
#include "Tastatur.h"
#include "ambrel/FormFile.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "dolmar/Finanzaemter.h"
#include "dolmar/Finanzamt.h"
#include "kavrel/CTDocument.h"

namespace {
namespace F = FormIds::ERB_MB12_1;

// A host with an MDI area, as the desktop program has.
class MdiHost : public RecordingHost {
public:
    bool ShowMdiChild(QWidget* child, const std::string& title) override {
        QMdiSubWindow* sub = m_Mdi.addSubWindow(child);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(QString::fromStdString(title));
        sub->resize(900, 700);
        sub->show();
        return true;
    }
    QMdiArea m_Mdi;
};

class St1FensterTest : public QuemTest {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        m_Mdi.m_pStamm = m_pDb.get();
        m_Mdi.m_Mdi.resize(1000, 800);
        m_Mdi.m_Mdi.show();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
    }
    void TearDown() override {
        m_Mdi.m_Mdi.closeAllSubWindows();
        QApplication::processEvents();
        QuemTest::TearDown();
    }
    void Oeffnen(const PtDate& datum) {
        ERBMainApp* app = NewApp();
        app->SetHost(&m_Mdi);
        app->ActivateProjekt2(Client(), nullptr, nullptr);
        ERBStErklAlternative* alt = app->GetERBStErklAlternative();
        ASSERT_NE(alt, nullptr);
        alt->m_Besteuerungszeitpunkt = datum;
        alt->m_Version = "3.7.91.0";
        ASSERT_EQ(app->HandleMainMenu(Client(), nullptr, QuemBefehl::Mantelbogen), 0);
        ASSERT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1);
        m_pFenster = dynamic_cast<CQuemSt1Fenster*>(m_Mdi.m_Mdi.subWindowList().front()->widget());
        ASSERT_NE(m_pFenster, nullptr);
        m_Mdi.m_Mdi.setActiveSubWindow(m_Mdi.m_Mdi.subWindowList().front());
        QApplication::setActiveWindow(&m_Mdi.m_Mdi);
        QApplication::processEvents();
    }
    template <class W>
    W* Widget(int id) {
        W* w = m_pFenster->Formular()->findChild<W*>(QString::number(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // The user clicks into the field and types; Tab leaves it.
    void Tippe(int id, const char* text) {
        auto* e = Widget<QLineEdit>(id);
        ASSERT_TRUE(e->isEnabled()) << id;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text));
        QTest::keyClick(e, Qt::Key_Tab);
    }
    void Taste(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : m_pFenster;
        QTest::keyClick(ziel, key, mod);
        QApplication::processEvents();
    }
    std::string Text(int id) { return Widget<QLineEdit>(id)->text().toStdString(); }
    std::string Pdf(const char* name) { return std::string(m_Tmp.Path()) + "/" + name; }

    MdiHost m_Mdi;
    CQuemSt1Fenster* m_pFenster = nullptr;
};

TEST_F(St1FensterTest, TypeTurnPagesSaveWithTheKeyboard) {
    Oeffnen(PtDate(2013, 3, 1));
    // The command once more brings up the open form; there is never a second one.
    EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::Mantelbogen), 0);
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1);
    Tippe(F::Standesamt, "Standesamt Mitte 17/2013");
    EXPECT_TRUE(m_pFenster->Dokument().IsModified());
    // Tab moved on to the next field of the page.
    EXPECT_NE(QApplication::focusWidget(), Widget<QLineEdit>(F::Standesamt));
    auto* testament = Widget<QCheckBox>(F::TestamentJa);
    testament->setFocus();
    QTest::keyClick(testament, Qt::Key_Space);
    EXPECT_TRUE(testament->isChecked());
    EXPECT_FALSE(testament->isEnabled());  // the marked box of a pair is the one not to click
    EXPECT_TRUE(Widget<QLineEdit>(F::Testamentgericht)->isEnabled());
    // Ctrl+PgDown three times: page 4; the fields of page 1 are hidden there.
    for (int i = 0; i < 3; ++i) Taste(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(m_pFenster->Dokument().m_nAktSeite, 4);
    EXPECT_FALSE(Widget<QLineEdit>(F::Standesamt)->isVisible());
    EXPECT_TRUE(Widget<QLineEdit>(F::Bestattungskosten)->isVisible());
    Tippe(F::Bestattungskosten, "4.321,09");
    Tippe(F::Grabsteinkosten, "2500");
    // The page command of the module's menu turns to page 3.
    EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::Seite3), 0);
    EXPECT_EQ(m_pFenster->Dokument().m_nAktSeite, 3);
    EXPECT_EQ(m_pFenster->Seitenleiste()->currentIndex(), 2);
    Tippe(F::ZahlungsmittelWert, "1.250,50");
    EXPECT_TRUE(Widget<QCheckBox>(F::ZahlungsmittelJa)->isChecked());
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(m_pFenster->Dokument().IsModified());
    ERBSt1* st1 = m_pApp->GetERBSt1();
    EXPECT_EQ(st1->m_Standesamt.Str(), "Standesamt Mitte 17/2013");
    EXPECT_EQ(kvtest::Wort(st1->m_bTestament), 1);
    EXPECT_DOUBLE_EQ(st1->m_Bestattungskosten, 4321.09);
    EXPECT_DOUBLE_EQ(st1->m_Grabsteinkosten, 2500);
    EXPECT_DOUBLE_EQ(st1->m_odZahlungsmittel.Fetch()->m_Wert, 1250.50);
    QDir().mkpath(KV_ARTEFACTS_DIR);
    m_Mdi.m_Mdi.grab().save(QString(KV_ARTEFACTS_DIR) + "/mantelbogen_seite3.png");
}

// The number of land annexes page 2 carries: the store of the return writes it; showing the page
// computes it afresh and writes nothing, so closing unsaved leaves the file as it was.
TEST_F(St1FensterTest, ShowingPage2WritesNothingTheStoreWritesTheCounts) {
    Oeffnen(PtDate(2013, 3, 1));
    ERBStErklAlternative* alt = m_pApp->GetERBStErklAlternative();
    ERBSt1* st1 = m_pApp->GetERBSt1();
    auto neueAnlage = [&](bool speichern) {
        MapBase* m = nullptr;
        ASSERT_EQ(alt->m_objSetERBBBW2.CreateNewMap(m, true, speichern), 0);
    };
    neueAnlage(true);
    Taste(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(m_pFenster->Dokument().IsModified()) << m_pFenster->Dokument().GetStoreError();
    EXPECT_EQ(st1->m_GVInlandAnzahl, 1);
    EXPECT_EQ(kvtest::Wort(alt->m_GVInland), 1);  // the 2012 form's answer follows the count
    EXPECT_EQ(alt->m_GVWertInlandManuell, alt->m_GVWertInland);

    // A second annex, not stored: page 2 shows two, the records keep one.
    neueAnlage(false);
    const std::string datei = alt->GetDatabase()->GetPath();
    const std::string vorher = kvtest::LiesDatei(datei);
    ASSERT_FALSE(vorher.empty());
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(m_pFenster->Dokument().m_nAktSeite, 2);
    EXPECT_EQ(Text(F::GVInlandAnzahl), "2");
    EXPECT_EQ(st1->m_GVInlandAnzahl, 1);
    EXPECT_FALSE(m_pFenster->Dokument().IsModified());
    m_Ui.m_Shown.clear();
    EXPECT_TRUE(m_Mdi.m_Mdi.subWindowList().front()->close());
    QApplication::processEvents();
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    EXPECT_EQ(kvtest::LiesDatei(datei), vorher);
}

TEST_F(St1FensterTest, WrongAmountKeepsThePageAndSaysWhy) {
    Oeffnen(PtDate(2013, 3, 1));
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    Tippe(F::Bestattungskosten, "12,3,4");
    m_Ui.m_Shown.clear();
    Taste(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(m_pFenster->Dokument().m_nAktSeite, 4);
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_NE(m_Ui.m_Shown.back().find("ist keine gültige Zahl"), std::string::npos);
    EXPECT_EQ(m_pApp->GetERBSt1()->m_Bestattungskosten, 0.0);
}

// The numbers of annexes on page 2 take no negative number: "-1" typed into each and saved with
// Ctrl+S is refused with the message every such field gives, and the record keeps its number.
TEST_F(St1FensterTest, CountsOfPage2RefuseANegativeNumber) {
    Oeffnen(PtDate(2013, 3, 1));
    ERBSt1* st1 = m_pApp->GetERBSt1();
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(m_pFenster->Dokument().m_nAktSeite, 2);
    const double vorher[] = {st1->m_LaFoInlandAnzahl, st1->m_GVInlandAnzahl, st1->m_BVInlandAnzahl, st1->m_KAPAnteilAnzahl};
    for (int id : {F::LaFoInlandAnzahl, F::GVInlandAnzahl, F::BVInlandAnzahl, F::KapAnteilAnzahl}) {
        SCOPED_TRACE(id);
        auto* e = Widget<QLineEdit>(id);
        ASSERT_TRUE(e && e->isEnabled());
        Tippe(id, "-1");
        m_Ui.m_Shown.clear();
        Taste(Qt::Key_S, Qt::ControlModifier);
        const std::string gesagt = m_Ui.m_Shown.empty() ? std::string("(nichts)") : m_Ui.m_Shown.front();
        EXPECT_NE(gesagt.find("„-1“ ist negativ."), std::string::npos) << gesagt;
        EXPECT_TRUE(m_pFenster->Dokument().IsModified());
        EXPECT_EQ(st1->m_LaFoInlandAnzahl, vorher[0]);
        EXPECT_EQ(st1->m_GVInlandAnzahl, vorher[1]);
        EXPECT_EQ(st1->m_BVInlandAnzahl, vorher[2]);
        EXPECT_EQ(st1->m_KAPAnteilAnzahl, vorher[3]);
        // The user empties the field again (all selected, Delete).
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
}

// No amount of the estate's objects typed on page 3 and none of the costs on page 4 can be below
// 0: "-5.000" there is refused with the message every amount field gives, the page stays, and
// nothing is kept (no item, no cost), on page 3 also not a field changed correctly beside it.
TEST_F(St1FensterTest, NegativeAmountIsRefusedAndKeepsNothing) {
    Oeffnen(PtDate(2013, 3, 1));
    ERBSt1* st1 = m_pApp->GetERBSt1();
    const struct {
        int seite, feld;
        const char* name;
    } felder[] = {
        {3, F::ZahlungsmittelWert, "Zahlungsmittel"},
        {3, F::EdelmetalleWert, "Edelmetalle"},
        {3, F::HausratWert, "Hausrat"},
        {3, F::AndereGegenstaendeWert, "Andere Gegenstände"},
        {3, F::SonstigeRechteWert, "Sonstige Rechte"},
        {4, F::Bestattungskosten, "Bestattungskosten"},
        {4, F::Grabsteinkosten, "Grabsteinkosten"},
        {4, F::Grabpflegekosten, "Grabpflegekosten"},
        {4, F::Nachlassregelungskosten, "Nachlassregelungskosten"},
        {4, F::Kostenersatz, "Kostenersatz"},
    };
    for (const auto& f : felder) {
        SCOPED_TRACE(f.name);
        for (int i = 0; i < 3 && m_pFenster->Dokument().m_nAktSeite < f.seite; ++i) Taste(Qt::Key_PageDown, Qt::ControlModifier);
        ASSERT_EQ(m_pFenster->Dokument().m_nAktSeite, f.seite) << (m_Ui.m_Shown.empty() ? std::string() : m_Ui.m_Shown.back());
        // On page 3 a correct entry beside it is not kept either when the save fails (page 4 takes
        // each cost into its total as it is typed).
        const int nachbar = f.seite == 4 ? 0 : f.feld == F::ZahlungsmittelWert ? F::EdelmetalleWert : F::ZahlungsmittelWert;
        if (nachbar) Tippe(nachbar, "1.000");
        Tippe(f.feld, "-5.000");
        m_Ui.m_Shown.clear();
        Taste(Qt::Key_S, Qt::ControlModifier);
        const std::string gesagt = m_Ui.m_Shown.empty() ? std::string("(nichts)") : m_Ui.m_Shown.back();
        EXPECT_NE(gesagt.find("„-5.000“ ist negativ. In diesem Feld sind nur Beträge ab 0 erlaubt."), std::string::npos) << gesagt;
        EXPECT_EQ(m_pFenster->Dokument().m_nAktSeite, f.seite);
        EXPECT_TRUE(m_pFenster->Dokument().IsModified());
        for (auto od : {&ERBSt1::m_odZahlungsmittel, &ERBSt1::m_odEdelmetalle, &ERBSt1::m_odHausrat, &ERBSt1::m_odAndereGegenstaende,
                        &ERBSt1::m_odSonstigeRechte}) {
            auto item = (st1->*od).Fetch();
            EXPECT_FALSE(item.Lesefehler());
            EXPECT_FALSE(item) << item->m_Bezeichnung.Str() << " " << item->m_Wert;
        }
        EXPECT_EQ(st1->m_Bestattungskosten, 0.0);
        EXPECT_EQ(st1->m_Grabsteinkosten, 0.0);
        EXPECT_EQ(st1->m_GrabpflegekostenJahr, 0.0);
        EXPECT_EQ(st1->m_Nachlassregelungskosten, 0.0);
        EXPECT_EQ(st1->m_KostenersatzKrankenkasse, 0.0);
        // The user empties the fields again (all selected, Delete).
        for (int id : {f.feld, nachbar}) {
            if (!id) continue;
            auto* e = Widget<QLineEdit>(id);
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
            QTest::keyClick(e, Qt::Key_Tab);
        }
    }
}

TEST_F(St1FensterTest, PdfHoldsCaptionsValuesAndFooterInPageOrder) {
    Oeffnen(PtDate(2013, 3, 1));
    ERBSt1* st1 = m_pApp->GetERBSt1();
    st1->m_Standesamt = "Standesamt Nord";
    st1->m_Bestattungskosten = 3456.78;
    st1->m_Notiz = "Bemerkung zum Fall";
    m_pFenster->Ansicht().UpdateData(FALSE);
    PrinterInfo pdf;
    pdf.m_Art = PrinterInfo::Pdf;
    pdf.m_PdfDatei = Pdf("mantelbogen.pdf");
    std::string fehler;
    ASSERT_EQ(m_pFenster->Drucke(pdf, &fehler), 1) << fehler;
    EXPECT_EQ(PdfSeitenzahl(pdf.m_PdfDatei), 4);
    const struct {
        int seite;
        std::vector<const char*> texte;
    } seiten[] = {
        {1, {"Mantelbogen ERB St1", "Seite 1", "Angaben zum Erblasser", "Standesamt Nord", "Kein amtlicher Vordruck", "Seite 1 von 4"}},
        {2, {"Nachlassgegenstände", "Grundvermögen im Inland", "Kein amtlicher Vordruck", "Seite 2 von 4"}},
        {3, {"Darlehensschulden", "Hausrat", "Kein amtlicher Vordruck", "Seite 3 von 4"}},
        {4, {"Kosten der Bestattung", "3.456,78", "Bemerkung zum Fall", "Kein amtlicher Vordruck", "Seite 4 von 4"}},
    };
    for (const auto& s : seiten) {
        const std::string text = PdfText(pdf.m_PdfDatei, s.seite);
        for (const char* t : s.texte) EXPECT_NE(text.find(t), std::string::npos) << "Seite " << s.seite << ": " << t << "\n" << text;
    }
    // Page 1's values are on page 1 only, and the user still sees the page he had.
    EXPECT_EQ(PdfText(pdf.m_PdfDatei, 4).find("Standesamt Nord"), std::string::npos);
    EXPECT_EQ(m_pFenster->Dokument().m_nAktSeite, 1);
    EXPECT_TRUE(Widget<QLineEdit>(F::Standesamt)->isVisible());
}

TEST_F(St1FensterTest, ReadOnlyDeclarationOpensReadOnly) {
    ERBMainApp* app = NewApp();
    app->SetHost(&m_Mdi);
    app->ActivateProjekt2(Client(), nullptr, nullptr);
    app->m_bNurLesen = 1;
    ASSERT_EQ(app->HandleMainMenu(Client(), nullptr, QuemBefehl::Mantelbogen), 0);
    m_pFenster = dynamic_cast<CQuemSt1Fenster*>(m_Mdi.m_Mdi.subWindowList().front()->widget());
    ASSERT_NE(m_pFenster, nullptr);
    EXPECT_FALSE(Widget<QLineEdit>(F::Standesamt)->isEnabled());
    EXPECT_FALSE(Widget<QCheckBox>(F::TestamentJa)->isEnabled());
    // Closing asks nothing and stores nothing.
    m_Ui.m_Shown.clear();
    EXPECT_TRUE(m_Mdi.m_Mdi.subWindowList().front()->close());
    EXPECT_TRUE(m_Ui.m_Shown.empty());
}

TEST_F(St1FensterTest, TaxNumberIsTypedIntoTheMaskOfItsOffice) {
    // Without an office of its own the tax number has the general picture "999 999 999 999":
    // only digits are taken, the blanks of the picture are skipped, and the places not yet typed
    // show the prompt character.
    Oeffnen(PtDate(2013, 3, 1));
    auto* e = Widget<QLineEdit>(F::Steuernummer);
    ASSERT_TRUE(e->isEnabled());
    EXPECT_EQ(e->inputMask().toStdString(), "000 000 000 000;_");
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClicks(e, "12a3/45678901");
    EXPECT_EQ(e->displayText().toStdString(), "123 456 789 01_");
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(m_pFenster->Ansicht().GetFormItemText(F::Steuernummer), "123 456 789 01");
    // Fields whose prompt is a blank show blanks in the open places.
    SetInputPrompt(&m_pFenster->Ansicht(), F::Steuernummer, ' ');
    EXPECT_EQ(e->displayText().toStdString(), "123 456 789 01 ");
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(m_pFenster->Dokument().IsModified());
    MandantenProjektVj* vj = m_pFenster->Dokument().GetMandantenProjektVj();
    ASSERT_NE(vj, nullptr);
    EXPECT_EQ(vj->Getm_SteuerNr().Str(), "123 456 789 01");
    // An emptied field stores no picture blanks.
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClick(e, Qt::Key_Tab);
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(vj->Getm_SteuerNr().Str(), "");
}

// The user in the tax-office choice, with the keyboard: the search narrowed to "300", Tab into
// the list, one row down, Enter. The rows he saw stay for the test.
std::vector<std::string>* s_GesehenFA = nullptr;

void FAWahlMitTastatur(CModalTarget& t) {
    auto* d = dynamic_cast<CSteuerFinanzamtAuswahlDlg*>(&t);
    if (!d) return;
    CNQtDialog fenster(*d);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    if (!QTest::qWaitForWindowActive(&fenster)) return;
    auto* suche = fenster.findChild<QLineEdit*>(QString::number(FormIds::FAWAHL::Suche));
    auto* liste = fenster.findChild<QListWidget*>(QString::number(FormIds::FAWAHL::Liste));
    if (!suche || !liste) return;
    suche->setFocus();
    suche->selectAll();
    QTest::keyClicks(suche, "300");
    QTest::keyClick(suche, Qt::Key_Tab);
    if (s_GesehenFA)
        for (int i = 0; i < liste->count(); ++i) s_GesehenFA->push_back(liste->item(i)->text().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
}

TEST_F(St1FensterTest, TaxOfficeChosenWithTheKeyboardWhenTheNameIsAmbiguous) {
    for (auto [nr, name] : {std::pair{"2166", "Finanzamt Nord"}, {"3001", "Doppelt"}, {"3002", "Doppelt"}}) {
        auto* f = new Finanzamt(m_pDb.get());
        f->setFinanzamtsNummer(nr);
        AdressName* n = f->GetOrCreateAdressName();
        n->m_Name1 = name;
        ASSERT_EQ(f->Store(), 0);
        dolmar::Release(n);
    }
    Oeffnen(PtDate(2013, 3, 1));
    std::vector<std::string> gesehen;
    s_GesehenFA = &gesehen;
    m_Ui.m_OnModal = FAWahlMitTastatur;
    Tippe(F::Finanzamt, "Doppelt");
    m_Ui.m_OnModal = nullptr;
    s_GesehenFA = nullptr;
    EXPECT_EQ(gesehen, (std::vector<std::string>{"3001  Doppelt", "3002  Doppelt"}));
    ERBStErklAlternative* alt = m_pApp->GetERBStErklAlternative();
    EXPECT_EQ(alt->m_Finanzamt.Str(), "Doppelt");
    EXPECT_EQ(alt->m_FinanzamtID.Str(), "3002");
    EXPECT_EQ(Text(F::Finanzamt), "Doppelt");
    EXPECT_TRUE(m_pFenster->Dokument().IsModified());
}

// A fresh office: no tax office in the master data. The office typed on page 1 is not dropped:
// the choice says it is not there and offers "Neu ...", where the cursor stands; Space on it
// opens the new office with the typed name, the user types number and address with Tab and ends
// with Enter; the office is stored and taken into the form.
void FANeuMitTastatur(CModalTarget& t) {
    if (auto* wahl = dynamic_cast<CSteuerFinanzamtAuswahlDlg*>(&t)) {
        CNQtDialog fenster(*wahl);
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        if (!QTest::qWaitForWindowActive(&fenster)) return;
        if (s_GesehenFA) s_GesehenFA->push_back(wahl->GetFormItemText(FormIds::FAWAHL::Hinweis));
        QWidget* fokus = QApplication::focusWidget();
        if (s_GesehenFA) s_GesehenFA->push_back(fokus ? fokus->objectName().toStdString() : "(kein Fokus)");
        if (fokus) QTest::keyClick(fokus, Qt::Key_Space);
        QApplication::processEvents();
        return;
    }
    auto* anlegen = dynamic_cast<CSteuerFinanzamtAnlegenDlg*>(&t);
    if (!anlegen) return;
    CNQtDialog fenster(*anlegen);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    if (!QTest::qWaitForWindowActive(&fenster)) return;
    auto* name = fenster.findChild<QLineEdit*>(QString::number(FormIds::FAANLEG::Name));
    if (s_GesehenFA && name) s_GesehenFA->push_back(name->text().toStdString());
    // The cursor in the number, the name typed before already there.
    auto tippe = [](const char* text) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    tippe("2166");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // past the name
    tippe("");                                                  // no second name line
    tippe("Trierer Str. 46");
    tippe("66869");
    QTest::keyClicks(QApplication::focusWidget(), "Kusel");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
}

TEST_F(St1FensterTest, UnknownTaxOfficeIsOfferedForAddingAndTaken) {
    Oeffnen(PtDate(2025, 3, 1));
    std::vector<std::string> gesehen;
    s_GesehenFA = &gesehen;
    m_Ui.m_OnModal = FANeuMitTastatur;
    Tippe(F::Finanzamt, "Finanzamt Kusel-Landstuhl");
    m_Ui.m_OnModal = nullptr;
    s_GesehenFA = nullptr;
    EXPECT_EQ(gesehen, (std::vector<std::string>{"\"Finanzamt Kusel-Landstuhl\" ist nicht in den Stammdaten; \"Neu ...\" legt es an.",
                                                 std::to_string(FormIds::FAWAHL::Neu), "Finanzamt Kusel-Landstuhl"}));
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    std::vector<dolmar::FinanzamtAngaben> aemter;
    ASSERT_TRUE(dolmar::LiesFinanzaemter(m_pDb.get(), aemter).ok());
    ASSERT_EQ(aemter.size(), 1u);
    EXPECT_EQ(aemter[0],
              (dolmar::FinanzamtAngaben{aemter[0].oid, "2166", "Finanzamt Kusel-Landstuhl", "", "Trierer Str. 46", "66869", "Kusel"}));
    ERBStErklAlternative* alt = m_pApp->GetERBStErklAlternative();
    EXPECT_EQ(alt->m_FinanzamtID.Str(), "2166");
    EXPECT_EQ(Text(F::Finanzamt), "Finanzamt Kusel-Landstuhl");
}

// The office data typed in the module's dialog (Optionen › Kanzleiangaben, keyboard only) show
// in the "Kanzlei" line of page 1 at once; before, the line says where they are entered.
void KanzleiMitTastatur(CModalTarget& t) {
    auto* d = dynamic_cast<CNDialog*>(&t);
    if (!d) return;
    CNQtDialog fenster(*d);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    if (!QTest::qWaitForWindowActive(&fenster)) return;
    auto* name = fenster.findChild<QLineEdit*>(QString::number(FormIds::KANZLEI::Name));
    if (!name) return;
    name->setFocus();
    for (const char* text : {"Steuerbüro Weiß", "& Partner", "Marktplatz 3", "66849"}) {
        kvtest::TippeInsFokus(QString::fromUtf8(text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QTest::keyClicks(QApplication::focusWidget(), "Landstuhl");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
}

TEST_F(St1FensterTest, KanzleiLineShowsTheOfficeDataOnceEntered) {
    Oeffnen(PtDate(2025, 3, 1));
    auto* zeile = m_pFenster->Formular()->findChild<QLabel*>(QString::number(F::Kanzleistempel));
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->text().toStdString(), kKeineKanzleiZeile);
    m_Ui.m_OnModal = KanzleiMitTastatur;
    EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::KanzleiMandant), kBefehlAusgefuehrt);
    m_Ui.m_OnModal = nullptr;
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    QApplication::processEvents();
    EXPECT_EQ(zeile->text().toStdString(), "Steuerbüro Weiß & Partner, Marktplatz 3, 66849 Landstuhl");
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
