// Asset value of a building under the rules for valuation dates from 2016 (§ 190 BewG in the
// version of the StÄndG 2015): normal construction costs of Anlage 24 Teil II by building type and
// five standard levels, adjusted by the building price index of the valuation year (§ 190 Abs. 2
// BewG), less the age reduction, linear over the total useful life of Anlage 22 and at most 70 %
// (§ 190 Abs. 4 and 6 BewG); with a demolition obligation over the actual life.
#include <algorithm>

#include "ERBSNKGebaeude.h"
#include "ERBSNKGebaeudeTabellen.h"
#include "GespeicherteCodes.h"
#include "law/Bebaut2023Tables.h"
#include "law/Bewertungsschluessel.h"
#include "law/BuildingTables.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"

namespace {

// The modernisation rules for valuation dates from 2016.
constexpr law::ModernisierungsRegeln kRegeln2016 = law::ModernisierungsRegeln::Ab2016;

// Subtype codes of the houses (types 1 to 4) by m_Gebaeudeart 1..12.
const char* const kHausUnterart[] = {"01", "02", "03", "11", "12", "13", "21", "22", "23", "31", "32", "33"};

}  // namespace

void ERBSNKGebaeude::SetRegelherstellungskosten2016(const double* zeile) {
    m_RegelherstellungskostenStufe1 = zeile[0];
    m_RegelherstellungskostenStufe2 = zeile[1];
    m_RegelherstellungskostenStufe3 = zeile[2];
    m_RegelherstellungskostenStufe4 = zeile[3];
    m_RegelherstellungskostenStufe5 = zeile[4];
}

void ERBSNKGebaeude::CalcAndSetGewichteteRegelherstellungskosten2016(const double* zeile, double& ergebnis) {
    SetRegelherstellungskosten2016(zeile);
    m_AnzMerkmale = 9;
    // not divided by the weights counted: features left unrated lower the rate; Anlage 24 Teil III
    // weighs the costs and rounds nothing, so the rate stays as weighted
    ergebnis = m_GewichtStufe1 * zeile[0] + m_GewichtStufe2 * zeile[1] + m_GewichtStufe3 * zeile[2] + m_GewichtStufe4 * zeile[3] +
               m_GewichtStufe5 * zeile[4];
}

// Anlage 24 Teil II and III BewG 2016: a non-residential type's rate is the mean of the costs of the
// levels its features are rated at, over the features rated (a feature left open neither lowers
// nor raises it).
void ERBSNKGebaeude::CalcAndSetRegelherstellungskosten2016NichtWohnen(const double* zeile, double& ergebnis) {
    SetRegelherstellungskosten2016(zeile);
    m_AnzMerkmale = m_AnzStufe1 + m_AnzStufe2 + m_AnzStufe3 + m_AnzStufe4 + m_AnzStufe5;
    CalcRegelherstellungskosten2016(zeile, ergebnis);
}

void ERBSNKGebaeude::CalcAndSetRegelherstellungskosten2016(const double* zeile, double& ergebnis) {
    SetRegelherstellungskosten2016(zeile);
    CalcRegelherstellungskosten2016(zeile, ergebnis);
}

void ERBSNKGebaeude::CalcRegelherstellungskosten2016(const double* zeile, double& ergebnis) {
    if (m_AnzMerkmale == 0) {
        ergebnis = 0;
        return;
    }
    ergebnis =
        (m_AnzStufe1 * zeile[0] + m_AnzStufe2 * zeile[1] + m_AnzStufe3 * zeile[2] + m_AnzStufe4 * zeile[3] + m_AnzStufe5 * zeile[4]) /
        m_AnzMerkmale;
}

int ERBSNKGebaeude::ErmittleRegelherstellungskosten2016() {
    m_AnzStufe1 = m_AnzStufe2 = m_AnzStufe3 = m_AnzStufe4 = m_AnzStufe5 = 0;
    m_GewichtStufe1 = m_GewichtStufe2 = m_GewichtStufe3 = m_GewichtStufe4 = m_GewichtStufe5 = 0;
    m_AnzMerkmale = 0;
    m_Regelherstellungskosten = 0;

    namespace A = gespeichert::ArtDerBebauung2016;
    int unterart = 0;
    const int art = Art2016(&unterart);
    const bool bekannt = art >= 0 && art < kAnzahlGebaeudearten2016;
    if (!bekannt) Ungueltig(GebaeudeartText(art) + " ist in der Tabelle der Gebäudearten (2016) nicht vorhanden.");
    const int erstes = bekannt ? kGebaeudearten2016[art].ersteMerkmal : 0;
    const int letztes = bekannt ? kGebaeudearten2016[art].letzteMerkmal : 9;
    for (int i = erstes; i <= letztes; ++i) {
        // Anlage 24 Teil III BewG weighs the nine features of the residential types.
        const law::TableValue gewicht = law::Waegungsanteil2016(i);
        if (!gewicht.found) Fehlt(gewicht.missing);
        // A feature not rated, or rated by a word that is none of the levels, counts at no level;
        // the form and the declaration's check name the damaged word.
        using gespeichert::Standardstufe;
        switch (wahl::Lies(m_Ausstattung[i]).value_or(Standardstufe::Offen)) {
            case Standardstufe::Stufe1:
                ++m_AnzStufe1;
                m_GewichtStufe1 += gewicht.value;
                break;
            case Standardstufe::Stufe2:
                ++m_AnzStufe2;
                m_GewichtStufe2 += gewicht.value;
                break;
            case Standardstufe::Stufe3:
                ++m_AnzStufe3;
                m_GewichtStufe3 += gewicht.value;
                break;
            case Standardstufe::Stufe4:
                ++m_AnzStufe4;
                m_GewichtStufe4 += gewicht.value;
                break;
            case Standardstufe::Stufe5:
                ++m_AnzStufe5;
                m_GewichtStufe5 += gewicht.value;
                break;
            case Standardstufe::Offen:
                break;
        }
    }
    if (!bekannt) return 0;

    const Gebaeudeart2016& typ = kGebaeudearten2016[art];
    if (typ.form == Kostenform2016::fest190) {
        m_Regelherstellungskosten = 190;  // carports, Anlage 24 Teil II 14.5
        const double null[5] = {0, 0, 0, 0, 0};
        SetRegelherstellungskosten2016(null);
        return 0;
    }
    // A cost entered by hand needs no features.
    if (m_AnzStufe1 + m_AnzStufe2 + m_AnzStufe3 + m_AnzStufe4 + m_AnzStufe5 == 0 && m_RegelherstellungskostenManuell == 0)
        Fehlt(kOhneAusstattung);
    // the row of the cost table: "" for none, "-" for the row of zeros
    std::string gkl;
    if (art == A::Keine || art == A::Wohnungseigentum) {
        if (unterart < 0)
            Ungueltig("Wohnungseigentum: Unterart " + std::to_string(unterart) + " ist nicht vorhanden.");
        else if (unterart == 0)
            gkl = "-";
        else if (unterart < 4)
            gkl = "4." + std::to_string(unterart);
    } else if (art >= A::FreistehendesEinfamilienhaus && art <= A::Reihenmittelhaus) {
        if (unterart < 0 || unterart > 12)
            Ungueltig("Gebäudeart " + std::to_string(art) + ": Unterart " + std::to_string(unterart) + " ist nicht vorhanden.");
        else if (unterart == 0)
            gkl = "-";
        else
            gkl = std::string(typ.codePraefix) + kHausUnterart[unterart - 1] + (art == A::FreistehendesZweifamilienhaus ? "1" : "");
    } else if (typ.form != Kostenform2016::keine) {
        gkl = typ.codePraefix;
    }
    if (!gkl.empty()) {
        double zeile[5] = {0, 0, 0, 0, 0};
        bool ok = true;
        if (gkl != "-") {
            const law::KostenZeile z = law::Regelherstellungskosten2016(gkl);
            if (z.found)
                std::copy(z.value.begin(), z.value.end(), zeile);
            else {
                Fehlt(z.missing);
                ok = false;
            }
        }
        if (ok) {
            switch (typ.form) {
                case Kostenform2016::gewichtet:
                    CalcAndSetGewichteteRegelherstellungskosten2016(zeile, m_Regelherstellungskosten);
                    break;
                case Kostenform2016::gemittelt:
                    CalcAndSetRegelherstellungskosten2016NichtWohnen(zeile, m_Regelherstellungskosten);
                    break;
                default:
                    break;
            }
        }
    }
    // garage parts of the building, rated with the rows 14.1 to 14.4 and the building's level counts
    struct Garage {
        const char* gkl;
        double* satz;
    } garagen[] = {{"14.1", &m_RegelherstellungskostenGarage},
                   {"14.2", &m_RegelherstellungskostenHochgarage},
                   {"14.3", &m_RegelherstellungskostenTiefgarage},
                   {"14.4", &m_RegelherstellungskostenNfzgarage}};
    for (const Garage& g : garagen) {
        *g.satz = 0;
        if (m_AnzMerkmale == 0) continue;
        const law::KostenZeile z = law::Regelherstellungskosten2016(g.gkl);
        if (!z.found) {
            Fehlt(z.missing);
            continue;
        }
        // the mean as it comes, not rounded to whole euros
        *g.satz =
            ((m_AnzStufe1 + m_AnzStufe2 + m_AnzStufe3) * z.value[2] + m_AnzStufe4 * z.value[3] + m_AnzStufe5 * z.value[4]) / m_AnzMerkmale;
    }
    return 0;
}

double ERBSNKGebaeude::GetBaupreisindex(const PtDate& stichtag, int art) {
    if (stichtag.GetYear() > 9999) {
        Ungueltig("Bewertungsstichtag nach dem 31.12.9999: kein Baupreisindex.");
        return 0.0;
    }
    const law::Preisindex p = law::Baupreisindex(stichtag.IsEmpty() ? 0 : stichtag.GetYear());
    if (!p.found) {
        Fehlt(p.missing);
        return 0.0;
    }
    // Another year's index for a valuation date of its own is a published figure we lack: the
    // value rests on it. An empty date takes the newest on purpose.
    if (!p.hinweis.empty()) stichtag.IsEmpty() ? Hinweis(p.hinweis) : Fehlt(p.hinweis);
    // types up to 7 are the residential types 1.01 to 5.1 of Anlage 24
    return art > gespeichert::ArtDerBebauung2016::GemischtGenutzt ? p.nichtwohnen : p.wohnen;
}

int ERBSNKGebaeude::Modernisierungsmassnahme2016() {
    const law::TableValue punkte = law::Modernisierungspunkte(kRegeln2016, static_cast<unsigned>(m_Modernisierung));
    if (!punkte.found) Fehlt(punkte.missing);
    return static_cast<int>(punkte.value);
}

int ERBSNKGebaeude::GetNeueRestnutzungsdauer2016(int variante) {
    const int a = m_AlterJahre, l = m_Gesamtnutzungsdauer;
    if (a < 5 || (l > 40 && a < 10)) return l - a;
    const law::TableValue v = law::ModernisierungsWert(kRegeln2016, law::ModernisierungsTabelle::Restnutzungsdauer, l, a, variante);
    if (!v.found) Fehlt(v.missing);
    return static_cast<int>(v.value);
}

int ERBSNKGebaeude::GetVerschiebungGebaeudeAlter2016(int variante) {
    const int a = m_AlterJahre, l = m_Gesamtnutzungsdauer;
    if (a < 5 || (l > 40 && a < 10)) return 0;
    const law::TableValue v = law::ModernisierungsWert(kRegeln2016, law::ModernisierungsTabelle::Verschiebung, l, a, variante);
    if (!v.found) Fehlt(v.missing);
    return static_cast<int>(v.value);
}

namespace {
// Anlage 22 by the rules of the valuation date: as of 2016, or as of 2023 (residential 80 years).
int Lebensdauer2016(int art, bool regeln2023 = false) {
    const law::TableValue v = regeln2023 ? law::Gesamtnutzungsdauer2023(art) : law::Gesamtnutzungsdauer(2016, art);
    return v.found ? static_cast<int>(v.value) : 0;
}
bool RegelnAb2023(const PtDate& stichtag) { return law::Ab(law::Periode::Bewertung2023, stichtag, law::LeeresDatum::NeuesRecht); }
}  // namespace

int ERBSNKGebaeude::GetRestnutzungsdauer2016(const PtDate& stichtag) {
    m_AlterJahre = std::max(stichtag.GetYear() - m_Bezugsfertig.GetYear(), 0);
    const int art = Art2016();
    if (art < 0 || art >= kAnzahlGebaeudearten2016)
        Ungueltig(GebaeudeartText(art) + " ist in der Tabelle der Gebäudearten (2016) nicht vorhanden.");
    m_Gesamtnutzungsdauer = Lebensdauer2016(art, RegelnAb2023(stichtag));
    if (m_Gesamtnutzungsdauer == 0 && RegelnAb2023(stichtag)) Fehlt(law::Gesamtnutzungsdauer2023(art).missing);
    const int punkte = Modernisierungsmassnahme2016();
    int rest;
    if (punkte > 17 && m_AlterJahre > 4)
        rest = GetNeueRestnutzungsdauer2016(1);
    else if (punkte > 13 && m_AlterJahre > 4)
        rest = GetNeueRestnutzungsdauer2016(0);
    else
        rest = m_Gesamtnutzungsdauer - m_AlterJahre;
    if (AbbruchMitDatum()) {
        const int bisAbbruch = std::max(m_Abbruchzeitpunkt.GetYear() - stichtag.GetYear(), 0);
        return rest > bisAbbruch ? bisAbbruch : rest;
    }
    // § 185 Abs. 3 BewG, to which § 190 Abs. 4 BewG 2016 refers.
    const double mindestAnteil = Anteil(law::Groesse::BewGMindestRestnutzungsdauer, law::kBewertungsregeln2016);
    const int mindest = static_cast<int>(mindestAnteil * m_Gesamtnutzungsdauer + 0.00001);
    return mindest > rest ? mindest : rest;
}

// § 190 Abs. 6 BewG as of 2023: the value times remaining over total life, the remaining life at
// least 30 % of the total unless a demolition duty caps it at the years left until then
// (`bisAbbruch`, -1 without one). The law rounds the reduction no more than before 2023.
double ERBSNKGebaeude::NachAlter2023(double wert, int alter, int leben, double mindestAnteil, int bisAbbruch) {
    if (leben <= 0) return wert;
    int rest = leben - alter;
    if (bisAbbruch >= 0)
        rest = std::min(rest, bisAbbruch);
    else
        rest = std::max(rest, static_cast<int>(mindestAnteil * leben + 0.00001));
    rest = std::clamp(rest, 0, leben);
    return wert - wert * (leben - rest) / leben;
}

void ERBSNKGebaeude::GetGebaeudeartenIndex2016(PtString& code) {
    namespace A = gespeichert::ArtDerBebauung2016;
    int unterart = 0;
    const int art = Art2016(&unterart);
    if (art < 0 || art >= kAnzahlGebaeudearten2016) return;
    std::string c = kGebaeudearten2016[art].codePraefix;
    if (art >= A::FreistehendesEinfamilienhaus && art <= A::Reihenmittelhaus) {
        c += unterart >= 1 && unterart <= 12 ? kHausUnterart[unterart - 1] : "XX";
        if (art == A::FreistehendesZweifamilienhaus) c += "1";
    } else if (art == A::Wohnungseigentum) {
        c += unterart >= 1 && unterart <= 3 ? std::to_string(unterart) : std::string("X");
    }
    code = PtString(c.c_str());
}

double ERBSNKGebaeude::GetGebaeudeSachwert2016(const PtDate& stichtag, const double& bodenwert, const long& bebauteFlaecheGesamt,
                                               const PtDate& indexStichtag) {
    // The rules follow the valuation date (the index date); the ages follow `stichtag`.
    const bool regeln2023 = RegelnAb2023(indexStichtag);
    m_AlterJahre = std::max(stichtag.GetYear() - m_Bezugsfertig.GetYear(), 0);
    ErmittleRegelherstellungskosten2016();
    if (regeln2023) {
        m_Gesamtnutzungsdauer = Lebensdauer2016(Art2016(), true);
        if (m_Gesamtnutzungsdauer == 0) Fehlt(law::Gesamtnutzungsdauer2023(Art2016()).missing);
    }
    if (m_RegelherstellungskostenManuell != 0) m_Regelherstellungskosten = m_RegelherstellungskostenManuell;
    if (m_BebauteFlaeche <= 0) Fehlt(kOhneBruttoGrundflaeche);
    // § 190 Abs. 2 BewG: the standard cost times the price index, not cut to whole euros.
    const double satz = GetBaupreisindex(indexStichtag, Art2016()) * m_Regelherstellungskosten;
    m_Mindestwert = static_cast<double>(m_BebauteFlaeche) * satz;

    if (m_AlterJahre > 4) {
        const int punkte = Modernisierungsmassnahme2016();
        if (punkte > 17)
            m_AlterJahre -= GetVerschiebungGebaeudeAlter2016(1);
        else if (punkte >= 14)
            m_AlterJahre -= GetVerschiebungGebaeudeAlter2016(0);
    }
    // A demolition obligation counts only with its date; without one the ordinary rule applies
    // (the reduction would otherwise have no cap at all and could exceed the value).
    const bool abbruch = AbbruchMitDatum();
    if (antwort::Ja<&ERBSNKGebaeude::m_Abbruchverpflichtung>(*this) && !abbruch)
        Hinweis("Abbruchverpflichtung ohne Abbruchzeitpunkt: die Alterswertminderung folgt der üblichen Gesamtnutzungsdauer.");
    const int abbruchJahr = m_Abbruchzeitpunkt.GetYear();
    auto verkuerze = [&](int& leben, int baujahr, int alter) {
        if (abbruch && alter < leben && leben + baujahr - abbruchJahr > 0) leben = abbruchJahr - baujahr;
    };
    // Value after the age reduction: linear, capped at the highest reduction (§ 190 Abs. 4 BewG
    // 2016) without a demolition obligation; with one, linear up to the shortened life and the
    // highest from there (a life cut to 0 or below included).
    const double hoechst = Anteil(law::Groesse::BewGAlterswertminderungHoechst, law::kBewertungsregeln2016);
    const double mindestRest = regeln2023 ? Anteil(law::Groesse::BewGMindestRestnutzungsdauer, law::kBewertungsregeln2016) : 0.0;
    auto nachAlter = [&](double wert, int alter, int leben) {
        if (regeln2023) return NachAlter2023(wert, alter, leben, mindestRest, abbruch ? abbruchJahr - stichtag.GetYear() : -1);
        if (leben == 0 && !abbruch) return wert;
        const bool gekappt = abbruch ? alter >= leben : static_cast<double>(alter) / leben > hoechst;
        const double minderung = gekappt ? hoechst * wert : alter * wert / leben;
        return wert - minderung;  // § 190 Abs. 4 BewG 2016: not rounded
    };
    if (!regeln2023) verkuerze(m_Gesamtnutzungsdauer, m_Bezugsfertig.GetYear(), m_AlterJahre);
    m_Gebaeudewert = nachAlter(m_Mindestwert, m_AlterJahre, m_Gesamtnutzungsdauer);

    if (bebauteFlaecheGesamt != 0) m_Bodenwertanteil = static_cast<double>(m_BebauteFlaeche) * bodenwert / bebauteFlaecheGesamt;

    if (m_RegelherstellungskostenGarageManuell != 0) m_RegelherstellungskostenGarage = m_RegelherstellungskostenGarageManuell;
    if (m_RegelherstellungskostenHochgarageManuell != 0) m_RegelherstellungskostenHochgarage = m_RegelherstellungskostenHochgarageManuell;
    if (m_RegelherstellungskostenTiefgarageManuell != 0) m_RegelherstellungskostenTiefgarage = m_RegelherstellungskostenTiefgarageManuell;
    if (m_RegelherstellungskostenNfzgarageManuell != 0) m_RegelherstellungskostenNfzgarage = m_RegelherstellungskostenNfzgarageManuell;

    const int jahr = stichtag.GetYear();
    struct Teil {
        int art;
        double satz;
        int flaeche, baujahr;
        int* alter;
        int* leben;
        double wert = 0;
    } teile[] = {
        {28, m_RegelherstellungskostenGarage, m_Garagenflaeche, m_GaragenBaujahr, &m_AlterGarage, &m_GesamtnutzungsdauerGarage},
        {29, m_RegelherstellungskostenHochgarage, m_Hochgaragenflaeche, m_HochgaragenBaujahr, &m_AlterHochgarage,
         &m_GesamtnutzungsdauerHochgarage},
        {30, m_RegelherstellungskostenTiefgarage, m_Tiefgaragenflaeche, m_TiefgaragenBaujahr, &m_AlterTiefgarage,
         &m_GesamtnutzungsdauerTiefgarage},
        {31, m_RegelherstellungskostenNfzgarage, m_Nfzgaragenflaeche, m_NfzgaragenBaujahr, &m_AlterNfzgarage,
         &m_GesamtnutzungsdauerNfzgarage},
        {32, 190, m_Carportflaeche, m_CarportBaujahr, &m_AlterCarport, &m_GesamtnutzungsdauerCarport},
    };
    for (Teil& t : teile) {
        *t.alter = jahr - t.baujahr;
        *t.leben = Lebensdauer2016(t.art, regeln2023);
        if (t.flaeche == 0) continue;
        if (*t.alter < 0) {
            Hinweis("Baujahr " + std::to_string(t.baujahr) + " liegt nach dem Bewertungsstichtag; das Alter wird mit 0 angesetzt.");
            *t.alter = 0;
        }
        const double wert = GetBaupreisindex(indexStichtag, t.art) * t.satz * t.flaeche;
        if (!regeln2023) verkuerze(*t.leben, t.baujahr, *t.alter);
        t.wert = nachAlter(wert, *t.alter, *t.leben);
    }
    m_Gebaeudewert = teile[0].wert + m_Gebaeudewert + teile[1].wert + teile[2].wert + teile[3].wert + teile[4].wert;
    return m_Gebaeudewert;
}
