// Asset, claim and benefit records: one round trip per class (store, save, reopen, compare),
// the value of foreign items after relief, and the acquirer update of a determination's head.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ERBSNKBBW70.h"
#include "ERBSNKVermoegensgegenstand.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeichertesWort.h"
#include "db/DbTestSupport.h"

namespace {

// Fixture for the record tests. It owns the estate items that a tested record refers to, so such
// an item outlives the inner block in which the record is filled and stored.
class ERBSNKRecords : public TempDbTest {
protected:
    void TearDown() override {
        // The items were built on m_Db, so they are destroyed while the base class still has the
        // database in place. With the order reversed they would outlive its TearDown.
        m_Items.clear();
        TempDbTest::TearDown();
    }
    // A stored estate item the records can refer to (a reference does not own its map: the
    // fixture does).
    ERBVermoegensgegenstand* Item(const char* name) {
        // The raw pointer stays valid when the vector grows: reallocation moves the unique_ptr,
        // not the item it owns. A test may therefore call Item several times and keep the earlier
        // results.
        auto* vg = m_Items.emplace_back(std::make_unique<ERBVermoegensgegenstand>(&m_Db)).get();
        vg->m_Bezeichnung = name;
        // The name has to be set before this call, since the tests read it back from the stored
        // item through ItemName.
        vg->StoreMap(1, 0);
        return vg;
    }
    template <class Ref>
    std::string ItemName(Ref& ref) {
        ERBVermoegensgegenstand* vg = nullptr;
        if (ref.Get(vg, 0) != 0 || !vg) return "<none>";
        // The name is copied before Unget hands the item back, so the result does not depend on
        // the item after that.
        std::string n = vg->m_Bezeichnung.Str();
        ref.Unget(vg);
        return n;
    }
    std::vector<std::unique_ptr<ERBVermoegensgegenstand>> m_Items;
};

// Fills an asset line together with its embedded head, one acquirer and an item reference, then
// compares all of it through a second view. The filling view lives in the inner block; only obj
// leaves it, so the checks cannot see values that merely stayed in memory.
TEST_F(ERBSNKRecords, AssetLineRoundTrip) {
    StFormularDimension* obj = nullptr;
    {
        auto a = std::make_unique<ERBSNKAktie>(&m_Db);
        // a new line has no defaults and an empty head record
        EXPECT_TRUE(a->m_Name.IsEmpty());
        EXPECT_EQ(a->m_Wert, 0.0);
        EXPECT_TRUE(a->m_objERBSNKBBW1.m_Finanzamt.IsEmpty());
        // The acquirer set starts empty, so the single entry found after reopening can only come
        // from the UpdateErwerberanteil call below.
        EXPECT_EQ(a->m_objERBSNKBBW1.m_objSetERBSNKErwerber.GetNum(), 0);
        a->m_Name = "Aktien Müller AG";
        a->m_Geldinstitut = "Sparkasse";
        a->m_Bankleitzahl = "10050000";
        a->m_Anteil = 30;
        a->m_Nennwert = 5000;
        a->m_Wert = 0.0001;  // typed zero stays in the slot
        a->m_Verkehrswert = 7500.5;
        a->m_objERBSNKBBW1.m_Finanzamt = "FA Mitte";
        a->m_objERBSNKBBW1.m_Zaehler = 1;
        a->m_objERBSNKBBW1.m_Nenner = 2;
        ERBSNKErwerber e(&m_Db);
        e.m_MandantID = 7;
        e.m_Name = "Erbe";
        // The quota 1/4 is given only as numerator and denominator. UpdateErwerberanteil derives
        // the percent from it, 1 / 4 x 100 = 25, which is the value expected after reopening.
        e.m_AnteilZaehler = 1;
        e.m_AnteilNenner = 4;
        a->m_objERBSNKBBW1.UpdateErwerberanteil(&e);
        a->m_odERBVermoegensgegenstand.SetReference(Item("Wertpapiere"));
        obj = RoundTrip(*a, "aktie");
    }
    ERBSNKAktie a(obj, 1);
    EXPECT_STREQ(a.m_Name.StrGet(), "Aktien Müller AG");
    EXPECT_STREQ(a.m_Geldinstitut.StrGet(), "Sparkasse");
    EXPECT_STREQ(a.m_Bankleitzahl.StrGet(), "10050000");
    EXPECT_DOUBLE_EQ(a.m_Anteil, 30);
    EXPECT_DOUBLE_EQ(a.m_Nennwert, 5000);
    EXPECT_DOUBLE_EQ(a.m_Wert, 0.0001);
    EXPECT_DOUBLE_EQ(a.m_Verkehrswert, 7500.5);
    EXPECT_STREQ(a.m_objERBSNKBBW1.m_Finanzamt.StrGet(), "FA Mitte");
    EXPECT_EQ(a.m_objERBSNKBBW1.m_Nenner, 2);
    // In an asset line the head is the first embedded record and sits at dimension index 0. In the
    // joint statement it sits at index 1, behind the ERBSNKBasiswert record.
    EXPECT_EQ(a.m_objERBSNKBBW1.GetObject()->GetDimensionIndex(), 0);
    ASSERT_EQ(a.m_objERBSNKBBW1.m_objSetERBSNKErwerber.GetNum(), 1);
    ERBSNKErwerber* e = nullptr;
    // Get and Unget form a pair: the entry is fetched here, read, and handed back once the
    // comparisons are done. The ASSERT stops the test before e could be used as a null pointer.
    ASSERT_EQ(a.m_objERBSNKBBW1.m_objSetERBSNKErwerber.Get(e, 0), 0);
    EXPECT_EQ(e->m_MandantID, 7);
    EXPECT_DOUBLE_EQ(e->m_AnteilProzent, 25);
    a.m_objERBSNKBBW1.m_objSetERBSNKErwerber.Unget(e);
    EXPECT_EQ(ItemName(a.m_odERBVermoegensgegenstand), "Wertpapiere");
}

// An asset line can also be laid over a plain StFormularDimension. Its scalars and its head are
// then stored as usual, while the item reference stays unbound and StoreMap still returns 0.
TEST_F(ERBSNKRecords, AssetLineOfOtherObjectClassKeepsItsScalarsAndHead) {
    StFormularDimension* obj = new StFormularDimension(&m_Db);  // class id neither 1129 nor 1130
    {
        ERBSNKAktie a(obj, 1);
        a.m_Name = "Konto";
        a.m_objERBSNKBBW1.m_Aktenzeichen = "AZ 1";
        EXPECT_EQ(a.StoreMap(1, 0), 0);
        EXPECT_FALSE(a.m_odERBVermoegensgegenstand.IsBound());
        // The root name is the way back to the object after reopening. The pointer obj belongs to
        // the session before Reopen and is not used again; the object is fetched anew by this
        // name.
        m_Db.SetRoot("plain", obj);
        Save();
    }
    // Reopen runs after the inner block has ended, so no view is still attached to an object of
    // the old session.
    Reopen();
    ERBSNKAktie a(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("plain")), 1);
    EXPECT_STREQ(a.m_Name.StrGet(), "Konto");
    EXPECT_STREQ(a.m_objERBSNKBBW1.m_Aktenzeichen.StrGet(), "AZ 1");
}

// Fills a claim with its embedded instalment record, runs Calc and checks both kinds of result:
// those that are stored and those that exist only in memory after a calculation.
TEST_F(ERBSNKRecords, ClaimRoundTrip) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKKapFord k(&m_Db);
        kvtest::Setze(k.m_bTilgungsart, 1);
        k.m_nSchuldenzusammenhang = 3;
        k.m_Bezeichnung = "Darlehen";
        k.m_Schuldnername = "Schmidt";
        k.m_Anschrift = "Hauptstraße 1";
        k.m_Nennbetrag = 100000;
        k.m_NichtGutgeschrZinsen = 12.5;
        // The manual value is 0 here, and m_Wert ends up as the calculated amount: nominal 100,000
        // less the interest loss of 7,745 gives 92,255.
        k.m_WertManuell = 0;
        k.m_Verkehrswert = 99000;
        k.m_Faelligkeit = PtDate(2030, 1, 1);
        k.m_Zinssatz = 2;
        k.m_objERBSNKKapWAng.m_nAnzahlRaten = 4;
        kvtest::Setze(k.m_objERBSNKKapWAng.m_bAnnuitaet, 1);
        k.m_objERBSNKKapWAng.m_HoeheDerRate = 2500;
        k.m_objERBSNKKapWAng.m_Restwert = 1;
        k.m_objERBSNKKapWAng.m_NaechsteRate = PtDate(2020, 4, 1);
        k.m_objERBSNKKapWAng.m_LetzteRate = PtDate(2029, 10, 1);
        k.m_objERBSNKKapWAng.m_Tilgungszins = 2.5;
        k.m_odERBVermoegensgegenstand.SetReference(Item("Forderung"));
        // due exactly ten years later: 10 y 0 m 0 d, 7.745; loss 7,745; 92,255 (see the claim cases;
        // was 92,253 when the term counted a day more)
        k.Calc(PtDate(2020, 1, 1));
        // Calc has to run before the round trip. m_Wert and m_Zinsverlust are stored results, and
        // the reopened view below is compared without another Calc.
        obj = RoundTrip(k, "kapford");
    }
    ERBSNKKapFord k(obj, 1);
    EXPECT_EQ(kvtest::Wort(k.m_bTilgungsart), 1);
    EXPECT_EQ(k.m_nSchuldenzusammenhang, 3);
    EXPECT_STREQ(k.m_Schuldnername.StrGet(), "Schmidt");
    EXPECT_STREQ(k.m_Anschrift.StrGet(), "Hauptstraße 1");
    EXPECT_DOUBLE_EQ(k.m_Wert, 92255);
    EXPECT_DOUBLE_EQ(k.m_Zinsverlust, 7745);
    EXPECT_DOUBLE_EQ(k.m_NichtGutgeschrZinsen, 12.5);
    EXPECT_EQ(k.m_Faelligkeit, PtDate(2030, 1, 1));
    EXPECT_DOUBLE_EQ(k.m_Zinssatz, 2);
    EXPECT_EQ(k.m_objERBSNKKapWAng.m_nAnzahlRaten, 4);
    EXPECT_EQ(kvtest::Wort(k.m_objERBSNKKapWAng.m_bAnnuitaet), 1);
    EXPECT_DOUBLE_EQ(k.m_objERBSNKKapWAng.m_HoeheDerRate, 2500);
    EXPECT_EQ(k.m_objERBSNKKapWAng.m_LetzteRate, PtDate(2029, 10, 1));
    EXPECT_DOUBLE_EQ(k.m_objERBSNKKapWAng.m_Tilgungszins, 2.5);
    EXPECT_EQ(ItemName(k.m_odERBVermoegensgegenstand), "Forderung");
    EXPECT_EQ(k.m_nLaufzeitJahre, 0);  // computed members are not stored
}

// Stores a benefit for life together with the person whose life it depends on. The multiplier, the
// capital value and that person's name on the benefit are results; the test sets none of them
// itself.
TEST_F(ERBSNKRecords, BenefitRoundTrip) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKWkBezuege w(&m_Db);
        w.m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
        w.m_Alter = 60;
        // Twelve instalments of 100 each make the yearly value of 1,200 that the multiplier 13.879
        // is applied to below.
        w.m_nAnzahlRaten = 12;
        kvtest::Setze(w.m_bBezugsende, 1);
        w.m_HoeheDerRate = 100;
        w.m_WGBezeichnung = "Haus";
        w.m_MindestlaufzeitBis = PtDate(2030, 1, 1);
        w.m_LetzteRate = PtDate(2040, 12, 1);
        ERBSNKWkBezuegePerson* p = nullptr;
        // No person exists at position 0 yet. The call creates one, reports that with -2005 and
        // still sets p, so this code does not mean that p is unusable. From the second call on the
        // same position returns 0.
        EXPECT_EQ(w.GetERBSNKWkBezuegePerson(0, p), -2005);
        p->m_Name = "Anna";
        p->m_bGeschlecht = ERBSNKWkBezuegePerson::kWeiblich;
        // On the valuation date 30 June 2023 this birthday has passed, so the person is 60 years
        // old (2023 - 1963), the same age as entered in m_Alter.
        p->m_Geburtstag = PtDate(1963, 1, 15);
        EXPECT_EQ(w.GetERBSNKWkBezuegePerson(0, p), 0);  // the same person again
        EXPECT_STREQ(p->m_Name.StrGet(), "Anna");
        w.m_odERBVermoegensgegenstand.SetReference(Item("Rente"));
        w.Calc(PtDate(2023, 6, 30));  // 13.879 x 1,200 = 16,654.8 -> 16,655
        obj = RoundTrip(w, "wk");
    }
    ERBSNKWkBezuege w(obj, 1);
    EXPECT_EQ(kvtest::Wort(w.m_wLaufzeit), static_cast<int>(ERBSNKWkBezuege::kLebenslang));
    EXPECT_EQ(w.m_Alter, 60);
    EXPECT_EQ(kvtest::Wort(w.m_bBezugsende), 1);
    EXPECT_STREQ(w.m_WGBezeichnung.StrGet(), "Haus");
    // The name was given only to the person record. The benefit carries its own copy of it, which
    // is stored with the benefit.
    EXPECT_STREQ(w.m_NamePersonLebensdauer.StrGet(), "Anna");
    EXPECT_DOUBLE_EQ(w.m_Multiplikator, 13.879);
    EXPECT_DOUBLE_EQ(w.m_Kapitalwert, 16655);
    EXPECT_EQ(w.m_MindestlaufzeitBis, PtDate(2030, 1, 1));
    EXPECT_EQ(w.m_LetzteRate, PtDate(2040, 12, 1));
    // The getter was called twice for position 0 before storing, yet there is one person: the
    // second call found the first one's entry.
    ASSERT_EQ(w.m_objSetERBSNKWkBezuegePerson.GetNum(), 1);
    ERBSNKWkBezuegePerson* p = nullptr;
    // The result must be 0 here. A -2005 would mean that the stored person was not found and an
    // empty one had been created in its place.
    ASSERT_EQ(w.GetERBSNKWkBezuegePerson(0, p), 0);
    EXPECT_STREQ(p->m_Name.StrGet(), "Anna");
    EXPECT_EQ(p->m_bGeschlecht, ERBSNKWkBezuegePerson::kWeiblich);
    EXPECT_EQ(p->m_nRolle, 2);  // a named person without a role gets role 2
    EXPECT_EQ(p->m_Geburtstag, PtDate(1963, 1, 15));
    EXPECT_EQ(ItemName(w.m_odERBVermoegensgegenstand), "Rente");
}

TEST_F(ERBSNKRecords, ValueLineRoundTripAndUnboundView) {
    // A default-constructed view has no object behind it. Storing, refreshing, loading and
    // resetting flags each answer -1 in that state instead of reaching for the missing object.
    ERBSNKVermoegensgegenstand unbound;
    EXPECT_EQ(unbound.StoreMap(1, 0), -1);
    EXPECT_EQ(unbound.RefreshMap(), -1);
    EXPECT_EQ(unbound.LoadAllMap(), -1);
    EXPECT_EQ(unbound.ResetMapFlags(0), -1);
    StFormularDimension* obj = nullptr;
    {
        ERBSNKVermoegensgegenstand v(&m_Db);
        EXPECT_TRUE(v.m_Bezeichnung.IsEmpty());
        v.m_Bezeichnung = "Sonderbilanz";
        // A negative amount with a fraction: neither the sign nor the decimals may get lost on the
        // way to the file and back.
        v.m_Wert = -1234.5;
        obj = RoundTrip(v, "vg");
    }
    ERBSNKVermoegensgegenstand v(obj, 1);
    EXPECT_STREQ(v.m_Bezeichnung.StrGet(), "Sonderbilanz");
    EXPECT_DOUBLE_EQ(v.m_Wert, -1234.5);
}

// Round trip of the whole statement: its own fields, both embedded records, the item reference and
// one entry in each of six lists. Every entry carries a value of its own kind, so an entry loaded
// into the wrong list would show.
TEST_F(ERBSNKRecords, JointAssetsStatementRoundTrip) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKBBW70 s(&m_Db);
        // Runs on the new statement before anything is filled in, so the totals entered below are
        // not touched by it and go into the file as typed.
        EXPECT_EQ(s.Berechnen(), 1);
        s.m_InhaberZaehler = 1;
        s.m_ErwerberNenner = 3;
        s.m_Bezeichnung = "Erbengemeinschaft Meier";
        s.m_Bemerkungen3 = "dritte Zeile";
        // No list entry adds up to this total. Finding 4711 again shows that loading returns the
        // stored figure and does not sum the list anew.
        s.m_SummeSonstigesVermoegen = 4711;
        s.m_SummeLasten = 0.0001;
        s.m_ErwerberAnteilProzent = 33.33;
        kvtest::Setze(s.m_objERBSNKBasiswert.m_bBasiswertregelung, 1);
        s.m_objERBSNKBasiswert.m_Basiswert = 250000;
        s.m_objERBSNKBBW1.m_Steuernummer = "12/345/678";
        // AddNewElement returns a general element pointer and the static_cast is unchecked. The
        // class named in each cast must therefore be the element class of that particular list; a
        // wrong one would compile and write to the wrong fields.
        auto* a = static_cast<ERBSNKAktie*>(s.m_objSetERBSNKWeiteresVermoegen.AddNewElement());
        a->m_Name = "Gemälde";
        auto* k = static_cast<ERBSNKKapFord*>(s.m_objSetERBSNKSchulden.AddNewElement());
        k->m_Nennbetrag = 5000;
        auto* w = static_cast<ERBSNKWkBezuege*>(s.m_objSetERBSNKLasten.AddNewElement());
        w->m_HoeheDerRate = 50;
        auto* gv = static_cast<ERBSNKAuslGV*>(s.m_objSetERBSNKAuslGV.AddNewElement());
        gv->m_Lage = "Österreich";
        gv->m_P13cVermietet = 1;
        auto* bv = static_cast<ERBSNKAuslBV*>(s.m_objSetERBSNKAuslBV.AddNewElement());
        bv->m_LageDesBetriebs = 1;
        auto* lafo = static_cast<ERBSNKAuslLaFo*>(s.m_objSetERBSNKAuslLaFo.AddNewElement());
        lafo->m_GemeinerWert = 80000;
        s.m_odERBVermoegensgegenstand.SetReference(Item("Vermögen und Schulden"));
        obj = RoundTrip(s, "bbw70");
    }
    ERBSNKBBW70 s(obj, 1);
    EXPECT_EQ(s.m_InhaberZaehler, 1);
    EXPECT_EQ(s.m_ErwerberNenner, 3);
    EXPECT_STREQ(s.m_Bezeichnung.StrGet(), "Erbengemeinschaft Meier");
    EXPECT_STREQ(s.m_Bemerkungen3.StrGet(), "dritte Zeile");
    EXPECT_DOUBLE_EQ(s.m_SummeSonstigesVermoegen, 4711);
    EXPECT_DOUBLE_EQ(s.m_SummeLasten, 0.0001);
    EXPECT_DOUBLE_EQ(s.m_ErwerberAnteilProzent, 33.33);
    EXPECT_EQ(kvtest::Wort(s.m_objERBSNKBasiswert.m_bBasiswertregelung), 1);
    EXPECT_DOUBLE_EQ(s.m_objERBSNKBasiswert.m_Basiswert, 250000);
    // The two embedded records are told apart by their position: ERBSNKBasiswert at index 0, the
    // head at index 1. Exchanging them would load each from the other's data.
    EXPECT_EQ(s.m_objERBSNKBasiswert.GetObject()->GetDimensionIndex(), 0);
    EXPECT_STREQ(s.m_objERBSNKBBW1.m_Steuernummer.StrGet(), "12/345/678");
    EXPECT_EQ(s.m_objERBSNKBBW1.GetObject()->GetDimensionIndex(), 1);
    EXPECT_EQ(ItemName(s.m_odERBVermoegensgegenstand), "Vermögen und Schulden");

    ERBSNKAktie* a = nullptr;
    ASSERT_EQ(s.m_objSetERBSNKWeiteresVermoegen.Get(a, 0), 0);
    EXPECT_STREQ(a->m_Name.StrGet(), "Gemälde");
    s.m_objSetERBSNKWeiteresVermoegen.Unget(a);
    ERBSNKKapFord* k = nullptr;
    ASSERT_EQ(s.m_objSetERBSNKSchulden.Get(k, 0), 0);
    EXPECT_DOUBLE_EQ(k->m_Nennbetrag, 5000);
    s.m_objSetERBSNKSchulden.Unget(k);
    ERBSNKWkBezuege* w = nullptr;
    ASSERT_EQ(s.m_objSetERBSNKLasten.Get(w, 0), 0);
    EXPECT_DOUBLE_EQ(w->m_HoeheDerRate, 50);
    s.m_objSetERBSNKLasten.Unget(w);
    ERBSNKAuslGV* gv = nullptr;
    ASSERT_EQ(s.m_objSetERBSNKAuslGV.Get(gv, 0), 0);
    EXPECT_STREQ(gv->m_Lage.StrGet(), "Österreich");
    EXPECT_EQ(gv->m_P13cVermietet, 1);
    EXPECT_EQ(gv->m_SteuerpflichtigerWert, 0.0);  // not stored, 0 until Calc runs
    s.m_objSetERBSNKAuslGV.Unget(gv);
    ERBSNKAuslBV* bv = nullptr;
    ASSERT_EQ(s.m_objSetERBSNKAuslBV.Get(bv, 0), 0);
    EXPECT_EQ(bv->m_LageDesBetriebs, 1);
    s.m_objSetERBSNKAuslBV.Unget(bv);
    ERBSNKAuslLaFo* lafo = nullptr;
    ASSERT_EQ(s.m_objSetERBSNKAuslLaFo.Get(lafo, 0), 0);
    EXPECT_DOUBLE_EQ(lafo->m_GemeinerWert, 80000);
    s.m_objSetERBSNKAuslLaFo.Unget(lafo);
    // The debt stored above is also an ERBSNKKapFord record. The count 0 shows that loading went
    // by the list it was stored in and did not put it into the list named after its class.
    EXPECT_EQ(s.m_objSetERBSNKKapFord.GetNum(), 0);

    // Lookups by member name: the further-assets list is entry 14; no set is named after its total.
    SteuParamsGetMapSet set;
    set.m_MemberName = "m_objSetERBSNKWeiteresVermoegen";
    s.Lookup(&set, StDataExchange::ActionGetMapSet);
    EXPECT_EQ(set.m_pResult, &s.m_objSetERBSNKWeiteresVermoegen);
    // A second parameter object, so that the result of the successful lookup before cannot be
    // mistaken for the result of this one.
    SteuParamsGetMapSet none;
    none.m_MemberName = "m_SummeSonstigesVermoegen";
    s.Lookup(&none, StDataExchange::ActionGetMapSet);
    EXPECT_EQ(none.m_pResult, nullptr);
    SteuParamsGetEmbeddedSubObject emb;
    emb.m_MemberName = "m_objERBSNKBasiswert";
    // An embedded record is looked up with its own action and parameter type. As with the sets,
    // the result is the address of the member itself, not of a copy.
    s.Lookup(&emb, StDataExchange::ActionGetEmbeddedSubObject);
    EXPECT_EQ(emb.m_pResult, &s.m_objERBSNKBasiswert);
}

// Binding a statement to a bare object has to supply both embedded records at their fixed
// positions and in the same database. Code that uses them can then rely on GetObject not being
// null.
TEST_F(ERBSNKRecords, StatementWithoutDimensionsGetsBothEmbeddedRecords) {
    auto* obj = new StFormularVerweisDimension(&m_Db);
    ERBSNKBBW70 s(obj, 1);
    ASSERT_NE(s.m_objERBSNKBasiswert.GetObject(), nullptr);
    ASSERT_NE(s.m_objERBSNKBBW1.GetObject(), nullptr);
    EXPECT_EQ(s.m_objERBSNKBasiswert.GetObject()->GetDimensionIndex(), 0);
    EXPECT_EQ(s.m_objERBSNKBBW1.GetObject()->GetDimensionIndex(), 1);
    EXPECT_EQ(s.m_objERBSNKBBW1.GetDatabase(), &m_Db);
}

// ---------------------------------------------------------------- foreign items

TEST_F(ERBSNKRecords, ForeignBusinessAndFarmAfterRelief) {
    // One row serves both foreign business assets and foreign farms, which must give the same
    // value. The relief is a share of beguenstigt, not of gemeinerWert, and is then taken off
    // gemeinerWert; wert is the expected remainder.
    struct Fall {
        const char* name;
        unsigned short option, lage;
        double gemeinerWert, beguenstigt, wert;
    } faelle[] = {
        // § 13a Abs. 1 ErbStG, 85 %: 1,000,000 - 850,000 = 150,000
        {"Regelverschonung", 0, 1, 1000000, 1000000, 150000},
        // 85 % of 333,333 = 283,333.05 -> 283,333; 400,000 - 283,333 = 116,667
        {"Regelverschonung gerundet", 0, 1, 400000, 333333, 116667},
        // full relief may go below zero: 500,000 - 600,000
        {"Optionsverschonung", 1, 1, 500000, 600000, -100000},
        // only location code 1 grants relief
        {"Lage 0", 1, 0, 500000, 100000, 500000},
        {"Lage 2", 0, 2, 500000, 100000, 500000},
    };
    for (const auto& f : faelle) {
        ERBSNKAuslBV bv(&m_Db);
        ERBSNKAuslLaFo lafo(&m_Db);
        kvtest::Setze(bv.m_P13abOptionsverschonung, f.option);
        kvtest::Setze(lafo.m_P13abOptionsverschonung, f.option);
        bv.m_LageDesBetriebs = lafo.m_LageDesBetriebs = f.lage;
        bv.m_GemeinerWert = lafo.m_GemeinerWert = f.gemeinerWert;
        bv.m_GrundbesitzwertBeguenstigt = lafo.m_GrundbesitzwertBeguenstigt = f.beguenstigt;
        EXPECT_EQ(bv.m_SteuerpflichtigerWert, 0.0);
        // Calc gets an empty date here. The standard rate of 85 % applies in that case too, unlike
        // for a date before 2009, where no rate is found.
        bv.Calc(PtDate());
        lafo.Calc(PtDate());
        EXPECT_DOUBLE_EQ(bv.m_SteuerpflichtigerWert, f.wert) << f.name;
        EXPECT_DOUBLE_EQ(lafo.m_SteuerpflichtigerWert, f.wert) << f.name;
        bv.Init();  // re-initialised: 0 until Calc runs again
        EXPECT_EQ(bv.m_SteuerpflichtigerWert, 0.0);
    }
}

TEST_F(ERBSNKRecords, ForeignReliefRateOfTheValuationDate) {
    // The amounts stay the same in each row and only the valuation date changes. fehlt tells
    // whether m_VerschonungFehlt must hold a text, which is how a missing rate is reported.
    struct Fall {
        PtDate stichtag;
        double wert;
        bool fehlt;
        const char* rechnung;
    } const faelle[] = {
        // § 13b Abs. 4 ErbStG 2009: 85 %; 400,000 - 283,333 (85 % of 333,333 = 283,333.05)
        {PtDate(2012, 7, 2), 116667, false, "2009 law: 85 %"},
        // § 13a Abs. 1 ErbStG 2016: still 85 %
        {PtDate(2017, 3, 1), 116667, false, "2016 law: 85 %"},
        // the older law had no standard relief rate: reported, nothing deducted
        {PtDate(2008, 12, 31), 400000, true, "before 2009: no rate"},
    };
    for (const Fall& f : faelle) {
        ERBSNKAuslBV bv(&m_Db);
        // Location code 1 is needed for relief at all. Without it every row would give 400,000 and
        // the date would make no difference.
        bv.m_LageDesBetriebs = 1;
        bv.m_GemeinerWert = 400000;
        bv.m_GrundbesitzwertBeguenstigt = 333333;
        bv.Calc(f.stichtag);
        EXPECT_DOUBLE_EQ(bv.m_SteuerpflichtigerWert, f.wert) << f.rechnung;
        EXPECT_EQ(!bv.m_VerschonungFehlt.empty(), f.fehlt) << f.rechnung << ": " << bv.m_VerschonungFehlt;
    }
}

TEST_F(ERBSNKRecords, ForeignRealPropertyAfterExemption) {
    // The flags pick the exemption, and beguenstigt is the part it applies to. With neither flag
    // set the favoured part is ignored: 500,000 stays 500,000 although 400,000 is favoured. With
    // the family home flag 500,000 - 400,000 leaves 100,000.
    struct Fall {
        const char* name;
        unsigned short familienheim, vermietet;
        double gemeinerWert, beguenstigt, wert;
    } faelle[] = {
        // let dwelling: 300,000 - 30,000 = 270,000
        {"vermietet", 0, 1, 300000, 300000, 270000},
        // 123,455 x 0.1 = 12,345.5, rounded up to 12,346
        {"vermietet aufgerundet", 0, 1, 300000, 123455, 287654},
        // family home exempt in full
        {"Familienheim", 1, 0, 500000, 400000, 100000},
        {"keine Befreiung", 0, 0, 500000, 400000, 500000},
        // Both flags on one favoured part: the family home is exempt in full and the 10 %
        // deduction for let dwellings does not apply on top of it (400,000 - 300,000).
        {"Familienheim und vermietet", 1, 1, 400000, 300000, 100000},
    };
    for (const auto& f : faelle) {
        ERBSNKAuslGV gv(&m_Db);
        gv.m_P13_1Familienheim = f.familienheim;
        gv.m_P13cVermietet = f.vermietet;
        gv.m_GemeinerWert = f.gemeinerWert;
        gv.m_GrundbesitzwertBeguenstigt = f.beguenstigt;
        gv.Calc(PtDate());
        EXPECT_DOUBLE_EQ(gv.m_SteuerpflichtigerWert, f.wert) << f.name;
    }
}

TEST_F(ERBSNKRecords, ForeignItemRoundTrip) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKAuslGV gv(&m_Db);
        gv.m_P13_1Familienheim = 1;
        // A value other than 0 and 1 with all sixteen bits set: the word must come back unchanged
        // and not be reduced to a yes or no.
        gv.m_P13cVermietet = 0xFFFF;
        gv.m_Bezeichnung = "Ferienhaus";
        gv.m_Lage = "Italien";
        gv.m_GemeinerWert = 250000;
        gv.m_GrundbesitzwertBeguenstigt = 0.0001;
        // Calc leaves a result in m_SteuerpflichtigerWert before storing. The 0 expected at the
        // end therefore means that the result is not part of the record, not that it was never
        // computed.
        gv.Calc(PtDate());
        obj = RoundTrip(gv, "gv");
    }
    ERBSNKAuslGV gv(obj, 1);
    EXPECT_EQ(gv.m_P13_1Familienheim, 1);
    EXPECT_EQ(gv.m_P13cVermietet, 0xFFFF);
    EXPECT_STREQ(gv.m_Bezeichnung.StrGet(), "Ferienhaus");
    EXPECT_STREQ(gv.m_Lage.StrGet(), "Italien");
    EXPECT_DOUBLE_EQ(gv.m_GemeinerWert, 250000);
    EXPECT_DOUBLE_EQ(gv.m_GrundbesitzwertBeguenstigt, 0.0001);
    EXPECT_EQ(gv.m_SteuerpflichtigerWert, 0.0);
}

// ---------------------------------------------------------------- head and acquirers

TEST_F(ERBSNKRecords, HeadUpdatesAcquirerShares) {
    ERBSNKBBW1 head(&m_Db);
    auto count = [&] { return head.m_objSetERBSNKErwerber.GetNum(); };
    auto at = [&](int i) {
        ERBSNKErwerber* e = nullptr;
        head.m_objSetERBSNKErwerber.Get(e, i);
        head.m_objSetERBSNKErwerber.Unget(e);
        return e;
    };
    ERBSNKErwerber arg(&m_Db);
    arg.m_MandantID = 7;
    arg.m_Name = "Meier";
    arg.m_AnteilZaehler = 1;
    arg.m_AnteilNenner = 3;
    // The set has no entry for identifier 7 yet, so this call adds one. Its percent keeps full
    // precision and is not rounded to two decimals.
    head.UpdateErwerberanteil(&arg);
    ASSERT_EQ(count(), 1);
    EXPECT_DOUBLE_EQ(at(0)->m_AnteilProzent, 1.0 / 3.0 * 100.0);  // 33.33333333333333
    arg.m_AnteilZaehler = 1;
    arg.m_AnteilNenner = 2;
    head.UpdateErwerberanteil(&arg);  // same identifier: updated, not added
    ASSERT_EQ(count(), 1);
    EXPECT_DOUBLE_EQ(at(0)->m_AnteilProzent, 50);
    // With denominator 0 no percent can be derived, so the 50 from 1/2 stays. The fractions
    // themselves are still taken over, which is why the numerator reads 5 afterwards.
    arg.m_AnteilNenner = 0;
    arg.m_AnteilZaehler = 5;
    head.UpdateErwerberanteil(&arg);  // denominator 0 keeps the percent
    EXPECT_DOUBLE_EQ(at(0)->m_AnteilProzent, 50);
    EXPECT_EQ(at(0)->m_AnteilZaehler, 5);

    ERBSNKErwerber ohneId(&m_Db);  // no identifier, same name: a different person
    ohneId.m_Name = "Meier";
    ohneId.m_Geburtstag = PtDate(1970, 1, 1);
    head.UpdateErwerberanteil(&ohneId);
    ASSERT_EQ(count(), 2);
    // Changing the argument does not change the entry added from it, because the set holds its own
    // copy. That copy still has no first name, so the changed argument no longer matches it and a
    // third entry is added.
    ohneId.m_Vorname = "Eva";  // differing first name: another one
    head.UpdateErwerberanteil(&ohneId);
    EXPECT_EQ(count(), 3);
    head.UpdateErwerberanteil(&ohneId);  // now it matches
    EXPECT_EQ(count(), 3);
    // A null acquirer is ignored: no entry is added and nothing is dereferenced.
    head.UpdateErwerberanteil(nullptr);
    EXPECT_EQ(count(), 3);
}

TEST_F(ERBSNKRecords, AcquirerNameSplitAndRoundTrip) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKErwerber e(&m_Db);
        // Only m_Name is filled. The text is divided at its first comma: the part before it stays
        // as the name, the part after it becomes the first name without its leading blank. The
        // second comma belongs to the first name.
        e.m_Name = "Müller , Hans, Peter";
        e.m_P13abHoeheVorwegabschlag = 30;
        e.m_P13_1_SelbstGenutztDatum = PtDate(2021, 3, 1);
        e.m_VerbleibenderWertDerFinanzmittel = -5;
        kvtest::Setze(e.m_P13_1_Beantragt, 1);
        obj = RoundTrip(e, "erwerber");
    }
    ERBSNKErwerber e(obj, 1);
    EXPECT_STREQ(e.m_Name.StrGet(), "Müller ");  // the blank before the comma stays
    EXPECT_STREQ(e.m_Vorname.StrGet(), "Hans, Peter");
    EXPECT_DOUBLE_EQ(e.m_P13abHoeheVorwegabschlag, 30);
    EXPECT_EQ(e.m_P13_1_SelbstGenutztDatum, PtDate(2021, 3, 1));
    EXPECT_DOUBLE_EQ(e.m_VerbleibenderWertDerFinanzmittel, -5);
    EXPECT_EQ(kvtest::Wort(e.m_P13_1_Beantragt), 1);
}

}  // namespace
