// The advance deduction for family businesses (§ 13a Abs. 9 ErbStG 2016) at, below and above the
// threshold of 26 million euro, with and without the application of § 13c: the deduction is
// granted "vor Anwendung des Absatzes 1" on the partnership agreement's conditions alone, so the
// threshold and the application decide the relief deduction only. Through the records as the
// forms store them, computed here and by the calculation job from the stored declaration.
//
// A child, sole heir on 01.03.2017, of a family business valued by sales at W without
// administrative assets, whose agreement cuts the settlement by 20 % (advance deduction 20 % of W).
// Funeral costs 10.300 (§ 10 Abs. 5 Nr. 3 ErbStG), allowance 400.000 (§ 16 Abs. 1 Nr. 2), class I:
// 19 % up to 6.000.000, 27 % up to 26.000.000, 30 % above (§ 19 Abs. 1); hardship limit of § 19
// Abs. 3 with half of the amount above the band up to 30 %.
//   W 30.000.000: deduction 6.000.000, favoured 24.000.000 (not above 26 Mio): 85 % = 20.400.000;
//     rest 3.600.000: deduction amount 150.000 − ½ × 3.450.000 < 0 → 0.
//     30.000.000 − 10.300 − 6.000.000 − 20.400.000 = 3.589.700 − 400.000 = 3.189.700 × 19 %
//     = 606.043, with or without the application.
//   W 32.500.000: deduction 6.500.000, favoured exactly 26.000.000 ("nicht übersteigt"): 85 %
//     = 22.100.000, rest 3.900.000, no deduction amount. 32.500.000 − 10.300 − 6.500.000
//     − 22.100.000 = 3.889.700 − 400.000 = 3.489.700 × 19 % = 663.043, with or without.
//   W 35.000.000: deduction 7.000.000, favoured 28.000.000, 2.000.000 above 26 Mio.
//     With § 13c: 2 full steps of 750.000 → 83 % = 23.240.000; rest 4.760.000, no deduction
//     amount. 35.000.000 − 10.300 − 7.000.000 − 23.240.000 = 4.749.700 − 400.000 = 4.349.700
//     × 19 % = 826.443.
//     Without: no relief deduction, the advance deduction stays. 35.000.000 − 10.300 − 7.000.000
//     = 27.989.700 − 400.000 = 27.589.700: 30 % = 8.276.910; hardship 27 % × 26.000.000
//     = 7.020.000 + ½ × 1.589.700 = 794.850 → 7.814.850. (Refusing the advance deduction taxed
//     34.589.700 at 30 % = 10.376.910.)
#include <gtest/gtest.h>

#include <filesystem>

#include "CalcTestSupport.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "GespeichertesWort.h"
#include "Programmlauf.h"
#include "Tabellentest.h"

namespace {

struct SchwellenFall {
    const char* name;
    double wert;  // W
    bool antrag;  // § 13c applied for
    const char* vorwegabschlag;
    const char* verschonungsabschlag;  // the relief line, "" for none
    const char* erwerb;                // "Erwerb insgesamt"
    const char* steuer;
    bool ohneAntragHinweis;  // the hint: no relief without the application, § 28a not computed
    friend void PrintTo(const SchwellenFall& f, std::ostream* os) { *os << f.name; }
};

const SchwellenFall kSchwelle[] = {
    {"Unter26MioOhneAntrag", 30000000, false, "-6.000.000", "Verschonungsabschlag 85% | -20.400.000", "3.589.700", "606.043", false},
    {"Unter26MioMitAntrag", 30000000, true, "-6.000.000", "Verschonungsabschlag 85% | -20.400.000", "3.589.700", "606.043", false},
    {"Genau26MioOhneAntrag", 32500000, false, "-6.500.000", "Verschonungsabschlag 85% | -22.100.000", "3.889.700", "663.043", false},
    {"Genau26MioMitAntrag", 32500000, true, "-6.500.000", "Verschonungsabschlag 85% | -22.100.000", "3.889.700", "663.043", false},
    {"Ueber26MioMitAntrag", 35000000, true, "-7.000.000", "Verschonungsabschlag 83% | -23.240.000", "4.749.700", "826.443", false},
    {"Ueber26MioOhneAntrag", 35000000, false, "-7.000.000", "", "27.989.700", "7.814.850", true},
};

class FamilienBetrieb : public CalcTest {
protected:
    // The family business with its estate item, typed on the July-2016 form, and the child's entry
    // on it claiming 20 %.
    void Betrieb(double wert) {
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
        ASSERT_NE(m, nullptr);
        auto* b = static_cast<ERBSNKBV2009*>(m);
        b->m_Firmenname = "Familien KG";
        b->m_Ort = "Hannover";
        b->m_Version = "4.0.80.0";
        b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
        b->m_ArtDerErmittlung.SetzeGespeichertesWort(1);
        b->m_VerkaufGWGewerbebetrieb = wert;
        b->m_AnzusGemeinerWert = wert;
        b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Familien KG", wert));
        MapBase* e = nullptr;
        ASSERT_EQ(b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.CreateNewMap(e, true, false), 0);
        ASSERT_NE(e, nullptr);
        auto* w = static_cast<ERBSNKErwerber*>(e);
        w->m_Name = "Kind";
        w->m_Vorname = "Anna";
        kvtest::Setze(w->m_P13abVorwegabschlag, 1);
        w->m_P13abHoeheVorwegabschlag = 20;
        m_Erwerber = w;
    }
    ERBSNKErwerber* m_Erwerber = nullptr;  // the child's entry on the business
};
class VorwegabschlagSchwelle : public FamilienBetrieb, public ::testing::WithParamInterface<SchwellenFall> {};

KV_TEST_P(VorwegabschlagSchwelle, AdvanceDeductionWhateverTheThreshold) {
    const SchwellenFall& f = GetParam();
    Datum(2017, 3, 1);
    Alt().m_Version = "4.0.80.0";
    ERBErben* k = OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    kvtest::Setze(k->m_P13cAbschmelzung, f.antrag ? 1 : 0);
    Betrieb(f.wert);
    if (HasFatalFailure()) return;
    Rechne();
    EXPECT_EQ(Betrag("Vorwegabschlag"), f.vorwegabschlag);
    bool relief = false;
    for (const std::string& z : Blatt())
        if (z.rfind("Verschonungsabschlag ", 0) == 0 && z.find(" | ") != std::string::npos) {
            EXPECT_EQ(z, f.verschonungsabschlag);
            relief = true;
        }
    EXPECT_EQ(relief, *f.verschonungsabschlag != '\0');
    EXPECT_EQ(Betrag("Erwerb insgesamt"), f.erwerb);
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), f.steuer);
    EXPECT_EQ(HatHinweis("Ohne Antrag auf Abschmelzung nach § 13c ErbStG wird kein Verschonungsabschlag gewährt"), f.ohneAntragHinweis);
    EXPECT_EQ(HatHinweis("Die Verschonungsbedarfsprüfung (§ 28a ErbStG) kommt in Betracht; sie wird nicht berechnet."),
              f.ohneAntragHinweis);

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
    EXPECT_NE(text.find(std::string("Zu entrichtende Erbschaftsteuer")), std::string::npos) << text;
    EXPECT_NE(text.find(f.steuer), std::string::npos) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
#endif
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, VorwegabschlagSchwelle, kvtest::ValuesIn(kSchwelle),
                            [](const auto& i) { return std::string(i.param.name); });

// The annex's mark and rate read one against the other, W 10.000.000 on 01.03.2017:
//   rate 20 %: deduction 2.000.000, favoured 8.000.000: 85 % = 6.800.000; rest 1.200.000, no
//     deduction amount (150.000 − ½ × 1.050.000 < 0). 10.000.000 − 10.300 − 2.000.000 − 6.800.000
//     = 1.189.700 − 400.000 = 789.700 × 19 % = 150.043 (hardship 90.000 + ½ × 189.700 = 184.850
//     is more).
//   no rate: no advance deduction; 85 % of 10.000.000 = 8.500.000, rest 1.500.000, no deduction
//     amount. 10.000.000 − 10.300 − 8.500.000 = 1.489.700 − 400.000 = 1.089.700 × 19 % = 207.043
//     (hardship 90.000 + ½ × 489.700 = 334.850 is more).
// A rate stored without the mark (the form keeps none; an older or damaged file can) is taken
// and named; the mark without a rate names the missing entry and leaves the result provisional.
struct KreuzFall {
    const char* name;
    unsigned short kreuz;
    double satz;
    const char* vorwegabschlag;  // "" for no line
    const char* steuer;
    bool ohneKreuzHinweis, ohneSatzHinweis;
    friend void PrintTo(const KreuzFall& f, std::ostream* os) { *os << f.name; }
};
class VorwegabschlagKreuz : public FamilienBetrieb, public ::testing::WithParamInterface<KreuzFall> {};

const KreuzFall kKreuz[] = {
    {"KreuzUndSatz", 1, 20, "-2.000.000", "150.043", false, false},
    {"SatzOhneKreuz", 0, 20, "-2.000.000", "150.043", true, false},
    {"KreuzOhneSatz", 1, 0, "", "207.043", false, true},
    {"WederNoch", 0, 0, "", "207.043", false, false},
};

KV_TEST_P(VorwegabschlagKreuz, MarkAndRateReadOneAgainstTheOther) {
    const KreuzFall& f = GetParam();
    Datum(2017, 3, 1);
    Alt().m_Version = "4.0.80.0";
    OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    Betrieb(10000000);
    if (HasFatalFailure()) return;
    ASSERT_NE(m_Erwerber, nullptr);
    kvtest::Setze(m_Erwerber->m_P13abVorwegabschlag, f.kreuz);
    m_Erwerber->m_P13abHoeheVorwegabschlag = f.satz;
    Rechne();
    EXPECT_EQ(HatZeile("Vorwegabschlag | "), *f.vorwegabschlag != '\0');
    if (*f.vorwegabschlag) EXPECT_EQ(Betrag("Vorwegabschlag"), f.vorwegabschlag);
    const std::string steuer =
        f.ohneSatzHinweis ? Betrag("Zu entrichtende Erbschaftsteuer (vorläufig)") : Betrag("Zu entrichtende Erbschaftsteuer");
    EXPECT_EQ(steuer, f.steuer);
    EXPECT_EQ(HatHinweis("Betriebsvermögen 'Familien KG, Hannover': Ein Vorwegabschlag von 20,00 % ist eingetragen, auf der Anlage aber "
                         "nicht angekreuzt."),
              f.ohneKreuzHinweis)
        << testing::PrintToString(Hinweise());
    EXPECT_EQ(
        HatHinweis("Fehlende Angabe: Höhe des Vorwegabschlags nach § 13a Abs. 9 ErbStG für das Betriebsvermögen 'Familien KG, Hannover'"),
        f.ohneSatzHinweis);
    EXPECT_EQ(Doc().IstVorlaeufig(), f.ohneSatzHinweis);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, VorwegabschlagKreuz, kvtest::ValuesIn(kKreuz), [](const auto& i) { return std::string(i.param.name); });

}  // namespace
