// Reads a stored gift declaration alternative into the input of the gift computation: every
// record a value rests on is valued anew at the gift date first, then one reader per section of
// the return takes over its part: the farms and land, the businesses, the shares and other
// assets, the answers to the tax, what the recipient owes, the exemptions, the reliefs and the
// earlier gifts. A record that cannot be read fails the reading: no result is computed from part
// of a gift.
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "PalvornCalcBetrieb.h"
#include "PalvornCalcGrundbesitz.h"
#include "PalvornCalcLaFoGrund.h"
#include "PalvornCalcStufen.h"
#include "Rechtslage.h"
#include "benvar/Status.h"

class SchenkStErklAlternative;

namespace palvorncalc {

struct Leseergebnis {
    benvar::Status status;                         // not ok: a record could not be read
    std::vector<steuercalc::Blattzeile> hinweise;  // the input hints of the reading
    bool vorlaeufig = false;                       // a value rests on a missing figure or entry
};

// `name` and `vorname` are the recipient's, by which the separately determined values find his
// share (empty: the whole value). The readers below, in this order.
Leseergebnis LeseSchenkung(SchenkStErklAlternative& alt, const std::string& name, const std::string& vorname, SchenkungEingabe& e);

// One reading under way: the record, the recipient, the input being filled and what the reading
// found so far. The first failed read is kept; the hints keep the order the readers give them.
struct Lesung {
    // The law of the gift date in `e` (read by LiesGrunddaten) is resolved here, once for the
    // reading; `recht2009` and `waehrung` as the caller decided them.
    Lesung(SchenkStErklAlternative& alt, std::string name, std::string vorname, SchenkungEingabe& e, Leseergebnis& r, bool recht2009,
           std::string waehrung);

    SchenkStErklAlternative& alt;
    std::string name, vorname;
    SchenkungEingabe& e;
    Leseergebnis& r;
    steuercalc::Rechtslage recht;  // the law of the gift date
    bool recht2009 = false;        // the gift falls under the law from 2009 (no date: it does)
    std::string waehrung;          // "Euro" or "DM"

    void Hinweis(const std::string& text);
    void Fehler(int rc);
    template <class Set, class Fn>
    void Walk(Set& set, Fn fn) {
        Fehler(set.ForEach(fn));
    }
    void Zeige(const steuercalc::Beitrag& b);
    void Zeige(const std::vector<steuercalc::Blattzeile>& hinweise);
    // A valuation that stopped: its record keeps the value stored last, which is no value at the
    // gift date; a holding that could not be read fails the reading.
    void Gestoppt(const benvar::Status& status);
    // A published figure the valuation lacked: named once, the result is provisional.
    void Fehlwert(const std::string& was);
    // An entry the law needs that the gift lacks (or holds as no entry can be): named, the result
    // is provisional.
    void Angabe(const std::string& was);
};

// The head of the return: date, currency, relationship and the kind of tax liability. Fills
// `datum`, `euro`, `verwandtschaft`, `beschraenkt` and `wertNichtBeschraenkt`.
void LiesGrunddaten(const SchenkStErklAlternative& alt, SchenkungEingabe& e);
// The checks of the input before the first sheet line, in the order the hint list shows them.
// Each values anew, at the gift date, the records it looks at; none of them stops the run.
void PruefeEingaben(Lesung& l);
// The values every line rests on, at the gift date, for the recipient.
void BewerteNeu(Lesung& l);
// The farms and plots with their category totals (the lines go into `vermoegen`).
LaFoGrundLesen LiesLaFoUndGrund(Lesung& l);
// The business statements (from 2009 the corporations among them), and the administrative-asset
// quota of each farm of the 2009 law listed for the recipient.
BetriebeLesen LiesBetriebsvermoegen(Lesung& l);
void PruefeLaFoQuoten(Lesung& l);
// The shares, capital assets, benefits and the single items of the main return.
struct KapitalLesen {
    bool manuell = false;  // the shares were typed on the main return
    double getippt = 0;    // their typed value
};
KapitalLesen LiesKapitalUndSonstiges(Lesung& l);
// The answers of the main return for the tax: who bears it, the adviser's costs, foreign tax,
// acquisition costs and the exempt foreign assets that count for the rate.
void LiesAngabenZurSteuer(Lesung& l);
// What the recipient takes over or owes, summed by kind and sorted by the assets it is tied to;
// before 2009 the burdens with deferral for the donor or his spouse person by person (§ 25 a.F.).
Zusammenhang LiesVerbindlichkeiten(Lesung& l);
// The land exemptions of the law from 2009 and the exemptions of § 13 ErbStG.
void LiesBefreiungen(Lesung& l, const Zusammenhang& schulden);
// The favoured values of the businesses, farms and shares; before 2009 the relief values typed
// on the relief annex take the place of the farm and share values found.
struct Beguenstigt {
    double betriebsvermoegen = 0, lafo = 0, kapitalgesellschaften = 0;
    double Summe() const { return betriebsvermoegen + lafo + kapitalgesellschaften; }
};
Beguenstigt BeguenstigteWerte(Lesung& l, const LaFoGrundLesen& lafoGrund, const BetriebeLesen& betriebe, const KapitalLesen& kapital);
// The reliefs of favoured productive assets by the shared stages of the law of the date.
void LiesEntlastungen(Lesung& l, const Beguenstigt& werte, const BetriebeLesen& betriebe, const Zusammenhang& schulden);
// The earlier gifts from the same donor.
void LiesVorerwerbe(Lesung& l);

}  // namespace palvorncalc
