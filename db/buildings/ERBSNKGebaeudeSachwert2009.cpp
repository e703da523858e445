// Asset value of a building under the 2009 rules (§§ 189, 190 BewG 2009): normal construction
// costs of Anlage 24 Teil II by building class, construction-year class and standard, times the
// gross floor area, less the age reduction (linear over the total useful life of Anlage 22, at most
// 60 %, § 190 Abs. 2 BewG 2009); garages, carports and the underground garage the same way.
// Remaining useful life (§ 185 Abs. 3 BewG): total life less age, at least 30 % of the total life,
// lengthened for modernised buildings and cut short by a demolition obligation.
#include <algorithm>

#include "ERBSNKGebaeude.h"
#include "ERBSNKGebaeudeTabellen.h"
#include "GespeicherteCodes.h"
#include "law/Bewertungsschluessel.h"
#include "law/BuildingTables.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"

namespace {

// Later issue of Anlage 24 for valuation dates after 31.12.2011 and for an empty date.
bool SpaeteAusgabe(const PtDate& d) { return law::Ab(law::Periode::Anlage24Ab2012, d, law::LeeresDatum::NeuesRecht); }

// The modernisation rules of the 2009 valuation (§ 185 Abs. 3 BewG 2009).
constexpr law::ModernisierungsRegeln kRegeln = law::ModernisierungsRegeln::Ab2009;

// Weighted rate of a cost row by the counted standards. Anlage 24 prescribes no rounding of it:
// the rate stays as weighted (§ 190 Abs. 1 BewG multiplies it by the floor area).
double Gewichtet(const double* zeile, int einfach, int mittel, int gehoben) {
    const int n = einfach + mittel + gehoben;
    return (gehoben * zeile[2] + mittel * zeile[1] + einfach * zeile[0]) / n;
}

// Age reduction of a garage part: more than the highest reduction `hoechst` of its life gone
// leaves the rest of the value; otherwise the linear reduction. § 190 Abs. 2 BewG rounds neither.
double GaragenteilWert(double wert, int alter, int nutzungsdauer, double hoechst) {
    if (nutzungsdauer <= 0) return wert;
    if (static_cast<double>(alter) / nutzungsdauer > hoechst) return (1 - hoechst) * wert;
    return wert - alter * wert / nutzungsdauer;
}

}  // namespace

int ERBSNKGebaeude::Baujahrgruppe(int jahr) {
    if (jahr <= 1945) return 0;
    if (jahr <= 1959) return 1;
    if (jahr <= 1969) return 2;
    if (jahr <= 1984) return 3;
    if (jahr <= 1999) return 4;
    return 5;
}

int ERBSNKGebaeude::Modernisierungsmassnahme() {
    const law::TableValue punkte = law::Modernisierungspunkte(kRegeln, static_cast<unsigned>(m_Modernisierung));
    if (!punkte.found) Fehlt(punkte.missing);
    return static_cast<int>(punkte.value);
}

void ERBSNKGebaeude::CalcRegelherstellungskosten(const double (*gruppe)[3], int klasse) {
    const double* zeile = gruppe[klasse];
    m_RegelherstellungskostenStufe2 = zeile[0];
    m_RegelherstellungskostenStufe3 = zeile[1];
    m_RegelherstellungskostenStufe4 = zeile[2];
    if (m_AnzStufe2 + m_AnzStufe3 + m_AnzStufe4 > 0) m_Regelherstellungskosten = Gewichtet(zeile, m_AnzStufe2, m_AnzStufe3, m_AnzStufe4);
}

int ERBSNKGebaeude::ErmittleRegelherstellungskosten(const PtDate& tabellenStichtag) {
    m_AnzStufe2 = m_AnzStufe3 = m_AnzStufe4 = 0;
    m_Regelherstellungskosten = 0;
    // A feature not rated, or rated by a word that is none of the levels, counts at no level;
    // the form and the declaration's check name the damaged word.
    using gespeichert::Standardstufe;
    for (const auto& merkmal : m_Ausstattung) {
        if (wahl::Ist(merkmal, Standardstufe::Stufe4)) ++m_AnzStufe4;
        if (wahl::Ist(merkmal, Standardstufe::Stufe3)) ++m_AnzStufe3;
        if (wahl::Ist(merkmal, Standardstufe::Stufe2)) ++m_AnzStufe2;
    }
    const int n = m_AnzStufe2 + m_AnzStufe3 + m_AnzStufe4;
    // A cost by hand needs no feature sheet; a building of a type outside the table is named
    // for its type and left out, not named twice.
    if (n == 0 && m_RegelherstellungskostenManuell == 0 && Art2009() >= 0 && Art2009() < kAnzahlGebaeudearten2009) Fehlt(kOhneAusstattung);
    const bool spaet = SpaeteAusgabe(tabellenStichtag);
    const int baujahr = m_Bezugsfertig.GetYear();
    if (baujahr == 0) return 0;
    int unterart = 0;
    const int art = Art2009(&unterart);
    namespace A = gespeichert::ArtDerBebauung2009;
    if ((art == A::EinUndZweifamilienhaus || art == A::Verwaltungsgebaeude) && unterart <= 0) return 0;
    const int klasse = Baujahrgruppe(baujahr);

    // class code of Anlage 24 for the type (and subtype)
    static const char* const kEfh[] = {"1.11", "1.12", "1.13", "1.21", "1.22", "1.23"};
    static const char* const kVerwaltung[] = {"3.211", "3.212", "3.213"};
    std::string gkl;

    if (art < 0 || art >= kAnzahlGebaeudearten2009) {
        Ungueltig(GebaeudeartText(art) + " ist in der Tabelle der Gebäudearten (2009) nicht vorhanden.");
    } else if ((art == A::Keine || art == A::Wohnungseigentum) && unterart == 0) {
        gkl = "2.11";
    } else if (art == A::Keine || art == A::Wohnungseigentum || art == A::EinUndZweifamilienhaus) {
        if (unterart >= 1 && unterart <= 6)
            gkl = kEfh[unterart - 1];
        else
            Ungueltig("Gebäudeart " + std::to_string(art) + ": Unterart " + std::to_string(unterart) + " ist nicht vorhanden.");
    } else if (art == A::Verwaltungsgebaeude) {
        if (unterart >= 1 && unterart <= 3)
            gkl = kVerwaltung[unterart - 1];
        else
            Ungueltig("Verwaltungsgebäude: Unterart " + std::to_string(unterart) + " ist nicht vorhanden.");
    } else if (art != A::Mietwohngrundstueck) {
        gkl = kGebaeudearten2009[art].code;
    }
    if (!gkl.empty()) {
        const law::KostenZeile z =
            law::Regelherstellungskosten2009(spaet, gkl, art == A::KleingarageFreistehend || art == A::Carport ? 0 : klasse);
        if (!z.found) {
            Fehlt(z.missing);
        } else if (art == A::KleingarageFreistehend || art == A::Carport) {
            m_Regelherstellungskosten = z.value[1];
            m_RegelherstellungskostenStufe2 = m_RegelherstellungskostenStufe3 = m_RegelherstellungskostenStufe4 = 0;
        } else {
            const double gruppe[1][3] = {{z.value[0], z.value[1], z.value[2]}};
            CalcRegelherstellungskosten(gruppe, 0);
        }
    }
    // the underground garage of any building: later issue, class 3.353
    if (n > 0) {
        const law::KostenZeile tg = law::Regelherstellungskosten2009(true, "3.353", klasse);
        if (tg.found)
            m_RegelherstellungskostenTiefgarage = Gewichtet(tg.value.data(), m_AnzStufe2, m_AnzStufe3, m_AnzStufe4);
        else
            Fehlt(tg.missing);
    }
    return 0;
}

namespace {
// Total useful life of a 2009 type; untyped buildings count as residential property (type 3).
int Lebensdauer2009(int art) {
    if (art == gespeichert::ArtDerBebauung2009::Keine) art = gespeichert::ArtDerBebauung2009::Wohnungseigentum;
    return GesamtnutzungsdauerTabelle2009(art);
}
}  // namespace

long ERBSNKGebaeude::GetGesamtnutzungsdauer2009(const PtDate&) { return Lebensdauer2009(Art2009()); }

int ERBSNKGebaeude::GetNeueRestnutzungsdauer(int variante) {
    const law::TableValue v = law::ModernisierungsWert(kRegeln, law::ModernisierungsTabelle::Restnutzungsdauer, Lebensdauer2009(Art2009()),
                                                       m_AlterJahre, variante);
    if (!v.found) Fehlt(v.missing);
    return static_cast<int>(v.value);
}

int ERBSNKGebaeude::GetVerschiebungGebaeudeAlter(int variante) {
    const law::TableValue v =
        law::ModernisierungsWert(kRegeln, law::ModernisierungsTabelle::Verschiebung, Lebensdauer2009(Art2009()), m_AlterJahre, variante);
    if (!v.found) Fehlt(v.missing);
    return static_cast<int>(v.value);
}

int ERBSNKGebaeude::GetRestnutzungsdauer2009(const PtDate& stichtag) {
    // a building completed after the valuation year is new: age 0, not a longer life
    m_AlterJahre = std::max(stichtag.GetYear() - m_Bezugsfertig.GetYear(), 0);
    if (Art2009() < 0 || Art2009() >= kAnzahlGebaeudearten2009)
        Ungueltig(GebaeudeartText(Art2009()) + " ist in der Tabelle der Gebäudearten (2009) nicht vorhanden.");
    m_Gesamtnutzungsdauer = Lebensdauer2009(Art2009());
    const int punkte = Modernisierungsmassnahme();
    int rest;
    if (punkte > 15)
        rest = GetNeueRestnutzungsdauer(1);
    else if (punkte >= 11)
        rest = GetNeueRestnutzungsdauer(0);
    else
        rest = m_Gesamtnutzungsdauer - m_AlterJahre;
    if (AbbruchMitDatum()) {
        // a demolition year already past leaves no remaining life, never a negative one
        const int bisAbbruch = std::max(m_Abbruchzeitpunkt.GetYear() - stichtag.GetYear(), 0);
        return rest > bisAbbruch ? bisAbbruch : rest;
    }
    const double mindestAnteil = Anteil(law::Groesse::BewGMindestRestnutzungsdauer, law::kBewertungsregeln2009);  // § 185 Abs. 3 BewG
    const int mindest = static_cast<int>(mindestAnteil * m_Gesamtnutzungsdauer + 0.00001);
    return mindest > rest ? mindest : rest;
}

double ERBSNKGebaeude::GetGebaeudeSachwert2009(const PtDate& stichtag, const double& bodenwert, const long& bebauteFlaecheGesamt,
                                               const PtDate& tabellenStichtag) {
    m_AlterJahre = std::max(stichtag.GetYear() - m_Bezugsfertig.GetYear(), 0);
    ErmittleRegelherstellungskosten(tabellenStichtag);
    if (m_RegelherstellungskostenManuell != 0) m_Regelherstellungskosten = m_RegelherstellungskostenManuell;
    if (m_RegelherstellungskostenTiefgarageManuell != 0) m_RegelherstellungskostenTiefgarage = m_RegelherstellungskostenTiefgarageManuell;
    if (m_BebauteFlaeche <= 0) Fehlt(kOhneBruttoGrundflaeche);
    m_Mindestwert = static_cast<double>(m_BebauteFlaeche) * m_Regelherstellungskosten;

    const int punkte = Modernisierungsmassnahme();
    if (punkte > 15)
        m_AlterJahre -= GetVerschiebungGebaeudeAlter(1);
    else if (punkte >= 11)
        m_AlterJahre -= GetVerschiebungGebaeudeAlter(0);

    const double v = m_Mindestwert;
    m_Gebaeudewert = v;
    if (m_Gesamtnutzungsdauer != 0) {
        const double anteil = static_cast<double>(m_AlterJahre) / m_Gesamtnutzungsdauer;
        const double hoechst = Anteil(law::Groesse::BewGAlterswertminderungHoechst, law::kBewertungsregeln2009);
        const double minderung = anteil > hoechst ? hoechst * v : m_AlterJahre * v / m_Gesamtnutzungsdauer;
        m_Gebaeudewert -= minderung;  // § 190 Abs. 2 BewG: not rounded
    }
    if (bebauteFlaecheGesamt != 0) m_Bodenwertanteil = static_cast<double>(m_BebauteFlaeche) * bodenwert / bebauteFlaecheGesamt;

    // garages, carports and underground garage by the issue of the valuation date, as the
    // building's own costs (the first date may be the end of a heritable building right)
    const bool spaet = SpaeteAusgabe(tabellenStichtag);
    double garage = 0, carport = 0, tiefgarage = m_RegelherstellungskostenTiefgarage;
    const law::KostenZeile g = law::Regelherstellungskosten2009(spaet, "4.11", 0);
    const law::KostenZeile c = law::Regelherstellungskosten2009(spaet, "4.12", 0);
    if (g.found)
        garage = g.value[1];
    else
        Fehlt(g.missing);
    if (c.found)
        carport = c.value[1];
    else
        Fehlt(c.missing);
    if (!spaet) {
        tiefgarage = 0;
        const law::KostenZeile tg = law::Regelherstellungskosten2009(false, "3.353", Baujahrgruppe(m_TiefgaragenBaujahr));
        if (!tg.found)
            Fehlt(tg.missing);
        else if (m_AnzStufe2 + m_AnzStufe3 + m_AnzStufe4 > 0)
            tiefgarage = Gewichtet(tg.value.data(), m_AnzStufe2, m_AnzStufe3, m_AnzStufe4);
        else
            tiefgarage = tg.value[1];
    }
    const int jahr = stichtag.GetYear();
    auto teil = [&](int flaeche, double satz, int baujahr, int art) {
        if (flaeche == 0) return 0.0;
        const double wert = flaeche * satz;
        if (baujahr > jahr)
            Hinweis("Baujahr " + std::to_string(baujahr) + " liegt nach dem Bewertungsstichtag; das Alter wird mit 0 angesetzt.");
        return GaragenteilWert(wert, std::max(jahr - baujahr, 0), GesamtnutzungsdauerTabelle2009(art),
                               Anteil(law::Groesse::BewGAlterswertminderungHoechst, law::kBewertungsregeln2009));
    };
    const double garagen = teil(m_Garagenflaeche, garage, m_GaragenBaujahr, gespeichert::ArtDerBebauung2009::KleingarageFreistehend);
    const double carports = teil(m_Carportflaeche, carport, m_CarportBaujahr, gespeichert::ArtDerBebauung2009::Carport);
    const double tief = teil(m_Tiefgaragenflaeche, tiefgarage, m_TiefgaragenBaujahr, gespeichert::ArtDerBebauung2009::Tiefgarage);
    m_Gebaeudewert = garagen + m_Gebaeudewert + carports + tief;
    return m_Gebaeudewert;
}

void ERBSNKGebaeude::GetGebaeudeartenIndex(PtString& code) {
    static const char* const kEfh[] = {"11", "12", "13", "21", "22", "23"};
    static const char* const kVerwaltung[] = {"211", "212", "213"};
    namespace A = gespeichert::ArtDerBebauung2009;
    int unterart = 0;
    const int art = Art2009(&unterart);
    if (art == A::EinUndZweifamilienhaus) {
        code = "1.";
        if (unterart >= 1 && unterart <= 6) code = code + PtString(kEfh[unterart - 1]);
    } else if (art == A::Verwaltungsgebaeude) {
        code = "3.";
        if (unterart >= 1 && unterart <= 3) code = code + PtString(kVerwaltung[unterart - 1]);
    } else if (art >= A::Wohnungseigentum && art < kAnzahlGebaeudearten2009) {
        code = kGebaeudearten2009[art].code;
    }
}
