// Renaming an acquirer: the legacies that name him as their bearer carry the new name, the
// sub-legacy total found by the name stays what it was, and the user is told how many.
#include "DialogeFixture.h"
#include "ERBSNKWkBezuege.h"
#include "QuemErwerberUmbenennen.h"

namespace {

class UmbenennenTest : public DialogeTest {
protected:
    void Vermaechtnis(ERBErben* bei, const char* schuldner, double kapitalwert) {
        auto* b = new ERBSNKWkBezuege(m_pApp->GetProjectBase());
        b->m_Schuldner = schuldner;
        b->m_Kapitalwert = kapitalwert;
        ASSERT_EQ(bei->m_objSetERBErwerberWkBezuege.Append(b), 0);
    }
    std::vector<std::string> Schuldner() {
        std::vector<std::string> out;
        Alt()->m_objSetERBErben.ForEach(
            [&](ERBErben& e) { e.m_objSetERBErwerberWkBezuege.ForEach([&](ERBSNKWkBezuege& b) { out.push_back(b.m_Schuldner.Str()); }); });
        return out;
    }
};

// Anna bears two legacies for Ben (1,000 and 2,000) and Ben one for Carl: her sub-legacies add up
// to 1,000 + 2,000 = 3,000 before and after she is renamed.
TEST_F(UmbenennenTest, LegaciesFollowTheNewNameAndTheTotalStays) {
    ERBErben* anna = Erwerber("Muster", "Anna");
    ERBErben* ben = Erwerber("Muster", "Ben");
    Vermaechtnis(ben, "Muster, Anna", 1000);
    Vermaechtnis(ben, "Muster, Anna", 2000);
    Vermaechtnis(anna, "Muster, Ben", 500);
    ASSERT_EQ(anna->CalcUntervermaechtnis(Alt()), 0);
    EXPECT_DOUBLE_EQ(anna->m_ErwerbUntervermaechtnis, 3000.0);

    int anzahl = -1;
    anna->m_Name = "Neumann";
    EXPECT_EQ(QuemBenenneVermaechtnisseUm(Alt(), "Muster, Anna", QuemNamensschluessel(anna->m_Name, anna->m_Vorname), anzahl), 0);
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(Schuldner(), (std::vector<std::string>{"Muster, Ben", "Neumann, Anna", "Neumann, Anna"}));
    ASSERT_EQ(anna->CalcUntervermaechtnis(Alt()), 0);
    EXPECT_DOUBLE_EQ(anna->m_ErwerbUntervermaechtnis, 3000.0);
    EXPECT_EQ(QuemUmbenennenMeldung(anzahl, "Neumann, Anna"),
              "2 Vermächtnisse tragen jetzt den neuen Namen „Neumann, Anna“ als Beschwerten.");
    EXPECT_EQ(QuemUmbenennenMeldung(0, "Neumann, Anna"), "");
}

TEST_F(UmbenennenTest, SameOrEmptyNameRenamesNothing) {
    ERBErben* ben = Erwerber("Muster", "Ben");
    Vermaechtnis(ben, "", 1000);
    int anzahl = -1;
    EXPECT_EQ(QuemBenenneVermaechtnisseUm(Alt(), "", "Neumann", anzahl), 0);
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(QuemBenenneVermaechtnisseUm(Alt(), "Muster, Ben", "Muster, Ben", anzahl), 0);
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(Schuldner(), std::vector<std::string>{""});
}

}  // namespace
