// Valuation of the 2009-law business record: the fair value by method (§ 11 Abs. 2 BewG; sales,
// appraisal, simplified capitalised-earnings method §§ 199-203 BewG, the net asset value as
// minimum value), the partner's interest (§ 97 Abs. 1a BewG) and the corporation holding
// (§ 97 Abs. 1b BewG), the administrative assets and financial means of § 13b ErbStG in the
// versions of the 2012 and the July-2016 forms, the two quotas, employees and payroll (§ 13a
// Abs. 3 ErbStG), and the hand-over to the estate item and the acquirers.
//
// How the value is found follows the form version of the record (MatchFormular2012,
// MatchFormular_7_2016); the administrative assets, financial means and quotas follow the relief
// rules of the date of the tax once a tax computation set them, else those of the form (Regeln()).
// Amounts round down to whole euros towards minus infinity (the
// amount class's rule, also for negative remainders); the quotas are kept as the quotients they
// are, since § 13b Abs. 2 ErbStG compares the share itself with its limits (the forms show them
// with two places).
#include <algorithm>
#include <cmath>

#include "ERBSNKBV2009.h"
#include "ERBSNKRunden.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeicherteCodes.h"

namespace {

// A quota as it is; a quotient that is no number gives 0.
double Quotient(double x) { return std::isfinite(x) ? x : 0.0; }

}  // namespace

double ERBSNKBV2009::KopfAnteil(double x) const {
    const ERBSNKBBW1& kopf = m_objERBSNKBBW1;
    if (kopf.m_Nenner != 0) return static_cast<double>(kopf.m_Zaehler) * x / static_cast<double>(kopf.m_Nenner);
    return x * kopf.m_AnteilProzent / 100;
}

double ERBSNKBV2009::GesellschafterAnteil(double x) const {
    // Without a denominator there is no partner's fraction to take: the share is 0, never a
    // division by 0.
    if (m_PersGNenner == 0) return 0;
    return static_cast<double>(m_PersGZaehler) * x / static_cast<double>(m_PersGNenner);
}

bool ERBSNKBV2009::GetippteNull(const double& member) { return GetGetippteNullFlag(static_cast<const void*>(&member)) != 0; }

void ERBSNKBV2009::SetzeGetippteNull(const double& member, bool on) {
    SetGetippteNullFlag(static_cast<const void*>(&member), on ? 1 : 0);
    // The member list carries the flags that the next store writes back: it must agree.
    for (MemberListEntry& e : GetMemberList())
        if (e.m_pMember == &member) {
            if (on)
                e.m_Flags.m_wFlags[0] |= kMemberFlagGetippteNull;
            else
                e.m_Flags.m_wFlags[0] &= static_cast<uint16_t>(~kMemberFlagGetippteNull);
        }
}

// ---------------------------------------------------------------- the whole valuation

unsigned short ERBSNKBV2009::Berechnen() { return BerechnenIntern(true); }

unsigned short ERBSNKBV2009::BerechnenOhneWeitergabe() { return BerechnenIntern(false); }

unsigned short ERBSNKBV2009::BerechnenIntern(bool weitergeben) {
    // The column totals are only refreshed by their own computation: bring them up to date
    // before any step reads them.
    for (ERBSNKVerwVerm& spalte : m_objERBSNKVerwVerm) spalte.Berechnen();

    BerechnenS2();
    BerechnenS3PersG();
    BerechnenS3KapG();

    m_FinanzmittelSockel = m_VerwvermFinanzmittel = m_VerwvermFinanzmittel2 = m_VerwvermFinanzmittelVerbleibend = 0;
    m_FinanzmittelSBV = m_FinanzmittelGHVAnteil = m_FinanzmittelGHVErwerber = 0;
    m_JungeFinanzmittelGHV = m_JungeFinanzmittelGHVAnteil = m_JungeFinanzmittelGHVErwerber = m_JungeFinanzmittelSBV = 0;
    m_QuoteFinanzmittelSBV = m_SummeLoehne = m_DurchschnittLoehne = 0;
    m_SummeAnzahlBeschaeftigte = m_AnzahlBeschaeftigte;

    BerechnenS4();

    m_Lesefehler = benvar::Status::Ok();
    if (weitergeben) {
        double wert = 0;
        if (antwort::Ja<&ERBSNKBasiswert::m_bBasiswertregelung>(m_objERBSNKBasiswert)) {
            wert = m_objERBSNKBasiswert.m_Basiswert;
        } else {
            // A word that is none of the kinds passes no value on: the form and the declaration's
            // check name it.
            switch (wahl::Lies(m_ArtDesUnternehmens).value_or(static_cast<gespeichert::ArtDesUnternehmens::Code>(0))) {
                case gespeichert::ArtDesUnternehmens::Gewerbebetrieb:
                    wert = m_WertAnteilErwerber;
                    break;
                case gespeichert::ArtDesUnternehmens::Personengesellschaft:
                    wert = m_PersGWertGesamt;
                    break;
                case gespeichert::ArtDesUnternehmens::Kapitalgesellschaft:
                    wert = m_KapGWertGesamt;
                    break;
                default:
                    break;
            }
        }
        // An item (or a share of it) that cannot be read keeps its value and division, and the
        // valuation is not reported as done.
        m_Lesefehler = erbvg::WertInGegenstand(m_odERBVermoegensgegenstand, Endlich(wert), m_pVerteilungsLauf);
    }

    BerechnenErwerber();
    return m_Lesefehler.ok() ? 1 : 0;
}

// ---------------------------------------------------------------- page 2

unsigned short ERBSNKBV2009::BerechnenS2() {
    m_GutachtenGWMitSonderBV = m_MindestwertErwAnteil = m_PersGWertVorgabe = 0;
    ERBSNKSW2009* sw = m_pobjERBSNKSW2009;

    if (MatchFormular_7_2016() < 0) {
        m_AnzusGemeinerWert = 0;
        // Takes the value of a pair: the member of the business kind, else the other one, which
        // then moves over to the member of the kind.
        auto paar = [this](double& gewerbebetrieb, double& kapitalges) {
            // A word that is none of the kinds moves nothing: the form names it.
            if (!wahl::Lies(m_ArtDesUnternehmens)) return gewerbebetrieb != 0 ? gewerbebetrieb : kapitalges;
            double& eigen = IstArt(gespeichert::ArtDesUnternehmens::Gewerbebetrieb) ? gewerbebetrieb : kapitalges;
            double& anderes = IstArt(gespeichert::ArtDesUnternehmens::Gewerbebetrieb) ? kapitalges : gewerbebetrieb;
            if (eigen == 0) {
                eigen = anderes;
                anderes = 0;
            }
            return eigen;
        };
        bool mindestwert = false;
        using gespeichert::ErmittlungBetrieb;
        // A method not chosen, or a damaged word, sets nothing: the form names it.
        switch (wahl::Lies(m_ArtDerErmittlung).value_or(ErmittlungBetrieb::Offen)) {
            case ErmittlungBetrieb::Verkaeufe:  // from sales; no minimum value
                m_AnzusGemeinerWert = paar(m_VerkaufGWGewerbebetrieb, m_VerkaufGWKapitalges);
                break;
            case ErmittlungBetrieb::Gutachten:  // appraisal or another method
                if ((m_GutachtenErmittlung & 1024) != 0 && m_pobjERBSNKEW2009) {
                    m_AnzusGemeinerWert = m_pobjERBSNKEW2009->m_Ertragswert;
                } else {
                    m_AnzusGemeinerWert = paar(m_GutachtenGWGewerbebetrieb, m_GutachtenGWKapitalges);
                    if (IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft))
                        m_GutachtenGWMitSonderBV = m_PersGWertVorgabe = m_WertSondervermoegenGut + m_GutachtenGWOhneSonderBV;
                }
                mindestwert = true;
                break;
            case ErmittlungBetrieb::Ertragswertverfahren:  // simplified capitalised-earnings method
                m_AnzusGemeinerWert = m_pobjERBSNKEW2009 ? m_pobjERBSNKEW2009->m_Ertragswert : 0;
                mindestwert = true;
                break;
            case ErmittlungBetrieb::Offen:
                break;
        }
        // The net asset value is the minimum value (§ 11 Abs. 2 Satz 3 BewG).
        if (mindestwert && sw && sw->m_Substanzwert > m_AnzusGemeinerWert) m_AnzusGemeinerWert = sw->m_Substanzwert;
    }
    // From the July-2016 form on the fair value to be applied is entered.

    m_MindestwertErwAnteil = m_SubstanzwertErwAnteil;
    if (m_GutachtenGWOhneSonderBV != 0 && sw) m_MindestwertErwAnteil += sw->m_WertSondervermoegen;
    if (IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft) && m_MindestwertErwAnteil > m_PersGWertVorgabe)
        m_PersGWertVorgabe = m_MindestwertErwAnteil;
    m_WertAnteilErwerber = TAbRunden(KopfAnteil(m_AnzusGemeinerWert));
    return 1;
}

// ---------------------------------------------------------------- page 3

unsigned short ERBSNKBV2009::BerechnenS3PersG() {
    m_PersGRestbetrag = m_PersGAnteilRestbetrag = m_PersGWertAnteil = m_PersGWertAnteilErwerber = m_PersGWertGesamt = 0;
    if (!IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft)) return 1;

    // A partner's fraction left empty follows the head's fraction (stored with the record).
    if (m_PersGZaehler == 0 && m_objERBSNKBBW1.m_Zaehler != 0) m_PersGZaehler = 1;
    if (m_PersGNenner == 0 && m_objERBSNKBBW1.m_Nenner != 0) m_PersGNenner = 1;

    // The value of the partnership less the capital accounts is divided by the partner's
    // fraction (§ 97 Abs. 1a Nr. 1 and 2 BewG).
    m_PersGRestbetrag = m_AnzusGemeinerWert - m_PersGSumKapitalkonten;
    if (m_PersGNenner != 0) m_PersGAnteilRestbetrag = TAbRunden(GesellschafterAnteil(m_PersGRestbetrag));

    if (m_GutachtenErmittlung != 1024 && wahl::Ist(m_ArtDerErmittlung, gespeichert::ErmittlungBetrieb::Verkaeufe) &&
        (m_VerkaufGWPersonenges != 0 || GetippteNull(m_VerkaufGWPersonenges))) {
        m_PersGWertAnteil = m_PersGWertAnteilErwerber = m_VerkaufGWPersonenges;
    } else {
        m_PersGWertAnteil = m_PersGKapitalkonto + m_PersGAnteilRestbetrag;
        m_PersGWertAnteilErwerber = TAbRunden(KopfAnteil(m_PersGWertAnteil));
    }

    ERBSNKSW2009* sw = m_pobjERBSNKSW2009;
    const bool ab2012 = MatchFormular2012() >= 0;
    if (ab2012 && sw) {
        sw->BerechnenGrundstueckeSBV();
        sw->BerechnenSBV();
    }
    if (m_PersGWertVorgabe != 0 && ab2012)
        m_PersGWertGesamt = m_PersGWertVorgabe;
    else
        m_PersGWertGesamt = m_PersGWertAnteilErwerber + (sw ? sw->m_WertSondervermoegen : 0);
    return 1;
}

unsigned short ERBSNKBV2009::BerechnenS3KapG() {
    m_KapGKapital = m_bNennkapital == 1 ? m_Eingezahlt : m_Nennkapital;
    m_KapGNennbetragBeteiligung = m_KapGWertBeteiligung = m_KapGWertJe100 = m_KapGWertGesamt = 0;
    if (!IstArt(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft)) return 1;

    if (MatchFormular_7_2016() == 0) {  // the July-2016 form itself takes the entered value whole
        m_KapGWertGesamt = m_AnzusGemeinerWert;
        return 1;
    }
    const ERBSNKBBW1& kopf = m_objERBSNKBBW1;
    const double n = kopf.m_Nenner != 0 ? static_cast<double>(kopf.m_Zaehler) * (m_Beteiligung * 100) / static_cast<double>(kopf.m_Nenner)
                                        : m_Beteiligung * kopf.m_AnteilProzent;
    m_KapGNennbetragBeteiligung = TAbRunden(n) / 100;  // the acquired nominal amount, to the cent
    // The value of the holding is its part of the capital less the company's own shares.
    const double c = m_KapGKapital - m_EigeneAnteile;
    if (c != 0) {
        m_KapGWertBeteiligung = TAbRunden(m_KapGNennbetragBeteiligung * m_AnzusGemeinerWert / c);
        m_KapGWertJe100 = TAbRunden(m_AnzusGemeinerWert * 100 / c);
    }
    m_KapGWertGesamt = m_KapGWertBeteiligung;
    // Package surcharge (§ 11 Abs. 3 BewG) where the value was not taken from sales and lies
    // above the net asset value.
    ERBSNKSW2009* sw = m_pobjERBSNKSW2009;
    if (!wahl::Ist(m_ArtDerErmittlung, gespeichert::ErmittlungBetrieb::Verkaeufe) && sw && m_AnzusGemeinerWert > sw->m_Substanzwert)
        m_KapGWertGesamt += m_KapGPaketzuschlag;
    return 1;
}

// ---------------------------------------------------------------- page 4

unsigned short ERBSNKBV2009::BerechnenS4() {
    m_PersGVerwverm = m_PersGJungesVerwverm = m_SummeVerwvermGesamt = m_SchuldenGesamt = 0;
    if (NurSpaltensummen()) {
        // Before the 2012 form: the column sums only, no financial means, quotas or payroll.
        m_SummeVerwvermFinanzmittel = m_objERBSNKVerwVerm[0].m_SummeVerwVerm;
        m_SummeJungesVerwverm = m_objERBSNKVerwVerm[2].m_SummeVerwVerm;
        BerechnenS4PersG();
        return 1;
    }
    BerechnenVerwaltungsvermoegenFinanzmittel();
    BerechnenSumVerwaltungsvermoegen();
    BerechnenS4PersG();
    BerechnenQuoteVerwverm();
    // The payroll is the form's: before the 2012 form the initial payroll is typed as such.
    if (MatchFormular2012() >= 0) {
        BerechnenSumAnzahlBeschaeftigte();
        BerechnenLohnsummen();
    }
    return 1;
}

unsigned short ERBSNKBV2009::BerechnenVerwaltungsvermoegenFinanzmittel() {
    const Verwaltungsregeln regeln = Regeln();
    const bool ab7_2016 = regeln == Verwaltungsregeln::Recht2016;
    m_SchuldenGesamt = m_VerwvermSchulden;
    if (regeln == Verwaltungsregeln::Recht2009) {
        // The 2009 law before 7.6.2013 knows no financial means: cash and claims are no
        // administrative assets, and no debts are set off against them (§ 13b Abs. 2 ErbStG 2009).
        if (IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft)) m_SchuldenGesamt += m_VerwvermSchuldenSBV;
        m_VerwvermFinanzmittel = m_VerwvermFinanzmittel2 = m_VerwvermFinanzmittelVerbleibend = m_FinanzmittelSockel = 0;
        return 1;
    }
    if (!ab7_2016) {
        // Deposits less withdrawals; on the forms from July 2016 the young financial means are
        // typed as such and stay.
        if (RegelnDerForm() != Verwaltungsregeln::Recht2016) m_JungesVerwvermoegen = m_VerwvermEinlagen - m_VerwvermEntnahmen;
        m_VerwvermFinanzmittel = m_Zahlungsmittel - m_VerwvermSchulden;
    } else {
        m_VerwvermFinanzmittel = m_Zahlungsmittel;  // the debts are set off in the remaining value
        // The older forms enter deposits and withdrawals: their positive balance is the young
        // financial means (§ 13b Abs. 4 Nr. 5 Satz 2 ErbStG 2016).
        if (RegelnDerForm() != Verwaltungsregeln::Recht2016)
            m_JungesVerwvermoegen = std::max(0.0, m_VerwvermEinlagen - m_VerwvermEntnahmen);
    }

    double v = 0;  // the reference value of the base amount
    if (IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft)) {
        m_JungeFinanzmittelGHV = m_EinlagenGesamthandsverm - m_EntnahmenGesamthandsverm;
        m_JungeFinanzmittelGHVAnteil = TAbRunden(GesellschafterAnteil(m_JungeFinanzmittelGHV));
        m_JungeFinanzmittelGHVErwerber = TAbRunden(KopfAnteil(m_JungeFinanzmittelGHVAnteil));
        m_SchuldenGesamt += m_VerwvermSchuldenSBV;
        m_FinanzmittelSBV = m_ZahlungsmittelSBV - m_VerwvermSchuldenSBV;
        m_FinanzmittelGHVAnteil = TAbRunden(GesellschafterAnteil(m_VerwvermFinanzmittel));
        m_FinanzmittelGHVErwerber = TAbRunden(KopfAnteil(m_FinanzmittelGHVAnteil));

        m_VerwvermFinanzmittelVerbleibend = m_FinanzmittelGHVErwerber + m_FinanzmittelSBV;
        SetzeGetippteNull(m_VerwvermFinanzmittelVerbleibend, false);
        if (m_VerwvermFinanzmittelVerbleibend < 0) {
            m_VerwvermFinanzmittelVerbleibend = 0;
            SetzeGetippteNull(m_VerwvermFinanzmittelVerbleibend, m_FinanzmittelGHVErwerber != 0 || m_FinanzmittelSBV != 0);
        }

        if (m_FinanzmittelSBVGes == 0) {
            m_QuoteFinanzmittelSBV = 0;
            m_JungesVerwvermoegen2 = m_JungeFinanzmittelGHVErwerber + m_JungesVerwvermoegen;
        } else {
            m_QuoteFinanzmittelSBV = TAbRunden(m_ZahlungsmittelSBV * 10000 / m_FinanzmittelSBVGes) / 10000;
            m_JungeFinanzmittelSBV = TAbRunden(m_QuoteFinanzmittelSBV * m_JungesVerwvermoegen);
            m_JungesVerwvermoegen2 = m_JungeFinanzmittelSBV + m_JungeFinanzmittelGHVErwerber;
        }
        v = m_PersGWertGesamt;
    } else {
        m_VerwvermFinanzmittelVerbleibend = m_VerwvermFinanzmittel;
        SetzeGetippteNull(m_VerwvermFinanzmittelVerbleibend, GetippteNull(m_VerwvermFinanzmittel));
        v = m_AnzusGemeinerWert;
    }
    if (v == 0 && antwort::Ja<&ERBSNKBasiswert::m_bBasiswertregelung>(m_objERBSNKBasiswert)) v = m_objERBSNKBasiswert.m_Basiswert;

    if (!ab7_2016) {
        // Financial means above 20 % of the business value count as administrative assets
        // (§ 13b Abs. 2 Satz 2 Nr. 4a ErbStG 2013); young financial means at most up to them.
        m_FinanzmittelSockel = TAbRunden(v * 0.2);
        const bool verbleibendGetippt = m_VerwvermFinanzmittelVerbleibend != 0 || GetippteNull(m_VerwvermFinanzmittelVerbleibend);
        m_VerwvermFinanzmittel2 = m_VerwvermFinanzmittelVerbleibend - m_FinanzmittelSockel;
        SetzeGetippteNull(m_VerwvermFinanzmittel2, false);
        if (m_VerwvermFinanzmittel2 < 0) {
            m_VerwvermFinanzmittel2 = 0;
            SetzeGetippteNull(m_VerwvermFinanzmittel2, verbleibendGetippt);
        }
        double& jung = IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft) ? m_JungesVerwvermoegen2 : m_JungesVerwvermoegen;
        if (jung > m_VerwvermFinanzmittel2) jung = m_VerwvermFinanzmittel2;
        SetzeGetippteNull(jung, false);
        if (jung < 0) {
            jung = 0;
            SetzeGetippteNull(jung, true);
        }
    } else {
        m_FinanzmittelSockel = 0;
        m_VerwvermFinanzmittel2 = IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft)
                                      ? m_FinanzmittelGHVErwerber + m_ZahlungsmittelSBV
                                      : m_VerwvermFinanzmittel;
    }
    return 1;
}

unsigned short ERBSNKBV2009::BerechnenSumVerwaltungsvermoegen() {
    const bool persG = IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft);
    const double j = persG ? JungeFinanzmittel2() : JungeFinanzmittel();
    const double v = persG ? m_PersGWertGesamt : m_AnzusGemeinerWert;
    m_VerbleibenderWertFinanzmittel = BerechnenVerbleibenderWertDerFinanzmittel(m_VerwvermFinanzmittel2, j, m_SchuldenGesamt, v,
                                                                                antwort::Ja<&ERBSNKBV2009::m_P13abSockelbetrag>(*this));
    const double a = std::max(0.0, m_objERBSNKVerwVerm[0].m_SummeVerwVerm);
    m_SummeVerwvermFinanzmittel = a + m_VerwvermFinanzmittel2;
    m_SummeVerwvermGesamt = a + m_VerbleibenderWertFinanzmittel + JungeFinanzmittel();
    m_SummeJungesVerwverm = JungeFinanzmittel() + std::max(0.0, m_objERBSNKVerwVerm[2].m_SummeVerwVerm);
    return 1;
}

unsigned short ERBSNKBV2009::BerechnenS4PersG() {
    if (!IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft)) return 1;
    ERBSNKVerwVerm* spalten[2] = {&m_objERBSNKVerwVerm[0], &m_objERBSNKVerwVerm[2]};
    for (ERBSNKVerwVerm* s : spalten) s->m_PersgGewinnvertSchluessel = s->m_PersGErwAnteil = 0;
    if (m_PersGNenner != 0) {
        const ERBSNKBBW1& kopf = m_objERBSNKBBW1;
        const double f =
            kopf.m_Nenner != 0 ? static_cast<double>(kopf.m_Zaehler) / static_cast<double>(kopf.m_Nenner) : kopf.m_AnteilProzent / 100;
        for (ERBSNKVerwVerm* s : spalten) {
            // The partner's part by the profit-distribution key, then the acquirers' part of it.
            s->m_PersgGewinnvertSchluessel =
                TAbRunden(static_cast<double>(m_PersGZaehler) * std::max(0.0, s->m_SummeVerwVerm) / static_cast<double>(m_PersGNenner));
            s->m_PersGErwAnteil = TAbRunden(f * s->m_PersgGewinnvertSchluessel);
        }
    }
    if (NurSpaltensummen()) return 1;

    m_PersGVerwverm = m_objERBSNKVerwVerm[1].m_SummeVerwVerm + m_objERBSNKVerwVerm[0].m_PersGErwAnteil;
    m_SummeVerwvermFinanzmittel = m_PersGVerwverm + m_VerwvermFinanzmittel2;
    m_SummeVerwvermGesamt = m_PersGVerwverm + m_VerbleibenderWertFinanzmittel + JungeFinanzmittel() + m_JungeFinanzmittelGHV;
    m_PersGJungesVerwverm = std::max(0.0, m_objERBSNKVerwVerm[2].m_PersGErwAnteil) + m_objERBSNKVerwVerm[3].m_SummeVerwVerm;
    m_SummeJungesVerwverm = m_PersGJungesVerwverm + JungeFinanzmittel2();
    return 1;
}

unsigned short ERBSNKBV2009::BerechnenQuoteVerwverm() {
    m_QuoteVerwverm = 0;
    m_QuoteBezugswert = 1;
    const bool basiswert = antwort::Ja<&ERBSNKBasiswert::m_bBasiswertregelung>(m_objERBSNKBasiswert);
    bool teilen = true;  // whether the kind has a value to relate the assets to
    if (IstArt(gespeichert::ArtDesUnternehmens::Gewerbebetrieb) || IstArt(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft)) {
        m_QuoteVerwverm = std::max(0.0, m_objERBSNKVerwVerm[0].m_SummeVerwVerm);
        m_QuoteVerwvermGesamt = m_SummeVerwvermGesamt;
        // 2016: the gross quota, financial means before the debts (§ 13b Abs. 2 Satz 2 ErbStG
        // 2016); 2013: the financial means above the 20 % base; 2009: none.
        if (Regeln() == Verwaltungsregeln::Recht2016)
            m_QuoteVerwverm = m_SummeVerwvermFinanzmittel;
        else if (Regeln() == Verwaltungsregeln::Finanzmittel2013)
            m_QuoteVerwverm += m_VerwvermFinanzmittel2;
        m_QuoteBezugswert = basiswert ? m_objERBSNKBasiswert.m_Basiswert : m_AnzusGemeinerWert;
    } else if (IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft)) {
        if (!NurSpaltensummen()) {
            m_QuoteVerwvermGesamt = m_SummeVerwvermGesamt;
            m_QuoteVerwverm = m_SummeVerwvermFinanzmittel;
        } else {
            m_QuoteVerwverm = m_objERBSNKVerwVerm[1].m_PersGErwAnteil + m_objERBSNKVerwVerm[0].m_PersGErwAnteil;
        }
        m_QuoteBezugswert = basiswert ? m_objERBSNKBasiswert.m_Basiswert : m_PersGWertGesamt;
    } else {
        teilen = false;  // other kinds: first quota 0, the second keeps its value
    }
    // A value (or base value) of 0 or below leaves nothing to divide by: administrative assets
    // over such a value are all the business has (quota 1), none give a quota of 0. Dividing by
    // 1 instead would turn the assets themselves into the quota, and a negative value a negative
    // quota: either would grant relief on the strength of a business worth nothing (§ 13b Abs. 2
    // ErbStG).
    auto quote = [this, teilen](double zaehler) {
        if (teilen && !(m_QuoteBezugswert > 0)) return zaehler > 0 ? 1.0 : 0.0;
        return Quotient(zaehler / m_QuoteBezugswert);
    };
    m_QuoteVerwverm = quote(m_QuoteVerwverm);
    m_QuoteVerwvermGesamt = quote(m_QuoteVerwvermGesamt);
    return 1;
}

unsigned short ERBSNKBV2009::BerechnenSumAnzahlBeschaeftigte() {
    m_SummeAnzahlBeschaeftigte = m_PersGAnzahlBeschaeftigte + m_AnzahlBeschaeftigte + m_KapGAnzahlBeschaeftigte;
    return 1;
}

unsigned short ERBSNKBV2009::BerechnenLohnsummen() {
    m_SummeLoehne = m_DurchschnittLoehne = 0;
    int jahre = 0;
    for (const double& lohn : m_LoehneUndGehaelterWj) {
        m_SummeLoehne += lohn;
        if (lohn > 0 || GetippteNull(lohn)) ++jahre;  // a typed 0 is a year without wages
    }
    // The average as it is: § 13a Abs. 3 Satz 3 ErbStG (2009: Abs. 1 Satz 3) rounds neither it
    // nor the initial payroll.
    if (jahre > 0) m_DurchschnittLoehne = m_SummeLoehne / jahre;
    // Initial payroll (§ 13a Abs. 3 Satz 3 ErbStG) with the payroll of the holdings.
    m_Ausgangslohnsumme = m_DurchschnittLoehne + m_PersGLohnsummen + m_KapGLohnsummen;
    return 1;
}

unsigned short ERBSNKBV2009::BerechnenJungesVerwVermoegen() {
    if (MatchFormular_7_2016() >= 0) return 1;
    double anteil = 0, anteilSBV = 0;
    // Sums only from a complete walk: an entry that cannot be read leaves both lines as they were,
    // and the result says so (0).
    const int rc = m_objSetERBSNKJungesVerwVermoegen.ForEach([&](ERBSNKJungesVerwVermoegen& j) {
        anteil += j.m_Anteilwert;
        anteilSBV += j.m_AnteilwertSBV;
    });
    if (rc != 0) return 0;
    m_objERBSNKVerwVerm[0].m_JungesVerwVermoegen = anteil;
    m_objERBSNKVerwVerm[1].m_JungesVerwVermoegen = anteilSBV;
    return 1;
}

unsigned short ERBSNKBV2009::BerechnenErwerber() {
    m_SummeSchuldenErwerber = 0;
    m_objERBSNKBBW1.m_objSetERBSNKErwerber.ForEach([this](ERBSNKErwerber& e) {
        m_SummeSchuldenErwerber += e.m_P13aSchuldenBV2009;
        e.CalcVerwaltungsvermoegen_7_2016(this);
    });
    return 1;
}

// ---------------------------------------------------------------- relief figures of the tax computations

double ERBSNKBV2009::BerechnenVerbleibenderWertDerFinanzmittel(const double& F, const double& J, const double& S, const double& W,
                                                               bool sockel) {
    double r = std::max(0.0, F - J);
    r -= std::min(r, S);
    if (sockel) r -= TAbRunden(W * 0.15);
    return std::max(0.0, r);
}

double ERBSNKBV2009::BerechnenBeguenstigtesVermoegen(const double& W, const double& A, const double& F, const double& JA, const double& JF,
                                                     const double& S, const double& R) {
    // Debts used up by the financial means, the rest set against the administrative assets pro
    // rata; 10 % of the net business value stays harmless (§ 13b Abs. 7 ErbStG 2016).
    const double u = std::min(std::max(0.0, F - JF), S);
    const double D = S - u;
    const double V = std::max(0.0, A - JA + R);
    const double P = (W + D) != 0 ? V * D / (W + D) : 0;
    const double N = V - P;
    const double H = TAufRunden(0.1 * std::max(0.0, W - N - JA - JF));
    return Endlich(W - (std::max(0.0, N - H) + JA + JF));
}
