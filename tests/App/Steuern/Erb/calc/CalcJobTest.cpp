// The calculation job as a separate process: command-line habits, the demonstration case, the
// same sheet as the computation in this process, foreign files refused untouched, and values
// resting on a missing published figure said in the output.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CalcTestSupport.h"
#include "ERBAnteilEx.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "ERBVersFb.h"
#include "GespeichertesWort.h"
#include "PdfText.h"
#include "Programmlauf.h"
#include "Tabellentest.h"
#include "dolmar/Mandant.h"

#ifdef KVJOB_PROGRAM
namespace {

using Lauf = kvtest::Programmlauf;
std::string Lies(const std::string& path) { return kvtest::LiesDatei(path); }

// Runs the job with XDG_DATA_HOME set to `daten`.
Lauf Starte(const std::vector<std::string>& args, const std::string& daten, const std::string& dir) {
    return kvtest::Starte(KVJOB_PROGRAM, args, daten, dir);
}

class CalcJob : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        m_Daten = m_Dir + "/daten";
        std::filesystem::create_directories(m_Daten);
    }
    // Stores the alternative built by the test into the test's database and closes it.
    void Speichere() {
        quemcalc::SetzeBestattungskosten(Alt(), St1().m_Bestattungskosten);
        quemcalc::VerteileAlle(Alt());
        Alt().StoreMap(1, 0);
        m_Db.SetRoot("alternative", Alt().GetObject());
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    std::string m_Daten;
};

TEST_F(CalcJob, HelpAndVersionPrintAndCreateNothing) {
    Lauf h = Starte({"--help"}, m_Daten, m_Dir);
    EXPECT_EQ(h.rc, 0);
    EXPECT_NE(h.out.find("Aufruf: kvjob"), std::string::npos);
    Lauf v = Starte({"--version"}, m_Daten, m_Dir);
    EXPECT_EQ(v.rc, 0);
    EXPECT_NE(v.out.find("kvjob"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(m_Daten)) << "no database was made";
}

TEST_F(CalcJob, UnknownOptionIsAUsageError) {
    Lauf l = Starte({"--gibtsnicht"}, m_Daten, m_Dir);
    EXPECT_EQ(l.rc, 2);
    EXPECT_NE(l.err.find("Unbekannte Option --gibtsnicht"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(m_Daten));
    EXPECT_EQ(Starte({"--ausgabe"}, m_Daten, m_Dir).rc, 2);
    EXPECT_EQ(Starte({"a.kvdb", "b.kvdb"}, m_Daten, m_Dir).rc, 2);
}

TEST_F(CalcJob, DemoCaseInTheDefaultDatabase) {
    Lauf l = Starte({}, m_Daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_TRUE(std::filesystem::exists(m_Daten + "/kordavel/erklaerung.kvdb"));
    EXPECT_NE(l.out.find("Todestag 14.09.2023"), std::string::npos);
    EXPECT_NE(l.out.find("1. Erwerber: Berger, Anna   Stkl. I"), std::string::npos);
    EXPECT_NE(l.out.find("4. Erwerber: Vogt, Maria   Stkl. III"), std::string::npos);
    EXPECT_NE(l.out.find("Zu entrichtende Erbschaftsteuer"), std::string::npos);
    EXPECT_NE(l.out.find("Girokonto Sparkasse"), std::string::npos);
    EXPECT_EQ(l.out.find("nan"), std::string::npos);
    // run again: the stored case is read back and computed the same way
    Lauf zwei = Starte({}, m_Daten, m_Dir);
    ASSERT_EQ(zwei.rc, 0);
    auto rest = [](const std::string& t) { return t.substr(t.find('\n')); };  // the first line names new/existing
    EXPECT_EQ(rest(zwei.out), rest(l.out));
}

TEST_F(CalcJob, StoredDeclarationGivesTheSameSheetAsTheComputationHere) {
    Datum(2012, 6, 30);
    Erbe("Kind", "Eins", 1, 2, 1);
    Erbe("Neffe", "Zwei", 1, 2, 6);
    Bank("Depot", 920000.55);
    quemcalc::NeueZeile(Alt(), Alt().m_objSetERBSteuerschulden, "Einkommensteuer", 12000);
    Speichere();
    CQuemCalcAlternativeUmgebung hier(&Alt());
    CQuemCalcDocument doc(&hier);
    doc.DoCalc();
    const std::string blatt = doc.SheetText(true);
    GetGlobalStoreList()->Clear();
    m_Alt.reset();
    m_Db.Close();

    const std::string datei = m_Dir + "/ausgabe.txt";
    Lauf l = Starte({"--ausgabe", datei, m_Path}, m_Daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    const std::string text = Lies(datei);
    EXPECT_NE(text.find(blatt), std::string::npos) << text;
    EXPECT_NE(text.find("Todestag 30.06.2012"), std::string::npos);
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
}

// A money legacy typed as the legatee's "Andere Erwerbe" and a loan naming an asset the estate does
// not hold, stored as the forms store them, through the job: both are debts tied to no single asset
// and spread. 01.03.2021, the child Anna sole heir: household goods 40.000 (exempt whole, within
// 41.000), a bank balance of 960.000; the friend Max (class III) "Andere Erwerbe" 100.000; a loan
// of 50.000 naming "Ferienwohnung Usedom".
// Anna: assets 1.000.000; liabilities lump sum 10.300 + loan 50.000 + legacy 100.000 = 160.300;
// spread 150.000: on the household goods 150.000 × 40.000 / 1.000.000 = 6.000, not deductible;
// 160.300 − 6.000 = 154.300; 1.000.000 − 40.000 − 154.300 = 805.700 − 400.000 = 405.700 × 15 % =
// 60.855. (Before, the loan counted as tied by its name and the legacy whole, nothing spread:
// 399.700 × 15 % = 59.955.) Max: 100.000 − 20.000 = 80.000 × 30 % = 24.000.
TEST_F(CalcJob, LegacyAndNamedLoanAreSpreadInTheJobAsHere) {
    Datum(2021, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    Erbe("Freund", "Max", 0, 0, 11)->m_ErwerbAnderer = 100000;
    quemcalc::NeuesSt1Item(Alt(), St1().m_odHausrat, "Hausrat", 40000);
    Bank("Girokonto", 960000);
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBDarlehen.CreateNewMap(m, true, false), 0);
    auto* k = static_cast<ERBSNKKapFord*>(m);
    k->m_Bezeichnung = "Grundschuld";
    k->m_Nennbetrag = 50000;
    k->m_WGBezeichnung = "Ferienwohnung Usedom";
    k->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Grundschuld", 50000));
    Speichere();
    CQuemCalcAlternativeUmgebung hier(&Alt());
    CQuemCalcDocument doc(&hier);
    doc.DoCalc();
    const std::string blatt = doc.SheetText(true);
    GetGlobalStoreList()->Clear();
    m_Alt.reset();
    m_Db.Close();

    const std::string datei = m_Dir + "/ausgabe.txt";
    Lauf l = Starte({"--ausgabe", datei, m_Path}, m_Daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    const std::string text = Lies(datei);
    EXPECT_NE(text.find(blatt), std::string::npos) << text;
    size_t ab = 0;
    for (const char* steuer : {"60.855", "24.000"}) {
        const size_t zeile = text.find("Zu entrichtende Erbschaftsteuer", ab);
        ASSERT_NE(zeile, std::string::npos) << steuer;
        const size_t ende = text.find('\n', zeile);
        EXPECT_NE(text.substr(zeile, ende - zeile).find(steuer), std::string::npos) << text.substr(zeile, ende - zeile);
        ab = ende;
    }
    EXPECT_NE(text.find("darin Andere Erwerbe, als Geldvermächtnisse"), std::string::npos);
    EXPECT_NE(text.find("nennt als belastetes Wirtschaftsgut 'Ferienwohnung Usedom'"), std::string::npos) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
}

// A sold business whose proceeds were reinvested, stored and computed by the job: death on
// 30.06.2009, a child inherits a sole business of 1.000.000 and an account of 600.000, the
// business sold on 01.07.2012 (the six months end on 01.01.2013). Reinvested in time: relief
// whole, 189.700 at 11 % = 20.867; too late or without date: the relief cut by 2/5, the
// deduction amount lost, 679.700 at 19 % = 129.143; without date the date is named.
struct JobReinvest {
    const char* name;
    PtDate datum;
    const char* steuer;
    const char* hinweis;
};
const JobReinvest kJobReinvest[] = {
    {"InFrist", PtDate(2013, 1, 1), "20.867", "entfällt die Nachversteuerung"},
    {"ZuSpaet", PtDate(2013, 1, 2), "129.143", "nicht innerhalb von sechs Monaten"},
    {"OhneDatum", PtDate(), "129.143", "Fehlende Angabe: Datum der Reinvestition"},
};
class CalcJobReinvest : public CalcJob, public ::testing::WithParamInterface<JobReinvest> {};
KV_TEST_P(CalcJobReinvest, JobTaxesTheStoredSale) {
    const JobReinvest& f = GetParam();
    Datum(2009, 6, 30);
    ERBErben* e = Erbe("Kind", "Anna", 1, 1, 1);
    kvtest::Setze(e->m_P13abVeraeussert, 1);
    e->m_P13abVeraeussertDatum = PtDate(2012, 7, 1);
    e->m_P13abVeraeussertAnteil = 100;
    kvtest::Setze(e->m_P13abVeraeussertReinvest, 1);
    e->m_P13abVeraeussertDatumReinvest = f.datum;
    St1().m_bManuellBVInlandWert = 1;
    quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", 1000000);
    Bank("Girokonto", 600000);
    Speichere();
    GetGlobalStoreList()->Clear();
    m_Alt.reset();
    m_Db.Close();
    const std::string datei = m_Dir + "/ausgabe.txt";
    Lauf l = Starte({"--ausgabe", datei, m_Path}, m_Daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    // One line per hint: the job wraps long ones.
    std::string text = kvtest::EineZeile(Lies(datei));
    EXPECT_NE(text.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << text;
    EXPECT_NE(text.find(f.steuer), std::string::npos) << text;
    EXPECT_NE(text.find(f.hinweis), std::string::npos) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, CalcJobReinvest, kvtest::ValuesIn(kJobReinvest),
                            [](const auto& i) { return std::string(i.param.name); });

// The job names the reinvestment left open after a sale under the law from 1.7.2016 as the
// desktop does (ReinvestitionTest.cpp has the working): death 01.03.2018, a child inherits a sole
// business of 1.000.000 and an account of 600.000, sold 02.03.2021. Open: the sale taken back,
// 679.700 at 19 % = 129.143, named, provisional; "ja" on 01.09.2021: relief whole, 189.700 at
// 11 % = 20.867; "nein": 129.143, nothing named.
struct JobReinvestOffen {
    const char* name;
    int reinvestiert;
    PtDate datum;
    const char* steuer;
    bool genannt;
};
const JobReinvestOffen kJobReinvestOffen[] = {
    {"Offen", 0, PtDate(), "129.143", true},
    {"Ja", 1, PtDate(2021, 9, 1), "20.867", false},
    {"Nein", 16, PtDate(), "129.143", false},
};
class CalcJobReinvestOffen : public CalcJob, public ::testing::WithParamInterface<JobReinvestOffen> {};
KV_TEST_P(CalcJobReinvestOffen, JobNamesTheOpenReinvestment) {
    const JobReinvestOffen& f = GetParam();
    Datum(2018, 3, 1);
    ERBErben* e = Erbe("Kind", "Anna", 1, 1, 1);
    kvtest::Setze(e->m_P13abVeraeussert, 1);
    e->m_P13abVeraeussertDatum = PtDate(2021, 3, 2);
    e->m_P13abVeraeussertAnteil = 100;
    kvtest::Setze(e->m_P13abVeraeussertReinvest, f.reinvestiert);
    e->m_P13abVeraeussertDatumReinvest = f.datum;
    kvtest::Setze(e->m_P13abAbzugsbetrag, 16);  // not claimed before: asked in a record made now
    St1().m_bManuellBVInlandWert = 1;
    quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", 1000000);
    Bank("Girokonto", 600000);
    Speichere();
    GetGlobalStoreList()->Clear();
    m_Alt.reset();
    m_Db.Close();
    const std::string datei = m_Dir + "/ausgabe.txt";
    Lauf l = Starte({"--ausgabe", datei, m_Path}, m_Daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    // One line per hint: the job wraps long ones.
    std::string text = kvtest::EineZeile(Lies(datei));
    EXPECT_NE(text.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << text;
    EXPECT_NE(text.find(f.steuer), std::string::npos) << text;
    EXPECT_EQ(text.find("Fehlende Angabe: Veräußerungserlös reinvestiert") != std::string::npos, f.genannt) << text;
    EXPECT_EQ(text.find("Vorläufige Berechnung") != std::string::npos, f.genannt) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, CalcJobReinvestOffen, kvtest::ValuesIn(kJobReinvestOffen),
                            [](const auto& i) { return std::string(i.param.name); });

// The sale hint names the places of the law of the date. A child inherits a sole business of
// 1.000.000 and an account of 600.000, the business sold three full years after the death and the
// proceeds reinvested a day after the six months: the relief of 85 % = 850.000 cut by 2/5 to
// 510.000, the deduction amount lost: 490.000 + 600.000 − 10.300 = 1.079.700 − 400.000 = 679.700
// at 19 % = 129.143 (hardship limit 90.000 + ½ × 79.700 = 129.850, higher), under either law.
//   2009 law (death 30.06.2009, sold 01.07.2012): § 13a Abs. 1 with § 13b Abs. 4 (85 %) and
//     § 13a Abs. 5 ErbStG 2009;
//   2016 law (death 01.03.2018, sold 02.03.2021): § 13a Abs. 1 (85 %), Abs. 2 and Abs. 6 ErbStG
//     2016, § 13b Abs. 4 is no place of the relief there.
struct JobVerkaufText {
    const char* name;
    PtDate tod, verkauf, reinvest;
    const char* text;
    const char* nicht;
};
const JobVerkaufText kJobVerkaufText[] = {
    {"Recht2009", PtDate(2009, 6, 30), PtDate(2012, 7, 1), PtDate(2013, 1, 2),
     "Der Abzugsbetrag nach §13a Abs. 2 ErbStG und der Verschonungsabschlag nach §§13a Abs. 1, 13b Abs. 4 ErbStG fallen nach Maßgabe "
     "des §13a Abs. 5 ErbStG",
     "Abs. 6 ErbStG mit Wirkung"},
    {"Recht2016", PtDate(2018, 3, 1), PtDate(2021, 3, 2), PtDate(2021, 9, 3),
     "Der Verschonungsabschlag nach §13a Abs. 1 ErbStG und der Abzugsbetrag nach §13a Abs. 2 ErbStG fallen nach Maßgabe des §13a Abs. 6 "
     "ErbStG mit Wirkung für die Vergangenheit weg, soweit das begünstigte Vermögen",
     "13b Abs. 4"},
};
class CalcJobVerkaufText : public CalcJob, public ::testing::WithParamInterface<JobVerkaufText> {};
KV_TEST_P(CalcJobVerkaufText, SaleHintNamesThePlacesOfTheLawOfTheDate) {
    const JobVerkaufText& f = GetParam();
    Datum(f.tod.GetYear(), f.tod.GetMonth(), f.tod.GetDay());
    ERBErben* e = Erbe("Kind", "Anna", 1, 1, 1);
    kvtest::Setze(e->m_P13abVeraeussert, 1);
    e->m_P13abVeraeussertDatum = f.verkauf;
    e->m_P13abVeraeussertAnteil = 100;
    kvtest::Setze(e->m_P13abVeraeussertReinvest, 1);
    e->m_P13abVeraeussertDatumReinvest = f.reinvest;
    St1().m_bManuellBVInlandWert = 1;
    quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", 1000000);
    Bank("Girokonto", 600000);
    Speichere();
    CQuemCalcAlternativeUmgebung hier(&Alt());
    CQuemCalcDocument doc(&hier);
    doc.DoCalc();
    const std::string blatt = doc.SheetText(true);
    GetGlobalStoreList()->Clear();
    m_Alt.reset();
    m_Db.Close();
    const std::string datei = m_Dir + "/ausgabe.txt";
    Lauf l = Starte({"--ausgabe", datei, m_Path}, m_Daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    const std::string roh = Lies(datei);
    EXPECT_NE(roh.find(blatt), std::string::npos) << roh;
    // One line per hint: the job wraps long ones.
    std::string text = kvtest::EineZeile(roh);
    const size_t zeile = text.find("Zu entrichtende Erbschaftsteuer");
    ASSERT_NE(zeile, std::string::npos) << text;
    EXPECT_NE(text.substr(zeile, 60).find("129.143"), std::string::npos) << text.substr(zeile, 60);
    EXPECT_NE(text.find(f.text), std::string::npos) << text;
    const size_t verkauf = text.find("mit Wirkung für die Vergangenheit");
    ASSERT_NE(verkauf, std::string::npos);
    EXPECT_EQ(text.substr(verkauf > 200 ? verkauf - 200 : 0, 400).find(f.nicht), std::string::npos) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, CalcJobVerkaufText, kvtest::ValuesIn(kJobVerkaufText),
                            [](const auto& i) { return std::string(i.param.name); });

// Declarations worked by hand in the computation's own tests, stored as the forms store them and
// computed by the job: the job's sheet is the one computed here, with the figures worked by hand.
struct JobZahl {
    const char* zeile;  // the label of a sheet line, searched after the line of the figure before
    const char* betrag;
};
class CalcJobFall;
struct JobFall {
    const char* name;
    void (CalcJobFall::*baue)(int variante);
    int variante;
    std::vector<JobZahl> zahlen;
    const char* hinweis = "";  // a hint the job must give, with "vorläufig" when it names a missing entry
    const char* ohne = "";     // a text the job's output must not hold
};
class CalcJobFall : public CalcJob, public ::testing::WithParamInterface<JobFall> {
public:
    // A farm of the 2009 law worth 2.000.000, favoured whole (single assets 200.000: quota 10 %),
    // a bank balance of 2.000.000, an estate loan of 100.000 typed as tied (1) or not (0), the
    // farm annex naming 100.000 of debts or none; 30.06.2012, child sole heir.
    // Relief 85 % = 1.700.000, rest 300.000, deduction amount 150.000 − (300.000 − 150.000) / 2
    // = 75.000; after / before = 225.000 / 2.000.000 = 11,25 %: 11.250 of the tied loan stays
    // deductible (§ 10 Abs. 6 Satz 4 ErbStG 2009); the annex amount ties the loan and never lowers
    // the favoured value (money debts are no part of the farm, § 158 Abs. 5 BewG).
    // 4.000.000 − 1.700.000 − 75.000 − 11.250 − 10.300 = 2.203.450 − 400.000 = 1.803.450
    // → 1.803.400 × 19 % = 342.646.
    // A loan typed as tied to no asset (0) that names the favoured farm as the asset it burdens is
    // tied to that farm by its name alone, without an annex amount (§ 10 Abs. 6 Satz 4 ErbStG
    // 2009: debts in economic connection with relieved assets count only in the ratio of their
    // value after to before the relief): 11,25 % of 100.000 = 11.250, the same 342.646.
    // Variants: 0 code 1 with the annex amount, 1 code 1 without, 2 code 0 with the annex amount,
    // 3 code 0 naming the farm, no annex amount.
    void Hof(int variante) {
        const int code = variante >= 2 ? 0 : 1;
        const double anlage = variante == 1 || variante == 3 ? 0 : 100000;
        Datum(2012, 6, 30);
        Erbe("Kind", "A", 1, 1, 1);
        MapBase* d = nullptr;
        ASSERT_EQ(Alt().m_objSetERBDarlehen.CreateNewMap(d, true, false), 0);
        auto* k = static_cast<ERBSNKKapFord*>(d);
        k->m_Bezeichnung = "Darlehen Hof";
        k->m_Nennbetrag = 100000;
        k->m_nSchuldenzusammenhang = code;
        if (variante == 3) k->m_WGBezeichnung = "Hof Celle";
        k->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Darlehen Hof", 100000));
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBSNKBBW202009.CreateNewMap(m, true, false), 0);
        auto* f = static_cast<ERBSNKBBW202009*>(m);
        f->m_Ort = "Celle";
        f->m_GrundbesitzwertManuell = 2000000;
        f->m_GrundbesitzwertBeguenstigt = 2000000;
        f->m_P13abGemeinerWertEinzelwirtschaftsgueter = 200000;
        f->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Hof Celle", 2000000));
        MapBase* e = nullptr;
        ASSERT_EQ(f->m_objERBSNKBBW1.m_objSetERBSNKErwerber.CreateNewMap(e, true, false), 0);
        auto* w = static_cast<ERBSNKErwerber*>(e);
        w->m_Name = "Kind";
        w->m_Vorname = "A";
        w->m_P13aSchuldenBBW20 = anlage;
        Bank("Girokonto", 2000000);
    }
    // § 13a Abs. 5 Satz 1 ErbStG 2009 (Abs. 6 from 2016) "soweit": a part of the business sold
    // takes the relief back for that part only. Death on 30.06.2009, the child Anna sole heir of a
    // sole business of 1.000.000 and an account of 600.000; `prozent` of the business sold on
    // 01.07.2012 (three full years of five), the proceeds not reinvested.
    //   50 %: relief 85 % = 850.000, 2/5 x 850.000 x 50 % = 170.000 back: 680.000; rest at the
    //     acquisition 150.000, the deduction amount 150.000, half of it lost: 75.000;
    //     1.000.000 - 680.000 - 75.000 = 245.000 + 600.000 - 10.300 (§ 10 Abs. 5 Nr. 3) -
    //     400.000 = 434.700 x 15 % = 65.205 (hardship limit 33.000 + 134.700 / 2 = 100.350,
    //     higher). Read as all sold, as before: 129.143.
    //   0 % (the part not typed): all counted as sold, 2/5 x 850.000 = 340.000 back: 510.000, no
    //     deduction amount: 490.000 + 600.000 - 10.300 - 400.000 = 679.700 x 19 % = 129.143,
    //     the part named, provisional.
    void Teilverkauf(int prozent) {
        Datum(2009, 6, 30);
        ERBErben* e = Erbe("Kind", "Anna", 1, 1, 1);
        kvtest::Setze(e->m_P13abVeraeussert, 1);
        e->m_P13abVeraeussertDatum = PtDate(2012, 7, 1);
        e->m_P13abVeraeussertAnteil = prozent;
        kvtest::Setze(e->m_P13abVeraeussertReinvest, 16);
        St1().m_bManuellBVInlandWert = 1;
        quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", 1000000);
        Bank("Girokonto", 600000);
    }
    // § 13b Abs. 1 Nr. 1 ErbStG 2009 (2012 text): of a farm only the operating part (§ 168 Abs. 1
    // Nr. 1 BewG) is favoured, and its single assets are measured against that part (§ 13b Abs. 2
    // Satz 5). 30.06.2012, the child A sole heir of a farm and an account of 600.000. The farm by
    // the simplified method, Stuttgart, 70 ha grassland and 30 ha arable land: operating part
    // 100 x 18,6 x 171 = 318.060 (FarmVereinfacht); its value typed by hand as 400.000 with the
    // dwellings.
    //   single assets 100.000: 100.000 / 318.060 = 31,4 % <= 50 %: 318.060 favoured; 85 % =
    //     270.351, rest 47.709 within 150.000: deduction amount 47.709; the dwellings' 81.940
    //     taxed: 81.940 + 600.000 - 10.300 - 400.000 = 271.640 -> 271.600 x 11 % = 29.876.
    //   single assets 170.000: 170.000 / 318.060 = 53,4 % > 50 %: nothing favoured (against the
    //     value with the dwellings it would be 42,5 % and 318.060 favoured): 1.000.000 - 10.300 -
    //     400.000 = 589.700 x 15 % = 88.455 (hardship limit 33.000 + 289.700 / 2 = 177.850).
    //   no operating part (kind 0) and the value typed by hand: the favoured part is missing,
    //     named, nothing favoured (before: the whole 400.000): 88.455, provisional.
    void Hof2009Wirtschaftsteil(int variante) {
        Datum(2012, 6, 30);
        Erbe("Kind", "A", 1, 1, 1);
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBSNKBBW202009.CreateNewMap(m, true, false), 0);
        auto* f = static_cast<ERBSNKBBW202009*>(m);
        f->m_Ort = "Celle";
        f->m_ArtDesBetriebs.SetzeGespeichertesWort(variante == 2 ? 0 : 4);
        f->m_Bundesland.SetzeGespeichertesWort(1);
        f->m_Regierungsbezirk = 0;
        f->m_Gruenlandflaeche = 70;
        f->m_Ackerlandflaeche = 30;
        f->m_GrundbesitzwertManuell = 400000;
        f->m_P13abGemeinerWertEinzelwirtschaftsgueter = variante == 1 ? 170000 : 100000;
        f->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Hof Celle", 400000));
        Bank("Girokonto", 600000);
    }
    // A legacy taken from a securities holding of less than 25 % (01.03.2021) in a file stored
    // before the legacy entry asked whether the securities themselves or a sum paid from them are
    // left: the child Anna sole heir of a depot of 200.000, the friend Max (class III) its fixed
    // share of 100.000. It is read as a money legacy, as before, and the hint says so with its
    // amount. Anna: 200.000 - 10.300 - 100.000 = 89.700, within her allowance: no tax; Max:
    // 100.000 - 20.000 = 80.000 x 30 % = 24.000.
    void Wertpapiervermaechtnis(int) {
        WertpapierLegat(200000, 0, 100000, [](ERBAnteil& a) { a.m_nAntwortStand = antwort::kStandNullIstNein; });
    }
    // The child Anna sole heir (class I, allowance 400.000) and the friend Max (class III) a legatee
    // of `legat` out of the securities holding "Depot" worth `depot` (a holding of `prozent` %):
    // the share made as the division makes it, then fixed and given to Max alone; `antwort` sets
    // what the legacy leaves.
    void WertpapierLegat(double depot, double prozent, double legat, const std::function<void(ERBAnteil&)>& antwort) {
        Datum(2021, 3, 1);
        OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
        // Given a share of every item first, then made a legatee without a quota.
        ERBErben* freund = OhneVerkaufUndAbzug(Erbe("Freund", "Max", 1, 1, 11));
        const PtOid id = quemcalc::NeueZeile(Alt(), Alt().m_objSetERBAktien, "Depot", depot, prozent)->GetObject()->GetOid();
        quemcalc::VerteileAlle(Alt());
        bool gefunden = false;
        freund->m_objSetERBAnteil.ForEach([&](ERBAnteil& anteil) {
            if (!anteil.m_pobjERBAnteilEx || anteil.m_pobjERBAnteilEx->GegenstandId() != id) return;
            anteil.m_Anteilprozent = legat * 100 / depot;
            anteil.m_SonstigerErwerb = legat;
            antwort(anteil);
            gefunden = true;
        });
        ASSERT_TRUE(gefunden);
        freund->m_nZaehler = 0;
        freund->m_nNenner = 0;
    }
    // What a legacy out of a securities holding of 10 % leaves, as the legacy entry answers it
    // (01.03.2021, § 10 Abs. 6 Sätze 5-7 ErbStG as amended in 2020): Anna sole heir of household
    // goods 40.000 (exempt whole within 41.000, § 13 Abs. 1 Nr. 1 a), the depot 200.000 and a bank
    // balance of 700.000 = 940.000, with an income-tax debt of 30.000 tied to no single asset and
    // the lump sum of 10.300; Max takes 100.000 out of the depot.
    //   0 "die Wertpapiere selbst": a legacy of a thing, its debt tied to the depot and taking no
    //     share of the untied debts; only the tax debt is spread: household goods 40.000 against
    //     40.000 + (900.000 − 100.000) = 840.000: 30.000 × 40.000 / 840.000 = 1.428,57 not
    //     deductible (the sheet takes off 1.428). 940.000 − 40.000 − 30.000 + 1.428 − 100.000 −
    //     10.300 = 761.128 − 400.000 = 361.128 → 361.100 × 15 % = 54.165.
    //   1 "ein Betrag daraus": a money legacy, spread with the tax debt: 130.000 × 40.000 /
    //     940.000 = 5.531,91 not deductible (5.531). 940.000 − 40.000 − 130.000 + 5.531 − 10.300 =
    //     765.231 − 400.000 = 365.231 → 365.200 × 15 % = 54.780.
    //   2 not answered (a share made now): named, computed as money (54.780), provisional.
    //   3 a share stored before the question: money as before (54.780), the hint names it.
    // (Above 334.286 the hardship limit of § 19 Abs. 3 gives more: 33.000 + ½ × 61.100.)
    // Max: 100.000 − 20.000 = 80.000 × 30 % = 24.000 in each.
    void WertpapierArt(int variante) {
        WertpapierLegat(200000, 10, 100000, [variante](ERBAnteil& a) {
            if (variante == 0) a.m_WertpapiereSelbst.SetzeJa();
            if (variante == 1) a.m_WertpapiereSelbst.SetzeNein();
            if (variante == 3) a.m_nAntwortStand = antwort::kStandNullIstNein;
        });
        quemcalc::NeuesSt1Item(Alt(), St1().m_odHausrat, "Hausrat", 40000);
        Bank("Girokonto", 700000);
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBSteuerschulden, "Einkommensteuer", 30000);
    }
    // A legacy out of a holding of 30 % (favoured, § 13b Abs. 1 Nr. 3 ErbStG 2009), 30.06.2010, debts
    // deducted in full: Anna sole heir of the holding 1.000.000 and a bank balance of 1.000.000,
    // Max takes 200.000 out of the holding; the lump sum 10.300. Relief 85 %, deduction amount
    // 150.000 less half of what the rest exceeds 150.000 (§ 13a Abs. 1, 2 ErbStG 2009).
    //   0 "die Wertpapiere selbst": Anna hands on 200.000 of the favoured holding and has no relief
    //     for it (§ 13a Abs. 3 ErbStG 2009): favoured 800.000, relief 680.000, the rest 120.000
    //     within the deduction amount. 2.000.000 − 680.000 − 120.000 − 200.000 − 10.300 =
    //     989.700 − 400.000 = 589.700 × 15 % = 88.455. Max takes the relief: 200.000, relief
    //     170.000, the rest 30.000 within the deduction amount: 0, no tax.
    //   1 "ein Betrag daraus": Anna keeps the whole holding: favoured 1.000.000, relief 850.000,
    //     the rest 150.000 within the deduction amount; the money legacy 200.000 deducted.
    //     2.000.000 − 850.000 − 150.000 − 200.000 − 10.300 = 789.700 − 400.000 = 389.700 × 15 % =
    //     58.455. Max takes money, not favoured: 200.000 − 20.000 = 180.000 × 30 % = 54.000.
    void BeteiligungLegat(int variante) {
        WertpapierLegat(1000000, 30, 200000, [variante](ERBAnteil& a) {
            if (variante == 0) a.m_WertpapiereSelbst.SetzeJa();
            if (variante == 1) a.m_WertpapiereSelbst.SetzeNein();
        });
        Datum(2010, 6, 30);
        Bank("Girokonto", 1000000);
    }
    // The older-law business allowance assigned by the deceased: 01.06.2006, children A and B 1/2
    // each, a business typed on the main return at 4.000.000; allowance 225.000, deduction 35 %,
    // funeral costs 5.150 each, allowance of a child 205.000, 19 % (§ 19 Abs. 1 a.F.).
    //   all to A: A 1.775.000 × 35 % = 621.250; 2.000.000 − 225.000 − 621.250 − 5.150 − 205.000
    //     = 943.600 × 19 % = 179.284; B none: 2.000.000 − 700.000 − 5.150 − 205.000 = 1.089.850
    //     → 1.089.800 × 19 % = 207.062.
    //   100.000 to A, the 125.000 left halved: A 162.500: 1.837.500 × 35 % = 643.125; 984.225
    //     → 984.200 × 19 % = 186.998; B 62.500: 1.937.500 × 35 % = 678.125; 1.049.225
    //     → 1.049.200 × 19 % = 199.348.
    void Freibetrag13a(int zugerechnet) {
        Datum(2006, 6, 1);
        ERBErben* a = Erbe("Kind", "A", 1, 2, 1);
        Erbe("Kind", "B", 1, 2, 1);
        kvtest::Setze(a->m_bFreibetrag, 1);
        a->m_FreibetragZugerechnet = zugerechnet;
        St1().m_bManuellBVInlandWert = 1;
        quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", 4000000);
    }
    // Limited liability, 01.03.2025: child Anna 1/1 with foreign assets (net) 500.000; the house
    // in Köln 400.000 with a mortgage of 100.000 tied to it, a bank balance of 200.000 of which the
    // friend Max takes 100.000 as a legacy (as his share of the account, or as his "Andere
    // Erwerbe"), a private loan of 40.000; the brother Ben claims his compulsory portion 100.000.
    //   ratio = (600.000 − 100.000) / (500.000 + 500.000) = 50 %: loan 20.000, legacy 50.000,
    //   compulsory portion 50.000, estate costs lump sum 15.000 whole;
    //   liabilities 100.000 + 20.000 + 15.000 + 100.000 − 50.000 = 185.000;
    //   acquisition 600.000 − 185.000 − 50.000 = 365.000.
    void Beschraenkt(int andereErwerbe) {
        Datum(2025, 3, 1);
        kvtest::Setze(Alt().m_nSteuerpflicht, 2);
        ERBErben* kind = Erbe("Kind", "Anna", 1, 1, 1);
        erben::SetzeAntrag(*kind, false);  // no application: stays limited
        kind->m_AuslVermoegenSteuerwert = 500000;
        ERBErben* freund = Erbe("Freund", "Max", 1, 1, 13);
        const PtOid konto = Bank("Girokonto", 200000)->GetObject()->GetOid();
        quemcalc::VerteileAlle(Alt());
        if (andereErwerbe) {
            freund->m_ErwerbAnderer = 100000;
        } else {
            bool gefunden = false;
            freund->m_objSetERBAnteil.ForEach([&](ERBAnteil& anteil) {
                if (!anteil.m_pobjERBAnteilEx || anteil.m_pobjERBAnteilEx->GegenstandId() != konto) return;
                anteil.m_Anteilprozent = 50;
                anteil.m_SonstigerErwerb = 100000;
                gefunden = true;
            });
            ASSERT_TRUE(gefunden);
        }
        freund->m_nZaehler = 0;
        freund->m_nNenner = 0;
        erben::SetzeAntrag(*freund, false);  // no application: stays limited
        ERBErben* bruder = Erbe("Kind", "Ben", 0, 0, 1);
        bruder->m_ErwerbPflichtteil = 100000;
        bruder->m_PflichtteilGeltend = PtDate(2025, 3, 1);
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
        auto* haus = static_cast<ERBSNKBBW2*>(m);
        haus->m_GrundstueckswertManuell = 400000;
        kvtest::Setze(haus->m_LageDesGrundstuecks, 1);
        haus->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Wohnhaus Köln", 400000));
        ASSERT_EQ(Alt().m_objSetERBSonstVerb.CreateNewMap(m, true, false), 0);
        auto* hypothek = static_cast<ERBSNKWkBezuege*>(m);
        hypothek->m_Bezeichnung = "Hypothek";
        hypothek->m_WGBezeichnung = "Wohnhaus Köln";
        hypothek->m_wLaufzeit.Setze(ERBSNKWkBezuege::kImmerwaehrend);
        hypothek->m_KapitalwertManuell = 100000;
        hypothek->m_Kapitalwert = 100000;
        hypothek->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Hypothek", 100000));
        ASSERT_EQ(Alt().m_objSetERBDarlehen.CreateNewMap(m, true, false), 0);
        auto* kredit = static_cast<ERBSNKKapFord*>(m);
        kredit->m_Bezeichnung = "Privatkredit";
        kvtest::Setze(kredit->m_bTilgungsart, 1);
        kredit->m_WertManuell = 40000;
        kredit->m_Wert = 40000;
        kredit->m_nSchuldenzusammenhang = 0;
        kredit->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Privatkredit", 40000));
    }
    // An interest-free claim of the estate and an interest-free debt the child bears himself, each
    // 100.000 due on the day seven years (variant 0) or seven years and six months (1) after the
    // death on 14.09.2023, bank 500.000. § 12 Abs. 3 BewG: the nominal amount less compound interest
    // at 5,5 %, by the factors of the published table for capital claims (three places, months and
    // days between two years in proportion, each part rounded to three places), one way for both:
    //   7 years: 1,055⁻⁷ = 0,687437 → 0,687; 100.000 × 0,687 = 68.700;
    //   7 years 6 months: 1,055⁻⁸ = 0,651599 → 0,652; 0,687 − (0,687 − 0,652) × 6/12 = 0,687 −
    //     0,0175 → 0,018 = 0,669; 100.000 × 0,669 = 66.900.
    //   Claim and debt cancel: 500.000 − 10.300 = 489.700 − 400.000 = 89.700 at 11 % = 9.867.
    void Abzinsung(int variante) {
        Datum(2023, 9, 14);
        ERBErben* e = Erbe("Kind", "A", 1, 1, 1);
        Bank("Girokonto", 500000);
        const PtDate faellig = variante == 0 ? PtDate(2030, 9, 14) : PtDate(2031, 3, 14);
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBKapFord.CreateNewMap(m, true, false), 0);
        auto* f = static_cast<ERBSNKKapFord*>(m);
        f->m_Bezeichnung = "Darlehen an Nachbarn";
        kvtest::Setze(f->m_bTilgungsart, 1);
        f->m_Nennbetrag = 100000;
        f->m_Faelligkeit = faellig;
        f->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Darlehen an Nachbarn", 0));
        ASSERT_EQ(e->m_objSetERBSchulden.CreateNewMap(m, true, false), 0);
        auto* d = static_cast<ERBSNKKapFord*>(m);
        d->m_Bezeichnung = "Zinsloses Darlehen";
        kvtest::Setze(d->m_bTilgungsart, 1);
        d->m_Nennbetrag = 100000;
        d->m_Faelligkeit = faellig;
    }
    // § 10 Abs. 2 ErbStG: the deceased laid the child's tax on another. 01.06.2023, bank 500.000:
    // acquisition 500.000 − 10.300 = 489.700; the tax worked out on it: 489.700 − 400.000 = 89.700
    // at 11 % = 9.867 (hardship limit 5.250 + ½ × 14.700 = 12.600, higher), added: 499.567 −
    // 400.000 = 99.567 → 99.500 at 11 % = 10.945 (hardship limit 17.500, higher). The tax set,
    // 10.945, is the one the other bears and the sheet's last line (it showed the 9.867 added).
    void Getragen(int) {
        Datum(2023, 6, 1);
        ERBErben* e = Erbe("Kind", "A", 1, 1, 1);
        kvtest::Setze(e->m_bAnwendungP10Abs2, 1);
        kvtest::Setze(e->m_bAnwendungP10Abs2Komplett, 1);
        Bank("Girokonto", 500000);
    }
};

const std::vector<JobZahl> kHofZahlen = {{"Anteiliger Wert der Nachlassverbindlichkeiten", "-10.300"},
                                         {"Land- und forstwirtschaftliches Vermögen", "2.000.000"},
                                         {"Gekürzter Abzug der Schulden", "-11.250"},
                                         {"Zu entrichtende Erbschaftsteuer", "342.646"}};
const std::vector<JobZahl> kBeschraenktZahlen = {{"Anteiliger Wert der Nachlassverbindlichkeiten", "-185.000"},
                                                 {"Abzugsfähige Pflichtteilslast", "-50.000"},
                                                 {"Erwerb insgesamt", "365.000"}};
const JobFall kJobFaelle[] = {
    {"HofCode1MitAnlage", &CalcJobFall::Hof, 0, kHofZahlen},
    {"HofCode1OhneAnlage", &CalcJobFall::Hof, 1, kHofZahlen},
    {"HofCode0MitAnlage", &CalcJobFall::Hof, 2, kHofZahlen},
    {"HofCode0NenntDenHof", &CalcJobFall::Hof, 3, kHofZahlen},
    {"Freibetrag13aAllesAnA",
     &CalcJobFall::Freibetrag13a,
     225000,
     {{"Freibetrag § 13a", "-225.000"}, {"Zu entrichtende Erbschaftsteuer", "179.284"}, {"Zu entrichtende Erbschaftsteuer", "207.062"}}},
    {"Freibetrag13aTeilAnA",
     &CalcJobFall::Freibetrag13a,
     100000,
     {{"Freibetrag § 13a", "-162.500"},
      {"Zu entrichtende Erbschaftsteuer", "186.998"},
      {"Freibetrag § 13a", "-62.500"},
      {"Zu entrichtende Erbschaftsteuer", "199.348"}}},
    {"TeilverkaufHaelfte",
     &CalcJobFall::Teilverkauf,
     50,
     {{"Anteilige Kürzung wg. Verkauf", "-170.000"},
      {"Verschonungsabschlag 85%", "-680.000"},
      {"Verbleibender Abzugsbetrag", "-75.000"},
      {"Zu entrichtende Erbschaftsteuer", "65.205"}},
     "Veräußert sind 50,00 % des begünstigten Vermögens"},
    {"TeilverkaufOhneAnteil",
     &CalcJobFall::Teilverkauf,
     0,
     {{"Verschonungsabschlag 85%", "-510.000"}, {"Zu entrichtende Erbschaftsteuer", "129.143"}},
     "Fehlende Angabe: veräußerter Anteil des begünstigten Vermögens"},
    {"HofWirtschaftsteilBeguenstigt",
     &CalcJobFall::Hof2009Wirtschaftsteil,
     0,
     {{"Verschonungsabschlag 85%", "-270.351"}, {"Abzugsbetrag", "-47.709"}, {"Zu entrichtende Erbschaftsteuer", "29.876"}}},
    {"HofQuoteGegenDenWirtschaftsteil", &CalcJobFall::Hof2009Wirtschaftsteil, 1, {{"Zu entrichtende Erbschaftsteuer", "88.455"}}},
    {"HofVonHandOhneBeguenstigtenTeil",
     &CalcJobFall::Hof2009Wirtschaftsteil,
     2,
     {{"Zu entrichtende Erbschaftsteuer", "88.455"}},
     "Fehlende Angabe: begünstigter Teil (Wirtschaftsteil, § 168 Abs. 1 Nr. 1 BewG)"},
    {"WertpapierbestandAlsGeldvermaechtnis",
     &CalcJobFall::Wertpapiervermaechtnis,
     0,
     {{"Zu entrichtende Erbschaftsteuer", "24.000"}},
     "Was ein Vermächtnis dem Erben vom Wertpapierbestand 'Depot' nimmt (100.000), ist als Geldvermächtnis gerechnet"},
    {"WertpapiereSelbstVermacht",
     &CalcJobFall::WertpapierArt,
     0,
     {{"Nicht abzugsfähiger Teil", "-1.428"}, {"Zu entrichtende Erbschaftsteuer", "54.165"}, {"Zu entrichtende Erbschaftsteuer", "24.000"}},
     "",
     "Wertpapierbestand"},
    {"BetragAusDenWertpapieren",
     &CalcJobFall::WertpapierArt,
     1,
     {{"darin Geldvermächtnisse", "100.000"}, {"Zu entrichtende Erbschaftsteuer", "54.780"}, {"Zu entrichtende Erbschaftsteuer", "24.000"}},
     "",
     "Wertpapierbestand"},
    {"BeteiligungSelbstVermacht",
     &CalcJobFall::BeteiligungLegat,
     0,
     {{"Verschonungsabschlag 85%", "-680.000"},
      {"Zu entrichtende Erbschaftsteuer", "88.455"},
      {"Verschonungsabschlag 85%", "-170.000"},
      {"Zu entrichtende Erbschaftsteuer", "0"}},
     "",
     "Wertpapierbestand"},
    {"BetragAusDerBeteiligung",
     &CalcJobFall::BeteiligungLegat,
     1,
     {{"Verschonungsabschlag 85%", "-850.000"},
      {"Zu entrichtende Erbschaftsteuer", "58.455"},
      {"Zu entrichtende Erbschaftsteuer", "54.000"}},
     "",
     "Wertpapierbestand"},
    {"WertpapierlegatOhneAntwort",
     &CalcJobFall::WertpapierArt,
     2,
     {{"darin Geldvermächtnisse", "100.000"}, {"Zu entrichtende Erbschaftsteuer", "54.780"}, {"Zu entrichtende Erbschaftsteuer", "24.000"}},
     "Fehlende Angabe: ob ein Vermächtnis aus dem Wertpapierbestand 'Depot' die Wertpapiere selbst oder einen daraus gezahlten Betrag "
     "zuwendet"},
    {"WertpapierlegatAlteDatei",
     &CalcJobFall::WertpapierArt,
     3,
     {{"darin Geldvermächtnisse", "100.000"}, {"Zu entrichtende Erbschaftsteuer", "54.780"}, {"Zu entrichtende Erbschaftsteuer", "24.000"}},
     "Was ein Vermächtnis dem Erben vom Wertpapierbestand 'Depot' nimmt (100.000), ist als Geldvermächtnis gerechnet, wie bisher"},
    {"BeschraenktAnteilAmKonto", &CalcJobFall::Beschraenkt, 0, kBeschraenktZahlen},
    {"BeschraenktAndereErwerbe", &CalcJobFall::Beschraenkt, 1, kBeschraenktZahlen},
    {"AbzinsungSiebenJahre",
     &CalcJobFall::Abzinsung,
     0,
     {{"Darlehen an Nachbarn", "68.700"}, {"Zinsloses Darlehen", "-68.700"}, {"Zu entrichtende Erbschaftsteuer", "9.867"}}},
    {"AbzinsungSiebenJahreSechsMonate",
     &CalcJobFall::Abzinsung,
     1,
     {{"Darlehen an Nachbarn", "66.900"}, {"Zinsloses Darlehen", "-66.900"}, {"Zu entrichtende Erbschaftsteuer", "9.867"}}},
    {"SteuerVonAnderemGetragen",
     &CalcJobFall::Getragen,
     0,
     {{"Zuzüglich von einem oder mehreren getragene Erbschaftsteuer (§ 10 Abs. 2 ErbStG)", "9.867"},
      {"Von einem oder mehreren anderen getragene Erbschaftsteuer", "10.945"}}},
};

KV_TEST_P(CalcJobFall, JobGivesTheSheetWorkedByHand) {
    const JobFall& f = GetParam();
    (this->*f.baue)(f.variante);
    if (HasFatalFailure()) return;
    Speichere();
    CQuemCalcAlternativeUmgebung hier(&Alt());
    CQuemCalcDocument doc(&hier);
    doc.DoCalc();
    const std::string blatt = doc.SheetText(true);
    GetGlobalStoreList()->Clear();
    m_Alt.reset();
    m_Db.Close();

    const std::string datei = m_Dir + "/ausgabe.txt";
    Lauf l = Starte({"--ausgabe", datei, m_Path}, m_Daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    const std::string text = Lies(datei);
    EXPECT_NE(text.find(blatt), std::string::npos) << text;
    // Each figure on the first line after the one before that starts with its label (indented or
    // not) and ends with it.
    std::istringstream zeilen(text);
    std::string zeile;
    for (const JobZahl& z : f.zahlen) {
        bool gefunden = false;
        while (!gefunden && std::getline(zeilen, zeile)) {
            const size_t anfang = zeile.find_first_not_of(' ');
            const std::string ende = std::string(" ") + z.betrag;
            gefunden = anfang != std::string::npos && zeile.compare(anfang, std::strlen(z.zeile), z.zeile) == 0 &&
                       zeile.size() >= ende.size() && zeile.compare(zeile.size() - ende.size(), ende.size(), ende) == 0;
        }
        EXPECT_TRUE(gefunden) << z.zeile << " " << z.betrag << "\n" << text;
    }
    if (*f.hinweis) {
        // One line per hint: the job wraps long ones.
        std::string eineZeile = kvtest::EineZeile(text);
        EXPECT_NE(eineZeile.find(f.hinweis), std::string::npos) << text;
        if (std::string(f.hinweis).rfind("Fehlende Angabe", 0) == 0) {
            EXPECT_NE(text.find("vorläufig"), std::string::npos) << text;
        }
    }
    if (*f.ohne) {
        EXPECT_EQ(text.find(f.ohne), std::string::npos) << text;
        EXPECT_EQ(text.find("vorläufig"), std::string::npos) << text;
    }
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, CalcJobFall, kvtest::ValuesIn(kJobFaelle), [](const auto& i) { return std::string(i.param.name); });

TEST_F(CalcJob, ClientDatabaseIsRefusedUntouched) {
    const std::string pfad = m_Dir + "/mandanten.kvdb";
    {
        PtBase db;
        ASSERT_TRUE(db.Open(pfad).ok());
        auto* m = new MandantenProjektVj(&db);
        ASSERT_EQ(m->Store(), 0);
        db.Close();
    }
    const std::string vorher = Lies(pfad);
    Lauf l = Starte({pfad}, m_Daten, m_Dir);
    EXPECT_EQ(l.rc, 1);
    EXPECT_NE(l.err.find("keine Erklärungsdatenbank"), std::string::npos) << l.err;
    EXPECT_TRUE(Lies(pfad) == vorher);
}

// A database named on the command line that does not exist is refused: the example case is
// built only in the default database, and no file is made.
TEST_F(CalcJob, NamedDatabaseThatDoesNotExistIsRefused) {
    const std::string pfad = m_Dir + "/vertippt.kvdb";
    Lauf l = Starte({pfad}, m_Daten, m_Dir);
    EXPECT_EQ(l.rc, 1);
    EXPECT_NE(l.err.find("Die Datenbank " + pfad + " gibt es nicht."), std::string::npos) << l.err;
    EXPECT_FALSE(std::filesystem::exists(pfad));
    EXPECT_EQ(l.out.find("Erbschaftsteuer"), std::string::npos);
}

TEST_F(CalcJob, TextFileIsRefusedUntouched) {
    const std::string pfad = m_Dir + "/notiz.kvdb";
    { std::ofstream(pfad) << "keine Datenbank\n"; }
    Lauf l = Starte({pfad}, m_Daten, m_Dir);
    EXPECT_EQ(l.rc, 1);
    EXPECT_EQ(Lies(pfad), "keine Datenbank\n");
}

TEST_F(CalcJob, MissingPublishedFigureIsSaidInTheOutput) {
    Datum(2025, 6, 1);
    ERBErben* e = Erbe("Witwe", "Inge", 1, 1, 0);
    MapBase* m = nullptr;
    ASSERT_EQ(e->m_objSetERBVersFb.CreateNewMap(m, true, false), 0);
    auto* v = static_cast<ERBVersFb*>(m);
    v->m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
    v->m_Jahreswert = 12000;
    MapBase* p = nullptr;
    ASSERT_EQ(v->m_objSetERBSNKWkBezuegePerson.CreateNewMap(p, true, false), 0);
    static_cast<ERBSNKWkBezuegePerson*>(p)->m_Geburtstag = PtDate(1985, 1, 1);
    Bank("Depot", 1010300);
    Speichere();
    m_Alt.reset();
    m_Db.Close();
    Lauf l = Starte({m_Path}, m_Daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.out.find("Fehlender veröffentlichter Tabellenwert"), std::string::npos);
    EXPECT_NE(l.out.find("Vorläufige Berechnung"), std::string::npos);
    EXPECT_NE(l.out.find("Zu entrichtende Erbschaftsteuer (vorläufig)"), std::string::npos);
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
}

// One part of a zip file; empty when the file is no zip or lacks the part.
std::string ZipTeil(const std::string& datei, const char* name) {
    int code = 0;
    zip_t* z = zip_open(datei.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) return {};
    std::string daten;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0) {
        daten.resize(st.size);
        zip_file_t* f = zip_fopen(z, name, 0);
        if (!f || zip_fread(f, daten.data(), st.size) != static_cast<zip_int64_t>(st.size)) daten.clear();
        if (f) zip_fclose(f);
    }
    zip_close(z);
    return daten;
}

TEST_F(CalcJob, WritesSheetAndHintsAsPdfAndTheSheetAsDocuments) {
    const std::string pdf = m_Dir + "/blatt.pdf", odt = m_Dir + "/blatt.odt", docx = m_Dir + "/blatt.docx";
    // The office comes from the program's settings (app.ini, [Kanzlei] Name).
    std::filesystem::create_directories(m_Dir + "/config/varnel");
    std::ofstream(m_Dir + "/config/varnel/app.ini") << "[Kanzlei]\nName=Steuerkanzlei Beispiel\n";
    const char* vorher = std::getenv("XDG_CONFIG_HOME");
    const std::string alt = vorher ? vorher : "";
    setenv("XDG_CONFIG_HOME", (m_Dir + "/config").c_str(), 1);
    Lauf l = Starte({"--pdf", pdf, "--odt=" + odt, "--docx", docx}, m_Daten, m_Dir);
    if (vorher)
        setenv("XDG_CONFIG_HOME", alt.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(l.rc, 0) << l.err;
    // Every page of the PDF names the case and counts the pages.
    const int seiten = PdfSeiten(pdf);
    ASSERT_GE(seiten, 1);
    for (int s = 1; s <= seiten; ++s) {
        const std::string seite = PdfText(pdf, s);
        for (const std::string& angabe : {std::string("Todestag: 14.09.2023"), std::string("Kanzlei: Steuerkanzlei Beispiel"),
                                          "Seite " + std::to_string(s) + " von " + std::to_string(seiten)})
            EXPECT_NE(seite.find(angabe), std::string::npos) << angabe << "\n" << seite;
        EXPECT_EQ(seite.find("Mandant"), std::string::npos) << seite;
    }
    EXPECT_EQ(Lies(pdf).rfind("%PDF", 0), 0u);
    EXPECT_EQ(Lies(m_Dir + "/blatt-Hinweise.pdf").rfind("%PDF", 0), 0u);
    for (const auto& [datei, teil] : {std::pair{odt, "content.xml"}, {docx, "word/document.xml"}}) {
        const std::string xml = ZipTeil(datei, teil);
        EXPECT_NE(xml.find("1. Erwerber: Berger, Anna   Stkl. I"), std::string::npos) << datei;
        EXPECT_NE(xml.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << datei;
        EXPECT_NE(xml.find("Todestag: 14.09.2023"), std::string::npos) << datei;
        EXPECT_EQ(xml.find("Mandant"), std::string::npos) << datei << ": no client in the job, no label either";
        EXPECT_NE(xml.find("Erklärungsalternative: "), std::string::npos) << datei;
        EXPECT_NE(xml.find("Kanzlei: Steuerkanzlei Beispiel"), std::string::npos) << datei;
    }
    EXPECT_EQ(ZipTeil(odt, "mimetype"), "application/vnd.oasis.opendocument.text");
}

TEST_F(CalcJob, BadOutputPathIsRefusedAndNothingIsMade) {
    for (const char* option : {"--pdf", "--odt", "--docx"}) {
        const std::string ziel = m_Dir + "/fehlt/blatt" +
                                 (std::string(option) == "--pdf"   ? ".pdf"
                                  : option == std::string("--odt") ? ".odt"
                                                                   : ".docx");
        Lauf l = Starte({option, ziel}, m_Daten, m_Dir);
        EXPECT_EQ(l.rc, 2) << option;
        EXPECT_NE(l.err.find("Den Ordner " + m_Dir + "/fehlt"), std::string::npos) << l.err;
        EXPECT_FALSE(std::filesystem::exists(m_Dir + "/fehlt"));
        EXPECT_TRUE(std::filesystem::is_empty(m_Daten)) << "no database was made";
    }
    std::filesystem::create_directory(m_Dir + "/ordner.odt");
    Lauf ordner = Starte({"--odt", m_Dir + "/ordner.odt"}, m_Daten, m_Dir);
    EXPECT_EQ(ordner.rc, 2);
    EXPECT_NE(ordner.err.find("ist ein Ordner"), std::string::npos) << ordner.err;
    Lauf endung = Starte({"--odt", m_Dir + "/blatt.txt"}, m_Daten, m_Dir);
    EXPECT_EQ(endung.rc, 2);
    EXPECT_NE(endung.err.find("braucht die Endung .odt"), std::string::npos) << endung.err;
    EXPECT_FALSE(std::filesystem::exists(m_Dir + "/blatt.txt"));
    EXPECT_EQ(Starte({"--docx"}, m_Daten, m_Dir).rc, 2);
}

// The job reads the sale and the deduction amount claimed before as the desktop does
// (EntlastungOffenTest.cpp has the working): death 01.03.2018, a child inherits a sole business of
// 1.000.000 and an account of 600.000. A record made now with both open: worked as not sold and
// not claimed, relief kept, 189.700 at 11 % = 20.867, both named, provisional; both "nein":
// 20.867, nothing named; the record of the versions that wrote "nein" as 0 with both 0: the same;
// the deduction amount claimed on 01.01.2015: barred, 339.700 at 15 % = 50.955.
struct JobOffeneFrage {
    const char* name;
    int stand, verkauft, abzug;
    const char* steuer;
    bool genannt;
};
const JobOffeneFrage kJobOffeneFragen[] = {
    {"NeuUnberuehrt", antwort::kStandNullIstOffen, 0, 0, "20.867", true},
    {"NeuNeinNein", antwort::kStandNullIstOffen, 16, 16, "20.867", false},
    {"AltNullIstNein", antwort::kStandNullIstNein, 0, 0, "20.867", false},
    {"NeuAbzugJa", antwort::kStandNullIstOffen, 16, 1, "50.955", false},
};
class CalcJobOffeneFrage : public CalcJob, public ::testing::WithParamInterface<JobOffeneFrage> {};
KV_TEST_P(CalcJobOffeneFrage, JobNamesTheOpenQuestions) {
    const JobOffeneFrage& f = GetParam();
    Datum(2018, 3, 1);
    ERBErben* e = Erbe("Kind", "Anna", 1, 1, 1);
    e->m_nAntwortStand = f.stand;
    kvtest::Setze(e->m_P13abVeraeussert, f.verkauft);
    kvtest::Setze(e->m_P13abAbzugsbetrag, f.abzug);
    e->m_P13abAbzugsbetragDatum = PtDate(2015, 1, 1);
    St1().m_bManuellBVInlandWert = 1;
    quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", 1000000);
    Bank("Girokonto", 600000);
    Speichere();
    GetGlobalStoreList()->Clear();
    m_Alt.reset();
    m_Db.Close();
    const std::string datei = m_Dir + "/ausgabe.txt";
    Lauf l = Starte({"--ausgabe", datei, m_Path}, m_Daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    // One line per hint: the job wraps long ones.
    std::string text = kvtest::EineZeile(Lies(datei));
    EXPECT_NE(text.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << text;
    EXPECT_NE(text.find(f.steuer), std::string::npos) << text;
    EXPECT_EQ(text.find("Fehlende Angabe: Veräußerung begünstigten Vermögens innerhalb der Behaltensfrist") != std::string::npos, f.genannt)
        << text;
    EXPECT_EQ(text.find("Fehlende Angabe: Abzugsbetrag für einen Erwerb von derselben Person") != std::string::npos, f.genannt) << text;
    EXPECT_EQ(text.find("Vorläufige Berechnung") != std::string::npos, f.genannt) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, CalcJobOffeneFrage, kvtest::ValuesIn(kJobOffeneFragen),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
#endif
