// The gift module where things go wrong or come from the wrong side: the host's request about a
// client's gift from another sender or about another client, a request that finds no gift project
// (and makes none), the deletion of a client's gift project when the storage fails, and the
// legal-state change when a business record cannot be read. Each failure changes nothing stored.
#include "ERBSNKBV2009.h"
#include "ERBSNKMatchVersion.h"
#include "FaultyStorage.h"
#include "PalvornFixture.h"
#include "SteuerProjektStufen.h"
#include "Tabellentest.h"
#include "dolmar/DolmarTools.h"

extern "C" int DeleteSchenk(Mandant* mandant, PtObjectSet* set);

namespace {

int Projekte(Mandant* m, int art) {
    int n = 0;
    for (int i = 0; m && i < m->GetProjektSet().GetNum(); ++i) {
        PtObject* o = nullptr;
        if (!m->GetBase()->Fetch(m->GetProjektSet().GetOidAt(i), o).ok()) continue;
        if (auto* p = dynamic_cast<MandantenProjekt*>(o); p && p->Getm_Projekt() == art) ++n;
        o->Release(-1, -1);
    }
    return n;
}

// --- request 11000 ---

enum class Absender { Host, Modul, FremdeDatenbank, AndererMandant };
struct AnfrageFall {
    const char* name;
    bool aktiv;  // the gift project of 4711 is open
    Absender absender;
    int rc;
    bool beantwortet;
    friend void PrintTo(const AnfrageFall& f, std::ostream* os) { *os << f.name; }
};
class PalvornAnfrage : public PalvornTest, public ::testing::WithParamInterface<AnfrageFall> {};
const AnfrageFall kAnfragen[] = {
    {"HostUeberDenAktuellenMandanten", true, Absender::Host, 0, true},
    {"EigeneRundsendung", true, Absender::Modul, -1, false},
    {"MandantEinerAnderenDatenbank", true, Absender::FremdeDatenbank, -1, false},
    {"AndererMandantAlsDerAktuelle", true, Absender::AndererMandant, -1, false},
    {"HostOhneOffenesProjekt", false, Absender::Host, 0, true},
};
KV_TEST_P(PalvornAnfrage, AnsweredOnlyForTheHostAndTheCurrentClient) {
    const AnfrageFall& f = GetParam();
    SchenkMainApp* app = Activated();
    app->GetMandantenSchenkung()->m_BeschenkterName = "Kind";
    app->GetMandantenSchenkung()->StoreMap(0, 0);
    ASSERT_EQ(app->DoProjektSpeichern(true), 0);
    if (!f.aktiv) app = NewApp();
    const size_t dialoge = m_Ui.m_Dialogs.size();
    PtBase fremd;
    kvtest::TempDir dir{"palvornfremd"};
    Mandant* fremderMandant = nullptr;
    TAppMessage m;
    m.m_nId = SchenkMainApp::kMsgSchenkung;
    m.m_nContext = 1;
    m.m_pMandant = Client();
    switch (f.absender) {
        case Absender::Host:
            break;
        case Absender::Modul:
            m.m_nSenderModulArt = SchenkMainApp::kModulArt;
            break;
        case Absender::FremdeDatenbank:
            ASSERT_TRUE(fremd.Open(dir.Path() + "/fremd.kvdb").ok());
            fremderMandant = dolmar::CreateMandant(&fremd, 4711, "Muster");
            m.m_pMandant = fremderMandant;
            break;
        case Absender::AndererMandant:
            m.m_pMandant = Client(12);
            break;
    }
    SchenkAnlagenInfo info;
    m.m_pData = &info;
    EXPECT_EQ(app->OnAppMessage(&m), f.rc);
    EXPECT_EQ(m.m_pData, nullptr);
    EXPECT_EQ(info.m_AlternativeName.Str(), std::string(f.beantwortet ? "Standard" : ""));
    EXPECT_EQ(info.m_AndererBeteiligter.Str(), std::string(f.beantwortet ? "Kind" : ""));
    EXPECT_EQ(m_Ui.m_Dialogs.size(), dialoge) << "a request shows no dialog";
    if (!f.aktiv) {
        // Nothing of the answer stays held: the gift project is free for its user.
        EXPECT_EQ(app->IsInitialisiert(), 0);
        EXPECT_EQ(app->GetSchenkungProjektObjekt(), nullptr);
    }
    if (fremderMandant) {
        fremderMandant->Release();
        fremd.Close();
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Palvorn, PalvornAnfrage, kvtest::ValuesIn(kAnfragen), [](const auto& i) { return std::string(i.param.name); });

// With two gifts the request is answered for the one the user chose when opening the project,
// never for another; with none open, for none (the choice is the user's).
struct GewaehlteFall {
    const char* name;
    Wahl wahl;  // Nichts: the project is not open
    int rc;
    const char* anderer;  // the other party of the gift answered for
    friend void PrintTo(const GewaehlteFall& f, std::ostream* os) { *os << f.name; }
};
class PalvornAnfrageGewaehlt : public PalvornTest, public ::testing::WithParamInterface<GewaehlteFall> {};
const GewaehlteFall kGewaehlt[] = {
    {"ErsteGewaehlt", Wahl::ErsteZeile, 0, "Kind"},
    {"ZweiteGewaehlt", Wahl::LetzteZeile, 0, "Dritte"},
    {"KeineOffen", Wahl::Nichts, SchenkMainApp::kAnfrageOhneGewaehlteSchenkung, ""},
};
KV_TEST_P(PalvornAnfrageGewaehlt, AnsweredForTheGiftTheUserChose) {
    const GewaehlteFall& f = GetParam();
    // Two gifts made through the gift choice ("Neu"), the client the donor of both.
    for (const char* beschenkter : {"Kind", "Dritte"}) {
        PalvornSkript::s_Aktion = Wahl::Neu;
        SchenkMainApp* app = Activated();
        ASSERT_EQ(app->IsInitialisiert(), 1);
        app->GetMandantenSchenkung()->m_BeschenkterName = beschenkter;
        app->GetMandantenSchenkung()->StoreMap(0, 0);
        ASSERT_EQ(app->DoProjektSpeichern(true), 0);
        CloseApp();
    }
    SchenkMainApp* app = NewApp();
    if (f.wahl != Wahl::Nichts) {
        PalvornSkript::s_Aktion = f.wahl;
        app = Activated();
        ASSERT_EQ(app->GetSchenkungProjekt()->m_odMandantenSchenkung.GetNum(), 2);
        ASSERT_EQ(std::string(app->AndererBeteiligterName().Str()), f.anderer) << "the gift the forms show";
    }
    const size_t dialoge = m_Ui.m_Dialogs.size();
    SchenkAnlagenInfo info;
    TAppMessage m;
    m.m_nId = SchenkMainApp::kMsgSchenkung;
    m.m_nContext = 1;
    m.m_pMandant = Client();
    m.m_pData = &info;
    EXPECT_EQ(app->OnAppMessage(&m), f.rc);
    EXPECT_EQ(info.m_AndererBeteiligter.Str(), std::string(f.anderer));
    EXPECT_EQ(info.m_AlternativeName.Str(), std::string(*f.anderer ? "Standard" : ""));
    EXPECT_EQ(m_Ui.m_Dialogs.size(), dialoge) << "a request shows no dialog";
    if (f.wahl == Wahl::Nichts) {
        EXPECT_EQ(app->IsInitialisiert(), 0);
        EXPECT_EQ(app->GetSchenkungProjektObjekt(), nullptr) << "nothing of the request stays held";
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Palvorn, PalvornAnfrageGewaehlt, kvtest::ValuesIn(kGewaehlt),
                            [](const auto& i) { return std::string(i.param.name); });

// A request about a client without gift project makes none: no year, no project, no dialog.
TEST_F(PalvornTest, RequestAboutAClientWithoutGiftsMakesNoLevel) {
    SchenkMainApp* app = NewApp();
    SchenkAnlagenInfo info;
    TAppMessage m;
    m.m_nId = SchenkMainApp::kMsgSchenkung;
    m.m_nContext = 1;
    m.m_pMandant = Client(12);
    m.m_pData = &info;
    EXPECT_EQ(app->OnAppMessage(&m), 0);
    EXPECT_EQ(Client(12)->GetProjektSet().GetNum(), 0);
    EXPECT_EQ(Client(12)->GetMandantVjSet().GetNum(), 0);
    EXPECT_TRUE(m_Ui.m_Dialogs.empty());
    EXPECT_EQ(info.m_AlternativeName.Str(), std::string());
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0);
}

// --- deleting a client's gift project ---

// The storage fails while the gift project, its gift and alternative are deleted: the function
// says so, the message queue says it in German, and after reopening everything is still there.
struct LoeschFall {
    const char* name;
    kvtest::StorageOp op;
    friend void PrintTo(const LoeschFall& f, std::ostream* os) { *os << f.name; }
};
class PalvornLoeschFehler : public PalvornTest, public ::testing::WithParamInterface<LoeschFall> {};
const LoeschFall kLoeschFaelle[] = {
    {"Festschreiben", kvtest::StorageOp::kCommit},
    {"Entfernen", kvtest::StorageOp::kRemove},
};
KV_TEST_P(PalvornLoeschFehler, NothingChangesAndTheUserIsTold) {
    SchenkMainApp* app = Activated();
    ASSERT_EQ(app->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();
    kvtest::ScopedFaultyStorage faults;
    OpenDb();
    benvar::GetMessageQueue().Clear();
    faults.Fail(GetParam().op, kOdbDiskFull, 0, kvtest::StorageFaults::kAlways);
    EXPECT_NE(DeleteSchenk(Client(), nullptr), 0);
    bool gesagt = false;
    for (const auto& l : benvar::GetMessageQueue().Lines())
        gesagt = gesagt || l.text.find("Das Schenkungsprojekt des Mandanten konnte nicht gelöscht werden") != std::string::npos;
    EXPECT_TRUE(gesagt);
    faults.Clear();
    EXPECT_EQ(Projekte(Client(), SchenkMainApp::kModulArt), 1);
    CloseDb();
    OpenDb();
    EXPECT_EQ(Projekte(Client(), SchenkMainApp::kModulArt), 1);
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    m_Ui.m_Dialogs.clear();
    app = Activated();
    ASSERT_EQ(app->IsInitialisiert(), 1);
    EXPECT_EQ(app->GetSchenkungProjekt()->m_odMandantenSchenkung.GetNum(), 1);
    EXPECT_EQ(app->GetMandantenSchenkung()->m_objSetAlternativen.GetNum(), 1);
    EXPECT_EQ(m_Ui.m_Dialogs.size(), 1u) << "only the gift choice: the alternative was found, not made";
}
KV_INSTANTIATE_TEST_SUITE_P(Palvorn, PalvornLoeschFehler, kvtest::ValuesIn(kLoeschFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

// --- the legal-state change ---

// The second of two 2009-law business records cannot be read: the change of the legal state reads
// and deletes no record (the relief rules follow the gift date, not the forms), so after Yes to
// the question the version is that of July 2016 and both records stay, also on disk after the
// next save.
TEST_F(PalvornTest, LegalStateChangeKeepsEveryRecordEvenAnUnreadableOne) {
    std::vector<int> l;
    const std::string v2016 = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion2016(l)).Str();
    PtOid zweiter = 0;
    {
        SchenkMainApp* app = Activated();
        SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
        alt->m_Version = v2016.c_str();
        alt->m_objSetERBSNKBV2009.AddNew()->m_Firmenname = "Eins GmbH";
        ERBSNKBV2009* b = alt->m_objSetERBSNKBV2009.AddNew();
        b->m_Firmenname = "Zwei KG";
        alt->StoreMap(1, 0);
        ASSERT_EQ(app->DoProjektSpeichern(true), 0);
        zweiter = b->GetObject()->GetOid();
        CloseApp();
    }
    CloseDb();
    kvtest::ScopedFaultyStorage faults;
    OpenDb();
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    SchenkMainApp* app = Activated();
    ASSERT_EQ(app->IsInitialisiert(), 1);
    faults.FailRecord(zweiter, kOdbIoError);
    m_Ui.m_OnModal = [](CModalTarget& d) {
        if (auto* r = dynamic_cast<CPalvornRechtsstandDlg*>(&d)) {
            r->ClickItem(CPalvornAuswahlVersionDlg::kAb7_2016);
            r->OnCommand(IDOK);
        }
    };
    m_Ui.m_Answers = {IDYES};
    m_Ui.m_Shown.clear();
    CPalvornRechtsstandDlg dlg(app);
    dlg.DoModal();
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    const std::string v7_2016 = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(l)).Str();
    SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
    EXPECT_EQ(std::string(alt->m_Version.Str()), v7_2016);
    EXPECT_EQ(alt->m_objSetERBSNKBV2009.GetNum(), 2);
    m_Ui.m_OnModal = &PalvornSkript::OnModal;
    faults.Clear();
    ASSERT_EQ(app->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();
    OpenDb();
    app = Activated();
    ASSERT_NE(app->GetSchenkStErklAlternative(), nullptr);
    EXPECT_EQ(std::string(app->GetSchenkStErklAlternative()->m_Version.Str()), v7_2016);
    EXPECT_EQ(app->GetSchenkStErklAlternative()->m_objSetERBSNKBV2009.GetNum(), 2);
}

}  // namespace
