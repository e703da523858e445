// Heritable building rights on the holder's and the landowner's side (§ 148 BewG older and 2007
// law, §§ 192-194 BewG 2009), buildings on foreign land (§ 195 BewG), plots under construction
// (§ 149 BewG older law, § 196 BewG), the mixed method and the special-case method.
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

namespace {

// § 148 Abs. 3 BewG: the holder's percent of the building value without compensation.
double Gebaeudeanteil2007(ERBSNKBBW2& plot, int restlaufzeit) {
    const law::TableValue v = law::GebaeudeanteilErbbaurecht(restlaufzeit);
    if (!v.found) plot.m_FehlenderTabellenwert = v.missing;
    return v.value;
}

}  // namespace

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

double ERBSNKBBW2::BerechnenErbbaurecht2009(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    const bool regeln2016 = law::Ab(law::Periode::Bewertung2016, stichtag, law::LeeresDatum::NeuesRecht);
    m_Berechnungswert5 = m_GebaeudewertanteilEnde = 0;
    // Land share (§ 193 Abs. 2 BewG): the land-value interest less the ground rent, capitalised.
    // No step of §§ 193-195 is rounded; the plot value is taken in whole euros at the end.
    const int n = r.CalcRestlaufzeit(stichtag);
    const bbw2::BodenwertanteilErbbaurecht boden =
        bbw2::BodenwertanteilErbbaurecht2009(m_BodenwertGesamt, m_Liegenschaftszinssatz, r.m_Erbbauzins, n);
    m_VervielfaeltigerErbbaurecht = boden.vervielfaeltiger;
    m_BodenwertanteilErbbaurecht = boden.anteil;

    // Building value that passes to the landowner at the end (§ 193 Abs. 4 BewG).
    double ende = 0;
    if (m_ArtDerBewertung != gespeichert::ArtDerBewertung::Vergleichswert && !r.m_ErbbaurechtEndetAm.IsEmpty()) {
        if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Ertragswert) {
            const int gespeichert = m_Restnutzungsdauer;
            if (Teile().GebaeudeAnzahl() > 0) m_Restnutzungsdauer = RestnutzungsdauerAmEnde(stichtag);
            BerechnenErtragswert2009(r.m_ErbbaurechtEndetAm);
            ende = m_Gebaeudeanteil * m_Vervielfaeltiger;
            m_Restnutzungsdauer = gespeichert;
        } else if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Sachwert) {
            m_Restnutzungsdauer = r.m_ErbbaurechtEndetAm.GetYear() - stichtag.GetYear();
            // The building as it will be at the end (its age then), at the costs of the valuation
            // date: no index of a later year exists, and none is needed.
            if (regeln2016)
                BerechnenSachwert2016(r.m_ErbbaurechtEndetAm, stichtag);
            else
                BerechnenSachwert2009(r.m_ErbbaurechtEndetAm, stichtag);
            ende = m_Gebaeudeanteil;
        }
        // Only the part not compensated falls to the landowner (§ 193 Abs. 4 BewG).
        m_GebaeudewertanteilEnde = bbw2::GebaeudewertanteilEnde2009(ende, m_Liegenschaftszinssatz, n, r.EntschaedigterAnteil());
    }

    // Building value at the reference date.
    if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Ertragswert) {
        BerechnenErtragswert2009(stichtag);
    } else if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Vergleichswert) {
        m_Berechnungswert2 = m_Berechnungswert3 = m_VergleichsGebäudepreis;
    } else if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Sachwert) {
        if (regeln2016)
            BerechnenSachwert2016(stichtag);
        else
            BerechnenSachwert2009(stichtag, stichtag);
        m_Berechnungswert3 = m_Gebaeudeanteil;
    }
    m_Berechnungswert4 = m_Berechnungswert3;
    double ergebnis = m_Berechnungswert3;
    if (m_ArtDerBewertung != gespeichert::ArtDerBewertung::Vergleichswert) {
        m_Berechnungswert4 = m_Berechnungswert3 - m_GebaeudewertanteilEnde;
        ergebnis = m_Berechnungswert4 + m_BodenwertanteilErbbaurecht;
    }
    m_Berechnungswert5 = ergebnis;
    return ergebnis;
}

double ERBSNKBBW2::BerechnenErbbaurechtBodenwert2009(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    const bbw2::BodenwertanteilErbbaurecht boden =
        bbw2::BodenwertanteilErbbaurecht2009(m_BodenwertGesamt, m_Liegenschaftszinssatz, r.m_Erbbauzins, r.CalcRestlaufzeit(stichtag));
    m_VervielfaeltigerErbbaurecht = boden.vervielfaeltiger;
    return boden.anteil;
}

double ERBSNKBBW2::BerechnenErbbaurechtBelastet2009(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    const bool regeln2016 = law::Ab(law::Periode::Bewertung2016, stichtag, law::LeeresDatum::NeuesRecht);
    m_Berechnungswert5 = m_GebaeudewertanteilEnde = 0;
    if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Vergleichswert) {
        m_Berechnungswert2 = m_Berechnungswert3 = m_Berechnungswert4 = m_Berechnungswert5 = m_VergleichsGebäudepreis;
        return m_VergleichsGebäudepreis;
    }
    // § 194 Abs. 3 BewG: discounted land value plus capitalised ground rent.
    const int n = r.CalcRestlaufzeit(stichtag);
    const bbw2::Erbbaugrundstueck g = bbw2::Erbbaugrundstueck2009(m_BodenwertGesamt, m_LiegenschaftszinssatzErbbaurecht, r.m_Erbbauzins, n);
    const double abzinsung = g.abzinsung, boden = g.boden, zinsen = g.zinsen, summe = g.summe;
    if (r.EntschaedigterAnteil() >= 1.0) {
        m_Berechnungswert1 = boden;
        m_Berechnungswert2 = zinsen;
        m_Berechnungswert3 = m_Berechnungswert4 = m_Berechnungswert5 = summe;
        return summe;
    }
    // § 194 Abs. 4 BewG: the building value at the end that is not compensated. Its remaining
    // useful life then is that of the holder's side (total less the age at the end, at least
    // 30 %), not the building's age.
    double ende = 0;
    if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Ertragswert) {
        const int gespeichert = m_Restnutzungsdauer;
        if (Teile().GebaeudeAnzahl() > 0) m_Restnutzungsdauer = RestnutzungsdauerAmEnde(stichtag);
        BerechnenErtragswert2009(r.m_ErbbaurechtEndetAm);
        ende = m_Berechnungswert3;
        m_Restnutzungsdauer = gespeichert;
    } else if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Sachwert) {
        // The same building value at the end as the holder's side deducts: its age then, the
        // costs of the valuation date.
        if (regeln2016)
            BerechnenSachwert2016(r.m_ErbbaurechtEndetAm, stichtag);
        else
            BerechnenSachwert2009(r.m_ErbbaurechtEndetAm, stichtag);
        ende = m_Gebaeudeanteil;
    }
    m_Berechnungswert1 = boden;
    m_Berechnungswert2 = zinsen;
    ende *= 1.0 - r.EntschaedigterAnteil();
    m_GebaeudewertanteilEnde = ende;
    const double abgezinst = abzinsung * ende;
    m_Berechnungswert4 = abgezinst;
    m_Berechnungswert5 = abgezinst + summe;
    return m_Berechnungswert5;
}

double ERBSNKBBW2::BerechnenErbbaurecht2007(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    const int n = r.CalcRestlaufzeit(stichtag);
    m_Berechnungswert5 = 0;
    double c = 0;
    if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Ertragswert) {
        BerechnenErtragswert(stichtag);
        // the building's part of the value (§ 148 Abs. 4 Satz 1 BewG a.F.)
        c = m_Berechnungswert3 * AnteilAltesRecht(law::Groesse::BewGGebaeudewertAnteilErbbaurecht);
        m_Berechnungswert4 = m_Berechnungswert5 = c;
    } else if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Sonderfall ||
               m_ArtDerBewertung == gespeichert::ArtDerBewertung::Mischverfahren) {
        BerechnenSonderfall();
        c = m_Berechnungswert3;
        m_Berechnungswert4 = c;
    } else {
        return 0;
    }
    if (r.m_Entschaedigung == gespeichert::JaNein::Ja) {
        if (r.m_Erbbaurechtanteil != 0)
            m_Berechnungswert5 = r.m_Erbbaurechtanteil * c / 100;
        else if (r.m_AnteilNenner != 0)
            m_Berechnungswert5 = r.m_AnteilZaehler * c / r.m_AnteilNenner;
    } else {
        m_Berechnungswert5 = Gebaeudeanteil2007(*this, n) * c / 100;
    }
    return m_Berechnungswert5;
}

double ERBSNKBBW2::BerechnenErbbaurechtBelastet2007(double& bodenwert, const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    m_Berechnungswert5 = 0;
    const int n = r.CalcRestlaufzeit(stichtag);
    if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Ertragswert) {
        BerechnenErtragswert(stichtag);
        const double b = m_Berechnungswert3;
        const double c = 0.2 * b;  // the land's part: what the building's share leaves (§ 148 Abs. 4 BewG a.F.)
        m_Berechnungswert4 = m_Berechnungswert5 = c;
        if (bodenwert > b) m_Berechnungswert5 = bodenwert - b;
        if (r.m_Entschaedigung == gespeichert::JaNein::Ja) {
            if (r.m_Erbbaurechtanteil != 0)
                m_Berechnungswert5 = (200 - r.m_Erbbaurechtanteil) * c / 100;
            else if (r.m_AnteilNenner != 0)
                m_Berechnungswert5 = (2.0 * r.m_AnteilNenner - r.m_AnteilZaehler) * c / r.m_AnteilNenner;
        } else {
            m_Berechnungswert5 +=
                (100 - Gebaeudeanteil2007(*this, n)) * AnteilAltesRecht(law::Groesse::BewGGebaeudewertAnteilErbbaurecht) * b / 100;
        }
    } else if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Sonderfall ||
               m_ArtDerBewertung == gespeichert::ArtDerBewertung::Mischverfahren) {
        BerechnenSonderfall();
        const double c = m_BodenwertGesamt;
        m_Berechnungswert4 = c;
        const double g = m_Berechnungswert3;
        if (r.m_Entschaedigung == gespeichert::JaNein::Ja) {
            if (r.m_Erbbaurechtanteil != 0)
                m_Berechnungswert5 = r.m_Erbbaurechtanteil * g / 100 + c;
            else if (r.m_AnteilNenner != 0)
                m_Berechnungswert5 = r.m_AnteilZaehler * g / r.m_AnteilNenner + c;
            else
                m_Berechnungswert5 = c + g;
        } else {
            m_Berechnungswert5 = (100 - Gebaeudeanteil2007(*this, n)) * g / 100 + c;
        }
    }
    return m_Berechnungswert5;
}

double ERBSNKBBW2::BerechnenErbbaurecht(double& bodenwert, const PtDate& stichtag) {
    m_Berechnungswert5 = 0;
    if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Ertragswert) {
        BerechnenErtragswert(stichtag);
        m_Berechnungswert5 = std::max(m_Berechnungswert3, bodenwert);
    } else if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Sonderfall ||
               m_ArtDerBewertung == gespeichert::ArtDerBewertung::Mischverfahren) {
        m_Berechnungswert2 = bodenwert;
        m_Berechnungswert5 = BerechnenSonderfall();
    }
    m_Berechnungswert4 = m_Berechnungswert5;
    // The capitalised ground rent (18.6, the last factor of Anlage 9a BewG) falls to the landowner.
    if (m_Erbbaurecht != gespeichert::JaNein::Ja || m_SonstigeAngaben == gespeichert::SonstigeAngaben::GebaeudeAufFremdemGrund)
        m_Berechnungswert5 -= 18.6 * m_Pachtzinsen;
    return m_Berechnungswert5;
}

double ERBSNKBBW2::BerechnenErbbaurechtBelastet() {
    m_Berechnungswert4 = 18.6 * m_Pachtzinsen;
    return m_Berechnungswert4;
}

double ERBSNKBBW2::BerechnenFremderGrund2009(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    m_Berechnungswert5 = 0;
    if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Ertragswert) {
        BerechnenErtragswert2009(stichtag);
    } else if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Vergleichswert) {
        m_Berechnungswert2 = m_Berechnungswert3 = m_Berechnungswert4 = m_Berechnungswert5 = m_VergleichsGebäudepreis;
    } else if (m_ArtDerBewertung == gespeichert::ArtDerBewertung::Sachwert) {
        if (law::Ab(law::Periode::Bewertung2016, stichtag, law::LeeresDatum::NeuesRecht))
            BerechnenSachwert2016(stichtag);
        else
            BerechnenSachwert2009(stichtag, stichtag);
    }
    // § 195 Abs. 2 BewG: a building to be removed counts over the remaining term only. In the
    // income method its net yield takes the multiplier of that term in place of the one of its
    // remaining useful life (the shorter of the two), once: the income value above is capitalised
    // already. The other methods have no multiplier to replace; there a removal date shortens the
    // life through the buildings' own demolition date.
    double ergebnis = m_Berechnungswert3;
    if (r.m_Beseitigungspflicht == gespeichert::JaNein::Ja && m_ArtDerBewertung == gespeichert::ArtDerBewertung::Ertragswert) {
        const int n = std::min(r.CalcRestlaufzeit(stichtag), m_Restnutzungsdauer);
        ergebnis = std::max(0.0, bbw2::Vervielfaeltiger(m_LiegenschaftszinssatzErbbaurecht, n) * m_Gebaeudeanteil);
    }
    m_Berechnungswert4 = m_Berechnungswert5 = ergebnis;
    return ergebnis;
}

double ERBSNKBBW2::BerechnenFremdesGebaeude2009(const PtDate& stichtag) {
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    m_Berechnungswert5 = 0;
    // § 195 Abs. 3 BewG: discounted land value plus the capitalised use fee.
    const int n = r.CalcRestlaufzeit(stichtag);
    m_Berechnungswert1 = bbw2::Abzinsungsfaktor(m_LiegenschaftszinssatzErbbaurecht, n) * m_BodenwertGesamt;
    m_Berechnungswert2 = bbw2::Vervielfaeltiger(m_LiegenschaftszinssatzErbbaurecht, n) * r.m_Nutzungsentgelt;
    const double ergebnis = m_Berechnungswert1 + m_Berechnungswert2;
    m_Berechnungswert3 = m_Berechnungswert4 = m_Berechnungswert5 = ergebnis;
    return ergebnis;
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
    e.zuschlag = m_Wohnzwecke == gespeichert::JaNein::Ja && m_MehrAls2Wohnungen == gespeichert::JaNein::Nein;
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
