// The one reader of a valuation printout's rows for both modules: which side of a row holds for a
// declaration, the name an entry's label takes from its record, the computation a record runs
// before it prints, and the lines of one record (the value handed to its estate item first, a
// note where the value is provisional, then its valuation sheet or its members). The modules only
// say which set of their declaration a row names.
#pragma once
#include <concepts>
#include <string>
#include <vector>

#include "Bewertungsausdruck.h"
#include "Bewertungsform.h"
#include "Bewertungstabelle.h"
#include "Blatt.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVerteilungsLauf.h"
#include "law/Rechtsperiode.h"

namespace bewertungsleser {

// The side of row `d` for a declaration with the taxation date `datum`: the 2009 law's from
// 1.1.2009 on, and for an empty date or no declaration open (`datum` null), which are read as the
// newest law as everywhere else; the older law's before.
inline const BewertungsSeite& Seite(const BewertungsDefinition& d, const PtDate* datum) {
    return !datum || law::Ab(law::Periode::Recht2009, *datum, law::LeeresDatum::NeuesRecht) ? d.m_Neu : d.m_Alt;
}

// The template of row `d` for the date: the "DM" variant before the euro, else the side's.
inline std::string Vorlage(const BewertungsDefinition& d, const PtDate* datum) {
    if (d.m_VorlageVorEuro && datum && law::Vor(law::Periode::Euro, *datum, law::LeeresDatum::NeuesRecht)) return d.m_VorlageVorEuro;
    return Seite(d, datum).m_Vorlage;
}

// The name a record gives the label of its entry: the firm, the plot's or farm's location, the
// statement's designation.
template <class Rec>
std::string Eintragsname(Rec& r) {
    if constexpr (requires { r.m_Firmenname; })
        return r.m_Firmenname.Str();
    else if constexpr (requires { r.m_Strasse; })
        return r.m_Strasse.IsEmpty() ? r.m_Ort.Str() : r.m_Ort.Str() + ", " + r.m_Strasse.Str();
    else if constexpr (requires { r.m_Bezeichnung; })
        return r.m_Bezeichnung.Str();
    else
        return std::string();
}

// The computation a record runs at the taxation date before it prints: the plots and farms
// compute their values (a farm of the 2009 law with the head's and owner's shares applied to its
// value, `anteile`, where the module hands that value on); the businesses and share valuations
// print what they hold. The record computed for its printout hands on only a value its item does
// not hold yet: the sheet shows the item's value, not its shares, and printing the sheets of many
// records would otherwise divide each item among the heirs again.
template <class Rec, class Fn>
void ImDruck(Rec& r, Fn rechne) {
    ERBVerteilungsLauf lauf;
    lauf.UnveraenderteBelassen();
    const erbvg::ImLauf<Rec> imLauf(r, &lauf);
    rechne();
}
inline void VorDemDruck(ERBSNKBBW2& r, PtDate& datum, bool) {
    ImDruck(r, [&] { r.Berechnen(datum); });
}
inline void VorDemDruck(ERBSNKBBW20& r, PtDate& datum, bool) {
    ImDruck(r, [&] { r.Berechnen(datum); });
}
inline void VorDemDruck(ERBSNKBBW202009& r, PtDate& datum, bool anteile) {
    ImDruck(r, [&] {
        if (anteile)
            r.Berechnen(datum);
        else
            r.Berechnen(datum, false);
    });
}
template <class Rec>
void VorDemDruck(Rec&, PtDate&, bool) {}

// The lines of one record: heading, the value first, a provisional note, then the valuation
// sheet of its forms where it has forms (their labels and choice texts, the steps of the
// computation), else its members with their captions. False with `fehler` when the estate item
// cannot be read.
template <class Rec>
bool Abschnitt(Rec& r, const std::string& titel, std::vector<bewertung::Zeile>& z, std::string& fehler, ERBSNKApp* app = nullptr) {
    z.push_back({"Abschnitt", titel, ""});
    bool wert = false;
    if constexpr (requires { r.m_odERBVermoegensgegenstand; }) {
        const auto g = r.m_odERBVermoegensgegenstand.Fetch();
        if (g.Lesefehler()) {
            fehler = "Der Vermögensgegenstand von '" + titel + "' konnte nicht gelesen werden.";
            return false;
        }
        if (g) {
            z.push_back({"Listzeile", "Wert des Vermögensgegenstands " + g->m_Bezeichnung.Str(), bewertung::Betrag(g->m_Wert)});
            wert = true;
        }
    }
    if constexpr (requires { r.m_Kapitalwert; }) {
        if (!wert) z.push_back({"Listzeile", "Kapitalwert", bewertung::Betrag(r.m_Kapitalwert)});
    } else if constexpr (requires { r.m_Wert; }) {
        if (!wert) z.push_back({"Listzeile", "Wert", bewertung::Betrag(r.m_Wert)});
    } else if constexpr (requires {
                             { r.m_GemeinerWert } -> std::convertible_to<double>;
                         }) {
        // (A plot's m_GemeinerWert is its answer whether a lower value is shown, no amount.)
        if (!wert) z.push_back({"Listzeile", "Gemeiner Wert", bewertung::Betrag(r.m_GemeinerWert)});
    }
    if constexpr (requires { r.m_FehlenderTabellenwert; }) {
        if (!r.m_FehlenderTabellenwert.empty()) z.push_back({"Hinweis", steuercalc::VorlaeufigerWert(r.m_FehlenderTabellenwert), ""});
    }
    if constexpr (requires { r.m_FehlendeDaten; }) {
        if (!r.m_FehlendeDaten.empty()) z.push_back({"Hinweis", r.m_FehlendeDaten + " Der Wert ist vorläufig.", ""});
    }
    if constexpr (requires { r.m_VerschonungFehlt; }) {
        if (!r.m_VerschonungFehlt.empty()) z.push_back({"Hinweis", steuercalc::VorlaeufigerWert(r.m_VerschonungFehlt), ""});
    }
    if constexpr (requires { r.m_bTabellenwertFehlt; }) {
        if (r.m_bTabellenwertFehlt) z.push_back({"Hinweis", steuercalc::VorlaeufigerWert(r.m_TabellenHinweis), ""});
    }
    std::vector<bewertungsform::Blattzeile> blatt;
    if (app && bewertungsform::Bewertungsblatt(*app, Rec::Layout().className, r, blatt)) {
        for (bewertungsform::Blattzeile& b : blatt) z.push_back({std::move(b.objekt), std::move(b.text), std::move(b.wert)});
        return true;
    }
    bewertung::Mitglieder(r, Rec::Layout(), z);
    return true;
}

// Every record of a set as lines (the lines of a farm or of a statement of jointly held assets),
// each headed by its designation or name.
template <class Set>
bool Alle(Set& set, std::vector<bewertung::Zeile>& z, std::string& fehler) {
    bool ok = true;
    const int rc = set.ForEach([&](auto& r) {
        if (!ok) return;
        std::string titel;
        if constexpr (requires { r.m_Bezeichnung; }) titel = r.m_Bezeichnung.Str();
        if constexpr (requires { r.m_Name; }) titel = r.m_Name.Str();
        ok = Abschnitt(r, titel, z, fehler);
    });
    if (rc != 0 && fehler.empty()) fehler = "Ein Datensatz der Liste konnte nicht gelesen werden: " + set.ReadErrorFor(rc).message;
    return rc == 0 && ok;
}

}  // namespace bewertungsleser
