// Rents of a building under the older rules (§ 146 Abs. 2 BewG a.F.: average annual rent of the
// last three years), the 2007 rules (§ 146 Abs. 3 BewG 2007) and the 2009 rules (§ 186 Abs. 2
// BewG): under both the usual rent replaces an agreed rent that deviates from it by more than 20 %
// either way. And the older-law building value (§ 146 BewG: 12.5 times the annual rent, less 0.5 %
// for every year completed since occupation up to 25 %, at least 9.375 times the annual rent).
// No rent is rounded: the law takes the rents as paid or usual (§ 146 Abs. 2, § 186 Abs. 1 BewG).
#include <algorithm>
#include <cmath>
#include <functional>

#include "ERBSNKGebaeude.h"
#include "law/Rechtsperiode.h"
#include "law/TermSpan.h"

namespace {

constexpr double kUntergrenze = 0.8;
constexpr double kObergrenze = 1.2;
constexpr double kToleranz = 0.001;

// § 146 Abs. 3 Satz 1 Nr. 2 BewG 2007 and § 186 Abs. 2 Satz 1 Nr. 2 BewG: the agreed rent stands
// within 80 % to 120 % of the usual rent (bounds included, with a tolerance of a tenth of a cent);
// beyond, the usual rent replaces it. Without a usual rent there is nothing to compare with.
double Angewandt(double ueblich, double vereinbart) {
    if (ueblich == 0.0) return vereinbart;
    const bool innerhalb = kUntergrenze * ueblich - vereinbart <= kToleranz && vereinbart - kObergrenze * ueblich <= kToleranz;
    return innerhalb ? vereinbart : ueblich;
}

// Calls f for every room of the building, in set order, with its position. A room that cannot be read is noted on
// the building (it is no room without rent); the walk goes on over the others.
void JederRaum(ERBSNKGebaeude& g, const std::function<void(ERBSNKRaum&, int)>& f) {
    benvar::Status fehler;
    MapSetWalkAll<ERBSNKRaum>(g.m_objSetERBSNKRaum, fehler, [&](ERBSNKRaum& raum, int position) { f(raum, position); });
    if (fehler.ok()) return;
    ++g.m_nLesefehler;
    g.m_Lesefehler = fehler;
}

}  // namespace

unsigned short ERBSNKGebaeude::Berechnen(const PtDate& stichtag) {
    double* f[3] = {&m_SummeMieteF1, &m_SummeMieteF2, &m_SummeMieteF3};
    double* a[3] = {&m_SummeMieteA1, &m_SummeMieteA2, &m_SummeMieteA3};
    double* leu[3] = {&m_SummeMieteLEU1, &m_SummeMieteLEU2, &m_SummeMieteLEU3};
    for (int y = 0; y < 3; ++y) *f[y] = *a[y] = *leu[y] = 0.0;
    JederRaum(*this, [&](ERBSNKRaum& raum, int) {
        for (int y = 0; y < 3; ++y) {
            const ERBSNKMietermittlung& m = raum.Jahr(y + 1);
            *f[y] += static_cast<double>(m.m_MonateF) * m.m_MieteF;
            *a[y] += static_cast<double>(m.m_MonateA) * m.m_MieteA;
            *leu[y] += static_cast<double>(m.m_MonateLEU) * m.m_MieteLEU;
        }
    });
    // whole months of ownership before the valuation date (an acquisition within the three
    // years shortens the period of the average)
    m_MietermittlungMonate = 0;
    if (m_ZeitpunktErwerb > PtDate() && m_ZeitpunktErwerb < stichtag) {
        const PtDate d = m_ZeitpunktErwerb - 1L;
        int monate = 12 * (stichtag.GetYear() - d.GetYear()) + (stichtag.GetMonth() - d.GetMonth());
        if (stichtag.GetDay() < d.GetDay()) --monate;
        m_MietermittlungMonate = monate;
    }
    return 1;
}

double ERBSNKGebaeude::GetAvgJahresmiete() {
    const double s1 = m_SummeMieteF1 + m_SummeMieteA1 + m_SummeMieteLEU1;
    const double s2 = m_SummeMieteF2 + m_SummeMieteA2 + m_SummeMieteLEU2;
    const double s3 = m_SummeMieteF3 + m_SummeMieteA3 + m_SummeMieteLEU3;
    const bool hat1 = m_SummeMieteF1 != 0 || m_SummeMieteA1 != 0 || m_SummeMieteLEU1 != 0;
    const bool hat2 = m_SummeMieteF2 != 0 || m_SummeMieteA2 != 0 || m_SummeMieteLEU2 != 0;
    const bool hat3 = m_SummeMieteF3 != 0 || m_SummeMieteA3 != 0 || m_SummeMieteLEU3 != 0;
    double summe = hat1 ? s1 : 0.0;
    int jahre = hat1 ? 1 : 0;
    if (m_KeineAbweichung2) {
        summe += s1;
        ++jahre;
    } else if (hat2) {
        summe += s2;
        ++jahre;
    }
    if (m_KeineAbweichung3) {
        summe += m_KeineAbweichung2 ? s1 : s2;
        ++jahre;
    } else if (hat3) {
        summe += s3;
        ++jahre;
    }
    double ergebnis = 0.0;
    if (m_MietermittlungMonate >= 1 && m_MietermittlungMonate <= 36)
        ergebnis = summe * 12.0 / m_MietermittlungMonate;
    else if (jahre > 0)
        ergebnis = summe / jahre;
    return ergebnis;  // not rounded: § 146 BewG takes the rent as paid
}

unsigned short ERBSNKGebaeude::Berechnen2007(const PtDate&) {
    m_AvgMonatsmiete = m_SummeMieteA1 = m_SummeMieteLEU1 = 0.0;
    JederRaum(*this, [&](ERBSNKRaum& raum, int) {
        ERBSNKMietermittlung& m = raum.Jahr(1);
        m.m_MieteA = static_cast<double>(raum.m_WohnFlaeche) * m.m_MieteF;
        m_AvgMonatsmiete += Angewandt(m.m_MieteA, m.m_MieteLEU);
        m_SummeMieteA1 += m.m_MieteA;
        m_SummeMieteLEU1 += m.m_MieteLEU;
    });
    for (auto [ueblich, vereinbart] :
         {std::pair{m_GaragenMonatsmiete, m_GaragenMiete}, std::pair{m_StellplaetzeMonatsmiete, m_StellplaetzeMiete}}) {
        m_AvgMonatsmiete += Angewandt(ueblich, vereinbart);
        m_SummeMieteA1 += ueblich;
        m_SummeMieteLEU1 += vereinbart;
    }
    return 1;
}

unsigned short ERBSNKGebaeude::Berechnen2009(const PtDate&) {
    m_WohnFlaecheGesamt = 0;
    m_NichtwohnFlaeche = 0;
    m_NichtwohnMonatsmiete = 0;
    m_NutzungAngegeben = false;
    m_RaeumeOhneNutzungsangabe.clear();
    m_OhneNutzungsangabeFlaeche = 0;
    m_AvgMonatsmiete = m_SummeMieteA1 = m_SummeMieteLEU1 = 0.0;
    JederRaum(*this, [&](ERBSNKRaum& raum, int position) {
        ERBSNKMietermittlung& m = raum.Jahr(1);
        if (antwort::Beantwortet<&ERBSNKRaum::m_Wohnzwecke>(raum)) {
            m_NutzungAngegeben = true;
        } else if (raum.m_WohnFlaeche != 0 || m.m_MieteF != 0 || m.m_MieteLEU != 0) {
            // An empty row is no room; one with an area or a rent that does not say its use is.
            m_RaeumeOhneNutzungsangabe.push_back({position, raum.m_Lage.Str()});
            m_OhneNutzungsangabeFlaeche += raum.m_WohnFlaeche;
        }
        m.m_MieteA = static_cast<double>(raum.m_WohnFlaeche) * m.m_MieteF;
        const double angewandt = Angewandt(m.m_MieteA, m.m_MieteLEU);
        m_AvgMonatsmiete += angewandt;
        m_SummeMieteA1 += m.m_MieteA;
        m_SummeMieteLEU1 += m.m_MieteLEU;
        if (!raum.IstWohnraum()) m_NichtwohnMonatsmiete += angewandt;
        // Living and other usable area apart: Anlage 23 BewG charges each its own costs.
        (raum.IstWohnraum() ? m_WohnFlaecheGesamt : m_NichtwohnFlaeche) += raum.m_WohnFlaeche;
    });
    for (auto [ueblich, vereinbart] :
         {std::pair{m_GaragenMonatsmiete, m_GaragenMiete}, std::pair{m_TiefgaragenMonatsmiete, m_TiefgaragenMiete},
          std::pair{m_CarportsMonatsmiete, m_CarportsMiete}, std::pair{m_StellplaetzeMonatsmiete, m_StellplaetzeMiete}}) {
        m_AvgMonatsmiete += Angewandt(ueblich, vereinbart);
        m_SummeMieteA1 += ueblich;
        m_SummeMieteLEU1 += vereinbart;
    }
    return 1;
}

void ERBSNKGebaeude::ConvertOldFormsTo2007() {
    m_SummeMieteA1 = m_SummeMieteLEU1 = 0.0;
    JederRaum(*this, [&](ERBSNKRaum& raum, int) {
        ERBSNKMietermittlung& m = raum.Jahr(1);
        const double flaeche = static_cast<double>(raum.m_WohnFlaeche);
        // In the 2007 layout the room's rent is its area times the rent per square metre; a room
        // that already reads so was converted before and must not have its rate added again.
        const bool schonUmgestellt = flaeche != 0.0 && std::abs(m.m_MieteA - flaeche * m.m_MieteF) < 0.005;
        if (!schonUmgestellt) {
            m.m_MieteA = m.m_MieteF + m.m_MieteA;
            m.m_MieteF = flaeche != 0.0 ? m.m_MieteA / flaeche : 0.0;
        }
        m_SummeMieteA1 += m.m_MieteA;
        m_SummeMieteLEU1 += m.m_MieteLEU;
    });
}

double ERBSNKGebaeude::GetAvgJahresmiete2007() { return m_AvgMonatsmiete * 12.0; }

namespace {
double Jahresmiete(ERBSNKGebaeude& g, const PtDate& stichtag) {
    return law::Ab(law::Periode::Recht2007, stichtag, law::LeeresDatum::NeuesRecht) ? g.m_AvgMonatsmiete * 12.0 : g.GetAvgJahresmiete();
}
}  // namespace

double ERBSNKGebaeude::GetAlterswertminderungBetrag(const PtDate& stichtag) {
    m_AusgangswertMiete = Jahresmiete(*this, stichtag) * m_Vervielfaeltiger;
    // § 146 Abs. 4 BewG: the years completed since occupation up to the valuation date; a measure
    // that lengthened the life moves the occupation later by as many years.
    int alter = law::CompletedYears(LawDate(m_Bezugsfertig), LawDate(stichtag));
    if (m_bBaumassnahme) alter -= m_VerlaengerungInJahren;
    m_AlterJahre = std::max(alter, 0);
    m_AlterswertminderungProzent = std::min(m_AlterJahre * 0.5, 25.0);
    return m_AlterswertminderungProzent * m_AusgangswertMiete / 100.0;
}

double ERBSNKGebaeude::GetGebaeudeWert(const PtDate& stichtag) {
    const double minderung = GetAlterswertminderungBetrag(stichtag);
    m_AlterswertminderungBetrag = minderung;
    m_WertNachAlterswertminderung = m_AusgangswertMiete - minderung;
    m_Mindestwert = Jahresmiete(*this, stichtag) * m_VervielfaeltigerMindestwert;
    m_Gebaeudewert = m_Mindestwert > m_WertNachAlterswertminderung ? m_Mindestwert : m_WertNachAlterswertminderung;
    return m_Gebaeudewert;
}

double ERBSNKGebaeude::GetGebaeudewertanteil(const PtDate& stichtag) {
    const double minderung = GetAlterswertminderungBetrag(stichtag);
    m_AlterswertminderungBetrag = minderung;
    return std::max(m_AusgangswertMiete - minderung, 0.0);
}
