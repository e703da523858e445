// The relief for favoured business assets of the 2009 and 2016 law for one acquirer: the advance
// deduction for family businesses (§ 13a Abs. 9 ErbStG), the relief deduction of 85 % or, on
// option, 100 % (§ 13a Abs. 1 and 10, § 13b Abs. 4 a.F.) with its melting above 26 million
// euro (§ 13c ErbStG), the deduction amount of 150.000 euro with its halving (§ 13a Abs. 2), the
// loss on a sale within the holding period (§ 13a Abs. 6), and the limited deduction of the
// debts related to the favoured assets (§ 10 Abs. 6 ErbStG).
#include <algorithm>
#include <cmath>

#include "QuemCalcLauf.h"
#include "QuemCalcTexte.h"
#include "QuemCalcZeilen.h"
#include "dervint/StrmFmt.h"
#include "mfc/Trace.h"

using quemcalc::Betrag;
using quemcalc::DetailZeile;
using quemcalc::InZelle;
using quemcalc::UnterZeile;

namespace {
constexpr double kSchwellenwert = 26000000;  // § 13a Abs. 1 Satz 1 ErbStG
constexpr double kSchritt = 750000;          // § 13c Abs. 1 Satz 1 ErbStG
constexpr double kOptionGrenze = 90000000;   // § 13c Abs. 1 Satz 2 ErbStG

std::string Satztext(double rate) { return StrmFmt(rate * 100, 0, 0) + "%"; }
}  // namespace

void CQuemCalcLauf::GetVorwegabschlag() {
    ERBErben& e = *erbe;
    if (!(d.m_Vorwegabschlag > 0)) return;
    if (!(produktiv + e.m_P13abSchwellenwertWert < kSchwellenwert || e.m_P13cAbschmelzung != 0)) return;
    DetailZeile(d, " ", {}, "Standard");
    if (TLineWithFormatter* k = DetailZeile(d, "Vorwegabschlag nach §13a Abs.9 ErbStG", {}, "ÜberschriftFett")) d.m_pKopfzeile = k;
    UnterZeile(d, "Betriebsvermögen", InZelle(3, d.m_BVBeguenstigt + d.m_Vorwegabschlag));
    d.m_Erwerb -= d.m_Vorwegabschlag;
    DetailZeile(d, "Vorwegabschlag", InZelle(4, -d.m_Vorwegabschlag), "ÜberschriftFett");
}

void CQuemCalcLauf::GetVerschonungsabschlag() {
    ERBErben& e = *erbe;
    double pv = produktiv;
    if (pv == 0) return;
    DetailZeile(d, " ", {}, "Standard");
    if (TLineWithFormatter* k = DetailZeile(d, "Verschonungsabschlag", {}, "ÜberschriftFett")) d.m_pKopfzeile = k;
    UnterZeile(d, "Betriebsvermögen", InZelle(3, d.m_BVBeguenstigt));
    if (e.m_bVerzichtLaFo != 0) {
        pv -= d.m_LaFoBeguenstigt;
        d.Hinweis(quemcalc::Text(31347));
    } else {
        UnterZeile(d, "Land- und forstwirtschaftliches Vermögen", InZelle(3, d.m_LaFoBeguenstigt));
    }
    if (e.m_bVerzichtKapital != 0) {
        pv -= d.m_KapGBeguenstigt;
        d.Hinweis(quemcalc::Text(31349));
    } else {
        UnterZeile(d, "Anteile an Kapitalgesellschaften", InZelle(3, d.m_KapGBeguenstigt));
    }
    produktiv = pv;
    if (pv <= 0) {
        produktiv = 0;
        return;
    }
    const int jahre = d.GetZeitraum(e.m_P13abVeraeussertDatum);
    const bool option = e.m_P13abOptionsverschonung != 0;

    // § 13c ErbStG (acquisitions after 30.6.2016): above 26 million euro the relief melts by one
    // point for every full 750.000 euro, on application only; from 90 million euro the optional
    // relief is not granted at all.
    double abschmelzung = 0;
    const double schwelle = e.m_P13abSchwellenwertWert + pv;
    if (version7_2016 && schwelle > kSchwellenwert) {
        const double punkte = CQuemCalcDocument::TAbrunden((schwelle - kSchwellenwert) / kSchritt);
        TraceInformation("Schwellenwert des begünstigten Vermögens überschritten - Abschmelzung: {0}%", StrmFmt(punkte, 0, 1));
        abschmelzung = punkte / 100;
        if (abschmelzung > 0.85 || (option && schwelle >= kOptionGrenze)) {
            d.Hinweis(quemcalc::Text(31227));
            return;
        }
        if (e.m_P13cAbschmelzung == 0) {
            TraceInformation("Abschmelzung nach §13c wurde nicht beantragt!");
            // Without the application there is no relief at all above 26 million (§ 13a Abs. 1
            // Satz 1 ErbStG); the sheet says why.
            d.Hinweis(
                "Das begünstigte Vermögen übersteigt 26 Millionen Euro. Ohne Antrag auf Abschmelzung nach § 13c ErbStG wird "
                "kein Verschonungsabschlag gewährt.");
            return;
        }
    }

    if (option) {
        if (d.m_JungesVerwaltungsvermoegen != 0) {
            pv = std::max(0.0, pv - d.m_JungesVerwaltungsvermoegen);
            UnterZeile(d, "Junges Verwaltungsvermögen", InZelle(3, -d.m_JungesVerwaltungsvermoegen));
        }
        const double rate = 1 - std::min(1.0, abschmelzung);
        d.m_Optionsverschonungsabschlag = CQuemCalcDocument::TAufrunden(pv * rate);
        if (e.m_P13abVeraeussert != 0 && jahre < 7) {
            d.Hinweis(
                "Bei der Optionsverschonung nach §13a Abs. 8 ErbStG entfällt die Verschonung nach Maßgabe der §§13a Abs. 5 und "
                "Abs. 8 ErbStG mit Wirkung für die Vergangenheit, wenn das begünstigte Vermögen");
            d.Hinweis(
                "innerhalb der Behaltensfrist (sieben Jahre) veräußert oder nicht mehr selbst bewirtschaftet wird oder "
                "Überentnahmen getätigt wurden und Rückausnahmetatbestände nicht greifen.");
            d.Hinweis(
                "Mit diesem Programmstand kann die Berechnung der Nachversteuerung in Fällen der (teilweißen) Veräußerung oder "
                "Aufgabe des begünstigten Vermögens innerhalb der Behaltensfrist noch nicht durchgeführt werden.");
            UnterZeile(d, "ursprünglicher Verschonungsabschlag " + Satztext(rate), InZelle(2, d.m_Optionsverschonungsabschlag));
            const double kuerzung = CQuemCalcDocument::TAbrunden((7 - jahre) * d.m_Optionsverschonungsabschlag / 7);
            UnterZeile(d, "anteilige Kürzung wg. Verkauf", InZelle(2, -kuerzung));
            d.m_Optionsverschonungsabschlag -= kuerzung;
        }
        d.m_Erwerb -= d.m_Optionsverschonungsabschlag;
        UnterZeile(d, "Summe des begünstigten Vermögens", InZelle(3, pv), "OberstrichS4");
        DetailZeile(d, "Verschonungsabschlag " + Satztext(rate), InZelle(4, -d.m_Optionsverschonungsabschlag), "ÜberschriftFett");
    } else {
        // Estate division (§ 13a Abs. 3 ErbStG a.F., § 13a Abs. 5 n.F.): favoured assets received
        // count as far as assets were given for them; favoured assets given away do not count.
        if (e.m_SummeP13abErhalten != 0) {
            UnterZeile(d, "Zwischensumme", InZelle(3, pv), "OberstrichS4");
            if (e.m_SummeP13abErhalten > e.m_SummeP13abHingegeben) {
                UnterZeile(d, "Aus Nachlassteilung begünstigtes erhaltenes Vermögen", InZelle(2, e.m_SummeP13abErhalten));
                UnterZeile(d, "Berücksichtigung in Höhe d. hingegebenen Vermögensgegenstände", InZelle(3, e.m_SummeP13abHingegeben));
            } else {
                UnterZeile(d, "Aus Nachlassteilung begünstigtes erhaltenes Vermögen", InZelle(3, e.m_SummeP13abErhalten));
            }
            pv += e.m_SummeP13abHingegeben;
        }
        if (e.m_SummeP13abHingegebenBeguenstigt != 0) {
            UnterZeile(d, "Hingegebenes begünstigtes Vermögen bei Nachlassteilung", InZelle(3, -e.m_SummeP13abHingegebenBeguenstigt));
            pv -= e.m_SummeP13abHingegebenBeguenstigt;
        }
        pv -= d.m_JungesVerwaltungsvermoegen;
        if (d.m_JungesVerwaltungsvermoegen != 0) UnterZeile(d, "Junges Verwaltungsvermögen", InZelle(3, -d.m_JungesVerwaltungsvermoegen));
        // Nothing favoured is left when more was given away than held: no negative relief.
        if (pv < 0) pv = 0;
        UnterZeile(d, "Summe des begünstigten Vermögens", InZelle(3, pv), "OberstrichS4");
        const double rate = 0.85 - std::min(0.85, abschmelzung);
        d.m_Verschonungsabschlag = CQuemCalcDocument::TAufrunden(rate * pv);

        // § 13a Abs. 2 Satz 3 ErbStG: once within ten years. The years are counted to the sale
        // date, so that without one the deduction amount already claimed is always refused.
        bool abzug = true;
        if (e.m_P13abAbzugsbetrag != 0 && jahre < 10) {
            abzug = false;
            d.m_Abzugsbetrag = 0;
            d.Hinweis("Der Abzugsbetrag nach §13a Abs. 2 ErbStG kann nur einmal innerhalb von 10 Jahren in Anspruch genommen werden.");
        }
        const bool verkauf5 = e.m_P13abVeraeussert != 0 && jahre < 5;
        if (d.m_Verschonungsabschlag > 0 && verkauf5) {
            d.Hinweis(
                "Der Abzugsbetrag nach §13a Abs. 2 ErbStG und der Verschonungsabschlag nach §§13a Abs. 1, 13b Abs. 4 ErbStG fallen "
                "nach Maßgabe des §13a Abs. 5 ErbStG mit Wirkung für die Vergangenheit, wenn das begünstigte Vermögen");
            d.Hinweis(
                "innerhalb der Behaltensfrist (fünf Jahren) veräußert oder nicht mehr selbst bewirtschaftet wird oder Überentnahmen "
                "getätigt wurden und Rückausnahmentatbestände nicht greifen.");
            UnterZeile(d, "Ursprünglicher Verschonungsabschlag " + Satztext(rate), InZelle(2, d.m_Verschonungsabschlag));
            const double kuerzung = CQuemCalcDocument::TAbrunden((5 - jahre) * d.m_Verschonungsabschlag / 5);
            UnterZeile(d, "Anteilige Kürzung wg. Verkauf", InZelle(2, -kuerzung));
            abzug = false;
            d.m_Verschonungsabschlag -= kuerzung;
            d.Hinweis(
                "Mit diesem Programmstand kann die Berechnung der Nachversteuerung in Fällen der (teilweißen) Veräußerung oder "
                "Aufgabe des begünstigten Vermögens innerhalb der Behaltensfrist noch nicht durchgeführt werden.");
        }

        // § 13a Abs. 2 ErbStG: 150.000 euro, less half of what the rest exceeds them. The halving
        // is worked out afresh for every acquirer and taken off once.
        d.m_AbzugsbetragKuerzung = 0;
        if (pv > 0) {
            freibetragP13A = d.m_P13aFreibetrag;
            const double rest = pv - d.m_Verschonungsabschlag;
            if (d.m_P13aFreibetrag >= rest)
                freibetragP13A = rest;
            else
                d.m_AbzugsbetragKuerzung = std::min(CQuemCalcDocument::TAbrunden((rest - d.m_P13aFreibetrag) * 0.5), freibetragP13A);
        }
        d.m_Erwerb -= d.m_Verschonungsabschlag;
        if (d.m_Verschonungsabschlag > 0)
            DetailZeile(d, "Verschonungsabschlag " + Satztext(rate), InZelle(4, -d.m_Verschonungsabschlag), "ÜberschriftFett");

        if (abzug) {
            d.m_Abzugsbetrag = CQuemCalcDocument::TAufrunden(freibetragP13A - d.m_AbzugsbetragKuerzung);
            DetailZeile(d, " ", {}, "Standard");
            const double nichtBeguenstigt = pv - d.m_Verschonungsabschlag;
            if (d.m_Abzugsbetrag >= nichtBeguenstigt) {
                d.m_Abzugsbetrag = nichtBeguenstigt;
                DetailZeile(d, "Abzugsbetrag", InZelle(4, -d.m_Abzugsbetrag), "ÜberschriftFett");
            } else {
                if (TLineWithFormatter* k = DetailZeile(d, "Abzugsbetrag", {}, "ÜberschriftFett")) d.m_pKopfzeile = k;
                UnterZeile(d, "Nicht begünstigtes Vermögen", InZelle(2, nichtBeguenstigt));
                UnterZeile(d, "Abzugsbetrag", {"", Betrag(-freibetragP13A), Betrag(freibetragP13A)});
                UnterZeile(d, "Übersteigender Betrag", InZelle(2, nichtBeguenstigt - freibetragP13A), "OberstrichS3");
                UnterZeile(d, "Hälftiger Betrag, max. 150.000 Euro",
                           {"", Betrag(d.m_AbzugsbetragKuerzung), Betrag(-d.m_AbzugsbetragKuerzung)});
                if (verkauf5) {
                    UnterZeile(d, "Zwischensumme", InZelle(2, nichtBeguenstigt - freibetragP13A - d.m_AbzugsbetragKuerzung),
                               "OberstrichS3");
                    const double kuerzung =
                        CQuemCalcDocument::TAbrunden((5 - jahre) * d.m_Abzugsbetrag / 5 * e.m_P13abVeraeussertAnteil / 100);
                    UnterZeile(d, "Anteilige Kürzung wg. Verkauf", InZelle(3, -kuerzung));
                    d.m_Abzugsbetrag -= kuerzung;
                }
                DetailZeile(d, "Verbleibender Abzugsbetrag", {"", "", Betrag(d.m_Abzugsbetrag), Betrag(-d.m_Abzugsbetrag)}, "OberstrichS4");
            }
            d.m_Erwerb -= d.m_Abzugsbetrag;
        }
    }
    produktiv = pv;
    DetailZeile(d, " ", {}, "Standard");
}

// § 10 Abs. 6 Satz 4 ErbStG (2009 law; Satz 5 from 2016): debts related to favoured assets are
// deductible only in the proportion of the taxable part of those assets to the whole.
void CQuemCalcLauf::GetBegrenzterSchuldenabzug() {
    ERBErben& e = *erbe;
    const double schulden = schulden13a.bv2009 + schulden13a.bbw20 + schulden13a.kap;
    const double pv = produktiv;
    double v = 0, a = 0;
    if (pv != 0) {
        if (e.m_P13abOptionsverschonung != 0) {
            v = d.m_Optionsverschonungsabschlag;
        } else {
            v = d.m_Verschonungsabschlag;
            a = d.m_Abzugsbetrag;
        }
    }
    const double teil = pv - v - a;
    if (pv == 0 || !(schulden > 0) || !(teil > 0)) return;
    if (TLineWithFormatter* k = DetailZeile(d, "Begrenzter Schulden / Lastenabzug", {}, "ÜberschriftFett")) d.m_pKopfzeile = k;
    UnterZeile(d, "Summe des begünstigten Vermögens", InZelle(3, pv));
    UnterZeile(d, "Verschonungsabschlag", InZelle(3, -v));
    if (a != 0) UnterZeile(d, "Abzugsbetrag", InZelle(3, -a));
    UnterZeile(d, "Steuerpflichtiger Teil des Erwerbs", InZelle(3, teil), "OberstrichS4");
    // The quota is rounded up to hundredths of a percent.
    const double quote = CQuemCalcDocument::TAufrunden(teil * 10000 / pv) / 10000;
    const std::string prozent = StrmFmt(quote * 100, 1, 2);
    UnterZeile(d, "Steuerpflichtiger Anteil des Erwerbs " + Betrag(teil) + " / " + Betrag(pv) + " = " + prozent + " %", {});
    UnterZeile(d, "Schulden und Lasten § 10 Abs. 6 ErbStG", InZelle(3, schulden));
    if (e.m_SummeP13abSchuldenHingegeben != 0)
        UnterZeile(d, "Schulden aus Nachlassteilung § 10 Abs. 6 ErbStG", InZelle(3, -e.m_SummeP13abSchuldenHingegeben));
    const double summe = std::max(0.0, schulden - e.m_SummeP13abSchuldenHingegeben);
    UnterZeile(d, "Summe der Schulden und Lasten § 10 Abs. 6 ErbStG", InZelle(3, summe), "OberstrichS4");
    UnterZeile(d, "(" + prozent + "% von " + Betrag(summe) + ")", {});
    DetailZeile(d, "Gekürzter Abzug der Schulden", InZelle(4, -(summe * quote)), "ÜberschriftFett");
    if (summe > 0) d.m_Erwerb -= summe * quote;
}
