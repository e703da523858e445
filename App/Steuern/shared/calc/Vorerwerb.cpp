// Stages of § 14 ErbStG (see Vorerwerb.h).
#include "Vorerwerb.h"

#include <algorithm>
#include <cmath>

#include "Tarifstufe.h"
#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"

namespace steuercalc {

double TarifSteuer(const erbst::Stichtag& s, const erbst::Wertgrenzen* wg, double erwerb, int klasse, double* satzOut, double nurSatz) {
    // `nurSatz` (tax-free foreign assets, § 19 Abs. 2 ErbStG) counts for the rate only.
    const double satz =
        erwerb != 0 ? SatzMitHaerteausgleich(s, wg, erwerb + nurSatz, klasse) : erbst::GetSteuersatz(s, wg, nurSatz, klasse);
    if (satzOut) *satzOut = std::isfinite(satz) ? satz : 0.0;
    const double steuer = satz * erwerb / 100;
    return std::isfinite(steuer) ? steuer : 0.0;
}

MindeststeuerErgebnis MindeststeuerLetzterErwerb(const MindeststeuerEingabe& e) {
    MindeststeuerErgebnis r;
    r.vorerwerbSteuer = e.vorerwerbSteuer;
    // Without the published rates neither tax is known; the run says so once for all. Before the
    // ErbStRG the law had no such floor.
    if (e.vorerwerbe == 0 || e.vorerwerbSteuer <= 0 || !erbst::TarifFehler().empty() || !e.optionsrecht) return r;
    // That acquisition is the total before the personal allowance less the earlier acquisitions,
    // taxed with the full allowances of the acquirer; its chattel allowances are those of its own
    // chattels, not of those joined with the earlier acquisitions' (§ 13 Abs. 1 Nr. 1 ErbStG).
    const Sachfreibetrag zusammen = Sachfreibetraege(e.hausrat, e.andere, e.klasse, e.hausratGrenze, e.andereGrenze);
    const Sachfreibetrag eigene =
        Sachfreibetraege(e.hausrat - e.hausratVorerwerb, e.andere - e.andereVorerwerb, e.klasse, e.hausratGrenze, e.andereGrenze);
    const double sachZusammen = (zusammen.mitHausrat ? zusammen.hausrat : 0) + (zusammen.mitAndere ? zusammen.andere : 0);
    const double sachEigene = (eigene.mitHausrat ? eigene.hausrat : 0) + (eigene.mitAndere ? eigene.andere : 0);
    double allein = e.erwerbInsgesamt - e.vorerwerbWert + sachZusammen - sachEigene - e.freibetrag - e.versorgungsfreibetrag;
    allein = std::max(0.0, allein);
    // § 10 Abs. 1 Satz 6 ErbStG: rounded down to full hundreds.
    allein = CTBetrag(allein / 100).dAbRunden(0) * 100;
    r.steuerAllein = TarifSteuer(e.stichtag, e.wertgrenzen, allein, e.klasse, nullptr, e.auslandsvermoegen);
    const double hoechstens = std::max(0.0, e.steuer - r.steuerAllein);
    if (e.vorerwerbSteuer <= hoechstens) return r;
    r.zeilen.push_back(Betragszeile(BlattText::SteuerLetzterErwerbAllein, 3, r.steuerAllein, Zeilenformat::Standard));
    r.Hinweis(BlattText::P14Mindeststeuer, StrmFmt(hoechstens, 1, 0) + " " + e.waehrung);
    r.begrenzt = true;
    r.vorerwerbSteuer = hoechstens;
    return r;
}

}  // namespace steuercalc
