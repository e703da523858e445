// The table a module declares its printed lists in: one row per list with its print id, its name,
// the template it prints on, how its rows are read and the columns it fills. The dispatch, the
// kind of report and the template names derive from the table; a test holds every row against its
// template, so a column the list fills and the template lacks (or the reverse) is found at once.
#pragma once
#include <string>
#include <vector>

// A column of a list: the template cell it fills and what it shows. The cell names are those of
// the template files ("Spalte 1", "Spalte 2a", ...; written to disk); `m_Objekt` is the template
// object the cell belongs to, the list's row object unless the list prints sections.
struct ListenSpalte {
    std::string m_Zelle;
    std::string m_Titel;
    std::string m_Objekt = "Listzeile";
};

// How a list's rows are read: one list, list A (estate) and B (contracts in favour of third
// parties), or the list of one acquirer (the acquirer chosen in the print entry).
enum class ListenArt { Eine, ZweiListen, Erwerber };

// One row of a module's list table; `Sammler` is the module's reading function.
template <class Sammler>
struct ListenDefinition {
    int m_nId = 0;
    std::string m_Name;
    std::string m_Vorlage;
    ListenArt m_Art = ListenArt::Eine;
    std::vector<ListenSpalte> m_Spalten;
    Sammler m_Sammle{};
};

// The row of list `id` in `tabelle`; none when the table has no such list.
template <class Def>
const Def* FindeListe(const std::vector<Def>& tabelle, int id) {
    for (const Def& d : tabelle)
        if (d.m_nId == id) return &d;
    return nullptr;
}

// The columns of the capital-value printouts (template ERBWKBBerechnung): a section's heading
// and duration, a note, the working lines with their amounts.
inline const std::vector<ListenSpalte>& BerechnungSpalten() {
    static const std::vector<ListenSpalte> s = {{"Spalte 1 fett", "Bezeichnung", "Abschnitt"},
                                                {"Spalte 1", "Laufzeit", "Abschnitt"},
                                                {"Spalte 1", "Hinweis", "Hinweis"},
                                                {"Spalte 1 fett", "Rechenschritt, hervorgehoben"},
                                                {"Spalte 1", "Rechenschritt"},
                                                {"Spalte 1a", "Zwischenwert"},
                                                {"Spalte 2", "Betrag"},
                                                {"Spalte 2 fett", "Ergebnis"}};
    return s;
}

// The columns of the relief list and the overviews (template ERBSteuerentlastung).
inline const std::vector<ListenSpalte>& EntlastungSpalten() {
    static const std::vector<ListenSpalte> s = {
        {"Spalte 1", "Posten"}, {"Spalte 2", "Prozentsatz"}, {"Spalte 4", "Betrag"}, {"Spalte 1", "Hinweis", "Hinweis"}};
    return s;
}
