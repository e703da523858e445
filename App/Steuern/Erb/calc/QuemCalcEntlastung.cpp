// The relief sequence of an acquirer (the order of §§ 13 Abs. 1 Nr. 4b/4c, 13a-13d, 14 ErbStG
// by the law in force) and the tariff limitation of § 19a ErbStG. The business-asset reliefs are
// in QuemCalcProduktivvermoegen.cpp (older law) and QuemCalcVerschonung.cpp (2009 law), the
// check of their preconditions in QuemCalcEntlastungspruefung.cpp.
#include <algorithm>
#include <cmath>

#include "QuemCalcLauf.h"
#include "QuemCalcTexte.h"
#include "QuemCalcZeilen.h"

using quemcalc::Betrag;

void CQuemCalcLauf::Entlastungen() {
    ERBErben& e = *erbe;
    d.m_Erwerb += d.m_Vermoegenswerte;
    if (e.m_bFreibetrag != 0) d.Hinweis(std::string(quemcalc::Text(31351)) + Betrag(e.m_FreibetragZugerechnet));
    ErmittleVorerwerbe();
    // The annex filled in by hand is named by the date alone, whatever the option word says.
    if (!s.datum.IsEmpty() && s.datum < PtDate(2009, 1, 1) && e.m_P13abManuelleErfassung != 0)
        d.Hinweis("Die 'Anlage Steuerentlastungen §§ 13a, 19a ErbStG' wurde manuell erfaßt.");

    // Let land (§ 13c a.F. / § 13d ErbStG) and the family home (§ 13 Abs. 1 Nr. 4b/4c) exist
    // under the 2009 law only.
    if (optionsrecht) SteuerbefreiungenGrundbesitz();

    if (e.m_bVerzichtP13aP19a != 0) {
        d.Hinweis("§§ 13a, 19a ErbStG werden nicht in Anspruch genommen");
    } else if (optionsrecht) {
        // § 13a Abs. 9 ErbStG (advance deduction) from the July-2016 law on; later form versions
        // keep it.
        if (version7_2016) GetVorwegabschlag();
        GetVerschonungsabschlag();
        GetBegrenzterSchuldenabzug();
    } else {
        GetSteuerentlastungP13A();
    }
    // § 10 Abs. 6 ErbStG limits the debts of favoured assets only where a relief is granted: with
    // the relief waived or nothing favoured left they stay deductible in full with the estate
    // liabilities, instead of dropping out of the acquisition altogether.
    if (optionsrecht && (e.m_bVerzichtP13aP19a != 0 || e.m_ProduktivVermoegen == 0))
        e.m_SummeP13aSchuldenBV2009 = e.m_SummeP13aSchuldenBBW20 = e.m_SummeP13aKapSchulden = 0;

    FruehereErwerbe();
}

double CQuemCalcLauf::SatzMitHaerteausgleich(double betrag, int k) const {
    double satz = d.GetSteuersatz(betrag, k);
    if (betrag > 0 && d.Haerteausgleich(betrag, k)) {
        const int band = d.GetWertgrenze(betrag);
        if (band >= 1 && d.m_pWertgrenzen) {
            // § 19 Abs. 3 ErbStG: the tax at the band's lower limit plus half (above 30 %:
            // three quarters) of the excess, as an effective rate.
            const double satzGrenze = erbst::GetSteuersatzBand(s, band - 1, k);
            const double grenze = erbst::AusTabellenwaehrung(s, d.m_pWertgrenzen, d.m_pWertgrenzen->tausend[band - 1] * 1000);
            const double anteil = satz > 30 ? 75 : 50;
            satz = (satzGrenze * grenze / 100 + anteil * (betrag - grenze) / 100) * 100 / betrag;
        }
    }
    return std::isfinite(satz) ? satz : 0.0;
}

// § 19a ErbStG: an acquirer of class II or III is relieved of the part of the tax on favoured
// productive assets that exceeds the class-I tax on them (from 2004 to 2008 of 88 % of it).
void CQuemCalcLauf::Tarifbegrenzung19a() {
    ERBErben& e = *erbe;
    if (produktivQuote == 0 || (klasse != 2 && klasse != 3) || e.m_bVerzichtP13aP19a != 0) return;
    // Without favoured assets there is nothing to relieve, also when the ratio fell back to 1
    // for an acquisition of 0.
    if (e.m_ProduktivVermoegen <= 0 && d.m_VorerwerbP19ASteuerbeg <= 0) return;
    if (d.m_nVerwaltungsquote != 0) d.m_nVerwaltungsquote = 2;
    // The relief compares the tax of two classes; without the published rates it cannot be
    // worked out and is not guessed.
    if (!erbst::TarifFehler().empty()) {
        d.Hinweis(
            "Die Tarifbegrenzung nach § 19a ErbStG kann nicht berechnet werden, da veröffentlichte Steuersätze fehlen; sie "
            "wurde nicht abgezogen.");
        return;
    }
    auto prozent = [](double v, int stellen) { return StrmFmt(v, 1, stellen) + " %"; };
    const std::string quote = prozent(produktivQuote * 100, 2);
    TDataList* blatt = d.m_pBerechnung;
    using quemcalc::ListenZeile;

    ListenZeile(d, blatt, " ", {}, "Standard");
    ListenZeile(d, blatt, quemcalc::Text(31331), {quote}, "Standard");

    const double satzI = SatzMitHaerteausgleich(d.m_Erwerb, 1);
    const double steuerI = satzI * d.m_Erwerb / 100;
    const bool alteForm = !s.datum.IsEmpty() && s.datum < PtDate(2002, 8, 1);
    double entlastung = 0;
    if (alteForm) {
        const double teilII = steuer * produktivQuote;
        const double teilI = steuerI * produktivQuote;
        ListenZeile(d, blatt, quemcalc::Text(31333), {"", Betrag(teilII)}, "Standard");
        ListenZeile(d, blatt, quemcalc::Text(31335), {"", Betrag(-teilI)}, "Standard");
        entlastung = CQuemCalcDocument::TAufrunden(teilII - teilI);
    } else {
        // § 19a Abs. 5 ErbStG: the relief is lost on a breach of the holding rules within five
        // years, within seven under the optional full relief (§ 13a Abs. 8/10 ErbStG); the law
        // before 2009 held five years, as for § 13a.
        const int frist = (optionsrecht && e.m_P13abOptionsverschonung != 0) ? 7 : 5;
        if (e.m_P13abVeraeussert != 0 && d.GetZeitraum(e.m_P13abVeraeussertDatum) < frist) {
            d.Hinweis("Bei Veräußerung innerhalb " + std::to_string(frist) +
                      " Jahren geht der Entlastungsbetrag (Tarifbegrenzung fuer Produktivvermögen (P 19a ErbStG)) voll "
                      "verloren.");
            entlastung = 0;
        } else {
            d.m_VorerwerbSteuer = std::min(d.m_VorerwerbSteuer, steuer);
            if (d.m_VorerwerbSteuer != 0) {
                ListenZeile(d, blatt, quemcalc::Text(31262), {"", Betrag(-d.m_VorerwerbSteuer)}, "Standard");
                ListenZeile(d, blatt, quemcalc::Text(31339), {"", Betrag(steuer - d.m_VorerwerbSteuer)}, "Standard");
            }
            entlastung = CQuemCalcDocument::TAufrunden((steuer - d.m_VorerwerbSteuer) * produktivQuote);
            const bool ganz = produktivQuote * 100 >= 100;
            ListenZeile(d, blatt, std::string(quemcalc::Text(ganz ? 31343 : 31341)) + " (Stkl. II / III)", {quote, "", Betrag(entlastung)},
                        "Standard");
            ListenZeile(d, blatt, std::string(quemcalc::Text(31343)) + " (Stkl. I)", {prozent(satzI, 0), Betrag(steuerI)}, "Standard");
            double fiktiv = 0;
            if (d.m_FiktiverErwerb != 0) fiktiv = d.GetSteuersatz(d.m_FiktiverErwerb, 1) * d.m_FiktiverErwerb / 100;
            if (fiktiv != 0) {
                ListenZeile(d, blatt, quemcalc::Text(31345), {"", Betrag(-fiktiv)}, "Standard");
                ListenZeile(d, blatt, "ergibt", {"", Betrag(steuerI - fiktiv)}, "OberstrichS3");
            }
            const double teilI = (steuerI - fiktiv) * produktivQuote;
            ListenZeile(d, blatt, std::string(quemcalc::Text(31339)) + " (Stkl. II / III)", {quote, Betrag(teilI)}, "Standard");
            entlastung -= teilI;
            ListenZeile(d, blatt, std::string(quemcalc::Text(ganz ? 31339 : 31341)) + " (Stkl. I)", {"", "", Betrag(-teilI)}, "Standard");
            const bool ab2004 = s.datum.IsEmpty() || s.datum > PtDate(2003, 12, 31);
            if (ab2004) {
                ListenZeile(d, blatt, quemcalc::Text(31270), {"", "", Betrag(entlastung)}, "Standard");
                // § 19a Abs. 4 Satz 3 ErbStG a.F. (2004-2008): 88 % of the difference.
                if (!s.datum.IsEmpty() && s.datum < PtDate(2009, 1, 1) && s.optionRecht2009 == 0) {
                    entlastung = CQuemCalcDocument::TAufrunden(entlastung * 0.88);
                    ListenZeile(d, blatt, "davon 88 v.H.", {"", "", Betrag(entlastung)}, "Standard");
                }
            }
        }
    }
    // A relief never raises the tax and never exceeds it.
    if (!std::isfinite(entlastung)) entlastung = 0;
    entlastung = std::max(0.0, std::min(entlastung, steuer));
    d.m_P19aEntlastung = entlastung;
    steuer -= entlastung;
    ListenZeile(d, blatt, quemcalc::Text(31270), quemcalc::InZelle(4, -entlastung), "ÜberschriftFett");
}
