// The closing stages of an acquirer (see ErwerberSteuer.h). The arithmetic is in the stages of
// Freibetraege.h, Tarifstufe.h, Vorerwerb.h, Mehrfacherwerb.h, Anrechnung.h and
// QuemCalcSchuldenStufen.h; here each takes the values the one before left.
#include "ErwerberSteuer.h"

#include <algorithm>

#include "ErbStTarif.h"
#include "Freibetraege.h"
#include "Inlaender.h"
#include "Jahressteuer23.h"
#include "Mehrfacherwerb.h"
#include "Tarifstufe.h"
#include "dervint/StrmFmt.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"

namespace quemcalc {

namespace {

using steuercalc::BlattText;
using steuercalc::Rechtslage;
using steuercalc::Zeilenformat;

void Uebernimm(steuercalc::Beitrag& ziel, const steuercalc::Beitrag& b) {
    ziel.zeilen.insert(ziel.zeilen.end(), b.zeilen.begin(), b.zeilen.end());
    ziel.hinweise.insert(ziel.hinweise.end(), b.hinweise.begin(), b.hinweise.end());
}

// A published figure the stage lacked, named where it was missed.
void Fehlt(steuercalc::Beitrag& r, const std::string& was) {
    if (!was.empty()) r.Hinweis(BlattText::FehlenderTabellenwert, was);
}

// A figure of the law at `datum` in the case's currency; a missing one is named and gives 0.
double Gesetzesbetrag(const Rechtslage& recht, law::Groesse g, const PtDate& datum, steuercalc::Beitrag& r) {
    const law::TableValue v = law::Gesetzesbetrag(g, LawDate(datum), recht.stichtag.euro);
    if (!v.found) Fehlt(r, v.missing);
    return v.found ? v.value : 0.0;
}

// The limits of § 13 Abs. 1 Nr. 1 ErbStG at the date, and what their allowances took off.
struct Sachgrenzen {
    double hausrat = 0, andere = 0;
    double abgezogen = 0;
};

// § 13 Abs. 1 Nr. 1 ErbStG: the allowances for household and other tangible goods. The limit of
// the other goods is asked first, so that two missing figures are named in that order.
Sachgrenzen Sachfreibetraege(const Rechtslage& recht, const ErwerberEingabe& e, const Erwerbsstand& s, ErwerberSteuerErgebnis& r) {
    Sachgrenzen g;
    std::string fehlt;
    g.andere = steuercalc::AndereGrenze(recht.stichtag, recht.optionsrecht, &fehlt);
    Fehlt(r, fehlt);
    fehlt.clear();
    g.hausrat = steuercalc::HausratGrenze(recht.stichtag, &fehlt);
    Fehlt(r, fehlt);
    const steuercalc::Sachfreibetrag frei = steuercalc::Sachfreibetraege(s.hausrat, s.andere, e.klasse, g.hausrat, g.andere);
    r.hausrat = s.hausrat;
    r.andere = s.andere;
    if (frei.mitHausrat) {
        r.hausrat = frei.hausrat;
        r.erwerb -= r.hausrat;
        r.zeilen.push_back(steuercalc::Betragszeile(BlattText::FreibetragHausrat, 3, -r.hausrat, Zeilenformat::UeberschriftFett));
    }
    if (frei.mitAndere) {
        r.andere = frei.andere;
        r.erwerb -= r.andere;
        r.zeilen.push_back(steuercalc::Betragszeile(BlattText::FreibetragAndereGegenstaende, 3, -r.andere, Zeilenformat::UeberschriftFett));
    }
    g.abgezogen = (frei.mitHausrat ? r.hausrat : 0) + (frei.mitAndere ? r.andere : 0);
    return g;
}

// § 13 Abs. 1 Nr. 2 ff. ErbStG, and the favoured share of the acquisition as far as it is taxed
// (§ 19a Abs. 3 ErbStG). Care and support are free up to the limit of the law table since 2009
// (§ 13 Abs. 1 Nr. 9), also for a death in 2007 or 2008 taxed under the 2009 law on application
// (Art. 3 ErbStRG), where the limit of 2009 holds. The earlier limits are not held here: under
// the older law the amount stands as entered.
void Steuerbefreiungen(const Rechtslage& recht, const ErwerberEingabe& e, const Erwerbsstand& s, const Sachgrenzen& g,
                       ErwerberSteuerErgebnis& r) {
    SteuerbefreiungenEingabe in = e.befreiungen;
    if (in.pflege && recht.optionsrecht) {
        const PtDate recht2009 = AlsPtDate(law::ErsterTag(law::Periode::Recht2009));
        const PtDate datum = recht.Datum().IsEmpty() || recht.Datum() < recht2009 ? recht2009 : recht.Datum();
        const law::TableValue grenze = law::Gesetzesbetrag(law::Groesse::P13Nr9PflegeUnterhalt, LawDate(datum), e.euroBetraege);
        if (grenze.found) {
            in.pflegeGrenze = grenze.value;
        } else {
            // Without the limit the amount entered stands, and the result is provisional.
            Fehlt(r, grenze.missing);
            r.vorlaeufig = true;
        }
    }
    in.waehrung = recht.waehrung;
    const SteuerbefreiungenErgebnis b = quemcalc::Steuerbefreiungen(in);
    Uebernimm(r, b);
    r.erwerb -= b.summe;
    ProduktivQuoteEingabe pq = s.produktivQuote;
    pq.befreiungen13 = g.abgezogen + b.summe;
    r.befreiungen = b.summe;
    r.produktivQuote = ProduktivQuote(pq);
}

// § 16 ErbStG with the tax borne by another (§ 10 Abs. 2), then § 17 with the rounding of the
// taxable acquisition.
void Freibetraege(const Rechtslage& recht, const ErwerberEingabe& e, ErwerberSteuerErgebnis& r) {
    // § 2 Abs. 1 Nr. 1 Buchst. b ErbStG: a German deceased or acquirer abroad may count as resident.
    Uebernimm(r, steuercalc::InlaenderHinweis("Der Erblasser", e.nationalitaetErblasser, !e.auslandZaehlt));
    Uebernimm(r, steuercalc::InlaenderHinweis("Der Erwerber", e.nationalitaet, !e.auslandZaehlt));
    steuercalc::PersoenlicherFreibetragEingabe in;
    in.stichtag = recht.stichtag;
    in.wertgrenzen = recht.wertgrenzen;
    in.klasse = e.klasse;
    in.erwerb = r.erwerb;
    in.freibetrag = erbst::GetFreibetrag(recht.stichtag, e.verwandtschaft);
    // Limited liability: the part § 16 Abs. 2 measures against; unlimited: the rate's (§ 10 Abs. 2
    // with § 19 Abs. 2 ErbStG), with the progression reserve claimed only.
    in.auslandsvermoegen = e.auslandZaehlt ? e.Progressionswert() : e.auslandsvermoegen;
    if (e.beschraenkterFreibetrag) {
        if (recht.Ab(law::Periode::Ab25_6_2017)) {
            in.regel = steuercalc::BeschraenkteFreibetragsregel::Ab2017;
        } else {
            // 2.000 DM to 2001, 1.100 euro from 2002, 2.000 euro from 2009, in the case's currency.
            in.regel = steuercalc::BeschraenkteFreibetragsregel::Bis2017;
            // Without a date the law as it stands (the table's last row).
            in.freibetrag = Gesetzesbetrag(recht, law::Groesse::P16BeschraenktePflicht, recht.Datum(), r);
        }
    }
    in.getragen = e.getragen;
    in.getragenKomplett = e.getragenKomplett;
    in.getragenTeilwert = e.getragenTeilwert;
    const steuercalc::PersoenlicherFreibetragErgebnis p = steuercalc::PersoenlicherFreibetrag(in);
    Uebernimm(r, p);
    r.getrageneSteuer = p.getrageneSteuer;
    r.erwerbInsgesamt = p.erwerbInsgesamt;
    r.freibetragVoll = p.freibetragVoll;
    r.freibetrag = p.freibetrag;
    r.erwerb = p.erwerb;

    // A pension capital value that rests on a missing published figure makes the result
    // provisional.
    for (const std::string& f : e.versorgung.fehlt) {
        Fehlt(r, f);
        r.vorlaeufig = true;
    }
    steuercalc::VersorgungsfreibetragEingabe v;
    v.kapitalwerte = e.versorgung.kapitalwerte;
    v.ohneKapitalwert = e.versorgung.ohneKapitalwert;
    v.hoechstbetrag = e.versorgung.hoechstbetrag;
    v.beschraenkt = !e.auslandZaehlt;
    v.erwerb = r.erwerb;
    v.waehrung = e.euroBetraege ? "Euro" : "DM";
    const steuercalc::VersorgungsfreibetragErgebnis vf = steuercalc::Versorgungsfreibetrag(v);
    Uebernimm(r, vf);
    r.erwerb = vf.erwerb;
    r.versorgungsfreibetrag = v.beschraenkt ? 0.0 : vf.freibetrag;
}

void Tarif(const Rechtslage& recht, const ErwerberEingabe& e, ErwerberSteuerErgebnis& r) {
    steuercalc::TarifEingabe in;
    in.stichtag = recht.stichtag;
    in.wertgrenzen = recht.wertgrenzen;
    in.erwerb = r.erwerb;
    in.klasse = e.klasse;
    // § 19 Abs. 2 ErbStG applies under unlimited liability and when claimed only.
    in.auslandsvermoegen = e.Progressionswert();
    const steuercalc::TarifErgebnis t = steuercalc::Tarif(in);
    Uebernimm(r, t);
    // A value typed behind the progression reserve whose mark is cleared: not applied, named.
    if (e.auslandZaehlt && !e.progressionsvorbehalt && e.auslandsvermoegen != 0)
        r.Hinweis(BlattText::Meldung, std::vector<std::string>{
                                          "Steuerfreies Auslandsvermögen von " + StrmFmt(e.auslandsvermoegen, 1, 0) + " " + recht.waehrung +
                                          " ist eingetragen, der Progressionsvorbehalt (§ 19 Abs. 2 ErbStG) aber nicht beantragt: "
                                          "der Steuersatz wird ohne dieses Vermögen bemessen."});
    r.satz = t.satz;
    r.effSatz = t.effSatz;
    r.steuer = t.steuer;
}

// § 14 Abs. 1 Satz 4 ErbStG: the floor of the tax on the last acquisition alone.
void Mindeststeuer(const Rechtslage& recht, const ErwerberEingabe& e, const Erwerbsstand& s, const Sachgrenzen& g,
                   ErwerberSteuerErgebnis& r) {
    steuercalc::MindeststeuerEingabe in;
    in.stichtag = recht.stichtag;
    in.wertgrenzen = recht.wertgrenzen;
    in.optionsrecht = recht.optionsrecht;
    in.vorerwerbe = s.vorerwerb.anzahl;
    in.vorerwerbSteuer = r.vorerwerbSteuer;
    in.steuer = r.steuer;
    in.klasse = e.klasse;
    in.hausrat = s.hausrat;
    in.andere = s.andere;
    in.hausratVorerwerb = s.vorerwerb.hausratImErwerb;
    in.andereVorerwerb = s.vorerwerb.andereImErwerb;
    in.hausratGrenze = g.hausrat;
    in.andereGrenze = g.andere;
    in.erwerbInsgesamt = r.erwerbInsgesamt;
    in.vorerwerbWert = s.vorerwerb.wert;
    in.freibetrag = r.freibetragVoll;
    if (e.versorgung.freibetrag != 0 && e.auslandZaehlt) in.versorgungsfreibetrag = e.versorgung.freibetrag;
    in.auslandsvermoegen = e.Progressionswert();
    in.waehrung = recht.waehrung;
    const steuercalc::MindeststeuerErgebnis m = steuercalc::MindeststeuerLetzterErwerb(in);
    Uebernimm(r, m);
    r.vorerwerbSteuer = m.vorerwerbSteuer;
}

void Tarifbegrenzung19a(const Rechtslage& recht, const ErwerberEingabe& e, const Erwerbsstand& s, ErwerberSteuerErgebnis& r) {
    steuercalc::Tarifbegrenzung19aEingabe in;
    in.stichtag = recht.stichtag;
    in.wertgrenzen = recht.wertgrenzen;
    in.optionsrecht = recht.optionsrecht;
    in.klasse = e.klasse;
    in.verzicht = e.verzichtP13aP19a;
    in.produktivQuote = r.produktivQuote;
    in.produktivVermoegen = s.produktiv;
    in.vorerwerbBeguenstigt = s.vorerwerb.p19a;
    in.optionsverschonung = s.optionGewaehrt;
    // § 19a Abs. 5 ErbStG: only a breach of the holding rules; a sale reinvested in time is none.
    in.veraeussert = VerkaufVon(e, recht.Datum()).schaedlich;
    if (in.veraeussert) in.jahreBisVeraeusserung = erbst::GetZeitraum(recht.stichtag, e.veraeussertDatum);
    // The part sold as the relief annex gives it; none typed counts as all (the relief stage names it).
    if (e.veraeussertAnteil > 0) in.veraeussertProzent = e.veraeussertAnteil;
    in.erwerb = r.erwerb;
    in.steuer = r.steuer;
    in.vorerwerbSteuer = r.vorerwerbSteuer;
    in.fiktiverErwerb = s.fiktiverErwerb;
    const steuercalc::Tarifbegrenzung19aErgebnis t = steuercalc::Tarifbegrenzung19a(in);
    Uebernimm(r, t);
    Fehlt(r, t.fehlt);
    r.geprueft19a = t.geprueft;
    r.berechnet19a = t.berechnet;
    if (t.berechnet) r.entlastung19a = t.entlastung;
    r.vorerwerbSteuer = t.vorerwerbSteuer;
    r.steuer = t.steuer;
}

void Mehrfacherwerb27(const Rechtslage& recht, const ErwerberEingabe& e, const Erwerbsstand& s, ErwerberSteuerErgebnis& r) {
    steuercalc::MehrfacherwerbEingabe in;
    in.stichtag = recht.Datum();
    in.klasse = e.klasse;
    in.frueher = e.mehrfacherwerb.datum;
    in.steuerwert = e.mehrfacherwerb.steuerwert;
    in.schulden = e.mehrfacherwerb.schulden;
    in.steuerbefreiung = e.mehrfacherwerb.steuerbefreiung;
    in.steuerwertVormals = e.mehrfacherwerb.steuerwertVormals;
    in.schuldenNichtBeguenstigt = e.mehrfacherwerb.schuldenNichtBeguenstigt;
    in.steuerDamals = e.mehrfacherwerb.steuer;
    in.befreiungen = r.befreiungen;
    in.schuldenSumme = s.schuldenSumme;
    in.vermoegenswerte = s.vermoegenswerte;
    in.steuer = r.steuer;
    const steuercalc::MehrfacherwerbErgebnis m = steuercalc::Mehrfacherwerb(in);
    Uebernimm(r, m);
    Fehlt(r, m.fehlt);
    r.steuer = m.steuer;
}

void Anrechnung(const Rechtslage& recht, const ErwerberEingabe& e, const Erwerbsstand& s, ErwerberSteuerErgebnis& r) {
    steuercalc::AnrechnungEingabe in;
    in.stichtag = recht.stichtag;
    in.steuer = r.steuer;
    in.vorerwerbe = s.vorerwerb.anzahl != 0;
    in.vorerwerbSteuer = r.vorerwerbSteuer;
    in.mitLetztemErwerb = true;
    in.letzterErwerb = r.erwerbInsgesamt - s.vorerwerb.wert;
    in.ausland = e.ausland;
    in.auslandAnrechenbar = e.auslandZaehlt;
    in.freibetrag = r.freibetrag;
    in.erwerb = r.erwerb;
    in.erbfallkostenAnteil = s.erbfallkostenAnteil;
    in.vorerwerbWert = s.vorerwerb.wert;
    in.vorauszahlung = e.vorauszahlung;
    in.dmFall = !e.euroBetraege;
    in.getragen = e.getragen;
    in.vorlaeufig = r.vorlaeufig;
    const steuercalc::AnrechnungErgebnis a = steuercalc::Anrechnung(in);
    Uebernimm(r, a);
    r.vorerwerbSteuer = a.vorerwerbSteuer;
    r.steuer = a.steuer;
}

// § 23 ErbStG: the benefits chosen to be taxed by their annual value leave their capital value
// out of the tax due at once, which is taken at the rate of the whole acquisition (Abs. 1 Satz
// 2); what the rest leaves of the allowances meets the annual values by the method chosen. The
// credits are taken off the tax due at once.
void Jahresversteuerung23(const Rechtslage& recht, const Erwerbsstand& s, double steuerVorAnrechnung, double tarifSteuer,
                          ErwerberSteuerErgebnis& r) {
    const double kapital = s.aufzehrung23.kapitalwert + s.kuerzung23.kapitalwert;
    if (kapital <= 0) return;
    using steuercalc::BlattText;
    using steuercalc::Zelle;
    using Z = steuercalc::Zeilenformat;
    const double satz = r.erwerb > 0 ? tarifSteuer * 100 / r.erwerb : r.satz;
    const double freibetraege = r.freibetragVoll + r.versorgungsfreibetrag;
    const steuercalc::Sofortsteuer23Ergebnis so = steuercalc::Sofortsteuer23({r.erwerbInsgesamt, freibetraege, kapital, satz});
    const double anrechnung = std::max(0.0, steuerVorAnrechnung - r.steuer);
    const double gesamt = r.steuer;
    const double sofort = std::max(0.0, std::min(steuerVorAnrechnung, so.steuer) - anrechnung);
    steuercalc::Jahressteuer23Eingabe m;
    m.restFreibetrag = so.restFreibetrag;
    m.satz = satz;
    m.aufzehrung = s.aufzehrung23;
    m.kuerzung = s.kuerzung23;
    m.waehrung = recht.waehrung;
    const steuercalc::Jahressteuer23Ergebnis j = steuercalc::Jahressteuer23(m);
    auto betrag = [&](const std::string& text, double wert, Z f = Z::Standard) {
        r.zeilen.push_back(
            steuercalc::Zeile(BlattText::Freitext, {Zelle::Nichts(), Zelle::Nichts(), Zelle::Nichts(), Zelle::GeldGenau(wert)}, f, text));
    };
    // With the annual taxation chosen the tax on the whole is not what is due: the line the credit
    // stage closed with names it as the tax before § 23, and the section below says what is due at
    // once and what every year.
    const std::string vorlaeufig = r.vorlaeufig ? " (vorläufig)" : "";
    for (auto it = r.zeilen.rbegin(); it != r.zeilen.rend(); ++it) {
        if (it->text != BlattText::ZuEntrichtendeSteuer && it->text != BlattText::ZuEntrichtendeSteuerVorlaeufig) continue;
        it->text = BlattText::Freitext;
        it->argument = "Erbschaftsteuer auf den gesamten Erwerb vor jährlicher Versteuerung (§ 23 ErbStG)" + vorlaeufig;
        it->format = Z::Standard;
        break;
    }
    r.zeilen.push_back(steuercalc::Textzeile(BlattText::Leer, Z::Standard));
    r.zeilen.push_back(steuercalc::Textzeile(BlattText::Freitext, Z::UeberschriftFett, "Jährliche Versteuerung gemäß § 23 ErbStG"));
    betrag("Erwerb vor Freibeträgen", r.erwerbInsgesamt);
    betrag("- Kapitalwert der jährlich versteuerten Renten, Nutzungen", -kapital);
    betrag("- Freibeträge", -freibetraege);
    betrag("Bemessungsgrundlage für die sofort fällige ErbSt (gerundet)", so.gerundet);
    r.zeilen.push_back(steuercalc::Zeile(BlattText::Freitext, {Zelle::Prozent(satz, 2)}, Z::Standard,
                                         "Steuersatz des gesamten Erwerbs (§ 23 Abs. 1 Satz 2 ErbStG)"));
    if (anrechnung != 0) betrag("- Anrechnungen und Kleinbetrag", -anrechnung);
    betrag("- auf Renten, Nutzungen entfallende ErbSt § 23 ErbStG", -(gesamt - sofort));
    betrag("verbleibender Freibetrag", so.restFreibetrag);
    betrag("Sofort zu entrichtende Erbschaftsteuer" + vorlaeufig, sofort, Z::UeberschriftFett);
    // The consumption method: the years the allowance covers, the year it runs out with the tax
    // on the part it no longer covers, then the full annual tax.
    if (j.aufzehrung != 0) {
        const int n = j.freieJahre;
        if (n > 0)
            r.zeilen.push_back(steuercalc::Textzeile(
                BlattText::Freitext, Z::Standard,
                "Aufzehrmethode: " + std::string(n == 1 ? "1. Jahr" : "1. bis " + std::to_string(n) + ". Jahr") + " steuerfrei"));
        int ab = n + 1;
        if (j.teilSteuer > 0) {
            betrag("Erbschaftsteuer im " + std::to_string(n + 1) + ". Jahr (Aufzehrmethode, Teil des Jahreswerts " +
                       StrmFmt(j.teilJahreswert, 1, 2) + ")" + vorlaeufig,
                   j.teilSteuer, Z::UeberschriftFett);
            ab = n + 2;
        }
        betrag("Jährlich zu entrichtende Erbschaftsteuer ab dem " + std::to_string(ab) + ". Jahr (Aufzehrmethode)" + vorlaeufig,
               j.aufzehrung, Z::UeberschriftFett);
    }
    if (j.kuerzung != 0)
        betrag("Jährlich zu entrichtende Erbschaftsteuer ab dem 1. Jahr (Kürzungsmethode)" + vorlaeufig, j.kuerzung, Z::UeberschriftFett);
    for (const std::string& h : j.hinweise) r.hinweise.push_back(steuercalc::Textzeile(BlattText::Freitext, Z::Standard, h));
    r.steuer = sofort;
    r.jahressteuer = j.jahressteuer;
}

}  // namespace

ErwerberSteuerErgebnis ErwerberSteuer(const Rechtslage& recht, const ErwerberEingabe& e, const Erwerbsstand& s) {
    ErwerberSteuerErgebnis r;
    r.erwerb = s.erwerb;
    r.vorerwerbSteuer = s.vorerwerbSteuer;
    r.vorlaeufig = s.vorlaeufig;
    const Sachgrenzen grenzen = Sachfreibetraege(recht, e, s, r);
    Steuerbefreiungen(recht, e, s, grenzen, r);
    Freibetraege(recht, e, r);
    Tarif(recht, e, r);
    const double tarifSteuer = r.steuer;
    Mindeststeuer(recht, e, s, grenzen, r);
    Tarifbegrenzung19a(recht, e, s, r);
    Mehrfacherwerb27(recht, e, s, r);
    const double vorAnrechnung = r.steuer;
    Anrechnung(recht, e, s, r);
    Jahresversteuerung23(recht, s, vorAnrechnung, tarifSteuer, r);
    Uebernimm(r, steuercalc::Erwerberende());
    return r;
}

}  // namespace quemcalc
