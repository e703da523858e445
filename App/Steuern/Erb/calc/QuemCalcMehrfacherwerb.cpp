// Relief for the repeated acquisition of the same assets (§ 27 ErbStG): a class-I acquirer who
// acquires on death assets that were taxed on an acquisition by a class-I person within the
// last ten years gets the tax on those assets reduced by a percentage that falls with the time
// between the two acquisitions (Abs. 1), the tax on them being the share of the total tax that
// their net value bears (Abs. 2), at most the percentage of the tax paid then (Abs. 3).
#include <algorithm>
#include <cmath>
#include <string>

#include "QuemCalcLauf.h"
#include "QuemCalcTexte.h"
#include "dervint/StrmFmt.h"

namespace quemcalc {

// The percentage of § 27 Abs. 1 ErbStG for the time between the earlier acquisition and the
// reference date. The law's steps are "not more than 1 year", "more than 1 and not more than 2
// years" ... "more than 8 and not more than 10 years": a time of exactly n whole years lies in
// the step that ends at n. Without a reference date, or more than ten years back, there is
// none (-1).
int Mehrfacherwerbsprozent(const PtDate& frueher, const PtDate& stichtag) {
    if (stichtag.IsEmpty() || frueher.IsEmpty()) return -1;
    if (frueher < PtDate(stichtag.GetYear() - 10, stichtag.GetMonth(), stichtag.GetDay())) return -1;
    int jahre = stichtag.GetYear() - frueher.GetYear();
    const bool frueherTagImJahr =
        stichtag.GetMonth() < frueher.GetMonth() || (stichtag.GetMonth() == frueher.GetMonth() && stichtag.GetDay() < frueher.GetDay());
    if (frueherTagImJahr) --jahre;
    if (jahre < 0) jahre = 0;
    const bool genau = stichtag.GetMonth() == frueher.GetMonth() && stichtag.GetDay() == frueher.GetDay();
    if (genau && jahre >= 1) --jahre;  // exactly n years: the step "not more than n years"
    static const int kProzent[10] = {50, 45, 40, 35, 30, 25, 20, 20, 10, 10};
    return kProzent[std::clamp(jahre, 0, 9)];
}

}  // namespace quemcalc

namespace {
std::string Zahl(double v) { return StrmFmt(v, 1, 0); }
std::string Prozent(double v, int stellen) { return StrmFmt(v, 1, stellen) + " %"; }
}  // namespace

void CQuemCalcLauf::Mehrfacherwerb27() {
    ERBErben& e = *erbe;
    if (klasse != 1 || e.m_MehrfacherwerbDatum.IsEmpty()) return;
    if (s.datum.IsEmpty()) {
        d.Hinweis("Ohne Todestag kann die Steuerermäßigung nach § 27 ErbStG nicht ermittelt werden.");
        return;
    }
    const int prozent = quemcalc::Mehrfacherwerbsprozent(e.m_MehrfacherwerbDatum, s.datum);
    if (prozent < 0) {
        d.Hinweis(quemcalc::Text(31587));
        return;
    }

    d.Textzeile(d.m_pBerechnung, " ", "ÜberschriftFett");
    std::string titel = quemcalc::Text(31272);
    if (const size_t p = titel.find("mehrf."); p != std::string::npos) titel.replace(p, 6, "mehrfachem");
    d.m_pKopfzeile = d.Textzeile(d.m_pBerechnung, titel, "ÜberschriftFett");
    // A sub-line: the text, `leer` blank cells and the given cells.
    auto unter = [&](const std::string& text, int leer, std::initializer_list<std::string> zellen) {
        auto* l = new TLineWithFormatter;
        d.m_pLine = l;
        *l << text;
        for (int i = 0; i < leer; ++i) *l << d.m_strLeer;
        for (const std::string& z : zellen) *l << z;
        l->SetFormatter(d.m_Formate.GetFormat("Standard"));
        d.AppendSubLine(d.m_pKopfzeile, l);
    };

    // The part acquired again.
    const double sw = e.m_MehrfacherwerbSteuerwert;
    const double sd = e.m_MehrfacherwerbSchulden;
    const double sb = e.m_MehrfacherwerbSteuerbefreiung;
    const double vormals = e.m_MehrfacherwerbSteuerwertVormals;
    double netto = sw - sd - sb;
    unter("begünstigtes Vermögen", 0, {Zahl(sw)});
    if (sd != 0) unter(quemcalc::Text(31359), 0, {Zahl(-sd)});
    if (sb != 0) unter(quemcalc::Text(31361), 0, {Zahl(-sb)});
    unter("Nettowert begünstigtes Vermögen", 1, {Zahl(netto)});
    // A value grown since then is favoured only up to the value then; the growth is taxed fully.
    double steigerung = 0;
    if (netto > vormals && vormals != 0) {
        steigerung = netto - vormals;
        netto = vormals;
        unter("maximal damaliger Wert nach Abzug von Schulden", 1, {Zahl(netto)});
    }

    // The other part of the acquisition.
    const double andereBefreiungen = befreiungen - sb;
    const double offeneSchulden = schuldenSumme - e.m_MehrfacherwerbSchuldenNBeguenstigt - sd;
    const double andereNetto = d.m_Vermoegenswerte - sw - e.m_MehrfacherwerbSchuldenNBeguenstigt - andereBefreiungen + steigerung;
    unter(" ", 0, {});
    unter("nicht begünstigtes Vermögen", 0, {Zahl(d.m_Vermoegenswerte - sw)});
    if (e.m_MehrfacherwerbSchuldenNBeguenstigt != 0) unter(quemcalc::Text(31359), 0, {Zahl(-e.m_MehrfacherwerbSchuldenNBeguenstigt)});
    if (andereBefreiungen != 0) unter(quemcalc::Text(31361), 0, {Zahl(-andereBefreiungen)});
    if (steigerung != 0) unter("+ Wertsteigerung begünstigtes Vermögen", 0, {Zahl(steigerung)});
    unter("Nettowert nicht begünstigtes Vermögen", 1, {Zahl(andereNetto)});
    unter(" ", 0, {});
    unter("nicht direkt zuordenbare Schulden", 0, {Zahl(offeneSchulden)});

    // The debts that belong to neither part are spread by the net values. Net values that add
    // up to nothing (or less) give no ratio: the debts then stay with the other part.
    const double summe1 = andereNetto + netto;
    double anteil = summe1 > 0 ? CQuemCalcDocument::TAbrunden(netto / summe1 * 10000) / 10000 : 0.0;
    anteil = std::isfinite(anteil) ? std::clamp(anteil, 0.0, 1.0) : 0.0;
    const double schuldenTeil = CQuemCalcDocument::TAbrunden(offeneSchulden * anteil);
    const double gemindert = netto - schuldenTeil;
    const double andereGemindert = andereNetto - (offeneSchulden - schuldenTeil);
    unter("begünstigtes Vermögen", 1, {Zahl(netto)});
    unter("- Schuldenanteil begünstigtes Vermögen", 0, {Prozent(anteil * 100, 4), Zahl(schuldenTeil)});
    unter("geminderter Nettowert begünstigtes Vermögen", 2, {Zahl(gemindert)});
    unter("nicht begünstigtes Vermögen", 1, {Zahl(andereNetto)});
    unter("- Schuldenanteil nicht begünstigtes Verm.", 0,
          {Prozent((1 - anteil) * 100, 4), Zahl(CQuemCalcDocument::TAbrunden(offeneSchulden - schuldenTeil))});
    unter("geminderter Nettowert nicht begünstigtes Vermögen", 2, {Zahl(andereGemindert)});

    unter(" ", 0, {});
    unter(quemcalc::Text(31260), 1, {Zahl(steuer)});
    // § 27 Abs. 2 ErbStG: the tax is divided in the ratio of the two reduced net values.
    const double summe2 = andereGemindert + gemindert;
    double anteil2 = summe2 > 0 ? CQuemCalcDocument::TAufrunden(gemindert / summe2 * 10000) / 10000 : 0.0;
    anteil2 = std::isfinite(anteil2) ? std::clamp(anteil2, 0.0, 1.0) : 0.0;
    if (!(summe2 > 0))
        d.Hinweis(
            "Die Nettowerte des mehrfach erworbenen und des übrigen Vermögens ergeben zusammen keinen positiven Wert; eine "
            "Steuerermäßigung nach § 27 ErbStG entfällt.");
    unter("Anteil des begünstigten geminderten Nettovermögens", 1, {Prozent(anteil2 * 100, 2)});
    const double steuerTeil = CQuemCalcDocument::TAufrunden(steuer * anteil2);
    unter("auf das begünstigte geminderte Nettovermögen entfallende ErbSt", 2, {Zahl(steuerTeil)});
    // § 27 Abs. 3 ErbStG: at most the percentage of the tax paid then.
    double basis = steuerTeil;
    if (basis > e.m_MehrfacherwerbERBSt) {
        basis = e.m_MehrfacherwerbERBSt;
        unter("maximal damals gezahlte Erbschaftsteuer", 2, {Zahl(basis)});
    }
    const double ermaessigung = std::max(0.0, CQuemCalcDocument::TAufrunden(prozent * basis / 100));
    steuer -= ermaessigung;

    auto* l = new TLineWithFormatter;
    d.m_pLine = l;
    *l << quemcalc::Text(31272) << d.m_strLeer << d.m_strLeer << (std::to_string(prozent) + " %") << Zahl(-ermaessigung);
    d.m_Berechnung.Add(l);
    l->SetFormatter(d.m_Formate.GetFormat("ÜberschriftFett"));
}
