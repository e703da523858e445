// A whole inheritance declaration typed into the desktop program, offscreen, through its widgets
// only: client, project, deceased, acquirers with the spouse's pension and the son's earlier gift,
// estate with a capital claim and a recurring benefit, costs; saved, closed, opened again and
// computed. The sheet is the one the calculation job prints for the same declaration built
// through the record library; the form print holds the sheet with each acquirer's tax. Each step
// leaves a screenshot in the build folder's artefacts (walkthrough/NN-name.png).
// The gift part: a gift with an earlier gift from the same donor, typed the same way into the
// gift module (the earlier gift with the keyboard alone), saved, opened again from the client tree
// and computed; its sheet is the job's for the same gift and for the client's gift project in the
// client database, and its tax the one worked by hand (walkthrough/schenkung-NN-name.png).
// A client with two gifts: the job lists them as the desktop's gift choice does, and the gift
// chosen there is the job's gift of that number.
//
// Longer on purpose: the gift walk reuses the inheritance walk's fixture and its helpers that
// type into the widgets and read the sheet.
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "Durchgang.h"
#include "ERBErben.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "ERBVersFb.h"
#include "ERBVorschenk.h"
#include "GespeichertesWort.h"
#include "MandantenSchenkung.h"
#include "PalvornDialogFormIds.h"
#include "PalvornFormIds.h"
#include "PdfText.h"
#include "Programmlauf.h"
#include "QuemFormIds.h"
#include "SarvikMengen.h"
#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "dervint_qt/TMDataView.h"
#include "engine/GespeicherteCodes.h"
#include "gristel_qt/GXGridView.h"

namespace {

using namespace durchgang;

namespace AL = FormIds::ER1_AL0;
namespace MB = FormIds::ERB_MB12_1;
namespace F4F = FormIds::F4F;
namespace P = FormIds::F4F1A16;
namespace EF = FormIds::ERWERBER16_1;
namespace A1 = FormIds::A1;
namespace A1B = FormIds::A1_B12;  // the gift forms share their ids
namespace VL = FormIds::F4D_1;
namespace V1 = FormIds::F4D_2;
namespace V2 = FormIds::F4D_2B;
namespace KL = FormIds::KAP1;
namespace K = FormIds::KAP;
namespace RL = FormIds::REN1;
namespace R1 = FormIds::REN2A;
namespace R2 = FormIds::REN2B;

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
// The son's earlier gift from his father, within ten years (§ 14 Abs. 1 ErbStG): 100.000, the
// allowance it used then typed as 100.000 (the whole gift stayed within it).
constexpr const char *kSchenkungText = "Geldschenkung", *kSchenkungDatum = "01.06.2019", *kSchenkungWert = "100.000";
// The widow's pension from the statutory pension insurance, for life, 1.500 a month: not taxed
// itself, its capital value reduces her pension allowance (§ 17 Abs. 1 ErbStG).
constexpr const char *kRentenkasse = "Deutsche Rentenversicherung Bund", *kRenteJahr = "18.000", *kRenteErste = "01.10.2023";
// An interest-free loan the deceased gave his brother, repaid in one sum four years after the
// death (§ 12 Abs. 3 BewG), and the purchase-price annuity of his sold practice, 500 a month for
// ten years (§ 13 Abs. 1 BewG).
constexpr const char *kDarlehen = "Darlehen an Paul Berger", *kDarlehenSchuldner = "Paul Berger", *kDarlehenBetrag = "60.000",
                     *kDarlehenFaellig = "14.09.2027";
constexpr const char *kKaufpreisrente = "Kaufpreisrente Praxis", *kRentenschuldner = "Dr. Martin Hahn", *kRate = "500",
                     *kRatenErste = "01.10.2023", *kRatenLetzte = "01.09.2033";
// A let flat in Leipzig (Wohnungseigentum), valued by the comparison method at the price the
// valuation board derived for such flats (§ 183 Abs. 2 BewG: 68 m² × 3.500 EUR/m² = 238.000), let
// for residential use (§ 13d ErbStG).
constexpr const char *kWohnungPlz = "04105", *kWohnungOrt = "Leipzig", *kWohnungStrasse = "Gohliser Straße", *kWohnungNr = "12",
                     *kWohnungWert = "238.000";
// The fields of the plot form by page and row (the form of valuation dates from 2023).
constexpr int Feld(int seite, int zeile) { return 20000 + seite * 200 + zeile; }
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
    // Its screenshots are of painted windows.
    bool Gemalt() const override { return true; }

    // Saves the screenshot of `w` for the step; the steps are numbered in the order taken, the
    // gift's after the prefix "schenkung-". The first one clears the pictures of an earlier run of
    // the same part, so that the folder shows this run's steps.
    void Bild(QWidget& w, const char* name) {
        const std::string schenkung = "schenkung-";
        if (m_nBild == 0)
            for (const auto& e : std::filesystem::directory_iterator(Artefaktordner("walkthrough")))
                if (e.path().extension() == ".png" && (e.path().filename().string().rfind(schenkung, 0) == 0) == (m_Praefix == schenkung))
                    std::filesystem::remove(e.path());
        char datei[160];
        std::snprintf(datei, sizeof datei, "/%s%02d-%s.png", m_Praefix.c_str(), ++m_nBild, name);
        // Quality 80 is zlib's fastest level: the same picture, a little larger file, packed in a
        // fraction of the default level's time.
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Artefaktordner("walkthrough") + datei), "PNG", 80)) << name;
    }
    int m_nBild = 0;
    std::string m_Praefix;
    // A sheet line as the window's list and the job's text both show it: columns apart by one
    // space; the full-width rule the window draws as a line. A rule above an amount is a row of
    // its own in the text and part of its line in the window: both become the row "--".
    static std::vector<std::string> Normal(const std::vector<std::string>& zeilen) {
        std::vector<std::string> out;
        for (const std::string& z : zeilen) {
            std::istringstream in(z);
            std::string wort, n;
            while (in >> wort) n += (n.empty() ? "" : " ") + wort;
            if (!n.empty() && n.find_first_not_of('=') == std::string::npos) n.clear();
            if (!n.empty() && n.find_first_not_of('-') == std::string::npos) n = "--";
            out.push_back(n);
        }
        return out;
    }
    // The window's rows: the cells of each line shown, a line with a rule above its amount
    // preceded by the rule.
    static std::vector<std::string> Zeilen(QListWidget* l) {
        std::vector<std::string> out;
        const auto& sichtbar = static_cast<TMDataView*>(l)->GetZeilen();
        EXPECT_EQ(sichtbar.size(), static_cast<size_t>(l->count()));
        for (int i = 0; i < l->count(); ++i) {
            const TLineFFormatter* f =
                i < static_cast<int>(sichtbar.size()) ? sichtbar[static_cast<size_t>(i)].m_pLine->GetFormatter() : nullptr;
            if (f && !f->GetOberstrichCols().empty()) out.push_back("--");
            out.push_back(l->item(i)->text().toStdString());
        }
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
    // A choice cell clicked, F2, the entry chosen with the keyboard (Home, then Down), Enter.
    static void Auswahlzelle(CGXGridView* grid, int row, int col, const char* text) {
        const QModelIndex i = grid->model()->index(row - 1, col - 1);
        grid->scrollTo(i);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
        QTest::keyClick(grid, Qt::Key_F2);
        QApplication::processEvents();
        QComboBox* combo = nullptr;
        for (auto* c : grid->viewport()->findChildren<QComboBox*>())
            if (c->isVisible()) combo = c;
        ASSERT_NE(combo, nullptr) << row << "/" << col;
        const int ziel = combo->findText(QString::fromUtf8(text));
        ASSERT_GE(ziel, 0) << text;
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int k = 0; k < ziel; ++k) QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Return);
        QApplication::processEvents();
    }
    // A page of a dialog's tab sheet, by a click on its tab.
    static void Reiter(QDialog& d, int index) {
        auto* tabs = d.findChild<QTabWidget*>("20000");
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
        QApplication::processEvents();
        ASSERT_EQ(tabs->currentIndex(), index);
    }
    // A list's row chosen by a click on its first cell.
    static void Zeilenwahl(QDialog& d, int grid, int row) {
        auto* g = d.findChild<CGXGridView*>(QString::number(grid));
        ASSERT_NE(g, nullptr) << grid;
        const QModelIndex i = g->model()->index(row - 1, 0);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        QApplication::processEvents();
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
    kvtest::Setze(alt.m_nSteuerpflicht, 1);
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
        if (std::string(e.vorname) == "Anna") {
            auto* v = Neu<ERBVersFb>(h->m_objSetERBVersFb);
            v->m_Zahlungsverpflichteter = kRentenkasse;
            v->m_Jahreswert = 18000;
            v->m_nAnzahlRaten = 12;
            v->m_NaechsteRate = PtDate(2023, 10, 1);
            v->m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
            auto* person = Neu<ERBSNKWkBezuegePerson>(v->m_objSetERBSNKWkBezuegePerson);
            person->m_Name = "Berger, Anna";
            person->m_Geburtstag = e.geburt;
            person->m_bGeschlecht = ERBSNKWkBezuegePerson::kWeiblich;
            v->Calc(alt.m_Besteuerungszeitpunkt, h);
        }
        if (std::string(e.vorname) == "Jonas") {
            auto* g = Neu<ERBVorschenk>(alt.m_objSetERBVorschenk);
            g->m_Bezeichnung = kSchenkungText;
            g->m_Erwerb = PtDate(2019, 6, 1);
            g->m_Steuerwert = 100000;
            g->m_Freibetrag = 100000;
            g->m_odERBErben.SetReference(h);
        }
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
    auto* darlehen = Neu<ERBSNKKapFord>(alt.m_objSetERBKapFord);
    darlehen->m_Bezeichnung = kDarlehen;
    darlehen->m_Schuldnername = kDarlehenSchuldner;
    darlehen->m_Nennbetrag = 60000;
    kvtest::Setze(darlehen->m_bTilgungsart, 1);
    darlehen->m_Faelligkeit = PtDate(2027, 9, 14);
    darlehen->m_odERBVermoegensgegenstand.SetReference(Gegenstand(alt, std::string("Kapitalforderungen - ") + kDarlehen, 0));
    darlehen->Calc(alt.m_Besteuerungszeitpunkt);
    auto* rente = Neu<ERBSNKWkBezuege>(alt.m_objSetERBWkBezuege);
    rente->m_Bezeichnung = kKaufpreisrente;
    rente->m_Schuldner = kRentenschuldner;
    rente->m_HoeheDerRate = 500;
    rente->m_nAnzahlRaten = 12;
    rente->m_JahreswertManuell = 6000;
    rente->m_wLaufzeit.Setze(ERBSNKWkBezuege::kBefristet);
    rente->m_NaechsteRate = PtDate(2023, 10, 1);
    rente->m_LetzteRate = PtDate(2033, 9, 1);
    rente->m_odERBVermoegensgegenstand.SetReference(Gegenstand(alt, std::string("Rente - ") + kKaufpreisrente, 0));
    rente->Calc(alt.m_Besteuerungszeitpunkt);
    alt.CalcKapitalforderungen();
    alt.CalcWkBezuege();
    alt.m_GVInland.SetzeJa();
    auto* wohnung = Neu<ERBSNKBBW2>(alt.m_objSetERBBBW2);
    wohnung->m_PLZ = kWohnungPlz;
    wohnung->m_Ort = kWohnungOrt;
    wohnung->m_Strasse = kWohnungStrasse;
    wohnung->m_Hausnummer = kWohnungNr;
    kvtest::Setze(wohnung->m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::Bebaut);
    kvtest::Setze(wohnung->m_ArtDerBewertung, gespeichert::ArtDerBewertung::Vergleichswert);
    kvtest::Setze(wohnung->m_Grundstuecksart, gespeichert::Grundstuecksart::Wohnungseigentum);
    kvtest::Setze(wohnung->m_bGVVermietet, 1);
    wohnung->m_VergleichsGebäudepreis = 238000;
    wohnung->m_odERBVermoegensgegenstand.SetReference(Gegenstand(alt, "Grundvermögen", 0));
    wohnung->Berechnen(alt.m_Besteuerungszeitpunkt);
    alt.CalcGVWertInland();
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
        w.GetMdiArea()->activeSubWindow()->close();
        QApplication::processEvents();
    }
    // Steps: the spouse and the son chosen again in the acquirers' list (a click on the row,
    // Auswählen), which opens the annex anew: her pension entitlement (Versorgungsbezüge ...: a
    // new one, for life, on her own life), his earlier gift (Schenkungen ...: a new one).
    for (int zeile : {1, 2}) {
        const Person& p = kPersonen[zeile - 1];
        SCOPED_TRACE(std::string("wieder ") + p.vorname);
        Dann([&](QDialog& d) {
            Zeilenwahl(d, F4F::Liste, zeile);
            Bild(d, (std::string("auswahl-") + p.bild).c_str());
            Klicke(&d, F4F::Auswaehlen);
        });
        const int vorher = static_cast<int>(w.GetMdiArea()->subWindowList().size());
        Menueeintrag(w, "&Erfassung", "Anlage &Erwerber")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(static_cast<int>(w.GetMdiArea()->subWindowList().size()), vorher + 1) << "Auswählen opens the annex";
        ASSERT_NE(w.GetMdiArea()->activeSubWindow(), nullptr);
        EXPECT_EQ(w.GetMdiArea()->activeSubWindow()->windowTitle().toStdString(),
                  std::string("Anlage Erwerber - ") + p.name + ", " + p.vorname);
        QWidget* form = w.GetMdiArea()->activeSubWindow()->widget();
        if (zeile == 1) {
            Sichtbar(form, EF::VersorgungsFB);
            Dann([&](QDialog& liste) {
                Dann([&](QDialog& d) {
                    Tippe(&d, V1::Zahlungsverpflichteter, kRentenkasse);
                    Tippe(&d, V1::Jahreswert, kRenteJahr);
                    Tippe(&d, V1::AnzahlRaten, "12");
                    Tippe(&d, V1::NaechsteRate, kRenteErste);
                    Bild(d, "versorgung-angaben");
                    Reiter(d, 1);
                    Klicke(&d, V2::Lebenszeit);
                    Klicke(&d, V2::NeuePerson);
                    auto* personen = d.findChild<CGXGridView*>(QString::number(V2::Personen));
                    ASSERT_NE(personen, nullptr);
                    Zelle(personen, 1, 1, "Berger, Anna");
                    Zelle(personen, 1, 3, p.geburtstag);
                    Auswahlzelle(personen, 1, 4, "weiblich");
                    Bild(d, "versorgung-bezugsdauer");
                    Reiter(d, 2);
                    Bild(d, "versorgung-berechnung");
                    Klicke(&d, IDOK);
                });
                Klicke(&liste, VL::Neu);
                Bild(liste, "versorgungsbezuege");
                Klicke(&liste, IDOK);
            });
            Klicke(form, EF::VersorgungsFB);
        } else {
            Sichtbar(form, EF::Schenkung);
            Dann([&](QDialog& liste) {
                Dann([&](QDialog& d) {
                    Tippe(&d, A1B::Zuwendung, kSchenkungText);
                    Tippe(&d, A1B::Datum, kSchenkungDatum);
                    Tippe(&d, A1B::Steuerwert, kSchenkungWert);
                    Tippe(&d, A1B::Freibetrag, kSchenkungWert);
                    Bild(d, "schenkung");
                    Klicke(&d, IDOK);
                });
                Klicke(&liste, A1::Neu);
                Bild(liste, "schenkungen");
                Klicke(&liste, IDOK);
            });
            Klicke(form, EF::Schenkung);
        }
        // The annex scrolled to the rows that now list the entry.
        if (QWidget* eintrag = Kind<QWidget>(form, zeile == 1 ? EF::Versorgung1Text : EF::Schenkung1Text))
            for (QWidget* v = eintrag->parentWidget(); v; v = v->parentWidget())
                if (auto* bereich = qobject_cast<QScrollArea*>(v)) {
                    bereich->ensureWidgetVisible(eintrag);
                    QApplication::processEvents();
                    EXPECT_FALSE(eintrag->visibleRegion().isEmpty());
                    break;
                }
        Bild(w, (std::string("erwerber-") + p.bild + "-2").c_str());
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
    // Steps: the capital claim (Kapitalforderungen, Erfassen ..., Neu: repaid in one sum when due,
    // the calculation page shown) and the recurring benefit (Wiederkehrende Bezüge, Erfassen ...,
    // Neu: 500 twelve times a year, until a date).
    Sichtbar(mb, MB::KapitalForderung);
    Dann([&](QDialog& liste) {
        Dann([&](QDialog& d) {
            Tippe(&d, K::Bezeichnung, kDarlehen);
            Tippe(&d, K::Name, kDarlehenSchuldner);
            Tippe(&d, K::Nennbetrag, kDarlehenBetrag);
            Klicke(&d, K::InEinerSumme);
            Tippe(&d, K::Faelligkeit, kDarlehenFaellig);
            Bild(d, "kapitalforderung");
            Reiter(d, 1);
            Bild(d, "kapitalforderung-berechnung");
            Klicke(&d, IDOK);
        });
        Klicke(&liste, KL::Neu);
        Bild(liste, "kapitalforderungen");
        Klicke(&liste, IDOK);
    });
    Klicke(mb, MB::KapitalForderung);
    Sichtbar(mb, MB::WkBezuege);
    Dann([&](QDialog& liste) {
        Dann([&](QDialog& d) {
            Tippe(&d, R1::Bezeichnung, kKaufpreisrente);
            Tippe(&d, R1::Schuldner, kRentenschuldner);
            Tippe(&d, R1::HoeheDerRate, kRate);
            Tippe(&d, R1::AnzahlRaten, "12");
            Bild(d, "rente");
            Reiter(d, 1);
            Klicke(&d, R2::Bis);
            Tippe(&d, R2::NaechsteRate, kRatenErste);
            Tippe(&d, R2::LetzteRate, kRatenLetzte);
            Bild(d, "rente-bezugsdauer");
            Reiter(d, 2);
            Bild(d, "rente-berechnung");
            Klicke(&d, IDOK);
        });
        Klicke(&liste, RL::Neu);
        Bild(liste, "wiederkehrende-bezuege");
        Klicke(&liste, IDOK);
    });
    Klicke(mb, MB::WkBezuege);
    Sichtbar(mb, MB::HausratWert);
    Tippe(mb, MB::HausratWert, "45.000");
    Bild(w, "mantelbogen-seite3");
    Sichtbar(mb, MB::Bestattungskosten);
    Tippe(mb, MB::Bestattungskosten, "11.800");
    Tippe(mb, MB::Grabpflegekosten, "600");
    Bild(w, "mantelbogen-seite4");
    mb->findChild<QPushButton*>("Speichern")->click();
    QApplication::processEvents();

    // Step: the let flat. Page 2 of the main return: one annex of domestic land (its answer then
    // says "ja"), saved; Erfassung › Anlage
    // Grundstückswert, Neu (the kind of plot is asked), location, kind and method, the let mark
    // and the comparison value typed page by page (Ctrl+PgDown turns the page); Berechnen shows the
    // value, OK stores it with the project. Page 2 then shows count and value.
    Sichtbar(mb, MB::GVInlandAnzahl);
    Tippe(mb, MB::GVInlandAnzahl, "1");
    mb->findChild<QPushButton*>("Speichern")->click();
    QApplication::processEvents();
    {
        SCOPED_TRACE("grundstueck");
        // The menu opened: its entries follow the declaration as it is now.
        for (QAction* m : w.menuBar()->actions())
            if (m->text() == "&Erfassung" && m->menu()) emit m->menu()->aboutToShow();
        QAction* form = Menueeintrag(w, "&Erfassung", "Anlage &Grundstückswert");
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->isEnabled());
        form->trigger();
        QApplication::processEvents();
        QWidget* g = Unterfenster(w, "Anlage Grundstückswert");
        ASSERT_NE(g, nullptr);
        auto seite = [g](int nr) {
            auto* tabs = g->findChild<QTabBar*>("Seiten");
            tabs->setFocus();
            while (tabs->currentIndex() + 1 < nr) QTest::keyClick(tabs, Qt::Key_PageDown, Qt::ControlModifier);
            QApplication::processEvents();
        };
        Dann([&](QDialog& d) {
            Bild(d, "grundstueck-art");
            Klicke(&d, IDOK);
        });
        g->findChild<QPushButton*>("Neu")->click();
        QApplication::processEvents();
        Tippe(g, Feld(1, 0), kWohnungPlz);
        Tippe(g, Feld(1, 1), kWohnungOrt);
        Tippe(g, Feld(1, 2), kWohnungStrasse);
        Tippe(g, Feld(1, 3), kWohnungNr);
        Bild(w, "grundstueck-lage");
        seite(2);
        Waehle(g, Feld(2, 0), "bebautes Grundstück");
        Waehle(g, Feld(2, 1), "Vergleichswertverfahren (§ 183 BewG)");
        Waehle(g, Feld(2, 2), "Wohnungseigentum");
        auto* vermietet = Kind<QAbstractButton>(g, Feld(2, 4));
        ASSERT_NE(vermietet, nullptr);
        vermietet->setFocus();
        QTest::keyClick(vermietet, Qt::Key_Space);
        Bild(w, "grundstueck-art-verfahren");
        seite(4);
        Tippe(g, Feld(4, 0), kWohnungWert);
        g->findChild<QPushButton*>("Berechnen")->click();
        QApplication::processEvents();
        EXPECT_NE(g->findChild<QPlainTextEdit*>("Ergebnis")->toPlainText().toStdString().find("Ermittelter Wert: 238.000,00 EUR"),
                  std::string::npos);
        Bild(w, "grundstueck-berechnet");
        g->findChild<QPushButton*>("OK")->click();
        QApplication::processEvents();
        EXPECT_EQ(Unterfenster(w, "Anlage Grundstückswert"), nullptr);
        mb = Unterfenster(w, "Mantelbogen");
        ASSERT_NE(mb, nullptr);
        Sichtbar(mb, MB::GVInlandWert);
        EXPECT_EQ(Kind<QLineEdit>(mb, MB::GVInlandAnzahl)->text().toStdString(), "1");
        EXPECT_EQ(Kind<QLineEdit>(mb, MB::GVInlandWert)->text().toStdString(), "238.000,00");
        Bild(w, "mantelbogen-grundbesitz");
    }

    // Step: save (Datei, Speichern) and close the program. No message came up on the way.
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
    // The son's earlier gift in the sheet: the allowance it used on one line with its amount,
    // the rule above the fictitious acquisition.
    const auto vorerwerb = liste->findItems(QString::fromUtf8("Persönlicher Freibetrag (max. beim Vorerwerb"), Qt::MatchStartsWith);
    ASSERT_EQ(vorerwerb.size(), 1);
    liste->scrollToItem(vorerwerb[0], QAbstractItemView::PositionAtCenter);
    QApplication::processEvents();
    Bild(w2, "berechnung-vorschenkung");

    // The same declaration through the record library, computed by the calculation job.
    const std::string referenz = m_Dir + "/referenz.kvdb";
    BaueReferenz(referenz);
    std::fflush(nullptr);
    const kvtest::Programmlauf job = kvtest::Starte(KVJOB_PROGRAM, {referenz}, m_Dir + "/jobdaten", m_Dir);
    ASSERT_EQ(job.rc, 0) << job.err;
    const std::vector<std::string> erwartet = Blattzeilen(job.out);
    ASSERT_GT(erwartet.size(), 40u);
    EXPECT_EQ(Normal(blatt), Normal(erwartet));
    // The client's project itself, computed by the job from the client database while this
    // desktop holds it open: the sheet the desktop shows, and the file is not written.
    {
        const std::string vorher = kvtest::LiesDatei(m_Pfad);
        const kvtest::Programmlauf mandant = kvtest::Starte(KVJOB_PROGRAM, {"--mandant", "4711", m_Pfad}, m_Dir + "/jobdaten", m_Dir);
        ASSERT_EQ(mandant.rc, 0) << mandant.err;
        EXPECT_NE(mandant.out.find("Mandant 4711 \"Erbfall Berger\", Erbschaftsteuerprojekt"), std::string::npos) << mandant.out;
        EXPECT_EQ(Normal(blatt), Normal(Blattzeilen(mandant.out)));
        EXPECT_TRUE(kvtest::LiesDatei(m_Pfad) == vorher) << "the job wrote into the client database";
    }
    // Hand working (§§ 10, 13, 13d, 14, 16, 17, 19 ErbStG; §§ 12-14, 183 BewG with Anlage 9a and the
    // multipliers for 2023, BMF letter on § 14 Abs. 1 BewG):
    //   estate item                                          whole          half
    //   let flat, comparison value 68 m² x 3.500           238.000       119.000
    //   securities                                         853.400       426.700
    //   bank deposits 48.250,17 + 185.000                  233.250,17    116.625
    //   loan 60.000, interest-free, due in 4 years
    //     x 1,055^-4 = 0,807 (§ 12 Abs. 3 BewG)             48.420        24.210
    //   annuity 500 x 12 = 6.000 a year, 120 months
    //     from 1.10.2023: 10 years, Anlage 9a 7,745          46.470        23.235
    //   household goods                                     45.000        22.500
    //   assets                                           1.464.540,17    732.270
    //   tax debt 6.420                                                    -3.210
    //   estate costs 11.800 + 600 grave care x 9,3 = 17.380               -8.690
    //   money legacy 30.000 (typed as the legatee's "Andere Erwerbe")     -15.000
    //   let flat: 10 % of 119.000 exempt (§ 13d Abs. 1)                  -11.900
    //   compulsory portion 40.000                                        -20.000
    //   household goods allowance (within 41.000)                        -22.500
    //   the debts tied to no asset, spread (§ 10 Abs. 6 Sätze 5-10 ErbStG, death after
    //   28.12.2020): the tax debt 3.210, the compulsory portion the heir bears, 20.000, and the
    //   money legacy he bears, 15.000, together 38.210; 38.210 × 119.000 / 732.270 = 6.209,44 on
    //   the flat, 10 % exempt: 620; 38.210 × 22.500 / 732.270 = 1.174,05 on the household goods,
    //   exempt whole: 1.174;
    //   not deductible                                                    +1.794
    //   each heir                                                        652.764
    // (The let area is the whole flat: no areas on the relief annex, the whole value counts.)
    // The son: + the earlier gift of 2019 (§ 14 Abs. 1, within ten years) 100.000 = 752.764
    //   - allowance 400.000 = 352.764, rounded down 352.700; 15 % (class I, up to 600.000)
    //   = 52.905 (the hardship rule of § 19 Abs. 3 gives no less: 33.000 + half of 52.700); less
    //   the creditable tax: the fictitious tax on the gift today is 0 (100.000 less the 100.000
    //   allowance it used then) and none was paid: 52.905.
    // The widow: her pension for life, 18.000 a year x 13,879 (woman of 60) = 249.822 capital
    //   value; pension allowance 256.000 - 249.822 = 6.178 (§ 17 Abs. 1); 652.764 - 500.000
    //   - 6.178 = 146.586, rounded down 146.500; 11 % = 16.115.
    // The let flat's living areas are not given (named on the sheet): the tax of each heir who
    // holds it says "vorläufig".
    EXPECT_NE(std::find(blatt.begin(), blatt.end(), "Zu entrichtende Erbschaftsteuer (vorläufig)  52.905"), blatt.end());
    EXPECT_NE(std::find(blatt.begin(), blatt.end(), "Steuerbefreiung für vermietete Grundstücke  -11.900"), blatt.end());
    EXPECT_NE(std::find(blatt.begin(), blatt.end(), "anzusetzender Versorgungsfreibetrag  -6.178"), blatt.end());

    // Step: the form print (Druck, Formulare) into one PDF.
    m_Ui.m_SpeicherDatei = m_Dir + "/formulare.pdf";
    m_Ui.m_Shown.clear();
    Menueeintrag(w2, "&Druck", "&Formulare")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("gedruckt"), std::string::npos) << m_Ui.m_Shown[0];
    const std::string pdf = PdfText(m_Ui.m_SpeicherDatei);
    EXPECT_NE(pdf.find("Berger, Anna"), std::string::npos);
    // The lists of the new entries, with their values worked above.
    std::string alles;
    for (const std::string& z : Normal({pdf})) alles += z;
    for (const char* text :
         {"Aufstellung der zum Nachlass gehörenden Kapitalforderungen", "Darlehen an Paul Berger 60.000 0,00 Paul Berger 48.420",
          "Aufstellung der Renten oder anderen wiederkehrenden Bezüge", "6.000 * 7,74500 = 46.470", "Aufstellung der Versorgungsbezüge",
          "18.000 * 13,879 = 249.822", "Aufstellung der Schenkungen an den Erwerber", "Berger, Jonas Geldschenkung 01.06.2019 100.000"})
        EXPECT_NE(alles.find(text), std::string::npos) << text;
    // The computation sheet is part of the form print: each acquirer's payable tax, in the order
    // of the acquirers, worked by hand. Anna Berger: 16.115, Jonas Berger: 52.905 (above). Lea
    // Berger: the compulsory portion of 40.000 less 400.000 (§ 16 Abs. 1 Nr. 2): 0. Maria Vogt:
    // the legacy of 30.000 less 20.000 (§ 16 Abs. 1 Nr. 7) = 10.000 at 30 % in class III
    // (§ 19 Abs. 1): 3.000.
    std::string woerter;
    for (const std::string& z : Normal({pdf})) woerter += z;
    size_t ab = 0;
    // The widow and the son hold the let flat whose living areas are missing: theirs is provisional.
    for (const char* steuer : {"(vorläufig) 16.115", "(vorläufig) 52.905", "0", "3.000"}) {
        const std::string zeile = std::string("Zu entrichtende Erbschaftsteuer ") + steuer + " ";
        const size_t gefunden = woerter.find(zeile, ab);
        EXPECT_NE(gefunden, std::string::npos) << zeile;
        if (gefunden != std::string::npos) ab = gefunden + zeile.size();
    }
    for (auto& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
    w2.BeendeModul();
}

// --- The gift part ---

namespace SMB = FormIds::SNK_MB12_1;
namespace SAW = FormIds::SNKAW;
namespace OWN = FormIds::SNKAWOWN;
namespace PE = FormIds::SNK_ERWERB12;
namespace VB = FormIds::A1_B;

// An uncle gives his niece a bank balance and a securities account; five years before he gave her
// money, on which she paid tax. Amounts as a user types them.
constexpr const char *kSchenkungsdatum = "01.07.2023", *kNichte = "Keller", *kNichteVorname = "Sophie", *kNichteGeboren = "23.09.1998",
                     *kNichteVerwandt = "Kind v. Bruder/Schwester";
constexpr const char *kOnkel = "Hartmann", *kOnkelVorname = "Heinrich", *kOnkelGeboren = "12.02.1950";
const Liste kSchenkungslisten[] = {
    {SMB::AktienDialog, {{{1, "Wertpapierdepot"}, {3, "Deutsche Bank"}, {6, "80.000"}}}, "wertpapiere"},
    {SMB::BankDialog, {{{1, "DE89370400440532013000"}, {2, "Commerzbank"}, {5, "150.000"}}}, "bankguthaben"},
};
// The earlier gift: typed with the keyboard alone, field after field in the sheet's tab order.
constexpr const char* kVorschenkung[] = {"Geldschenkung", "01.03.2018", "50.000", "20.000", "4.500"};

// The gift typed above into the declaration `alt`, as the record library stores it.
void Nichtenschenkung(SchenkStErklAlternative& alt) {
    ASSERT_NE(alt.m_pobjSchenkSt1, nullptr);
    alt.m_SchenkungsDatum = PtDate(2023, 7, 1);
    alt.m_BetragInEuro = 1;
    kvtest::Setze(alt.m_nSteuerpflicht, 1);
    alt.m_VerwandVerhaeltnis = 6;                                                         // Kind v. Bruder/Schwester
    alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);  // the recipient bears the tax
    ERBSNKAktie* depot = alt.m_objSetERBSNKAktie.AddNew();
    depot->m_Name = "Wertpapierdepot";
    depot->m_Geldinstitut = "Deutsche Bank";
    depot->m_Wert = 80000;
    ERBSNKAktie* konto = alt.m_objSetBankguthaben.AddNew();
    konto->m_Name = "DE89370400440532013000";
    konto->m_Geldinstitut = "Commerzbank";
    konto->m_Wert = 150000;
    ERBSNKVorschenk* frueher = alt.m_objSetERBSNKVorschenk.AddNew();
    frueher->m_Bezeichnung = "Geldschenkung";
    frueher->m_Erwerb = PtDate(2018, 3, 1);
    frueher->m_Steuerwert = 50000;
    frueher->m_Freibetrag = 20000;
    frueher->m_ErbStBezahlt = 4500;
}

// The gift typed above, built through the record library into a gift declaration database.
void BaueSchenkungsreferenz(const std::string& pfad) {
    PtBase db;
    ASSERT_TRUE(db.Open(pfad, PtBase::kOpenOrCreate, false, dolmar::kArtErklaerung).ok());
    {
        SchenkStErklAlternative alt(&db);
        Nichtenschenkung(alt);
        alt.StoreMap(1, 0);
        db.SetNewRoot(dolmar::kWurzelSchenkung, alt.GetObject());
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    db.Close();
}

TEST_F(VarnelDurchgangTest, GiftWithAnEarlierGiftThroughTheWidgets) {
    m_Praefix = "schenkung-";
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    w.resize(1280, 900);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));

    // Step: the donor as a new client (Datei, Neuer Mandant), chosen in the client tree.
    {
        SCOPED_TRACE("neuer-mandant");
        BeiQtDialog([&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            auto* nummer = d.findChild<QSpinBox*>();
            nummer->setFocus();
            nummer->selectAll();
            QTest::keyClicks(nummer, "4712");
            QLineEdit* name = nullptr;
            for (QLineEdit* e : d.findChildren<QLineEdit*>())
                if (e->parent() != nummer) name = e;
            Tippe(name, "Heinrich Hartmann", Qt::Key_unknown);
            Bild(d, "neuer-mandant");
            QTest::keyClick(name, Qt::Key_Return);
        });
        Menueeintrag(w, "&Datei", "&Neuer Mandant...")->trigger();
        ASSERT_EQ(w.GetMandantenbaum()->topLevelItemCount(), 1);
        emit w.GetMandantenbaum()->itemActivated(w.GetMandantenbaum()->topLevelItem(0), 0);
        ASSERT_NE(w.GetAktMandant(), nullptr);
    }
    // Step: the gift project (Datei, Schenkungsteuer-Projekt öffnen): a new gift in the gift
    // choice, the client as its donor, the legal state of the new gift.
    {
        SCOPED_TRACE("projekt");
        Dann([&](QDialog& d) {
            Bild(d, "auswahl-schenkung");
            Klicke(&d, SAW::Neu);
        });
        Dann([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), "Auswahl des Schenker/Beschenkter");
            Klicke(&d, OWN::Schenker);
            Bild(d, "schenker-oder-erwerber");
            Klicke(&d, IDOK);
        });
        Dann([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), "Auswahl Rechtsstand");
            Bild(d, "rechtsstand");
            Klicke(&d, IDOK);
        });
        Menueeintrag(w, "&Datei", "Schen&kungsteuer-Projekt öffnen")->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(w.IstSchenkungAktiv()) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
        EXPECT_TRUE(m_Ui.m_Schritte.empty());
        Bild(w, "projekt");
    }
    // Step: the gift's main return (Erfassung, Mantelbogen): the gift date; the donor's and the
    // recipient's person data (Schenker ..., Erwerber ...), her relationship to him; the
    // recipient bears the tax.
    Menueeintrag(w, "&Erfassung", "&Mantelbogen")->trigger();
    QApplication::processEvents();
    QWidget* mb = Unterfenster(w, "Mantelbogen Schenkungsteuer");
    ASSERT_NE(mb, nullptr);
    Sichtbar(mb, SMB::Schenkungsdatum);
    Tippe(mb, SMB::Schenkungsdatum, kSchenkungsdatum);
    Dann([&](QDialog& d) {
        // The donor is the client: his data come from the client's master data.
        auto* mandant = Kind<QLineEdit>(&d, PE::MandantNr);
        ASSERT_NE(mandant, nullptr);
        EXPECT_EQ(mandant->text().toStdString(), "4712");
        auto* name = Kind<QLineEdit>(&d, PE::Name);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text().toStdString(), "Heinrich Hartmann");
        EXPECT_FALSE(name->isEnabled());
        Bild(d, "schenker");
        Klicke(&d, IDOK);
    });
    Klicke(mb, SMB::Schenker);
    Dann([&](QDialog& d) {
        Tippe(&d, PE::Name, kNichte);
        Tippe(&d, PE::Vorname, kNichteVorname);
        Tippe(&d, PE::Geburtstag, kNichteGeboren);
        Waehle(&d, PE::Verwandtschaft, kNichteVerwandt);
        Bild(d, "erwerber");
        Klicke(&d, IDOK);
    });
    Klicke(mb, SMB::Beschenkter);
    Sichtbar(mb, SMB::TraegerErwerber);
    Klicke(mb, SMB::TraegerErwerber);
    Bild(w, "mantelbogen-seite1");
    // Steps: what is given, through the main return's lists on page 2 (securities, bank
    // balances: a new row each, the cells typed).
    for (const Liste& l : kSchenkungslisten) {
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
    Bild(w, "mantelbogen-seite2");
    // Step: the earlier gift from the same donor (page 4, Vorschenkungen ..., Neu), keyboard
    // only: the sheet opens with the focus in its first field; each entry is typed and Tab moves
    // to the next; Enter confirms the sheet.
    Sichtbar(mb, SMB::Vorschenkung);
    Dann([&](QDialog& liste) {
        Dann([&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            const int felder[] = {VB::Zuwendung, VB::Datum, VB::Steuerwert, VB::Freibetrag, VB::ErbStBezahlt};
            for (size_t i = 0; i < std::size(felder); ++i) {
                QWidget* fokus = QApplication::focusWidget();
                ASSERT_NE(fokus, nullptr) << i;
                EXPECT_EQ(fokus->objectName().toStdString(), std::to_string(felder[i])) << i;
                QTest::keyClicks(fokus, QString::fromUtf8(kVorschenkung[i]));
                if (i + 1 < std::size(felder)) QTest::keyClick(fokus, Qt::Key_Tab);
                QApplication::processEvents();
            }
            Bild(d, "vorschenkung");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_FALSE(d.isVisible()) << "Enter confirms the sheet";
        });
        Klicke(&liste, A1::Neu);
        Bild(liste, "vorschenkungen");
        Klicke(&liste, IDOK);
    });
    Klicke(mb, SMB::Vorschenkung);
    Bild(w, "mantelbogen-seite4");
    mb->findChild<QPushButton*>("Speichern")->click();
    QApplication::processEvents();
    // The form window closed, as the user does once it is saved; the window goes at once.
    w.GetMdiArea()->activeSubWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.GetMdiArea()->subWindowList().empty());

    // Step: save (Datei, Speichern). No message came up on the way.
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

    // Step: the program again; the gift chosen by its row under the client's "Schenkungsteuer"
    // in the client tree, the sheet computed (Auswertung, Berechnung) and shown in its long form.
    ASSERT_TRUE(m_Db.Open(m_Pfad, PtBase::kOpenExisting).ok());
    MainWindow w2(&m_Db, &m_Ui);
    m_Ui.SetParent(&w2);
    w2.resize(1280, 900);
    w2.show();
    ASSERT_TRUE(w2.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w2.LadeSchenkungsmodul(PALVORN_LIBRARY));
    ASSERT_EQ(w2.GetMandantenbaum()->topLevelItemCount(), 1);
    QTreeWidgetItem* mandant = w2.GetMandantenbaum()->topLevelItem(0);
    QTreeWidgetItem* schenkungen = nullptr;
    for (int i = 0; i < mandant->childCount(); ++i)
        if (mandant->child(i)->text(0) == "Schenkungsteuer") schenkungen = mandant->child(i);
    ASSERT_NE(schenkungen, nullptr);
    ASSERT_EQ(schenkungen->childCount(), 1);
    w2.GetMandantenbaum()->setCurrentItem(schenkungen->child(0));
    emit w2.GetMandantenbaum()->itemActivated(schenkungen->child(0), 0);
    QApplication::processEvents();
    ASSERT_TRUE(w2.IstSchenkungAktiv()) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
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
    const std::vector<std::string> blatt = Zeilen(liste);
    Bild(w2, "berechnung");
    // The earlier gift in the sheet: the allowance it used and the tax credited for it.
    const auto vorerwerb = liste->findItems(QString::fromUtf8("persönlicher Freibetrag (max. beim Vorerwerb"), Qt::MatchStartsWith);
    ASSERT_EQ(vorerwerb.size(), 1u);
    liste->scrollToItem(vorerwerb[0], QAbstractItemView::PositionAtCenter);
    QApplication::processEvents();
    Bild(w2, "berechnung-vorschenkung");

    // The same gift through the record library, computed by the calculation job.
    const std::string referenz = m_Dir + "/schenkung.kvdb";
    BaueSchenkungsreferenz(referenz);
    std::fflush(nullptr);
    const kvtest::Programmlauf job = kvtest::Starte(KVJOB_PROGRAM, {referenz}, m_Dir + "/jobdaten", m_Dir);
    ASSERT_EQ(job.rc, 0) << job.err;
    const std::vector<std::string> erwartet = Blattzeilen(job.out);
    ASSERT_GT(erwartet.size(), 10u) << job.out;
    EXPECT_EQ(Normal(blatt), Normal(erwartet));
    // The client's gift itself, computed by the job from the client database (chosen by client
    // number and kind) while this desktop holds it open: the sheet the desktop shows, line for
    // line, and the file is not written.
    {
        const std::string vorher = kvtest::LiesDatei(m_Pfad);
        const kvtest::Programmlauf mandant =
            kvtest::Starte(KVJOB_PROGRAM, {"--mandant", "4712", "--art", "schenkung", m_Pfad}, m_Dir + "/jobdaten", m_Dir);
        ASSERT_EQ(mandant.rc, 0) << mandant.err;
        EXPECT_NE(mandant.out.find("Mandant 4712 \"Heinrich Hartmann\", Schenkungsteuerprojekt, Schenkung 1\n"
                                   "Schenkungsalternative \"Standard\", Zeitpunkt der Zuwendung 01.07.2023\n"),
                  std::string::npos)
            << mandant.out;
        EXPECT_EQ(Normal(blatt), Normal(Blattzeilen(mandant.out)));
        EXPECT_TRUE(kvtest::LiesDatei(m_Pfad) == vorher) << "the job wrote into the client database";
    }
    // Hand working (§§ 10, 14, 15, 16, 19 ErbStG), the niece in class II (§ 15 Abs. 1 Steuerklasse
    // II Nr. 3), allowance 20.000 (§ 16 Abs. 1 Nr. 5), then and now:
    //   securities 80.000 + bank balance 150.000                       230.000
    //   earlier gift of 1.3.2018, within ten years (§ 14 Abs. 1 S. 1)   50.000
    //   total                                                           280.000
    //   allowance                                                       -20.000
    //   taxable, rounded down to full hundreds (§ 10 Abs. 1 S. 6)       260.000
    //   20 % (class II, up to 300.000; § 19 Abs. 1)                      52.000
    //   hardship relief (§ 19 Abs. 3): 75.000 x 15 % + half of 185.000
    //     = 103.750, more than 52.000: none
    //   tax on the earlier gift as if it came now (§ 14 Abs. 1 S. 2):
    //     50.000 - 20.000 = 30.000 x 15 % = 4.500; paid then 4.500 (S. 3)  -4.500
    //   payable                                                          47.500
    //   not below the tax on this gift alone (S. 4): 230.000 - 20.000
    //     = 210.000 x 20 % = 42.000; not above half of it (§ 14 Abs. 3): 115.000
    for (const char* zeile : {"fiktive Schenkungsteuer  4.500", "anrechenbare SchenkSt  4.500", "Erwerb vor Freibetrag  280.000",
                              "steuerpflichtiger Erwerb  260.000", "individueller Steuersatz (StKl. II)  20 %",
                              "Schenkungsteuer auf Gesamterwerb  52.000", "festzusetzende Schenkungsteuer  47.500"})
        EXPECT_NE(std::find(blatt.begin(), blatt.end(), zeile), blatt.end()) << zeile;
    for (auto& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
    w2.BeendeModul();
}

// A gift of a client's gift project that holds two, stored as the gift choice's "Neu" stores
// them (the second one the niece's gift above): the job lists the gifts in the order and with the
// texts of the rows of the desktop's gift choice and refuses to guess; the gift chosen there
// (Up, Enter) and computed is the job's gift of that number, line for line.
TEST_F(VarnelDurchgangTest, GiftChosenByItsNumberInTheGiftChoice) {
    constexpr unsigned kNummer = 4713;
    {
        Mandant* mandant = dolmar::CreateMandant(&m_Db, kNummer, PtString("Heinrich Hartmann"));
        ASSERT_NE(mandant, nullptr);
        MandantenProjekt* projekt = nullptr;
        ASSERT_EQ(dolmar::FindOrCreateProjekt(mandant, 24, 1, projekt), 0);
        SchenkungProjekt stufe(&m_Db);
        stufe.m_Vj = "0";
        stufe.m_Projekt = "24";
        stufe.m_MandantenNr = static_cast<int>(kNummer);
        stufe.m_Name = "Hartmann";
        stufe.m_Vorname = "Heinrich";
        projekt->GetProjektVjSet().Append(stufe.GetObject());
        projekt->MarkDirty();
        ASSERT_EQ(projekt->Store(), 0);
        // Gift 1: 500.000 in a bank account to his son in 2015; gift 2: the niece's gift.
        for (int nr = 1; nr <= 2; ++nr) {
            MandantenSchenkung schenkung(&m_Db);
            SchenkStErklAlternative alt(&m_Db);
            if (nr == 1) {
                alt.m_SchenkungsDatum = PtDate(2015, 6, 1);
                alt.m_BetragInEuro = 1;
                alt.m_VerwandVerhaeltnis = 1;  // child
                ERBSNKAktie* konto = alt.m_objSetBankguthaben.AddNew();
                konto->m_Name = "Girokonto";
                konto->m_Wert = 500000;
            } else {
                Nichtenschenkung(alt);
            }
            static_cast<StSteuerErklaerungsAlternative*>(alt.GetObject())->SetAlternativenBez(PtString("Standard"));
            ASSERT_EQ(sarvik::HaengeObjektAn(schenkung.m_objSetAlternativen, alt.GetObject()), 0);
            schenkung.m_SchenkungsNr = nr;
            schenkung.m_MandantenNrEigentuemer = schenkung.m_MandantenNrSchenker = static_cast<int>(kNummer);
            schenkung.m_SchenkerName = "Hartmann";
            schenkung.m_SchenkerVorname = "Heinrich";
            schenkung.m_BeschenkterName = nr == 1 ? "Hartmann" : kNichte;
            schenkung.m_BeschenkterVorname = nr == 1 ? "Paul" : kNichteVorname;
            schenkung.m_Datum = alt.m_SchenkungsDatum;
            ASSERT_EQ(sarvik::HaengeObjektAn(stufe.m_odMandantenSchenkung, schenkung.GetObject()), 0);
            alt.StoreMap(1, 0);
            schenkung.StoreMap(1, 0);
        }
        stufe.StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        PtUnlockAll(&m_Db);
    }
    // The job without a number: the gifts with their numbers, nothing computed.
    std::fflush(nullptr);
    const std::string nummer = std::to_string(kNummer);
    const kvtest::Programmlauf liste = kvtest::Starte(KVJOB_PROGRAM, {"--mandant", nummer, m_Pfad}, m_Dir + "/jobdaten", m_Dir);
    EXPECT_EQ(liste.rc, 1) << liste.err;
    EXPECT_EQ(liste.out.find("Berechnung"), std::string::npos) << liste.out;
    std::vector<std::string> gelistet;
    {
        std::istringstream in(liste.err);
        std::string z;
        for (int n = 1; std::getline(in, z);) {
            const std::string vorn = "  " + std::to_string(n) + ": ";
            if (z.rfind(vorn, 0) != 0) continue;
            // The job adds the gift's own number, which the choice's columns do not show.
            const std::string zeile = z.substr(vorn.size());
            gelistet.push_back(zeile.substr(0, zeile.rfind(" (Nr. ")));
            ++n;
        }
    }
    ASSERT_EQ(gelistet.size(), 2u) << liste.err;

    // The desktop: the client chosen in the tree, the gift project opened; the gift choice's rows
    // read, the first gift chosen with the keyboard.
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    w.resize(1280, 900);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    ASSERT_EQ(w.GetMandantenbaum()->topLevelItemCount(), 1);
    emit w.GetMandantenbaum()->itemActivated(w.GetMandantenbaum()->topLevelItem(0), 0);
    ASSERT_NE(w.GetAktMandant(), nullptr);
    std::vector<std::string> zeilen;
    Dann([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Auswahl Schenkung");
        auto* grid = Kind<CGXGridView>(&d, SAW::Liste);
        ASSERT_NE(grid, nullptr);
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            auto zelle = [&](int c) { return grid->model()->index(r, c).data().toString().toStdString(); };
            zeilen.push_back(zelle(0) + " an " + zelle(1) + ", " + zelle(2));
        }
        QApplication::setActiveWindow(&d);
        grid->setFocus();
        QApplication::processEvents();
        QTest::keyClick(grid, Qt::Key_Up);  // the last row is marked: now the first
        QTest::keyClick(grid, Qt::Key_Return);
        QApplication::processEvents();
    });
    Menueeintrag(w, "&Datei", "Schen&kungsteuer-Projekt öffnen")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(w.IstSchenkungAktiv()) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    EXPECT_TRUE(m_Ui.m_Schritte.empty());
    EXPECT_EQ(zeilen, gelistet);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Hartmann, Heinrich an Hartmann, Paul, 01.06.2015",
                                                "Hartmann, Heinrich an Keller, Sophie, 01.07.2023"}));
    Menueeintrag(w, "A&uswertung", "&Berechnung")->trigger();
    QApplication::processEvents();
    QWidget* calc = Unterfenster(w, "Berechnung");
    ASSERT_NE(calc, nullptr);
    QWidget* blattansicht = calc->findChild<QWidget*>("Berechnungsblatt");
    ASSERT_NE(blattansicht, nullptr);
    auto* blattliste = blattansicht->findChild<QListWidget*>("Liste1026");
    ASSERT_NE(blattliste, nullptr);
    for (QAction* a : calc->findChildren<QAction*>())
        if (a->text().contains("Anzeige kurz/lang")) a->trigger();
    QApplication::processEvents();
    const std::vector<std::string> blatt = Zeilen(blattliste);
    // Hand working (§§ 10, 15, 16, 19 ErbStG): 500.000 to a child, allowance 400.000
    // (§ 16 Abs. 1 Nr. 2), 100.000 at 11 % (class I, up to 300.000) = 11.000; the hardship rule of
    // § 19 Abs. 3 gives more (75.000 x 7 % + half of 25.000 = 17.750).
    // The gift's result is provisional (an entry is missing, named in the hints): the tax line
    // and its repetition where it falls due say so.
    EXPECT_EQ(std::count(blatt.begin(), blatt.end(), "festzusetzende Schenkungsteuer (vorläufig)  11.000"), 2);

    // The job with the number of the row chosen: the desktop's sheet; with the other number the
    // niece's gift (47.500, worked above). The file is not written.
    const std::string vorher = kvtest::LiesDatei(m_Pfad);
    for (const char* nr : {"1", "2"}) {
        SCOPED_TRACE(nr);
        const kvtest::Programmlauf job =
            kvtest::Starte(KVJOB_PROGRAM, {"--mandant", nummer, "--schenkung", nr, m_Pfad}, m_Dir + "/jobdaten", m_Dir);
        ASSERT_EQ(job.rc, 0) << job.err;
        EXPECT_NE(job.out.find("Mandant 4713 \"Heinrich Hartmann\", Schenkungsteuerprojekt, Schenkung " + std::string(nr) + "\n"),
                  std::string::npos)
            << job.out;
        const std::vector<std::string> jobblatt = Blattzeilen(job.out);
        if (*nr == '1') {
            EXPECT_EQ(Normal(blatt), Normal(jobblatt));
        } else {
            const std::vector<std::string> normal = Normal(jobblatt);
            EXPECT_NE(std::find(normal.begin(), normal.end(), "festzusetzende Schenkungsteuer 47.500"), normal.end()) << job.out;
        }
    }
    EXPECT_TRUE(kvtest::LiesDatei(m_Pfad) == vorher) << "the job wrote into the client database";
    for (auto& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
    w.BeendeModul();
}

}  // namespace
