// The table a module declares its valuation printouts in: one row per print id with, under the
// 2009 law and under the older law, the caption, the template, the set whose records the entries
// name, the text an entry's label starts with and what an entry prints. Captions, labels,
// templates, the printout and which ids are valuation printouts all derive from the rows; the
// columns a row names are the cells the generic valuation printout fills on its template, so
// the list tables' template check runs over these rows too.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ListenTabelle.h"

class ERBSNKBBW70;
namespace bewertung {
struct Zeile;
}

// The set of the declaration whose records a valuation printout's entries name (one entry per
// record); none for a printout of a single entry.
enum class BewertungsSatz { Keiner, BV2009, St12, St18, BBW2, BBW20, BBW202009, BBW70 };

// What an entry prints: nothing (its record prints once, as its valuation sheet under another
// list), the record's valuation sheet, or the lines of one set of a statement of jointly held
// assets.
enum class BewertungsInhalt { Nichts, Blatt, Zeilen };

// Under which relief law an entry prints what its side says (else nothing): a business of the
// 2009 law prints under one printout before the relief law of 4.11.2016 applies and under
// another from then on.
enum class BewertungsEntlastung { Immer, Vor2016, Ab2016 };

// A valuation printout under one law.
struct BewertungsSeite {
    const char* m_Titel = "";
    const char* m_Vorlage = "";
    BewertungsSatz m_Satz = BewertungsSatz::Keiner;
    const char* m_Eintrag = "";  // the label before the record's name ("BV - ")
    BewertungsInhalt m_Inhalt = BewertungsInhalt::Nichts;
    BewertungsEntlastung m_Entlastung = BewertungsEntlastung::Immer;
};

// The lines of one set of a statement of jointly held assets; false with `fehler` when a line
// cannot be read.
using Bbw70Zeilen = bool (*)(ERBSNKBBW70& satz, std::vector<bewertung::Zeile>& zeilen, std::string& fehler);

// One valuation printout of a module.
struct BewertungsDefinition {
    int m_nId = 0;
    BewertungsSeite m_Neu;  // under the 2009 law, and without a taxation date
    BewertungsSeite m_Alt;  // under the older law
    std::vector<ListenSpalte> m_Spalten;
    // The template before the euro (the "DM" variant), where there is one.
    const char* m_VorlageVorEuro = nullptr;
    // The caption under the 2009 law where the forms of 4.11.2016 are in use, where it differs.
    const char* m_TitelFassung2016 = nullptr;
    // A label of its own for a printout of a single entry.
    const char* m_Bezeichnung = nullptr;
    // For the lines of a statement of jointly held assets: the set they are read from.
    Bbw70Zeilen m_Zeilen = nullptr;
    // The caption under the 2009 law for an entry whose business takes its fair value otherwise
    // than from sales (its net asset value counts), where it differs.
    const char* m_TitelSubstanzwert = nullptr;
};

// The row of printout `id` in `tabelle`; none when the table has no such printout.
inline const BewertungsDefinition* FindeBewertung(const std::vector<BewertungsDefinition>& tabelle, int id) {
    for (const BewertungsDefinition& d : tabelle)
        if (d.m_nId == id) return &d;
    return nullptr;
}

// The cells the generic valuation printout fills on the common valuation template (ERBBewertung):
// a record's heading, a caption with its value, a note.
inline const std::vector<ListenSpalte>& BewertungSpalten() {
    static const std::vector<ListenSpalte> s = {
        {"Spalte 1", "Abschnitt", "Abschnitt"}, {"Spalte 1", "Bezeichnung"}, {"Spalte 4", "Wert"}, {"Spalte 1", "Hinweis", "Hinweis"}};
    return s;
}

// The cells it fills on a list's template, which has only the list's row: every line in that
// row, the caption in column 1 and the value in the template's last column `wertspalte`.
inline std::vector<ListenSpalte> BewertungSpaltenAufListe(const char* wertspalte) {
    return {{"Spalte 1", "Bezeichnung"}, {wertspalte, "Wert"}};
}

// The row makers both modules write their tables with (`using bewertungszeile::S;`).
namespace bewertungszeile {
// One side of a printout: caption, template, the set its entries name, the label's start, what
// an entry prints and under which relief law.
inline BewertungsSeite S(const char* titel, const char* vorlage, BewertungsSatz satz, const char* eintrag,
                         BewertungsInhalt inhalt = BewertungsInhalt::Nichts,
                         BewertungsEntlastung entlastung = BewertungsEntlastung::Immer) {
    return {titel, vorlage, satz, eintrag, inhalt, entlastung};
}
// A printout alike under both laws.
inline BewertungsDefinition Beide(int id, const BewertungsSeite& s, std::vector<ListenSpalte> spalten = BewertungSpalten()) {
    return {id, s, s, std::move(spalten)};
}
}  // namespace bewertungszeile
