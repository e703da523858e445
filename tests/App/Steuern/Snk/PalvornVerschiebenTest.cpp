// The gift dialogs' environment over the module object of the task, as the host loads it. Moving
// a gift's link from one client to another, as the person data's OK does when a party's client
// changes, against the module's own client database: linking, moving and unlinking, and a client
// that cannot be reached, a write that fails half way and a commit that fails, each of which
// leaves both clients' gift projects as they were, in memory and on disk. Whether the module runs
// inside the online platform is the host's answer.
#include <functional>

#include "FaultyStorage.h"
#include "PalvornDialogUmgebung.h"
#include "PalvornFixture.h"
#include "SteuerProjektStufen.h"
#include "Tabellentest.h"
#include "morvane/TToolBase.h"

namespace {

// The gift project of client `nr` as the module reaches another client's (write-locked), read
// by `fn`, stored and given back.
void MitVerschiebeProjekt(SchenkMainApp& app, unsigned nr, const std::function<void(SchenkungProjekt&)>& fn) {
    StFormularDimension* o = nullptr;
    app.SearchForSchenkungen(nr, o);
    ASSERT_NE(o, nullptr) << nr;
    {
        SchenkungProjekt p(o, 1);
        fn(p);
        p.StoreMap(1, 0);
    }
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    PtUnlockObject(o, steuerprojekt::kSchreiben);
    o->Release(-1, -1);
}

// How many links of client `nr`'s gift project name gift 1 of client 4711.
int VerschiebeLinks(SchenkMainApp& app, unsigned nr) {
    int n = 0;
    MitVerschiebeProjekt(app, nr, [&](SchenkungProjekt& p) {
        p.m_objSetLinkMandSchenk.ReadEach([&](LinkMandSchenk& l) { n += l.Nennt(4711, 1) ? 1 : 0; });
    });
    return n;
}

struct VerschiebeFall {
    const char* name;
    bool startBei12;  // client 12 is linked to the gift before the move
    unsigned von, nach;
    std::function<void(kvtest::StorageFaults&)> fehler;  // the storage fault during the move
    bool gelingt;
    int bei12, bei13;  // links to the gift in clients 12 and 13 afterwards
    friend void PrintTo(const VerschiebeFall& f, std::ostream* os) { *os << f.name; }
};

const VerschiebeFall kVerschiebeFaelle[] = {
    {"Verknuepfen", false, 0, 12, nullptr, true, 1, 0},
    {"Verschieben", true, 12, 13, nullptr, true, 0, 1},
    {"Loesen", true, 12, 0, nullptr, true, 0, 0},
    {"MandantNichtErreichbar", true, 12, 999, nullptr, false, 1, 0},
    // The first record is written, the second is not: the transaction holds both projects.
    {"SchreibenScheitertMittendrin", true, 12, 13,
     [](kvtest::StorageFaults& f) { f.Fail(kvtest::StorageOp::kWrite, kOdbDiskFull, 1, kvtest::StorageFaults::kAlways); }, false, 1, 0},
    {"FestschreibenScheitert", true, 12, 13, [](kvtest::StorageFaults& f) { f.Fail(kvtest::StorageOp::kCommit, kOdbDiskFull); }, false, 1,
     0},
};

class PalvornVerschieben : public PalvornTest, public ::testing::WithParamInterface<VerschiebeFall> {};

KV_TEST_P(PalvornVerschieben, AllOrNothing) {
    const VerschiebeFall& f = GetParam();
    SchenkMainApp* app = Activated();  // gift 1 of client 4711, who is its donor
    ASSERT_EQ(app->IsInitialisiert(), 1);
    ASSERT_EQ(app->GetMandantenSchenkung()->m_SchenkungsNr, 1);
    // Both other clients have their gift project before the move (only the move writes then).
    MitVerschiebeProjekt(*app, 13, [](SchenkungProjekt&) {});
    MitVerschiebeProjekt(*app, 12, [&](SchenkungProjekt& p) {
        if (!f.startBei12) return;
        LinkMandSchenk* l = p.m_objSetLinkMandSchenk.AddNew();
        l->m_MandantenNrEigentuemer = 4711;
        l->m_SchenkungsNr = 1;
    });
    ASSERT_EQ(app->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();

    kvtest::ScopedFaultyStorage faults;
    OpenDb();
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    std::string fehler;
    int rc = -2;
    {
        // The module object of the task, as the host loads it: the dialogs' environment is its.
        struct Modul {
            ~Modul() { GetSchenkModulTask().DeinitNewTask(); }
        } modul;
        auto* task = static_cast<SchenkMainApp*>(GetSchenkModulTask().InitNewTask(m_pDb.get()));
        ASSERT_NE(task, nullptr);
        task->SetHost(&m_Host);
        task->ActivateProjekt2(Client(), nullptr, nullptr);
        ASSERT_EQ(task->IsInitialisiert(), 1);
        ASSERT_EQ(task->GetDialogUmgebung()->GetMandantenSchenkung(), task->GetMandantenSchenkung());
        if (f.fehler) f.fehler(faults.Faults());
        rc = task->GetDialogUmgebung()->VerschiebeSchenkung(f.von, f.nach, fehler);
        faults.Clear();
    }
    EXPECT_EQ(rc == 0, f.gelingt) << fehler;
    EXPECT_EQ(fehler.empty(), f.gelingt) << fehler;
    if (f.fehler) {
        EXPECT_GT(faults.Faults().Failures(), 0) << "the fault was not met";
    }

    // In memory: another module object over the same database reads both projects.
    SchenkMainApp* pruefer = NewApp();
    EXPECT_EQ(VerschiebeLinks(*pruefer, 12), f.bei12);
    EXPECT_EQ(VerschiebeLinks(*pruefer, 13), f.bei13);
    // On disk.
    CloseApp();
    CloseDb();
    OpenDb();
    pruefer = NewApp();
    EXPECT_EQ(VerschiebeLinks(*pruefer, 12), f.bei12);
    EXPECT_EQ(VerschiebeLinks(*pruefer, 13), f.bei13);
}

KV_INSTANTIATE_TEST_SUITE_P(Palvorn, PalvornVerschieben, kvtest::ValuesIn(kVerschiebeFaelle),
                            [](const ::testing::TestParamInfo<VerschiebeFall>& i) { return std::string(i.param.name); });

// The platform's client selection is offered exactly when the host runs embedded in it.
class PlattformHost : public RecordingHost {
public:
    bool IsEmbedded() const override { return m_bEingebettet; }
    bool m_bEingebettet = false;
};
TEST_F(PalvornTest, EmbeddedIsTheHostsAnswer) {
    PlattformHost host;  // outlives the module object
    struct Modul {
        ~Modul() { GetSchenkModulTask().DeinitNewTask(); }
    } modul;
    EXPECT_FALSE(ErzeugeModulUmgebung(nullptr)->IstEingebettet());  // no module object
    auto* task = static_cast<SchenkMainApp*>(GetSchenkModulTask().InitNewTask(m_pDb.get()));
    ASSERT_NE(task, nullptr);
    task->SetHost(&host);
    EXPECT_FALSE(task->GetDialogUmgebung()->IstEingebettet());
    host.m_bEingebettet = true;
    EXPECT_TRUE(task->GetDialogUmgebung()->IstEingebettet());
}

// A module object's own dialog environment answers for that module object, also when it is not
// the task's running one.
TEST_F(PalvornTest, DialogEnvironmentAnswersForItsModuleObject) {
    SchenkMainApp* app = Activated();  // gift 1 of client 4711
    ASSERT_NE(app->GetMandantenSchenkung(), nullptr);
    PalvornDialogUmgebung* u = app->GetDialogUmgebung();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->GetMandantenSchenkung(), app->GetMandantenSchenkung());
    EXPECT_EQ(u->GetSchenkStErklAlternative(), app->GetSchenkStErklAlternative());
    EXPECT_NE(u->GetSchenkStErklAlternative(), nullptr);
    PtString name, vorname;
    EXPECT_TRUE(u->GetBeschenkter(name, vorname));
}

}  // namespace
