// Facts of the main return and of the acquirer's page 2 that the computation does not take up as
// amounts, through the whole run: a deceased resident in Germany computed under limited liability,
// a gift chosen as the kind of acquisition, a deceased who was a prior heir, and a total of the other acquisitions' debts typed beside the
// entries. Each is named, and the first three leave the result provisional with their reason; the
// debts and the estate costs of page 2 are deducted once, from the entries. Law of 2023, child sole heir: allowance 400.000,
// funeral lump sum 10.300, 7 % up to 75.000.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CalcTestSupport.h"
#include "ERBSNKAktie.h"
#include "ERBSNKKapFord.h"
#include "ErbStTarif.h"
#include "GespeichertesWort.h"
#include "Programmlauf.h"
#include "Tabellentest.h"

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

    kvtest::Setze(Alt().m_nSteuerpflicht, 2);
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
    kvtest::Setze(Alt().m_bErbschaftSchenkung, 1);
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

KV_TEST_P(SeiteZweiSchulden, EntriesDeductedOnceTotalChecked) {
    const GetipptFall& f = GetParam();
    Datum(2023, 9, 14);
    ERBErben* e = Erbe("Kind", "", 1, 1, 1);
    Bank("Girokonto", 500000);
    MapBase* m = nullptr;
    ASSERT_EQ(e->m_objSetERBSchuldenSonst.CreateNewMap(m, true, false), 0);
    auto* k = static_cast<ERBSNKKapFord*>(m);
    k->m_Bezeichnung = "Darlehen der Schwester";
    kvtest::Setze(k->m_bTilgungsart, 1);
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
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SeiteZweiSchulden, kvtest::ValuesIn(kGetippt), [](const auto& i) { return std::string(i.param.name); });

// Estate costs the child bears for the other acquisitions, entered on page 2 and perhaps also typed
// as a total there. The entries are deducted, once, and lower what is left of the lump sum of
// 10.300 for the estate (§ 10 Abs. 5 Nr. 3 ErbStG): over all, the larger of the lump sum and the
// proven costs (those of the main return plus the entries) is deducted. The typed total is only
// checked against the entries. Bank 500.000, allowance 400.000:
//   proven up to 10.300: 500.000 - 10.300 = 489.700 - 400.000 = 89.700 at 11 % = 9.867
//     (hardship limit 75.000 at 7 % = 5.250 + half of 14.700 = 12.600 is not reached);
//   entries 15.000: 500.000 - 15.000 = 485.000 - 400.000 = 85.000 at 11 % = 9.350
//     (limit 5.250 + half of 10.000 = 10.250 not reached);
//   entries 15.000 and funeral 3.000 on the main return: 500.000 - 18.000 = 482.000 - 400.000 =
//     82.000 at 11 % = 9.020; limit 5.250 + half of 7.000 = 8.750, so 8.750.
struct KostenFall {
    const char* name;
    std::vector<double> eintraege;  // the page-2 entries
    double getippt;                 // the total typed on page 2: 0 nothing typed
    double bestattung;              // funeral costs of the main return
    const char* steuer;
    const char* zeile;    // the sheet's line of the entries, "" none
    const char* hinweis;  // the amounts the hint names, "" no hint
};
class SeiteZweiErbfallkosten : public CalcTest, public testing::WithParamInterface<KostenFall> {};

KV_TEST_P(SeiteZweiErbfallkosten, EntriesDeductedOnceWithinTheLumpSumTotalChecked) {
    const KostenFall& f = GetParam();
    Datum(2023, 9, 14);
    ERBErben* e = Erbe("Kind", "", 1, 1, 1);
    Bank("Girokonto", 500000);
    int n = 0;
    for (double wert : f.eintraege) {
        MapBase* m = nullptr;
        ASSERT_EQ(e->m_objSetERBErbfallkostenSonst.CreateNewMap(m, true, false), 0);
        auto* a = static_cast<ERBSNKAktie*>(m);
        a->m_Name = ("Kosten " + std::to_string(++n)).c_str();
        a->m_Wert = wert;
    }
    e->m_ErwerbErbfallkostenGes = f.getippt;
    St1().m_Bestattungskosten = f.bestattung;
    Rechne();
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), f.steuer);
    const std::string zeile = "Gesondert zu tragende Erbfallkosten, soweit sie den sonstigen Erwerb belasten | ";
    if (*f.zeile) {
        EXPECT_TRUE(HatZeile(zeile + f.zeile));
    } else {
        EXPECT_FALSE(HatZeile(zeile));
    }
    EXPECT_EQ(HatHinweis("Anlage Erwerber, Seite 2: Die eingetragenen Erbfallkosten"), *f.hinweis != 0);
    if (*f.hinweis) {
        EXPECT_TRUE(HatHinweis(f.hinweis));
    }
}

const KostenFall kKosten[] = {
    {"NurGetippteSumme", {}, 4000, 0, "9.867", "", "(4.000 Euro) weichen von der Summe der erfassten Einträge (0 Euro) ab"},
    {"EintraegeInnerhalbDesPauschbetrags", {2500, 1500}, 0, 0, "9.867", "-4.000", ""},
    {"EintraegeUeberDemPauschbetrag", {15000}, 0, 0, "9.350", "-15.000", ""},
    {"GleicheSumme", {10000, 5000}, 15000, 0, "9.350", "-15.000", ""},
    {"AndereSumme", {15000}, 12000, 0, "9.350", "-15.000", "(12.000 Euro) weichen von der Summe der erfassten Einträge (15.000 Euro) ab"},
    {"MitBestattungskostenDesNachlasses", {15000}, 0, 3000, "8.750", "-15.000", ""},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SeiteZweiErbfallkosten, kvtest::ValuesIn(kKosten),
                            [](const auto& i) { return std::string(i.param.name); });

// The choices of the declaration and its main return stored in one word, over every word a file
// may hold: each value is read as that value, any other word (a value + 1, a 16, the largest
// 16-bit word, a word beyond 16 bits) is named as damaged and leaves the result provisional,
// never read as one of the values. Child sole heir, bank 500.000 (worked as above: 500.000 −
// 10.300 = 489.700 − 400.000 = 89.700 at 11 % = 9.867) under unlimited liability, and where the
// liability word is damaged (none of the three, not computed as limited). Under limited
// liability (2, 4) in 2023 the law has no application of § 2 Abs. 3 ErbStG (repealed from
// 25.06.2017, § 37 Abs. 14 ErbStG), so the child is limited too: only domestic property is taxed
// (§ 2 Abs. 1 Nr. 3), the bank account is named as no domestic property (§ 121 BewG) and counted
// as entered; no estate costs (§ 10 Abs. 6 Satz 2 a.F.); the allowance 400.000 stays whole
// (§ 16 Abs. 2: nothing outside limited liability); 500.000 − 400.000 = 100.000 at 11 % = 11.000
// (hardship 75.000 × 7 % + ½ × 25.000 = 17.750, more). A spouse heir with the deceased "ledig"
// is named as a contradiction (no tax compared: the spouse's allowances leave none).
enum class Wahlglied { Steuerpflicht, Erwerbsart, Familienstand, FamilienstandGatte };
struct GespeicherteWahl {
    const char* name;
    Wahlglied glied;
    int wort;
    bool vorlaeufig;
    const char* hinweis;  // a hint that must show, "" for none
    const char* steuer = "9.867";
};
const GespeicherteWahl kGespeicherteWahlen[] = {
    {"Pflicht1", Wahlglied::Steuerpflicht, 1, false, ""},
    {"Pflicht2", Wahlglied::Steuerpflicht, 2, false, "Kein Inlandsvermögen (§ 121 BewG) - Bankguthaben: Girokonto", "11.000"},
    {"Pflicht4", Wahlglied::Steuerpflicht, 4, false, "Kein Inlandsvermögen (§ 121 BewG) - Bankguthaben: Girokonto", "11.000"},
    {"Pflicht0", Wahlglied::Steuerpflicht, 0, true, "die Steuerpflicht nach § 2 ErbStG (gespeicherter Wert 0 ist beschädigt"},
    {"Pflicht3", Wahlglied::Steuerpflicht, 3, true, "die Steuerpflicht nach § 2 ErbStG (gespeicherter Wert 3 ist beschädigt"},
    {"Pflicht5", Wahlglied::Steuerpflicht, 5, true, "die Steuerpflicht nach § 2 ErbStG (gespeicherter Wert 5 ist beschädigt"},
    {"Pflicht16", Wahlglied::Steuerpflicht, 16, true, "die Steuerpflicht nach § 2 ErbStG (gespeicherter Wert 16 ist beschädigt"},
    {"PflichtFFFF", Wahlglied::Steuerpflicht, 0xFFFF, true, "die Steuerpflicht nach § 2 ErbStG (gespeicherter Wert 65535 ist beschädigt"},
    {"Pflicht10001", Wahlglied::Steuerpflicht, 0x10001, true, "die Steuerpflicht nach § 2 ErbStG (gespeicherter Wert 65537 ist beschädigt"},
    {"Erbschaft0", Wahlglied::Erwerbsart, 0, false, ""},
    {"Schenkung1", Wahlglied::Erwerbsart, 1, true, "Als Erwerbsart ist „Schenkung“ gewählt."},
    {"Erwerbsart2", Wahlglied::Erwerbsart, 2, true, "die Erwerbsart (gespeicherter Wert 2 ist beschädigt: weder Erbschaft noch Schenkung)"},
    {"Erwerbsart16", Wahlglied::Erwerbsart, 16, true, "die Erwerbsart (gespeicherter Wert 16 ist beschädigt"},
    {"ErwerbsartFFFF", Wahlglied::Erwerbsart, 0xFFFF, true, "die Erwerbsart (gespeicherter Wert 65535 ist beschädigt"},
    {"StandOffen", Wahlglied::Familienstand, 0, false, ""},
    {"Ledig", Wahlglied::Familienstand, 1, false, ""},
    {"Verheiratet", Wahlglied::Familienstand, 2, false, ""},
    {"Geschieden", Wahlglied::Familienstand, 4, false, ""},
    {"Verwitwet", Wahlglied::Familienstand, 8, false, ""},
    {"Stand3", Wahlglied::Familienstand, 3, true, "der Familienstand des Erblassers (gespeicherter Wert 3 ist beschädigt"},
    {"Stand5", Wahlglied::Familienstand, 5, true, "der Familienstand des Erblassers (gespeicherter Wert 5 ist beschädigt"},
    {"Stand9", Wahlglied::Familienstand, 9, true, "der Familienstand des Erblassers (gespeicherter Wert 9 ist beschädigt"},
    {"Stand16", Wahlglied::Familienstand, 16, true, "der Familienstand des Erblassers (gespeicherter Wert 16 ist beschädigt"},
    {"StandFFFF", Wahlglied::Familienstand, 0xFFFF, true, "der Familienstand des Erblassers (gespeicherter Wert 65535 ist beschädigt"},
    {"Stand10001", Wahlglied::Familienstand, 0x10001, true, "der Familienstand des Erblassers (gespeicherter Wert 65537 ist beschädigt"},
    {"GatteLedig", Wahlglied::FamilienstandGatte, 1, false, "Der Erblasser ist ledig gewesen"},
    {"Gatte10001", Wahlglied::FamilienstandGatte, 0x10001, true,
     "der Familienstand des Erblassers (gespeicherter Wert 65537 ist beschädigt"},
};

class GespeicherteWahlTest : public CalcTest, public ::testing::WithParamInterface<GespeicherteWahl> {};

KV_TEST_P(GespeicherteWahlTest, ValuesReadAsNamedOtherWordsNamedAsDamaged) {
    const GespeicherteWahl& f = GetParam();
    Datum(2023, 9, 14);
    const bool gatte = f.glied == Wahlglied::FamilienstandGatte;
    Erbe(gatte ? "Gatte" : "Kind", "", 1, 1, gatte ? ERBErben::kEhegatte : 1);
    Bank("Girokonto", 500000);
    if (f.glied == Wahlglied::Steuerpflicht) kvtest::Setze(Alt().m_nSteuerpflicht, f.wort);
    if (f.glied == Wahlglied::Erwerbsart) kvtest::Setze(Alt().m_bErbschaftSchenkung, f.wort);
    if (f.glied == Wahlglied::Familienstand || gatte) kvtest::Setze(St1().m_nFamilienstand, f.wort);
    Rechne();
    std::string hinweise;
    for (const auto& h : Hinweise()) hinweise += h + "\n";
    EXPECT_EQ(Doc().IstVorlaeufig(), f.vorlaeufig) << hinweise;
    if (*f.hinweis) EXPECT_TRUE(HatHinweis(f.hinweis)) << hinweise;
    // Only a damaged word is named so; a value never is.
    EXPECT_EQ(HatHinweis("ist beschädigt"), std::string(f.hinweis).find("ist beschädigt") != std::string::npos) << hinweise;
    if (!gatte)
        EXPECT_EQ(Betrag(f.vorlaeufig ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer"), f.steuer)
            << hinweise;
    EXPECT_EQ(HatHinweis("Der Erblasser ist ledig gewesen"), gatte && f.wort == 1) << hinweise;
}
KV_INSTANTIATE_TEST_SUITE_P(Worte, GespeicherteWahlTest, kvtest::ValuesIn(kGespeicherteWahlen),
                            [](const auto& i) { return std::string(i.param.name); });

#ifdef KVJOB_PROGRAM
// The batch job reads a damaged liability word of a stored declaration as the desktop does:
// named, provisional, the same sheet.
TEST_F(CalcTest, JobNamesADamagedLiabilityWordAsTheDesktopDoes) {
    Datum(2023, 9, 14);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Girokonto", 500000);
    kvtest::Setze(Alt().m_nSteuerpflicht, 3);
    Rechne();
    ASSERT_TRUE(Doc().IstVorlaeufig());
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
    EXPECT_NE(text.find("die Steuerpflicht nach § 2 ErbStG (gespeicherter Wert 3 ist beschädigt"), std::string::npos) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
}
#endif

}  // namespace
