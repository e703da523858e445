// A window belongs to its project, through the real host window offscreen: one client with an
// inheritance project and a gift, the windows of one left open while the user turns to the other.
// Every entry that opens a window (the Erfassung menu, Auswertung › Berechnung), run in the other
// module, brings up a window of its own project, never one of the project left open; run twice, it
// brings up the same one again. The valuation forms with a plot in each project: the form asked
// for by the other module's entry shows that project's plot, and OK there leaves the records the
// first project wrote unchanged (read by a connection of its own).
#include <sqlite3.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Bewertungsform.h"
#include "Durchgang.h"

namespace {

using namespace durchgang;

// Every record of the client database: its bytes by id, read by a connection of its own.
std::map<long long, std::string> Projektsaetze(const std::string& pfad) {
    std::map<long long, std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(pfad.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << pfad;
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT oid, data FROM objects ORDER BY oid", -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) {
            const auto* daten = static_cast<const char*>(sqlite3_column_blob(s, 1));
            out[sqlite3_column_int64(s, 0)] = std::string(daten ? daten : "", static_cast<size_t>(sqlite3_column_bytes(s, 1)));
        }
    else
        ADD_FAILURE() << sqlite3_errmsg(db);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}
// The ids of the records new or changed from `vorher` to `nachher`.
std::set<long long> GeschriebeneSaetze(const std::map<long long, std::string>& vorher, const std::map<long long, std::string>& nachher) {
    std::set<long long> ids;
    for (const auto& [oid, daten] : nachher)
        if (auto it = vorher.find(oid); it == vorher.end() || it->second != daten) ids.insert(oid);
    return ids;
}
bool SatzEnthaelt(const std::map<long long, std::string>& saetze, long long oid, const std::string& text) {
    auto it = saetze.find(oid);
    return it != saetze.end() && it->second.find(text) != std::string::npos;
}

enum class Projektart { Erbschaft, Schenkung };
const char* ArtName(Projektart m) { return m == Projektart::Erbschaft ? "Erbschaft" : "Schenkung"; }

class VarnelProjektfensterTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        m_pW = std::make_unique<MainWindow>(&m_Db, &m_Ui);
        m_Ui.SetParent(m_pW.get());
        m_pW->resize(1280, 900);
        m_pW->show();
        ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(m_pW->LadeSchenkungsmodul(PALVORN_LIBRARY));
        m_pMandant = m_pW->NeuerMandant(4711, "Familie Berger");
        ASSERT_TRUE(m_pMandant && m_pW->NeuesProjekt(m_pMandant));
        // A gift of the same client, the client as donor; every other question confirmed.
        const auto bisher = m_Ui.m_BeiDialog;
        m_Ui.m_BeiDialog = [](QDialog& d) {
            if (auto* neu = d.findChild<QPushButton*>("11201"); neu && d.windowTitle() == "Auswahl Schenkung") return neu->click();
            if (auto* schenker = d.findChild<QRadioButton*>("14303")) schenker->click();
            if (auto* ok = d.findChild<QPushButton*>("1")) return ok->click();
            d.reject();
        };
        ASSERT_TRUE(m_pW->AktiviereSchenkung(m_pMandant));
        m_Ui.m_BeiDialog = bisher;
        m_pW->FuelleMandantenbaum();
        m_Ui.m_Unerwartet.clear();  // the new projects' questions, answered with their defaults
        QApplication::processEvents();
    }
    void TearDown() override {
        m_Ui.m_Antworten.clear();
        GetGlobalStoreList()->Clear();
        if (m_pW) m_pW->BeendeModul();
        m_Ui.SetParent(nullptr);
        m_pW.reset();
        Fixture::TearDown();
    }

    // The project of module `m` opened as the user opens it: a double click on the client's row
    // (the inheritance project) or on the gift's row under "Schenkungsteuer".
    void Oeffne(Projektart m) {
        QTreeWidget* baum = m_pW->GetMandantenbaum();
        QTreeWidgetItem* zeile = nullptr;
        for (int i = 0; i < baum->topLevelItemCount(); ++i)
            if (baum->topLevelItem(i)->text(0).startsWith("4711 - ")) zeile = baum->topLevelItem(i);
        ASSERT_NE(zeile, nullptr);
        if (m == Projektart::Schenkung) {
            QTreeWidgetItem* schenkungen = nullptr;
            for (int i = 0; i < zeile->childCount(); ++i)
                if (zeile->child(i)->text(0) == "Schenkungsteuer") schenkungen = zeile->child(i);
            ASSERT_TRUE(schenkungen && schenkungen->childCount() > 0);
            zeile = schenkungen->child(0);
        }
        baum->setCurrentItem(zeile);
        emit baum->itemActivated(zeile, 0);
        QApplication::processEvents();
        ASSERT_EQ(m_pW->IstSchenkungAktiv(), m == Projektart::Schenkung);
        ASSERT_EQ(m_pW->GetAktMandant(), m_pMandant);
    }
    QAction* Eintrag(const char* menue, const QString& text) {
        for (QAction* m : m_pW->menuBar()->actions())
            if (m->text() == QString::fromUtf8(menue) && m->menu()) {
                emit m->menu()->aboutToShow();
                for (QAction* a : m->menu()->actions())
                    if (a->text() == text) return a;
            }
        return nullptr;
    }
    // The entries that may open a window: every enabled one of the Erfassung menu, and the sheet.
    std::vector<std::pair<const char*, QString>> Eintraege() {
        std::vector<std::pair<const char*, QString>> eintraege;
        for (QAction* m : m_pW->menuBar()->actions())
            if (m->text() == "&Erfassung" && m->menu()) {
                emit m->menu()->aboutToShow();
                for (QAction* a : m->menu()->actions())
                    if (!a->isSeparator() && a->isEnabled() && !a->menu()) eintraege.push_back({"&Erfassung", a->text()});
            }
        eintraege.push_back({"A&uswertung", "&Berechnung"});
        return eintraege;
    }
    // Runs the entry with no window in front; the window it brought up (none: a dialog, which
    // the fixture cancels, or nothing).
    QWidget* Bringe(const char* menue, const QString& text) {
        m_pW->GetMdiArea()->setActiveSubWindow(nullptr);
        QApplication::processEvents();
        QAction* a = Eintrag(menue, text);
        if (!a || !a->isEnabled()) return nullptr;
        a->trigger();
        QApplication::processEvents();
        QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    std::string Titel(QWidget* w) const {
        for (QMdiSubWindow* sub : m_pW->GetMdiArea()->subWindowList())
            if (sub->widget() == w) return sub->windowTitle().toStdString();
        return "(kein Fenster)";
    }

    std::unique_ptr<MainWindow> m_pW;
    Mandant* m_pMandant = nullptr;
};

// Every entry of one module run with the other module's windows open: never one of those comes
// up. The first module's windows stay open while the user turns to the other project and back.
class VarnelProjektfensterWege : public VarnelProjektfensterTest, public ::testing::WithParamInterface<Projektart> {};

TEST_P(VarnelProjektfensterWege, EveryEntryBringsUpOnlyAWindowOfItsOwnProject) {
    const Projektart erstes = GetParam(), zweites = erstes == Projektart::Erbschaft ? Projektart::Schenkung : Projektart::Erbschaft;
    // The windows of each project by widget, with the entry that brought each up.
    std::map<Projektart, std::map<QWidget*, std::string>> fenster;
    // Runs every entry of the project open now (module `m`): what it brings up is no window of the
    // other project, and run again it brings up the same window.
    auto lauf = [&](Projektart m) {
        SCOPED_TRACE(ArtName(m));
        const Projektart anderes = m == Projektart::Erbschaft ? Projektart::Schenkung : Projektart::Erbschaft;
        std::map<std::pair<std::string, QString>, QPointer<QWidget>> gebracht;
        for (const auto& [menue, text] : Eintraege()) {
            QPointer<QWidget> w = Bringe(menue, text);
            if (!w) continue;
            EXPECT_FALSE(fenster[anderes].count(w.data()))
                << text.toStdString() << " brought up the window \"" << Titel(w) << "\" of the " << ArtName(anderes) << " project";
            fenster[m].emplace(w.data(), text.toStdString());
            gebracht[{menue, text}] = w;
        }
        EXPECT_FALSE(gebracht.empty()) << "no entry opened a window";
        for (const auto& [eintrag, w] : gebracht) {
            if (!w) continue;  // closed by a later entry (the module's own choice of its windows)
            EXPECT_EQ(Bringe(eintrag.first.c_str(), eintrag.second), w.data())
                << eintrag.second.toStdString() << " run again: not the window it brought up";
        }
        m_Ui.m_Unerwartet.clear();
    };
    ASSERT_NO_FATAL_FAILURE(Oeffne(erstes));
    lauf(erstes);
    ASSERT_FALSE(fenster[erstes].empty());
    std::vector<QPointer<QWidget>> ersteFenster;
    for (const auto& [w, text] : fenster[erstes]) ersteFenster.emplace_back(w);

    ASSERT_NO_FATAL_FAILURE(Oeffne(zweites));
    // The first project's windows stay open beside it.
    size_t offen = 0;
    for (const QPointer<QWidget>& w : ersteFenster) offen += w ? 1 : 0;
    EXPECT_GT(offen, 0u) << "the first project's windows closed: nothing to mistake";
    lauf(zweites);
    // Back to the first project (the inheritance project keeps the gift's windows beside it).
    ASSERT_NO_FATAL_FAILURE(Oeffne(erstes));
    lauf(erstes);
}

INSTANTIATE_TEST_SUITE_P(BeideRichtungen, VarnelProjektfensterWege, ::testing::Values(Projektart::Erbschaft, Projektart::Schenkung),
                         [](const ::testing::TestParamInfo<Projektart>& i) { return std::string(ArtName(i.param)) + "Zuerst"; });

// A valuation form with a record in each project: the form of the first project open, the
// other module's entry of the same form shows the other project's record; typed into and
// confirmed with OK there, the records the first project wrote are as they were, and the other
// project's record holds what was typed.
struct Formfall {
    const char* name;
    const char* eintrag;  // the Erfassung entry
    bool gebaeude;        // the record is a building of the plot (the Einlageblatt)
    int feld;             // the field typed into, on the form's first page
    Projektart erstes;
    friend void PrintTo(const Formfall& f, std::ostream* os) { *os << f.name; }
};
const Formfall kFormfaelle[] = {
    {"GrundstueckswertErbschaftZuerst", "Anlage &Grundstückswert", false, bewertungsform::FeldId(1, 1), Projektart::Erbschaft},
    {"GrundstueckswertSchenkungZuerst", "Anlage &Grundstückswert", false, bewertungsform::FeldId(1, 1), Projektart::Schenkung},
    {"EinlageblattErbschaftZuerst", "Einlageblatt G&rundstückswert", true, bewertungsform::FeldId(1, 0), Projektart::Erbschaft},
    {"EinlageblattSchenkungZuerst", "Einlageblatt G&rundstückswert", true, bewertungsform::FeldId(1, 0), Projektart::Schenkung},
};

class VarnelProjektfensterForm : public VarnelProjektfensterTest, public ::testing::WithParamInterface<Formfall> {
protected:
    // The text of the form's field on its first page.
    static std::string Feld(QWidget* form, int id) {
        QLineEdit* e = Kind<QLineEdit>(form, id);
        return e ? e->text().toStdString() : "(kein Feld)";
    }
    // A plot in the project open now, its place (and for the Einlageblatt its building) named
    // `text`, made in its forms and stored with OK.
    void LegeAn(const std::string& text) {
        const Formfall& f = GetParam();
        Dann([](QDialog& d) { Klicke(&d, IDOK); });  // the kind of plot, as offered
        QWidget* g = Bringe("&Erfassung", "Anlage &Grundstückswert");
        ASSERT_NE(g, nullptr);
        g->findChild<QPushButton*>("Neu")->click();
        QApplication::processEvents();
        ASSERT_TRUE(m_Ui.m_Schritte.empty());
        Tippe(g, bewertungsform::FeldId(1, 1), (text + "-Ort").c_str());
        g->findChild<QPushButton*>("OK")->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!f.gebaeude) return;
        QWidget* e = Bringe("&Erfassung", "Einlageblatt G&rundstückswert");
        ASSERT_NE(e, nullptr);
        // The plot's first building (its kind may have made one), else a new one.
        auto* gebaeude = e->findChild<QComboBox*>("Unterauswahl");
        ASSERT_NE(gebaeude, nullptr);
        if (gebaeude->count() == 0) {
            auto* neu = e->findChild<QPushButton*>("UnterNeu");
            ASSERT_TRUE(neu && neu->isEnabled());
            neu->click();
            QApplication::processEvents();
        }
        ASSERT_EQ(gebaeude->currentIndex(), 0);
        Tippe(e, f.feld, (text + "-Haus").c_str());
        e->findChild<QPushButton*>("OK")->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string Marke(Projektart m) const {
        return std::string(m == Projektart::Erbschaft ? "Erbfall" : "Schenkung") + (GetParam().gebaeude ? "-Haus" : "-Ort");
    }
};

TEST_P(VarnelProjektfensterForm, OtherModulesEntryShowsItsOwnRecordAndOkLeavesTheFirstProjectAsItWas) {
    const Formfall& f = GetParam();
    const Projektart zweites = f.erstes == Projektart::Erbschaft ? Projektart::Schenkung : Projektart::Erbschaft;
    // A record in each project; the records each project's own work wrote.
    std::map<Projektart, std::set<long long>> eigene;
    for (Projektart m : {zweites, f.erstes}) {
        SCOPED_TRACE(ArtName(m));
        ASSERT_NO_FATAL_FAILURE(Oeffne(m));
        ASSERT_TRUE(m_pW->Speichern());
        const auto vorher = Projektsaetze(m_Pfad);
        ASSERT_NO_FATAL_FAILURE(LegeAn(m == Projektart::Erbschaft ? "Erbfall" : "Schenkung"));
        ASSERT_TRUE(m_pW->Speichern());
        eigene[m] = GeschriebeneSaetze(vorher, Projektsaetze(m_Pfad));
        ASSERT_FALSE(eigene[m].empty());
    }
    // The first project's form open, showing its record.
    QPointer<QWidget> erste = Bringe("&Erfassung", f.eintrag);
    ASSERT_TRUE(erste);
    EXPECT_EQ(Feld(erste, f.feld), Marke(f.erstes));

    ASSERT_NO_FATAL_FAILURE(Oeffne(zweites));
    ASSERT_TRUE(erste) << "the first project's form closed: nothing to mistake";
    const auto vorher = Projektsaetze(m_Pfad);
    long long ersterSatz = 0;  // the first project's record that holds the text typed there
    for (const auto& [oid, daten] : vorher)
        if (eigene[f.erstes].count(oid) && daten.find(Marke(f.erstes)) != std::string::npos) ersterSatz = oid;
    ASSERT_NE(ersterSatz, 0) << "the first project's record is not stored";

    QWidget* zweite = Bringe("&Erfassung", f.eintrag);
    ASSERT_NE(zweite, nullptr);
    EXPECT_NE(zweite, erste.data()) << "the " << ArtName(zweites) << " entry brought up the " << ArtName(f.erstes) << " project's form";
    EXPECT_EQ(Feld(zweite, f.feld), Marke(zweites)) << "not the " << ArtName(zweites) << " project's record";
    Tippe(zweite, f.feld, "Geaendert");
    m_pW->statusBar()->clearMessage();
    zweite->findChild<QPushButton*>("OK")->click();
    QApplication::processEvents();
    EXPECT_EQ(m_pW->statusBar()->currentMessage().toStdString(), "Gespeichert.");
    ASSERT_TRUE(m_pW->Speichern());

    const auto nachher = Projektsaetze(m_Pfad);
    for (long long oid : GeschriebeneSaetze(vorher, nachher))
        EXPECT_FALSE(eigene[f.erstes].count(oid)) << "record " << oid << " of the " << ArtName(f.erstes) << " project was written";
    EXPECT_TRUE(SatzEnthaelt(nachher, ersterSatz, Marke(f.erstes)));
    bool getippt = false;
    for (long long oid : eigene[zweites]) getippt = getippt || SatzEnthaelt(nachher, oid, "Geaendert");
    EXPECT_TRUE(getippt) << "what was typed is not in the " << ArtName(zweites) << " project's records";
    // The first project's form still shows its own record.
    ASSERT_TRUE(erste);
    EXPECT_EQ(Feld(erste, f.feld), Marke(f.erstes));
    for (const std::string& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
}

INSTANTIATE_TEST_SUITE_P(Formen, VarnelProjektfensterForm, ::testing::ValuesIn(kFormfaelle),
                         [](const ::testing::TestParamInfo<Formfall>& i) { return std::string(i.param.name); });

// Every place of the program that looks for a window or document already open, with why it
// cannot take one of another module or project. A lookup added anywhere fails until it is
// written here with its reason (and, if it brings up a window, walked by the tests above).
struct Fensterlookup {
    const char* datei;
    const char* suche;  // what it looks through
    int anzahl;
    const char* warum;
};
const Fensterlookup kFensterlookups[] = {
    {"App/Steuern/shared/bewertungsform/qt/BewertungsFenster.cpp", "allWidgets()", 1,
     "the valuation windows of the one module, brought up only for its declaration now (SteuerFensterEigner)"},
    {"App/Steuern/shared/formular/qt/SteuerAnlageOeffner.cpp", "NFxGetOpenFrameList()", 1,
     "an annex shown for the same module and declaration (SteuerFensterEigner) and record"},
    {"App/Steuern/shared/formular/qt/SteuerAnlageFenster.cpp", "NFxGetOpenFrameList()", 1,
     "the window of one document the module holds (SteuerAktiviereAnlageFenster)"},
    {"App/Steuern/Erb/erbst1/qt/QuemSt1Fenster.cpp", "NFxGetOpenFrameList()", 1,
     "the main return shown for the module's declaration now; closing takes only the module's own"},
    {"App/Steuern/shared/SteuerFormBasis.cpp", "NFxGetOpenFrameList()", 1, "CloseAnlage: closes by frame name; nothing calls it"},
    {"App/Steuern/shared/SteuerModulRahmen.cpp", "GetDocuments()", 1, "the module's own documents get the office's stamp"},
    {"App/Steuern/Erb/dialoge/QuemAnlagenDialoge.cpp", "GetOpenDocuments(", 1, "the inheritance module's own main return document"},
    {"App/Steuern/Erb/erwerber/ERBMainAppErwerber.cpp", "GetOpenDocuments(", 2,
     "the inheritance module's own acquirer documents (its declaration's: they close with it)"},
    {"host/varnel/MainWindow.cpp", "findChildren<QMdiSubWindow", 2, "closes or counts the windows of one project kind"},
    {"host/varnel/MainWindow.cpp", "subWindowList()", 1, "the program's end: every valuation form asks before it closes"},
    {"host/varnel/QtUi.cpp", "topLevelWidgets()", 1, "the main window for the status line"},
};

TEST(VarnelProjektfensterQuellen, EveryLookupOfOpenWindowsIsInTheTable) {
    std::map<std::pair<std::string, std::string>, int> gefunden;
    const std::filesystem::path wurzel(QUELLTEXTE);
    for (const char* ordner : {"App", "host"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel / ordner)) {
            const std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string quelle = text.str();
            const std::string datei = std::filesystem::relative(e.path(), wurzel).string();
            for (const char* suche : {"NFxGetOpenFrameList()", "allWidgets()", "topLevelWidgets()", "subWindowList()",
                                      "findChildren<QMdiSubWindow", "GetOpenDocuments(", "GetDocuments()"})
                for (size_t p = quelle.find(suche); p != std::string::npos; p = quelle.find(suche, p + 1)) ++gefunden[{datei, suche}];
        }
    std::map<std::pair<std::string, std::string>, int> tabelle;
    for (const Fensterlookup& l : kFensterlookups) tabelle[{l.datei, l.suche}] = l.anzahl;
    for (const auto& [ort, n] : gefunden)
        EXPECT_EQ(tabelle.count(ort) ? tabelle[ort] : 0, n) << ort.first << ": " << ort.second << " not in the table (or not as often)";
    for (const auto& [ort, n] : tabelle) EXPECT_TRUE(gefunden.count(ort)) << ort.first << ": " << ort.second << " no longer there";
}

}  // namespace
