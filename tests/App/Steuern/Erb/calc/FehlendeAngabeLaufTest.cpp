// An entry the law needs left open, named by the valuation of an annex before the walk over the
// acquirers or by an acquirer's own stages, through the computation here and through the
// calculation job on the same stored file: named before the walk, every acquirer's tax line says
// "vorläufig", not only the head of the sheet; named within an acquirer's stages, his line says
// so. The amounts are those of the open entry read as the computation reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

#include "CalcTestSupport.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKLaFoGebaeude.h"
#include "GespeichertesWort.h"
#include "Programmlauf.h"
#include "Tabellentest.h"

// A named namespace: the unity build joins this file with others that have cases of their own.
namespace fehlende_angabe_lauf {

class FehlendeAngabeLauf;

struct AngabeFall {
    const char* name;
    std::function<void(FehlendeAngabeLauf&)> aufbau;
    const char* hinweis;               // a part of the missing entry's hint
    std::vector<std::string> steuern;  // each acquirer's tax line, label and amount, in his order
};

class FehlendeAngabeLauf : public CalcTest, public ::testing::WithParamInterface<AngabeFall> {
public:
    using CalcTest::Alt;
    using CalcTest::Bank;
    using CalcTest::Datum;
    using CalcTest::Erbe;
    using CalcTest::St1;
    template <class R, class Set>
    R* Neu(Set& set) {
        MapBase* m = nullptr;
        EXPECT_EQ(set.CreateNewMap(m, true, false), 0);
        return static_cast<R*>(m);
    }
};

const char* const kVorlaeufig = "Zu entrichtende Erbschaftsteuer (vorläufig) | ";
const char* const kEndgueltig = "Zu entrichtende Erbschaftsteuer | ";

std::string Zeile(const char* label, const char* betrag) { return std::string(label) + betrag; }

// Death on 30.06.2012; the children Anna and Ben (class I, allowance 400.000 each, § 16 Abs. 1
// Nr. 2 ErbStG) inherit 1/2 each a 2009-law farm without farm part whose operator dwellings are
// the whole of a linked plot valued by hand at 1.000.000; its close spatial connection with the
// farm (§ 167 Abs. 2 and 3 BewG) is open, so the part is valued as not connected (no 15 % off):
//   500.000 − 5.150 (half of 10.300, § 10 Abs. 5 Nr. 3 ErbStG) − 400.000 = 94.850, rounded down
//   to 94.800 (§ 10 Abs. 1 Satz 6) at 11 % (§ 19 Abs. 1, class I up to 300.000) = 10.428
//   (§ 19 Abs. 3: 75.000 × 7 % = 5.250 + 19.800 / 2 = 15.150, higher).
void Hof2009VerbindungOffen(FehlendeAngabeLauf& t) {
    t.Datum(2012, 6, 30);
    t.Erbe("Kind", "Anna", 1, 2, 1);
    t.Erbe("Kind", "Ben", 1, 2, 1);
    auto* hof = t.Neu<ERBSNKBBW202009>(t.Alt().m_objSetERBSNKBBW202009);
    hof->m_Ort = "Hofstadt";
    hof->m_Strasse = "Feldweg";
    hof->m_ArtDesBetriebs.SetzeGespeichertesWort(0);  // no farm part: the dwellings alone
    hof->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(t.Alt(), "Hof Feldweg", 0));
    auto* p = t.Neu<ERBSNKBBW2>(t.Alt().m_objSetERBBBW2);
    p->m_Ort = "Hofstadt";
    p->m_Strasse = "Feldweg";
    p->m_Hausnummer = "3";
    p->m_bIsLinkedToERBSNKSt12 = 1;
    p->m_GrundstueckswertManuell = 1000000;
    p->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(t.Alt(), "Wohnhaus Feldweg", 1000000));
    ERBSNKLaFoGebaeude& g = p->m_objERBSNKLaFoGebaeude;
    g.m_nAntwortStand = antwort::kStandNullIstOffen;
    g.m_AnteilZaehler[0] = g.m_AnteilNenner[0] = 1;
    kvtest::Setze(g.m_RaeumlicheVerbindung[0], 0);
    ASSERT_EQ(hof->m_objSetERBSNKBBW2.Append(p), 0);
}

// Death on 05.05.2005; the children Anna and Ben (class I, allowance 205.000 each, § 16 Abs. 1
// Nr. 2 ErbStG a.F.) inherit 1/2 each a bank balance of 800.000 and an older-law farm whose
// question whether it is let is open (it has no uses, so it adds nothing):
//   400.000 − 5.150 (half of 10.300) − 205.000 = 189.850, rounded down to 189.800 at 11 %
//   (§ 19 Abs. 1 a.F., class I up to 256.000) = 20.878 (§ 19 Abs. 3: 52.000 × 7 % = 3.640 +
//   137.800 / 2 = 68.900, higher).
void HofAltVerpachtetOffen(FehlendeAngabeLauf& t) {
    t.Datum(2005, 5, 5);
    t.Erbe("Kind", "Anna", 1, 2, 1);
    t.Erbe("Kind", "Ben", 1, 2, 1);
    t.Bank("Girokonto", 800000);
    auto* f = t.Neu<ERBSNKBBW20>(t.Alt().m_objSetERBBBW20);
    f->m_Ort = "Altdorf";
    f->m_Strasse = "Auweg";
    for (auto* frage : {&f->m_Einzelertragswert, &f->m_GewerbTierhaltung, &f->m_GebaeudeAndereZwecke}) frage->SetzeNein();
    f->m_Verpachtet.SetzeOffen();
    f->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(t.Alt(), "Hof Auweg", 0));
}

// Death on 01.03.2025; the brothers Carl and Ben (class II, allowance 20.000, § 16 Abs. 1 Nr. 5
// ErbStG) inherit 1/2 each a house of 500.000 let for housing in full; Carl's row of the let-land
// annex leaves the division of the estate (§ 13d Abs. 2 ErbStG) open, a check at his own head:
//   250.000 − 10 % (§ 13d Abs. 1) = 225.000 − 7.500 (half of 15.000, § 10 Abs. 5 Nr. 3 ErbStG
//   from 2025) − 20.000 = 197.500 at 20 % (§ 19 Abs. 1, class II up to 300.000) = 39.500
//   (§ 19 Abs. 3: 75.000 × 15 % = 11.250 + 122.500 / 2 = 72.500, higher); Ben's own row is
//   not there, so his result rests on nothing open.
void TeilungOffenBeimErwerber(FehlendeAngabeLauf& t) {
    t.Datum(2025, 3, 1);
    t.Erbe("Bruder", "Carl", 1, 2, 5);
    t.Erbe("Bruder", "Ben", 1, 2, 5);
    auto* haus = t.Neu<ERBSNKBBW2>(t.Alt().m_objSetERBBBW2);
    haus->m_PLZ = "04109";
    haus->m_Ort = "Leipzig";
    haus->m_Strasse = "Ringstraße";
    haus->m_Hausnummer = "7";
    haus->m_GrundstueckswertManuell = 500000;
    haus->m_bGVVermietet.SetzeJa();
    haus->m_P13cWohnFlaeche = 400;
    haus->m_WohnflaecheVermietet = 400;
    haus->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(t.Alt(), "Grundvermögen", 500000));
    quemcalc::VerteileAlle(t.Alt());
    auto* e = t.Neu<ERBSNKErwerber>(haus->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber);
    e->m_Name = "Bruder";
    e->m_Vorname = "Carl";
    e->m_nAntwortStand = antwort::kStandNullIstOffen;
    kvtest::Setze(e->m_P13cErbanteil, 0);
}

// Death on 30.06.2009 (the 2009 law); the child Anna (class I, allowance 400.000, § 16 Abs. 1
// Nr. 2 ErbStG) inherits alone a sole business of 1.000.000 and an account of 600.000; the
// relief annex's questions as `wie` sets them:
//   relief whole: 85 % = 850.000 (§ 13a Abs. 1), rest 150.000, deduction amount 150.000 (§ 13a
//     Abs. 2): business 0; 600.000 − 10.300 (§ 10 Abs. 5 Nr. 3) − 400.000 = 189.700 at 11 %
//     (§ 19 Abs. 1, class I up to 300.000) = 20.867 (§ 19 Abs. 3 at 75.000: 5.250 + 57.350 =
//     62.600, higher).
//   sold on 01.07.2012, all of it (§ 13a Abs. 5: two years of five remain): the relief cut by
//     2/5 to 510.000, the deduction amount lost: 490.000 + 600.000 − 10.300 − 400.000 = 679.700
//     at 19 % (class I up to 6.000.000) = 129.143 (§ 19 Abs. 3 at 600.000: 90.000 + 79.700 / 2 =
//     129.850, higher).
void Betrieb2009(FehlendeAngabeLauf& t, const std::function<void(ERBErben&)>& wie) {
    t.Datum(2009, 6, 30);
    ERBErben* e = OhneVerkaufUndAbzug(t.Erbe("Kind", "Anna", 1, 1, 1));
    wie(*e);
    t.St1().m_bManuellBVInlandWert = 1;
    quemcalc::NeuesSt1Item(t.Alt(), t.St1().m_odBVInland, "Betriebsvermögen", 1000000);
    t.Bank("Girokonto", 600000);
}
// Sold on 01.07.2012, all of it.
void Verkauft(ERBErben& e) {
    e.m_P13abVeraeussert.SetzeJa();
    e.m_P13abVeraeussertDatum = PtDate(2012, 7, 1);
    e.m_P13abVeraeussertAnteil = 100;
}

const AngabeFall kAngabeFaelle[] = {
    // before the walk: the valuation of the annexes
    {"Hof2009VerbindungOffen",
     Hof2009VerbindungOffen,
     "Enger räumlicher Zusammenhang mit dem Betrieb",
     {Zeile(kVorlaeufig, "10.428"), Zeile(kVorlaeufig, "10.428")}},
    {"HofAltVerpachtetOffen",
     HofAltVerpachtetOffen,
     "Betrieb verpachtet in der Anlage Land- und Forstwirtschaft",
     {Zeile(kVorlaeufig, "20.878"), Zeile(kVorlaeufig, "20.878")}},
    // within the walk: the relief check at an acquirer's head marks his line alone
    {"TeilungOffenBeimErwerber",
     TeilungOffenBeimErwerber,
     "Teilung des Nachlasses (§ 13d Abs. 2 ErbStG)",
     {Zeile(kVorlaeufig, "39.500"), Zeile(kEndgueltig, "39.500")}},
    // within the walk: the questions of the business relief (§ 13a Abs. 2 and 5 ErbStG 2009)
    {"VerkaufOffen",
     [](FehlendeAngabeLauf& t) { Betrieb2009(t, [](ERBErben& e) { e.m_P13abVeraeussert.SetzeOffen(); }); },
     "Veräußerung begünstigten Vermögens innerhalb der Behaltensfrist",
     {Zeile(kVorlaeufig, "20.867")}},
    {"ReinvestitionOffen",
     [](FehlendeAngabeLauf& t) {
         Betrieb2009(t, [](ERBErben& e) {
             Verkauft(e);
             e.m_P13abVeraeussertReinvest.SetzeOffen();
         });
     },
     "Veräußerungserlös reinvestiert (§ 13a Abs. 5 Sätze 3, 4 ErbStG)",
     {Zeile(kVorlaeufig, "129.143")}},
    // the part sold not typed: the whole counts as sold
    {"VerkaufterAnteilOffen",
     [](FehlendeAngabeLauf& t) {
         Betrieb2009(t, [](ERBErben& e) {
             Verkauft(e);
             e.m_P13abVeraeussertAnteil = 0;
             e.m_P13abVeraeussertReinvest.SetzeNein();
         });
     },
     "veräußerter Anteil des begünstigten Vermögens (%)",
     {Zeile(kVorlaeufig, "129.143")}},
};

// The tax lines of the sheet (or of the job's text, `trenner` between label and amount), in order.
std::vector<std::string> Steuerzeilen(const std::vector<std::string>& zeilen) {
    std::vector<std::string> out;
    for (const std::string& z : zeilen)
        if (z.rfind("Zu entrichtende Erbschaftsteuer", 0) == 0) out.push_back(z);
    return out;
}

KV_TEST_P(FehlendeAngabeLauf, EveryResultOnTheMissingEntrySaysProvisionalHereAndInTheJob) {
    const AngabeFall& f = GetParam();
    f.aufbau(*this);
    if (HasFatalFailure()) return;
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    for (const auto& z : Hinweise()) blatt += z + "\n";
    EXPECT_EQ(Steuerzeilen(Blatt()), f.steuern) << blatt;
    EXPECT_TRUE(Doc().IstVorlaeufig()) << blatt;
    EXPECT_TRUE(HatZeile("Vorläufige Berechnung")) << blatt;
    EXPECT_TRUE(HatHinweis(std::string("Fehlende Angabe: ")) && HatHinweis(f.hinweis)) << blatt;

#ifdef KVJOB_PROGRAM
    // The same file through the job, with the same reading.
    quemcalc::SetzeBestattungskosten(Alt(), St1().m_Bestattungskosten);
    quemcalc::VerteileAlle(Alt());
    Alt().StoreMap(1, 0);
    m_Db.SetRoot("alternative", Alt().GetObject());
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    m_Doc.reset();
    m_Umgebung.reset();
    GetGlobalStoreList()->Clear();
    m_Alt.reset();
    m_Db.Close();
    const std::string daten = m_Dir + "/daten";
    std::filesystem::create_directories(daten);
    const std::string datei = m_Dir + "/ausgabe.txt";
    kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, {"--ausgabe", datei, m_Path}, daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    // One line per hint: the job wraps long ones.
    std::string text = kvtest::EineZeile(kvtest::LiesDatei(datei));
    // The job's lines in order, label and amount one space apart.
    std::vector<std::string> erwartet, gefunden;
    for (std::string z : f.steuern) erwartet.push_back(z.replace(z.find(" | "), 3, " "));
    for (size_t i = text.find("Zu entrichtende Erbschaftsteuer"); i != std::string::npos;
         i = text.find("Zu entrichtende Erbschaftsteuer", i + 1)) {
        const size_t betrag = text.find_first_of("0123456789", i);
        const size_t ende = text.find_first_not_of("0123456789.", betrag);
        gefunden.push_back(text.substr(i, (ende == std::string::npos ? text.size() : ende) - i));
    }
    EXPECT_EQ(gefunden, erwartet) << text;
    EXPECT_NE(text.find("Vorläufige Berechnung"), std::string::npos) << text;
    EXPECT_NE(text.find(f.hinweis), std::string::npos) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
#endif
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, FehlendeAngabeLauf, kvtest::ValuesIn(kAngabeFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace fehlende_angabe_lauf
