// Liabilities, legacies and other acquisitions of an acquirer: the share of the estate
// liabilities (§ 10 Abs. 5 ErbStG) with the limits of § 10 Abs. 6, the claims and burdens from
// legacies, the other acquisitions recorded on the acquirer and what he bears by himself. The
// arithmetic is in the stages (QuemCalcSchuldenStufen.h); here the records are read into their
// inputs one by one and each result is shown as it comes, in the order of the records.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "BelastetesGut.h"
#include "ERBAnteilEx.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSt1.h"
#include "GespeicherteCodes.h"
#include "QuemCalcLauf.h"
#include "QuemCalcSchuldenStufen.h"
#include "Schuldenaufteilung.h"
#include "Tarifstufe.h"
#include "dervint/Format.h"
#include "dervint/StrmFmt.h"
#include "law/Rechtsperiode.h"

namespace {

std::string Kuerzen(const PtString& text, int zeichen) { return text.Left(zeichen).Str(); }

// The share's item, none without one; an item that cannot be read fails the run.
kordavel::Hold<ERBVermoegensgegenstand, kordavel::RecordRef<ERBVermoegensgegenstand, QRefMapOnDemand>> ItemVon(quemcalc::Hinweissenke& l,
                                                                                                               ERBAnteil* a) {
    if (!a || !a->m_pobjERBAnteilEx) return {};
    return l.Referenz(a->m_pobjERBAnteilEx->m_odVermoegensgegenstand);
}

// The debts and legacies an acquirer bears are taken at their stored values. Whether such a value
// rests on a missing figure is not stored with it: the record is valued at the date only to learn
// that (its stored figures stay as they are), and the acquirer's result is then provisional.
void FehlwertDesGespeichertenWerts(const steuercalc::Rechtslage& recht, quemcalc::Erwerberergebnis& st, quemcalc::Hinweissenke& senke,
                                   ERBSNKKapFord& k) {
    k.PruefeFehlwert(recht.Datum());
    if (!k.m_bTabellenwertFehlt) return;
    senke.Bewertungsluecke(k.m_bAngabeFehlt, k.m_TabellenHinweis, k.m_Bezeichnung.Str());
    st.erwerberVorlaeufig = true;
}
void FehlwertDesGespeichertenWerts(const steuercalc::Rechtslage& recht, quemcalc::Erwerberergebnis& st, quemcalc::Hinweissenke& senke,
                                   ERBSNKWkBezuege& w) {
    w.m_nOptionRecht2009 = recht.stichtag.optionRecht2009 != 0 ? 1 : 0;  // not stored with the benefit
    w.PruefeFehlwert(recht.Datum());
    if (!w.m_Lesefehler.ok()) senke.d.Lesefehler(kMapSetLesefehler);  // a person could not be read
    if (!w.m_bTabellenwertFehlt) return;
    senke.Bewertungsluecke(w.m_bAngabeFehlt, w.m_TabellenHinweis, w.m_Bezeichnung.Str());
    st.erwerberVorlaeufig = true;
}

using steuercalc::BlattText;
using steuercalc::Blattzeile;
using steuercalc::Zeilenformat;

// A line under the document's current parent line (on the sheet itself when there is none).
void SchuldenUnter(CQuemCalcDocument& d, const Blattzeile& z) {
    TLineWithFormatter* l = d.Zeige(nullptr, z);
    if (d.m_pKopfzeile)
        d.AppendSubLine(d.m_pKopfzeile, l);
    else
        d.m_Berechnung.Add(l);
}

// The lines to the sheet, the last one the parent line of the sub-lines that follow.
void MitKopf(CQuemCalcDocument& d, const std::vector<Blattzeile>& zeilen) {
    for (const Blattzeile& z : zeilen) d.m_pKopfzeile = d.Zeige(d.m_pBerechnung, z);
}

void SchuldenHinweise(CQuemCalcDocument& d, const steuercalc::Beitrag& b) {
    for (const Blattzeile& h : b.hinweise) d.Zeige(d.m_pHinweise, h);
}

quemcalc::Quote QuoteVon(const quemcalc::ErwerberEingabe& e) { return {static_cast<double>(e.zaehler), static_cast<double>(e.nenner)}; }

quemcalc::Anteilsposten SchuldenPosten(const ERBAnteil& a, const ERBVermoegensgegenstand& item, std::string bezeichnung) {
    quemcalc::Anteilsposten p;
    p.anteilwert = a.m_Anteilwert;
    p.wert = item.m_Wert;
    p.sonstigerErwerb = a.m_SonstigerErwerb;
    p.bezeichnung = std::move(bezeichnung);
    return p;
}

// The estate costs under limited liability (§ 10 Abs. 6 Sätze 5 und 6 ErbStG): the costs shown
// count by the ratio, the lump sum whole; the item's part is the larger of the two against its
// value.
void ErbfallkostenAnteilig(const quemcalc::Laufeingabe& l, CQuemCalcDocument& d, const ERBVermoegensgegenstand& item, double quote,
                           quemcalc::NachlasspostenEingabe& in) {
    double pauschbetrag = 0, getragen = 0;
    std::string fehlt;  // named by the valuation of the item at the date
    if (!erbst1::ErbfallkostenPauschbetrag(l.alt->m_BetragInEuro, l.recht.Datum(), pauschbetrag, fehlt)) pauschbetrag = 0;
    if (l.alt->CalcGesErbfallkosten(getragen) != 0) getragen = 0;  // reported by the same valuation
    const double summe = l.st1->m_SummeErbfallkosten;
    const double abzug = erbst1::ErbfallkostenWert(summe * quote, pauschbetrag, getragen);
    in.abzugsquote = item.m_Wert > 0 ? abzug / item.m_Wert : 1.0;
    in.erbfallkostenRechnung = "nachgewiesen " + d.Betragstext(summe) + " × " + StrmFmt(quote * 100, 1, 2) +
                               " % = " + d.Betragstext(summe * quote) + ", Pauschbetrag " +
                               d.Betragstext(std::max(0.0, pauschbetrag - getragen)) + " ungekürzt; abzugsfähig " + d.Betragstext(abzug) +
                               " von " + d.Betragstext(item.m_Wert);
}

std::string BelastungsName(const PtString& text) { return steuercalc::BelastungsName(text.Str()); }

// § 10 Abs. 6b ErbStG (tax arising after 31.12.2024): a burden on land that lowered the value of
// the land is not deducted again. A liability names the plot it burdens, but the records do not
// say whether the proven lower value (§ 198 BewG) took it in: the hint names each such burden the
// acquirer shares, and the adviser decides.
void HinweiseGrundstuecksbelastungen(const quemcalc::Laufeingabe& ein, quemcalc::Hinweissenke& senke) {
    if (!ein.recht.Ab(law::Periode::Ab2025)) return;
    std::unordered_set<std::string> nachgewiesen;
    senke.Walk<ERBSNKBBW2>(ein.alt->m_objSetERBBBW2, [&](ERBSNKBBW2& p) {
        if (!antwort::Ja<&ERBSNKBBW2::m_GemeinerWert>(p)) return;
        if (auto item = senke.Referenz(p.m_odERBVermoegensgegenstand)) nachgewiesen.insert(BelastungsName(item->m_Bezeichnung));
    });
    if (nachgewiesen.empty()) return;
    senke.Walk<ERBSNKWkBezuege>(ein.alt->m_objSetERBSonstVerb, [&](ERBSNKWkBezuege& w) {
        const std::string belastet = BelastungsName(w.m_WGBezeichnung);
        if (!nachgewiesen.count(belastet)) return;
        auto item = senke.Referenz(w.m_odERBVermoegensgegenstand);
        if (!item || !ein.HatAnteil(item.get())) return;
        senke.Hinweis(BlattText::Meldung,
                      std::vector<std::string>{"Die Verbindlichkeit '" + w.m_Bezeichnung.Str() + "' belastet das Grundstück '" + belastet +
                                               "', für das ein niedrigerer gemeiner Wert nachgewiesen ist (§ 198 BewG). Hat sie sich "
                                               "darin ausgewirkt, ist ihr Abzug ausgeschlossen (§ 10 Abs. 6b ErbStG); die Berechnung "
                                               "zieht sie ab. Bitte prüfen Sie den Abzug."});
    });
}

// Besides the estate's debts tied to no single asset: the compulsory portions the heir bears by
// his quota (§ 10 Abs. 5 Nr. 2 ErbStG, deducted by the compulsory-portion burden) and the money
// legacies among his liabilities from legacies. They too are spread (§ 10 Abs. 6 Satz 5, from 2025
// Abs. 6a Satz 3: only the costs of Abs. 5 Nr. 3 are excepted), with what the ratio of limited
// liability left of them (`abzugsquote`).
// A money legacy typed as the legatee's "Andere Erwerbe" (each heir bears his quota of them, as the
// liabilities show) is the same debt as one typed as his fixed share of an account: spread and cut
// alike.
struct WeitereLasten {
    double pflichtteile = 0, geldvermaechtnisse = 0, andereErwerbe = 0;
    double Summe() const { return pflichtteile + geldvermaechtnisse + andereErwerbe; }
};
WeitereLasten WeitereOhneZusammenhang(const quemcalc::Laufeingabe& ein, const quemcalc::Laufergebnis& lauf,
                                      const quemcalc::Erwerberergebnis& st, double abzugsquote) {
    WeitereLasten w;
    w.pflichtteile = quemcalc::Pflichtteilslast(ein.recht.optionsrecht, lauf.summePflichtteil, QuoteVon(ein.erwerber)).betrag * abzugsquote;
    w.geldvermaechtnisse = st.geldvermaechtnisse * abzugsquote;
    const quemcalc::Quote quote = QuoteVon(ein.erwerber);
    if (quote.Gesetzt()) w.andereErwerbe = std::max(0.0, quote.Von(lauf.summeAnderer)) * abzugsquote;
    return w;
}

// The sheet's lines of what the spread holds besides the estate's debts.
void WeitereZeilen(CQuemCalcDocument& d, const WeitereLasten& w) {
    const std::pair<const char*, double> teile[] = {{"darin Pflichtteilslast (§ 10 Abs. 5 Nr. 2 ErbStG)", w.pflichtteile},
                                                    {"darin Geldvermächtnisse (§ 10 Abs. 5 Nr. 2 ErbStG)", w.geldvermaechtnisse},
                                                    {"darin Andere Erwerbe, als Geldvermächtnisse", w.andereErwerbe}};
    for (const auto& [text, betrag] : teile)
        if (betrag > 0)
            SchuldenUnter(d, steuercalc::Zeile(BlattText::Freitext, {steuercalc::Zelle::Nichts(), steuercalc::Zelle::GeldGenau(betrag)},
                                               Zeilenformat::Standard, text));
}

// § 10 Abs. 6 Sätze 5 bis 10 ErbStG (tax arising after 28.12.2020), from 2025 § 10 Abs. 6a
// Sätze 3 bis 8: the debts tied to no single asset counted above are spread over the acquirer's
// assets, and the part on his exempt and relieved assets leaves the liabilities. The debts entered
// on the relief and family-home annexes are tied to those assets whatever the connection code of
// the liability says; what they exceed of the liabilities tied to an asset came from those
// counted as tied to none.
void SchuldenVerteilen(const quemcalc::Laufeingabe& ein, quemcalc::Erwerberergebnis& st, quemcalc::Hinweissenke& senke, double ohne,
                       double gebunden, const WeitereLasten& weitere) {
    const steuercalc::Rechtslage& recht = ein.recht;
    const law::Date datum = LawDate(recht.Datum());
    if (!recht.optionsrecht || !steuercalc::SchuldenaufteilungGilt(datum) || !(ohne + weitere.Summe() > 0)) return;
    CQuemCalcDocument& d = senke.d;
    const quemcalc::ErwerberEingabe& erwerber = ein.erwerber;
    const double schuldenBetrieb = st.schulden13a.bbw20 + st.schulden13a.bv2009 + st.schulden13a.kap;
    const double schuldenVermietet = st.vermietetSchuldenAbzug;
    const quemcalc::Grundschulden& gebundenGrund = st.grundschulden;
    double schuldenHeimeBefreit = 0;
    for (size_t i = 0; i < st.befreiteGrundstuecke.size(); ++i)
        schuldenHeimeBefreit += st.befreiteGrundstuecke[i].familienheim > 0 ? gebundenGrund.HeimAuf(i) : 0.0;
    const double angelegt = schuldenBetrieb + schuldenVermietet + gebundenGrund.familienheim;
    double pool = ohne;
    double uebrigeSchulden = gebunden - angelegt;
    if (uebrigeSchulden < 0) {
        pool = std::max(0.0, pool + uebrigeSchulden);
        uebrigeSchulden = 0;
    }
    // The debts of a home that is not exempt stay with the other assets.
    uebrigeSchulden += gebundenGrund.familienheim - schuldenHeimeBefreit;

    steuercalc::SchuldenaufteilungEingabe in;
    in.datum = datum;
    in.schulden = pool + weitere.Summe();
    double besonders = 0;  // the values of the assets put in a group of their own
    // The plots exempt as family home or favoured as let land, each with its own debts; the debts
    // of the let land are entered as one sum, spread over the let plots by their favoured value.
    const bool vermietetBefreit = !erwerber.verzichtVermietet;
    double vermietetSumme = 0;
    for (const auto& g : st.befreiteGrundstuecke) vermietetSumme += g.vermietet;
    for (size_t i = 0; i < st.befreiteGrundstuecke.size(); ++i) {
        const auto& g = st.befreiteGrundstuecke[i];
        if (!(g.wert > 0)) continue;
        steuercalc::AufteilungPosten p;
        p.gruppe = g.familienheim > 0 ? steuercalc::Schuldengruppe::Familienheim : steuercalc::Schuldengruppe::Vermietet;
        p.wert = g.wert;
        p.schulden = (g.familienheim > 0 ? gebundenGrund.HeimAuf(i) : 0.0) +
                     (vermietetSumme > 0 ? schuldenVermietet * g.vermietet / vermietetSumme : 0.0);
        // § 13d ErbStG: 10 % of the let part is exempt.
        p.befreit = (g.familienheim + (vermietetBefreit ? 0.1 * g.vermietet : 0.0)) / g.wert;
        besonders += g.wert;
        in.posten.push_back(p);
    }
    // The favoured business assets as one (Satz 6 / Satz 8): the part the relief takes, the
    // advance deduction of § 13a Abs. 9 being part of it (their value before it).
    if (st.produktiv > 0 && !erwerber.verzichtP13aP19a) {
        steuercalc::AufteilungPosten p;
        p.gruppe = steuercalc::Schuldengruppe::Beguenstigt;
        const double vorweg = st.verschonung.vorwegabschlagAbzug;
        p.wert = st.produktiv + vorweg;
        p.schulden = schuldenBetrieb;
        const double v = st.optionGewaehrt ? st.verschonung.optionsverschonungsabschlag : st.verschonung.verschonungsabschlag;
        const double a = st.optionGewaehrt ? 0 : st.verschonung.abzugsbetrag;
        p.befreit = 1 - steuercalc::Verschonungsverhaeltnis(st.produktiv, v, a, vorweg);
        besonders += p.wert;
        in.posten.push_back(p);
    }
    // The chattels of the estate (§ 13 Abs. 1 Nr. 1 ErbStG): exempt in the part the limits leave
    // free of all the acquirer's chattels, those acquired otherwise and earlier included.
    const double sachNachlass = st.hausrat + st.andereGegenstaende - st.vorerwerb.hausratImErwerb - st.vorerwerb.andereImErwerb;
    if (sachNachlass > 0) {
        const bool klasse1 = erwerber.klasse == 1;
        const double hausrat = st.hausrat + (klasse1 ? erwerber.hausratSonst : 0.0);
        const double andere = st.andereGegenstaende + (klasse1 ? 0.0 : erwerber.hausratSonst) + erwerber.andereSonst;
        const steuercalc::Sachfreibetrag frei =
            steuercalc::Sachfreibetraege(hausrat, andere, erwerber.klasse, steuercalc::HausratGrenze(recht.stichtag),
                                         steuercalc::AndereGrenze(recht.stichtag, recht.optionsrecht));
        const double befreit = (frei.mitHausrat ? frei.hausrat : 0.0) + (frei.mitAndere ? frei.andere : 0.0);
        steuercalc::AufteilungPosten p;
        p.gruppe = steuercalc::Schuldengruppe::Hausrat;
        p.wert = sachNachlass;
        p.befreit = hausrat + andere > 0 ? befreit / (hausrat + andere) : 0.0;
        besonders += p.wert;
        in.posten.push_back(p);
    }
    // What he owes of a thing by legacy is tied to that thing: its value for him is his share
    // (§ 10 Abs. 6 Satz 7, from 2025 Abs. 6a Satz 5). Every group but the rest holds the shares.
    steuercalc::AufteilungPosten rest;
    rest.wert = std::max(0.0, st.vermoegenswerte - besonders);
    rest.schulden = uebrigeSchulden + st.sachvermaechtnisse;
    in.posten.push_back(rest);

    const steuercalc::SchuldenaufteilungErgebnis r = steuercalc::Schuldenaufteilung(in);
    if (!r.angewandt) return;
    for (size_t i = 0; i < r.zeilen.size(); ++i) {
        SchuldenUnter(d, r.zeilen[i]);
        if (i == 0) WeitereZeilen(d, weitere);  // under the heading with the sum
    }
    // The compulsory portions are deducted by their own burden: their part of what is not
    // deductible (each amount spread carries the same parts) is taken off there, so that neither
    // the liabilities nor the burden show the other's part.
    const double pflichtteilNicht = std::floor(r.nichtAbzug * weitere.pflichtteile / in.schulden + 1e-6);
    const double nachlassNicht = r.nichtAbzug - pflichtteilNicht;
    if (pflichtteilNicht > 0) {
        SchuldenUnter(d, steuercalc::Zeile(BlattText::Freitext, {steuercalc::Zelle::Nichts(), steuercalc::Zelle::Geld(r.nichtAbzug)},
                                           Zeilenformat::Standard, "Nicht abzugsfähig insgesamt"));
        SchuldenUnter(d, steuercalc::Zeile(BlattText::Freitext, {steuercalc::Zelle::Nichts(), steuercalc::Zelle::Geld(-pflichtteilNicht)},
                                           Zeilenformat::Standard, "davon bei der Pflichtteilslast abgezogen"));
        st.pflichtteilKuerzung.nichtAbzug = pflichtteilNicht;
        st.pflichtteilKuerzung.vorschrift = r.vorschrift;
    }
    SchuldenUnter(d, steuercalc::Zeile(BlattText::AufteilungSumme,
                                       {steuercalc::Zelle::Nichts(), steuercalc::Zelle::Nichts(), steuercalc::Zelle::Geld(-nachlassNicht)},
                                       Zeilenformat::Standard, r.vorschrift));
    st.nachlassverbindlichkeiten -= nachlassNicht;
}

// The relief stages left the debts tied to the favoured business assets where they limit them:
// deductible in the ratio of the value after to before the relief, the advance deduction being
// part of it (as the spread takes it).
void BetriebAbzugsquote(const steuercalc::Rechtslage& recht, const quemcalc::Erwerberergebnis& st, quemcalc::NachlasspostenEingabe& in) {
    if (!recht.optionsrecht || !(st.schulden13a.Summe() > 0)) return;
    const double v = st.optionGewaehrt ? st.verschonung.optionsverschonungsabschlag : st.verschonung.verschonungsabschlag;
    const double a = st.optionGewaehrt ? 0 : st.verschonung.abzugsbetrag;
    in.betriebAbzugsquote =
        st.produktiv > 0 ? steuercalc::Verschonungsverhaeltnis(st.produktiv, v, a, st.verschonung.vorwegabschlagAbzug) : 0.0;
    in.betriebVorschrift = recht.Ab(law::Periode::Ab2025) ? "§ 10 Abs. 6a Satz 2 ErbStG" : "§ 10 Abs. 6 Satz 4 ErbStG";
}

// Under limited liability from 2025 the money legacies among the liabilities are cut by the
// ratio `abzugsquote` (§ 10 Abs. 6 Sätze 3, 4 ErbStG), those typed as "Andere Erwerbe" as well.
void GeldvermaechtnisseAnteilig(const quemcalc::Erwerberergebnis& st, double abzugsquote, quemcalc::NachlassSummeEingabe& summe) {
    if (abzugsquote == 1.0) return;
    summe.abzugsquote = abzugsquote;
    if (st.geldvermaechtnisse > 0) summe.geldvermaechtnisNichtAbzug = st.geldvermaechtnisse * (1 - abzugsquote);
}

}  // namespace

void quemcalc::Nachlassverbindlichkeiten(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    const steuercalc::Rechtslage& recht = ein.recht;
    const ErwerberEingabe& erwerber = ein.erwerber;
    ERBSt1* st1 = ein.st1;
    // § 6 ErbStG is not computed: the acquirer's tax cannot be final where one is entered.
    if (erwerber.nacherbschaft) {
        senke.NacherbschaftOffen();
        st.erwerberVorlaeufig = true;
    }
    const bool quote = erwerber.HatQuote();
    if (quote) {
        d.Zeige(d.m_pBerechnung,
                steuercalc::Betragszeile(BlattText::AnteiligerWertVermoegenswerte, 3, st.vermoegenswerte, Zeilenformat::UeberschriftFett));
        d.Zeige(d.m_pBerechnung, steuercalc::Textzeile(BlattText::Leer, Zeilenformat::Standard));
        d.m_pKopfzeile =
            d.Zeige(d.m_pBerechnung, steuercalc::Textzeile(BlattText::NachlassverbindlichkeitenTitel, Zeilenformat::UeberschriftFett));
    }
    const bool unbeschraenkt = erwerber.auslandZaehlt;

    NachlasspostenEingabe in;
    in.quote = QuoteVon(erwerber);
    in.datumsrecht = recht.datumsrecht;
    in.p13d = recht.recht2016;
    in.verzichtP13aP19a = erwerber.verzichtP13aP19a;
    in.verzichtLaFo = erwerber.verzichtLaFo;
    in.verzichtKapital = erwerber.verzichtKapital;
    in.schuldenFaktor = st.schuldenFaktor;
    BetriebAbzugsquote(recht, st, in);
    // The amount counted for the acquirer (0 when none).
    auto posten = [&](Nachlassschuld art, ERBVermoegensgegenstand* item, int code, const PtString& bezeichnung) -> double {
        ERBAnteil* share = ein.AnteilAn(item, senke);
        if (!share) return 0.0;
        in.art = art;
        in.zusammenhang = code;
        in.anteil = SchuldenPosten(*share, *item, item->m_Bezeichnung.Str());
        in.schuld = bezeichnung.Str();
        in.kurzeBezeichnung = item->m_Bezeichnung.Len() < 25;
        const NachlasspostenErgebnis r = Nachlassposten(in);
        if (r.liste == Vermaechtnisliste::A) st.anteileA.Append(share);
        if (r.liste == Vermaechtnisliste::B) st.anteileB.Append(share);
        if (r.begrenzt) st.begrenzt.push_back(share);
        SchuldenHinweise(d, r);
        for (const Blattzeile& z : r.zeilen) SchuldenUnter(d, z);
        if (r.gezaehlt) {
            st.nachlassverbindlichkeiten += r.betrag;
            if (art == Nachlassschuld::Erbfallkosten) st.erbfallkostenAnteil = r.betrag;
        }
        st.schuldenAnteilwerte += share->m_Anteilwert;
        return r.gezaehlt ? r.betrag : 0.0;
    };
    // The estate's debts in the order of the sheet; `ohne`: tied to no single asset (a loan or
    // other liability of the estate in general that names no burdened asset, a tax debt).
    auto jede = [&](auto fn) {
        senke.Walk<ERBSNKKapFord>(ein.alt->m_objSetERBDarlehen, [&](ERBSNKKapFord& k) {
            const Belastung b = BelastungDerSchuld(ein, st, senke, k.m_nSchuldenzusammenhang, k.m_WGBezeichnung, k.m_Bezeichnung.Str());
            if (auto item = senke.Referenz(k.m_odERBVermoegensgegenstand))
                fn(Nachlassschuld::Darlehen, item.get(), b.code, k.m_Bezeichnung, b.ohne);
        });
        senke.Walk<ERBSNKAktie>(ein.alt->m_objSetERBSteuerschulden, [&](ERBSNKAktie& a) {
            if (auto item = senke.Referenz(a.m_odERBVermoegensgegenstand)) fn(Nachlassschuld::Steuerschuld, item.get(), 0, a.m_Name, true);
        });
        senke.Walk<ERBSNKWkBezuege>(ein.alt->m_objSetERBSonstVerb, [&](ERBSNKWkBezuege& w) {
            const Belastung b = BelastungDerSchuld(ein, st, senke, w.m_nSchuldenzusammenhang, w.m_WGBezeichnung, w.m_Bezeichnung.Str());
            if (auto item = senke.Referenz(w.m_odERBVermoegensgegenstand))
                fn(Nachlassschuld::Sonstige, item.get(), b.code, w.m_Bezeichnung, b.ohne);
        });
    };
    // Tax arising after 31.12.2024 under limited liability (§ 10 Abs. 6 Sätze 3-6 ErbStG): what is
    // tied to no single asset is deducted in the ratio of the net taxed assets to all net assets.
    const bool anteilig = !unbeschraenkt && quote && recht.Ab(law::Periode::Ab2025);
    double abzugsquote = 1.0;
    if (anteilig) {
        double gebunden = 0;
        jede([&](Nachlassschuld, ERBVermoegensgegenstand* item, int, const PtString&, bool ohne) {
            if (!ohne && ein.HatAnteil(item)) gebunden += in.quote.Von(item->m_Wert);
        });
        abzugsquote = AbzugsquoteBeschraenkt(st.vermoegenswerte - gebunden, erwerber.auslandsvermoegen);
        // The compulsory portions and money legacies are debts tied to no single asset as well
        // (§ 10 Abs. 5 Nr. 2 ErbStG): cut by the same ratio.
        st.pflichtteilKuerzung.abzugsquote = abzugsquote;
    }
    // What was counted of the debts tied to no single asset and of those tied to one, for their
    // spread over the assets.
    double ohneGezaehlt = 0, gebundenGezaehlt = 0;
    jede([&](Nachlassschuld art, ERBVermoegensgegenstand* item, int code, const PtString& bezeichnung, bool ohne) {
        in.abzugsquote = anteilig && ohne ? abzugsquote : 1.0;
        (ohne ? ohneGezaehlt : gebundenGezaehlt) += posten(art, item, code, bezeichnung);
    });
    in.abzugsquote = 1.0;
    if (st1) {
        if (auto item = senke.Referenz(st1->m_odErbfallkosten)) {
            // § 10 Abs. 6 Satz 2 ErbStG: under limited liability only debts connected with the
            // taxed domestic assets count; the costs of the estate as a whole do not, before 2025.
            // From 2025 they count by the ratio, the lump sum whole (§ 10 Abs. 6 Sätze 5, 6); an
            // acquirer without a quota bears none of them.
            if (unbeschraenkt) {
                posten(Nachlassschuld::Erbfallkosten, item.get(), 0, item->m_Bezeichnung);
            } else if (anteilig) {
                ErbfallkostenAnteilig(ein, d, *item, abzugsquote, in);
                posten(Nachlassschuld::Erbfallkosten, item.get(), 0, item->m_Bezeichnung);
                in.abzugsquote = 1.0;
            } else if (!recht.Ab(law::Periode::Ab2025)) {
                d.Zeige(d.m_pHinweise, steuercalc::Textzeile(BlattText::ErbfallkostenBeschraenkt, Zeilenformat::Standard));
            }
        }
    }
    HinweiseGrundstuecksbelastungen(ein, senke);
    if (!quote) return;
    SchuldenVerteilen(ein, st, senke, ohneGezaehlt, gebundenGezaehlt, WeitereOhneZusammenhang(ein, lauf, st, abzugsquote));

    NachlassSummeEingabe summe;
    summe.optionsrecht = recht.optionsrecht;
    summe.schulden13a = st.schulden13a.bbw20 + st.schulden13a.bv2009 + st.schulden13a.kap;
    summe.schuldenVermietet = st.vermietetSchuldenAbzug;
    summe.schuldenFamilienheim = st.grundschulden.familienheim;
    summe.mitLasten = st.anteileA.GetNum() > 0;
    for (ERBAnteil* a : Elemente(st.anteileA)) {
        if (a->m_Anteilwert < 0) continue;  // not shown: its item is not read
        auto item = ItemVon(senke, a);
        if (!item) continue;
        summe.lasten.push_back(SchuldenPosten(*a, *item, Kuerzen(item->m_Bezeichnung, 80)));
    }
    summe.quote = QuoteVon(erwerber);
    summe.summePflichtteil = lauf.summePflichtteil;
    summe.pflichtteilAlt = recht.Vor(law::Periode::Recht2009) && !recht.optionsrecht;
    summe.summeAnderer = lauf.summeAnderer;
    summe.bisher = st.nachlassverbindlichkeiten;
    GeldvermaechtnisseAnteilig(st, anteilig ? abzugsquote : 1.0, summe);
    const NachlassSummeErgebnis r = NachlassSumme(summe);
    for (const Blattzeile& z : r.unter) SchuldenUnter(d, z);
    st.nachlassverbindlichkeiten = r.summe;
    st.laufenderErwerb -= st.nachlassverbindlichkeiten;
    d.Zeige(r);
}

void quemcalc::Vermaechtnisse(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    const quemcalc::Quote quote = QuoteVon(ein.erwerber);
    if (ein.erwerber.HatQuote()) {
        std::vector<quemcalc::Anteilsposten> forderungen;
        for (ERBAnteil* a : Elemente(st.anteileB)) {
            auto item = ItemVon(senke, a);
            if (!item) continue;
            forderungen.push_back(SchuldenPosten(*a, *item, Kuerzen(item->m_Bezeichnung, 80)));
        }
        const quemcalc::VermaechtnisForderungenErgebnis r = quemcalc::VermaechtnisForderungen(st.anteileB.GetNum() > 0, forderungen, quote);
        for (const Blattzeile& z : r.zeilen) {
            TLineWithFormatter* l = d.Zeige(d.m_pBerechnung, z);
            if (z.text == BlattText::ForderungenVermaechtnis) d.m_pKopfzeile = l;
        }
        st.laufenderErwerb += r.summe;
    }

    double l = 0;
    bool kopfOffen = true, geschrieben = false;
    // The section's heading comes with its first line.
    auto zeige = [&](const quemcalc::VermaechtnisErgebnis& r) {
        geschrieben = true;
        if (kopfOffen) {
            kopfOffen = false;
            MitKopf(d, quemcalc::VermaechtnisKopf());
        }
        for (const Blattzeile& z : r.zeilen) SchuldenUnter(d, z);
        SchuldenHinweise(d, r);
        l += r.betrag;
    };
    for (ERBAnteil* a : Elemente(st.anteileA)) {
        if (a->m_SonstigerErwerb == 0) continue;
        auto item = ItemVon(senke, a);
        if (!item) continue;
        zeige(quemcalc::VermaechtnisEigen(SchuldenPosten(*a, *item, Kuerzen(item->m_Bezeichnung, 80))));
    }
    for (ERBAnteil* a : Elemente(st.anteileB)) {
        if (a->m_SonstigerErwerb == 0) continue;
        auto item = ItemVon(senke, a);
        if (!item) continue;
        const bool mitGrenze = std::find(st.begrenzt.begin(), st.begrenzt.end(), a) != st.begrenzt.end();
        zeige(quemcalc::VermaechtnisLast(SchuldenPosten(*a, *item, item->m_Bezeichnung.Str()), mitGrenze, st.schuldenFaktor));
    }
    std::string schluessel = ein.erwerber.name;
    if (!ein.erwerber.vorname.empty()) schluessel += ", " + ein.erwerber.vorname;
    if (!schluessel.empty()) {
        senke.Walk<ERBErben>(ein.alt->m_objSetERBErben, [&](ERBErben& anderer) {
            auto walk = [&](ERBSNKWkBezuegeSet& set, bool sonstiger) {
                senke.Walk<ERBSNKWkBezuege>(set, [&](ERBSNKWkBezuege& w) {
                    if (w.m_Schuldner.Str() != schluessel) return;
                    quemcalc::UntervermaechtnisEingabe in;
                    in.bezeichnung = w.m_Bezeichnung.Str();
                    in.kapitalwert = w.m_Kapitalwert;
                    in.ohneKapitalwert = w.m_Multiplikator == 0;
                    in.sonstiger = sonstiger;
                    zeige(quemcalc::Untervermaechtnis(in));
                    FehlwertDesGespeichertenWerts(ein.recht, st, senke, w);
                });
            };
            walk(anderer.m_objSetERBErwerberWkBezuege, false);
            walk(anderer.m_objSetERBErwerberWkBezuegeSonst, true);
        });
    }
    st.laufenderErwerb += l;
    // The earlier acquisitions (§ 14 ErbStG) in the detail list.
    if (st.vorerwerb.anzahl != 0 && d.m_pDetails) {
        const steuercalc::Beitrag v = quemcalc::VorerwerbZeilen(st.vorerwerb.status, st.vorerwerb.wert, st.vorerwerb.ausserhalbSteuerwert);
        for (const Blattzeile& z : v.zeilen) d.Zeige(d.m_pDetails, z);
    }
    if (geschrieben)
        d.Zeige(quemcalc::VermaechtnisSumme(l, ein.erwerber.zaehler == 0 && ein.erwerber.nenner == 0, st.nachlassverbindlichkeiten));
}

void quemcalc::SonstigeErwerbe(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    ERBErben& e = *ein.erbe;
    auto zeile = [&](BlattText text, double betrag, std::string argument = std::string()) {
        d.Zeige(d.m_pBerechnung, steuercalc::Betragszeile(text, 3, betrag, Zeilenformat::UeberschriftFett, std::move(argument)));
    };
    quemcalc::SonstigeErwerbeEingabe sonst;
    sonst.erwerb = st.laufenderErwerb;
    sonst.zugDritter = ein.erwerber.zugDritter;
    sonst.pflichtteil = ein.erwerber.pflichtteil;
    sonst.pflichtteilOhneDatum = ein.erwerber.pflichtteilOhneDatum;
    sonst.formular2012 = sonst.pflichtteil != 0 && sonst.pflichtteilOhneDatum && ein.version2012;
    sonst.anderer = ein.erwerber.anderer;
    const quemcalc::ErwerbsErgebnis erwerbe = quemcalc::SonstigeErwerbe(sonst);
    d.Zeige(erwerbe);
    st.laufenderErwerb = erwerbe.erwerb;

    // The ratio is worked out once the § 13 exemptions are known (after the compulsory-portion
    // burden).
    quemcalc::ProduktivQuoteEingabe& pq = st.produktivQuoteEingabe;
    pq = {};
    pq.vor2002 = ein.recht.Vor(law::Periode::Entlastung2002);
    pq.erwerb = st.laufenderErwerb;
    pq.nachlassverbindlichkeiten = st.nachlassverbindlichkeiten;
    pq.vorerwerbWert = st.vorerwerb.wert;
    pq.produktiv = st.produktiv;
    pq.vorerwerbP19a = st.vorerwerb.p19a;
    pq.optionsverschonung = st.verschonung.optionsverschonungsabschlag;
    pq.verschonung = st.verschonung.verschonungsabschlag;
    pq.abzugsbetrag = st.verschonung.abzugsbetrag;
    pq.schuldenProduktiv = st.verschonung.schuldenAbzug;
    st.schuldenSumme = st.schuldenAnteilwerte;

    quemcalc::EigeneSchuldEingabe in;
    in.datumsrecht = ein.recht.datumsrecht;
    in.p13d = ein.recht.recht2016;
    in.verzichtP13aP19a = ein.erwerber.verzichtP13aP19a;
    in.verzichtLaFo = ein.erwerber.verzichtLaFo;
    in.verzichtKapital = ein.erwerber.verzichtKapital;
    in.schuldenFaktor = st.schuldenFaktor;
    auto schuld = [&](quemcalc::EigeneSchuld art, int code, double wert, const PtString& bez, double manuell) {
        in.art = art;
        in.zusammenhang = code;
        in.wert = wert;
        in.bezeichnung = bez.Str();
        in.selbstErmittelt = manuell;
        in.selbstErmitteltText = manuell != 0 ? d.Betragstext(manuell) : std::string();
        const quemcalc::EigeneSchuldErgebnis r = quemcalc::EigeneSchuldStufe(in);
        d.Zeige(r);
        st.laufenderErwerb -= r.abzug;
        st.nachlassverbindlichkeiten += r.nachlass;
        st.schuldenSumme += r.schuldenSumme;
    };
    // Each walk gives the sum of the entries' values, to check a total typed beside them.
    auto schulden = [&](ERBSNKKapFordSet& set, quemcalc::EigeneSchuld art) {
        double summe = 0;
        senke.Walk<ERBSNKKapFord>(set, [&](ERBSNKKapFord& k) {
            in.ohneKapitalwert = false;
            schuld(art, k.m_nSchuldenzusammenhang, k.m_Wert, k.m_Bezeichnung, k.m_WertManuell);
            FehlwertDesGespeichertenWerts(ein.recht, st, senke, k);
            summe += k.m_Wert;
        });
        return summe;
    };
    auto vermaechtnisse = [&](ERBSNKWkBezuegeSet& set, quemcalc::EigeneSchuld art) {
        double summe = 0;
        senke.Walk<ERBSNKWkBezuege>(set, [&](ERBSNKWkBezuege& w) {
            in.ohneKapitalwert = w.m_Multiplikator == 0;
            schuld(art, w.m_nSchuldenzusammenhang, w.m_Kapitalwert, w.m_Bezeichnung, w.m_KapitalwertManuell);
            FehlwertDesGespeichertenWerts(ein.recht, st, senke, w);
            summe += w.m_Kapitalwert;
        });
        return summe;
    };
    // Page 2 asks for the totals of the other acquisitions' debts and legacies beside their
    // entries: the entries are deducted, once; a total that differs from them is named.
    auto getippt = [&](const char* was, double betrag, double erfasst) {
        if (quemcalc::GetippteSummeWeichtAb(betrag, erfasst))
            senke.Hinweis(BlattText::SchuldenSonstigerErwerbGetippt,
                          {was, d.Betragstext(dervint::IsGetippteNull(betrag) ? 0.0 : betrag), d.Betragstext(erfasst)});
    };
    getippt("Nachlassverbindlichkeiten", ein.erwerber.schuldenSonstGetippt,
            schulden(e.m_objSetERBSchuldenSonst, quemcalc::EigeneSchuld::SchuldenSonstigerErwerb));
    getippt("Verbindlichkeiten", ein.erwerber.verbindlichkeitenSonstGetippt,
            vermaechtnisse(e.m_objSetERBErwerberWkBezuegeSonst, quemcalc::EigeneSchuld::VermaechtnisSonstigerErwerb));
    // The estate costs borne for the other acquisitions: their entries are what the lump sum of
    // the estate was lowered by (§ 10 Abs. 5 Nr. 3 ErbStG), so they are what is deducted here; the
    // total typed beside them is checked against them.
    double kostenSonst = 0;
    senke.Walk<ERBSNKAktie>(e.m_objSetERBErbfallkostenSonst, [&](ERBSNKAktie& a) { kostenSonst += a.m_Wert; });
    if (kostenSonst != 0) {
        st.laufenderErwerb -= kostenSonst;
        st.schuldenSumme += kostenSonst;
        zeile(BlattText::ErbfallkostenSonstigerErwerb, -kostenSonst);
    }
    getippt("Erbfallkosten", ein.erwerber.erbfallkostenSonstGetippt, kostenSonst);
    // The chattels acquired otherwise join those of the acquisition (§ 13 Abs. 1 Nr. 1 ErbStG:
    // classes II and III have one limit for all).
    if (ein.erwerber.klasse == 1)
        st.hausrat += ein.erwerber.hausratSonst;
    else
        st.andereGegenstaende += ein.erwerber.hausratSonst;
    st.andereGegenstaende += ein.erwerber.andereSonst;

    schulden(e.m_objSetERBSchulden, quemcalc::EigeneSchuld::SchuldenErbanfall);
    senke.Walk<ERBSNKAktie>(e.m_objSetERBErbfallkosten, [&](ERBSNKAktie& a) {
        st.laufenderErwerb -= a.m_Wert;
        st.schuldenSumme += a.m_Wert;
        zeile(BlattText::Freitext, -a.m_Wert, a.m_Name.Str());
    });
    vermaechtnisse(e.m_objSetERBErwerberWkBezuege, quemcalc::EigeneSchuld::VermaechtnisErbanfall);
    // § 5 Abs. 1 ErbStG: the equalisation claim is free only where the community of accrued gains
    // ended with the death. "nein": not deducted, the amount typed named; no answer (or a word that
    // is none): deducted as typed, the question named and the result provisional.
    if (ein.erwerber.zugewinnausgleich != 0) {
        using A = benvar::JaNein::Antwort;
        const std::string betrag = d.Betragstext(ein.erwerber.zugewinnausgleich);
        if (ein.erwerber.zugewinngemeinschaft == A::Nein) {
            senke.Hinweis(BlattText::ZugewinnausgleichOhneGemeinschaft, betrag);
        } else {
            st.laufenderErwerb -= ein.erwerber.zugewinnausgleich;
            zeile(BlattText::Zugewinnausgleichsforderung, -ein.erwerber.zugewinnausgleich);
            if (ein.erwerber.zugewinngemeinschaft != A::Ja) {
                senke.AngabeFehltHinweis(
                    "ob eine Zugewinngemeinschaft bestand (§ 5 ErbStG); die eingetragene "
                    "Zugewinnausgleichsforderung von " +
                    betrag + " ist abgezogen");
                st.erwerberVorlaeufig = true;
            }
        }
    }
}
