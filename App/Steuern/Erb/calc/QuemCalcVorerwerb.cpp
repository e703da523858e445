// Earlier acquisitions from the same person within ten years (§ 14 ErbStG): the scan of the
// recorded earlier acquisitions of an acquirer, their addition to the acquisition with the
// fictitious tax on them under the present law (Abs. 1 Satz 2) or the tax paid then when higher
// (Satz 3), and the floor of Satz 4: the credit never takes the tax below the tax on the last
// acquisition alone. Satz 3 and 4 came with the ErbStRG: for a last acquisition before 2009
// only the fictitious tax is credited.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ERBVorschenk.h"
#include "QuemCalcLauf.h"
#include "QuemCalcTexte.h"
#include "Vorerwerb.h"
#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"
#include "law/Rechtsperiode.h"

namespace {

// What the scan needs of one earlier acquisition, copied while its record is loaded.
struct Vorerwerb {
    PtDate erwerb;
    double steuerwert, freibetrag, erbStBezahlt, auslERBSt, hausrat, andere, produktiv, produktivStpfl, p19a, korrektur,
        freibetragAusserhalb;
};

std::string Zahl(double v) { return StrmFmt(v, 1, 0); }

}  // namespace

double CQuemCalcLauf::TarifSteuer(double erwerb, int steuerklasse, double* satzOut, double nurSatz) const {
    return steuercalc::TarifSteuer(s, d.m_pWertgrenzen, erwerb, steuerklasse, satzOut, nurSatz);
}

void CQuemCalcLauf::ErmittleVorerwerbe() {
    ERBErben& e = *erbe;
    d.m_nVorerwerbe = 0;
    d.m_nVorerwerbStatus = 0;
    d.m_AusserhalbSteuerwert = 0;
    d.m_VorerwerbP19ASteuerbeg = 0;
    vorerwerb = Vorerwerbswerte{};

    std::vector<Vorerwerb> liste;
    Walk<ERBVorschenk>(alt->m_objSetERBVorschenk, [&](ERBVorschenk& v) {
        auto h = Referenz(v.m_odERBErben);
        if (!h) return;
        const bool eigener = h.get() == erbe || (h->GetObject() && h->GetObject() == e.GetObject());
        if (!eigener) return;
        liste.push_back({v.m_Erwerb, v.m_Steuerwert, v.m_Freibetrag, v.m_ErbStBezahlt, v.m_EnthAuslERBSt, v.m_EnthHausrat, v.m_EnthAndere,
                         v.m_EnthProduktivVerm, v.m_EnthProdVermStpfl, v.m_EnthP19ASteuerbeg, v.m_Korrektur, v.m_FreibetragVorerwerb});
    });
    if (d.HatLesefehler()) return;
    // In the order of their dates, so that the values taken from one acquisition come from the
    // latest one; an acquisition without date comes first.
    std::stable_sort(liste.begin(), liste.end(), [](const Vorerwerb& a, const Vorerwerb& b) { return a.erwerb < b.erwerb; });

    // The ten years reach back to the same day ten years before the taxation date; without a
    // taxation date every earlier acquisition counts.
    const PtDate grenze = s.datum.IsEmpty() ? PtDate() : PtDate(s.datum.GetYear() - 10, s.datum.GetMonth(), s.datum.GetDay());
    auto hinweis = [&](const std::string& text) {
        if (d.m_pVorerwerbHinweise) d.Textzeile(d.m_pVorerwerbHinweise, text, "Standard");
    };
    for (const Vorerwerb& v : liste) {
        // § 14 Abs. 1 Satz 5 ErbStG: an acquisition without a positive value is left out.
        if (v.steuerwert < 0) {
            hinweis("Früherer Erwerb " + (v.erwerb.IsEmpty() ? std::string("ohne Datum") : "vom " + StrmFmt(v.erwerb, 0)) +
                    " mit negativem Steuerwert bleibt unberücksichtigt (§ 14 Abs. 1 Satz 5 ErbStG).");
            continue;
        }
        ++d.m_nVorerwerbe;
        if (v.steuerwert == 0) hinweis(quemcalc::Text(31579));
        if (v.freibetrag == 0 && d.m_nVorerwerbe > 1 && v.erwerb < grenze && v.steuerwert > 0) hinweis(quemcalc::Text(31583));
        if (e.m_bP13Freibetrag)
            hinweis(quemcalc::Text(law::Vor(law::Periode::Ab1996, v.erwerb, law::LeeresDatum::AltesRecht) ? 31585 : 31353));
        const bool innerhalb = v.erwerb.IsEmpty() || v.erwerb > grenze;
        if (innerhalb) {
            d.m_VorerwerbWert += v.steuerwert;
            d.m_VorerwerbSteuer += v.erbStBezahlt;
            d.m_VorerwerbFreibetrag = v.freibetrag;
            vorerwerb.auslERBSt += v.auslERBSt;
            vorerwerb.hausrat += v.hausrat;
            vorerwerb.andere += v.andere;
            // Classes II and III have one limit for all chattels (§ 13 Abs. 1 Nr. 1 Buchstabe c
            // ErbStG): the earlier household goods join the other goods, in the fictitious tax as
            // in the acquisition, where the household goods of the last acquisition are counted
            // the same way.
            if (klasse == 1) {
                d.m_Hausrat += v.hausrat;
                vorerwerb.hausratImErwerb += v.hausrat;
            } else {
                vorerwerb.andere += v.hausrat;
                d.m_AndereGegenstaende += v.hausrat;
                vorerwerb.andereImErwerb += v.hausrat;
            }
            d.m_AndereGegenstaende += v.andere;
            vorerwerb.andereImErwerb += v.andere;
            // Productive assets count with their taxable part only.
            d.m_VorerwerbWert += v.produktivStpfl - v.produktiv;
            d.m_VorerwerbP19ASteuerbeg += v.p19a;
            d.m_nVorerwerbStatus = d.m_nVorerwerbStatus == 0 ? 1 : 2;
            d.m_VorerwerbKorrektur = v.korrektur;
            d.m_VorerwerbFreibetragAusserhalb = v.freibetragAusserhalb;
        } else {
            d.m_AusserhalbSteuerwert += v.steuerwert;
            vorerwerb.ausserhalbAuslERBSt += v.auslERBSt;
            vorerwerb.ausserhalbHausrat += v.hausrat;
            vorerwerb.ausserhalbAndere += v.andere;
            vorerwerb.ausserhalbERBStBezahlt = v.erbStBezahlt;
        }
    }
}

void CQuemCalcLauf::FruehereErwerbe() {
    if (d.m_nVorerwerbe == 0) return;
    d.m_Erwerb += d.m_VorerwerbWert;
    BerechnenFiktiveErbSt();
}

void CQuemCalcLauf::BerechnenFiktiveErbSt() {
    ERBErben& e = *erbe;
    const bool euro = alt->m_BetragInEuro != 0;
    // The allowance of the acquirer now (§ 14 Abs. 1 Satz 2 ErbStG: his personal circumstances
    // at the last acquisition), under limited liability that of § 16 Abs. 2.
    double freibetragJetzt = d.GetFreibetrag(e.m_VerwandVerhaeltnis);
    if ((alt->m_nSteuerpflicht == 2 || alt->m_nSteuerpflicht == 4) && beschraenkt) {
        // § 16 Abs. 2 ErbStG before 25.06.2017; an empty date reads the allowance of 2009.
        if (law::Vor(law::Periode::Ab25_6_2017, s.datum, law::LeeresDatum::AltesRecht))
            freibetragJetzt = Gesetzesbetrag(law::Groesse::P16BeschraenktePflicht, s.datum);
    }

    d.Textzeile(d.m_pDetails, " ", "Standard");
    d.m_pKopfzeileFiktiv = d.m_pDetails ? d.Textzeile(d.m_pDetails, quemcalc::Text(31238), "ÜberschriftFett") : nullptr;
    auto unter = [&](const std::string& text, int zelle, const std::string& wert, const char* format = "Standard") {
        auto* l = new TLineWithFormatter;
        d.m_pLine = l;
        *l << text;
        for (int i = 1; i < zelle; ++i) *l << d.m_strLeer;
        *l << wert;
        l->SetFormatter(d.m_Formate.GetFormat(format));
        if (d.m_pKopfzeileFiktiv)
            d.AppendSubLine(d.m_pKopfzeileFiktiv, l);
        else
            delete l;
    };

    double erwerbF = d.m_VorerwerbWert;
    d.m_FiktiverErwerb = erwerbF;
    unter(quemcalc::Text(31257), 2, Zahl(erwerbF));
    if (d.m_VorerwerbFreibetrag != 0)
        d.Hinweis(
            "Bei Vorschenkungen wird bei der Ermittlung der fiktiven Steuer der damals verbrauchte persönliche Freibetrag abgezogen.");
    if (d.m_VorerwerbFreibetragAusserhalb != 0)
        d.Hinweis(
            "Der außerhalb des 10-Jahreszeitraums verbrauchte Freibetrag wird bei der Ermittlung der fiktiven Steuer vom Freibetrag "
            "der Vorschenkung abgezogen.");
    // § 13 Abs. 1 Nr. 1 ErbStG with the limits of the last acquisition, the same as for the
    // acquisition itself.
    if (vorerwerb.hausrat != 0 && klasse == 1) {
        vorerwerb.hausrat = std::min(vorerwerb.hausrat, HausratGrenze());
        erwerbF -= vorerwerb.hausrat;
        unter(quemcalc::Text(31298), 2, Zahl(-vorerwerb.hausrat));
    }
    if (vorerwerb.andere != 0 || (vorerwerb.hausrat != 0 && klasse != 1)) {
        vorerwerb.andere = std::min(vorerwerb.andere, AndereGrenze());
        erwerbF -= vorerwerb.andere;
        unter(quemcalc::Text(31300), 2, Zahl(-vorerwerb.andere));
    }
    // At most the allowance used then, never more than the allowance now.
    const double p = std::max(0.0, std::min({d.m_VorerwerbFreibetrag - d.m_VorerwerbFreibetragAusserhalb, freibetragJetzt, erwerbF}));
    erwerbF -= p;
    unter(quemcalc::Text(31250), 2, Zahl(-p));
    if (erwerbF < 0) erwerbF = 0;
    unter(quemcalc::Text(31240), 2, Zahl(erwerbF), "OberstrichS3");
    erwerbF = CTBetrag(erwerbF / 100).dAbRunden(0) * 100;
    d.m_FiktiverErwerb = erwerbF;
    unter(std::string(quemcalc::Text(31337)) + (euro ? " Euro" : " DM"), 2, Zahl(erwerbF));

    // Without the published rates the fictitious tax is not guessed: only the tax paid then is
    // credited.
    const bool ohneTarif = !erbst::TarifFehler().empty();
    double satz = 0;
    double steuerF = ohneTarif ? 0.0 : TarifSteuer(erwerbF, klasse, &satz);
    if (ohneTarif)
        d.Hinweis(
            "Die fiktive Steuer auf frühere Erwerbe (§ 14 ErbStG) kann nicht berechnet werden, da veröffentlichte Steuersätze "
            "fehlen; angerechnet wird nur die damals entrichtete Steuer.");
    else
        unter(quemcalc::Text(31242), 1, Zahl(satz) + " %");

    // § 19a ErbStG before 2002-08-01: the relief for productive assets in the earlier acquisitions.
    if (d.m_bProduktiv && d.m_VorerwerbP19ASteuerbeg != 0 &&
        law::Vor(law::Periode::Entlastung2002, s.datum, law::LeeresDatum::NeuesRecht) && (klasse == 2 || klasse == 3) && !ohneTarif) {
        unter(std::string("vorläufige ") + quemcalc::Text(31244), 2, Zahl(steuerF));
        const double basis = erwerbF + p;
        const double q = basis != 0 ? std::clamp(d.m_VorerwerbP19ASteuerbeg / basis, 0.0, 1.0) : 0.0;
        double satzI = 0;
        TarifSteuer(erwerbF, 1, &satzI);
        const double entlastung = CQuemCalcDocument::TAufrunden(q * steuerF - satzI * erwerbF / 100 * q);
        steuerF -= entlastung;
        unter("fiktiver Entlastungsbetrag", 2, Zahl(-entlastung));
    }
    if (!ohneTarif) unter(quemcalc::Text(31244), 2, Zahl(steuerF));
    if (d.m_nVorerwerbStatus == 1 && d.m_AusserhalbSteuerwert != 0) {
        unter(std::string(quemcalc::Text(31246)) + " - außerhalb ", 2, Zahl(vorerwerb.ausserhalbERBStBezahlt));
        vorerwerb.auslERBSt += vorerwerb.ausserhalbAuslERBSt;
    }
    if (vorerwerb.auslERBSt != 0) {
        unter(quemcalc::Text(31296), 2, Zahl(-vorerwerb.auslERBSt));
        steuerF = std::max(0.0, steuerF - vorerwerb.auslERBSt);
    }
    // § 14 Abs. 1 Satz 3 ErbStG: the tax paid then when it is higher. Before the ErbStRG the law
    // credited the fictitious tax of Satz 2 only; the law of the last acquisition's date decides
    // (§ 37 Abs. 1 ErbStG), or the 2009 law chosen for a death in 2007 or 2008 (Art. 3 ErbStRG).
    unter(quemcalc::Text(31246), 2, Zahl(d.m_VorerwerbSteuer));
    if (optionsrecht || ohneTarif) {
        if (steuerF > d.m_VorerwerbSteuer) d.m_VorerwerbSteuer = steuerF;
    } else {
        if (d.m_VorerwerbSteuer > steuerF)
            d.Hinweis(
                "Für Erwerbe vor dem 01.01.2009 wird nur die fiktive Steuer auf die früheren Erwerbe abgezogen, nicht die höhere "
                "damals entrichtete Steuer (§ 14 Abs. 1 Satz 2 ErbStG in der bis 31.12.2008 geltenden Fassung).");
        d.m_VorerwerbSteuer = steuerF;
    }
    if (d.m_VorerwerbKorrektur != 0) {
        unter("Verbliebene Korrektur bei Überprogression", 2, Zahl(d.m_VorerwerbKorrektur));
        d.m_VorerwerbSteuer += d.m_VorerwerbKorrektur;
    }
    if (d.m_pDetails) {
        d.Betragszeile(d.m_pDetails, quemcalc::Text(31262), 2, d.m_VorerwerbSteuer, "ÜberschriftFett");
        d.Textzeile(d.m_pDetails, " ", "Standard");
    }
}

void CQuemCalcLauf::MindeststeuerLetzterErwerb() {
    ERBErben& e = *erbe;
    steuercalc::MindeststeuerEingabe in;
    in.stichtag = s;
    in.wertgrenzen = d.m_pWertgrenzen;
    in.optionsrecht = optionsrecht;
    in.vorerwerbe = d.m_nVorerwerbe;
    in.vorerwerbSteuer = d.m_VorerwerbSteuer;
    in.steuer = steuer;
    in.klasse = klasse;
    in.hausrat = hausratVorFreibetrag;
    in.andere = andereVorFreibetrag;
    in.hausratVorerwerb = vorerwerb.hausratImErwerb;
    in.andereVorerwerb = vorerwerb.andereImErwerb;
    in.hausratGrenze = HausratGrenze();
    in.andereGrenze = AndereGrenze();
    in.erwerbInsgesamt = erwerbInsgesamt;
    in.vorerwerbWert = d.m_VorerwerbWert;
    in.freibetrag = freibetragVoll;
    if (e.m_Versorgungsfreibetrag != 0 && !(alt->m_nSteuerpflicht != 1 && beschraenkt))
        in.versorgungsfreibetrag = e.m_Versorgungsfreibetrag;
    in.auslandsvermoegen = (alt->m_nSteuerpflicht == 1 || !beschraenkt) ? e.m_AuslVermoegenSteuerwert : 0.0;
    in.waehrung = d.m_strWaehrung.Str();
    const steuercalc::MindeststeuerErgebnis r = steuercalc::MindeststeuerLetzterErwerb(in);
    d.Zeige(r);
    d.m_VorerwerbSteuer = r.vorerwerbSteuer;
}
