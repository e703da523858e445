// The sale within the holding period and the deduction amount claimed before, on the relief annex
// of an heir: in a record made now a question left open is named on the sheet where the relief
// depends on it and the result is provisional (worked as not sold, the deduction amount as not
// claimed); "ja" and "nein" name nothing; a record of the versions that wrote "nein" as 0 reads its
// 0 as "nein". Under the 2009 law the reinvestment of a sale's proceeds (§ 13a Abs. 5 Sätze 3, 4
// ErbStG 2009) is named open as under the 2016 law.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBSNKAktie.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

// A child (class I, allowance 400.000, § 16 Abs. 1 Nr. 2 ErbStG) inherits a sole business of
// 1.000.000 and an account of 600.000. § 10 Abs. 5 Nr. 3 ErbStG: 10.300 for the estate's costs.
//   relief kept: 85 % = 850.000 (§ 13a Abs. 1 / § 13b Abs. 4 a.F.), rest 150.000, deduction
//     amount 150.000 (§ 13a Abs. 2: not above 150.000, nothing halved): business 0;
//     600.000 − 10.300 − 400.000 = 189.700 at 11 % = 20.867.
//   deduction amount barred (claimed on 01.01.2015 for an acquisition from the same person,
//     within ten years, § 13a Abs. 2 Satz 3): 150.000 + 600.000 − 10.300 − 400.000 = 339.700 at
//     15 % = 50.955 (§ 19 Abs. 3: 300.000 × 11 % = 33.000 + 39.700 / 2 = 52.850, higher).
//   sold, all of it, three full years after the death of five (§ 13a Abs. 6 Satz 2, Abs. 5 Satz 2
//     a.F., pro rata temporis): the relief cut by (5 − 3) / 5 × 850.000 = 340.000 to 510.000, the
//     deduction amount lost with the whole sold: 490.000 + 600.000 − 10.300 − 400.000 = 679.700
//     at 19 % = 129.143 (§ 19 Abs. 3: 600.000 × 15 % = 90.000 + 79.700 / 2 = 129.850, higher).
//   sold, the proceeds reinvested within six months (§ 13a Abs. 6 Sätze 3, 4; Abs. 5 Sätze 3, 4
//     a.F.): nothing taken back, 20.867.
struct EntlastungsFall {
    const char* name;
    int jahr, monat, tag;  // the date of death
    int stand;             // the record's answer stand (kStandNullIstNein: stored by the versions that wrote "nein" as 0)
    int verkauft;          // the stored words: 0, 1 ja, 16 nein
    int abzug;
    int reinvest;                // after a sale: 0, 1 ja (in time), 16 nein
    const char* steuer;          // worked above
    bool verkaufGenannt;         // "Veräußerung ... nicht beantwortet" on the sheet
    bool abzugGenannt;           // "Abzugsbetrag ... nicht beantwortet"
    const char* reinvestAbsatz;  // "Veräußerungserlös reinvestiert (§ 13a Abs. N" named, none: not named
};
constexpr int kNeu = antwort::kStandNullIstOffen, kAltStand = antwort::kStandNullIstNein;
const EntlastungsFall kEntlastungsFaelle[] = {
    // The law from 1.7.2016: death on 01.03.2018, sold on 02.03.2021.
    {"NeuUnberuehrt", 2018, 3, 1, kNeu, 0, 0, 0, "20.867", true, true, nullptr},
    {"NeuVerkaufOffen", 2018, 3, 1, kNeu, 0, 16, 0, "20.867", true, false, nullptr},
    {"NeuAbzugOffen", 2018, 3, 1, kNeu, 16, 0, 0, "20.867", false, true, nullptr},
    {"NeuNeinNein", 2018, 3, 1, kNeu, 16, 16, 0, "20.867", false, false, nullptr},
    {"NeuAbzugJa", 2018, 3, 1, kNeu, 16, 1, 0, "50.955", false, false, nullptr},
    {"NeuVerkauftReinvestNein", 2018, 3, 1, kNeu, 1, 16, 16, "129.143", false, false, nullptr},
    // All of it sold: no deduction amount is left, so its open question decides nothing.
    {"NeuVerkauftAbzugOffen", 2018, 3, 1, kNeu, 1, 0, 16, "129.143", false, false, nullptr},
    {"NeuVerkauftReinvestJa", 2018, 3, 1, kNeu, 1, 16, 1, "20.867", false, false, nullptr},
    {"NeuVerkauftReinvestOffen", 2018, 3, 1, kNeu, 1, 16, 0, "129.143", false, false, "6"},
    {"AltNullIstNein", 2018, 3, 1, kAltStand, 0, 0, 0, "20.867", false, false, nullptr},
    {"AltSechzehn", 2018, 3, 1, kAltStand, 16, 16, 0, "20.867", false, false, nullptr},
    {"AltAbzugJa", 2018, 3, 1, kAltStand, 0, 1, 0, "50.955", false, false, nullptr},
    // The 2009 law: death on 30.06.2009, sold on 01.07.2012.
    {"Recht2009NeuUnberuehrt", 2009, 6, 30, kNeu, 0, 0, 0, "20.867", true, true, nullptr},
    {"Recht2009VerkauftReinvestOffen", 2009, 6, 30, kNeu, 1, 16, 0, "129.143", false, false, "5"},
    {"Recht2009VerkauftReinvestJa", 2009, 6, 30, kNeu, 1, 16, 1, "20.867", false, false, nullptr},
    {"Recht2009VerkauftReinvestNein", 2009, 6, 30, kNeu, 1, 16, 16, "129.143", false, false, nullptr},
    {"Recht2009AltNullIstNein", 2009, 6, 30, kAltStand, 0, 0, 0, "20.867", false, false, nullptr},
};

class EntlastungOffen : public CalcTest, public ::testing::WithParamInterface<EntlastungsFall> {};

KV_TEST_P(EntlastungOffen, NamedOnTheSheet) {
    const EntlastungsFall& f = GetParam();
    Datum(f.jahr, f.monat, f.tag);
    ERBErben* e = Erbe("Kind", "Anna", 1, 1, 1);
    e->m_nAntwortStand = f.stand;
    const bool recht2016 = f.jahr >= 2017;
    kvtest::Setze(e->m_P13abVeraeussert, f.verkauft);
    e->m_P13abVeraeussertDatum = recht2016 ? PtDate(2021, 3, 2) : PtDate(2012, 7, 1);
    e->m_P13abVeraeussertAnteil = 100;
    kvtest::Setze(e->m_P13abVeraeussertReinvest, f.reinvest);
    e->m_P13abVeraeussertDatumReinvest = recht2016 ? PtDate(2021, 9, 1) : PtDate(2012, 12, 20);
    kvtest::Setze(e->m_P13abAbzugsbetrag, f.abzug);
    e->m_P13abAbzugsbetragDatum = PtDate(2015, 1, 1);
    St1().m_bManuellBVInlandWert = 1;
    quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", 1000000);
    Bank("Girokonto", 600000);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    for (const auto& z : Hinweise()) blatt += z + "\n";
    const std::string absatz = recht2016 ? "6" : "5";
    // An open relief question leaves Anna's tax line provisional as well as the sheet.
    const bool vorlaeufig = f.verkaufGenannt || f.abzugGenannt || f.reinvestAbsatz;
    EXPECT_EQ(Betrag(vorlaeufig ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer"), f.steuer) << blatt;
    EXPECT_EQ(HatZeile("Vorläufige Berechnung"), vorlaeufig) << blatt;
    EXPECT_EQ(HatHinweis("Fehlende Angabe: Veräußerung begünstigten Vermögens innerhalb der Behaltensfrist (§ 13a Abs. " + absatz +
                         " ErbStG) in der Anlage Steuerentlastung: nicht beantwortet"),
              f.verkaufGenannt)
        << blatt;
    EXPECT_EQ(HatHinweis("Fehlende Angabe: Abzugsbetrag für einen Erwerb von derselben Person innerhalb von zehn Jahren bereits in "
                         "Anspruch genommen (§ 13a Abs. 2 Satz 3 ErbStG) in der Anlage Steuerentlastung: nicht beantwortet"),
              f.abzugGenannt)
        << blatt;
    EXPECT_EQ(HatHinweis("Fehlende Angabe: Veräußerungserlös reinvestiert (§ 13a Abs. " + absatz + " Sätze 3, 4 ErbStG)"),
              f.reinvestAbsatz != nullptr)
        << blatt;
    // A barred deduction amount says why.
    EXPECT_EQ(HatHinweis("nur einmal innerhalb von 10 Jahren"), f.abzug == 1 && f.verkauft != 1) << blatt;
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, EntlastungOffen, kvtest::ValuesIn(kEntlastungsFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
