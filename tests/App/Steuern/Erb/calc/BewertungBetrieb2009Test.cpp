// The business valuations of the 2009 law in the run's pre-pass: what the capitalised earnings
// value rests on (the base rate of the year, the factor 13.75 fixed by law for valuation dates
// after 31.12.2015), and valuations whose computation stopped (a base rate that leaves no positive
// rate, holdings that form a loop): each gives its hint, and a result that rests on a stopped
// valuation or on a missing figure is marked as provisional, at the top of the sheet and at the
// tax of every acquirer.
#include <gtest/gtest.h>

#include <functional>

#include "CalcTestSupport.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKEW2009.h"
#include "ERBSNKSW2009.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

class BewertungBetrieb;

struct BetriebFall {
    const char* name;
    int jahr, monat, tag;
    std::function<void(BewertungBetrieb&)> aufbau;
    std::vector<std::string> hinweise;  // hint lines that must start with these texts
    std::vector<std::string> nicht;     // parts that no hint line may contain
    const char* kopf;                   // first sheet line when provisional, "" when final
};

const char* const kAuswahlVor2016 =
    "Betriebsvermögen 'Muster KG': Der Kapitalisierungsfaktor 13,75 gilt erst für Bewertungsstichtage nach dem 31.12.2015 (§ 205 "
    "Abs. 11 BewG); der Ertragswert ist mit dem Basiszins des Bewertungsstichtags berechnet.";
const char* const kAbgebrochen = "Vorläufige Berechnung: das Ergebnis beruht auf einer abgebrochenen Bewertung (siehe Hinweise)";

class BewertungBetrieb : public CalcTest, public ::testing::WithParamInterface<BetriebFall> {
public:
    using CalcTest::Alt;
    using CalcTest::Datum;

    // A sole business of a form before July 2016, valued by the simplified capitalised-earnings
    // method: one financial year with a starting value of 100.000 (result 70.000 after the 30 %
    // charge of § 202 Abs. 3 BewG), the stored capitalised earnings value 500.000.
    ERBSNKBV2009* Betrieb(const char* firma = "Muster KG") {
        MapBase* m = nullptr;
        EXPECT_EQ(Alt().m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
        auto* b = static_cast<ERBSNKBV2009*>(m);
        b->m_Firmenname = firma;
        b->m_Version = "3.5.0.0";
        b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
        b->m_ArtDerErmittlung.SetzeGespeichertesWort(1024);
        b->m_pobjERBSNKEW2009 = new ERBSNKEW2009(b->GetDatabase());  // the business owns it
        ERBSNKEW2009& ew = *b->m_pobjERBSNKEW2009;
        ew.m_objERBSNKEW2009Wj[0].m_Ausgangswert = 100000;
        ew.m_objERBSNKEW2009Wj[0].Berechnen();
        ew.m_Ertragswert = 500000;
        b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), firma, 0));
        return b;
    }
    // The declaration as built so far stored, the file closed and opened again, and the
    // alternative read back from it: records are built over what is stored.
    void Neuladen() {
        quemcalc::SetzeBestattungskosten(Alt(), St1().m_Bestattungskosten);
        quemcalc::VerteileAlle(Alt());
        ASSERT_EQ(Alt().StoreMap(1, 0), 0);
        m_Db.SetRoot("alternative", Alt().GetObject());
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        // Holdings that form a loop in memory keep each other's maps alive: cut once stored.
        ASSERT_EQ(Alt().m_objSetERBSNKBV2009.ForEach([](ERBSNKBV2009& b) {
            if (ERBSNKSW2009* sw = b.m_pobjERBSNKSW2009)
                for (ERBSNKBV2009QSet* set : {&sw->m_objSetERBSNKBV2009PersG, &sw->m_objSetERBSNKBV2009KapG, &sw->m_objSetERBSNKBV2009SBV})
                    set->ChangeSetEintrag(nullptr);
        }),
                  0);
        m_Alt.reset();
        GetGlobalStoreList()->Clear();
        m_Db.Close();
        ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
        auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("alternative"));
        ASSERT_NE(obj, nullptr);
        m_Alt = std::make_unique<ERBStErklAlternative>(obj, 1);
    }
    void Rechne() { CalcTest::Rechne(); }
    std::vector<std::string> Hinweise() const { return CalcTest::Hinweise(); }
    std::vector<std::string> Blatt() const { return CalcTest::Blatt(); }
};

const BetriebFall kBetriebFaelle[] = {
    // Before 2009 the business annexes of the 2009 law do not enter the run (the older-law
    // statements do, also under the option of Art. 3 ErbStRG): the base rate that 2008 lacks is
    // no figure the result rests on.
    {"J2008OptionAnlageNichtImErgebnis",
     2008,
     6,
     30,
     [](BewertungBetrieb& t) {
         t.Alt().m_bBerechnungRecht2009 = 1;
         t.Betrieb();
     },
     {},
     {"Basiszins", "Kapitalisierungsfaktor", "Ertragswert"},
     ""},
    // From 2016 the law (§ 203 Abs. 1 BewG 2016, § 205 Abs. 11 BewG) fixes the factor 13.75,
    // chosen or not: nothing is missing and nothing to choose.
    {"J2016", 2016, 6, 30, [](BewertungBetrieb& t) { t.Betrieb(); }, {}, {"Kapitalisierungsfaktor", "Fehlender"}, ""},
    {"J2017MitFaktor13_75",
     2017,
     3,
     1,
     [](BewertungBetrieb& t) { t.Betrieb()->m_pobjERBSNKEW2009->m_bKapitalisierungsfaktor2016 = 1; },
     {},
     {"Kapitalisierungsfaktor", "Fehlender"},
     ""},
    // Before 2016 the choice cannot apply, and the hint says so.
    {"J2015MitFaktor13_75",
     2015,
     12,
     31,
     [](BewertungBetrieb& t) { t.Betrieb()->m_pobjERBSNKEW2009->m_bKapitalisierungsfaktor2016 = 1; },
     {kAuswahlVor2016},
     {"Fehlender"},
     ""},
    // A base rate that is not the valuation year's is said (2013: 2.04 %, not 2009's 3.61 %).
    {"J2013BasiszinsEinesAnderenJahres",
     2013,
     6,
     30,
     [](BewertungBetrieb& t) { t.Betrieb()->m_pobjERBSNKEW2009->m_Basiszins = 3.61; },
     {"Betriebsvermögen 'Muster KG': Der Basiszins von 3,61 % ist nicht der für 2013 veröffentlichte (2,04 %, § 203 Abs. 2 BewG). "
      "Bitte prüfen Sie die Eingabe."},
     {},
     ""},
    {"J2013BasiszinsDesJahres",
     2013,
     6,
     30,
     [](BewertungBetrieb& t) { t.Betrieb()->m_pobjERBSNKEW2009->m_Basiszins = 2.04; },
     {},
     {"Basiszins"},
     ""},
    // -4.5 % + 4.5 = 0: no factor. The stored 500.000 stands, and the result is provisional.
    {"BasiszinsMinus4_5",
     2012,
     6,
     30,
     [](BewertungBetrieb& t) { t.Betrieb()->m_pobjERBSNKEW2009->m_Basiszins = -4.5; },
     {"Betriebsvermögen 'Muster KG': Der Ertragswert wurde nicht berechnet: der Basiszins von -4,50 % ergibt mit dem Zuschlag keinen "
      "positiven Kapitalisierungszinssatz. Angesetzt ist der zuletzt gespeicherte Ertragswert; das Ergebnis ist vorläufig."},
     {},
     kAbgebrochen},
    // A and B hold each other as partnerships; read from the file, the first net asset value
    // meets itself on the path and stops.
    {"Beteiligungskreis",
     2012,
     6,
     30,
     [](BewertungBetrieb& t) {
         ERBSNKBV2009* a = t.Betrieb("A");
         ERBSNKBV2009* b = t.Betrieb("B");
         for (ERBSNKBV2009* x : {a, b}) {
             x->m_ArtDerErmittlung.SetzeGespeichertesWort(1);  // valued by sales: the net asset value is read all the same
             x->m_pobjERBSNKSW2009 = new ERBSNKSW2009(x->GetDatabase());
             x->m_pobjERBSNKSW2009->m_Firmenname = x->m_Firmenname;
         }
         a->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009PersG.Append(b);
         b->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009PersG.Append(a);
         t.Neuladen();
     },
     {"Der Substanzwert des Betriebsvermögens 'A' wurde nicht vollständig berechnet: Die Beteiligungen bilden einen Kreis ("},
     {},
     kAbgebrochen},
};

KV_TEST_P(BewertungBetrieb, HinweisUndVorlaeufig) {
    const BetriebFall& fall = GetParam();
    Datum(fall.jahr, fall.monat, fall.tag);
    OhneVerkaufUndAbzug(quemcalc::NeuerErwerber(Alt(), "Kind", "Eva", 1, 1, 1));
    Bank("Girokonto", 1000000);
    fall.aufbau(*this);
    Rechne();
    const std::vector<std::string> hinweise = Hinweise();
    for (const std::string& soll : fall.hinweise) {
        bool da = false;
        for (const std::string& h : hinweise) da = da || h.rfind(soll, 0) == 0;
        EXPECT_TRUE(da) << soll;
    }
    for (const std::string& teil : fall.nicht)
        for (const std::string& h : hinweise) EXPECT_EQ(h.find(teil), std::string::npos) << h;
    const bool vorlaeufig = *fall.kopf != 0;
    EXPECT_EQ(Doc().IstVorlaeufig(), vorlaeufig);
    const std::vector<std::string> blatt = Blatt();
    ASSERT_FALSE(blatt.empty());
    if (vorlaeufig) {
        EXPECT_EQ(blatt[0], fall.kopf);
    }
    EXPECT_EQ(HatZeile("Zu entrichtende Erbschaftsteuer (vorläufig)"), vorlaeufig);
    EXPECT_TRUE(HatZeile("Zu entrichtende Erbschaftsteuer"));
    if (HasFailure()) {
        for (const std::string& h : hinweise) ADD_FAILURE() << "Hinweis: " << h;
        for (const std::string& z : blatt) ADD_FAILURE() << "Blatt: " << z;
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Calc, BewertungBetrieb, kvtest::ValuesIn(kBetriebFaelle),
                            [](const auto& info) { return std::string(info.param.name); });

// A capitalised earnings value whose base rate was never set (a new record holds 0) takes the
// rate of its valuation year: 30.06.2013, 2.04 % (§ 203 Abs. 2 BewG) + 4.5 % = 6.54 %; factor
// 1 / 0.0654 = 15.290519.. to four places commercially = 15.2905 (as published); yield 100.000
// less 30 % = 70.000; 70.000 × 15.2905 = 1.070.335 (at 0 % it would be 70.000 / 0.045 = 1.555.561).
TEST_F(BewertungBetrieb, EarningsValueWithoutBaseRateTakesTheRateOfItsYear) {
    Datum(2013, 6, 30);
    quemcalc::NeuerErwerber(Alt(), "Kind", "Eva", 1, 1, 1);
    ERBSNKEW2009& ew = *Betrieb()->m_pobjERBSNKEW2009;
    Rechne();
    EXPECT_DOUBLE_EQ(ew.m_Basiszins, 2.04);
    EXPECT_DOUBLE_EQ(ew.m_Kapitalisierungsfaktor, 15.2905);
    EXPECT_DOUBLE_EQ(ew.m_Ertragswert, 1070335);
    EXPECT_FALSE(HatHinweis("Basiszins"));
}

// Valued on 01.01.2016 without the choice of the factor: 13.75 (§ 203 Abs. 1 BewG 2016, § 205
// Abs. 11 BewG); 70.000 × 13.75 = 962.500 (with the published 1.10 %: 17.8571, 1.249.997).
TEST_F(BewertungBetrieb, EarningsValueFrom2016TakesTheFixedFactor) {
    Datum(2016, 1, 1);
    quemcalc::NeuerErwerber(Alt(), "Kind", "Eva", 1, 1, 1);
    ERBSNKBV2009* b = Betrieb();
    Rechne();
    EXPECT_DOUBLE_EQ(b->m_pobjERBSNKEW2009->m_Kapitalisierungsfaktor, 13.75);
    EXPECT_DOUBLE_EQ(b->m_pobjERBSNKEW2009->m_Ertragswert, 962500);
    EXPECT_DOUBLE_EQ(b->m_AnzusGemeinerWert, 962500);
}

// The stopped capitalised earnings value: the business enters at the value last stored, 500.000,
// not at a value of its own entries (70.000 × factor), and the tax is marked.
TEST_F(CalcTest, StoppedEarningsValueEntersAtTheStoredValue) {
    Datum(2012, 6, 30);
    quemcalc::NeuerErwerber(Alt(), "Kind", "Eva", 1, 1, 1);
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
    auto* b = static_cast<ERBSNKBV2009*>(m);
    b->m_Firmenname = "Muster KG";
    b->m_Version = "3.5.0.0";
    b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
    b->m_ArtDerErmittlung.SetzeGespeichertesWort(1024);
    b->m_pobjERBSNKEW2009 = new ERBSNKEW2009(b->GetDatabase());
    b->m_pobjERBSNKEW2009->m_Ertragswert = 500000;
    b->m_pobjERBSNKEW2009->m_Basiszins = -6;
    b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Muster KG", 0));
    Rechne();
    EXPECT_DOUBLE_EQ(b->m_pobjERBSNKEW2009->m_Ertragswert, 500000);
    EXPECT_DOUBLE_EQ(b->m_AnzusGemeinerWert, 500000);
    EXPECT_TRUE(HatZeile("Muster KG | 500.000"));
    EXPECT_TRUE(Doc().IstVorlaeufig());
}

}  // namespace
