// Stages of § 14 ErbStG (see Vorerwerb.h).
#include "Vorerwerb.h"

#include <algorithm>
#include <cmath>

#include "Tarifstufe.h"
#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"
#include "law/Rechtsperiode.h"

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

VorerwerbErgebnis Vorerwerbe(const VorerwerbEingabe& e) {
    VorerwerbErgebnis r;
    std::vector<FruehererErwerb> liste = e.erwerbe;
    // In the order of their dates, so that the values taken from one acquisition come from the
    // latest one; an acquisition without date comes first.
    std::stable_sort(liste.begin(), liste.end(), [](const FruehererErwerb& a, const FruehererErwerb& b) { return a.datum < b.datum; });
    // The ten years reach back to the same day ten years before the taxation date; without a
    // taxation date every earlier acquisition counts.
    const PtDate grenze = e.stichtag.IsEmpty() ? PtDate() : PtDate(e.stichtag.GetYear() - 10, e.stichtag.GetMonth(), e.stichtag.GetDay());
    for (const FruehererErwerb& v : liste) {
        // § 14 Abs. 1 Satz 5 ErbStG: an acquisition without a positive value is left out.
        if (v.steuerwert < 0) {
            if (v.datum.IsEmpty())
                r.Hinweis(BlattText::NegativerVorerwerbOhneDatum);
            else
                r.Hinweis(BlattText::NegativerVorerwerb, StrmFmt(v.datum, 0));
            continue;
        }
        ++r.anzahl;
        if (v.steuerwert == 0) r.Hinweis(BlattText::SteuerwertVorschenkungFehlt);
        const bool innerhalb = v.datum.IsEmpty() || v.datum > grenze;
        // The allowance used then is deducted in the fictitious tax of the acquisitions within
        // the ten years only (§ 14 Abs. 1 Satz 2 ErbStG): there its absence matters.
        if (v.freibetrag == 0 && innerhalb && v.steuerwert > 0) r.Hinweis(BlattText::FreibetragVorschenkungFehlt);
        if (e.p13aFreibetrag)
            r.Hinweis(law::Vor(law::Periode::Ab1996, v.datum, law::LeeresDatum::AltesRecht) ? BlattText::P13aNurAb1996
                                                                                            : BlattText::P13aBereitsInAnspruch);
        if (innerhalb) {
            r.wert += v.steuerwert;
            r.steuer += v.steuerBezahlt;
            r.freibetrag = v.freibetrag;
            r.auslSteuer += v.auslSteuer;
            r.hausrat += v.hausrat;
            r.andere += v.andere;
            // Classes II and III have one limit for all chattels (§ 13 Abs. 1 Nr. 1 Buchstabe c
            // ErbStG): the earlier household goods join the other goods, in the fictitious tax as
            // in the acquisition, where the household goods of the last acquisition are counted
            // the same way.
            if (e.klasse == 1) {
                r.hausratImErwerb += v.hausrat;
            } else {
                r.andere += v.hausrat;
                r.andereImErwerb += v.hausrat;
            }
            r.andereImErwerb += v.andere;
            // Productive assets count with their taxable part only.
            r.wert += v.produktivStpfl - v.produktiv;
            r.p19a += v.p19a;
            r.status = r.status == 0 ? 1 : 2;
            r.korrektur = v.korrektur;
            r.freibetragAusserhalb = v.freibetragAusserhalb;
        } else {
            r.ausserhalbSteuerwert += v.steuerwert;
            r.ausserhalbAuslSteuer += v.auslSteuer;
            r.ausserhalbHausrat += v.hausrat;
            r.ausserhalbAndere += v.andere;
            r.ausserhalbSteuerBezahlt += v.steuerBezahlt;
        }
    }
    return r;
}

FiktiveSteuerErgebnis FiktiveSteuer(const FiktiveSteuerEingabe& e) {
    FiktiveSteuerErgebnis r;
    const VorerwerbErgebnis& v = e.vorerwerb;
    Blattzeile kopf = Textzeile(BlattText::FiktiveSteuerTitel, Zeilenformat::UeberschriftFett);
    auto unter = [&](BlattText text, int zelle, Zelle wert, Zeilenformat f = Zeilenformat::Standard, std::string argument = {}) {
        std::vector<Zelle> zellen(static_cast<size_t>(zelle - 1));
        zellen.push_back(std::move(wert));
        kopf.unter.push_back(Zeile(text, std::move(zellen), f, std::move(argument)));
    };

    double erwerb = v.wert;
    unter(BlattText::FruehereErwerbeP14, 2, Zelle::Geld(erwerb));
    if (v.freibetrag != 0) r.Hinweis(BlattText::VorschenkungFreibetrag);
    if (v.freibetragAusserhalb != 0) r.Hinweis(BlattText::AusserhalbFreibetrag);
    // § 13 Abs. 1 Nr. 1 ErbStG with the limits of the last acquisition, the same as for the
    // acquisition itself.
    double hausrat = v.hausrat, andere = v.andere;
    if (hausrat != 0 && e.klasse == 1) {
        hausrat = std::min(hausrat, e.hausratGrenze);
        erwerb -= hausrat;
        unter(BlattText::FreibetragHausrat, 2, Zelle::Geld(-hausrat));
    }
    if (andere != 0 || (hausrat != 0 && e.klasse != 1)) {
        andere = std::min(andere, e.andereGrenze);
        erwerb -= andere;
        unter(BlattText::FreibetragAndereGegenstaende, 2, Zelle::Geld(-andere));
    }
    // At most the allowance used then, never more than the allowance now.
    const double p = std::max(0.0, std::min({v.freibetrag - v.freibetragAusserhalb, e.freibetragJetzt, erwerb}));
    erwerb -= p;
    unter(BlattText::FreibetragMaxVorerwerb, 2, Zelle::Geld(-p));
    if (erwerb < 0) erwerb = 0;
    unter(BlattText::FiktiverStpflErwerb, 2, Zelle::Geld(erwerb), Zeilenformat::OberstrichS3);
    // § 10 Abs. 1 Satz 6 ErbStG: rounded down to full hundreds.
    erwerb = CTBetrag(erwerb / 100).dAbRunden(0) * 100;
    r.fiktiverErwerb = erwerb;
    unter(BlattText::GerundetAuf100, 2, Zelle::Geld(erwerb), Zeilenformat::Standard, e.waehrung);

    // Without the published rates the fictitious tax is not guessed: only the tax paid then is
    // credited.
    const bool ohneTarif = !erbst::TarifFehler().empty();
    double satz = 0;
    double steuer = ohneTarif ? 0.0 : TarifSteuer(e.stichtag, e.wertgrenzen, erwerb, e.klasse, &satz);
    if (ohneTarif)
        r.Hinweis(BlattText::FiktiveSteuerOhneTarif);
    else
        unter(BlattText::FiktiverSteuersatz, 1, Zelle::Prozent(satz, 0));

    // § 19a ErbStG before 2002-08-01: the relief for productive assets in the earlier acquisitions.
    if (e.produktiv && v.p19a != 0 && law::Vor(law::Periode::Entlastung2002, e.stichtag.datum, law::LeeresDatum::NeuesRecht) &&
        (e.klasse == 2 || e.klasse == 3) && !ohneTarif) {
        unter(BlattText::VorlaeufigeFiktiveErbSt, 2, Zelle::Geld(steuer));
        const double basis = erwerb + p;
        const double q = basis != 0 ? std::clamp(v.p19a / basis, 0.0, 1.0) : 0.0;
        double satzI = 0;
        TarifSteuer(e.stichtag, e.wertgrenzen, erwerb, 1, &satzI);
        const double entlastung = CTBetrag(q * steuer - satzI * erwerb / 100 * q).dAufRunden(0);
        steuer -= entlastung;
        unter(BlattText::FiktiverEntlastungsbetrag, 2, Zelle::Geld(-entlastung));
    }
    if (!ohneTarif) unter(BlattText::FiktiveErbSt, 2, Zelle::Geld(steuer));
    double ausl = v.auslSteuer;
    if (v.status == 1 && v.ausserhalbSteuerwert != 0) {
        unter(BlattText::VormalsEntrichteteAusserhalb, 2, Zelle::Geld(v.ausserhalbSteuerBezahlt));
        ausl += v.ausserhalbAuslSteuer;
    }
    if (ausl != 0) {
        unter(BlattText::AnrechenbareAuslErbSt, 2, Zelle::Geld(-ausl));
        steuer = std::max(0.0, steuer - ausl);
    }
    r.fiktiveSteuer = steuer;
    // § 14 Abs. 1 Satz 3 ErbStG: the tax paid then when it is higher. Before the ErbStRG the law
    // credited the fictitious tax of Satz 2 only; the law of the last acquisition's date decides
    // (§ 37 Abs. 1 ErbStG), or the 2009 law chosen for a death in 2007 or 2008 (Art. 3 ErbStRG).
    unter(BlattText::VormalsEntrichteteSchenkSt, 2, Zelle::Geld(v.steuer));
    double anrechenbar = v.steuer;
    if (e.optionsrecht || ohneTarif) {
        if (steuer > anrechenbar) anrechenbar = steuer;
    } else {
        if (anrechenbar > steuer) r.Hinweis(BlattText::NurFiktiveSteuerVor2009);
        anrechenbar = steuer;
    }
    if (v.korrektur != 0) {
        unter(BlattText::KorrekturUeberprogression, 2, Zelle::Geld(v.korrektur));
        anrechenbar += v.korrektur;
    }
    r.vorerwerbSteuer = anrechenbar;
    r.zeilen.push_back(Textzeile(BlattText::Leer, Zeilenformat::Standard));
    r.zeilen.push_back(std::move(kopf));
    r.zeilen.push_back(Betragszeile(BlattText::AnrechenbareSchenkSt, 2, r.vorerwerbSteuer, Zeilenformat::UeberschriftFett));
    r.zeilen.push_back(Textzeile(BlattText::Leer, Zeilenformat::Standard));
    return r;
}

}  // namespace steuercalc
