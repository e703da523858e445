// Agricultural and forestry record 2009: its member list with the array members, companion sets,
// registry entry, defaults, working values, area and livestock-unit steps and region names.
#include "ERBSNKBBW202009.h"

#include <algorithm>
#include <string>

#include "ERBSNKArrayMembers.h"
#include "GespeicherteCodes.h"
#include "law/LaFoTables.h"

using kordavel::MemberDef;
using kordavel::MemberKind;

namespace {

using Self = ERBSNKBBW202009;

int KindRank(MemberKind k) {
    switch (k) {
        case MemberKind::kINT32:
        case MemberKind::kINT16:
            return 0;
        case MemberKind::kLONG:
            return 1;
        case MemberKind::kSTRING:
            return 2;
        case MemberKind::kDATE:
            return 3;
        case MemberKind::kBETRAG:
            return 4;
        case MemberKind::kPROZENT:
            return 5;
        default:
            return 6;  // relations keep their list order after every scalar
    }
}

std::string Name2(const char* name, int r, int c) { return std::string(name) + "[" + std::to_string(r) + "][" + std::to_string(c) + "]"; }

// A tree group: own areas [0..2][0] from `own`, self-farmed areas [i][j] (j = 1..10) at
// self + 3(j-1) + i, one further up from the group's reserved index on (none: -1).
template <auto M>
void AddForst(std::vector<MemberDef>& out, const char* name, int own, int self, int reserved) {
    const auto access = kordavel::Elements2<Self, M, 11>(std::make_integer_sequence<int, 33>{});
    for (int i = 0; i < 3; ++i) out.push_back(kordavel::ElementDef(MemberKind::kBETRAG, Name2(name, i, 0), own + i, access[i * 11]));
    for (int j = 1; j <= 10; ++j)
        for (int i = 0; i < 3; ++i) {
            int index = self + 3 * (j - 1) + i;
            if (reserved >= 0 && index >= reserved) ++index;
            out.push_back(kordavel::ElementDef(MemberKind::kBETRAG, Name2(name, i, j), index, access[i * 11 + j]));
        }
}

// Elements [0..N-1] of a one-dimensional array at first, first + 1, ...; `count` of them.
template <auto M, int N>
void AddReihe(std::vector<MemberDef>& out, const char* name, int first, int count = N) {
    const auto access = kordavel::Elements1<Self, M>(std::make_integer_sequence<int, N>{});
    for (int i = 0; i < count; ++i)
        out.push_back(kordavel::ElementDef(MemberKind::kBETRAG, std::string(name) + "[" + std::to_string(i) + "]", first + i, access[i]));
}

}  // namespace

const kordavel::MapLayout& KvLayoutOf(ERBSNKBBW202009*) {
    static const kordavel::MapLayout layout = [] {
        kordavel::MapLayout l{"ERBSNKBBW202009", 1, {ERBSNKBBW202009_LAYOUT(KV_DEF_F, KV_DEF_R)}};
        std::vector<MemberDef>& m = l.members;
        AddForst<&Self::m_BucheKlasse>(m, "m_BucheKlasse", 70, 85, -1);
        AddForst<&Self::m_EicheKlasse>(m, "m_EicheKlasse", 73, 115, 121);
        AddForst<&Self::m_FichteKlasse>(m, "m_FichteKlasse", 76, 146, 151);
        AddForst<&Self::m_KieferKlasse>(m, "m_KieferKlasse", 79, 177, 181);
        // Inland fishery and pond farming are stored a second time (older forms wrote there).
        AddReihe<&Self::m_Binnenfischerei, 3>(m, "m_Binnenfischerei", 244);
        AddReihe<&Self::m_Teichwirtschaft, 3>(m, "m_Teichwirtschaft", 247);
        AddReihe<&Self::m_Binnenfischerei, 3>(m, "m_Binnenfischerei", 250);
        AddReihe<&Self::m_Teichwirtschaft, 3>(m, "m_Teichwirtschaft", 253, 2);
        m.push_back(kordavel::ElementDef(MemberKind::kBETRAG, "m_Teichwirtschaft[2]", 377,
                                         kordavel::Elements1<Self, &Self::m_Teichwirtschaft>(std::make_integer_sequence<int, 3>{})[2]));
        AddReihe<&Self::m_Fischzucht, 3>(m, "m_Fischzucht", 255);
        AddReihe<&Self::m_Imkerei, 3>(m, "m_Imkerei", 258);
        AddReihe<&Self::m_Wanderschaeferei, 3>(m, "m_Wanderschaeferei", 261);
        AddReihe<&Self::m_Pilzanbau, 3>(m, "m_Pilzanbau", 264);
        AddReihe<&Self::m_Weihnachtsbaum, 3>(m, "m_Weihnachtsbaum", 267);
        AddReihe<&Self::m_Saatzucht, 3>(m, "m_Saatzucht", 270);
        AddReihe<&Self::m_Besamung, 3>(m, "m_Besamung", 273);
        AddReihe<&Self::m_Nuetzlinge, 3>(m, "m_Nuetzlinge", 276);
        AddReihe<&Self::m_Brennerei, 2>(m, "m_Brennerei", 279);
        AddReihe<&Self::m_Forellenraeuch, 2>(m, "m_Forellenraeuch", 281);
        AddReihe<&Self::m_Saegewerk, 2>(m, "m_Saegewerk", 283);
        AddReihe<&Self::m_Kompostierung, 2>(m, "m_Kompostierung", 285);
        AddReihe<&Self::m_Winzersekt, 2>(m, "m_Winzersekt", 287);
        AddReihe<&Self::m_SonstNebenbetrieb, 2>(m, "m_SonstNebenbetrieb", 289);
        std::stable_sort(m.begin(), m.end(), [](const MemberDef& a, const MemberDef& b) {
            const int ra = KindRank(a.kind), rb = KindRank(b.kind);
            if (ra != rb) return ra < rb;
            return ra < 6 && a.index < b.index;
        });
        return kordavel::Finished(std::move(l));
    }();
    return layout;
}

KV_DEFINE_COMPANIONS(ERBSNKBBW202009)

static const int kRegistered = kordavel::RegisterLayout({"ERBSNKBBW202009", 1, &ERBSNKBBW202009::Layout,
                                                         [](PtBase* db) -> MapBase* { return new ERBSNKBBW202009(db); },
                                                         [](StFormularDimension* o) -> MapBase* { return new ERBSNKBBW202009(o, 1); }});

void ERBSNKBBW202009::initMembers() {
    m_InhaberZaehler = 1;
    m_InhaberNenner = 1;
    m_ArtDesBetriebs = gespeichert::ArtDesBetriebs::Regelverfahren;
    m_LageDesBetriebs = 1;
}

void ERBSNKBBW202009::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    if (IsNew()) initMembers();  // in memory; stored with the next store
    ResetArbeitswerte();
    BerechnenVieheinheiten();
    BerechnenFlaechen();
}

void ERBSNKBBW202009::ResetArbeitswerte() {
    // The farm form, the size class and the quota keep the last computation's values.
    m_LandEigenflaeche = m_LandSelbstbewirtschaftet = m_ForstEigenflaeche = m_ForstSelbstbewirtschaftet = 0;
    m_WeinbauEigenflaeche = m_WeinbauSelbstbewirtschaftet = m_GaertnerEigenflaeche = m_GaertnerSelbstbewirtschaftet = 0;
    m_SondernutzungEigenflaeche = m_SondernutzungSelbstbewirtschaftet = 0;
    m_SummeStandarddeckungsbeitraege = 0;
    std::fill(std::begin(m_Vieheinheiten), std::end(m_Vieheinheiten), 0.0);
    m_VieheinheitenSumme = 0;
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

void ERBSNKBBW202009::BerechnenFlaechen() {
    // Own area = own area in the acquisition less the separately let Stueckland (§ 160 Abs. 7
    // BewG); self-farmed = own area less other land leased out plus land leased in.
    auto flaechen = [](double erwerb, double stueckland, double verpachtet, double zugepachtet, double& eigen, double& selbst) {
        eigen = erwerb - stueckland;
        selbst = eigen - verpachtet + zugepachtet;
    };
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
    const std::array<double, 39>& schluessel = law::LaFoVieheinheitenSchluessel();
    m_VieheinheitenSumme = 0;
    for (int i = 0; i < 39; ++i) {
        m_Vieheinheiten[i] = kopf[i] * schluessel[static_cast<size_t>(i)];
        m_VieheinheitenSumme += m_Vieheinheiten[i];
    }
}

void ERBSNKBBW202009::GetRegierungsbezirk(PtString& name) {
    const std::vector<std::string> namen = law::LaFoRegionsnamen(m_Bundesland);
    if (static_cast<unsigned>(m_Regierungsbezirk) < namen.size()) name = namen[static_cast<size_t>(m_Regierungsbezirk)].c_str();
}
