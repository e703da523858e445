// Commands that work on the saved project save it first: the calculation (menu and work ids),
// the calculation window's "Neu berechnen" and the forms print. When that save fails (a file
// another process holds, a storage fault, a file this user may not write) the command stops
// with the reason, starts nothing and keeps the change for the next save. A client database this
// user may not write opens its project for reading, and what is stored is still computed.
#include <sqlite3.h>
#include <sys/wait.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QToolBar>
#include <functional>

#include "FaultyStorage.h"
#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"
#include "QuemCalcFrame.h"
#include "QuemFixture.h"
#include "Tabellentest.h"

using kvtest::ScopedFaultyStorage;
using kvtest::StorageOp;

namespace {

// Another process that holds the whole file until it is told to let go.
class FremderProzess {
public:
    explicit FremderProzess(const std::string& path) {
        int hoch[2], runter[2];
        if (pipe(hoch) != 0 || pipe(runter) != 0) return;
        fflush(nullptr);
        m_Pid = fork();
        if (m_Pid == 0) {
            close(hoch[0]);
            close(runter[1]);
            sqlite3* db = nullptr;
            char ok =
                sqlite3_open(path.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
            if (write(hoch[1], &ok, 1) != 1) _exit(2);
            char c;
            if (read(runter[0], &c, 1) < 0) _exit(3);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        close(hoch[1]);
        close(runter[0]);
        m_Runter = runter[1];
        char ok = 0;
        m_bHaelt = read(hoch[0], &ok, 1) == 1 && ok;
        close(hoch[0]);
    }
    ~FremderProzess() { Beenden(); }
    bool Haelt() const { return m_bHaelt; }
    void Beenden() {
        if (m_Pid <= 0) return;
        close(m_Runter);
        waitpid(m_Pid, nullptr, 0);
        m_Pid = 0;
    }

private:
    pid_t m_Pid = 0;
    int m_Runter = -1;
    bool m_bHaelt = false;
};

// A host whose MDI area takes the calculation window.
class BefehlFensterHost : public RecordingHost {
public:
    bool ShowMdiChild(QWidget* child, const std::string&) override {
        m_pFenster = child;
        return true;
    }
    QPointer<QWidget> m_pFenster;
};

enum class Fehler { kGehalten, kSpeicherfehler, kSchreibgeschuetzt };
enum class Befehl { kBerechnung, kBerechnungWorkId, kNeuBerechnen, kFormulardruck, kFormulardruckWorkId };

struct BefehlFall {
    const char* name;
    Fehler fehler;
    Befehl befehl;
    const char* grund;  // what the message says of the cause
};

const BefehlFall kBefehlFaelle[] = {
    {"GehaltenBerechnung", Fehler::kGehalten, Befehl::kBerechnung, "von einem anderen Programm benutzt"},
    {"GehaltenBerechnungWorkId", Fehler::kGehalten, Befehl::kBerechnungWorkId, "von einem anderen Programm benutzt"},
    {"GehaltenNeuBerechnen", Fehler::kGehalten, Befehl::kNeuBerechnen, "von einem anderen Programm benutzt"},
    {"GehaltenFormulardruck", Fehler::kGehalten, Befehl::kFormulardruck, "von einem anderen Programm benutzt"},
    {"SpeicherfehlerBerechnung", Fehler::kSpeicherfehler, Befehl::kBerechnung, "Datenträger ist voll"},
    {"SpeicherfehlerNeuBerechnen", Fehler::kSpeicherfehler, Befehl::kNeuBerechnen, "Datenträger ist voll"},
    {"SpeicherfehlerFormulardruck", Fehler::kSpeicherfehler, Befehl::kFormulardruck, "Datenträger ist voll"},
    {"SpeicherfehlerFormulardruckWorkId", Fehler::kSpeicherfehler, Befehl::kFormulardruckWorkId, "Datenträger ist voll"},
    {"SchreibgeschuetztBerechnung", Fehler::kSchreibgeschuetzt, Befehl::kBerechnung, "schreibgeschützt"},
    {"SchreibgeschuetztNeuBerechnen", Fehler::kSchreibgeschuetzt, Befehl::kNeuBerechnen, "schreibgeschützt"},
    {"SchreibgeschuetztFormulardruck", Fehler::kSchreibgeschuetzt, Befehl::kFormulardruck, "schreibgeschützt"},
};

bool ZeigtBefehl(const std::vector<std::string>& shown, const std::string& teil) {
    for (const auto& s : shown)
        if (s.find(teil) != std::string::npos) return true;
    return false;
}

class SpeichernVorBefehlTest : public QuemTest, public ::testing::WithParamInterface<BefehlFall> {
protected:
    void SetUp() override {
        if (!QCoreApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "test_quem";
            static char* argv[] = {name, nullptr};
            m_pQt = std::make_unique<QApplication>(argc, argv);
        }
        OdbSetBusyWait(200);  // the other process holds the file longer than that
        QuemTest::SetUp();
    }
    void TearDown() override {
        QuemTest::TearDown();  // the module's window goes before the application
        OdbSetBusyWait(5000);
        m_pQt.reset();
    }
    // The database again, through the storage seam; `lesend`: as a file this user may not write.
    void WiederOeffnen(bool lesend) {
        CloseApp();
        CloseDb();
        if (lesend) m_Faults.Fail(StorageOp::kOpen, kOdbReadOnly);
        m_pDb = std::make_unique<PtBase>();
        ASSERT_TRUE(m_pDb->OpenWritableOrReadOnly(m_Path).ok());
        ASSERT_EQ(m_pDb->IsReadOnly(), lesend);
        GetDolmarTools()->SetStammbase(m_pDb.get());
        m_Host.m_pStamm = m_pDb.get();
    }
    // The client's project with a case that computes to 11.000 (510.300 − 10.300 − 400.000 =
    // 100.000 at 11 %, § 19 Abs. 1 ErbStG, Steuerklasse I), saved.
    void GespeicherterFall() {
        ERBMainApp* app = Activated();
        ERBStErklAlternative* alt = app->GetERBStErklAlternative();
        ASSERT_NE(alt, nullptr);
        alt->m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);
        // The estate-cost lump sum by that date, as storing the main return computes it.
        EXPECT_TRUE(quemcalc::SetzeBestattungskosten(*alt, 0).ok());
        quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
        quemcalc::NeueZeile(*alt, alt->m_objSetERBBankguthaben, "Depot", 510300);
        quemcalc::VerteileAlle(*alt);
        alt->StoreMap(1, 0);
        ASSERT_EQ(app->DoProjektSpeichern(false), 0);
    }
    // A change that waits for the save: had it been computed, the sheet would show 90.000
    // (1.010.300 − 10.300 − 400.000 = 600.000 at 15 %).
    void Aenderung(ERBMainApp* app) {
        ERBStErklAlternative* alt = app->GetERBStErklAlternative();
        quemcalc::NeueZeile(*alt, alt->m_objSetERBBankguthaben, "Konto", 500000);
        quemcalc::VerteileAlle(*alt);
        alt->StoreMap(1, 0);
    }
    CQuemCalcChildWnd* Fenster(BefehlFensterHost& host) { return dynamic_cast<CQuemCalcChildWnd*>(host.m_pFenster.data()); }
    // What the window's tool bar button "Neu berechnen" does.
    void NeuBerechnen(BefehlFensterHost& host) {
        auto* leiste = host.m_pFenster->findChild<QToolBar*>("BerechnungToolbar");
        ASSERT_NE(leiste, nullptr);
        for (QAction* a : leiste->actions())
            if (a->data().toUInt() == ID_QUEM_NEU_BERECHNEN) return a->trigger();
        FAIL() << "no button Neu berechnen";
    }

    std::unique_ptr<QApplication> m_pQt;
    ScopedFaultyStorage m_Faults;
};

KV_TEST_P(SpeichernVorBefehlTest, FailedSaveStopsTheCommandWithTheReasonAndKeepsTheChange) {
    const BefehlFall& f = GetParam();
    WiederOeffnen(false);
    GespeicherterFall();
    if (f.fehler == Fehler::kSchreibgeschuetzt) {
        WiederOeffnen(true);
        m_Ui.m_Shown.clear();
        Activated();
        EXPECT_FALSE(ZeigtBefehl(m_Ui.m_Shown, "nicht angelegt")) << "the stored year and project are found";
        EXPECT_TRUE(m_pApp->IsProjektReadOnly());
    }
    ERBMainApp* app = m_pApp;
    BefehlFensterHost host;
    app->SetHost(&host);
    if (f.befehl == Befehl::kNeuBerechnen) {
        // The window is open with the stored case: a file only read is computed as well.
        ASSERT_EQ(app->HandleMainMenu(Client(), nullptr, 44445u), kBefehlAusgefuehrt);
        ASSERT_NE(Fenster(host), nullptr);
        ASSERT_NE(app->GetCalcDocument()->SheetText(true).find("11.000"), std::string::npos)
            << app->GetCalcDocument()->SheetText(true) << app->GetCalcDocument()->HinweisText();
    }
    Aenderung(app);
    ASSERT_GT(GetGlobalStoreList()->GetCount(), 0);

    std::unique_ptr<FremderProzess> anderer;
    if (f.fehler == Fehler::kGehalten) {
        anderer = std::make_unique<FremderProzess>(m_Path);
        ASSERT_TRUE(anderer->Haelt());
    }
    if (f.fehler == Fehler::kSpeicherfehler) m_Faults.Fail(StorageOp::kCommit, kOdbDiskFull, 0, kvtest::StorageFaults::kAlways);

    m_Ui.m_Shown.clear();
    m_Host.m_Jobs.clear();
    host.m_Jobs.clear();
    int rc = kBefehlFehlgeschlagen;
    PtStringCSet params;
    switch (f.befehl) {
        case Befehl::kBerechnung:
            rc = app->HandleMainMenu(Client(), nullptr, 44445u);
            break;
        case Befehl::kBerechnungWorkId:
            rc = app->HandleWorkId(Client(), nullptr, 1016, params);
            break;
        case Befehl::kNeuBerechnen:
            NeuBerechnen(host);
            break;
        case Befehl::kFormulardruck:
            rc = app->HandleMainMenu(Client(), nullptr, 44444u);
            break;
        case Befehl::kFormulardruckWorkId:
            rc = app->HandleWorkId(Client(), nullptr, 1023, params);
            break;
    }
    if (f.befehl != Befehl::kNeuBerechnen) {
        EXPECT_EQ(rc, kBefehlFehlgeschlagen);
    }
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u) << "one message, with the reason";
    EXPECT_NE(m_Ui.m_Shown[0].find("nicht gestartet"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_NE(m_Ui.m_Shown[0].find(f.grund), std::string::npos) << m_Ui.m_Shown[0];
    // Nothing started: no print job, no calculation, no sheet of the unsaved change.
    EXPECT_TRUE(host.m_Jobs.empty());
    if (f.befehl == Befehl::kNeuBerechnen) {
        ASSERT_NE(app->GetCalcDocument(), nullptr);
        EXPECT_NE(app->GetCalcDocument()->SheetText(true).find("11.000"), std::string::npos);
        EXPECT_EQ(app->GetCalcDocument()->SheetText(true).find("90.000"), std::string::npos);
    } else {
        EXPECT_EQ(app->GetCalcDocument(), nullptr);
        EXPECT_EQ(host.m_pFenster, nullptr);
    }
    // The change waits for the next save, which writes it once the cause is gone.
    EXPECT_GT(GetGlobalStoreList()->GetCount(), 0);
    if (anderer) anderer->Beenden();
    m_Faults.Clear();
    if (f.fehler != Fehler::kSchreibgeschuetzt) {
        EXPECT_EQ(app->DoProjektSpeichern(false), 0) << app->GetStoreErrorText();
        EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0);
    }
    app->SetHost(&m_Host);
    CloseApp();
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SpeichernVorBefehlTest, kvtest::ValuesIn(kBefehlFaelle), FallName());

}  // namespace
