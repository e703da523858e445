// The selection dialogs that open the annexes: the records an annex can be about, by name; the
// choice becomes the module's current record; with nothing to choose the user is told so.
#include <gtest/gtest.h>

#include "ERBSNKAktie.h"
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKBV2009.h"
#include "GrundstueckAnlageFixture.h"

namespace {

class AnlageAuswahlTest : public GrundstueckAnlageTest {
protected:
    ERBSNKBV2009* Betrieb(const char* name, bool verbunden) {
        MapBase* m = nullptr;
        EXPECT_EQ(m_pAlt->m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
        auto* b = static_cast<ERBSNKBV2009*>(m);
        b->m_Firmenname = name;
        b->m_bIsLinkedToERBSNKSW2009 = verbunden ? 1 : 0;
        return b;
    }
    static int s_nZeile;
    static std::vector<std::string> s_Zeilen;
};
int AnlageAuswahlTest::s_nZeile = 0;
std::vector<std::string> AnlageAuswahlTest::s_Zeilen;

// Two businesses (the second linked into a net asset value: not offered) and a share holding;
// the second row chosen is the holding.
TEST_F(AnlageAuswahlTest, ReliefChoiceMakesTheRecordCurrent) {
    ERBSNKBV2009* kg = Betrieb("Muster KG", false);
    Betrieb("Tochter GmbH", true);
    quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBAktien, "Muster AG", 80000, 30);
    for (int zeile : {0, 1}) {
        s_nZeile = zeile;
        m_Ui.m_OnModal = [](CModalTarget& t) {
            auto& d = dynamic_cast<ERBSNKAnlageAuswahlDialog&>(t);
            s_Zeilen = d.GetListRows(20010);
            d.ChooseItem(20010, s_nZeile);
            d.ClickItem(IDOK);
        };
        ERBSNKP13aAuswahlDialog dlg(m_pApp, nullptr);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(s_Zeilen, (std::vector<std::string>{"Betriebsvermögen: Muster KG", "Anteile: Muster AG"}));
        EXPECT_EQ(m_pApp->m_pAktBV2009, zeile == 0 ? kg : nullptr);
        ASSERT_EQ(m_pApp->m_pAktAktie != nullptr, zeile == 1);
        if (zeile == 1) {
            EXPECT_STREQ(m_pApp->m_pAktAktie->m_Name.StrGet(), "Muster AG");
        }
    }
    m_Ui.m_OnModal = nullptr;
}

// The plot choices offer the plots of their kind only; none of that kind: the message, no
// dialog, nothing current.
TEST_F(AnlageAuswahlTest, PlotChoicesByKind) {
    Grundstueck("Berlin", "Weg", 300000, true, false);
    ERBSNKBBW2* vermietet = Grundstueck("Köln", "", 200000, false, true);
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto& d = dynamic_cast<ERBSNKAnlageAuswahlDialog&>(t);
        s_Zeilen = d.GetListRows(20010);
        d.ClickItem(IDOK);
    };
    ERBSNKBBW2P13cAuswahlDialog dlg(m_pApp, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(s_Zeilen, (std::vector<std::string>{"Köln"}));
    EXPECT_EQ(m_pApp->m_pAktBBW2, vermietet);
    ERBSNKBBW2P13_1AuswahlDialog heim(m_pApp, nullptr);
    EXPECT_EQ(heim.DoModal(), IDOK);
    EXPECT_EQ(s_Zeilen, (std::vector<std::string>{"Berlin, Weg 1"}));
    m_Ui.m_OnModal = nullptr;
    m_pApp->m_pAktBBW2 = nullptr;
    m_Ui.m_Shown.clear();
    ERBSNKP13aAuswahlDialog leer(m_pApp, nullptr);
    EXPECT_EQ(leer.DoModal(), IDCANCEL);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0].rfind("Es ist kein begünstigtes Vermögen erfasst", 0), 0u);
    EXPECT_EQ(m_pApp->m_pAktBV2009, nullptr);
}

}  // namespace
