// The acquirer's part of the administrative assets and financial means of a business valued under
// the 2009 law with its 2016 amendments: the figures the relief computations of §§ 13a, 13b
// ErbStG read from the acquirer.
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "GespeicherteCodes.h"

// Scales the stored figures of a valued business down to one acquirer. The kind of business
// decides which source fields are read: a partnership has its own, a sole business takes the
// general ones and first reduces them, except the debts, by the head record's share, and other
// kinds use them unreduced. After that the acquirer's share is applied to all of them alike, and
// only then does the entry receive the results.
double ERBSNKErwerber::Anteil() const {
    if (m_AnteilNenner != 0) return static_cast<double>(m_AnteilZaehler) / static_cast<double>(m_AnteilNenner);
    return m_AnteilProzent / 100;
}

ERBSNKErwerber::Verwaltungsanteil ERBSNKErwerber::VerwaltungsvermoegenAnteil(const ERBSNKBV2009& bv, double a) {
    Verwaltungsanteil v;
    double F = bv.m_VerwvermFinanzmittel2;
    // Both debt fields count here; schuldenGHV below takes the second alone.
    const double S = bv.m_VerwvermSchuldenSBV + bv.m_VerwvermSchulden;
    double R = bv.m_VerbleibenderWertFinanzmittel;
    double V = 0, J = 0, G = 0;
    if (bv.IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft)) {
        V = bv.m_PersGVerwverm;
        J = bv.m_PersGJungesVerwverm;
        // G feeds jungeFinanzmittel and not jungesVerwaltungsvermoegen, which comes from J.
        G = bv.m_JungesVerwvermoegen2;
        v.wertAnteilGHV = a * bv.m_PersGWertAnteilErwerber;
        v.verwaltungsvermoegenGHV = a * bv.m_objERBSNKVerwVerm[0].m_PersGErwAnteil;
        v.jungesVerwaltungsvermoegenGHV = a * bv.m_objERBSNKVerwVerm[2].m_PersGErwAnteil;
        v.finanzmittelGHV = a * bv.m_FinanzmittelGHVErwerber;
        v.jungeFinanzmittelGHV = a * bv.m_JungeFinanzmittelGHVErwerber;
        v.schuldenGHV = a * bv.m_VerwvermSchulden;
    } else {
        V = bv.m_objERBSNKVerwVerm[0].m_SummeVerwVerm;
        J = bv.m_objERBSNKVerwVerm[2].m_SummeVerwVerm;
        G = bv.m_JungesVerwvermoegen;
        if (bv.IstArt(gespeichert::ArtDesUnternehmens::Gewerbebetrieb)) {
            // A sole business: the figures are those of the whole business, the head's share of
            // them was acquired. The debts are the acquirer's own and are not scaled.
            const ERBSNKBBW1& kopf = bv.m_objERBSNKBBW1;
            auto kopfAnteil = [&kopf](double x) {
                // With 1/2, 800000 becomes 400000; with a denominator of 0 the percentage is used,
                // and with neither the result is 0.
                return kopf.m_Nenner != 0 ? static_cast<double>(kopf.m_Zaehler) * x / static_cast<double>(kopf.m_Nenner)
                                          : x * kopf.m_AnteilProzent / 100;
            };
            V = kopfAnteil(V);
            J = kopfAnteil(J);
            F = kopfAnteil(F);
            G = kopfAnteil(G);
            // R has to be reduced along with F, or the remaining means would refer to the whole
            // business and the means themselves to the head's share.
            R = kopfAnteil(R);
        }
    }
    v.verwaltungsvermoegen = a * V;
    v.jungesVerwaltungsvermoegen = a * J;
    v.finanzmittel = a * F;
    v.jungeFinanzmittel = a * G;
    v.schulden = a * S;
    v.verbleibendeFinanzmittel = a * R;
    return v;
}

void ERBSNKErwerber::CalcVerwaltungsvermoegen_7_2016(ERBSNKBV2009* bv) {
    // Without a business the entry keeps the figures it had.
    if (!bv) return;
    const Verwaltungsanteil v = VerwaltungsvermoegenAnteil(*bv, Anteil());
    // Same test as in VerwaltungsvermoegenAnteil, so the group is copied only when it was filled;
    // for other kinds the struct's zeros do not reach the entry.
    if (bv->IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft)) {
        m_P13abWertAnteilGHV = v.wertAnteilGHV;
        m_P13abVerwaltungsvermoegenGHV = v.verwaltungsvermoegenGHV;
        m_P13abJungesVerwaltungsvermoegenGHV = v.jungesVerwaltungsvermoegenGHV;
        m_P13abFinanzmittelGHV = v.finanzmittelGHV;
        m_P13abJungeFinanzmittelGHV = v.jungeFinanzmittelGHV;
        m_P13abSchuldenGHV = v.schuldenGHV;
    }
    m_P13abVerwaltungsvermoegen = v.verwaltungsvermoegen;
    m_P13abJungesVerwaltungsvermoegen = v.jungesVerwaltungsvermoegen;
    m_P13abFinanzmittel = v.finanzmittel;
    m_P13abJungeFinanzmittel = v.jungeFinanzmittel;
    m_P13abVerwvermSchulden = v.schulden;
    m_VerbleibenderWertDerFinanzmittel = v.verbleibendeFinanzmittel;
}
