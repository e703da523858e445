// The activation of a gift project with the gift choice for a client with many gifts (1,000 own
// gifts, 200 gifts of 20 other clients linked to it), step by step, beside loading one gift
// declaration of 2,000 asset lines in the same run. The client and its gifts are built by a child
// process, so that the steps read into a fresh heap as a user's program does. Every step starts from a freshly opened
// database; the ratios against the load are the figures to read, and for the other clients' levels
// the synced writes (transactions committed to the file), which a busy disk makes the user wait for.
//
//   KV_AKTIVIERUNG_SCHENKUNGEN=1000   the client's own gifts (default 1000)
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "PalvornFixture.h"
#include "SteuerProjektStufen.h"
#include "dolmar/DolmarObject.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Queries.h"
#include "odb/OdbStorage.h"

namespace {
using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

constexpr unsigned kAndere = 20;

// KV_AKTIVIERUNG_SCHENKUNGEN: the client's own gifts (default 1,000).
int EigeneSchenkungen() {
    const char* env = std::getenv("KV_AKTIVIERUNG_SCHENKUNGEN");
    return env && std::atoi(env) > 0 ? std::atoi(env) : 1000;
}

class PalvornAktivierungBench : public PalvornTest {
protected:
    void Baue() {
        SchenkMainApp* app = Activated();
        SchenkungProjekt* p = app->GetSchenkungProjekt();
        for (int nr = 2; nr <= EigeneSchenkungen(); ++nr) {
            MandantenSchenkung* s = p->m_odMandantenSchenkung.AddNew();
            s->m_SchenkungsNr = nr;
            s->m_MandantenNrEigentuemer = s->m_MandantenNrSchenker = 4711;
            s->m_BeschenkterName = "Kind";
        }
        SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
        for (int i = 0; i < 2000; ++i) alt->m_objSetBankguthaben.AddNew()->m_Wert = i;
        alt->StoreMap(1, 0);
        p->StoreMap(1, 0);
        ASSERT_EQ(app->DoProjektSpeichern(true), 0);
        for (unsigned k = 0; k < kAndere; ++k) {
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
    void Frisch() {
        CloseApp();
        CloseDb();
        OpenDb();
        PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    }
};

TEST_F(PalvornAktivierungBench, Schritte) {
    // Built in a child process: the steps below read into a fresh heap, as a user's program
    // does, and not into the pages the build has just freed.
    CloseDb();
    std::fflush(nullptr);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        OpenDb();
        Baue();
        CloseDb();
        std::fflush(nullptr);
        _exit(HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "der Aufbau im Kindprozess schlug fehl";
    OpenDb();
    // Baseline: the declaration loaded whole, as the computation reads it.
    Frisch();
    double laden = 0;
    {
        SchenkMainApp* app = Activated();
        const auto t = Clock::now();
        double summe = 0;
        app->GetSchenkStErklAlternative()->m_objSetBankguthaben.ForEach([&](ERBSNKAktie& a) { summe += a.m_Wert; });
        laden = Since(t);
        ASSERT_DOUBLE_EQ(summe, 1999.0 * 2000 / 2);
    }
    struct Schritt {
        const char* name;
        double s;
    };
    std::vector<Schritt> schritte;
    int64_t stufenSchreiben = 0;  // the synced writes of the step "Stufen der 20 anderen Mandanten"
    // The whole activation with the gift choice.
    Frisch();
    {
        const auto t = Clock::now();
        SchenkMainApp* app = Activated();
        schritte.push_back({"Aktivierung mit Schenkungsauswahl", Since(t)});
        ASSERT_EQ(app->IsInitialisiert(), 1);
    }
    // The module's control data found by kind and year, as every activation looks them up.
    Frisch();
    {
        const auto t = Clock::now();
        ProjektVjQuery q;
        q.Setm_Vj(0);
        q.Setm_Projekt(24);
        StProjektVjIndirectCSet treffer;
        ASSERT_EQ(StProjektVjAllSet(m_pDb.get()).Query(q, treffer), 0);
        ASSERT_EQ(treffer.GetNum(), 1);
        schritte.push_back({"Steuerdaten nach Art suchen", Since(t)});
    }
    // Listing the objects of one class alone (the control data's keys).
    Frisch();
    {
        const auto t = Clock::now();
        std::vector<PtOid> oids;
        ASSERT_TRUE(m_pDb->ListObjects(kClassProjektVjSchluessel, oids).ok());
        schritte.push_back({"Objekte einer Klasse auflisten", Since(t)});
    }
    // The client walk: every client listed and read.
    Frisch();
    {
        const auto t = Clock::now();
        std::vector<PtOid> oids;
        ASSERT_TRUE(dolmar::ListMandanten(m_pDb.get(), oids).ok());
        for (PtOid oid : oids) {
            PtObject* o = nullptr;
            if (m_pDb->Fetch(oid, o).ok()) o->Release(-1, -1);
        }
        schritte.push_back({"Mandanten lesen (alle)", Since(t)});
    }
    // Finding each other client by number alone.
    Frisch();
    {
        const auto t = Clock::now();
        for (unsigned k = 0; k < kAndere; ++k)
            if (Mandant* m = dolmar::FindMandant(m_pDb.get(), 100 + k)) m->Release();
        schritte.push_back({"20 Mandanten einzeln suchen", Since(t)});
    }
    // ... and through the index of clients by number.
    Frisch();
    {
        const auto t = Clock::now();
        for (unsigned k = 0; k < kAndere; ++k)
            if (Mandant* m = dolmar::FindMandantNachNummer(m_pDb.get(), 100 + k)) m->Release();
        schritte.push_back({"20 Mandanten über den Index", Since(t)});
    }
    // The gift project of each other client read only, as the gift list reads it.
    Frisch();
    {
        std::vector<Mandant*> mandanten;
        for (unsigned k = 0; k < kAndere; ++k) mandanten.push_back(dolmar::FindMandantNachNummer(m_pDb.get(), 100 + k));
        const auto t = Clock::now();
        for (Mandant* m : mandanten) {
            StFormularDimension* o = nullptr;
            ASSERT_EQ(SchenkMainApp::LiesSchenkungProjekt(m, o), 0);
            o->Release(-1, -1);
        }
        schritte.push_back({"20 andere Schenkungsprojekte nur lesen", Since(t)});
        for (Mandant* m : mandanten) m->Release();
    }
    // The levels of each other client found (year, project, gift project write-locked).
    Frisch();
    {
        SchenkMainApp* app = NewApp();
        std::vector<Mandant*> mandanten;
        for (unsigned k = 0; k < kAndere; ++k) mandanten.push_back(dolmar::FindMandant(m_pDb.get(), 100 + k));
        const auto t = Clock::now();
        const int64_t geschrieben = OdbWriteCommits();
        for (unsigned k = 0; k < kAndere; ++k) {
            StFormularDimension* o = nullptr;
            app->SearchForSchenkungen(mandanten[k], 100 + k, o);
            ASSERT_NE(o, nullptr);
            PtUnlockObject(o, steuerprojekt::kSchreiben);
            o->Release(-1, -1);
        }
        schritte.push_back({"Stufen der 20 anderen Mandanten", Since(t)});
        stufenSchreiben = OdbWriteCommits() - geschrieben;
        for (Mandant* m : mandanten) m->Release();
    }
    // The own 1,000 gifts read as the list reads them.
    Frisch();
    {
        SchenkMainApp* app = NewApp();
        StFormularDimension* o = nullptr;
        app->SearchForSchenkungen(4711, o);
        ASSERT_NE(o, nullptr);
        const auto t = Clock::now();
        {
            SchenkungProjekt p(o, 1);
            int n = 0;
            p.m_odMandantenSchenkung.ReadEach([&](MandantenSchenkung&) { ++n; });
            ASSERT_EQ(n, EigeneSchenkungen());
        }
        schritte.push_back({"eigene Schenkungen lesen", Since(t)});
        PtUnlockObject(o, steuerprojekt::kSchreiben);
        o->Release(-1, -1);
    }
    std::printf("%-40s %10s %10s\n", "Schritt", "s", "zu Laden");
    std::printf("%-40s %10.3f %10.2f\n", "Erklärung mit 2.000 Zeilen laden", laden, 1.0);
    for (const Schritt& s : schritte) std::printf("%-40s %10.3f %10.2f\n", s.name, s.s, laden > 0 ? s.s / laden : 0.0);
    // What the step waits for on a busy disk, the same on every machine.
    std::printf("Stufen der 20 anderen Mandanten: %lld synchron geschriebene Transaktionen\n", static_cast<long long>(stufenSchreiben));
}

}  // namespace
