// The company sites of the client database: the seat entered first gives the name lines and its
// first business address; a branch, another client's seat or a postal address give nothing; a
// client without seat is "none found"; a site that cannot be read is an error, never "none"; the
// sites read back after the file is opened again.
#include <gtest/gtest.h>

#include "FaultyStorage.h"
#include "TempDir.h"
#include "kavrel/Firmenstandort.h"
#include "odb/PtBase.h"

namespace {

class Standort : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Db.Open(m_Pfad).ok());
        Lege(200, {1, "Muster GmbH", "Filiale Bonn", {{kAnschriftGeschaeft, "Nebenweg 1", "", "53111", "Bonn", ""}}});
        Lege(201, {kStandortSitz, "Andere AG", "", {{kAnschriftGeschaeft, "Ring 2", "", "80331", "München", ""}}});
        Lege(200,
             {kStandortSitz,
              "Muster GmbH",
              "Handel und Verwaltung",
              {{2, "Postweg 9", "", "50999", "Köln", ""}, {kAnschriftGeschaeft, "Industriestr. 7", "100200", "50825", "Köln", "50800"}}});
        Lege(200, {kStandortSitz, "Muster GmbH", "zweiter Sitz", {}});
        Lege(202, {kStandortSitz, "Ohne Anschrift KG", "", {{2, "Postfach", "", "10115", "Berlin", ""}}});
    }
    void Lege(unsigned nr, const kavrel::StandortDaten& s) { ASSERT_TRUE(kavrel::LegeStandortAn(&m_Db, nr, s).ok()); }

    kvtest::ScopedFaultyStorage m_Faults;  // made before the database opens
    kvtest::TempDir m_Tmp{"kvstandort"};
    std::string m_Pfad = m_Tmp.Path() + "/mandanten.kvdb";
    PtBase m_Db;
};

TEST_F(Standort, TheSeatGivesNameAndBusinessAddress) {
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde ? "wieder geöffnet" : "neu");
        kavrel::FirmenDaten f;
        bool gefunden = false;
        ASSERT_TRUE(kavrel::LiesFirmenDaten(&m_Db, 200, f, gefunden).ok());
        ASSERT_TRUE(gefunden);
        EXPECT_EQ(f.name1, "Muster GmbH");
        EXPECT_EQ(f.name2, "Handel und Verwaltung");
        EXPECT_TRUE(f.anschrift);
        EXPECT_EQ(f.strasse, "Industriestr. 7");
        EXPECT_EQ(f.plz, "50825");
        EXPECT_EQ(f.ort, "Köln");
        EXPECT_EQ(f.postfach, "100200");
        EXPECT_EQ(f.plzPostfach, "50800");
        // A seat with a postal address only: the names, no address.
        ASSERT_TRUE(kavrel::LiesFirmenDaten(&m_Db, 202, f, gefunden).ok());
        EXPECT_TRUE(gefunden);
        EXPECT_FALSE(f.anschrift);
        EXPECT_EQ(f.strasse, "");
        // No site at all.
        ASSERT_TRUE(kavrel::LiesFirmenDaten(&m_Db, 300, f, gefunden).ok());
        EXPECT_FALSE(gefunden);
        m_Db.Close();
        ASSERT_TRUE(m_Db.Open(m_Pfad).ok());
    }
}

TEST_F(Standort, AnUnreadableSiteIsAnError) {
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Pfad).ok());
    std::vector<PtOid> oids;
    ASSERT_TRUE(m_Db.ListObjects(kClassFirmenStandort, oids).ok());
    ASSERT_FALSE(oids.empty());
    m_Faults.FailRecord(oids.front(), kOdbIoError);
    kavrel::FirmenDaten f;
    bool gefunden = true;
    EXPECT_FALSE(kavrel::LiesFirmenDaten(&m_Db, 200, f, gefunden).ok());
    EXPECT_FALSE(gefunden);
}

}  // namespace
