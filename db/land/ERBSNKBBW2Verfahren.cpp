// Income, asset and comparison value of a built-up plot: the 2009 income method (§§ 184-188
// BewG), the older income rules (§ 146 BewG), the asset-value method of 2009, of the 2016 rules
// and of the rules from 2023 (§§ 189-191 BewG) with the value ratios of Anlage 25 (read from the
// law data), and the comparison value (§ 183). The management costs and rates from 2023 are in
// ERBSNKBBW2Regeln2023.cpp.
#include <algorithm>

#include "ERBSNKAussenAnlagen.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW2Bewertung.h"
#include "ERBSNKRunden.h"
#include "GespeicherteCodes.h"
#include "law/Bebaut2023Tables.h"
#include "law/ErbStBetraege.h"
#include "law/GrundbesitzTables.h"
#include "law/Rechtsperiode.h"

namespace {

// Column of Anlage 23 BewG by kind of built-up plot: mixed use with a commercial share of up to
// 50 % (kind 4), mixed use above 50 % together with the business plots (5 and above), rental
// dwellings and the kinds below.
int Bewirtschaftungsspalte(int grundstuecksart, double gewerbeanteil) {
    if (grundstuecksart == gespeichert::Grundstuecksart::GemischtGenutzt) return gewerbeanteil > 50 ? 2 : 1;
    if (grundstuecksart > gespeichert::Grundstuecksart::GemischtGenutzt) return 2;
    return 0;
}

}  // namespace

double ERBSNKBBW2::GetBewirtschaftungskosten2009(const PtDate& stichtag) {
    const law::TableValue v = law::Bewirtschaftungskosten(
        m_Restnutzungsdauer, Bewirtschaftungsspalte(m_Grundstuecksart, GewerbeanteilAngewandt()), LawDate(Regeldatum(stichtag)));
    if (!v.found) m_FehlenderTabellenwert = v.missing;
    return v.value;
}

double ERBSNKBBW2::BerechnenErtragswert2009(const PtDate& stichtag) {
    ERBSNKBBW2Teile& teile = Teile();
    m_Berechnungswert1 = m_Berechnungswert4 = 0;
    for (int i = 0, n = teile.GebaeudeAnzahl(); i < n; ++i)
        if (!NochImBau(i, stichtag)) m_Berechnungswert1 += teile.GetAvgJahresmiete2007(i);
    m_Berechnungswert2 = m_Berechnungswert1;
    // Management costs (§ 187 BewG): entered, or the percent of Anlage 23 of the rent, not
    // rounded (the law rounds none of the steps). From 2023 the amounts of Anlage 23 as of 2023,
    // in euros (the percent shown is their share of the rent).
    const bool regeln2023 = Regeln2023(stichtag);
    double kosten = m_Bewirtschaftungskosten;
    if (m_Bewirtschaftungskosten == 0 && regeln2023) {
        kosten = Bewirtschaftungskosten2023(m_Berechnungswert1, stichtag);
        m_BewirtschaftungskostenProzent = m_Berechnungswert1 != 0 ? kosten / m_Berechnungswert1 * 100 : 0;
    } else if (m_Bewirtschaftungskosten == 0) {
        m_BewirtschaftungskostenProzent = GetBewirtschaftungskosten2009(stichtag);
        kosten = m_BewirtschaftungskostenProzent * m_Berechnungswert1 / 100;
    }
    m_Berechnungswert2 = m_Gebaeudeanteil = m_Berechnungswert1 - kosten;
    // Land-value interest (§ 185 Abs. 2 BewG), not rounded.
    m_Bodenwertverzinsung = m_BodenwertGesamt * m_Liegenschaftszinssatz / 100;
    m_Gebaeudeanteil = std::max(0.0, m_Berechnungswert2 - m_Bodenwertverzinsung);
    // Multiplier of Anlage 21 BewG; 4096 values the building's yield itself.
    m_Vervielfaeltiger = m_ArtDerBewertung == gespeichert::ArtDerBewertung::OhneVervielfaeltiger
                             ? 1.0
                             : law::Vervielfaeltiger(m_Liegenschaftszinssatz, m_Restnutzungsdauer, LawDate(Regeldatum(stichtag)));
    // The building income value keeps its cents (§ 185 Abs. 3 BewG); the plot value is taken in
    // whole euros at the end.
    m_Berechnungswert3 = std::max(0.0, m_Vervielfaeltiger * m_Gebaeudeanteil);
    return m_Berechnungswert3;
}

double ERBSNKBBW2::BerechnenErtragswert(const PtDate& stichtag) {
    ERBSNKBBW2Teile& teile = Teile();
    m_Berechnungswert1 = m_Berechnungswert4 = 0;
    for (int i = 0, n = teile.GebaeudeAnzahl(); i < n; ++i) m_Berechnungswert1 += teile.GetGebaeudeWert(i, stichtag);
    m_Berechnungswert2 = m_Berechnungswert1;
    // § 146 Abs. 5 BewG: 20 % more for a residential plot of at most two dwellings.
    if (law::Vor(law::Periode::Recht2009, stichtag, law::LeeresDatum::NeuesRecht) && m_Wohnzwecke == gespeichert::JaNein::Ja &&
        m_MehrAls2Wohnungen == gespeichert::JaNein::Nein)
        m_Berechnungswert2 += m_ZuschlagProzent * m_Berechnungswert1 / 100;
    m_Berechnungswert3 = m_Berechnungswert2;
    return m_Berechnungswert3;
}

double ERBSNKBBW2::BerechnenSachwert2009(const PtDate& stichtag, const PtDate& zweitesDatum) {
    return Sachwert(stichtag, zweitesDatum, false);
}

double ERBSNKBBW2::BerechnenSachwert2016(const PtDate& stichtag, const PtDate& indexStichtag) {
    return Sachwert(stichtag, indexStichtag, true);
}

double ERBSNKBBW2::Sachwert(const PtDate& stichtag, const PtDate& zweitesDatum, bool regeln2016) {
    ERBSNKBBW2Teile& teile = Teile();
    m_Berechnungswert1 = m_Berechnungswert2 = m_Berechnungswert4 = 0;
    m_Aussenanlagenwert = 0;
    m_BebauteFlaecheGesamt = 0;
    double wertzahlManuell = 0;
    double index = 0;
    int art = 0;
    const int gebaeude = teile.GebaeudeAnzahl();
    for (int i = 0; i < gebaeude; ++i) {
        m_BebauteFlaecheGesamt += teile.BebauteFlaeche(i);
        if (art == 0 && (!regeln2016 || m_Grundstuecksart != gespeichert::Grundstuecksart::Teileigentum))
            art = teile.ArtNachRegeln(i, regeln2016);
        if (wertzahlManuell == 0) wertzahlManuell = teile.WertzahlManuell(i);
        if (regeln2016 && index == 0) index = teile.GetBaupreisindex(i, zweitesDatum);
    }
    // Before 2023 a heritable building right takes the building's asset value without a value
    // ratio; from 2023 the value of the plot as if unencumbered takes it (§ 193 Abs. 1 Satz 3).
    const bool regeln2023 = regeln2016 && Regeln2023(zweitesDatum);
    const double faktor =
        m_ArtDesGrundstuecks == gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund && !regeln2023 ? 1.0 : m_Sachwertfaktor;
    const long flaeche = m_BebauteFlaecheGesamt;
    for (int i = 0; i < gebaeude; ++i)
        if (!NochImBau(i, stichtag))
            m_Berechnungswert1 += regeln2016 ? teile.GetGebaeudeSachwert2016(i, stichtag, m_BodenwertGesamt, flaeche, zweitesDatum)
                                             : teile.GetGebaeudeSachwert2009(i, stichtag, m_BodenwertGesamt, flaeche, zweitesDatum);
    // § 190 Abs. 3 and 5 BewG as of 2023: the buildings' costs times the regional factor of the
    // valuation board (1.0 when none is given), not cut to whole euros.
    if (regeln2023 && m_Regionalfaktor != 0 && m_Regionalfaktor != 1) m_Berechnungswert1 *= m_Regionalfaktor;

    // Outdoor facilities (§ 190 Abs. 1 BewG), each line by the one formula of a facility: unit
    // price times quantity less the age reduction, not rounded. A line the formula cannot value (a
    // missing table figure, a kind outside the table) is named, and the value is provisional.
    for (int i = 0, n = teile.AussenanlagenAnzahl(); i < n; ++i) {
        const int kind = teile.AussenanlageArt(i);
        const AussenanlageWert a = BerechneAussenanlage(kind, teile.AussenanlageBaujahr(i), teile.AussenanlageGroesse(i),
                                                        stichtag.GetYear(), regeln2016, index, teile.AussenanlagePreis(kind, regeln2016));
        if (!a.fehler.empty() && m_FehlenderTabellenwert.empty()) m_FehlenderTabellenwert = a.fehler;
        m_Aussenanlagenwert += a.restwert;
    }
    // Facilities up to 10 % of the buildings' value are part of it.
    m_Berechnungswert2 = m_Berechnungswert1;
    if (m_Aussenanlagenwert > 0.1 * m_Berechnungswert1) m_Berechnungswert2 = m_Berechnungswert1 + m_Aussenanlagenwert;
    m_Gebaeudeanteil = m_Berechnungswert2;
    const double vorlaeufig = m_Berechnungswert2 + m_BodenwertGesamt;
    m_Berechnungswert3 = vorlaeufig;

    // Value ratio (§ 191 BewG): the plot's factor, a building's, Anlage 25 part 1 for the kinds
    // it covers, else the bands of its part 2.
    if (faktor != 0) {
        m_WertzahlCalc = faktor;
    } else if (wertzahlManuell != 0) {
        m_WertzahlCalc = wertzahlManuell;
    } else if (regeln2023) {
        // Anlage 25 as of 2023: part 1 for the houses and condominiums, part 2 for the others,
        // both by asset value and land value, interpolated.
        const law::TableValue v = law::Wertzahl2023(art >= 1 && art <= 6 ? 1 : 2, vorlaeufig, m_BodenrichtwertMax);
        if (!v.found) m_FehlenderTabellenwert = v.missing;
        m_WertzahlCalc = v.value;
    } else if (regeln2016 ? (art >= 1 && art <= 6) : (art == 1 || art == 3)) {
        m_WertzahlCalc = WertzahlTabelle(regeln2016 ? 2016 : 2009, vorlaeufig, m_BodenrichtwertMax);
    } else {
        const law::TableValue v = law::WertzahlTeil2(regeln2016 ? 2016 : 2009, vorlaeufig);
        if (!v.found) m_FehlenderTabellenwert = v.missing;
        m_WertzahlCalc = v.value;
    }
    // § 189 Abs. 3 BewG: the preliminary value times the ratio, with its cents; the plot value is
    // taken in whole euros at the end.
    m_Berechnungswert3 = vorlaeufig * m_WertzahlCalc;
    return m_Berechnungswert3;
}

double ERBSNKBBW2::WertzahlTabelle(int fassung, double sachwert, double bodenwertJeQm) {
    const law::TableValue v = law::Wertzahl(fassung, sachwert, bodenwertJeQm);
    if (!v.found) m_FehlenderTabellenwert = v.missing;
    return v.value;
}

double ERBSNKBBW2::GetWertzahl2009(const double& sachwert, const double& bodenwertJeQm) {
    return law::Wertzahl(2009, sachwert, bodenwertJeQm).value;
}

double ERBSNKBBW2::GetWertzahl2016(const double& sachwert, const double& bodenwertJeQm) {
    return law::Wertzahl(2016, sachwert, bodenwertJeQm).value;
}

double ERBSNKBBW2::BerechnenVergleichswert2009(const PtDate&) {
    m_Berechnungswert2 = m_Berechnungswert3 = m_Berechnungswert4 = m_Berechnungswert5 = m_VergleichsGebäudepreis;
    return m_VergleichsGebäudepreis;
}
