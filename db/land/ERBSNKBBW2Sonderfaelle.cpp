// Heritable building rights on the holder's and the landowner's side (§ 148 BewG older and 2007
// law, §§ 192-194 BewG 2009) and buildings on foreign land (§ 195 BewG): what the record reads for
// their stages (ERBSNKBBW2Rechte.h) and stores of them; plots under construction (§ 149 BewG older
// law, § 196 BewG), the mixed method and the special-case method.
#include <algorithm>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW2Bewertung.h"
#include "ERBSNKRunden.h"
#include "GespeicherteCodes.h"
#include "law/Bebaut2023Tables.h"
#include "law/ErbStBetraege.h"
#include "law/GrundbesitzTables.h"
#include "law/Rechtsperiode.h"
#include "law/Rounding.h"

// Remaining useful life of the first building when the right ends: total useful life of its kind
// less its age then, at least 30 % of the total (§ 185 Abs. 3 BewG), at most the total. The total
// comes from the table of the rules of the valuation date: the 2016 types are numbered apart from
// the 2009 kinds.
int ERBSNKBBW2::RestnutzungsdauerAmEnde(const PtDate& stichtag) {
    ERBSNKBBW2Teile& teile = Teile();
    const int art = teile.ArtDerBebauung(0);
    const bool ab2016 = law::Ab(law::Periode::Bewertung2016, stichtag, law::LeeresDatum::NeuesRecht);
    int gesamt = ab2016 ? bbw2::Gesamtnutzungsdauer2016(art) : bbw2::Gesamtnutzungsdauer2009(art);
    if (Regeln2023(stichtag)) {
        const law::TableValue v = law::Gesamtnutzungsdauer2023(Teile().ArtNachRegeln(0, true));
        if (!v.found) Fehlt(v.missing);
        gesamt = static_cast<int>(v.value);
    }
    const int alter = m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm.GetYear() - teile.Bezugsfertig(0).GetYear();
    const law::TableValue anteil = law::Gesetzesanteil(law::Groesse::BewGMindestRestnutzungsdauer, law::kBewertungsregeln2009);
    if (!anteil.found) m_FehlenderTabellenwert = anteil.missing;
    // The totals of Anlage 22 are whole decades, so 30 % of them is a whole number of years, as
    // the multipliers of Anlage 21 need: the tolerant floor only drops float noise (0.3 x 70 is
    // 20.99... in binary), it cuts no year.
    const int mindestens = static_cast<int>(ERBSNK_my_floor(anteil.value * gesamt));
    return std::clamp(gesamt - alter, mindestens, gesamt);
}

// The building value at the end of the right, at its age then and the costs and rents of the
// valuation date (no index of a later year exists, and none is needed). The income method takes
// the remaining useful life at the end (total less the age then, at least 30 %). The holder's
// side takes the building's multiplied net yield and keeps the years to the end as remaining
// life in the asset method; the owner's side takes the building's income value.
double ERBSNKBBW2::GebaeudewertBeiAblauf2009(const PtDate& stichtag, bool inhaber) {
    const PtDate& ende = m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm;
    if (BewertungZahl() == gespeichert::ArtDerBewertung::Ertragswert) {
        const int gespeichert = m_Restnutzungsdauer;
        if (Teile().GebaeudeAnzahl() > 0) m_Restnutzungsdauer = RestnutzungsdauerAmEnde(stichtag);
        BerechnenErtragswert2009(ende);
        m_Restnutzungsdauer = gespeichert;
        return inhaber ? m_Gebaeudeanteil * m_Vervielfaeltiger : m_Berechnungswert3;
    }
    if (BewertungZahl() != gespeichert::ArtDerBewertung::Sachwert) return 0;
    if (inhaber) m_Restnutzungsdauer = ende.GetYear() - stichtag.GetYear();
    if (law::Ab(law::Periode::Bewertung2016, stichtag, law::LeeresDatum::NeuesRecht))
        BerechnenSachwert2016(ende, stichtag);
    else
        BerechnenSachwert2009(ende, stichtag);
    return m_Gebaeudeanteil;
}

// The building value at the valuation date by the method of the plot (2009 law); the asset
// method gives the building's asset value (§ 190 BewG) without the land, which the right or the
// use does not hold (§ 193 Abs. 5 and § 195 Abs. 2 BewG 2009).
double ERBSNKBBW2::GebaeudewertAmStichtag2009(const PtDate& stichtag) {
    namespace B = gespeichert::ArtDerBewertung;
    if (BewertungZahl() == B::Ertragswert) {
        BerechnenErtragswert2009(stichtag);
    } else if (BewertungZahl() == B::Vergleichswert) {
        m_Berechnungswert2 = m_Berechnungswert3 = m_VergleichsGebäudepreis;
    } else if (BewertungZahl() == B::Sachwert) {
        if (law::Ab(law::Periode::Bewertung2016, stichtag, law::LeeresDatum::NeuesRecht))
            BerechnenSachwert2016(stichtag);
        else
            BerechnenSachwert2009(stichtag, stichtag);
        m_Berechnungswert3 = m_Gebaeudeanteil;
    }
    return m_Berechnungswert3;
}

double ERBSNKBBW2::BerechnenErbbaurecht2009(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    m_Berechnungswert5 = m_GebaeudewertanteilEnde = 0;
    bbw2::Erbbaurecht2009Eingabe e;
    e.artDerBewertung = BewertungZahl();
    e.mitEnde = !r.m_ErbbaurechtEndetAm.IsEmpty();
    if (e.mitEnde && BewertungZahl() != gespeichert::ArtDerBewertung::Vergleichswert)
        e.gebaeudewertEnde = GebaeudewertBeiAblauf2009(stichtag, true);
    e.gebaeudewert = GebaeudewertAmStichtag2009(stichtag);
    e.bodenwert = m_BodenwertGesamt;
    e.zinsProzent = m_Liegenschaftszinssatz;
    e.erbbauzins = r.m_Erbbauzins;
    e.restlaufzeit = r.CalcRestlaufzeit(stichtag);
    EntschaedigungBenennen(e.mitEnde && BewertungZahl() != gespeichert::ArtDerBewertung::Vergleichswert);
    e.entschaedigterAnteil = r.EntschaedigterAnteil();
    const bbw2::RechtErgebnis x = bbw2::Erbbaurecht2009(e);
    m_Ergebnis.recht = x;
    m_VervielfaeltigerErbbaurecht = x.vervielfaeltiger;
    m_BodenwertanteilErbbaurecht = x.bodenwertanteil;
    m_GebaeudewertanteilEnde = x.gebaeudewertanteilEnde;
    m_Berechnungswert3 = x.gebaeudewert;
    m_Berechnungswert4 = x.gebaeudewertNachEnde;
    m_Berechnungswert5 = x.wert;
    return x.wert;
}

double ERBSNKBBW2::BerechnenErbbaurechtBodenwert2009(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    const bbw2::BodenwertanteilErbbaurecht boden =
        bbw2::BodenwertanteilErbbaurecht2009(m_BodenwertGesamt, m_Liegenschaftszinssatz, r.m_Erbbauzins, r.CalcRestlaufzeit(stichtag));
    m_VervielfaeltigerErbbaurecht = boden.vervielfaeltiger;
    return boden.anteil;
}

double ERBSNKBBW2::BerechnenErbbaurechtBelastet2009(const PtDate& stichtag) {
    namespace B = gespeichert::ArtDerBewertung;
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    m_Berechnungswert5 = m_GebaeudewertanteilEnde = 0;
    bbw2::Erbbaugrundstueck2009Eingabe e;
    e.artDerBewertung = BewertungZahl();
    e.vergleichspreis = m_VergleichsGebäudepreis;
    e.bodenwert = m_BodenwertGesamt;
    e.zinsProzent = m_LiegenschaftszinssatzErbbaurecht;
    e.erbbauzins = r.m_Erbbauzins;
    e.restlaufzeit = r.CalcRestlaufzeit(stichtag);
    EntschaedigungBenennen(BewertungZahl() != B::Vergleichswert);
    e.entschaedigterAnteil = r.EntschaedigterAnteil();
    const bool endeFaellt = BewertungZahl() != B::Vergleichswert && e.entschaedigterAnteil < 1.0;
    // The same building value at the end as the holder's side deducts.
    if (endeFaellt) e.gebaeudewertEnde = GebaeudewertBeiAblauf2009(stichtag, false);
    const bbw2::RechtErgebnis x = bbw2::ErbbaurechtBelastet2009(e);
    m_Ergebnis.recht = x;
    if (BewertungZahl() == B::Vergleichswert) {
        m_Berechnungswert2 = m_Berechnungswert3 = m_Berechnungswert4 = m_Berechnungswert5 = x.wert;
        return x.wert;
    }
    m_Berechnungswert1 = x.abgezinsterBoden;
    m_Berechnungswert2 = x.kapitalisiertesEntgelt;
    m_GebaeudewertanteilEnde = x.gebaeudewertanteilEnde;
    if (endeFaellt) {
        m_Berechnungswert4 = x.endeAbgezinst;
    } else {
        m_Berechnungswert3 = m_Berechnungswert4 = x.summe;
    }
    m_Berechnungswert5 = x.wert;
    return x.wert;
}

// § 148 BewG a.F. for the 2007 law: the income value or the special-case buildings as the
// value the right and the land divide.
bbw2::Recht2007Eingabe ERBSNKBBW2::Recht2007Lesen(double bodenwert, const PtDate& stichtag) {
    namespace B = gespeichert::ArtDerBewertung;
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    bbw2::Recht2007Eingabe e;
    e.artDerBewertung = BewertungZahl();
    e.bodenwert = bodenwert;
    EntschaedigungBenennen(BewertungZahl() == B::Ertragswert || BewertungZahl() == B::Sonderfall || BewertungZahl() == B::Mischverfahren);
    e.entschaedigung = antwort::Ja<&ERBSNKErbbaurecht::m_Entschaedigung>(r);
    e.erbbaurechtanteil = r.m_Erbbaurechtanteil;
    e.zaehler = r.m_AnteilZaehler;
    e.nenner = r.m_AnteilNenner;
    e.gebaeudeanteil = law::GebaeudeanteilErbbaurecht(r.CalcRestlaufzeit(stichtag));
    if (BewertungZahl() == B::Ertragswert) {
        BerechnenErtragswert(stichtag);
        // The building's share of the income value (§ 148 Abs. 4 Satz 1 BewG a.F.).
        e.anteilAltesRecht = AnteilAltesRecht(law::Groesse::BewGGebaeudewertAnteilErbbaurecht);
    } else if (BewertungZahl() == B::Sonderfall || BewertungZahl() == B::Mischverfahren) {
        BerechnenSonderfall();
    }
    e.wertVerfahren = m_Berechnungswert3;
    return e;
}

// A missing percent of § 148 Abs. 3 a.F. replaces an earlier note: it is the one the value rests on.
void ERBSNKBBW2::RechtAltSpeichern(const bbw2::RechtErgebnis& x, double wert4) {
    namespace B = gespeichert::ArtDerBewertung;
    for (const std::string& fehlt : x.fehlend) m_FehlenderTabellenwert = fehlt;
    if (BewertungZahl() == B::Ertragswert || BewertungZahl() == B::Sonderfall || BewertungZahl() == B::Mischverfahren)
        m_Berechnungswert4 = wert4;
    m_Berechnungswert5 = x.wert;
}

double ERBSNKBBW2::BerechnenErbbaurecht2007(const PtDate& stichtag) {
    m_Berechnungswert5 = 0;
    const bbw2::RechtErgebnis x = bbw2::Erbbaurecht2007(Recht2007Lesen(m_BodenwertGesamt, stichtag));
    m_Ergebnis.recht = x;
    RechtAltSpeichern(x, x.gebaeudewert);
    return x.wert;
}

double ERBSNKBBW2::BerechnenErbbaurechtBelastet2007(double& bodenwert, const PtDate& stichtag) {
    m_Berechnungswert5 = 0;
    const bbw2::RechtErgebnis x = bbw2::ErbbaurechtBelastet2007(Recht2007Lesen(bodenwert, stichtag));
    m_Ergebnis.recht = x;
    RechtAltSpeichern(x, x.bodenwertanteil);
    return x.wert;
}

double ERBSNKBBW2::BerechnenErbbaurecht(double& bodenwert, const PtDate& stichtag) {
    namespace B = gespeichert::ArtDerBewertung;
    m_Berechnungswert5 = 0;
    bbw2::RechtAltEingabe e;
    e.artDerBewertung = BewertungZahl();
    e.bodenwert = bodenwert;
    if (BewertungZahl() == B::Ertragswert) {
        BerechnenErtragswert(stichtag);
    } else if (BewertungZahl() == B::Sonderfall || BewertungZahl() == B::Mischverfahren) {
        m_Berechnungswert2 = bodenwert;
        BerechnenSonderfall();
    }
    e.wertVerfahren = m_Berechnungswert3;
    e.pachtzinsen = m_Pachtzinsen;
    e.grundzinsAbziehen =
        !antwort::Ja<&ERBSNKBBW2::m_Erbbaurecht>(*this) || SonstigeZahl() == gespeichert::SonstigeAngaben::GebaeudeAufFremdemGrund;
    // The holder's answer decides the deduction of a ground rent on his side; a plot made now
    // names it while open (an older plot's 0 is its "nein").
    if (SonstigeZahl() == gespeichert::SonstigeAngaben::Erbbaurecht && m_Pachtzinsen != 0 && m_GrundstueckswertManuell == 0 &&
        !antwort::Beantwortet<&ERBSNKBBW2::m_Erbbaurecht>(*this))
        EinmalAnfuegen(
            "Fehlende Angabe: \"Erbbaurecht ohne Abzug des kapitalisierten Erbbauzinses\" (Anlage Grundstückswert, Seite \"Art und "
            "Verfahren\"; Stichtag vor 2007, § 148 BewG a.F.). Ohne Antwort ist das 18,6fache des Erbbauzinses abgezogen; der "
            "Grundstückswert ist vorläufig.");
    const bbw2::RechtErgebnis x = bbw2::ErbbaurechtAlt(e);
    m_Ergebnis.recht = x;
    m_Berechnungswert4 = x.gebaeudewertNachEnde;
    m_Berechnungswert5 = x.wert;
    return x.wert;
}

double ERBSNKBBW2::BerechnenErbbaurechtBelastet() {
    m_Ergebnis.recht = bbw2::ErbbaurechtBelastetAlt(m_Pachtzinsen);
    m_Berechnungswert4 = m_Ergebnis.recht.wert;
    return m_Berechnungswert4;
}

double ERBSNKBBW2::BerechnenFremderGrund2009(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    m_Berechnungswert5 = 0;
    bbw2::FremderGrund2009Eingabe e;
    e.artDerBewertung = BewertungZahl();
    e.gebaeudewert = GebaeudewertAmStichtag2009(stichtag);
    // § 195 Abs. 2 BewG: a building to be removed counts over the remaining term only. The other
    // methods than income have no multiplier to replace; there a removal date shortens the life
    // through the buildings' own demolition date.
    e.beseitigung = Beseitigungspflicht(BewertungZahl() == gespeichert::ArtDerBewertung::Ertragswert);
    e.restlaufzeit = r.CalcRestlaufzeit(stichtag);
    e.restnutzungsdauer = m_Restnutzungsdauer;
    e.zinsProzent = m_LiegenschaftszinssatzErbbaurecht;
    e.gebaeudeReinertrag = m_Gebaeudeanteil;
    const bbw2::RechtErgebnis x = bbw2::FremderGrund2009(e);
    m_Ergebnis.recht = x;
    m_Berechnungswert4 = m_Berechnungswert5 = x.wert;
    return x.wert;
}

double ERBSNKBBW2::BerechnenFremdesGebaeude2009(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    // § 195 Abs. 3 BewG: discounted land value plus the capitalised use fee.
    const bbw2::RechtErgebnis x = bbw2::FremdesGebaeude2009(
        {m_BodenwertGesamt, m_LiegenschaftszinssatzErbbaurecht, r.m_Nutzungsentgelt, r.CalcRestlaufzeit(stichtag)});
    m_Ergebnis.recht = x;
    m_Berechnungswert1 = x.abgezinsterBoden;
    m_Berechnungswert2 = x.kapitalisiertesEntgelt;
    m_Berechnungswert3 = m_Berechnungswert4 = m_Berechnungswert5 = x.wert;
    return x.wert;
}

double ERBSNKBBW2::BerechnenInBebauung2009(const PtDate&) {
    // § 196 BewG. Without the costs the value is the land alone, which is named, never taken as
    // costs of 0.
    const bbw2::InBebauung2009Ergebnis r = bbw2::InBebauung2009({m_BodenwertGesamt, m_HerstellkostenBSP});
    m_Ergebnis.inBebauung2009 = r;
    if (r.ohneKosten)
        Fehlt(
            "Fehlende Angabe: Herstellungskosten bis zum Bewertungsstichtag (Seite \"Werte\"; § 196 BewG). Ohne sie "
            "ist nur der Bodenwert angesetzt; der Grundstückswert ist vorläufig.");
    m_Berechnungswert1 = r.bodenwert;
    m_Berechnungswert2 = r.herstellkosten;
    m_Berechnungswert3 = m_Berechnungswert4 = m_Berechnungswert5 = r.wert;
    return r.wert;
}

double ERBSNKBBW2::BerechnenInBebauung(double& bodenwert, const PtDate&) {
    // § 149 Abs. 2 BewG a.F., with the building share of the older law from the law data.
    bbw2::InBebauungAltEingabe e;
    e.bodenwert = bodenwert;
    e.jahresmiete = m_Jahresmiete;
    e.zuschlag = ZuschlagWohnen();
    e.zuschlagProzent = m_ZuschlagProzent;
    e.gebaeudeanteil = AnteilAltesRecht(law::Groesse::BewGGebaeudewertAnteilImBau);
    e.fertigstellungsgrad = m_Fertigstellungsgrad;
    const bbw2::InBebauungAltErgebnis r = bbw2::InBebauungAlt(e);
    m_Ergebnis.inBebauungAlt = r;
    m_Berechnungswert1 = r.bodenwert;
    m_Berechnungswert2 = r.fertigOhneZuschlag;
    m_Berechnungswert3 = r.fertig;
    m_Berechnungswert4 = r.gebaeudewert;
    m_Berechnungswert5 = r.wert;
    return r.wert;
}

double ERBSNKBBW2::BerechnenMischverfahren(double& bodenwert, const PtDate& stichtag) {
    ERBSNKBBW2Teile& teile = Teile();
    bbw2::MischverfahrenEingabe e;
    e.bodenwert = bodenwert;
    e.bodenAnteil = teile.GebaeudeAnzahl() > 0 ? AnteilAltesRecht(law::Groesse::BewGBodenwertAnteilSonderfall) : 0;
    for (int i = 0, n = teile.GebaeudeAnzahl(); i < n; ++i) {
        bbw2::MischGebaeude g;
        g.bodenrichtwert = teile.Bodenrichtwert(i);
        g.bebauteFlaeche = teile.BebauteFlaeche(i);
        g.wertanteil = teile.GetGebaeudewertanteil(i, stichtag);
        const std::vector<double> sonder = teile.SonderfallWerte(i);
        if (!sonder.empty()) g.sonderfall = sonder.front();
        e.gebaeude.push_back(g);
    }
    const bbw2::MischverfahrenErgebnis r = bbw2::Mischverfahren(e);
    m_Ergebnis.mischverfahren = r;
    m_Berechnungswert2 = r.bodenwert;
    m_BodenrichtwertGebaeude = r.bodenrichtwerte;
    m_BebauteFlaecheGesamt = static_cast<int>(r.bebauteFlaeche);
    m_GebaeudewertanteilGesamt = r.gebaeudewertanteil;
    m_GebaeudewertSonderfall = r.sonderfaelle;
    m_Berechnungswert3 = m_Berechnungswert4 = r.wert;
    return r.wert;
}

// The land share is the one the caller left in m_Berechnungswert2 (70 % of the standard value).
double ERBSNKBBW2::BerechnenSonderfall() {
    ERBSNKBBW2Teile& teile = Teile();
    bbw2::SonderfallEingabe e;
    e.bodenwert = m_Berechnungswert2;
    for (int i = 0, n = teile.GebaeudeAnzahl(); i < n; ++i)
        for (double w : teile.SonderfallWerte(i)) e.sonderfallwerte.push_back(w);
    const bbw2::SonderfallErgebnis r = bbw2::Sonderfall(e);
    m_Ergebnis.sonderfall = r;
    m_Berechnungswert3 = r.gebaeude;
    m_Berechnungswert4 = r.wert;
    return r.wert;
}
