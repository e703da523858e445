// Page 1 of the 2009 relief annex on both modules' forms: the debt and farm rows, the debts'
// enabled states and the acquirer's share of a corporation.
#include "Entlastung2009Seite1.h"

#include "ERBSNKBBW1.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"

namespace entlastung2009 {

// The kind of business that is a corporation.
constexpr int kKapitalgesellschaft = 4;

const std::vector<anlage::Zeile<ERBSNKErwerber>>& SchuldenZeilen() {
    using E = ERBSNKErwerber;
    static const std::vector<anlage::Zeile<E>> zeilen = {
        {anlage::Art::Betrag, kSchuldenLaFo, &E::m_P13aSchuldenBBW20},
        {anlage::Art::Betrag, kSchuldenBV, &E::m_P13aSchuldenBV2009},
        {anlage::Art::Betrag, kSchuldenKapG, &E::m_P13aKapSchulden},
    };
    return zeilen;
}

const std::vector<anlage::Zeile<ERBSNKBBW202009>>& LaFoZeilen() {
    using F = ERBSNKBBW202009;
    static const std::vector<anlage::Zeile<F>> zeilen = {
        {anlage::Art::Betrag, kBeschaeftigte, &F::m_P13abAnzahlBeschaeftigte},
        {anlage::Art::Betrag, kAusgangslohnsumme, &F::m_P13abAusgangslohnsumme},
        {anlage::Art::Betrag, kVerwaltungsvermoegen, &F::m_P13abGemeinerWertEinzelwirtschaftsgueter},
        {anlage::Art::Betrag, kVerwaltungsvermoegenEnthalten, &F::m_P13abGemeinerWertEinzelwirtschaftsgueterEnthaltene},
    };
    return zeilen;
}

void FreigebenSchulden(CNFormBase& view, bool farm, const ERBSNKBV2009* b, bool aktie, bool rw) {
    const bool kapG = b ? b->m_ArtDesUnternehmens == kKapitalgesellschaft : aktie;
    view.EnableFormItem(kSchuldenLaFo, rw && farm);
    view.EnableFormItem(kSchuldenBV, rw && b && !kapG);
    view.EnableFormItem(kSchuldenKapG, rw && kapG);
}

double Anteilig(double a, double b, double c) { return c != 0 ? a * b / c : 0.0; }

double KapGProzent(const ERBSNKBV2009& b, double prozent) {
    const double x =
        b.m_InhaberNenner > 0 ? Anteilig(prozent, b.m_InhaberZaehler, b.m_InhaberNenner) : prozent * b.m_InhaberBeteiligungvH / 100;
    const ERBSNKBBW1& h = b.m_objERBSNKBBW1;
    return h.m_Nenner != 0 ? Anteilig(x, static_cast<double>(h.m_Zaehler), static_cast<double>(h.m_Nenner)) : x * h.m_AnteilProzent / 100;
}

}  // namespace entlastung2009
