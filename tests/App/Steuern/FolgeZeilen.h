// The items a question opens, worked through the real forms with the keyboard: for every yes/no
// answer and mark the answer table finds on a form, the form is opened with the question not
// answered, its "ja" ticked, then its "nein" (a mark: ticked and cleared again), and the items
// whose enabled state follows the answer are compared with what the test's table says the
// question opens; each item "ja" opens then takes typed text. Opened with "ja" and with "nein"
// stored, the form shows the same items open as after the clicks.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AntwortZeilen.h"

namespace antwortzeilen {

// What a question opens on a form, by the names of the form's items (an item without a name by
// its id): the items a "ja" (a mark: ticked) opens, and those a "nein" opens.
struct Folge {
    std::string formular, feld;
    std::string frage;  // the question's "ja" box (a mark: its box)
    std::set<std::string> ja{};
    std::set<std::string> nein{};
    // Of these, the items open while the question is not answered: those of "nein" where the
    // "nein" box also stands for not answered.
    std::set<std::string> offen{};
};

inline std::string ItemName(const CNFormBase& form, int id) {
    const CNItemBase* item = form.FindItem(id);
    return item && !item->Spec().m_Name.empty() ? item->Spec().m_Name : std::to_string(id);
}

// The enabled state of every item that takes input or acts (not the static texts), by id.
inline std::map<int, bool> Freigaben(const CNFormBase& form) {
    std::map<int, bool> frei;
    for (const auto& item : form.Items()) {
        const CNItemKind k = item->GetKind();
        if (k == CNItemKind::Static || k == CNItemKind::Group || item->GetItemID() <= 0) continue;
        frei[item->GetItemID()] = form.IsFormItemEnabled(item->GetItemID());
    }
    return frei;
}

inline std::string Liste(const std::set<std::string>& namen) {
    std::string s;
    for (const std::string& n : namen) s += (s.empty() ? "" : ", ") + n;
    return "{" + s + "}";
}

// The user types `text` into the edit `id` (turned to its page first) and leaves it with Tab: it
// takes what was typed.
inline void TippeIn(CNFormBase& form, CNFormWidget& widget, int id, const std::string& wo) {
    QWidget* w = widget.ItemWidget(id);
    ASSERT_NE(w, nullptr) << wo;
    for (Qt::Key taste : {Qt::Key_PageUp, Qt::Key_PageDown})
        for (int i = 0; i < 12 && !w->isVisible(); ++i) Blaettere(widget, taste);
    ASSERT_TRUE(w->isVisible()) << wo;
    ASSERT_TRUE(w->isEnabled()) << wo << ": cannot be typed into";
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, QStringLiteral("1"));
    QApplication::processEvents();
    auto* zeile = qobject_cast<QLineEdit*>(w);
    const std::string gezeigt = zeile ? zeile->text().toStdString() : form.GetFormItemText(id);
    EXPECT_NE(gezeigt.find('1'), std::string::npos) << wo << ": took no typed text (shows \"" << gezeigt << "\")";
    // Typed away again, so that the form closes as it opened.
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
    QApplication::processEvents();
}

// Whether the item `id` is open, read on its page (the form turned there first): a page's own
// rules set the states of its items when it is shown.
inline bool OffenAufSeite(CNFormBase& form, CNFormWidget& widget, int id) {
    QWidget* w = widget.ItemWidget(id);
    if (w)
        for (Qt::Key taste : {Qt::Key_PageUp, Qt::Key_PageDown})
            for (int i = 0; i < 12 && !w->isVisible(); ++i) Blaettere(widget, taste);
    return form.IsFormItemEnabled(id);
}

// The table's row for the question `frage` of `zeile`; none.
inline const Folge* FolgeVon(const std::vector<Folge>& tabelle, const Zeile& zeile, const std::string& frage) {
    for (const Folge& f : tabelle)
        if (f.formular == zeile.formular && f.feld == zeile.feld && f.frage == frage) return &f;
    return nullptr;
}

// The question of row `zeile`: what its answers open, by the clicks and as stored, against its
// row of `tabelle` (none: fails with what the form does, written as the row to add), which is
// returned.
template <class R>
const Folge* PruefeFolgen(const std::vector<Feld<R>>& felder, const Feld<R>& feld, const Zeile& zeile, const Ziel<R>& ziel,
                          const Formular& formular, const std::vector<Folge>& tabelle) {
    const std::string wo = Name(zeile) + " (Frage " + std::to_string(zeile.ja) + ")";
    SCOPED_TRACE(wo + ", Folgefelder");
    auto lege = [&](int wort) {
        if (zeile.andereJa) Andere(felder, feld, *ziel.satz(), benvar::JaNein::Ja);
        feld.setze(*ziel.satz(), wort);
        ziel.speichere();
    };
    const bool mark = zeile.mark;
    const int neinWort = mark ? 0 : benvar::JaNein::Nein;
    std::set<std::string> ja, nein, offenOffen;
    std::string frage;
    std::map<int, bool> nachJa, nachNein;
    lege(0);
    // Only read and typed into (OhneMalen): the row is painted where it is worked (Pruefe).
    {
        const OhneMalen ohneMalen;
        formular.bearbeite(
            [&](CNFormBase& form, CNFormWidget& widget) {
                frage = ItemName(form, zeile.ja);
                Druecke(widget, zeile.ja, wo);
                nachJa = Freigaben(form);
                Druecke(widget, mark ? zeile.ja : zeile.nein, wo);
                nachNein = Freigaben(form);
                for (const auto& [id, an] : nachJa) {
                    if (id == zeile.ja || id == zeile.nein) continue;
                    if (an && !nachNein[id]) ja.insert(ItemName(form, id));
                    if (!an && nachNein[id]) nein.insert(ItemName(form, id));
                }
                // "ja" again: every item it opens takes typed text.
                Druecke(widget, zeile.ja, wo);
                for (const auto& [id, an] : nachJa) {
                    if (id == zeile.ja || id == zeile.nein || !an || nachNein[id]) continue;
                    EXPECT_TRUE(form.IsFormItemEnabled(id)) << wo << ": " << ItemName(form, id) << " closed after \"ja\" again";
                    const CNItemBase* item = form.FindItem(id);
                    if (item && item->GetKind() == CNItemKind::Edit) TippeIn(form, widget, id, wo + ", " + ItemName(form, id));
                }
            },
            false);
    }
    // Stored "ja" and stored "nein": the form opens showing the same items open as the clicks
    // left; not answered, the items of either answer are closed (or named in the table).
    for (const int wort : {0, static_cast<int>(benvar::JaNein::Ja), neinWort}) {
        if (wort == 0 && mark) continue;  // a mark not ticked is "nein"
        lege(wort);
        const auto& nachKlick = wort == benvar::JaNein::Ja ? nachJa : nachNein;
        // Only read (OhneMalen): these words are painted where the row is worked (Pruefe).
        const OhneMalen ohneMalen;
        formular.bearbeite(
            [&](CNFormBase& form, CNFormWidget& widget) {
                for (const auto& [id, an] : nachJa) {
                    if (id == zeile.ja || id == zeile.nein || an == nachNein[id]) continue;
                    const bool offen = OffenAufSeite(form, widget, id);
                    if (wort == 0) {
                        if (offen) offenOffen.insert(ItemName(form, id));
                        continue;
                    }
                    EXPECT_EQ(offen, nachKlick.at(id))
                        << wo << ", gespeichert " << wort << ": " << ItemName(form, id) << (nachKlick.at(id) ? " closed" : " open")
                        << " when the form opens, " << (nachKlick.at(id) ? "open" : "closed") << " after the click";
                }
            },
            false);
    }
    const Folge* soll = FolgeVon(tabelle, zeile, frage);
    if (!soll) {
        ADD_FAILURE() << wo << ": the table names nothing for this question; the form opens with \"ja\" " << Liste(ja)
                      << " and with \"nein\" " << Liste(nein) << ", not answered " << Liste(offenOffen) << ": add {\"" << zeile.formular
                      << "\", \"" << zeile.feld << "\", \"" << frage << "\", " << Liste(ja) << ", " << Liste(nein) << ", "
                      << Liste(offenOffen) << "}";
    } else {
        EXPECT_EQ(Liste(ja), Liste(soll->ja)) << wo << ": the items \"ja\" opens";
        EXPECT_EQ(Liste(nein), Liste(soll->nein)) << wo << ": the items \"nein\" opens";
        EXPECT_EQ(Liste(offenOffen), Liste(soll->offen)) << wo << ": the items open before the question is answered";
    }
    if (zeile.andereJa) Andere(felder, feld, *ziel.satz(), 0);
    feld.setze(*ziel.satz(), 0);
    ziel.speichere();
    return soll;
}

// Every question of `zeilen` (the rows the answer table found and worked on `formulare`) against
// `tabelle`; a row of the table for one of these fields that no form showed fails too, so that
// the table keeps to what the forms ask.
template <class R>
void Folgen(const std::vector<Feld<R>>& felder, const Ziel<R>& ziel, const std::vector<Formular>& formulare,
            const std::vector<Zeile>& zeilen, const std::vector<Folge>& tabelle) {
    std::set<const Folge*> gesehen;
    for (const Zeile& z : zeilen) {
        if (z.nurLesen) continue;
        const Feld<R>* feld = nullptr;
        for (const Feld<R>& f : felder)
            if (f.name == z.feld) feld = &f;
        const Formular* formular = nullptr;
        for (const Formular& fo : formulare)
            if (fo.name == z.formular) formular = &fo;
        if (!feld || !formular) continue;
        if (const Folge* f = PruefeFolgen(felder, *feld, z, ziel, *formular, tabelle)) gesehen.insert(f);
    }
    for (const Folge& f : tabelle) {
        // A row of a field these forms let the user answer (a field worked in another case of
        // the test is checked there).
        bool hier = false;
        for (const Zeile& z : zeilen) hier = hier || (!z.nurLesen && z.feld == f.feld && z.formular == f.formular);
        if (hier && !gesehen.count(&f))
            ADD_FAILURE() << "the table names " << f.feld << " on " << f.formular << " (" << f.frage << "), which no form asked";
    }
}

}  // namespace antwortzeilen
