// The asset categories of the valuation annexes in the acquisition stage: farms of the 2009 law
// and of the older law, plots of land, business statements and valuations of unlisted shares.
// Each case: the acquirer's line (his fraction of the item's value, which the annex's own
// valuation set) and his favoured (productive) assets, worked out by hand.
#include <functional>

#include "CalcTestSupport.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

class Kategorie;

struct KategorieFall {
    const char* name;
    std::function<void(Kategorie&)> aufbau;
    std::vector<std::string> zeilen;  // sheet rows present
    std::vector<std::string> nicht;   // parts no sheet row may contain
    double produktiv;                 // the acquirer's favoured assets (older law: -1, the relief
                                      // block of the sheet shows them)
};

template <class Rec, class SetT>
Rec* NeueAnlage(SetT& set) {
    MapBase* m = nullptr;
    EXPECT_EQ(set.CreateNewMap(m, true, false), 0);
    return static_cast<Rec*>(m);
}

class Kategorie : public CalcTest, public ::testing::WithParamInterface<KategorieFall> {
public:
    using CalcTest::Alt;
    using CalcTest::Datum;

    ERBErben* erbe = nullptr;
    ERBVermoegensgegenstand* Item(const char* name, double wert) { return quemcalc::NeuerGegenstand(Alt(), name, wert); }

    // A farm of the 2009 law, valued by hand at 300.000, 200.000 of it favoured.
    ERBSNKBBW202009* LaFo2009(double einzelwirtschaftsgueter) {
        auto* f = NeueAnlage<ERBSNKBBW202009>(Alt().m_objSetERBSNKBBW202009);
        f->m_GrundbesitzwertManuell = 300000;
        f->m_GrundbesitzwertBeguenstigt = 200000;
        f->m_P13abGemeinerWertEinzelwirtschaftsgueter = einzelwirtschaftsgueter;
        f->m_odERBVermoegensgegenstand.SetReference(Item("Hof Feldweg", 300000));
        return f;
    }
    void Rechne() { CalcTest::Rechne(); }
    std::vector<std::string> Blatt() const { return CalcTest::Blatt(); }
};

const KategorieFall kKategorieFaelle[] = {
    // F1: 200.000 × 300.000 / 300.000 = 200.000 favoured; quota 60.000 / 200.000 = 0,3 ≤ 0,5.
    {"LaFo2009Beguenstigt", [](Kategorie& t) { t.LaFo2009(60000); }, {"Hof Feldweg | 300.000"}, {}, 200000},
    // F1 with the option for full relief: quota 0,3 > 0,1, nothing favoured.
    {"LaFo2009OptionUeberZehnProzent",
     [](Kategorie& t) {
         t.LaFo2009(60000);
         kvtest::Setze(t.erbe->m_P13abOptionsverschonung, 1);
     },
     {"Hof Feldweg | 300.000"},
     {},
     0},
    // F1: quota 120.000 / 200.000 = 0,6 > 0,5, nothing favoured.
    {"LaFo2009VerwaltungsvermoegenUeberHaelfte", [](Kategorie& t) { t.LaFo2009(120000); }, {"Hof Feldweg | 300.000"}, {}, 0},
    // F1: a farm abroad is not favoured; its line stays.
    {"LaFo2009ImAusland",
     [](Kategorie& t) { t.LaFo2009(0)->m_LageDesBetriebs.Setze(gespeichert::LageDesBetriebs::Drittstaat); },
     {"Hof Feldweg | 300.000"},
     {},
     0},
    // F1 with a favoured value but neither a value by hand nor a valued property (both 0): no
    // division by 0, the share (0) counts whole; the sheet holds no infinite or NaN amount.
    {"LaFo2009OhneGrundbesitzwert",
     [](Kategorie& t) {
         auto* f = t.LaFo2009(0);
         f->m_GrundbesitzwertManuell = 0;
         f->m_Grundbesitzwert = 0;
     },
     {"Hof Feldweg | 0"},
     {"inf", "nan", "NaN"},
     0},
    // F2, 2005: leased-out farm, operating value 60.000 as entered, value by hand 100.000 (item);
    // favoured 60.000 × 100.000 / 100.000 = 60.000.
    {"LaFoAltBetriebsteil",
     [](Kategorie& t) {
         t.Datum(2005, 5, 5);
         auto* f = NeueAnlage<ERBSNKBBW20>(t.Alt().m_objSetERBBBW20);
         kvtest::Setze(f->m_Verpachtet, 1);
         f->m_Betriebswert = 60000;
         f->m_GrundbesitzwertManuell = 100000;
         f->m_odERBVermoegensgegenstand.SetReference(t.Item("Hof Auweg", 100000));
     },
     {"Hof Auweg | 100.000", "Land- und forstwirtschaftliches Vermögen | 60.000"},
     {},
     -1},
    // Land: a plot valued by hand at 250.000; not favoured.
    {"Grundstueck",
     [](Kategorie& t) {
         auto* p = NeueAnlage<ERBSNKBBW2>(t.Alt().m_objSetERBBBW2);
         p->m_GrundstueckswertManuell = 250000;
         p->m_odERBVermoegensgegenstand.SetReference(t.Item("Wohnhaus Köln", 250000));
     },
     {"Wohnhaus Köln | 250.000"},
     {},
     0},
    // A plot of a business statement is part of that statement: no line of its own.
    {"GrundstueckEinesBetriebs",
     [](Kategorie& t) {
         auto* p = NeueAnlage<ERBSNKBBW2>(t.Alt().m_objSetERBBBW2);
         p->m_GrundstueckswertManuell = 250000;
         p->m_bIsLinkedToERBSNKSt12 = 1;
         p->m_odERBVermoegensgegenstand.SetReference(t.Item("Betriebsgrundstück", 250000));
     },
     {},
     {"Betriebsgrundstück"},
     0},
    // S, 2005: machines 120.000 make the business assets; the whole share is favoured.
    {"BetriebsvermoegenAlt",
     [](Kategorie& t) {
         t.Datum(2005, 5, 5);
         auto* b = NeueAnlage<ERBSNKSt12>(t.Alt().m_objSetERBSt12);
         b->m_MaschinenBewG = 120000;
         b->m_odERBVermoegensgegenstand.SetReference(t.Item("Schreinerei", 120000));
     },
     {"Schreinerei | 120.000", "Betriebsvermögen | 120.000"},
     {},
     -1},
    // From 2009 on the older statements are not read.
    {"BetriebsvermoegenAltAb2009",
     [](Kategorie& t) {
         auto* b = NeueAnlage<ERBSNKSt12>(t.Alt().m_objSetERBSt12);
         b->m_MaschinenBewG = 120000;
         b->m_odERBVermoegensgegenstand.SetReference(t.Item("Schreinerei", 120000));
     },
     {},
     {"Schreinerei"},
     0},
    // K: a holding of 30 % (above 25 %) of a nominal capital of 100.000, valued at its part of the
    // capital: 30.000, favoured.
    {"AnteileUeber25Prozent",
     [](Kategorie& t) {
         auto* k = NeueAnlage<ERBSNKSt18>(t.Alt().m_objSetERBSt18);
         k->m_ArtDerErmittlung.SetzeGespeichertesWort(st18::kErmittlungKapitalbetrag);
         k->m_bAnsatz.SetzeGespeichertesWort(st18::kAnsatzNennkapital);
         k->m_Nennkapital = 100000;
         k->m_BeteiligungvH = 30;
         k->m_odERBVermoegensgegenstand.SetReference(t.Item("Muster GmbH", 30000));
     },
     {"Muster GmbH | 30.000"},
     {},
     30000},
    // K: exactly 25 % (25.000) is not favoured.
    {"AnteileGenau25Prozent",
     [](Kategorie& t) {
         auto* k = NeueAnlage<ERBSNKSt18>(t.Alt().m_objSetERBSt18);
         k->m_ArtDerErmittlung.SetzeGespeichertesWort(st18::kErmittlungKapitalbetrag);
         k->m_bAnsatz.SetzeGespeichertesWort(st18::kAnsatzNennkapital);
         k->m_Nennkapital = 100000;
         k->m_BeteiligungvH = 25;
         k->m_odERBVermoegensgegenstand.SetReference(t.Item("Muster GmbH", 25000));
     },
     {"Muster GmbH | 25.000"},
     {},
     0},
};

KV_TEST_P(Kategorie, ZeileUndBeguenstigtesVermoegen) {
    const KategorieFall& fall = GetParam();
    Datum(2012, 6, 30);
    erbe = quemcalc::NeuerErwerber(Alt(), "Kind", "Eva", 1, 1, 1);
    fall.aufbau(*this);
    Rechne();
    const std::vector<std::string> blatt = Blatt();
    for (const std::string& soll : fall.zeilen) EXPECT_NE(std::find(blatt.begin(), blatt.end(), soll), blatt.end()) << soll;
    for (const std::string& teil : fall.nicht)
        for (const std::string& z : blatt) EXPECT_EQ(z.find(teil), std::string::npos) << z;
    if (fall.produktiv >= 0) {
        EXPECT_DOUBLE_EQ(erbe->m_ProduktivVermoegen, fall.produktiv);
    }
    if (HasFailure())
        for (const std::string& z : blatt) ADD_FAILURE() << "Zeile: " << z;
}

KV_INSTANTIATE_TEST_SUITE_P(Calc, Kategorie, kvtest::ValuesIn(kKategorieFaelle),
                            [](const auto& info) { return std::string(info.param.name); });

}  // namespace
