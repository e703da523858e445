// Land in the acquisition and its two exemptions under the law from 2009: let residential land,
// valued at 90 % (§ 13c ErbStG 2009, § 13d since 2016), and the family home used by the spouse,
// the partner or a child (§ 13 Abs. 1 Nr. 4b/4c ErbStG, for children up to 200 m²). The land
// records give the favoured values while the acquisition is listed; the relief sequence turns
// them into the exemption lines, with the estate division and the debts of § 10 Abs. 6 ErbStG.
#include <algorithm>
#include <cmath>

#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "QuemCalcLauf.h"
#include "dervint/StrmFmt.h"

namespace {

std::string Zahl(double v) { return StrmFmt(v, 1, 0); }
// Areas are shown with their decimals only when they have any.
std::string Flaeche(double v) { return StrmFmt(v, 1, std::floor(v) == v ? 0 : 2); }

// A line with the text and an amount in value cell `zelle` (1-4; 0 for none), hung under
// `parent`, or appended to `liste` when there is no parent line.
TLineWithFormatter* Zeile(CQuemCalcDocument& d, TLineWithFormatter* parent, TDataList* liste, const std::string& text, int zelle,
                          double betrag, const char* format) {
    auto* l = new TLineWithFormatter;
    d.m_pLine = l;
    *l << text;
    if (zelle > 0) {
        for (int i = 1; i < zelle; ++i) *l << d.m_strLeer;
        *l << Zahl(betrag);
    }
    l->SetFormatter(d.m_Formate.GetFormat(format));
    if (parent) {
        d.AppendSubLine(parent, l);
    } else if (liste) {
        liste->Add(l);
    } else {
        delete l;
        d.m_pLine = nullptr;
    }
    return d.m_pLine;
}

// A text line of a few cells without amount (the amount may be appended later).
TLineWithFormatter* Textzellen(CQuemCalcDocument& d, TLineWithFormatter* parent, TDataList* liste, const std::string& text, int leer) {
    TLineWithFormatter* l = Zeile(d, parent, liste, text, 0, 0, "Standard");
    if (l)
        for (int i = 0; i < leer; ++i) *l << d.m_strLeer;
    return l;
}

void Betrag(TLineWithFormatter* l, double betrag) {
    if (l) *l << Zahl(betrag);
}

std::string NegativeFlaeche(const std::string& grundstueck, const char* befreiung) {
    return "Grundstück " + grundstueck + ": Eine negative Wohnfläche ist nicht zulässig; " + befreiung +
           " wird nicht gewährt. Bitte prüfen Sie die Eingaben.";
}

bool SelbstGenutzt(const ERBSNKBBW2& g) {
    return g.m_SelbstGenutzt == 1 || !g.m_SelbstNutzung.IsEmpty() || !g.m_SelbstNutzung2.IsEmpty() || !g.m_SelbstNutzung3.IsEmpty() ||
           !g.m_SelbstNutzung4.IsEmpty();
}

}  // namespace

// Rule of the land category for one plot and the acquirer's share (only under the 2009 law and
// for plots not in a third country: § 13 Abs. 1 Nr. 4b/4c, § 13c Abs. 3 Nr. 2 ErbStG 2009).
void CQuemCalcLauf::GrundbesitzBefreiungen(ERBSNKBBW2& grundstueck, ERBAnteil& anteil) {
    d.m_VermietetWert += BerechnenSteuerbefreiungP13c(grundstueck, anteil);
    d.m_FamilienheimWert += BerechnenSteuerbefreiungP13_1(grundstueck, anteil, familienheimSchulden);
}

double CQuemCalcLauf::BerechnenSteuerbefreiungP13c(ERBSNKBBW2& g, ERBAnteil& anteil) {
    // A share without a positive value has nothing to exempt.
    if (!g.m_bGVVermietet || !(anteil.m_Anteilwert > 0)) return 0;
    if (g.m_P13cWohnFlaeche < 0 || g.m_WohnflaecheVermietet < 0) {
        d.Hinweis(NegativeFlaeche(d.m_strText.Str(), "die Steuerbefreiung nach § 13c ErbStG"));
        return 0;
    }
    if (!d.m_pKopfzeile13c && d.m_pDetails) {
        d.Textzeile(d.m_pDetails, " ", "Standard");
        d.m_pKopfzeile13c = d.Textzeile(d.m_pDetails, "Steuerverschonung gemäß § 13c ErbStG", "ÜberschriftFett");
        Textzellen(d, d.m_pKopfzeile13c, nullptr, "Begünstigtes Grundvermögen", 0);
    }
    // Only the let part of the living area is favoured.
    const double wert = anteil.m_Anteilwert;
    const double t = g.m_P13cWohnFlaeche;
    const double r = g.m_WohnflaecheVermietet;
    double ergebnis = wert;
    if (t != 0 && t > r) ergebnis = CQuemCalcDocument::TAufrunden(r * wert / t);
    Textzellen(d, d.m_pKopfzeile13c, nullptr, d.m_strText.Str(), 1);
    Betrag(Textzellen(d, d.m_pKopfzeile13c, nullptr, Zahl(wert) + " * " + Flaeche(r) + " / " + Flaeche(t) + " = ", 2), ergebnis);
    return ergebnis;
}

double CQuemCalcLauf::BerechnenSteuerbefreiungP13_1(ERBSNKBBW2& g, ERBAnteil& anteil, double& schulden) {
    ERBErben& e = *erbe;
    bool gefunden = false, beantragt = false;
    double flaecheJetzt = 0, eigeneSchulden = 0;
    if (g.m_pobjERBSNKBBW1) {
        Walk<ERBSNKErwerber>(g.m_pobjERBSNKBBW1->m_objSetERBSNKErwerber, [&](ERBSNKErwerber& eintrag) {
            if (gefunden || eintrag.m_Name != e.m_Name || eintrag.m_Vorname != e.m_Vorname) return;
            gefunden = true;
            beantragt = eintrag.m_P13_1_Beantragt != 0;
            flaecheJetzt = eintrag.m_P13_1_WohnflaecheJetztSelbstGenutzt;
            eigeneSchulden = eintrag.m_P13_1_Schulden;
        });
    }
    if (!gefunden) return 0;
    if (!beantragt) return 0;
    if (!g.m_bGVFamilienheim) return 0;
    // The family-home debts of the run, removed from the estate liabilities (§ 10 Abs. 6 ErbStG).
    schulden += eigeneSchulden;
    // § 10 Abs. 6 Satz 3 ErbStG: the debts of the home are not deductible as far as the home is
    // exempt, and deductible in full as far as it is not. Each home carries its own debts, so
    // that several homes never count the same debts twice.
    auto abziehbar = [&](double befreit) { e.m_SummeP13_1_Schulden += eigeneSchulden * (1 - std::clamp(befreit, 0.0, 1.0)); };
    const double wert = anteil.m_Anteilwert;
    // Nothing exempt (no positive share, no use for own dwelling recorded): the debts stay
    // deductible in full.
    if (!(wert > 0) || !SelbstGenutzt(g)) {
        abziehbar(0);
        return 0;
    }
    const double t = g.m_P13cWohnFlaeche;
    const double a = flaecheJetzt;
    if (t < 0 || a < 0) {
        d.Hinweis(NegativeFlaeche(d.m_strText.Str(), "die Steuerbefreiung für das Familienheim"));
        abziehbar(0);
        return 0;
    }

    const int code = e.m_VerwandVerhaeltnis;
    const bool kind = code == 1 || code == 2;
    double ergebnis = 0;
    double befreit = 0;  // the exempt fraction of the value, unrounded
    if (code == 0 || code == 1 || code == 2 || code == 12) {
        if (!d.m_pKopfzeile13_1 && d.m_pDetails2) {
            d.Textzeile(d.m_pDetails2, " ", "Standard");
            d.m_pKopfzeile13_1 = d.Textzeile(d.m_pDetails2, "Steuerverschonung gemäß § 13 Abs. 1 ErbStG", "ÜberschriftFett");
        }
        ergebnis = wert;
        befreit = 1;
        TLineWithFormatter* letzte = Textzellen(d, d.m_pKopfzeile13_1, nullptr, d.m_strText.Str(), 1);
        // Only the area the acquirer now uses himself is exempt.
        if (t > a) {
            Betrag(letzte, wert);
            ergebnis = CQuemCalcDocument::TAufrunden(a * wert / t);
            befreit = a / t;
            Textzellen(d, d.m_pKopfzeile13_1, nullptr, "nur die bisherige, jetzt selbst genutzte Wohnfläche ist steuerbefreit", 2);
            letzte = Textzellen(d, d.m_pKopfzeile13_1, nullptr, Zahl(wert) + " * " + Flaeche(a) + " / " + Flaeche(t) + " = ", 2);
        }
        // § 13 Abs. 1 Nr. 4c ErbStG: for children and children of a deceased child only as far
        // as the dwelling's living area does not exceed 200 m². The area in use is at most the
        // dwelling's: a dwelling of 200 m² or less is exempt whole, never above its value.
        const double gflaeche = t > 0 ? std::min(t, a) : a;
        if (a > 200 && kind && gflaeche > 200) {
            Betrag(letzte, ergebnis);
            const double vorher = ergebnis;
            ergebnis = CQuemCalcDocument::TAufrunden(vorher * 200 / gflaeche);
            befreit *= 200 / gflaeche;
            Textzellen(d, d.m_pKopfzeile13_1, nullptr, "Bei mehr als 200 m² nur anteilig für Kinder und Kinder verstorbener Kinder", 2);
            letzte = Textzellen(d, d.m_pKopfzeile13_1, nullptr, Zahl(vorher) + " * 200 / " + Flaeche(gflaeche) + " = ", 2);
        }
        ergebnis = std::min(ergebnis, wert);
        Betrag(letzte, ergebnis);
    }
    if (ergebnis < wert) abziehbar(befreit);
    return ergebnis;
}

void CQuemCalcLauf::SteuerbefreiungenGrundbesitz() {
    if (erbe->m_bVerzichtP13c)
        d.Hinweis("§ 13c ErbStG wird nicht in Anspruch genommen");
    else
        GetSteuerbefreiungVermieteteGV();
    GetSteuerbefreiungFamilienheimGV();
}

namespace {
// Favoured land received or given away in the division of the estate (§ 13 Abs. 1 Nr. 4b Satz 3
// and 4, § 13c Abs. 2 Satz 2 and 3 ErbStG 2009).
void Nachlassteilung(CQuemCalcDocument& d, TLineWithFormatter* kopf, double& w, double erhalten, double ausgeglichen, double hingegeben) {
    if (erhalten != 0) {
        Zeile(d, kopf, nullptr, "Zwischensumme", 3, w, "OberstrichS4");
        if (erhalten > ausgeglichen) {
            Zeile(d, kopf, nullptr, "Aus Nachlassteilung begünstigtes erhaltenes Vermögen", 2, erhalten, "Standard");
            Zeile(d, kopf, nullptr, "Berücksichtigung in Höhe d. hingegebenen Vermögensgegenstände", 3, ausgeglichen, "Standard");
        } else {
            Zeile(d, kopf, nullptr, "Aus Nachlassteilung begünstigtes erhaltenes Vermögen", 3, erhalten, "Standard");
        }
        w += ausgeglichen;
    }
    if (hingegeben != 0) {
        Zeile(d, kopf, nullptr, "Hingegebenes begünstigtes Vermögen bei Nachlassteilung", 3, -hingegeben, "Standard");
        w -= hingegeben;
    }
    // An exemption never adds to the acquisition: more given away than favoured leaves none.
    if (w < 0) {
        d.Hinweis(
            "Das bei der Nachlassteilung hingegebene begünstigte Vermögen übersteigt den begünstigten Wert; die "
            "Steuerbefreiung wird mit 0 angesetzt. Bitte prüfen Sie die Eingaben.");
        w = 0;
    }
}
}  // namespace

void CQuemCalcLauf::GetSteuerbefreiungVermieteteGV() {
    ERBErben& e = *erbe;
    if (d.m_VermietetWert == 0) {
        // No favoured let land: its debts are not limited by § 10 Abs. 6 ErbStG and stay with the
        // estate liabilities in full, instead of dropping out of the acquisition altogether.
        e.m_SummeP13cSchulden = 0;
        return;
    }
    double w = d.m_VermietetWert;
    Nachlassteilung(d, d.m_pKopfzeile13c, w, e.m_SummeP13cErhalten, e.m_SummeP13cHingegeben, e.m_SummeP13cHingegebenBeguenstigt);
    Zeile(d, d.m_pKopfzeile13c, nullptr, "Summe Wert der vermieteten Grundstücke", 3, w, "OberstrichS4");
    d.m_VermietetBefreiung = CQuemCalcDocument::TAufrunden(w * 0.1);
    Zeile(d, nullptr, d.m_pDetails, "Steuerbefreiung für vermietete Grundstücke", 4, -d.m_VermietetBefreiung, "ÜberschriftFett");
    d.m_Erwerb -= d.m_VermietetBefreiung;

    // § 10 Abs. 6 Satz 5 ErbStG 2009: the debts of the let land are deductible with 90 %.
    if (e.m_SummeP13cSchulden == 0) return;
    Zeile(d, nullptr, d.m_pDetails, "Schulden und Lasten § 10 Abs. 6 ErbStG", 3, -e.m_SummeP13cSchulden, "Standard");
    if (e.m_SummeP13cSchuldenHingegeben != 0) {
        e.m_SummeP13cSchulden -= e.m_SummeP13cSchuldenHingegeben;
        Zeile(d, nullptr, d.m_pDetails, "Schulden aus Nachlassteilung § 10 Abs. 6 ErbStG", 3, e.m_SummeP13cSchuldenHingegeben, "Standard");
        Zeile(d, nullptr, d.m_pDetails, "Summe Schulden der vermieteten Grundstücke", 3, e.m_SummeP13cSchulden, "OberstrichS4");
    }
    const double abzug = CQuemCalcDocument::TAufrunden(e.m_SummeP13cSchulden * 0.9);
    Zeile(d, nullptr, d.m_pDetails, "Anteilige Schulden in Zusammenhang mit begünstigtem Grundvermögen", 4, -abzug, "ÜberschriftFett");
    d.m_Erwerb -= abzug;
}

void CQuemCalcLauf::GetSteuerbefreiungFamilienheimGV() {
    ERBErben& e = *erbe;
    if (d.m_FamilienheimWert != 0) {
        double w = d.m_FamilienheimWert;
        Nachlassteilung(d, d.m_pKopfzeile13_1, w, e.m_SummeP13_1_Erhalten, e.m_SummeP13_1_Hingegeben, e.m_SummeP13_1_HingegebenBeguenstigt);
        Zeile(d, d.m_pKopfzeile13_1, nullptr, "Summe Wert des Familienheims", 3, w, "OberstrichS4");
        Zeile(d, nullptr, d.m_pDetails2, "Steuerbefreiung für Familienheim", 4, -w, "ÜberschriftFett");
        d.m_Erwerb -= w;
    }
    if (e.m_SummeP13_1_Schulden != 0) {
        Zeile(d, nullptr, d.m_pDetails2, "Schulden in Zusammenhang mit begünstigtem Familienheim", 4, -e.m_SummeP13_1_Schulden,
              "ÜberschriftFett");
        d.m_Erwerb -= e.m_SummeP13_1_Schulden;
    }
}
