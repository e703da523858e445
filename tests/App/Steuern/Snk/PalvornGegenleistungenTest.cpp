// The gift's counter-performances and burdens: the lines, totals and category sums of its two
// pages for small lists worked out by hand; its window in the MDI area through the real widgets
// with the keyboard; the store that fails keeping the form open and the file as it was; and the
// PDF with both pages and the footer.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "PalvornAuswahllisten.h"
#include "PalvornFixture.h"
#include "PalvornFormIds.h"
#include "PalvornGegenleistungen2012Dialog.h"
#include "PalvornGegenleistungenFenster.h"
#include "PdfText.h"
#include "QtApp.h"
#include "SNKGegenleistung.h"
#include "ambrel_qt/FormWidget.h"

namespace {
namespace G = FormIds::SNK_GEGEN12_1;

QApplication& App() { return *kvtest::QtApp(); }

class MdiHost : public RecordingHost {
public:
    bool ShowMdiChild(QWidget* child, const std::string& title) override {
        QMdiSubWindow* sub = m_Mdi.addSubWindow(child);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(QString::fromStdString(title));
        sub->resize(1000, 750);
        sub->show();
        return true;
    }
    QMdiArea m_Mdi;
};

class PalvornGegenleistungenTest : public PalvornTest {
protected:
    void SetUp() override {
        PalvornTest::SetUp();
        App();
        m_pMdi = std::make_unique<MdiHost>();
        CNSetFormFolder(KV_FORMS_DIR);
        m_pMdi->m_pStamm = m_pDb.get();
        m_pMdi->m_Mdi.resize(1100, 850);
        m_pMdi->m_Mdi.show();
        Activated();
        m_pApp->SetHost(m_pMdi.get());
        ASSERT_NE(Alt(), nullptr);
        Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    }
    void TearDown() override {
        m_pMdi->m_Mdi.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CNSetFormFolder("");
        PalvornTest::TearDown();
        m_pMdi.reset();
    }
    SchenkStErklAlternative* Alt() { return m_pApp->GetSchenkStErklAlternative(); }
    CPalvornGegenleistungenFenster* Oeffne() {
        EXPECT_EQ(PalvornZeigeGegenleistungenUndAuflagen(m_pApp), kBefehlAusgefuehrt);
        QApplication::processEvents();
        for (QMdiSubWindow* sub : m_pMdi->m_Mdi.subWindowList())
            if (auto* f = dynamic_cast<CPalvornGegenleistungenFenster*>(sub->widget())) return f;
        return nullptr;
    }
    void Taste(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mod);
        QApplication::processEvents();
    }
    void Gegenleistung(const char* art, double wert, long kategorie) {
        ERBSNKKapFord* k = Alt()->m_objSetGegenleistung2012.AddNew();
        ASSERT_NE(k, nullptr);
        k->m_Bezeichnung = art;
        k->m_Schuldnername = "Schenker";
        k->m_Wert = wert;
        k->m_nSchuldenzusammenhang = kategorie;
    }
    ERBSNKWkBezuege* Auflage(ERBSNKWkBezuegeSet& set, double jahr, double kapital, long kategorie) {
        ERBSNKWkBezuege* b = set.AddNew();
        EXPECT_NE(b, nullptr);
        b->m_Bezeichnung = "Rente";
        b->m_JahreswertManuell = jahr;
        b->m_Kapitalwert = kapital;
        b->m_nSchuldenzusammenhang = kategorie;
        return b;
    }
    std::string Text(CPalvornGegenleistungenFenster* f, int id) { return f->Ansicht().GetFormItemText(id); }
    std::unique_ptr<MdiHost> m_pMdi;
};

// Page 1 by list contents. The category cells run 4, 1, 2, (3: none), 5 ... 9; a record of
// category 3, 0 or 10 counts only in the total. A cell nothing falls to stays empty (the cells
// once showed "0,00" with no counter-performance at all).
TEST_F(PalvornGegenleistungenTest, PageOneLinesTotalsAndCategoryCells) {
    const struct {
        const char* name;
        std::vector<std::pair<double, long>> gegen;  // value, category
        const char* zeile;                           // first text field
        const char* wert;                            // amount field: the total
        const char* zelle1;                          // cell of category 4
        const char* zelle2;                          // cell of category 1
    } faelle[] = {
        {"leer", {}, "", "0,00", "", ""},
        // One record: its line; total = its value 10.000, in the cell of category 4.
        {"eine", {{10000, 4}}, "Pflegeleistung", "10.000,00", "10.000,00", ""},
        // Two: "siehe Anlageblatt", total 10.000 + 2.500 = 12.500; the 2.500 of category 3 in no cell.
        {"zwei_kat3", {{10000, 4}, {2500, 3}}, "siehe Anlageblatt", "12.500,00", "10.000,00", ""},
        // Categories 0 and 10 count only in the total: 700 + 300 + 1.000 (category 1) = 2.000.
        {"ausserhalb", {{700, 0}, {300, 10}, {1000, 1}}, "siehe Anlageblatt", "2.000,00", "", "1.000,00"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        while (Alt()->m_objSetGegenleistung2012.GetNum() > 0) {
            ERBSNKKapFord* k = nullptr;
            ASSERT_EQ(Alt()->m_objSetGegenleistung2012.Get(k, 0), 0);
            ASSERT_EQ(Alt()->m_objSetGegenleistung2012.Delete(), 0);
        }
        for (const auto& [wert, kat] : fall.gegen) Gegenleistung("Pflegeleistung", wert, kat);
        CPalvornGegenleistungenFenster* f = Oeffne();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Text(f, G::GegenBezeichnung), fall.zeile);
        EXPECT_EQ(Text(f, G::GegenWert), fall.wert);
        EXPECT_EQ(Text(f, G::GegenKat1), fall.zelle1);
        EXPECT_EQ(Text(f, G::GegenKat2), fall.zelle2);
        EXPECT_EQ(Text(f, G::GegenKat4), "");  // the 4th cell is never written
        EXPECT_EQ(f->Ansicht().GetFormItemCheck(G::GegenJa), fall.gegen.empty() ? 0 : 1);
        EXPECT_EQ(f->Ansicht().GetFormItemCheck(G::GegenNein), fall.gegen.empty() ? 1 : 0);
        f->Dokument().SetModifiedFlag(0);
        m_pMdi->m_Mdi.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A performance burden for life of 0 a year capped at 500 shows 500, while the annual total and
// its category cell add the stored 0; the first person Meier gives the term text. A debt taken
// over with rate 0 and nominal amount 0 writes neither text.
TEST_F(PalvornGegenleistungenTest, BurdenCapTermTextAndDebtTexts) {
    ERBSNKWkBezuege* b = Auflage(Alt()->m_objSetLeistAuflagen, 0, 6000, 2);
    ASSERT_NE(b, nullptr);
    b->m_Maximalwert = 500;
    b->m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
    kvtest::Setze(b->m_bMindestlaufzeit, 1);
    b->m_MindestlaufzeitBis = PtDate(2030, 12, 31);
    // A new burden comes with its first person entry: the person of the term.
    ASSERT_EQ(b->m_objSetERBSNKWkBezuegePerson.GetNum(), 1);
    auto p = b->m_objSetERBSNKWkBezuegePerson.Fetch(0);
    p->m_Name = "Meier";
    p->m_bGeschlecht = 1;
    p->m_Geburtstag = PtDate(1950, 5, 4);
    ERBSNKKapFord* v = Alt()->m_objSetUebernVerb.AddNew();
    ASSERT_NE(v, nullptr);
    v->m_Bezeichnung = "Darlehen";
    v->m_Schuldnername = "Bank";
    v->m_Anschrift = "Kiel";
    v->m_Wert = 40000;
    CPalvornGegenleistungenFenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Text(f, G::LeistJahreswert), "500,00");
    EXPECT_EQ(Text(f, G::LeistKapitalwert), "6.000,00");
    EXPECT_EQ(Text(f, G::LeistLaufzeit), "Tod von Meier, mindestens bis 31.12.2030");
    EXPECT_EQ(Text(f, G::LeistPerson1), "Meier");
    EXPECT_EQ(Text(f, G::LeistGeschlecht1), "weiblich");
    EXPECT_EQ(Text(f, G::LeistGeburt1), "04.05.1950");
    EXPECT_EQ(f->Ansicht().GetFormItemCheck(G::LeistLebenJa), 1);
    EXPECT_EQ(Text(f, G::LeistJahrKat3), "");  // category 2: the stored 0 (empty), not the cap
    EXPECT_EQ(Text(f, G::LeistKapKat3), "6.000,00");
    EXPECT_EQ(Text(f, G::VerbGlaeubiger), "Bank  Kiel");
    EXPECT_EQ(Text(f, G::VerbZinssatz), "");
    EXPECT_EQ(Text(f, G::VerbNennbetrag), "");
    EXPECT_EQ(Text(f, G::VerbWert), "40.000,00");
}

// The older counter-performance list: one record shows its line; two show "siehe Anlageblatt"
// and the total 3.000 + 1.500 = 4.500.
TEST_F(PalvornGegenleistungenTest, OlderCounterPerformanceList) {
    CPalvornGegenleistungenFenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    const struct {
        double wert;
        const char *zeile, *empfaenger, *summe;
    } faelle[] = {{3000, "Rente", "Mutter", "3.000,00"}, {1500, "siehe Anlageblatt", "", "4.500,00"}};
    for (const auto& fall : faelle) {
        SNKGegenleistung* g = Alt()->m_objSetGegenleistungen.AddNew();
        ASSERT_NE(g, nullptr);
        g->m_Bezeichnung = "Rente";
        g->m_Empfaenger = "Mutter";
        g->m_Wert = fall.wert;
        CDataExchange zeigen(&f->Ansicht(), FALSE);
        f->Ansicht().ExchangeGegenleistungen(&zeigen, Alt());
        EXPECT_EQ(Text(f, G::GegenBezeichnung), fall.zeile);
        EXPECT_EQ(Text(f, G::GegenEmpfaenger), fall.empfaenger);
        EXPECT_EQ(Text(f, G::GegenWert), fall.summe);
    }
}

// By keyboard: Ctrl+PageDown turns to page 2, which shows the usage burdens (two: "siehe
// Anlageblatt" and the totals 1.200 + 800 = 2.000 a year, 15.000 + 9.000 = 24.000 capital;
// category 5 is the 5th cell, category 9 the 9th); Ctrl+S stores.
TEST_F(PalvornGegenleistungenTest, KeyboardPagesButtonsAndStore) {
    ASSERT_NE(Auflage(Alt()->m_objSetNutzAuflagen, 1200, 15000, 5), nullptr);
    ASSERT_NE(Auflage(Alt()->m_objSetNutzAuflagen, 800, 9000, 9), nullptr);
    ASSERT_NE(Auflage(Alt()->m_objSetLeistAuflagen, 100, 1000, 7), nullptr);
    CPalvornGegenleistungenFenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    auto* knopf = f->Formular()->findChild<QPushButton*>(QString::number(G::Verbindlichkeiten));
    ASSERT_NE(knopf, nullptr);
    knopf->setFocus();
    m_Ui.m_Shown.clear();
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(f->Dokument().m_nAktSeite, 2);
    EXPECT_EQ(Text(f, G::NutzBezeichnung), "siehe Anlageblatt");
    EXPECT_EQ(Text(f, G::NutzJahreswert), "2.000,00");
    EXPECT_EQ(Text(f, G::NutzKapitalwert), "24.000,00");
    EXPECT_EQ(Text(f, G::NutzJahrKat5), "1.200,00");
    EXPECT_EQ(Text(f, G::NutzJahrKat9), "800,00");
    EXPECT_EQ(Text(f, G::NutzKapKat9), "9.000,00");
    EXPECT_EQ(Text(f, G::LeistKapKat7), "1.000,00");  // performance burden of category 7
    EXPECT_EQ(f->Ansicht().GetFormItemCheck(G::NutzJa), 1);
    // A list dialog changed the gift: the form stores it with Ctrl+S.
    f->Dokument().UserModified(1);
    f->Formular()->findChild<QPushButton*>(QString::number(G::Nutzungsauflagen))->setFocus();
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified());
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.back();
}

// The list dialogs run from the form, each from its button on its page with Space; whatever
// the dialog left in its list (here a record it added, the dialog then cancelled) shows on the
// form as soon as the dialog closes, and nothing else is said.
std::vector<std::string> s_GegenDialoge;
SchenkStErklAlternative* s_Alt = nullptr;
void MerkeUndFuelle(CModalTarget& t) {
    s_GegenDialoge.push_back(typeid(t).name());
    if (typeid(t) == typeid(CPalvornGegenleistungen2012Dialog)) {
        ERBSNKKapFord* k = s_Alt->m_objSetGegenleistung2012.AddNew();
        k->m_Bezeichnung = "Abfindung";
    } else if (typeid(t) == typeid(CPalvornUebernVerbAuswahlDialog)) {
        ERBSNKKapFord* k = s_Alt->m_objSetUebernVerb.AddNew();
        k->m_Bezeichnung = "Darlehen";
    } else if (typeid(t) == typeid(CPalvornLeistAuflagenAuswahlDialog)) {
        s_Alt->m_objSetLeistAuflagen.AddNew()->m_Bezeichnung = "Pflege";
    } else if (typeid(t) == typeid(CPalvornNutzAuflagenAuswahlDialog)) {
        s_Alt->m_objSetNutzAuflagen.AddNew()->m_Bezeichnung = "Wohnrecht";
    }
}

TEST_F(PalvornGegenleistungenTest, ListButtonsOpenTheirDialogsAndTheFormShowsTheirLists) {
    const struct {
        int knopf, seite;
        const std::type_info& dialog;
        int zeile;
        const char* text;
    } faelle[] = {
        {G::Gegenleistungen, 1, typeid(CPalvornGegenleistungen2012Dialog), G::GegenBezeichnung, "Abfindung"},
        {G::Verbindlichkeiten, 1, typeid(CPalvornUebernVerbAuswahlDialog), G::VerbBezeichnung, "Darlehen"},
        {G::Leistungsauflagen, 1, typeid(CPalvornLeistAuflagenAuswahlDialog), G::LeistBezeichnung, "Pflege"},
        {G::Nutzungsauflagen, 2, typeid(CPalvornNutzAuflagenAuswahlDialog), G::NutzBezeichnung, "Wohnrecht"},
    };
    ASSERT_EQ(std::size(faelle), CPalvornGegenleistungenUndAuflagenFormView::DialogButtons().size());
    CPalvornGegenleistungenFenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    s_Alt = Alt();
    m_Ui.m_OnModal = MerkeUndFuelle;
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.knopf);
        f->Formular()->setFocus();
        while (f->Dokument().m_nAktSeite < c.seite) Taste(Qt::Key_PageDown, Qt::ControlModifier);
        ASSERT_EQ(f->Dokument().m_nAktSeite, c.seite);
        EXPECT_EQ(Text(f, c.zeile), "");
        auto* knopf = f->Formular()->findChild<QPushButton*>(QString::number(c.knopf));
        ASSERT_NE(knopf, nullptr);
        knopf->setFocus();
        s_GegenDialoge.clear();
        m_Ui.m_Shown.clear();
        Taste(Qt::Key_Space);
        ASSERT_EQ(s_GegenDialoge.size(), 1u);
        EXPECT_EQ(s_GegenDialoge[0], c.dialog.name());
        EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
        EXPECT_EQ(Text(f, c.zeile), c.text);
    }
}

TEST_F(PalvornGegenleistungenTest, FailedCommitKeepsTheFormOpenModifiedAndTheFileUnchanged) {
    kvtest::ScopedFaultyStorage faults;
    CloseApp();
    CloseDb();
    OpenDb();
    Activated();
    m_pApp->SetHost(m_pMdi.get());
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    const auto groesse = std::filesystem::file_size(m_Path);
    CPalvornGegenleistungenFenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Alt()->m_Erwerbsnebenkosten = 250;
    f->Dokument().UserModified(1);
    faults.Fail(kvtest::StorageOp::kCommit, kOdbIoError, 0, kvtest::StorageFaults::kAlways);
    m_Ui.m_Shown.clear();
    EXPECT_FALSE(f->Dokument().SaveModified());
    EXPECT_TRUE(f->Dokument().IsModified());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("Die Gegenleistungen und Auflagen konnten nicht gespeichert werden"), std::string::npos);
    EXPECT_FALSE(f->Dokument().GetStoreError().empty());
    EXPECT_EQ(std::filesystem::file_size(m_Path), groesse);
    faults.Clear();
    EXPECT_TRUE(f->Dokument().SaveModified());
    EXPECT_FALSE(f->Dokument().IsModified());
}

// Both pages in order, each with its caption, its values and the footer; the print names.
TEST_F(PalvornGegenleistungenTest, PdfHoldsBothPagesWithFooter) {
    EXPECT_EQ(CPalvornGegenleistungenUndAuflagenDocument::PrintPage(1), "SNK_GEGEN12_1,1");
    EXPECT_EQ(CPalvornGegenleistungenUndAuflagenDocument::PrintPage(2), "SNK_GEGEN12_2,2");
    Gegenleistung("Pflegeleistung", 10000, 4);
    ASSERT_NE(Auflage(Alt()->m_objSetNutzAuflagen, 1200, 15000, 5), nullptr);
    CPalvornGegenleistungenFenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    const std::string pdf = m_Dir + "/gegenleistungen.pdf";
    PrinterInfo ziel;
    ziel.m_PdfDatei = pdf;
    std::string fehler;
    ASSERT_EQ(f->Drucke(ziel, &fehler), 1) << fehler;
    EXPECT_EQ(PdfInfo(pdf, "Pages:"), "2");
    for (int seite = 1; seite <= 2; ++seite) {
        const std::string text = PdfText(pdf, seite);
        // (the text tool writes the "fl" of the captions as one ligature)
        EXPECT_NE(text.find("– Seite " + std::to_string(seite)), std::string::npos) << text.substr(0, 600);
        EXPECT_NE(text.find(seite == 1 ? "Gegenleistungen des Erwerbers" : "Nutzungs- und Duldungsau"), std::string::npos);
        EXPECT_NE(text.find("Kein amtlicher Vordruck"), std::string::npos) << seite;
    }
    EXPECT_NE(PdfText(pdf, 1).find("10.000,00"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 2).find("15.000,00"), std::string::npos);
    EXPECT_EQ(f->Dokument().m_nAktSeite, 1);
}

}  // namespace
