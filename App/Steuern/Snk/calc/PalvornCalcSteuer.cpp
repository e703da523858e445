// Section 2 of the gift sheet and the sections after it (see PalvornCalcAbschnitte.h): the
// earlier gifts, the allowance, the tariff passes, § 19a, § 23, the credits, the deferral of
// § 25 a.F. and the due amount. The tariff, the earlier gifts, the minimum tax, the credits and
// the small-amount rule are the shared stages, called with the gift as the kind of acquisition;
// the gift's own wording replaces theirs line by line.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Anrechnung.h"
#include "Freibetraege.h"
#include "Jahressteuer23.h"
#include "PalvornCalcAbschnitte.h"
#include "PalvornCalcHaerte.h"
#include "PalvornCalcTexte.h"
#include "PalvornCalcZeilen.h"
#include "Tarifstufe.h"
#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"

namespace palvorncalc {

using steuercalc::BlattText;
using steuercalc::Blattzeile;
using steuercalc::Zelle;
using namespace zeilen;

steuercalc::VorerwerbErgebnis FruehereErwerbe(Steuerlauf& l) {
    l.Zeile(Text("2. Berechnung der Schenkungsteuer", Z::UeberschriftFettText));
    l.Zeile(Leer());
    steuercalc::VorerwerbEingabe vin;
    vin.stichtag = l.e.datum;
    vin.klasse = l.r.klasse;
    vin.erwerbe = l.e.vorerwerbe;
    steuercalc::VorerwerbErgebnis v = steuercalc::Vorerwerbe(vin);
    for (const Blattzeile& h : v.hinweise) l.r.hinweise.push_back(Schenkungswortlaut(h));
    return v;
}

namespace {

// What a hint beginning with `vorsatz` says is missing, in its own words, without the sentence on
// the provisional result after it (and cut before a long explanation); empty for other hints.
std::string Fehlendes(const std::string& hinweis, std::string_view vorsatz) {
    if (!std::string_view(hinweis).starts_with(vorsatz)) return std::string();
    std::string was = hinweis.substr(vorsatz.size());
    for (const char* schluss : {". Das Ergebnis ist vorläufig", ". Der Wert ist vorläufig", "; "})
        if (const size_t pos = was.find(schluss); pos != std::string::npos) was.erase(pos);
    if (const size_t pos = was.find(" ("); was.size() > 100 && pos != std::string::npos) was.erase(pos);
    while (!was.empty() && (was.back() == '.' || was.back() == ' ')) was.pop_back();
    return was;
}

// „a“, „b“ und „c“
std::string Aufzaehlung(const std::vector<std::string>& namen) {
    std::string out;
    for (size_t i = 0; i < namen.size(); ++i) {
        if (i > 0) out += i + 1 == namen.size() ? " und " : ", ";
        out += "„" + namen[i] + "“";
    }
    return out;
}

// § 16 Abs. 2 ErbStG 2017: less the part that the assets not so liable bear of all the assets
// from the same person within ten years (the earlier gifts as counted).
double Gemindert16(Steuerlauf& l, const steuercalc::VorerwerbErgebnis& v, double freibetrag) {
    const double nicht = std::max(0.0, l.e.wertNichtBeschraenkt);
    const double gesamt = nicht + l.r.steuerwertVermoegen + std::max(0.0, v.wert);
    if (nicht > 0 && gesamt > 0) {
        const double teil = CTBetrag(freibetrag * nicht / gesamt).dAufRunden(0);
        l.Hinweis("Freibetrag gemindert nach § 16 Abs. 2 ErbStG: " + StrmFmt(freibetrag, 1, 0) + " * " + StrmFmt(nicht, 1, 0) + " / " +
                  StrmFmt(gesamt, 1, 0) + " = " + StrmFmt(teil, 1, 0) + " " + l.waehrung);
        freibetrag = std::max(0.0, freibetrag - teil);
    }
    // The earlier gifts hold no value of assets not so liable: their part is missing from the
    // reduction, which the adviser must add by hand.
    if (!l.e.vorerwerbe.empty())
        l.Hinweis(
            "Bei beschränkter Steuerpflicht kann der nicht der beschränkten Steuerpflicht unterliegende Teil früherer Erwerbe "
            "nicht erfasst werden; die Minderung des Freibetrags nach § 16 Abs. 2 ErbStG berücksichtigt ihn daher nicht. Bitte "
            "prüfen Sie den Freibetrag.");
    return freibetrag;
}

}  // namespace

double Freibetrag16(Steuerlauf& l, const steuercalc::VorerwerbErgebnis& v) {
    const SchenkungEingabe& e = l.e;
    const double freibetrag = erbst::GetFreibetrag(l.s, e.verwandtschaft);
    if (!e.beschraenkt) return freibetrag;
    if (l.recht.Ab(law::Periode::Ab25_6_2017)) return Gemindert16(l, v, freibetrag);
    // Without a date the law as it stands (the table's last row).
    const law::TableValue fb =
        law::Gesetzesbetrag(law::Groesse::P16BeschraenktePflicht, LawDate(e.datum), e.euro, law::LeeresDatum::NeuesRecht);
    if (!fb.found) l.Fehlwert(fb.missing);
    return fb.found ? fb.value : 0.0;
}

void FiktiveSteuer14(Steuerlauf& l, const steuercalc::VorerwerbErgebnis& v, double freibetrag) {
    if (v.anzahl == 0) return;
    std::string fehlt;  // the limits' gaps are named by the enrichment already
    steuercalc::FiktiveSteuerEingabe f{l.Fall()};
    f.vorerwerb = v;
    f.freibetragJetzt = freibetrag;
    f.hausratGrenze = steuercalc::HausratGrenze(l.s, &fehlt);
    f.andereGrenze = steuercalc::AndereGrenze(l.s, false, &fehlt);
    f.produktiv = l.e.produktiv != 0;
    f.waehrung = l.waehrung;
    const steuercalc::FiktiveSteuerErgebnis fr = steuercalc::FiktiveSteuer(f);
    l.Uebernimm(fr, l.r.zeilen);
    l.r.vorerwerbSteuer = fr.vorerwerbSteuer;
}

Steuerdurchgang Steuerberechnung(Steuerlauf& l, double bereicherung, const steuercalc::VorerwerbErgebnis& v, double getragen,
                                 double freibetrag) {
    Steuerdurchgang d;
    auto& z = d.zeilen;
    const int klasse = l.r.klasse;
    const double wert = bereicherung + getragen + v.wert;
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
    d.freibetrag = std::min(wert, freibetrag);
    d.freibetragVoll = std::max(0.0, freibetrag);
    z.push_back(Betrag("- persönlicher Freibetrag", 5, -d.freibetrag));
    d.stpfl = wert - d.freibetrag;
    z.push_back(Betrag("steuerpflichtiger Erwerb", 5, d.stpfl, Z::FettOberstrichS5));
    // § 10 Abs. 1 Satz 6 ErbStG: the taxable acquisition is rounded down to full hundreds; the
    // exempt foreign assets of § 19 Abs. 2 count for the rate only and are not part of it.
    d.gerundet = std::max(0.0, Ab100(d.stpfl));
    z.push_back(Betrag("gerundet auf 100 " + l.waehrung, 5, d.gerundet, Z::StandardFett));
    const double progression = std::max(0.0, l.e.steuerfreiProgression);
    if (progression != 0) {
        z.push_back(Betrag("steuerfreier Erwerb (Progressionsvorbehalt)", 5, progression));
        z.push_back(Betrag("Summe", 5, d.gerundet + progression, Z::FettOberstrichS5));
        d.hinweise.push_back(steuercalc::Textzeile(BlattText::Progressionsvorbehalt, Z::Standard));
    }
    const double basis = d.gerundet + progression;
    d.satz = erbst::GetSteuersatz(l.s, l.wg, basis, klasse);
    int stellen = 0;
    if (basis != 0 && erbst::Haerteausgleich(l.s, l.wg, basis, klasse)) {
        // § 19 Abs. 3 ErbStG with the lines of the sheet.
        const double relieved = Haerteausgleich19(l.s, l.wg, basis, klasse, d.satz, &z);
        d.steuer = progression != 0 ? Endlich(d.satz * d.gerundet / 100) : relieved;
        stellen = 2;
    } else {
        d.steuer = Endlich(d.satz * d.gerundet / 100);
    }
    static const char* kKlasse[] = {"", "I", "II", "III"};
    z.push_back(steuercalc::Zeile(BlattText::Freitext, {Zelle::Prozent(d.satz, stellen)}, Z::Standard,
                                  "individueller Steuersatz (StKl. " + std::string(kKlasse[std::clamp(klasse, 0, 3)]) + ")"));
    z.push_back(Betrag("Schenkungsteuer auf Gesamterwerb", 5, d.steuer, Z::UeberschriftFett));
    return d;
}

Steuerdurchgang Tarif(Steuerlauf& l, double bereicherung, const steuercalc::VorerwerbErgebnis& v, double freibetrag) {
    SchenkungErgebnis& r = l.r;
    // § 10 Abs. 2 ErbStG: when the donor bears the tax it is part of the acquisition; the first
    // pass finds it, the second is shown.
    Steuerdurchgang d = Steuerberechnung(l, bereicherung, v, 0, freibetrag);
    if (l.e.traeger == Steuertraeger::Schenker && d.steuer != 0) {
        r.getrageneSteuer = std::max(0.0, d.steuer - r.vorerwerbSteuer);
        d = Steuerberechnung(l, bereicherung, v, r.getrageneSteuer, freibetrag);
    } else if (l.e.traeger == Steuertraeger::Unbeantwortet) {
        // Whether § 10 Abs. 2 ErbStG adds the tax is not known: worked without the addition, on
        // an entry not made.
        r.hinweise.push_back(steuercalc::Textzeile(
            steuercalc::BlattText::FehlendeAngabe, steuercalc::Zeilenformat::Standard,
            "wer die Schenkungsteuer trägt (Mantelbogen, Seite 1: kein Kästchen Erwerber, Schenker oder Dritter angekreuzt); die Steuer "
            "ist ohne Hinzurechnung nach § 10 Abs. 2 ErbStG berechnet"));
        r.vorlaeufig = true;
    }
    for (const Blattzeile& z : d.zeilen) r.zeilen.push_back(z);
    for (const Blattzeile& h : d.hinweise) r.hinweise.push_back(h);
    r.freibetrag = d.freibetrag;
    r.steuerpflichtig = d.gerundet;
    r.satz = d.satz;
    r.steuerGesamt = d.steuer;
    return d;
}

Tarifbegrenzung Tarifbegrenzung19a(Steuerlauf& l, const Steuerdurchgang& d, const steuercalc::VorerwerbErgebnis& v, double steuer) {
    const SchenkungEingabe& e = l.e;
    SchenkungErgebnis& r = l.r;
    Tarifbegrenzung b{steuer, false};
    if (e.produktiv == 0 || (r.klasse != 2 && r.klasse != 3) || e.verzicht13a19a) return b;
    b.trotzQuote = e.quotenflag && l.recht.Ab(law::Periode::Entlastung2002);
    steuercalc::Tarifbegrenzung19aEingabe t;
    t.stichtag = l.s;
    t.wertgrenzen = l.wg;
    t.optionsrecht = l.recht2009;
    t.klasse = r.klasse;
    // § 19a Abs. 3: the favoured assets after the relief and net of the deductible debts tied to them.
    t.produktivVermoegen = std::max(0.0, e.produktiv - e.abzug13a - e.schuldenProduktivAbzug);
    const double gesamt = d.brutto - v.wert + e.erwerbsnebenkosten + e.steuerberatung;
    // The ratio as it is (§ 19a Abs. 3 ErbStG): the law rounds neither it nor the shares.
    t.produktivQuote = gesamt > 0 ? std::min(1.0, Endlich(t.produktivVermoegen / gesamt)) : 1.0;
    t.erwerb = d.gerundet;
    t.steuer = steuer;
    t.vorerwerbSteuer = r.vorerwerbSteuer;
    const steuercalc::Tarifbegrenzung19aErgebnis tr = steuercalc::Tarifbegrenzung19a(t);
    l.Uebernimm(tr, r.zeilen);
    if (!tr.fehlt.empty()) l.Fehlwert(tr.fehlt);
    b.steuer = tr.steuer;
    return b;
}

namespace {

std::string Mal100(double wert) { return StrmFmt(wert, 1, 0) + " * 100,00 % = " + StrmFmt(wert, 1, 0); }

steuercalc::Blattzeile Satzzeile(const std::string& text, double satz) {
    return steuercalc::Zeile(BlattText::Freitext, {Zelle::Prozent(satz, 2)}, Z::Standard, text);
}

}  // namespace

// The rate is that of the whole acquisition, the annuity's capital value included (Abs. 1 Satz
// 2), also for the part taxed at once. Runs after the credits: the tax to be set becomes the tax
// due at once. What the rest of the acquisition leaves of the allowance
// meets the annual values by the method chosen (the due-date section).
Jahresversteuerung Jahressteuer23(Steuerlauf& l, const Steuerdurchgang& d, double steuer) {
    const SchenkungEingabe& e = l.e;
    Jahresversteuerung j;
    j.steuer = steuer;
    const double kapital = e.aufzehrung.kapitalwert + e.kuerzung.kapitalwert;
    if (kapital <= 0) return j;
    j.satz = d.gerundet != 0 ? Endlich(d.steuer * 100 / d.gerundet) : d.satz;
    // The whole allowance: what the rest of the acquisition leaves of it meets the annual values,
    // also where the whole acquisition stays below it.
    const steuercalc::Sofortsteuer23Ergebnis so = steuercalc::Sofortsteuer23({d.brutto, d.freibetragVoll, kapital, j.satz});
    const double rest = so.bemessung;
    j.restFreibetrag = so.restFreibetrag;
    const double sofort = so.gerundet;
    const double sofortSteuer = so.steuer;
    const double jahreswert = e.aufzehrung.jahreswert + e.kuerzung.jahreswert;
    Blattzeile kopf = Text("Ermittlung der sofort zu entrichtenden SchenkSt", Z::UeberschriftFett);
    kopf.unter = {Betrag("Erwerb vor Freibetrag", 4, d.brutto),
                  Text("unentgeltlicher Anteil des Kapitalwerts der Rente"),
                  Text(Mal100(kapital)),
                  Betrag("- Kapitalwert der Rente", 4, -kapital),
                  Betrag("- persönlicher Freibetrag", 4, -d.freibetragVoll),
                  Betrag("Bemessungsgrundlage für die sofort fällige SchenkSt", 4, rest, Z::OberstrichS4),
                  Betrag("gerundet auf 100 " + l.waehrung, 4, sofort),
                  Satzzeile("Steuersatz des gesamten Erwerbs (§ 23 Abs. 1 Satz 2 ErbStG)", j.satz)};
    // The credits of the tax to be set (earlier gifts, foreign tax, the small amount) are taken
    // off the tax due at once.
    const double anrechnung = std::max(0.0, steuer - l.r.steuer);
    j.steuer = std::max(0.0, std::min(steuer, sofortSteuer) - anrechnung);
    j.anteil = l.r.steuer - j.steuer;
    l.r.steuer = j.steuer;
    Blattzeile jahr = Text("Berechnung der Jahressteuer", Z::UeberschriftFett);
    jahr.unter = {Text("unentgeltlicher Anteil des Jahreswerts der Leistung"), Text(Mal100(jahreswert)),
                  Betrag("Jahreswert der Leistung", 4, jahreswert), Satzzeile("Steuersatz ", j.satz)};
    j.zeilen.push_back(std::move(kopf));
    j.zeilen.push_back(Steuerbetrag("Schenkungsteuer", 4, sofortSteuer));
    if (anrechnung != 0) j.zeilen.push_back(Steuerbetrag("- Anrechnungen und Kleinbetrag", 4, -anrechnung));
    j.zeilen.push_back(Steuerbetrag("sofort zu entrichten", 5, j.steuer, Z::UeberschriftFett));
    j.zeilen.push_back(Leer());
    // The one annual tax is the chosen method's: none while the allowance left covers the
    // capital values.
    steuercalc::Jahressteuer23Eingabe m;
    m.restFreibetrag = j.restFreibetrag;
    m.satz = j.satz;
    m.aufzehrung = e.aufzehrung;
    m.kuerzung = e.kuerzung;
    m.waehrung = l.waehrung;
    j.methoden = steuercalc::Jahressteuer23(m);
    if (j.methoden.jahressteuer != 0) {
        j.zeilen.push_back(std::move(jahr));
        j.zeilen.push_back(Steuerbetrag("Jahressteuer", 5, j.methoden.jahressteuer, Z::UeberschriftFett));
    } else {
        j.zeilen.push_back(Text("Keine Jahressteuer: der verbleibende Freibetrag deckt den Kapitalwert", Z::UeberschriftFett));
    }
    return j;
}

// The tax of earlier gifts with the floor of § 14 Abs. 1 Satz 4 (from 2009) and the cap of § 14
// Abs. 3, the foreign tax (§ 21), the small amount (§ 22).
void Anrechnungen(Steuerlauf& l, const Steuerdurchgang& d, const steuercalc::VorerwerbErgebnis& v, double freibetrag, double steuer,
                  double bereicherung) {
    const SchenkungEingabe& e = l.e;
    SchenkungErgebnis& r = l.r;
    double vorerwerbSteuer = r.vorerwerbSteuer;
    if (v.anzahl != 0) {
        steuercalc::MindeststeuerEingabe m{l.Fall()};
        m.vorerwerbe = v.anzahl;
        m.vorerwerbSteuer = vorerwerbSteuer;
        m.steuer = steuer;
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
    // Every missing entry or published figure named before the tax is computed, by whichever
    // reading named it, leaves the tax provisional: the tax line says so, not only the hints.
    for (const Blattzeile& h : r.hinweise)
        if (h.text == BlattText::FehlendeAngabe || h.text == BlattText::FehlenderTabellenwert ||
            steuercalc::IstFehlendeAngabe(h.Beschriftung()))
            r.vorlaeufig = true;
    a.vorlaeufig = r.vorlaeufig;
    const steuercalc::AnrechnungErgebnis ar = steuercalc::Anrechnung(a);
    l.Uebernimm(ar, r.zeilen);
    r.vorerwerbSteuer = ar.vorerwerbSteuer;
    r.steuer = ar.steuer;
}

// § 37 Abs. 2 ErbStG: the deferral holds for gifts before 2009; the tax may be redeemed at its
// present value.
StundungErgebnis Stundung(Steuerlauf& l, const Steuerdurchgang& d) {
    SchenkungErgebnis& r = l.r;
    StundungErgebnis stundung;
    if (l.recht2009 || l.e.stundungslasten.empty()) return stundung;
    StundungEingabe st{l.Fall()};
    st.waehrung = l.waehrung;
    st.steuer = r.steuer;
    st.vorlaeufig = r.vorlaeufig;
    st.brutto = d.brutto;
    st.freibetrag = d.freibetrag;
    st.abzuege = std::max(0.0, d.steuer - r.steuer);
    st.lasten = l.e.stundungslasten;
    st.ablosung = l.e.ablosung;
    stundung = Stundung25(st);
    r.gestundet = stundung.gestundet;
    r.abloesung = stundung.abloesung;
    for (const Blattzeile& h : stundung.hinweise) r.hinweise.push_back(h);
    return stundung;
}

namespace {

// The amount due now: the tax as set without the annual taxation, less what falls on the
// annually taxed benefits, the prepayments and the deferred tax, plus the redemption when it is
// paid at once; then the annual tax by the methods chosen.
void Faelligkeit(Steuerlauf& l, const StundungErgebnis& stundung, const Jahresversteuerung& jaehrlich) {
    SchenkungErgebnis& r = l.r;
    const bool mit23 = !jaehrlich.zeilen.empty();
    // The tax repeated where it falls due carries the mark of the tax line above.
    l.Zeile(Steuerbetrag(r.vorlaeufig ? "festzusetzende Schenkungsteuer (vorläufig)" : "festzusetzende Schenkungsteuer", 5,
                         r.steuer + jaehrlich.anteil));
    double faellig = r.steuer;
    if (mit23) {
        const steuercalc::Jahressteuer23Ergebnis& m = jaehrlich.methoden;
        r.jahressteuer = m.jahressteuer;
        for (const std::string& h : m.hinweise) l.Hinweis(h);
        l.Zeile(Betrag("verbleibender Freibetrag", 4, jaehrlich.restFreibetrag));
        l.Zeile(Steuerbetrag("- auf Renten, Nutzungen entfallende SchenkSt § 23 ErbStG", 5, -jaehrlich.anteil));
        l.Zeile(Leer());
        l.Zeile(Steuerbetrag("sofort zu entrichten (jährliche Versteuerung)", 5, faellig));
    }
    if (l.e.vorauszahlungen != 0) {
        faellig -= l.e.vorauszahlungen;
        l.Zeile(Steuerbetrag("- bereits geleistete Vorauszahlungen", 5, -l.e.vorauszahlungen));
    }
    if (!stundung.zeilen.empty()) {
        faellig -= r.gestundet;
        l.Zeile(Steuerbetrag("- gestundeter Betrag", 5, -r.gestundet));
        if (l.e.ablosung == benvar::JaNein::Antwort::Ja) {
            faellig += r.abloesung;
            l.Zeile(Steuerbetrag("sofort fälliger Ablösungsbetrag", 5, r.abloesung));
        }
    }
    l.Zeile(Steuerbetrag("fälliger Betrag", 5, faellig, Z::FettOberstrichS5));
    if (r.jahressteuer != 0) {
        l.Zeile(Leer());
        l.Zeile(Steuerbetrag("Jahressteuer bei jährlicher Versteuerung von Renten, Nutzungen", 5, r.jahressteuer, Z::UeberschriftFett));
    }
}

}  // namespace

void Schlussabschnitte(Steuerlauf& l, StundungErgebnis stundung, Jahresversteuerung jaehrlich) {
    int nummer = 3;
    if (!stundung.zeilen.empty()) {
        l.Zeile(Leer(Z::Seitenumbruch));
        l.Zeile(Text(std::to_string(nummer++) + ". Erläuterung zur Stundung gemäß § 25 ErbStG", Z::UeberschriftFettText));
        for (Blattzeile& z : stundung.zeilen) l.Zeile(std::move(z));
        l.Hinweis(
            "Die Steuer auf die Belastung zugunsten des Schenkers wird bis zu deren Erlöschen zinslos gestundet (§ 25 Abs. 1 "
            "ErbStG a.F.).");
    }
    if (!jaehrlich.zeilen.empty()) {
        l.Zeile(Leer());
        l.Zeile(Text(std::to_string(nummer++) + ". Jährliche Versteuerung gemäß § 23 ErbStG", Z::UeberschriftFettText));
        for (Blattzeile& z : jaehrlich.zeilen) l.Zeile(std::move(z));
    }
    l.Zeile(Leer());
    l.Zeile(Text(std::to_string(nummer) + ". Fälligkeit", Z::UeberschriftFettText));
    Faelligkeit(l, stundung, jaehrlich);
}

void Schlusshinweise(Steuerlauf& l, bool trotzQuote) {
    SchenkungErgebnis& r = l.r;
    if (trotzQuote) {
        l.Hinweis(
            "Mit dem aktuellen Programmstand wird die Tarifbegrenzung beim Erwerb von Betriebsvermögen, von Betrieben der Land- und "
            "Forstwirtschaft und von Anteilen an Kapitalgesellschaften gerechnet und berücksichtigt, ");
        l.Hinweis(
            "obwohl kein begünstigtes Vermögen (§§ 13a Abs. 1, 19a Abs. 2 ErbStG) vorliegt, da laut Eingabe die zulässige Grenze des "
            "Verwaltungsvermögens (§ 13b Abs. 2 ErbStG) überschritten wurde. Bitte berücksichtigen Sie dies.");
    }
    if (!r.vorlaeufig) return;
    // The reasons the hints above give, in words, each missing entry and each missing published
    // figure by its name: the result must say what it rests on.
    std::vector<std::string> angaben, tabellen;
    bool restwert = false, abgebrochen = false;
    for (const Blattzeile& h : r.hinweise) {
        const std::string text = h.Beschriftung();
        if (std::string a = Fehlendes(text, "Fehlende Angabe: "); !a.empty()) {
            if (std::find(angaben.begin(), angaben.end(), a) == angaben.end()) angaben.push_back(std::move(a));
        } else if (std::string t = Fehlendes(text, "Fehlender veröffentlichter Tabellenwert: "); !t.empty()) {
            if (std::find(tabellen.begin(), tabellen.end(), t) == tabellen.end()) tabellen.push_back(std::move(t));
        }
        restwert = restwert || h.text == BlattText::RestwertNichtBewertet;
        abgebrochen = abgebrochen || h.text == BlattText::WertZuletztGespeichert;
    }
    std::string grund;
    auto und = [&](const std::string& teil) { grund += (grund.empty() ? "" : " und auf ") + teil; };
    if (!l.recht.VorLeerAlt(law::Periode::NachRechtsstand)) und("einem Besteuerungszeitpunkt nach dem hinterlegten Rechtsstand");
    if (!angaben.empty()) und((angaben.size() == 1 ? "der fehlenden Angabe " : "den fehlenden Angaben ") + Aufzaehlung(angaben));
    if (!tabellen.empty())
        und((tabellen.size() == 1 ? "dem fehlenden Tabellenwert " : "den fehlenden Tabellenwerten ") + Aufzaehlung(tabellen));
    if (restwert) und("einem nicht bewerteten Teil einer Forderung oder Schuld");
    if (abgebrochen) und("einer abgebrochenen Bewertung");
    // A reason that names nothing of its own (a value kept from the last save, an entry the hints
    // describe in words of their own) still says that the hints give it.
    if (grund.empty()) grund = "einer unvollständigen Angabe oder Bewertung";
    r.hinweise.push_back(steuercalc::Textzeile(BlattText::VorlaeufigeBerechnung, Z::Standard, grund));
}

}  // namespace palvorncalc
