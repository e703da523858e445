// The lists of the printed-style pages of the main return: a fixed number of rows; when there
// are more entries than rows, row 1 says "siehe Anlageblatt" with an amount and the other rows
// stay empty. Entries are collected first, so that a list that met an unreadable entry can say so.
#pragma once
#include <string>
#include <vector>

#include "ambrel/FormBase.h"
#include "dervint/Format.h"
#include "engine/MapLayout.h"

class ERBVermoegensgegenstandQOnDemand;

namespace st1liste {

// One entry: the texts of its row's items in order, then its amount (the row's last item).
struct Eintrag {
    std::vector<std::string> m_Texte;
    double m_Wert = 0.0;
};

// An amount as the form shows it: empty for 0, "0,00" for the typed zero.
inline std::string Betrag(double v) {
    if (dervint::IsGetippteNull(v)) return dervint::FormatZahl(0.0, 2);
    return v == 0.0 ? std::string() : dervint::FormatZahl(v, 2);
}

inline void Setze(CNFormBase& form, int id, const std::string& text) {
    if (id && form.FindItem(id)) form.SetFormItemText(id, text);
}

// Fills `rows` (item ids; the last of each row is the amount) from `entries`. With more entries
// than rows, row 1 shows `anlageblatt` in its first item and `ueberlauf` as its amount (empty
// text for the amount when `ueberlaufLeer`), the other rows are emptied.
inline void Zeige(CNFormBase& form, const std::vector<std::vector<int>>& rows, const std::vector<Eintrag>& entries,
                  const std::string& anlageblatt, double ueberlauf) {
    const bool zuViele = entries.size() > rows.size();
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<int>& row = rows[r];
        for (size_t i = 0; i < row.size(); ++i) Setze(form, row[i], std::string());
        if (zuViele) {
            if (r == 0) {
                Setze(form, row[0], anlageblatt);
                Setze(form, row.back(), dervint::FormatZahl(ueberlauf, 2));
            }
            continue;
        }
        if (r >= entries.size()) continue;
        const Eintrag& e = entries[r];
        for (size_t i = 0; i + 1 < row.size() && i < e.m_Texte.size(); ++i) Setze(form, row[i], dervint::Sichtbar(e.m_Texte[i]));
        Setze(form, row.back(), Betrag(e.m_Wert));
    }
}

inline double Summe(const std::vector<Eintrag>& entries) {
    double s = 0.0;
    for (const Eintrag& e : entries) s += dervint::IsGetippteNull(e.m_Wert) ? 0.0 : e.m_Wert;
    return s;
}

// Walks `set` and collects an entry per record that `fn` makes; records whose estate item is
// under a contract in favour of a third party are left out when `ohneDritte`. False when an
// entry or its estate item could not be read: the list is then incomplete.
template <class Rec, class Set, class Fn>
bool Sammle(Set& set, bool ohneDritte, std::vector<Eintrag>& out, Fn fn) {
    bool ganz = true;
    const int n = set.GetNum();
    for (int i = 0; i < n; ++i) {
        auto rec = set.Fetch(i);
        if (rec.Lesefehler()) {
            ganz = false;
            continue;
        }
        if (!rec) continue;
        if constexpr (requires { rec->m_odERBVermoegensgegenstand; }) {
            if (ohneDritte) {
                auto item = rec->m_odERBVermoegensgegenstand.Fetch();
                if (item.Lesefehler()) {
                    ganz = false;
                    continue;
                }
                if (item && item->m_bVertragZugDritter) continue;
            }
        }
        out.push_back(fn(*rec));
    }
    return ganz;
}

}  // namespace st1liste
