// The bank layer over the client database: a client's accounts in the order they were made,
// each with its bank from the directory (none found: code only); another client's or the
// company's accounts stay apart; a record that cannot be read is an error, never "no account";
// the stored records read back after the file is opened again.
#include <gtest/gtest.h>

#include "FaultyStorage.h"
#include "TempDir.h"
#include "kavrel/Bankverbindung.h"
#include "odb/PtBase.h"

namespace {

class Bank : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Db.Open(m_Pfad).ok());
        ASSERT_TRUE(kavrel::LegeBankAn(&m_Db, {"37040044", "Commerzbank Köln", "COBADEFFXXX"}).ok());
        Konto(100, kKontoPerson, "37040044", "532013000", "");
        Konto(100, kKontoPerson, "99999999", "1", "Erika Muster");  // a bank the directory lacks
        Konto(100, kKontoFirma, "37040044", "7", "");
        Konto(101, kKontoPerson, "37040044", "8", "");
    }
    void Konto(unsigned nr, int wer, const char* blz, const char* konto, const char* inhaber) {
        kavrel::KontoDaten k;
        k.blz = blz;
        k.kontonummer = konto;
        k.abwInhaber = inhaber;
        ASSERT_TRUE(kavrel::LegeKontoAn(&m_Db, nr, wer, k).ok());
    }
    kvtest::ScopedFaultyStorage m_Faults;  // made before the database opens
    kvtest::TempDir m_Tmp{"kvbank"};
    std::string m_Pfad = m_Tmp.Path() + "/mandanten.kvdb";
    PtBase m_Db;
};

TEST_F(Bank, AccountsOfOneClientWithTheirBank) {
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde ? "wieder geöffnet" : "neu");
        std::vector<kavrel::KontoDaten> k;
        ASSERT_TRUE(kavrel::LiesKonten(&m_Db, 100, kKontoPerson, k).ok());
        ASSERT_EQ(k.size(), 2u);
        EXPECT_EQ(k[0].kontonummer, "532013000");
        EXPECT_EQ(k[0].bankname, "Commerzbank Köln");
        EXPECT_TRUE(k[0].bankGefunden);
        EXPECT_EQ(k[1].blz, "99999999");
        EXPECT_EQ(k[1].bankname, "");
        EXPECT_FALSE(k[1].bankGefunden);
        EXPECT_EQ(k[1].abwInhaber, "Erika Muster");
        ASSERT_TRUE(kavrel::LiesKonten(&m_Db, 100, kKontoFirma, k).ok());
        ASSERT_EQ(k.size(), 1u);
        EXPECT_EQ(k[0].kontonummer, "7");
        ASSERT_TRUE(kavrel::LiesKonten(&m_Db, 102, kKontoPerson, k).ok());
        EXPECT_TRUE(k.empty());
        m_Db.Close();
        ASSERT_TRUE(m_Db.Open(m_Pfad).ok());
    }
}

TEST_F(Bank, UnreadableRecordIsAnErrorNotAnEmptyList) {
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Pfad).ok());
    m_Faults.Fail(kvtest::StorageOp::kRead, kOdbIoError, 0, kvtest::StorageFaults::kAlways);
    std::vector<kavrel::KontoDaten> k = {{}};
    EXPECT_FALSE(kavrel::LiesKonten(&m_Db, 100, kKontoPerson, k).ok());
    EXPECT_TRUE(k.empty());
    kavrel::BankDaten b;
    bool gefunden = true;
    EXPECT_FALSE(kavrel::SucheBank(&m_Db, "37040044", b, gefunden).ok());
    EXPECT_FALSE(gefunden);
    m_Faults.Clear();
}

TEST_F(Bank, ChoicesWithoutWindowAreNotAvailable) {
    kavrel::BankDaten b;
    unsigned nr = 9;
    EXPECT_EQ(kavrel::StarteBankenAuswahl(nullptr, &m_Db, b), -1);
    EXPECT_EQ(kavrel::StarteMandantenAuswahl(nullptr, &m_Db, nr), -1);
    EXPECT_EQ(nr, 0u);
    kavrel::SetBankenAuswahlFenster([](CWnd*, PtBase*, kavrel::BankDaten&) { return 1; });
    EXPECT_EQ(kavrel::StarteBankenAuswahl(nullptr, &m_Db, b), 1);
    kavrel::SetBankenAuswahlFenster(nullptr);
}

}  // namespace
