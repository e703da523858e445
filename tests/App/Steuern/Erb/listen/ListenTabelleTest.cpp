// The inheritance module's list table against the list templates as the module loads them from
// the build tree: every column a list fills is a cell of its template, and the reverse; and what
// the table says of each list's kind and frame.
#include <gtest/gtest.h>

#include "ListenFixture.h"
#include "ListenTabellePruefung.h"
#include "QuemListen.h"
#include "QuemListenVorlagen.h"

TEST(QuemListentabelle, JedeZeilePasstZuIhrerVorlage) {
    RegistriereListenvorlagen();
    for (const std::string& b : listenpruefung::GegenVorlagen(QuemListentabelle())) ADD_FAILURE() << b;
}

TEST(QuemListentabelle, ArtUndLeserPassenZusammen) {
    std::set<int> ids;
    for (const auto& d : QuemListentabelle()) {
        EXPECT_TRUE(ids.insert(d.m_nId).second) << "Liste " << d.m_nId << " doppelt";
        // An acquirer list reads from the acquirer, every other list from the alternative.
        EXPECT_EQ(d.m_Art == ListenArt::Erwerber, d.m_Sammle.m_Erwerber != nullptr) << d.m_nId;
        EXPECT_EQ(d.m_Sammle.m_Nachlass == nullptr, d.m_Sammle.m_Erwerber != nullptr) << d.m_nId;
        EXPECT_EQ(ListenVorlage(d.m_nId), d.m_Vorlage);
        EXPECT_TRUE(IstModulListe(d.m_nId));
    }
    // The module prints its 36 lists itself; the valuation printouts and the rest are not its lists.
    EXPECT_EQ(ids.size(), 36u);
    for (int id : {0, 34, 57, 60, 81, 83}) EXPECT_FALSE(IstModulListe(id)) << id;
}

// An acquirer list whose entry names no acquirer prints its frame as its table row says: the
// pensions with a sum line of only "Summe", the remarks with an empty sum, the others with 0.
TEST_F(ListenTest, AcquirerListsWithoutAcquirerPrintTheirFrame) {
    const struct {
        int id;
        std::string summeZelle;
        bool summeLeer;
    } faelle[] = {{22, "", false}, {33, "Summe Sp 4", true}, {25, "Summe Sp 4", false}, {82, "Summe Sp 4", false}};
    for (const auto& f : faelle) {
        ListenInhalt l;
        EXPECT_TRUE(SammleListe(f.id, m_pAlt, -1, l)) << f.id;
        EXPECT_EQ(l.m_SummeZelle, f.summeZelle) << f.id;
        EXPECT_EQ(l.m_bSummeLeer, f.summeLeer) << f.id;
        ASSERT_EQ(l.m_Teile.size(), 1u);
        EXPECT_TRUE(l.m_Teile[0].m_Zeilen.empty());
    }
}
