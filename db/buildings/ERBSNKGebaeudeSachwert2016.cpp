// Asset value of a building under the rules for valuation dates from 2016 (§ 190 BewG in the
// version of the StÄndG 2015): normal construction costs of Anlage 24 Teil II by building type and
// five standard levels, adjusted by the building price index of the valuation year (§ 190 Abs. 2
// BewG), less the age reduction, linear over the total useful life of Anlage 22 and at most 70 %
// (§ 190 Abs. 4 and 6 BewG); with a demolition obligation over the actual life.
#include <algorithm>

#include "ERBSNKGebaeude.h"
#include "ERBSNKGebaeudeTabellen.h"
#include "GespeicherteCodes.h"
#include "benvar/CTBetrag.h"
#include "law/BuildingTables.h"

namespace {

// Feature weights of the residential types (Anlage 24 Teil III): features 0..8; 9..11 weigh 0.
constexpr double kGewicht[12] = {0.23, 0.15, 0.11, 0.11, 0.11, 0.05, 0.09, 0.09, 0.06, 0, 0, 0};

// Points of the modernisation measures, bits 0..8 (bit 6 earns nothing).
constexpr int kPunkte2016[9] = {4, 2, 2, 2, 4, 2, 0, 2, 2};

// Tables of the valuation guidelines for modernised buildings (2016 rules), by total useful life
// L and age band of five years from band 1 (5-9 years): {variant 0, variant 1}; the last entry of
// a row serves every age of L years or more.
struct Zeile2016 {
    int l;
    int werte[14][2];
};
constexpr Zeile2016 kNeueRnd2016[] = {
    {70,
     {{0, 0},
      {60, 62},
      {57, 60},
      {54, 58},
      {51, 57},
      {49, 55},
      {47, 54},
      {45, 53},
      {43, 52},
      {42, 51},
      {41, 50},
      {40, 50},
      {39, 49},
      {38, 49}}},
    {60, {{0, 0}, {50, 52}, {47, 51}, {45, 49}, {42, 48}, {40, 46}, {38, 45}, {37, 44}, {35, 43}, {34, 43}, {33, 42}, {33, 42}}},
    {50, {{0, 0}, {41, 43}, {38, 41}, {36, 40}, {33, 39}, {32, 38}, {30, 37}, {29, 36}, {28, 35}, {27, 35}}},
    {40, {{35, 36}, {32, 34}, {29, 32}, {27, 31}, {25, 30}, {23, 29}, {22, 28}, {22, 28}}},
    {30, {{25, 26}, {22, 25}, {20, 23}, {18, 22}, {17, 21}, {16, 21}}},
};
constexpr Zeile2016 kVerschiebung2016[] = {
    {70,
     {{0, 0}, {0, 2}, {2, 5}, {4, 8}, {6, 12}, {9, 15}, {12, 19}, {15, 23}, {18, 27}, {22, 31}, {26, 35}, {30, 40}, {34, 44}, {38, 49}}},
    {60, {{0, 0}, {0, 2}, {2, 6}, {5, 9}, {7, 13}, {10, 16}, {13, 20}, {17, 24}, {20, 28}, {24, 33}, {28, 37}, {33, 42}}},
    {50, {{0, 0}, {1, 3}, {3, 6}, {6, 10}, {8, 14}, {12, 18}, {15, 22}, {19, 26}, {23, 30}, {27, 35}}},
    {40, {{0, 1}, {2, 4}, {4, 7}, {7, 11}, {10, 15}, {13, 19}, {17, 23}, {22, 28}}},
    {30, {{0, 1}, {2, 5}, {5, 8}, {8, 12}, {12, 16}, {16, 21}}},
};

// Looks up a table for age a >= 5 (the callers handle younger buildings); 0 for an L not listed.
int Nachschlagen(const Zeile2016 (&tabelle)[5], int l, int alter, int variante) {
    for (const auto& z : tabelle) {
        if (z.l != l) continue;
        const int letztes = l / 5 - 1;  // index of the column "L or more"
        const int band = std::min(alter / 5, l / 5) - 1;
        return z.werte[std::min(band, letztes)][variante != 0 ? 1 : 0];
    }
    return 0;
}

// Subtype codes of the houses (types 1 to 4) by m_Gebaeudeart 1..12.
const char* const kHausUnterart[] = {"01", "02", "03", "11", "12", "13", "21", "22", "23", "31", "32", "33"};

double Kaufmaennisch(double v) { return CTBetrag(v).dKaufmaennischRunden(0); }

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
    // not divided by the weights counted: features left unrated lower the rate
    ergebnis = Kaufmaennisch(m_GewichtStufe1 * zeile[0] + m_GewichtStufe2 * zeile[1] + m_GewichtStufe3 * zeile[2] +
                             m_GewichtStufe4 * zeile[3] + m_GewichtStufe5 * zeile[4]);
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
    ergebnis = Kaufmaennisch(
        (m_AnzStufe1 * zeile[0] + m_AnzStufe2 * zeile[1] + m_AnzStufe3 * zeile[2] + m_AnzStufe4 * zeile[3] + m_AnzStufe5 * zeile[4]) /
        m_AnzMerkmale);
}

int ERBSNKGebaeude::ErmittleRegelherstellungskosten2016() {
    m_AnzStufe1 = m_AnzStufe2 = m_AnzStufe3 = m_AnzStufe4 = m_AnzStufe5 = 0;
    m_GewichtStufe1 = m_GewichtStufe2 = m_GewichtStufe3 = m_GewichtStufe4 = m_GewichtStufe5 = 0;
    m_AnzMerkmale = 0;
    m_Regelherstellungskosten = 0;

    const int art = m_ArtDerBebauung;
    const bool bekannt = art >= 0 && art < kAnzahlGebaeudearten2016;
    if (!bekannt) Ungueltig("Gebäudeart " + std::to_string(art) + " ist in der Tabelle der Gebäudearten (2016) nicht vorhanden.");
    const int erstes = bekannt ? kGebaeudearten2016[art].ersteMerkmal : 0;
    const int letztes = bekannt ? kGebaeudearten2016[art].letzteMerkmal : 9;
    for (int i = erstes; i <= letztes; ++i) {
        switch (m_Ausstattung[i]) {
            case gespeichert::Ausstattung::Stufe1:
                ++m_AnzStufe1;
                m_GewichtStufe1 += kGewicht[i];
                break;
            case gespeichert::Ausstattung::Stufe2:
                ++m_AnzStufe2;
                m_GewichtStufe2 += kGewicht[i];
                break;
            case gespeichert::Ausstattung::Stufe3:
                ++m_AnzStufe3;
                m_GewichtStufe3 += kGewicht[i];
                break;
            case gespeichert::Ausstattung::Stufe4:
                ++m_AnzStufe4;
                m_GewichtStufe4 += kGewicht[i];
                break;
            case gespeichert::Ausstattung::Stufe5:
                ++m_AnzStufe5;
                m_GewichtStufe5 += kGewicht[i];
                break;
            default:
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
    // the row of the cost table: "" for none, "-" for the row of zeros
    std::string gkl;
    if (art == 0 || art == 6) {
        if (m_Gebaeudeart < 0)
            Ungueltig("Wohnungseigentum: Unterart " + std::to_string(m_Gebaeudeart) + " ist nicht vorhanden.");
        else if (m_Gebaeudeart == 0)
            gkl = "-";
        else if (m_Gebaeudeart < 4)
            gkl = "4." + std::to_string(m_Gebaeudeart);
    } else if (art >= 1 && art <= 4) {
        if (m_Gebaeudeart < 0 || m_Gebaeudeart > 12)
            Ungueltig("Gebäudeart " + std::to_string(art) + ": Unterart " + std::to_string(m_Gebaeudeart) + " ist nicht vorhanden.");
        else if (m_Gebaeudeart == 0)
            gkl = "-";
        else
            gkl = std::string(typ.codePraefix) + kHausUnterart[m_Gebaeudeart - 1] + (art == 2 ? "1" : "");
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
        *g.satz = Kaufmaennisch(
            ((m_AnzStufe1 + m_AnzStufe2 + m_AnzStufe3) * z.value[2] + m_AnzStufe4 * z.value[3] + m_AnzStufe5 * z.value[4]) / m_AnzMerkmale);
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
    return art > 7 ? p.nichtwohnen : p.wohnen;
}

int ERBSNKGebaeude::Modernisierungsmassnahme2016() {
    int punkte = 0;
    for (int bit = 0; bit < 9; ++bit)
        if (m_Modernisierung & (1 << bit)) punkte += kPunkte2016[bit];
    return punkte;
}

int ERBSNKGebaeude::GetNeueRestnutzungsdauer2016(int variante) {
    const int a = m_AlterJahre, l = m_Gesamtnutzungsdauer;
    if (a < 5 || (l > 40 && a < 10)) return l - a;
    return Nachschlagen(kNeueRnd2016, l, a, variante);
}

int ERBSNKGebaeude::GetVerschiebungGebaeudeAlter2016(int variante) {
    const int a = m_AlterJahre, l = m_Gesamtnutzungsdauer;
    if (a < 5 || (l > 40 && a < 10)) return 0;
    return Nachschlagen(kVerschiebung2016, l, a, variante);
}

namespace {
int Lebensdauer2016(int art) {
    const law::TableValue v = law::Gesamtnutzungsdauer(2016, art);
    return v.found ? static_cast<int>(v.value) : 0;
}
}  // namespace

int ERBSNKGebaeude::GetRestnutzungsdauer2016(const PtDate& stichtag) {
    m_AlterJahre = std::max(stichtag.GetYear() - m_Bezugsfertig.GetYear(), 0);
    if (m_ArtDerBebauung < 0 || m_ArtDerBebauung >= kAnzahlGebaeudearten2016)
        Ungueltig("Gebäudeart " + std::to_string(m_ArtDerBebauung) + " ist in der Tabelle der Gebäudearten (2016) nicht vorhanden.");
    m_Gesamtnutzungsdauer = Lebensdauer2016(m_ArtDerBebauung);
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
    const int mindest = static_cast<int>(0.3 * m_Gesamtnutzungsdauer + 0.00001);
    return mindest > rest ? mindest : rest;
}

void ERBSNKGebaeude::GetGebaeudeartenIndex2016(PtString& code) {
    const int art = m_ArtDerBebauung;
    if (art < 0 || art >= kAnzahlGebaeudearten2016) return;
    std::string c = kGebaeudearten2016[art].codePraefix;
    if (art >= 1 && art <= 4) {
        c += m_Gebaeudeart >= 1 && m_Gebaeudeart <= 12 ? kHausUnterart[m_Gebaeudeart - 1] : "XX";
        if (art == 2) c += "1";
    } else if (art == 6) {
        c += m_Gebaeudeart >= 1 && m_Gebaeudeart <= 3 ? std::to_string(m_Gebaeudeart) : std::string("X");
    }
    code = PtString(c.c_str());
}

double ERBSNKGebaeude::GetGebaeudeSachwert2016(const PtDate& stichtag, const double& bodenwert, const long& bebauteFlaecheGesamt,
                                               const PtDate& indexStichtag) {
    m_AlterJahre = std::max(stichtag.GetYear() - m_Bezugsfertig.GetYear(), 0);
    ErmittleRegelherstellungskosten2016();
    if (m_RegelherstellungskostenManuell != 0) m_Regelherstellungskosten = m_RegelherstellungskostenManuell;
    const double satz = CTBetrag(GetBaupreisindex(indexStichtag, m_ArtDerBebauung) * m_Regelherstellungskosten).dAbRunden(0);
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
    if (m_Abbruchverpflichtung && !abbruch)
        Hinweis("Abbruchverpflichtung ohne Abbruchzeitpunkt: die Alterswertminderung folgt der üblichen Gesamtnutzungsdauer.");
    const int abbruchJahr = m_Abbruchzeitpunkt.GetYear();
    auto verkuerze = [&](int& leben, int baujahr, int alter) {
        if (abbruch && alter < leben && leben + baujahr - abbruchJahr > 0) leben = abbruchJahr - baujahr;
    };
    // Value after the age reduction: linear, capped at 70 % without a demolition obligation; with
    // one, linear up to the shortened life and 70 % from there (a life cut to 0 or below included).
    auto nachAlter = [&](double wert, int alter, int leben) {
        if (leben == 0 && !abbruch) return wert;
        const bool gekappt = abbruch ? alter >= leben : static_cast<double>(alter) / leben > 0.7;
        const double minderung = gekappt ? 0.7 * wert : alter * wert / leben;
        return wert - CTBetrag(minderung).dAufRunden(0);
    };
    verkuerze(m_Gesamtnutzungsdauer, m_Bezugsfertig.GetYear(), m_AlterJahre);
    m_Gebaeudewert = nachAlter(m_Mindestwert, m_AlterJahre, m_Gesamtnutzungsdauer);

    if (bebauteFlaecheGesamt != 0)
        m_Bodenwertanteil = Kaufmaennisch(static_cast<double>(m_BebauteFlaeche) * bodenwert / bebauteFlaecheGesamt);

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
        *t.leben = Lebensdauer2016(t.art);
        if (t.flaeche == 0) continue;
        if (*t.alter < 0) {
            Hinweis("Baujahr " + std::to_string(t.baujahr) + " liegt nach dem Bewertungsstichtag; das Alter wird mit 0 angesetzt.");
            *t.alter = 0;
        }
        const double wert = CTBetrag(GetBaupreisindex(indexStichtag, t.art) * t.satz).dAbRunden(0) * t.flaeche;
        verkuerze(*t.leben, t.baujahr, *t.alter);
        t.wert = nachAlter(wert, *t.alter, *t.leben);
    }
    m_Gebaeudewert = teile[0].wert + m_Gebaeudewert + teile[1].wert + teile[2].wert + teile[3].wert + teile[4].wert;
    return m_Gebaeudewert;
}
