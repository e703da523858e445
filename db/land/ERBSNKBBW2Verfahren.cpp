// Income, asset and comparison value of a built-up plot: the 2009 income method (§§ 184-188
// BewG), the older income rules (§ 146 BewG), the asset-value method of 2009, of the 2016 rules
// and of the rules from 2023 (§§ 189-191 BewG) with the value ratios of Anlage 25 (read from the
// law data), and the comparison value (§ 183). The management costs and rates from 2023 are in
// ERBSNKBBW2Regeln2023.cpp.
#include <algorithm>

#include "ERBSNKAussenAnlagen.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW2Bewertung.h"
#include "ERBSNKBBW2Methoden.h"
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
        m_Restnutzungsdauer, Bewirtschaftungsspalte(GrundstuecksartZahl(), GewerbeanteilAngewandt()), LawDate(Regeldatum(stichtag)));
    if (!v.found) m_FehlenderTabellenwert = v.missing;
    return v.value;
}

double ERBSNKBBW2::BerechnenErtragswert2009(const PtDate& stichtag) {
    ERBSNKBBW2Teile& teile = Teile();
    bbw2::Ertragswert2009Eingabe e;
    for (int i = 0, n = teile.GebaeudeAnzahl(); i < n; ++i)
        if (!NochImBau(i, stichtag)) e.rohertrag += teile.GetAvgJahresmiete2007(i);
    // The rent of other use entered on the page "Werte" in place of that of the rooms (§ 186).
    e.rohertrag += m_Nichtwohnnutzung.rohertragZuschlag;
    // The costs of the law are looked up only where none are entered: a table figure the
    // value does not rest on is never named as missing.
    e.kostenEingegeben = m_Bewirtschaftungskosten;
    e.kostenInEuro = Regeln2023(stichtag);
    if (m_Bewirtschaftungskosten == 0)
        e.kostenGesetz = e.kostenInEuro ? Bewirtschaftungskosten2023(e.rohertrag, stichtag) : GetBewirtschaftungskosten2009(stichtag);
    e.bodenwert = m_BodenwertGesamt;
    e.liegenschaftszins = m_Liegenschaftszinssatz;
    // Multiplier of Anlage 21 BewG; 4096 values the building's yield itself.
    e.vervielfaeltiger = BewertungZahl() == gespeichert::ArtDerBewertung::OhneVervielfaeltiger
                             ? 1.0
                             : law::Vervielfaeltiger(m_Liegenschaftszinssatz, m_Restnutzungsdauer, LawDate(Regeldatum(stichtag)));
    const bbw2::Ertragswert2009Ergebnis r = bbw2::Ertragswert2009(e);
    m_Ergebnis.ertragswert = r;
    m_Berechnungswert1 = r.rohertrag;
    m_Berechnungswert4 = 0;
    if (m_Bewirtschaftungskosten == 0) m_BewirtschaftungskostenProzent = r.kostenProzent;
    m_Berechnungswert2 = r.reinertrag;
    m_Bodenwertverzinsung = r.bodenwertverzinsung;
    m_Gebaeudeanteil = r.gebaeudereinertrag;
    m_Vervielfaeltiger = r.vervielfaeltiger;
    m_Berechnungswert3 = r.gebaeudeertragswert;
    return m_Berechnungswert3;
}

double ERBSNKBBW2::BerechnenErtragswert(const PtDate& stichtag) {
    ERBSNKBBW2Teile& teile = Teile();
    bbw2::ErtragswertAltEingabe e;
    for (int i = 0, n = teile.GebaeudeAnzahl(); i < n; ++i) e.gebaeudewerte += teile.GetGebaeudeWert(i, stichtag);
    // § 146 Abs. 5 BewG: 20 % more for a residential plot of at most two dwellings.
    e.zuschlag = law::Vor(law::Periode::Recht2009, stichtag, law::LeeresDatum::NeuesRecht) && ZuschlagWohnen();
    e.zuschlagProzent = m_ZuschlagProzent;
    e.bodenwert = m_BodenwertGesamt;
    const bbw2::ErtragswertAltErgebnis r = bbw2::ErtragswertAlt(e);
    m_Ergebnis.ertragswertAlt = r;
    m_Berechnungswert1 = r.gebaeudewerte;
    m_Berechnungswert4 = 0;
    m_Berechnungswert2 = m_Berechnungswert3 = r.ertragswert;
    return m_Berechnungswert3;
}

double ERBSNKBBW2::BerechnenSachwert2009(const PtDate& stichtag, const PtDate& zweitesDatum) {
    return Sachwert(stichtag, zweitesDatum, false);
}

double ERBSNKBBW2::BerechnenSachwert2016(const PtDate& stichtag, const PtDate& indexStichtag) {
    return Sachwert(stichtag, indexStichtag, true);
}

// What the asset-value method reads of the plot: the buildings standing at `stichtag` (ages by
// it, the price index by `zweitesDatum`), their built-up area, the first building's kind and
// ratio entered, and the outdoor facilities.
bbw2::SachwertEingabe ERBSNKBBW2::SachwertEingabeLesen(const PtDate& stichtag, const PtDate& zweitesDatum, bool regeln2016) {
    ERBSNKBBW2Teile& teile = Teile();
    bbw2::SachwertEingabe e;
    e.regeln2016 = regeln2016;
    e.regeln2023 = regeln2016 && Regeln2023(zweitesDatum);
    m_BebauteFlaecheGesamt = 0;
    double index = 0;
    const int gebaeude = teile.GebaeudeAnzahl();
    for (int i = 0; i < gebaeude; ++i) {
        m_BebauteFlaecheGesamt += teile.BebauteFlaeche(i);
        if (e.art == 0 && (!regeln2016 || GrundstuecksartZahl() != gespeichert::Grundstuecksart::Teileigentum))
            e.art = teile.ArtNachRegeln(i, regeln2016);
        if (e.wertzahlManuell == 0) e.wertzahlManuell = teile.WertzahlManuell(i);
        if (regeln2016 && index == 0) index = teile.GetBaupreisindex(i, zweitesDatum);
    }
    const long flaeche = m_BebauteFlaecheGesamt;
    for (int i = 0; i < gebaeude; ++i)
        if (!NochImBau(i, stichtag))
            e.gebaeude += regeln2016 ? teile.GetGebaeudeSachwert2016(i, stichtag, m_BodenwertGesamt, flaeche, zweitesDatum)
                                     : teile.GetGebaeudeSachwert2009(i, stichtag, m_BodenwertGesamt, flaeche, zweitesDatum);
    e.regionalfaktor = m_Regionalfaktor;
    e.aussenanlagen = {{}, stichtag.GetYear(), regeln2016, index};
    for (int i = 0, n = teile.AussenanlagenAnzahl(); i < n; ++i) {
        const int art = teile.AussenanlageArt(i);
        e.aussenanlagen.zeilen.push_back({art, teile.AussenanlageBaujahr(i), teile.AussenanlageGroesse(i),
                                          static_cast<double>(teile.AussenanlagePreis(art, regeln2016))});
    }
    e.bodenwert = m_BodenwertGesamt;
    e.bodenwertJeQm = m_BodenrichtwertMax;
    e.recht = ArtZahl() == gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund;
    e.sachwertfaktor = m_Sachwertfaktor;
    return e;
}

double ERBSNKBBW2::Sachwert(const PtDate& stichtag, const PtDate& zweitesDatum, bool regeln2016) {
    const bbw2::SachwertErgebnis r = bbw2::Sachwert(SachwertEingabeLesen(stichtag, zweitesDatum, regeln2016));
    m_Ergebnis.sachwert = r;
    m_Berechnungswert1 = r.gebaeude;
    m_Berechnungswert4 = 0;
    m_Aussenanlagenwert = r.aussenanlagen.restwert;
    if (!r.aussenanlagen.fehlend.empty()) Fehlt(r.aussenanlagen.fehlend);
    m_Berechnungswert2 = m_Gebaeudeanteil = r.gebaeudeMitAussenanlagen;
    m_WertzahlCalc = r.wertzahl;
    if (!r.fehlend.empty()) m_FehlenderTabellenwert = r.fehlend;
    m_Berechnungswert3 = r.sachwert;
    return m_Berechnungswert3;
}

double ERBSNKBBW2::GetWertzahl2009(const double& sachwert, const double& bodenwertJeQm) {
    return law::Wertzahl(2009, sachwert, bodenwertJeQm).value;
}

double ERBSNKBBW2::GetWertzahl2016(const double& sachwert, const double& bodenwertJeQm) {
    return law::Wertzahl(2016, sachwert, bodenwertJeQm).value;
}

// § 183 BewG: the comparison price; a price of the building alone takes the land value beside it.
double ERBSNKBBW2::BerechnenVergleichswert2009(const PtDate&) {
    const bbw2::VergleichswertErgebnis r = bbw2::Vergleichswert(
        {m_VergleichsGebäudepreis, antwort::Ja<&ERBSNKBBW2::m_bCheckVergleichswertGebaeudeOnly>(*this), m_BodenwertGesamt});
    m_Ergebnis.vergleichswert = r;
    if (antwort::Ja<&ERBSNKBBW2::m_bCheckVergleichswertGebaeudeOnly>(*this)) m_Berechnungswert1 = r.bodenwert;
    m_Berechnungswert2 = m_Berechnungswert3 = m_Berechnungswert4 = m_Berechnungswert5 = r.vergleichswert;
    return r.wert;
}
