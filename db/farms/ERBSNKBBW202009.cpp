// Agricultural and forestry record 2009: its member list, companion sets, registry entry, defaults,
// working values, area and livestock-unit steps and region names.
#include "ERBSNKBBW202009.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "GespeicherteCodes.h"
#include "law/LaFoTables.h"

// Prepares the farm record's working figures when it is attached: a new record gets its defaults,
// the old results are cleared, and livestock units and areas are derived from the entered members.
// The working members are shared state: ResetArbeitswerte sets them to 0, then
// BerechnenVieheinheiten and BerechnenFlaechen fill their own share, so the reset has to run
// first. Both read the entered amounts through Eingabe, which decides what counts as 0.
// GetRegierungsbezirk stands apart from this and only looks up a name.
KV_DEFINE_RECORD(ERBSNKBBW202009, 1, ERBSNKBBW202009_LAYOUT)

void ERBSNKBBW202009::initMembers() {
    // The fraction starts at 1/1, the whole, so a new record holds a usable denominator before
    // anything is entered.
    m_InhaberZaehler = 1;
    m_InhaberNenner = 1;
    m_ArtDesBetriebs.Setze(gespeichert::ArtDesBetriebs::Regelverfahren);
    m_LageDesBetriebs.Setze(gespeichert::LageDesBetriebs::Inland);
}

// Exchanges other than an attach return at once and leave the members as they are. The two steps
// after the reset read entered amounts only, not each other's results, so their order among
// themselves is free; a reset placed after them would wipe what they computed.
void ERBSNKBBW202009::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    if (IsNew()) initMembers();  // in memory; stored with the next store
    ResetArbeitswerte();
    BerechnenVieheinheiten();
    BerechnenFlaechen();
}

// Clears by name, so a working member not listed here keeps its value through an attach.
void ERBSNKBBW202009::ResetArbeitswerte() {
    // The farm form, the size class and the quota keep the last computation's values.
    m_LandEigenflaeche = m_LandSelbstbewirtschaftet = m_ForstEigenflaeche = m_ForstSelbstbewirtschaftet = 0;
    m_WeinbauEigenflaeche = m_WeinbauSelbstbewirtschaftet = m_GaertnerEigenflaeche = m_GaertnerSelbstbewirtschaftet = 0;
    m_SondernutzungEigenflaeche = m_SondernutzungSelbstbewirtschaftet = 0;
    m_SummeStandarddeckungsbeitraege = 0;
    std::fill(std::begin(m_Vieheinheiten), std::end(m_Vieheinheiten), 0.0);
    m_VieheinheitenSumme = 0;
    // Pointers to the members, so that one loop clears them. The array takes its size from the
    // list: a further double member needs just one more entry.
    double* nutzung[] = {&m_ErtragswertLandnutzung,
                         &m_BodenwertLandnutzung,
                         &m_BesatzkapitalLandnutzung,
                         &m_MindestwertLandnutzung,
                         &m_ErtragswertForstnutzung,
                         &m_BodenwertForstnutzung,
                         &m_BesatzkapitalForstnutzung,
                         &m_MindestwertForstnutzung,
                         &m_ErtragswertWeinbaunutzung,
                         &m_BodenwertWeinbaunutzung,
                         &m_BesatzkapitalWeinbaunutzung,
                         &m_MindestwertWeinbaunutzung,
                         &m_ErtragswertGartennutzung,
                         &m_BodenwertGartennutzung,
                         &m_BesatzkapitalGartennutzung,
                         &m_MindestwertGartennutzung,
                         &m_ErtragswertSondernutzung,
                         &m_BodenwertSondernutzung,
                         &m_BesatzkapitalSondernutzung,
                         &m_MindestwertSondernutzung,
                         &m_ErtragswertSonstigenutzung,
                         &m_BodenwertSonstigenutzung,
                         &m_BesatzkapitalSonstigenutzung,
                         &m_MindestwertSonstigenutzung,
                         &m_ErtragswertNebenbetriebe,
                         &m_BodenwertNebenbetriebe,
                         &m_BesatzkapitalNebenbetriebe,
                         &m_MindestwertNebenbetriebe,
                         &m_ErtragswertAbbauland,
                         &m_BodenwertAbbauland,
                         &m_ErtragswertGeringstland,
                         &m_BodenwertGeringstland,
                         &m_Wirtschaftswert,
                         &m_SummeBodenwert,
                         &m_SummeBesatzkapital,
                         &m_Mindestwert,
                         &m_GesellschaftFlaecheGesamt,
                         &m_GesamthandBodenwertAnteil,
                         &m_BodenwertGesellschafter,
                         &m_GesellschaftBesatzkapitalAnteil,
                         &m_BesatzkapitalGesellschafter,
                         &m_GesellschaftVerbindlichkeitenAnteil,
                         &m_WertAnteilGesellschafter,
                         &m_GesellschaftWertBasis,
                         &m_VBFlaeche,
                         &m_VBDeckungsbeitragJeHa,
                         &m_VBDeckungsbeitrag,
                         &m_VBWertLandwirtschaft,
                         &m_VBWertForst,
                         &m_VBWertWeinbau,
                         &m_VBWertGartenland,
                         &m_VBWertSonstNutzung,
                         &m_VBWertAbbauland,
                         &m_VBWertGeringstland};
    for (double* p : nutzung) *p = 0;
}

// Reads an amount of 0.0001 as 0 and returns other values unchanged, 0.0002 for example. The
// comparison allows a tolerance because 0.0001 has no exact binary form.
double ERBSNKBBW202009::Eingabe(double wert) { return std::fabs(wert - 0.0001) < 0.000001 ? 0.0 : wert; }

void ERBSNKBBW202009::BerechnenFlaechen() {
    // Own area = own area in the acquisition less the separately let Stueckland (§ 160 Abs. 7
    // BewG); self-farmed = own area less other land leased out plus land leased in.
    auto flaechen = [](double erwerb, double stueckland, double verpachtet, double zugepachtet, double& eigen, double& selbst) {
        // For 50 acquired, 5 Stueckland, 10 leased out and 8 leased in, the own area is 50 - 5 =
        // 45 and the self-farmed area 45 - 10 + 8 = 43.
        eigen = Eingabe(erwerb) - Eingabe(stueckland);
        // Reads the own area set just above, so the two assignments cannot change places.
        selbst = eigen - Eingabe(verpachtet) + Eingabe(zugepachtet);
    };
    // The agricultural inputs carry no prefix for their use, unlike those of the four calls below.
    // All arguments are doubles, so the compiler would not notice two in the wrong order.
    flaechen(m_EigentumsflaecheErwerbsvorgang, m_StuecklaendereiFlaeche, m_SonstigeVerpachteteFlaeche, m_ZugepachteteFlaeche,
             m_LandEigenflaeche, m_LandSelbstbewirtschaftet);
    flaechen(m_ForstEigentumsflaecheErwerbsvorgang, m_ForstStuecklaendereiFlaeche, m_ForstSonstigeVerpachtet, m_ForstZugepachtet,
             m_ForstEigenflaeche, m_ForstSelbstbewirtschaftet);
    flaechen(m_WeinbauEigentumsflaecheErwerbsvorgang, m_WeinbauStuecklaendereiFlaeche, m_WeinbauSonstigeVerpachtet, m_WeinbauZugepachtet,
             m_WeinbauEigenflaeche, m_WeinbauSelbstbewirtschaftet);
    flaechen(m_GaertnerEigentumsflaecheErwerbsvorgang, m_GaertnerStuecklaendereiFlaeche, m_GaertnerSonstigeVerpachtet,
             m_GaertnerZugepachtet, m_GaertnerEigenflaeche, m_GaertnerSelbstbewirtschaftet);
    flaechen(m_SondernutzungEigentumsflaecheErwerbsvorgang, m_SondernutzungStuecklaendereiFlaeche, m_SondernutzungSonstigeVerpachtet,
             m_SondernutzungZugepachtet, m_SondernutzungEigenflaeche, m_SondernutzungSelbstbewirtschaftet);
}

void ERBSNKBBW202009::BerechnenVieheinheiten() {
    // Head counts in the order of the keys (stored amounts 322-360); keys of Anlage 19 BewG.
    const double kopf[39] = {
        m_Alpakas,   m_DamtiereUnter1Jahr, m_DamtiereUeber1Jahr, m_Legehennen2,      m_Legehennen3,   m_Zuchtenten,    m_Zuchtkaninchen,
        m_Lamas,     m_PferdeUnter3Jahre,  m_PferdeUeber3Jahre,  m_Kaelber,          m_Jungvieh,      m_Faersen,       m_Masttiere,
        m_Kuehe,     m_Zuchtbullen,        m_SchafeUnter1Jahr,   m_SchafeUeber1Jahr, m_Zuchtschweine, m_Zuchtstrausse, m_Maststrausse,
        m_Ziegen2,   m_MasthuehnerSchwer,  m_MasthuehnerLeicht,  m_Junghennen,       m_Mastenten,     m_Mastputen,     m_Mastputen2,
        m_Jungputen, m_Mastgaense,         m_Mastkaninchen,      m_Mastrinder,       m_FerkelLeicht,  m_FerkelMittel,  m_FerkelSchwer,
        m_Laeufer,   m_LaeuferSchwer,      m_Mastschweine,       m_Jungschweine};
    // Count and key are paired by position alone: moving an entry in the list above without the
    // same move in the table would multiply a count by another animal's key.
    const std::array<double, 39>& schluessel = law::LaFoVieheinheitenSchluessel();
    // Starts again from 0, so a repeated call does not add to the earlier total.
    m_VieheinheitenSumme = 0;
    for (int i = 0; i < 39; ++i) {
        // 20 head at a key of 0.5 would give 10 units; a count of 0.0001 gives none.
        m_Vieheinheiten[i] = Eingabe(kopf[i]) * schluessel[static_cast<size_t>(i)];
        m_VieheinheitenSumme += m_Vieheinheiten[i];
    }
}

// Leaves the caller's name untouched when the stored index has no entry in the list for this Land.
void ERBSNKBBW202009::GetRegierungsbezirk(PtString& name) {
    const std::vector<std::string> namen = law::LaFoRegionsnamen(Land());
    // The cast turns a negative index into a very large number, so one comparison rejects both
    // ends: with three names, 0 to 2 pass while -1 and 3 do not. An empty list lets nothing
    // through.
    if (static_cast<unsigned>(m_Regierungsbezirk) < namen.size()) name = namen[static_cast<size_t>(m_Regierungsbezirk)].c_str();
}
