// Stages of land under the law from 2009 (see Grundbesitz.h).
#include "Grundbesitz.h"

#include <algorithm>
#include <cmath>

#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"

namespace steuercalc {
namespace {

double GrundAufrunden(double v) { return CTBetrag(v).dAufRunden(0); }
std::string GrundZahl(double v) { return StrmFmt(v, 1, 0); }
// Areas are shown with their decimals only when they have any.
std::string Flaeche(double v) { return StrmFmt(v, 1, std::floor(v) == v ? 0 : 2); }

// A line of the user's text (or a working) with `leer` empty cells and then `betrag`.
Blattzeile Freizeile(const std::string& text, int leer, double betrag) {
    return Betragszeile(BlattText::Freitext, leer, betrag, Zeilenformat::Standard, text);
}

// Favoured land received or given away in the division of the estate: adds its lines under the
// heading and gives the value after it, never below 0.
double Nachlassteilung(GrundbesitzSummeErgebnis& r, double w, double erhalten, double ausgeglichen, double hingegeben) {
    if (erhalten != 0) {
        r.abschnitt.push_back(Betragszeile(BlattText::Zwischensumme, 2, w, Zeilenformat::OberstrichS4));
        if (erhalten > ausgeglichen) {
            r.abschnitt.push_back(Betragszeile(BlattText::NachlassteilungErhalten, 1, erhalten, Zeilenformat::Standard));
            r.abschnitt.push_back(Betragszeile(BlattText::NachlassteilungAusgeglichen, 2, ausgeglichen, Zeilenformat::Standard));
        } else {
            r.abschnitt.push_back(Betragszeile(BlattText::NachlassteilungErhalten, 2, erhalten, Zeilenformat::Standard));
        }
        w += ausgeglichen;
    }
    if (hingegeben != 0) {
        r.abschnitt.push_back(Betragszeile(BlattText::NachlassteilungHingegeben, 2, -hingegeben, Zeilenformat::Standard));
        w -= hingegeben;
    }
    // An exemption never adds to the acquisition: more given away than favoured leaves none.
    if (w < 0) {
        r.hinweise.push_back(Textzeile(BlattText::NachlassteilungZuViel, Zeilenformat::Standard));
        w = 0;
    }
    return w;
}

}  // namespace

std::vector<Blattzeile> KopfVermietet(bool p13d) {
    Blattzeile kopf = Textzeile(p13d ? BlattText::P13dTitel : BlattText::P13cTitel, Zeilenformat::UeberschriftFett);
    kopf.unter.push_back(Textzeile(BlattText::BegGrundvermoegen, Zeilenformat::Standard));
    return {Textzeile(BlattText::Leer, Zeilenformat::Standard), kopf};
}

std::vector<Blattzeile> KopfFamilienheim() {
    return {Textzeile(BlattText::Leer, Zeilenformat::Standard), Textzeile(BlattText::P13_1Titel, Zeilenformat::UeberschriftFett)};
}

bool VermietetDrittstaatAusgeschlossen(bool drittstaat, bool amtshilfe, const law::Date& datum) {
    if (!drittstaat) return false;
    return !(amtshilfe && law::Ab(law::Periode::Ab2025, datum, law::LeeresDatum::NeuesRecht));
}

std::string AmtshilfeFehlt(bool drittstaat, bool vermietet, bool offen, const law::Date& datum, const std::string& grundstueck) {
    if (!drittstaat || !vermietet || !offen || !law::Ab(law::Periode::Ab2025, datum, law::LeeresDatum::NeuesRecht)) return {};
    return "\"Drittstaat leistet Amtshilfe nach OECD-Standard\" für das zu Wohnzwecken vermietete Grundstück " + grundstueck +
           " (Anlage Grundstückswert, Seite \"Lage\"; § 13d Abs. 3 Nr. 2 ErbStG); ohne Antwort ist es nicht als vermietetes "
           "Wohngrundstück befreit";
}

GrundstueckErgebnis VermietetesGrundstueck(const VermietetEingabe& e) {
    GrundstueckErgebnis r;
    // Only under the 2009 law and for plots in Germany, the EU or the EEA (§ 13c Abs. 3 Nr. 2);
    // a share without a positive value has nothing to exempt.
    if (!e.recht2009 || e.drittland || !e.vermietet || !(e.anteilwert > 0)) return r;
    if (e.wohnflaeche < 0 || e.wohnflaecheVermietet < 0) {
        r.Hinweis(e.p13d ? BlattText::NegativeFlaecheVermietet13d : BlattText::NegativeFlaecheVermietet, e.grundstueck);
        return r;
    }
    r.abschnitt = true;
    // Only the let part of the living area is favoured.
    const double wert = e.anteilwert;
    const double t = e.wohnflaeche;
    const double v = e.wohnflaecheVermietet;
    r.wert = wert;
    r.zeilen.push_back(Zeile(BlattText::Freitext, {Zelle::Nichts()}, Zeilenformat::Standard, e.grundstueck));
    if (t == 0) {
        // No living area entered: no share can be worked out, and none is divided by 0.
        const std::string was = v == 0 ? "Wohnfläche und vermietete Wohnfläche" : "Wohnfläche";
        r.fehlendeAngabe = was + " des Grundstücks " + e.grundstueck + (e.p13d ? " (§ 13d ErbStG)" : " (§ 13c ErbStG)");
        // Short enough for the sheet's text column: the hint names the entries in full.
        r.zeilen.push_back(Freizeile(std::string(v == 0 ? "Wohnflächen" : "Wohnfläche") + " nicht angegeben (vorläufig) = ", 2, r.wert));
        return r;
    }
    if (t > v) r.wert = GrundAufrunden(v * wert / t);
    r.zeilen.push_back(Freizeile(GrundZahl(wert) + " * " + Flaeche(v) + " / " + Flaeche(t) + " = ", 2, r.wert));
    return r;
}

std::string GrundstueckName(const std::string& bezeichnung, const GrundstueckLage& lage, int nummer) {
    if (!bezeichnung.empty() && bezeichnung != "Grundvermögen") return bezeichnung;
    auto verbinde = [](const std::string& a, const std::string& b, const char* zwischen) {
        return a.empty() ? b : b.empty() ? a : a + zwischen + b;
    };
    const std::string lageText = verbinde(verbinde(lage.plz, lage.ort, " "), verbinde(lage.strasse, lage.hausnummer, " "), ", ");
    return "Grundvermögen " + (lageText.empty() ? "(Grundstück " + std::to_string(nummer) + ")" : lageText);
}

FamilienheimErgebnis FamilienheimGrundstueck(const FamilienheimEingabe& e) {
    FamilienheimErgebnis r;
    if (!e.recht2009 || e.drittland) return r;
    const int code = e.verwandtschaft;
    const bool berechtigt = code == 0 || code == 1 || code == 2 || code == 12;
    r.anlageFehlt = e.familienheim && !e.erwerberEingetragen && berechtigt && e.anteilwert > 0;
    r.antragOffen = e.familienheim && e.erwerberEingetragen && e.angabenLeer && berechtigt && e.anteilwert > 0;
    if (!e.erwerberEingetragen || !e.beantragt || !e.familienheim) return r;
    r.beantragt = true;
    // The family-home debts, removed from the estate liabilities (§ 10 Abs. 6 ErbStG).
    r.schuldenHeim = e.schulden;
    // § 10 Abs. 6 Satz 3 ErbStG: the debts of the home are not deductible as far as the home is
    // exempt, and deductible in full as far as it is not. Each home carries its own debts, so
    // that several homes never count the same debts twice.
    auto abziehbar = [&](double befreit) {
        r.befreit = std::clamp(befreit, 0.0, 1.0);
        r.schuldenAbziehbar = e.schulden * (1 - r.befreit);
    };
    const double wert = e.anteilwert;
    // § 13 Abs. 1 Nr. 4b, 4c ErbStG exempt the home only as the deceased's own dwelling: while
    // that is not answered, nothing is exempt and the result waits for the answer.
    r.selbstNutzungOffen = wert > 0 && !e.selbstGenutzt && e.selbstGenutztOffen && berechtigt;
    // Nothing exempt (no positive share, no use for own dwelling recorded): the debts stay
    // deductible in full.
    if (!(wert > 0) || !e.selbstGenutzt) {
        abziehbar(0);
        return r;
    }
    const double t = e.wohnflaeche;
    const double a = e.flaecheJetzt;
    if (t < 0 || a < 0) {
        r.Hinweis(BlattText::NegativeFlaecheFamilienheim, e.grundstueck);
        abziehbar(0);
        return r;
    }

    const bool kind = code == 1 || code == 2;
    double befreit = 0;  // the exempt fraction of the value, unrounded
    if (code == 0 || code == 1 || code == 2 || code == 12) {
        r.abschnitt = true;
        r.wert = wert;
        befreit = 1;
        // The plot's line takes its amount from the last step that applies.
        r.zeilen.push_back(Zeile(BlattText::Freitext, {Zelle::Nichts()}, Zeilenformat::Standard, e.grundstueck));
        auto letzte = [&]() -> Blattzeile& { return r.zeilen.back(); };
        // Only the area the acquirer now uses himself is exempt.
        if (t > a) {
            letzte().zellen.push_back(Zelle::Geld(wert));
            r.wert = GrundAufrunden(a * wert / t);
            befreit = a / t;
            r.zeilen.push_back(Zeile(BlattText::NurSelbstGenutzteFlaeche, {Zelle::Nichts(), Zelle::Nichts()}));
            r.zeilen.push_back(Zeile(BlattText::Freitext, {Zelle::Nichts(), Zelle::Nichts()}, Zeilenformat::Standard,
                                     GrundZahl(wert) + " * " + Flaeche(a) + " / " + Flaeche(t) + " = "));
        }
        // § 13 Abs. 1 Nr. 4c ErbStG: for children and children of a deceased child only as far
        // as the dwelling's living area does not exceed 200 m². The area in use is at most the
        // dwelling's: a dwelling of 200 m² or less is exempt whole, never above its value.
        const double gflaeche = t > 0 ? std::min(t, a) : a;
        if (a > 200 && kind && gflaeche > 200) {
            letzte().zellen.push_back(Zelle::Geld(r.wert));
            const double vorher = r.wert;
            r.wert = GrundAufrunden(vorher * 200 / gflaeche);
            befreit *= 200 / gflaeche;
            r.zeilen.push_back(Zeile(BlattText::Mehr200qm, {Zelle::Nichts(), Zelle::Nichts()}));
            r.zeilen.push_back(Zeile(BlattText::Freitext, {Zelle::Nichts(), Zelle::Nichts()}, Zeilenformat::Standard,
                                     GrundZahl(vorher) + " * 200 / " + Flaeche(gflaeche) + " = "));
        }
        r.wert = std::min(r.wert, wert);
        letzte().zellen.push_back(Zelle::Geld(r.wert));
    }
    if (r.wert < wert)
        abziehbar(befreit);
    else
        r.befreit = 1;
    return r;
}

GrundbesitzSummeErgebnis VermietetSumme(const GrundbesitzSummeEingabe& e) {
    GrundbesitzSummeErgebnis r;
    // No favoured let land: its debts are not limited by § 10 Abs. 6 ErbStG and stay with the
    // estate liabilities in full, instead of dropping out of the acquisition altogether.
    if (e.wert == 0) return r;
    const double w = Nachlassteilung(r, e.wert, e.erhalten, e.ausgeglichen, e.hingegeben);
    r.abschnitt.push_back(Betragszeile(BlattText::SummeVermietet, 2, w, Zeilenformat::OberstrichS4));
    // § 13c Abs. 1 ErbStG 2009: the let land is valued at 90 %.
    r.befreiung = GrundAufrunden(w * 0.1);
    r.zeilen.push_back(Betragszeile(BlattText::BefreiungVermietet, 3, -r.befreiung, Zeilenformat::UeberschriftFett));

    // § 10 Abs. 6 Satz 5 ErbStG 2009: the debts of the let land are deductible with 90 %.
    r.schulden = e.schulden;
    if (r.schulden == 0) return r;
    r.zeilen.push_back(Betragszeile(BlattText::SchuldenP10Abs6, 2, -r.schulden, Zeilenformat::Standard));
    if (e.schuldenHingegeben != 0) {
        r.schulden -= e.schuldenHingegeben;
        r.zeilen.push_back(Betragszeile(BlattText::SchuldenNachlassteilungP10Abs6, 2, e.schuldenHingegeben, Zeilenformat::Standard));
        r.zeilen.push_back(Betragszeile(BlattText::SummeSchuldenVermietet, 2, r.schulden, Zeilenformat::OberstrichS4));
    }
    r.schuldenAbzug = GrundAufrunden(r.schulden * 0.9);
    r.zeilen.push_back(Betragszeile(BlattText::AnteiligeSchuldenVermietet, 3, -r.schuldenAbzug, Zeilenformat::UeberschriftFett));
    return r;
}

GrundbesitzSummeErgebnis FamilienheimSumme(const GrundbesitzSummeEingabe& e) {
    GrundbesitzSummeErgebnis r;
    r.schulden = e.schulden;
    if (e.wert != 0) {
        const double w = Nachlassteilung(r, e.wert, e.erhalten, e.ausgeglichen, e.hingegeben);
        r.abschnitt.push_back(Betragszeile(BlattText::SummeFamilienheim, 2, w, Zeilenformat::OberstrichS4));
        r.zeilen.push_back(Betragszeile(BlattText::BefreiungFamilienheim, 3, -w, Zeilenformat::UeberschriftFett));
        r.befreiung = w;
    }
    if (e.schulden != 0) {
        r.zeilen.push_back(Betragszeile(BlattText::SchuldenFamilienheim, 3, -e.schulden, Zeilenformat::UeberschriftFett));
        r.schuldenAbzug = e.schulden;
    }
    return r;
}

}  // namespace steuercalc
