// Which row of a plot's separate determination belongs to which heir: two children of one name,
// told apart by their birthdays, each take their own row for the family home (§ 13 Abs. 1
// Nr. 4c ErbStG), not the first row of that name.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

class FamilienheimZuordnung : public CalcTest {};

// Death 01.03.2021; two children "Kind, Anna" of 1/2 each, born 1980 and 1990; a house of
// 400.000 with 180 m² living area. The determination lists the younger Anna first (she did not
// apply and lives elsewhere), then the older one, who applied and uses all 180 m².
// Working: each share 400.000 / 2 = 200.000; the older Anna's share is exempt in full
// (180 m² ≤ 200 m², § 13 Abs. 1 Nr. 4c ErbStG): one exemption line of -200.000, none for the
// younger. Matched by name alone both take the first row, and nobody's home is exempt.
TEST_F(FamilienheimZuordnung, EachHeirTakesTheRowWithHerBirthday) {
    Datum(2021, 3, 1);
    ERBErben* aelter = Erbe("Kind", "Anna", 1, 2, 1);
    ERBErben* juenger = Erbe("Kind", "Anna", 1, 2, 1);
    aelter->m_Geburtstag = PtDate(1980, 4, 1);
    juenger->m_Geburtstag = PtDate(1990, 7, 1);
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
    auto* haus = static_cast<ERBSNKBBW2*>(m);
    haus->m_GrundstueckswertManuell = 400000;
    haus->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Haus", 400000));
    kvtest::Setze(haus->m_bGVFamilienheim, 1);
    kvtest::Setze(haus->m_SelbstGenutzt, 1);
    haus->m_P13cWohnFlaeche = 180;
    const struct {
        PtDate geburtstag;
        int beantragt;
        double genutzt;
    } zeilen[] = {{PtDate(1990, 7, 1), 0, 0}, {PtDate(1980, 4, 1), 1, 180}};
    for (const auto& z : zeilen) {
        m = nullptr;
        ASSERT_EQ(haus->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.CreateNewMap(m, true, false), 0);
        auto* e = static_cast<ERBSNKErwerber*>(m);
        e->m_Name = "Kind";
        e->m_Vorname = "Anna";
        e->m_Geburtstag = z.geburtstag;
        kvtest::Setze(e->m_P13_1_Beantragt, static_cast<short>(z.beantragt));
        e->m_P13_1_WohnflaecheJetztSelbstGenutzt = z.genutzt;
    }
    Rechne();
    std::vector<std::string> befreiungen;
    for (const std::string& r : Blatt())
        if (r.rfind("Steuerbefreiung für Familienheim | ", 0) == 0) befreiungen.push_back(r.substr(r.rfind(" | ") + 3));
    EXPECT_EQ(befreiungen, (std::vector<std::string>{"-200.000"}));
}

}  // namespace

namespace {

// The application of the family home is answered only in the acquirer's row of the annex: a row
// that holds nothing yet (made when the acquirer or the plot was entered) leaves it open.
// Death 01.03.2021; the spouse inherits a house of 300.000 (120 m², used by the deceased) alone.
// Working: exempt in full when applied and all 120 m² are used by her now (§ 13 Abs. 1 Nr. 4b
// ErbStG): "Steuerbefreiung für Familienheim -300.000"; else no exemption line.
enum class Zeile { Keine, Leer, Beantragt, OhneAntragAusgefuellt };
struct AntragFall {
    bool familienheim;
    Zeile zeile;
    bool hinweisAnlage;  // the hint naming the missing annex
    bool hinweisAntrag;  // the hint naming the open application
    bool befreit;        // the exemption line of -300.000
    bool vorlaeufig;
};
const AntragFall kAntragFaelle[] = {
    {false, Zeile::Keine, false, false, false, false},
    {false, Zeile::Leer, false, false, false, false},
    {true, Zeile::Keine, true, false, false, true},
    {true, Zeile::Leer, false, true, false, true},
    {true, Zeile::Beantragt, false, false, true, false},
    // Filled in without the application: the adviser's choice, no exemption and no hint.
    {true, Zeile::OhneAntragAusgefuellt, false, false, false, false},
};

class FamilienheimAntrag : public CalcTest, public ::testing::WithParamInterface<AntragFall> {};

KV_TEST_P(FamilienheimAntrag, AnEmptyRowLeavesTheApplicationOpen) {
    const AntragFall& f = GetParam();
    Datum(2021, 3, 1);
    Erbe("Witwe", "Erna", 1, 1, 0);
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
    auto* haus = static_cast<ERBSNKBBW2*>(m);
    haus->m_GrundstueckswertManuell = 300000;
    haus->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Haus", 300000));
    kvtest::Setze(haus->m_bGVFamilienheim, f.familienheim ? 1 : 0);
    kvtest::Setze(haus->m_SelbstGenutzt, 1);
    haus->m_P13cWohnFlaeche = 120;
    if (f.zeile != Zeile::Keine) {
        m = nullptr;
        ASSERT_EQ(haus->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.CreateNewMap(m, true, false), 0);
        auto* e = static_cast<ERBSNKErwerber*>(m);
        e->m_Name = "Witwe";
        e->m_Vorname = "Erna";
        e->m_AnteilZaehler = 1;
        e->m_AnteilNenner = 1;
        if (f.zeile == Zeile::Beantragt) {
            kvtest::Setze(e->m_P13_1_Beantragt, 1);
            e->m_P13_1_WohnflaecheJetztSelbstGenutzt = 120;
        }
        if (f.zeile == Zeile::OhneAntragAusgefuellt) e->m_P13_1_SelbstNutzung = "wohnt im Pflegeheim";
    }
    Rechne();
    EXPECT_EQ(HatHinweis("Anlage Familienheim (§ 13 Abs. 1 Nr. 4b, 4c ErbStG) des Erwerbers Witwe, Erna"), f.hinweisAnlage);
    EXPECT_EQ(HatHinweis("Antrag auf Steuerbefreiung des Familienheims (§ 13 Abs. 1 Nr. 4b, 4c ErbStG) des Erwerbers Witwe, Erna"),
              f.hinweisAntrag);
    EXPECT_EQ(HatZeile("Steuerbefreiung für Familienheim | "), f.befreit);
    if (f.befreit) EXPECT_EQ(Betrag("Steuerbefreiung für Familienheim"), "-300.000");
    EXPECT_EQ(Doc().IstVorlaeufig(), f.vorlaeufig);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, FamilienheimAntrag, kvtest::ValuesIn(kAntragFaelle));

}  // namespace

namespace {

// Whether the deceased used the home as his own dwelling, as the new family-home annex leaves it
// (no answer) and as the user answers it. Death 15.05.2025; the widow inherits alone a family
// home of 400.000 (150 m², all of it used by her now, the exemption applied for) and an account
// of 1.322.200. Working (§ 10 Abs. 5 Nr. 3, § 16 Abs. 1 Nr. 1, § 17 Abs. 1, § 19 Abs. 1 ErbStG):
//   "ja": the home exempt in full (§ 13 Abs. 1 Nr. 4b ErbStG): 1.722.200 − 400.000 − 15.000
//     − 500.000 − 256.000 = 551.200, class I at 15 % = 82.680.
//   "nein": no exemption: 1.722.200 − 15.000 − 756.000 = 951.200 at 19 % = 180.728 (the
//     hardship limit at 600.000, 90.000 + 351.200 / 2 = 265.600, is higher).
//   no answer: computed as without the exemption, the open question named and the result
//     provisional, never a silent "nein".
enum class Selbst { Offen, Ja, Nein };
struct SelbstFall {
    const char* name;
    Selbst antwort;
    const char* steuerpflichtig;
    const char* steuer;
    bool befreit, hinweis;
};
const SelbstFall kSelbstFaelle[] = {
    {"OhneAntwort", Selbst::Offen, "951.200", "180.728", false, true},
    {"Ja", Selbst::Ja, "551.200", "82.680", true, false},
    {"Nein", Selbst::Nein, "951.200", "180.728", false, false},
};

class FamilienheimSelbstnutzung : public CalcTest, public ::testing::WithParamInterface<SelbstFall> {};

KV_TEST_P(FamilienheimSelbstnutzung, AnOpenQuestionIsNamedAndNeverANein) {
    const SelbstFall& f = GetParam();
    Datum(2025, 5, 15);
    Erbe("Witwe", "Erna", 1, 1, 0);
    Bank("Girokonto", 1322200);
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
    auto* haus = static_cast<ERBSNKBBW2*>(m);
    // A plot made now: its answers are open until given.
    EXPECT_EQ(antwort::Lies<&ERBSNKBBW2::m_SelbstGenutzt>(*haus), antwort::Antwort::Offen);
    haus->m_GrundstueckswertManuell = 400000;
    haus->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Haus", 400000));
    kvtest::Setze(haus->m_bGVFamilienheim, 1);
    haus->m_P13cWohnFlaeche = 150;
    if (f.antwort == Selbst::Ja) haus->m_SelbstGenutzt.SetzeJa();
    if (f.antwort == Selbst::Nein) haus->m_SelbstGenutzt.SetzeNein();
    m = nullptr;
    ASSERT_EQ(haus->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.CreateNewMap(m, true, false), 0);
    auto* e = static_cast<ERBSNKErwerber*>(m);
    e->m_Name = "Witwe";
    e->m_Vorname = "Erna";
    e->m_AnteilZaehler = 1;
    e->m_AnteilNenner = 1;
    kvtest::Setze(e->m_P13_1_Beantragt, 1);
    e->m_P13_1_WohnflaecheJetztSelbstGenutzt = 150;
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    for (const auto& z : Hinweise()) blatt += z + "\n";
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), f.steuerpflichtig) << blatt;
    // The open question leaves the acquirer's own tax line provisional too.
    EXPECT_EQ(Betrag(f.hinweis ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer"), f.steuer) << blatt;
    EXPECT_EQ(HatZeile("Vorläufige Berechnung"), f.hinweis) << blatt;
    EXPECT_EQ(HatZeile("Steuerbefreiung für Familienheim | "), f.befreit) << blatt;
    if (f.befreit) EXPECT_EQ(Betrag("Steuerbefreiung für Familienheim"), "-400.000") << blatt;
    EXPECT_EQ(HatHinweis("Selbstnutzung durch den Erblasser (§ 13 Abs. 1 Nr. 4b, 4c ErbStG) in der Anlage Familienheim"), f.hinweis)
        << blatt;
    EXPECT_EQ(Doc().IstVorlaeufig(), f.hinweis) << blatt;
}

KV_INSTANTIATE_TEST_SUITE_P(Antworten, FamilienheimSelbstnutzung, kvtest::ValuesIn(kSelbstFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
