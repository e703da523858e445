// Page 1 of the 2009 relief annex on both modules' forms: the debt and farm rows, the debts'
// enabled states and the acquirer's share of a corporation.
#include "Entlastung2009Seite1.h"

#include "ERBSNKBBW1.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "benvar/CTBetrag.h"
#include "dervint/TDX.h"

namespace entlastung2009 {

namespace {
using anlage::Art;
const std::vector<anlage::Zeile<ERBSNKErwerber>> kEntlastungSchulden = {
    {Art::Betrag, kSchuldenLaFo, &ERBSNKErwerber::m_P13aSchuldenBBW20},
    {Art::Betrag, kSchuldenBV, &ERBSNKErwerber::m_P13aSchuldenBV2009},
    {Art::Betrag, kSchuldenKapG, &ERBSNKErwerber::m_P13aKapSchulden},
};
const std::vector<anlage::Zeile<ERBSNKBBW202009>> kEntlastungLaFo = {
    {Art::Anzahl, kBeschaeftigte, &ERBSNKBBW202009::m_P13abAnzahlBeschaeftigte},
    {Art::Betrag, kAusgangslohnsumme, &ERBSNKBBW202009::m_P13abAusgangslohnsumme},
    {Art::Betrag, kVerwaltungsvermoegen, &ERBSNKBBW202009::m_P13abGemeinerWertEinzelwirtschaftsgueter},
    {Art::Betrag, kVerwaltungsvermoegenEnthalten, &ERBSNKBBW202009::m_P13abGemeinerWertEinzelwirtschaftsgueterEnthaltene},
};
}  // namespace

// The reference stays valid for the program's whole run, which the page parts rely on: Satz keeps
// a pointer to the table, not a copy.
const std::vector<anlage::Zeile<ERBSNKErwerber>>& SchuldenZeilen() { return kEntlastungSchulden; }
const std::vector<anlage::Zeile<ERBSNKBBW202009>>& LaFoZeilen() { return kEntlastungLaFo; }

// Names and share value go out only on loading, so saving never writes them back into the farm;
// the figures go both ways through the same rows.
void TauscheLaFo(CDataExchange* pDX, CSteuerFormView& v, const LaFoFelder& ids, ERBSNKBBW202009& f, double anteilwert) {
    if (!pDX->m_bSaveAndValidate) {
        // The separators are fixed text, so a farm without an address still shows the comma and
        // the dash.
        const std::pair<int, std::string> texte[] = {
            {ids.bezeichnung, f.m_Ort.Str() + ", " + f.m_Strasse.Str() + " " + f.m_Hausnummer.Str() + " - "},
            {ids.finanzamt, f.m_objERBSNKBBW1.m_Wohnsitzfinanzamt.Str()},
            {ids.steuernummer, f.m_objERBSNKBBW1.m_Steuernummer.Str()}};
        for (const auto& [id, text] : texte)
            if (v.FindItem(id)) v.SetFormItemText(id, text);
        if (v.FindItem(ids.anteilwert)) _TDX_Betrag(pDX, ids.anteilwert, anteilwert, v.GetFormData(), &v);
    }
    anlage::Tausche(pDX, v, kEntlastungLaFo, f);
}

void FreigebenSchulden(CNFormBase& view, bool farm, const ERBSNKBV2009* b, bool aktie, bool rw) {
    // A business, when there is one, decides alone and `aktie` is ignored: a partnership with
    // `aktie` true opens only the business debts. The farm's item is independent of both.
    const bool kapG = b ? IstKapitalgesellschaft(*b) : aktie;
    view.EnableFormItem(kSchuldenLaFo, rw && farm);
    view.EnableFormItem(kSchuldenBV, rw && b && !kapG);
    view.EnableFormItem(kSchuldenKapG, rw && kapG);
}

bool IstKapitalgesellschaft(const ERBSNKBV2009& b) { return b.IstArt(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft); }

double Anteilig(double a, double b, double c) { return c != 0 ? a * b / c : 0.0; }

// Two stages, each taking a fraction if its denominator is set and a percentage otherwise. With
// `prozent` 50, a holder's share of 1/2 gives 25, and a determined part of 3/4 then gives 18.75.
double KapGProzent(const ERBSNKBV2009& b, double prozent) {
    const double x =
        b.m_InhaberNenner > 0 ? Anteilig(prozent, b.m_InhaberZaehler, b.m_InhaberNenner) : prozent * b.m_InhaberBeteiligungvH / 100;
    const ERBSNKBBW1& h = b.m_objERBSNKBBW1;
    return h.m_Nenner != 0 ? Anteilig(x, static_cast<double>(h.m_Zaehler), static_cast<double>(h.m_Nenner)) : x * h.m_AnteilProzent / 100;
}

// `hinweis` is written only in the case that returns 0 for a missing whole value; otherwise it
// keeps what the caller passed in.
double BeguenstigterTeil(const ERBSNKBBW202009& f, double wert, std::string& hinweis) {
    double zaehler = 0, nenner = 0;
    if (f.m_GrundbesitzwertBeguenstigt != 0) {
        zaehler = f.m_GrundbesitzwertBeguenstigt;
        // The manual value replaces the whole value in this branch only; the farm part below is
        // measured against the stored one.
        nenner = f.m_GrundbesitzwertManuell != 0 ? f.m_GrundbesitzwertManuell : f.m_Grundbesitzwert;
    } else if (f.m_GrundbesitzwertBetriebsteil != 0) {
        zaehler = f.m_GrundbesitzwertBetriebsteil;
        nenner = f.m_Grundbesitzwert;
    }
    if (zaehler != 0 && nenner == 0) {
        hinweis = "Der Grundbesitzwert des Betriebs ist 0: der Anteil am begünstigten Wert kann nicht ermittelt werden.";
        return 0;
    }
    // Without a part `wert` counts in full, but is still rounded up. For 1000 with 200 of 300 the
    // part is 666.67, so 667 is returned.
    const double teil = zaehler != 0 ? wert * zaehler / nenner : wert;
    return CTBetrag(teil).dAufRunden(0);
}

}  // namespace entlastung2009
