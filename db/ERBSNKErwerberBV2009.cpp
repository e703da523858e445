// The acquirer's part of the administrative assets and financial means of a business valued under
// the 2009 law with its 2016 amendments: the figures the relief computations of §§ 13a, 13b
// ErbStG read from the acquirer.
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"

void ERBSNKErwerber::CalcVerwaltungsvermoegen_7_2016(ERBSNKBV2009* bv) {
    if (!bv) return;
    const double a =
        m_AnteilNenner != 0 ? static_cast<double>(m_AnteilZaehler) / static_cast<double>(m_AnteilNenner) : m_AnteilProzent / 100;
    double F = bv->m_VerwvermFinanzmittel2;
    const double S = bv->m_VerwvermSchuldenSBV + bv->m_VerwvermSchulden;
    double R = bv->m_VerbleibenderWertFinanzmittel;
    double V = 0, J = 0, G = 0;
    if (bv->m_ArtDesUnternehmens == 2) {
        V = bv->m_PersGVerwverm;
        J = bv->m_PersGJungesVerwverm;
        G = bv->m_JungesVerwvermoegen2;
        m_P13abWertAnteilGHV = a * bv->m_PersGWertAnteilErwerber;
        m_P13abVerwaltungsvermoegenGHV = a * bv->m_objERBSNKVerwVerm[0].m_PersGErwAnteil;
        m_P13abJungesVerwaltungsvermoegenGHV = a * bv->m_objERBSNKVerwVerm[2].m_PersGErwAnteil;
        m_P13abFinanzmittelGHV = a * bv->m_FinanzmittelGHVErwerber;
        m_P13abJungeFinanzmittelGHV = a * bv->m_JungeFinanzmittelGHVErwerber;
        m_P13abSchuldenGHV = a * bv->m_VerwvermSchulden;
    } else {
        V = bv->m_objERBSNKVerwVerm[0].m_SummeVerwVerm;
        J = bv->m_objERBSNKVerwVerm[2].m_SummeVerwVerm;
        G = bv->m_JungesVerwvermoegen;
        if (bv->m_ArtDesUnternehmens == 1) {
            // A sole business: the figures are those of the whole business, the head's share of
            // them was acquired. The debts are the acquirer's own and are not scaled.
            const ERBSNKBBW1& kopf = bv->m_objERBSNKBBW1;
            auto kopfAnteil = [&kopf](double x) {
                return kopf.m_Nenner != 0 ? static_cast<double>(kopf.m_Zaehler) * x / static_cast<double>(kopf.m_Nenner)
                                          : x * kopf.m_AnteilProzent / 100;
            };
            V = kopfAnteil(V);
            J = kopfAnteil(J);
            F = kopfAnteil(F);
            G = kopfAnteil(G);
            R = kopfAnteil(R);
        }
    }
    m_P13abVerwaltungsvermoegen = a * V;
    m_P13abJungesVerwaltungsvermoegen = a * J;
    m_P13abFinanzmittel = a * F;
    m_P13abJungeFinanzmittel = a * G;
    m_P13abVerwvermSchulden = a * S;
    m_VerbleibenderWertDerFinanzmittel = a * R;
}
