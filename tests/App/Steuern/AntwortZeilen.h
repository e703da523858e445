// One table over every declared yes/no answer and single mark of a record, worked through the real
// forms that show them. The fields come from the record's declaration (its ..._ANTWORTEN list,
// the one the readers use), so a field declared later is in the table without a line here. Which
// boxes of a form show a field is found on the form itself: the field is stored as "ja" and as
// "nein" (a mark: ticked and not), the form opened as the program opens it each time (once for
// the same stored words; the dialogs of one window one after another in one opening of it), and
// the boxes whose mark follows the word are the field's row. Then the user ticks "ja", "nein" or
// nothing (a mark: ticks or clears it) with the space key where the box takes the keyboard focus,
// else with the mouse, saves as the program lets him, and the record is read afresh from the file:
// its declared reading must give what was ticked. Words of older files (0, 1, 16, 17, 256 and
// damaged ones) are stored as they stand and must read as the reopened form shows them. A form
// with a print of its own (a window's) is printed after each save: its boxes print as the
// reading says (DruckMarken.h). The rows of one form are worked together where their boxes do not
// depend on each other: each action on all of them in one opening, one save, one reading of the
// file and one print, each row checked on its own (PruefeZeilen).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "AntwortWorte.h"
#include "DruckMarken.h"
#include "ambrel/FormBase.h"
#include "ambrel_qt/FormWidget.h"
#include "benvar/JaNein.h"

namespace antwortzeilen {

inline const char* Text(Antwort a) { return a == Antwort::Ja ? "ja" : a == Antwort::Nein ? "nein" : "offen"; }

// The marks of the boxes (check boxes and radios) a form shows now, by id.
inline void Marken(const CNFormBase& form, CNFormWidget& widget, std::map<int, int>& marken, std::set<int>* gesperrt = nullptr) {
    for (const auto& item : form.Items()) {
        if (item->GetKind() != CNItemKind::Check && item->GetKind() != CNItemKind::Radio) continue;
        const QWidget* w = widget.ItemWidget(item->GetItemID());
        if (!w || !w->isVisible()) continue;
        marken[item->GetItemID()] = item->m_nCheck;
        if (gesperrt && !form.IsFormItemEnabled(item->GetItemID())) gesperrt->insert(item->GetItemID());
    }
}

// The items a form shows now.
inline std::set<int> Sichtbar(const CNFormBase& form, CNFormWidget& widget) {
    std::set<int> ids;
    for (const auto& item : form.Items())
        if (const QWidget* w = widget.ItemWidget(item->GetItemID()); w && w->isVisible()) ids.insert(item->GetItemID());
    return ids;
}

// Ctrl+PgUp or Ctrl+PgDown in the form, as the user turns its pages.
inline void Blaettere(CNFormWidget& widget, Qt::Key taste) {
    QWidget* z = QApplication::focusWidget();
    if (!z || !widget.isAncestorOf(z)) {
        widget.setFocus();
        z = &widget;
    }
    QTest::keyClick(z, taste, Qt::ControlModifier);
    QApplication::processEvents();
}

// `je` on every page of the form, turned with the keyboard from its first page (a form of one
// page: once).
inline void JedeSeite(CNFormBase& form, CNFormWidget& widget, const std::function<void()>& je) {
    for (int i = 0; i < 12; ++i) {
        const auto vorher = Sichtbar(form, widget);
        Blaettere(widget, Qt::Key_PageUp);
        if (Sichtbar(form, widget) == vorher) break;
    }
    std::set<std::set<int>> gesehen;
    for (int i = 0; i < 12 && gesehen.insert(Sichtbar(form, widget)).second; ++i) {
        je();
        Blaettere(widget, Qt::Key_PageDown);
    }
}

// Where a record is while the test works on it.
template <class R>
struct Ziel {
    std::function<R*()> satz;         // the record in the open project
    std::function<void()> speichere;  // the project stored as it stands
    std::function<R*()> gelesen;      // the project closed and the file opened again: the record as read
};

// A form that shows fields of R, opened as the program opens it. `bearbeite` opens it, calls
// `tun` with the form shown (its model and its widgets), then, with `speichern`, stores what it
// shows the way the user stores it (Ctrl+S, OK) and closes it; without, it closes it unchanged.
struct Formular {
    using Tun = std::function<void(CNFormBase&, CNFormWidget&)>;
    std::string name;
    std::function<void(const Tun& tun, bool speichern)> bearbeite;
    // What `bearbeite` sets before it opens the form (the case's law date, the record that makes
    // the form open); none. Run again where the search takes what the form showed before.
    std::function<void()> vorher;
    // Why showing this form may store an answer in place of an older word (empty: it must not).
    std::string abgeleitet;
    // Prints the form shown (`widget`, in its window) into the PDF file `pdf` as its window's
    // print does; false with `fehler`. None: the form has no print of its own (a dialog).
    std::function<bool(CNFormWidget& widget, const std::string& pdf, std::string& fehler)> drucke;
    // A dialog that a button of another form opens: that form (whose `vorher` is this one's),
    // and how the dialog is opened from it while it is shown (`tun` on the dialog, which is then
    // closed unchanged with Escape). None: the form is opened on its own.
    std::shared_ptr<const Formular> aus;
    std::function<void(CNFormWidget& fenster, const Tun& tun)> oeffneAus;
};

// While the table only reads what forms show or open (the marks and locks of the search for a
// field's boxes, the marks an older word shows, the items a question opens by the clicks and as
// stored) and while it prints a form (drawn from its model, not from its widgets), the windows it
// opens are not painted: nothing looks at pixels then, and a box is one of Qt's buttons, checked
// or not, whatever word the model holds, so an older word paints as a worked row does. The forms
// are painted where the rows are worked (Pruefe). They are built, shown, laid out, clicked and
// turned with the keys as ever.
inline int& UngemaltTiefe() {
    static int tiefe = 0;
    return tiefe;
}
inline bool Ungemalt() { return UngemaltTiefe() > 0; }
struct OhneMalen {
    OhneMalen() { ++UngemaltTiefe(); }
    ~OhneMalen() { --UngemaltTiefe(); }
    OhneMalen(const OhneMalen&) = delete;
    OhneMalen& operator=(const OhneMalen&) = delete;
};

// The form opened as the program opens it and printed: the boxes `ids` (none: every check box
// and radio of the form) as the print shows them (DruckMarken); none for a form without a print
// of its own, or with nothing to print. `gezeigt`: the marks of the boxes as the form shows them,
// taken on each of its pages before the print (and in `gesperrt` those it shows locked).
inline std::map<int, int> Gedruckt(const Formular& formular, const std::vector<int>* ids, const std::string& wo,
                                   std::map<int, int>* gezeigt, std::set<int>* gesperrt = nullptr) {
    std::map<int, int> marken;
    if (!formular.drucke) return marken;
    // A file of this process: the tables may run side by side.
    const std::string pdf = ::testing::TempDir() + "antwort_druck_" + std::to_string(::getpid()) + ".pdf";
    // The print draws the form from its model, not from the widgets shown (OhneMalen).
    const OhneMalen ohneMalen;
    formular.bearbeite(
        [&](CNFormBase& form, CNFormWidget& widget) {
            if (gezeigt) JedeSeite(form, widget, [&] { Marken(form, widget, *gezeigt, gesperrt); });
            std::vector<int> alle;
            if (!ids)
                for (const auto& item : form.Items())
                    if (item->GetKind() == CNItemKind::Check || item->GetKind() == CNItemKind::Radio) alle.push_back(item->GetItemID());
            std::remove(pdf.c_str());
            std::string fehler;
            ASSERT_TRUE(formular.drucke(widget, pdf, fehler)) << wo << ": not printed: " << fehler;
            marken = DruckMarken(form, pdf, ids ? *ids : alle);
        },
        false);
    std::remove(pdf.c_str());
    return marken;
}
inline std::map<int, int> Gedruckt(const Formular& formular, const std::vector<int>& ids, const std::string& wo) {
    return Gedruckt(formular, &ids, wo, nullptr);
}

// The boxes of a field on a form: of a pair its "ja" and its "nein" box; of a mark its box.
struct Zeile {
    std::string feld, formular;
    int ja = 0, nein = 0;
    bool mark = false;
    bool nurLesen = false;  // the form shows the field and takes no input there
    bool andereJa = false;  // shown or open only while the record's other answers are "ja"
};

inline std::string Name(const Zeile& z) { return z.feld + " auf " + z.formular; }

// Every field of `felder` but `feld` stored as `wort`.
template <class R>
void Andere(const std::vector<Feld<R>>& felder, const Feld<R>& feld, R& satz, int wort) {
    for (const Feld<R>& f : felder)
        if (f.name != feld.name) f.setze(satz, wort);
}

// The marks a form shows (by id) and the boxes it shows locked, as found while the table looks
// for the fields' boxes.
struct Gezeigt {
    std::map<int, int> marken;
    std::set<int> gesperrt;
};

// What each form showed for the words its record's fields held when it was opened, while the
// table looks for the boxes (no form is saved meanwhile, so the same words show the same marks).
// Many searches open a form with the same words: the "nein" of a mark is a record with no field
// ticked, the "ja" of a search with the other answers "ja" is a record with every field "ja";
// those forms are opened once. A form is taken as shown before only after the same form as
// then (what the one before set for the case stays set), and what it sets first is set again.
// The dialogs of one window among the table's forms (`formulare`) are read in one opening of
// the window (the window's own, where the window is among them too, after what it shows), one
// after the other, each opened by its button and closed with Escape (which keeps nothing): each
// is opened after the window's `vorher`, which is its own, so a dialog is taken as shown in any
// opening of its window with the same words (its key names the window, not the form before it).
// Forms are known by their names: one name, one form, in a table.
struct Suche {
    std::map<std::tuple<std::string, std::vector<int>, std::string>, Gezeigt> gezeigt;
    std::string zuletzt;                               // the form opened (or taken as shown) last
    const std::vector<Formular>* formulare = nullptr;  // the table's forms (none: each alone)
};

// The form opened as the program opens it with the words the record's fields hold now (stored
// first): what it shows on each of its pages.
template <class R>
const Gezeigt& Zeige(const std::vector<Feld<R>>& felder, const Ziel<R>& ziel, const Formular& formular, Suche& suche) {
    ziel.speichere();
    std::vector<int> worte;
    for (const Feld<R>& f : felder) worte.push_back(f.wort(*ziel.satz()));
    auto lesen = [](Gezeigt& g) {
        return
            [&g](CNFormBase& form, CNFormWidget& widget) { JedeSeite(form, widget, [&] { Marken(form, widget, g.marken, &g.gesperrt); }); };
    };
    // The dialogs among the table's forms that a button of the window `fenster` opens, not yet
    // read with these words (but `ausser`): each with the place for what it shows.
    auto dialogeVon = [&](const std::string& fenster, const Formular* ausser) {
        std::vector<std::pair<const Formular*, Gezeigt*>> dialoge;
        if (suche.formulare)
            for (const Formular& f : *suche.formulare) {
                if (&f == ausser || (ausser && f.name == ausser->name) || !f.aus || f.aus->name != fenster || !f.oeffneAus) continue;
                auto [es, neu] = suche.gezeigt.try_emplace({f.name, worte, fenster});
                if (neu) dialoge.push_back({&f, &es->second});
            }
        return dialoge;
    };
    auto dialogeLesen = [&](CNFormWidget& widget, const std::vector<std::pair<const Formular*, Gezeigt*>>& dialoge) {
        for (const auto& [f, g] : dialoge) {
            SCOPED_TRACE(f->name);
            f->oeffneAus(widget, lesen(*g));
        }
    };
    if (formular.aus && formular.oeffneAus) {
        // A dialog: its window opened once for it and for each of its other dialogs among the
        // table's forms not yet read with these words.
        const std::string& fenster = formular.aus->name;
        auto [es, neu] = suche.gezeigt.try_emplace({formular.name, worte, fenster});
        suche.zuletzt = formular.name;
        if (!neu) {
            if (formular.vorher) formular.vorher();
            return es->second;
        }
        std::vector<std::pair<const Formular*, Gezeigt*>> dialoge = {{&formular, &es->second}};
        for (const auto& d : dialogeVon(fenster, &formular)) dialoge.push_back(d);
        const OhneMalen ohneMalen;
        formular.aus->bearbeite([&](CNFormBase&, CNFormWidget& widget) { dialogeLesen(widget, dialoge); }, false);
        return es->second;
    }
    auto [es, neu] = suche.gezeigt.try_emplace({formular.name, worte, suche.zuletzt});
    suche.zuletzt = formular.name;
    if (neu) {
        // A window: what it shows read first, then its dialogs among the table's forms.
        const auto dialoge = dialogeVon(formular.name, nullptr);
        Gezeigt& g = es->second;
        const OhneMalen ohneMalen;
        formular.bearbeite(
            [&](CNFormBase& form, CNFormWidget& widget) {
                lesen(g)(form, widget);
                dialogeLesen(widget, dialoge);
            },
            false);
    } else if (formular.vorher) {
        formular.vorher();
    }
    return es->second;
}

// The boxes of `feld` on `formular`: the field stored as "ja" and as "nein" (a mark: 1 and 0),
// the form opened each time; a box whose mark follows the word belongs to the field. A row
// that the form shows or opens only after another answer (a reinvestment after a sale) is
// looked for again with the record's other answers all "ja". None when the form does not show
// the field.
template <class R>
std::vector<Zeile> Finde(const std::vector<Feld<R>>& felder, const Feld<R>& feld, const Ziel<R>& ziel, const Formular& formular,
                         Suche& suche, bool andereJa = false) {
    const bool mark = feld.lesart == Lesart::Mark;
    auto zeige = [&](int wort) {
        if (andereJa) Andere(felder, feld, *ziel.satz(), benvar::JaNein::Ja);
        feld.setze(*ziel.satz(), wort);
        return Zeige(felder, ziel, formular, suche);
    };
    const Gezeigt zeigtJa = zeige(benvar::JaNein::Ja);
    const Gezeigt zeigtNein = zeige(mark ? 0 : benvar::JaNein::Nein);
    const auto& [ja, gesperrtJa] = zeigtJa;
    const auto& [nein, gesperrtNein] = zeigtNein;
    if (andereJa) Andere(felder, feld, *ziel.satz(), 0);
    feld.setze(*ziel.satz(), 0);
    ziel.speichere();
    std::vector<int> jaIds, neinIds;
    for (const auto& [id, m] : ja) {
        const auto n = nein.find(id);
        if (n == nein.end() || n->second == m) continue;
        (m ? jaIds : neinIds).push_back(id);
    }
    // A box locked whatever the word: the form shows the field and takes no input there.
    auto gesperrt = [&gj = gesperrtJa, &gn = gesperrtNein](int id) { return gj.count(id) && gn.count(id); };
    std::vector<Zeile> zeilen;
    if (mark || neinIds.empty()) {
        for (int id : jaIds) zeilen.push_back({feld.name, formular.name, id, 0, true, gesperrt(id), andereJa});
    } else {
        // A pair: each "nein" box with the "ja" box nearest to it on the form (the form's ids run
        // along its rows); a "ja" box left over is a single box over the same word.
        std::set<int> frei(jaIds.begin(), jaIds.end());
        for (int n : neinIds) {
            int bester = 0;
            for (int j : frei)
                if (!bester || std::abs(j - n) < std::abs(bester - n)) bester = j;
            if (!bester) break;
            frei.erase(bester);
            zeilen.push_back({feld.name, formular.name, bester, n, false, gesperrt(bester) && gesperrt(n), andereJa});
        }
        for (int j : frei) zeilen.push_back({feld.name, formular.name, j, 0, true, gesperrt(j), andereJa});
    }
    bool offen = false;
    for (const Zeile& z : zeilen) offen = offen || !z.nurLesen;
    if (!offen && !andereJa) return Finde(felder, feld, ziel, formular, suche, true);
    return zeilen;
}

// The user acts on the box `id`: the space key where it takes the keyboard focus, else a click.
inline void Druecke(CNFormWidget& widget, int id, const std::string& wo) {
    QWidget* w = widget.ItemWidget(id);
    ASSERT_NE(w, nullptr) << wo;
    for (Qt::Key taste : {Qt::Key_PageUp, Qt::Key_PageDown})
        for (int i = 0; i < 12 && !w->isVisible(); ++i) Blaettere(widget, taste);
    ASSERT_TRUE(w->isVisible()) << wo;
    ASSERT_TRUE(w->isEnabled()) << wo;
    auto* knopf = qobject_cast<QAbstractButton*>(w);
    ASSERT_NE(knopf, nullptr) << wo;
    const bool vorher = knopf->isChecked();
    if (w->focusPolicy() & Qt::TabFocus) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Space);
    } else {
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QApplication::processEvents();
    EXPECT_NE(knopf->isChecked(), vorher) << wo << ": the box did not change";
}

// What the user does on a row, from the stored word `vorher`, and the declared answer after it.
struct Tat {
    const char* name;
    int vorher;
    enum { Ja, Nein, Nichts } taste;
    Antwort soll;  // Offen for "nothing" on a pair: the reading of a new word (see Pruefe)
};

// Whether the box `id` takes a click, read on its page (turned there first, as Druecke does).
inline bool Offen(CNFormWidget& widget, int id) {
    QWidget* w = widget.ItemWidget(id);
    if (!w) return false;
    for (Qt::Key taste : {Qt::Key_PageUp, Qt::Key_PageDown})
        for (int i = 0; i < 12 && !w->isVisible(); ++i) Blaettere(widget, taste);
    return w->isVisible() && w->isEnabled();
}

// A row to work: its field and its boxes.
template <class R>
struct Arbeit {
    const Feld<R>* feld;
    const Zeile* zeile;
};

// Ticks, saves, reads afresh: the declared reading gives what the user ticked. `gruppe` holds
// rows of one form, all marks or all pairs, of different fields and boxes, none a follow-up
// (andereJa) unless it is alone: each action is done on every row in one opening of the form,
// one save and one reading of the file. Each row is still checked on its own: its box must be
// open when it is clicked, a click on one row's box must leave every other row's marks as they
// were, and a word must show as it showed before (the form opened with it, or the clicks that
// gave it); else
// the rows depend on each other on this form: those rows are returned (nothing checked then for
// the action that found them) to be worked alone.
template <class R>
std::set<size_t> PruefeZeilen(const std::vector<Feld<R>>& felder, const std::vector<Arbeit<R>>& gruppe, const Ziel<R>& ziel,
                              const Formular& formular) {
    if (gruppe.empty()) return {};
    const bool mark = gruppe.front().zeile->mark;
    const bool allein = gruppe.size() == 1;
    const std::vector<Tat> taten =
        mark ? std::vector<Tat>{{"angekreuzt", 0, Tat::Ja, Antwort::Ja}, {"nicht angekreuzt", 1, Tat::Ja, Antwort::Nein}}
             : std::vector<Tat>{{"ja", 0, Tat::Ja, Antwort::Ja},
                                {"nein", benvar::JaNein::Ja, Tat::Nein, Antwort::Nein},
                                {"ja nach nein", benvar::JaNein::Nein, Tat::Ja, Antwort::Ja},
                                {"nichts", 0, Tat::Nichts, Antwort::Offen}};
    auto zuruecksetzen = [&] {
        for (const Arbeit<R>& a : gruppe) {
            if (a.zeile->andereJa) Andere(felder, *a.feld, *ziel.satz(), 0);
            a.feld->setze(*ziel.satz(), 0);
        }
        ziel.speichere();
    };
    // What the group's boxes showed for each word its rows held (as the form opened with it, or
    // after the clicks that gave it).
    std::map<int, std::map<int, int>> bekannt;
    for (const Tat& tat : taten) {
        std::vector<std::string> wo;
        for (const Arbeit<R>& a : gruppe) wo.push_back(Name(*a.zeile) + ", " + tat.name);
        // One row: its own trace, as each row's messages name it.
        std::optional<::testing::ScopedTrace> spur;
        if (allein) spur.emplace(__FILE__, __LINE__, wo.front());
        for (const Arbeit<R>& a : gruppe) {
            if (a.zeile->andereJa) Andere(felder, *a.feld, *ziel.satz(), benvar::JaNein::Ja);
            a.feld->setze(*ziel.satz(), tat.vorher);
        }
        ziel.speichere();
        std::vector<char> jaGezeigt(gruppe.size(), 0), neinGezeigt(gruppe.size(), 0);
        std::set<size_t> abhaengig;
        formular.bearbeite(
            [&](CNFormBase& form, CNFormWidget& widget) {
                // The rows are worked in a painted window (only the readings go unpainted).
                EXPECT_TRUE(widget.window()->updatesEnabled()) << wo.front() << ": the form is not painted";
                // Each box of the group: its mark.
                auto stand = [&] {
                    std::map<int, int> s;
                    for (const Arbeit<R>& a : gruppe)
                        for (int id : {a.zeile->ja, a.zeile->nein})
                            if (id) s[id] = form.GetFormItemCheck(id);
                    return s;
                };
                // The boxes as every row's word shows them: as the group saw them before, or
                // taken now; a row whose boxes differ depends on the others.
                auto vergleiche = [&](int wort, const std::map<int, int>& jetzt) {
                    const auto [b, neu] = bekannt.try_emplace(wort, jetzt);
                    for (size_t i = 0; i < gruppe.size() && !neu; ++i)
                        for (int id : {gruppe[i].zeile->ja, gruppe[i].zeile->nein})
                            if (id && b->second.at(id) != jetzt.at(id)) abhaengig.insert(i);
                };
                auto vorher = stand();
                if (!allein) vergleiche(tat.vorher, vorher);
                for (size_t i = 0; i < gruppe.size() && abhaengig.empty(); ++i) {
                    const Zeile& z = *gruppe[i].zeile;
                    // A box the others' words lock (on its page, turned to first): not clicked.
                    if (!allein && tat.taste != Tat::Nichts && !Offen(widget, tat.taste == Tat::Ja ? z.ja : z.nein)) {
                        abhaengig.insert(i);
                        break;
                    }
                    if (tat.taste == Tat::Ja) Druecke(widget, z.ja, wo[i]);
                    if (tat.taste == Tat::Nein) Druecke(widget, z.nein, wo[i]);
                    const auto nachher = stand();
                    for (size_t k = 0; k < gruppe.size(); ++k) {
                        if (k == i) continue;
                        for (int id : {gruppe[k].zeile->ja, gruppe[k].zeile->nein})
                            if (id && nachher.at(id) != vorher.at(id)) abhaengig.insert({i, k});
                    }
                    vorher = nachher;
                }
                if (!allein && abhaengig.empty() && tat.taste != Tat::Nichts) {
                    const int wort = tat.taste == Tat::Nein ? benvar::JaNein::Nein : !mark ? benvar::JaNein::Ja : tat.vorher == 1 ? 0 : 1;
                    vergleiche(wort, vorher);
                }
                for (size_t i = 0; i < gruppe.size(); ++i) {
                    const Zeile& z = *gruppe[i].zeile;
                    jaGezeigt[i] = form.GetFormItemCheck(z.ja) == 1;
                    neinGezeigt[i] = z.nein && form.GetFormItemCheck(z.nein) == 1;
                }
            },
            true);
        if (!abhaengig.empty()) {
            zuruecksetzen();
            return abhaengig;
        }
        R* satz = ziel.gelesen();
        if (!satz) {
            ADD_FAILURE() << wo.front() << ": the record was not read again";
            return {};
        }
        std::map<int, int> druck;
        if (formular.drucke) {
            std::vector<int> ids;
            for (const Arbeit<R>& a : gruppe) {
                ids.push_back(a.zeile->ja);
                if (a.zeile->nein) ids.push_back(a.zeile->nein);
            }
            std::string alle = wo.front();
            for (size_t i = 1; i < wo.size(); ++i) alle += "; " + wo[i];
            druck = Gedruckt(formular, ids, alle);
        }
        for (size_t i = 0; i < gruppe.size(); ++i) {
            const Feld<R>& feld = *gruppe[i].feld;
            const Zeile& zeile = *gruppe[i].zeile;
            std::optional<::testing::ScopedTrace> zeilenspur;
            if (!allein) zeilenspur.emplace(__FILE__, __LINE__, wo[i]);
            // A single box over a pair's word (an annex named in a list) stores "ja" ticked;
            // cleared it is no "ja".
            const Antwort soll = tat.soll == Antwort::Nein && mark && feld.lesart != Lesart::Mark ? Antwort::Offen : tat.soll;
            const Antwort ist = feld.lies(*satz);
            if (soll == Antwort::Offen && tat.taste != Tat::Nichts) {
                EXPECT_NE(Text(ist), std::string("ja")) << wo[i] << " (gespeichert " << feld.wort(*satz) << ")";
            } else if (tat.taste != Tat::Nichts) {
                EXPECT_EQ(Text(ist), std::string(Text(soll))) << wo[i] << " (gespeichert " << feld.wort(*satz) << ")";
            } else if (feld.lesartIn(*satz) == Lesart::Wort) {
                // Nothing ticked: an unanswered question stays open where the field has an open state.
                EXPECT_EQ(Text(ist), std::string("offen")) << wo[i] << " (gespeichert " << feld.wort(*satz) << ")";
            }
            // Whatever was done, the reading says what the form showed when it was stored.
            EXPECT_EQ(ist == Antwort::Ja, jaGezeigt[i] != 0) << wo[i] << " (gespeichert " << feld.wort(*satz) << ")";
            if (neinGezeigt[i] && !jaGezeigt[i]) {
                EXPECT_NE(Text(ist), std::string("ja")) << wo[i];
            }
            // Printed from the file as stored: "X" in the "ja" box for "ja" alone, in a pair's
            // "nein" box for "nein" alone.
            if (formular.drucke) {
                const auto ja = druck.find(zeile.ja);
                if (ja == druck.end()) {
                    // Not printed at all (an annex with no entry, a page not printed): no "ja" then.
                    EXPECT_NE(ist, Antwort::Ja) << wo[i] << ": the box " << zeile.ja << " is on no printed page";
                } else {
                    EXPECT_EQ(ja->second, ist == Antwort::Ja ? 1 : 0) << wo[i] << ": printed (gespeichert " << feld.wort(*satz) << ")";
                }
                if (const auto nein = druck.find(zeile.nein); zeile.nein && nein != druck.end()) {
                    EXPECT_EQ(nein->second, ist == Antwort::Nein ? 1 : 0)
                        << wo[i] << ": printed \"nein\" (gespeichert " << feld.wort(*satz) << ")";
                }
            }
        }
    }
    zuruecksetzen();
    return {};
}

// One row alone (as every row was worked before rows were grouped).
template <class R>
void Pruefe(const std::vector<Feld<R>>& felder, const Feld<R>& feld, const Zeile& zeile, const Ziel<R>& ziel, const Formular& formular) {
    PruefeZeilen(felder, std::vector<Arbeit<R>>{{&feld, &zeile}}, ziel, formular);
}

// Every row of `zeilen` on `formular`: those that are no follow-up in groups of one kind (marks,
// pairs), each of other fields and boxes, worked together (PruefeZeilen); a group whose rows
// depend on each other, and each follow-up, row by row.
template <class R>
void PruefeFormular(const std::vector<Feld<R>>& felder, const std::vector<Arbeit<R>>& zeilen, const Ziel<R>& ziel,
                    const Formular& formular) {
    std::vector<std::vector<Arbeit<R>>> gruppen;
    std::vector<Arbeit<R>> allein;
    for (const Arbeit<R>& a : zeilen) {
        if (a.zeile->andereJa) {
            allein.push_back(a);
            continue;
        }
        bool dazu = false;
        for (auto& g : gruppen) {
            bool passt = g.front().zeile->mark == a.zeile->mark;
            for (const Arbeit<R>& b : g)
                passt = passt && b.feld->name != a.feld->name && b.zeile->ja != a.zeile->ja && b.zeile->ja != a.zeile->nein &&
                        (!a.zeile->nein || (b.zeile->nein != a.zeile->nein && b.zeile->nein != a.zeile->ja));
            if (passt) {
                g.push_back(a);
                dazu = true;
                break;
            }
        }
        if (!dazu) gruppen.push_back({a});
    }
    // A group whose rows depend on each other: those rows worked alone, the others as a group
    // again.
    for (std::vector<Arbeit<R>> g : gruppen) {
        while (g.size() > 1) {
            const std::set<size_t> abhaengig = PruefeZeilen(felder, g, ziel, formular);
            if (abhaengig.empty()) break;
            std::vector<Arbeit<R>> rest;
            for (size_t i = 0; i < g.size(); ++i) (abhaengig.count(i) ? allein : rest).push_back(g[i]);
            std::cout << formular.name << ": " << abhaengig.size() << " von " << g.size() << " Zeilen hängen von den anderen ab\n";
            g = std::move(rest);
        }
        if (g.size() == 1) allein.push_back(g.front());
    }
    for (const Arbeit<R>& a : allein) Pruefe(felder, *a.feld, *a.zeile, ziel, formular);
}

// Every row of `formular` with the old word `wort` stored in all its fields at once: the reading
// of each field agrees with what the form shows for it. A "ja" box ticked is "ja"; a "nein" box
// alone is no "ja"; a pair with neither box (or both) ticked is open, a mark not ticked "nein".
template <class R>
void PruefeAlteWorte(const std::vector<Feld<R>>& felder, const std::vector<Zeile>& zeilen, const Ziel<R>& ziel, const Formular& formular) {
    auto feldVon = [&](const Zeile& z) -> const Feld<R>* {
        for (const auto& f : felder)
            if (f.name == z.feld) return &f;
        return nullptr;
    };
    for (int wort : AlteWorte()) {
        SCOPED_TRACE(formular.name + ", Wort " + std::to_string(wort));
        // A form whose rows open only after other answers ("ja" to the application a dialog
        // belongs to) is shown with the record's other answers "ja".
        bool andereJa = false;
        for (const Zeile& z : zeilen) andereJa = andereJa || (z.formular == formular.name && z.andereJa);
        if (andereJa)
            for (const Feld<R>& f : felder) f.setze(*ziel.satz(), benvar::JaNein::Ja);
        for (const Zeile& z : zeilen)
            if (z.formular == formular.name) feldVon(z)->setze(*ziel.satz(), wort);
        ziel.speichere();
        // Read from the file as an older version left it, and shown.
        R* satz = ziel.gelesen();
        ASSERT_NE(satz, nullptr);
        std::map<std::string, Antwort> gelesen;
        for (const Feld<R>& f : felder) gelesen[f.name] = f.lies(*satz);
        std::map<int, int> marken;
        {
            // Only read (OhneMalen).
            const OhneMalen ohneMalen;
            formular.bearbeite(
                [&](CNFormBase& form, CNFormWidget& widget) { JedeSeite(form, widget, [&] { Marken(form, widget, marken); }); }, false);
        }
        for (const Zeile& z : zeilen) {
            if (z.formular != formular.name) continue;
            const Feld<R>& f = *feldVon(z);
            const Antwort ist = gelesen[f.name];
            const bool ja = marken[z.ja] == 1, nein = z.nein && marken[z.nein] == 1;
            const std::string wo = Name(z) + " (Wort " + std::to_string(wort) + ", gelesen " + Text(ist) + ")";
            EXPECT_EQ(ist == Antwort::Ja, ja && !nein) << wo << ": the form shows \"ja\" " << (ja ? "ticked" : "clear");
            if (z.mark && f.lesart == Lesart::Mark) {
                EXPECT_EQ(ist, ja ? Antwort::Ja : Antwort::Nein) << wo;
            } else if (z.mark) {
                // A single box over a pair's word: ticked only for "ja" (checked above).
            } else if (!ja && !nein && z.andereJa && wort != benvar::JaNein::Ja) {
                // A follow-up (shown only after the record's other answers are "ja") whose
                // question holds the same word, no "ja": not shown at all, and not read either.
            } else if (!ja && !nein) {
                EXPECT_EQ(ist, Antwort::Offen) << wo << ": neither box ticked";
            } else if (ja && nein) {
                EXPECT_EQ(ist, Antwort::Offen) << wo << ": both boxes ticked";
            }
            // Showing the form and turning its pages turns no older word into an answer. (A new
            // record's 0 may take the answer a form derives from other records, as page 2 of the
            // main returns does from the annexes.)
            if (wort != 0 && formular.abgeleitet.empty()) {
                EXPECT_EQ(Text(f.lies(*satz)), std::string(Text(ist))) << wo << ": after the form was shown, stored " << f.wort(*satz);
            }
        }
        for (const Feld<R>& f : felder)
            if (andereJa) f.setze(*ziel.satz(), 0);
        for (const Zeile& z : zeilen)
            if (z.formular == formular.name) feldVon(z)->setze(*ziel.satz(), 0);
        ziel.speichere();
    }
}

// A field the table does not work through a form, with the reason.
struct Ausnahme {
    const char* feld;
    const char* grund;
};

// The whole table for the record R: every declared field is found on at least one of `formulare`
// and worked there (each of its rows: ticked, saved, read; form by form, PruefeFormular), or it
// stands in `ausnahmen` with its reason; a field both found and excepted, or an exception that
// names no declared field, fails too, so that the list keeps to what is true. Returns the rows
// found (of every form).
template <class R>
std::vector<Zeile> Tabelle(const std::vector<Feld<R>>& felder, const Ziel<R>& ziel, const std::vector<Formular>& formulare,
                           const std::vector<Ausnahme>& ausnahmen) {
    // Every field's boxes first, on every form, while no form is saved: a form opened with the
    // same words is read once (Suche).
    std::vector<std::vector<Zeile>> gefunden;
    {
        Suche suche;
        suche.formulare = &formulare;
        for (const Feld<R>& f : felder) {
            SCOPED_TRACE(f.name);
            std::vector<Zeile>& zeilen = gefunden.emplace_back();
            for (const Formular& formular : formulare) {
                const auto z = Finde(felder, f, ziel, formular, suche);
                zeilen.insert(zeilen.end(), z.begin(), z.end());
            }
        }
    }
    std::vector<Zeile> alle;
    for (size_t i = 0; i < felder.size(); ++i) {
        const Feld<R>& f = felder[i];
        SCOPED_TRACE(f.name);
        const std::vector<Zeile>& zeilen = gefunden[i];
        bool bearbeitet = false;
        for (const Zeile& z : zeilen)
            std::cout << Name(z) << (z.mark ? ": Kästchen " : ": ja ") << z.ja << (z.mark ? "" : ", nein " + std::to_string(z.nein))
                      << (z.nurLesen ? ", nur gezeigt" : "") << "\n";
        for (const Zeile& z : zeilen) bearbeitet = bearbeitet || !z.nurLesen;
        const Ausnahme* a = nullptr;
        for (const Ausnahme& x : ausnahmen)
            if (f.name == x.feld) a = &x;
        if (!bearbeitet && !a) {
            std::string gezeigt;
            for (const Zeile& z : zeilen) gezeigt += " " + z.formular + " (nur gezeigt)";
            ADD_FAILURE() << f.name << ": on no form of the table that takes input;" << (gezeigt.empty() ? " shown nowhere" : gezeigt)
                          << ". Add the form that asks it, or name the field with the reason.";
        }
        if (bearbeitet && a) ADD_FAILURE() << f.name << " is worked on a form, yet named as not reachable: " << a->grund;
        alle.insert(alle.end(), zeilen.begin(), zeilen.end());
    }
    // Each form's rows that take input: ticked, saved, read (PruefeFormular).
    for (const Formular& formular : formulare) {
        std::vector<Arbeit<R>> arbeit;
        for (size_t i = 0; i < felder.size(); ++i)
            for (const Zeile& z : gefunden[i])
                if (!z.nurLesen && z.formular == formular.name) arbeit.push_back({&felder[i], &z});
        PruefeFormular(felder, arbeit, ziel, formular);
    }
    for (const Ausnahme& x : ausnahmen) {
        bool bekannt = false;
        for (const Feld<R>& f : felder) bekannt = bekannt || f.name == x.feld;
        if (!bekannt) ADD_FAILURE() << x.feld << " is named as not reachable but is no declared field of this record";
    }
    for (const Formular& formular : formulare) PruefeAlteWorte(felder, alle, ziel, formular);
    return alle;
}

// A new record: every form of `formulare` opened as the program opens it and saved untouched
// (OK, Ctrl+S), one after the other; then, the file read again by `ziel.gelesen`, no field of
// `felder` holds an answer: a pair is open, a mark not ticked. A form that showed "nein" (or
// "ja") for a question nobody answered stores it when it is saved, so this is what each form
// showed. `abgeleitet` names the fields whose answer another record gives on every store, with
// the reason; a field named there that does hold no answer fails too, so that the list keeps
// to what is true.
template <class R>
void OhneAntwort(const std::vector<Feld<R>>& felder, const Ziel<R>& ziel, const std::vector<Formular>& formulare,
                 const std::vector<Ausnahme>& abgeleitet) {
    for (const Formular& f : formulare) {
        SCOPED_TRACE(f.name + ", unverändert gespeichert");
        f.bearbeite([](CNFormBase&, CNFormWidget&) {}, true);
    }
    R* satz = ziel.gelesen();
    ASSERT_NE(satz, nullptr);
    // Each form with a print of its own, printed from the file: every box prints as the form
    // shows it (the questions the form shows open print with no "X").
    for (const Formular& f : formulare) {
        if (!f.drucke) continue;
        SCOPED_TRACE(f.name + ", gedruckt");
        std::map<int, int> gezeigt;
        const std::map<int, int> druck = Gedruckt(f, nullptr, f.name, &gezeigt);
        for (const auto& [id, mark] : gezeigt) {
            const auto d = druck.find(id);
            if (d != druck.end()) {
                EXPECT_EQ(d->second, mark ? 1 : 0) << f.name << ": the box " << id << " printed otherwise than shown";
            }
        }
        satz = ziel.gelesen();
        ASSERT_NE(satz, nullptr);
    }
    for (const Feld<R>& f : felder) {
        const Antwort ohne = f.lesart == Lesart::Mark ? Antwort::Nein : Antwort::Offen;
        const Antwort ist = f.lies(*satz);
        const Ausnahme* a = nullptr;
        for (const Ausnahme& x : abgeleitet)
            if (f.name == x.feld) a = &x;
        if (a)
            EXPECT_NE(ist, ohne) << f.name << " is named as answered by another record (" << a->grund << ") but holds no answer";
        else
            EXPECT_EQ(Text(ist), std::string(Text(ohne))) << f.name << ": nobody answered it (gespeichert " << f.wort(*satz) << ")";
    }
}

}  // namespace antwortzeilen
