// Simplified capitalised-earnings record: member list, the base rate by valuation year and the
// capitalised-earnings value (§§ 200-203 BewG).
#include "ERBSNKEW2009.h"

#include <cmath>
#include <cstdio>

#include "benvar/CTBetrag.h"
#include "law/ErtragswertTables.h"
#include "law/Rechtsperiode.h"

namespace {

std::string Prozent(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = ',';
    return s + " %";
}
}  // namespace

KV_DEFINE_RECORD(ERBSNKEW2009, 1, ERBSNKEW2009_LAYOUT)

bool ERBSNKEW2009::BeforeExchange(StDataExchange* ctx) {
    if (ctx->m_Action == StDataExchange::ActionAttach) SetUseMemberList(1);
    return true;
}

void ERBSNKEW2009::AfterExchange(StDataExchange* ctx) {
    // A new record has no defaults of its own.
    if (ctx->m_Action == StDataExchange::ActionAttach) ResetArbeitswerte();
}

void ERBSNKEW2009::ResetArbeitswerte() {
    m_Kapitalisierungszinssatz = m_Kapitalisierungsfaktor = m_KapitalisierterJahresertrag = m_GesondertAnzusetzendeWerte = 0;
}

bool ERBSNKEW2009::Faktor2016Gilt(const PtDate& valuationDate) {
    return law::Ab(law::Periode::Bewertung2016, valuationDate, law::LeeresDatum::NeuesRecht);
}

void ERBSNKEW2009::PruefeBasiszins(const PtDate& valuationDate, std::string& fehlt, std::string& hinweis) const {
    fehlt.clear();
    hinweis.clear();
    if (Faktor2016Gilt(valuationDate)) return;  // the fixed factor needs no base rate
    if (!law::ErtragswertTablesError().empty()) {
        fehlt = "Basiszins (§ 203 Abs. 2 BewG): " + law::ErtragswertTablesError();
        return;
    }
    // § 205 Abs. 11 BewG applies the new § 203 only to valuation dates after 31.12.2015: before,
    // the choice of the fixed factor cannot hold, and the factor follows the base rate.
    if (m_bKapitalisierungsfaktor2016)
        hinweis =
            "Der Kapitalisierungsfaktor 13,75 gilt erst für Bewertungsstichtage nach dem 31.12.2015 (§ 205 Abs. 11 BewG); der "
            "Ertragswert ist mit dem Basiszins des Bewertungsstichtags berechnet.";
    // Before 2009 no rate of the simplified method was published: the record's substitute is no
    // figure of that year.
    const law::TableValue zins = law::Basiszins(static_cast<short>(valuationDate.GetYear()));
    if (!zins.found && law::Vor(law::Periode::Recht2009, valuationDate, law::LeeresDatum::NeuesRecht)) fehlt = zins.missing;
}

std::string ERBSNKEW2009::BasiszinsAbweichung(const PtDate& valuationDate) const {
    if (Faktor2016Gilt(valuationDate)) return {};
    // From 2016 the fixed factor holds (above), so only the years 2009 to 2015 are left here.
    if (law::Vor(law::Periode::Recht2009, valuationDate, law::LeeresDatum::NeuesRecht)) return {};
    const int jahr = valuationDate.GetYear();
    const law::TableValue zins = law::Basiszins(jahr);
    // Rates are published to two places: a difference below that is the same rate.
    if (!zins.found || std::fabs(zins.value - m_Basiszins) < 0.005) return {};
    return "Der Basiszins von " + Prozent(m_Basiszins) + " ist nicht der für " + std::to_string(jahr) + " veröffentlichte (" +
           Prozent(zins.value) + ", § 203 Abs. 2 BewG). Bitte prüfen Sie die Eingabe.";
}

void ERBSNKEW2009::SetBasiszins(const PtDate& valuationDate) {
    m_HinweisBasiszins.clear();
    m_Besteuerungszeitpunkt = valuationDate;
    PruefeBasiszins(valuationDate, m_FehlenderTabellenwert, m_HinweisKapitalisierungsfaktor);
    if (Faktor2016Gilt(valuationDate)) {
        m_Basiszins = 0;  // the factor 13.75 rests on no rate
        return;
    }
    const int jahr = static_cast<short>(valuationDate.GetYear());
    law::TableValue zins = law::Basiszins(jahr);
    if (!zins.found) {
        // The record's rule for a year without a published rate: the last published one (1.1 %
        // for 2016). Said aloud, since it is not the rate of that year.
        const int letztes = law::LetztesBasiszinsJahr();
        const law::TableValue ersatz = law::Basiszins(letztes);
        if (!ersatz.found) {
            m_HinweisBasiszins = "Der Basiszins für " + std::to_string(jahr) + " konnte nicht ermittelt werden (" + ersatz.missing +
                                 "); der bisherige Basiszins bleibt stehen.";
            return;
        }
        m_HinweisBasiszins = "Für " + std::to_string(jahr) +
                             " ist kein Basiszins veröffentlicht; angesetzt ist der zuletzt veröffentlichte (" + std::to_string(letztes) +
                             ": " + Prozent(ersatz.value) + ").";
        zins = ersatz;
    }
    m_Basiszins = zins.value;
}

unsigned short ERBSNKEW2009::Berechnen(bool version2012, const PtDate& valuationDate) {
    m_Besteuerungszeitpunkt = valuationDate;
    return Berechnen(version2012);
}

unsigned short ERBSNKEW2009::Berechnen(bool version2012) {
    m_Hinweis.clear();
    // § 201 Abs. 2 BewG: the average of the results of the last three years, a result of 0
    // included; only a year with nothing entered is left out (a business younger than three
    // years, § 201 Abs. 3 BewG).
    int n = 0;
    double summe = 0;
    for (ERBSNKEW2009Wj& wj : m_objERBSNKEW2009Wj) {
        if (!wj.IstErfasst()) continue;
        ++n;
        summe += wj.m_Betriebsergebnis;
    }
    // Rounded down towards minus infinity, also for a negative average (one rule throughout).
    m_Durchschnittsertrag = n > 0 ? CTBetrag(summe / n).dAbRunden(0) : summe;
    const double durchschnitt = m_Durchschnittsertrag;
    m_AnsatzJahresertrag = durchschnitt;
    if (!version2012) {
        // Older forms: a negative average is capitalised as a typed zero.
        m_AvgBetriebsergebnis = durchschnitt;
        SetGetippteNullFlag(static_cast<const void*>(&m_AvgBetriebsergebnis), 0);
        SetGetippteNullFlag(static_cast<const void*>(&m_AnsatzJahresertrag), 0);
        if (durchschnitt < 0) {
            m_AvgBetriebsergebnis = 0;
            SetGetippteNullFlag(static_cast<const void*>(&m_AvgBetriebsergebnis), 1);
            SetGetippteNullFlag(static_cast<const void*>(&m_AnsatzJahresertrag), 1);
        }
        m_AnsatzJahresertrag = m_AvgBetriebsergebnis;
    }
    // § 201 Abs. 3 BewG: an expected future yield replaces the average.
    if (m_ZukunftJahresertrag != 0 || GetGetippteNullFlag(static_cast<const void*>(&m_ZukunftJahresertrag)))
        m_AnsatzJahresertrag = m_ZukunftJahresertrag;

    double faktor = 0;
    if (Faktor2016Gilt(m_Besteuerungszeitpunkt)) {
        // § 203 Abs. 1 BewG as amended in 2016, for every valuation date after 31.12.2015
        // (§ 205 Abs. 11 BewG).
        const law::TableValue f = law::Kapitalisierungsfaktor2016();
        if (!f.found) {
            m_Hinweis = "Der Ertragswert wurde nicht berechnet: " + f.missing;
            return 0;
        }
        m_Basiszins = 0;
        m_Kapitalisierungszinssatz = 0;
        faktor = f.value;
    } else {
        const law::TableValue zuschlag = law::KapitalisierungsZuschlag();
        if (!zuschlag.found) {
            m_Hinweis = "Der Ertragswert wurde nicht berechnet: " + zuschlag.missing;
            return 0;
        }
        // § 203 Abs. 1 and 3 BewG 2009: the factor is the reciprocal of base rate + 4.5, to four
        // places rounded commercially, as the BMF publishes it with the rate (2015: 1 / 5.49 % =
        // 18.21493.. -> 18.2149).
        m_Kapitalisierungszinssatz = m_Basiszins + zuschlag.value;
        if (!(m_Kapitalisierungszinssatz > 0)) {
            m_Kapitalisierungsfaktor = 0;
            m_KapitalisierterJahresertrag = 0;
            m_Hinweis = "Der Ertragswert wurde nicht berechnet: der Basiszins von " + Prozent(m_Basiszins) +
                        " ergibt mit dem Zuschlag keinen positiven Kapitalisierungszinssatz.";
            return 0;
        }
        faktor = CTBetrag(100.0 / m_Kapitalisierungszinssatz * 10000).dKaufmaennischRunden(0) / 10000;
    }
    m_Kapitalisierungsfaktor = faktor;
    m_KapitalisierterJahresertrag = CTBetrag(faktor * m_AnsatzJahresertrag).dAbRunden(0);
    // § 200 Abs. 2-4 BewG: non-operating assets less their debts, holdings, young assets less
    // their debts, added at their own values.
    m_GesondertAnzusetzendeWerte = (m_NBetriebsnotwVermoegen - m_NBetriebsnotwVermoegenSchulden) + m_BetriebsnotwBeteiligungen +
                                   (m_Wirtschaftsgueter - m_WirtschaftsgueterSchulden);
    const double wert = m_GesondertAnzusetzendeWerte + m_KapitalisierterJahresertrag;
    if (!std::isfinite(wert)) {
        m_Hinweis = "Der Ertragswert wurde nicht berechnet: die Angaben ergeben keinen endlichen Wert.";
        return 0;
    }
    m_Ertragswert = wert;
    return 1;
}
