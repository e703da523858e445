// Holds a module's list table against the list templates the program loads: every column a row
// declares is a cell of its template, every column cell of a template is declared by a row that
// prints on it, and every column says what it shows. And the cells a list filled against its row.
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ListenReport.h"
#include "ListenTabelle.h"
#include "repalt/RepTemplate.h"

namespace listenpruefung {

using Zelle = std::pair<std::string, std::string>;  // template object, cell

inline bool IstSpalte(const std::string& zelle) { return zelle.rfind("Spalte", 0) == 0; }

// The findings of the rows of `tabelle` on their own: each names its list, its template loads,
// every column it declares is a cell of that template and says what it shows (templates already
// known to the report engine by name).
template <class Def>
std::vector<std::string> ZeilenGegenVorlagen(const std::vector<Def>& tabelle) {
    std::vector<std::string> befund;
    for (const Def& d : tabelle) {
        const std::string liste = "Liste " + std::to_string(d.m_nId) + " (" + d.m_Name + ")";
        if (d.m_Name.empty() || d.m_Vorlage.empty() || d.m_Spalten.empty()) befund.push_back(liste + ": Name, Vorlage oder Spalten fehlen");
        std::string fehler;
        const auto vorlage = RepTemplate::Load(d.m_Vorlage, fehler);
        if (!vorlage) {
            befund.push_back(liste + ": Vorlage " + d.m_Vorlage + " nicht geladen: " + fehler);
            continue;
        }
        for (const ListenSpalte& s : d.m_Spalten) {
            if (s.m_Titel.empty() || IstSpalte(s.m_Titel)) befund.push_back(liste + ": Spalte " + s.m_Zelle + " ohne Beschriftung");
            RepObjDef* obj = vorlage->Find(s.m_Objekt);
            if (!obj || !obj->FindZelle(s.m_Zelle))
                befund.push_back(liste + ": " + s.m_Objekt + "/" + s.m_Zelle + " fehlt in " + d.m_Vorlage);
        }
    }
    return befund;
}

// The findings for `tabelle`; empty when every row fits its template and every column cell of
// a template is declared by a row that prints on it.
template <class Def>
std::vector<std::string> GegenVorlagen(const std::vector<Def>& tabelle) {
    std::vector<std::string> befund = ZeilenGegenVorlagen(tabelle);
    std::map<std::string, std::set<Zelle>> deklariert;  // per template: the columns of its rows
    for (const Def& d : tabelle)
        for (const ListenSpalte& s : d.m_Spalten) deklariert[d.m_Vorlage].insert({s.m_Objekt, s.m_Zelle});
    for (const auto& [name, spalten] : deklariert) {
        std::string fehler;
        const auto vorlage = RepTemplate::Load(name, fehler);
        if (!vorlage) continue;
        for (const auto& obj : vorlage->m_Objekte)
            for (const RepZelleDef& z : obj->m_Zellen)
                if (obj->m_Art == RepObjArt::Zeile && IstSpalte(z.m_Name) && !spalten.count({obj->m_Name, z.m_Name}))
                    befund.push_back(name + ": " + obj->m_Name + "/" + z.m_Name + " füllt keine Liste");
    }
    return befund;
}

// The cells of `inhalt` that row `d` does not declare.
template <class Def>
std::vector<std::string> GegenZeile(const Def& d, const ListenInhalt& inhalt) {
    std::set<Zelle> spalten;
    for (const ListenSpalte& s : d.m_Spalten) spalten.insert({s.m_Objekt, s.m_Zelle});
    std::set<std::string> befund;
    for (const ListenTeil& t : inhalt.m_Teile)
        for (const ListenZeile& z : t.m_Zeilen) {
            const std::string objekt = z.m_Objekt.empty() ? "Listzeile" : z.m_Objekt;
            for (const auto& c : z.m_Zellen)
                if (IstSpalte(c.first) && !spalten.count({objekt, c.first}))
                    befund.insert("Liste " + std::to_string(d.m_nId) + ": " + objekt + "/" + c.first + " nicht deklariert");
        }
    return {befund.begin(), befund.end()};
}

}  // namespace listenpruefung
