// A whole inheritance declaration typed into the desktop program, offscreen, through its widgets
// only: client, project, deceased, acquirers, estate, costs; saved, closed, opened again and
// computed. The sheet is the one the calculation job prints for the same declaration built
// through the record library; the form print holds the sheet with each acquirer's tax. Each step
// leaves a screenshot in the build folder's artefacts (walkthrough/NN-name.png).
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "Durchgang.h"
#include "ERBErben.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "PdfText.h"
#include "Programmlauf.h"
#include "QuemFormIds.h"
#include "gristel_qt/GXGridView.h"

namespace {

using namespace durchgang;

namespace AL = FormIds::ER1_AL0;
namespace MB = FormIds::ERB_MB12_1;
namespace F4F = FormIds::F4F;
namespace P = FormIds::F4F1A16;
namespace EF = FormIds::ERWERBER16_1;

// The acquirers as typed; amounts as a user types them.
struct Person {
    const char *name, *vorname, *geburtstag, *verwandtschaft, *zaehler, *nenner, *pflichtteil, *anderer, *bild;
};
// The lists of the main return: the button, the rows as (column, text).
constexpr int kGrid = 16100, kNeu = 11201;
struct Liste {
    int knopf;
    std::vector<std::vector<std::pair<int, const char*>>> zeilen;
    const char* bild;
};
const Liste kListen[] = {
    {MB::Aktien, {{{1, "Wertpapierdepot"}, {3, "Sparkasse Leipzig"}, {6, "853.400"}}}, "wertpapiere"},
    {MB::Bankguthaben,
     {{{1, "DE02860555921090001234"}, {2, "Sparkasse Leipzig"}, {5, "48.250,17"}},
      {{1, "DE12500105170648489890"}, {2, "Direktbank"}, {5, "185.000"}}},
     "bankguthaben"},
    {MB::Steuerschulden, {{{1, "Finanzamt Leipzig I"}, {2, "231/123/45678"}, {3, "6.420"}}}, "steuerschulden"},
};
const Person kPersonen[] = {
    {"Berger", "Anna", "12.04.1963", "Ehegatte", "1", "2", "", "", "anna"},
    {"Berger", "Jonas", "10.05.1995", "Kind / Stiefkind", "1", "2", "", "", "jonas"},
    // The daughter is not an heir: she claims her compulsory portion (§ 3 Abs. 1 Nr. 1 ErbStG).
    {"Berger", "Lea", "01.08.2010", "Kind / Stiefkind", "0", "0", "40.000", "", "lea"},
    // A friend of the family receives a sum of money as legacy (§ 3 Abs. 1 Nr. 1 ErbStG).
    {"Vogt", "Maria", "03.03.1970", "sonstiger Erwerber", "0", "0", "", "30.000", "maria"},
};

class VarnelDurchgangTest : public Fixture {
protected:
    // Saves the screenshot of `w` for the step; the steps are numbered in the order taken.
    void Bild(QWidget& w, const char* name) {
        char datei[128];
        std::snprintf(datei, sizeof datei, "/%02d-%s.png", ++m_nBild, name);
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Artefaktordner("walkthrough") + datei))) << name;
    }
    int m_nBild = 0;
    // A sheet line as the window's list and the job's text both show it: columns apart by one
    // space; the full-width rule the window draws as a line.
    static std::vector<std::string> Normal(const std::vector<std::string>& zeilen) {
        std::vector<std::string> out;
        for (const std::string& z : zeilen) {
            std::istringstream in(z);
            std::string wort, n;
            while (in >> wort) n += (n.empty() ? "" : " ") + wort;
            if (!n.empty() && n.find_first_not_of('=') == std::string::npos) n.clear();
            out.push_back(n);
        }
        return out;
    }
    static std::vector<std::string> Zeilen(QListWidget* l) {
        std::vector<std::string> out;
        for (int i = 0; i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
        return out;
    }
    // The sheet's lines in the job's text: between "Berechnung" and "Hinweise".
    static std::vector<std::string> Blattzeilen(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        std::string z;
        bool drin = false;
        while (std::getline(in, z)) {
            if (!drin) {
                drin = z == "Berechnung";
                if (drin) std::getline(in, z);  // the empty line after the title
                continue;
            }
            if (z == "Hinweise") break;
            out.push_back(z);
        }
        while (!out.empty() && out.back().empty()) out.pop_back();
        return out;
    }
    // The declaration typed above, built through the record library into a declaration database.
    void BaueReferenz(const std::string& pfad) {
        PtBase db;
        ASSERT_TRUE(db.Open(pfad, PtBase::kOpenOrCreate, false, dolmar::kArtErklaerung).ok());
        {
            ERBStErklAlternative alt(&db);
            Referenz(alt);
            alt.StoreMap(1, 0);
            db.SetNewRoot(dolmar::kWurzelErklaerung, alt.GetObject());
            ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        }
        db.Close();
    }
    static void Referenz(ERBStErklAlternative& alt);
    // Turns the pages of a paged form (Ctrl+PgDown, then Ctrl+PgUp) until control `id` shows.
    static void Sichtbar(QWidget* form, int id) {
        QWidget* ziel = Kind<QWidget>(form, id);
        ASSERT_NE(ziel, nullptr) << id;
        auto* seiten = form->findChild<QTabBar*>();
        ASSERT_NE(seiten, nullptr);
        for (int i = 0; i < seiten->count() && !ziel->isVisible(); ++i) {
            QTest::mouseClick(seiten, Qt::LeftButton, {}, seiten->tabRect(i).center());
            QApplication::processEvents();
            ziel = Kind<QWidget>(form, id);
        }
        ASSERT_TRUE(ziel->isVisible()) << id;
    }
    // A grid cell (row and column from 1) clicked, F2, the text typed, Enter.
    static void Zelle(CGXGridView* grid, int row, int col, const char* text) {
        const QModelIndex i = grid->model()->index(row - 1, col - 1);
        grid->scrollTo(i);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
        QTest::keyClick(grid, Qt::Key_F2);
        QApplication::processEvents();
        QLineEdit* edit = nullptr;
        for (auto* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) edit = e;
        ASSERT_NE(edit, nullptr) << row << "/" << col;
        Tippe(edit, QString::fromUtf8(text), Qt::Key_Return);
    }
    // The MDI window whose title starts with `titel`, made the active one.
    static QWidget* Unterfenster(MainWindow& w, const char* titel) {
        for (QMdiSubWindow* sub : w.GetMdiArea()->subWindowList())
            if (sub->windowTitle().startsWith(QString::fromUtf8(titel))) {
                w.GetMdiArea()->setActiveSubWindow(sub);
                QApplication::processEvents();
                return sub->widget();
            }
        return nullptr;
    }
};

template <class Rec, class SetT>
Rec* Neu(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}

ERBVermoegensgegenstand* Gegenstand(ERBStErklAlternative& alt, const std::string& name, double wert) {
    auto* item = Neu<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
    item->m_Bezeichnung = name;
    item->m_Wert = wert;
    return item;
}

void Zeile(ERBStErklAlternative& alt, ERBSNKAktieSet& set, const char* praefix, const char* name, const char* institut, double wert,
           double anteil = 0) {
    auto* zeile = Neu<ERBSNKAktie>(set);
    zeile->m_Name = name;
    zeile->m_Geldinstitut = institut;
    zeile->m_Wert = wert;
    zeile->m_Anteil = anteil;
    zeile->m_odERBVermoegensgegenstand.SetReference(Gegenstand(alt, std::string(praefix) + name, wert));
}

void VarnelDurchgangTest::Referenz(ERBStErklAlternative& alt) {
    alt.m_Besteuerungszeitpunkt = PtDate(2023, 9, 14);
    alt.m_BetragInEuro = 1;
    alt.m_nSteuerpflicht = 1;
    const struct {
        const char *name, *vorname;
        PtDate geburt;
        int verwandt, zaehler, nenner;
        double pflichtteil, anderer;
    } erwerber[] = {{"Berger", "Anna", PtDate(1963, 4, 12), ERBErben::kEhegatte, 1, 2, 0, 0},
                    {"Berger", "Jonas", PtDate(1995, 5, 10), ERBErben::kKind, 1, 2, 0, 0},
                    {"Berger", "Lea", PtDate(2010, 8, 1), ERBErben::kKind, 0, 0, 40000, 0},
                    {"Vogt", "Maria", PtDate(1970, 3, 3), 11, 0, 0, 0, 30000}};
    for (const auto& e : erwerber) {
        auto* h = Neu<ERBErben>(alt.m_objSetERBErben);
        h->m_Name = e.name;
        h->m_Vorname = e.vorname;
        h->m_Geburtstag = e.geburt;
        h->m_VerwandVerhaeltnis = e.verwandt;
        h->m_nZaehler = e.zaehler;
        h->m_nNenner = e.nenner;
        h->m_ErwerbPflichtteil = e.pflichtteil;
        if (e.pflichtteil != 0) h->m_PflichtteilGeltend = PtDate(2023, 12, 1);
        h->m_ErwerbAnderer = e.anderer;
    }
    Zeile(alt, alt.m_objSetERBAktien, "Aktienvermögen - ", "Wertpapierdepot", "Sparkasse Leipzig", 853400);
    Zeile(alt, alt.m_objSetERBBankguthaben, "Bankguthaben - ", "DE02860555921090001234", "Sparkasse Leipzig", 48250.17);
    Zeile(alt, alt.m_objSetERBBankguthaben, "Bankguthaben - ", "DE12500105170648489890", "Direktbank", 185000);
    Zeile(alt, alt.m_objSetERBSteuerschulden, "Steuerschulden - ", "Finanzamt Leipzig I", "", 6420);
    ERBSt1* st1 = alt.m_pobjERBSt1;
    ASSERT_NE(st1, nullptr);
    st1->m_odHausrat.SetReference(Gegenstand(alt, "Hausrat", 45000));
    st1->m_Bestattungskosten = 11800;
    st1->m_GrabpflegekostenJahr = 600;
    double getragen = 0;
    alt.CalcGesErbfallkosten(getragen);
    benvar::Status status;
    st1->Berechnen(alt.m_BetragInEuro, alt.m_Besteuerungszeitpunkt, getragen, status);
    ASSERT_TRUE(status.ok()) << status.message;
    alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& item) {
        alt.DivideVGtoErben(&item);
        item.Calc();
    });
}

TEST_F(VarnelDurchgangTest, WholeDeclarationThroughTheWidgets) {
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    w.resize(1280, 900);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));

    // Step: a new client through Datei, Neuer Mandant.
    {
        SCOPED_TRACE("neuer-mandant");
        QAction* neu = Menueeintrag(w, "&Datei", "&Neuer Mandant...");
        ASSERT_NE(neu, nullptr);
        BeiQtDialog([&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            auto* nummer = d.findChild<QSpinBox*>();
            nummer->setFocus();
            nummer->selectAll();
            QTest::keyClicks(nummer, "4711");
            QLineEdit* name = nullptr;
            for (QLineEdit* e : d.findChildren<QLineEdit*>())
                if (e->parent() != nummer) name = e;
            Tippe(name, "Erbfall Berger", Qt::Key_unknown);
            Bild(d, "neuer-mandant");
            QTest::keyClick(name, Qt::Key_Return);
        });
        neu->trigger();
        ASSERT_EQ(w.GetMandantenbaum()->topLevelItemCount(), 1);
        QTreeWidgetItem* zeile = w.GetMandantenbaum()->topLevelItem(0);
        EXPECT_EQ(zeile->text(0).toStdString(), "4711 - Erbfall Berger");
        emit w.GetMandantenbaum()->itemActivated(zeile, 0);
        ASSERT_NE(w.GetAktMandant(), nullptr);
    }
    // Step: the inheritance project; its questions are answered as they come.
    {
        SCOPED_TRACE("projekt");
        std::vector<std::string> titel;
        for (int i = 0; i < 4; ++i)
            Dann([&, i](QDialog& d) {
                titel.push_back(d.windowTitle().toStdString());
                Bild(d, ("projekt-frage" + std::to_string(i + 1)).c_str());
                Klicke(&d, IDOK);
            });
        Menueeintrag(w, "&Datei", "Neues &Erbschaftsteuer-Projekt")->trigger();
        EXPECT_EQ(titel, (std::vector<std::string>{"Auswahl Rechtsstand", "Auswahl Steuerpflicht"}));
        m_Ui.m_Schritte.clear();
        ASSERT_GT(w.GetProjektbaum()->topLevelItemCount(), 0);
        Bild(w, "projekt");
    }
    // Step: the main return (Erfassung, Mantelbogen); the deceased and the date of death in its
    // general details.
    QWidget* mb = nullptr;
    {
        SCOPED_TRACE("mantelbogen");
        Menueeintrag(w, "&Erfassung", "&Mantelbogen")->trigger();
        QApplication::processEvents();
        mb = Unterfenster(w, "Mantelbogen");
        ASSERT_NE(mb, nullptr);
        Dann([&](QDialog& d) {
            Tippe(&d, AL::Name, "Berger");
            Tippe(&d, AL::Vorname, "Konrad");
            Tippe(&d, AL::Todestag, "14.09.2023");
            Klicke(&d, AL::Verheiratet);
            Bild(d, "allgemeine-angaben");
            Klicke(&d, IDOK);
        });
        Klicke(mb, MB::AllgemeineAngaben);
        Bild(w, "mantelbogen");
    }
    // Step: four acquirers (Erfassung, Anlage Erwerber, Neu), each with its personal details and
    // quota; the compulsory portion and the legacy on the acquirer's annex.
    for (const Person& p : kPersonen) {
        SCOPED_TRACE(p.vorname);
        Dann([&](QDialog& d) { Klicke(&d, F4F::Neu); });
        Menueeintrag(w, "&Erfassung", "Anlage &Erwerber")->trigger();
        QApplication::processEvents();
        ASSERT_NE(w.GetMdiArea()->activeSubWindow(), nullptr);
        QWidget* form = w.GetMdiArea()->activeSubWindow()->widget();
        ASSERT_TRUE(w.GetMdiArea()->activeSubWindow()->windowTitle().startsWith("Anlage Erwerber"));
        Dann([&](QDialog& d) {
            Tippe(&d, P::Name, p.name);
            Tippe(&d, P::Vorname, p.vorname);
            Tippe(&d, P::Geburtstag, p.geburtstag);
            Waehle(&d, P::Verwandtschaft, p.verwandtschaft);
            Tippe(&d, P::Zaehler, p.zaehler);
            Tippe(&d, P::Nenner, p.nenner);
            Bild(d, (std::string("angaben-") + p.bild).c_str());
            Klicke(&d, IDOK);
        });
        Klicke(form, EF::AllgemeineAngaben);
        // The window names the acquirer as soon as he has a name.
        EXPECT_EQ(w.GetMdiArea()->activeSubWindow()->windowTitle().toStdString(),
                  std::string("Anlage Erwerber - ") + p.name + ", " + p.vorname);
        if (*p.pflichtteil) {
            Sichtbar(form, EF::ErwerbPflichtteil);
            Tippe(form, EF::PflichtteilGeltend, "01.12.2023");
            Tippe(form, EF::ErwerbPflichtteil, p.pflichtteil);
        }
        if (*p.anderer) {
            Sichtbar(form, EF::ErwerbAnderer);
            Tippe(form, EF::ErwerbAnderer, p.anderer);
        }
        Bild(w, (std::string("erwerber-") + p.bild).c_str());
        form->findChild<QPushButton*>("Speichern")->click();
        QApplication::processEvents();
    }
    // Steps: the estate through the main return's lists (securities, bank deposits, tax debts: a
    // new row each, the cells typed), its amounts (household goods) and the funeral costs with
    // the yearly grave care.
    mb = Unterfenster(w, "Mantelbogen");
    ASSERT_NE(mb, nullptr);
    for (const Liste& l : kListen) {
        SCOPED_TRACE(l.bild);
        Sichtbar(mb, l.knopf);
        Dann([&](QDialog& d) {
            auto* grid = d.findChild<CGXGridView*>(QString::number(kGrid));
            ASSERT_NE(grid, nullptr);
            for (const auto& zeile : l.zeilen) {
                Klicke(&d, kNeu);
                const int r = grid->model()->rowCount({});
                for (const auto& [spalte, text] : zeile) Zelle(grid, r, spalte, text);
            }
            Bild(d, l.bild);
            Klicke(&d, IDOK);
        });
        Klicke(mb, l.knopf);
    }
    Sichtbar(mb, MB::HausratWert);
    Tippe(mb, MB::HausratWert, "45.000");
    Bild(w, "mantelbogen-seite3");
    Sichtbar(mb, MB::Bestattungskosten);
    Tippe(mb, MB::Bestattungskosten, "11.800");
    Tippe(mb, MB::Grabpflegekosten, "600");
    Bild(w, "mantelbogen-seite4");
    mb->findChild<QPushButton*>("Speichern")->click();
    QApplication::processEvents();

    // Step: save (Datei, Speichern) and close the program.
    m_Ui.m_Shown.clear();
    Menueeintrag(w, "&Datei", "&Speichern")->trigger();
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Gespeichert.");
    for (auto& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
    for (auto& t : m_Ui.m_Shown) ADD_FAILURE() << "message: " << t;
    Bild(w, "gespeichert");
    w.close();
    EXPECT_FALSE(w.isVisible()) << "nothing unsaved: closing asks nothing";
    w.BeendeModul();
    PtUnlockAll(&m_Db);
    m_Db.Close();

    // Step: the program again; the client chosen in the client tree, the sheet computed
    // (Auswertung, Berechnung) and shown in its long form.
    ASSERT_TRUE(m_Db.Open(m_Pfad, PtBase::kOpenExisting).ok());
    MainWindow w2(&m_Db, &m_Ui);
    m_Ui.SetParent(&w2);
    w2.resize(1280, 900);
    w2.show();
    ASSERT_TRUE(w2.LadeModul(QUEM_LIBRARY));
    ASSERT_EQ(w2.GetMandantenbaum()->topLevelItemCount(), 1);
    emit w2.GetMandantenbaum()->itemActivated(w2.GetMandantenbaum()->topLevelItem(0), 0);
    ASSERT_NE(w2.GetAktMandant(), nullptr);
    Menueeintrag(w2, "A&uswertung", "&Berechnung")->trigger();
    QApplication::processEvents();
    QWidget* calc = Unterfenster(w2, "Berechnung");
    ASSERT_NE(calc, nullptr);
    QWidget* blattansicht = calc->findChild<QWidget*>("Berechnungsblatt");
    ASSERT_NE(blattansicht, nullptr);
    auto* liste = blattansicht->findChild<QListWidget*>("Liste1026");
    ASSERT_NE(liste, nullptr);
    for (QAction* a : calc->findChildren<QAction*>())
        if (a->text().contains("Anzeige kurz/lang")) a->trigger();
    QApplication::processEvents();
    std::vector<std::string> blatt = Zeilen(liste);
    Bild(w2, "berechnung");

    // The same declaration through the record library, computed by the calculation job.
    const std::string referenz = m_Dir + "/referenz.kvdb";
    BaueReferenz(referenz);
    std::fflush(nullptr);
    const kvtest::Programmlauf job = kvtest::Starte(KVJOB_PROGRAM, {referenz}, m_Dir + "/jobdaten", m_Dir);
    ASSERT_EQ(job.rc, 0) << job.err;
    const std::vector<std::string> erwartet = Blattzeilen(job.out);
    ASSERT_GT(erwartet.size(), 40u);
    EXPECT_EQ(Normal(blatt), Normal(erwartet));
    // Hand working (§§ 10, 14-16, 19 ErbStG; § 13 Abs. 2 BewG): the estate 1.131.650,17; the
    // son's half 565.825 - 3.210 tax debt - 8.690 estate costs (11.800 funeral + 600 grave care a
    // year x 9,3 = 17.380, half) - 15.000 legacy share - 20.000 compulsory portion share - 22.500
    // household goods allowance = 496.425; - 400.000 allowance = 96.425, rounded down to 96.400;
    // 11 % in class I up to 300.000 = 10.604.
    EXPECT_NE(std::find(blatt.begin(), blatt.end(), "Zu entrichtende Erbschaftsteuer  10.604"), blatt.end());

    // Step: the form print (Druck, Formulare) into one PDF.
    m_Ui.m_SpeicherDatei = m_Dir + "/formulare.pdf";
    m_Ui.m_Shown.clear();
    Menueeintrag(w2, "&Druck", "&Formulare")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("gedruckt"), std::string::npos) << m_Ui.m_Shown[0];
    const std::string pdf = PdfText(m_Ui.m_SpeicherDatei);
    EXPECT_NE(pdf.find("Berger, Anna"), std::string::npos);
    // The computation sheet is part of the form print: each acquirer's payable tax, in the order
    // of the acquirers, worked by hand. Anna Berger: her half less the same deductions as the
    // son's, 496.425 (her household goods share within the 41.000 of § 13 Abs. 1 Nr. 1 a ErbStG),
    // less the spouse's allowance of 500.000 (§ 16 Abs. 1 Nr. 1): 0. Jonas Berger: 10.604 (above).
    // Lea Berger: the compulsory portion of 40.000 less 400.000 (§ 16 Abs. 1 Nr. 2): 0. Maria
    // Vogt: the legacy of 30.000 less 20.000 (§ 16 Abs. 1 Nr. 7) = 10.000 at 30 % in class III
    // (§ 19 Abs. 1): 3.000.
    std::string woerter;
    for (const std::string& z : Normal({pdf})) woerter += z;
    size_t ab = 0;
    for (const char* steuer : {"0", "10.604", "0", "3.000"}) {
        const std::string zeile = std::string("Zu entrichtende Erbschaftsteuer ") + steuer + " ";
        const size_t gefunden = woerter.find(zeile, ab);
        EXPECT_NE(gefunden, std::string::npos) << zeile;
        if (gefunden != std::string::npos) ab = gefunden + zeile.size();
    }
    for (auto& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
    w2.BeendeModul();
}

}  // namespace
