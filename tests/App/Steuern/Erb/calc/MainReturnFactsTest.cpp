// Facts of the main return and of the acquirer's page 2 that the computation does not take up as
// amounts, through the whole run: a deceased resident in Germany computed under limited liability,
// a gift chosen as the kind of acquisition, a deceased who was a prior heir, and a total of the other acquisitions' debts typed beside the
// entries. Each is named, and the first three leave the result provisional with their reason; the
// debts are deducted once, from the entries. Law of 2023, child sole heir: allowance 400.000,
// funeral lump sum 10.300, 7 % up to 75.000.
#include <gtest/gtest.h>

#include <filesystem>

#include "CalcTestSupport.h"
#include "ERBSNKKapFord.h"
#include "ErbStTarif.h"
#include "GespeichertesWort.h"
#include "Programmlauf.h"

namespace {

// Bank 500.000: 500.000 - 10.300 = 489.700; - 400.000 = 89.700 at 11 % = 9.867 (hardship limit
// 82.600 passed: 75.000 at 7 % = 5.250 + half of 14.700 = 12.600; 9.867 is less).
TEST_F(CalcTest, ResidentDeceasedUnderLimitedLiabilityIsProvisional) {
    Datum(2023, 9, 14);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Girokonto", 500000);
    kvtest::Setze(St1().m_bWohnsitzInDeutschland, 1);
    Rechne();
    EXPECT_FALSE(Doc().IstVorlaeufig()) << "unlimited liability agrees with the residence";
    EXPECT_FALSE(HatHinweis("im Inland; dann ist der gesamte Vermögensanfall unbeschränkt"));
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "9.867");

    Alt().m_nSteuerpflicht = 2;
    Rechne();
    EXPECT_TRUE(Doc().IstVorlaeufig());
    EXPECT_TRUE(
        HatHinweis("Nach den Allgemeinen Angaben hatte der Erblasser einen Wohnsitz im Inland; dann ist der gesamte "
                   "Vermögensanfall unbeschränkt steuerpflichtig (§ 2 Abs. 1 Nr. 1 ErbStG)."));
    ASSERT_FALSE(Blatt().empty());
    EXPECT_EQ(Blatt().front(),
              "Vorläufige Berechnung: das Ergebnis beruht auf widersprüchlichen Angaben zur Steuerpflicht nach § 2 ErbStG (siehe "
              "Hinweise)");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "<fehlt: Zu entrichtende Erbschaftsteuer>") << "every tax says vorläufig";

#ifdef KVJOB_PROGRAM
    // The stored declaration computed by the job: the same sheet, provisional for the same reason.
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
    EXPECT_NE(text.find("widersprüchlichen Angaben zur Steuerpflicht nach § 2"), std::string::npos) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
#endif
}

// "Schenkung" chosen as the kind of acquisition: the run computes an acquisition by death (the
// tax of 9.867 as above, with the funeral lump sum), provisional and saying why.
TEST_F(CalcTest, GiftChosenInTheInheritanceModuleIsProvisional) {
    Datum(2023, 9, 14);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Girokonto", 500000);
    Alt().m_bErbschaftSchenkung = 1;
    Rechne();
    EXPECT_TRUE(Doc().IstVorlaeufig());
    EXPECT_TRUE(HatHinweis("Als Erwerbsart ist „Schenkung“ gewählt."));
    ASSERT_FALSE(Blatt().empty());
    EXPECT_EQ(Blatt().front(), "Vorläufige Berechnung: das Ergebnis beruht auf der als Schenkung gewählten Erwerbsart (siehe Hinweise)");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer (vorläufig)"), "9.867");
}

// The deceased was a prior heir: the assets bound to the succession pass to the reversionary
// heirs (§ 6 Abs. 2 ErbStG), which is not computed; the heir's tax of 9.867 (as above) stands
// provisional, the application and the relationship named.
TEST_F(CalcTest, DeceasedAsPriorHeirIsProvisional) {
    Datum(2023, 9, 14);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Girokonto", 500000);
    kvtest::Setze(St1().m_Vorerbe, 1);
    St1().m_Vorerblasser2 = "Karl Muster";
    St1().m_Nacherbfolgevermoegen = 100000;
    kvtest::Setze(St1().m_bVerwandschaftsgrad, 1);
    St1().m_VorVerwandschaft = 1;
    Rechne();
    EXPECT_TRUE(Doc().IstVorlaeufig());
    EXPECT_TRUE(
        HatHinweis("das der Nacherbfolge unterliegende Vermögen (100.000 Euro) ist beim Nacherben nach § 6 Abs. 2 ErbStG "
                   "zu versteuern; Antrag nach § 6 Abs. 2 Satz 2 ErbStG, Verhältnis zum Vorerblasser: " +
                   std::string(erbst::GetVerwandtschaftsName(1))));
    ASSERT_FALSE(Blatt().empty());
    EXPECT_EQ(Blatt().front(),
              "Vorläufige Berechnung: das Ergebnis beruht auf einer nicht berechneten Vor- und Nacherbschaft nach § 6 ErbStG (siehe "
              "Hinweise)");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer (vorläufig)"), "9.867");
}

// A debt of the other acquisitions entered with 20.000, due at the date (not discounted), and the
// total typed on page 2. The entry is deducted once, whatever the total says:
//   500.000 - 10.300 - 20.000 = 469.700; - 400.000 = 69.700 at 7 % = 4.879.
struct GetipptFall {
    const char* name;
    double getippt;  // 0: nothing typed, 0.0001: a typed zero
    bool hinweis;
    const char* betraege;  // the hint's amounts: typed, entries
};
class SeiteZweiSchulden : public CalcTest, public testing::WithParamInterface<GetipptFall> {};

TEST_P(SeiteZweiSchulden, EntriesDeductedOnceTotalChecked) {
    const GetipptFall& f = GetParam();
    Datum(2023, 9, 14);
    ERBErben* e = Erbe("Kind", "", 1, 1, 1);
    Bank("Girokonto", 500000);
    MapBase* m = nullptr;
    ASSERT_EQ(e->m_objSetERBSchuldenSonst.CreateNewMap(m, true, false), 0);
    auto* k = static_cast<ERBSNKKapFord*>(m);
    k->m_Bezeichnung = "Darlehen der Schwester";
    k->m_bTilgungsart = 1;
    k->m_Nennbetrag = 20000;
    k->m_Faelligkeit = PtDate(2023, 9, 14);
    k->m_Wert = 20000;
    e->m_ErwerbSchulden = f.getippt;
    Rechne();
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "4.879");
    EXPECT_EQ(HatHinweis("Anlage Erwerber, Seite 2: Die eingetragenen Nachlassverbindlichkeiten"), f.hinweis);
    if (f.hinweis) EXPECT_TRUE(HatHinweis(f.betraege));
}

const GetipptFall kGetippt[] = {
    {"NichtsGetippt", 0, false, ""},
    {"GleicheSumme", 20000, false, ""},
    {"AndereSumme", 25000, true, "(25.000 Euro) weichen von der Summe der erfassten Einträge (20.000 Euro) ab"},
    {"GetippteNull", 0.0001, true, "(0 Euro) weichen von der Summe der erfassten Einträge (20.000 Euro) ab"},
};
INSTANTIATE_TEST_SUITE_P(Faelle, SeiteZweiSchulden, testing::ValuesIn(kGetippt), [](const auto& i) { return std::string(i.param.name); });

}  // namespace
