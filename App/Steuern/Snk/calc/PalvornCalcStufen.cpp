// The gift tax computation over its input (see PalvornCalcStufen.h). The tariff, the earlier
// gifts, the minimum tax, the credits and the small-amount rule are the shared stages, called
// with the gift as the kind of acquisition; the gift's own wording replaces theirs line by line.
#include "PalvornCalcStufen.h"

#include <algorithm>
#include <cmath>

#include "Freibetraege.h"
#include "PalvornCalcHaerte.h"
#include "PalvornCalcTexte.h"
#include "Tarifstufe.h"
#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"
#include "law/ErbStBetraege.h"
#include "law/IncompleteTables.h"
#include "law/Rechtsperiode.h"

namespace palvorncalc {
namespace {

using steuercalc::BlattText;
using steuercalc::Blattzeile;
using steuercalc::Zeilenformat;
using steuercalc::Zelle;
using Z = Zeilenformat;

double Endlich(double v) { return std::isfinite(v) ? v : 0.0; }
double Ab100(double v) { return CTBetrag(v / 100).dAbRunden(0) * 100; }

// A line of the gift's own wording with the amount in cell `zelle` (2 to 5, counted with the
// text as cell 1).
Blattzeile Betrag(const std::string& text, int zelle, double betrag, Z f = Z::Standard) {
    return steuercalc::Betragszeile(BlattText::Freitext, zelle - 2, Endlich(betrag), f, text);
}
Blattzeile Text(const std::string& text, Z f = Z::Standard) { return steuercalc::Textzeile(BlattText::Freitext, f, text); }
Blattzeile Leer(Z f = Z::Standard) { return steuercalc::Textzeile(BlattText::Leer, f); }

struct Lauf {
    const SchenkungEingabe& e;
    SchenkungErgebnis& r;
    erbst::Stichtag s;
    const erbst::Wertgrenzen* wg = nullptr;
    std::string waehrung;
    bool recht2009 = false;

    void Hinweis(const std::string& text, Z f = Z::Standard) { r.hinweise.push_back(Text(text, f)); }
    void Zeile(Blattzeile z) { r.zeilen.push_back(std::move(z)); }
    // The lines and hints of a shared stage, in the gift's wording.
    void Uebernimm(const steuercalc::Beitrag& b, std::vector<Blattzeile>& ziel) {
        for (const Blattzeile& z : b.zeilen) ziel.push_back(Schenkungswortlaut(z));
        for (const Blattzeile& h : b.hinweise) r.hinweise.push_back(Schenkungswortlaut(h));
    }

    void Vermoegen(double& steuerwert, double& verkehrswert, double& lasten);
    double Bereicherung(double steuerwert, double verkehrswert, double lasten);
    double Abzugsanteil13aAlt(double unentgeltlich, std::vector<Blattzeile>& u) const;
    double Erwerbsnebenkosten(std::vector<Blattzeile>& u) const;
    // One pass of the tax (§ 10 Abs. 2 ErbStG: the second adds the tax the donor bears).
    struct Durchgang {
        std::vector<Blattzeile> zeilen;
        std::vector<Blattzeile> hinweise;
        double brutto = 0, freibetrag = 0, stpfl = 0, gerundet = 0, satz = 0, steuer = 0;
    };
    Durchgang Steuer(double bereicherung, const steuercalc::VorerwerbErgebnis& v, double getragen, double freibetragVoll);
    double Haertezeilen(double betrag, int klasse, double& satz, std::vector<Blattzeile>* zeilen) const;
};

void Lauf::Vermoegen(double& steuerwert, double& verkehrswert, double& lasten) {
    Zeile(Text("Berechnung der Schenkungsteuer zum " + StrmFmt(e.datum, 0), Z::Ueberschrift1Zentriert));
    Zeile(Text("1.  Ermittlung des Steuerwerts der Bereicherung", Z::UeberschriftFettText));
    Zeile(Leer());
    for (const Vermoegensposten& p : e.vermoegen) {
        if (p.spalten == Spalten::Steuerwert) {
            Zeile(Betrag(p.text, 4, p.steuerwert));
            steuerwert += p.steuerwert;
            continue;
        }
        const double markt = p.verkehrswert != 0 ? p.verkehrswert : p.steuerwert;
        if (p.spalten == Spalten::Verkehrswert) {
            Zeile(Betrag(p.text, 5, markt));
            verkehrswert += markt;
            continue;
        }
        Zeile(steuercalc::Zeile(BlattText::Freitext, {Zelle::Nichts(), Zelle::Nichts(), Zelle::Geld(p.steuerwert), Zelle::Geld(markt)},
                                Z::Standard, p.text));
        steuerwert += p.steuerwert;
        verkehrswert += markt;
    }
    Zeile(Leer());
    Zeile(steuercalc::Zeile(BlattText::Freitext, {Zelle::Nichts(), Zelle::Nichts(), Zelle::Geld(steuerwert), Zelle::Geld(verkehrswert)},
                            Z::UeberschriftFett, "Summe"));
    r.steuerwertVermoegen = steuerwert;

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
        Zeile(Leer());
        kopf.unter.push_back(Leer());
        Zeile(std::move(kopf));
        Zeile(Betrag("Summe", 5, lasten, Z::UeberschriftFett));
    }
    Zeile(Leer());
}

double Lauf::Bereicherung(double steuerwert, double verkehrswert, double lasten) {
    Blattzeile markt = Text("Ermittlung des Verkehrswerts der Bereicherung", Z::UeberschriftFett);
    markt.unter.push_back(Betrag("Verkehrswert des übertragenen Vermögens", 5, verkehrswert));
    markt.unter.push_back(Betrag("- übernommene Verbindlichkeiten, Gegenleistungen etc.", 5, -lasten));
    markt.unter.push_back(Leer());
    Zeile(std::move(markt));
    Zeile(Betrag("Wert der Bereicherung", 5, verkehrswert - lasten, Z::UeberschriftFett));
    Zeile(Leer());

    Blattzeile kopf = Text("Steuerwert der Bereicherung", Z::UeberschriftFett);
    auto& u = kopf.unter;
    double sw = steuerwert;
    double anteil = 1.0;
    u.push_back(Betrag("Steuerwert des übertragenen Vermögens", 5, steuerwert));
    const double gegen = e.verbindlichkeiten + e.gegenleistungen + e.leistungsauflagen;
    if (!recht2009 && gegen != 0 && verkehrswert > 0) {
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
    const double hausratGrenze = steuercalc::HausratGrenze(s, &fehlt);
    const double andereGrenze = steuercalc::AndereGrenze(s, false, &fehlt);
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
        Hinweis("§§ 13a, 19a ErbStG werden nicht in Anspruch genommen");
        u.push_back(Leer());
        u.push_back(Betrag("Steuerwert der freigebigen Zuwendung", 5, sw, Z::FettOberstrichS5));
    } else {
        if (e.vorwegabschlag != 0) {
            u.push_back(Betrag("- Vorwegabschlag nach § 13a Abs. 9 ErbStG", 5, -e.vorwegabschlag));
            sw -= e.vorwegabschlag;
        }
        if (e.abzug13a != 0) {
            u.push_back(
                Betrag(recht2009 ? "- Verschonungsabschlag und Abzugsbetrag (§§ 13a, 13b ErbStG)" : "- Steuerentlastung § 13a ErbStG", 5,
                       -e.abzug13a));
            sw -= e.abzug13a;
        }
        for (const Befreiung& b : e.schuldenabzug) befreiung(b);
        if (!recht2009) r.abzugsanteil = Abzugsanteil13aAlt(anteil, u);
    }
    u.push_back(Leer());
    sw -= Erwerbsnebenkosten(u);
    if (e.steuerberatung != 0) {
        u.push_back(Betrag("Steuerberatungskosten", 5, -e.steuerberatung));
        sw -= e.steuerberatung;
    }
    Zeile(std::move(kopf));
    Zeile(Betrag("Steuerwert der Bereicherung", 5, sw, Z::FettOberstrichS5));
    Zeile(Leer(Z::Seitenumbruch));
    return sw;
}

// § 10 Abs. 6 Satz 5 ErbStG a.F.: the ratio of the gratuitous part of the favoured farms, shares
// and withdrawal acquisitions after § 13a to that before, with the lines of its working. The
// allowance goes first against the business assets (whose debts are in their value already);
// what it leaves lowers the others before the valuation deduction. Only when costs are tied to
// a favoured farm or share; 1 otherwise.
double Lauf::Abzugsanteil13aAlt(double p, std::vector<Blattzeile>& u) const {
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
double Lauf::Erwerbsnebenkosten(std::vector<Blattzeile>& u) const {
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
        const double c = CTBetrag(kosten * r.abzugsanteil).dAufRunden(0);
        u.push_back(Text(text));
        u.push_back(Betrag(StrmFmt(r.abzugsanteil * 100, 1, 2) + " % von " + StrmFmt(kosten, 1, 0), 5, -c));
        abzug += c;
    };
    if (lafo) anteilig("Erwerbsnebenkosten in Zusammenhang mit begünstigtem LaFo-Vermögen", e.erwerbsnebenkostenLaFo);
    if (kap) anteilig("Erwerbsnebenkosten in Zusammenhang mit begünstigten Anteilen an KapG", e.erwerbsnebenkostenKapG);
    return abzug;
}

// § 19 Abs. 3 ErbStG with the lines of the sheet.
double Lauf::Haertezeilen(double betrag, int klasse, double& satz, std::vector<Blattzeile>* zeilen) const {
    return Haerteausgleich19(s, wg, betrag, klasse, satz, zeilen);
}

Lauf::Durchgang Lauf::Steuer(double bereicherung, const steuercalc::VorerwerbErgebnis& v, double getragen, double freibetragVoll) {
    Durchgang d;
    auto& z = d.zeilen;
    double wert = bereicherung + getragen + v.wert;
    Blattzeile kopf = Text("Ermittlung der festzusetzenden SchenkSt", Z::UeberschriftFett);
    if (v.anzahl != 0 || getragen != 0) {
        kopf.unter.push_back(Betrag("Steuerwert der Bereicherung", 5, bereicherung));
        if (getragen != 0) kopf.unter.push_back(Betrag("+ vom Schenker getragene SchenkSt", 5, getragen));
        if (v.anzahl != 0) {
            if (v.status == 1 && v.ausserhalbSteuerwert != 0) {
                kopf.unter.push_back(Betrag("Summe der früheren Erwerbe", 3, v.wert + v.ausserhalbSteuerwert));
                kopf.unter.push_back(Betrag("davon älter als 10 Jahre", 3, v.ausserhalbSteuerwert));
            }
            kopf.unter.push_back(Betrag("+ frühere Erwerbe § 14 ErbStG", 5, v.wert));
        }
    }
    const bool mitUnter = !kopf.unter.empty();
    z.push_back(std::move(kopf));
    z.push_back(Betrag("Erwerb vor Freibetrag", 5, wert, mitUnter ? Z::FettOberstrichS5 : Z::UeberschriftFett));
    d.brutto = wert;
    d.freibetrag = std::min(wert, freibetragVoll);
    z.push_back(Betrag("- persönlicher Freibetrag", 5, -d.freibetrag));
    d.stpfl = wert - d.freibetrag;
    z.push_back(Betrag("steuerpflichtiger Erwerb", 5, d.stpfl, Z::FettOberstrichS5));
    // § 10 Abs. 1 Satz 6 ErbStG: the taxable acquisition is rounded down to full hundreds; the
    // exempt foreign assets of § 19 Abs. 2 count for the rate only and are not part of it.
    d.gerundet = std::max(0.0, Ab100(d.stpfl));
    z.push_back(Betrag("gerundet auf 100 " + waehrung, 5, d.gerundet, Z::StandardFett));
    const double progression = std::max(0.0, e.steuerfreiProgression);
    if (progression != 0) {
        z.push_back(Betrag("steuerfreier Erwerb (Progressionsvorbehalt)", 5, progression));
        z.push_back(Betrag("Summe", 5, d.gerundet + progression, Z::FettOberstrichS5));
        d.hinweise.push_back(steuercalc::Textzeile(BlattText::Progressionsvorbehalt, Z::Standard));
    }
    const double basis = d.gerundet + progression;
    d.satz = erbst::GetSteuersatz(s, wg, basis, r.klasse);
    int stellen = 0;
    if (basis != 0 && erbst::Haerteausgleich(s, wg, basis, r.klasse)) {
        const double relieved = Haertezeilen(basis, r.klasse, d.satz, &z);
        d.steuer = progression != 0 ? Endlich(d.satz * d.gerundet / 100) : relieved;
        stellen = 2;
    } else {
        d.steuer = Endlich(d.satz * d.gerundet / 100);
    }
    static const char* kKlasse[] = {"", "I", "II", "III"};
    z.push_back(steuercalc::Zeile(BlattText::Freitext, {Zelle::Prozent(d.satz, stellen)}, Z::Standard,
                                  "individueller Steuersatz (StKl. " + std::string(kKlasse[std::clamp(r.klasse, 0, 3)]) + ")"));
    z.push_back(Betrag("Schenkungsteuer auf Gesamterwerb", 5, d.steuer, Z::UeberschriftFett));
    return d;
}

}  // namespace

SchenkungErgebnis Schenkungsteuer(const SchenkungEingabe& e) {
    SchenkungErgebnis r;
    Lauf l{e, r, {}, nullptr, {}, false};
    l.s.datum = e.datum;
    l.s.euro = e.euro;
    l.s.schenkung = true;
    l.wg = erbst::WaehleWertgrenzen(l.s);
    const auto leer = law::LeeresDatum::NeuesRecht;
    l.recht2009 = law::Ab(law::Periode::Recht2009, e.datum, leer);
    const bool euroZeit = law::Ab(law::Periode::Euro, e.datum, leer);
    l.waehrung = (e.euro || euroZeit) ? "Euro" : "DM";

    if (e.datum.IsEmpty()) l.Hinweis("Es wurde kein Zeitpunkt der Zuwendung eingegeben!", Z::UeberschriftFett);
    if (e.verwandtschaft < 0) l.Hinweis("Für den Erwerber wurde kein Verwandschaftsverhältnis eingetragen!", Z::UeberschriftFett);
    r.hinweise.insert(r.hinweise.end(), e.eingabehinweise.begin(), e.eingabehinweise.end());
    if (e.verwandtschaft < 0) {
        // Without the relationship neither class nor allowance is known: no result is shown.
        r.hinweise.push_back(steuercalc::Textzeile(BlattText::KeinErgebnis, Z::Standard, "Das Verwandtschaftsverhältnis fehlt."));
        r.ohneErgebnis = true;
        return r;
    }
    if (!erbst::TarifFehler().empty()) {
        for (const std::string& f : erbst::TarifFehler())
            r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlenderTabellenwert, Z::Standard, f));
        r.hinweise.push_back(steuercalc::Textzeile(BlattText::KeinErgebnis, Z::Standard, "Der Tarif ist nicht verfügbar."));
        r.ohneErgebnis = true;
        return r;
    }
    // A gift after the law this system holds: the hint says why the result is provisional.
    const bool nachRechtsstand = law::Ab(law::Periode::NachRechtsstand, e.datum, law::LeeresDatum::AltesRecht);
    r.vorlaeufig = e.vorlaeufig || nachRechtsstand;
    if (nachRechtsstand)
        r.hinweise.push_back(steuercalc::Textzeile(BlattText::Meldung, Z::Standard, law::RechtsstandHinweis(LawDate(e.datum))));
    // A valuation table that failed its load check: every value resting on it is missing.
    for (const std::string& f : law::LoadErrors()) {
        r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlenderTabellenwert, Z::Standard, f));
        r.vorlaeufig = true;
    }
    r.klasse = erbst::GetSteuerklasse(l.s, e.verwandtschaft);

    // Section 1: the transferred assets and what the recipient owes for them; the enrichment.
    double steuerwert = 0, verkehrswert = 0, lasten = 0;
    l.Vermoegen(steuerwert, verkehrswert, lasten);
    const double bereicherung = l.Bereicherung(steuerwert, verkehrswert, lasten);
    r.bereicherung = bereicherung;

    // Section 2: the tax.
    l.Zeile(Text("2. Berechnung der Schenkungsteuer", Z::UeberschriftFettText));
    l.Zeile(Leer());
    steuercalc::VorerwerbEingabe vin;
    vin.stichtag = e.datum;
    vin.klasse = r.klasse;
    vin.erwerbe = e.vorerwerbe;
    const steuercalc::VorerwerbErgebnis v = steuercalc::Vorerwerbe(vin);
    for (const Blattzeile& h : v.hinweise) r.hinweise.push_back(Schenkungswortlaut(h));

    // § 16 ErbStG: under limited liability the fixed allowance of Abs. 2 up to 24.06.2017, then
    // the allowance of Abs. 1 less the share of the assets not so liable.
    double freibetrag = erbst::GetFreibetrag(l.s, e.verwandtschaft);
    if (e.beschraenkt) {
        if (law::Ab(law::Periode::Ab25_6_2017, e.datum, leer)) {
            // § 16 Abs. 2 ErbStG 2017: less the part that the assets not so liable bear of all the
            // assets from the same person within ten years (the earlier gifts as counted).
            const double nicht = std::max(0.0, e.wertNichtBeschraenkt);
            const double gesamt = nicht + r.steuerwertVermoegen + std::max(0.0, v.wert);
            if (nicht > 0 && gesamt > 0) {
                const double teil = CTBetrag(freibetrag * nicht / gesamt).dAufRunden(0);
                l.Hinweis("Freibetrag gemindert nach § 16 Abs. 2 ErbStG: " + StrmFmt(freibetrag, 1, 0) + " * " + StrmFmt(nicht, 1, 0) +
                          " / " + StrmFmt(gesamt, 1, 0) + " = " + StrmFmt(teil, 1, 0) + " " + l.waehrung);
                freibetrag = std::max(0.0, freibetrag - teil);
            }
            // The earlier gifts hold no value of assets not so liable: their part is missing from
            // the reduction, which the adviser must add by hand.
            if (!e.vorerwerbe.empty())
                l.Hinweis(
                    "Bei beschränkter Steuerpflicht kann der nicht der beschränkten Steuerpflicht unterliegende Teil früherer Erwerbe "
                    "nicht erfasst werden; die Minderung des Freibetrags nach § 16 Abs. 2 ErbStG berücksichtigt ihn daher nicht. Bitte "
                    "prüfen Sie den Freibetrag.");
        } else {
            const law::TableValue fb = law::Gesetzesbetrag(law::Groesse::P16BeschraenktePflicht,
                                                           LawDate(e.datum.IsEmpty() ? PtDate(9999, 12, 31) : e.datum), e.euro);
            if (!fb.found) {
                r.vorlaeufig = true;
                r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlenderTabellenwert, Z::Standard, fb.missing));
            }
            freibetrag = fb.found ? fb.value : 0.0;
        }
    }

    // § 14 ErbStG: the fictitious tax on the earlier gifts within ten years.
    std::string fehlt;
    const double hausratGrenze = steuercalc::HausratGrenze(l.s, &fehlt);
    const double andereGrenze = steuercalc::AndereGrenze(l.s, false, &fehlt);
    if (v.anzahl != 0) {
        steuercalc::FiktiveSteuerEingabe f;
        f.stichtag = l.s;
        f.wertgrenzen = l.wg;
        f.optionsrecht = l.recht2009;
        f.klasse = r.klasse;
        f.vorerwerb = v;
        f.freibetragJetzt = freibetrag;
        f.hausratGrenze = hausratGrenze;
        f.andereGrenze = andereGrenze;
        f.produktiv = e.produktiv != 0;
        f.waehrung = l.waehrung;
        const steuercalc::FiktiveSteuerErgebnis fr = steuercalc::FiktiveSteuer(f);
        l.Uebernimm(fr, r.zeilen);
        r.vorerwerbSteuer = fr.vorerwerbSteuer;
    }

    // § 10 Abs. 2 ErbStG: when the donor bears the tax it is part of the acquisition; the first
    // pass finds it, the second is shown.
    Lauf::Durchgang d = l.Steuer(bereicherung, v, 0, freibetrag);
    if (e.traeger == Steuertraeger::Schenker && d.steuer != 0) {
        r.getrageneSteuer = std::max(0.0, d.steuer - r.vorerwerbSteuer);
        d = l.Steuer(bereicherung, v, r.getrageneSteuer, freibetrag);
    } else if (e.traeger == Steuertraeger::Unbeantwortet) {
        l.Hinweis(
            "Es wurde nicht angegeben, wer die Schenkungsteuer trägt; die Steuer ist ohne Hinzurechnung nach § 10 Abs. 2 ErbStG "
            "berechnet.");
    }
    for (Blattzeile& z : d.zeilen) r.zeilen.push_back(std::move(z));
    for (Blattzeile& h : d.hinweise) r.hinweise.push_back(std::move(h));
    r.freibetrag = d.freibetrag;
    r.steuerpflichtig = d.gerundet;
    r.satz = d.satz;
    r.steuerGesamt = d.steuer;
    double steuer = d.steuer;

    // § 19a ErbStG: classes II and III are relieved of the tax on favoured productive assets.
    bool tarifbegrenzungTrotzQuote = false;
    if (e.produktiv != 0 && (r.klasse == 2 || r.klasse == 3) && !e.verzicht13a19a) {
        tarifbegrenzungTrotzQuote = e.quotenflag && law::Ab(law::Periode::Entlastung2002, e.datum, law::LeeresDatum::NeuesRecht);
        steuercalc::Tarifbegrenzung19aEingabe t;
        t.stichtag = l.s;
        t.wertgrenzen = l.wg;
        t.optionsrecht = l.recht2009;
        t.klasse = r.klasse;
        t.produktivVermoegen = std::max(0.0, e.produktiv - e.abzug13a);
        const double gesamt = d.brutto - v.wert + e.erwerbsnebenkosten + e.steuerberatung;
        t.produktivQuote = gesamt > 0 ? std::min(1.0, CTBetrag(t.produktivVermoegen / gesamt * 10000).dAufRunden(0) / 10000) : 1.0;
        t.erwerb = d.gerundet;
        t.steuer = steuer;
        t.vorerwerbSteuer = r.vorerwerbSteuer;
        const steuercalc::Tarifbegrenzung19aErgebnis tr = steuercalc::Tarifbegrenzung19a(t);
        l.Uebernimm(tr, r.zeilen);
        if (!tr.fehlt.empty()) {
            r.vorlaeufig = true;
            r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlenderTabellenwert, Z::Standard, tr.fehlt));
        }
        steuer = tr.steuer;
    }

    // § 23 ErbStG: an annuity taxed by its annual value. The rate is that of the whole
    // acquisition, the annuity's capital value included (Abs. 1 Satz 2), also for the part taxed
    // at once; an allowance the rest does not use up reduces the capital value and with it the
    // annual value in proportion.
    std::vector<Blattzeile> abschnitt23;
    if (e.jaehrlich && e.kapitalwertJaehrlich > 0) {
        const double rest = d.brutto - e.kapitalwertJaehrlich - d.freibetrag;
        double jahreswert = e.jahreswertJaehrlich;
        double sofort = 0;
        if (rest >= 0) {
            sofort = Ab100(rest);
        } else {
            const double kapital = std::max(0.0, e.kapitalwertJaehrlich + rest);
            jahreswert = Endlich(e.jahreswertJaehrlich * kapital / e.kapitalwertJaehrlich);
        }
        const double satz = d.gerundet != 0 ? Endlich(d.steuer * 100 / d.gerundet) : d.satz;
        const double sofortSteuer = CTBetrag(sofort * satz / 100).dAbRunden(0);
        r.jahressteuer = CTBetrag(jahreswert * satz / 100).dAbRunden(0);
        abschnitt23.push_back(Betrag("Erwerb ohne den Kapitalwert der Rente, nach Freibetrag", 5, std::max(0.0, rest)));
        abschnitt23.push_back(Betrag("gerundet auf 100 " + l.waehrung, 5, sofort));
        abschnitt23.push_back(steuercalc::Zeile(BlattText::Freitext, {Zelle::Prozent(satz, 2)}, Z::Standard,
                                                "Steuersatz des gesamten Erwerbs (§ 23 Abs. 1 Satz 2 ErbStG)"));
        abschnitt23.push_back(Betrag("sofort zu versteuern", 5, sofortSteuer, Z::UeberschriftFett));
        abschnitt23.push_back(Betrag("Jahreswert der Rente", 5, jahreswert));
        abschnitt23.push_back(Betrag("jährlich zu entrichtende Schenkungsteuer", 5, r.jahressteuer, Z::UeberschriftFett));
        steuer = std::min(steuer, sofortSteuer);
    }

    // Credits: the tax of earlier gifts with the floor of § 14 Abs. 1 Satz 4 (from 2009) and the
    // cap of § 14 Abs. 3, the foreign tax (§ 21), the small amount (§ 22).
    double vorerwerbSteuer = r.vorerwerbSteuer;
    if (v.anzahl != 0) {
        steuercalc::MindeststeuerEingabe m;
        m.stichtag = l.s;
        m.wertgrenzen = l.wg;
        m.optionsrecht = l.recht2009;
        m.vorerwerbe = v.anzahl;
        m.vorerwerbSteuer = vorerwerbSteuer;
        m.steuer = steuer;
        m.klasse = r.klasse;
        m.erwerbInsgesamt = d.brutto;
        m.vorerwerbWert = v.wert;
        m.freibetrag = freibetrag;
        m.auslandsvermoegen = e.steuerfreiProgression;
        m.waehrung = l.waehrung;
        const steuercalc::MindeststeuerErgebnis mr = steuercalc::MindeststeuerLetzterErwerb(m);
        l.Uebernimm(mr, r.zeilen);
        r.mindeststeuer = mr.steuerAllein;
        vorerwerbSteuer = mr.vorerwerbSteuer;
    }
    steuercalc::AnrechnungEingabe a;
    a.stichtag = l.s;
    a.steuer = steuer;
    a.vorerwerbe = v.anzahl != 0;
    a.vorerwerbSteuer = vorerwerbSteuer;
    a.mitLetztemErwerb = true;
    a.letzterErwerb = bereicherung + r.getrageneSteuer;
    a.ausland = e.ausland;
    a.auslandAnrechenbar = !e.beschraenkt;
    a.freibetrag = d.freibetrag;
    a.erwerb = d.stpfl;
    a.vorerwerbWert = v.wert;
    a.dmFall = !e.euro;
    a.vorlaeufig = r.vorlaeufig;
    const steuercalc::AnrechnungErgebnis ar = steuercalc::Anrechnung(a);
    l.Uebernimm(ar, r.zeilen);
    r.vorerwerbSteuer = ar.vorerwerbSteuer;
    r.steuer = ar.steuer;

    // § 25 ErbStG a.F. (gifts before 2009, § 37 Abs. 2 ErbStG): the tax on the burdens for the
    // donor or his spouse is deferred; it may be redeemed at its present value.
    StundungErgebnis stundung;
    if (!l.recht2009 && !e.stundungslasten.empty()) {
        StundungEingabe st;
        st.stichtag = l.s;
        st.wertgrenzen = l.wg;
        st.klasse = r.klasse;
        st.waehrung = l.waehrung;
        st.steuer = r.steuer;
        st.brutto = d.brutto;
        st.freibetrag = d.freibetrag;
        st.abzuege = std::max(0.0, d.steuer - r.steuer);
        st.lasten = e.stundungslasten;
        st.ablosungsantwort = e.ablosungsantwort;
        stundung = Stundung25(st);
        r.gestundet = stundung.gestundet;
        r.abloesung = stundung.abloesung;
        for (const Blattzeile& h : stundung.hinweise) r.hinweise.push_back(h);
    }

    int nummer = 3;
    if (!stundung.zeilen.empty()) {
        l.Zeile(Leer(Z::Seitenumbruch));
        l.Zeile(Text(std::to_string(nummer++) + ". Erläuterung zur Stundung gemäß § 25 ErbStG", Z::UeberschriftFettText));
        for (Blattzeile& z : stundung.zeilen) l.Zeile(std::move(z));
        l.Hinweis(
            "Die Steuer auf die Belastung zugunsten des Schenkers wird bis zu deren Erlöschen zinslos gestundet (§ 25 Abs. 1 "
            "ErbStG a.F.).");
    }
    if (!abschnitt23.empty()) {
        l.Zeile(Leer());
        l.Zeile(Text(std::to_string(nummer++) + ". Jährliche Versteuerung gemäß § 23 ErbStG", Z::UeberschriftFettText));
        for (Blattzeile& z : abschnitt23) l.Zeile(std::move(z));
    }
    l.Zeile(Leer());
    l.Zeile(Text(std::to_string(nummer) + ". Fälligkeit", Z::UeberschriftFettText));
    // The amount due now: the tax to be set less the deferred tax, plus the redemption when it is
    // paid at once.
    l.Zeile(Betrag("festzusetzende Schenkungsteuer", 5, r.steuer));
    double faellig = r.steuer;
    if (r.jahressteuer != 0) l.Zeile(Betrag("sofort zu entrichten (jährliche Versteuerung)", 5, faellig));
    if (!stundung.zeilen.empty()) {
        faellig -= r.gestundet;
        l.Zeile(Betrag("- gestundeter Betrag", 5, -r.gestundet));
        if (e.ablosungsantwort == 1) {
            faellig += r.abloesung;
            l.Zeile(Betrag("sofort fälliger Ablösungsbetrag", 5, r.abloesung));
        }
    }
    l.Zeile(Betrag("fälliger Betrag", 5, faellig, Z::FettOberstrichS5));
    if (r.jahressteuer != 0) {
        l.Zeile(Leer());
        l.Zeile(Betrag("Jahressteuer bei jährlicher Versteuerung von Renten, Nutzungen", 5, r.jahressteuer, Z::UeberschriftFett));
    }
    if (tarifbegrenzungTrotzQuote) {
        l.Hinweis(
            "Mit dem aktuellen Programmstand wird die Tarifbegrenzung beim Erwerb von Betriebsvermögen, von Betrieben der Land- und "
            "Forstwirtschaft und von Anteilen an Kapitalgesellschaften gerechnet und berücksichtigt, ");
        l.Hinweis(
            "obwohl kein begünstigtes Vermögen (§§ 13a Abs. 1, 19a Abs. 2 ErbStG) vorliegt, da laut Eingabe die zulässige Grenze des "
            "Verwaltungsvermögens (§ 13b Abs. 2 ErbStG) überschritten wurde. Bitte berücksichtigen Sie dies.");
    }
    if (r.vorlaeufig) {
        // The reasons the hints above name, in words: the law after the date held here, a missing
        // published figure or a valuation that stopped.
        std::string grund;
        if (nachRechtsstand) grund = "einem Besteuerungszeitpunkt nach dem hinterlegten Rechtsstand";
        if (e.vorlaeufig || grund.empty())
            grund += (grund.empty() ? "" : " und auf ") + std::string("fehlenden Tabellenwerten oder einer abgebrochenen Bewertung");
        r.hinweise.push_back(steuercalc::Textzeile(BlattText::VorlaeufigeBerechnung, Z::Standard, grund));
    }
    return r;
}

}  // namespace palvorncalc
