// Plot valuation dispatcher: completion, capitalisation rates, buildings with the rent-weighted
// remaining useful life, land parts, the farm-dwelling limit, the method by kind of plot and by
// the law of the valuation date, the plot value rounded by law period, and the value handed to
// the estate item.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW2Bewertung.h"
#include "ERBSNKBBW2Stufen.h"
#include "ERBSNKGebaeudeTabellen.h"
#include "ERBSNKGrundstueck.h"
#include "ERBSNKRunden.h"
#include "GespeicherteCodes.h"
#include "law/BuildingTables.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"
#include "law/Zinssaetze.h"

namespace bbw2 {

double Vervielfaeltiger(double zinsProzent, int jahre) {
    if (jahre <= 0) return 0;
    const double q = 1 + zinsProzent / 100;
    if (q == 1) return jahre;
    const double qn = std::pow(q, jahre);
    return TRunden2((qn - 1) / (qn * (q - 1)));
}

double Abzinsungsfaktor(double zinsProzent, int jahre) {
    if (jahre <= 0) return 1;
    return TRunden4(1 / std::pow(1 + zinsProzent / 100, jahre));
}

int Gesamtnutzungsdauer2009(int art) { return GesamtnutzungsdauerTabelle2009(art); }

int Gesamtnutzungsdauer2016(int art) {
    const law::TableValue v = law::Gesamtnutzungsdauer(2016, art);
    return v.found ? static_cast<int>(v.value) : 0;
}

law::Zinsart Zinsart2009(int grundstuecksart, double gewerbeanteil) {
    namespace G = gespeichert::Grundstuecksart;
    switch (grundstuecksart) {
        case G::EinUndZweifamilienhaus:
        case G::WieEinfamilienhaus8:
        case G::WieEinfamilienhaus9:
        case G::WieEinfamilienhaus16:
        case G::WieEinfamilienhaus17:
            return law::Zinsart::EinUndZweifamilienhaus;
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

bool BrauchtGrundstuecksart(int artDesGrundstuecks, int artDerBewertung, int sonstigeAngaben, bool zinsEingegeben, bool kostenEingegeben,
                            bool erbbauzinsEingegeben) {
    namespace G = gespeichert;
    if (artDesGrundstuecks == G::ArtDesGrundstuecks::Bebaut)
        return (artDerBewertung == G::ArtDerBewertung::Ertragswert || artDerBewertung == G::ArtDerBewertung::OhneVervielfaeltiger) &&
               !(zinsEingegeben && kostenEingegeben);
    if (artDesGrundstuecks == G::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund)
        return !erbbauzinsEingegeben &&
               (sonstigeAngaben == G::SonstigeAngaben::Erbbaurecht || sonstigeAngaben == G::SonstigeAngaben::ErbbaurechtBelastet ||
                sonstigeAngaben == G::SonstigeAngaben::GebaeudeAufFremdemGrund ||
                sonstigeAngaben == G::SonstigeAngaben::FremdesGebaeudeBelastet);
    return false;
}

}  // namespace bbw2

int ERBSNKBBW2::MatchVersion2016() {
    if (m_Version.IsEmpty()) return -1;
    static const int kReferenz[4] = {3, 11, 0, 0};
    std::string rest = m_Version.StrGet();
    if (rest.find('.') == std::string::npos) return 0;
    for (int i = 0; i < 4; ++i) {
        const int zahl = std::atoi(rest.c_str());  // the leading number of the text
        if (zahl < kReferenz[i]) return -1;
        if (zahl > kReferenz[i]) return 1;
        const size_t punkt = rest.find('.');
        if (punkt == std::string::npos) return 0;
        rest = rest.substr(punkt + 1);
        if (rest.find('.') == std::string::npos) return 0;  // the number after the last dot is not compared
    }
    return 0;
}

namespace {
constexpr char kRechtFallFehlt[] =
    "Fehlende Angabe: Erbbaurecht / Gebäude auf fremdem Grund und Boden (Anlage Grundstückswert, Seite \"Art und Verfahren\"): "
    "nicht gewählt, ob das Erbbaurecht, das belastete Grundstück, das Gebäude auf fremdem Grund und Boden oder das damit "
    "belastete Grundstück zu bewerten ist; kein Wert ermittelt, der Grundstückswert ist vorläufig.";
constexpr char kGrundstuecksartFehlt[] =
    "Grundstücksart (§ 181 BewG) nicht angegeben: Liegenschaftszinssatz und Bewirtschaftungskosten hängen von ihr ab, "
    "kein Grundstückswert ermittelt; bitte in der Anlage Grundstückswert auf der Seite \"Art und Verfahren\" wählen";

std::string FormularText(bool regeln2016) {
    return regeln2016 ? "Gebäudeangaben im Formular der Bewertungsregeln bis 2015 erfasst, Bewertungsstichtag nach dem 31.12.2015: "
                        "bewertet nach den Regeln ab 2016 (§ 205 Abs. 10 BewG)"
                      : "Gebäudeangaben im Formular der Bewertungsregeln ab 2016 erfasst, Bewertungsstichtag vor dem 01.01.2016: "
                        "bewertet nach den Regeln bis 2015 (§ 205 Abs. 10 BewG)";
}
// The type was taken over by meaning; the standard features of the two forms are not the same
// scale, so an asset value rests on them.
std::string FormularHinweis(bool regeln2016) {
    return FormularText(regeln2016) + "; die Gebäudeart wurde übertragen, die Ausstattung bitte nach diesen Regeln prüfen";
}
// A type the other list has no counterpart for: valued by its stored number, which there means
// another kind of building.
std::string OhneEntsprechungHinweis(bool regeln2016, const std::string& art) {
    return FormularText(regeln2016) + "; die Gebäudeart \"" + art + "\" hat in der Liste der Gebäudearten " +
           (regeln2016 ? "ab 2016" : "bis 2015") +
           " keine eindeutige Entsprechung und wurde nicht übertragen; Gebäudeart und "
           "Ausstattung bitte nach diesen Regeln prüfen";
}
}  // namespace

double ERBSNKBBW2::AnteilAltesRecht(law::Groesse g) {
    const law::TableValue v = law::Gesetzesanteil(g, law::Date{}, law::LeeresDatum::AltesRecht);
    if (!v.found) Fehlt(v.missing);
    return v.value;
}

// The land share of a built-up plot at 70 % of the standard land value in place of the 80 % the
// land parts carry (older law, special cases, § 147 Abs. 2 Satz 1 BewG a.F.): (value -
// hand-entered parts) / 0.8 x 0.7 + those.
void ERBSNKBBW2::Umrechnen70Prozent(double manuell) {
    const double anteil = AnteilAltesRecht(law::Groesse::BewGBodenwertAnteil);
    const double sonderfall = AnteilAltesRecht(law::Groesse::BewGBodenwertAnteilSonderfall);
    m_BodenwertGesamt = (m_BodenwertGesamt - manuell) / anteil * sonderfall + manuell;
    m_Berechnungswert2 = m_BodenwertGesamt;
}

// 3. Buildings, each under its own law version; the standing buildings of the 2009 law add their
// areas and rents and weight the remaining useful life. `ohneMiete` is the first standing
// building without any rent, -1 for none.
bbw2::GebaeudeSumme ERBSNKBBW2::GebaeudeSchritt(const PtDate& stichtag, const bbw2::Recht& recht, int& ohneMiete) {
    ERBSNKBBW2Teile& teile = Teile();
    bbw2::GebaeudeSumme summe;
    ohneMiete = -1;
    for (int i = 0, n = teile.GebaeudeAnzahl(); i < n; ++i) {
        teile.GebaeudeBerechnen(i, stichtag, recht.periode);
        if (!recht.r2009 || NochImBau(i, stichtag)) continue;
        bbw2::GebaeudeZeile g;
        g.jahresmiete = teile.GetAvgJahresmiete2007(i);
        if (g.jahresmiete == 0 && ohneMiete < 0) ohneMiete = i;
        g.restnutzungsdauer = recht.regeln2016 ? teile.GetRestnutzungsdauer2016(i, stichtag) : teile.GetRestnutzungsdauer2009(i, stichtag);
        g.wohnflaeche = teile.WohnFlaecheGesamt(i);
        g.nichtwohnflaeche = teile.NichtwohnFlaeche(i);
        g.nichtwohnmiete = teile.NichtwohnJahresmiete(i);
        g.nutzungAngegeben = teile.NutzungAngegeben(i);
        g.ohneAngabeFlaeche = teile.OhneNutzungsangabeFlaeche(i);
        g.ohneAngabe = teile.RaeumeOhneNutzungsangabe(i);
        summe.Hinzu(g);
    }
    return summe;
}

// 5. Capitalisation rates (§ 188 Abs. 2, § 193 Abs. 4 BewG) by the kind of plot and, for mixed
// use, the commercial share of the rooms' areas; the older law has none. The rates the
// valuation board published, entered, replace them (from 2023 the rules read them themselves).
void ERBSNKBBW2::ZinssaetzeSchritt(const PtDate& stichtag, const bbw2::Recht& recht) {
    m_Liegenschaftszinssatz = m_LiegenschaftszinssatzErbbaurecht = 0;
    m_GewerbeanteilAngewandt = m_Gewerbeanteil;
    m_GewerbeanteilHerkunft.clear();
    if (recht.r2009) GewerbeanteilAusRaeumen();
    if (recht.regeln2023) {
        Zinssaetze2023();
        return;
    }
    // A rate entered for a date of the older law is no figure of its value.
    if (!recht.r2009) return;
    Zinssaetze2009(stichtag);
    const bbw2::Zinssaetze z =
        bbw2::MitEingegebenenZinssaetzen({m_Liegenschaftszinssatz, m_LiegenschaftszinssatzErbbaurecht}, m_BodenwertzinssatzManuell,
                                         m_objERBSNKErbbaurecht.m_LiegenschaftsZinssatzManuell);
    m_Liegenschaftszinssatz = z.liegenschaft;
    m_LiegenschaftszinssatzErbbaurecht = z.erbbaurecht;
}

// 6. Land parts, each valued by itself.
bbw2::BodenSumme ERBSNKBBW2::BodenSchritt(const PtDate& stichtag) {
    ERBSNKBBW2Teile& teile = Teile();
    bbw2::BodenSumme summe;
    for (int i = 0, n = teile.GrundstueckAnzahl(); i < n; ++i) {
        teile.GrundstueckBerechnen(i, stichtag);
        summe.Hinzu({teile.Bodenwert(i), teile.BodenwertVonHand(i), teile.Grundstuecksflaeche(i), teile.BodenwertUngerundet(i)});
    }
    return summe;
}

bbw2::VerfahrenEingabe ERBSNKBBW2::VerfahrenEingabeLesen(const bbw2::Recht& recht) const {
    bbw2::VerfahrenEingabe e;
    e.artDesGrundstuecks = ArtZahl();
    e.artDerBewertung = BewertungZahl();
    e.sonstigeAngaben = SonstigeZahl();
    e.recht = recht;
    // The kind of plot (§ 181 BewG) chooses the rates of the income method and of the heritable
    // building right.
    e.ohneGrundstuecksart =
        recht.r2009 && GrundstuecksartZahl() == gespeichert::Grundstuecksart::NichtGesetzt &&
        bbw2::BrauchtGrundstuecksart(ArtZahl(), BewertungZahl(), SonstigeZahl(), m_BodenwertzinssatzManuell != 0,
                                     m_Bewirtschaftungskosten != 0, m_objERBSNKErbbaurecht.m_LiegenschaftsZinssatzManuell != 0);
    return e;
}

// 8. The method chosen; the value it adds to the plot value found. Some methods set the
// working figures of the sheet themselves.
double ERBSNKBBW2::VerfahrenRechnen(bbw2::Verfahren v, const PtDate& stichtag) {
    using V = bbw2::Verfahren;
    double bw = m_BodenwertGesamt;
    switch (v) {
        case V::Keins:
            return 0;
        case V::Unbebaut:
            return m_BodenwertGesamt;
        case V::Ertragswert2009:
            BerechnenErtragswert2009(stichtag);
            m_GrundstueckswertCalc += m_BodenwertGesamt;
            return m_Berechnungswert3;
        case V::ErtragswertAlt:
            // § 146 Abs. 6 BewG a.F.: never below the land value.
            BerechnenErtragswert(stichtag);
            m_Berechnungswert3 = m_Ergebnis.ertragswertAlt.mindestens;
            return m_Berechnungswert3;
        case V::Sonderfall:
            return BerechnenSonderfall();
        case V::Mischverfahren:
            return BerechnenMischverfahren(bw, stichtag);
        case V::Vergleichswert:
            return BerechnenVergleichswert2009(stichtag);
        case V::Sachwert2016:
            return BerechnenSachwert2016(stichtag);
        case V::Sachwert2009:
            return BerechnenSachwert2009(stichtag, stichtag);
        case V::InBebauung2009:
            return BerechnenInBebauung2009(stichtag);
        case V::InBebauungAlt:
            return BerechnenInBebauung(bw, stichtag);
        default:
            return RechtRechnen(v, stichtag);
    }
}

// The heritable building right, the building on foreign land and the plots they burden.
double ERBSNKBBW2::RechtRechnen(bbw2::Verfahren v, const PtDate& stichtag) {
    using V = bbw2::Verfahren;
    double bw = m_BodenwertGesamt;
    switch (v) {
        case V::Erbbaurecht2023:
            return BerechnenErbbaurecht2023(stichtag);
        case V::Erbbaurecht2009:
            return BerechnenErbbaurecht2009(stichtag);
        case V::Erbbaurecht2007:
            return BerechnenErbbaurecht2007(stichtag);
        case V::ErbbaurechtAlt:
            return BerechnenErbbaurecht(bw, stichtag);
        case V::FremderGrund2023:
            return BerechnenFremderGrund2023(stichtag);
        case V::FremderGrund2009:
            return BerechnenFremderGrund2009(stichtag);
        case V::Erbbaugrundstueck2023:
            return BerechnenErbbaugrundstueck2023(stichtag);
        case V::FremdesGebaeude2023:
            return BerechnenFremdesGebaeude2023(stichtag);
        case V::ErbbaurechtBelastet2009:
            return BerechnenErbbaurechtBelastet2009(stichtag);
        case V::FremdesGebaeude2009:
            return BerechnenFremdesGebaeude2009(stichtag);
        case V::ErbbaurechtBelastet2007:
            return BerechnenErbbaurechtBelastet2007(bw, stichtag);
        case V::ErbbaurechtBelastetAlt:
            return BerechnenErbbaurechtBelastet();
        default:
            return 0;
    }
}

// Building data entered in the form of the other rules: the types and features are numbered by
// that form's tables, not by those of the rules the date calls for. The type numbers are read
// through the mapping by meaning between the two lists; a type without a counterpart, or an asset
// value that rests on the features of the other form, leaves the value provisional.
void ERBSNKBBW2::AndereErfassungBenennen(bool regeln2016) {
    ERBSNKBBW2Teile& teile = Teile();
    if (teile.GebaeudeAnzahl() <= 0 || (ErfassungsListe() == 2016) == regeln2016 || !m_FehlenderTabellenwert.empty()) return;
    for (int i = 0; i < teile.GebaeudeAnzahl() && m_FehlenderTabellenwert.empty(); ++i)
        if (!teile.ArtZugeordnet(i, regeln2016)) m_FehlenderTabellenwert = OhneEntsprechungHinweis(regeln2016, teile.ArtBezeichnung(i));
    if (m_FehlenderTabellenwert.empty() && BewertungZahl() == gespeichert::ArtDerBewertung::Sachwert)
        m_FehlenderTabellenwert = FormularHinweis(regeln2016);
}

// What the value found rests on that the user must still check or enter: buildings under
// construction, buildings without rent, building data entered in the form of the other rules,
// the valuation board's data and the law after the last one the program knows.
void ERBSNKBBW2::HinweiseSchritt(const PtDate& stichtag, const bbw2::Recht& recht, int ohneMiete) {
    namespace A = gespeichert::ArtDesGrundstuecks;
    namespace B = gespeichert::ArtDerBewertung;
    const bool ertragOderSach = BewertungZahl() == B::Ertragswert || BewertungZahl() == B::Sachwert;
    if (recht.r2009 && ArtZahl() == A::Bebaut && ertragOderSach) ImBauBenennen(stichtag);
    // A gross rent entered on the page may be that building's.
    if (ohneMiete >= 0 && m_RohertragNichtwohnen <= 0) MieteBenennen(ohneMiete);

    if (recht.r2009 && (ArtZahl() == A::Bebaut || ArtZahl() == A::ErbbaurechtOderFremderGrund) && ertragOderSach)
        AndereErfassungBenennen(recht.regeln2016);

    // From 2023 the valuation board's data count when their reference date is recent enough.
    if (recht.regeln2023) GutachterdatenPruefen(stichtag);
    // After the last law the program knows, a later change may alter any figure, also where no
    // dated table was used: the value is then provisional.
    if (m_FehlenderTabellenwert.empty()) m_FehlenderTabellenwert = law::RechtsstandHinweis(LawDate(stichtag));
    // Last, beside every gap noted before: what the page and the rooms say of the other use.
    NutzungBenennen(recht);
}

// The result of the whole valuation: the stage figures and the steps of the method applied. A
// method's steps computed on the way by another one (the building of a right, also at the end of
// the right) are not the plot's: only those of the method chosen are kept.
void ERBSNKBBW2::ErgebnisFesthalten(bbw2::Verfahren v) {
    using V = bbw2::Verfahren;
    const bbw2::Ergebnis schritte = m_Ergebnis;
    bbw2::Ergebnis& e = m_Ergebnis;
    e = {};
    e.verfahren = v;
    e.fertigstellungsgrad = m_Fertigstellungsgrad;
    e.grundstuecksflaeche = m_GrundstuecksflaecheGesamt;
    e.bodenwert = m_BodenwertGesamt;
    e.restnutzungsdauer = m_Restnutzungsdauer;
    e.liegenschaftszins = m_Liegenschaftszinssatz;
    e.gewerbeanteil = m_GewerbeanteilAngewandt;
    e.gewerbeanteilHerkunft = m_GewerbeanteilHerkunft;
    if (v == V::Ertragswert2009)
        e.ertragswert = schritte.ertragswert;
    else if (v == V::ErtragswertAlt)
        e.ertragswertAlt = schritte.ertragswertAlt;
    else if (v == V::Sachwert2009 || v == V::Sachwert2016)
        e.sachwert = schritte.sachwert;
    else if (v == V::Vergleichswert)
        e.vergleichswert = schritte.vergleichswert;
    else if (v == V::InBebauung2009)
        e.inBebauung2009 = schritte.inBebauung2009;
    else if (v == V::InBebauungAlt)
        e.inBebauungAlt = schritte.inBebauungAlt;
    else if (v == V::Sonderfall)
        e.sonderfall = schritte.sonderfall;
    else if (v == V::Mischverfahren)
        e.mischverfahren = schritte.mischverfahren;
    // Only the rights' stages find these steps; no other method takes them on the way.
    e.recht = schritte.recht;
    e.berechnet = m_GrundstueckswertCalc;
    e.manuell = m_GrundstueckswertManuell;
    e.grundstueckswert = m_Grundstueckswert;
}

bbw2::GegenstandEingabe ERBSNKBBW2::GegenstandEingabeLesen() const {
    bbw2::GegenstandEingabe e;
    e.grundstueckswert = m_Grundstueckswert;
    e.berechnet = m_GrundstueckswertCalc;
    e.manuell = m_GrundstueckswertManuell;
    e.gemeinerWertNachgewiesen = antwort::Ja<&ERBSNKBBW2::m_GemeinerWert>(*this);
    e.verkehrswert = m_Verkehrswert;
    e.plot = {m_Zaehler, m_Nenner, 0};
    if (const ERBSNKBBW1* head = m_pobjERBSNKBBW1) {
        e.mitKopf = true;
        e.kopf = {head->m_Zaehler, head->m_Nenner, head->m_AnteilProzent};
    }
    return e;
}

unsigned short ERBSNKBBW2::Berechnen(PtDate& stichtag) {
    // The law of the valuation date: 2009 law, 2007 law or older, the empty date the newest. It
    // decides the building rules too (§ 205 Abs. 10 BewG); the form version the plot was stored
    // with only says in which tables its building data were entered.
    const bbw2::Recht recht = bbw2::RechtFuer(law::PeriodeAm(stichtag, law::LeeresDatum::NeuesRecht));
    m_bRegelstichtag = true;
    m_Regelstichtag = stichtag;
    m_FehlenderTabellenwert.clear();
    m_OffeneFragen.clear();
    m_UngueltigeGebaeudeangabe.clear();
    m_Lesefehler = benvar::Status::Ok();
    m_Ergebnis = {};
    // The rights' working figures belong to this run alone: a step the case does not take (the
    // building share at the end under a coefficient or a removal duty, the multiplier under a
    // coefficient) stays 0 rather than showing an earlier run's figure.
    m_GebaeudewertanteilEnde = m_VervielfaeltigerErbbaurecht = m_BodenwertanteilErbbaurecht = 0;
    m_UnbelasteterWert = m_ErbbauFaktorAngewandt = 0;

    // 1. Degree of completion.
    m_Fertigstellungsgrad = bbw2::Fertigstellungsgrad(m_HerstellkostenBSP, m_HerstellkostenFertig);

    // 2.-4. Buildings with their areas and rents, and the rent-weighted remaining useful life.
    int ohneMiete = -1;
    const bbw2::GebaeudeSumme gebaeude = GebaeudeSchritt(stichtag, recht, ohneMiete);
    m_WohnflaecheGesamt = gebaeude.wohnflaeche;
    m_NichtwohnflaecheRaeume = gebaeude.nichtwohnflaeche;
    m_NichtwohnmieteRaeume = gebaeude.nichtwohnmiete;
    m_JahresmieteGesamt = gebaeude.jahresmiete;
    m_Restnutzungsdauer = gebaeude.Restnutzungsdauer();
    m_Nichtwohnnutzung = {};
    if (recht.r2009) NutzungSchritt(gebaeude);
    if (recht.r2009) m_Ansatz = 0;

    // 5. Capitalisation rates.
    ZinssaetzeSchritt(stichtag, recht);

    // 6. and 7. Land, with the farm-dwelling limit.
    m_Grundstueckswert = m_GrundstueckswertCalc = 0;
    m_BebauteFlaecheGesamt = 0;
    const bbw2::BodenSumme boden = BodenSchritt(stichtag);
    m_GrundstuecksflaecheGesamt = boden.flaeche;
    m_BodenrichtwertMax = boden.richtwertMax;
    m_BodenwertGesamt = bbw2::BodenwertWohnteilLuF(boden.bodenwert, boden.flaeche, m_FlaecheWohnteilLuF);

    // 8. Method by kind of plot and law period.
    const bbw2::VerfahrenEingabe verfahren = VerfahrenEingabeLesen(recht);
    if (verfahren.ohneGrundstuecksart) m_FehlenderTabellenwert = kGrundstuecksartFehlt;  // the land value stays shown
    // A right or a building on foreign land whose case is not chosen has no method: no value, named.
    if (wahl::Ist(m_ArtDesGrundstuecks, gespeichert::Grundstuecksfall::ErbbaurechtOderFremderGrund) &&
        wahl::Ist(m_SonstigeAngaben, gespeichert::SonstigeAngaben::Offen))
        EinmalAnfuegen(kRechtFallFehlt);
    if (bbw2::BodenwertZu70Prozent(verfahren)) Umrechnen70Prozent(boden.manuell);
    const bbw2::Verfahren gewaehlt = bbw2::VerfahrenWaehlen(verfahren);
    const double j = VerfahrenRechnen(gewaehlt, stichtag);
    m_GrundstueckswertCalc = Endlich(m_GrundstueckswertCalc + j);
    BezugsfertigkeitBenennen(gewaehlt);
    HinweiseSchritt(stichtag, recht, ohneMiete);
    GemeinerWertBenennen();
    for (const std::string& frage : m_OffeneFragen) Anfuegen(frage);

    // 9. Plot value, rounded down by law period.
    m_Grundstueckswert = bbw2::Grundstueckswert(m_GrundstueckswertCalc, m_GrundstueckswertManuell, recht);
    ErgebnisFesthalten(gewaehlt);

    // 10. Estate item; not from a value that lacks a part which could not be read.
    if (m_Lesefehler.ok()) WertInVermoegensgegenstand();
    m_bRegelstichtag = false;
    return 1;
}

// § 188 Abs. 2 and § 193 Abs. 4 BewG as of the ErbStRG (valuation dates 2009 to 2022), from the
// law data. A kind § 188 does not name (houses, other built-up plots) takes its rate of § 193.
void ERBSNKBBW2::Zinssaetze2009(const PtDate& stichtag) {
    const law::Zinsart art = bbw2::Zinsart2009(GrundstuecksartZahl(), GewerbeanteilAngewandt());
    const law::TableValue erbbau = law::Erbbauzinssatz(art, LawDate(stichtag));
    const law::TableValue liegenschaft = law::Liegenschaftszinssatz(art, LawDate(stichtag));
    m_LiegenschaftszinssatzErbbaurecht = erbbau.value;
    m_Liegenschaftszinssatz = liegenschaft.found ? liegenschaft.value : erbbau.value;
    if (!erbbau.found) Fehlt(erbbau.missing);
}

namespace {
std::string GewerbeZahl(double v, int stellen) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", stellen, v);
    std::string s = text;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}
}  // namespace

// § 188 Abs. 2 and § 193 Abs. 4 BewG (and Anlage 23 by its columns) take the commercial share
// "berechnet nach der Wohn- und Nutzfläche", in every text from 2009 to 2026: the usable area of
// other use over the living and usable area of all rooms. The area of other use is the one of the
// page "Werte" or that of the rooms not for housing (NutzungSchritt); it is read once one of them
// says so; rooms stored before the choice existed, or none, leave the share stored with the plot.
// A mixed-use plot is one that serves neither housing nor other use to more than 80 % (§ 181
// Abs. 3, 6 and 7): areas beyond those limits contradict the kind, whose rates the value then
// rests on, so the value is provisional. Rooms that do not say their use are named in their
// place (NutzungBenennen); the share then lacks them and is not held against the kind.
void ERBSNKBBW2::GewerbeanteilAusRaeumen() {
    if (GrundstuecksartZahl() != gespeichert::Grundstuecksart::GemischtGenutzt) return;
    const bbw2::Nutzung& n = m_Nichtwohnnutzung;
    const double gesamt = n.wohnflaeche + n.flaeche;
    const bool braucht = BrauchtGewerbeanteil();
    if (!n.anteilAusFlaechen) {
        m_GewerbeanteilHerkunft = "Gewerblicher Anteil " + GewerbeZahl(m_Gewerbeanteil, 2) +
                                  " % wie gespeichert: kein Raum des Einlageblatts Grundstückswert (Seite \"Wohnung/Raum\") sagt, ob er "
                                  "Wohnzwecken dient";
        // A mixed-use plot always has some other use: a share of 0 is one not entered.
        if (m_Gewerbeanteil <= 0 && braucht)
            Fehlt(
                "Fehlende Angabe: gewerblicher Anteil des gemischt genutzten Grundstücks (§ 188 Abs. 2 BewG, nach der Wohn- und "
                "Nutzfläche). Bitte im Einlageblatt Grundstückswert, Seite \"Wohnung/Raum\", bei jedem Raum \"Dient Wohnzwecken\" "
                "wählen; der Grundstückswert ist vorläufig.");
        return;
    }
    m_GewerbeanteilAngewandt = n.flaeche / gesamt * 100;
    const std::string quelle =
        n.flaecheVonWerte ? " nach der Wohn- und Nutzfläche (Nutzfläche der Nichtwohnnutzung von der Seite \"Werte\", Wohnfläche der "
                            "Räume des Einlageblatts Grundstückswert)"
                          : " nach der Wohn- und Nutzfläche der Räume (Einlageblatt Grundstückswert, Seite \"Wohnung/Raum\")";
    m_GewerbeanteilHerkunft = "Gewerblicher Anteil " + GewerbeZahl(m_GewerbeanteilAngewandt, 2) + " %" + quelle + ": " +
                              GewerbeZahl(n.flaeche, 0) + " m² nicht zu Wohnzwecken von " + GewerbeZahl(gesamt, 0) + " m²";
    if (!braucht || !n.ohneAngabe.empty()) return;
    if (m_GewerbeanteilAngewandt > 80)
        Fehlt(m_GewerbeanteilHerkunft +
              ". Ein Grundstück, das zu mehr als 80 % nicht Wohnzwecken dient, ist kein gemischt genutztes Grundstück, sondern in der "
              "Regel ein Geschäftsgrundstück (§ 181 Abs. 6 BewG): bitte die Grundstücksart prüfen; der Grundstückswert ist vorläufig.");
    else if (m_GewerbeanteilAngewandt < 20)
        Fehlt(m_GewerbeanteilHerkunft +
              ". Ein Grundstück, das zu mehr als 80 % Wohnzwecken dient, ist kein gemischt genutztes Grundstück, sondern ein "
              "Mietwohngrundstück oder Ein- oder Zweifamilienhaus (§ 181 Abs. 2, 3 BewG): bitte die Grundstücksart prüfen; der "
              "Grundstückswert ist vorläufig.");
}

bool ERBSNKBBW2::BrauchtGewerbeanteil() const {
    return bbw2::BrauchtGrundstuecksart(ArtZahl(), BewertungZahl(), SonstigeZahl(), m_BodenwertzinssatzManuell != 0,
                                        m_Bewirtschaftungskosten != 0, m_objERBSNKErbbaurecht.m_LiegenschaftsZinssatzManuell != 0);
}

// The income value, of the plot or of the building of a right, rests on the gross rent.
bool ERBSNKBBW2::ImErtragswert() const {
    namespace A = gespeichert::ArtDesGrundstuecks;
    namespace B = gespeichert::ArtDerBewertung;
    return (BewertungZahl() == B::Ertragswert || BewertungZahl() == B::OhneVervielfaeltiger) &&
           (ArtZahl() == A::Bebaut || ArtZahl() == A::ErbbaurechtOderFremderGrund);
}

// 2.-4. (2009 law) The use other than housing from the page "Werte" and the rooms, one figure
// whichever place holds it: the living area, the area and rent of other use, and the gross rent
// of the buildings with the page's rent of other use in place of that of the rooms. A gross rent
// the rooms do not hold at all takes the buildings' remaining lives unweighted.
void ERBSNKBBW2::NutzungSchritt(const bbw2::GebaeudeSumme& gebaeude) {
    namespace G = gespeichert::Grundstuecksart;
    bbw2::NutzungEingabe e;
    e.flaecheWerte = m_NutzflaecheNichtwohnen;
    e.mieteWerte = m_RohertragNichtwohnen;
    e.flaecheRaeume = gebaeude.nichtwohnflaeche;
    e.mieteRaeume = gebaeude.nichtwohnmiete;
    e.wohnflaecheRaeume = gebaeude.wohnflaeche;
    e.ohneAngabeFlaeche = gebaeude.ohneAngabeFlaeche;
    e.ohneAngabe = gebaeude.ohneAngabe;
    e.raeumeAngegeben = gebaeude.nutzungAngegeben;
    e.gemischtOderGeschaeft = GrundstuecksartZahl() == G::GemischtGenutzt || GrundstuecksartZahl() == G::Geschaeftsgrundstueck;
    m_Nichtwohnnutzung = bbw2::NutzungBestimmen(e);
    m_WohnflaecheGesamt = m_Nichtwohnnutzung.wohnflaeche;
    m_JahresmieteGesamt = gebaeude.jahresmiete + m_Nichtwohnnutzung.rohertragZuschlag;
    if (gebaeude.jahresmiete == 0 && m_Nichtwohnnutzung.rohertragZuschlag > 0)
        m_Restnutzungsdauer = gebaeude.RestnutzungsdauerUngewichtet();
}

// Named where the income value rests on them: the page and the rooms disagreeing, an area of
// other use without rent, and rooms that do not say their use where the kind of plot leaves it
// open: a mixed-use plot whose share or costs by law read the areas (before 2023 only where the
// share is read from them), a business plot from 2023, whose costs of Anlage 23 part housing
// from other use.
void ERBSNKBBW2::NutzungBenennen(const bbw2::Recht& recht) {
    namespace G = gespeichert::Grundstuecksart;
    if (!recht.r2009 || !ImErtragswert()) return;
    const bbw2::Nutzung& n = m_Nichtwohnnutzung;
    for (const std::string& w : n.widersprueche) Anfuegen(w);
    if (!n.ohneMiete.empty()) Anfuegen(n.ohneMiete);
    if (n.ohneAngabe.empty()) return;
    const bool gemischt = GrundstuecksartZahl() == G::GemischtGenutzt;
    const bool zaehlen =
        gemischt ? BrauchtGewerbeanteil() && (recht.regeln2023 || n.anteilAusFlaechen) : recht.regeln2023 && m_Bewirtschaftungskosten == 0;
    if (!zaehlen) return;
    std::string raeume;
    for (const std::string& r : n.ohneAngabe) raeume += (raeume.empty() ? "" : "; ") + r;
    Anfuegen("Fehlende Angabe: \"Dient Wohnzwecken\" bei " + std::string(n.ohneAngabe.size() == 1 ? "dem Raum " : "den Räumen ") + raeume +
             " (Einlageblatt Grundstückswert, Seite \"Wohnung/Raum\"). Auf einem " +
             (gemischt ? "gemischt genutzten Grundstück" : "Geschäftsgrundstück") +
             " zählt ein Raum ohne diese Angabe weder als Wohnfläche noch als Nutzfläche der Nichtwohnnutzung; bitte \"ja\" oder "
             "\"nein\" wählen; der Grundstückswert ist vorläufig.");
}

void ERBSNKBBW2::Anfuegen(const std::string& text) {
    m_FehlenderTabellenwert = m_FehlenderTabellenwert.empty() ? text : m_FehlenderTabellenwert + "\n" + text;
}

void ERBSNKBBW2::EinmalAnfuegen(const std::string& text) {
    if (std::find(m_OffeneFragen.begin(), m_OffeneFragen.end(), text) == m_OffeneFragen.end()) m_OffeneFragen.push_back(text);
}

bool ERBSNKBBW2::ZuschlagWohnen() {
    using antwort::Antwort;
    const Antwort wohnen = antwort::Lies<&ERBSNKBBW2::m_Wohnzwecke>(*this);
    const Antwort mehrAls2 = antwort::Lies<&ERBSNKBBW2::m_MehrAls2Wohnungen>(*this);
    const bool zuschlag = antwort::Gilt<&ERBSNKBBW2::m_Wohnzwecke>(wohnen) && !antwort::Gilt<&ERBSNKBBW2::m_MehrAls2Wohnungen>(mehrAls2);
    // An older plot holds 0 in the dwellings where nobody answered: no surcharge, as always.
    if (m_GrundstueckswertManuell != 0 || antwort::NullIstNeinIn(*this)) return zuschlag;
    const char* folge =
        " (Anlage Grundstückswert, Seite \"Art und Verfahren\"; § 146 Abs. 5 BewG a.F.). Ohne Antwort ist der Zuschlag von 20 % für ein "
        "Wohngrundstück mit nicht mehr als zwei Wohnungen nicht angesetzt; der Grundstückswert ist vorläufig.";
    if (wohnen == Antwort::Offen)
        EinmalAnfuegen(std::string("Fehlende Angabe: \"Dient ausschließlich Wohnzwecken\"") + folge);
    else if (wohnen == Antwort::Ja && mehrAls2 == Antwort::Offen)
        EinmalAnfuegen(std::string("Fehlende Angabe: \"Mehr als zwei Wohnungen\"") + folge);
    return zuschlag;
}

bool ERBSNKBBW2::Beseitigungspflicht(bool entscheidet) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    if (entscheidet && m_GrundstueckswertManuell == 0 && !antwort::Beantwortet<&ERBSNKErbbaurecht::m_Beseitigungspflicht>(r))
        EinmalAnfuegen(
            "Fehlende Angabe: \"Gebäude ist bei Ablauf zu beseitigen\" (Anlage Grundstückswert, Seite \"Erbbaurecht\"; § 195 BewG). "
            "Ohne Antwort ist das Gebäude ohne Pflicht zur Beseitigung bewertet; der Grundstückswert ist vorläufig.");
    return antwort::Ja<&ERBSNKErbbaurecht::m_Beseitigungspflicht>(r);
}

bool ERBSNKBBW2::Immerwaehrend(bool entscheidet) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    if (entscheidet && m_GrundstueckswertManuell == 0 && !antwort::Beantwortet<&ERBSNKErbbaurecht::m_Immerwaehrend>(r))
        EinmalAnfuegen(
            "Fehlende Angabe: \"Immerwährendes Erbbaurecht (ohne Ende)\" (Anlage Grundstückswert, Seite \"Erbbaurecht\"; § 193 Abs. 4, "
            "§ 194 Abs. 4 BewG). Ohne Antwort ist das Recht mit seiner Laufzeit bewertet; der Grundstückswert ist vorläufig.");
    return r.IstImmerwaehrend();
}

void ERBSNKBBW2::EntschaedigungBenennen(bool entscheidet) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    if (!entscheidet || m_GrundstueckswertManuell != 0 || antwort::NullIstNeinIn(r) ||
        antwort::Beantwortet<&ERBSNKErbbaurecht::m_Entschaedigung>(r))
        return;
    EinmalAnfuegen(
        "Fehlende Angabe: \"Gebäude wird bei Ablauf entschädigt\" (Anlage Grundstückswert, Seite \"Erbbaurecht\"; § 193 Abs. 5, "
        "§ 194 Abs. 4 BewG). Ohne Antwort ist das Gebäude als nicht entschädigt bewertet; der Grundstückswert ist vorläufig.");
}

// The lower value counts where it lies below the value found and no value is typed by hand
// (bbw2::WertFuerGegenstand): there the proof decides.
void ERBSNKBBW2::GemeinerWertBenennen() {
    if (m_GrundstueckswertManuell != 0 || m_Verkehrswert <= 0 || !(m_GrundstueckswertCalc > m_Verkehrswert) ||
        antwort::Beantwortet<&ERBSNKBBW2::m_GemeinerWert>(*this))
        return;
    EinmalAnfuegen(
        "Fehlende Angabe: \"Niedrigerer gemeiner Wert nachgewiesen (§ 198 BewG)\" (Anlage Grundstückswert, Seite \"Werte\"). "
        "Ein niedrigerer gemeiner Wert ist eingetragen; ohne Antwort ist der Grundstückswert angesetzt, nicht dieser Wert; der "
        "Grundstückswert ist vorläufig.");
}

bool ERBSNKBBW2::NochImBau(int i, const PtDate& stichtag) {
    const PtDate fertig = Teile().Bezugsfertig(i);
    return !stichtag.IsEmpty() && !fertig.IsEmpty() && fertig > stichtag;
}

// The building under construction adds the construction costs incurred by the valuation date
// (§ 196 Abs. 2 BewG), which this method does not hold: the value without them is provisional
// and says where they are entered.
void ERBSNKBBW2::ImBauBenennen(const PtDate& stichtag) {
    for (int i = 0, n = Teile().GebaeudeAnzahl(); i < n; ++i) {
        if (!NochImBau(i, stichtag)) continue;
        const PtDate d = Teile().Bezugsfertig(i);
        char datum[16];
        std::snprintf(datum, sizeof datum, "%02d.%02d.%04d", d.GetDay(), d.GetMonth(), d.GetYear());
        Fehlt("Gebäude " + std::to_string(i + 1) + " ist erst am " + datum +
              " bezugsfertig, nach dem Bewertungsstichtag: es ist nicht als stehendes Gebäude bewertet. Die bis zum "
              "Stichtag entstandenen Herstellungskosten sind hinzuzurechnen (§ 196 BewG; Art des Grundstücks "
              "\"Grundstück im Zustand der Bebauung\"). Der Grundstückswert ist vorläufig.");
        return;
    }
}

// The income method rests on the building's rent (§ 186 BewG): a standing building without any
// is named with where its rent is entered, never valued as a building that earns nothing. It is
// named beside a gap already reported, which does not say what the user still has to enter.
void ERBSNKBBW2::MieteBenennen(int i) {
    namespace A = gespeichert::ArtDesGrundstuecks;
    if (BewertungZahl() != gespeichert::ArtDerBewertung::Ertragswert ||
        (ArtZahl() != A::Bebaut && ArtZahl() != A::ErbbaurechtOderFremderGrund))
        return;
    const std::string text = "Fehlende Angabe: Miete des Gebäudes " + std::to_string(i + 1) +
                             " (Einlageblatt Grundstückswert, Seite \"Miete\": \"Übliche Miete je m² und Monat\" oder "
                             "\"Vereinbarte Monatsmiete\" der Wohnungen und Räume). Ohne sie hat das Gebäude keinen Ertragswert; "
                             "der Grundstückswert ist vorläufig.";
    m_FehlenderTabellenwert = m_FehlenderTabellenwert.empty() ? text : m_FehlenderTabellenwert + "\n" + text;
}

// The methods that count a standing building's age (income and asset value, the rights on land
// with the building's value at their end) rest on its date of readiness for occupation. Without
// it the building has no age: the value the methods give then (the building as one past its
// life, with the least value the law leaves it) is named with the building as provisional, and
// every value resting on the plot says so. A plot value typed by hand needs no age.
void ERBSNKBBW2::BezugsfertigkeitBenennen(bbw2::Verfahren v) {
    using V = bbw2::Verfahren;
    switch (v) {
        case V::Keins:
        case V::Unbebaut:
        case V::Vergleichswert:
        case V::Sonderfall:
        case V::InBebauung2009:
        case V::InBebauungAlt:
            return;
        default:
            break;
    }
    if (m_GrundstueckswertManuell != 0) return;
    for (int i = 0, n = Teile().GebaeudeAnzahl(); i < n; ++i) {
        if (!Teile().Bezugsfertig(i).IsEmpty()) continue;
        const std::string text = BezugsfertigkeitFehltText(i + 1);
        m_FehlenderTabellenwert = m_FehlenderTabellenwert.empty() ? text : m_FehlenderTabellenwert + "\n" + text;
    }
}

std::string BezugsfertigkeitFehltText(int gebaeude) {
    return "Fehlende Angabe: Bezugsfertig am (Gebäude " + std::to_string(gebaeude) +
           "). Alter und Wert des Gebäudes beruhen darauf; der Grundstückswert ist vorläufig.";
}

void ERBSNKBBW2::WertInVermoegensgegenstand() {
    auto item = m_odERBVermoegensgegenstand.Fetch();
    if (item.Lesefehler()) {
        m_Lesefehler = erbvg::GegenstandLesefehler(item.GetStatus());
        return;
    }
    if (!item) return;
    m_Lesefehler = erbvg::WertSetzen(*item, bbw2::WertFuerGegenstand(GegenstandEingabeLesen()), m_pVerteilungsLauf);
}
