// Fee-basis values of a run: the values of the project year are replaced by the new run's, the
// whole acquisition as kind 70 with the date of death, the euro bit by the case's currency.
#include <gtest/gtest.h>

#include <cctype>
#include <limits>

#include "CalcTestSupport.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "FaultyStorage.h"
#include "dolmar/Mandant.h"
#include "dolmar/ProjektGGW.h"
#include "kavrel/GGWUebergabe.h"

namespace {

// The year's fee-basis values; a list that cannot be read fails the test.
std::vector<ProjektGGW*> Werte(MandantenProjektVj* vj) {
    std::vector<ProjektGGW*> werte;
    const benvar::Status st = dolmar::GetProjektGGWs(vj, werte);
    EXPECT_TRUE(st.ok()) << st.message;
    return werte;
}

PtDate g_uebergeben;
int g_uebergaben = 0;
int g_antwort = 0;
int Empfaenger(const PtDate& stichtag) {
    g_uebergeben = stichtag;
    ++g_uebergaben;
    return g_antwort;
}

class CalcGGW : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        ASSERT_TRUE(m_Mandanten.Open(m_Dir + "/mandanten.kvdb").ok());
        m_Vj = new MandantenProjektVj(&m_Mandanten);
        ASSERT_EQ(m_Vj->Store(), 0);
    }
    void TearDown() override {
        m_Doc.reset();
        m_Mandanten.Close();
        CalcTest::TearDown();
    }
    void RechneMitJahr() {
        quemcalc::SetzeBestattungskosten(Alt(), 0);
        quemcalc::VerteileAlle(Alt());
        m_Umgebung = std::make_unique<CQuemCalcAlternativeUmgebung>(&Alt(), nullptr, m_Vj);
        m_Doc = std::make_unique<CQuemCalcDocument>(m_Umgebung.get());
        m_Doc->DoCalc();
    }
    PtBase m_Mandanten;
    MandantenProjektVj* m_Vj = nullptr;
};

TEST_F(CalcGGW, EachRunReplacesTheValuesOfTheYear) {
    Datum(2024, 3, 15);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 250000);
    RechneMitJahr();
    RechneMitJahr();
    auto werte = Werte(m_Vj);
    ASSERT_EQ(werte.size(), 1u);
    EXPECT_EQ(werte[0]->m_nArt, 70);
    EXPECT_EQ(werte[0]->m_Datum, PtDate(2024, 3, 15));
    EXPECT_EQ(werte[0]->m_Text.Str(), " Todestag: 15.03.2024");
    EXPECT_EQ(werte[0]->m_wFlags & 2, 2);
    // The whole acquisition is the one bank line: 250,000.
    EXPECT_DOUBLE_EQ(werte[0]->m_Wert, 250000);
    for (auto* w : werte) dolmar::Release(w);

    // stored: read back from the file
    m_Mandanten.Close();
    ASSERT_TRUE(m_Mandanten.Open(m_Dir + "/mandanten.kvdb", PtBase::kOpenExisting).ok());
    EXPECT_EQ(m_Mandanten.ListObjects(kClassProjektGGW).size(), 1u);
}

// The value of the whole acquisition (kind 70) is what the run divides among the acquirers: every
// asset line at the value of its estate item, the land, business and share totals (or the items
// entered by hand in their place) and the items of the main return. The category sums stored in
// the alternative are not read: nothing keeps them up to date. Debts, costs, legacies, pensions
// and earlier gifts do not enter the gross value.
TEST_F(CalcGGW, WholeAcquisitionIsEveryAssetTheRunDivides) {
    const struct {
        const char* name;
        void (*bau)(ERBStErklAlternative&);
        double gesamt;
        std::vector<double> einzeln;  // the separately valued items (kind 71): the plots
    } faelle[] = {
        // The demonstration case: bank 48,250.17 + 185,000, securities 853,400, the house valued
        // by the comparison method of the building alone plus the land (§ 183 Abs. 2 BewG):
        // 600 m² × 450 EUR/m² = 270,000 + 420,000 = 690,000, household goods 45,000, jewellery
        // 8,000 = 1,829,650.17. Not counted: the
        // income tax debt 6,420, the funeral costs, the widow's pension, the legacy of 30,000 and
        // the earlier gift of 50,000.
        // The house is also a value of its own: 690,000.
        {"Demofall", [](ERBStErklAlternative& alt) { quemcalc::BaueDemofall(alt); }, 1829650.17, {690000}},
        // One line of every asset category: securities 1,000 + bank 2,000 + building savings 4,000
        // + tax refund 8,000 + capital claim 16,000 + other claim 32,000 + interest 64,000 +
        // insurance 128,000 + recurring benefit 256,000 = 511,000; the claim and the benefit at
        // the values entered by hand, the insurance also when it goes to the heir by a contract in
        // favour of a third party. Not counted: the tax debt 7,000, the loan 9,000, the other
        // liability 3,000, and the stale stored sums of 1,000,000 each.
        {"jede Vermögenszeile",
         [](ERBStErklAlternative& alt) {
             alt.m_Besteuerungszeitpunkt = PtDate(2024, 3, 15);
             alt.m_BetragInEuro = 1;
             ERBErben* kind = quemcalc::NeuerErwerber(alt, "Kind", "", 1, 1, 1);
             quemcalc::NeueZeile(alt, alt.m_objSetERBAktien, "Aktien", 1000);
             quemcalc::NeueZeile(alt, alt.m_objSetERBBankguthaben, "Girokonto", 2000);
             quemcalc::NeueZeile(alt, alt.m_objSetERBBausparguthaben, "Bausparvertrag", 4000);
             quemcalc::NeueZeile(alt, alt.m_objSetERBSteuererstattung, "Erstattung", 8000);
             auto forderung = [&](ERBSNKKapFordSet& set, const char* name, double wert) {
                 MapBase* m = nullptr;
                 ASSERT_EQ(set.CreateNewMap(m, true, false), 0);
                 auto* k = static_cast<ERBSNKKapFord*>(m);
                 k->m_Bezeichnung = name;
                 k->m_WertManuell = k->m_Wert = wert;
                 k->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(alt, name, wert));
             };
             forderung(alt.m_objSetERBKapFord, "Darlehen an den Nachbarn", 16000);
             quemcalc::NeueZeile(alt, alt.m_objSetERBSonstFord, "Kaufpreisrest", 32000);
             quemcalc::NeueZeile(alt, alt.m_objSetERBZinsen, "Stückzinsen", 64000);
             ERBVermoegensgegenstand* police = quemcalc::NeueZeile(alt, alt.m_objSetERBVersicherungen, "Lebensversicherung", 128000);
             ASSERT_NE(police, nullptr);
             MapBase* m = nullptr;
             ASSERT_EQ(alt.m_objSetERBWkBezuege.CreateNewMap(m, true, false), 0);
             auto* rente = static_cast<ERBSNKWkBezuege*>(m);
             rente->m_Bezeichnung = "Leibrente";
             rente->m_wLaufzeit.Setze(ERBSNKWkBezuege::kImmerwaehrend);
             rente->m_KapitalwertManuell = rente->m_Kapitalwert = 256000;
             rente->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(alt, "Leibrente", 256000));
             quemcalc::NeueZeile(alt, alt.m_objSetERBSteuerschulden, "Einkommensteuer", 7000);
             forderung(alt.m_objSetERBDarlehen, "Bankdarlehen", 9000);
             quemcalc::NeueVerbindlichkeit(alt, "Handwerkerrechnung", 3000);
             for (double* summe : {&alt.m_SummeAktien, &alt.m_SummeBankguthaben, &alt.m_SummeBausparguthaben, &alt.m_SummeSteuererstattung,
                                   &alt.m_SummeKapitalforderung, &alt.m_SummeZinsen, &alt.m_SummeSonstForderung, &alt.m_SummeVersicherungen,
                                   &alt.m_SummeWkBezuege, &alt.m_SummeVermoegenAusserh})
                 *summe = 1000000;
             quemcalc::VerteileAlle(alt);
             police->m_bVertragZugDritter = 1;
             police->DoVertragZugDritter(kind);
         },
         511000,
         {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        m_Doc.reset();
        m_Alt = std::make_unique<ERBStErklAlternative>(&m_Db);
        f.bau(Alt());
        m_Umgebung = std::make_unique<CQuemCalcAlternativeUmgebung>(&Alt(), nullptr, m_Vj);
        m_Doc = std::make_unique<CQuemCalcDocument>(m_Umgebung.get());
        m_Doc->DoCalc();
        ASSERT_FALSE(m_Doc->HatLesefehler()) << m_Doc->HinweisText();
        auto werte = Werte(m_Vj);
        ASSERT_EQ(werte.size(), 1u + f.einzeln.size()) << m_Doc->HinweisText();
        EXPECT_EQ(werte[0]->m_nArt, 70);
        EXPECT_NEAR(werte[0]->m_Wert, f.gesamt, 0.005);
        for (size_t i = 0; i < f.einzeln.size(); ++i) {
            EXPECT_EQ(werte[i + 1]->m_nArt, 71);
            EXPECT_NEAR(werte[i + 1]->m_Wert, f.einzeln[i], 0.005);
        }
        for (auto* w : werte) dolmar::Release(w);
    }
}

// A save of the values that fails (the client database busy, full, or failing at its commit)
// changes nothing: the values of the earlier run stay in memory and on disk, the values that
// were never saved are not listed, and a later save of the client database, whatever it is for,
// does not remove the earlier values.
TEST_F(CalcGGW, FailedSaveKeepsTheValuesOfTheEarlierRun) {
    const PtOid vjOid = m_Vj->GetOid();
    const std::string pfad = m_Dir + "/mandanten.kvdb";
    kvtest::ScopedFaultyStorage faults;
    m_Mandanten.Close();
    ASSERT_TRUE(m_Mandanten.Open(pfad, PtBase::kOpenExisting).ok());
    m_Vj = m_Mandanten.GetAs<MandantenProjektVj>(vjOid);
    ASSERT_NE(m_Vj, nullptr);
    Datum(2024, 3, 15);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 250000);

    const struct {
        const char* name;
        kvtest::StorageOp op;
        OdbError code;
    } faelle[] = {{"belegt", kvtest::StorageOp::kBegin, kOdbBusy},
                  {"voll", kvtest::StorageOp::kWrite, kOdbDiskFull},
                  {"Abschluss", kvtest::StorageOp::kCommit, kOdbIoError}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The earlier run stores the one bank line: 250,000.
        RechneMitJahr();
        // The next run would store 250,000 + a business total of 100,000, but its save fails.
        Alt().m_BVWertInland = 100000;
        m_Doc->m_Hinweise.Clear();
        faults.Fail(f.op, f.code);
        m_Doc->CreateGGW();
        faults.Clear();
        Alt().m_BVWertInland = 0;
        const std::string hinweise = m_Doc->HinweisText();
        // The hint wraps its lines: compared as one line. The cause in words, not by its number.
        std::string flach;
        for (char c : hinweise)
            if (!std::isspace(static_cast<unsigned char>(c)))
                flach += c;
            else if (!flach.empty() && flach.back() != ' ')
                flach += ' ';
        EXPECT_NE(flach.find("gespeichert werden: " + OdbStatus(f.code).message + " Die"), std::string::npos) << hinweise;
        EXPECT_EQ(hinweise.find(std::to_string(f.code)), std::string::npos) << hinweise;
        EXPECT_NE(hinweise.find("bleiben unverändert"), std::string::npos) << hinweise;
        auto werte = Werte(m_Vj);
        ASSERT_EQ(werte.size(), 1u);
        EXPECT_DOUBLE_EQ(werte[0]->m_Wert, 250000);
        for (auto* w : werte) dolmar::Release(w);

        // A later save of the client database (here the project year) and the file read anew.
        ASSERT_EQ(m_Vj->Store(), 0);
        m_Mandanten.Close();
        ASSERT_TRUE(m_Mandanten.Open(pfad, PtBase::kOpenExisting).ok());
        m_Vj = m_Mandanten.GetAs<MandantenProjektVj>(vjOid);
        ASSERT_NE(m_Vj, nullptr);
        werte = Werte(m_Vj);
        ASSERT_EQ(werte.size(), 1u);
        EXPECT_DOUBLE_EQ(werte[0]->m_Wert, 250000);
        for (auto* w : werte) dolmar::Release(w);
    }
}

TEST_F(CalcGGW, DeutscheMarkCaseLeavesTheEuroBitClear) {
    Datum(2001, 6, 30, false);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 250000);
    RechneMitJahr();
    auto werte = Werte(m_Vj);
    ASSERT_EQ(werte.size(), 1u);
    EXPECT_EQ(werte[0]->m_wFlags & 2, 0);
    for (auto* w : werte) dolmar::Release(w);
}

// The stored values are handed to the host's fee billing with the date of death; a refused
// hand-over keeps the stored values and says so on the hint list.
TEST_F(CalcGGW, ValuesAreHandedToTheHostWithTheTaxationDate) {
    Datum(2024, 3, 15);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 250000);
    SetGGWEmpfaenger(&Empfaenger);
    g_uebergaben = 0;
    g_antwort = 0;
    RechneMitJahr();
    EXPECT_EQ(g_uebergaben, 1);
    EXPECT_EQ(g_uebergeben, PtDate(2024, 3, 15));

    g_antwort = -1;
    RechneMitJahr();
    SetGGWEmpfaenger(nullptr);
    EXPECT_EQ(g_uebergaben, 2);
    auto werte = Werte(m_Vj);
    EXPECT_EQ(werte.size(), 1u);
    for (auto* w : werte) dolmar::Release(w);
}

// A value that is no finite number (an item of infinite or undefined value) is never stored as 0:
// the run says so, and the values of the earlier run stay (a business total of 250,000 in the
// whole acquisition).
TEST_F(CalcGGW, NonFiniteValueKeepsTheValuesOfTheEarlierRun) {
    Datum(2024, 3, 15);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 1000);
    RechneMitJahr();
    Alt().m_BVWertInland = 250000;
    m_Doc->CreateGGW();
    auto werte = Werte(m_Vj);
    ASSERT_EQ(werte.size(), 1u);
    const double vorher = werte[0]->m_Wert;
    EXPECT_GE(vorher, 250000);
    for (auto* w : werte) dolmar::Release(w);

    const struct {
        const char* name;
        double wert;
    } faelle[] = {{"unendlich", std::numeric_limits<double>::infinity()},
                  {"minus unendlich", -std::numeric_limits<double>::infinity()},
                  {"keine Zahl", std::numeric_limits<double>::quiet_NaN()}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Alt().m_BVWertInland = f.wert;
        m_Doc->m_Hinweise.Clear();
        m_Doc->CreateGGW();
        EXPECT_NE(m_Doc->HinweisText().find("bleiben unverändert"), std::string::npos) << m_Doc->HinweisText();
        werte = Werte(m_Vj);
        ASSERT_EQ(werte.size(), 1u);
        EXPECT_DOUBLE_EQ(werte[0]->m_Wert, vorher);
        for (auto* w : werte) dolmar::Release(w);
    }
}

}  // namespace
