// The inheritance module's list table against the list templates as the module loads them from
// the build tree: every column a list fills is a cell of its template, and the reverse.
#include <gtest/gtest.h>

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
