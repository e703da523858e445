// Limited tax liability as a stage (see Inlandsvermoegen.h).
#include "Inlandsvermoegen.h"

#include <unordered_map>

namespace steuercalc {

// Exactly 10 % already gives Kann. A smaller holding gives Pruefen, never Nein, because the shares
// of related persons, which could lift it over the limit, are not known here. Without an entry
// `prozent` is not read, so a default 0 does not pass for a small holding.
InlandEinstufung BeteiligungNachQuote(bool angegeben, double prozent) {
    if (!angegeben)
        return {
            Inland::Pruefen,
            "Wertpapiere/Anteile, Beteiligungsquote nicht angegeben (Nr. 4: mindestens 10 % an einer inländischen Kapitalgesellschaft)"};
    if (prozent >= 10) return {Inland::Kann, ""};
    return {Inland::Pruefen, "Wertpapiere/Anteile, Beteiligung unter 10 % (Nr. 4: Anteile nahestehender Personen zählen mit)"};
}

// Lines are gathered in `zeilen` first, items before debts, and copied behind the introduction
// only at the end, since the introduction depends on whether there are lines at all.
Beitrag Inlandsvermoegen(const InlandsvermoegenEingabe& e) {
    std::vector<Blattzeile> zeilen;
    auto zeile = [&](BlattText t, std::string art, const std::string& bezeichnung) {
        Blattzeile z = Textzeile(t, Zeilenformat::Standard, std::move(art));
        z.weitere = {bezeichnung};
        zeilen.push_back(std::move(z));
    };
    for (const InlandPosten& p : e.genannt) {
        if (p.inland == Inland::Kann) continue;
        zeile(p.inland == Inland::Nein ? BlattText::KeinInlandsvermoegen : BlattText::InlandsvermoegenPruefen, p.art, p.bezeichnung);
    }

    // Two counted items of one description and different classes: the debt's tie is to be checked.
    std::unordered_map<std::string, Inland> nachName;
    // `emplace` keeps the first class stored under a description. A later different one turns the
    // entry to Pruefen, and it stays so: Kann, Nein, Kann ends as Pruefen whatever the order. All
    // items must be entered before the first debt is looked up.
    for (const InlandPosten& p : e.angesetzt) {
        auto [it, neu] = nachName.emplace(p.bezeichnung, p.inland);
        if (!neu && it->second != p.inland) it->second = Inland::Pruefen;
    }
    auto schuld = [&](const std::string& bezeichnung, bool ohne, std::string text) {
        zeile(ohne ? BlattText::SchuldOhneInlandsvermoegen : BlattText::SchuldZusammenhangPruefen, std::move(text), bezeichnung);
    };
    // A debt known only by its connection code holds no link to an asset: "Erbfall allgemein" may
    // still be the mortgage on a domestic house, so the tie is to be checked, never denied.
    auto nachCode = [&](const InlandSchuld& s) {
        if (s.code == 0)
            schuld(s.bezeichnung, false, s.art + " (Erbfall allgemein, keinem Vermögensgegenstand zugeordnet)");
        else
            schuld(s.bezeichnung, false, s.art + " (Zusammenhang mit begünstigtem oder steuerfreiem Vermögen erfasst)");
    };
    for (const InlandSchuld& s : e.schulden) {
        switch (s.bindung) {
            case InlandSchuld::Bindung::Code:
                nachCode(s);
                break;
            case InlandSchuld::Bindung::Ohne:
                schuld(s.bezeichnung, true, s.art);
                break;
            case InlandSchuld::Bindung::Pruefen:
                schuld(s.bezeichnung, false, s.art);
                break;
            case InlandSchuld::Bindung::Belastung: {
                // Without a named asset the debt is treated by its code; looked up, the empty name
                // could meet an item entered without a description.
                if (s.belastet.empty()) {
                    nachCode(s);
                    break;
                }
                // The match is exact, so both descriptions must come trimmed the same way.
                auto it = nachName.find(s.belastet);
                if (it == nachName.end())
                    schuld(s.bezeichnung, false, s.art + " (belastet: " + s.belastet + ", nicht als Vermögensgegenstand angesetzt)");
                else if (it->second == Inland::Nein)
                    schuld(s.bezeichnung, true, s.art + " (belastet: " + s.belastet + ", kein Inlandsvermögen)");
                else if (it->second == Inland::Pruefen)
                    schuld(s.bezeichnung, false, s.art + " (belastet: " + s.belastet + ")");
                // A debt on an asset classed Kann gets no line, as its tie to possible domestic
                // property is already established.
                break;
            }
        }
    }

    Beitrag b;
    // With nothing to name the result stays empty, even if `erweitert` or `anteiligerAbzug` is
    // set.
    if (zeilen.empty()) return b;
    b.Hinweis(BlattText::BeschraenktEinleitung);
    if (e.erweitert) b.Hinweis(BlattText::BeschraenktErweitert);
    if (e.anteiligerAbzug) b.Hinweis(BlattText::BeschraenktAnteiligerAbzug);
    for (Blattzeile& z : zeilen) b.hinweise.push_back(std::move(z));
    return b;
}

}  // namespace steuercalc
