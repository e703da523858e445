// The early stages of an inheritance run (see Fruehstufen.h).
#include "Fruehstufen.h"

#include <cmath>
#include <cstdio>

#include "ErbStTarif.h"
#include "GespeicherteCodes.h"
#include "benvar/CTBetrag.h"
#include "dervint/Format.h"
#include "dervint/StrmFmt.h"

namespace quemcalc {

using steuercalc::BlattText;
using steuercalc::Zeilenformat;

namespace {
// Relationship codes of the acquirer record (written to disk).
constexpr int kEhegatte = 0;
constexpr int kLebenspartner = 12;
}  // namespace

// One pass gathers the totals. A record with a negative quota is named in `ungueltig`, but the
// loop does not skip it, so its amounts and relationship still enter the sums.
VorlaufErgebnis Vorlauf(const std::vector<VorlaufErwerber>& erwerber) {
    VorlaufErgebnis r;
    for (const VorlaufErwerber& e : erwerber) {
        // A negative quota would give a negative share of every item.
        if (e.zaehler < 0 || e.nenner < 0)
            r.ungueltig.push_back("Erwerber " + e.name + (e.vorname.empty() ? "" : ", " + e.vorname) + " (Datensatz Nummer " +
                                  std::to_string(e.oid) + "): die Erbquote " + std::to_string(e.zaehler) + "/" + std::to_string(e.nenner) +
                                  " ist negativ");
        r.summePflichtteil += e.pflichtteil;
        r.summeAnderer += e.anderer;
        // The test keeps a zero or negative denominator out of the division. Starting with 100.0
        // forces floating-point arithmetic; in integers 1/4 would give 0 instead of 25 percent.
        if (e.nenner >= 1) r.anteilSumme += 100.0 * e.zaehler / e.nenner;
        if (e.verwandtschaft == kEhegatte) ++r.ehegatten;
        if (e.verwandtschaft == kLebenspartner) ++r.partner;
    }
    return r;
}

namespace {
// The deceased's facts the computation does not take up as amounts: residence against the
// liability chosen, shares in an undivided estate or a community of property, a prior inheritance.
void TatsachenDesErblassers(const PlausibilitaetEingabe& e, steuercalc::Beitrag& b) {
    // The contradiction requires residence or usual stay in Germany, so the last branch of the
    // choice below can only mean the usual stay alone.
    if (SteuerpflichtWiderspruch(e)) {
        const char* wo = e.wohnsitzInland && e.aufenthaltInland ? "einen Wohnsitz und seinen gewöhnlichen Aufenthalt"
                         : e.wohnsitzInland                     ? "einen Wohnsitz"
                                                                : "seinen gewöhnlichen Aufenthalt";
        b.Hinweis(BlattText::InlaenderBeschraenktBerechnet, wo);
    }
    // An amount counts only with its own community flag set, and at least one such amount must be
    // typed. `teile` is therefore never empty when the hint is given.
    if ((e.erbengemeinschaft && (!e.anteilVermoegen.empty() || !e.anteilSchulden.empty())) ||
        (e.guetergemeinschaft && !e.anteilGesamtgut.empty())) {
        std::string teile;
        auto teil = [&](const char* was, const std::string& betrag) {
            if (!betrag.empty()) teile += (teile.empty() ? "" : ", ") + std::string(was) + " " + betrag;
        };
        if (e.erbengemeinschaft) {
            teil("Anteil am Vermögen der Erbengemeinschaft", e.anteilVermoegen);
            teil("Anteil an ihren Schulden", e.anteilSchulden);
        }
        if (e.guetergemeinschaft) teil("Anteil am Gesamtgut", e.anteilGesamtgut);
        b.Hinweis(BlattText::BeteiligungErblasser, teile);
    }
    if (NacherbfolgeOffen(e)) {
        std::string antrag;
        if (e.antragP6Abs2) {
            // A code below 0 is not looked up, and a code whose name comes back empty is treated
            // the same way: the hint then says that the relationship is not stated.
            const char* verhaeltnis = e.vorVerwandtschaft >= 0 ? erbst::GetVerwandtschaftsName(e.vorVerwandtschaft) : "";
            antrag = *verhaeltnis ? std::string("; Antrag nach § 6 Abs. 2 Satz 2 ErbStG, Verhältnis zum Vorerblasser: ") + verhaeltnis
                                  : std::string("; Antrag nach § 6 Abs. 2 Satz 2 ErbStG ohne Angabe des Verhältnisses zum Vorerblasser");
        }
        b.Hinweis(BlattText::NacherbfolgeDesErblassers,
                  {e.nacherbfolgevermoegen.empty() ? std::string("ohne Betrag") : e.nacherbfolgevermoegen, antrag});
    }
}
}  // namespace

// The checks up to the relationship counts need no main return; those after the early return read
// its entries.
steuercalc::Beitrag Plausibilitaet(const PlausibilitaetEingabe& e) {
    steuercalc::Beitrag b;
    const Zeilenformat fett = Zeilenformat::UeberschriftFett;
    if (e.ohneTodestag) {
        b.Hinweis(BlattText::OhneTodestag, {}, fett);
        // Decided once for the whole run: without a date of death the law in force since 2010
        // is applied in every stage.
        b.Hinweis(BlattText::OhneTodestagRecht2010, {}, fett);
    }
    if (e.neuesRechtAlteFreibetraege) b.Hinweis(BlattText::NeuesRechtAlteFreibetraege, {}, fett);
    if (SchenkungGewaehlt(e)) b.Hinweis(BlattText::SchenkungImErbschaftsmodul, {}, fett);
    // Fractions such as thirds have no exact floating-point value, so a sum within 0.001 of 100
    // passes as complete. Heirs with 1/2 and 1/4 give 75 and lead to the second hint; so does a
    // sum of 0 when no fraction is entered.
    if (e.anteilSumme - 100 > 0.001)
        b.Hinweis(BlattText::AnteileUeber100, {}, fett);
    else if (e.anteilSumme - 100 < -0.001)
        b.Hinweis(BlattText::AnteileUnter100, {}, fett);
    std::string wort;
    // The later tests overwrite the earlier wording, so one hint at most results. Two spouses and
    // one partner are reported as the mixture, not as a repeated spouse.
    if (e.ehegatten >= 2) wort = "mehr als einmal 'Ehegatte'";
    if (e.partner >= 2) wort = "mehr als einmal 'Lebenspartner'";
    if (e.ehegatten >= 1 && e.partner >= 1) wort = "sowohl 'Ehegatte' als auch 'Lebenspartner'";
    if (!wort.empty()) b.Hinweis(BlattText::VerwandtschaftMehrfach, {wort}, fett);

    if (!e.mitHauptvordruck) return b;
    if (e.testament && e.testamentgerichtLeer) b.Hinweis(BlattText::TestamentOhneGericht);
    // If several of the three offices are marked, the hint names just the first in the order
    // executor, curator, administrator.
    if ((e.vollstrecker || e.nachlasspfleger || e.nachlassverwalter) && e.dritterAnschriftLeer)
        b.Hinweis(BlattText::DritterOhneAnschrift, e.vollstrecker      ? "Testamentvollstrecker"
                                                   : e.nachlasspfleger ? "Nachlasspfleger"
                                                                       : "Nachlassverwalter");
    if (e.erbschein && e.erbscheingerichtLeer) b.Hinweis(BlattText::ErbscheinOhneGericht);
    if ((e.erbengemeinschaft || e.guetergemeinschaft) && e.vorerblasser1Leer)
        b.Hinweis(BlattText::VorerblasserOhneAngabe, e.erbengemeinschaft ? "Erbengemeinschaft" : "fortgesetzer Gütergemeinschaft");
    if ((e.vorerbe || e.vorvermaechtnis) && e.vorerblasser2Leer)
        b.Hinweis(BlattText::VorerbeOhneAngabe, e.vorerbe ? "Vorerbe" : "Vorvermächtnisnehmer");
    if (e.schliessfach && e.geldinstitutLeer) b.Hinweis(BlattText::SchliessfachOhneInstitut);
    TatsachenDesErblassers(e, b);
    return b;
}

// Without a stored liability no contradiction is reported; that test must stand before the
// dereference of the optional.
bool SteuerpflichtWiderspruch(const PlausibilitaetEingabe& e) {
    return e.mitHauptvordruck && (e.wohnsitzInland || e.aufenthaltInland) && e.steuerpflicht &&
           *e.steuerpflicht != gespeichert::Steuerpflicht::Unbeschraenkt;
}

bool SchenkungGewaehlt(const PlausibilitaetEingabe& e) { return e.schenkungGewaehlt; }

// Being a prior heir or prior legatee is not enough: either an amount must be typed or the
// application made.
bool NacherbfolgeOffen(const PlausibilitaetEingabe& e) {
    return e.mitHauptvordruck && (e.vorerbe || e.vorvermaechtnis) && (!e.nacherbfolgevermoegen.empty() || e.antragP6Abs2);
}

// The heading is built once and used twice: a copy goes to the hints for each acquirer, and the
// line itself goes to the sheet only if a relationship is entered. Otherwise `weiter` stays false
// and `zeilen` empty.
KopfErgebnis Kopf(const KopfEingabe& e) {
    KopfErgebnis r;
    static const char* kRoemisch[] = {"", "I", "II", "III"};
    const std::string name = e.vorname.empty() ? e.name : e.name + ", " + e.vorname;
    steuercalc::Blattzeile kopf = steuercalc::Textzeile(BlattText::ErwerberKopf, Zeilenformat::UeberschriftFett, std::to_string(e.ordinal));
    // A class outside 0 to 3 falls back to the empty text, which keeps the index within the array.
    kopf.weitere = {name, kRoemisch[e.klasse >= 0 && e.klasse <= 3 ? e.klasse : 0]};
    r.hinweise.push_back(kopf);
    if (e.verwandtschaft < 0) {
        r.Hinweis(BlattText::KeinVerwandtschaftsverhaeltnis);
        return r;
    }
    r.weiter = true;
    r.zeilen.push_back(steuercalc::Textzeile(BlattText::Leer, Zeilenformat::Standard));
    kopf.format = Zeilenformat::Ueberschrift2Fett;
    // Taken before the push, the size is the index of the heading about to be added, here 1 after
    // the blank line. With a quota it is replaced below by 4, the index of the assets heading, so
    // these assignments must stay directly before their pushes.
    r.kopfzeile = r.zeilen.size();
    if (e.zaehler != 0 && e.nenner != 0) {
        kopf.zellen.push_back(steuercalc::Zelle::Wort("Erbanteil: " + std::to_string(e.zaehler) + " / " + std::to_string(e.nenner)));
        r.zeilen.push_back(std::move(kopf));
        r.zeilen.push_back(steuercalc::Textzeile(BlattText::Leer, Zeilenformat::Standard));
        r.zeilen.push_back(
            steuercalc::Zeile(BlattText::ErwerbDurchErbanfall, {steuercalc::Zelle::Nichts()}, Zeilenformat::UeberschriftFett));
        // The estate items are listed under the heading of the assets left.
        r.kopfzeile = r.zeilen.size();
        r.zeilen.push_back(
            steuercalc::Zeile(BlattText::HinterlasseneVermoegenswerte, {steuercalc::Zelle::Nichts()}, Zeilenformat::UeberschriftFett));
    } else {
        r.zeilen.push_back(std::move(kopf));
    }
    return r;
}

// Compares the acquirer's share with his fraction value. For an item of 300000 and a quota of 1/4
// the fraction value is 75000: a share of 60000 goes to list A, one of 90000 to list B, and
// exactly 75000 to neither. The line shows 75000 in all three cases.
PostenErgebnis Posten(const PostenEingabe& e) {
    PostenErgebnis r;
    if (e.nenner == 0) {
        // No heir by fraction: every share goes to the later stages.
        r.liste = PostenErgebnis::Liste::A;
        return r;
    }
    const double q = CTBetrag(e.zaehler * e.wert / e.nenner).dAbRunden(0);
    // A hand-entered share up to the fraction value is favoured in full, even if it also goes to
    // list A below. A share above it gets no favoured amount here.
    if (e.manuell && !e.sonstigerErwerb && q <= e.anteilwert) {
        r.produktiv = true;
        r.beguenstigt = e.anteilwert;
    }
    // An other acquisition is tested first, so it goes to list A even when its share exceeds the
    // fraction value.
    if (e.sonstigerErwerb || e.anteilwert < q)
        r.liste = PostenErgebnis::Liste::A;
    else if (e.anteilwert > q)
        r.liste = PostenErgebnis::Liste::B;
    r.zeile = true;
    r.betrag = q;
    return r;
}

// With parts of 400000 and 100000, a favoured value of 300000 and an item value of 600000, the sum
// of 500000 is cut to 250000; a share of 150000 then yields 62500. A favoured value of 0 means no
// cut, giving 125000.
double LaFoAltTeil(double betriebsteil, double betriebswohnungen, double beguenstigt, double itemWert, double anteilwert) {
    double teil = betriebsteil + betriebswohnungen;
    if (beguenstigt != 0 && itemWert != 0) teil = teil * beguenstigt / itemWert;
    // Must precede the last division; an item without value has no favoured part.
    if (itemWert == 0) return 0;
    return CTBetrag(teil * anteilwert / itemWert).dAbRunden(0);
}

// Unlike `LaFoAltTeil`, the result is not rounded, and an item value of 0 gives the whole share
// instead of 0. A favoured 300000 of 600000 turns a share of 150000 into 75000.
double LaFoHauptvordruckTeil(double beguenstigt, double itemWert, double anteilwert) {
    if (beguenstigt != 0 && itemWert != 0) return beguenstigt * anteilwert / itemWert;
    return anteilwert;
}

}  // namespace quemcalc
