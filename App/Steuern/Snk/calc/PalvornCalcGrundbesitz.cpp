// The exemptions of land in a gift (see PalvornCalcGrundbesitz.h).
#include "PalvornCalcGrundbesitz.h"

#include <algorithm>
#include <cmath>

#include "ERBSNKBBW2.h"
#include "GespeicherteCodes.h"
#include "Grundbesitz.h"
#include "SchenkStErklAlternative.h"
#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"
#include "law/Rechtsperiode.h"

namespace palvorncalc {
namespace {

using steuercalc::BlattText;
using steuercalc::Zeilenformat;
using steuercalc::Zelle;

double Auf(double v) { return CTBetrag(v).dAufRunden(0); }
std::string Zahl(double v) { return StrmFmt(v, 1, 0); }
steuercalc::Blattzeile Zeile(const std::string& text, double betrag, Zeilenformat f = Zeilenformat::Standard) {
    return steuercalc::Betragszeile(BlattText::Freitext, 2, betrag, f, text);
}

}  // namespace

Familienheim4aErgebnis Familienheim4a(const Familienheim4aEingabe& e) {
    Familienheim4aErgebnis r;
    // Only between spouses or registered partners, for a plot marked and applied for.
    if (!(e.verwandtschaft == 0 || e.verwandtschaft == 12) || !e.familienheim || !e.beantragt) return r;
    // "soweit darin eine Wohnung zu eigenen Wohnzwecken genutzt wird": without that answer no
    // exemption, whatever area is typed; an open question is named and never taken as "ja".
    if (e.eigeneWohnzwecke == benvar::JaNein::Antwort::Offen) {
        r.fehlendeAngabe = "Nutzung zu eigenen Wohnzwecken (Anlage Familienheim) für das Grundstück " + e.text +
                           "; die Befreiung nach § 13 Abs. 1 Nr. 4a ErbStG ist nicht gewährt";
        return r;
    }
    if (e.eigeneWohnzwecke == benvar::JaNein::Antwort::Nein) {
        r.hinweise.push_back(
            steuercalc::Textzeile(BlattText::Freitext, Zeilenformat::Standard,
                                  "Das Grundstück " + e.text + " wird laut Anlage Familienheim nicht zu eigenen Wohnzwecken genutzt" +
                                      (e.selbstGenutzt > 0 ? ", die eingetragene selbst genutzte Wohnfläche von " + Zahl(e.selbstGenutzt) +
                                                                 " m² widerspricht dieser Antwort und bleibt unberücksichtigt"
                                                           : std::string()) +
                                      ": keine Befreiung nach § 13 Abs. 1 Nr. 4a ErbStG."));
        return r;
    }
    double wert = e.wert;
    r.zeilen.push_back(Zeile(e.text, wert));
    // The release from obligations for the home's purchase or building and the payment of later
    // building costs are exempt with it.
    if (e.verpflichtungen != 0) r.zeilen.push_back(Zeile("Freistellung von Verpflichtungen", e.verpflichtungen));
    if (e.nachtraeglich != 0)
        r.zeilen.push_back(Zeile("Begleichung nachträglichen Herstellungs- oder Erhaltungsaufwands", e.nachtraeglich));
    wert += e.verpflichtungen + e.nachtraeglich;
    if (e.verpflichtungen != 0 || e.nachtraeglich != 0) r.zeilen.push_back(Zeile("Zwischensumme", wert, Zeilenformat::OberstrichS4));
    r.befreit = wert;
    r.anteil = 1;
    // "soweit darin eine Wohnung zu eigenen Wohnzwecken genutzt wird": the part of the
    // residential area the spouses use themselves.
    if (e.selbstGenutzt < e.wohnflaeche) {
        const double genutzt = std::max(0.0, e.selbstGenutzt);
        r.zeilen.push_back(steuercalc::Textzeile(BlattText::Freitext, Zeilenformat::Standard,
                                                 "nur die bisherige, jetzt selbst genutzte Wohnfläche ist steuerbefreit"));
        // The part as it is: § 13 Abs. 1 Nr. 4a ErbStG rounds no exempt amount.
        r.befreit = genutzt * wert / e.wohnflaeche;
        r.anteil = genutzt / e.wohnflaeche;
        r.zeilen.push_back(Zeile(Zahl(wert) + " * " + Zahl(genutzt) + " / " + Zahl(e.wohnflaeche) + " = ", r.befreit));
    }
    return r;
}

double GetippterGrundwert(const SchenkStErklAlternative& alt, double posten, bool recht2009) {
    const double abschlag = recht2009 ? 0.1 * alt.m_GVWertVermietet : 0.0;
    if (abschlag != 0 && std::fabs(posten - (alt.m_GVWert - abschlag)) < 0.005) return alt.m_GVWert;
    return posten;
}

GrundbesitzBefreiungErgebnis GrundbesitzBefreiungen(const GrundbesitzBefreiungEingabe& e) {
    GrundbesitzBefreiungErgebnis r;
    if (!e.recht2009) return r;
    if (e.verzicht13c) {
        r.Hinweis(e.p13d ? BlattText::P13dVerzicht : BlattText::P13cVerzicht);
    } else if (e.land.vermietet != 0) {
        // § 13c Abs. 1 ErbStG 2009 (§ 13d Abs. 1 from 2016): 10 % of the let residential value
        // is exempt; the debts tied to it are deductible with 90 % only (§ 10 Abs. 6 Satz 5 2009,
        // Satz 6 from 2016).
        steuercalc::GrundbesitzSummeEingabe in;
        in.wert = e.land.vermietet;
        in.schulden = e.schulden.vermietet;
        const steuercalc::GrundbesitzSummeErgebnis s = steuercalc::VermietetSumme(in);
        for (const auto& h : s.hinweise) r.hinweise.push_back(h);
        Befreiung b{"Befreiung für zu Wohnzwecken vermietete Grundstücke (10 %)", s.befreiung, e.land.vermietetZeilen};
        b.rechnung.push_back(Zeile("Summe der zu Wohnzwecken vermieteten Grundstücke", e.land.vermietet, Zeilenformat::OberstrichS4));
        r.befreiungen.push_back(std::move(b));
        if (s.schulden != 0)
            r.befreiungen.push_back(
                {"nicht abzugsfähige Schulden und Lasten (10 % von " + Zahl(s.schulden) + ")", -(s.schulden - s.schuldenAbzug), {}});
    }
    if (e.land.familienheim != 0) {
        r.befreiungen.push_back(
            {"Erwerb gem. § 13 Abs. 1 Nr. 4a ErbStG (Familienwohnheim)", e.land.familienheim, e.land.familienheimZeilen});
        // § 10 Abs. 6 Satz 3 ErbStG: debts tied to exempt assets are not deductible, as far as
        // the home is exempt.
        const double nicht = Auf(e.schulden.familienheim * std::clamp(e.land.familienheimAnteil, 0.0, 1.0));
        if (nicht != 0) r.befreiungen.push_back({"nicht abzugsfähige Schulden und Lasten des Familienwohnheims", -nicht, {}});
    }
    if (e.schulden.anderes)
        r.Hinweis(BlattText::Freitext,
                  "Eine Beschränkung der Gegenleistung bzw. Auflage, die in wirtschaftlichem Zusammenhang mit anderen begünstigten "
                  "Vermögensgegenstände steht, gem. § 10 Abs. 6 ErbStG erfolgt mit dem aktuellen Programmstand nicht.");
    return r;
}

GrundbesitzLesen LiesGrundbesitz(SchenkStErklAlternative& alt, const std::string& name, const std::string& vorname) {
    GrundbesitzLesen r;
    int rc = 0;
    auto fehler = [&rc](int code) {
        if (code != 0 && rc == 0) rc = code;
    };
    double heimWert = 0;
    int nummer = 0;
    fehler(alt.m_objSetERBSNKBBW2.ForEach([&](ERBSNKBBW2& p) {
        ++nummer;
        if (rc != 0 || p.m_bIsLinkedToERBSNKSt12 != 0) return;
        // A plot in a third country only as let residential land, from 2025 and with
        // administrative assistance of its state; never as family home.
        const bool drittstaat = p.ImDrittstaat();
        // An open answer is named where it decides (the plot is then computed without relief).
        if (const std::string offen = steuercalc::AmtshilfeFehlt(
                drittstaat, antwort::Ja<&ERBSNKBBW2::m_bGVVermietet>(p), !antwort::Beantwortet<&ERBSNKBBW2::m_DrittstaatAmtshilfe>(p),
                LawDate(alt.m_SchenkungsDatum), p.m_Ort.Str() + ", " + p.m_Strasse.Str() + " " + p.m_Hausnummer.Str());
            !offen.empty()) {
            r.hinweise.push_back(steuercalc::Textzeile(steuercalc::BlattText::FehlendeAngabe, steuercalc::Zeilenformat::Standard, offen));
            r.vorlaeufig = true;
        }
        if (steuercalc::VermietetDrittstaatAusgeschlossen(drittstaat, antwort::Ja<&ERBSNKBBW2::m_DrittstaatAmtshilfe>(p),
                                                          LawDate(alt.m_SchenkungsDatum)))
            return;
        auto item = p.m_odERBVermoegensgegenstand.Fetch();
        fehler(item.Code());
        if (!item) return;
        double v = item->m_Wert;
        ERBSNKErwerber* erwerber = nullptr;
        if (p.m_pobjERBSNKBBW1 && !(name.empty() && vorname.empty()))
            fehler(p.m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.ForEach([&](ERBSNKErwerber& w) {
                if (erwerber || w.m_Name.Str() != name || w.m_Vorname.Str() != vorname) return;
                erwerber = &w;
                if (w.m_AnteilProzent != 0)
                    v *= w.m_AnteilProzent / 100.0;
                else if (w.m_AnteilNenner != 0)
                    v *= static_cast<double>(w.m_AnteilZaehler) / static_cast<double>(w.m_AnteilNenner);
            }));
        const double z = CTBetrag(v).dAbRunden(0);
        // Plots whose items keep the name every new plot gets are told apart by their location.
        const std::string text = steuercalc::GrundstueckName(
            item->m_Bezeichnung.Str(), {p.m_PLZ.Str(), p.m_Ort.Str(), p.m_Strasse.Str(), p.m_Hausnummer.Str()}, nummer);
        steuercalc::VermietetEingabe ve;
        ve.recht2009 = true;
        ve.p13d = law::Ab(law::Periode::Verschonung2016, alt.m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
        ve.vermietet = antwort::Ja<&ERBSNKBBW2::m_bGVVermietet>(p);
        ve.anteilwert = z;
        ve.wohnflaeche = p.m_P13cWohnFlaeche;
        ve.wohnflaecheVermietet = p.m_WohnflaecheVermietet;
        ve.grundstueck = text;
        const steuercalc::GrundstueckErgebnis vr = steuercalc::VermietetesGrundstueck(ve);
        r.vermietet += vr.wert;
        r.vermietetZeilen.insert(r.vermietetZeilen.end(), vr.zeilen.begin(), vr.zeilen.end());
        r.hinweise.insert(r.hinweise.end(), vr.hinweise.begin(), vr.hinweise.end());
        if (!vr.fehlendeAngabe.empty()) {
            r.hinweise.push_back(
                steuercalc::Textzeile(steuercalc::BlattText::FehlendeAngabe, steuercalc::Zeilenformat::Standard, vr.fehlendeAngabe));
            r.vorlaeufig = true;
        }
        Familienheim4aEingabe fe;
        fe.text = text;
        fe.verwandtschaft = alt.m_VerwandVerhaeltnis;
        fe.familienheim = antwort::Ja<&ERBSNKBBW2::m_bGVFamilienheim>(p) && !drittstaat;
        fe.beantragt = erwerber && antwort::Ja<&ERBSNKErwerber::m_P13_1_Beantragt>(*erwerber);
        fe.wert = z;
        if (erwerber) {
            fe.verpflichtungen = erwerber->m_P13_1_Verpflichtungen;
            fe.nachtraeglich = erwerber->m_P13_1_NachtraeglicherAufwand;
        }
        fe.wohnflaeche = p.m_P13cWohnFlaeche;
        fe.selbstGenutzt = p.m_WohnflaecheSelbstGenutzt;
        fe.eigeneWohnzwecke = antwort::Lies<&ERBSNKBBW2::m_SelbstGenutzt>(p);
        // A plot marked as family home of a spouse or partner whose family-home annex was never
        // opened holds no row of the recipient (or one nobody has filled in): the exemption is
        // not computed, and the result waits for the annex, as on death.
        const bool ehegatte = fe.verwandtschaft == 0 || fe.verwandtschaft == 12;
        if (fe.familienheim && ehegatte && z > 0 && !(name.empty() && vorname.empty())) {
            // Nothing of the annex answered: no application, no amounts, no own-use area and no
            // "ja" to the own use (the form stores an untouched answer as its "nein").
            const bool leer = erwerber && !antwort::Ja<&ERBSNKErwerber::m_P13_1_Beantragt>(*erwerber) &&
                              erwerber->m_P13_1_Verpflichtungen == 0 && erwerber->m_P13_1_NachtraeglicherAufwand == 0 &&
                              p.m_WohnflaecheSelbstGenutzt == 0 && fe.eigeneWohnzwecke != benvar::JaNein::Antwort::Ja;
            if (!erwerber || leer) {
                r.hinweise.push_back(
                    steuercalc::Textzeile(steuercalc::BlattText::FehlendeAngabe, steuercalc::Zeilenformat::Standard,
                                          std::string(erwerber ? "Antrag auf Steuerbefreiung des Familienheims" : "Anlage Familienheim") +
                                              " (§ 13 Abs. 1 Nr. 4a ErbStG) des Beschenkten für das Grundstück " + text +
                                              ", das in der Erklärung als Familienheim gekennzeichnet ist" +
                                              (erwerber ? ": seine Zeile der Anlage ist leer, der Antrag nicht beantwortet" : "") +
                                              "; die Steuerbefreiung ist nicht berechnet"));
                r.vorlaeufig = true;
            }
        }
        const Familienheim4aErgebnis fr = Familienheim4a(fe);
        r.hinweise.insert(r.hinweise.end(), fr.hinweise.begin(), fr.hinweise.end());
        if (!fr.fehlendeAngabe.empty()) {
            r.hinweise.push_back(
                steuercalc::Textzeile(steuercalc::BlattText::FehlendeAngabe, steuercalc::Zeilenformat::Standard, fr.fehlendeAngabe));
            r.vorlaeufig = true;
        }
        if (fr.befreit != 0) {
            r.familienheim += fr.befreit;
            heimWert += fr.anteil != 0 ? fr.befreit / fr.anteil : 0;
            r.familienheimZeilen.insert(r.familienheimZeilen.end(), fr.zeilen.begin(), fr.zeilen.end());
        }
    }));
    r.familienheimAnteil = heimWert != 0 ? r.familienheim / heimWert : 0;
    if (rc != 0) r.status = benvar::Status::Error(rc, "Ein Grundstück der Schenkung konnte nicht gelesen werden.");
    return r;
}

}  // namespace palvorncalc
