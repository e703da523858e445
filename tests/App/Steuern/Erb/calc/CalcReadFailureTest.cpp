// A computation whose declaration cannot be read completely presents no result: an estate item
// that cannot be read (busy file, I/O error, damaged record) is never taken for an item that is
// not there, whichever stage reaches it first.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "FaultyStorage.h"

namespace {

enum class Posten { Bank, Hausrat, Verbindlichkeit, Erbfallkosten, Hauptvordruck };

struct Fall {
    const char* name;
    Posten posten;
    OdbError code;
};

class CalcReadFailure : public CalcTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(CalcReadFailure, RunPresentsNoResult) {
    const Fall& f = GetParam();
    Datum(2023, 9, 14);
    Erbe("Berger", "Anna", 1, 1, ERBErben::kKind);
    ERBVermoegensgegenstand* bank = Bank("Girokonto", 500000);
    ERBVermoegensgegenstand* hausrat = quemcalc::NeuesSt1Item(Alt(), St1().m_odHausrat, "Hausrat", 45000);
    ERBVermoegensgegenstand* schuld = quemcalc::NeueVerbindlichkeit(Alt(), "Privatdarlehen", 20000);
    ASSERT_TRUE(bank && hausrat && schuld);
    Rechne();
    ASSERT_FALSE(Doc().HatLesefehler());
    ASSERT_TRUE(HatZeile("Erbanteil: 1 / 1"));

    ERBVermoegensgegenstand* kosten = nullptr;
    ASSERT_EQ(St1().m_odErbfallkosten.GetReferenz(kosten), 0);
    ASSERT_NE(kosten, nullptr);
    const PtOid ziel = f.posten == Posten::Hauptvordruck ? St1().GetObject()->GetOid()
                                                         : (f.posten == Posten::Bank              ? bank
                                                            : f.posten == Posten::Hausrat         ? hausrat
                                                            : f.posten == Posten::Verbindlichkeit ? schuld
                                                                                                  : kosten)
                                                               ->GetObject()
                                                               ->GetOid();
    St1().m_odErbfallkosten.Unget(kosten);
    ASSERT_EQ(Alt().StoreMap(1, 0), 0);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    const PtOid oid = Alt().GetObject()->GetOid();

    // The declaration as stored, read through a storage in which the one item cannot be read.
    kvtest::ScopedFaultyStorage faults;
    m_Doc.reset();
    m_Alt.reset();
    GetGlobalStoreList()->Clear();
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
    // The main return record is read as the alternative opens; the items only when reached.
    if (f.posten == Posten::Hauptvordruck) faults.FailRecord(ziel, f.code);
    m_Alt = std::make_unique<ERBStErklAlternative>(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(oid)));
    faults.FailRecord(ziel, f.code);
    m_Umgebung = std::make_unique<CQuemCalcAlternativeUmgebung>(m_Alt.get());
    m_Doc = std::make_unique<CQuemCalcDocument>(m_Umgebung.get());
    m_Doc->DoCalc();

    EXPECT_TRUE(Doc().HatLesefehler());
    EXPECT_EQ(Doc().GetLesefehler(), kMapSetLesefehler);
    const auto blatt = Blatt();
    ASSERT_EQ(blatt.size(), 1u) << "no line of a partial computation";
    EXPECT_NE(blatt[0].find("konnte nicht vollständig gelesen werden"), std::string::npos) << blatt[0];
    EXPECT_TRUE(HatHinweis("Es wird kein Ergebnis ausgewiesen."));

    // Readable again: the same declaration computes in full (the alternative reads the part it
    // lacks when refreshed).
    faults.Clear();
    if (f.posten == Posten::Hauptvordruck) m_Alt->RefreshMap();
    m_Doc->DoCalc();
    EXPECT_FALSE(Doc().HatLesefehler());
    EXPECT_TRUE(HatZeile("Erbanteil: 1 / 1"));
}

INSTANTIATE_TEST_SUITE_P(Faelle, CalcReadFailure,
                         ::testing::Values(Fall{"BankguthabenBelegt", Posten::Bank, kOdbBusy},
                                           Fall{"HausratEinAusgabefehler", Posten::Hausrat, kOdbIoError},
                                           Fall{"VerbindlichkeitBeschaedigt", Posten::Verbindlichkeit, kOdbDamaged},
                                           Fall{"ErbfallkostenBelegt", Posten::Erbfallkosten, kOdbBusy},
                                           Fall{"HauptvordruckEinAusgabefehler", Posten::Hauptvordruck, kOdbIoError}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
