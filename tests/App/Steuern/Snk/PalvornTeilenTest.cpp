// Gifts shared between clients, as one table: a gift stored with its owner (client 4711), linked
// from the other party when it is a client (12); deleting the owner's or the linked client's
// project, deleting the gift by the owner and by the other party, a party that is no client and
// one that cannot be reached. Then the numbering of copies and a store that fails.
#include <functional>

#include "FaultyStorage.h"
#include "PalvornFixture.h"
#include "SarvikMengen.h"
#include "SteuerProjektStufen.h"
#include "Tabellentest.h"
#include "benvar/MessageQueue.h"
#include "dolmar/MandantLoeschen.h"
#include "morvane/TAppMessage.h"

namespace {

// A document whose user does not let it close (the save question answered with Cancel).
class SperrigesDokument : public CDocument {
public:
    const char* GetRuntimeClassName() const override { return "CPalvornSt1Document"; }
    bool SaveModified() override { return false; }
};

// A gift of the current client's project with its number and parties (0: no client).
MandantenSchenkung* NeueSchenkung(SchenkMainApp& app, int nr, int schenker, int beschenkter) {
    SchenkungProjekt* p = app.GetSchenkungProjekt();
    MandantenSchenkung* s = p->m_odMandantenSchenkung.AddNew();
    s->m_SchenkungsNr = nr;
    s->m_MandantenNrEigentuemer = p->m_MandantenNr;
    s->m_MandantenNrSchenker = schenker;
    s->m_MandantenNrBeschenkter = beschenkter;
    s->m_BeschenkterName = "Kind";
    s->StoreMap(1, 0);
    p->StoreMap(1, 0);
    return s;
}

// The gift project of client `nr` as the module reaches another client's (write-locked), read
// by `fn`, stored and given back.
void MitProjekt(SchenkMainApp& app, unsigned nr, const std::function<void(SchenkungProjekt&)>& fn) {
    StFormularDimension* o = nullptr;
    app.SearchForSchenkungen(nr, o);
    ASSERT_NE(o, nullptr);
    {
        SchenkungProjekt p(o, 1);
        fn(p);
        p.StoreMap(1, 0);
    }
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    PtUnlockObject(o, steuerprojekt::kSchreiben);
    o->Release(-1, -1);
}

int Links(SchenkMainApp& app, unsigned nr) {
    int n = -1;
    MitProjekt(app, nr, [&](SchenkungProjekt& p) { n = p.m_objSetLinkMandSchenk.GetNum(); });
    return n;
}

// Party numbers of gift `nr` in client 4711's project (-1 -1 when it is gone).
std::pair<int, int> Parteien(SchenkMainApp& app, int nr) {
    std::pair<int, int> r{-1, -1};
    MitProjekt(app, 4711, [&](SchenkungProjekt& p) {
        p.m_odMandantenSchenkung.ReadEach([&](MandantenSchenkung& s) {
            if (s.m_SchenkungsNr == nr) r = {s.m_MandantenNrSchenker, s.m_MandantenNrBeschenkter};
        });
    });
    return r;
}

// The gift module's part of a client deletion as the host runs it: the module's step, the host's
// one save, the end of the deletion.
void LoescheWieDerHost(SchenkMainApp& app, Mandant* mandant) {
    ASSERT_EQ(app.CanDeleteProjekt(mandant), 0);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    auto* ende = new TAppMessage;
    ende->m_nId = dolmar::kMsgLoeschungBeendet;
    app.OnAppMessage(ende);
}

struct Teilenfall {
    const char* name;
    int beschenkter;  // the other party of gift 2 (12 a client, 0 none, 999 unreachable)
    std::function<void(PalvornTest&, SchenkMainApp&)> tun;
    int linksBei12;                // links left in client 12's project
    std::pair<int, int> parteien;  // donor and recipient of gift 2 afterwards (-1: gone)
    bool warnung;                  // the message queue says a client could not be reached
};

class PalvornTeilen : public PalvornTest, public ::testing::WithParamInterface<Teilenfall> {
public:
    using PalvornTest::Activated;
    using PalvornTest::Client;
};

const Teilenfall kFaelle[] = {
    {"EigentuemerGeloescht",
     12,
     [](PalvornTest& t, SchenkMainApp& app) { LoescheWieDerHost(app, static_cast<PalvornTeilen&>(t).Client(4711)); },
     0,
     {4711, 12},
     false},
    {"EigentuemerGeloeschtOhneMandant",
     0,
     [](PalvornTest& t, SchenkMainApp& app) { LoescheWieDerHost(app, static_cast<PalvornTeilen&>(t).Client(4711)); },
     1,
     {4711, 0},
     false},
    {"VerknuepfterMandantGeloescht",
     12,
     [](PalvornTest& t, SchenkMainApp& app) { LoescheWieDerHost(app, static_cast<PalvornTeilen&>(t).Client(12)); },
     1,
     {4711, 0},
     false},
    {"VomEigentuemerGeloescht",
     12,
     [](PalvornTest&, SchenkMainApp& app) {
         auto s = app.GetSchenkungProjekt()->m_odMandantenSchenkung.Fetch(1);
         ASSERT_TRUE(s);
         ASSERT_EQ(app.LoescheSchenkung(*s, true), 0);
     },
     0,
     {-1, -1},
     false},
    {"VomNichtEigentuemerGeloescht",
     12,
     [](PalvornTest& t, SchenkMainApp&) {
         // Client 12 deletes the gift it is linked to: only its link goes.
         SchenkMainApp* zwoelf = static_cast<PalvornTeilen&>(t).Activated(12);
         StFormularDimension* o = nullptr;
         zwoelf->SearchForSchenkungen(4711, o);
         ASSERT_NE(o, nullptr);
         {
             SchenkungProjekt eigner(o, 1);
             StFormularDimension* g = nullptr;
             ASSERT_EQ(sarvik::ElementObjekt(eigner.m_odMandantenSchenkung, 1, g), 0);
             MandantenSchenkung s(g, 1);
             ASSERT_EQ(zwoelf->LoescheSchenkung(s, false), 0);
             g->Release(-1, -1);
         }
         PtUnlockObject(o, steuerprojekt::kSchreiben);
         o->Release(-1, -1);
     },
     0,
     {4711, 0},
     false},
    {"MandantNichtErreichbar",
     999,
     [](PalvornTest& t, SchenkMainApp& app) { LoescheWieDerHost(app, static_cast<PalvornTeilen&>(t).Client(4711)); },
     1,
     {4711, 999},
     true},
};

KV_TEST_P(PalvornTeilen, OwnersAndLinksStayConsistent) {
    const Teilenfall& f = GetParam();
    SchenkMainApp* app = Activated();  // makes gift 1, owned by 4711 as donor
    ASSERT_EQ(app->IsInitialisiert(), 1);
    NeueSchenkung(*app, 2, 4711, f.beschenkter);
    // Client 12's project links to the gift (as the person dialog makes it).
    MitProjekt(*app, 12, [](SchenkungProjekt& p) {
        LinkMandSchenk* l = p.m_objSetLinkMandSchenk.AddNew();
        l->m_MandantenNrEigentuemer = 4711;
        l->m_SchenkungsNr = 2;
    });
    ASSERT_EQ(app->DoProjektSpeichern(true), 0);
    benvar::GetMessageQueue().Clear();
    f.tun(*this, *app);
    SchenkMainApp* pruefer = NewApp();
    EXPECT_EQ(Links(*pruefer, 12), f.linksBei12);
    EXPECT_EQ(Parteien(*pruefer, 2), f.parteien);
    bool warnung = false;
    for (const auto& l : benvar::GetMessageQueue().Lines()) warnung = warnung || l.text.find("nicht alle Schenkungen") != std::string::npos;
    EXPECT_EQ(warnung, f.warnung);
}

KV_INSTANTIATE_TEST_SUITE_P(Palvorn, PalvornTeilen, kvtest::ValuesIn(kFaelle),
                            [](const ::testing::TestParamInfo<Teilenfall>& i) { return std::string(i.param.name); });

// Two copies in one dialog get the numbers highest + 1 and highest + 2.
TEST_F(PalvornTest, TwoCopiesAreNumberedHighestPlusOneAndTwo) {
    SchenkMainApp* app = Activated();
    NeueSchenkung(*app, 5, 4711, 0);
    ASSERT_EQ(app->DoProjektSpeichern(true), 0);
    CPalvornAuswahlSchenkungDialog dlg(app);
    dlg.OnModalStart();
    ASSERT_EQ(dlg.GetRowCount(), 2);
    EXPECT_EQ(dlg.GetHoechsteNr(), 5);
    dlg.WaehleZeile(0);
    dlg.OnCopy();
    dlg.OnCopy();
    ASSERT_EQ(dlg.GetRowCount(), 4);
    std::vector<int> nummern;
    app->GetSchenkungProjekt()->m_odMandantenSchenkung.ReadEach([&](MandantenSchenkung& s) { nummern.push_back(s.m_SchenkungsNr); });
    EXPECT_EQ(nummern, (std::vector<int>{1, 5, 6, 7}));
}

// A new gift whose store fails leaves the project's gift list as it was.
TEST_F(PalvornTest, AFailingStoreChangesNoProject) {
    SchenkMainApp* app = Activated();
    ASSERT_EQ(app->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();
    kvtest::ScopedFaultyStorage faults;
    OpenDb();
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    app = Activated();
    ASSERT_EQ(app->IsInitialisiert(), 1);
    faults.Fail(kvtest::StorageOp::kCommit, kOdbDiskFull);
    {
        CPalvornAuswahlSchenkungDialog dlg(app);
        dlg.OnModalStart();
        dlg.OnNew();
        EXPECT_EQ(dlg.GetRowCount(), 1) << "no row for a gift that was not stored";
    }
    faults.Clear();
    EXPECT_EQ(app->GetSchenkungProjekt()->m_odMandantenSchenkung.GetNum(), 1);
    ASSERT_EQ(app->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();
    OpenDb();
    app = Activated();
    EXPECT_EQ(app->GetSchenkungProjekt()->m_odMandantenSchenkung.GetNum(), 1);
}

// Reading another client's gift project for the gift choice gives the caller one hold on it and
// takes none from anyone: the client's projects and the gift project open in the module keep
// theirs.
TEST_F(PalvornTest, ReadingAGiftProjectTakesNoOnesHold) {
    SchenkMainApp* app = Activated();
    ASSERT_EQ(app->DoProjektSpeichern(true), 0);
    StFormularDimension* offen = app->GetSchenkungProjektObjekt();
    ASSERT_NE(offen, nullptr);
    Mandant* m = Client();
    std::vector<std::pair<PtObject*, int>> halter;
    for (int i = 0; i < m->GetProjektSet().GetNum(); ++i) {
        PtObject* o = nullptr;
        ASSERT_TRUE(m_pDb->Fetch(m->GetProjektSet().GetOidAt(i), o).ok());
        ASSERT_NE(o, nullptr);
        halter.emplace_back(o, o->GetHolds());
    }
    ASSERT_FALSE(halter.empty());
    const int offenHalter = offen->GetHolds();
    ASSERT_GT(offenHalter, 0) << "the module holds its open project";
    StFormularDimension* gelesen = nullptr;
    ASSERT_EQ(SchenkMainApp::LiesSchenkungProjekt(m, gelesen), 0);
    ASSERT_EQ(gelesen, offen);
    EXPECT_EQ(gelesen->GetHolds(), offenHalter + 1) << "one hold for the caller";
    gelesen->Release(-1, -1);
    EXPECT_EQ(offen->GetHolds(), offenHalter);
    for (const auto& [o, h] : halter) EXPECT_EQ(o->GetHolds(), h) << o->GetOid();
}

// A gift of the project that cannot be read is named in the gift choice (its record and the
// cause in words) and the other gifts are listed; no new gift or copy is made meanwhile, since
// the unread gift may hold the highest number.
struct UnlesbarFall {
    const char* name;
    OdbError code;
    friend void PrintTo(const UnlesbarFall& f, std::ostream* os) { *os << f.name; }
};
class PalvornUnlesbareSchenkung : public PalvornTest, public ::testing::WithParamInterface<UnlesbarFall> {};
KV_TEST_P(PalvornUnlesbareSchenkung, IsNamedAndTheOthersAreListed) {
    const UnlesbarFall& f = GetParam();
    SchenkMainApp* app = Activated();
    const PtOid kaputt = NeueSchenkung(*app, 5, 4711, 0)->GetObject()->GetOid();
    NeueSchenkung(*app, 6, 4711, 12);
    ASSERT_EQ(app->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();
    kvtest::ScopedFaultyStorage faults;
    OpenDb();
    faults.FailRecord(kaputt, f.code);
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    app = Activated();
    ASSERT_EQ(app->IsInitialisiert(), 1);
    m_Ui.m_Shown.clear();
    CPalvornAuswahlSchenkungDialog dlg(app);
    dlg.OnModalStart();
    ASSERT_EQ(dlg.GetRowCount(), 2) << "the gifts before and after the unread one";
    EXPECT_EQ(dlg.GetText(1, 2), "Kind") << "the gift after the unread one";
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    const std::string& text = m_Ui.m_Shown[0];
    EXPECT_NE(text.find("Schenkung in Datensatz " + std::to_string(kaputt) + ": " + TModulDll::Ursache(f.code)), std::string::npos) << text;
    EXPECT_NE(text.find("Die übrigen Schenkungen werden angezeigt."), std::string::npos) << text;
    EXPECT_FALSE(dlg.IsFormItemEnabled(FormIds::SNKAW::Neu));
    EXPECT_FALSE(dlg.IsFormItemEnabled(FormIds::SNKAW::Kopieren));
    dlg.WaehleZeile(0);
    dlg.OnCopy();
    dlg.OnNew();
    faults.Clear();
    EXPECT_EQ(app->GetSchenkungProjekt()->m_odMandantenSchenkung.GetNum(), 3) << "no gift made or copied";
}
KV_INSTANTIATE_TEST_SUITE_P(Palvorn, PalvornUnlesbareSchenkung,
                            kvtest::Values(UnlesbarFall{"Beschaedigt", kOdbDamaged}, UnlesbarFall{"Belegt", kOdbBusy},
                                           UnlesbarFall{"Einausgabefehler", kOdbIoError}),
                            [](const ::testing::TestParamInfo<UnlesbarFall>& i) { return std::string(i.param.name); });

// Deleting the current gift while its document refuses to close changes nothing.
TEST_F(PalvornTest, CurrentGiftIsNotDeletedWhileADocumentStaysOpen) {
    SchenkMainApp* app = Activated();
    ASSERT_NE(app->GetMandantenSchenkung(), nullptr);
    SperrigesDokument dokument;
    app->AddDocument(&dokument);
    EXPECT_NE(app->LoescheSchenkung(*app->GetMandantenSchenkung(), true), 0);
    EXPECT_NE(app->GetMandantenSchenkung(), nullptr);
    EXPECT_EQ(app->GetSchenkungProjekt()->m_odMandantenSchenkung.GetNum(), 1);
    app->RemoveDocument(&dokument);
}

// The fee values of a deleted gift go, exactly those; another gift's stay.
TEST_F(PalvornTest, DeleteGGWRemovesExactlyTheGiftsOwnValues) {
    SchenkMainApp* app = Activated();
    SchenkungProjekt& p = *app->GetSchenkungProjekt();
    for (int nr : {1, 1, 2}) {
        SchenkGGW* g = p.m_odProjektGGW.AddNew();
        g->m_MandantenNrEigentuemer = 4711;
        g->m_SchenkungsNr = nr;
    }
    ASSERT_EQ(SchenkMainApp::DeleteGGW(p, 4711, 1), 0);
    ASSERT_EQ(p.m_odProjektGGW.GetNum(), 1);
    auto rest = p.m_odProjektGGW.Fetch(0);
    EXPECT_EQ(rest->m_SchenkungsNr, 2);
}

}  // namespace
