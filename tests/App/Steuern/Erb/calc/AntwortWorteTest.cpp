// Every yes/no answer of the acquirer that the inheritance computation reads, with each word a
// form or an older file can store there: 0 (not answered), 1 ("ja"), 16 ("nein") and 17 (both
// boxes of a pair ticked). "nein" and no answer give what the form shows for no answer (not sold,
// not claimed before, allowance not assigned), "ja" the effect the law gives it; 17 answers
// nothing. Each tax is worked by hand from the law in the case's comment.
#include <gtest/gtest.h>

#include <functional>

#include "../../AntwortWorte.h"
#include "CalcTestSupport.h"
#include "ERBAnteil.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW20b.h"
#include "ERBSNKErbbaurecht.h"
#include "ERBSNKRaum.h"
#include "ERBVorschenk.h"
#include "GespeichertesWort.h"

namespace {

class Nachlass;

struct WortFall {
    const char* name;
    benvar::JaNein::Paar16 ERBErben::*glied;  // the answer under test
    std::function<void(ERBErben&)> angaben;   // the entries that belong with its "ja"
    std::function<void(Nachlass&)> aufbau;    // the date and the estate
    const char* steuerNein;                   // the tax for 0, 16 and 17
    const char* steuerJa;                     // the tax for 1
    const char* hinweisJa;                    // a hint the sheet shows with "ja" only
    friend void PrintTo(const WortFall& f, std::ostream* os) { *os << f.name; }
};

// What a case builds its estate with.
class Nachlass : public CalcTest {
public:
    void Stichtag(int y, int m, int d) { Datum(y, m, d); }
    void Betrieb(double wert) {
        St1().m_bManuellBVInlandWert = 1;
        quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", wert);
    }
    void Konto(double wert) { Bank("Girokonto", wert); }
    // A holding of more than a quarter in a corporation: favoured under the law before 2009.
    void Beteiligung(double wert) { quemcalc::NeueZeile(Alt(), Alt().m_objSetERBAktien, "Beteiligung Muster GmbH", wert, 50); }
};

const WortFall kAntwortFaelle[] = {
    // Sale within the holding period (§ 13a Abs. 5 ErbStG 2009), death 30.06.2009, sold after
    // three full years (01.07.2012), all of it. Child sole heir, business 1.000.000, bank 600.000;
    // funeral lump sum 10.300 (§ 10 Abs. 5 Nr. 3), allowance 400.000 (§ 16 Abs. 1 Nr. 2).
    //   not sold: relief 85 % = 850.000; rest 150.000, deduction amount 150.000 (§ 13a Abs. 2):
    //     business 0; 600.000 − 10.300 − 400.000 = 189.700 at 11 % = 20.867 (hardship limit of
    //     § 19 Abs. 3 at 75.000: 5.250 + 57.350 = 62.600, higher).
    //   sold: the relief cut by 2/5 (two years of five remain) to 510.000, the deduction amount
    //     lost: 490.000 + 600.000 − 10.300 − 400.000 = 679.700 at 19 % = 129.143; hardship limit
    //     at 600.000: 90.000 + 79.700 / 2 = 129.850, higher: 129.143.
    {"Veraeussert", &ERBErben::m_P13abVeraeussert,
     [](ERBErben& e) {
         e.m_P13abVeraeussertDatum = PtDate(2012, 7, 1);
         e.m_P13abVeraeussertAnteil = 100;
     },
     [](Nachlass& n) {
         n.Stichtag(2009, 6, 30);
         n.Betrieb(1000000);
         n.Konto(600000);
     },
     "20.867", "129.143", "innerhalb der Behaltensfrist (fünf Jahren)"},
    // The deduction amount claimed within ten years before (§ 13a Abs. 2 Satz 3 ErbStG 2009): the
    // same estate, nothing sold.
    //   not claimed: 20.867 as above.
    //   claimed: the rest of 150.000 stays taxable: 150.000 + 600.000 − 10.300 − 400.000 =
    //     339.700 at 15 % = 50.955; hardship limit at 300.000: 33.000 + 19.850 = 52.850, higher.
    {"AbzugsbetragInAnspruchGenommen", &ERBErben::m_P13abAbzugsbetrag, [](ERBErben& e) { e.m_P13abAbzugsbetragDatum = PtDate(2005, 3, 1); },
     [](Nachlass& n) {
         n.Stichtag(2009, 6, 30);
         n.Betrieb(1000000);
         n.Konto(600000);
     },
     "20.867", "50.955", "nur einmal innerhalb von 10 Jahren"},
    // The allowance of § 13a ErbStG a.F. claimed before (§ 13a Abs. 1 Satz 2 a.F.), death
    // 30.06.2005: child sole heir, a holding of 50 % in a corporation worth 2.000.000, funeral lump sum 10.300, allowance 205.000
    // (§ 16 Abs. 1 Nr. 2 a.F.); class I: 19 % from 512.000 to 5.113.000.
    //   not claimed: allowance 225.000, valuation deduction 35 % of 1.775.000 = 621.250; holding
    //     1.153.750 − 10.300 − 205.000 = 938.450, rounded down to 938.400 at 19 % = 178.296
    //     (hardship limit at 512.000: 76.800 + 213.200 = 290.000, higher).
    //   claimed: no allowance, 35 % of 2.000.000 = 700.000; 1.300.000 − 10.300 − 205.000 =
    //     1.084.700 at 19 % = 206.093.
    {"FreibetragP13aVerbraucht", &ERBErben::m_bP13Freibetrag, [](ERBErben&) {},
     [](Nachlass& n) {
         n.Stichtag(2005, 6, 30);
         n.Beteiligung(2000000);
     },
     "178.296", "206.093", nullptr},
    // The allowance assigned by the deceased (§ 13a Abs. 1 Satz 1 Nr. 1 a.F.): 100.000 assigned
    // to the sole heir, the same estate. What the deceased did not assign goes to the acquirers of
    // favoured assets, here the same heir: the whole 225.000 either way, 178.296 as above; the
    // assignment shows as its hint with "ja" only.
    {"FreibetragZugeordnet", &ERBErben::m_bFreibetrag, [](ERBErben& e) { e.m_FreibetragZugerechnet = 100000; },
     [](Nachlass& n) {
         n.Stichtag(2005, 6, 30);
         n.Beteiligung(2000000);
     },
     "178.296", "178.296", "Vom Erblasser zugeordneter Freibetrag nach § 13 a ErbStG: 100.000"},
};

class AntwortWortTest : public Nachlass, public ::testing::WithParamInterface<std::tuple<WortFall, int>> {};

TEST_P(AntwortWortTest, TaxOnTheSheet) {
    const auto& [f, wort] = GetParam();
    // The relief annex's other questions answered "nein" (after a sale, no reinvestment): only
    // the word under test is left to decide.
    ERBErben* erbe = OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    erbe->m_P13abVeraeussertReinvest.SetzeNein();
    f.angaben(*erbe);
    kvtest::Setze(erbe->*f.glied, wort);
    f.aufbau(*this);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    // A relief question the word leaves open (0, 17 in a record made now) makes Anna's tax line
    // provisional.
    const bool offen = (f.glied == &ERBErben::m_P13abVeraeussert || f.glied == &ERBErben::m_P13abAbzugsbetrag) && wort != 1 && wort != 16;
    EXPECT_EQ(Betrag(offen ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer"),
              wort == 1 ? f.steuerJa : f.steuerNein)
        << blatt;
    if (f.hinweisJa) EXPECT_EQ(HatHinweis(f.hinweisJa), wort == 1) << blatt;
    // No cut for a sale and no refusal of the deduction amount without a "ja".
    if (wort != 1) {
        EXPECT_FALSE(HatZeile("Kürzung wg. Verkauf")) << blatt;
        EXPECT_FALSE(HatHinweis("innerhalb der Behaltensfrist (fünf Jahren)")) << blatt;
        EXPECT_FALSE(HatHinweis("nur einmal innerhalb von 10 Jahren")) << blatt;
    }
}

INSTANTIATE_TEST_SUITE_P(Worte, AntwortWortTest, ::testing::Combine(::testing::ValuesIn(kAntwortFaelle), ::testing::Values(0, 1, 16, 17)),
                         [](const auto& i) { return std::string(std::get<0>(i.param).name) + "_" + std::to_string(std::get<1>(i.param)); });

// The heir's single boxes: only a stored 1 is ticked, as the form shows it; 0, the 16 of files
// that asked a pair there, 17 and a damaged word are not ticked, in every reader alike.
class ErwerberMarkenTest : public Nachlass {};

TEST_F(ErwerberMarkenTest, OnlyOneIsTicked) {
    const struct {
        const char* name;
        benvar::JaNein::Mark16 ERBErben::*glied;
        bool (*ja)(const ERBErben&);
    } marken[] = {
        {"1969BGB", &ERBErben::m_bErwerbP1969BGB, antwort::Ja<&ERBErben::m_bErwerbP1969BGB>},
        {"Schuldenbefreiung", &ERBErben::m_bSchuldenbefreiung, antwort::Ja<&ERBErben::m_bSchuldenbefreiung>},
        {"Unterhalt", &ERBErben::m_bZuwendungUnterhalt, antwort::Ja<&ERBErben::m_bZuwendungUnterhalt>},
        {"Pflege", &ERBErben::m_bZuwendungPflege, antwort::Ja<&ERBErben::m_bZuwendungPflege>},
        {"Rueckerwerb", &ERBErben::m_bRueckerwerb, antwort::Ja<&ERBErben::m_bRueckerwerb>},
        {"Sonstige", &ERBErben::m_bSonstSteuerbefreiung, antwort::Ja<&ERBErben::m_bSonstSteuerbefreiung>},
        {"P10Abs2", &ERBErben::m_bAnwendungP10Abs2, antwort::Ja<&ERBErben::m_bAnwendungP10Abs2>},
        {"P10Abs2Komplett", &ERBErben::m_bAnwendungP10Abs2Komplett, antwort::Ja<&ERBErben::m_bAnwendungP10Abs2Komplett>},
    };
    const struct {
        unsigned short wort;
        bool ja;
    } worte[] = {{0, false}, {1, true}, {16, false}, {17, false}, {2, false}, {256, false}};
    ERBErben& e = *Erbe("Kind", "Anna", 1, 1, 1);
    for (const auto& m : marken)
        for (const auto& w : worte) {
            SCOPED_TRACE(std::string(m.name) + " " + std::to_string(w.wort));
            kvtest::Setze(e.*m.glied, w.wort);
            EXPECT_EQ(m.ja(e), w.ja);
        }
}

// § 10 Abs. 2 ErbStG, the heir's box: a stored 16 (or any word but 1) is an empty box, and the
// sheet keeps the heir's tax to pay as it does without the box; only 1 takes the tax off the heir.
class MarkeP10Abs2Test : public Nachlass, public ::testing::WithParamInterface<int> {};

TEST_P(MarkeP10Abs2Test, SheetAsTheFormShowsTheBox) {
    ERBErben* erbe = Erbe("Kind", "Anna", 1, 1, 1);
    kvtest::Setze(erbe->m_bAnwendungP10Abs2, static_cast<unsigned short>(GetParam()));
    Stichtag(2020, 6, 30);
    Konto(600000);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    EXPECT_EQ(HatZeile("Zu entrichtende Erbschaftsteuer"), GetParam() != 1) << blatt;
}

INSTANTIATE_TEST_SUITE_P(Worte, MarkeP10Abs2Test, ::testing::Values(0, 1, 16, 17));

// The main return's single boxes of page 1 (and of the annex dialog) and the heir's boxes of the
// waivers, the progression reserve and the multiple acquisition: only a stored 1 is ticked.
TEST_F(ErwerberMarkenTest, PageOneAndWaiverBoxesOnlyOneIsTicked) {
    const struct {
        const char* name;
        benvar::JaNein::Mark16 ERBSt1::*glied;
        bool (*ja)(const ERBSt1&);
    } seite1[] = {
        {"Vollstrecker", &ERBSt1::m_bVollstrecker, antwort::Ja<&ERBSt1::m_bVollstrecker>},
        {"Nachlasspfleger", &ERBSt1::m_bNachlasspfleger, antwort::Ja<&ERBSt1::m_bNachlasspfleger>},
        {"Nachlassverwalter", &ERBSt1::m_bNachlassverwalter, antwort::Ja<&ERBSt1::m_bNachlassverwalter>},
        {"Erbengemeinschaft", &ERBSt1::m_Erbengemeinschaft, antwort::Ja<&ERBSt1::m_Erbengemeinschaft>},
        {"Guetergemeinschaft", &ERBSt1::m_Guetergemeinschaft, antwort::Ja<&ERBSt1::m_Guetergemeinschaft>},
        {"Vorerbe", &ERBSt1::m_Vorerbe, antwort::Ja<&ERBSt1::m_Vorerbe>},
        {"Vorvermaechtnis", &ERBSt1::m_Vorvermaechtnis, antwort::Ja<&ERBSt1::m_Vorvermaechtnis>},
        {"Verwandtschaftsgrad", &ERBSt1::m_bVerwandschaftsgrad, antwort::Ja<&ERBSt1::m_bVerwandschaftsgrad>},
        {"Wohnsitz", &ERBSt1::m_bWohnsitzInDeutschland, antwort::Ja<&ERBSt1::m_bWohnsitzInDeutschland>},
        {"Aufenthalt", &ERBSt1::m_bAufenthalt, antwort::Ja<&ERBSt1::m_bAufenthalt>},
    };
    const struct {
        const char* name;
        benvar::JaNein::Mark16 ERBErben::*glied;
        bool (*ja)(const ERBErben&);
    } erbe[] = {
        {"Progressionsvorbehalt", &ERBErben::m_bProgressionsvorbehalt, antwort::Ja<&ERBErben::m_bProgressionsvorbehalt>},
        {"Mehrfacherwerb", &ERBErben::m_bMehrfacherwerb, antwort::Ja<&ERBErben::m_bMehrfacherwerb>},
        {"Verzicht13a19a", &ERBErben::m_bVerzichtP13aP19a, antwort::Ja<&ERBErben::m_bVerzichtP13aP19a>},
        {"Verzicht13c", &ERBErben::m_bVerzichtP13c, antwort::Ja<&ERBErben::m_bVerzichtP13c>},
        {"VerzichtLaFo", &ERBErben::m_bVerzichtLaFo, antwort::Ja<&ERBErben::m_bVerzichtLaFo>},
        {"VerzichtKapital", &ERBErben::m_bVerzichtKapital, antwort::Ja<&ERBErben::m_bVerzichtKapital>},
    };
    const struct {
        unsigned short wort;
        bool ja;
    } worte[] = {{0, false}, {1, true}, {16, false}, {17, false}};
    ERBErben& e = *Erbe("Kind", "Anna", 1, 1, 1);
    for (const auto& w : worte) {
        for (const auto& m : seite1) {
            SCOPED_TRACE(std::string(m.name) + " " + std::to_string(w.wort));
            kvtest::Setze(St1().*m.glied, w.wort);
            EXPECT_EQ(m.ja(St1()), w.ja);
        }
        for (const auto& m : erbe) {
            SCOPED_TRACE(std::string(m.name) + " " + std::to_string(w.wort));
            kvtest::Setze(e.*m.glied, w.wort);
            EXPECT_EQ(m.ja(e), w.ja);
        }
    }
}

// A stored 16 in page 1's executor box is an empty box: the computation no longer asks for the
// executor's address it would ask for a ticked box; the tax is not touched (the box decides a
// hint only). Child sole heir, bank 600.000, death 30.06.2020, no address of a third party.
class MarkeSeite1Test : public Nachlass, public ::testing::WithParamInterface<int> {};

TEST_P(MarkeSeite1Test, ExecutorHintAsTheFormShowsTheBox) {
    Erbe("Kind", "Anna", 1, 1, 1);
    kvtest::Setze(St1().m_bVollstrecker, static_cast<unsigned short>(GetParam()));
    St1().m_DritterAnschrift = "";
    Stichtag(2020, 6, 30);
    Konto(600000);
    Rechne();
    EXPECT_EQ(HatHinweis("Testamentvollstrecker"), GetParam() == 1);
}

INSTANTIATE_TEST_SUITE_P(Worte, MarkeSeite1Test, ::testing::Values(0, 1, 16, 17));

// Will and certificate of inheritance: a new return has answered neither (its page shows no box
// ticked and no reader says "nein"); a record stored by the forms that wrote "nein" as 0 keeps
// its "nein", and 1 and 16 read as ever.
TEST_F(ErwerberMarkenTest, NewReturnLeavesWillAndCertificateOpen) {
    using benvar::JaNein::Antwort;
    EXPECT_EQ(antwort::Lies<&ERBSt1::m_bTestament>(St1()), Antwort::Offen);
    EXPECT_EQ(antwort::Lies<&ERBSt1::m_bErbschein>(St1()), Antwort::Offen);
    EXPECT_EQ(antwort::Lies<&ERBSt1::m_bSchliessfach>(St1()), Antwort::Offen);
    EXPECT_STREQ(antwort::Text<&ERBSt1::m_bTestament>(St1()), "");
    // The record made now: 0 is no answer.
    kvtest::Setze(St1().m_bTestament, 0);
    EXPECT_EQ(antwort::Lies<&ERBSt1::m_bTestament>(St1()), Antwort::Offen);
    // A record of the versions that wrote "nein" as 0: they stored no stand, read as 0.
    St1().m_nAntwortStand = antwort::kStandNullIstNein;
    const struct {
        unsigned short wort;
        Antwort antwort;
    } alte[] = {{0, Antwort::Nein}, {1, Antwort::Ja}, {16, Antwort::Nein}, {17, Antwort::Offen}};
    for (const auto& a : alte) {
        SCOPED_TRACE(a.wort);
        kvtest::Setze(St1().m_bTestament, a.wort);
        kvtest::Setze(St1().m_bErbschein, a.wort);
        EXPECT_EQ(antwort::Lies<&ERBSt1::m_bTestament>(St1()), a.antwort);
        EXPECT_EQ(antwort::Lies<&ERBSt1::m_bErbschein>(St1()), a.antwort);
    }
}

}  // namespace

// Every declared answer and mark of the records the inheritance module reads (its return, heirs,
// earlier gifts, and the valuation records both modules share) with every word older files hold:
// the declared reading gives what the table of words says. The fields come from the declarations.
namespace {
template <class R>
void WorteVon(const std::vector<antwortzeilen::Feld<R>>& felder) {
    R satz(static_cast<PtBase*>(nullptr));
    antwortzeilen::PruefeWorte(felder, satz);
}
}  // namespace

TEST(AlteWorte, EveryDeclaredFieldReadsAsTheWordTableSays) {
    WorteVon(KV_ANTWORTZEILEN(ERBSt1, ERBSt1_ANTWORTEN));
    WorteVon(KV_ANTWORTZEILEN(ERBStErklAlternative, ERBStErklAlternative_ANTWORTEN));
    WorteVon(KV_ANTWORTZEILEN(ERBErben, ERBErben_ANTWORTEN));
    WorteVon(KV_ANTWORTZEILEN(ERBVorschenk, ERBVorschenk_ANTWORTEN));
    WorteVon(KV_ANTWORTZEILEN(ERBSNKBBW2, ERBSNKBBW2_ANTWORTEN));
    WorteVon(KV_ANTWORTZEILEN(ERBSNKBBW20, ERBSNKBBW20_ANTWORTEN));
    WorteVon(KV_ANTWORTZEILEN(ERBSNKBBW20b, ERBSNKBBW20b_ANTWORTEN));
    WorteVon(KV_ANTWORTZEILEN(ERBSNKLaFoGebaeude, ERBSNKLaFoGebaeude_ANTWORTEN));
    WorteVon(KV_ANTWORTZEILEN(ERBSNKRaum, ERBSNKRaum_ANTWORTEN));
    WorteVon(KV_ANTWORTZEILEN(ERBSNKErbbaurecht, ERBSNKErbbaurecht_ANTWORTEN));
    WorteVon(KV_ANTWORTZEILEN(ERBAnteil, ERBAnteil_ANTWORTEN));
}
