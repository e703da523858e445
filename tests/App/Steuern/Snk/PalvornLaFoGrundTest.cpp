// The farms and plots of a gift in its computation sheet one by one, each with the recipient's
// share of its value rounded down, then the category total (the asset list of the main return's
// categories); a farm of the 2009 law whose administrative-asset quota passes 50 % is named in the
// hints and is no favoured asset (§ 13b Abs. 2 ErbStG 2009). Computed through the module's command on records made through
// its valuation hooks.
#include <sstream>

#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKErwerber.h"
#include "GespeichertesWort.h"
#include "PalvornFixture.h"

namespace {

class PalvornLaFoGrund : public PalvornTest {
protected:
    void SetUp() override {
        PalvornTest::SetUp();
        SchenkMainApp* app = Activated();
        m_pAlt = app->GetSchenkStErklAlternative();
        ASSERT_NE(m_pAlt, nullptr);
        app->GetMandantenSchenkung()->m_BeschenkterName = "Kind";
        app->GetMandantenSchenkung()->m_BeschenkterVorname = "Eins";
        m_pAlt->m_SchenkungsDatum = PtDate(2015, 6, 1);
        m_pAlt->m_VerwandVerhaeltnis = 1;  // child
        m_pAlt->StoreMap(1, 0);
    }
    // A plot valued by hand at `wert` whose head record names `name` with `prozent`; the text of
    // its gift item.
    std::string Grundstueck(const char* ort, double wert, const char* vorname, double prozent) {
        ERBSNKBBW2* p = nullptr;
        m_Ui.m_ModalResults.push_back(IDOK);
        EXPECT_EQ(m_pApp->OnNewBBW2(p), 0);
        if (!p) return {};
        kvtest::Setze(p->m_ArtDesGrundstuecks, 1);
        p->m_Ort = ort;
        p->m_Zaehler = p->m_Nenner = 1;
        p->m_GrundstueckswertManuell = wert;
        EXPECT_NE(p->m_pobjERBSNKBBW1, nullptr);
        if (p->m_pobjERBSNKBBW1) {
            ERBSNKErwerber* a = p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.AddNew();
            a->m_Name = "Kind";
            a->m_Vorname = vorname;
            a->m_AnteilProzent = prozent;
        }
        auto item = p->m_odERBVermoegensgegenstand.Fetch();
        EXPECT_TRUE(item);
        if (item) item->m_Bezeichnung = std::string("Grundstück ") + ort;
        EXPECT_EQ(m_pApp->OnStoreBBW2(p), 0);
        return std::string("Grundstück ") + ort;
    }
    // The lines of the sheet the command showed (no window: in its message).
    std::vector<std::string> Blatt() {
        m_Ui.m_Shown.clear();
        EXPECT_EQ(m_pApp->BefehlBerechnung(TBefehlsAufruf{}), kBefehlAusgefuehrt);
        std::vector<std::string> zeilen;
        if (m_Ui.m_Shown.empty()) return zeilen;
        std::istringstream in(m_Ui.m_Shown.back());
        for (std::string z; std::getline(in, z);) zeilen.push_back(z);
        return zeilen;
    }
    static bool Hat(const std::vector<std::string>& zeilen, const std::string& text, const std::string& betrag) {
        for (const std::string& z : zeilen)
            if (z.find(text) != std::string::npos && z.find(betrag) != std::string::npos) return true;
        return false;
    }
    SchenkStErklAlternative* m_pAlt = nullptr;
};

TEST_F(PalvornLaFoGrund, JedesGrundstueckEineZeile) {
    // Köln: the recipient is not named on it, the whole 300.000 is given. Bonn: he holds 50 % of
    // 200.001 = 100.000,50, rounded down 100.000. The category: 400.000.
    const std::string koeln = Grundstueck("Köln", 300000, "Zwei", 50);
    const std::string bonn = Grundstueck("Bonn", 200001, "Eins", 50);
    // A farm valued by hand at 200.000 with single assets of 120.000: quota 60 % > 50 %.
    auto* farm = new ERBSNKBBW202009(m_pApp->GetDatabase());
    ASSERT_EQ(m_pApp->OnNewBBW202009(farm), 0);
    farm->m_Ort = "Hof";
    farm->m_Strasse = "Weg";
    farm->m_Hausnummer = "1";
    farm->m_GrundbesitzwertManuell = 200000;
    farm->m_P13abGemeinerWertEinzelwirtschaftsgueter = 120000;
    {
        auto item = farm->m_odERBVermoegensgegenstand.Fetch();
        ASSERT_TRUE(item);
        item->m_Bezeichnung = "Hof am Weg";
    }
    ASSERT_EQ(m_pApp->OnStoreBBW202009(farm), 0);
    m_pAlt->StoreMap(1, 0);

    const std::vector<std::string> blatt = Blatt();
    std::string alles;
    for (const std::string& z : blatt) alles += z + "\n";
    EXPECT_TRUE(Hat(blatt, koeln, "300.000")) << alles;
    EXPECT_TRUE(Hat(blatt, bonn, "100.000")) << alles;
    EXPECT_TRUE(Hat(blatt, "Grundvermögen", "400.000")) << alles;
    EXPECT_TRUE(Hat(blatt, "Hof am Weg", "200.000")) << alles;
    EXPECT_TRUE(Hat(blatt, "Land- und forstwirtschaftliches Vermögen", "200.000")) << alles;
    // 200.000 + 400.000 = 600.000, the child's allowance 400.000: 200.000 at 11 % = 22.000
    // (§ 19 Abs. 1 ErbStG 2009; hardship limit 75.000 long passed).
    EXPECT_TRUE(Hat(blatt, "Summe", "600.000")) << alles;
    EXPECT_TRUE(Hat(blatt, "festzusetzende Schenkungsteuer", "22.000")) << alles;
    // Not favoured: no relief (without it 200.000 would be 85 % relieved and the tax 0).
    EXPECT_TRUE(Hat(blatt, "Steuerwert der Bereicherung", "600.000")) << alles;
    // The hint, as the message wraps it.
    EXPECT_NE(alles.find("Die Quote des Verwaltungsvermögens für das LuF-Vermögen 'Hof, Weg 1' beträgt 60,00 %"), std::string::npos)
        << alles;
}

}  // namespace
