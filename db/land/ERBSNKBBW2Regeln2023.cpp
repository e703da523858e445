// The valuation of built plots for valuation dates from 2023 (§ 265 Abs. 14 BewG) and the changes
// from 2025 (§ 265 Abs. 16): the fallback rates of § 188 Abs. 2 and § 193 Abs. 4, the management
// costs of Anlage 23 as indexed amounts (§ 187), the check of the valuation board's reference date
// (§ 177 Abs. 2), and the heritable building right, the encumbered plot and the building on
// foreign land with the board's coefficients and factors (§§ 193-195). The income and asset
// value read these from ERBSNKBBW2Verfahren.cpp; the building's age reduction is its own.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ERBSNKBBW2.h"
#include "ERBSNKGebaeudeTabellen.h"
#include "ERBSNKRunden.h"
#include "GespeicherteCodes.h"
#include "law/Bebaut2023Tables.h"
#include "law/Rechtsperiode.h"

namespace {

// The kind of plot as the fallback rates name it. The codes read like the one- and two-family
// house are those of condominiums laid out as such (§ 193 Abs. 4 Nr. 1); a condominium otherwise
// takes the rate of rental dwellings (Nr. 2); other built-up plots have their own rate of § 193
// (Nr. 3) and none of § 188; the other kinds above mixed use (business plots, part ownership and
// codes without a meaning of their own) are business plots (Nr. 5).
law::Zinsart Zinsart2023(int grundstuecksart, double gewerbeanteil) {
    namespace G = gespeichert::Grundstuecksart;
    switch (grundstuecksart) {
        case G::EinUndZweifamilienhaus:
        case G::WieEinfamilienhaus8:
        case G::WieEinfamilienhaus9:
        case G::WieEinfamilienhaus16:
        case G::WieEinfamilienhaus17:
            return law::Zinsart::EinUndZweifamilienhaus;
        case G::NichtGesetzt:
        case G::Mietwohngrundstueck:
        case G::Wohnungseigentum:
            return law::Zinsart::Mietwohngrundstueck;
        case G::GemischtGenutzt:
            return gewerbeanteil <= 50 ? law::Zinsart::GemischtBis50 : law::Zinsart::GemischtUeber50;
        case G::SonstigesBebautes:
            return law::Zinsart::SonstigesBebautes;
        default:
            return law::Zinsart::Geschaeftsgrundstueck;
    }
}

std::string DatumText2023(const PtDate& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.GetDay(), d.GetMonth(), d.GetYear());
    return text;
}

// The group of Anlage 24 Teil II a type of the 2016 list belongs to ("13.1" -> 13); 0 for none.
int Anlage24Gruppe(int art2016) {
    if (art2016 < 0 || art2016 >= kAnzahlGebaeudearten2016) return 0;
    return std::atoi(kGebaeudearten2016[art2016].codePraefix);
}

}  // namespace

bool ERBSNKBBW2::Regeln2023(const PtDate& d) const {
    return law::Ab(law::Periode::Bewertung2023, Regeldatum(d), law::LeeresDatum::NeuesRecht);
}

// § 188 Abs. 2 Satz 2 and § 193 Abs. 4 Satz 3 BewG as of 2023. A kind § 188 does not name (one-
// and two-family houses, valued by comparison or asset value) takes the rate of § 193 for its
// kind; the income method reports that where it uses it. The board's rates, entered, replace both.
void ERBSNKBBW2::Zinssaetze2023() {
    const law::Zinsart art = Zinsart2023(m_Grundstuecksart, GewerbeanteilAngewandt());
    const law::TableValue erbbau = law::Erbbauzinssatz(art, LawDate(m_Regelstichtag));
    const law::TableValue liegenschaft = law::Liegenschaftszinssatz(art, LawDate(m_Regelstichtag));
    m_LiegenschaftszinssatzErbbaurecht = erbbau.value;
    m_Liegenschaftszinssatz = liegenschaft.found ? liegenschaft.value : erbbau.value;
    if (!erbbau.found) Fehlt(erbbau.missing);
    if (m_objERBSNKErbbaurecht.m_LiegenschaftsZinssatzManuell != 0)
        m_LiegenschaftszinssatzErbbaurecht = m_objERBSNKErbbaurecht.m_LiegenschaftsZinssatzManuell;
    if (m_BodenwertzinssatzManuell != 0) {
        m_Liegenschaftszinssatz = m_BodenwertzinssatzManuell;
    } else if (!liegenschaft.found && m_ArtDesGrundstuecks == gespeichert::ArtDesGrundstuecks::Bebaut &&
               m_ArtDerBewertung == gespeichert::ArtDerBewertung::Ertragswert) {
        Fehlt(liegenschaft.missing + "; der Zinssatz nach § 193 Abs. 4 BewG wurde angesetzt");
    }
}

// § 177 Abs. 2 BewG: the board's data of the last reference date before the valuation date, not
// more than three years back; older data only while the values have not changed materially,
// which the adviser must confirm: the result then says so and is provisional.
void ERBSNKBBW2::GutachterdatenPruefen(const PtDate& stichtag) {
    const PtDate& bezug = m_GutachterDatenStichtag;
    if (bezug.IsEmpty() || stichtag.IsEmpty()) return;
    const bool datenVerwendet = m_BodenwertzinssatzManuell != 0 || m_Sachwertfaktor != 0 || m_Regionalfaktor != 0 ||
                                m_objERBSNKErbbaurecht.m_LiegenschaftsZinssatzManuell != 0 ||
                                m_objERBSNKErbbaurecht.m_Erbbaurechtskoeffizient != 0 || m_objERBSNKErbbaurecht.m_Erbbaurechtsfaktor != 0 ||
                                m_objERBSNKErbbaurecht.m_Erbbaugrundstueckskoeffizient != 0 ||
                                m_objERBSNKErbbaurecht.m_Erbbaugrundstuecksfaktor != 0;
    if (!datenVerwendet) return;
    const PtDate dreiJahre(stichtag.GetYear() - 3, stichtag.GetMonth(),
                           stichtag.GetMonth() == 2 && stichtag.GetDay() == 29 ? 28 : stichtag.GetDay());
    if (bezug > stichtag)
        Fehlt("Daten des Gutachterausschusses zum " + DatumText2023(bezug) + " liegen nach dem Bewertungsstichtag (§ 177 Abs. 2 BewG)");
    else if (bezug < dreiJahre)
        Fehlt("Daten des Gutachterausschusses zum " + DatumText2023(bezug) +
              " liegen mehr als drei Jahre vor dem Bewertungsstichtag (§ 177 Abs. 2 BewG): nur anzuwenden, wenn sich die "
              "Wertverhältnisse nicht wesentlich geändert haben");
}

// Anlage 23 as of 2023 (§ 187 Abs. 2 and 3 BewG): for housing the indexed administration per
// dwelling and per garage or parking space, the indexed maintenance per square metre of living
// area and per garage, and 2 % loss of rent; for other use 3 % administration, the maintenance
// per square metre of usable area at the share of its building group, and 4 % loss of rent. The
// rent of other use is the one entered, else that of the rooms marked not for housing; on a
// mixed-use plot without either, the commercial share of the floor area stands for it (and the
// result says so). The indexed amounts come rounded as the table prescribes; their total is not
// rounded.
double ERBSNKBBW2::Bewirtschaftungskosten2023(double rohertrag, const PtDate& stichtag) {
    const PtDate regeln = Regeldatum(stichtag);
    const law::Bewirtschaftungsbetraege b = law::Bewirtschaftungskosten2023(regeln.IsEmpty() ? 0 : regeln.GetYear());
    if (!b.found) {
        Fehlt(b.missing);
        return 0;
    }
    if (!b.missing.empty()) Fehlt(b.missing);
    namespace G = gespeichert::Grundstuecksart;
    bbw2::Aufteilung2023Eingabe a;
    a.rohertrag = rohertrag;
    a.nichtwohnenEingegeben = m_RohertragNichtwohnen;
    a.nichtwohnmieteRaeume = m_NichtwohnmieteRaeume;
    a.gewerbeanteil = GewerbeanteilAngewandt();
    a.gemischtGenutzt = m_Grundstuecksart == G::GemischtGenutzt;
    a.geschaeftsgrundstueck =
        m_Grundstuecksart > G::GemischtGenutzt && Zinsart2023(m_Grundstuecksart, 0) == law::Zinsart::Geschaeftsgrundstueck;
    bbw2::Kosten2023Eingabe k;
    k.aufteilung = bbw2::RohertragAufteilen2023(a);
    if (k.aufteilung.nachGewerbeanteil)
        Fehlt("Rohertrag der Nichtwohnnutzung nicht angegeben (Anlage 23 BewG); nach dem gewerblichen Anteil aufgeteilt");
    k.betraege = b;
    k.garagen = m_AnzGaragen + m_AnzStellplaetze;
    k.wohnungen = m_AnzWohnungen;
    k.wohnflaeche = m_WohnflaecheGesamt;
    k.nutzflaecheNichtwohnen = m_NutzflaecheNichtwohnen;
    k.nichtwohnflaecheRaeume = m_NichtwohnflaecheRaeume;
    // The building group is read only where other use bears maintenance.
    if (k.aufteilung.nichtwohnen > 0 && Teile().GebaeudeAnzahl() > 0) k.gruppeAnlage24 = Anlage24Gruppe(Teile().ArtNachRegeln(0, true));
    const bbw2::Kosten2023 kosten = bbw2::Bewirtschaftungskosten2023(k);
    for (const std::string& fehlt : kosten.fehlend) Fehlt(fehlt);
    return kosten.kosten;
}

double ERBSNKBBW2::UnbelasteterWert2023(const PtDate& datum, const PtDate& stichtag) {
    switch (m_ArtDerBewertung) {
        case gespeichert::ArtDerBewertung::Ertragswert:
            // § 184 Abs. 3 BewG: land and building income value, at least the land
            BerechnenErtragswert2009(datum);
            return m_BodenwertGesamt + m_Berechnungswert3;
        case gespeichert::ArtDerBewertung::Sachwert:
            return BerechnenSachwert2016(datum, stichtag);
        case gespeichert::ArtDerBewertung::Vergleichswert:
            return m_VergleichsGebäudepreis + (m_bCheckVergleichswertGebaeudeOnly ? m_BodenwertGesamt : 0);
        default:
            return m_BodenwertGesamt;
    }
}

// The multiplier of Anlage 21 over the remaining term; of a perpetual right the reciprocal of the
// rate (§ 193 Abs. 4 Satz 5, § 194 Abs. 5 Satz 4, § 195 Abs. 3 Satz 5 BewG as of 2023).
double ERBSNKBBW2::Vervielfaeltiger2023(double zins, int jahre, const PtDate& stichtag) const {
    if (m_objERBSNKErbbaurecht.IstImmerwaehrend()) return zins > 0 ? 100.0 / zins : 0.0;
    return law::Vervielfaeltiger(zins, jahre, LawDate(Regeldatum(stichtag)));
}

double ERBSNKBBW2::EndeNichtEntschaedigt2023(const PtDate& stichtag, double zins, int jahre) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    // A perpetual right does not end: no building share falls to the owner, the discount factor
    // is 0 (§ 193 Abs. 5 Satz 5, § 195 Abs. 4 Satz 5 BewG as of 2023).
    if (r.IstImmerwaehrend()) {
        m_GebaeudewertanteilEnde = 0;
        return 0;
    }
    if (r.m_ErbbaurechtEndetAm.IsEmpty() || m_ArtDerBewertung == gespeichert::ArtDerBewertung::Vergleichswert) return 0;
    // The plot's value at the end less its land value, with the building's remaining life then
    // (§ 193 Abs. 5 Satz 1 and 2); the costs and rents of the valuation date.
    const int gespeichert = m_Restnutzungsdauer;
    if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Ertragswert && Teile().GebaeudeAnzahl() > 0)
        m_Restnutzungsdauer = RestnutzungsdauerAmEnde(stichtag);
    const double differenz = UnbelasteterWert2023(r.m_ErbbaurechtEndetAm, stichtag) - m_BodenwertGesamt;
    m_Restnutzungsdauer = gespeichert;
    // The share not compensated: the whole building less the compensated fraction or percent
    // (§ 193 Abs. 5, § 194 Abs. 4 BewG as of 2023).
    const double anteil = 1.0 - r.EntschaedigterAnteil();
    const double abzinsung = law::Abzinsungsfaktor(zins, jahre, LawDate(Regeldatum(stichtag)));
    m_GebaeudewertanteilEnde = abzinsung * std::max(0.0, differenz) * anteil;
    return m_GebaeudewertanteilEnde;
}

// § 193 BewG as of 2023 (and § 195 Abs. 2-4 with factor 1): with a coefficient the unencumbered
// value times it; else the building value (unencumbered value less land), the land interest less
// the fee capitalised over the remaining term, less the building share not compensated at the
// end, times the factor (1.0 when none is given). No step is rounded (§§ 193-195 round none); the
// plot value is taken in whole euros at the end.
double ERBSNKBBW2::Inhaber2023(const PtDate& stichtag, double entgelt, double koeffizient, double faktor, bool endeAbziehen) {
    const int n = m_objERBSNKErbbaurecht.CalcRestlaufzeit(stichtag);
    const double zins = m_LiegenschaftszinssatzErbbaurecht;
    m_ErbbauFaktorAngewandt = 0;
    const double ende = endeAbziehen && koeffizient == 0 ? EndeNichtEntschaedigt2023(stichtag, zins, n) : 0;
    m_UnbelasteterWert = UnbelasteterWert2023(stichtag, stichtag);
    if (koeffizient != 0) {
        m_ErbbauFaktorAngewandt = koeffizient;
        m_Berechnungswert4 = m_UnbelasteterWert;
        m_Berechnungswert5 = m_UnbelasteterWert * koeffizient;
        return m_Berechnungswert5;
    }
    const double gebaeude = m_UnbelasteterWert - m_BodenwertGesamt;
    const double verzinsung = m_BodenwertGesamt * zins / 100;
    m_VervielfaeltigerErbbaurecht = Vervielfaeltiger2023(zins, n, stichtag);
    m_BodenwertanteilErbbaurecht = m_VervielfaeltigerErbbaurecht * (verzinsung - entgelt);
    m_ErbbauFaktorAngewandt = faktor != 0 ? faktor : 1.0;
    m_Berechnungswert3 = gebaeude;
    m_Berechnungswert4 = gebaeude - ende;
    m_Berechnungswert5 = (m_Berechnungswert4 + m_BodenwertanteilErbbaurecht) * m_ErbbauFaktorAngewandt;
    return m_Berechnungswert5;
}

// § 194 BewG as of 2023 (and § 195 Abs. 5-7 with factor 1): with a coefficient the land value
// times it; else the land value discounted over the remaining term, the fee capitalised over it
// and the building share not compensated at the end, times the factor (1.0 when none is given),
// none of the steps rounded.
double ERBSNKBBW2::Eigentuemer2023(const PtDate& stichtag, double entgelt, double koeffizient, double faktor, bool endeHinzu) {
    const int n = m_objERBSNKErbbaurecht.CalcRestlaufzeit(stichtag);
    const double zins = m_LiegenschaftszinssatzErbbaurecht;
    const law::Date regeln = LawDate(Regeldatum(stichtag));
    m_ErbbauFaktorAngewandt = 0;
    m_GebaeudewertanteilEnde = 0;
    if (koeffizient != 0) {
        m_ErbbauFaktorAngewandt = koeffizient;
        m_Berechnungswert5 = m_BodenwertGesamt * koeffizient;
        return m_Berechnungswert5;
    }
    const double ende = endeHinzu ? EndeNichtEntschaedigt2023(stichtag, zins, n) : 0;
    // A perpetual right never returns the land: its discount factor is 0 (§ 194 Abs. 4 Satz 4).
    const double abzinsung = m_objERBSNKErbbaurecht.IstImmerwaehrend() ? 0.0 : law::Abzinsungsfaktor(zins, n, regeln);
    m_Berechnungswert1 = abzinsung * m_BodenwertGesamt;
    m_Berechnungswert2 = Vervielfaeltiger2023(zins, n, stichtag) * entgelt;
    m_Berechnungswert3 = m_Berechnungswert1 + m_Berechnungswert2;
    m_Berechnungswert4 = ende;
    m_ErbbauFaktorAngewandt = faktor != 0 ? faktor : 1.0;
    m_Berechnungswert5 = (m_Berechnungswert3 + ende) * m_ErbbauFaktorAngewandt;
    return m_Berechnungswert5;
}

double ERBSNKBBW2::BerechnenErbbaurecht2023(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    return Inhaber2023(stichtag, r.m_Erbbauzins, r.m_Erbbaurechtskoeffizient, r.m_Erbbaurechtsfaktor, true);
}

double ERBSNKBBW2::BerechnenErbbaugrundstueck2023(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    return Eigentuemer2023(stichtag, r.m_Erbbauzins, r.m_Erbbaugrundstueckskoeffizient, r.m_Erbbaugrundstuecksfaktor, true);
}

// § 195 Abs. 4 letzter Satz: a user bound to remove the building leaves no building share.
double ERBSNKBBW2::BerechnenFremderGrund2023(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    return Inhaber2023(stichtag, r.m_Nutzungsentgelt, 0, 0, r.m_Beseitigungspflicht != gespeichert::JaNein::Ja);
}

double ERBSNKBBW2::BerechnenFremdesGebaeude2023(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    return Eigentuemer2023(stichtag, r.m_Nutzungsentgelt, 0, 0, r.m_Beseitigungspflicht != gespeichert::JaNein::Ja);
}
