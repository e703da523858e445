// The relief stages of favoured business assets (see Verschonung.h).
#include "Verschonung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "ERBSNKBBW202009.h"
#include "GespeicherteCodes.h"
#include "Reinvestition.h"
#include "benvar/CTBetrag.h"
#include "dervint/Format.h"
#include "dervint/StrmFmt.h"
#include "law/ErbStBetraege.h"
#include "law/LawPeriod.h"

namespace steuercalc {
namespace {

double Aufrunden(double v) { return CTBetrag(v).dAufRunden(0); }
double Abrunden(double v) { return CTBetrag(v).dAbRunden(0); }
std::string Zahl(double v) { return StrmFmt(v, 1, 0); }
std::string Satztext(double rate) { return StrmFmt(rate * 100, 0, 0) + "%"; }

Blattzeile Leerzeile() { return Textzeile(BlattText::Leer, Zeilenformat::Standard); }
Blattzeile Kopf(BlattText t) { return Textzeile(t, Zeilenformat::UeberschriftFett); }
// A line with the amount in cell `n` (1 to 4), the cells before it empty.
Blattzeile InZelle(BlattText t, int n, double betrag, Zeilenformat f = Zeilenformat::Standard, std::string argument = {}) {
    return Betragszeile(t, n - 1, betrag, f, std::move(argument));
}

// A figure of the law table at `datum`; a missing one gives 0 and its message in `fehlt` (the
// first one missing is kept).
double Figur(law::Groesse g, const law::Date& datum, std::string& fehlt) {
    const law::TableValue v = law::Gesetzeswert(g, datum, law::LeeresDatum::NeuesRecht);
    if (!v.found && fehlt.empty()) fehlt = v.missing;
    return v.found ? v.value : 0;
}

// The figures of the 2009 relief also hold for an acquisition of 2007 or 2008 taxed under the
// 2009 law on application (Art. 3 ErbStRG): they are read at the first day of that law then.
law::Date Recht2009Datum(const law::Date& datum) {
    return law::Vor(law::Periode::Recht2009, datum, law::LeeresDatum::NeuesRecht) ? law::ErsterTag(law::Periode::Recht2009) : datum;
}

// § 13c ErbStG: the points of melting for the favoured assets `wert` above the threshold.
int Punkte(const Schwellenwert& s, double wert) {
    if (!s.gilt || !(wert > s.wert) || !(s.schritt > 0)) return 0;
    return static_cast<int>(Abrunden((wert - s.wert) / s.schritt));
}

}  // namespace

Verwaltungsgrenzen VerwaltungsgrenzenDesRechts(bool recht2016) {
    Verwaltungsgrenzen g;
    g.recht2016 = recht2016;
    // The limits follow the law of the forms, as the business records were valued under it.
    const law::Date datum = law::ErsterTag(recht2016 ? law::Periode::Verschonung2016 : law::Periode::Recht2009);
    g.grenze = Figur(law::Groesse::VerwaltungsvermoegenGrenze, datum, g.fehlt) / 100;
    g.grenzeOption = Figur(law::Groesse::VerwaltungsvermoegenGrenzeOption, datum, g.fehlt) / 100;
    return g;
}

namespace {
bool Gleich(double quote, double grenze) { return std::fabs(quote - grenze) <= 1e-12 * std::fabs(grenze); }
}  // namespace

bool QuoteUeber(double quote, double grenze) { return quote > grenze && !Gleich(quote, grenze); }
bool QuoteMindestens(double quote, double grenze) { return quote >= grenze || Gleich(quote, grenze); }

std::string QuoteProzentText(double quote, double grenze) {
    // More places while the rounded quota is still the limit itself.
    int stellen = 2;
    if (!Gleich(quote, grenze))
        while (stellen < 10 && std::fabs(CTBetrag(quote * 100).dKaufmaennischRunden(stellen) - grenze * 100) < 1e-9) ++stellen;
    return StrmFmt(quote * 100, 1, stellen);
}

bool UeberOptionsgrenze(const Verwaltungsgrenzen& g, double quoteGesamt) { return QuoteUeber(quoteGesamt, g.grenzeOption); }

bool OptionsgrenzeUeberschritten(const Verwaltungsgrenzen& g, double quote, double quoteGesamt, bool option) {
    return g.recht2016 && g.fehlt.empty() && option && !QuoteMindestens(quote, g.grenze) && UeberOptionsgrenze(g, quoteGesamt);
}

bool QuoteBeguenstigt(const Verwaltungsgrenzen& g, double quote, bool option) {
    if (!g.fehlt.empty()) return false;
    if (g.recht2016) {
        // § 13b Abs. 2 Satz 2 ErbStG 2016: nothing is favoured from 90 % administrative assets.
        // The limit of § 13a Abs. 10 Satz 2 (20 %) is a condition of the optional relief only:
        // beyond it the option fails and the standard relief stays (the relief stage is told).
        return !QuoteMindestens(quote, g.grenze);
    }
    // § 13b Abs. 2 ErbStG 2009: above 50 % nothing is favoured; the optional relief only up to
    // 10 % (§ 13a Abs. 8 Nr. 3).
    return !QuoteUeber(quote, g.grenzeOption) || (!option && !QuoteUeber(quote, g.grenze));
}

double VorwegabschlagProzent(double prozent, std::string* fehlt) {
    std::string f;
    const double hoechst = Figur(law::Groesse::VorwegabschlagHoechstsatz, law::ErsterTag(law::Periode::Verschonung2016), f);
    if (!f.empty()) {
        if (fehlt) *fehlt = f;
        return 0;
    }
    return std::clamp(prozent, 0.0, hoechst);
}

Vorwegabschlagsangabe VorwegabschlagDerAnlage(bool angekreuzt, double prozent) {
    Vorwegabschlagsangabe a;
    a.prozent = VorwegabschlagProzent(prozent, &a.fehlt);
    a.ohneKreuz = !angekreuzt && prozent > 0;
    a.ohneSatz = angekreuzt && prozent == 0;
    return a;
}

Blattzeile VorwegabschlagOhneKreuzHinweis(const std::string& firma, double prozent) {
    Blattzeile z = Textzeile(BlattText::VorwegabschlagOhneKreuz, Zeilenformat::Standard, firma);
    z.weitere = {dervint::FormatZahl(prozent, 2)};
    return z;
}

std::string VorwegabschlagOhneSatz(const std::string& firma) {
    return "Höhe des Vorwegabschlags nach § 13a Abs. 9 ErbStG für das Betriebsvermögen '" + firma + "'";
}

Schwellenwert SchwellenwertAm(const law::Date& datum) {
    Schwellenwert s;
    s.gilt = law::Ab(law::Periode::Verschonung2016, datum, law::LeeresDatum::NeuesRecht);
    if (!s.gilt) return s;
    s.wert = Figur(law::Groesse::P13aSchwellenwert, datum, s.fehlt);
    s.schritt = Figur(law::Groesse::P13cSchritt, datum, s.fehlt);
    s.optionGrenze = Figur(law::Groesse::P13cGrenze, datum, s.fehlt);
    return s;
}

VorwegabschlagErgebnis Vorwegabschlag(const VorwegabschlagEingabe& e) {
    VorwegabschlagErgebnis r;
    if (!(e.vorwegabschlag > 0)) return r;
    r.zeilen.push_back(Leerzeile());
    Blattzeile kopf = Kopf(BlattText::VsVorwegabschlagTitel);
    kopf.unter.push_back(InZelle(BlattText::VsBetriebsvermoegen, 3, e.betriebsvermoegen + e.vorwegabschlag));
    r.zeilen.push_back(std::move(kopf));
    r.abzug = e.vorwegabschlag;
    r.zeilen.push_back(InZelle(BlattText::VsVorwegabschlag, 4, -e.vorwegabschlag, Zeilenformat::UeberschriftFett));
    return r;
}

bool AbzugsbetragGesperrt(const law::Date& frueher, const law::Date& datum, int sperrfrist) {
    if (frueher.IsEmpty() || datum.IsEmpty()) return true;
    // Within ten years: the later acquisition lies before the day ten years after the earlier one.
    const law::Date ende{frueher.year + sperrfrist, frueher.month, frueher.day};
    return datum < ende;
}

namespace {

// The figures of the relief law the stages read, once for the acquisition: the rates and periods
// (of the 2009 law also for an earlier acquisition under it) and, under the 2016 law only, the
// threshold and the steps of § 13c. A figure the law holds and the table lacks is named in `fehlt`.
struct Verschonungsfiguren {
    double regel = 0, voll = 0, minderung = 0;
    int frist = 0, fristOption = 0, sperrfrist = 0;
    Schwellenwert schwelle;  // gilt only under the 2016 law
    std::string fehlt;
};

Verschonungsfiguren FigurenDesRechts(const VerschonungEingabe& e) {
    Verschonungsfiguren f;
    const law::Date recht = Recht2009Datum(e.datum);
    f.regel = Figur(law::Groesse::Verschonungsabschlag, recht, f.fehlt) / 100;
    f.voll = Figur(law::Groesse::Optionsverschonung, recht, f.fehlt) / 100;
    f.frist = static_cast<int>(Figur(law::Groesse::Behaltensfrist, recht, f.fehlt));
    f.fristOption = static_cast<int>(Figur(law::Groesse::BehaltensfristOption, recht, f.fehlt));
    f.sperrfrist = static_cast<int>(Figur(law::Groesse::P13aAbzugsbetragSperrfrist, recht, f.fehlt));
    f.minderung = Figur(law::Groesse::P13aAbzugsbetragMinderung, recht, f.fehlt) / 100;
    if (e.recht2016) {
        f.schwelle = SchwellenwertAm(e.datum);
        if (f.fehlt.empty()) f.fehlt = f.schwelle.fehlt;
    }
    return f;
}

// The lines below the heading "Verschonungsabschlag", the second line of the stage.
std::vector<Blattzeile>& Unter(VerschonungErgebnis& r) { return r.zeilen[1].unter; }

// The favoured assets the relief works on: business, farms and shares, less what is waived.
double Beguenstigt(const VerschonungEingabe& e, VerschonungErgebnis& r) {
    double pv = e.produktiv;
    Unter(r).push_back(InZelle(BlattText::VsBetriebsvermoegen, 3, e.betriebsvermoegen));
    if (e.verzichtLaFo) {
        pv -= e.lafo;
        r.Hinweis(BlattText::VsVerzichtLaFo);
    } else {
        Unter(r).push_back(InZelle(BlattText::VsLaFo, 3, e.lafo));
    }
    if (e.verzichtKapital) {
        pv -= e.kapitalgesellschaften;
        r.Hinweis(BlattText::VsVerzichtKapital);
    } else {
        Unter(r).push_back(InZelle(BlattText::VsKapitalgesellschaften, 3, e.kapitalgesellschaften));
    }
    return pv;
}

std::string Tagestext(const law::Date& d) {
    char t[16];
    std::snprintf(t, sizeof t, "%02d.%02d.%04d", d.day, d.month, d.year);
    return t;
}

// The earlier acquisitions of favoured assets from the same person that § 13a Abs. 1 Satz 2
// ErbStG adds for the threshold: those within the ten years before this acquisition, back to the
// same day ten years before, as § 14 counts. The form asks one date for them: a date outside the
// ten years leaves their value out, one missing keeps it in; the sheet says which.
double VorerwerbeZurSchwelle(const VerschonungEingabe& e, VerschonungErgebnis& r) {
    if (e.vorerwerbe == 0) return 0.0;
    const std::string wert = Zahl(e.vorerwerbe);
    if (e.vorerwerbeDatum.IsEmpty()) {
        r.Hinweis(BlattText::Freitext, "Frühere Erwerbe begünstigten Vermögens von derselben Person (" + wert +
                                           ") sind ohne das Datum des Erwerbs erfasst: ihr Wert ist der Grenze von 26 Mio. Euro "
                                           "hinzugerechnet (§ 13a Abs. 1 Satz 2 ErbStG).");
        return e.vorerwerbe;
    }
    if (e.datum.IsEmpty()) return e.vorerwerbe;
    if (e.vorerwerbeDatum > e.datum) {
        r.Hinweis(BlattText::Freitext, "Der frühere Erwerb begünstigten Vermögens vom " + Tagestext(e.vorerwerbeDatum) +
                                           " liegt nach diesem Erwerb; sein Wert (" + wert +
                                           ") ist der Grenze von 26 Mio. Euro hinzugerechnet. Bitte prüfen Sie das Datum.");
        return e.vorerwerbe;
    }
    const law::Date grenze{e.datum.year - 10, e.datum.month, e.datum.day};
    if (e.vorerwerbeDatum > grenze) return e.vorerwerbe;
    r.Hinweis(BlattText::Freitext, "Der frühere Erwerb begünstigten Vermögens vom " + Tagestext(e.vorerwerbeDatum) +
                                       " liegt mehr als zehn Jahre vor diesem Erwerb: sein Wert (" + wert +
                                       ") ist der Grenze von 26 Mio. Euro nicht hinzugerechnet (§ 13a Abs. 1 Satz 2 ErbStG).");
    return 0.0;
}

// The stage of the 2016 law (§ 13a Abs. 1 Satz 1, § 13c ErbStG): above 26 million euro the relief
// melts by one point for every full 750.000 euro, on application only; from 90 million euro the
// optional relief is not granted at all. The melting in parts of one, or none when no relief is
// granted (the hint says why). Under the 2009 law there is no threshold: no melting.
std::optional<double> Abschmelzung2016(const VerschonungEingabe& e, const Verschonungsfiguren& f, double pv, VerschonungErgebnis& r) {
    const Schwellenwert& s = f.schwelle;
    if (!s.gilt) return 0.0;
    const double schwelle = VorerwerbeZurSchwelle(e, r) + pv;
    if (!(schwelle > s.wert)) return 0.0;
    r.abschmelzungPunkte = Punkte(s, schwelle);
    const double abschmelzung = r.abschmelzungPunkte / 100.0;
    if (abschmelzung > f.regel || (e.option && schwelle >= s.optionGrenze)) {
        r.Hinweis(BlattText::VsNurStundung);
        return std::nullopt;
    }
    if (!e.abschmelzungBeantragt) {
        // Without the application there is no relief deduction above the threshold (§ 13a Abs. 1
        // Satz 1 ErbStG); the sheet says why, and that § 28a is not computed.
        r.Hinweis(BlattText::VsOhneAbschmelzung);
        return std::nullopt;
    }
    return abschmelzung;
}

// § 13a Abs. 6 Satz 1 ErbStG (Abs. 5 of the 2009 text): a sale within the holding period takes
// the relief back only "soweit" the favoured assets were sold. The part sold in parts of one, the
// hint naming it; without the part typed the whole counts as sold and the entry is named.
double VerkaufterTeil(const VerschonungEingabe& e, VerschonungErgebnis& r) {
    if (!(e.veraeussertProzent > 0)) {
        r.fehlendeAngabe = "veräußerter Anteil des begünstigten Vermögens (%); das ganze Vermögen ist als veräußert gerechnet";
        return 1.0;
    }
    if (e.veraeussertProzent >= 100) return 1.0;
    r.Hinweis(BlattText::VsVerkaufTeil, dervint::FormatZahl(e.veraeussertProzent, 2), VerkaufAbsatz(e.datum));
    return e.veraeussertProzent / 100;
}

// The optional full relief (§ 13a Abs. 8 ErbStG 2009, Abs. 10 2016) at its rate after the melting.
void Optionsverschonung(const VerschonungEingabe& e, const Verschonungsfiguren& f, double abschmelzung, double pv, VerschonungErgebnis& r) {
    const double jvv = e.jungesVerwaltungsvermoegen;
    if (jvv != 0) {
        pv = std::max(0.0, pv - jvv);
        Unter(r).push_back(InZelle(BlattText::VsJungesVerwaltungsvermoegen, 3, -jvv));
    }
    const double rate = f.voll - std::min(f.voll, abschmelzung);
    double abschlag = Aufrunden(pv * rate);
    // § 13a Abs. 8 ErbStG 2009, Abs. 10 Nr. 6 2016: a sale within the longer holding period
    // takes the relief back in the proportion of the years still to run, for the part sold.
    if (e.veraeussert && e.jahre < f.fristOption) {
        const std::string absatz = VerkaufAbsatz(e.datum);
        r.Hinweis(BlattText::VsOptionVerkauf, absatz, absatz == "6" ? "10" : "8");
        r.Hinweis(BlattText::VsOptionBehaltensfrist);
        r.Hinweis(BlattText::VsNachversteuerung, absatz);
        const double teil = VerkaufterTeil(e, r);
        Unter(r).push_back(InZelle(BlattText::VsUrspruenglichOption, 2, abschlag, Zeilenformat::Standard, Satztext(rate)));
        const double kuerzung = Abrunden((f.fristOption - e.jahre) * abschlag * teil / f.fristOption);
        Unter(r).push_back(InZelle(BlattText::VsKuerzungOption, 2, -kuerzung));
        abschlag -= kuerzung;
    }
    r.optionsverschonungsabschlag = abschlag;
    r.abzug = abschlag;
    Unter(r).push_back(InZelle(BlattText::VsSummeBeguenstigt, 3, pv, Zeilenformat::OberstrichS4));
    r.zeilen.push_back(InZelle(BlattText::VsVerschonungsabschlagSatz, 4, -abschlag, Zeilenformat::UeberschriftFett, Satztext(rate)));
    r.produktiv = pv;
    r.zeilen.push_back(Leerzeile());
}

// The favoured assets of the standard relief after the division of the estate (§ 13a Abs. 3
// ErbStG a.F., Abs. 5 n.F.: favoured assets received count as far as assets were given for them,
// those given away do not count) and the young administrative assets; never below 0.
double NachTeilung(const VerschonungEingabe& e, double pv, VerschonungErgebnis& r) {
    if (e.teilungErhalten != 0) {
        Unter(r).push_back(InZelle(BlattText::Zwischensumme, 3, pv, Zeilenformat::OberstrichS4));
        if (e.teilungErhalten > e.teilungAusgeglichen) {
            Unter(r).push_back(InZelle(BlattText::NachlassteilungErhalten, 2, e.teilungErhalten));
            Unter(r).push_back(InZelle(BlattText::NachlassteilungAusgeglichen, 3, e.teilungAusgeglichen));
        } else {
            Unter(r).push_back(InZelle(BlattText::NachlassteilungErhalten, 3, e.teilungErhalten));
        }
        pv += e.teilungAusgeglichen;
    }
    if (e.teilungHingegeben != 0) {
        Unter(r).push_back(InZelle(BlattText::NachlassteilungHingegeben, 3, -e.teilungHingegeben));
        pv -= e.teilungHingegeben;
    }
    const double jvv = e.jungesVerwaltungsvermoegen;
    pv -= jvv;
    if (jvv != 0) Unter(r).push_back(InZelle(BlattText::VsJungesVerwaltungsvermoegen, 3, -jvv));
    if (pv < 0) pv = 0;
    Unter(r).push_back(InZelle(BlattText::VsSummeBeguenstigt, 3, pv, Zeilenformat::OberstrichS4));
    return pv;
}

// A sale within the holding period, as the standard relief takes it: whether there is one, the
// part sold (in parts of one) and the relief deduction before the sale cut it.
struct Regelverkauf {
    bool imFrist = false;
    double teil = 0;
    double urspruenglich = 0;
};

// The standard relief deduction (§ 13a Abs. 1 ErbStG) at its rate after the melting; cut by a
// sale within the holding period (§ 13a Abs. 5 ErbStG 2009, Abs. 6 2016) in the proportion of
// the years still to run, for the part sold (Satz 1 "soweit", Satz 2).
Regelverkauf Regelabschlag(const VerschonungEingabe& e, const Verschonungsfiguren& f, double rate, double pv, VerschonungErgebnis& r) {
    double abschlag = Aufrunden(rate * pv);
    Regelverkauf v;
    v.urspruenglich = abschlag;
    v.imFrist = e.veraeussert && e.jahre < f.frist;
    if (v.imFrist) v.teil = VerkaufterTeil(e, r);
    if (v.imFrist && abschlag > 0) {
        r.Hinweis(VerkaufAbsatz(e.datum) == "6" ? BlattText::VsVerkauf2016 : BlattText::VsVerkauf, VerkaufAbsatz(e.datum));
        r.Hinweis(BlattText::VsBehaltensfrist);
        Unter(r).push_back(InZelle(BlattText::VsUrspruenglich, 2, abschlag, Zeilenformat::Standard, Satztext(rate)));
        const double kuerzung = Abrunden((f.frist - e.jahre) * abschlag * v.teil / f.frist);
        Unter(r).push_back(InZelle(BlattText::VsKuerzung, 2, -kuerzung));
        abschlag -= kuerzung;
        r.Hinweis(BlattText::VsNachversteuerung, VerkaufAbsatz(e.datum));
    }
    r.verschonungsabschlag = abschlag;
    r.abzug = abschlag;
    return v;
}

// § 13a Abs. 2 ErbStG: the deduction amount of 150.000 euro less half of what the rest exceeds
// it, worked out afresh for every acquirer on the rest the relief deduction `basis` left at the
// acquisition; taken off once unless barred (`gewaehrt` false). A sale within the holding period
// takes it back for the part sold (`verkauftTeil`, 0 without a sale), whatever the years still to
// run: Satz 2 of § 13a Abs. 6 (Abs. 5 of the 2009 text) spreads only the relief deduction.
void Abzugsbetrag(const VerschonungEingabe& e, const Verschonungsfiguren& f, double rate, double pv, bool gewaehrt, double basis,
                  double verkauftTeil, VerschonungErgebnis& r) {
    const double abschlag = r.verschonungsabschlag;
    double anteil = e.abzugsbetragAnteil;
    if (pv > 0) {
        r.abzugsbetragAnteilNeu = true;
        anteil = e.abzugsbetrag;
        const double rest = pv - basis;
        if (e.abzugsbetrag >= rest)
            anteil = rest;
        else
            r.abzugsbetragKuerzung = std::min(Abrunden((rest - e.abzugsbetrag) * f.minderung), anteil);
        r.abzugsbetragAnteil = anteil;
    }
    if (abschlag > 0)
        r.zeilen.push_back(InZelle(BlattText::VsVerschonungsabschlagSatz, 4, -abschlag, Zeilenformat::UeberschriftFett, Satztext(rate)));
    if (!gewaehrt) return;
    double betrag = Aufrunden(anteil - r.abzugsbetragKuerzung);
    r.zeilen.push_back(Leerzeile());
    const double nichtBeguenstigt = pv - basis;
    const bool ganz = betrag >= nichtBeguenstigt;
    if (ganz) betrag = nichtBeguenstigt;
    if (ganz && !(verkauftTeil > 0)) {
        r.zeilen.push_back(InZelle(BlattText::VsAbzugsbetrag, 4, -betrag, Zeilenformat::UeberschriftFett));
    } else {
        Blattzeile kopf = Kopf(BlattText::VsAbzugsbetrag);
        if (ganz) {
            kopf.unter.push_back(InZelle(BlattText::VsNichtBeguenstigt, 3, nichtBeguenstigt));
        } else {
            kopf.unter.push_back(InZelle(BlattText::VsNichtBeguenstigt, 2, nichtBeguenstigt));
            kopf.unter.push_back(Zeile(BlattText::VsAbzugsbetrag, {Zelle::Nichts(), Zelle::Geld(-anteil), Zelle::Geld(anteil)}));
            kopf.unter.push_back(InZelle(BlattText::VsUebersteigend, 2, nichtBeguenstigt - anteil, Zeilenformat::OberstrichS3));
            kopf.unter.push_back(
                Zeile(BlattText::VsHaelftig, {Zelle::Nichts(), Zelle::Geld(r.abzugsbetragKuerzung), Zelle::Geld(-r.abzugsbetragKuerzung)}));
            if (verkauftTeil > 0)
                kopf.unter.push_back(
                    InZelle(BlattText::Zwischensumme, 2, nichtBeguenstigt - anteil - r.abzugsbetragKuerzung, Zeilenformat::OberstrichS3));
        }
        if (verkauftTeil > 0) {
            const double kuerzung = Abrunden(betrag * verkauftTeil);
            kopf.unter.push_back(InZelle(BlattText::VsKuerzung, 3, -kuerzung));
            betrag -= kuerzung;
        }
        r.zeilen.push_back(std::move(kopf));
        r.zeilen.push_back(Zeile(BlattText::VsVerbleibenderAbzugsbetrag,
                                 {Zelle::Nichts(), Zelle::Nichts(), Zelle::Geld(betrag), Zelle::Geld(-betrag)},
                                 Zeilenformat::OberstrichS4));
    }
    r.abzugsbetrag = betrag;
    r.abzug += betrag;
}

}  // namespace

VerschonungErgebnis Verschonungsabschlag(const VerschonungEingabe& e) {
    VerschonungErgebnis r;
    r.produktiv = e.produktiv;
    if (e.produktiv == 0) return r;
    r.zeilen.push_back(Leerzeile());
    r.zeilen.push_back(Kopf(BlattText::VsVerschonungsabschlagTitel));
    const double pv = Beguenstigt(e, r);
    r.produktiv = pv;
    if (pv <= 0) {
        r.produktiv = 0;
        return r;
    }
    // A figure the law holds and the table lacks: no relief rather than a guessed one.
    const Verschonungsfiguren f = FigurenDesRechts(e);
    r.fehlt = f.fehlt;
    if (!r.fehlt.empty()) return r;
    const std::optional<double> abschmelzung = Abschmelzung2016(e, f, pv, r);
    if (!abschmelzung) return r;
    r.gewaehrt = true;
    // The payroll condition is not computed: the sheet says so in the law's words, with the rule
    // of the law of the date (§ 13a Abs. 3 from 2016, Abs. 1 Sätze 2 to 5 of the 2009 text).
    r.Hinweis(BlattText::LohnsummeNichtBerechnet, e.recht2016 ? "§ 13a Abs. 3 ErbStG" : "§ 13a Abs. 1 Sätze 2 bis 5 ErbStG");
    if (e.option) {
        Optionsverschonung(e, f, *abschmelzung, pv, r);
        r.offeneFragen = OffeneFragen(e, r);
        return r;
    }
    const double beguenstigt = NachTeilung(e, pv, r);
    const double rate = f.regel - std::min(f.regel, *abschmelzung);
    // § 13a Abs. 2 Satz 3 ErbStG: once within ten years for acquisitions from the same person;
    // the years lie between the two acquisitions.
    bool abzug = true;
    if (e.abzugsbetragInAnspruch && AbzugsbetragGesperrt(e.abzugsbetragFrueher, e.datum, f.sperrfrist)) {
        abzug = false;
        r.Hinweis(BlattText::VsAbzugsbetragSperrfrist);
    }
    const Regelverkauf verkauf = Regelabschlag(e, f, rate, beguenstigt, r);
    // All of it sold: nothing of the deduction amount is left.
    const bool ganzVerkauft = verkauf.imFrist && !(verkauf.teil < 1);
    Abzugsbetrag(e, f, rate, beguenstigt, abzug && !ganzVerkauft, verkauf.urspruenglich, verkauf.imFrist ? verkauf.teil : 0, r);
    r.produktiv = beguenstigt;
    r.zeilen.push_back(Leerzeile());
    r.offeneFragen = OffeneFragen(e, r);
    return r;
}

std::vector<std::string> OffeneFragen(const VerschonungEingabe& e, const VerschonungErgebnis& r) {
    std::vector<std::string> offen;
    const bool entlastet = r.verschonungsabschlag > 0 || r.optionsverschonungsabschlag > 0 || r.abzugsbetrag > 0;
    if (e.veraeussertOffen && entlastet)
        offen.push_back("Veräußerung begünstigten Vermögens innerhalb der Behaltensfrist (§ 13a Abs. " + VerkaufAbsatz(e.datum) +
                        " ErbStG) in der Anlage Steuerentlastung: nicht beantwortet; die Verschonung ist ohne Nachversteuerung berechnet");
    if (e.abzugsbetragOffen && r.abzugsbetrag > 0)
        offen.push_back(
            "Abzugsbetrag für einen Erwerb von derselben Person innerhalb von zehn Jahren bereits in Anspruch genommen "
            "(§ 13a Abs. 2 Satz 3 ErbStG) in der Anlage Steuerentlastung: nicht beantwortet; der Abzugsbetrag ist gewährt");
    return offen;
}

double Verschonungsverhaeltnis(double produktiv, double verschonungsabschlag, double abzugsbetrag, double vorwegabschlag) {
    if (!(produktiv > 0)) return 1.0;
    const double teil = produktiv - verschonungsabschlag - abzugsbetrag;
    if (!(teil > 0)) return 0.0;
    const double vorher = produktiv + std::max(0.0, vorwegabschlag);
    // The quota is rounded up to hundredths of a percent.
    return std::min(1.0, Aufrunden(teil * 10000 / vorher) / 10000);
}

SchuldenabzugErgebnis BegrenzterSchuldenabzug(const SchuldenabzugEingabe& e) {
    SchuldenabzugErgebnis r;
    const double pv = e.produktiv;
    const double v = pv != 0 ? e.verschonungsabschlag : 0;
    const double a = pv != 0 ? e.abzugsbetrag : 0;
    const double teil = pv - v - a;
    if (pv == 0 || !(e.schulden > 0) || !(teil > 0)) return r;
    r.angewandt = true;
    const double vorweg = std::max(0.0, e.vorwegabschlag);
    Blattzeile kopf = Kopf(BlattText::VsSchuldenabzugTitel);
    kopf.unter.push_back(InZelle(BlattText::VsSummeBeguenstigt, 3, pv + vorweg));
    if (vorweg != 0) kopf.unter.push_back(InZelle(BlattText::VsVorwegabschlag, 3, -vorweg));
    kopf.unter.push_back(InZelle(BlattText::VsVerschonungsabschlagTitel, 3, -v));
    if (a != 0) kopf.unter.push_back(InZelle(BlattText::VsAbzugsbetrag, 3, -a));
    kopf.unter.push_back(InZelle(BlattText::VsSteuerpflichtigerTeil, 3, teil, Zeilenformat::OberstrichS4));
    r.quote = Verschonungsverhaeltnis(pv, v, a, vorweg);
    const std::string prozent = StrmFmt(r.quote * 100, 1, 2);
    kopf.unter.push_back(Textzeile(BlattText::VsSteuerpflichtigerAnteil, Zeilenformat::Standard,
                                   Zahl(teil) + " / " + Zahl(pv + vorweg) + " = " + prozent + " %"));
    kopf.unter.push_back(InZelle(BlattText::SchuldenP10Abs6, 3, e.schulden));
    if (e.schuldenHingegeben != 0) kopf.unter.push_back(InZelle(BlattText::SchuldenNachlassteilungP10Abs6, 3, -e.schuldenHingegeben));
    const double summe = std::max(0.0, e.schulden - e.schuldenHingegeben);
    kopf.unter.push_back(InZelle(BlattText::VsSummeSchulden, 3, summe, Zeilenformat::OberstrichS4));
    kopf.unter.push_back(Textzeile(BlattText::VsSchuldenanteil, Zeilenformat::Standard, prozent + "% von " + Zahl(summe)));
    r.zeilen.push_back(std::move(kopf));
    r.zeilen.push_back(InZelle(BlattText::VsGekuerzterSchuldenabzug, 4, -(summe * r.quote), Zeilenformat::UeberschriftFett));
    if (summe > 0) r.abzug = summe * r.quote;
    return r;
}

Entlastung13aAltErgebnis Entlastung13aAlt(const Entlastung13aAltEingabe& e) {
    Entlastung13aAltErgebnis r;
    double pv = e.produktiv;
    r.produktiv = pv;
    r.freibetrag = e.freibetrag;
    if (!e.produktivVorhanden || pv == 0) return r;
    r.angewandt = true;
    // The deduction of § 13a Abs. 2 a.F. as the law table gives it for the date (40 % to 2003,
    // 35 % from 2004); a date the table does not cover gives none, reported.
    const law::TableValue abschlag = law::Gesetzeswert(law::Groesse::P13aBewertungsabschlag, e.datum, law::LeeresDatum::NeuesRecht);
    if (!abschlag.found) r.fehlt = abschlag.missing;
    const double rate = abschlag.found ? abschlag.value / 100 : 0;

    // Debts connected with the favoured farm and share assets are deductible only in the
    // proportion in which those assets remain after allowance and deduction (§ 10 Abs. 6 Satz 5
    // ErbStG a.F.); business debts are part of the business value already.
    const double bv = e.betriebsvermoegen;
    double x = pv - bv;
    if (e.freibetrag - bv > 0) x = pv - e.freibetrag;
    if (pv - bv != 0) {
        const double f = std::max(0.0, (1 - rate) * x) / (pv - bv);
        if (std::isfinite(f)) {
            r.mitSchuldenFaktor = true;
            r.schuldenFaktor = std::clamp(f, 0.0, 1.0);
        }
    }

    r.zeilen.push_back(Leerzeile());
    Blattzeile kopf = Kopf(BlattText::VsSteuerbeguenstigungen13a);
    kopf.unter.push_back(InZelle(BlattText::VsBetriebsvermoegen, 2, bv));
    if (e.verzichtLaFo) {
        pv -= e.lafo;
        r.Hinweis(BlattText::VsVerzichtLaFo);
    } else {
        kopf.unter.push_back(InZelle(BlattText::VsLaFo, 2, e.lafo));
    }
    if (e.verzichtKapital) {
        pv -= e.kapitalgesellschaften;
        r.Hinweis(BlattText::VsVerzichtKapital);
    } else {
        kopf.unter.push_back(InZelle(BlattText::VsKapitalgesellschaften, 2, e.kapitalgesellschaften));
    }
    kopf.unter.push_back(InZelle(BlattText::VsSummeProduktiv, 3, pv, Zeilenformat::UeberschriftFett));
    r.zeilen.push_back(std::move(kopf));
    if (pv < 0) pv = 0;

    if (!e.freibetragVerbraucht) {
        double f = e.freibetrag;
        if (pv < f) f = pv;
        f = CTBetrag(f).dKaufmaennischRunden(0);
        r.freibetrag = f;
        r.freibetragAbzug = f;
        r.abzug += f;
        r.zeilen.push_back(InZelle(BlattText::VsFreibetrag13a, 4, -f, Zeilenformat::UeberschriftFett));
        pv -= f;
    }
    r.bewertungsabschlag = Aufrunden(pv * rate);
    r.abzug += r.bewertungsabschlag;
    pv -= r.bewertungsabschlag;
    r.zeilen.push_back(InZelle(BlattText::VsBewertungsabschlag, 4, -r.bewertungsabschlag, Zeilenformat::UeberschriftFett,
                               std::to_string(static_cast<int>(std::lround(rate * 100)))));
    r.zeilen.push_back(InZelle(BlattText::VsAnsatzProduktiv, 2, pv));
    r.zeilen.push_back(Leerzeile());
    r.produktiv = pv;
    return r;
}

LaFoTeil LaFo2009Teil(const LaFo2009TeilEingabe& e) {
    LaFoTeil t;
    if (e.ohneBeguenstigung) return t;
    t.gezaehlt = true;
    // § 13b Abs. 1 Nr. 1 ErbStG (2012 text): only the operating part (§ 168 Abs. 1 Nr. 1 BewG) is
    // favoured, not the dwellings. The share's part of it: the favoured value typed on the annex,
    // else the operating part the valuation found, each in the proportion of the share to the
    // whole value. The administrative-asset quota (§ 13b Abs. 2 Satz 5) is measured against that
    // same favoured value, never against the value with the dwellings.
    const double basis = e.grundbesitzwertManuell != 0 ? e.grundbesitzwertManuell : e.grundbesitzwert;
    double teiler = 0;
    if (e.beguenstigt != 0 && basis != 0) {
        teiler = e.beguenstigt;
        t.wert = CTBetrag(e.beguenstigt * e.anteilwert / basis).dAufRunden(0);
    } else if (e.betriebsteil != 0 && e.grundbesitzwert != 0) {
        teiler = e.betriebsteil;
        t.wert = CTBetrag(e.betriebsteil * e.anteilwert / e.grundbesitzwert).dAufRunden(0);
    } else {
        // No operating part: a farm the valuation found without one has nothing favoured; one
        // whose value was typed by hand without its favoured part lacks the entry, and nothing of
        // it is favoured until it is typed (never the whole value with its dwellings).
        t.teilFehlt = e.grundbesitzwertManuell != 0 && e.anteilwert != 0;
        return t;
    }
    const double quote = e.einzelwirtschaftsgueter / teiler;
    if (e.quotenregel && std::isfinite(quote) && (QuoteUeber(quote, 0.5) || (e.optionsverschonung && QuoteUeber(quote, 0.1)))) t.wert = 0;
    return t;
}

std::string LaFo2009TeilFehltText(const ERBSNKBBW202009& f) {
    return "begünstigter Teil (Wirtschaftsteil, § 168 Abs. 1 Nr. 1 BewG) des von Hand bewerteten Betriebs der Land- und "
           "Forstwirtschaft '" +
           f.m_Ort.Str() + " " + f.m_Strasse.Str() + " " + f.m_Hausnummer.Str() + "'; er ist nicht als begünstigt gerechnet";
}

LaFo2009TeilEingabe LaFo2009TeilVon(const ERBSNKBBW202009& f, double anteilwert, bool optionsverschonung) {
    LaFo2009TeilEingabe t;
    t.ohneBeguenstigung = wahl::Ist(f.m_ArtDesBetriebs, gespeichert::ArtDesBetriebs::VereinfachtOhneBeguenstigung) || f.LageImDrittstaat();
    t.anteilwert = anteilwert;
    t.grundbesitzwert = f.m_Grundbesitzwert;
    t.grundbesitzwertManuell = f.m_GrundbesitzwertManuell;
    t.beguenstigt = f.m_GrundbesitzwertBeguenstigt;
    t.betriebsteil = f.m_GrundbesitzwertBetriebsteil;
    t.einzelwirtschaftsgueter = f.m_P13abGemeinerWertEinzelwirtschaftsgueter;
    t.optionsverschonung = optionsverschonung;
    return t;
}

}  // namespace steuercalc
