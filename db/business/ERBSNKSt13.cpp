// Partnership apportionment: the record, the ratio migration and the split.
#include "ERBSNKSt13.h"

#include "ERBSNKSt12Rechnen.h"
#include "benvar/CTBetrag.h"

KV_DEFINE_RECORD(ERBSNKSt13, 1, ERBSNKSt13_LAYOUT)

void ERBSNKSt13::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action == StDataExchange::ActionAttach) MigrateRatio();
}

void ERBSNKSt13::MigrateRatio() {
    if (m_nZaehler == 0 && m_nNenner == 0) return;
    m_Zaehler = static_cast<double>(m_nZaehler);
    m_Nenner = static_cast<double>(m_nNenner);
    m_nZaehler = 0;
    m_nNenner = 0;
    // The moved ratio must reach the file, or the next opening would move the integers again
    // over a ratio the user has since changed.
    StoreMap(1, 0);
}

unsigned short ERBSNKSt13::Berechnen(unsigned short abgeleitet) {
    using bv::Betrag;
    // In the derived case an S2 figure that is not 0 stands in for its main figure.
    auto wahl = [abgeleitet](double haupt, double s2) { return abgeleitet && Betrag(s2) != 0 ? Betrag(s2) : Betrag(haupt); };
    const double betriebsvermoegen = wahl(m_Betriebsvermoegen, m_BetriebsvermoegenS2);
    const double summeSonderbilanz = wahl(m_SummeSonderbilanz, m_SummeSonderbilanzS2);
    const double summeVorabSchulden = wahl(m_SummeVorabSchulden, m_SummeVorabSchuldenS2);
    const double summeKapitalkonten = wahl(m_SummeKapitalkonten, m_SummeKapitalkontenS2);
    const double vorabSonderbilanz = wahl(m_VorabSonderbilanz, m_VorabSonderbilanzS2);
    const double vorabSchulden = wahl(m_VorabSchulden, m_VorabSchuldenS2);
    const double kapitalkonto = wahl(m_Kapitalkonto, m_KapitalkontoS2);

    double kapitalGesamt = summeKapitalkonten;
    double kapitalPartner = kapitalkonto;
    if (abgeleitet) {
        // The capital accounts at the valuation date: carried forward from the closing date.
        m_AbgeleitetesKapitalKtoS2 =
            Betrag(m_GewinnVerlustAnteilS2) + kapitalkonto + Betrag(m_EinlagenErblasserS2) - Betrag(m_EntnahmenErblasserS2);
        m_SummeAbgelKapitalkontenS2 = Betrag(m_GewinnVerlustS2) + summeKapitalkonten + Betrag(m_EinlagenErblasserS2) +
                                      Betrag(m_EinlagenUebGesellS2) - Betrag(m_EntnahmenErblasserS2) - Betrag(m_EntnahmenUebGesellS2);
        kapitalGesamt = m_SummeAbgelKapitalkontenS2;
        kapitalPartner = m_AbgeleitetesKapitalKtoS2;
    }

    m_SummeWertBV = betriebsvermoegen - summeSonderbilanz + summeVorabSchulden - kapitalGesamt;
    unsigned short ergebnis = 1;
    const double nenner = Betrag(m_Nenner);
    if (nenner != 0) {
        m_SummeAnteilwertBV = CTBetrag(m_SummeWertBV * Betrag(m_Zaehler) / nenner).dAbRunden(0);
    } else {
        // Without a ratio the partner has no part of the remaining value; a part left from an
        // earlier ratio must not stay in the share.
        m_SummeAnteilwertBV = 0;
        if (m_SummeWertBV != 0) ergebnis = 0;
    }
    m_Anteilwert = vorabSonderbilanz - vorabSchulden + kapitalPartner + m_SummeAnteilwertBV;
    return ergebnis;
}
