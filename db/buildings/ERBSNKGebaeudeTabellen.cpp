// The static building-type and outdoor-facility tables.
#include "ERBSNKGebaeudeTabellen.h"

#include <cstdlib>

#include "law/BuildingTables.h"

const Gebaeudeart2009 kGebaeudearten2009[kAnzahlGebaeudearten2009] = {
    {"", ""},
    {"Einfamilien- und Zweifamilienhaus", "1."},
    {"Mietwohngrundstück", ""},
    {"Wohnungseigentum", "2.11"},
    {"Gemischt genutzte Grundstücke (mit Wohn- und Gewerbeflächen)", "3.11"},
    {"Hochschule (Universität)", "3.12"},
    {"Saalbau (Veranstaltungszentrum)", "3.13"},
    {"Kur- und Heilbad", "3.14"},
    {"Verwaltungsgebäude", "3."},
    {"Bankgebäude", "3.22"},
    {"Schule", "3.23"},
    {"Kindergarten (Kindertagesstätte)", "3.24"},
    {"Altenwohnheim", "3.25"},
    {"Personalwohnheim (Schwesternwohnheim)", "3.26"},
    {"Hotel", "3.27"},
    {"Sporthalle (Turnhalle)", "3.28"},
    {"Kaufhaus, Warenhaus", "3.31"},
    {"Ausstellungsgebäude", "3.32"},
    {"Krankenhaus", "3.33"},
    {"Vereinsheim (Jugendheim, Tagesstätte)", "3.34"},
    {"Parkhaus (offene Ausführung, Parkpaletten)", "3.351"},
    {"Parkhaus (geschlossene Ausführung)", "3.352"},
    {"Tiefgarage", "3.353"},
    {"Funktionsgebäude für Sportanlagen (z.B. Sanitär- und Umkleideräume)", "3.36"},
    {"Hallenbad", "3.37"},
    {"Industriegebäude, Werkstätte ohne Büro- und Sozialtrakt", "3.381"},
    {"Industriegebäude, Werkstätte mit Büro- und Sozialtrakt", "3.382"},
    {"Lagergebäude (Kaltlager)", "3.391"},
    {"Lagergebäude (Warmlager)", "3.392"},
    {"Lagergebäude (Warmlager mit Büro- und Sozialtrakt)", "3.393"},
    {"Einkaufsmarkt, Großmarkt, Laden", "3.41"},
    {"Tennishalle", "3.42"},
    {"Reitsporthalle", "3.43"},
    {"Kleingarage freistehend", "4.11"},
    {"Carport", "4.12"},
};

using K = Kostenform2016;
const Gebaeudeart2016 kGebaeudearten2016[kAnzahlGebaeudearten2016] = {
    {"", "", 0, 8, K::gewichtet},
    {"freistehendes Einfamilienhaus", "1.", 0, 8, K::gewichtet},
    {"freistehendes Zweifamilienhaus", "1.", 0, 8, K::gewichtet},
    {"Doppel-/Reihenendhaus", "2.", 0, 8, K::gewichtet},
    {"Reihenmittelhaus", "3.", 0, 8, K::gewichtet},
    {"Mietwohngrundstück", "", 0, 8, K::keine},
    {"Wohnungseigentum", "4.", 0, 8, K::gewichtet},
    {"Gemischt genutzte Grundstücke (Wohnhäuser mit Mischnutzung)", "5.1", 0, 8, K::gewichtet},
    {"Banken und ähnliche Geschäftshäuser (mit Wohnanteil) ", "5.2", 0, 9, K::gemittelt},
    {"Banken und ähnliche Geschäftshäuser (ohne Wohnanteil)", "5.3", 0, 9, K::gemittelt},
    {"Bürogebäude/Verwaltungsgebäude", "6.1", 0, 9, K::gemittelt},
    {"Gemeindezentren, Vereinsheime", "7.1", 0, 9, K::gemittelt},
    {"Saalbauten/Veranstaltungsgebäude", "7.2", 0, 9, K::gemittelt},
    {"Kindergärten (Kindertagesstätte)", "8.1", 0, 9, K::gemittelt},
    {"Allgemein- und Berufsbildende Schulen, Hochschulen", "8.2", 0, 9, K::gemittelt},
    {"Sonderschulen", "8.3", 0, 9, K::gemittelt},
    {"Wohnheime/Internate", "9.1", 0, 9, K::gemittelt},
    {"Alten-/Pflegeheime", "9.2", 0, 9, K::gemittelt},
    {"Krankenhäuser/Kliniken", "10.1", 0, 9, K::gemittelt},
    {"Tageskliniken/Ärztehäuser", "10.2", 0, 9, K::gemittelt},
    {"Beherbergungsstätten, Hotels, Verpflegungseinrichtungen", "11.1", 0, 9, K::gemittelt},
    {"Sporthallen (Einfeldhallen)", "12.1", 0, 9, K::gemittelt},
    {"Sporthallen (Dreifeldhallen/Mehrzweckhallen)", "12.2", 0, 9, K::gemittelt},
    {"Tennishallen", "12.3", 0, 9, K::gemittelt},
    {"Freizeitbäder/ Kur- und Heilbäder", "12.4", 0, 9, K::gemittelt},
    {"Verbrauchermärkte", "13.1", 0, 9, K::gemittelt},
    {"Kauf-/Warenhäuser", "13.2", 0, 9, K::gemittelt},
    {"Autohäuser ohne Werkstatt", "13.3", 0, 9, K::gemittelt},
    {"Einzelgaragen/Mehrfachgaragen", "14.1", 0, 0, K::gemittelt},
    {"Hochgaragen als Einzelbauwerke", "14.2", 1, 6, K::gemittelt},
    {"Tiefgaragen als Einzelbauwerke", "14.3", 1, 6, K::gemittelt},
    {"Nutzfahrzeuggaragen als Einzelbauwerke", "14.4", 1, 6, K::gemittelt},
    {"Carports", "14.5", 0, 9, K::fest190},
    {"Betriebs-/Werkstätten, eingeschossig", "15.1", 0, 9, K::gemittelt},
    {"Betriebs-/Werkstätten, mehrgeschossig, ohne Hallenanteil", "15.2", 0, 9, K::gemittelt},
    {"Betriebs-/Werkstätten, mehrgeschossig, hoher Hallenanteil", "15.3", 0, 9, K::gemittelt},
    {"Industrie/Produktionsgebäude, Massivbauweise", "15.4", 0, 9, K::gemittelt},
    {"Industrie/Produktionsgebäude, überwiegend Skelettbauweise", "15.5", 0, 9, K::gemittelt},
    {"Lagergebäude ohne Mischnutzung/Kaltlager", "16.1", 0, 9, K::gemittelt},
    {"Lagergebäude mit bis zu 25% Mischnutzung", "16.2", 0, 9, K::gemittelt},
    {"Lagergebäude mit mehr als 25% Mischnutzung", "16.3", 0, 9, K::gemittelt},
    {"Museum", "17.1", 0, 9, K::gemittelt},
    {"Theater", "17.2", 0, 9, K::gemittelt},
    {"Sakralbauten", "17.3", 0, 9, K::gemittelt},
    {"Friedhofsgebäude", "17.4", 0, 9, K::gemittelt},
    {"Reithallen", "18.1", 0, 11, K::gemittelt},
    {"ehemalige landwirtschaftliche Mehrzweckhallen, u.Ä.", "18.2", 0, 11, K::gemittelt},
};

namespace {
// 2016 number -> 2009 number by meaning (Anlage 24 Teil II BewG 2009 and 2016); -1: none. The
// houses (2016: 1 to 4) are the 2009 one- and two-family house (1) with its subtype.
constexpr int k2016Nach2009[kAnzahlGebaeudearten2016] = {
    0,   // not entered: condominium in both
    1,   // freistehendes Einfamilienhaus
    1,   // freistehendes Zweifamilienhaus
    1,   // Doppel-/Reihenendhaus
    1,   // Reihenmittelhaus
    2,   // Mietwohngrundstück
    3,   // Wohnungseigentum
    4,   // gemischt genutzt
    9,   // Banken mit Wohnanteil: Bankgebäude
    9,   // Banken ohne Wohnanteil: Bankgebäude
    -1,  // Büro-/Verwaltungsgebäude: 2009 asks the floors (3.211-3.213)
    19,  // Gemeindezentren, Vereinsheime: Vereinsheim
    6,   // Saalbauten/Veranstaltungsgebäude: Saalbau
    11,  // Kindergärten
    -1,  // allgemeinbildende Schulen, Hochschulen: school or university
    10,  // Sonderschulen: Schule
    -1,  // Wohnheime/Internate
    12,  // Alten-/Pflegeheime: Altenwohnheim
    18,  // Krankenhäuser/Kliniken: Krankenhaus
    -1,  // Tageskliniken/Ärztehäuser
    14,  // Beherbergungsstätten, Hotels: Hotel
    15,  // Sporthallen (Einfeld): Sporthalle
    15,  // Sporthallen (Dreifeld, Mehrzweck): Sporthalle
    31,  // Tennishallen
    -1,  // Freizeitbäder/Kur- und Heilbäder: spa or indoor pool
    30,  // Verbrauchermärkte: Einkaufsmarkt, Großmarkt, Laden
    16,  // Kauf-/Warenhäuser
    -1,  // Autohäuser ohne Werkstatt
    -1,  // Einzel-/Mehrfachgaragen
    -1,  // Hochgaragen: open or closed car park
    22,  // Tiefgaragen
    -1,  // Nutzfahrzeuggaragen
    34,  // Carports
    -1,  // Betriebs-/Werkstätten (eingeschossig): with or without offices
    -1,  // Betriebs-/Werkstätten (mehrgeschossig, ohne Hallenanteil)
    -1,  // Betriebs-/Werkstätten (mehrgeschossig, hoher Hallenanteil)
    -1,  // Industrie/Produktion (Massivbau)
    -1,  // Industrie/Produktion (Skelettbau)
    27,  // Lagergebäude ohne Mischnutzung/Kaltlager: Kaltlager
    -1,  // Lagergebäude bis 25 % Mischnutzung
    -1,  // Lagergebäude über 25 % Mischnutzung
    -1,  // Museum
    -1,  // Theater
    -1,  // Sakralbauten
    -1,  // Friedhofsgebäude
    32,  // Reithallen: Reitsporthalle
    -1,  // ehemalige landwirtschaftliche Mehrzweckhallen
};
}  // namespace

int Gebaeudeart2009Aus2016(int art2016, int unterart2016, int& unterart2009) {
    unterart2009 = 0;
    if (art2016 < 0 || art2016 >= kAnzahlGebaeudearten2016) return -1;
    const int art = k2016Nach2009[art2016];
    if (art == 1) {
        // 2016 house subtypes 1..12: 01/02/03 cellar and ground floor, 11/12/13 cellar and upper
        // floor, 21/22/23 no cellar, 31/32/33 no cellar with upper floor; in each group the loft
        // converted, not converted, flat roof. 2009: 1.11/1.12/1.13 with cellar, 1.21/1.22/1.23
        // without, the roof in the same order; the floors are not asked.
        if (unterart2016 < 1 || unterart2016 > 12) return -1;
        const bool keller = unterart2016 <= 6;
        unterart2009 = (keller ? 1 : 4) + (unterart2016 - 1) % 3;
    }
    return art;
}

int Gebaeudeart2009Aus2016OhneUnterart(int art2016) {
    if (art2016 < 0 || art2016 >= kAnzahlGebaeudearten2016) return -1;
    return k2016Nach2009[art2016];
}

int Gebaeudeart2016Aus2009(int art2009, int /*unterart2009*/, int& unterart2016) {
    unterart2016 = 0;
    if (art2009 < 0 || art2009 >= kAnzahlGebaeudearten2009) return -1;
    // The one- and two-family house of 2009 does not tell detached from terraced, nor the floors.
    if (art2009 == 1) return -1;
    int treffer = -1;
    for (int i = 0; i < kAnzahlGebaeudearten2016; ++i) {
        if (k2016Nach2009[i] != art2009) continue;
        if (treffer >= 0) return -1;  // two 2016 types say the same 2009 one: which is not known
        treffer = i;
    }
    return treffer;
}

int GesamtnutzungsdauerTabelle2009(int art) {
    if (art < 1 || art >= kAnzahlGebaeudearten2009) return 0;
    const law::TableValue v = law::Gesamtnutzungsdauer(2009, art);
    return v.found ? static_cast<int>(v.value) : 0;
}

// Costs per unit of outdoor facilities (euros per metre or square metre) as the valuation
// guidelines give them for the 2009 and for the 2016 rules.
const Aussenanlage kAussenanlagen[kAnzahlAussenanlagenArten] = {
    {"", "", ""},
    {"Einfriedungsmauer aus Ziegelstein, 11,5 cm dick (bis 1m hoch)", "65", "70"},
    {"Einfriedungsmauer aus Ziegelstein, 11,5 cm dick (bis 2m hoch)", "105", "110"},
    {"Einfriedungsmauer aus Ziegelstein, 11,5 cm dick (über 2m hoch)", "130", "135"},
    {"Einfriedungsmauer aus Ziegelstein, 24 cm dick (bis 1m hoch)", "100", "105"},
    {"Einfriedungsmauer aus Ziegelstein, 24 cm dick (bis 2m hoch)", "145", "150"},
    {"Einfriedungsmauer aus Ziegelstein, 24 cm dick (über 2m hoch)", "170", "180"},
    {"Einfriedungsmauer aus Ziegelstein, 36,5 cm dick (bis 1m hoch)", "130", "135"},
    {"Einfriedungsmauer aus Ziegelstein, 36,5 cm dick (bis 2m hoch)", "205", "215"},
    {"Einfriedungsmauer aus Ziegelstein, 36,5 cm dick (über 2m hoch)", "280", "295"},
    {"Einfriedungsmauer aus Beton, Kunststein und dgl. (bis 1m hoch)", "70", "75"},
    {"Einfriedungsmauer aus Beton, Kunststein und dgl. (bis 2m hoch)", "130", "135"},
    {"Einfriedungsmauer aus Beton, Kunststein und dgl. (über 2m hoch)", "160", "170"},
    {"Einfriedungsmauer aus Naturstein mit Abdeckplatten (bis 1m hoch)", "190", "200"},
    {"Einfriedungsmauer aus Naturstein mit Abdeckplatten (bis 2m hoch)", "250", "260"},
    {"Einfriedungsmauer aus Naturstein mit Abdeckplatten (über 2m hoch)", "310", "325"},
    {"Wege und Plätze: Wassergebundene leichte Decke auf leichter Packlage", "15", "15"},
    {"Wege und Plätze: Betonplattenbelag", "45", "45"},
    {"Wege und Plätze: Sonstiger Plattenbelag", "50", "50"},
    {"Wege und Plätze: Asphalt-, Teer-, Beton-, o.ä. auf Pack- oder Kieslage", "40", "40"},
    {"Wege und Plätze: Kopfstein- oder Kleinpflaster", "55", "60"},
    {"Wege und Plätze: Bruchsteinplatten mit Unterbeton", "55", "60"},
    {"Freitreppen bei mehr als 100 lfd. m", "75", "80"},
    {"Rampen bei mehr als 100 m² (freistehend)", "100", "105"},
    {"Stützmauern bei mehr als 200 lfd. m (Beton)", "100", "105"},
    {"Stützmauern bei mehr als 200 lfd. m (Bruchstein)", "130", "135"},
    {"Stützmauern bei mehr als 200 lfd. m (Werkstein)", "250", "260"},
    {"Schwimmbecken mit mehr als 50 m² Fläche (einfach)", "190", "200"},
    {"Schwimmbecken mit mehr als 50 m² Fläche (normal)", "500", "525"},
    {"Schwimmbecken mit mehr als 50 m² Fläche (gehoben)", "810", "850"},
};

double AussenanlagenEinheitspreis(int art, bool regeln2016) {
    if (art < 0 || art >= kAnzahlAussenanlagenArten) return 0.0;
    return std::atoi(regeln2016 ? kAussenanlagen[art].kosten2016 : kAussenanlagen[art].kosten2009);
}
