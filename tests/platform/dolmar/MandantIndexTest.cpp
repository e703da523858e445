// The index of clients by number: a client made by CreateMandant is found without reading the
// others; a client the index does not name (a file made before it) is found by the walk; an
// index entry that names a client of another number is not trusted.
#include "DolmarTestDb.h"
#include "FaultyStorage.h"
#include "dolmar/DolmarTools.h"

namespace {

class MandantIndexTest : public DolmarTestDb {};

TEST_F(MandantIndexTest, ClientFoundThroughTheIndexWithOneRead) {
    for (unsigned nr : {11u, 12u, 13u, 14u}) {
        Mandant* m = dolmar::CreateMandant(m_Projekt.get(), nr, "Muster", 0);
        ASSERT_NE(m, nullptr);
        dolmar::Release(m);
    }
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    Mandant* m = nullptr;
    ASSERT_TRUE(dolmar::FindMandantNachNummer(m_Projekt.get(), 13, m).ok());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Getm_MandantenNr(), 13u);
    EXPECT_EQ(faults.Faults().Calls(kvtest::StorageOp::kList), 0) << "no walk over the clients";
    EXPECT_LE(faults.Faults().Calls(kvtest::StorageOp::kRead), 1);
    dolmar::Release(m);
    // A number nobody has: the walk says so.
    ASSERT_TRUE(dolmar::FindMandantNachNummer(m_Projekt.get(), 99, m).ok());
    EXPECT_EQ(m, nullptr);
}

// Clients written without their index entry, and an entry naming the wrong client: both are
// found by the walk, as FindMandant finds them.
TEST_F(MandantIndexTest, WithoutOrWithAWrongEntryTheWalkFinds) {
    auto* ohne = new Mandant(m_Projekt.get());
    ohne->Setm_MandantenNr(21);
    auto* falsch = new Mandant(m_Projekt.get());
    falsch->Setm_MandantenNr(22);
    m_Projekt->SetRoot("Mandant/23", falsch);  // names 22 under the number 23
    ASSERT_TRUE(m_Projekt->Commit({ohne, falsch}).ok());
    auto* richtig = new Mandant(m_Projekt.get());
    richtig->Setm_MandantenNr(23);
    ASSERT_TRUE(m_Projekt->Commit({richtig}).ok());
    Reopen();
    for (unsigned nr : {21u, 22u, 23u}) {
        Mandant* m = dolmar::FindMandantNachNummer(m_Projekt.get(), nr);
        ASSERT_NE(m, nullptr) << nr;
        EXPECT_EQ(m->Getm_MandantenNr(), nr);
        dolmar::Release(m);
    }
}

}  // namespace
