// The early stages of the inheritance run on their input structs: the pre-pass over the
// acquirers, the plausibility hints, the acquirer's heading, the block of one estate item with
// the favoured parts of farms, and the hints of limited liability. Each case carries its working;
// amounts, flags and the kinds of hints are checked, not the labels.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "ErbStTarif.h"
#include "Fruehstufen.h"
#include "GespeicherteCodes.h"
#include "Inlandsvermoegen.h"
#include "Tabellentest.h"

using steuercalc::BlattText;

namespace {

int Anzahl(const std::vector<steuercalc::Blattzeile>& zeilen, BlattText t) {
    int n = 0;
    for (const auto& z : zeilen) n += z.text == t ? 1 : 0;
    return n;
}

// ---- pre-pass ------------------------------------------------------------------------------------
struct VorlaufFall {
    const char* name;
    std::vector<quemcalc::VorlaufErwerber> erwerber;
    double pflichtteil, anderer, anteilSumme;
    int ehegatten, partner;
    size_t ungueltig;
    const char* rechnung;
    friend void PrintTo(const VorlaufFall& f, std::ostream* os) { *os << f.name; }
};
class VorlaufStufe : public ::testing::TestWithParam<VorlaufFall> {};

KV_TEST_P(VorlaufStufe, SumsAndCounts) {
    const VorlaufFall& f = GetParam();
    const quemcalc::VorlaufErgebnis r = quemcalc::Vorlauf(f.erwerber);
    EXPECT_DOUBLE_EQ(r.summePflichtteil, f.pflichtteil) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.summeAnderer, f.anderer) << f.rechnung;
    EXPECT_NEAR(r.anteilSumme, f.anteilSumme, 1e-9) << f.rechnung;
    EXPECT_EQ(r.ehegatten, f.ehegatten) << f.rechnung;
    EXPECT_EQ(r.partner, f.partner) << f.rechnung;
    EXPECT_EQ(r.ungueltig.size(), f.ungueltig) << f.rechnung;
}

const VorlaufFall kVorlauf[] = {
    {"EhegatteUndKind",
     {{"A", "", 1, 1, 2, 0, 0, 0}, {"B", "", 2, 1, 2, 5000, 1000, 1}},
     5000,
     1000,
     100,
     1,
     0,
     0,
     "1/2 + 1/2 = 100 %; claims 0 + 5.000, others 0 + 1.000; one spouse (code 0)"},
    {"DreiDrittel",
     {{"A", "", 1, 1, 3, 0, 0, 12}, {"B", "", 2, 1, 3, 0, 0, 12}, {"C", "", 3, 1, 3, 0, 0, 1}},
     0,
     0,
     100,
     0,
     2,
     0,
     "3 x 100/3 % = 100 %; two registered partners (code 12)"},
    {"Vermaechtnisnehmer",
     {{"A", "", 1, 3, 4, 0, 0, 1}, {"B", "", 2, 0, 0, 0, 20000, 5}},
     0,
     20000,
     75,
     0,
     0,
     0,
     "3/4 = 75 %; an acquirer without fraction (denominator 0) adds no share"},
    {"NegativeQuote",
     {{"A", "X", 7, -1, 2, 0, 0, 1}, {"B", "", 8, 1, 2, 0, 0, 1}},
     0,
     0,
     0,
     0,
     0,
     1,
     "-1/2 is no quota: named once (no result); the shares still add -50 % + 50 % = 0"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, VorlaufStufe, kvtest::ValuesIn(kVorlauf), [](const auto& i) { return std::string(i.param.name); });

// ---- plausibility of the main return ---------------------------------------------------------
TEST(PlausibilitaetStufe, HintsOfTheMainReturn) {
    quemcalc::PlausibilitaetEingabe e;
    e.ohneTodestag = true;
    e.anteilSumme = 100;
    e.ehegatten = 1;
    e.partner = 1;
    e.mitHauptvordruck = true;
    e.testament = true;
    e.testamentgerichtLeer = true;
    e.nachlasspfleger = true;
    e.dritterAnschriftLeer = true;
    e.erbschein = true;  // the court is entered: no hint
    const steuercalc::Beitrag b = quemcalc::Plausibilitaet(e);
    EXPECT_EQ(Anzahl(b.hinweise, BlattText::OhneTodestag), 1);
    EXPECT_EQ(Anzahl(b.hinweise, BlattText::OhneTodestagRecht2010), 1);
    EXPECT_EQ(Anzahl(b.hinweise, BlattText::AnteileUeber100) + Anzahl(b.hinweise, BlattText::AnteileUnter100), 0);
    ASSERT_EQ(Anzahl(b.hinweise, BlattText::VerwandtschaftMehrfach), 1);
    EXPECT_EQ(Anzahl(b.hinweise, BlattText::TestamentOhneGericht), 1);
    EXPECT_EQ(Anzahl(b.hinweise, BlattText::DritterOhneAnschrift), 1);
    EXPECT_EQ(Anzahl(b.hinweise, BlattText::ErbscheinOhneGericht), 0);
    EXPECT_EQ(b.hinweise.size(), 5u);
    // The heading hints are bold.
    EXPECT_EQ(b.hinweise[0].format, steuercalc::Zeilenformat::UeberschriftFett);
}

TEST(PlausibilitaetStufe, SharesAboveAndBelowTheWhole) {
    quemcalc::PlausibilitaetEingabe e;
    e.anteilSumme = 100.0011;  // more than 0,001 % above the whole (rounding of thirds stays inside it)
    EXPECT_EQ(Anzahl(quemcalc::Plausibilitaet(e).hinweise, BlattText::AnteileUeber100), 1);
    e.anteilSumme = 100.0009;
    EXPECT_TRUE(quemcalc::Plausibilitaet(e).hinweise.empty());
    e.anteilSumme = 75;
    EXPECT_EQ(Anzahl(quemcalc::Plausibilitaet(e).hinweise, BlattText::AnteileUnter100), 1);
}

// The main return's facts the computation does not take up: each named in a hint, and the two
// that leave the result provisional told apart (§ 2 Abs. 1 Nr. 1 Satz 2 Buchst. a ErbStG: a
// deceased with residence or usual stay in Germany makes the whole acquisition liable; § 6 Abs. 2:
// the prior inheritance passes to the reversionary heirs).
struct HauptvordruckFall {
    const char* name;
    bool wohnsitz, aufenthalt;
    int steuerpflicht;
    bool vorerbe;
    const char* nacherbfolge;
    bool antrag;
    int verhaeltnis;
    BlattText erwartet;  // Leer: none of the three hints
    bool widerspruch, nacherbfolgeOffen;
    const char* teil;  // part of the hint's arguments
    friend void PrintTo(const HauptvordruckFall& f, std::ostream* os) { *os << f.name; }
};
class HauptvordruckStufe : public ::testing::TestWithParam<HauptvordruckFall> {};

KV_TEST_P(HauptvordruckStufe, FactsNamedAndProvisional) {
    const HauptvordruckFall& f = GetParam();
    quemcalc::PlausibilitaetEingabe e;
    e.anteilSumme = 100;
    e.mitHauptvordruck = true;
    e.wohnsitzInland = f.wohnsitz;
    e.aufenthaltInland = f.aufenthalt;
    e.steuerpflicht = static_cast<gespeichert::Steuerpflicht>(f.steuerpflicht);
    e.vorerbe = f.vorerbe;
    e.vorerblasser2Leer = false;
    e.nacherbfolgevermoegen = f.nacherbfolge;
    e.antragP6Abs2 = f.antrag;
    e.vorVerwandtschaft = f.verhaeltnis;
    const steuercalc::Beitrag b = quemcalc::Plausibilitaet(e);
    for (BlattText t : {BlattText::InlaenderBeschraenktBerechnet, BlattText::NacherbfolgeDesErblassers})
        EXPECT_EQ(Anzahl(b.hinweise, t), t == f.erwartet ? 1 : 0);
    EXPECT_EQ(quemcalc::SteuerpflichtWiderspruch(e), f.widerspruch);
    EXPECT_EQ(quemcalc::NacherbfolgeOffen(e), f.nacherbfolgeOffen);
    if (f.erwartet != BlattText::Leer) {
        ASSERT_EQ(b.hinweise.size(), 1u);
        std::string argumente = b.hinweise[0].argument;
        for (const std::string& w : b.hinweise[0].weitere) argumente += "|" + w;
        EXPECT_NE(argumente.find(f.teil), std::string::npos) << argumente;
    } else {
        EXPECT_TRUE(b.hinweise.empty());
    }
}

const std::string kKind = std::string("Verhältnis zum Vorerblasser: ") + erbst::GetVerwandtschaftsName(1);
const HauptvordruckFall kHauptvordruck[] = {
    {"WohnsitzUnbeschraenkt", true, false, 1, false, "", false, -1, BlattText::Leer, false, false, ""},
    {"WohnsitzBeschraenkt", true, false, 2, false, "", false, -1, BlattText::InlaenderBeschraenktBerechnet, true, false, "einen Wohnsitz"},
    {"AufenthaltErweitertBeschraenkt", false, true, 4, false, "", false, -1, BlattText::InlaenderBeschraenktBerechnet, true, false,
     "seinen gewöhnlichen Aufenthalt"},
    {"BeidesBeschraenkt", true, true, 2, false, "", false, -1, BlattText::InlaenderBeschraenktBerechnet, true, false,
     "einen Wohnsitz und seinen gewöhnlichen Aufenthalt"},
    // No residence ticked: a limited liability may be right (the heir may still be resident).
    {"OhneWohnsitzBeschraenkt", false, false, 2, false, "", false, -1, BlattText::Leer, false, false, ""},
    {"VorerbeMitVermoegen", false, false, 1, true, "100.000 Euro", false, -1, BlattText::NacherbfolgeDesErblassers, false, true,
     "100.000 Euro"},
    {"VorerbeMitAntrag", false, false, 1, true, "", true, 1, BlattText::NacherbfolgeDesErblassers, false, true, kKind.c_str()},
    {"VorerbeAntragOhneVerhaeltnis", false, false, 1, true, "", true, -1, BlattText::NacherbfolgeDesErblassers, false, true,
     "ohne Angabe des Verhältnisses"},
    // A prior heir without assets or application typed: only the name check of the form applies.
    {"VorerbeOhneAngaben", false, false, 1, true, "", false, -1, BlattText::Leer, false, false, ""},
    // Assets typed without the mark (the dialog clears them with it): nothing to name.
    {"VermoegenOhneVorerbe", false, false, 1, false, "100.000 Euro", false, -1, BlattText::Leer, false, false, ""},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, HauptvordruckStufe, kvtest::ValuesIn(kHauptvordruck),
                            [](const auto& i) { return std::string(i.param.name); });

// The inheritance computation computes an acquisition by death, also where "Schenkung" is chosen.
TEST(PlausibilitaetStufe, GiftChosenIsNamed) {
    quemcalc::PlausibilitaetEingabe e;
    e.anteilSumme = 100;
    EXPECT_FALSE(quemcalc::SchenkungGewaehlt(e));
    EXPECT_TRUE(quemcalc::Plausibilitaet(e).hinweise.empty());
    e.schenkungGewaehlt = true;
    EXPECT_TRUE(quemcalc::SchenkungGewaehlt(e));
    EXPECT_EQ(Anzahl(quemcalc::Plausibilitaet(e).hinweise, BlattText::SchenkungImErbschaftsmodul), 1);
}

TEST(PlausibilitaetStufe, SharesOfTheDeceasedAreNamedWithTheirAmounts) {
    quemcalc::PlausibilitaetEingabe e;
    e.anteilSumme = 100;
    e.mitHauptvordruck = true;
    e.erbengemeinschaft = e.guetergemeinschaft = true;
    e.anteilVermoegen = "30.000 Euro";
    e.anteilSchulden = "5.000 Euro";
    e.anteilGesamtgut = "80.000 Euro";
    steuercalc::Beitrag b = quemcalc::Plausibilitaet(e);
    ASSERT_EQ(Anzahl(b.hinweise, BlattText::BeteiligungErblasser), 1);
    EXPECT_EQ(b.hinweise.back().argument,
              "Anteil am Vermögen der Erbengemeinschaft 30.000 Euro, Anteil an ihren Schulden 5.000 Euro, Anteil am Gesamtgut 80.000 Euro");
    // The amounts of a share whose mark is not ticked are not named; no amount, no hint.
    e.guetergemeinschaft = false;
    b = quemcalc::Plausibilitaet(e);
    EXPECT_EQ(b.hinweise.back().argument, "Anteil am Vermögen der Erbengemeinschaft 30.000 Euro, Anteil an ihren Schulden 5.000 Euro");
    e.anteilVermoegen.clear();
    e.anteilSchulden.clear();
    EXPECT_EQ(Anzahl(quemcalc::Plausibilitaet(e).hinweise, BlattText::BeteiligungErblasser), 0);
}

// ---- plausibility of one plot ----------------------------------------------------------------
struct GrundstueckFall {
    const char* name;
    int art, bewertung, artDerBebauung;
    bool sachwert2007, mitRaum;
    BlattText erwartet;  // Leer: none of the building hints
    bool mischverfahren;
    const char* rechnung;
    friend void PrintTo(const GrundstueckFall& f, std::ostream* os) { *os << f.name; }
};
class GrundstueckStufe : public ::testing::TestWithParam<GrundstueckFall> {};

KV_TEST_P(GrundstueckStufe, BuildingHints) {
    namespace g = gespeichert;
    const GrundstueckFall& f = GetParam();
    quemcalc::GrundstueckHinweisEingabe e;
    e.ortStrasse = "Ort Straße";
    e.art = f.art;
    e.bewertung = f.bewertung;
    e.mitGebaeude = true;
    e.artDerBebauung = f.artDerBebauung;
    e.sachwert2007 = f.sachwert2007;
    e.mitRaum = f.mitRaum;
    e.grundstueckswertCalc = 1;
    const quemcalc::GrundstueckHinweisErgebnis r = quemcalc::GrundstueckHinweise(e);
    const BlattText alle[] = {BlattText::ArtDerBebauungFehlt, BlattText::MietwohnErtragswert, BlattText::AusstattungFehlt};
    for (BlattText t : alle) EXPECT_EQ(Anzahl(r.hinweise, t), t == f.erwartet ? 1 : 0) << f.rechnung;
    EXPECT_EQ(r.mischverfahren, f.mischverfahren) << f.rechnung;
}

namespace g = gespeichert;
const GrundstueckFall kGrundstueck[] = {
    {"OhneArtDerBebauung", g::ArtDesGrundstuecks::Bebaut, g::ArtDerBewertung::Ertragswert, g::ArtDerBebauung2009::Keine, false, false,
     BlattText::ArtDerBebauungFehlt, false, "built-up, income method, kind 0 (not entered)"},
    {"MietwohnImSachwert", g::ArtDesGrundstuecks::Bebaut, g::ArtDerBewertung::Sachwert, g::ArtDerBebauung2009::Mietwohngrundstueck, false,
     false, BlattText::MietwohnErtragswert, false, "a rental residential property (row 2) takes the income method, not the asset value"},
    {"MietwohnImErtragswert", g::ArtDesGrundstuecks::Bebaut, g::ArtDerBewertung::Ertragswert, g::ArtDerBebauung2009::Mietwohngrundstueck,
     false, false, BlattText::Leer, false, "rental residential property by the income method: fine"},
    {"Ausstattung2007", g::ArtDesGrundstuecks::Bebaut, g::ArtDerBewertung::Sachwert, g::ArtDerBebauung2009::GemischtGenutzt, true, true,
     BlattText::AusstattungFehlt, false, "2007/2008, asset value, a room without standard level, kind 4 below the garages (33)"},
    {"Ausstattung2007OhneWohnung", g::ArtDesGrundstuecks::Bebaut, g::ArtDerBewertung::Sachwert, g::ArtDerBebauung2009::GemischtGenutzt,
     true, false, BlattText::AusstattungFehlt, false,
     "2007/2008, asset value, a building without any flat: no standard level either (a new building has none)"},
    {"Garage2007", g::ArtDesGrundstuecks::Bebaut, g::ArtDerBewertung::Sachwert, g::ArtDerBebauung2009::KleingarageFreistehend, true, true,
     BlattText::Leer, false, "kind 33 (garage) has no standard level"},
    {"Mischverfahren", g::ArtDesGrundstuecks::Bebaut, g::ArtDerBewertung::Mischverfahren, g::ArtDerBebauung2009::EinUndZweifamilienhaus,
     false, false, BlattText::Leer, true, "a built-up plot by the mixed method: the hint after all plots"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, GrundstueckStufe, kvtest::ValuesIn(kGrundstueck),
                            [](const auto& i) { return std::string(i.param.name); });

TEST(GrundstueckStufe, MissingFigureKeepsItsPlaceAmongTheHints) {
    quemcalc::GrundstueckHinweisEingabe e;
    e.ortStrasse = "Ort Straße";
    e.art = gespeichert::ArtDesGrundstuecks::Bebaut;
    e.bewertung = gespeichert::ArtDerBewertung::Ertragswert;
    e.gemeinerWert = 1;  // applied for without a value: a hint before the missing figure
    e.grundstueckswertManuell = 250000;
    e.fehlenderTabellenwert = "Liegenschaftszins";
    e.gebaeude = 2;
    const quemcalc::GrundstueckHinweisErgebnis r = quemcalc::GrundstueckHinweise(e);
    EXPECT_EQ(r.fehlwert, "Liegenschaftszins (Grundstück Ort Straße)");
    ASSERT_EQ(r.fehlwertStelle, 1u);
    EXPECT_EQ(r.hinweise[0].text, BlattText::GemeinerWertOhneWert);
    EXPECT_EQ(r.hinweise[1].text, BlattText::GrundstueckswertManuell);
    EXPECT_EQ(Anzahl(r.hinweise, BlattText::Einlageblatt), 1);
}

// ---- the farms -------------------------------------------------------------------------------
TEST(LaFoAltStufe, SingleYieldValuesEndTheFarmHints) {
    quemcalc::LaFoAltHinweisEingabe e;
    e.betriebswert = true;
    e.nutzungen = {{1, 5, true}, {13, 8, false}, {13, 0, true}, {13, 4, true}};
    e.gewerblicheTierhaltung = 1;
    const quemcalc::LaFoAltHinweisErgebnis r = quemcalc::LaFoAltHinweise(e);
    // Fruit growing of 8 ares (0 < 8 < 10): one small-area hint; the next fruit line with single
    // yield values ends the examination, the last one is not looked at.
    EXPECT_EQ(Anzahl(r.hinweise, BlattText::ObstbauBagatell), 1);
    EXPECT_EQ(Anzahl(r.hinweise, BlattText::EinzelertragswerteDoppelt), 1);
    EXPECT_TRUE(r.ende);
    EXPECT_EQ(Anzahl(r.hinweise, BlattText::GewerblicheTierhaltung), 1);
}

TEST(LaFo2009Stufe, DivisionKeyHints) {
    quemcalc::LaFo2009HinweisEingabe e;
    e.gesamthandseigentum = 1;  // joint ownership without a key
    EXPECT_EQ(Anzahl(quemcalc::LaFo2009Hinweise(e).hinweise, BlattText::LaFoOhneAufteilungsmassstab), 1);
    e.gesellschafterNenner = 4;  // a key, joint ownership, no capital ratio
    EXPECT_EQ(Anzahl(quemcalc::LaFo2009Hinweise(e).hinweise, BlattText::LaFoOhneBesatzkapital), 1);
    e.verhaeltnisBesatzkapital = 25;
    EXPECT_TRUE(quemcalc::LaFo2009Hinweise(e).hinweise.empty());
}

// ---- the acquirer's heading --------------------------------------------------------------------
TEST(KopfStufe, HeadingAndParentLine) {
    quemcalc::KopfEingabe k;
    k.ordinal = 2;
    k.name = "Muster";
    k.verwandtschaft = 5;
    k.klasse = 2;
    quemcalc::KopfErgebnis r = quemcalc::Kopf(k);
    ASSERT_TRUE(r.weiter);
    ASSERT_EQ(r.zeilen.size(), 2u);  // a blank line and the heading, the items under it
    EXPECT_EQ(r.kopfzeile, 1u);
    EXPECT_EQ(r.zeilen[1].text, BlattText::ErwerberKopf);
    ASSERT_EQ(r.hinweise.size(), 1u);

    k.zaehler = 1;
    k.nenner = 4;
    r = quemcalc::Kopf(k);
    // An heir by fraction: the items go under "assets left", after the inheritance heading.
    ASSERT_EQ(r.zeilen.size(), 5u);
    EXPECT_EQ(r.kopfzeile, 4u);
    EXPECT_EQ(r.zeilen[3].text, BlattText::ErwerbDurchErbanfall);
    EXPECT_EQ(r.zeilen[4].text, BlattText::HinterlasseneVermoegenswerte);
    EXPECT_EQ(r.zeilen[1].zellen.size(), 1u);  // the fraction beside the heading

    k.verwandtschaft = -1;
    r = quemcalc::Kopf(k);
    EXPECT_FALSE(r.weiter);
    EXPECT_TRUE(r.zeilen.empty());
    EXPECT_EQ(Anzahl(r.hinweise, BlattText::KeinVerwandtschaftsverhaeltnis), 1);
}

// ---- one estate item ---------------------------------------------------------------------------
struct FruehPostenFall {
    const char* name;
    int zaehler, nenner;
    double wert, anteilwert;
    bool sonstiger, manuell;
    quemcalc::PostenErgebnis::Liste liste;
    bool zeile;
    double betrag, beguenstigt;
    const char* rechnung;
    friend void PrintTo(const FruehPostenFall& f, std::ostream* os) { *os << f.name; }
};
class PostenStufe : public ::testing::TestWithParam<FruehPostenFall> {};

KV_TEST_P(PostenStufe, FractionValueAndShareList) {
    const FruehPostenFall& f = GetParam();
    quemcalc::PostenEingabe e{f.zaehler, f.nenner, f.wert, f.anteilwert, f.sonstiger, f.manuell};
    const quemcalc::PostenErgebnis r = quemcalc::Posten(e);
    EXPECT_EQ(r.liste, f.liste) << f.rechnung;
    EXPECT_EQ(r.zeile, f.zeile) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.betrag, f.betrag) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.beguenstigt, f.beguenstigt) << f.rechnung;
    EXPECT_EQ(r.produktiv, f.beguenstigt != 0) << f.rechnung;
}

using PostenListe = quemcalc::PostenErgebnis::Liste;
const FruehPostenFall kFruehPosten[] = {
    {"GenauDerBruchteil", 1, 3, 100000, 33333, false, false, PostenListe::Keine, true, 33333, 0,
     "1/3 of 100.000 = 33.333,33, rounded down 33.333 = the share: no list"},
    {"MehrAlsBruchteil", 1, 2, 100001, 60000, false, false, PostenListe::B, true, 50000, 0,
     "1/2 of 100.001 = 50.000,5 -> 50.000 < 60.000: list B"},
    {"WenigerAlsBruchteil", 1, 2, 100000, 40000, false, false, PostenListe::A, true, 50000, 0, "50.000 > share 40.000: list A"},
    {"SonstigerErwerb", 1, 2, 100000, 50000, true, false, PostenListe::A, true, 50000, 0, "an other acquisition always goes to list A"},
    {"KeinErbe", 0, 0, 100000, 25000, false, false, PostenListe::A, false, 0, 0, "no fraction (denominator 0): list A, no line"},
    {"ManuellBeguenstigt", 1, 4, 80000, 30000, false, true, PostenListe::B, true, 20000, 30000,
     "1/4 of 80.000 = 20.000 <= share 30.000: the whole share 30.000 is favoured"},
    {"ManuellUnterBruchteil", 1, 4, 80000, 10000, false, true, PostenListe::A, true, 20000, 0, "20.000 > share 10.000: not favoured"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, PostenStufe, kvtest::ValuesIn(kFruehPosten), [](const auto& i) { return std::string(i.param.name); });

// ---- favoured parts of farms -------------------------------------------------------------------
struct LaFoFall {
    const char* name;
    quemcalc::LaFo2009TeilEingabe e;
    bool gezaehlt;
    double wert;
    const char* rechnung;
    bool teilFehlt = false;  // a value typed by hand without its favoured part: named
    friend void PrintTo(const LaFoFall& f, std::ostream* os) { *os << f.name; }
};
class LaFo2009TeilStufe : public ::testing::TestWithParam<LaFoFall> {};

KV_TEST_P(LaFo2009TeilStufe, FavouredPart) {
    const LaFoFall& f = GetParam();
    const quemcalc::LaFoTeil t = quemcalc::LaFo2009Teil(f.e);
    EXPECT_EQ(t.gezaehlt, f.gezaehlt) << f.rechnung;
    EXPECT_DOUBLE_EQ(t.wert, f.wert) << f.rechnung;
    EXPECT_EQ(t.teilFehlt, f.teilFehlt) << f.rechnung;
}

// Fields: ohneBeguenstigung, anteilwert, grundbesitzwert, manuell, beguenstigt, betriebsteil, einzelwirtschaftsgueter, option.
// § 13b Abs. 1 Nr. 1 ErbStG (2012 text) favours the operating part (§ 168 Abs. 1 Nr. 1 BewG) only;
// § 13b Abs. 2 Satz 5 measures its single assets against that part, not against the value with
// the dwellings (§ 168 Abs. 1 Nr. 2 and 3 BewG).
const LaFoFall kLaFo[] = {
    {"Beguenstigt",
     {false, 50000, 100000, 0, 80000, 0, 30000, false},
     true,
     40000,
     "80.000 * 50.000 / 100.000 = 40.000; administrative quota 30.000 / 80.000 = 37,5 % <= 50 %"},
    {"Verwaltungsvermoegen",
     {false, 50000, 100000, 0, 80000, 0, 50000, false},
     true,
     0,
     "quota 50.000 / 80.000 = 62,5 % > 50 %: nothing favoured (§ 13b Abs. 2 ErbStG 2009)"},
    {"Optionsverschonung",
     {false, 50000, 100000, 0, 80000, 0, 16000, true},
     true,
     0,
     "full relief: quota 16.000 / 80.000 = 20 % > 10 %: nothing"},
    {"Betriebsteil",
     {false, 33333, 100000, 0, 0, 60000, 0, false},
     true,
     20000,
     "farm part 60.000 * 33.333 / 100.000 = 19.999,8, rounded up 20.000"},
    {"ManuellerWert",
     {false, 40000, 100000, 120000, 90000, 0, 0, false},
     true,
     30000,
     "the value entered by hand divides: 90.000 * 40.000 / 120.000 = 30.000"},
    {"BetriebsteilMisstDieQuote",
     {false, 33333, 100000, 0, 0, 60000, 35000, false},
     true,
     0,
     "operating part 60.000 of a farm worth 100.000 with its dwellings; single assets 35.000 / 60.000 = 58,3 % > 50 %: nothing "
     "favoured (measured against the value with the dwellings it would be 35 % and 20.000 favoured)"},
    {"BetriebsteilUnterDerGrenze",
     {false, 33333, 100000, 0, 0, 60000, 25000, false},
     true,
     20000,
     "25.000 / 60.000 = 41,7 % <= 50 %: 60.000 * 33.333 / 100.000 = 19.999,8, rounded up 20.000; the dwellings' 40.000 not"},
    {"ManuellOhneBeguenstigtenTeil",
     {false, 40000, 120000, 120000, 0, 0, 0, false},
     true,
     0,
     "value typed by hand, neither favoured part nor operating part: nothing favoured (before: the whole 40.000), named",
     true},
    {"BewertetOhneBetriebsteil",
     {false, 40000, 50000, 0, 0, 0, 0, false},
     true,
     0,
     "valued by the program, no operating part (dwellings only): nothing favoured, nothing missing"},
    {"Drittstaat", {true, 40000, 100000, 0, 90000, 0, 0, false}, false, 0, "a farm in a third country is not favoured"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, LaFo2009TeilStufe, kvtest::ValuesIn(kLaFo), [](const auto& i) { return std::string(i.param.name); });

TEST(LaFoAltTeilStufe, FarmPartAndDwellingsInProportion) {
    // (70.000 + 30.000) * 75.000 / 150.000 = 50.000
    EXPECT_DOUBLE_EQ(quemcalc::LaFoAltTeil(70000, 30000, 0, 150000, 75000), 50000);
    // cut to the favoured value: 100.000 * 120.000 / 150.000 = 80.000; * 75.000 / 150.000 = 40.000
    EXPECT_DOUBLE_EQ(quemcalc::LaFoAltTeil(70000, 30000, 120000, 150000, 75000), 40000);
    // 10.000 * 1 / 3 = 3.333,33, rounded down 3.333
    EXPECT_DOUBLE_EQ(quemcalc::LaFoAltTeil(10000, 0, 0, 3, 1), 3333);
    EXPECT_DOUBLE_EQ(quemcalc::LaFoAltTeil(10000, 0, 0, 0, 1), 0);  // an item without value gives none
    // main return only: 40.000 * 25.000 / 100.000 = 10.000; without favoured value the share
    EXPECT_DOUBLE_EQ(quemcalc::LaFoHauptvordruckTeil(40000, 100000, 25000), 10000);
    EXPECT_DOUBLE_EQ(quemcalc::LaFoHauptvordruckTeil(0, 100000, 25000), 25000);
}

// ---- limited liability -------------------------------------------------------------------------
TEST(InlandsvermoegenStufe, ItemsAndTheDebtsTiedToThem) {
    using steuercalc::Inland;
    using B = steuercalc::InlandSchuld::Bindung;
    steuercalc::InlandsvermoegenEingabe e;
    e.genannt = {{Inland::Nein, "Bankguthaben", "Konto"}, {Inland::Pruefen, "Zinsanspruch (Nr. 7)", "Zins"}};
    e.angesetzt = {{Inland::Nein, "", "Konto"},
                   {Inland::Pruefen, "", "Zins"},
                   {Inland::Kann, "", "Haus"},
                   {Inland::Kann, "", "Depot"},
                   {Inland::Nein, "", "Depot"}};
    e.schulden = {
        {B::Code, "Darlehensschuld", "D1", 0, ""},        // estate in general: no asset named, to be checked
        {B::Code, "Darlehensschuld", "D2", 2, ""},        // a connection entered: to be checked
        {B::Belastung, "Vermächtnis", "V1", 0, "Haus"},   // burdens a possible domestic item: no hint
        {B::Belastung, "Vermächtnis", "V2", 0, "Konto"},  // burdens no domestic property
        {B::Belastung, "Vermächtnis", "V3", 0, "Boot"},   // burdens nothing counted: to be checked
        {B::Belastung, "Vermächtnis", "V4", 0, "Depot"},  // two items of that name, classes differ
        {B::Ohne, "Erbfallkosten", "Kosten", 0, ""},
    };
    steuercalc::Beitrag b = steuercalc::Inlandsvermoegen(e);
    EXPECT_EQ(Anzahl(b.hinweise, BlattText::BeschraenktEinleitung), 1);
    EXPECT_EQ(Anzahl(b.hinweise, BlattText::BeschraenktErweitert), 0);
    EXPECT_EQ(Anzahl(b.hinweise, BlattText::KeinInlandsvermoegen), 1);
    EXPECT_EQ(Anzahl(b.hinweise, BlattText::InlandsvermoegenPruefen), 1);
    EXPECT_EQ(Anzahl(b.hinweise, BlattText::SchuldOhneInlandsvermoegen), 2);  // V2, Kosten
    EXPECT_EQ(Anzahl(b.hinweise, BlattText::SchuldZusammenhangPruefen), 4);   // D1, D2, V3, V4
    EXPECT_EQ(Anzahl(b.hinweise, BlattText::BeschraenktAnteiligerAbzug), 0);
    // Tax arising after 31.12.2024 (ErbStG as of June 2026, § 37 Abs. 21): the debts tied to
    // no single asset are deductible in proportion (§ 10 Abs. 6 Satz 3); the hint says so once.
    e.anteiligerAbzug = true;
    EXPECT_EQ(Anzahl(steuercalc::Inlandsvermoegen(e).hinweise, BlattText::BeschraenktAnteiligerAbzug), 1);
    e.anteiligerAbzug = false;

    // Nothing to name: no hint at all, not even the introduction.
    e.genannt.clear();
    e.schulden = {{B::Belastung, "Vermächtnis", "V1", 0, "Haus"}};
    e.erweitert = true;
    EXPECT_TRUE(steuercalc::Inlandsvermoegen(e).hinweise.empty());
    // A holding: domestic property at 10 % or more (§ 121 Nr. 4 BewG).
    EXPECT_EQ(steuercalc::BeteiligungNachQuote(true, 10).inland, Inland::Kann);
    EXPECT_EQ(steuercalc::BeteiligungNachQuote(true, 9.99).inland, Inland::Pruefen);
    EXPECT_EQ(steuercalc::BeteiligungNachQuote(false, 0).inland, Inland::Pruefen);
}

// ---- texts with further arguments -------------------------------------------------------------
TEST(BlattTexte, FurtherArgumentsAreSetInOnce) {
    // "%2" inside the first argument (a name as the user entered it) is no place of the text.
    EXPECT_EQ(steuercalc::Text(BlattText::GrundstueckswertManuell, "Ort %2", std::string("1.000 Euro")),
              "Selbst ermittelter Grundstückswert - Ort %2: 1.000 Euro");
    steuercalc::Beitrag b;
    b.Hinweis(BlattText::ErwerberKopf, {"3", "Muster, Max", "II"});
    EXPECT_EQ(b.hinweise.at(0).Beschriftung(), "3. Erwerber: Muster, Max   Stkl. II");
    // A string-table text followed by the request to check the entries.
    EXPECT_EQ(steuercalc::Text(BlattText::AnteileUnter100),
              std::string(steuercalc::Ressourcentext(31365)) + steuercalc::Ressourcentext(31381));
}

// ---- an invalid value, named -------------------------------------------------------------------
TEST(WertpruefungStufe, NamesRecordMemberAndValue) {
    using A = quemcalc::UngueltigerWertEingabe::Art;
    quemcalc::UngueltigerWertEingabe e;
    e.klasse = "ERBSNKAktie";
    e.name = "Depot";
    e.feld = "m_Wert";
    e.oid = 17;
    e.art = A::Betrag;
    e.zahl = 2e12;  // beyond 999.999.999.999,99
    const std::string betrag = quemcalc::UngueltigerWertText(e);
    EXPECT_NE(betrag.find("Wertpapiere \"Depot\" (Nummer 17), Steuerwert: "), std::string::npos) << betrag;
    EXPECT_NE(betrag.find("außerhalb des Betragsbereichs"), std::string::npos) << betrag;

    e.name = "ERBSNKAktie";  // a record without a name of its own answers with its class name
    e.feld.clear();
    e.art = A::Datum;
    e.index = 3;
    e.tag = 31;
    e.monat = 2;
    e.jahr = 2020;
    // A member the layout does not name: the kind of value, not its index among its kind.
    EXPECT_EQ(quemcalc::UngueltigerWertText(e),
              "Wertpapiere (Nummer 17), ein gespeichertes Datum: das Datum 31.02.2020 ist kein Kalenderdatum");

    e.art = A::Prozent;
    e.zahl = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(quemcalc::UngueltigerWertText(e), "Wertpapiere (Nummer 17), ein gespeicherter Rechenwert: der Wert ist keine Zahl");

    // A record class no table knows is a record, its member a stored value: class and member
    // names say nothing to the user.
    e.klasse = e.name = "ERBSNKUnbekannt";
    e.feld = "m_Betrag";
    e.art = A::Negativ;
    e.zahl = -5;
    EXPECT_EQ(quemcalc::UngueltigerWertText(e),
              "Datensatz (Nummer 17), ein gespeicherter Rechenwert: der Wert -5,00 ist negativ, eingegeben werden kann hier nur ein Betrag "
              "ab 0");
}

}  // namespace
