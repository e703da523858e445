// An answer and the amount behind it are read together, here and by the calculation job on the
// stored declaration with the same figures: the equalisation claim of § 5 ErbStG by the answer
// "Zugewinngemeinschaft", the foreign assets of § 19 Abs. 2 ErbStG by the mark
// "Progressionsvorbehalt".
//
// § 5 ErbStG: the widow, sole heir on 14.09.2023 (class I, allowance 500.000, § 16 Abs. 1 Nr. 1;
// pension allowance 256.000, § 17 Abs. 1, no pension entered), bank 1.210.300, funeral lump sum
// 10.300 (§ 10 Abs. 5 Nr. 3), equalisation claim typed 300.000:
//   "ja":   1.200.000 − 300.000 = 900.000 − 500.000 − 256.000 = 144.000 × 11 % = 15.840
//           (§ 19 Abs. 1: up to 300.000; hardship § 19 Abs. 3: 75.000 × 7 % + ½ × 69.000
//           = 39.750 is more);
//   "nein": nothing taken off: 1.200.000 − 500.000 − 256.000 = 444.000 × 15 % = 66.600 (up to
//           600.000; hardship 300.000 × 11 % + ½ × 144.000 = 105.000 is more); the amount named;
//   open:   as "ja", 15.840, the question named and the result "vorläufig".
// § 19 Abs. 2 ErbStG: a child, sole heir on 14.09.2023 (allowance 400.000), bank 610.300:
// 600.000 − 400.000 = 200.000; foreign assets exempt by a treaty 200.000:
//   mark ticked:  rate of 400.000: 15 % (hardship 300.000 × 11 % + ½ × 100.000 = 83.000 against
//                 400.000 × 15 % = 60.000: none), 200.000 × 15 % = 30.000;
//   mark cleared: the value typed behind it is not applied: 200.000 × 11 % = 22.000, the value
//                 named.
#include <gtest/gtest.h>

#include <filesystem>

#include "CalcTestSupport.h"
#include "GespeichertesWort.h"
#include "Programmlauf.h"

namespace {

struct AntwortFall {
    const char* name;
    int zugewinnWort;     // the acquirer form's word: 1 ja, 16 nein, 0 open; -1: no claim case
    int progressionWort;  // the mark: 1 ticked, 0 cleared; -1: no foreign assets case
    const char* erwerb;   // "Steuerpflichtiger Erwerb"
    const char* steuer;   // "Zu entrichtende Erbschaftsteuer"
    const char* hinweis;  // a hint the sheet must carry, "" none of those below
    bool zugewinnzeile;   // the line "Zugewinnausgleichsforderung" is on the sheet
    bool vorlaeufig;
    friend void PrintTo(const AntwortFall& f, std::ostream* os) { *os << f.name; }
};

const AntwortFall kAntwortBeiBetragFaelle[] = {
    {"ZugewinnJa", 1, -1, "144.000", "15.840", "", true, false},
    {"ZugewinnNein", 16, -1, "444.000", "66.600",
     "Die Zugewinnausgleichsforderung von 300.000 Euro wurde nicht abgezogen: Die Zugewinngemeinschaft mit dem Erblasser ist mit nein "
     "beantwortet",
     false, false},
    {"ZugewinnOffen", 0, -1, "144.000", "15.840", "ob eine Zugewinngemeinschaft bestand (§ 5 ErbStG)", true, true},
    {"ProgressionMarkiert", -1, 1, "200.000", "30.000", "", false, false},
    {"ProgressionGeloescht", -1, 0, "200.000", "22.000",
     "Steuerfreies Auslandsvermögen von 200.000 Euro ist eingetragen, der Progressionsvorbehalt (§ 19 Abs. 2 ErbStG) aber nicht "
     "beantragt",
     false, false},
};

class AntwortBeiBetrag : public CalcTest, public ::testing::WithParamInterface<AntwortFall> {};

TEST_P(AntwortBeiBetrag, ComputedAsTheAnswerSaysHereAndInTheJob) {
    const AntwortFall& f = GetParam();
    Datum(2023, 9, 14);
    if (f.zugewinnWort >= 0) {
        ERBErben* w = Erbe("Witwe", "Inge", 1, 1, 0);
        kvtest::Setze(w->m_bZugewinngemeinschaft, f.zugewinnWort);
        w->m_Zugewinnausgleich = 300000;
        Bank("Girokonto", 1210300);
    } else {
        ERBErben* k = Erbe("Kind", "Anna", 1, 1, 1);
        kvtest::Setze(k->m_bProgressionsvorbehalt, f.progressionWort);
        k->m_AuslVermoegenSteuerwert = 200000;
        Bank("Girokonto", 610300);
    }
    Rechne();
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), f.erwerb);
    EXPECT_EQ(Betrag(f.vorlaeufig ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer"), f.steuer);
    EXPECT_EQ(HatZeile("Zugewinnausgleichsforderung"), f.zugewinnzeile);
    if (*f.hinweis) EXPECT_TRUE(HatHinweis(f.hinweis)) << ::testing::PrintToString(Hinweise());
    EXPECT_EQ(HatHinweis("Die Zugewinnausgleichsforderung von"), f.zugewinnWort == 16);
    EXPECT_EQ(HatHinweis("ob eine Zugewinngemeinschaft bestand"), f.zugewinnWort == 0);
    EXPECT_EQ(HatHinweis("aber nicht beantragt"), f.progressionWort == 0);
    EXPECT_EQ(HatHinweis("vorläufig"), f.vorlaeufig);

#ifdef KVJOB_PROGRAM
    // The stored declaration computed by the job: the same sheet, the same tax.
    const std::string blatt = Doc().SheetText(true);
    Alt().StoreMap(1, 0);
    m_Db.SetRoot("alternative", Alt().GetObject());
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    m_Doc.reset();
    GetGlobalStoreList()->Clear();
    m_Alt.reset();
    m_Db.Close();
    const std::string daten = m_Dir + "/daten", datei = m_Dir + "/ausgabe.txt";
    std::filesystem::create_directories(daten);
    const kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, {"--ausgabe", datei, m_Path}, daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    const std::string text = kvtest::LiesDatei(datei);
    EXPECT_NE(text.find(blatt), std::string::npos) << text;
    EXPECT_NE(text.find(f.steuer), std::string::npos) << text;
    // The job's text wraps long hints: their opening words.
    const std::string anfang = std::string(f.hinweis).substr(0, std::string(f.hinweis).find(' ', 40));
    if (*f.hinweis) EXPECT_NE(text.find(anfang), std::string::npos) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
#endif
}
INSTANTIATE_TEST_SUITE_P(Faelle, AntwortBeiBetrag, ::testing::ValuesIn(kAntwortBeiBetragFaelle),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
