// The questions of a farm's dwellings that a record made now leaves open until the user answers
// them, each read by its record's stand: the close spatial connection of a dwelling plot with a
// 2009-law farm (§ 167 Abs. 2 and 3 BewG), the surcharge of an older-law dwelling that serves
// housing alone (§ 146 Abs. 5 BewG a.F.) and the compensation at the end of an older-law farm's
// heritable building right (§ 148 Abs. 3 BewG a.F.). Unanswered in a record made now, each is
// valued as stated in its note and named; "ja" and "nein" value as before; a record stored
// before the stand of its answers reads its 0 as it always did, unnamed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DbTestSupport.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKGrundstueck.h"
#include "ERBSNKLaFoGebaeude.h"
#include "ERBSNKRaum.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace offene_wohnteil_fragen {

// 30.06.2012, a 2009-law farm without farm part whose operator dwellings (slot 0, share 1/1) are
// on a linked plot: estate item 120.000, two land parts of 400 m² (800 m²), built-up area 100 m².
//   connected ("ja"): land beyond 5 × 100 = 500 m² is not part of the dwelling (§ 167 Abs. 2):
//     120.000 × 500 / 800 = 75.000, less 15 % (§ 167 Abs. 3) = 11.250: 63.750
//   not connected ("nein", or open: valued so and named): 120.000
struct VerbindungFall {
    const char* name;
    int stand;  // the split's answer stand (0: stored before it)
    int wort;   // 0, 1 ja, 16 nein
    double wert;
    bool genannt;
};
const VerbindungFall kVerbindung[] = {
    {"Ja", antwort::kStandNullIstOffen, 1, 63750, false},    {"Nein", antwort::kStandNullIstOffen, 16, 120000, false},
    {"Offen", antwort::kStandNullIstOffen, 0, 120000, true}, {"AltNull", antwort::kStandNullIstNein, 0, 120000, false},
    {"AltJa", antwort::kStandNullIstNein, 1, 63750, false},
};

class Verbindung : public ItemDbTest, public ::testing::WithParamInterface<VerbindungFall> {};

KV_TEST_P(Verbindung, StoredReopenedAndValued) {
    const VerbindungFall& c = GetParam();
    PtOid farmOid = 0;
    {
        auto farmItem = std::make_unique<ERBVermoegensgegenstand>(&m_Db);
        ASSERT_EQ(farmItem->StoreMap(1, 0), 0);
        auto plotItem = std::make_unique<ERBVermoegensgegenstand>(&m_Db);
        plotItem->m_Wert = 120000;
        ASSERT_EQ(plotItem->StoreMap(1, 0), 0);
        auto plot = std::make_unique<ERBSNKBBW2>(&m_Db);
        plot->m_Ort = "Celle";
        plot->m_Strasse = "Hofweg";
        plot->m_Hausnummer = "2";
        ASSERT_EQ(plot->m_odERBVermoegensgegenstand.SetReference(plotItem.get()), 0);
        ERBSNKLaFoGebaeude& g = plot->m_objERBSNKLaFoGebaeude;
        EXPECT_EQ(g.m_nAntwortStand, antwort::kStandNullIstOffen) << "a plot made now";
        EXPECT_EQ(antwort::Lies<&ERBSNKLaFoGebaeude::m_RaeumlicheVerbindung>(g, 0), antwort::Antwort::Offen);
        g.m_nAntwortStand = c.stand;
        g.m_AnteilZaehler[0] = g.m_AnteilNenner[0] = 1;
        kvtest::Setze(g.m_RaeumlicheVerbindung[0], c.wort);
        g.m_BebauteFlaeche[0] = 100;
        for (int i = 0; i < 2; ++i) {
            auto* land = new ERBSNKGrundstueck(&m_Db);
            land->m_Grundstuecksflaeche = 400;
            land->m_Bodenrichtwert = 150;
            land->StoreMap(1, 0);
            plot->m_objSetERBSNKGrundstueck.Append(land);
        }
        ASSERT_EQ(plot->StoreMap(1, 0), 0);
        ERBSNKBBW202009 f(&m_Db);
        ASSERT_EQ(f.m_odERBVermoegensgegenstand.SetReference(farmItem.get()), 0);
        ASSERT_EQ(f.m_objSetERBSNKBBW2.Append(plot.get()), 0);
        f.m_ArtDesBetriebs.SetzeGespeichertesWort(0);  // no farm part: the dwellings alone
        ASSERT_EQ(f.StoreMap(1, 0), 0);
        m_Db.SetRoot("farm", f.GetObject());
        farmOid = f.GetObject()->GetOid();
        Save();
    }
    Reopen();
    ERBSNKBBW202009 f(dynamic_cast<StFormularDimension*>(m_Db.Get(farmOid)), 1);
    PtDate stichtag(2012, 6, 30);
    f.Berechnen(stichtag, true);
    EXPECT_TRUE(f.m_FehlendeDaten.empty()) << f.m_FehlendeDaten;
    EXPECT_DOUBLE_EQ(f.m_Grundbesitzwert, c.wert);
    ASSERT_EQ(f.m_OffeneFragen.size(), c.genannt ? 1u : 0u);
    if (c.genannt) {
        EXPECT_NE(f.m_OffeneFragen[0].find("\"Enger räumlicher Zusammenhang mit dem Betrieb\" des Grundstücks Celle, Hofweg 2"),
                  std::string::npos)
            << f.m_OffeneFragen[0];
        EXPECT_NE(f.m_OffeneFragen[0].find("Seite \"Betriebswohnungen\""), std::string::npos) << f.m_OffeneFragen[0];
    }
    // A value typed by hand is the user's: the split's answers decide nothing then.
    f.m_GrundbesitzwertManuell = 50000;
    f.Berechnen(stichtag, true);
    EXPECT_TRUE(f.m_OffeneFragen.empty());
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, Verbindung, kvtest::ValuesIn(kVerbindung), [](const auto& i) { return std::string(i.param.name); });

// An older-law farm made now, valued on 1.3.2008 (rules from 2007): its dwelling part (the farm's
// own dwelling record, building 1) has one room of 100 m² at 10 EUR a month: 1.000 a month,
// 12.000 a year, × 12,5 = 150.000 (§ 146 Abs. 2 BewG a.F.); first occupied 1.1.2008: no age
// reduction (§ 146 Abs. 4); no land value typed, so no minimum value.
class AltHof : public ItemDbTest {
protected:
    ERBSNKBBW20& Hof() {
        m_Hof = std::make_unique<ERBSNKBBW20>(&m_Db);
        ERBSNKBBW20b& d = m_Hof->m_objERBSNKBBW20b;
        if (d.m_objSetERBSNKRaum.GetNum() == 0) {
            auto* neu = new ERBSNKRaum(&m_Db);
            neu->StoreMap(1, 0);
            d.m_objSetERBSNKRaum.Append(neu);
        }
        if (auto raum = d.m_objSetERBSNKRaum.Fetch(0)) {
            raum->m_WohnFlaeche = 100;
            raum->m_objERBSNKMietermittlungJahr1.m_MieteF = 10;
        } else {
            ADD_FAILURE() << "the dwelling's room could not be read";
        }
        d.m_Bezugsfertig[0] = PtDate(2008, 1, 1);
        m_Hof->m_ArtDesGrundstuecks.Setze(gespeichert::WohnteilArt::Bebaut);
        return *m_Hof;
    }
    PtDate m_Stichtag{2008, 3, 1};
    std::unique_ptr<ERBSNKBBW20> m_Hof;
};

// The surcharge of § 146 Abs. 5 BewG a.F. (not joined to the farm's buildings, housing alone, at
// most two flats): 150.000 + 20 % = 180.000; without it (or open: valued so and named) 150.000.
struct ZuschlagFall {
    const char* name;
    int stand;
    int baulich, wohnen, mehr;  // the stored answers
    double wert;
    const char* frage;  // the question named, "" none
};
const ZuschlagFall kWohnteilZuschlag[] = {
    {"Zuschlag", antwort::kStandNullIstOffen, 16, 1, 16, 180000, ""},
    {"Verbunden", antwort::kStandNullIstOffen, 1, 0, 0, 150000, ""},
    {"KeinWohnen", antwort::kStandNullIstOffen, 16, 16, 0, 150000, ""},
    {"BaulichOffen", antwort::kStandNullIstOffen, 0, 1, 16, 150000, "Baulich mit den Betriebsgebäuden verbunden"},
    {"WohnenOffen", antwort::kStandNullIstOffen, 16, 0, 16, 150000, "Dient ausschließlich Wohnzwecken"},
    {"MehrOffen", antwort::kStandNullIstOffen, 16, 1, 0, 150000, "Mehr als zwei Wohnungen"},
    {"AltNull", antwort::kStandNullIstNein, 0, 0, 0, 150000, ""},
    {"AltZuschlag", antwort::kStandNullIstNein, 16, 1, 16, 180000, ""},
};

class Zuschlag : public AltHof, public ::testing::WithParamInterface<ZuschlagFall> {};

KV_TEST_P(Zuschlag, ValuedAndNamedByTheDwellingsStand) {
    const ZuschlagFall& c = GetParam();
    ERBSNKBBW20& f = Hof();
    ERBSNKBBW20b& d = f.m_objERBSNKBBW20b;
    EXPECT_EQ(d.m_nAntwortStand, ERBSNKBBW20b::kStandVerbindungOffen) << "a farm made now";
    EXPECT_STREQ(d.ZuschlagFrageOffen(0), "Baulich mit den Betriebsgebäuden verbunden") << "a farm made now";
    d.m_nAntwortStand = c.stand;
    kvtest::Setze(d.m_BaulicheVerbindung[0], c.baulich);
    kvtest::Setze(d.m_Wohnzwecke[0], c.wohnen);
    kvtest::Setze(d.m_MehrAls2Wohnungen[0], c.mehr);
    f.Berechnen(m_Stichtag);
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertWohnteil, c.wert);
    EXPECT_STREQ(d.ZuschlagFrageOffen(0), c.frage);
    if (*c.frage) {
        ASSERT_EQ(f.m_ZuschlagOffen.size(), 1u);
        EXPECT_EQ(f.m_ZuschlagOffen[0], std::string("\"") + c.frage +
                                            "\" (Einlageblatt land- und forstw. Grundbesitzwert, 1. Gebäude, Seite \"Wohnteil\"; "
                                            "§ 146 Abs. 5 BewG a.F.)");
    } else {
        EXPECT_TRUE(f.m_ZuschlagOffen.empty());
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, Zuschlag, kvtest::ValuesIn(kWohnteilZuschlag), [](const auto& i) { return std::string(i.param.name); });

// The same dwelling as a heritable building right on the holder's side, the right ending on
// 1.3.2030: 22 years left, under 40, so the table gives the right 70 % of the building value
// (§ 148 Abs. 3 BewG a.F., 25 to 20 years), the building value 80 % of the value (§ 148 Abs. 4):
//   compensated ("ja", whole): 150.000 × 80 % = 120.000
//   not compensated ("nein", or open in a right made now: valued so and named):
//     150.000 × 80 % × 70 % = 84.000
//   a right stored before the stand of its answers: its 0 read as it always was, the share
//     typed (none here): 150.000 × 80 % × 0 = 0
struct EntschaedigungFall {
    const char* name;
    int stand;
    int wort;
    double wert;
    bool genannt;
};
const EntschaedigungFall kWohnteilEntschaedigung[] = {
    {"Ja", antwort::kStandNullIstOffen, 1, 120000, false},     {"Nein", antwort::kStandNullIstOffen, 16, 84000, false},
    {"Offen", antwort::kStandNullIstOffen, 0, 84000, true},    {"AltNull", antwort::kStandNullIstNein, 0, 0, false},
    {"AltNein", antwort::kStandNullIstNein, 16, 84000, false},
};

class Entschaedigung : public AltHof, public ::testing::WithParamInterface<EntschaedigungFall> {};

KV_TEST_P(Entschaedigung, SplitAndNamedByTheRightsStand) {
    const EntschaedigungFall& c = GetParam();
    ERBSNKBBW20& f = Hof();
    f.m_ArtDesGrundstuecks.Setze(gespeichert::WohnteilArt::ErbbaurechtOderFremderGrund);
    ERBSNKBBW20b& d = f.m_objERBSNKBBW20b;
    d.m_SonstigeAngaben = gespeichert::SonstigeAngaben::Erbbaurecht;
    kvtest::Setze(d.m_BaulicheVerbindung[0], 1);  // joined: no surcharge
    ERBSNKErbbaurecht& r = f.m_objERBSNKErbbaurecht;
    EXPECT_EQ(r.m_nAntwortStand, antwort::kStandNullIstOffen) << "a farm made now";
    r.m_nAntwortStand = c.stand;
    kvtest::Setze(r.m_Entschaedigung, c.wort);
    r.m_ErbbaurechtEndetAm = PtDate(2030, 3, 1);
    f.Berechnen(m_Stichtag);
    EXPECT_DOUBLE_EQ(f.m_SummeGrundbesitzwertWohn[0], 150000);
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertWohnteil, c.wert);
    EXPECT_EQ(f.m_EntschaedigungOffen, c.genannt);
    // With 40 years and more the building falls to the right whole either way: nothing decides.
    r.m_ErbbaurechtEndetAm = PtDate(2050, 3, 1);
    f.Berechnen(m_Stichtag);
    EXPECT_FALSE(f.m_EntschaedigungOffen);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, Entschaedigung, kvtest::ValuesIn(kWohnteilEntschaedigung),
                            [](const auto& i) { return std::string(i.param.name); });

// The spatial connection of an older-law dwelling with the farmstead (§ 143 Abs. 2 and 3 BewG
// a.F.), which the forms ask only from the dwelling's stand kStandVerbindungOffen on. The same
// dwelling (150.000 before any land value, joined to the farm's buildings: no surcharge) on a
// plot of 2.000 m² at a standard land value of 100 EUR/m², built-up area 100 m²:
//   not connected ("nein", or open or a damaged word: valued so; named where the dwelling's
//     stand asks it, a damaged word in any stand): land 2.000 × 100 = 200.000, minimum value
//     80 % (§ 146 Abs. 6, § 145 Abs. 3 BewG a.F.) = 160.000 > 150.000: 160.000
//   connected ("ja"): land at most 5 × 100 = 500 m² (§ 143 Abs. 2): 500 × 100 = 50.000, minimum
//     value 40.000 < 150.000: 150.000, less 15 % (§ 143 Abs. 3) = 22.500: 127.500
//   stored before that stand (0 or 1): 0 is "nein", as the valuation always read it.
struct RaeumlichFall {
    const char* name;
    int stand;  // the dwelling's answer stand
    int wort;   // 0, 1 ja, 16 nein, any other word damaged
    double wert;
    bool genannt;
};
const RaeumlichFall kRaeumlich[] = {
    {"Ja", ERBSNKBBW20b::kStandVerbindungOffen, 1, 127500, false},
    {"Nein", ERBSNKBBW20b::kStandVerbindungOffen, 16, 160000, false},
    {"Offen", ERBSNKBBW20b::kStandVerbindungOffen, 0, 160000, true},
    {"Beschaedigt", ERBSNKBBW20b::kStandVerbindungOffen, 7, 160000, true},
    {"BeideKaestchen", ERBSNKBBW20b::kStandVerbindungOffen, 17, 160000, true},
    {"Stand1Null", antwort::kStandNullIstOffen, 0, 160000, false},
    {"Stand1Ja", antwort::kStandNullIstOffen, 1, 127500, false},
    {"Stand0Null", antwort::kStandNullIstNein, 0, 160000, false},
    {"Stand0Nein", antwort::kStandNullIstNein, 16, 160000, false},
    {"Stand0Beschaedigt", antwort::kStandNullIstNein, 7, 160000, true},
};

class Raeumlich : public AltHof, public ::testing::WithParamInterface<RaeumlichFall> {};

KV_TEST_P(Raeumlich, ValuedAndNamedByTheDwellingsStand) {
    const RaeumlichFall& c = GetParam();
    ERBSNKBBW20& f = Hof();
    ERBSNKBBW20b& d = f.m_objERBSNKBBW20b;
    EXPECT_EQ(d.m_nAntwortStand, ERBSNKBBW20b::kStandVerbindungOffen) << "a farm made now";
    EXPECT_EQ(antwort::Lies<&ERBSNKBBW20b::m_RaeumlicheVerbindung>(d, 0), antwort::Antwort::Offen) << "a farm made now";
    d.m_nAntwortStand = c.stand;
    kvtest::Setze(d.m_BaulicheVerbindung[0], 1);  // joined: no surcharge
    kvtest::Setze(d.m_RaeumlicheVerbindung[0], c.wort);
    d.m_Grundstuecksflaeche[0] = 2000;
    d.m_Bodenrichtwert[0] = 100;
    d.m_BebauteFlaeche[0] = 100;
    f.Berechnen(m_Stichtag);
    EXPECT_TRUE(f.m_Lesefehler.ok()) << f.m_Lesefehler.message;
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertWohnteil, c.wert);
    EXPECT_EQ(antwort::Ja<&ERBSNKBBW20b::m_RaeumlicheVerbindung>(d, 0), c.wert == 127500) << "only 1 reads \"ja\"";
    EXPECT_TRUE(f.m_ZuschlagOffen.empty());
    // The company flats (slot 1) have no value: their open question decides nothing.
    EXPECT_FALSE(d.VerbindungOffen(1));
    ASSERT_EQ(f.m_VerbindungOffen.size(), c.genannt ? 1u : 0u);
    if (c.genannt)
        EXPECT_EQ(f.m_VerbindungOffen[0],
                  "\"Räumlich mit der Hofstelle verbunden\" (Einlageblatt land- und forstw. Grundbesitzwert, 1. Gebäude, Seite "
                  "\"Wohnteil\"; § 143 Abs. 2 und 3 BewG a.F.)");
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, Raeumlich, kvtest::ValuesIn(kRaeumlich), [](const auto& i) { return std::string(i.param.name); });

// Where the answer changes nothing it is not asked for: a dwelling without rent whose plot is
// no larger than five times its built-up area (no reduction of a value, no area to cap), and
// one without any land or rent at all.
TEST_F(AltHof, RaeumlichOffenOhneWirkungUngenannt) {
    ERBSNKBBW20& f = Hof();
    ERBSNKBBW20b& d = f.m_objERBSNKBBW20b;
    kvtest::Setze(d.m_BaulicheVerbindung[0], 1);
    if (auto raum = d.m_objSetERBSNKRaum.Fetch(0)) raum->m_objERBSNKMietermittlungJahr1.m_MieteF = 0;
    f.Berechnen(m_Stichtag);
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertWohnteil, 0);
    EXPECT_TRUE(f.m_VerbindungOffen.empty());
    // 400 m² ≤ 5 × 100 m²: the land value, 400 × 100 × 80 % = 32.000, is the value and the 15 %
    // reduction would apply to it: the question decides.
    d.m_Grundstuecksflaeche[0] = 400;
    d.m_Bodenrichtwert[0] = 100;
    d.m_BebauteFlaeche[0] = 100;
    f.Berechnen(m_Stichtag);
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertWohnteil, 32000);
    EXPECT_EQ(f.m_VerbindungOffen.size(), 1u);
    d.m_RaeumlicheVerbindung[0].SetzeJa();
    f.Berechnen(m_Stichtag);
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertWohnteil, 27200);  // 32.000 − 15 % = 27.200
    EXPECT_TRUE(f.m_VerbindungOffen.empty());
}

// The word and the stand are stored as they were set and read back the same: a file of a version
// that never asked the question (stand 1, word 0) reads "nein"; a dwelling made now stays open.
TEST_F(AltHof, RaeumlichGespeichertUndWiedergelesen) {
    struct Satz {
        int stand, wort;
        antwort::Antwort gelesen;
    };
    const Satz kSaetze[] = {{antwort::kStandNullIstOffen, 0, antwort::Antwort::Nein},
                            {ERBSNKBBW20b::kStandVerbindungOffen, 0, antwort::Antwort::Offen},
                            {ERBSNKBBW20b::kStandVerbindungOffen, 1, antwort::Antwort::Ja},
                            {ERBSNKBBW20b::kStandVerbindungOffen, 16, antwort::Antwort::Nein}};
    std::vector<PtOid> oids;
    {
        std::vector<std::unique_ptr<ERBSNKBBW20b>> wohnungen;
        for (const Satz& s : kSaetze) {
            auto& d = *wohnungen.emplace_back(std::make_unique<ERBSNKBBW20b>(&m_Db));
            EXPECT_EQ(d.m_nAntwortStand, ERBSNKBBW20b::kStandVerbindungOffen);
            d.m_nAntwortStand = s.stand;
            kvtest::Setze(d.m_RaeumlicheVerbindung[1], s.wort);
            ASSERT_EQ(d.StoreMap(1, 0), 0);
            m_Db.SetRoot(("wohnung" + std::to_string(oids.size())).c_str(), d.GetObject());
            oids.push_back(d.GetObject()->GetOid());
        }
        Save();
    }
    Reopen();
    for (size_t i = 0; i < oids.size(); ++i) {
        ERBSNKBBW20b d(dynamic_cast<StFormularDimension*>(m_Db.Get(oids[i])), 1);
        EXPECT_EQ(d.m_nAntwortStand, kSaetze[i].stand);
        EXPECT_EQ(kvtest::Wort(d.m_RaeumlicheVerbindung[1]), kSaetze[i].wort);
        EXPECT_EQ(antwort::Lies<&ERBSNKBBW20b::m_RaeumlicheVerbindung>(d, 1), kSaetze[i].gelesen) << i;
    }
}

}  // namespace offene_wohnteil_fragen
