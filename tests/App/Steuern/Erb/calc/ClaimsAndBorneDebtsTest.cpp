// Claims repaid in instalments and the debts and legacies an acquirer bears himself, through the
// whole run: a term that cannot be counted, and a value that rests on a published figure we do
// not hold, leave the result provisional with the reason; the borne debts keep their stored
// values. Each sheet is worked by hand in its comment (law of 2023, child sole heir: allowance
// 400.000, funeral lump sum 10.300).
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

template <class Rec, class SetT>
Rec* NeueForderung(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}

// An interest-free claim of the estate, nominal 24.000, repaid in 12 instalments of 1.000 a year
// until 01.06.2025; death on 30.06.2023, bank 400.000.
//   next instalment 01.07.2023: 1 y 11 m 1 d x 12 = 23,03 -> 24 periods = 2 y, V(2) = 1,897;
//     12.000 x 1,897 = 22.764 (no deferral: 0 y 0 m 2 d gives 0 periods).
//     400.000 + 22.764 - 10.300 = 412.464; - 400.000 = 12.464 -> 12.400 at 7 % = 868.
//   next instalment empty: the term cannot be counted, nothing is discounted: the nominal
//     24.000 stays, marked provisional (read as the year 0 the term was 2.025 years:
//     12.000 x 18,6 = 223.200, a tax of 23.419 without any hint).
//     400.000 + 24.000 - 10.300 = 413.700; - 400.000 = 13.700 at 7 % = 959 (vorläufig).
struct RatenFall {
    const char* name;
    PtDate naechste;
    double wert;
    const char* steuerZeile;
    const char* steuer;
    bool vorlaeufig;
};
class ForderungRaten : public CalcTest, public testing::WithParamInterface<RatenFall> {};

KV_TEST_P(ForderungRaten, TermNeedsTheNextInstalmentDate) {
    const RatenFall& f = GetParam();
    Datum(2023, 6, 30);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 400000);
    auto* k = NeueForderung<ERBSNKKapFord>(Alt().m_objSetERBKapFord);
    ASSERT_NE(k, nullptr);
    k->m_Bezeichnung = "Darlehen an Nachbarn";
    kvtest::Setze(k->m_bTilgungsart, 0);
    k->m_Nennbetrag = 24000;
    k->m_objERBSNKKapWAng.m_nAnzahlRaten = 12;
    k->m_objERBSNKKapWAng.m_HoeheDerRate = 1000;
    k->m_objERBSNKKapWAng.m_NaechsteRate = f.naechste;
    k->m_objERBSNKKapWAng.m_LetzteRate = PtDate(2025, 6, 1);
    ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(Alt(), "Darlehen an Nachbarn", 0);
    ASSERT_NE(item, nullptr);
    k->m_odERBVermoegensgegenstand.SetReference(item);
    Rechne();
    EXPECT_DOUBLE_EQ(k->m_Wert, f.wert) << f.name;
    EXPECT_DOUBLE_EQ(item->m_Wert, f.wert) << f.name;
    EXPECT_EQ(Betrag(f.steuerZeile), f.steuer) << f.name;
    EXPECT_EQ(Doc().IstVorlaeufig(), f.vorlaeufig) << f.name;
    EXPECT_EQ(HatHinweis("Fehlende Angabe: Datum der nächsten Rate; die Laufzeit der Raten ist nicht bestimmbar, angesetzt ist der "
                         "Nennbetrag (Darlehen an Nachbarn). Das Ergebnis ist vorläufig"),
              f.vorlaeufig)
        << f.name;
    if (f.vorlaeufig) {
        EXPECT_EQ(Blatt()[0], "Vorläufige Berechnung: das Ergebnis beruht auf fehlenden Angaben (siehe Hinweise)") << f.name;
    }
}
KV_INSTANTIATE_TEST_SUITE_P(
    Calc, ForderungRaten,
    kvtest::Values(RatenFall{"MitDatum", PtDate(2023, 7, 1), 22764, "Zu entrichtende Erbschaftsteuer", "868", false},
                   RatenFall{"OhneDatum", PtDate(), 24000, "Zu entrichtende Erbschaftsteuer (vorläufig)", "959", true}),
    [](const testing::TestParamInfo<RatenFall>& i) { return std::string(i.param.name); });

// The same claim with the next instalment on 01.07.2023 (22.764, tax 868, as above) and what its
// instalment terms hold beside the valuation: a rate of their own is named (the claim's rate,
// interest-free, is valued); a residual value is named as not valued and leaves the result
// provisional, its value and tax as computed; a value typed by hand stands instead of the
// valuation and nothing is left out.
struct RatenangabenFall {
    const char* name;
    double zins, restwert, manuell;
    const char* wert;  // the sheet's line of the claim
    const char* steuerZeile;
    bool zinsHinweis, restwertHinweis;
    friend void PrintTo(const RatenangabenFall& f, std::ostream* os) { *os << f.name; }
};
class Ratenangaben : public CalcTest, public testing::WithParamInterface<RatenangabenFall> {};

KV_TEST_P(Ratenangaben, OwnRateAndResidualValueAreNamed) {
    const RatenangabenFall& f = GetParam();
    Datum(2023, 6, 30);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 400000);
    auto* k = NeueForderung<ERBSNKKapFord>(Alt().m_objSetERBKapFord);
    ASSERT_NE(k, nullptr);
    k->m_Bezeichnung = "Darlehen an Nachbarn";
    kvtest::Setze(k->m_bTilgungsart, 0);
    k->m_Nennbetrag = 24000;
    k->m_WertManuell = f.manuell;
    k->m_objERBSNKKapWAng.m_nAnzahlRaten = 12;
    k->m_objERBSNKKapWAng.m_HoeheDerRate = 1000;
    k->m_objERBSNKKapWAng.m_NaechsteRate = PtDate(2023, 7, 1);
    k->m_objERBSNKKapWAng.m_LetzteRate = PtDate(2025, 6, 1);
    k->m_objERBSNKKapWAng.m_Tilgungszins = f.zins;
    k->m_objERBSNKKapWAng.m_Restwert = f.restwert;
    ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(Alt(), "Darlehen an Nachbarn", 0);
    ASSERT_NE(item, nullptr);
    k->m_odERBVermoegensgegenstand.SetReference(item);
    Rechne();
    EXPECT_EQ(Betrag("Darlehen an Nachbarn"), f.wert);
    EXPECT_EQ(Betrag(f.steuerZeile), "868");
    EXPECT_EQ(HatHinweis("'Darlehen an Nachbarn': Der Zinssatz der Angaben zur Tilgung in Raten (2,00 %) weicht vom Zinssatz der "
                         "Forderung oder Schuld (0,00 %) ab."),
              f.zinsHinweis);
    EXPECT_EQ(HatHinweis("'Darlehen an Nachbarn': Der Restwert der Angaben zur Tilgung in Raten (5.000 Euro) geht in die Bewertung in "
                         "Raten nicht ein; der Wert ist vorläufig."),
              f.restwertHinweis);
    EXPECT_EQ(Doc().IstVorlaeufig(), f.restwertHinweis);
    if (f.restwertHinweis)
        EXPECT_EQ(
            Blatt()[0],
            "Vorläufige Berechnung: das Ergebnis beruht auf einem nicht bewerteten Teil einer Forderung oder Schuld (siehe Hinweise)");
}
KV_INSTANTIATE_TEST_SUITE_P(
    Calc, Ratenangaben,
    kvtest::Values(RatenangabenFall{"OhneAngaben", 0, 0, 0, "22.764", "Zu entrichtende Erbschaftsteuer", false, false},
                   RatenangabenFall{"EigenerZins", 2, 0, 0, "22.764", "Zu entrichtende Erbschaftsteuer", true, false},
                   RatenangabenFall{"Restwert", 0, 5000, 0, "22.764", "Zu entrichtende Erbschaftsteuer (vorläufig)", false, true},
                   // 400.000 + 22.764 - 10.300 - 400.000 = 12.464 -> 12.400 at 7 % = 868, typed.
                   RatenangabenFall{"RestwertMitEigenemWert", 0, 5000, 22764, "22.764", "Zu entrichtende Erbschaftsteuer", false, false}),
    [](const testing::TestParamInfo<RatenangabenFall>& i) { return std::string(i.param.name); });

// A debt the child bears himself: nominal 100.000 at 2 %, 5 yearly instalments of 20.000 from
// 01.01.2024 to 01.01.2028; death on 14.09.2023, bank 1.000.000. 4 y 0 m 1 d -> 5 periods = 5 y,
// more than three years at less than 3 %: the interest difference 1 % x 100.000 x M(5) is due,
// and the repayment multiplier of 5 years is not published to us. The stored value 100.000 is
// deducted as it stands: 1.000.000 - 10.300 - 100.000 = 889.700; - 400.000 = 489.700 at 15 % =
// 73.455, provisional with the reason (it was shown as final, while the same debt among the
// estate's loans was marked provisional).
TEST_F(CalcTest, BorneDebtOnAMissingPublishedFigureMakesTheResultProvisional) {
    Datum(2023, 9, 14);
    ERBErben* e = Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 1000000);
    auto* k = NeueForderung<ERBSNKKapFord>(e->m_objSetERBSchulden);
    ASSERT_NE(k, nullptr);
    k->m_Bezeichnung = "Ratendarlehen";
    kvtest::Setze(k->m_bTilgungsart, 0);
    k->m_Nennbetrag = 100000;
    k->m_Zinssatz = 2;
    k->m_objERBSNKKapWAng.m_nAnzahlRaten = 1;
    k->m_objERBSNKKapWAng.m_HoeheDerRate = 20000;
    k->m_objERBSNKKapWAng.m_NaechsteRate = PtDate(2024, 1, 1);
    k->m_objERBSNKKapWAng.m_LetzteRate = PtDate(2028, 1, 1);
    k->m_Wert = 100000;  // as the entry dialog stored it
    Rechne();
    EXPECT_EQ(Betrag("Ratendarlehen"), "-100.000");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer (vorläufig)"), "73.455");
    EXPECT_TRUE(Doc().IstVorlaeufig());
    EXPECT_TRUE(HatHinweis("Fehlender veröffentlichter Tabellenwert: "));
    EXPECT_TRUE(HatHinweis("(Ratendarlehen)"));
    EXPECT_DOUBLE_EQ(k->m_Wert, 100000);
    EXPECT_DOUBLE_EQ(k->m_Nennbetrag, 100000);
}

// The borne debts and legacies are valued anew at the date, as the job values them; one whose
// value would rest on a missing figure keeps its stored value. Death on 14.09.2023, bank
// 1.000.000, child sole heir:
//   an interest-free debt of 100.000 due 01.01.2030, stored at 44.800 (valued on 01.01.2015:
//     15 years, 0,448); at the date (6 years 3 months 18 days, § 12 Abs. 3 BewG) 71.300, which is
//     deducted;
//   a lifelong legacy the child bears for a man born 01.01.1973 (50 at the date: that row of the
//     2023 table is not published to us), stored at 60.000 with the multiplier 12: deducted as
//     stored, never as 0, the result provisional with the reason, the stored figures untouched.
//   1.000.000 - 10.300 - 71.300 - 60.000 = 858.400; - 400.000 = 458.400 at 15 % = 68.760.
TEST_F(CalcTest, BorneDebtsAreValuedAtTheDateALegacyOnAMissingFigureKeepsItsStoredValue) {
    Datum(2023, 9, 14);
    ERBErben* e = Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 1000000);
    auto* k = NeueForderung<ERBSNKKapFord>(e->m_objSetERBSchulden);
    ASSERT_NE(k, nullptr);
    k->m_Bezeichnung = "Zinsloses Darlehen";
    kvtest::Setze(k->m_bTilgungsart, 1);
    k->m_Nennbetrag = 100000;
    k->m_Faelligkeit = PtDate(2030, 1, 1);
    k->m_Wert = 44800;
    auto* w = NeueForderung<ERBSNKWkBezuege>(e->m_objSetERBErwerberWkBezuege);
    ASSERT_NE(w, nullptr);
    w->m_Bezeichnung = "Leibrente an Onkel";
    w->m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
    w->m_nAnzahlRaten = 12;
    w->m_HoeheDerRate = 416.67;
    w->m_Kapitalwert = 60000;
    w->m_Multiplikator = 12;
    auto* p = NeueForderung<ERBSNKWkBezuegePerson>(w->m_objSetERBSNKWkBezuegePerson);
    ASSERT_NE(p, nullptr);
    p->m_Name = "Onkel";
    p->m_bGeschlecht = ERBSNKWkBezuegePerson::kMaennlich;
    p->m_Geburtstag = PtDate(1973, 1, 1);
    Rechne();
    EXPECT_EQ(Betrag("Zinsloses Darlehen"), "-71.300");
    EXPECT_EQ(Betrag("Leibrente an Onkel"), "-60.000");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer (vorläufig)"), "68.760");
    EXPECT_TRUE(Doc().IstVorlaeufig());
    EXPECT_TRUE(HatHinweis("(Leibrente an Onkel)"));
    EXPECT_FALSE(HatHinweis("(Zinsloses Darlehen)"));
    EXPECT_DOUBLE_EQ(k->m_Wert, 71300);
    EXPECT_DOUBLE_EQ(w->m_Kapitalwert, 60000);
    EXPECT_DOUBLE_EQ(w->m_Multiplikator, 12);
}

// A legacy that Anna bears for Bert is deducted from Anna's acquisition and added to Bert's, both
// at its stored capital value; it rests on a missing published figure (lifelong, man born
// 01.01.1973, 50 at the date: that row of the 2023 table is not published to us), so both
// results are provisional. Two children of 1/2 each, death on 14.09.2023, bank 1.000.000,
// funeral lump sum 10.300 halved:
//   Anna: 500.000 - 5.150 - 60.000 = 434.850; - 400.000 = 34.850 -> 34.800 at 7 % = 2.436.
//   Bert: 500.000 - 5.150 + 60.000 = 554.850; - 400.000 = 154.850 -> 154.800 at 11 % = 17.028.
TEST_F(CalcTest, LegacyOnAMissingPublishedFigureMakesBothAcquisitionsProvisional) {
    Datum(2023, 9, 14);
    ERBErben* anna = Erbe("Anna", "", 1, 2, 1);
    Erbe("Bert", "", 1, 2, 1);
    Bank("Depot", 1000000);
    auto* w = NeueForderung<ERBSNKWkBezuege>(anna->m_objSetERBErwerberWkBezuege);
    ASSERT_NE(w, nullptr);
    w->m_Bezeichnung = "Rente an Bert";
    w->m_Schuldner = "Bert";
    w->m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
    w->m_nAnzahlRaten = 12;
    w->m_HoeheDerRate = 416.67;
    w->m_Kapitalwert = 60000;
    w->m_Multiplikator = 12;
    auto* p = NeueForderung<ERBSNKWkBezuegePerson>(w->m_objSetERBSNKWkBezuegePerson);
    ASSERT_NE(p, nullptr);
    p->m_Name = "Onkel";
    p->m_bGeschlecht = ERBSNKWkBezuegePerson::kMaennlich;
    p->m_Geburtstag = PtDate(1973, 1, 1);
    Rechne();
    const std::string zeile = "Zu entrichtende Erbschaftsteuer (vorläufig)";
    EXPECT_EQ(Betrag(zeile), "2.436");
    int nachAnna = 0;
    const auto rows = Blatt();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].rfind(zeile + " | ", 0) == 0) {
            nachAnna = static_cast<int>(i) + 1;
            break;
        }
    ASSERT_GT(nachAnna, 0);
    EXPECT_EQ(Betrag(zeile, nachAnna), "17.028");  // Bert's result is provisional too
    EXPECT_TRUE(HatHinweis("(Rente an Bert)"));
    EXPECT_DOUBLE_EQ(w->m_Kapitalwert, 60000);
}

}  // namespace
