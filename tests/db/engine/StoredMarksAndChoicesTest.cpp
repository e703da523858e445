// Every single mark that used to be a plain number, and the two radio groups stored in one word,
// over every word a file may hold: the word is stored and read back unchanged, and the mark is
// "ja" for 1 alone, as its check box shows it (ticked by 1 alone); a 16, a 2 or a word beyond
// the member's width never reads as ticked, neither through the declared reading nor through
// the layout's generic door (what the valuation forms and printouts use). A choice names its
// values; any other word names none of them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ERBErben.h"
#include "ERBSNKAuslBV.h"
#include "ERBSNKAuslLaFo.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKGebaeudeSonderfall.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKSt18.h"
#include "ERBSNKWkBezuege.h"
#include "ERBVersFb.h"
#include "GespeichertesWort.h"
#include "SchenkPerson.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"
#include "engine/Antwort.h"
#include "engine/Wahl.h"

namespace {

using benvar::JaNein::Antwort;

// What a round trip gave: the word back from the file, the declared reading, and the reading of
// the layout's generic door.
struct MarkGelesen {
    int wort = -1;
    Antwort lesart = Antwort::Offen;
    Antwort tuer = Antwort::Offen;
};

class StoredMarks;

struct FruehereMarke {
    const char* name;  // "Klasse::m_Glied"
    bool breit;        // 32 bits
    MarkGelesen (*lauf)(StoredMarks&, int wort);
};

class StoredMarks : public TempDbTest, public ::testing::WithParamInterface<std::tuple<FruehereMarke, int>> {
public:
    // A mark of a record of its own: planted, stored, read back from the reopened file.
    template <class R, auto Glied>
    static MarkGelesen Eigen(StoredMarks& t, int wort) {
        StFormularDimension* obj = nullptr;
        {
            R satz(&t.m_Db);
            kvtest::Setze(satz.*Glied, wort);
            obj = t.RoundTrip(satz, "satz");
        }
        R satz(obj, 1);
        return Lies<Glied>(satz, satz);
    }
    // A mark of a record embedded in `Traeger` (the instalment terms of a claim, the base value
    // of a business).
    template <class Traeger, auto Teil, auto Glied>
    static MarkGelesen Eingebettet(StoredMarks& t, int wort) {
        StFormularDimension* obj = nullptr;
        {
            Traeger satz(&t.m_Db);
            kvtest::Setze(satz.*Teil.*Glied, wort);
            obj = t.RoundTrip(satz, "satz");
        }
        Traeger satz(obj, 1);
        return Lies<Glied>(satz.*Teil, satz.*Teil);
    }

private:
    template <auto Glied, class S>
    static MarkGelesen Lies(const S& satz, S& map) {
        MarkGelesen g;
        g.wort = kvtest::Wort(satz.*Glied);
        g.lesart = antwort::Lies<Glied>(satz);
        const std::string name = std::string(antwort::Feld<Glied>::kName).substr(std::string(antwort::Feld<Glied>::kName).find("::") + 2);
        for (const kordavel::MemberDef& d : S::Layout().members)
            if (d.antwort && name == d.name) g.tuer = d.antwort(map);
        return g;
    }
};

template <class R, auto Glied>
FruehereMarke FruehereMarkeVon(const char* name, bool breit = false) {
    return {name, breit, &StoredMarks::Eigen<R, Glied>};
}

const FruehereMarke kMarken[] = {
    FruehereMarkeVon<ERBSNKWkBezuege, &ERBSNKWkBezuege::m_bMindestlaufzeit>("ERBSNKWkBezuege::m_bMindestlaufzeit"),
    FruehereMarkeVon<ERBSNKWkBezuege, &ERBSNKWkBezuege::m_bHoechstlaufzeit>("ERBSNKWkBezuege::m_bHoechstlaufzeit"),
    FruehereMarkeVon<ERBSNKWkBezuege, &ERBSNKWkBezuege::m_bStundung>("ERBSNKWkBezuege::m_bStundung"),
    FruehereMarkeVon<ERBSNKWkBezuege, &ERBSNKWkBezuege::m_bSchuldenzusammenhang2>("ERBSNKWkBezuege::m_bSchuldenzusammenhang2"),
    FruehereMarkeVon<ERBVersFb, &ERBVersFb::m_bMindestlaufzeit>("ERBVersFb::m_bMindestlaufzeit"),
    FruehereMarkeVon<ERBVersFb, &ERBVersFb::m_bHoechstlaufzeit>("ERBVersFb::m_bHoechstlaufzeit"),
    {"ERBSNKKapWAng::m_bAnnuitaet", false,
     &StoredMarks::Eingebettet<ERBSNKKapFord, &ERBSNKKapFord::m_objERBSNKKapWAng, &ERBSNKKapWAng::m_bAnnuitaet>},
    FruehereMarkeVon<ERBSNKErwerber, &ERBSNKErwerber::m_P13_1_Beantragt>("ERBSNKErwerber::m_P13_1_Beantragt"),
    FruehereMarkeVon<ERBSNKBV2009, &ERBSNKBV2009::m_P13abSockelbetrag>("ERBSNKBV2009::m_P13abSockelbetrag"),
    FruehereMarkeVon<ERBSNKBV2009, &ERBSNKBV2009::m_KapGBeguenstigtOption>("ERBSNKBV2009::m_KapGBeguenstigtOption", true),
    {"ERBSNKBasiswert::m_bBasiswertregelung", false,
     &StoredMarks::Eingebettet<ERBSNKBV2009, &ERBSNKBV2009::m_objERBSNKBasiswert, &ERBSNKBasiswert::m_bBasiswertregelung>},
    FruehereMarkeVon<ERBErben, &ERBErben::m_P13abOptionsverschonung>("ERBErben::m_P13abOptionsverschonung"),
    FruehereMarkeVon<ERBErben, &ERBErben::m_P13cAbschmelzung>("ERBErben::m_P13cAbschmelzung"),
    FruehereMarkeVon<ERBErben, &ERBErben::m_P13abStundung>("ERBErben::m_P13abStundung"),
    FruehereMarkeVon<ERBErben, &ERBErben::m_P13abSchwellenwert>("ERBErben::m_P13abSchwellenwert"),
    FruehereMarkeVon<SchenkPerson, &SchenkPerson::m_P13abOptionsverschonung>("SchenkPerson::m_P13abOptionsverschonung"),
    FruehereMarkeVon<SchenkPerson, &SchenkPerson::m_P13cAbschmelzung>("SchenkPerson::m_P13cAbschmelzung"),
    FruehereMarkeVon<SchenkPerson, &SchenkPerson::m_P13abSchwellenwert>("SchenkPerson::m_P13abSchwellenwert"),
    FruehereMarkeVon<ERBSNKAuslBV, &ERBSNKAuslBV::m_P13abOptionsverschonung>("ERBSNKAuslBV::m_P13abOptionsverschonung"),
    FruehereMarkeVon<ERBSNKAuslLaFo, &ERBSNKAuslLaFo::m_P13abOptionsverschonung>("ERBSNKAuslLaFo::m_P13abOptionsverschonung"),
    FruehereMarkeVon<ERBSNKBBW2, &ERBSNKBBW2::m_bGVVermietet>("ERBSNKBBW2::m_bGVVermietet"),
    FruehereMarkeVon<ERBSNKBBW2, &ERBSNKBBW2::m_bGVFamilienheim>("ERBSNKBBW2::m_bGVFamilienheim"),
    FruehereMarkeVon<ERBSNKBBW2, &ERBSNKBBW2::m_bCheckVergleichswertGebaeudeOnly>("ERBSNKBBW2::m_bCheckVergleichswertGebaeudeOnly"),
    FruehereMarkeVon<ERBSNKGebaeude, &ERBSNKGebaeude::m_Abbruchverpflichtung>("ERBSNKGebaeude::m_Abbruchverpflichtung"),
    FruehereMarkeVon<ERBSNKGebaeudeSonderfall, &ERBSNKGebaeudeSonderfall::m_bEigennutzung>("ERBSNKGebaeudeSonderfall::m_bEigennutzung"),
    FruehereMarkeVon<ERBSNKSt18, &ERBSNKSt18::m_bAnteilEinflussGf>("ERBSNKSt18::m_bAnteilEinflussGf"),
    FruehereMarkeVon<ERBSNKSt18, &ERBSNKSt18::m_bHolding>("ERBSNKSt18::m_bHolding"),
};

// 1 the ticked box; 0 cleared; 16 the "nein" of a pair; 2, 17, 256 and 0xFFFF words no box
// writes; 0x10001 a word beyond 16 bits whose low half is 1 (only a 32-bit member holds it).
const int kMarkWorte[] = {0, 1, 2, 16, 17, 256, 0xFFFF, 0x10001};

KV_TEST_P(StoredMarks, TickedByOneAloneAsTheBoxShowsIt) {
    const auto& [marke, wort] = GetParam();
    const int gespeichert = marke.breit ? wort : wort & 0xFFFF;  // a 16-bit member holds its low half
    const MarkGelesen g = marke.lauf(*this, wort);
    EXPECT_EQ(g.wort, gespeichert) << marke.name;
    // The box is ticked when the word is 1 (the form's rule, ExchangeMark): so is the reading.
    const Antwort box = gespeichert == 1 ? Antwort::Ja : Antwort::Nein;
    EXPECT_EQ(g.lesart, box) << marke.name << " word " << wort;
    EXPECT_EQ(g.tuer, box) << marke.name << " word " << wort;
}

KV_INSTANTIATE_TEST_SUITE_P(AlleMarken, StoredMarks, ::testing::Combine(::testing::ValuesIn(kMarken), ::testing::ValuesIn(kMarkWorte)),
                            [](const auto& i) {
                                std::string n = std::get<0>(i.param).name;
                                for (char& c : n)
                                    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                                return n + "_" + std::to_string(std::get<1>(i.param));
                            });

// The radio groups stored in one word: each value the form writes is read as that value; any
// other word (a 16, a 2, a damaged word) names none, in the record and after the round trip.
struct WahlWort {
    int wort;
    bool letzterTod, ersterTod;  // m_bBezugsende
    bool summe, raten;           // m_bTilgungsart
};
const WahlWort kWahlWorteEinesWorts[] = {
    {0, false, true, false, true},    {1, true, false, true, false},    {2, false, false, false, false},
    {16, false, false, false, false}, {17, false, false, false, false}, {0xFFFF, false, false, false, false},
};

class StoredChoices : public TempDbTest, public ::testing::WithParamInterface<WahlWort> {};

KV_TEST_P(StoredChoices, NamedValuesOnlyAndAnyOtherWordNamesNone) {
    const WahlWort& c = GetParam();
    using gespeichert::Bezugsende;
    using gespeichert::Tilgungsart;
    StFormularDimension* bezugObj = nullptr;
    StFormularDimension* kapObj = nullptr;
    {
        ERBSNKWkBezuege b(&m_Db);
        kvtest::Setze(b.m_bBezugsende, c.wort);
        EXPECT_EQ(b.StoreMap(1, 0), 0);
        m_Db.SetRoot("bezug", b.GetObject());
        ERBSNKKapFord k(&m_Db);
        kvtest::Setze(k.m_bTilgungsart, c.wort);
        EXPECT_EQ(k.StoreMap(1, 0), 0);
        m_Db.SetRoot("kap", k.GetObject());
    }
    Save();
    Reopen();
    bezugObj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("bezug"));
    kapObj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("kap"));
    ASSERT_NE(bezugObj, nullptr);
    ASSERT_NE(kapObj, nullptr);
    ERBSNKWkBezuege b(bezugObj, 1);
    ERBSNKKapFord k(kapObj, 1);
    EXPECT_EQ(kvtest::Wort(b.m_bBezugsende), c.wort);
    EXPECT_EQ(kvtest::Wort(k.m_bTilgungsart), c.wort);
    EXPECT_EQ(wahl::Ist(b.m_bBezugsende, Bezugsende::LetzterTod), c.letzterTod);
    EXPECT_EQ(wahl::Ist(b.m_bBezugsende, Bezugsende::ErsterTod), c.ersterTod);
    EXPECT_EQ(wahl::Lies(b.m_bBezugsende).has_value(), c.letzterTod || c.ersterTod);
    EXPECT_EQ(wahl::Ist(k.m_bTilgungsart, Tilgungsart::InEinerSumme), c.summe);
    EXPECT_EQ(wahl::Ist(k.m_bTilgungsart, Tilgungsart::InRaten), c.raten);
    EXPECT_EQ(wahl::Lies(k.m_bTilgungsart).has_value(), c.summe || c.raten);
}

KV_INSTANTIATE_TEST_SUITE_P(Worte, StoredChoices, kvtest::ValuesIn(kWahlWorteEinesWorts),
                            [](const auto& i) { return "Wort" + std::to_string(i.param.wort); });

// A claim whose repayment word names neither way is named as damaged and its value provisional,
// never valued as repaid in one sum or by instalments; the same claim repaid in one sum names
// nothing.
TEST(StoredChoiceValuation, DamagedRepaymentWordIsNamedNotGuessed) {
    ERBSNKKapFord k;
    k.m_Nennbetrag = 10000;
    k.m_Zinssatz = 0;
    k.m_Faelligkeit = PtDate(2030, 6, 30);
    kvtest::Setze(k.m_bTilgungsart, 2);
    k.PruefeFehlwert(PtDate(2020, 6, 30));
    EXPECT_TRUE(k.m_bAngabeFehlt);
    EXPECT_NE(k.m_TabellenHinweis.find("Tilgungsart (gespeicherter Wert 2 ist beschädigt"), std::string::npos) << k.m_TabellenHinweis;
    kvtest::Setze(k.m_bTilgungsart, 1);
    k.PruefeFehlwert(PtDate(2020, 6, 30));
    EXPECT_FALSE(k.m_bAngabeFehlt) << k.m_TabellenHinweis;
}

}  // namespace
