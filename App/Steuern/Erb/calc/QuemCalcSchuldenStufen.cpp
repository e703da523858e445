// The stages between the acquisition and the allowances (see QuemCalcSchuldenStufen.h).
#include "QuemCalcSchuldenStufen.h"

#include <algorithm>
#include <cmath>

#include "benvar/CTBetrag.h"
#include "dervint/Format.h"
#include "dervint/StrmFmt.h"

namespace quemcalc {

using steuercalc::BlattText;
using steuercalc::Zeilenformat;
using steuercalc::Zelle;

namespace {

// A sub-line of the sheet: the description, two empty cells and the amount.
Blattzeile Unterzeile(BlattText text, double betrag, std::string argument = std::string()) {
    // The amount goes into the last of three cells, so a sub-line ends in the same third column
    // that Summenzeile uses. The argument is the text that fills in the line's description.
    return steuercalc::Zeile(text, {Zelle::Nichts(), Zelle::Nichts(), Zelle::Geld(betrag)}, Zeilenformat::Standard, std::move(argument));
}
// For descriptions typed by the user or built here: the text travels as the argument of Freitext,
// not as a catalogue entry.
Blattzeile Eigene(const std::string& text, double betrag) { return Unterzeile(BlattText::Freitext, betrag, text); }
Blattzeile Summenzeile(BlattText text, double betrag, std::string argument = std::string()) {
    return steuercalc::Betragszeile(text, 3, betrag, Zeilenformat::UeberschriftFett, std::move(argument));
}
// Expects a factor, not a percentage: 0.85 is formatted as 85. It adds no percent sign; the texts
// built in this code append " %" themselves.
std::string Prozent(double faktor) { return StrmFmt(faktor * 100, 1, 2); }

// The part of a share that is a legacy: the difference to the quota, or the quota's value of an
// item acquired by legacy.
double Vermaechtnisteil(const Anteilsposten& a, const Quote& q) {
    // Example: an item worth 100000 at a quota of 1/2 gives 50000. With a share of 70000 and no
    // sonstigerErwerb the legacy is the difference, 20000; with a sonstigerErwerb it is the full
    // 50000. The absolute value drops the direction, so 30000 gives 20000 as well, and the caller
    // has to know which side the item belongs to.
    const double anteil = q.Von(a.wert);
    return a.sonstigerErwerb == 0 ? std::fabs(a.anteilwert - anteil) : anteil;
}

}  // namespace

// The flag p13d matters for code 2 alone. Code 0 and unknown codes give an empty text, so the
// callers here test for a connection before they build a hint from it.
std::string Zusammenhang(int code, bool p13d) {
    switch (code) {
        case 1:
            return steuercalc::Text(BlattText::ZusammenhangP13a);
        case 2:
            return steuercalc::Text(p13d ? BlattText::ZusammenhangP13d : BlattText::ZusammenhangP13c);
        case 3:
            return steuercalc::Text(BlattText::ZusammenhangP13Abs1);
        default:
            return std::string();
    }
}

// Decides whether the older law cuts a debt by the debt factor. The waiver verzichtP13aP19a
// switches the limit off for both codes; the other two waivers act on one code each, verzichtLaFo
// on 1 and verzichtKapital on 2. Codes 0 and 3 are not limited here.
bool BegrenzterAbzug(int code, bool verzichtP13aP19a, bool verzichtLaFo, bool verzichtKapital) {
    return !verzichtP13aP19a && ((!verzichtLaFo && code == 1) || (!verzichtKapital && code == 2));
}

// Splits one debt between the ordinary deduction and the legacies. Without a quota it returns
// early with list B and the begrenzt flag, without a line or an amount. With a quota it fixes the
// quota's part, applies the older law's factor, then the ratio for limited tax liability, and
// writes one line with the result.
NachlasspostenErgebnis Nachlassposten(const NachlasspostenEingabe& e) {
    NachlasspostenErgebnis r;
    const bool begrenztAlt = BegrenzterAbzug(e.zusammenhang, e.verzichtP13aP19a, e.verzichtLaFo, e.verzichtKapital);
    const bool darlehenArt = e.art == Nachlassschuld::Darlehen || e.art == Nachlassschuld::Sonstige;
    const double anteilwert = e.anteil.anteilwert;
    if (e.quote.nenner == 0) {
        // No quota: the share is the acquirer's claim; a loan of the 2009 law without connection
        // or one the older law limits is deducted with the legacies.
        r.liste = Vermaechtnisliste::B;
        r.begrenzt = darlehenArt && ((e.datumsrecht && e.zusammenhang == 0) || (!e.datumsrecht && begrenztAlt));
        return r;
    }
    // The acquirer bears the debt by his quota; a share that differs is a legacy.
    const double q = CTBetrag(e.quote.Von(e.anteil.wert)).dAbRunden(0);
    // Whichever branch runs, v ends as the quota's part q; the branches differ in the list. With q
    // = 50000, a share of 30000 goes to list B and a share of 70000 to list A, and 50000 is
    // deducted here in both cases. The remaining 20000 is what Vermaechtnisteil works out from the
    // same item.
    double v = anteilwert;
    if (e.anteil.sonstigerErwerb != 0 || anteilwert < q) {
        r.liste = Vermaechtnisliste::B;
        v = q;
    } else if (anteilwert > q) {
        r.liste = Vermaechtnisliste::A;
        v = q;
    }
    std::string text = e.anteil.bezeichnung;
    if (darlehenArt && e.datumsrecht) {
        // Connected with favoured or exempt assets: the relief stages limit it.
        std::string schuld = e.schuld;
        if (e.zusammenhang == 1 && e.betriebAbzugsquote >= 0) {
            // For the hint text only; v itself is not reduced. Example: 40000 at a ratio of 0.85
            // reports 6000 of 40000 as not deductible. A negative betriebAbzugsquote means there
            // is no ratio to report.
            const double nicht = v * (1 - e.betriebAbzugsquote);
            schuld += ". Sie sind nur im Verhältnis des Werts des begünstigten Vermögens nach zu vor der Verschonung abzugsfähig (" +
                      Prozent(e.betriebAbzugsquote) + " %, " + e.betriebVorschrift + "): nicht abzugsfähig " + StrmFmt(nicht, 1, 0) +
                      " von " + StrmFmt(v, 1, 0);
        }
        // Under the 2009 law a connected debt stays in the amount in full and just gets this hint.
        // NachlassSumme subtracts the connected debts again as separate entries.
        if (e.zusammenhang != 0)
            r.Hinweis(e.art == Nachlassschuld::Darlehen ? BlattText::DarlehenZusammenhang : BlattText::SonstigeVerbZusammenhang,
                      Zusammenhang(e.zusammenhang, e.p13d), schuld);
    } else if (darlehenArt) {
        if (begrenztAlt) {
            // Unlike the 2009 branch, the older law cuts the amount itself: 40000 at a factor of
            // 0.6 leaves 24000.
            v *= e.schuldenFaktor;
            r.Hinweis(
                e.art == Nachlassschuld::Darlehen ? BlattText::BeschraenkterSchuldenabzugDarlehen : BlattText::BeschraenkterSchuldenabzug,
                Prozent(e.schuldenFaktor), e.anteil.bezeichnung);
        }
        if (e.art == Nachlassschuld::Sonstige && e.kurzeBezeichnung) text += " - " + e.schuld;
    }
    // Applied after the debt factor, so both cuts multiply: 40000 at 0.6 and then 0.5 leaves
    // 12000. The exact comparison suits AbzugsquoteBeschraenkt, which returns exactly 1.0 when
    // there are no foreign net assets.
    if (e.abzugsquote != 1.0) {
        v *= e.abzugsquote;
        if (e.art == Nachlassschuld::Erbfallkosten)
            r.Hinweis(BlattText::ErbfallkostenAnteilig, e.erbfallkostenRechnung);
        else
            r.Hinweis(BlattText::AnteiligerAbzugBeschraenkt, Prozent(e.abzugsquote), e.anteil.bezeichnung);
    }
    // The amount is kept positive here, as a deduction; the sign turns in the sum line of
    // NachlassSumme. The flag gezaehlt is set on this path alone, which tells a counted item from
    // one returned early.
    r.zeilen.push_back(Eigene(text, v));
    r.gezaehlt = true;
    r.betrag = v;
    return r;
}

// The domestic part of the net assets: 300000 at home and 100000 abroad give 0.75. The foreign
// side is tested first, so with nothing on either side the deduction stays whole. Past both tests
// the two values are positive and the divisor cannot be zero. The negated comparisons also catch
// NaN.
double AbzugsquoteBeschraenkt(double inlandNetto, double auslandNetto) {
    if (!(auslandNetto > 0)) return 1.0;
    if (!(inlandNetto > 0)) return 0.0;
    return inlandNetto / (inlandNetto + auslandNetto);
}

// Carries on from the sum so far and collects the sub-lines beside it. A positive sum means a
// deduction: additions appear as positive sub-lines, reductions as negative ones, and each change
// to the sum has its matching sub-line.
NachlassSummeErgebnis NachlassSumme(const NachlassSummeEingabe& e) {
    NachlassSummeErgebnis r;
    double summe = e.bisher;
    if (e.optionsrecht) {
        // § 10 Abs. 6 ErbStG: these debts are deducted by the relief stages, in proportion.
        const std::pair<BlattText, double> abs6[] = {{BlattText::SchuldenP10Abs6Betrieb, e.schulden13a},
                                                     {BlattText::SchuldenP10Abs6Vermietet, e.schuldenVermietet},
                                                     {BlattText::SchuldenP10Abs6Familienheim, e.schuldenFamilienheim}};
        for (const auto& [text, betrag] : abs6) {
            if (betrag == 0) continue;
            r.unter.push_back(Unterzeile(text, -betrag));
            summe -= betrag;
        }
    }
    if (e.mitLasten) {
        r.unter.push_back(steuercalc::Textzeile(BlattText::VerbindlichkeitenVermaechtnis, Zeilenformat::Standard));
        for (const Anteilsposten& a : e.lasten) {
            // A negative share must not reach Vermaechtnisteil: because of the absolute
            // difference, -1 against a quota's part of 50000 would count as a burden of 50001.
            if (a.anteilwert < 0) continue;
            const double betrag = Vermaechtnisteil(a, e.quote);
            r.unter.push_back(Eigene(a.bezeichnung, betrag));
            summe += betrag;
        }
    }
    if (e.geldvermaechtnisNichtAbzug > 0) {
        r.unter.push_back(Eigene("Geldvermächtnisse: nicht abzugsfähig bei beschränkter Steuerpflicht (" + Prozent(1 - e.abzugsquote) +
                                     " %, § 10 Abs. 6 Sätze 3, 4 ErbStG)",
                                 -e.geldvermaechtnisNichtAbzug));
        // The amount arrives already worked out; abzugsquote serves just the texts here and must
        // not be applied to it again.
        summe -= e.geldvermaechtnisNichtAbzug;
        r.Hinweis(BlattText::AnteiligerAbzugBeschraenkt, Prozent(e.abzugsquote), "Geldvermächtnisse");
    }
    // Compulsory portions under the older law; under the 2009 law the compulsory-portion burden
    // deducts them.
    if (e.summePflichtteil != 0 && e.pflichtteilAlt) {
        const double p = e.quote.Von(e.summePflichtteil);
        r.unter.push_back(Unterzeile(BlattText::Pflichtteilsansprueche, p));
        summe += p;
    }
    if (e.summeAnderer != 0) {
        const double o = e.quote.Von(e.summeAnderer);
        r.unter.push_back(Unterzeile(BlattText::AndereSonstigeErwerbe, o));
        summe += o;
        // Money legacies typed as "Andere Erwerbe": under limited liability from 2025 cut by the
        // same ratio as those typed as a share of an account.
        if (e.abzugsquote < 1.0 && o > 0) {
            // The full amount was added above, so the cut gets a line of its own: 20000 at a ratio
            // of 0.75 takes back 5000 and leaves 15000. A negative amount is not cut.
            const double nicht = o * (1 - e.abzugsquote);
            r.unter.push_back(Eigene("Andere Erwerbe: nicht abzugsfähig bei beschränkter Steuerpflicht (" + Prozent(1 - e.abzugsquote) +
                                         " %, § 10 Abs. 6 Sätze 3, 4 ErbStG)",
                                     -nicht));
            summe -= nicht;
            r.Hinweis(BlattText::AnteiligerAbzugBeschraenkt, Prozent(e.abzugsquote), "Andere Erwerbe");
        }
    }
    // The result keeps the positive deduction, while the sheet shows it negated: 80000 is returned
    // and -80000 printed.
    r.summe = summe;
    r.zeilen.push_back(Summenzeile(BlattText::AnteiligerWertNachlassverbindlichkeiten, -summe));
    return r;
}

VermaechtnisForderungenErgebnis VermaechtnisForderungen(bool vorhanden, const std::vector<Anteilsposten>& forderungen, const Quote& quote) {
    VermaechtnisForderungenErgebnis r;
    // Without claims the block vanishes entirely, blank line and heading included. If vorhanden is
    // set and the list is empty, the heading and a sum of zero still appear.
    if (!vorhanden) return r;
    r.zeilen.push_back(steuercalc::Textzeile(BlattText::Leer, Zeilenformat::Standard));
    Blattzeile kopf = steuercalc::Textzeile(BlattText::ForderungenVermaechtnis, Zeilenformat::UeberschriftFett);
    for (const Anteilsposten& a : forderungen) {
        const double betrag = Vermaechtnisteil(a, quote);
        kopf.unter.push_back(Eigene(a.bezeichnung, betrag));
        r.summe += betrag;
    }
    // The heading owns its sub-lines, so it has to be filled before it is moved into the result
    // and must not be used afterwards.
    r.zeilen.push_back(std::move(kopf));
    r.zeilen.push_back(Summenzeile(BlattText::SummeForderungenVermaechtnis, r.summe));
    return r;
}

std::vector<Blattzeile> VermaechtnisKopf() {
    return {steuercalc::Textzeile(BlattText::Leer, Zeilenformat::Standard),
            steuercalc::Textzeile(BlattText::SonstigeErwerbeTitel, Zeilenformat::UeberschriftFett),
            steuercalc::Zeile(BlattText::VermaechtnisseTitel, {Zelle::Nichts()}, Zeilenformat::UeberschriftFett)};
}

VermaechtnisErgebnis VermaechtnisEigen(const Anteilsposten& a) {
    VermaechtnisErgebnis r;
    // The line shows the share, whereas the amount passed on is sonstigerErwerb; the two come from
    // different fields and need not agree.
    r.zeilen.push_back(Eigene(a.bezeichnung, a.anteilwert));
    r.betrag = a.sonstigerErwerb;
    return r;
}

// The counterpart to VermaechtnisEigen: a burden lowers the acquisition, so the amount and the
// line are negative. Example: 10000 limited by a factor of 0.6 gives -6000.
VermaechtnisErgebnis VermaechtnisLast(const Anteilsposten& a, bool begrenzt, double schuldenFaktor) {
    VermaechtnisErgebnis r;
    double x = a.sonstigerErwerb;
    if (begrenzt) {
        x *= schuldenFaktor;
        r.Hinweis(BlattText::BeschraenkterSchuldenabzug, Prozent(schuldenFaktor), a.bezeichnung);
    }
    r.betrag = -x;
    r.zeilen.push_back(Eigene(a.bezeichnung, -x));
    return r;
}

VermaechtnisErgebnis Untervermaechtnis(const UntervermaechtnisEingabe& e) {
    VermaechtnisErgebnis r;
    r.zeilen.push_back(Eigene(e.bezeichnung, e.kapitalwert));
    r.betrag = e.kapitalwert;
    // A missing capital value raises a hint but does not stop the stage; kapitalwert is counted as
    // it stands.
    if (e.ohneKapitalwert) r.Hinweis(e.sonstiger ? BlattText::KapitalwertSonstBezugFehlt : BlattText::KapitalwertBezugFehlt);
    return r;
}

Beitrag VermaechtnisSumme(double summe, bool ohneQuote, double nachlassverbindlichkeiten) {
    Beitrag b;
    // Without any quota the liabilities were not deducted on their own: the legacies show them.
    if (ohneQuote) summe -= nachlassverbindlichkeiten;
    b.zeilen.push_back(Summenzeile(BlattText::WertVermaechtnisse, summe));
    return b;
}

Beitrag VorerwerbZeilen(int status, double wert, double ausserhalb) {
    Beitrag b;
    // The extra lines explain acquisitions left out of the total. With a wert of 100000 and 30000
    // outside, they show 130000 and 30000 in the first column, and the sum line below still shows
    // 100000.
    if (status == 1 && ausserhalb != 0) {
        b.zeilen.push_back(steuercalc::Betragszeile(BlattText::SummeFruehereErwerbe, 1, ausserhalb + wert, Zeilenformat::Standard));
        b.zeilen.push_back(steuercalc::Betragszeile(BlattText::DavonAelter10Jahre, 1, ausserhalb, Zeilenformat::Standard));
    }
    b.zeilen.push_back(Summenzeile(BlattText::FruehereErwerbeP14, wert));
    return b;
}

// Adds three kinds of acquisition to the running total. A zero kind leaves no line, and a missing
// date for the compulsory portion causes a hint without changing the amount.
ErwerbsErgebnis SonstigeErwerbe(const SonstigeErwerbeEingabe& e) {
    ErwerbsErgebnis r;
    r.erwerb = e.erwerb;
    if (e.zugDritter != 0) {
        r.erwerb += e.zugDritter;
        r.zeilen.push_back(Summenzeile(BlattText::ErwerbVertragDritter, e.zugDritter));
    }
    if (e.pflichtteil != 0) {
        r.erwerb += e.pflichtteil;
        r.zeilen.push_back(Summenzeile(BlattText::Pflichtteilsansprueche, e.pflichtteil));
        if (e.pflichtteilOhneDatum)
            r.Hinweis(e.formular2012 ? BlattText::PflichtteilGeltendFehltZeile35 : BlattText::PflichtteilGeltendFehlt);
    }
    if (e.anderer != 0) {
        r.erwerb += e.anderer;
        r.zeilen.push_back(Summenzeile(BlattText::AndereSonstigeErwerbe, e.anderer));
    }
    return r;
}

double ProduktivQuote(const ProduktivQuoteEingabe& e) {
    // The liabilities are added back to the net acquisition. Example: 500000 + 100000 - 50000
    // gives a base of 550000.
    double g = e.erwerb + e.nachlassverbindlichkeiten - e.befreiungen13;
    double quote;
    if (e.vor2002) {
        quote = g != 0 ? (e.produktiv + e.vorerwerbP19a) / g : 1.0;
    } else {
        // The later law takes earlier acquisitions out of the base, whereas the branch above adds
        // the favoured ones to the numerator. With 50000 of them, the base of 550000 becomes
        // 500000.
        g -= e.vorerwerbWert;
        const double beguenstigt = e.produktiv - e.optionsverschonung - e.verschonung - e.abzugsbetrag - e.schuldenProduktiv;
        // Reliefs and debts larger than the productive assets give 0, not a negative ratio.
        // Example: 400000 less 150000 leaves 250000, and over a base of 500000 the ratio is 0.5. A
        // base of zero gives 1.0.
        quote = g != 0 ? std::max(0.0, beguenstigt) / g : 1.0;
    }
    // The ratio as it is (§ 19a Abs. 3 ErbStG): the law rounds neither it nor the shares.
    return std::isfinite(quote) ? quote : 1.0;
}

bool GetippteSummeWeichtAb(double getippt, double erfasst) {
    // A plain 0 means nothing was typed, so there is nothing to compare. A zero that was really
    // typed arrives as a special value, which has to be turned into 0.0 before the comparison.
    if (getippt == 0) return false;
    const double wert = dervint::IsGetippteNull(getippt) ? 0.0 : getippt;
    // The tolerance of half a cent absorbs floating-point residue: 1000.004 against 1000.00
    // agrees, 1000.01 does not.
    return std::abs(wert - erfasst) >= 0.005;
}

// Deducts a debt of the acquirer himself. Under the 2009 law an unconnected debt is deducted in
// full, and a connected one yields a hint with no line or deduction. The older law writes a line
// either way and cuts the amount where BegrenzterAbzug says so.
EigeneSchuldErgebnis EigeneSchuldStufe(const EigeneSchuldEingabe& e) {
    EigeneSchuldErgebnis r;
    const bool vermaechtnis = e.art == EigeneSchuld::VermaechtnisSonstigerErwerb || e.art == EigeneSchuld::VermaechtnisErbanfall;
    double v = e.wert;
    if (e.datumsrecht) {
        if (e.zusammenhang == 0) {
            r.zeilen.push_back(Summenzeile(BlattText::Freitext, -v, e.bezeichnung));
            r.nachlass = v;
            r.abzug = v;
        } else {
            // Connected with favoured or exempt assets: the relief stages limit it.
            static const BlattText kVerbindung[] = {BlattText::SchuldenSonstigerErwerbZusammenhang,
                                                    BlattText::VermaechtnisSonstigerErwerbZusammenhang,
                                                    BlattText::SchuldenErbanfallZusammenhang, BlattText::VermaechtnisErbanfallZusammenhang};
            // The enum value is the index, so the table must keep the order in which EigeneSchuld
            // declares its values, and a new value needs an entry here.
            r.Hinweis(kVerbindung[static_cast<int>(e.art)], Zusammenhang(e.zusammenhang, e.p13d), e.bezeichnung);
        }
    } else {
        // Taken before the factor is applied: schuldenSumme holds the uncut debt, abzug the
        // limited one. For 10000 at 0.6 they are 10000 and 6000.
        r.schuldenSumme = v;
        if (BegrenzterAbzug(e.zusammenhang, e.verzichtP13aP19a, e.verzichtLaFo, e.verzichtKapital)) {
            v *= e.schuldenFaktor;
            r.Hinweis(BlattText::BeschraenkterSchuldenabzug, Prozent(e.schuldenFaktor), e.bezeichnung);
        }
        r.abzug = v;
        r.zeilen.push_back(Summenzeile(BlattText::Freitext, -v, e.bezeichnung));
    }
    if (e.selbstErmittelt != 0)
        r.Hinweis(vermaechtnis ? BlattText::SelbstermittelterKapitalwert : BlattText::SelbstermittelterGegenwartswert, e.bezeichnung,
                  e.selbstErmitteltText);
    if (vermaechtnis && e.ohneKapitalwert) r.Hinweis(BlattText::KapitalwertVermaechtnisFehlt);
    return r;
}

// Example: portions of 100000 at a quota of 1/2 give 50000; a ratio of 0.8 leaves 40000, and a
// nichtAbzug of 10000 leaves 30000 to deduct. If the law, the sum or the quota rules the burden
// out, the result has no lines.
PflichtteilslastErgebnis Pflichtteilslast(bool optionsrecht, double summePflichtteil, const Quote& quote,
                                          const PflichtteilsKuerzung& kuerzung) {
    PflichtteilslastErgebnis r;
    // § 10 Abs. 5 Nr. 2 ErbStG: the compulsory portions burden the heirs by their quota.
    if (!optionsrecht || summePflichtteil == 0 || quote.nenner == 0) return r;
    const double teil = quote.Von(summePflichtteil);
    if (teil == 0) return r;
    const bool anteilig = kuerzung.abzugsquote != 1.0;
    r.anteilig = anteilig ? teil * kuerzung.abzugsquote : teil;
    // Keeps the second cut between zero and what the first one left, so the burden cannot turn
    // negative. The inner max is needed because std::clamp requires an upper bound not below the
    // lower one.
    const double nicht = std::clamp(kuerzung.nichtAbzug, 0.0, std::max(0.0, r.anteilig));
    r.betrag = r.anteilig - nicht;
    r.zeilen.push_back(steuercalc::Textzeile(BlattText::Leer, Zeilenformat::Standard));
    Blattzeile kopf = steuercalc::Textzeile(BlattText::PflichtteilslastTitel, Zeilenformat::UeberschriftFett);
    // The breakdown appears when something was cut; otherwise the sum line says it all.
    if (anteilig || nicht > 0) {
        kopf.unter.push_back(Eigene("Pflichtteile, Anteil des Erwerbers", teil));
        if (anteilig) {
            kopf.unter.push_back(Eigene("nicht abzugsfähig bei beschränkter Steuerpflicht (" + Prozent(1 - kuerzung.abzugsquote) +
                                            " %, § 10 Abs. 6 Sätze 3, 4 ErbStG)",
                                        -(teil - r.anteilig)));
            r.Hinweis(BlattText::AnteiligerAbzugBeschraenkt, Prozent(kuerzung.abzugsquote), "Pflichtteilslast");
        }
        if (nicht > 0) kopf.unter.push_back(Eigene("nicht abzugsfähig nach der Aufteilung (" + kuerzung.vorschrift + ")", -nicht));
    }
    r.zeilen.push_back(std::move(kopf));
    r.zeilen.push_back(Summenzeile(BlattText::AbzugsfaehigePflichtteilslast, -r.betrag));
    return r;
}

SteuerbefreiungenErgebnis Steuerbefreiungen(const SteuerbefreiungenEingabe& e) {
    SteuerbefreiungenErgebnis r;
    double pflege = e.betragPflege;
    // A limit of zero or less means that no limit applies. The hint has to be built before the
    // amount is overwritten, since it names both the limit and the original figure.
    if (e.pflege && e.pflegeGrenze > 0 && pflege > e.pflegeGrenze) {
        r.Hinweis(BlattText::PflegeBegrenzt, StrmFmt(e.pflegeGrenze, 1, 0) + " " + e.waehrung, StrmFmt(pflege, 1, 0) + " " + e.waehrung);
        pflege = e.pflegeGrenze;
    }
    struct Befreiung {
        bool gesetzt;
        double betrag;
        BlattText text;
    };
    // The care entry uses the local, capped amount; taking e.betragPflege here would bypass the
    // limit.
    const Befreiung fuenf[] = {{e.erwerbP1969BGB, e.betragP1969BGB, BlattText::ErwerbP1969BGB},
                               {e.schuldenbefreiung, e.betragSchuldenbefreiung, BlattText::Schuldenbefreiung},
                               {e.unterhalt, e.betragUnterhalt, BlattText::ZuwendungUnterhalt},
                               {e.pflege, pflege, BlattText::ZuwendungPflege},
                               {e.rueckerwerb, e.betragRueckerwerb, BlattText::Rueckerwerb}};
    for (const Befreiung& b : fuenf) {
        // The flag decides, not the amount: a set exemption of zero still gets its line, and an
        // amount without its flag is ignored.
        if (!b.gesetzt) continue;
        r.summe += b.betrag;
        r.zeilen.push_back(Summenzeile(b.text, -b.betrag));
    }
    if (e.sonstige) {
        // The other exemptions share one flag, so here a zero amount marks an unused entry. The
        // pointers refer to texts inside e, which outlives the loop.
        const std::pair<double, const std::string*> sonst[] = {{e.sonstige1, &e.sonstige1Text}, {e.sonstige2, &e.sonstige2Text}};
        for (const auto& [betrag, text] : sonst) {
            if (betrag == 0) continue;
            r.summe += betrag;
            // An entry without a text of its own falls back to the general label, so its line is
            // never left without a description.
            r.zeilen.push_back(text->empty() ? Summenzeile(BlattText::SonstigeSteuerbefreiungen, -betrag)
                                             : Summenzeile(BlattText::Freitext, -betrag, *text));
        }
    }
    return r;
}

}  // namespace quemcalc
