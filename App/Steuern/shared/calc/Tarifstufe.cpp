// The tariff stages (see Tarifstufe.h).
#include "Tarifstufe.h"

#include <algorithm>
#include <cmath>

#include "benvar/CTBetrag.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"

namespace steuercalc {
namespace {
double TarifEndlich(double v) { return std::isfinite(v) ? v : 0.0; }
}  // namespace

Haertesatz SatzNachHaerteausgleich(const erbst::Stichtag& s, const erbst::Wertgrenzen* wg, double betrag, int klasse) {
    Haertesatz h;
    h.satz = erbst::GetSteuersatz(s, wg, betrag, klasse);
    if (betrag > 0 && erbst::Haerteausgleich(s, wg, betrag, klasse)) {
        const int band = erbst::GetWertgrenze(s, wg, betrag);
        if (band >= 1 && wg) {
            // § 19 Abs. 3 ErbStG: the tax at the band's lower limit plus half (above 30 %:
            // three quarters) of the excess, as an effective rate. The band limit is taken in the
            // table's currency for its rate and converted once into the case's currency.
            const double satzGrenze = erbst::GetSteuersatzBand(s, band - 1, klasse);
            const double grenze = erbst::AusTabellenwaehrung(s, wg, wg->tausend[band - 1] * 1000);
            const double anteil = h.satz > 30 ? 75 : 50;
            h.satz = (satzGrenze * grenze / 100 + anteil * (betrag - grenze) / 100) * 100 / betrag;
            h.angewandt = true;
        }
    }
    return h;
}

double SatzMitHaerteausgleich(const erbst::Stichtag& s, const erbst::Wertgrenzen* wg, double betrag, int klasse) {
    return TarifEndlich(SatzNachHaerteausgleich(s, wg, betrag, klasse).satz);
}

TarifErgebnis Tarif(const TarifEingabe& e) {
    TarifErgebnis r;
    r.zeilen.push_back(Textzeile(BlattText::Leer, Zeilenformat::Standard));
    r.zeilen.push_back(Betragszeile(BlattText::SteuerpflichtigerErwerb, 3, e.erwerb, Zeilenformat::UeberschriftFett));
    if (e.auslandsvermoegen != 0) r.Hinweis(BlattText::Progressionsvorbehalt);
    // § 19 Abs. 2 ErbStG: the rate is that of the acquisition with the exempt foreign assets;
    // the effective rate is applied below to the domestic acquisition only.
    const double basis = e.erwerb + e.auslandsvermoegen;
    r.satz = erbst::GetSteuersatz(e.stichtag, e.wertgrenzen, basis, e.klasse);
    r.effSatz = r.satz;
    if (e.erwerb != 0) {
        const Haertesatz h = SatzNachHaerteausgleich(e.stichtag, e.wertgrenzen, basis, e.klasse);
        if (h.angewandt) {
            r.effSatz = h.satz;
            r.Hinweis(BlattText::Haerteausgleich);
        }
    }
    r.effSatz = TarifEndlich(r.effSatz);
    r.zeilen.push_back(Zeile(BlattText::IndividuellerSteuersatz,
                             {Zelle::Nichts(), Zelle::Nichts(), Zelle::Prozent(CTBetrag(r.effSatz + 0.5).dAbRunden(0), 0)}));
    r.steuer = TarifEndlich(r.effSatz * e.erwerb / 100);
    r.zeilen.push_back(Betragszeile(BlattText::SteuerAufGesamterwerb, 3, r.steuer, Zeilenformat::UeberschriftFett));
    return r;
}

// § 13 Abs. 1 Nr. 1 ErbStG: household goods of class I up to 80.000 DM to 2001, 41.000 euro
// from 2002; other tangible goods up to 20.000 DM, 10.300 euro from 2002 and 12.000 euro under
// the 2009 law; for classes II and III one common limit with the household goods. A case kept
// in the other currency takes the figure of its date converted.
namespace {
// A figure of erbst_betraege.csv at `datum` in the case's currency; 0 and the message when missing.
double Figur(law::Groesse g, const PtDate& datum, const erbst::Stichtag& s, std::string* fehlt) {
    const law::TableValue v = law::Gesetzesbetrag(g, LawDate(datum), s.euro);
    if (!v.found && fehlt) *fehlt = v.missing;
    return v.found ? v.value : 0.0;
}
}  // namespace

double HausratGrenze(const erbst::Stichtag& s, std::string* fehlt) { return Figur(law::Groesse::P13Hausrat, s.datum, s, fehlt); }

// Under the 2009 law chosen for an earlier acquisition (Art. 3 ErbStRG) the limit of that law.
double AndereGrenze(const erbst::Stichtag& s, bool optionsrecht, std::string* fehlt) {
    const bool option = optionsrecht && law::Ab(law::Periode::Euro, s.datum, law::LeeresDatum::NeuesRecht) &&
                        law::Vor(law::Periode::Recht2009, s.datum, law::LeeresDatum::NeuesRecht);
    return Figur(law::Groesse::P13AndereGegenstaende, option ? AlsPtDate(law::ErsterTag(law::Periode::Recht2009)) : s.datum, s, fehlt);
}

Sachfreibetrag Sachfreibetraege(double hausrat, double andere, int klasse, double hausratGrenze, double andereGrenze) {
    Sachfreibetrag f;
    if (hausrat != 0 && klasse == 1) {
        f.mitHausrat = true;
        f.hausrat = std::min(hausrat, hausratGrenze);
    }
    if (andere != 0 || (hausrat != 0 && klasse != 1)) {
        f.mitAndere = true;
        f.andere = andere;
        if (andere > andereGrenze)
            f.andere = andereGrenze;
        else if (andere + hausrat > andereGrenze && klasse != 1)
            f.andere = andereGrenze;
    }
    return f;
}

Tarifbegrenzung19aErgebnis Tarifbegrenzung19a(const Tarifbegrenzung19aEingabe& e) {
    Tarifbegrenzung19aErgebnis r;
    r.steuer = e.steuer;
    r.vorerwerbSteuer = e.vorerwerbSteuer;
    if (e.produktivQuote == 0 || (e.klasse != 2 && e.klasse != 3) || e.verzicht) return r;
    // Without favoured assets there is nothing to relieve, also when the ratio fell back to 1
    // for an acquisition of 0.
    if (e.produktivVermoegen <= 0 && e.vorerwerbBeguenstigt <= 0) return r;
    r.geprueft = true;
    // The relief compares the tax of two classes; without the published rates it cannot be
    // worked out and is not guessed.
    if (!erbst::TarifFehler().empty()) {
        r.Hinweis(BlattText::P19aOhneSteuersaetze);
        return r;
    }
    using Z = Zelle;
    const Z quote = Z::Prozent(e.produktivQuote * 100, 2);
    auto zeile = [&](BlattText t, std::vector<Zelle> zellen, Zeilenformat f = Zeilenformat::Standard) {
        r.zeilen.push_back(Zeile(t, std::move(zellen), f));
    };
    zeile(BlattText::Leer, {});
    zeile(BlattText::VerhaeltnisProduktivGesamt, {quote});

    const double satzI = SatzMitHaerteausgleich(e.stichtag, e.wertgrenzen, e.erwerb, 1);
    const double steuerI = satzI * e.erwerb / 100;
    const PtDate& datum = e.stichtag.datum;
    const bool alteForm = law::Vor(law::Periode::Entlastung2002, datum, law::LeeresDatum::NeuesRecht);
    double steuer = e.steuer;
    double entlastung = 0;
    double teilVerkauft = 0;  // § 19a Abs. 5: the part sold within the period, when not all of it
    if (alteForm) {
        const double teilII = steuer * e.produktivQuote;
        const double teilI = steuerI * e.produktivQuote;
        zeile(BlattText::ProduktivSteuerKlasseII, {Z::Nichts(), Z::GeldGenau(teilII)});
        zeile(BlattText::ProduktivSteuerKlasseI, {Z::Nichts(), Z::GeldGenau(-teilI)});
        // § 19a Abs. 4 ErbStG rounds neither the parts nor their difference.
        entlastung = teilII - teilI;
    } else {
        // § 19a Abs. 5 ErbStG: the relief is lost "soweit" the holding rules are breached within
        // five years, within seven under the optional full relief (§ 13a Abs. 8/10 ErbStG); the
        // law before 2009 held five years, as for § 13a. A part sold loses that part of it.
        const int frist = (e.optionsrecht && e.optionsverschonung) ? 7 : 5;
        const bool verkauf = e.veraeussert && e.jahreBisVeraeusserung < frist;
        if (verkauf && e.veraeussertProzent > 0 && e.veraeussertProzent < 100) teilVerkauft = e.veraeussertProzent / 100;
        if (verkauf && !(teilVerkauft > 0)) {
            r.Hinweis(BlattText::P19aVeraeusserung, std::to_string(frist));
            entlastung = 0;
        } else {
            r.vorerwerbSteuer = std::min(e.vorerwerbSteuer, steuer);
            if (r.vorerwerbSteuer != 0) {
                zeile(BlattText::AnrechenbareSchenkSt, {Z::Nichts(), Z::GeldGenau(-r.vorerwerbSteuer)});
                zeile(BlattText::VerbleibendeSteuer, {Z::Nichts(), Z::GeldGenau(steuer - r.vorerwerbSteuer)});
            }
            entlastung = (steuer - r.vorerwerbSteuer) * e.produktivQuote;
            const bool ganz = e.produktivQuote * 100 >= 100;
            zeile(ganz ? BlattText::SteuerGesamtKlasseII : BlattText::AufBegEntfaelltKlasseII,
                  {quote, Z::Nichts(), Z::GeldGenau(entlastung)});
            zeile(BlattText::SteuerGesamtKlasseI, {Z::Prozent(satzI, 0), Z::GeldGenau(steuerI)});
            double fiktiv = 0;
            if (e.fiktiverErwerb != 0)
                fiktiv = erbst::GetSteuersatz(e.stichtag, e.wertgrenzen, e.fiktiverErwerb, 1) * e.fiktiverErwerb / 100;
            if (fiktiv != 0) {
                zeile(BlattText::FiktiveSteuerVorerwerb, {Z::Nichts(), Z::GeldGenau(-fiktiv)});
                zeile(BlattText::Ergibt, {Z::Nichts(), Z::GeldGenau(steuerI - fiktiv)}, Zeilenformat::OberstrichS3);
            }
            const double teilI = (steuerI - fiktiv) * e.produktivQuote;
            zeile(BlattText::VerbleibendKlasseII, {quote, Z::GeldGenau(teilI)});
            entlastung -= teilI;
            zeile(ganz ? BlattText::VerbleibendKlasseI : BlattText::AufBegEntfaelltKlasseI,
                  {Z::Nichts(), Z::Nichts(), Z::GeldGenau(-teilI)});
            const bool ab2004 = law::Ab(law::Periode::Ab2004, datum, law::LeeresDatum::NeuesRecht);
            if (ab2004) {
                zeile(BlattText::Tarifbegrenzung19a, {Z::Nichts(), Z::Nichts(), Z::GeldGenau(entlastung)});
                // § 19a Abs. 4 Satz 3 ErbStG a.F. (2004-2008): 88 % of the difference.
                if (law::Vor(law::Periode::Recht2009, datum, law::LeeresDatum::NeuesRecht) && e.stichtag.optionRecht2009 == 0) {
                    const law::TableValue anteil = law::Gesetzeswert(law::Groesse::P19aEntlastung, LawDate(datum));
                    if (!anteil.found) r.fehlt = anteil.missing;
                    entlastung = anteil.found ? entlastung * anteil.value / 100 : 0;
                    zeile(BlattText::Davon88vH, {Z::Nichts(), Z::Nichts(), Z::GeldGenau(entlastung)});
                }
            }
        }
    }
    if (teilVerkauft > 0 && entlastung > 0) {
        const double weg = entlastung * teilVerkauft;
        zeile(BlattText::P19aVeraeusserungTeil, {Z::Prozent(teilVerkauft * 100, 2), Z::Nichts(), Z::GeldGenau(-weg)});
        entlastung -= weg;
    }
    // A relief never raises the tax and never exceeds it.
    if (!std::isfinite(entlastung)) entlastung = 0;
    entlastung = std::max(0.0, std::min(entlastung, steuer));
    r.berechnet = true;
    r.entlastung = entlastung;
    r.steuer = steuer - entlastung;
    r.zeilen.push_back(Zeile(BlattText::Tarifbegrenzung19a, {Z::Nichts(), Z::Nichts(), Z::Nichts(), Z::GeldGenau(-entlastung)},
                             Zeilenformat::UeberschriftFett));
    return r;
}

}  // namespace steuercalc
