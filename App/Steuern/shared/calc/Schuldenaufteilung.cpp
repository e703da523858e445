// The debts tied to no single asset spread over the assets (see Schuldenaufteilung.h).
#include "Schuldenaufteilung.h"

#include <algorithm>
#include <cmath>

#include "dervint/StrmFmt.h"
#include "law/LawPeriod.h"

namespace steuercalc {
namespace {

std::string AufteilungEuro(double v) { return StrmFmt(v, 1, 0); }
std::string AufteilungProzent(double anteil) { return StrmFmt(anteil * 100, 1, 2); }

// Not deductible in full euro, in the acquirer's favour: a part of a cent that is only the
// arithmetic's is no euro more.
double AufteilungAbrunden(double v) { return v > 0 ? std::floor(v + 1e-6) : 0.0; }

}  // namespace

const char* Gruppenname(Schuldengruppe g) {
    switch (g) {
        case Schuldengruppe::Familienheim:
            return "Familienheim (§ 13 Abs. 1 Nr. 4a-c)";
        case Schuldengruppe::Vermietet:
            return "Vermietete Wohngrundstücke (§ 13d)";
        case Schuldengruppe::Beguenstigt:
            return "Begünstigtes Vermögen (§ 13b Abs. 2)";
        case Schuldengruppe::Hausrat:
            return "Hausrat u. a. (§ 13 Abs. 1 Nr. 1)";
        case Schuldengruppe::Uebrig:
            return "Übriges Vermögen";
    }
    return "";
}

bool SchuldenaufteilungGilt(const law::Date& datum) { return law::Ab(law::Periode::Schulden2020, datum, law::LeeresDatum::NeuesRecht); }

SchuldenaufteilungErgebnis Schuldenaufteilung(const SchuldenaufteilungEingabe& e) {
    SchuldenaufteilungErgebnis r;
    r.gilt = SchuldenaufteilungGilt(e.datum);
    if (!r.gilt || !(e.schulden > 0)) return r;
    r.vorschrift =
        law::Ab(law::Periode::Ab2025, e.datum, law::LeeresDatum::NeuesRecht) ? "§ 10 Abs. 6a S. 3-8 ErbStG" : "§ 10 Abs. 6 S. 5-10 ErbStG";
    // An asset whose tied debts reach its value takes no part: its net value counts as 0.
    double summe = 0;
    for (const AufteilungPosten& p : e.posten) summe += std::max(0.0, p.wert - p.schulden);
    r.nettoSumme = summe;
    if (!(summe > 0)) return r;
    static const Schuldengruppe kReihe[] = {Schuldengruppe::Familienheim, Schuldengruppe::Vermietet, Schuldengruppe::Beguenstigt,
                                            Schuldengruppe::Hausrat, Schuldengruppe::Uebrig};
    for (Schuldengruppe g : kReihe) {
        Aufteilungsgruppe a;
        a.gruppe = g;
        double nicht = 0;  // unrounded, summed over the group's assets
        for (const AufteilungPosten& p : e.posten) {
            if (p.gruppe != g) continue;
            const double netto = std::max(0.0, p.wert - p.schulden);
            const double teil = e.schulden * netto / summe;
            a.netto += netto;
            a.anteil += teil;
            nicht += teil * std::clamp(p.befreit, 0.0, 1.0);
        }
        if (!(a.netto > 0)) continue;
        a.nichtAbzug = AufteilungAbrunden(nicht);
        a.satz = a.anteil > 0 ? nicht / a.anteil : 0;
        r.nichtAbzug += a.nichtAbzug;
        r.gruppen.push_back(a);
    }
    r.angewandt = r.nichtAbzug > 0;
    if (!r.angewandt) return r;

    Blattzeile kopf = Zeile(BlattText::AufteilungTitel, {Zelle::Nichts(), Zelle::Geld(e.schulden)}, Zeilenformat::Standard, r.vorschrift);
    r.zeilen.push_back(std::move(kopf));
    for (const Aufteilungsgruppe& a : r.gruppen) {
        // Short enough for the sheet's text column: the percentage is a cell of its own. The part
        // as it is, with its cents: only the part not deductible is rounded (down), and a whole
        // euro shown for the part would disagree with it.
        Blattzeile z = Zeile(BlattText::AufteilungGruppe, {Zelle::Prozent(a.netto / summe * 100, 2), Zelle::GeldGenau(a.anteil)},
                             Zeilenformat::Standard, Gruppenname(a.gruppe));
        z.weitere = {AufteilungEuro(a.netto)};
        r.zeilen.push_back(std::move(z));
        if (a.nichtAbzug > 0)
            r.zeilen.push_back(Zeile(BlattText::AufteilungNichtAbziehbar, {Zelle::Nichts(), Zelle::Geld(a.nichtAbzug)},
                                     Zeilenformat::Standard, AufteilungProzent(a.satz)));
    }
    return r;
}

}  // namespace steuercalc
