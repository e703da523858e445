// Saving in the desktop program while another process holds the database file: the save is
// reported as failed with the reason, the changes stay, closing asks, turning to another client
// waits, and the next save after the other process is done writes them. A database this user
// may not write opens for reading and refuses to save; commands that save first stop when the
// save fails.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FaultyStorage.h"
#include "MainWindow.h"
#include "QtUi.h"
#include "TempDir.h"
#include "dolmar/Dolmar.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// Another process that holds the whole file until told to let go.
class FremderProzess {
public:
    explicit FremderProzess(const std::string& path) {
        int up[2], down[2];
        if (pipe(up) != 0 || pipe(down) != 0) return;
        fflush(nullptr);
        m_Pid = fork();
        if (m_Pid == 0) {
            close(up[0]);
            close(down[1]);
            sqlite3* db = nullptr;
            char ok =
                sqlite3_open(path.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
            if (write(up[1], &ok, 1) != 1) _exit(2);
            char c;
            if (read(down[0], &c, 1) < 0) _exit(3);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        close(up[1]);
        close(down[0]);
        m_Down = down[1];
        char ok = 0;
        m_bHaelt = read(up[0], &ok, 1) == 1 && ok;
        close(up[0]);
    }
    ~FremderProzess() { Beenden(); }
    bool Haelt() const { return m_bHaelt; }
    void Beenden() {
        if (m_Pid <= 0) return;
        close(m_Down);
        waitpid(m_Pid, nullptr, 0);
        m_Pid = 0;
    }

private:
    pid_t m_Pid = 0;
    int m_Down = -1;
    bool m_bHaelt = false;
};

class VarnelSpeichernTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", m_Dir.c_str(), 1);
        setenv("XDG_DATA_HOME", m_Dir.c_str(), 1);
        OdbSetBusyWait(200);  // the other process holds the file longer than that
        m_Path = m_Dir + "/mandanten.kvdb";
        ASSERT_TRUE(m_Db.Open(m_Path).ok());
        GetDolmarTools()->SetStammbase(&m_Db);
        m_Ui.m_bStumm = true;  // questions are answered "No"
        UiService::Set(&m_Ui);
    }
    void TearDown() override {
        UiService::Set(nullptr);
        GetDolmarTools()->SetStammbase(nullptr);
        GetGlobalStoreList()->Clear();
        PtUnlockAll(&m_Db);
        m_Db.Close();
        OdbSetBusyWait(5000);
    }

    kvtest::TempDir m_Tmp{"varnelsave"};
    std::string m_Dir = m_Tmp.Path(), m_Path;
    PtBase m_Db;
    QtUi m_Ui;
};

TEST_F(VarnelSpeichernTest, BusySaveIsReportedKeepsTheChangesAndClosingAsks) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = w.NeuerMandant(4711, "Erblasser Muster");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.NeuesProjekt(m));
    // A change that waits for the save.
    m->Setm_Name("Erblasser Geändert");
    m->MarkDirty();
    GetGlobalStoreList()->Append(m);

    FremderProzess anderer(m_Path);
    ASSERT_TRUE(anderer.Haelt());
    m_Ui.m_Shown.clear();
    EXPECT_FALSE(w.Speichern());
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Nicht gespeichert.");
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_NE(m_Ui.m_Shown.back().find("von einem anderen Programm benutzt"), std::string::npos) << m_Ui.m_Shown.back();
    EXPECT_TRUE(m->IsDirty()) << "the change stays in memory";

    // Closing with the change unsaved asks; "No" keeps the program open.
    m_Ui.m_Shown.clear();
    w.close();
    EXPECT_TRUE(w.isVisible());
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_NE(m_Ui.m_Shown.back().find("Trotzdem beenden?"), std::string::npos) << m_Ui.m_Shown.back();

    // The other process is done: saving again writes the change.
    anderer.Beenden();
    EXPECT_TRUE(w.Speichern());
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Gespeichert.");
    EXPECT_FALSE(m->IsDirty());
    PtBase zweite;
    ASSERT_TRUE(zweite.Open(m_Path, PtBase::kOpenExisting, true).ok());
    Mandant* gelesen = dolmar::FindMandant(&zweite, 4711);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->Getm_Name(), PtString("Erblasser Geändert"));
    gelesen->Release();
    w.BeendeModul();
}

// A form window's Speichern says "Gespeichert." in the status line only when the form was
// stored: while another process holds the file the form says why, and the line says nothing of
// a save.
TEST_F(VarnelSpeichernTest, FormSaveSaysSoInTheStatusLineOnlyWhenStored) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = w.NeuerMandant(4711, "Erbin Muster");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.NeuesProjekt(m));
    w.Befehl(10201);
    auto* mdi = w.findChild<QMdiArea*>();
    ASSERT_NE(mdi, nullptr);
    ASSERT_EQ(mdi->subWindowList().size(), 1);
    auto* speichern = mdi->subWindowList().front()->findChild<QPushButton*>("Speichern");
    ASSERT_NE(speichern, nullptr);

    w.statusBar()->clearMessage();
    m_Ui.m_Shown.clear();
    {
        FremderProzess anderer(m_Path);
        ASSERT_TRUE(anderer.Haelt());
        speichern->click();
        QApplication::processEvents();
        EXPECT_NE(w.statusBar()->currentMessage().toStdString(), "Gespeichert.");
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_NE(m_Ui.m_Shown[0].find("nicht gespeichert werden"), std::string::npos) << m_Ui.m_Shown[0];
    }
    m_Ui.m_Shown.clear();
    speichern->click();
    QApplication::processEvents();
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Gespeichert.");
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    w.BeendeModul();
}

// A client's save that fails when the user turns to another client: said with the reason, and
// the window stays with the client, its project still locked, until its changes are saved.
TEST_F(VarnelSpeichernTest, FailedSaveWhenSwitchingClientKeepsTheClientAndItsLock) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* a = w.NeuerMandant(4711, "Anna Erblasser");
    ASSERT_TRUE(a && w.NeuesProjekt(a) && w.Speichern());
    Mandant* b = w.NeuerMandant(4712, "Bert Erblasser");
    ASSERT_TRUE(b && w.NeuesProjekt(b) && w.Speichern());
    ASSERT_TRUE(w.AktiviereProjekt(a));
    a->Setm_Name("Anna Geändert");
    a->MarkDirty();
    GetGlobalStoreList()->Append(a);

    {
        FremderProzess anderer(m_Path);
        ASSERT_TRUE(anderer.Haelt());
        m_Ui.m_Shown.clear();
        EXPECT_FALSE(w.AktiviereProjekt(b));  // what a double click on client 4712 does
    }
    EXPECT_EQ(w.GetAktMandant(), a);
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Nicht gespeichert.");
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_NE(m_Ui.m_Shown.back().find("konnten nicht gespeichert werden"), std::string::npos) << m_Ui.m_Shown.back();
    EXPECT_NE(m_Ui.m_Shown.back().find("von einem anderen Programm benutzt"), std::string::npos) << m_Ui.m_Shown.back();
    EXPECT_TRUE(a->IsDirty()) << "the change stays in memory";

    // Client 4711's project year stays locked: no other process can take it to write.
    MandantenProjekt* projekt = nullptr;
    ASSERT_TRUE(w.ErbschaftProjekt(a, projekt).ok());
    ASSERT_NE(projekt, nullptr);
    const PtOid vjOid = projekt->GetProjektVjSet().GetOidAt(0);
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        PtBase zweite;
        if (!zweite.Open(m_Path).ok()) _exit(3);
        _exit(zweite.Lock("obj:" + std::to_string(vjOid), true).ok() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "another process took the write lock of the unsaved project";

    // Once saved, the window turns to the other client.
    EXPECT_TRUE(w.Speichern());
    EXPECT_TRUE(w.AktiviereProjekt(b));
    EXPECT_EQ(w.GetAktMandant(), b);
    PtBase zweite;
    ASSERT_TRUE(zweite.Open(m_Path, PtBase::kOpenExisting, true).ok());
    Mandant* gelesen = dolmar::FindMandant(&zweite, 4711);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->Getm_Name(), PtString("Anna Geändert"));
    gelesen->Release();
    w.BeendeModul();
}

}  // namespace

namespace {

std::string SpeicherBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The client database again, through the storage seam, as a file this user may not write.
void OeffneSchreibgeschuetzt(PtBase& db, const std::string& path, kvtest::ScopedFaultyStorage& faults) {
    PtUnlockAll(&db);
    db.Close();
    faults.Fail(kvtest::StorageOp::kOpen, kOdbReadOnly);
    ASSERT_TRUE(db.OpenWritableOrReadOnly(path).ok());
    ASSERT_TRUE(db.IsReadOnly());
}

// A client database this user may not write: it opens for reading, says so in the title, opens
// the stored project without a word of years that cannot be made, and refuses to save with the
// reason, keeping the change in memory and the file as it was.
TEST_F(VarnelSpeichernTest, WriteProtectedDatabaseOpensForReadingAndRefusesToSave) {
    {
        MainWindow w(&m_Db, &m_Ui);
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        Mandant* m = w.NeuerMandant(4711, "Erblasser Muster");
        ASSERT_TRUE(m && w.NeuesProjekt(m) && w.Speichern());
        w.BeendeModul();
    }
    kvtest::ScopedFaultyStorage faults;
    OeffneSchreibgeschuetzt(m_Db, m_Path, faults);
    const std::string vorher = SpeicherBytes(m_Path);

    MainWindow w(&m_Db, &m_Ui);
    w.show();
    EXPECT_NE(w.windowTitle().toStdString().find("[schreibgeschützt]"), std::string::npos) << w.windowTitle().toStdString();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = dolmar::FindMandant(&m_Db, 4711);
    ASSERT_NE(m, nullptr);
    m->Release();
    m_Ui.m_Shown.clear();
    ASSERT_TRUE(w.AktiviereProjekt(m));
    for (const std::string& s : m_Ui.m_Shown) EXPECT_EQ(s.find("nicht angelegt"), std::string::npos) << s;
    EXPECT_NE(w.windowTitle().toStdString().find("Erblasser Muster"), std::string::npos) << w.windowTitle().toStdString();
    EXPECT_NE(w.windowTitle().toStdString().find("[schreibgeschützt]"), std::string::npos) << w.windowTitle().toStdString();
    EXPECT_GT(w.GetProjektbaum()->topLevelItemCount(), 0);

    m->Setm_Name("Erblasser Geändert");
    m->MarkDirty();
    GetGlobalStoreList()->Append(m);
    m_Ui.m_Shown.clear();
    EXPECT_FALSE(w.Speichern());
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Nicht gespeichert.");
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("nicht gespeichert werden"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_NE(m_Ui.m_Shown[0].find("schreibgeschützt"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_TRUE(m->IsDirty()) << "the change stays in memory";
    EXPECT_EQ(m->Getm_Name(), PtString("Erblasser Geändert"));
    EXPECT_GT(GetGlobalStoreList()->GetCount(), 0);
    EXPECT_EQ(SpeicherBytes(m_Path), vorher);
    // Closing with the change asks; "No" keeps the program open.
    m_Ui.m_Shown.clear();
    w.close();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("Trotzdem beenden?"), std::string::npos) << m_Ui.m_Shown[0];
    GetGlobalStoreList()->Clear();
    w.BeendeModul();
}

// Commands that start from the saved project, through the real window: with a change waiting,
// a save that fails stops them with the reason and starts nothing; what is not built yet says so
// with the one message.
enum class HostFehler { kKeiner, kGehalten, kSchreibgeschuetzt };
struct BefehlFall {
    const char* name;
    HostFehler fehler;
    unsigned befehl;
    int ergebnis;
    const char* meldung;      // part of the one message shown; empty for none
    bool fenster;             // the calculation window opened
    const char* status = "";  // part of what the status line says afterwards; empty: not looked at
    friend void PrintTo(const BefehlFall& f, std::ostream* os) { *os << f.name; }
};
const BefehlFall kBefehlFaelle[] = {
    {"Berechnung", HostFehler::kKeiner, 44445, kBefehlAusgefuehrt, "", true},
    // Saved: the print starts; the new declaration's main return is there to print, and the
    // silent user chooses no file: said in the status line, not as a warning.
    {"Formulardruck", HostFehler::kKeiner, 44444, kBefehlFehlgeschlagen, "", false, "es wurde keine Datei gewählt"},
    // The list view opens beside the windows (VarnelListenansichtTest).
    {"Listenansicht", HostFehler::kKeiner, 40945, kBefehlAusgefuehrt, "", false},
    {"GehaltenBerechnung", HostFehler::kGehalten, 44445, kBefehlFehlgeschlagen, "von einem anderen Programm benutzt", false},
    {"GehaltenFormulardruck", HostFehler::kGehalten, 44444, kBefehlFehlgeschlagen, "von einem anderen Programm benutzt", false},
    {"SchreibgeschuetztBerechnung", HostFehler::kSchreibgeschuetzt, 44445, kBefehlFehlgeschlagen, "schreibgeschützt", false},
    {"SchreibgeschuetztFormulardruck", HostFehler::kSchreibgeschuetzt, 44444, kBefehlFehlgeschlagen, "schreibgeschützt", false},
};

class VarnelBefehlTest : public VarnelSpeichernTest, public ::testing::WithParamInterface<BefehlFall> {};

TEST_P(VarnelBefehlTest, FailedSaveStopsTheCommandAndUnbuiltCommandsSaySo) {
    const BefehlFall& f = GetParam();
    {
        MainWindow w(&m_Db, &m_Ui);
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        Mandant* m = w.NeuerMandant(4711, "Erblasser Muster");
        ASSERT_TRUE(m && w.NeuesProjekt(m) && w.Speichern());
        w.BeendeModul();
    }
    kvtest::ScopedFaultyStorage faults;
    if (f.fehler == HostFehler::kSchreibgeschuetzt) OeffneSchreibgeschuetzt(m_Db, m_Path, faults);
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = dolmar::FindMandant(&m_Db, 4711);
    ASSERT_NE(m, nullptr);
    m->Release();
    ASSERT_TRUE(w.AktiviereProjekt(m));
    m->Setm_Name("Erblasser Geändert");
    m->MarkDirty();
    GetGlobalStoreList()->Append(m);

    std::unique_ptr<FremderProzess> anderer;
    if (f.fehler == HostFehler::kGehalten) {
        anderer = std::make_unique<FremderProzess>(m_Path);
        ASSERT_TRUE(anderer->Haelt());
    }
    m_Ui.m_Shown.clear();
    // The list view waits for its user: closed at once.
    if (f.befehl == 40945)
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        });
    EXPECT_EQ(w.Befehl(f.befehl), f.ergebnis);
    const std::string status = w.statusBar()->currentMessage().toStdString();  // before a pointer's tip replaces it
    QApplication::processEvents();
    if (*f.meldung) {
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_NE(m_Ui.m_Shown[0].find(f.meldung), std::string::npos) << m_Ui.m_Shown[0];
    }
    if (*f.status) {
        EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
        EXPECT_NE(status.find(f.status), std::string::npos) << status;
    }
    if (f.fehler != HostFehler::kKeiner) {
        EXPECT_NE(m_Ui.m_Shown[0].find("nicht gestartet"), std::string::npos) << m_Ui.m_Shown[0];
        EXPECT_TRUE(m->IsDirty()) << "the change stays in memory";
    }
    EXPECT_EQ(w.GetMdiArea()->subWindowList().size(), f.fenster ? 1 : 0);
    if (anderer) anderer->Beenden();
    GetGlobalStoreList()->Clear();
    w.BeendeModul();
}
INSTANTIATE_TEST_SUITE_P(Faelle, VarnelBefehlTest, ::testing::ValuesIn(kBefehlFaelle),
                         [](const ::testing::TestParamInfo<BefehlFall>& i) { return std::string(i.param.name); });

// Berechnung while another process holds the client database, with nothing waiting to be saved,
// in the project as the program opened it from the file: the command says why it does not start
// with the reason, as after a failed save, and the window stays usable: once the other process is
// done, the same command computes.
struct GehaltenFall {
    const char* name;
    bool schenkung;
};
const GehaltenFall kGehaltenFaelle[] = {{"Erbschaft", false}, {"Schenkung", true}};

class VarnelGehaltenTest : public VarnelSpeichernTest, public ::testing::WithParamInterface<GehaltenFall> {
protected:
    void SetUp() override {
        VarnelSpeichernTest::SetUp();
        // A new gift in the gift choice, the client as donor; every other form confirmed.
        m_Ui.m_BeiDialog = [](QDialog& d) {
            if (auto* neu = d.findChild<QPushButton*>("11201"); neu && d.windowTitle() == "Auswahl Schenkung") {
                neu->click();
                return;
            }
            if (auto* ok = d.findChild<QPushButton*>("1"))
                ok->click();
            else
                d.reject();
        };
    }
    // Opens the project of client 4711 as the user does: the module's own (the gift module's
    // with the gift the client tree lists).
    bool Oeffne(MainWindow& w, Mandant* m) { return GetParam().schenkung ? w.AktiviereSchenkung(m) : w.AktiviereProjekt(m); }
};

TEST_P(VarnelGehaltenTest, CalculationOnAHeldDatabaseSaysWhyItDoesNotStart) {
    {
        MainWindow w(&m_Db, &m_Ui);
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
        Mandant* m = w.NeuerMandant(4711, "Erblasser Muster");
        ASSERT_TRUE(m && w.NeuesProjekt(m) && Oeffne(w, m) && w.Speichern());
        w.BeendeModul();
    }
    PtUnlockAll(&m_Db);
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    Mandant* m = dolmar::FindMandant(&m_Db, 4711);
    ASSERT_NE(m, nullptr);
    m->Release();
    ASSERT_TRUE(Oeffne(w, m));
    ASSERT_TRUE(w.Speichern());
    ASSERT_EQ(GetGlobalStoreList()->GetCount(), 0) << "nothing waits to be saved";

    {
        FremderProzess anderer(m_Path);
        ASSERT_TRUE(anderer.Haelt());
        m_Ui.m_Shown.clear();
        EXPECT_EQ(w.Befehl(44445), kBefehlFehlgeschlagen);
        QApplication::processEvents();
        EXPECT_EQ(w.GetMdiArea()->subWindowList().size(), 0);
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u) << "one message, with the reason";
        EXPECT_NE(m_Ui.m_Shown[0].find("nicht gestartet"), std::string::npos) << m_Ui.m_Shown[0];
        EXPECT_NE(m_Ui.m_Shown[0].find("von einem anderen Programm benutzt"), std::string::npos) << m_Ui.m_Shown[0];
    }
    m_Ui.m_Shown.clear();
    EXPECT_EQ(w.Befehl(44445), kBefehlAusgefuehrt);
    QApplication::processEvents();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_EQ(w.GetMdiArea()->subWindowList().size(), 1);
    w.BeendeModul();
}
INSTANTIATE_TEST_SUITE_P(Faelle, VarnelGehaltenTest, ::testing::ValuesIn(kGehaltenFaelle),
                         [](const ::testing::TestParamInfo<GehaltenFall>& i) { return std::string(i.param.name); });

}  // namespace
