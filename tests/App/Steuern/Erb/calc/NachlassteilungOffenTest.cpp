// The division of the estate on the let-land annex: a co-heir's answer decides his exemption
// (§ 13d Abs. 2 ErbStG), so an entry made now that leaves it open is named on the sheet and the
// result is provisional; "ja", "nein", the 0 of an entry stored by the versions that wrote "nein"
// as 0, and a sole heir (no co-heir to divide with) name nothing.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

// Death on 01.03.2025; brothers (class II, allowance 20.000, § 16 Abs. 1 Nr. 5 ErbStG) inherit a
// house of 500.000 let for housing in full (400 of 400 m²).
//   two brothers by halves: Carl's share 250.000; § 13d ErbStG exempts 10 % = 25.000: 225.000
//     − 7.500 (his half of the 15.000 that § 10 Abs. 5 Nr. 3 ErbStG from 2025 deducts for the
//     whole estate) − 20.000 = 197.500 at 20 % = 39.500 (§ 19 Abs. 3: 75.000 × 15 % = 11.250 +
//     122.500 / 2 = 72.500, higher).
//   Carl sole heir: 500.000 − 50.000 − 15.000 − 20.000 = 415.000 at 25 % = 103.750 (§ 19 Abs. 3:
//     300.000 × 20 % = 60.000 + 115.000 / 2 = 117.500, higher).
// The division's answer changes no figure here (nothing was received or given): it is named
// while it is open.
struct TeilungFall {
    const char* name;
    int nenner;  // Carl's share 1 / nenner; with 2 his brother Ben holds the other half
    int wort;    // the stored word of the division (0, 1 ja, 16 nein, 17 both boxes)
    int stand;   // the entry's answer stand (0: stored by the versions that wrote "nein" as 0)
    bool genannt;
    const char* steuer;
};
const TeilungFall kTeilungFaelle[] = {
    {"MiterbeOffen", 2, 0, antwort::kStandNullIstOffen, true, "39.500"},
    {"MiterbeBeideKaestchen", 2, 17, antwort::kStandNullIstOffen, true, "39.500"},
    {"MiterbeJa", 2, 1, antwort::kStandNullIstOffen, false, "39.500"},
    {"MiterbeNein", 2, 16, antwort::kStandNullIstOffen, false, "39.500"},
    {"MiterbeAlteNullIstNein", 2, 0, antwort::kStandNullIstNein, false, "39.500"},
    {"AlleinerbeOffen", 1, 0, antwort::kStandNullIstOffen, false, "103.750"},
};

class NachlassteilungOffen : public CalcTest, public ::testing::WithParamInterface<TeilungFall> {};

KV_TEST_P(NachlassteilungOffen, NamedOnTheSheet) {
    const TeilungFall& f = GetParam();
    Datum(2025, 3, 1);
    Erbe("Bruder", "Carl", 1, f.nenner, 5);
    if (f.nenner == 2) Erbe("Bruder", "Ben", 1, 2, 5);
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
    auto* haus = static_cast<ERBSNKBBW2*>(m);
    haus->m_PLZ = "04109";
    haus->m_Ort = "Leipzig";
    haus->m_Strasse = "Ringstraße";
    haus->m_Hausnummer = "7";
    haus->m_GrundstueckswertManuell = 500000;
    haus->m_bGVVermietet.SetzeJa();
    haus->m_P13cWohnFlaeche = 400;
    haus->m_WohnflaecheVermietet = 400;
    haus->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Grundvermögen", 500000));
    quemcalc::VerteileAlle(Alt());
    m = nullptr;
    ASSERT_EQ(haus->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.CreateNewMap(m, true, false), 0);
    auto* e = static_cast<ERBSNKErwerber*>(m);
    e->m_Name = "Bruder";
    e->m_Vorname = "Carl";
    e->m_nAntwortStand = f.stand;
    kvtest::Setze(e->m_P13cErbanteil, f.wort);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    for (const auto& z : Hinweise()) blatt += z + "\n";
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), f.steuer) << blatt;
    EXPECT_EQ(HatZeile("Vorläufige Berechnung"), f.genannt) << blatt;
    EXPECT_EQ(HatHinweis("Fehlende Angabe: Teilung des Nachlasses (§ 13d Abs. 2 ErbStG) in der Anlage Steuerbefreiung (vermietete "
                         "Wohngrundstücke) für das Grundstück Leipzig, Ringstraße 7: nicht beantwortet"),
              f.genannt)
        << blatt;
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, NachlassteilungOffen, kvtest::ValuesIn(kTeilungFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
