// "Neu" and then Abbrechen in a selection list keeps nothing, in every list of both modules;
// × (the window's close), the list's close button and Escape end every list alike. The lists are
// found as the program offers them: every entry of the Erfassung menu, every dialog button of
// every page of the forms it opens (the acquirer's form through the acquirer chosen in its list),
// each dialog that opens with a "Neu" button a list. In each list: "Neu", the new entry's sheet
// filled and confirmed with OK, then "Löschen" answered with Enter (it must ask, and not delete),
// then the list ended; the client database is saved and read by a connection of its own before
// and after. Abbrechen keeps nothing: the same records, byte for byte; Enter in the list deletes
// nothing. × and Escape do what the list's own way out without OK does: Abbrechen where the list
// has one (nothing kept), else "Schließen", its only button, which keeps what the sheet
// confirmed; OK and "Schließen" keep it. A list where "Neu" cannot be followed by Abbrechen, or is
// greyed, is named with the reason. A form file of the modules with a "Neu" button that no list of
// the walk showed fails the test, so a new list cannot be passed over.
// After entries kept in every list, a later Abbrechen still writes nothing.
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTreeWidget>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "Demo.h"
#include "Durchgang.h"
#include "ambrel_qt/QtDialogs.h"
#include "gristel_qt/GXGridView.h"

namespace {

using namespace durchgang;

// The ids of the buttons of a list: "Neu" (the tax office list has its own), "Löschen", and the
// button that chooses the row a list shows.
constexpr int kListeNeu = 11201, kFinanzamtNeu = 11304, kListeLoeschen = 11202, kListeAuswaehlen = 11200;

// Every record of the client database: class and bytes by id, read by a connection of its own.
using Saetze = std::map<long long, std::pair<int, std::string>>;
Saetze GespeicherteSaetze(const std::string& pfad) {
    Saetze out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(pfad.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << pfad;
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT oid, cls, data FROM objects ORDER BY oid", -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) {
            const auto* daten = static_cast<const char*>(sqlite3_column_blob(s, 2));
            out[sqlite3_column_int64(s, 0)] = {sqlite3_column_int(s, 1),
                                               std::string(daten ? daten : "", static_cast<size_t>(sqlite3_column_bytes(s, 2)))};
        }
    else
        ADD_FAILURE() << sqlite3_errmsg(db);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

// The records new, gone or changed between two readings, by id and class; empty when equal.
std::string SatzUnterschied(const Saetze& vorher, const Saetze& nachher) {
    std::ostringstream s;
    for (const auto& [oid, satz] : vorher) {
        auto it = nachher.find(oid);
        if (it == nachher.end())
            s << " entfernt " << oid << " (Klasse " << satz.first << ")";
        else if (it->second != satz)
            s << " geändert " << oid << " (Klasse " << satz.first << ")";
    }
    for (const auto& [oid, satz] : nachher)
        if (!vorher.count(oid)) s << " neu " << oid << " (Klasse " << satz.first << ")";
    return s.str();
}

// The form file a form dialog was loaded from, without its folder and marks ("C3_1.RRC").
std::string FormularDatei(QDialog& d) {
    auto* q = dynamic_cast<CNQtDialog*>(&d);
    if (!q || !q->FormWidget()) return "";
    std::string datei = q->FormWidget()->Form().GetFormFile();
    if (const auto schraeg = datei.find_last_of('/'); schraeg != std::string::npos) datei.erase(0, schraeg + 1);
    if (!datei.empty() && datei[0] == '*') datei.erase(0, 1);
    // Found whatever its case (the folder's names are upper case).
    return QString::fromStdString(datei).toUpper().toStdString();
}

QPushButton* Knopf(QWidget& w, int id) {
    for (QPushButton* b : w.findChildren<QPushButton*>(QString::number(id)))
        if (b->isVisible()) return b;
    return nullptr;
}
QPushButton* KnopfMitText(QWidget& w, const char* text) {
    for (QPushButton* b : w.findChildren<QPushButton*>()) {
        bool zahl = false;
        b->objectName().toInt(&zahl);
        if (zahl && b->isVisible() && b->text() == QString::fromUtf8(text)) return b;
    }
    return nullptr;
}
// The buttons of a form item (their names are the form's ids), not those the window adds.
std::vector<QPushButton*> Formknoepfe(QWidget& w) {
    std::vector<QPushButton*> out;
    for (QPushButton* b : w.findChildren<QPushButton*>()) {
        bool zahl = false;
        b->objectName().toInt(&zahl);
        if (zahl && b->isVisible() && b->isEnabled()) out.push_back(b);
    }
    return out;
}
int Zeilen(QDialog& d) {
    auto* grid = d.findChild<CGXGridView*>();
    if (grid && grid->model()) return grid->model()->rowCount();
    // A list of names (the alternatives).
    auto* liste = d.findChild<QListWidget*>();
    return liste ? liste->count() : -1;
}

// How a list is ended after "Neu": its Abbrechen, Escape, Enter in the list, × (the window's
// close), or its close button ("Schließen", else OK).
enum class Ende { Abbrechen, Escape, Enter, Kreuz, Schliessen };
const char* EndeName(Ende e) {
    switch (e) {
        case Ende::Abbrechen:
            return "Abbrechen";
        case Ende::Escape:
            return "Escape";
        case Ende::Enter:
            return "Enter";
        case Ende::Kreuz:
            return "×";
        case Ende::Schliessen:
            return "Schließen/OK";
    }
    return "";
}

// Where a list is reached: the menu entry, the row chosen with "Auswählen" in the dialog it
// opens (the acquirer's form; -1: none), the page of the form and the dialog button there (none:
// the entry opens the list).
struct Weg {
    QString eintrag;
    int zeile = -1;
    int seite = -1;
    QString knopf;
};

// A list the walk found: its window title and form file, and the way to it.
struct Auswahlliste {
    std::string titel, formular;
    Weg weg;
    // Whether the walk saw an Abbrechen in the list (none: the walk did not open it this way).
    std::optional<bool> abbrechen;
};

// The lists of both modules by window title and form file. The walk must find exactly these:
// a new list is added here (and then checked like the others).
const std::set<std::pair<std::string, std::string>> kErbListen = {
    {"Alternative auswählen", "ERBALTER.RRC"},
    {"Anrechnung ausländischer ErbSt (§ 21 ErbStG)", "4E2.RRC"},
    {"Auswahl Darlehen", "C3_1.RRC"},
    {"Auswahl Erwerber", "4F.RRC"},
    {"Auswahl Gesondert zu tragende Vermächtnisse", "REN1.RRC"},
    {"Auswahl Kapitalforderungen", "KAP1.RRC"},
    {"Auswahl Schenkungen", "A1.RRC"},
    {"Auswahl Versorgungsfreibetrag", "4D_1.RRC"},
    {"Auswahl sonstige Verbindlichkeiten", "REN1.RRC"},
    {"Auswahl wiederkehrende Bezüge", "REN1.RRC"},
    {"Bausparguthaben", "WP1.RRC"},
    {"Finanzamt auswählen", "FAWAHL.RRC"},
    {"Gesondert zu tragende Erbfallkosten", "WP1.RRC"},
    {"Gesondert zu tragende Schulden", "C3_1.RRC"},
    {"Guthaben bei Geldinstituten", "WP1.RRC"},
    {"Land- und forstwirtschaftliches Vermögen", "LAFO.RRC"},
    {"Nacherbschaft/Nachvermächtnis", "NACHERBSCHAFT.RRC"},
    {"Sonstige Forderungen", "WP1.RRC"},
    {"Steuererstattung", "WP1.RRC"},
    {"Steuerschulden", "WP1.RRC"},
    {"Versicherungen, Sterbegelder, Abfindungen", "WP1.RRC"},
    {"Wertpapiere, andere Anteile und dergleichen", "WP1.RRC"},
    {"Zinsen", "WP1.RRC"},
    // The acquirer's name is part of its title: the demo's first acquirer.
    {"Zurechnung des Erwerbs - [Berger, Anna]", "ERWERBE.RRC"},
};
const std::set<std::pair<std::string, std::string>> kSchenkungListen = {
    {"Alternative auswählen", "ERBALTER.RRC"},
    {"Anrechnung ausländischer SchenkSt (§ 21 ErbStG)", "4E2.RRC"},
    {"Auswahl Gegenleistungen", "C3_1.RRC"},
    {"Auswahl Kapitalforderungen", "C3_1.RRC"},
    {"Auswahl Leistungsauflagen", "REN1.RRC"},
    {"Auswahl Nutzungsauflagen", "REN1.RRC"},
    {"Auswahl Schenkung", "SNKAW.RRC"},
    {"Auswahl Schenkungen", "A1.RRC"},
    {"Auswahl wiederkehrende Bezüge", "REN1.RRC"},
    {"Auswahl Übernommene Verbindlichkeiten", "C3_1.RRC"},
    {"Bausparguthaben", "WP1.RRC"},
    {"Finanzamt auswählen", "FAWAHL.RRC"},
    {"Guthaben bei Geldinstituten", "WP1.RRC"},
    {"Land- und forstwirtschaftliches Vermögen", "LAFO.RRC"},
    {"Sonstige Forderungen", "WP1.RRC"},
    {"Versicherungen, Sterbegelder, Abfindungen", "WP1.RRC"},
    {"Wertpapiere, andere Anteile und dergleichen", "WP1.RRC"},
    {"Zinsen", "WP1.RRC"},
    {"Übernommene Gegenleistungen", "WP1.RRC"},
};

// The lists where "Neu" is not followed by Abbrechen in the list, with the reason.
const std::map<std::string, const char*> kOhneAbbrechen = {
    // "Neu ..." enters a tax office into the office's master data and takes it as the one chosen:
    // the list ends with it, and the office is no record of the declaration.
    {"Finanzamt auswählen", "Neu übernimmt das neue Finanzamt der Stammdaten und schließt die Liste"},
    // "Neu" makes the acquirer or the gift and opens it at once; the list ends with it.
    {"Auswahl Erwerber", "Neu legt den Erwerber an und öffnet ihn"},
    {"Auswahl Schenkung", "Neu legt die Schenkung an und öffnet sie"},
};

// The lists whose Abbrechen takes back every record "Neu" made, but whose "Neu" writes the
// records it copies from again (the same values, written anew): their Abbrechen is checked for
// records new or gone, not byte for byte.
const std::map<std::string, const char*> kNeuSchreibtQuelle = {
    {"Alternative auswählen",
     "Neu kopiert die gewählte Alternative mit allen Sätzen; deren Verweise werden dafür gelöst und "
     "wiederhergestellt, die Sätze der Quelle also neu geschrieben"},
};

// The lists whose "Neu" is greyed in the declarations of the test, with the reason.
const std::map<std::string, const char*> kNeuGesperrt = {
    // The demo's acquirer takes his shares by his quota: shares of his own are not entered. The
    // dialog works on a copy of its rows; only OK stores them.
    {"Zurechnung des Erwerbs - [Berger, Anna]", "Erwerb nach der Quote: keine eigenen Anteile"},
};

class VarnelAuswahllistenTest : public Fixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        Fixture::SetUp();
        m_pW = std::make_unique<MainWindow>(&m_Db, &m_Ui);
        m_Ui.SetParent(m_pW.get());
        m_pW->resize(1280, 900);
        m_pW->show();
        ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(m_pW->LadeSchenkungsmodul(PALVORN_LIBRARY));
        if (!GetParam()) {
            ASSERT_TRUE(OeffneDemo(*m_pW));
        } else {
            // A new gift, the client as donor; every other question confirmed.
            Mandant* m = m_pW->NeuerMandant(4711, "Familie Berger");
            ASSERT_TRUE(m && m_pW->NeuesProjekt(m));
            const auto bisher = m_Ui.m_BeiDialog;
            m_Ui.m_BeiDialog = [](QDialog& d) {
                if (auto* neu = Knopf(d, kListeNeu); neu && d.windowTitle() == "Auswahl Schenkung") return neu->click();
                if (auto* schenker = d.findChild<QRadioButton*>("14303")) schenker->click();
                if (auto* ok = d.findChild<QPushButton*>("1")) return ok->click();
                d.reject();
            };
            ASSERT_TRUE(m_pW->AktiviereSchenkung(m));
            m_Ui.m_BeiDialog = bisher;
        }
        m_Ui.m_Unerwartet.clear();
        QApplication::processEvents();
        ASSERT_TRUE(m_pW->Speichern());
    }
    void TearDown() override {
        m_Ui.m_Antworten.clear();
        GetGlobalStoreList()->Clear();
        if (m_pW) m_pW->BeendeModul();
        m_pW.reset();
        Fixture::TearDown();
    }

    QStringList Erfassung() {
        QStringList eintraege;
        for (QAction* m : m_pW->menuBar()->actions())
            if (m->text() == "&Erfassung" && m->menu()) {
                emit m->menu()->aboutToShow();
                for (QAction* a : m->menu()->actions())
                    if (!a->isSeparator() && a->isEnabled()) eintraege << a->text();
            }
        return eintraege;
    }
    // Runs the menu entry; the form window it opened (none: a dialog or nothing).
    QWidget* Menue(const QString& eintrag) {
        for (QAction* m : m_pW->menuBar()->actions())
            if (m->text() == "&Erfassung" && m->menu()) emit m->menu()->aboutToShow();
        QAction* a = Menueeintrag(*m_pW, "&Erfassung", eintrag.toUtf8().constData());
        if (!a || !a->isEnabled()) {
            ADD_FAILURE() << "no entry " << eintrag.toStdString();
            return nullptr;
        }
        const auto vorher = m_pW->GetMdiArea()->subWindowList();
        a->trigger();
        QApplication::processEvents();
        QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
        return sub && sub->windowTitle().startsWith(eintrag.section('\t', 0, 0).remove('&').left(12)) ? sub->widget() : nullptr;
    }
    static void Seite(QWidget* form, int seite) {
        if (seite < 0) return;
        auto* seiten = form->findChild<QTabBar*>();
        if (!seiten) return;
        QTest::mouseClick(seiten, Qt::LeftButton, {}, seiten->tabRect(seite).center());
        QApplication::processEvents();
    }
    // The form window of `weg` opened and turned to its page (none: the entry opens the list).
    QWidget* Form(const Weg& weg) {
        if (weg.zeile < 0) return Menue(weg.eintrag);
        // The acquirer's form: the acquirer of the row chosen in the list the entry opens, once.
        QPointer<QWidget>& form = m_Zeilenformen[weg.zeile];
        if (!form) {
            // The entry shows an open acquirer's form again instead of the list: those close first.
            for (auto& [zeile, offen] : m_Zeilenformen)
                for (QMdiSubWindow* sub : m_pW->GetMdiArea()->subWindowList())
                    if (offen && sub->widget() == offen) sub->close();
            QApplication::processEvents();
            Dann([&weg](QDialog& d) {
                // The row chosen with the keyboard, as a user does: the list starts on the first.
                if (auto* grid = d.findChild<CGXGridView*>()) {
                    grid->setFocus();
                    for (int i = 0; i < weg.zeile; ++i) QTest::keyClick(grid, Qt::Key_Down);
                }
                QApplication::processEvents();
                Klicke(&d, kListeAuswaehlen);
            });
            Menue(weg.eintrag);
            QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
            form = sub ? sub->widget() : nullptr;
        }
        for (QMdiSubWindow* sub : m_pW->GetMdiArea()->subWindowList())
            if (sub->widget() == form) m_pW->GetMdiArea()->setActiveSubWindow(sub);
        QApplication::processEvents();
        return form;
    }
    // Opens the list of `weg`; its dialog is the next step's.
    void Oeffne(const Weg& weg) {
        if (weg.knopf.isEmpty() && weg.zeile < 0) {
            Menue(weg.eintrag);
            return;
        }
        // The list's own steps wait until the form is open (it may open a dialog of its own).
        std::deque<std::function<void(QDialog&)>> liste;
        liste.swap(m_Ui.m_Schritte);
        QWidget* form = Form(weg);
        m_Ui.m_Schritte.swap(liste);
        ASSERT_NE(form, nullptr) << weg.eintrag.toStdString();
        Seite(form, weg.seite);
        QPushButton* b = nullptr;
        for (QPushButton* k : form->findChildren<QPushButton*>(weg.knopf))
            if (k->isVisible()) b = k;
        ASSERT_TRUE(b && b->isEnabled()) << weg.eintrag.toStdString() << " " << weg.knopf.toStdString();
        b->click();
        QApplication::processEvents();
    }

    // Every list the program opens: the entries of the Erfassung menu, the dialog buttons of
    // the forms they open, page by page (a valuation form, with its own "Neu", is none of them).
    std::vector<Auswahlliste> Walk() {
        std::vector<Auswahlliste> gefunden;
        // A list reached from two places (the earlier gifts from the main return and from the
        // acquirer's form) is tried from each; a button shown on two pages once.
        std::set<std::tuple<std::string, std::string, QString, int, QString>> gesehen;
        Weg aktuell;
        bool auswaehlen = false;
        const auto bisher = m_Ui.m_BeiDialog;
        m_Ui.m_BeiDialog = [&](QDialog& d) {
            const bool liste = Knopf(d, kListeNeu) || Knopf(d, kFinanzamtNeu);
            std::pair<std::string, std::string> kennung{d.windowTitle().toStdString(), FormularDatei(d)};
            if (liste && gesehen.insert({kennung.first, kennung.second, aktuell.eintrag, aktuell.zeile, aktuell.knopf}).second)
                gefunden.push_back({kennung.first, kennung.second, aktuell, KnopfMitText(d, "Abbrechen") != nullptr});
            QPushButton* waehle = Knopf(d, kListeAuswaehlen);
            if (auswaehlen && waehle && waehle->isEnabled() && waehle->text() == "Auswählen") return waehle->click();
            d.reject();
        };
        for (const QString& eintrag : Erfassung()) {
            aktuell = Weg{eintrag, -1, -1, {}};
            auswaehlen = false;
            QWidget* form = Menue(eintrag);
            std::vector<std::pair<QWidget*, bool>> formen;
            if (form) formen.push_back({form, false});
            // The acquirer's form opens for the row chosen in the list the entry opens.
            if (!form && eintrag.startsWith("Anlage &Erwerber")) {
                auswaehlen = true;
                const auto vorher = m_pW->GetMdiArea()->subWindowList().size();
                Menue(eintrag);
                auswaehlen = false;
                QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
                if (sub && m_pW->GetMdiArea()->subWindowList().size() > vorher) {
                    m_Zeilenformen[0] = sub->widget();
                    formen.push_back({sub->widget(), true});
                }
            }
            for (auto [f, gewaehlt] : formen) {
                if (f->findChild<QPushButton*>("Neu")) continue;  // a valuation form: tested on its own
                auto* seiten = f->findChild<QTabBar*>();
                for (int i = 0; i < (seiten ? seiten->count() : 1); ++i) {
                    Seite(f, seiten ? i : -1);
                    for (QPushButton* b : Formknoepfe(*f)) {
                        aktuell = Weg{eintrag, gewaehlt ? 0 : -1, seiten ? i : -1, b->objectName()};
                        b->click();
                        QApplication::processEvents();
                    }
                }
            }
        }
        m_Ui.m_BeiDialog = bisher;
        return gefunden;
    }

    // Enter on the question `tat` brings up, in its real message box: its text (empty: none).
    std::string MitEnter(const std::function<void()>& tat) {
        auto text = std::make_shared<std::string>();
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            timer->stop();
            timer->deleteLater();
            *text = box->text().toStdString();
            QTest::keyClick(box, Qt::Key_Return);
        });
        m_Ui.m_bStumm = false;
        timer->start();
        tat();
        QApplication::processEvents();
        m_Ui.m_bStumm = true;
        if (text->empty()) {
            timer->stop();
            timer->deleteLater();
        }
        return *text;
    }

    // "Neu" in the list, its sheet filled and confirmed; "Löschen" answered with Enter; then the
    // list ended with `ende`. What ends the list as Abbrechen does keeps nothing: the records
    // before and after, saved, are the same. What ends it as OK or "Schließen" does keeps the new
    // entry: the sheet's record is there, and no record is gone (Enter in the list may end it so).
    void NeuUndEnde(const Auswahlliste& l, Ende ende) {
        SCOPED_TRACE(l.titel + " (" + l.weg.eintrag.toStdString() + (l.weg.knopf.isEmpty() ? "" : ", Knopf " + l.weg.knopf.toStdString()) +
                     ") / " + EndeName(ende));
        ASSERT_TRUE(m_pW->Speichern());
        const Saetze vorher = GespeicherteSaetze(m_Pfad);
        bool geoeffnet = false, blatt = false, gesperrt = false;
        int zeilenVorher = -1, zeilenNeu = -1, zeilenNachLoeschen = -1;
        bool mitOkBeendet = false, hatAbbrechen = false;
        std::string frage;
        Dann([&](QDialog& d) {
            geoeffnet = d.windowTitle().toStdString() == l.titel;
            if (!geoeffnet) return d.reject();
            hatAbbrechen = KnopfMitText(d, "Abbrechen") != nullptr;
            if (l.abbrechen) {
                EXPECT_EQ(hatAbbrechen, *l.abbrechen) << "Abbrechen not as the walk saw it";
            }
            zeilenVorher = Zeilen(d);
            // The new entry's sheet: its first field filled, confirmed with OK. A list that asks
            // first whose entry it is (the acquirer) gets the first row chosen.
            std::function<void(QDialog&)> schritt = [&](QDialog& s) {
                if (QPushButton* waehle = Knopf(s, kListeAuswaehlen); waehle && waehle->isEnabled() && waehle->text() == "Auswählen") {
                    Dann(schritt);
                    waehle->click();
                    QApplication::processEvents();
                    return;
                }
                blatt = true;
                for (QLineEdit* e : s.findChildren<QLineEdit*>())
                    if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) {
                        Tippe(e, "Probe");
                        break;
                    }
                Klicke(&s, IDOK);
                // A sheet that refuses puts the cursor into the field it needs: a date there.
                for (int versuch = 0; versuch < 3 && s.isVisible(); ++versuch) {
                    auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    if (!feld || !s.isAncestorOf(feld)) break;
                    Tippe(feld, "01.03.2015");
                    Klicke(&s, IDOK);
                }
            };
            Dann(schritt);
            QPushButton* neu = Knopf(d, kListeNeu);
            ASSERT_NE(neu, nullptr);
            if (!neu->isEnabled()) {
                gesperrt = true;
                m_Ui.m_Schritte.clear();
                return d.reject();
            }
            Klicke(&d, kListeNeu);
            if (!blatt) m_Ui.m_Schritte.clear();  // a list whose new row is typed in the list
            zeilenNeu = Zeilen(d);
            // Enter on the question of "Löschen" keeps the entry.
            if (QPushButton* loeschen = Knopf(d, kListeLoeschen); loeschen && loeschen->isEnabled()) {
                frage = MitEnter([loeschen] { loeschen->click(); });
                zeilenNachLoeschen = Zeilen(d);
                EXPECT_FALSE(frage.empty()) << "Löschen without a question";
                EXPECT_EQ(zeilenNachLoeschen, zeilenNeu) << "Enter deleted: " << frage;
            }
            if (ende == Ende::Enter) {
                // Enter in the list with the new row chosen: a question it brings up answered with
                // Enter as well, a sheet it opens (the row's) closed with Escape; a list still open
                // then ends with Escape.
                QWidget* liste = d.findChild<CGXGridView*>();
                if (!liste) liste = &d;
                liste->setFocus();
                bool blattZu = false;
                Dann([&](QDialog& s) {
                    blattZu = true;
                    s.reject();
                });
                const std::string enterFrage = MitEnter([liste] { QTest::keyClick(liste, Qt::Key_Return); });
                if (!blattZu) m_Ui.m_Schritte.clear();
                if (d.isVisible() && Zeilen(d) >= 0) {
                    EXPECT_GE(Zeilen(d), zeilenNeu) << "Enter deleted: " << enterFrage;
                }
                mitOkBeendet = !d.isVisible();
            }
            if (d.isVisible() && ende == Ende::Abbrechen) {
                QPushButton* abbrechen = KnopfMitText(d, "Abbrechen");
                ASSERT_NE(abbrechen, nullptr);
                abbrechen->click();
            } else if (d.isVisible() && ende == Ende::Schliessen) {
                QPushButton* schliessen = KnopfMitText(d, "Schließen");
                if (!schliessen) schliessen = Knopf(d, IDOK);
                ASSERT_NE(schliessen, nullptr) << "neither Schließen nor OK";
                schliessen->click();
                QApplication::processEvents();
                mitOkBeendet = true;
                if (d.isVisible() && !blatt) {
                    // A row typed in the list itself and left empty: OK refuses it; the list then
                    // ends with Escape, which keeps nothing.
                    mitOkBeendet = !hatAbbrechen;
                    QWidget* fokus = QApplication::focusWidget();
                    QTest::keyClick(fokus && d.isAncestorOf(fokus) ? fokus : &d, Qt::Key_Escape);
                }
            } else if (d.isVisible() && ende == Ende::Kreuz) {
                // What the window's × does: its close event.
                d.close();
                mitOkBeendet = !hatAbbrechen;
            } else if (d.isVisible()) {
                // Escape (also after Enter left the list open): as "Schließen" where the list has
                // no Abbrechen.
                if (!hatAbbrechen) mitOkBeendet = true;
                QWidget* fokus = QApplication::focusWidget();
                QTest::keyClick(fokus && d.isAncestorOf(fokus) ? fokus : &d, Qt::Key_Escape);
            }
            QApplication::processEvents();
            EXPECT_FALSE(d.isVisible()) << "list still open";
        });
        m_Ui.m_Shown.clear();
        Oeffne(l.weg);
        ASSERT_TRUE(geoeffnet);
        if (gesperrt) {
            // Greyed in the declaration of the test: named with the reason.
            EXPECT_TRUE(kNeuGesperrt.count(l.titel)) << "Neu is greyed";
            return;
        }
        EXPECT_FALSE(kNeuGesperrt.count(l.titel)) << "Neu is no longer greyed";
        EXPECT_TRUE(m_Ui.m_Schritte.empty());
        m_Ui.m_Schritte.clear();
        EXPECT_EQ(zeilenNeu, zeilenVorher + 1) << "Neu made no row";
        QApplication::processEvents();
        ASSERT_TRUE(m_pW->Speichern());
        const std::string unterschied = SatzUnterschied(vorher, GespeicherteSaetze(m_Pfad));
        if (mitOkBeendet) {
            EXPECT_EQ(unterschied.find("entfernt"), std::string::npos) << unterschied;
            // The entry its sheet confirmed is kept (a list whose rows are typed in the list has
            // no sheet: its empty row need not be).
            if (blatt && ende != Ende::Enter) {
                EXPECT_NE(unterschied.find(" neu "), std::string::npos) << "the new entry is gone";
            }
        } else if (kNeuSchreibtQuelle.count(l.titel)) {
            EXPECT_EQ(unterschied.find(" neu "), std::string::npos) << unterschied;
            EXPECT_EQ(unterschied.find("entfernt"), std::string::npos) << unterschied;
        } else {
            EXPECT_EQ(unterschied, "");
        }
    }

    // Every row of the project tree, indented by its depth.
    std::vector<std::string> GanzerBaum() const {
        std::vector<std::string> zeilen;
        std::function<void(QTreeWidgetItem*, const std::string&)> zeile = [&](QTreeWidgetItem* z, const std::string& einzug) {
            zeilen.push_back(einzug + z->text(0).toStdString());
            for (int i = 0; i < z->childCount(); ++i) zeile(z->child(i), einzug + "  ");
        };
        QTreeWidget* baum = m_pW->GetProjektbaum();
        for (int i = 0; i < baum->topLevelItemCount(); ++i) zeile(baum->topLevelItem(i), "");
        return zeilen;
    }

    std::vector<Auswahlliste> Listen();
    std::vector<Auswahlliste> Gelaufen();

    // Whether the list has Abbrechen: as the walk saw it, else as the list shows when opened.
    bool HatAbbrechen(const Auswahlliste& l) {
        if (l.abbrechen) return *l.abbrechen;
        bool hatAbbrechen = true;
        Dann([&](QDialog& d) {
            hatAbbrechen = KnopfMitText(d, "Abbrechen") != nullptr;
            d.reject();
        });
        Oeffne(l.weg);
        m_Ui.m_Schritte.clear();
        return hatAbbrechen;
    }

    std::unique_ptr<MainWindow> m_pW;
    std::map<int, QPointer<QWidget>> m_Zeilenformen;  // the acquirers' forms by row, once open
};

// Every list of the module: found by the walk, and each with Abbrechen keeps nothing after "Neu",
// OK in its sheet, "Löschen" answered with Enter, and Abbrechen; the same with Escape and with ×,
// which end the list as Abbrechen does; Enter in the list deletes nothing.
TEST_P(VarnelAuswahllistenTest, NeuThenAbbrechenEscapeOrKreuzKeepNothingInEveryListWithAbbrechen) {
    for (const Auswahlliste& l : Listen()) {
        if (kOhneAbbrechen.count(l.titel)) continue;
        // A list without Abbrechen ends only as its "Schließen" does (the next test).
        const bool hatAbbrechen = HatAbbrechen(l);
        if (!hatAbbrechen) continue;
        for (Ende ende : {Ende::Abbrechen, Ende::Escape, Ende::Kreuz, Ende::Enter}) NeuUndEnde(l, ende);
    }
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

// Every list of the module closed after "Neu", OK in its sheet and "Löschen" answered with Enter,
// by its close button: OK, or "Schließen" where that is its only one, keeps the entry. A list with
// only "Schließen" (the earlier gifts, the farms) ends with × and Escape as with that button:
// the entry stays.
TEST_P(VarnelAuswahllistenTest, SchliessenKeepsTheEntryAndWithoutAbbrechenSoDoKreuzAndEscape) {
    for (const Auswahlliste& l : Listen()) {
        if (kOhneAbbrechen.count(l.titel)) continue;
        const bool hatAbbrechen = HatAbbrechen(l);
        NeuUndEnde(l, Ende::Schliessen);
        if (!hatAbbrechen)
            for (Ende ende : {Ende::Kreuz, Ende::Escape}) NeuUndEnde(l, ende);
    }
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

// An entry kept first in every list (Neu, OK in its sheet, the list's close button), then in every
// list with Abbrechen "Neu", OK in its sheet and Abbrechen: each Abbrechen leaves the file as the
// project's save left it, byte for byte. A list that kept its entry but left a change of the
// declaration only in memory would have it written by the next list's Abbrechen.
TEST_P(VarnelAuswahllistenTest, AbbrechenAfterEntriesKeptElsewhereWritesNothing) {
    const std::vector<Auswahlliste> listen = Listen();
    std::vector<const Auswahlliste*> mitAbbrechen;
    for (const Auswahlliste& l : listen) {
        if (kOhneAbbrechen.count(l.titel)) continue;
        const bool hatAbbrechen = HatAbbrechen(l);
        if (hatAbbrechen) mitAbbrechen.push_back(&l);
        // A kept alternative is a copy of the whole declaration, and its name could not be
        // given twice: the alternatives are only cancelled.
        if (l.titel != "Alternative auswählen") NeuUndEnde(l, Ende::Schliessen);
    }
    ASSERT_FALSE(mitAbbrechen.empty());
    for (const Auswahlliste* l : mitAbbrechen) NeuUndEnde(*l, Ende::Abbrechen);
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

// The walk's lists (the table of the module's lists), with the legatee's list where the first
// acquirer's "Neu" is greyed.
std::vector<Auswahlliste> VarnelAuswahllistenTest::Listen() {
    std::vector<Auswahlliste> listen = Gelaufen();
    // The acquisition of the demo's legatee (the fourth acquirer, no quota) has shares of her
    // own: her list where the first acquirer's "Neu" is greyed.
    for (const Auswahlliste& l : std::vector<Auswahlliste>(listen))
        if (kNeuGesperrt.count(l.titel)) {
            Auswahlliste vogt = l;
            vogt.titel = "Zurechnung des Erwerbs - [Vogt, Maria]";
            vogt.weg.zeile = 3;
            vogt.abbrechen.reset();  // another acquirer's list: seen when opened
            listen.push_back(vogt);
        }
    m_Ui.m_Unerwartet.clear();
    return listen;
}

// The walk's lists, checked against the table of the module's lists. Every case starts from the
// same fresh declaration, where the walk finds the same lists by the same ways: it walks once per
// process and module, and a later case takes its ways (each case still opens every list itself,
// from its own fresh declaration). A walk that did not find the table is not kept: the next case
// walks again and fails as well.
std::vector<Auswahlliste> VarnelAuswahllistenTest::Gelaufen() {
    static std::map<bool, std::vector<Auswahlliste>> gelaufen;
    if (auto it = gelaufen.find(GetParam()); it != gelaufen.end()) return it->second;
    std::vector<Auswahlliste> listen = Walk();
    std::set<std::pair<std::string, std::string>> gefunden;
    for (const Auswahlliste& l : listen) gefunden.insert({l.titel, l.formular});
    const auto& tabelle = GetParam() ? kSchenkungListen : kErbListen;
    EXPECT_EQ(gefunden, tabelle);
    if (gefunden == tabelle) gelaufen[GetParam()] = listen;
    return listen;
}

// "Neu" in the acquirers' list (clicked, or reached with Tab and pressed with the space bar)
// makes an acquirer and opens his form. Left by its close button without storing, the form takes
// the nameless acquirer back: the stored records and the project tree are as before. Stored once
// with "Speichern", he stays.
// The same for the acquirer made by "Neu" in the acquirers' list the earlier gifts' list opens.
// In the gift module, "Neu" in the gifts' list asks first whether the client gives or receives:
// Abbrechen or Escape there makes no gift and leaves the list open as it was (its Abbrechen then
// keeps nothing); OK makes the gift.
TEST_P(VarnelAuswahllistenTest, NeuAcquirerOrGiftGivenUpKeepsNothing) {
    if (GetParam()) {
        for (Ende ende : {Ende::Abbrechen, Ende::Escape, Ende::Enter}) {
            SCOPED_TRACE(ende == Ende::Abbrechen ? "Abbrechen" : ende == Ende::Escape ? "Escape" : "OK");
            ASSERT_TRUE(m_pW->Speichern());
            const Saetze vorher = GespeicherteSaetze(m_Pfad);
            const std::vector<std::string> baumVorher = GanzerBaum();
            bool frage = false, offen = false;
            int zeilenVorher = -1, zeilenNachher = -1;
            Dann([&](QDialog& d) {
                ASSERT_EQ(d.windowTitle().toStdString(), "Auswahl Schenkung");
                zeilenVorher = Zeilen(d);
                Dann([&](QDialog& f) {
                    frage = f.windowTitle().toStdString() == "Auswahl des Schenker/Beschenkter";
                    if (ende == Ende::Enter) {
                        // The gift's new declaration asks for the law of its date: the first answer.
                        Dann([](QDialog& v) { Klicke(&v, IDOK); });
                        return Klicke(&f, IDOK);
                    }
                    if (ende == Ende::Abbrechen) return KnopfMitText(f, "Abbrechen")->click();
                    QTest::keyClick(
                        QApplication::focusWidget() && f.isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : &f,
                        Qt::Key_Escape);
                });
                Klicke(&d, kListeNeu);
                QApplication::processEvents();
                offen = d.isVisible();
                zeilenNachher = Zeilen(d);
                if (offen) KnopfMitText(d, "Abbrechen")->click();
            });
            Menue("Auswahl &Schenkung");
            QApplication::processEvents();
            EXPECT_TRUE(frage);
            EXPECT_TRUE(m_Ui.m_Schritte.empty());
            m_Ui.m_Schritte.clear();
            ASSERT_TRUE(m_pW->Speichern());
            const std::string unterschied = SatzUnterschied(vorher, GespeicherteSaetze(m_Pfad));
            if (ende == Ende::Enter) {
                EXPECT_FALSE(offen);
                EXPECT_NE(unterschied.find(" neu "), std::string::npos) << unterschied;
                EXPECT_EQ(unterschied.find("entfernt"), std::string::npos) << unterschied;
            } else {
                EXPECT_TRUE(offen) << "the list closed";
                EXPECT_EQ(zeilenNachher, zeilenVorher);
                EXPECT_EQ(unterschied, "");
                EXPECT_EQ(GanzerBaum(), baumVorher);
            }
        }
        EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
        return;
    }
    const auto Escape = [](QDialog& d) {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus && d.isAncestorOf(fokus) ? fokus : &d, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(d.isVisible()) << d.windowTitle().toStdString();
    };
    // The earlier gifts' list of the main return asks whose gift a new one is: "Neu" there makes
    // an acquirer for it. The gift's sheet ended with Escape: neither the gift nor the acquirer
    // stays. Filled and confirmed, and then the list ended with Escape: both stay, as with the
    // list's "Schließen" (it has no Abbrechen).
    std::vector<Auswahlliste> schenkungen;
    for (const Auswahlliste& l : Gelaufen())
        if (l.titel == "Auswahl Schenkungen" && l.weg.zeile < 0) schenkungen.push_back(l);
    ASSERT_FALSE(schenkungen.empty());
    for (const bool blattOk : {false, true}) {
        SCOPED_TRACE(blattOk ? "Schenkungen: Blatt OK, Liste Escape" : "Schenkungen: Blatt Escape");
        ASSERT_TRUE(m_pW->Speichern());
        const Saetze vorher = GespeicherteSaetze(m_Pfad);
        bool blatt = false;
        Dann([&](QDialog& d) {
            ASSERT_EQ(d.windowTitle().toStdString(), "Auswahl Schenkungen");
            Dann([&](QDialog& erwerber) {
                ASSERT_EQ(erwerber.windowTitle().toStdString(), "Auswahl Erwerber");
                Dann([&](QDialog& b) {
                    blatt = true;
                    if (!blattOk) return Escape(b);
                    for (QLineEdit* e : b.findChildren<QLineEdit*>())
                        if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) {
                            Tippe(e, "Probe");
                            break;
                        }
                    Klicke(&b, IDOK);
                    for (int versuch = 0; versuch < 3 && b.isVisible(); ++versuch) {
                        auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                        if (!feld || !b.isAncestorOf(feld)) break;
                        Tippe(feld, "01.03.2015");
                        Klicke(&b, IDOK);
                    }
                    EXPECT_FALSE(b.isVisible());
                });
                Klicke(&erwerber, kListeNeu);
            });
            Klicke(&d, kListeNeu);
            QApplication::processEvents();
            ASSERT_TRUE(d.isVisible());
            Escape(d);  // the list has only "Schließen": Escape ends it as that does
        });
        m_Ui.m_Shown.clear();
        Oeffne(schenkungen.front().weg);
        EXPECT_TRUE(blatt);
        EXPECT_TRUE(m_Ui.m_Schritte.empty());
        m_Ui.m_Schritte.clear();
        ASSERT_TRUE(m_pW->Speichern());
        const std::string unterschied = SatzUnterschied(vorher, GespeicherteSaetze(m_Pfad));
        if (blattOk) {
            EXPECT_NE(unterschied.find(" neu "), std::string::npos) << "the gift confirmed with OK is gone";
            EXPECT_EQ(unterschied.find("entfernt"), std::string::npos) << unterschied;
        } else {
            EXPECT_EQ(unterschied, "");
        }
    }
    for (QMdiSubWindow* sub : m_pW->GetMdiArea()->subWindowList()) sub->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    enum class Weg { Klick, Tastatur, Gespeichert };
    for (Weg weg : {Weg::Klick, Weg::Tastatur, Weg::Gespeichert}) {
        SCOPED_TRACE(weg == Weg::Klick ? "Klick" : weg == Weg::Tastatur ? "Tastatur" : "Speichern");
        ASSERT_TRUE(m_pW->Speichern());
        const Saetze vorher = GespeicherteSaetze(m_Pfad);
        const std::vector<std::string> baumVorher = GanzerBaum();
        m_Ui.m_Shown.clear();
        Dann([weg](QDialog& d) {
            ASSERT_EQ(d.windowTitle().toStdString(), "Auswahl Erwerber");
            if (weg != Weg::Tastatur) return Klicke(&d, kListeNeu);
            // The list has the focus; Tab past "Auswählen" to "Neu", the space bar presses it.
            auto* grid = d.findChild<CGXGridView*>();
            ASSERT_NE(grid, nullptr);
            grid->setFocus();
            QApplication::processEvents();
            for (int i = 0; i < 2; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), Knopf(d, kListeNeu));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QApplication::processEvents();
            if (d.isVisible()) d.reject();
        });
        QWidget* form = Menue("Anlage &Erwerber");
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(m_Ui.m_Schritte.empty());
        m_Ui.m_Schritte.clear();
        QPointer<QMdiSubWindow> sub = m_pW->GetMdiArea()->activeSubWindow();
        ASSERT_TRUE(sub && sub->widget() == form);
        if (weg == Weg::Gespeichert) {
            form->findChild<QPushButton*>("Speichern")->click();
            QApplication::processEvents();
        }
        sub->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(sub && sub->isVisible());
        EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
        ASSERT_TRUE(m_pW->Speichern());
        const std::string unterschied = SatzUnterschied(vorher, GespeicherteSaetze(m_Pfad));
        if (weg == Weg::Gespeichert) {
            EXPECT_NE(unterschied.find(" neu "), std::string::npos) << unterschied;
            EXPECT_EQ(unterschied.find("entfernt"), std::string::npos) << unterschied;
        } else {
            EXPECT_EQ(unterschied, "");
            EXPECT_EQ(GanzerBaum(), baumVorher);
        }
    }
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

// Each form file of the modules with a "Neu" button is the form of a list the walks of both
// modules found, or of a valuation form.
TEST(VarnelAuswahllistenFormen, EveryFormWithNeuIsAListOfTheTable) {
    const QString ordner = QFileInfo(QString::fromUtf8(QUEM_LIBRARY)).absolutePath() + "/ERB";
    std::set<std::string> formen;
    for (const auto& l : kErbListen) formen.insert(l.second);
    for (const auto& l : kSchenkungListen) formen.insert(l.second);
    int gelesen = 0;
    for (const QFileInfo& f : QDir(ordner).entryInfoList({"*.RRC"}, QDir::Files)) {
        QFile datei(f.absoluteFilePath());
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        ++gelesen;
        const QString text = QString::fromUtf8(datei.readAll());
        if (text.contains(QRegularExpression("\\bname=Neu\\b"))) {
            EXPECT_TRUE(formen.count(f.fileName().toUpper().toStdString())) << f.fileName().toStdString();
        }
    }
    EXPECT_GT(gelesen, 0) << ordner.toStdString();
}

// The parameter: the gift module (else the inheritance module with the demo declaration).
INSTANTIATE_TEST_SUITE_P(BeideModule, VarnelAuswahllistenTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Schenkung" : "Erbschaft"); });

}  // namespace
