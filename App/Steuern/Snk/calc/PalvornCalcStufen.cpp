// The gift tax computation over its input (see PalvornCalcStufen.h): the chain of the stages
// (PalvornCalcAbschnitte.h), the checks before the sheet and section 1, the transferred assets and
// the enrichment. Section 2 and the closing sections are in PalvornCalcSteuer.cpp.
#include "PalvornCalcStufen.h"

#include <algorithm>

#include "Freibetraege.h"
#include "PalvornCalcAbschnitte.h"
#include "PalvornCalcTexte.h"
#include "PalvornCalcZeilen.h"
#include "Tarifstufe.h"
#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"
#include "law/ErbStBetraege.h"
#include "law/IncompleteTables.h"
#include "law/Rechtsperiode.h"

namespace palvorncalc {

using steuercalc::BlattText;
using steuercalc::Blattzeile;
using steuercalc::Zelle;
using namespace zeilen;

SchenkungErgebnis Schenkungsteuer(const SchenkungEingabe& e) {
    SchenkungErgebnis r;
    Steuerlauf l(e, r);
    if (!Vorpruefung(l)) return r;
    const double bereicherung = Bereicherung(l, UebertragenesVermoegen(l));
    r.bereicherung = bereicherung;

    const steuercalc::VorerwerbErgebnis v = FruehereErwerbe(l);
    const double freibetrag = Freibetrag16(l, v);
    FiktiveSteuer14(l, v, freibetrag);
    const Steuerdurchgang d = Tarif(l, bereicherung, v, freibetrag);
    const Tarifbegrenzung t = Tarifbegrenzung19a(l, d, v, d.steuer);
    Anrechnungen(l, d, v, freibetrag, t.steuer, bereicherung);
    StundungErgebnis stundung = Stundung(l, d);
    const Jahresversteuerung jaehrlich = Jahressteuer23(l, d, t.steuer);
    Schlussabschnitte(l, std::move(stundung), jaehrlich);
    Schlusshinweise(l, t.trotzQuote);
    return r;
}

Steuerlauf::Steuerlauf(const SchenkungEingabe& eingabe, SchenkungErgebnis& ergebnis) : e(eingabe), r(ergebnis) {
    s.datum = e.datum;
    s.euro = e.euro;
    s.schenkung = true;
    recht = steuercalc::RechtslageAm(s);
    wg = recht.wertgrenzen;
    recht2009 = recht.Ab(law::Periode::Recht2009);
    waehrung = (e.euro || recht.Ab(law::Periode::Euro)) ? "Euro" : "DM";
}

void Steuerlauf::Hinweis(const std::string& text, Z f) { r.hinweise.push_back(Text(text, f)); }
void Steuerlauf::Zeile(Blattzeile z) { r.zeilen.push_back(std::move(z)); }
void Steuerlauf::Fehlwert(const std::string& was) {
    r.vorlaeufig = true;
    r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlenderTabellenwert, Z::Standard, was));
}
void Steuerlauf::Uebernimm(const steuercalc::Beitrag& b, std::vector<Blattzeile>& ziel) {
    for (const Blattzeile& z : b.zeilen) ziel.push_back(Schenkungswortlaut(z));
    for (const Blattzeile& h : b.hinweise) r.hinweise.push_back(Schenkungswortlaut(h));
}

bool Vorpruefung(Steuerlauf& l) {
    const SchenkungEingabe& e = l.e;
    SchenkungErgebnis& r = l.r;
    if (e.datum.IsEmpty()) l.Hinweis("Es wurde kein Zeitpunkt der Zuwendung eingegeben!", Z::UeberschriftFett);
    if (e.verwandtschaft < 0) l.Hinweis("Für den Erwerber wurde kein Verwandschaftsverhältnis eingetragen!", Z::UeberschriftFett);
    r.hinweise.insert(r.hinweise.end(), e.eingabehinweise.begin(), e.eingabehinweise.end());
    if (e.verwandtschaft < 0) {
        // Without the relationship neither class nor allowance is known: no result is shown.
        r.hinweise.push_back(steuercalc::Textzeile(BlattText::KeinErgebnis, Z::Standard, "Das Verwandtschaftsverhältnis fehlt."));
        r.ohneErgebnis = true;
        return false;
    }
    if (!erbst::TarifFehler().empty()) {
        for (const std::string& f : erbst::TarifFehler())
            r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlenderTabellenwert, Z::Standard, f));
        r.hinweise.push_back(steuercalc::Textzeile(BlattText::KeinErgebnis, Z::Standard, "Der Tarif ist nicht verfügbar."));
        r.ohneErgebnis = true;
        return false;
    }
    // A gift after the law this system holds: the hint says why the result is provisional.
    const bool nachRechtsstand = !l.recht.VorLeerAlt(law::Periode::NachRechtsstand);
    r.vorlaeufig = e.vorlaeufig || nachRechtsstand;
    if (nachRechtsstand) r.hinweise.push_back(steuercalc::Textzeile(BlattText::Meldung, Z::Standard, l.recht.rechtsstandHinweis));
    // A valuation table that failed its load check: every value resting on it is missing.
    for (const std::string& f : law::LoadErrors()) l.Fehlwert(f);
    r.klasse = erbst::GetSteuerklasse(l.s, e.verwandtschaft);
    return true;
}

Vermoegenssummen UebertragenesVermoegen(Steuerlauf& l) {
    const SchenkungEingabe& e = l.e;
    Vermoegenssummen v;
    double& steuerwert = v.steuerwert;
    double& verkehrswert = v.verkehrswert;
    double& lasten = v.lasten;
    l.Zeile(Text("Berechnung der Schenkungsteuer zum " + StrmFmt(e.datum, 0), Z::Ueberschrift1Zentriert));
    l.Zeile(Text("1.  Ermittlung des Steuerwerts der Bereicherung", Z::UeberschriftFettText));
    l.Zeile(Leer());
    for (const Vermoegensposten& p : e.vermoegen) {
        if (p.spalten == Spalten::Steuerwert) {
            l.Zeile(Betrag(p.text, 4, p.steuerwert));
            steuerwert += p.steuerwert;
            continue;
        }
        const double markt = p.verkehrswert != 0 ? p.verkehrswert : p.steuerwert;
        if (p.spalten == Spalten::Verkehrswert) {
            l.Zeile(Betrag(p.text, 5, markt));
            verkehrswert += markt;
            continue;
        }
        l.Zeile(steuercalc::Zeile(BlattText::Freitext, {Zelle::Nichts(), Zelle::Nichts(), Zelle::Geld(p.steuerwert), Zelle::Geld(markt)},
                                  Z::Standard, p.text));
        steuerwert += p.steuerwert;
        verkehrswert += markt;
    }
    l.Zeile(Leer());
    l.Zeile(steuercalc::Zeile(BlattText::Freitext, {Zelle::Nichts(), Zelle::Nichts(), Zelle::Geld(steuerwert), Zelle::Geld(verkehrswert)},
                              Z::UeberschriftFett, "Summe"));
    l.r.steuerwertVermoegen = steuerwert;

    const std::pair<const char*, double> gruppen[] = {{"Übernommene Verbindlichkeiten", e.verbindlichkeiten},
                                                      {"Gegenleistungen", e.gegenleistungen},
                                                      {"Leistungsauflagen", e.leistungsauflagen},
                                                      {"Duldungsauflage", e.duldungsauflagen}};
    Blattzeile kopf = Text("Übernommene Verbindlichkeiten, Leistungsauflagen, Gegenleistungen", Z::UeberschriftFett);
    for (const auto& [text, betrag] : gruppen)
        if (betrag != 0) {
            kopf.unter.push_back(Betrag(text, 5, betrag));
            lasten += betrag;
        }
    if (!kopf.unter.empty()) {
        l.Zeile(Leer());
        kopf.unter.push_back(Leer());
        l.Zeile(std::move(kopf));
        l.Zeile(Betrag("Summe", 5, lasten, Z::UeberschriftFett));
    }
    l.Zeile(Leer());
    return v;
}

namespace {

// § 10 Abs. 6 Satz 5 ErbStG a.F.: the ratio of the gratuitous part of the favoured farms, shares
// and withdrawal acquisitions after § 13a to that before, with the lines of its working. The
// allowance goes first against the business assets (whose debts are in their value already);
// what it leaves lowers the others before the valuation deduction. Only when costs are tied to
// a favoured farm or share; 1 otherwise.
double Abzugsanteil13aAlt(const SchenkungEingabe& e, double p, std::vector<Blattzeile>& u) {
    const SchenkungEingabe::Schulden13aAlt& a = e.schulden13aAlt;
    const bool lafoKosten = !a.verzichtLaFo && e.erwerbsnebenkostenLaFo != 0;
    const bool kapKosten = !a.verzichtKapital && e.erwerbsnebenkostenKapG != 0;
    if (!a.entlastet || e.erwerbsnebenkosten == 0 || (!lafoKosten && !kapKosten)) return 1.0;
    auto aufrunden = [](double v) { return CTBetrag(v).dAufRunden(0); };
    const std::string prozent = StrmFmt(p * 100, 1, 2) + "% von";
    auto anteilig = [&](const std::string& text, double wert) {
        const double neu = aufrunden(p * wert);
        u.push_back(steuercalc::Zeile(BlattText::Freitext, {Zelle::Wort(prozent), Zelle::Geld(wert), Zelle::Geld(neu)}, Z::Standard, text));
        return neu;
    };
    u.push_back(Leer());
    u.push_back(Text("Ermittlung des begrenzten Schuldenabzugs", Z::UeberschriftFett));
    u.push_back(Text("Unentgeltlicher Anteil"));
    const double bv = aufrunden(p * a.betriebsvermoegen);
    // A kind whose relief was waived is no favoured asset: it stays out of both values.
    const double lafo = a.verzichtLaFo || a.lafo == 0 ? 0.0 : anteilig("begünstigtes LaFo-Vermögen", a.lafo);
    const double kap = a.verzichtKapital || a.kapitalgesellschaften == 0
                           ? 0.0
                           : anteilig("begünstigte Anteile an Kapitalgesellschaften", a.kapitalgesellschaften);
    const double w = a.ausscheiden != 0 ? anteilig("Erwerb bei Ausscheiden e. Gesellschafters", a.ausscheiden) : 0.0;
    const double vor = lafo + kap + w;
    u.push_back(Betrag("unentgeltlicher Anteil des begünstigten Vermögens vor § 13a ErbStG", 4, vor, Z::OberstrichS4));
    double rest = vor;
    const double freibetragRest = a.freibetrag - bv;
    if (freibetragRest > 0) {
        rest = vor - freibetragRest;
        u.push_back(Betrag("- Freibetrag nach vorrangigem Abzug beim Betriebsvermögen", 4, -freibetragRest));
    }
    u.push_back(Betrag("- Bewertungsabschlag " + StrmFmt(a.rate * 100, 1, 0) + " %", 4, -rest * a.rate));
    const double nach = std::max(0.0, (1 - a.rate) * rest);
    u.push_back(Betrag("unentgeltlicher Anteil des begünstigten Vermögens nach § 13a ErbStG", 4, nach, Z::OberstrichS4));
    const double verhaeltnis = vor != 0 ? Endlich(nach / vor) : 1.0;
    u.push_back(Leer());
    u.push_back(Text("unentgeltlicher Anteil des begünstigten Vermögens nach § 13a ErbStG "));
    u.push_back(Text("/ unentgeltlicher Anteil des begünstigten Vermögens vor § 13a ErbStG * 100"));
    u.push_back(Text(StrmFmt(nach, 1, 0) + " / " + StrmFmt(vor, 1, 0) + " * 100 = " + StrmFmt(verhaeltnis * 100, 1, 2) + " %"));
    return verhaeltnis;
}

// The acquisition costs with their lines: those tied to favoured farms or shares in the
// deductible share (rounded up), the rest in full; the costs tied to a kind whose relief was
// waived (or all of them, with §§ 13a, 19a waived) are no costs of favoured assets. The amount
// deducted.
double Erwerbsnebenkosten(const SchenkungEingabe& e, double abzugsanteil, std::vector<Blattzeile>& u) {
    if (e.erwerbsnebenkosten == 0) return 0;
    const SchenkungEingabe::Schulden13aAlt& a = e.schulden13aAlt;
    const bool lafo = !e.verzicht13a19a && !a.verzichtLaFo && e.erwerbsnebenkostenLaFo != 0;
    const bool kap = !e.verzicht13a19a && !a.verzichtKapital && e.erwerbsnebenkostenKapG != 0;
    const double voll = e.erwerbsnebenkosten - (lafo ? e.erwerbsnebenkostenLaFo : 0) - (kap ? e.erwerbsnebenkostenKapG : 0);
    double abzug = 0;
    if (voll != 0) {
        u.push_back(Betrag("Erwerbsnebenkosten", 5, -voll));
        abzug += voll;
    }
    auto anteilig = [&](const std::string& text, double kosten) {
        const double c = CTBetrag(kosten * abzugsanteil).dAufRunden(0);
        u.push_back(Text(text));
        u.push_back(Betrag(StrmFmt(abzugsanteil * 100, 1, 2) + " % von " + StrmFmt(kosten, 1, 0), 5, -c));
        abzug += c;
    };
    if (lafo) anteilig("Erwerbsnebenkosten in Zusammenhang mit begünstigtem LaFo-Vermögen", e.erwerbsnebenkostenLaFo);
    if (kap) anteilig("Erwerbsnebenkosten in Zusammenhang mit begünstigten Anteilen an KapG", e.erwerbsnebenkostenKapG);
    return abzug;
}

// § 10 Abs. 6 Sätze 5 bis 10 ErbStG (gifts after 28.12.2020), from 2025 § 10 Abs. 6a Sätze 3 bis
// 8: what the recipient owes tied to no single asset is spread over the assets of the gift by their
// values net of their own debts; the part on the exempt and relieved assets is added back. The
// chattels are exempt in the part the limits leave free; the rest of the assets carries what is
// owed tied to it. Nothing (betrag 0) when nothing falls on an exempt or relieved asset.
Befreiung VerteilteSchulden(const SchenkungEingabe& e, double steuerwert, double lasten, double befreitSach) {
    Befreiung b;
    steuercalc::SchuldenaufteilungEingabe in;
    in.datum = LawDate(e.datum);
    in.schulden = e.schuldenOhneZusammenhang;
    double werte = 0, schulden = 0;
    for (const steuercalc::AufteilungPosten& p : e.aufteilung) {
        // Waived, the favoured assets are no relieved asset.
        if (p.gruppe == steuercalc::Schuldengruppe::Beguenstigt && e.verzicht13a19a) continue;
        in.posten.push_back(p);
        werte += p.wert;
        schulden += p.schulden;
    }
    const double sach = e.hausrat + e.andere;
    if (sach > 0) {
        in.posten.push_back({steuercalc::Schuldengruppe::Hausrat, sach, 0, std::min(1.0, befreitSach / sach)});
        werte += sach;
    }
    in.posten.push_back({steuercalc::Schuldengruppe::Uebrig, std::max(0.0, steuerwert - werte),
                         std::max(0.0, lasten - e.schuldenOhneZusammenhang - schulden), 0});
    const steuercalc::SchuldenaufteilungErgebnis r = steuercalc::Schuldenaufteilung(in);
    if (!r.angewandt) return b;
    b.text = "nicht abzugsfähiger Schuldenteil (" + r.vorschrift + ")";
    b.betrag = -r.nichtAbzug;
    b.rechnung = r.zeilen;
    return b;
}

}  // namespace

double Bereicherung(Steuerlauf& l, const Vermoegenssummen& v) {
    const SchenkungEingabe& e = l.e;
    SchenkungErgebnis& r = l.r;
    const double steuerwert = v.steuerwert, verkehrswert = v.verkehrswert, lasten = v.lasten;
    Blattzeile markt = Text("Ermittlung des Verkehrswerts der Bereicherung", Z::UeberschriftFett);
    markt.unter.push_back(Betrag("Verkehrswert des übertragenen Vermögens", 5, verkehrswert));
    markt.unter.push_back(Betrag("- übernommene Verbindlichkeiten, Gegenleistungen etc.", 5, -lasten));
    markt.unter.push_back(Leer());
    l.Zeile(std::move(markt));
    l.Zeile(Betrag("Wert der Bereicherung", 5, verkehrswert - lasten, Z::UeberschriftFett));
    l.Zeile(Leer());

    Blattzeile kopf = Text("Steuerwert der Bereicherung", Z::UeberschriftFett);
    auto& u = kopf.unter;
    double sw = steuerwert;
    double anteil = 1.0;
    u.push_back(Betrag("Steuerwert des übertragenen Vermögens", 5, steuerwert));
    const double gegen = e.verbindlichkeiten + e.gegenleistungen + e.leistungsauflagen;
    if (!l.recht2009 && gegen != 0 && verkehrswert > 0) {
        // A mixed gift before 2009: the tax value of the gratuitous part, the share the market
        // value less the counter-performance bears of the market value (R 17 ErbStR 2003); the
        // usage burdens are deducted from the value.
        anteil = std::clamp((verkehrswert - gegen) / verkehrswert, 0.0, 1.0);
        sw = CTBetrag(steuerwert * anteil).dAbRunden(0);
        u.push_back(steuercalc::Zeile(
            BlattText::Freitext,
            {Zelle::Wort(StrmFmt(verkehrswert - gegen, 1, 0) + " / " + StrmFmt(verkehrswert, 1, 0)), Zelle::Prozent(anteil * 100, 2)},
            Z::Standard, "unentgeltlicher Anteil"));
        u.push_back(Betrag("Steuerwert des unentgeltlichen Anteils", 5, sw, Z::OberstrichS5));
        if (e.duldungsauflagen != 0) {
            u.push_back(Betrag("- Duldungsauflage", 5, -e.duldungsauflagen));
            sw -= e.duldungsauflagen;
        }
    } else if (lasten != 0) {
        u.push_back(Betrag("- übernommene Verbindlichkeiten, Gegenleistungen etc.", 5, -lasten));
        sw -= lasten;
    }

    // § 13 Abs. 1 Nr. 1 ErbStG with the limits of the gift's date.
    if (e.hausrat != 0 || e.andere != 0 || !e.befreiungen.empty() || !e.grundbesitz.empty()) {
        u.push_back(Leer());
        u.push_back(Text("Ermittlung der Freibeträge gemäß § 13 ErbStG", Z::UeberschriftFett));
    }
    std::string fehlt;
    const double hausratGrenze = steuercalc::HausratGrenze(l.s, &fehlt);
    const double andereGrenze = steuercalc::AndereGrenze(l.s, false, &fehlt);
    if (!fehlt.empty()) {
        r.vorlaeufig = true;
        r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlenderTabellenwert, Z::Standard, fehlt));
    }
    const steuercalc::Sachfreibetrag sach = steuercalc::Sachfreibetraege(e.hausrat, e.andere, r.klasse, hausratGrenze, andereGrenze);
    if (sach.mitHausrat) {
        u.push_back(Betrag("- Freibetrag für Hausrat", 5, -sach.hausrat));
        sw -= sach.hausrat;
    }
    if (sach.mitAndere) {
        u.push_back(Betrag("- Freibetrag für andere körperliche Gegenstände", 5, -sach.andere));
        sw -= sach.andere;
    }
    auto befreiung = [&](const Befreiung& b) {
        for (const Blattzeile& z : b.rechnung) u.push_back(z);
        u.push_back(Betrag((b.betrag < 0 ? "+ " : "- ") + b.text, 5, -b.betrag));
        sw -= b.betrag;
    };
    for (const Befreiung& b : e.befreiungen) befreiung(b);
    if (!e.grundbesitz.empty()) u.push_back(Leer());
    for (const Befreiung& b : e.grundbesitz) befreiung(b);
    if (e.verzicht13a19a) {
        l.Hinweis("§§ 13a, 19a ErbStG werden nicht in Anspruch genommen");
        u.push_back(Leer());
        u.push_back(Betrag("Steuerwert der freigebigen Zuwendung", 5, sw, Z::FettOberstrichS5));
    } else {
        if (e.vorwegabschlag != 0) {
            u.push_back(Betrag("- Vorwegabschlag nach § 13a Abs. 9 ErbStG", 5, -e.vorwegabschlag));
            sw -= e.vorwegabschlag;
        }
        if (e.abzug13a != 0) {
            u.push_back(
                Betrag(l.recht2009 ? "- Verschonungsabschlag und Abzugsbetrag (§§ 13a, 13b ErbStG)" : "- Steuerentlastung § 13a ErbStG", 5,
                       -e.abzug13a));
            sw -= e.abzug13a;
        }
        for (const Befreiung& b : e.schuldenabzug) befreiung(b);
        if (!l.recht2009) r.abzugsanteil = Abzugsanteil13aAlt(e, anteil, u);
    }
    if (l.recht2009) {
        const double befreitSach = (sach.mitHausrat ? sach.hausrat : 0.0) + (sach.mitAndere ? sach.andere : 0.0);
        const Befreiung b = VerteilteSchulden(e, steuerwert, lasten, befreitSach);
        if (b.betrag != 0) {
            u.push_back(Leer());
            befreiung(b);
        }
    }
    u.push_back(Leer());
    sw -= Erwerbsnebenkosten(e, r.abzugsanteil, u);
    // A cost lowers the enrichment; one below 0 is no cost and is never added to it.
    if (e.steuerberatung > 0) {
        u.push_back(Betrag("Steuerberatungskosten", 5, -e.steuerberatung));
        sw -= e.steuerberatung;
    }
    l.Zeile(std::move(kopf));
    l.Zeile(Betrag("Steuerwert der Bereicherung", 5, sw, Z::FettOberstrichS5));
    l.Zeile(Leer(Z::Seitenumbruch));
    return sw;
}

}  // namespace palvorncalc
