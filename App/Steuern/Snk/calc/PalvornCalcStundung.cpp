// The deferral of § 25 ErbStG a.F. (see PalvornCalcStundung.h).
#include "PalvornCalcStundung.h"

#include <algorithm>
#include <cmath>

#include "PalvornCalcHaerte.h"
#include "PalvornCalcZeilen.h"
#include "Vorerwerb.h"
#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"

namespace palvorncalc {
namespace {

using steuercalc::BlattText;
using steuercalc::Blattzeile;
using Z = steuercalc::Zeilenformat;

using zeilen::Betrag;
using zeilen::Endlich;
using zeilen::Text;
std::string StundungZahl(double v) { return StrmFmt(v, 1, 0); }

}  // namespace

// Works out the tax a second time with the burdens taken off and defers the difference to
// `e.steuer`. The lines are appended along the way, so the order of the steps is the order on the
// sheet.
StundungErgebnis Stundung25(const StundungEingabe& e) {
    StundungErgebnis r;
    double summe = 0;
    for (const Stundungslast& l : e.lasten) summe += l.kapitalwert;
    // Written as a negation so that a NaN sum also returns here, with no lines and zero amounts.
    // Past this point `kapital` is positive and can divide the shares below.
    if (!(summe > 0)) return r;
    const double kapital = CTBetrag(summe).dAufRunden(0);
    auto& z = r.zeilen;
    z.push_back(Betrag(e.vorlaeufig ? "festzusetzende Schenkungsteuer (vorläufig)" : "festzusetzende Schenkungsteuer", 5, e.steuer));
    z.push_back(Betrag("Bruttoerwerb (Erwerb vor Freibetrag)", 4, e.brutto));
    // Each line is rounded up on its own but the total only once, so the lines can exceed it:
    // 100.40 and 200.40 show as 101 and 201, while `kapital` is 301.
    for (const Stundungslast& l : e.lasten) z.push_back(Betrag("- " + l.text, 3, -CTBetrag(l.kapitalwert).dAufRunden(0)));
    z.push_back(Betrag("Summe der Kapitalwerte", 4, -kapital));
    z.push_back(Betrag("- persönlicher Freibetrag", 4, -e.freibetrag));
    // The tax without the burdens: on the acquisition less their capital value (§ 25 Abs. 1
    // Satz 1 ErbStG a.F. forbids only their deduction), rounded down to hundreds (§ 10 Abs. 1
    // Satz 6), with the hardship relief of § 19 Abs. 3 and the same credits.
    const double netto = e.brutto - kapital - e.freibetrag;
    z.push_back(Betrag("Nettoerwerb", 4, std::max(0.0, netto), Z::OberstrichS4));
    // A negative acquisition becomes 0; 123,456 is cut to 1,234 hundreds and gives 123,400.
    const double gerundet = std::max(0.0, CTBetrag(netto / 100).dAbRunden(0) * 100);
    z.push_back(Betrag("Nettoerwerb gerundet auf 100 " + e.waehrung, 4, gerundet));
    // Just above a band limit the tax is the relieved one, with its working in the section.
    double ohne = 0;
    // A zero acquisition goes straight to the plain tariff. `Haerteausgleich19` is handed `z`, so
    // it has to run before the tax lines below are appended.
    if (gerundet != 0 && erbst::Haerteausgleich(e.stichtag, e.wertgrenzen, gerundet, e.klasse)) {
        double satz = erbst::GetSteuersatz(e.stichtag, e.wertgrenzen, gerundet, e.klasse);
        ohne = CTBetrag(Haerteausgleich19(e.stichtag, e.wertgrenzen, gerundet, e.klasse, satz, &z)).dAbRunden(0);
    } else {
        ohne = CTBetrag(steuercalc::TarifSteuer(e.stichtag, e.wertgrenzen, gerundet, e.klasse)).dAbRunden(0);
    }
    const double abzuege = std::max(0.0, e.abzuege);
    const double rest = std::max(0.0, ohne - abzuege);
    if (abzuege != 0) {
        z.push_back(Betrag("hierauf entfallende Steuer", 4, ohne));
        z.push_back(Betrag("- Anrechnungen und Tarifbegrenzung", 4, -abzuege));
        z.push_back(Betrag("ergibt", 5, rest));
    } else {
        z.push_back(Betrag("- hierauf entfallende Steuer", 5, -ohne));
    }
    // `e.steuer` already has the credits left out, so they must come off the comparison tax too:
    // 50,000 against 30,000 less 5,000 defers 25,000, not 20,000.
    r.gestundet = std::max(0.0, e.steuer - rest);
    z.push_back(Betrag(abzuege != 0 ? "Differenz = zinslos zu stundende Steuer" : "zinslos zu stundende Steuer", 5, r.gestundet,
                       Z::FettOberstrichS5));

    // The redemption: each person's share of the deferred tax, by capital value, at its present
    // value, rounded up.
    z.push_back(Text(" "));
    z.push_back(Text("Ablösung der Stundung", Z::UeberschriftFett));
    z.push_back(Betrag("Stundungsbetrag", 3, r.gestundet));
    z.push_back(Betrag("Kapitalwert der Lasten, für die die Stundung zu gewähren ist", 3, kapital));
    bool bekannt = true;
    for (const Stundungslast& l : e.lasten) {
        // Share and present value are rounded per burden, so the shares need not add up to the
        // deferred tax: three burdens of 100 with 1,000 deferred get 333 each, 999 together. At a
        // factor of 0.5 each comes to 166.50, rounded up to 167.
        const double nenn = CTBetrag(l.kapitalwert * r.gestundet / kapital).dKaufmaennischRunden(0);
        const double barwert = CTBetrag(nenn * l.barwertfaktor).dAufRunden(0);
        // Gathered before the skip below, so a burden whose share rounds to 0 still brings the
        // hint on indefinite duration.
        bekannt = bekannt && l.barwertBekannt;
        r.abloesung += barwert;
        if (nenn == 0) continue;
        z.push_back(Text(" "));
        z.push_back(Text(l.text));
        z.push_back(Text("anteiliger Nennbetrag der Stundung"));
        z.push_back(
            Betrag(StundungZahl(l.kapitalwert) + " / " + StundungZahl(kapital) + " * " + StundungZahl(r.gestundet) + " =", 3, nenn));
        z.push_back(steuercalc::Zeile(BlattText::Freitext,
                                      {steuercalc::Zelle::Nichts(), steuercalc::Zelle::Wort(StrmFmt(l.barwertfaktor, 1, 5))}, Z::Standard,
                                      "* Vervielfältiger gemäß Laufzeit"));
        z.push_back(Betrag("= sofort fälliger Ablösungsbetrag", 4, barwert));
    }
    z.push_back(Text(" "));
    z.push_back(Betrag("Summe sofort fällige Ablösungsbeträge", 4, r.abloesung, Z::UeberschriftFett));
    // `r.abloesung` stays filled whatever the answer; only an explicit no adds this hint, an open
    // answer does not.
    if (e.ablosung == benvar::JaNein::Antwort::Nein)
        r.Hinweis(
            BlattText::Freitext,
            "Der Bereich 'Ablösung der Stundung' ist nur zur Information ausgewiesen und wird in der Berechnung nicht berücksichtigt.");
    if (!bekannt)
        r.Hinweis(BlattText::Freitext,
                  "In Fällen mit unbestimmter Laufzeit kann nicht auf die Stundung zugunsten einer Abzinsung verzichtet werden.");
    return r;
}

}  // namespace palvorncalc
