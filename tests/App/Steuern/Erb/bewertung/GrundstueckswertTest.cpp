// Plots typed into the forms of land and buildings with the keyboard and computed: a let block of
// flats by the income method, a one-family house by the asset-value method of the 2016 rules and
// a heritable building right. The values equal the figures worked by hand from the BewG (the
// working is in the table); the estate item, the totals of page 2 of the main return and the
// computation sheet follow.
#include <QComboBox>
#include <filesystem>

#include "BewertungsFensterFixture.h"
#include "QuemCalcAufbau.h"
#include "Tabellentest.h"

namespace {
using bewertungsform::FeldId;

// One step of the user: open a form, make a record or sub-record, turn a page, type or choose
// in a field, compute, OK.
struct Schritt {
    enum Was { Befehl, Neu, UnterNeu, UnterNeu2, Zeile, Tippe, Waehle, Berechnen, Ok } was;
    int seite = 0, feld = 0;
    const char* text = "";
};
Schritt Oeffne(unsigned befehl) { return {Schritt::Befehl, static_cast<int>(befehl)}; }
Schritt T(int seite, int feld, const char* text) { return {Schritt::Tippe, seite, feld, text}; }
Schritt W(int seite, int feld, const char* text) { return {Schritt::Waehle, seite, feld, text}; }
const Schritt kNeu{Schritt::Neu}, kUnterNeu{Schritt::UnterNeu}, kUnterNeu2{Schritt::UnterNeu2}, kBerechnen{Schritt::Berechnen},
    kOk{Schritt::Ok};
// Row `n` of the building choice (0 the building, then the flats added with "Neue Wohnung" (a
// new building has none), then its special-case lines while the plot is valued in special cases).
Schritt Z(int n) { return {Schritt::Zeile, 0, n}; }
// "Neue Wohnung": a flat of the building chosen, chosen in its turn.
const Schritt kWohnung = kUnterNeu2;

// The plot by the income method: location, built-up, Mietwohngrundstück; 800 m² of land at a
// standard land value of 250 EUR/m²; its building of 1991 with two flats of 75 m², each added with
// "Neue Wohnung", let at 600 EUR a month each (the usual rent, 8 EUR/m², is the same).
std::vector<Schritt> Mietwohngrundstueck() {
    return {Oeffne(ERBSNKBefehl::Grundstueckswert),
            kNeu,
            T(1, 0, "04109"),
            T(1, 1, "Leipzig"),
            T(1, 2, "Karl-Liebknecht-Straße"),
            T(1, 3, "12"),
            W(2, 0, "bebautes Grundstück"),
            W(2, 1, "Ertragswertverfahren (§§ 184-188 BewG)"),
            W(2, 2, "Mietwohngrundstück"),
            kUnterNeu,
            T(3, 0, "800"),
            T(3, 1, "250"),
            kOk,
            Oeffne(ERBSNKBefehl::EinlageblattGrundstueckswert),
            T(1, 0, "Vorderhaus"),
            W(1, 1, "5: Mietwohngrundstück"),
            T(1, 3, "01.01.1991"),
            kWohnung,
            T(3, 0, "EG links"),
            T(3, 2, "75"),
            T(4, 0, "8,00"),
            T(4, 1, "600,00"),
            kWohnung,
            T(3, 0, "EG rechts"),
            T(3, 2, "75"),
            T(4, 0, "8,00"),
            T(4, 1, "600,00"),
            kBerechnen};
}

// A one-family house by the asset-value method of the 2016 rules: 600 m² at 200 EUR/m²; the house
// of 2001 with a gross floor area of 200 m², all nine standard features at level 3.
std::vector<Schritt> Einfamilienhaus() {
    std::vector<Schritt> s = {Oeffne(ERBSNKBefehl::Grundstueckswert),
                              kNeu,
                              T(1, 0, "01309"),
                              T(1, 1, "Dresden"),
                              T(1, 2, "Am Hang"),
                              T(1, 3, "3"),
                              W(2, 0, "bebautes Grundstück"),
                              W(2, 1, "Sachwertverfahren (§§ 189-191 BewG)"),
                              W(2, 2, "Ein- und Zweifamilienhaus"),
                              kUnterNeu,
                              T(3, 0, "600"),
                              T(3, 1, "200"),
                              kOk,
                              Oeffne(ERBSNKBefehl::EinlageblattGrundstueckswert),
                              T(1, 0, "Wohnhaus"),
                              W(1, 1, "1: freistehendes Einfamilienhaus"),
                              W(1, 2, "Keller- und Erdgeschoss, Dachgeschoss ausgebaut"),
                              T(1, 3, "01.01.2001"),
                              T(1, 4, "200"),
                              kOk,
                              Oeffne(ERBSNKBefehl::Ausstattungsbogen)};
    for (int i = 0; i < 9; ++i) s.push_back(W(1, i, "Standardstufe 3"));
    s.push_back(kBerechnen);
    return s;
}

// A heritable building right on the let block of flats: the right ends in 50 years, the ground
// rent is 5,000 EUR a year; land and building as in the income case.
std::vector<Schritt> Erbbaurecht() {
    return {Oeffne(ERBSNKBefehl::Grundstueckswert),
            kNeu,
            T(1, 0, "04109"),
            T(1, 1, "Leipzig"),
            T(1, 2, "Ringstraße"),
            T(1, 3, "7"),
            W(2, 0, "Erbbaurecht oder Gebäude auf fremdem Grund und Boden"),
            W(2, 1, "Ertragswertverfahren (§§ 184-188 BewG)"),
            W(2, 2, "Mietwohngrundstück"),
            W(2, 3, "Erbbaurecht (§ 193 BewG)"),
            kUnterNeu,
            T(3, 0, "800"),
            T(3, 1, "250"),
            T(5, 0, "01.03.2071"),
            T(5, 1, "5.000,00"),
            kOk,
            Oeffne(ERBSNKBefehl::EinlageblattGrundstueckswert),
            T(1, 0, "Vorderhaus"),
            W(1, 1, "5: Mietwohngrundstück"),
            T(1, 3, "01.01.1991"),
            kWohnung,
            T(3, 2, "75"),
            T(4, 0, "8,00"),
            T(4, 1, "600,00"),
            kWohnung,
            T(3, 2, "75"),
            T(4, 0, "8,00"),
            T(4, 1, "600,00"),
            kBerechnen};
}

// The right answered "nein" to the compensation of the building at the end (page "Erbbaurecht",
// the fourth field of the form before 2023), which a new plot leaves open.
std::vector<Schritt> ErbbaurechtOhneEntschaedigung() {
    std::vector<Schritt> s = Erbbaurecht();
    const auto vorOk = s.begin() + 15;
    s.insert(vorOk, W(5, 3, "nein"));
    return s;
}

// The one-family house with a swimming pool (Schwimmbecken, normal, 50 m², built 2006) among its
// outdoor facilities, on page "Außenanlagen" after Neue Außenanlage, typed before the land.
std::vector<Schritt> EinfamilienhausMitSchwimmbecken() {
    std::vector<Schritt> s = Einfamilienhaus();
    // Before the land part: the facility needs no chosen row.
    const auto vorFlaeche = s.begin() + 9;
    s.insert(vorFlaeche, {kUnterNeu2, W(6, 0, "Schwimmbecken mit mehr als 50 m² Fläche (normal)"), T(6, 1, "2006"), T(6, 2, "50")});
    return s;
}

// A workshop valued in special cases (§ 147 BewG, valuation date 1 March 2005): land as in the
// income case; the hall's building value by the income-tax rules on its first special-case line.
std::vector<Schritt> Sonderfall() {
    return {Oeffne(ERBSNKBefehl::Grundstueckswert),
            kNeu,
            T(1, 0, "04129"),
            T(1, 1, "Leipzig"),
            T(1, 2, "Kranweg"),
            T(1, 3, "5"),
            W(2, 0, "bebautes Grundstück"),
            W(2, 1, "Sonderfall (§ 147 BewG)"),
            kUnterNeu,
            T(3, 0, "800"),
            T(3, 1, "250"),
            kOk,
            Oeffne(ERBSNKBefehl::EinlageblattGrundstueckswert),
            T(1, 0, "Werkhalle"),
            Z(1),
            T(5, 0, "1"),
            T(5, 1, "Werkhalle mit Kranbahn"),
            T(5, 3, "320.000,00"),
            T(5, 4, "10.000,00"),
            T(5, 5, "310.000,00"),
            kBerechnen};
}

// The let block of flats valued from 2023: two dwellings for the management costs of Anlage 23,
// the valuation board's capitalisation rate (3,00 %, its data of 1 January 2022).
std::vector<Schritt> Mietwohngrundstueck2023() {
    std::vector<Schritt> s = Mietwohngrundstueck();
    const auto vorOk = s.begin() + 12;
    s.insert(vorOk, {T(4, 3, "2"), T(4, 6, "3,00"), T(4, 9, "01.01.2022")});
    return s;
}

// The heritable building right on the let block valued in 2025 with the coefficient of the
// valuation board (0,85; its data of 1 January 2024): the right ends on 1 March 2075.
std::vector<Schritt> Erbbaurecht2025() {
    std::vector<Schritt> s = Erbbaurecht();
    const auto vorOk = s.begin() + 15;
    s.insert(vorOk, {T(4, 3, "2"), T(4, 9, "01.01.2024"), T(5, 0, "01.03.2075"), T(5, 3, "0,85")});
    return s;
}

// The same right with a coefficient the valuation board publishes with three places (0,855).
std::vector<Schritt> Erbbaurecht2025DreiStellen() {
    std::vector<Schritt> s = Erbbaurecht2025();
    for (Schritt& t : s)
        if (t.was == Schritt::Tippe && t.seite == 5 && t.feld == 3) t.text = "0,855";
    return s;
}

// An office plot by the income method from 2023: the kind "Geschäftsgrundstück" the form offers,
// the office building of 1991 with 300 m² let at 10 EUR/m² a month (3.000 EUR agreed), all of it
// usable area of other than residential use.
std::vector<Schritt> Buerogrundstueck2023() {
    return {Oeffne(ERBSNKBefehl::Grundstueckswert),
            kNeu,
            T(1, 0, "04109"),
            T(1, 1, "Leipzig"),
            T(1, 2, "Markt"),
            T(1, 3, "1"),
            W(2, 0, "bebautes Grundstück"),
            W(2, 1, "Ertragswertverfahren (§§ 184-188 BewG)"),
            W(2, 2, "Geschäftsgrundstück"),
            kUnterNeu,
            T(3, 0, "800"),
            T(3, 1, "250"),
            T(4, 4, "300"),
            kOk,
            Oeffne(ERBSNKBefehl::EinlageblattGrundstueckswert),
            T(1, 0, "Verwaltungsbau"),
            W(1, 1, "10: Bürogebäude/Verwaltungsgebäude"),
            T(1, 3, "01.01.1991"),
            kWohnung,
            T(3, 0, "1. OG"),
            T(3, 2, "300"),
            T(4, 0, "10,00"),
            T(4, 1, "3.000,00"),
            kBerechnen};
}

// A mixed-use plot from 2023: the shop on the ground floor marked not for housing on page
// "Wohnung/Raum", the flat above it for housing, each let at the usual rent; one dwelling.
std::vector<Schritt> GemischtGenutzt2023() {
    return {Oeffne(ERBSNKBefehl::Grundstueckswert),
            kNeu,
            T(1, 0, "04109"),
            T(1, 1, "Leipzig"),
            T(1, 2, "Petersstraße"),
            T(1, 3, "20"),
            W(2, 0, "bebautes Grundstück"),
            W(2, 1, "Ertragswertverfahren (§§ 184-188 BewG)"),
            W(2, 2, "gemischt genutztes Grundstück"),
            kUnterNeu,
            T(3, 0, "800"),
            T(3, 1, "250"),
            T(4, 3, "1"),
            kOk,
            Oeffne(ERBSNKBefehl::EinlageblattGrundstueckswert),
            T(1, 0, "Wohnhaus mit Laden"),
            W(1, 1, "7: Gemischt genutzte Grundstücke (Wohnhäuser mit Mischnutzung)"),
            T(1, 3, "01.01.1991"),
            kWohnung,
            T(3, 0, "EG Laden"),
            T(3, 2, "100"),
            W(3, 3, "nein"),
            T(4, 0, "12,00"),
            T(4, 1, "1.200,00"),
            kWohnung,
            T(3, 0, "1. OG"),
            T(3, 2, "100"),
            W(3, 3, "ja"),
            T(4, 0, "8,00"),
            T(4, 1, "800,00"),
            kBerechnen};
}

// A mixed-use plot before 2023: the shop of 150 m² marked not for housing, the flat of 100 m²
// for housing. The commercial share comes from these areas; the plot has no field of its own.
std::vector<Schritt> GemischtGenutzt2020() {
    return {Oeffne(ERBSNKBefehl::Grundstueckswert),
            kNeu,
            T(1, 0, "04109"),
            T(1, 1, "Leipzig"),
            T(1, 2, "Petersstraße"),
            T(1, 3, "22"),
            W(2, 0, "bebautes Grundstück"),
            W(2, 1, "Ertragswertverfahren (§§ 184-188 BewG)"),
            W(2, 2, "gemischt genutztes Grundstück"),
            kUnterNeu,
            T(3, 0, "800"),
            T(3, 1, "250"),
            kOk,
            Oeffne(ERBSNKBefehl::EinlageblattGrundstueckswert),
            T(1, 0, "Wohnhaus mit Laden"),
            W(1, 1, "7: Gemischt genutzte Grundstücke (Wohnhäuser mit Mischnutzung)"),
            T(1, 3, "01.01.1991"),
            kWohnung,
            T(3, 0, "EG Laden"),
            T(3, 2, "150"),
            W(3, 3, "nein"),
            T(4, 0, "12,00"),
            T(4, 1, "1.800,00"),
            kWohnung,
            T(3, 0, "1. OG"),
            T(3, 2, "100"),
            W(3, 3, "ja"),
            T(4, 0, "8,00"),
            T(4, 1, "800,00"),
            kBerechnen};
}

struct Fall {
    const char* name;
    std::vector<Schritt> (*schritte)();
    double wert;  // the plot's value, worked by hand
    const char* arbeit;
    PtDate stichtag = PtDate(2021, 3, 1);
    bool vorlaeufig = false;        // a published figure the law needs is not held yet
    const char* schritt = nullptr;  // a step the window shows with its figure
};

const Fall kFaelle[] = {
    {"Mietwohngrundstueck", Mietwohngrundstueck, 218670,
     "Bodenwert 800 m² × 250 EUR = 200.000 (§ 179). Rohertrag 2 × 600 × 12 = 14.400 (§ 186). Alter 2021 − 1991 = 30, "
     "Gesamtnutzungsdauer 70 (Anlage 22), Restnutzungsdauer 40 (§ 185 Abs. 3). Bewirtschaftungskosten 23 % (Anlage 23, "
     "40 bis 59 Jahre) = 3.312 (§ 187); Reinertrag 11.088. Liegenschaftszinssatz 5 % (§ 188 Abs. 2 Nr. 1): "
     "Bodenwertverzinsung 10.000; Gebäudereinertrag 1.088. Vervielfältiger 17,16 (Anlage 21, 40 Jahre, 5 %): "
     "Gebäudeertragswert 18.670,08 (§ 185 Abs. 3, nicht gerundet). Ertragswert 200.000 + 18.670,08 = 218.670,08 "
     "(§ 184 Abs. 3), als Grundstückswert in vollen Euro 218.670."},
    {"Einfamilienhaus", Einfamilienhaus, 246705,
     "Regelherstellungskosten 1.01, Standardstufe 3: 835 EUR/m² BGF (Anlage 24 Teil II; alle neun Merkmale Stufe 3, "
     "Wägung zusammen 1,0). Baupreisindex 2021 129,2 (§ 190 Abs. 2): 835 × 1,292 = 1.078,82 EUR/m² (nicht auf volle "
     "Euro gekürzt); × 200 m² BGF = 215.764 Gebäuderegelherstellungswert. Alter 2021 − 2001 = 20 Jahre, "
     "Gesamtnutzungsdauer 70 (Anlage 22): Alterswertminderung 20/70 × 215.764 = 61.646,857 (§ 190 Abs. 4, nicht "
     "gerundet); Gebäudesachwert 154.117,143. Bodenwert 600 × 200 = 120.000; vorläufiger Sachwert 274.117,143. Wertzahl "
     "0,9 (Anlage 25 Teil I: bis 300.000 EUR, Bodenrichtwert bis 200 EUR/m²); Sachwert 274.117,143 × 0,9 = 246.705,43 "
     "(§ 189 Abs. 3, nicht gerundet), als Grundstückswert in vollen Euro 246.705.",
     PtDate(2021, 3, 1), false, "Vorläufiger Sachwert: 274.117,14\nWertzahl: 0,90\nSachwert (vorläufiger Sachwert × Wertzahl): 246.705,43"},
    {"Erbbaurecht", ErbbaurechtOhneEntschaedigung, 109397,
     "Bodenwertanteil (§ 193 Abs. 3): Bodenwert 200.000 × Liegenschaftszinssatz 5 % (§ 193 Abs. 4) = 10.000, abzüglich "
     "Erbbauzins 5.000 = 5.000; × Vervielfältiger 18,26 (Anlage 21, Restlaufzeit 50 Jahre, 5 %) = 91.300. Gebäudewertanteil "
     "(§ 193 Abs. 5): Gebäudeertragswert wie beim Mietwohngrundstück, Restnutzungsdauer 40 Jahre vor dem Ende des Rechts, also "
     "18.670,08 am Stichtag. Das Gebäude wird bei Ablauf nicht entschädigt (§ 193 Abs. 5 Satz 2, § 194 Abs. 4): bei Ablauf "
     "2071 ist es 80 Jahre alt, Restnutzungsdauer dann 21 (30 % von 70, § 185 Abs. 3); Bewirtschaftungskosten 27 % = 3.888, "
     "Reinertrag 10.512, Gebäudereinertrag 512 × 12,82 (Anlage 21, 21 Jahre, 5 %) = 6.563,84; abgezinst mit 0,0872 "
     "(Anlage 26, 50 Jahre, 5 %) = 572,37 (kein Schritt gerundet). Gebäudewertanteil 18.670,08 − 572,37 = 18.097,71. Wert "
     "des Erbbaurechts 91.300 + 18.097,71 = 109.397,71, in vollen Euro 109.397."},
    {"EinfamilienhausMitSchwimmbecken", EinfamilienhausMitSchwimmbecken, 261967,
     "Gebäudesachwert 154.117,143 und Bodenwert 120.000 wie beim Einfamilienhaus. Schwimmbecken (normal): 525 EUR/m² × "
     "Baupreisindex 1,292 = 678,30 EUR/m² (nicht gekürzt, § 190 Abs. 2); × 50 m² = 33.915; Alter 2021 − 2006 = 15 von 30 "
     "Jahren: Minderung 50 % = 16.957,50 (nicht gerundet); Wert 16.957,50, mehr als 10 % des Gebäudesachwerts "
     "(15.411,71): angesetzt (§ 189 Abs. 4 BewG, besonders werthaltige Außenanlage). Vorläufiger Sachwert 154.117,143 + "
     "16.957,50 + 120.000 = 291.074,643; Wertzahl 0,9 (Anlage 25: bis 300.000 EUR, 200 EUR/m²); 291.074,643 × 0,9 = "
     "261.967,18, in vollen Euro 261.967.",
     PtDate(2021, 3, 1), false, "Außenanlagen: 16.957,50"},
    {"Sonderfall", Sonderfall, 450000,
     "§ 147 BewG a.F.: Grund und Boden 800 m² × 250 EUR mit dem Abschlag von 30 % statt 20 % (§ 147 Abs. 2 Satz 1, "
     "§ 145 Abs. 3): 200.000 × 0,7 = 140.000. Gebäude mit dem ertragsteuerlichen Wert im Besteuerungszeitpunkt "
     "(§ 147 Abs. 2 Satz 2): 320.000 − anteilige AfA 10.000 = 310.000. Grundstückswert 140.000 + 310.000 = 450.000 "
     "(auf volle 500 EUR abgerundet, § 139).",
     PtDate(2005, 3, 1), false, "Gebäudewerte der Sonderfälle: 310.000,00"},
    {"Mietwohngrundstueck2023", Mietwohngrundstueck2023, 337822,
     "Bewertungsstichtag 1.3.2023. Bodenwert 200.000; Rohertrag 14.400. Alter 2023 − 1991 = 32, Gesamtnutzungsdauer 80 "
     "(Anlage 22 ab 2023), Restnutzungsdauer 48. Bewirtschaftungskosten (Anlage 23, indexierte Beträge 2023): "
     "Verwaltung 2 Wohnungen × 339 = 678, Instandhaltung 150 m² × 13,20 = 1.980, Mietausfall 2 % = 288: 2.946; "
     "Reinertrag 11.454. Liegenschaftszinssatz des Gutachterausschusses 3,0 % (§ 188 Abs. 1; Daten vom 1.1.2022, "
     "nicht älter als drei Jahre, § 177 Abs. 2): Bodenwertverzinsung 6.000, Gebäudereinertrag 5.454. Vervielfältiger "
     "25,27 (Anlage 21, 48 Jahre, 3,0 %): 137.822,58 (nicht gerundet). Ertragswert 200.000 + 137.822,58 = 337.822,58, "
     "in vollen Euro 337.822; vorläufig, weil der Verbraucherpreisindex der Beträge 2023 nicht amtlich hinterlegt ist.",
     PtDate(2023, 3, 1), true},
    {"Erbbaurecht2025", Erbbaurecht2025, 252856,
     "Bewertungsstichtag 1.3.2025. Wert des unbelasteten Grundstücks (§ 193 Abs. 1 Satz 3): Bodenwert 200.000; Alter 34, "
     "Restnutzungsdauer 80 − 34 = 46; Bewirtschaftungskosten (Anlage 23, Beträge 2025) 2 × 359 + 150 m² × 14,00 + 2 % "
     "von 14.400 = 718 + 2.100 + 288 = 3.106; Reinertrag 11.294; Liegenschaftszinssatz 3,5 % (§ 188 Abs. 2 Satz 2 Nr. 1 "
     "ab 2023): Bodenwertverzinsung 7.000, Gebäudereinertrag 4.294 × Vervielfältiger 22,7009 (Anlage 21, 46 Jahre, "
     "3,5 %) = 97.477,66 (nicht gerundet); Ertragswert 297.477,66. Mit dem Erbbaurechtskoeffizienten des "
     "Gutachterausschusses (§ 193 Abs. 2): 297.477,66 × 0,85 = 252.856,01, in vollen Euro 252.856; vorläufig wie 2023.",
     PtDate(2025, 3, 1), true, "Koeffizient bzw. Faktor des Gutachterausschusses: 0,8500"},
    {"Erbbaurecht2025DreiStellen", Erbbaurecht2025DreiStellen, 254343,
     "Wie Erbbaurecht2025 (Ertragswert 200.000 + 4.294 × 22,7009 = 297.477,6646), mit dem Koeffizienten 0,855 wie "
     "veröffentlicht, nicht auf 0,86 gerundet (§ 193 Abs. 2): 297.477,6646 × 0,855 = 254.343,40, in vollen Euro 254.343 "
     "(mit 0,86: 255.830); vorläufig wie 2023.",
     PtDate(2025, 3, 1), true, "Koeffizient bzw. Faktor des Gutachterausschusses: 0,8550"},
    // A plot made in the program is entered in the form of its declaration, which offers the 2016
    // building types: before 2016 the chosen number 5 (block of flats) is read in that list and
    // mapped to the 2009 block of flats, not read as 2009 number 5 (a university building, 70 years).
    {"Mietwohngrundstueck2014", Mietwohngrundstueck, 220410,
     "Bewertungsstichtag 1.3.2014 (BewG as of 2 July 2012). Bodenwert 200.000; Rohertrag 14.400. Gebäudeart "
     "Mietwohngrundstück: Gesamtnutzungsdauer 80 (Anlage 22), Alter 2014 − 1991 = 23, Restnutzungsdauer 57 "
     "(§ 185 Abs. 3). Bewirtschaftungskosten 23 % (Anlage 23, 40 bis 59 Jahre) = 3.312; Reinertrag 11.088. "
     "Liegenschaftszinssatz 5 % (§ 188 Abs. 2 Nr. 1): Bodenwertverzinsung 10.000; Gebäudereinertrag 1.088 × "
     "Vervielfältiger 18,76 (Anlage 21, 57 Jahre, 5 %) = 20.410,88 (nicht gerundet). Ertragswert 220.410,88, in vollen "
     "Euro 220.410.",
     PtDate(2014, 3, 1)},
    {"Buerogrundstueck2023", Buerogrundstueck2023, 434943,
     "Bewertungsstichtag 1.1.2023 (BewG as of June 2026). Bodenwert 800 × 250 = 200.000. Rohertrag 300 m² × 10 × 12 = "
     "36.000 (§ 186). Bürogebäude: Gesamtnutzungsdauer 60 (Anlage 22), Alter 2023 − 1991 = 32, Restnutzungsdauer "
     "28. Bewirtschaftungskosten der Nichtwohnnutzung (Anlage 23 II): Verwaltung 3 % + Mietausfall 4 % = "
     "2.520, Instandhaltung 300 m² × 13,20 (I.2, Beträge 2023) × 100 % (Gebäudeart 6) = 3.960: 6.480; Reinertrag 29.520. "
     "Liegenschaftszinssatz 6,0 % für Geschäftsgrundstücke (§ 188 Abs. 2 Nr. 4): Bodenwertverzinsung 12.000; "
     "Gebäudereinertrag 17.520 × Vervielfältiger 13,41 (Anlage 21, 28 Jahre, 6 %) = 234.943,20 (nicht gerundet). "
     "Ertragswert 434.943,20, in vollen Euro 434.943; vorläufig, weil der Verbraucherpreisindex der Beträge 2023 nicht "
     "amtlich hinterlegt ist.",
     PtDate(2023, 1, 1), true, "Liegenschaftszinssatz (%): 6,00"},
    // Before each room said whether it is residential, the residential maintenance was charged on
    // the shop's 100 m² too and its rent bore the 2 % of dwellings: costs 339 + 200 m² × 13,20 +
    // 2 % of 24.000 = 3.459.
    {"GemischtGenutzt2023", GemischtGenutzt2023, 411442,
     "Bewertungsstichtag 1.1.2023 (BewG as of June 2026). Bodenwert 800 × 250 = 200.000. Rohertrag (1.200 + 800) × 12 = "
     "24.000 (§ 186), davon Laden (nicht Wohnzwecken) 14.400, Wohnung 9.600. Gemischt genutzt: Gesamtnutzungsdauer 80 "
     "(Anlage 22), Alter 2023 − 1991 = 32, Restnutzungsdauer 48. Bewirtschaftungskosten (Anlage 23; "
     "Beträge 2023): Wohnnutzung 1 Wohnung × 339 + 100 m² Wohnfläche × 13,20 = 1.320 + Mietausfall 2 % von 9.600 = 192: "
     "1.851; Nichtwohnnutzung Verwaltung 3 % + Mietausfall 4 % von 14.400 = 1.008 + 100 m² Nutzfläche × 13,20 × 100 % "
     "(Gebäudeart 5.1) = 1.320: 2.328; zusammen 4.179; Reinertrag 19.821. Liegenschaftszinssatz 4,5 % (§ 188 Abs. 2 "
     "Nr. 2; gewerblicher Anteil nach der Fläche 100 von 200 m², bis zu 50 %): Bodenwertverzinsung 9.000; "
     "Gebäudereinertrag 10.821 × Vervielfältiger 19,54 (Anlage 21, 48 Jahre, 4,5 %) = 211.442,34 (nicht gerundet). "
     "Ertragswert 411.442,34, in vollen Euro 411.442; vorläufig, weil der Verbraucherpreisindex der Beträge 2023 nicht "
     "amtlich hinterlegt ist.",
     PtDate(2023, 1, 1), true, "Reinertrag: 19.821,00"},
    // With the share stored as 0 (the plot has no field for it) the rate was 5,5 % and the costs
    // 22 % of the column up to 50 %: 31.200 - 6.864 - 11.000 = 13.336 x 16,16 = 215.509 + 200.000.
    {"GemischtGenutzt2020", GemischtGenutzt2020, 396214,
     "Bewertungsstichtag 1.3.2020 (BewG as of November 2018). Bodenwert 800 × 250 = 200.000. Rohertrag (1.800 + 800) × 12 = "
     "31.200 (§ 186). Gewerblicher Anteil nach der Wohn- und Nutzfläche (§ 188 Abs. 2): Laden 150 von "
     "250 m² = 60 %, mehr als 50 %, nicht mehr als 80 % (§ 181 Abs. 6). Gesamtnutzungsdauer 70 (Anlage 22, "
     "), Alter 2020 − 1991 = 29, Restnutzungsdauer 41. Bewirtschaftungskosten 20 % (Anlage 23, 40 bis "
     "59 Jahre, gewerblicher Anteil über 50 %) = 6.240; Reinertrag 24.960. Liegenschaftszinssatz 6 % (§ 188 Abs. 2 "
     "Nr. 3): Bodenwertverzinsung 12.000; Gebäudereinertrag 12.960 × Vervielfältiger 15,14 (Anlage 21, 41 Jahre, "
     "6 %) = 196.214,40, abgerundet 196.214. Ertragswert 396.214.",
     PtDate(2020, 3, 1), false,
     "Gewerblicher Anteil 60,00 % nach der Wohn- und Nutzfläche der Räume (Einlageblatt Grundstückswert, Seite "
     "\"Wohnung/Raum\"): 150 m² nicht zu Wohnzwecken von 250 m²"},
};

class GrundstueckswertTest : public BewertungsFensterTest, public ::testing::WithParamInterface<Fall> {
protected:
    void Fuehre(const Schritt& s) {
        switch (s.was) {
            case Schritt::Befehl:
                m_pF = Oeffne(static_cast<unsigned>(s.seite));
                ASSERT_NE(m_pF, nullptr);
                return;
            case Schritt::Neu:
                m_Ui.m_ModalResults.push_back(IDOK);  // the kind of plot: taken as offered, chosen on page 2
                return Klicke(m_pF, "Neu");
            case Schritt::UnterNeu:
                return Klicke(m_pF, "UnterNeu");
            case Schritt::UnterNeu2:
                return Klicke(m_pF, "UnterNeu2");
            case Schritt::Zeile: {
                // The building choice with the keyboard: Home, then Down to the row.
                auto* c = m_pF->findChild<QComboBox*>("Unterauswahl");
                ASSERT_NE(c, nullptr);
                c->setFocus();
                QTest::keyClick(c, Qt::Key_Home);
                for (int i = 0; i < s.feld; ++i) QTest::keyClick(c, Qt::Key_Down);
                QApplication::processEvents();
                ASSERT_EQ(m_pF->Unterposition(), s.feld);
                return;
            }
            case Schritt::Tippe:
                Seite(m_pF, s.seite);
                return Tippe(m_pF->Formular(), FeldId(s.seite, s.feld), s.text);
            case Schritt::Waehle:
                Seite(m_pF, s.seite);
                return Waehle(m_pF, FeldId(s.seite, s.feld), s.text);
            case Schritt::Berechnen:
                return Klicke(m_pF, "Berechnen");
            case Schritt::Ok:
                Bild();
                Klicke(m_pF, "OK");
                m_pF = nullptr;
                return;
        }
    }
    // A screenshot of the form before it is closed or when computed, numbered in the case's
    // order (build/artefacts/bewertung/<case>-<n>.png).
    void Bild() {
        const std::string ordner = std::string(KV_ARTEFACTS_DIR) + "/bewertung";
        std::filesystem::create_directories(ordner);
        const std::string name = ordner + "/" + m_Name + "-" + std::to_string(++m_nBild) + ".png";
        EXPECT_TRUE(m_pF->grab().save(QString::fromStdString(name))) << name;
    }
    CBewertungsFenster* m_pF = nullptr;
    int m_nBild = 0;
    std::string m_Name;
};

KV_TEST_P(GrundstueckswertTest, TypedPlotHasTheValueWorkedByHand) {
    const Fall& fall = GetParam();
    m_Name = fall.name;
    m_pAlt->m_Besteuerungszeitpunkt = fall.stichtag;
    Erbe("Kind", "Anna", 1, 1, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    for (const Schritt& s : fall.schritte()) {
        Fuehre(s);
        ASSERT_FALSE(HasFatalFailure()) << fall.name;
    }
    ASSERT_NE(m_pF, nullptr);
    ASSERT_NE(m_pF->Satz(), nullptr);
    Bild();
    auto& plot = static_cast<ERBSNKBBW2&>(*m_pF->Satz());
    // The new plot is entered under the form version of its declaration.
    EXPECT_EQ(plot.m_Version.Str(), m_pAlt->m_Version.Str());
    EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, fall.wert) << fall.arbeit << "\n" << m_pF->Ergebnistext();
    EXPECT_EQ(m_pF->Ergebnistext().find("(vorläufig)") != std::string::npos, fall.vorlaeufig) << m_pF->Ergebnistext();
    if (fall.schritt) {
        EXPECT_NE(m_pF->Ergebnistext().find(fall.schritt), std::string::npos) << m_pF->Ergebnistext();
    }
    Klicke(m_pF, "OK");
    // The estate item, the domestic land total of page 2 and its count follow.
    EXPECT_DOUBLE_EQ(Gegenstandswert(&plot), fall.wert);
    EXPECT_DOUBLE_EQ(m_pAlt->m_GVWertInland, fall.wert);
    EXPECT_EQ(m_pAlt->m_objSetERBBBW2.GetNum(), 1);

    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto gespeichert = alt->m_objSetERBBBW2.Fetch(0);
    ASSERT_TRUE(gespeichert);
    EXPECT_DOUBLE_EQ(gespeichert->m_Grundstueckswert, fall.wert);
    EXPECT_DOUBLE_EQ(alt->m_GVWertInland, fall.wert);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, GrundstueckswertTest, kvtest::ValuesIn(kFaelle),
                            [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// The house typed without its date of readiness for occupation, by each method that needs the
// building's age: the step list shows the age as not given, names the missing entry and calls the
// value provisional, never an age counted from the year 0.
class OhneBezugsfertigTest : public GrundstueckswertTest {
protected:
    // The form's steps without the date of the building, computed on 1 March 2025: the step list.
    std::string OhneDatum(const char* name, std::vector<Schritt> (*schritte)()) {
        m_Name = name;
        m_pAlt->m_Besteuerungszeitpunkt = PtDate(2025, 3, 1);
        Erbe("Kind", "Anna", 1, 1, 1);
        EXPECT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        for (const Schritt& s : schritte()) {
            if (s.was == Schritt::Tippe && s.seite == 1 && s.feld == 3 && std::string(s.text).size() == 10) continue;
            Fuehre(s);
            if (HasFatalFailure()) return {};
        }
        return m_pF ? m_pF->Ergebnistext() : std::string();
    }
};
TEST_F(OhneBezugsfertigTest, AssetValueShowsTheAgeAsNotGiven) {
    const std::string text = OhneDatum("EinfamilienhausOhneDatum", Einfamilienhaus);
    EXPECT_EQ(text.find("2.025"), std::string::npos) << text;
    EXPECT_NE(text.find("Gebäude 1: Alter (Jahre): nicht angegeben"), std::string::npos) << text;
    EXPECT_NE(text.find("Fehlende Angabe: Bezugsfertig am (Gebäude 1)"), std::string::npos) << text;
    EXPECT_NE(text.find("(vorläufig)"), std::string::npos) << text;
}
TEST_F(OhneBezugsfertigTest, IncomeValueNamesTheMissingDate) {
    const std::string text = OhneDatum("MietwohngrundstueckOhneDatum", Mietwohngrundstueck);
    EXPECT_EQ(text.find("2.025"), std::string::npos) << text;
    EXPECT_NE(text.find("Fehlende Angabe: Bezugsfertig am (Gebäude 1)"), std::string::npos) << text;
    EXPECT_NE(text.find("(vorläufig)"), std::string::npos) << text;
}

// The house typed with its equipment sheet opened but no feature chosen: the building has no
// standard cost and so no asset value. The step list names the sheet and where it is entered,
// and the value is provisional, never the land alone without a word.
TEST_F(OhneBezugsfertigTest, AssetValueNamesTheMissingEquipmentSheet) {
    m_Name = "EinfamilienhausOhneAusstattung";
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2021, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    for (const Schritt& s : Einfamilienhaus()) {
        if (s.was == Schritt::Waehle && std::string(s.text) == "Standardstufe 3") continue;
        Fuehre(s);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_NE(m_pF, nullptr);
    Bild();
    const std::string text = m_pF->Ergebnistext();
    EXPECT_NE(text.find("Fehlende Angabe: Ausstattungsbogen des Gebäudes (Seite \"Standardmerkmale\""), std::string::npos) << text;
    EXPECT_NE(text.find("(vorläufig)"), std::string::npos) << text;
    Klicke(m_pF, "OK");
}

// A plot typed without an entry its method needs: the house without its gross floor area
// (asset value, the standard cost is per m² of it), the block of flats without any rent (income
// value). The step list names the entry and the page where it is typed, and the value is
// provisional, never a building worth 0 without a word.
struct OhneAngabeFall {
    const char* name;
    std::vector<Schritt> (*schritte)();
    bool (*ausgelassen)(const Schritt&);
    const char* benannt;
};
const OhneAngabeFall kOhneAngabe[] = {
    {"EinfamilienhausOhneBruttoGrundflaeche", Einfamilienhaus,
     [](const Schritt& s) { return s.was == Schritt::Tippe && s.seite == 1 && s.feld == 4; },
     "Fehlende Angabe: Brutto-Grundfläche des Gebäudes (Einlageblatt Grundstückswert, Seite \"Gebäude\""},
    {"MietwohngrundstueckOhneMiete", Mietwohngrundstueck, [](const Schritt& s) { return s.was == Schritt::Tippe && s.seite == 4; },
     "Fehlende Angabe: Miete des Gebäudes 1 (Einlageblatt Grundstückswert, Seite \"Miete\""},
};
class OhneAngabeTest : public GrundstueckswertTest {
protected:
    void Pruefe(const OhneAngabeFall& f) {
        m_Name = f.name;
        m_pAlt->m_Besteuerungszeitpunkt = PtDate(2021, 3, 1);
        Erbe("Kind", "Anna", 1, 1, 1);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        for (const Schritt& s : f.schritte()) {
            if (f.ausgelassen(s)) continue;
            Fuehre(s);
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_NE(m_pF, nullptr);
        Bild();
        const std::string text = m_pF->Ergebnistext();
        EXPECT_NE(text.find(f.benannt), std::string::npos) << text;
        EXPECT_NE(text.find("(vorläufig)"), std::string::npos) << text;
        Klicke(m_pF, "OK");
    }
};
TEST_F(OhneAngabeTest, AssetValueNamesTheMissingGrossFloorArea) { Pruefe(kOhneAngabe[0]); }
TEST_F(OhneAngabeTest, IncomeValueNamesTheMissingRent) { Pruefe(kOhneAngabe[1]); }

// A coefficient of the valuation board keeps up to four places as typed (1,0375), is stored so and
// shown so when the form opens again; a fifth place is refused with a message, the entry kept.
class FaktorFeldTest : public GrundstueckswertTest {};
TEST_F(FaktorFeldTest, CoefficientKeepsFourPlaces) {
    m_Name = "FaktorVierStellen";
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2025, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    const std::vector<Schritt> s = Erbbaurecht2025();
    // The steps of the plot form, up to its OK (after the coefficient on page 5).
    size_t ende = 0;
    while (ende < s.size() && !(s[ende].was == Schritt::Tippe && s[ende].seite == 5 && s[ende].feld == 3)) ++ende;
    ASSERT_LT(ende, s.size());
    for (size_t i = 0; i <= ende; ++i) {
        Fuehre(s[i]);
        ASSERT_FALSE(HasFatalFailure()) << i;
    }
    const int id = FeldId(5, 3);
    Tippe(m_pF->Formular(), id, "0,85555");
    const size_t meldungen = m_Ui.m_Shown.size();
    Klicke(m_pF, "OK");
    ASSERT_EQ(m_Ui.m_Shown.size(), meldungen + 1);
    EXPECT_NE(m_Ui.m_Shown.back().find("höchstens vier Nachkommastellen"), std::string::npos) << m_Ui.m_Shown.back();
    EXPECT_EQ(Text(m_pF, id), "0,85555");
    Tippe(m_pF->Formular(), id, "1,0375");
    Klicke(m_pF, "OK");
    EXPECT_EQ(m_Ui.m_Shown.size(), meldungen + 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto plot = m_pAlt->m_objSetERBBBW2.Fetch(0);
    ASSERT_TRUE(plot);
    EXPECT_DOUBLE_EQ(plot->m_objERBSNKErbbaurecht.m_Erbbaurechtskoeffizient, 1.0375);
    m_pF = Oeffne(ERBSNKBefehl::Grundstueckswert);
    ASSERT_NE(m_pF, nullptr);
    Seite(m_pF, 5);
    EXPECT_EQ(Text(m_pF, id), "1,0375");
}

// The heritable building right of the table typed on 1 March 2016 and on 1 March 2025: after
// "Berechnen" the window lists the right's steps, and the plot's valuation sheet lists the same
// under "Berechnung", with no step of another method. Worked by hand (land 800 m² × 250 =
// 200,000; rent 2 × 600 × 12 = 14,400; ground rent 5,000; nothing compensated at the end):
//   1.3.2016, the right ends 1.3.2071 (§ 193 BewG 2009, BewG as of November 2018; Anlage 21 to two
//   places, Anlage 26 to four): rate 5 % (§ 193 Abs. 4, § 188 Abs. 2 Nr. 1); land share (10,000 -
//   5,000) × 18.63 (Anlage 21, 55 years) = 93,150. Building now: age 25 of 70 (Anlage 22), 45
//   years left; costs 23 % = 3,312, net 11,088 - 10,000 = 1,088 × 17.77 (45 years) = 19,333.76.
//   At the end: age 80, at least 30 % of 70 = 21 years (§ 185 Abs. 3); costs 27 % = 3,888, net
//   10,512 - 10,000 = 512 × 12.82 = 6,563.84, discounted × 0.0683 (Anlage 26, 55 years) =
//   448.310272 (§ 193 Abs. 5). Building share 19,333.76 - 448.31 = 18,885.45; value 93,150 +
//   18,885.45 = 112,035.45, in whole euros 112,035.
//   1.3.2025, the right ends 1.3.2075, no data of the valuation board (§ 193 BewG as of 2023,
//   BewG as of June 2026; Anlagen 21 and 26 to four places): rate 3.5 % (§ 193 Abs. 4 Nr. 2);
//   land share (7,000 - 5,000) × 23.4556 (50 years) = 46,911.20. Unencumbered (§ 193 Abs. 1 Satz
//   3): 200,000 + 4,294 × 22.7009 = 297,477.6646 (as in the case Erbbaurecht2025); building share
//   97,477.6646. At the end: age 84 of 80, at least 30 % = 24 years; the same costs 3,106 and net
//   yield 4,294 × 16.0584 = 68,954.7696, discounted × 0.1791 (50 years) = 12,349.7992 (§ 193
//   Abs. 5); 97,477.6646 - 12,349.7992 = 85,127.8654. No factor of the board: 1.0 (§ 193 Abs. 2
//   Satz 3); value 85,127.8654 + 46,911.20 = 132,039.0654, in whole euros 132,039.
std::vector<Schritt> Erbbaurecht2025OhneGutachter() {
    std::vector<Schritt> s = Erbbaurecht();
    const auto vorOk = s.begin() + 15;
    s.insert(vorOk, {T(4, 3, "2"), T(5, 0, "01.03.2075")});
    return s;
}

struct RechtSchritteFall {
    const char* name;
    std::vector<Schritt> (*schritte)();
    PtDate stichtag;
    const char* zeilen;  // the right's steps as shown, one "caption: value" a line, in order
    double wert;
};
const RechtSchritteFall kRechtSchritte[] = {
    {"Erbbaurecht2016", Erbbaurecht, PtDate(2016, 3, 1),
     "Liegenschaftszinssatz (%): 5,00\n"
     "Vervielfältiger: 18,63\n"
     "Bodenwertanteil: 93.150,00\n"
     "Gebäudewertanteil: 19.333,76\n"
     "Abzinsungsfaktor: 0,0683\n"
     "Nicht entschädigter Gebäudewertanteil bei Ablauf: 448,31\n"
     "Gebäudewertanteil abzüglich des Anteils bei Ablauf: 18.885,45\n"
     "Wert des Rechts bzw. des belasteten Grundstücks: 112.035,45\n",
     112035},
    {"Erbbaurecht2025", Erbbaurecht2025OhneGutachter, PtDate(2025, 3, 1),
     "Liegenschaftszinssatz (%): 3,50\n"
     "Vervielfältiger: 23,46\n"
     "Bodenwertanteil: 46.911,20\n"
     "Wert des unbelasteten Grundstücks: 297.477,66\n"
     "Gebäudewertanteil: 97.477,66\n"
     "Abzinsungsfaktor: 0,1791\n"
     "Nicht entschädigter Gebäudewertanteil bei Ablauf: 12.349,80\n"
     "Gebäudewertanteil abzüglich des Anteils bei Ablauf: 85.127,87\n"
     "Koeffizient bzw. Faktor des Gutachterausschusses: 1,0000\n"
     "Wert des Rechts bzw. des belasteten Grundstücks: 132.039,07\n",
     132039},
};

class RechtSchritteTest : public GrundstueckswertTest {
protected:
    // The rows under "Berechnung" of the plot's valuation sheet, one "caption: value" a line.
    std::string Blattberechnung(MapBase& plot) {
        std::vector<bewertungsform::Blattzeile> zeilen;
        EXPECT_TRUE(bewertungsform::Bewertungsblatt(*m_pApp, "ERBSNKBBW2", plot, zeilen));
        std::string text;
        bool drin = false;
        for (const bewertungsform::Blattzeile& z : zeilen) {
            if (z.objekt == "Abschnitt") drin = z.text == "Berechnung";
            if (drin && z.objekt == "Listzeile") text += z.text + ": " + z.wert + "\n";
        }
        return text;
    }
    // Types the case into the windows, computes it and compares the window's and the sheet's steps.
    void Pruefe(const RechtSchritteFall& f) {
        m_Name = f.name;
        m_pAlt->m_Besteuerungszeitpunkt = f.stichtag;
        Erbe("Kind", "Anna", 1, 1, 1);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        for (const Schritt& s : f.schritte()) {
            Fuehre(s);
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_NE(m_pF, nullptr);
        ASSERT_NE(m_pF->Satz(), nullptr);
        Bild();
        auto& plot = static_cast<ERBSNKBBW2&>(*m_pF->Satz());
        EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, f.wert);
        const std::string fenster = m_pF->Ergebnistext();
        EXPECT_NE(fenster.find(f.zeilen), std::string::npos) << fenster;
        // The building's own method gives the right its building value; its steps are not the plot's.
        EXPECT_EQ(fenster.find("Rohertrag"), std::string::npos) << fenster;
        EXPECT_EQ(fenster.find("Gebäudeertragswert"), std::string::npos) << fenster;
        const std::string blatt = Blattberechnung(plot);
        EXPECT_NE(blatt.find(f.zeilen), std::string::npos) << blatt;
        EXPECT_EQ(blatt.find("Rohertrag"), std::string::npos) << blatt;
    }
};
TEST_F(RechtSchritteTest, Right2016ShowsItsStepsAfterBerechnenAndItsSheetListsThem) { Pruefe(kRechtSchritte[0]); }
TEST_F(RechtSchritteTest, Right2025ShowsItsStepsAfterBerechnenAndItsSheetListsThem) { Pruefe(kRechtSchritte[1]); }

}  // namespace

// A second plot made after the first: its buildings typed in the building sheet opened next, and
// its equipment sheet, belong to it, not to the first plot, and "Berechnen" values the second
// plot (the house of the case "Einfamilienhaus", 246,705). The first keeps its own value
// (218,670, the case "Mietwohngrundstueck").
TEST_F(OhneBezugsfertigTest, TheSheetsOpenedAfterASecondPlotBelongToIt) {
    m_Name = "ZweitesGrundstueck";
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2021, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    std::vector<Schritt> schritte = Mietwohngrundstueck();
    schritte.push_back(kOk);
    for (const Schritt& s : Einfamilienhaus()) schritte.push_back(s);
    for (const Schritt& s : schritte) {
        Fuehre(s);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_NE(m_pF, nullptr);
    ASSERT_NE(m_pF->Satz(), nullptr);
    auto& plot = static_cast<ERBSNKBBW2&>(*m_pF->Satz());
    EXPECT_STREQ(plot.m_Strasse.StrGet(), "Am Hang");
    EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, 246705) << m_pF->Ergebnistext();
    Klicke(m_pF, "OK");
    m_pF = nullptr;
    ASSERT_EQ(m_pAlt->m_objSetERBBBW2.GetNum(), 2);
    auto erstes = m_pAlt->m_objSetERBBBW2.Fetch(0);
    ASSERT_TRUE(erstes);
    EXPECT_STREQ(erstes->m_Strasse.StrGet(), "Karl-Liebknecht-Straße");
    EXPECT_DOUBLE_EQ(erstes->m_Grundstueckswert, 218670);
}

// The building list of the Einlageblatt: a new plot's building and a building made with "Neu"
// come without flats; "Neue Wohnung" adds one to the building chosen, chosen in its turn, and only
// that one is stored. A building of an older file keeps its stored rows, empty ones too.
std::vector<Schritt> GrundstueckOhneWohnung() {
    return {Oeffne(ERBSNKBefehl::Grundstueckswert), kNeu, T(1, 1, "Leipzig"), kOk, Oeffne(ERBSNKBefehl::EinlageblattGrundstueckswert)};
}
Schritt OeffneEinlageblatt() { return Oeffne(ERBSNKBefehl::EinlageblattGrundstueckswert); }

class WohnungenTest : public GrundstueckswertTest {
protected:
    std::vector<std::string> Zeilen() {
        std::vector<std::string> z;
        auto* c = m_pF->findChild<QComboBox*>("Unterauswahl");
        for (int i = 0; c && i < c->count(); ++i) z.push_back(c->itemText(i).toStdString());
        return z;
    }
    int Raeume(ERBSNKBBW2& plot, int gebaeude) {
        auto g = plot.m_objSetERBSNKGebaeude.Fetch(gebaeude);
        return g ? g->m_objSetERBSNKRaum.GetNum() : -1;
    }
};

TEST_F(WohnungenTest, NewBuildingHasNoFlatsAndNeueWohnungAddsOne) {
    m_Name = "NeueWohnung";
    Erbe("Kind", "Anna", 1, 1, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    for (const Schritt& s : GrundstueckOhneWohnung()) {
        Fuehre(s);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"1. Gebäude"});
    // The flat's page has nothing to show: no field takes input.
    Seite(m_pF, 3);
    EXPECT_FALSE(m_pF->Formular()->ItemWidget(FeldId(3, 0))->isEnabled());
    // A second building: no flat either.
    Klicke(m_pF, "UnterNeu");
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"1. Gebäude", "2. Gebäude"}));
    EXPECT_EQ(m_pF->Unterposition(), 1);
    // "Neue Wohnung" on the first building: one row, chosen, its page open for input.
    Fuehre(Z(0));
    Klicke(m_pF, "UnterNeu2");
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"1. Gebäude", "    1.1 Wohnung/Raum", "2. Gebäude"}));
    EXPECT_EQ(m_pF->Unterposition(), 1);
    Fuehre(T(3, 0, "EG links"));
    Fuehre(T(3, 2, "75"));
    Fuehre(kOk);

    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto plot = alt->m_objSetERBBBW2.Fetch(0);
    ASSERT_TRUE(plot);
    ASSERT_EQ(plot->m_objSetERBSNKGebaeude.GetNum(), 2);
    EXPECT_EQ(Raeume(*plot, 0), 1);
    EXPECT_EQ(Raeume(*plot, 1), 0);
    auto g = plot->m_objSetERBSNKGebaeude.Fetch(0);
    ASSERT_TRUE(g);
    auto raum = g->m_objSetERBSNKRaum.Fetch(0);
    ASSERT_TRUE(raum);
    EXPECT_STREQ(raum->m_Lage.StrGet(), "EG links");
    EXPECT_EQ(raum->m_WohnFlaeche, 75);
}

// A building as an older file holds it: eight stored rooms, the third typed. The list shows all
// eight as stored, the typed one with its position; the empty ones can be deleted one by one.
TEST_F(WohnungenTest, BuildingOfAnOlderFileShowsItsStoredRows) {
    m_Name = "AlteWohnungen";
    ERBSNKBBW2* plot = Grundstueck("Leipzig", "Hauptstraße", 0, false, false);
    {
        auto g = plot->m_objSetERBSNKGebaeude.Fetch(0);
        ASSERT_TRUE(g);
        for (int i = g->m_objSetERBSNKRaum.GetNum(); i < 8; ++i) {
            MapBase* m = nullptr;
            ASSERT_EQ(g->m_objSetERBSNKRaum.CreateNewMap(m, true, true), 0);
        }
        ASSERT_EQ(g->m_objSetERBSNKRaum.GetNum(), 8);
        auto raum = g->m_objSetERBSNKRaum.Fetch(2);
        ASSERT_TRUE(raum);
        raum->m_Lage = "1. OG";
        raum->StoreMap(1, 0);
    }
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    m_pAlt = WiederGeoeffnet();
    m_Mdi.m_pStamm = m_pDb.get();
    m_pApp->SetHost(&m_Mdi);
    Fuehre(OeffneEinlageblatt());
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> erwartet = {"1. Gebäude"};
    for (int i = 1; i <= 8; ++i) erwartet.push_back("    1." + std::to_string(i) + " Wohnung/Raum" + (i == 3 ? ": 1. OG" : ""));
    EXPECT_EQ(Zeilen(), erwartet);
    // The first empty row deleted ("Ja"): seven rows, the typed one now the second.
    Fuehre(Z(1));
    m_Ui.m_Answers.push_back(IDYES);
    Klicke(m_pF, "UnterLoeschen");
    ASSERT_EQ(Zeilen().size(), 8u);
    EXPECT_EQ(Zeilen()[2], "    1.2 Wohnung/Raum: 1. OG");
    Fuehre(kOk);
    auto wieder = WiederGeoeffnet()->m_objSetERBBBW2.Fetch(0);
    ASSERT_TRUE(wieder);
    EXPECT_EQ(Raeume(*wieder, 0), 7);
}
