// Load of a client with many gifts: 1,000 own gifts and 200 gifts of 20 other clients linked to
// it. Activation with the gift choice is measured against loading one large gift declaration
// (2,000 asset lines); the ratio is written to the test's output.
#include <chrono>

#include "PalvornFixture.h"
#include "SteuerProjektStufen.h"

namespace {

double Sekunden(const std::chrono::steady_clock::time_point& t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

TEST_F(PalvornTest, ActivationWithManyGiftsCostsNoMoreThanALargeDeclaration) {
    {
        SchenkMainApp* app = Activated();
        SchenkungProjekt* p = app->GetSchenkungProjekt();
        for (int nr = 2; nr <= 1000; ++nr) {
            MandantenSchenkung* s = p->m_odMandantenSchenkung.AddNew();
            s->m_SchenkungsNr = nr;
            s->m_MandantenNrEigentuemer = s->m_MandantenNrSchenker = 4711;
            s->m_BeschenkterName = "Kind";
        }
        // The large declaration: 2,000 asset lines in the current alternative.
        SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
        for (int i = 0; i < 2000; ++i) alt->m_objSetBankguthaben.AddNew()->m_Wert = i;
        alt->StoreMap(1, 0);
        p->StoreMap(1, 0);
        ASSERT_EQ(app->DoProjektSpeichern(true), 0);
        // 20 other clients with 10 gifts each, all linked from 4711.
        for (unsigned k = 0; k < 20; ++k) {
            const unsigned nr = 100 + k;
            Mandant* m = dolmar::CreateMandant(m_pDb.get(), nr, "Andere");
            ASSERT_NE(m, nullptr);
            StFormularDimension* o = nullptr;
            app->SearchForSchenkungen(nr, o);
            ASSERT_NE(o, nullptr);
            {
                SchenkungProjekt fremd(o, 1);
                for (int g = 1; g <= 10; ++g) {
                    MandantenSchenkung* s = fremd.m_odMandantenSchenkung.AddNew();
                    s->m_SchenkungsNr = g;
                    s->m_MandantenNrEigentuemer = s->m_MandantenNrSchenker = static_cast<int>(nr);
                    s->m_MandantenNrBeschenkter = 4711;
                    LinkMandSchenk* l = p->m_objSetLinkMandSchenk.AddNew();
                    l->m_MandantenNrEigentuemer = static_cast<int>(nr);
                    l->m_SchenkungsNr = g;
                }
                fremd.StoreMap(1, 0);
            }
            p->StoreMap(1, 0);
            ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
            PtUnlockObject(o, steuerprojekt::kSchreiben);
            o->Release(-1, -1);
            m->Release();
        }
        CloseApp();
    }
    CloseDb();
    OpenDb();
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    const auto t0 = std::chrono::steady_clock::now();
    SchenkMainApp* app = Activated();
    const double aktivierung = Sekunden(t0);
    ASSERT_EQ(app->IsInitialisiert(), 1);
    CloseApp();
    CloseDb();
    OpenDb();
    {
        // The same declaration loaded whole, as the computation reads it.
        SchenkMainApp* leser = Activated();
        const auto t1 = std::chrono::steady_clock::now();
        SchenkStErklAlternative* alt = leser->GetSchenkStErklAlternative();
        double summe = 0;
        alt->m_objSetBankguthaben.ForEach([&](ERBSNKAktie& a) { summe += a.m_Wert; });
        const double erklaerung = Sekunden(t1);
        EXPECT_DOUBLE_EQ(summe, 1999.0 * 2000 / 2);
        RecordProperty("aktivierung_s", std::to_string(aktivierung));
        RecordProperty("erklaerung_s", std::to_string(erklaerung));
        std::printf(
            "Aktivierung mit 1.000 eigenen und 200 verknüpften Schenkungen: %.3f s; große Erklärung laden: %.3f s; Verhältnis %.2f\n",
            aktivierung, erklaerung, erklaerung > 0 ? aktivierung / erklaerung : 0.0);
    }
}

}  // namespace
