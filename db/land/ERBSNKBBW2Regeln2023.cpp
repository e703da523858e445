// The valuation of built plots for valuation dates from 2023 (§ 265 Abs. 14 BewG) and the changes
// from 2025 (§ 265 Abs. 16): the fallback rates of § 188 Abs. 2 and § 193 Abs. 4, the management
// costs of Anlage 23 as indexed amounts (§ 187), the check of the valuation board's reference date
// (§ 177 Abs. 2), and the heritable building right, the encumbered plot and the building on
// foreign land with the board's coefficients and factors (§§ 193-195): the record's reading and
// storing around their stages in ERBSNKBBW2Rechte.cpp. The income and asset
// value read these from ERBSNKBBW2Verfahren.cpp; the building's age reduction is its own.
#include <algorithm>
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
    const law::Zinsart art = Zinsart2023(GrundstuecksartZahl(), GewerbeanteilAngewandt());
    const law::TableValue erbbau = law::Erbbauzinssatz(art, LawDate(m_Regelstichtag));
    const law::TableValue liegenschaft = law::Liegenschaftszinssatz(art, LawDate(m_Regelstichtag));
    m_LiegenschaftszinssatzErbbaurecht = erbbau.value;
    m_Liegenschaftszinssatz = liegenschaft.found ? liegenschaft.value : erbbau.value;
    if (!erbbau.found) Fehlt(erbbau.missing);
    if (m_objERBSNKErbbaurecht.m_LiegenschaftsZinssatzManuell != 0)
        m_LiegenschaftszinssatzErbbaurecht = m_objERBSNKErbbaurecht.m_LiegenschaftsZinssatzManuell;
    if (m_BodenwertzinssatzManuell != 0) {
        m_Liegenschaftszinssatz = m_BodenwertzinssatzManuell;
    } else if (!liegenschaft.found && ArtZahl() == gespeichert::ArtDesGrundstuecks::Bebaut &&
               BewertungZahl() == gespeichert::ArtDerBewertung::Ertragswert) {
        Fehlt(liegenschaft.missing + "; der Zinssatz nach § 193 Abs. 4 BewG wurde angesetzt");
    }
}

// § 177 Abs. 2 BewG: the valuation board's data count when their reference date is recent
// enough; what the check finds is named in the result.
void ERBSNKBBW2::GutachterdatenPruefen(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    bbw2::GutachterdatenEingabe e;
    e.bezug = LawDate(m_GutachterDatenStichtag);
    e.stichtag = LawDate(stichtag);
    e.bodenwertzins = m_BodenwertzinssatzManuell;
    e.sachwertfaktor = m_Sachwertfaktor;
    e.regionalfaktor = m_Regionalfaktor;
    e.liegenschaftszinsErbbaurecht = r.m_LiegenschaftsZinssatzManuell;
    e.erbbaurechtskoeffizient = r.m_Erbbaurechtskoeffizient;
    e.erbbaurechtsfaktor = r.m_Erbbaurechtsfaktor;
    e.erbbaugrundstueckskoeffizient = r.m_Erbbaugrundstueckskoeffizient;
    e.erbbaugrundstuecksfaktor = r.m_Erbbaugrundstuecksfaktor;
    for (const std::string& fehlt : bbw2::GutachterdatenPruefen(e)) Fehlt(fehlt);
}

// Anlage 23 as of 2023 (§ 187 Abs. 2 and 3 BewG): for housing the indexed administration per
// dwelling and per garage or parking space, the indexed maintenance per square metre of living
// area and per garage, and 2 % loss of rent; for other use 3 % administration, the maintenance
// per square metre of usable area at the share of its building group, and 4 % loss of rent. The
// rent and area of other use are those of the page "Werte" or of the rooms marked not for housing;
// on a mixed-use plot whose rooms do not all say their use and without either, the commercial
// share of the floor area stands for it (and the result says so). The indexed amounts come rounded as the table prescribes; their total is
// not rounded.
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
    // The rent of other use as the page and the rooms give it, one figure (NutzungSchritt).
    a.nichtwohnenEingegeben = m_Nichtwohnnutzung.miete;
    a.nichtwohnenBekannt = m_Nichtwohnnutzung.mieteBekannt;
    a.gewerbeanteil = GewerbeanteilAngewandt();
    a.gemischtGenutzt = GrundstuecksartZahl() == G::GemischtGenutzt;
    a.geschaeftsgrundstueck =
        GrundstuecksartZahl() > G::GemischtGenutzt && Zinsart2023(GrundstuecksartZahl(), 0) == law::Zinsart::Geschaeftsgrundstueck;
    bbw2::Kosten2023Eingabe k;
    k.aufteilung = bbw2::RohertragAufteilen2023(a);
    if (k.aufteilung.nachGewerbeanteil)
        Fehlt("Rohertrag der Nichtwohnnutzung nicht angegeben (Anlage 23 BewG); nach dem gewerblichen Anteil aufgeteilt");
    k.betraege = b;
    k.garagen = m_AnzGaragen + m_AnzStellplaetze;
    k.wohnungen = m_AnzWohnungen;
    k.wohnflaeche = m_WohnflaecheGesamt;
    k.nutzflaecheNichtwohnen = m_Nichtwohnnutzung.flaeche;
    // The building group is read only where other use bears maintenance.
    if (k.aufteilung.nichtwohnen > 0 && Teile().GebaeudeAnzahl() > 0) k.gruppeAnlage24 = Anlage24Gruppe(Teile().ArtNachRegeln(0, true));
    const bbw2::Kosten2023 kosten = bbw2::Bewirtschaftungskosten2023(k);
    for (const std::string& fehlt : kosten.fehlend) Fehlt(fehlt);
    return kosten.kosten;
}

double ERBSNKBBW2::UnbelasteterWert2023(const PtDate& datum, const PtDate& stichtag) {
    switch (BewertungZahl()) {
        case gespeichert::ArtDerBewertung::Ertragswert:
            // § 184 Abs. 3 BewG: land and building income value, at least the land
            BerechnenErtragswert2009(datum);
            return m_BodenwertGesamt + m_Berechnungswert3;
        case gespeichert::ArtDerBewertung::Sachwert:
            return BerechnenSachwert2016(datum, stichtag);
        case gespeichert::ArtDerBewertung::Vergleichswert:
            return m_VergleichsGebäudepreis + (antwort::Ja<&ERBSNKBBW2::m_bCheckVergleichswertGebaeudeOnly>(*this) ? m_BodenwertGesamt : 0);
        default:
            return m_BodenwertGesamt;
    }
}

// What the rights from 2023 read of the plot: the land value, the rate of § 193 Abs. 4 (or the
// board's), the remaining term, the rules of the valuation date and, where the case asks the
// building share at the end (`ende`, and no coefficient), the value then.
bbw2::Recht2023Eingabe ERBSNKBBW2::Recht2023Lesen(const PtDate& stichtag, double entgelt, double koeffizient, double faktor, bool ende) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    bbw2::Recht2023Eingabe e;
    e.bodenwert = m_BodenwertGesamt;
    e.zinsProzent = m_LiegenschaftszinssatzErbbaurecht;
    e.entgelt = entgelt;
    e.koeffizient = koeffizient;
    e.faktor = faktor;
    e.restlaufzeit = r.CalcRestlaufzeit(stichtag);
    e.immerwaehrend = Immerwaehrend(koeffizient == 0);
    e.regeln = LawDate(Regeldatum(stichtag));
    e.entschaedigterAnteil = r.EntschaedigterAnteil();
    e.endeAnsetzen = ende && koeffizient == 0;
    if (e.endeAnsetzen) EndeLesen2023(stichtag, e);
    EntschaedigungBenennen(e.endeBewertet);
    return e;
}

// The plot's value as if unencumbered at the end of the right or use, with the building's
// remaining life then (§ 193 Abs. 5 Satz 1 and 2, § 195 Abs. 4 BewG as of 2023), the costs and
// rents of the valuation date; only where the end is known and the method is not comparison. A
// perpetual right does not end.
void ERBSNKBBW2::EndeLesen2023(const PtDate& stichtag, bbw2::Recht2023Eingabe& e) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    if (e.immerwaehrend || r.m_ErbbaurechtEndetAm.IsEmpty() || BewertungZahl() == gespeichert::ArtDerBewertung::Vergleichswert) return;
    const int gespeichert = m_Restnutzungsdauer;
    if (BewertungZahl() == gespeichert::ArtDerBewertung::Ertragswert && Teile().GebaeudeAnzahl() > 0)
        m_Restnutzungsdauer = RestnutzungsdauerAmEnde(stichtag);
    e.endeBewertet = true;
    e.unbelastetEnde = UnbelasteterWert2023(r.m_ErbbaurechtEndetAm, stichtag);
    m_Restnutzungsdauer = gespeichert;
}

// § 193 BewG as of 2023 (and § 195 Abs. 2-4 with factor 1): the building share at the end is
// asked only without a coefficient; the unencumbered value at the valuation date follows it.
double ERBSNKBBW2::Inhaber2023(const PtDate& stichtag, double entgelt, double koeffizient, double faktor, bool endeAbziehen) {
    bbw2::Recht2023Eingabe e = Recht2023Lesen(stichtag, entgelt, koeffizient, faktor, endeAbziehen);
    e.unbelastet = UnbelasteterWert2023(stichtag, stichtag);
    const bbw2::RechtErgebnis x = bbw2::Inhaber2023(e);
    m_Ergebnis.recht = x;
    m_ErbbauFaktorAngewandt = x.faktor;
    m_UnbelasteterWert = x.unbelastet;
    if (x.endeBestimmt) m_GebaeudewertanteilEnde = x.gebaeudewertanteilEnde;
    if (x.nachKoeffizient) {
        m_Berechnungswert4 = x.unbelastet;
    } else {
        m_VervielfaeltigerErbbaurecht = x.vervielfaeltiger;
        m_BodenwertanteilErbbaurecht = x.bodenwertanteil;
        m_Berechnungswert3 = x.gebaeudewert;
        m_Berechnungswert4 = x.gebaeudewertNachEnde;
    }
    m_Berechnungswert5 = x.wert;
    return x.wert;
}

// § 194 BewG as of 2023 (and § 195 Abs. 5-7 with factor 1).
double ERBSNKBBW2::Eigentuemer2023(const PtDate& stichtag, double entgelt, double koeffizient, double faktor, bool endeHinzu) {
    const bbw2::RechtErgebnis x = bbw2::Eigentuemer2023(Recht2023Lesen(stichtag, entgelt, koeffizient, faktor, endeHinzu));
    m_Ergebnis.recht = x;
    m_ErbbauFaktorAngewandt = x.faktor;
    m_GebaeudewertanteilEnde = x.gebaeudewertanteilEnde;
    if (!x.nachKoeffizient) {
        m_Berechnungswert1 = x.abgezinsterBoden;
        m_Berechnungswert2 = x.kapitalisiertesEntgelt;
        m_Berechnungswert3 = x.summe;
        m_Berechnungswert4 = x.gebaeudewertanteilEnde;
    }
    m_Berechnungswert5 = x.wert;
    return x.wert;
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
    return Inhaber2023(stichtag, r.m_Nutzungsentgelt, 0, 0, !Beseitigungspflicht(!r.IstImmerwaehrend()));
}

double ERBSNKBBW2::BerechnenFremdesGebaeude2023(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    return Eigentuemer2023(stichtag, r.m_Nutzungsentgelt, 0, 0, !Beseitigungspflicht(!r.IstImmerwaehrend()));
}
