// The gift database's records: the defaults of a new gift alternative, typed zeros and answers
// not entered through a save, the category totals from the sets (one table, worked by hand) and
// the form-version comparison. The layout test of tests/db/engine covers every class's members.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GespeichertesWort.h"
#include "MandantenSchenkung.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"

namespace {

// Builds gift records in a temporary database and compares their defaults, stored values, totals
// and lookups with figures worked by hand. The fixture makes estate items and acquirers for the
// records under test and keeps the items until the test body has ended. SarvikSummen opens these
// helpers to a table whose rows each fill an alternative, run one calculation and name the members
// to compare. The gift date has to be set before a calculation runs, because it decides which
// law's records and multipliers count.
class SarvikRecords : public TempDbTest {
protected:
    // An estate item of `wert` that the valuation record `rec` refers to (the gift puts the item
    // into no set of its own).
    template <class Rec>
    void ItemFuer(Rec& rec, double wert) {
        auto* item = new ERBVermoegensgegenstand(&m_Db);
        item->m_Wert = wert;
        item->StoreMap(1, 0);
        rec.m_odERBVermoegensgegenstand.SetReference(item);
        // The fixture takes over the raw pointer here, so a test must not delete the item itself.
        // The record's reference stays usable for the whole test body, since the fixture outlives
        // its local objects.
        m_Items.emplace_back(item);
    }
    // An acquirer of the determination head `kopf`.
    static void Erwerber(ERBSNKBBW1& kopf, const char* name, const char* vorname, double prozent, long zaehler = 0, long nenner = 0) {
        // A share is given either as a percentage or as numerator and denominator; with the
        // defaults 0 and 0 only the percentage is meant. The pair 1 and 3 with 0 percent stands
        // for one third.
        ERBSNKErwerber* e = kopf.m_objSetERBSNKErwerber.AddNew();
        e->m_Name = name;
        e->m_Vorname = vorname;
        e->m_AnteilProzent = prozent;
        e->m_AnteilZaehler = zaehler;
        e->m_AnteilNenner = nenner;
    }
    // Members of the derived fixture are destroyed before those of its base, so the items go
    // before the database they were made with.
    std::vector<std::unique_ptr<ERBVermoegensgegenstand>> m_Items;
};

TEST_F(SarvikRecords, ANewAlternativeHasItsRecordsAndNothingEntered) {
    SchenkStErklAlternative alt(&m_Db);
    // These are assertions that stop the test, because the lines below read through the
    // recipient's pointer.
    ASSERT_NE(alt.m_pobjSchenkSt1, nullptr);
    ASSERT_NE(alt.m_pobjSchenker, nullptr);
    ASSERT_NE(alt.m_pobjBeschenkter, nullptr);
    // With one shared object, whatever is entered for the donor would overwrite the recipient.
    EXPECT_NE(alt.m_pobjSchenker, alt.m_pobjBeschenkter);
    EXPECT_EQ(alt.m_VerwandVerhaeltnis, -1) << "relationship not entered";
    EXPECT_EQ(alt.m_pobjBeschenkter->m_PersonAuswahl, -1) << "not yet filled from the client's master data";
    EXPECT_TRUE(alt.m_SchenkungsDatum.IsEmpty());
    EXPECT_TRUE(alt.m_Version.IsEmpty()) << "the version choice sets the form version";
    EXPECT_EQ(kvtest::Wort(alt.m_nSteuerpflicht), 1);
    EXPECT_EQ(kvtest::Wort(alt.m_BVInland), 0) << "nobody has answered the question yet";
    EXPECT_EQ(alt.m_pobjBeschenkter->m_nAntwortStand, antwort::kStandNullIstOffen) << "made now: 0 is no answer in its fields";
}

// A zero the user typed (0.0001) and an amount never entered (0), a spouse (relationship 0) and
// a relationship not entered (-1) stay apart through a save; the typed zero counts as 0 where a
// value is computed from it.
TEST_F(SarvikRecords, TypedZeroAndNotEnteredStayApart) {
    // The numbers are declared outside the block so that they outlive the objects and can be
    // compared after the database is opened again.
    PtOid getippt = 0, leer = 0;
    {
        // The block ends both alternatives before the reopening, so the later checks read what was
        // stored and not what was still in memory. The second alternative is left untouched as the
        // counterpart.
        SchenkStErklAlternative a(&m_Db), b(&m_Db);
        a.m_GewinnbeteiligungBetrag = 0.0001;
        a.m_VerwandVerhaeltnis = 0;
        a.m_pobjBeschenkter->m_P13aBVWert = 0.0001;
        ASSERT_EQ(a.StoreMap(1, 0), 0);
        ASSERT_EQ(b.StoreMap(1, 0), 0);
        // The root name is how the second session finds the object again; the pointers of this
        // session are not used after the reopening.
        m_Db.SetRoot("getippt", a.GetObject());
        m_Db.SetRoot("leer", b.GetObject());
        getippt = a.GetObject()->GetOid();
        leer = b.GetObject()->GetOid();
        Save();
    }
    Reopen();
    SchenkStErklAlternative a(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("getippt")));
    SchenkStErklAlternative b(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("leer")));
    // This shows that each name led back to its own record. If the two were swapped, the value
    // checks below would say nothing about the save.
    ASSERT_EQ(a.GetObject()->GetOid(), getippt);
    ASSERT_EQ(b.GetObject()->GetOid(), leer);
    EXPECT_DOUBLE_EQ(a.m_GewinnbeteiligungBetrag, 0.0001);
    EXPECT_DOUBLE_EQ(b.m_GewinnbeteiligungBetrag, 0.0);
    EXPECT_EQ(a.m_VerwandVerhaeltnis, 0);
    EXPECT_EQ(b.m_VerwandVerhaeltnis, -1);
    // The recipient was never stored by a call of its own: its value came through the save of the
    // alternative.
    EXPECT_DOUBLE_EQ(a.m_pobjBeschenkter->m_P13aBVWert, 0.0001);
    EXPECT_DOUBLE_EQ(b.m_pobjBeschenkter->m_P13aBVWert, 0.0);
    // The date was not part of the save and is needed for the multiplier. For 2012 that is 9.3, so
    // a typed zero taken at face value would give 0.00093 instead of 0.
    a.m_SchenkungsDatum = PtDate(2012, 3, 1);
    ASSERT_EQ(a.CalcKapitalwert(), 0);
    EXPECT_DOUBLE_EQ(a.m_GewinnbeteiligungKapitalwert, 0.0) << "a typed zero capitalises to 0";
}

// One case of the totals table: the gift date, what goes into the sets, the total operation and
// the members it sets, each with the value worked out by hand.
struct Summenfall {
    // Becomes the test's name, so it has to be unique in the table and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    PtDate datum;
    // Receives the base fixture because SarvikSummen is declared only after this struct; the rows
    // cast it back when they need the helpers.
    std::function<void(SarvikRecords&, SchenkStErklAlternative&)> fuellen;
    std::function<int(SchenkStErklAlternative&)> rechnen;
    // Pointers to members let one loop check whichever totals a row names. A total that is not
    // listed is not checked.
    std::vector<std::pair<double SchenkStErklAlternative::*, double>> erwartet;
};

// The helpers are protected in the base. The table's lambdas stand outside the class, so the
// using-declarations below make them public.
class SarvikSummen : public SarvikRecords, public ::testing::WithParamInterface<Summenfall> {
public:
    using SarvikRecords::Erwerber;
    using SarvikRecords::ItemFuer;
};

// The person whose share the calculations ask for. The plots also have an acquirer with the same
// surname, so the first name has to decide.
const PtString kName("Berg"), kVorname("Anna");

// The dates lie on both sides of 2009, where the law changes: the rows of 2008 expect other sets
// or another multiplier than the later ones.
const Summenfall kSummenfaelle[] = {
    {"Grundvermoegen",
     PtDate(2010, 5, 1),
     [](SarvikRecords& t, SchenkStErklAlternative& alt) {
         // The third plot's location is 2 | 1 = 3 and still counts as third country, although the
         // bit of a domestic plot is set too. The fourth is left out by its mark alone, as no
         // business statement is added; counted, it would make the domestic total 130,999.
         struct {
             double wert;
             int lage;
             unsigned short st12;
             double prozent;
             long z, n;
         } plots[] = {{200000, 1, 0, 50, 0, 0}, {90000, 1, 0, 0, 1, 3}, {40000, 2 | 1, 0, 0, 0, 0}, {999, 1, 1, 0, 0, 0}};
         for (auto& p : plots) {
             ERBSNKBBW2* plot = alt.m_objSetERBSNKBBW2.AddNew();
             // The cast is valid because the test body passes itself, a SarvikSummen, as the
             // fixture.
             static_cast<SarvikSummen&>(t).ItemFuer(*plot, p.wert);
             kvtest::Setze(plot->m_LageDesGrundstuecks, p.lage);
             plot->m_bIsLinkedToERBSNKSt12 = p.st12;
             // Only the first two plots name a share. The others get no acquirer, which is why the
             // third counts with its full value.
             if (p.prozent != 0 || p.n != 0) {
                 // The plot made its head record when it was made; a second one would be lost.
                 if (!plot->m_pobjERBSNKBBW1) plot->m_pobjERBSNKBBW1 = new ERBSNKBBW1(alt.GetDatabase());
                 // This acquirer comes first and holds 50 % of both plots. Matching by surname
                 // alone would take 45,000 from the second plot instead of 30,000.
                 SarvikSummen::Erwerber(*plot->m_pobjERBSNKBBW1, "Berg", "Otto", 50);
                 SarvikSummen::Erwerber(*plot->m_pobjERBSNKBBW1, "Berg", "Anna", p.prozent, p.z, p.n);
             }
         }
     },
     [](SchenkStErklAlternative& alt) { return alt.CalcGVWertInland(kName, kVorname); },
     // 200,000 × 50 % + 90,000 × 1/3 = 100,000 + 30,000; third country 40,000 whole (no acquirer
     // named); the plot held by a business statement is counted there, not here
     {{&SchenkStErklAlternative::m_GVWertInland, 130000}, {&SchenkStErklAlternative::m_GVWertDrittstaaten, 40000}}},
    {"LandUndForst",
     PtDate(2010, 5, 1),
     [](SarvikRecords& t, SchenkStErklAlternative& alt) {
         for (double w : {25000.0, 15000.0}) alt.m_objSetLaFo.AddNew()->m_Wert = w;
         ERBSNKBBW202009* farm = alt.m_objSetERBSNKBBW202009.AddNew();
         static_cast<SarvikSummen&>(t).ItemFuer(*farm, 60000);
         // The head is a member object of this record, not a pointer as in the plots above, so
         // there is nothing to create first.
         SarvikSummen::Erwerber(farm->m_objERBSNKBBW1, "Berg", "Anna", 25);
         ERBSNKBBW202009* aus = alt.m_objSetERBSNKBBW202009.AddNew();
         static_cast<SarvikSummen&>(t).ItemFuer(*aus, 10000);
         aus->m_LageDesBetriebs.Setze(gespeichert::LageDesBetriebs::Drittstaat);
     },
     [](SchenkStErklAlternative& alt) { return alt.CalcLaFoWertInland(kName, kVorname); },
     // farm list 25,000 + 15,000, the 2009 farm 60,000 × 25 % = 15,000: 55,000; third country 10,000
     {{&SchenkStErklAlternative::m_LaFoWertInland, 55000}, {&SchenkStErklAlternative::m_LaFoWertDrittstaaten, 10000}}},
    {"Betriebsvermoegen2009",
     PtDate(2010, 5, 1),
     [](SarvikRecords& t, SchenkStErklAlternative& alt) {
         // Kind and seat together choose the total: 2 with seat 1 is domestic business, 4 goes to
         // the shares, and seat 2 goes to the third countries. The last row would raise the
         // domestic total to 300,500 if its mark were ignored.
         struct {
             double wert;
             int art, sitz;
             unsigned short sw;
         } bvs[] = {{300000, 2, 1, 0}, {80000, 4, 1, 0}, {50000, 2, 2, 0}, {500, 2, 1, 1}};
         for (auto& b : bvs) {
             ERBSNKBV2009* bv = alt.m_objSetERBSNKBV2009.AddNew();
             static_cast<SarvikSummen&>(t).ItemFuer(*bv, b.wert);
             kvtest::Setze(bv->m_ArtDesUnternehmens, b.art);
             bv->m_SitzDesUnternehmens.SetzeGespeichertesWort(b.sitz);
             bv->m_bIsLinkedToERBSNKSW2009 = b.sw;
         }
     },
     [](SchenkStErklAlternative& alt) { return alt.CalcBVWertInland(kName, kVorname); },
     // partnership 300,000 domestic; corporation 80,000 to the shares; 50,000 seated in a third
     // country; the business held by another's net asset value counts there
     {{&SchenkStErklAlternative::m_BVWertInland, 300000},
      {&SchenkStErklAlternative::m_KapAnteilwert, 80000},
      {&SchenkStErklAlternative::m_BVWertDrittstaaten, 50000}}},
    {"BetriebsvermoegenVor2009",
     PtDate(2008, 6, 30),
     [](SarvikRecords& t, SchenkStErklAlternative& alt) {
         ERBSNKSt12* st = alt.m_objSetERBSNKSt12.AddNew();
         static_cast<SarvikSummen&>(t).ItemFuer(*st, 120000);
         if (!st->m_pobjERBSNKBBW1) st->m_pobjERBSNKBBW1 = new ERBSNKBBW1(alt.GetDatabase());  // made with the statement
         SarvikSummen::Erwerber(*st->m_pobjERBSNKBBW1, "Berg", "Anna", 50);
         // a 2009-law record does not count for a gift of 2008
         static_cast<SarvikSummen&>(t).ItemFuer(*alt.m_objSetERBSNKBV2009.AddNew(), 777);
     },
     [](SchenkStErklAlternative& alt) { return alt.CalcBVWertInland(kName, kVorname); },
     // 120,000 × 50 %
     {{&SchenkStErklAlternative::m_BVWertInland, 60000}}},
    {"AnteileVor2009",
     PtDate(2008, 6, 30),
     [](SarvikRecords& t, SchenkStErklAlternative& alt) {
         static_cast<SarvikSummen&>(t).ItemFuer(*alt.m_objSetERBSNKSt18.AddNew(), 40000);
         ERBSNKSt18* gebunden = alt.m_objSetERBSNKSt18.AddNew();
         static_cast<SarvikSummen&>(t).ItemFuer(*gebunden, 5000);
         // The mark alone decides, since this row adds no business statement. With the 5,000 the
         // total would be 45,000.
         gebunden->m_bIsLinkedToERBSNKSt12 = 1;
     },
     [](SchenkStErklAlternative& alt) { return alt.CalcKapAnteilwert(kName, kVorname); },
     // the share valuation tied to a business statement counts there
     {{&SchenkStErklAlternative::m_KapAnteilwert, 40000}}},
    {"Vermoegenszeilen",
     PtDate(2010, 5, 1),
     [](SarvikRecords&, SchenkStErklAlternative& alt) {
         alt.m_objSetERBSNKAktie.AddNew()->m_Wert = 1000;
         // The half euro shows that the sum is not rounded to whole euros.
         alt.m_objSetERBSNKAktie.AddNew()->m_Wert = 2500.5;
         alt.m_objSetBankguthaben.AddNew()->m_Wert = 7000;
         alt.m_objSetGegenleistungen.AddNew()->m_Wert = 12000;
         alt.m_objSetGegenleistungen.AddNew()->m_Wert = 3000;
     },
     [](SchenkStErklAlternative& alt) { return alt.CalcSummen(); },
     // 1,000 + 2,500.50; 7,000; 12,000 + 3,000; empty lists sum to 0
     {{&SchenkStErklAlternative::m_SummeAktien, 3500.5},
      {&SchenkStErklAlternative::m_SummeBankguthaben, 7000},
      {&SchenkStErklAlternative::m_SummeGegenleistungen, 15000},
      {&SchenkStErklAlternative::m_SummeZinsen, 0}}},
    {"Gewinnbeteiligung2012",
     PtDate(2012, 3, 1),
     [](SarvikRecords&, SchenkStErklAlternative& alt) { alt.m_GewinnbeteiligungBetrag = 10000; },
     [](SchenkStErklAlternative& alt) { return alt.CalcKapitalwert(); },
     // § 13 Abs. 2 BewG from 2009: 9.3 × 10,000
     {{&SchenkStErklAlternative::m_GewinnbeteiligungKapitalwert, 93000}}},
    {"Gewinnbeteiligung2008",
     PtDate(2008, 12, 31),
     [](SarvikRecords&, SchenkStErklAlternative& alt) { alt.m_GewinnbeteiligungBetrag = 10000; },
     [](SchenkStErklAlternative& alt) { return alt.CalcKapitalwert(); },
     // § 13 Abs. 2 BewG before 2009: 9 × 10,000
     {{&SchenkStErklAlternative::m_GewinnbeteiligungKapitalwert, 90000}}},
};

KV_TEST_P(SarvikSummen, TotalFromTheSets) {
    const Summenfall& f = GetParam();
    SchenkStErklAlternative alt(&m_Db);
    // Set before the filling and the calculation, as the result depends on it: the same 10,000
    // gives 93,000 in 2012 and 90,000 in 2008.
    alt.m_SchenkungsDatum = f.datum;
    f.fuellen(*this, alt);
    // A return value other than 0 stops the test here, before totals of a failed calculation are
    // compared.
    ASSERT_EQ(f.rechnen(alt), 0);
    // EXPECT_DOUBLE_EQ allows for the last binary digits, which a share such as 90,000 × 1/3 may
    // need.
    for (const auto& [member, wert] : f.erwartet) EXPECT_DOUBLE_EQ(alt.*member, wert);
}

KV_INSTANTIATE_TEST_SUITE_P(Sarvik, SarvikSummen, kvtest::ValuesIn(kSummenfaelle),
                            [](const ::testing::TestParamInfo<Summenfall>& i) { return std::string(i.param.name); });

TEST_F(SarvikRecords, CreditableForeignTaxAndSeparateDeterminations) {
    SchenkStErklAlternative alt(&m_Db);
    for (double steuer : {1200.0, 800.0}) alt.m_pobjSchenkSt1->m_objSetAuslaendischeSteuer.AddNew()->m_Steuer = steuer;
    ASSERT_EQ(alt.m_pobjSchenkSt1->CalcAnrechenbareAuslSchenkSt(), 0);
    EXPECT_DOUBLE_EQ(alt.m_pobjSchenkSt1->m_AnrechenbareAuslSteuer, 2000);  // 1,200 + 800

    // The values 1, 2 and 3 are only labels that tell which set an item came from. The plot is
    // added first, so finding 2 at the front proves that the list has its own order.
    ItemFuer(*alt.m_objSetERBSNKBBW2.AddNew(), 1);
    ItemFuer(*alt.m_objSetERBSNKBV2009.AddNew(), 2);
    ItemFuer(*alt.m_objSetERBSNKSt18.AddNew(), 3);
    alt.m_objSetERBSNKBBW20.AddNew();  // without item: nothing to list
    // The list holds plain pointers to items the fixture owns; they must not be deleted through
    // it.
    std::vector<ERBVermoegensgegenstand*> items;
    ASSERT_EQ(alt.GetGGWsFeststellung(items), 0);
    // Four records were added and three have an item. The assertion also guards the access to the
    // first element below.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_DOUBLE_EQ(items[0]->m_Wert, 2) << "business first";
}

TEST_F(SarvikRecords, MatchVersionComparesComponentByComponent) {
    SchenkStErklAlternative alt(&m_Db);
    // Has to run before the version is set, as it checks the empty one.
    EXPECT_EQ(alt.MatchVersion({3, 7, 90, 0}), -1) << "no version is older than every list";
    alt.m_Version = "3.7.90.0";
    // The first differing component decides: 90 against 91 gives -1, 90 against 89 gives 1
    // whatever follows, and a list of one number is settled by the leading 3.
    const struct {
        std::vector<int> liste;
        int erwartet;
    } faelle[] = {{{3, 7, 90, 0}, 0}, {{3, 7, 91}, -1}, {{3, 7, 89, 5}, 1}, {{2}, 1}, {{4}, -1}};
    for (const auto& f : faelle) EXPECT_EQ(alt.MatchVersion(f.liste), f.erwartet) << f.liste.size();
}

TEST_F(SarvikRecords, AGiftFindsItsAlternativeByItsExactName) {
    MandantenSchenkung gift(&m_Db);
    // The order of the names fixes the positions, 0 and 1. The first name is also the beginning of
    // the second, so a search by prefix would stop at the wrong one.
    for (const char* name : {"Standard", "Standard 2"}) {
        auto* alt = new StSteuerErklaerungsAlternative(&m_Db);
        alt->SetAlternativenBez(name);
        gift.m_objSetAlternativen.Append(new SchenkStErklAlternative(alt, 0));
    }
    // Starts at a number that is neither a position nor the result for a missing name, so the 1
    // below must have been written by the call.
    int pos = -2;
    EXPECT_EQ(gift.FindeAlternative("Standard 2", pos), 0);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(gift.FindeAlternative("Standard%", pos), -1) << "no pattern";
    // Upper and lower case count as different.
    EXPECT_EQ(gift.FindeAlternative("standard", pos), -1);
}

TEST_F(SarvikRecords, TheOtherPartyAndTheHighestGiftNumber) {
    SchenkungProjekt projekt(&m_Db);
    // The highest number stands in the middle, so neither the first nor the last gift nor the
    // count of three would pass for it.
    for (int nr : {3, 7, 5}) {
        MandantenSchenkung* s = projekt.m_odMandantenSchenkung.AddNew();
        s->m_SchenkungsNr = nr;
        s->m_MandantenNrSchenker = 4711;
        // Gift 7 has no recipient number; the other two have both parties.
        s->m_MandantenNrBeschenkter = nr == 7 ? 0 : 12;
    }
    int hoechste = 0;
    ASSERT_EQ(projekt.HoechsteSchenkungsNr(hoechste), 0);
    EXPECT_EQ(hoechste, 7);
    // Position 0 is the gift added first, number 3, with the parties 4711 and 12. Asking with
    // either number must give the other one.
    auto s = projekt.m_odMandantenSchenkung.Fetch(0);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->AndererBeteiligter(4711), 12);
    EXPECT_EQ(s->AndererBeteiligter(12), 4711);
}

}  // namespace
