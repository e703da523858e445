// Every stored gift of the job's cases computed twice, through kvjob as a separate process and
// through the run the desktop module calls (CPalvornCalcDocument::DoCalc with the gift record
// it holds open): both for the recipient the gift names, with the same sheet and hints, line by
// line. The taxes are worked by hand in the table; the job used to count plots determined
// separately whole and lose the recipient's application for the family home.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKGrundstueck.h"
#include "ERBSNKRaum.h"
#include "ERBSNKVermoegensgegenstand.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeichertesWort.h"
#include "MandantenSchenkung.h"
#include "PalvornCalcDocument.h"
#include "PalvornDemofall.h"
#include "Programmlauf.h"
#include "SarvikMengen.h"
#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "dolmar/Datenbankart.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

extern "C" int InitDBDLL();

namespace {

using Aufbau = std::function<void(SchenkStErklAlternative&, MandantenSchenkung&, PtBase&)>;

void Konto(SchenkStErklAlternative& alt, double wert) {
    ERBSNKAktie* k = alt.m_objSetBankguthaben.AddNew();
    k->m_Name = "Girokonto";
    k->m_Wert = wert;
}

// A plot whose value is typed (`wert`), with its estate item and its acquirers: name, first name,
// percent and whether each applied for the family home.
struct Erwerberzeile {
    const char* name;
    const char* vorname;
    double prozent;
    bool beantragt;
};
ERBSNKBBW2* Grundstueck(SchenkStErklAlternative& alt, PtBase& db, double wert, const std::vector<Erwerberzeile>& erwerber) {
    ERBSNKBBW2* p = alt.m_objSetERBSNKBBW2.AddNew();
    p->m_GrundstueckswertManuell = wert;
    p->m_Ort = "Kassel";
    p->m_Strasse = "Lindenweg";
    p->m_Hausnummer = "3";
    auto* item = new ERBVermoegensgegenstand(&db);
    item->m_Bezeichnung = "Grundstück Kassel";
    item->m_Wert = wert;
    p->m_odERBVermoegensgegenstand.SetReference(item);
    EXPECT_EQ(item->StoreMap(1, 0), 0);
    item->Forget();
    if (!p->m_pobjERBSNKBBW1) p->m_pobjERBSNKBBW1 = new ERBSNKBBW1(&db);
    for (const Erwerberzeile& z : erwerber) {
        auto* w = new ERBSNKErwerber(&db);
        w->m_Name = z.name;
        w->m_Vorname = z.vorname;
        w->m_AnteilProzent = z.prozent;
        kvtest::Setze(w->m_P13_1_Beantragt, z.beantragt ? 1 : 0);
        EXPECT_EQ(p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(w), 0);
    }
    return p;
}

// The gift of 01.06.2023 from "Beispiel, Vater" to "Beispiel, `vorname`" of relationship `verwandt`.
void Grunddaten(SchenkStErklAlternative& alt, MandantenSchenkung& s, int verwandt, const char* vorname) {
    alt.m_SchenkungsDatum = PtDate(2023, 6, 1);
    alt.m_BetragInEuro = 1;
    alt.m_VerwandVerhaeltnis = verwandt;
    kvtest::Setze(alt.m_nSteuerpflicht, 1);
    alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);
    s.m_SchenkerName = "Beispiel";
    s.m_SchenkerVorname = "Vater";
    s.m_BeschenkterName = "Beispiel";
    s.m_BeschenkterVorname = vorname;
    s.m_Datum = alt.m_SchenkungsDatum;
}

// A child receives on 15.03.2012 (the 2009 law) a sole business of 1.000.000 without
// administrative assets and an account of 600.000; the whole business sold on 16.03.2015 (three
// full years of five), the proceeds reinvested on `reinvestiert` (empty: no date typed). `artWort`:
// the word stored as the kind of business (1 the sole trade).
void VerkaufterBetrieb(SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db, const PtDate& reinvestiert,
                       const PtDate& geschenkt = PtDate(2012, 3, 15), const PtDate& verkauft = PtDate(2015, 3, 16),
                       const char* version = "3.7.91.0", int artWort = 1) {
    Grunddaten(a, s, 1, "Kind");
    a.m_SchenkungsDatum = s.m_Datum = geschenkt;
    kvtest::Setze(a.m_BVInland, 1);
    auto* item = new ERBVermoegensgegenstand(&db);
    item->m_Bezeichnung = "Betriebsvermögen - Muster";
    item->m_Wert = 1000000;
    EXPECT_EQ(item->StoreMap(1, 0), 0);
    ERBSNKBV2009* b = a.m_objSetERBSNKBV2009.AddNew();
    ASSERT_NE(b, nullptr);
    b->m_Firmenname = "Muster";
    b->m_Ort = "Köln";
    b->m_Version = version;
    kvtest::Setze(b->m_ArtDesUnternehmens, artWort);
    b->m_ArtDerErmittlung.SetzeGespeichertesWort(1);
    b->m_VerkaufGWGewerbebetrieb = 1000000;
    b->m_AnzusGemeinerWert = 1000000;
    EXPECT_EQ(b->m_odERBVermoegensgegenstand.SetReference(item), 0);
    item->Forget();
    b->Berechnen();
    Konto(a, 600000);
    SchenkPerson& p = *a.m_pobjBeschenkter;
    kvtest::Setze(p.m_P13abVeraeussert, 1);
    p.m_P13abVeraeussertDatum = verkauft;
    p.m_P13abVeraeussertProzent = 100;
    kvtest::Setze(p.m_P13abVeraeussertReinvest, 1);
    p.m_P13abReinvestDatum = reinvestiert;
}

// The same business with `prozent` of it sold on 16.03.2015 and the proceeds not reinvested
// (§ 13a Abs. 5 Satz 1 ErbStG 2009 "soweit", Satz 2).
void TeilweiseVerkaufterBetrieb(SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db, double prozent) {
    VerkaufterBetrieb(a, s, db, PtDate());
    SchenkPerson& p = *a.m_pobjBeschenkter;
    p.m_P13abVeraeussertProzent = prozent;
    kvtest::Setze(p.m_P13abVeraeussertReinvest, 16);
}

// A child receives on 15.03.2012 (the 2009 law) a farm and an account of 600.000. The farm by the
// simplified method, Stuttgart, 70 ha grassland and 30 ha arable land: operating part 100 x 18,6 x
// 171 = 318.060 (FarmVereinfacht), its value typed by hand as 400.000 with the dwellings (`art`
// 4); or kind 0, no operating part, the value typed by hand alone. Single assets 100.000.
void Hof(SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db, int art) {
    Grunddaten(a, s, 1, "Kind");
    a.m_SchenkungsDatum = s.m_Datum = PtDate(2012, 3, 15);
    kvtest::Setze(a.m_LaFoInland, 1);
    auto* item = new ERBVermoegensgegenstand(&db);
    item->m_Bezeichnung = "Hof Celle";
    item->m_Wert = 400000;
    EXPECT_EQ(item->StoreMap(1, 0), 0);
    ERBSNKBBW202009* f = a.m_objSetERBSNKBBW202009.AddNew();
    ASSERT_NE(f, nullptr);
    f->m_Ort = "Celle";
    f->m_ArtDesBetriebs.SetzeGespeichertesWort(art);
    f->m_Bundesland.SetzeGespeichertesWort(1);
    f->m_Regierungsbezirk = 0;
    f->m_Gruenlandflaeche = 70;
    f->m_Ackerlandflaeche = 30;
    f->m_GrundbesitzwertManuell = 400000;
    f->m_P13abGemeinerWertEinzelwirtschaftsgueter = 100000;
    EXPECT_EQ(f->m_odERBVermoegensgegenstand.SetReference(item), 0);
    item->Forget();
    Konto(a, 600000);
}

// A family business of `wert` typed on the July-2016 form, given whole to the child, whose entry
// claims an advance deduction of 20 % (§ 13a Abs. 9 ErbStG); `antrag`: § 13c applied for;
// `kreuz` and `satz` the annex's mark and rate of the advance deduction.
void Familienbetrieb(SchenkStErklAlternative& alt, MandantenSchenkung& s, PtBase& db, double wert, bool antrag, unsigned short kreuz = 1,
                     double satz = 20) {
    Grunddaten(alt, s, 1, "Kind");
    alt.m_SchenkungsDatum = s.m_Datum = PtDate(2018, 3, 1);
    alt.m_Version = "4.0.80.0";
    kvtest::Setze(alt.m_BVInland, 1);
    ASSERT_NE(alt.m_pobjBeschenkter, nullptr);
    kvtest::Setze(alt.m_pobjBeschenkter->m_P13cAbschmelzung, antrag ? 1 : 0);
    auto* item = new ERBVermoegensgegenstand(&db);
    item->m_Bezeichnung = "Betriebsvermögen - Familien KG";
    item->m_Wert = wert;
    ASSERT_EQ(item->StoreMap(1, 0), 0);
    ERBSNKBV2009* b = alt.m_objSetERBSNKBV2009.AddNew();
    ASSERT_NE(b, nullptr);
    b->m_Firmenname = "Familien KG";
    b->m_Ort = "Köln";
    b->m_Version = "4.0.80.0";
    b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
    b->m_ArtDerErmittlung.SetzeGespeichertesWort(1);
    b->m_VerkaufGWGewerbebetrieb = wert;
    b->m_AnzusGemeinerWert = wert;
    ASSERT_EQ(b->m_odERBVermoegensgegenstand.SetReference(item), 0);
    item->Forget();
    auto* w = new ERBSNKErwerber(&db);
    w->m_Name = "Beispiel";
    w->m_Vorname = "Kind";
    kvtest::Setze(w->m_P13abVorwegabschlag, kreuz);
    w->m_P13abHoeheVorwegabschlag = satz;
    ASSERT_EQ(b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(w), 0);
    b->Berechnen();
}

// The same business given on 15.03.2018 (the 2016 law, its forms), sold whole on 16.03.2021 (three
// full years of five) and the proceeds reinvested a day after the six months (17.09.2021).
void VerkaufterBetrieb2016(SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
    a.m_Version = "4.0.80.0";
    VerkaufterBetrieb(a, s, db, PtDate(2021, 9, 17), PtDate(2018, 3, 15), PtDate(2021, 3, 16), "4.0.80.0");
}

// The tax-advice costs of page 4, stored as the return stores them: its first line.
void Steuerberatung(SchenkStErklAlternative& a, PtBase& db, double wert) {
    auto* k = new ERBSNKVermoegensgegenstand(&db);
    k->m_Bezeichnung = "Steuerberatungskosten";
    k->m_Wert = wert;
    ASSERT_EQ(a.m_pobjSchenkSt1->m_objSetSteuerberatung.Append(k), 0);
    ASSERT_EQ(k->StoreMap(1, 0), 0);
    k->Forget();
}

struct Schenkungsfall {
    const char* name;
    Aufbau aufbau;
    double steuer;             // worked by hand, for the recipient the gift names
    const char* fehlt = "";    // the missing entry the result rests on, named in the job's hints
    const char* hinweis = "";  // a hint the case must give
    friend void PrintTo(const Schenkungsfall& f, std::ostream* os) { *os << f.name; }
};

const Schenkungsfall kSchenkungsfaelle[] = {
    // Worked in PalvornDemofall.cpp: 90.000.
    {"Demonstration",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase&) { ASSERT_TRUE(palvorncalc::BaueSchenkungsDemo(a, s).ok()); }, 90000},
    // A child: account 500.000 and half of a plot of 200.000 (the brother holds the other half):
    // 600.000 less 400.000 (§ 16 Abs. 1 Nr. 2 ErbStG) = 200.000 at 11 % = 22.000. The whole plot
    // would give 300.000 at 11 % = 33.000.
    {"HalbesGrundstueckFuerDasKind",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
         Grunddaten(a, s, 1, "Kind");
         Konto(a, 500000);
         Grundstueck(a, db, 200000, {{"Beispiel", "Bruder", 50, false}, {"Beispiel", "Kind", 50, false}});
     },
     22000},
    // The spouse: account 600.000 and the family home of 600.000 he applied for, all 150 m² used
    // by the spouses (§ 13 Abs. 1 Nr. 4a ErbStG): 1.200.000 less 600.000 less 500.000 (§ 16 Abs.
    // 1 Nr. 1) = 100.000 at 11 % = 11.000. Without the application: 700.000 at 19 % = 133.000.
    {"FamilienheimDesEhegatten",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
         Grunddaten(a, s, 0, "Mutter");
         Konto(a, 600000);
         ERBSNKBBW2* p = Grundstueck(a, db, 600000, {{"Beispiel", "Mutter", 100, true}});
         kvtest::Setze(p->m_bGVFamilienheim, 1);
         p->m_P13cWohnFlaeche = 150;
         p->m_WohnflaecheSelbstGenutzt = 150;
         kvtest::Setze(p->m_SelbstGenutzt, 1);  // "zu eigenen Wohnzwecken genutzt: ja"
     },
     11000},
    // The same home with the own use answered by neither box ticked alone (both ticked, 17): the
    // exemption needs the answer, so it is not granted and the missing entry is named: 700.000 at
    // 19 % = 133.000 (hardship limit at 600.000: 90.000 + 50.000 = 140.000, higher), provisional.
    {"FamilienheimEigeneNutzungOffen",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
         Grunddaten(a, s, 0, "Mutter");
         Konto(a, 600000);
         ERBSNKBBW2* p = Grundstueck(a, db, 600000, {{"Beispiel", "Mutter", 100, true}});
         kvtest::Setze(p->m_bGVFamilienheim, 1);
         p->m_P13cWohnFlaeche = 150;
         p->m_WohnflaecheSelbstGenutzt = 150;
         kvtest::Setze(p->m_SelbstGenutzt, 17);
     },
     133000, "Nutzung zu eigenen Wohnzwecken"},
    // The sold business reinvested within six months (by 16.09.2015): no post-taxation (§ 13a
    // Abs. 5 Sätze 3, 4 ErbStG 2009). Relief 85 % = 850.000, deduction amount 150.000: business 0;
    // 600.000 − 400.000 = 200.000 at 11 % = 22.000.
    {"VerkaufReinvestiertInFrist",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { VerkaufterBetrieb(a, s, db, PtDate(2015, 9, 16)); }, 22000},
    // The same with the business's kind stored as 0xFFFF, none of the kinds (a damaged word): named
    // on the sheet and the result provisional, never read as one of the kinds. Nothing of the
    // relief rests on the kind here (only a corporation's needs its holding): 22.000 as above.
    {"VerkaufBetriebsartBeschaedigt",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
         VerkaufterBetrieb(a, s, db, PtDate(2015, 9, 16), PtDate(2012, 3, 15), PtDate(2015, 3, 16), "3.7.91.0", 0xFFFF);
     },
     22000, "Art des Unternehmens“: beschädigter Wert 65535"},
    // Reinvested a day late: the relief cut by 2/5 to 510.000, the deduction amount lost:
    // 490.000 + 600.000 − 400.000 = 690.000 at 19 % = 131.100 (hardship limit 135.000, higher).
    {"VerkaufReinvestiertZuSpaet",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { VerkaufterBetrieb(a, s, db, PtDate(2015, 9, 17)); }, 131100},
    // "ja" without the date: taken back as above, the date named, provisional.
    {"VerkaufReinvestiertOhneDatum",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { VerkaufterBetrieb(a, s, db, PtDate()); }, 131100,
     "Datum der Reinvestition"},
    // Half of the business sold (three full years of five): the relief is taken back for the half
    // sold only. Relief 85 % = 850.000, 2/5 x 850.000 x 50 % = 170.000 back: 680.000; the rest
    // at the gift 150.000, deduction amount 150.000, half of it lost: 75.000; 1.000.000 -
    // 680.000 - 75.000 = 245.000 + 600.000 - 400.000 = 445.000 x 15 % = 66.750 (hardship limit
    // 33.000 + 145.000 / 2 = 105.500). Read as all sold, as before: 131.100.
    {"TeilverkaufHaelfte", [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { TeilweiseVerkaufterBetrieb(a, s, db, 50); },
     66750, "", "Veräußert sind 50,00 % des begünstigten Vermögens"},
    // The part sold not typed: all counted as sold (131.100, as above), the part named, provisional.
    {"TeilverkaufOhneAnteil",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { TeilweiseVerkaufterBetrieb(a, s, db, 0); }, 131100,
     "veräußerter Anteil des begünstigten Vermögens"},
    // § 13b Abs. 1 Nr. 1 ErbStG 2009: the farm's operating part 318.060 is favoured, the dwellings
    // are not (single assets 100.000 / 318.060 = 31,4 % <= 50 %): 85 % = 270.351, rest 47.709
    // within 150.000: deduction amount 47.709; 81.940 + 600.000 - 400.000 = 281.940 -> 281.900 x
    // 11 % = 31.009 (hardship limit 5.250 + 206.900 / 2 = 108.700). Favouring the whole 400.000
    // gave 200.000 x 11 % = 22.000.
    {"HofNurDerWirtschaftsteil", [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { Hof(a, s, db, 4); }, 31009},
    // Kind 0 (no operating part) with the value typed by hand: the favoured part is missing,
    // named, nothing favoured: 1.000.000 - 400.000 = 600.000 x 15 % = 90.000, provisional.
    {"HofVonHandOhneBeguenstigtenTeil", [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { Hof(a, s, db, 0); }, 90000,
     "begünstigter Teil (Wirtschaftsteil, § 168 Abs. 1 Nr. 1 BewG)"},
    // A child on 01.01.2016: account 400.000 and a house let at 960 a month whose date of
    // readiness for occupation is missing, valued as one past its life (ERBSNKBBW2RecordTest):
    // 178.042; 578.042 less 400.000 = 178.042, rounded down 178.000 at 11 % = 19.580, provisional.
    {"GebaeudeOhneBezugsfertigkeit",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
         Grunddaten(a, s, 1, "Kind");
         a.m_SchenkungsDatum = s.m_Datum = PtDate(2016, 1, 1);
         Konto(a, 400000);
         ERBSNKBBW2* p = Grundstueck(a, db, 0, {{"Beispiel", "Kind", 100, false}});
         kvtest::Setze(p->m_ArtDesGrundstuecks, 16);
         kvtest::Setze(p->m_ArtDerBewertung, 1);
         kvtest::Setze(p->m_Grundstuecksart, 1);
         ERBSNKGebaeude* g = nullptr;
         ASSERT_EQ(p->m_objSetERBSNKGebaeude.Get(g, 0), 0);
         ASSERT_NE(g, nullptr);
         kvtest::Setze(g->m_ArtDerBebauung, 1);
         g->m_Gebaeudeart.SetzeGespeichertesWort(1);
         // A new building has no flat: the one let is added.
         MapBase* neu = nullptr;
         ASSERT_EQ(g->m_objSetERBSNKRaum.CreateNewMap(neu, true, true), 0);
         ERBSNKRaum* raum = nullptr;
         ASSERT_EQ(g->m_objSetERBSNKRaum.Get(raum, 0), 0);
         raum->m_WohnFlaeche = 120;
         raum->Jahr(1).m_MieteF = 8;
         raum->Jahr(1).m_MieteLEU = 960;
         raum->StoreMap(1, 0);
         g->m_objSetERBSNKRaum.Unget(raum);
         g->StoreMap(1, 0);
         p->m_objSetERBSNKGebaeude.Unget(g);
         auto* land = new ERBSNKGrundstueck(&db);
         land->m_Grundstuecksflaeche = 600;
         land->m_Bodenrichtwert = 150;
         land->StoreMap(1, 0);
         p->m_objSetERBSNKGrundstueck.Append(land);
     },
     19580, "Bezugsfertig am (Gebäude 1)"},
    // The advance deduction of § 13a Abs. 9 ErbStG is granted "vor Anwendung des Absatzes 1", on
    // the agreement's conditions alone: the 26 million and § 13c decide the relief deduction only.
    // A child on 01.03.2018, family business W without administrative assets, 20 % advance
    // deduction; allowance 400.000; class I 19 % up to 6.000.000, 27 % up to 26.000.000, 30 %
    // above, hardship limit of § 19 Abs. 3 with half the amount above the band.
    //   W 30.000.000: 6.000.000 off, favoured 24.000.000: 85 % = 20.400.000; rest 3.600.000, no
    //     deduction amount (150.000 − ½ × 3.450.000 < 0). 3.600.000 − 400.000 = 3.200.000 × 19 %
    //     = 608.000, with or without the application.
    //   W 32.500.000: 6.500.000 off, favoured exactly 26.000.000 (not above): 85 % = 22.100.000;
    //     3.900.000 − 400.000 = 3.500.000 × 19 % = 665.000, with or without.
    //   W 35.000.000: 7.000.000 off, favoured 28.000.000. With § 13c: 2 full steps of 750.000,
    //     83 % = 23.240.000; 4.760.000 − 400.000 = 4.360.000 × 19 % = 828.400. Without: no
    //     relief deduction, the advance deduction stays: 28.000.000 − 400.000 = 27.600.000; 30 %
    //     = 8.280.000, hardship 27 % × 26.000.000 + ½ × 1.600.000 = 7.820.000. (Refusing the
    //     advance deduction taxed 34.600.000 at 30 % = 10.380.000.)
    // The annex's mark and rate read one against the other, W 10.000.000 on 01.03.2018:
    //   rate 20 % without the mark (taken, named): deduction 2.000.000, 85 % of 8.000.000 =
    //   6.800.000, rest 1.200.000 (no deduction amount); 1.200.000 − 400.000 = 800.000 × 19 % =
    //   152.000 (hardship 90.000 + ½ × 200.000 = 190.000 is more);
    //   the mark without a rate (no deduction, the entry named, provisional): 85 % of
    //   10.000.000 = 8.500.000; 1.500.000 − 400.000 = 1.100.000 × 19 % = 209.000 (hardship
    //   90.000 + ½ × 500.000 = 340.000 is more).
    // The optional full relief of the 2016 law (§ 13a Abs. 10 ErbStG) with half the business sold
    // after two full years of seven (01.03.2018 to 02.03.2020), the proceeds not reinvested: a
    // family business of 1.000.000 without administrative assets and without advance deduction,
    // an account of 600.000. Relief 100 % = 1.000.000; 5/7 x 1.000.000 x 50 % = 357.142,86,
    // rounded down 357.142 back: 642.858; 357.142 + 600.000 - 400.000 = 557.142 -> 557.100 x
    // 15 % = 83.565 (hardship limit 33.000 + 257.100 / 2 = 161.550). All of it taken back for
    // the half: 5/7 x 1.000.000 = 714.285 back, 914.200 x 19 % = 173.698.
    {"OptionTeilverkauf2016",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
         Familienbetrieb(a, s, db, 1000000, false, 0, 0);
         Konto(a, 600000);
         SchenkPerson& p = *a.m_pobjBeschenkter;
         kvtest::Setze(p.m_P13abOptionsverschonung, 1);
         kvtest::Setze(p.m_P13abVeraeussert, 1);
         p.m_P13abVeraeussertDatum = PtDate(2020, 3, 2);
         p.m_P13abVeraeussertProzent = 50;
         kvtest::Setze(p.m_P13abVeraeussertReinvest, 16);
     },
     83565, "", "Veräußert sind 50,00 % des begünstigten Vermögens"},
    {"VorwegabschlagOhneKreuz",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { Familienbetrieb(a, s, db, 10000000, false, 0, 20); }, 152000, "",
     "Ein Vorwegabschlag von 20,00 % ist eingetragen, auf der Anlage aber nicht angekreuzt."},
    {"VorwegabschlagOhneSatz",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { Familienbetrieb(a, s, db, 10000000, false, 1, 0); }, 209000,
     "Fehlende Angabe: Höhe des Vorwegabschlags nach § 13a Abs. 9 ErbStG"},
    {"Vorwegabschlag24MioOhneAntrag",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { Familienbetrieb(a, s, db, 30000000, false); }, 608000},
    {"Vorwegabschlag24MioMitAntrag",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { Familienbetrieb(a, s, db, 30000000, true); }, 608000},
    {"Vorwegabschlag26MioOhneAntrag",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { Familienbetrieb(a, s, db, 32500000, false); }, 665000},
    {"Vorwegabschlag26MioMitAntrag",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { Familienbetrieb(a, s, db, 32500000, true); }, 665000},
    {"Vorwegabschlag28MioMitAntrag",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { Familienbetrieb(a, s, db, 35000000, true); }, 828400},
    {"Vorwegabschlag28MioOhneAntrag",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) { Familienbetrieb(a, s, db, 35000000, false); }, 7820000, "",
     "Die Verschonungsbedarfsprüfung (§ 28a ErbStG) kommt in Betracht; sie wird nicht berechnet."},
    // Tax-advice costs (page 4) of a child's gift of 500.000 on 01.06.2023: a cost lowers the
    // enrichment, none is below 0.
    //   10.000: 490.000 − 400.000 = 90.000 at 11 % = 9.900 (hardship limit 5.250 + ½ × 15.000 =
    //     12.750, higher).
    //   −1.000.000 stored by an older version: named, not taken: 500.000 − 400.000 = 100.000 at 11 %
    //     = 11.000, provisional. (Taken with its sign it added 1.000.000: 1.100.000 at 19 % =
    //     209.000.)
    {"Steuerberatungskosten",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
         Grunddaten(a, s, 1, "Kind");
         Konto(a, 500000);
         Steuerberatung(a, db, 10000);
     },
     9900},
    {"SteuerberatungskostenNegativGespeichert",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
         Grunddaten(a, s, 1, "Kind");
         Konto(a, 500000);
         Steuerberatung(a, db, -1000000);
     },
     11000, "Fehlende Angabe: Steuerberatungskosten (Mantelbogen, Seite 4)"},
    // "davon vermietet zu Wohnzwecken" 200.000 typed on page 2 of a child's gift of an account of
    // 500.000 (01.06.2023) without any land: no item carries it, the relief of § 13d ErbStG needs
    // the let plot: named, not taken: 100.000 at 11 % = 11.000, provisional.
    {"VermietetOhneGrundstueck",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase&) {
         Grunddaten(a, s, 1, "Kind");
         Konto(a, 500000);
         a.m_GVWertVermietet = 200000;
     },
     11000, "Fehlende Angabe: Grundstück, das der Betrag „davon vermietet zu Wohnzwecken“"},
    // The spouse's plot of 600.000 marked as family home beside an account of 600.000
    // (01.06.2023), its family-home annex never opened (no row of the recipient) or its row left
    // empty: the exemption of § 13 Abs. 1 Nr. 4a ErbStG is not computed: 1.200.000 − 500.000 =
    // 700.000 at 19 % = 133.000 (hardship limit 90.000 + ½ × 100.000 = 140.000, higher), named and
    // provisional.
    {"FamilienheimAnlageNieGeoeffnet",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
         Grunddaten(a, s, 0, "Mutter");
         Konto(a, 600000);
         kvtest::Setze(Grundstueck(a, db, 600000, {})->m_bGVFamilienheim, 1);
     },
     133000, "Fehlende Angabe: Anlage Familienheim (§ 13 Abs. 1 Nr. 4a ErbStG) des Beschenkten"},
    {"FamilienheimZeileLeer",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
         Grunddaten(a, s, 0, "Mutter");
         Konto(a, 600000);
         kvtest::Setze(Grundstueck(a, db, 600000, {{"Beispiel", "Mutter", 100, false}})->m_bGVFamilienheim, 1);
     },
     133000, "Fehlende Angabe: Antrag auf Steuerbefreiung des Familienheims (§ 13 Abs. 1 Nr. 4a ErbStG)"},
    // The child's half of the plot as above, its method stored as 3, none of the methods (a
    // damaged word): the typed value stands, as no method is asked for it (22.000 as above); the
    // word is named, and the tax line itself says provisional, not the head alone.
    {"GrundstueckVerfahrenBeschaedigt",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
         Grunddaten(a, s, 1, "Kind");
         Konto(a, 500000);
         ERBSNKBBW2* p = Grundstueck(a, db, 200000, {{"Beispiel", "Bruder", 50, false}, {"Beispiel", "Kind", 50, false}});
         kvtest::Setze(p->m_ArtDerBewertung, 3);
     },
     22000, "Bewertungsverfahren“: beschädigter Wert 3"},
    // The business sold under the 2016 law (VerkaufterBetrieb2016), reinvested too late: the
    // relief of 85 % = 850.000 (§ 13a Abs. 1 ErbStG 2016) cut by 2/5 to 510.000 (§ 13a Abs. 6
    // Satz 2), the deduction amount lost: 490.000 + 600.000 − 400.000 = 690.000 at 19 % = 131.100
    // (hardship limit 135.000, higher). The hint names the 2016 places, not § 13b Abs. 4.
    {"VerkaufNachRecht2016", VerkaufterBetrieb2016, 131100, "",
     "Der Verschonungsabschlag nach §13a Abs. 1 ErbStG und der Abzugsbetrag nach §13a Abs. 2 ErbStG fallen nach Maßgabe des §13a Abs. 6 "
     "ErbStG mit Wirkung für die Vergangenheit weg"},
};

class KvjobBeschenkter : public ::testing::TestWithParam<Schenkungsfall> {
protected:
    // The case stored as the job keeps a gift: the declaration and, unless `ohneSchenkung`, the
    // gift that holds it beside it; `eintragAufErklaerung`: the gift's entry names the declaration;
    // `eintragAufAnderen`: it names another record of the forms (a gift that holds nothing).
    void Speichere(const Aufbau& aufbau, bool ohneSchenkung = false, bool eintragAufErklaerung = false, bool eintragAufAnderen = false) {
        InitDBDLL();
        GetGlobalStoreList()->Clear();
        PtBase db;
        ASSERT_TRUE(db.Open(m_Pfad, PtBase::kOpenOrCreate, false, dolmar::kArtErklaerung).ok());
        {
            SchenkStErklAlternative alt(&db);
            MandantenSchenkung schenkung(&db);
            aufbau(alt, schenkung, db);
            if (sarvik::Enthaelt(schenkung.m_objSetAlternativen, alt.GetObject()->GetOid()) == false)
                ASSERT_EQ(sarvik::HaengeObjektAn(schenkung.m_objSetAlternativen, alt.GetObject()), 0);
            ASSERT_EQ(alt.StoreMap(1, 0), 0);
            db.SetNewRoot(dolmar::kWurzelSchenkung, alt.GetObject());
            if (!ohneSchenkung) {
                ASSERT_EQ(schenkung.StoreMap(1, 0), 0);
                MandantenSchenkung anderer(&db);
                ASSERT_EQ(anderer.StoreMap(1, 0), 0);
                db.SetNewRoot(dolmar::kWurzelSchenkungsfall, eintragAufErklaerung ? alt.GetObject()
                                                             : eintragAufAnderen  ? anderer.GetObject()
                                                                                  : schenkung.GetObject());
            }
            ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        }
        GetGlobalStoreList()->Clear();
        db.Close();
    }
    // The run of the desktop module over the stored gift: sheet, then hints.
    void Desktop(std::string& blatt, std::string& hinweise, double& steuer) {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Pfad, PtBase::kOpenExisting, true).ok());
        {
            auto* obj = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot(dolmar::kWurzelSchenkung));
            auto* gift = dynamic_cast<StFormularDimension*>(db.GetRoot(dolmar::kWurzelSchenkungsfall));
            ASSERT_NE(obj, nullptr);
            ASSERT_NE(gift, nullptr);
            SchenkStErklAlternative alt(obj);
            MandantenSchenkung schenkung(gift, 1);
            CPalvornCalcDocument doc;
            doc.DoCalc(&alt, &schenkung);
            ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
            doc.m_listBerechnung.RenderText(true, blatt);
            doc.m_listHinweise.RenderText(true, hinweise);
            steuer = doc.Ergebnis().steuer;
        }
        GetGlobalStoreList()->Clear();
        db.Close();
    }
    static std::string Teil(const std::string& out, const char* von, const char* bis) {
        const size_t a = out.find(von);
        if (a == std::string::npos) return {};
        const size_t b = bis ? out.find(bis, a) : std::string::npos;
        return out.substr(a + std::string(von).size(), b == std::string::npos ? std::string::npos : b - a - std::string(von).size());
    }
    kvtest::TempDir m_Tmp{"kvjob"};
    std::string m_Pfad = m_Tmp.Path() + "/schenkung.kvdb";
};

KV_TEST_P(KvjobBeschenkter, JobUndDesktopRechnenGleichFuerDenBeschenkten) {
    const Schenkungsfall& f = GetParam();
    Speichere(f.aufbau);
    std::string blatt, hinweise;
    double steuer = -1;
    Desktop(blatt, hinweise, steuer);
    EXPECT_DOUBLE_EQ(steuer, f.steuer) << blatt << hinweise;
    const kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, {m_Pfad}, m_Tmp.Path(), m_Tmp.Path());
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.out.find("Beschenkter \"Beispiel, "), std::string::npos) << l.out;
    // Every line of the sheet and of the hints, figures included, as the desktop shows them.
    EXPECT_EQ(Teil(l.out, "\nBerechnung\n\n", "\nHinweise\n\n"), blatt);
    EXPECT_EQ(Teil(l.out, "\nHinweise\n\n", nullptr), hinweise);
    // The hints as one text, their lines joined again where the sheet wrapped them.
    std::string text = hinweise;
    for (size_t i = 0; (i = text.find("\n  ", i)) != std::string::npos;) text.replace(i, 3, " ");
    if (*f.hinweis) EXPECT_NE(text.find(f.hinweis), std::string::npos) << hinweise;
    if (*f.fehlt) {
        EXPECT_NE(text.find(f.fehlt), std::string::npos) << hinweise;
        EXPECT_NE(l.out.find("vorläufig"), std::string::npos) << l.out;
        // The recipient's tax itself, not only the head of the sheet.
        EXPECT_NE(blatt.find("Schenkungsteuer (vorläufig)"), std::string::npos) << blatt;
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, KvjobBeschenkter, kvtest::ValuesIn(kSchenkungsfaelle),
                            [](const auto& i) { return std::string(i.param.name); });

// The spouse's family home of 600.000 beside an account of 600.000 (gift of 01.06.2023,
// allowance 500.000), every stored word of "zu eigenen Wohnzwecken genutzt" with each kind of
// area. Only "ja" (1) exempts (§ 13 Abs. 1 Nr. 4a ErbStG); 16 is "nein"; in a plot made now 0 is no
// answer (only the older versions stored "nein" as 0), as is 17: named and provisional.
//   ja, 150 of 150 m² or no areas typed: 600.000 exempt; 1.200.000 − 600.000 − 500.000 = 100.000
//     at 11 % = 11.000.
//   ja, 100 of 150 m²: 600.000 × 100 / 150 = 400.000 exempt; 300.000 at 11 % = 33.000.
//   not "ja": nothing exempt; 700.000 at 19 % = 133.000 (hardship limit 140.000, higher).
struct EigeneNutzung {
    int wort;
    double flaeche, selbst;
    double steuer;
};
const EigeneNutzung kEigeneNutzung[] = {
    {1, 150, 150, 11000},   {1, 150, 100, 33000},   {1, 0, 0, 11000},   {0, 150, 150, 133000},  {0, 0, 0, 133000},
    {16, 150, 150, 133000}, {16, 150, 100, 133000}, {16, 0, 0, 133000}, {17, 150, 150, 133000}, {17, 0, 0, 133000},
};
class KvjobEigeneNutzung : public KvjobBeschenkter {};
TEST_F(KvjobEigeneNutzung, NurJaBefreitDasFamilienheim) {
    for (const EigeneNutzung& f : kEigeneNutzung) {
        SCOPED_TRACE(std::to_string(f.wort) + " " + std::to_string(f.selbst) + "/" + std::to_string(f.flaeche));
        std::filesystem::remove(m_Pfad);
        Speichere([&f](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
            Grunddaten(a, s, 0, "Mutter");
            Konto(a, 600000);
            ERBSNKBBW2* p = Grundstueck(a, db, 600000, {{"Beispiel", "Mutter", 100, true}});
            kvtest::Setze(p->m_bGVFamilienheim, 1);
            p->m_P13cWohnFlaeche = f.flaeche;
            p->m_WohnflaecheSelbstGenutzt = f.selbst;
            kvtest::Setze(p->m_SelbstGenutzt, static_cast<unsigned short>(f.wort));
        });
        std::string blatt, hinweise;
        double steuer = -1;
        Desktop(blatt, hinweise, steuer);
        EXPECT_DOUBLE_EQ(steuer, f.steuer) << blatt << hinweise;
        EXPECT_EQ(hinweise.find("Fehlende Angabe: Nutzung zu eigenen Wohnzwecken") != std::string::npos, f.wort == 17 || f.wort == 0)
            << hinweise;
        // An area beside the answer "nein" is named as left out.
        EXPECT_EQ(hinweise.find("widerspricht dieser Antwort") != std::string::npos, f.wort == 16 && f.selbst > 0) << hinweise;
    }
}

// A file that keeps the declaration without its gift (written before the gift was kept beside
// it) names no recipient: the job says so, computes the plot whole and calls the result
// provisional, never a firm tax for a recipient it does not know.
TEST_F(KvjobBeschenkter, OhneSchenkungFehltDerBeschenkteBenannt) {
    Speichere(kSchenkungsfaelle[1].aufbau, true);
    const kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, {m_Pfad}, m_Tmp.Path(), m_Tmp.Path());
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.out.find("Fehlende Angabe: Beschenkter"), std::string::npos) << l.out;
    EXPECT_NE(l.out.find("vorläufig"), std::string::npos) << l.out;
}

// The gift's entry names a record of another kind (here the declaration itself): that is no gift
// and no gift missing either. The job says what the entry names and gives no result.
TEST_F(KvjobBeschenkter, EinEintragAufEinenAnderenDatensatzIstKeineSchenkung) {
    Speichere(kSchenkungsfaelle[1].aufbau, false, true);
    PtOid erklaerung = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Pfad, PtBase::kOpenExisting, true).ok());
        PtObject* o = db.GetRoot(dolmar::kWurzelSchenkung);
        ASSERT_NE(o, nullptr);
        erklaerung = o->GetOid();
        ASSERT_EQ(db.GetRoot(dolmar::kWurzelSchenkungsfall), o);
        db.Close();
    }
    const kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, {m_Pfad}, m_Tmp.Path(), m_Tmp.Path());
    EXPECT_EQ(l.rc, 2) << l.err;
    EXPECT_NE(l.err.find("Die Erklärung ist nicht vollständig lesbar; es wird kein Ergebnis ausgewiesen: Der Eintrag der Schenkung "
                         "verweist auf Datensatz Nummer " +
                         std::to_string(erklaerung) + ", der keine Schenkung ist."),
              std::string::npos)
        << l.err;
    EXPECT_EQ(l.out.find("Fehlende Angabe: Beschenkter"), std::string::npos) << l.out;
    EXPECT_EQ(l.err.find("Klasse"), std::string::npos) << l.err;
}

// The gift's entry names another record of the kind every record of the forms is, one that lists
// no alternative of this declaration: refused as the declaration is, never computed without its
// parties.
TEST_F(KvjobBeschenkter, EinEintragAufEinenAnderenDatensatzDerFormulareIstKeineSchenkung) {
    Speichere(kSchenkungsfaelle[1].aufbau, false, false, true);
    PtOid anderer = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Pfad, PtBase::kOpenExisting, true).ok());
        PtObject* o = db.GetRoot(dolmar::kWurzelSchenkungsfall);
        ASSERT_NE(o, nullptr);
        anderer = o->GetOid();
        db.Close();
    }
    const kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, {m_Pfad}, m_Tmp.Path(), m_Tmp.Path());
    EXPECT_EQ(l.rc, 2) << l.err;
    EXPECT_NE(l.err.find("Die Erklärung ist nicht vollständig lesbar; es wird kein Ergebnis ausgewiesen: Der Eintrag der Schenkung "
                         "verweist auf Datensatz Nummer " +
                         std::to_string(anderer) + ", der keine Schenkung dieser Erklärung ist."),
              std::string::npos)
        << l.err;
    EXPECT_EQ(l.out.find("Zu entrichtende Schenkungsteuer"), std::string::npos) << l.out;
}

}  // namespace
