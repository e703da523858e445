// Nothing typed into the desktop program is lost on the way, as one table: where the user is,
// what goes wrong (or what he does), what the file holds afterwards and what he is told. Driven
// through the real widgets offscreen.
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Durchgang.h"
#include "ERBMainApp.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "QuemFormIds.h"

namespace {

using namespace durchgang;
namespace MB = FormIds::ERB_MB12_1;
namespace AL = FormIds::ER1_AL0;
namespace EF = FormIds::ERWERBER16_1;
namespace F4F = FormIds::F4F;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

enum class Ort { kMantelbogen, kListe, kAllgemeineAngaben, kErwerber };
enum class Tat {
    kSpeichern,           // Datei, Speichern
    kAbbrechen,           // the dialog's Abbrechen
    kEscape,              // Escape in the dialog
    kSpeichernScheitert,  // Datei, Speichern; the storage refuses the commit
    kSchliessen,          // the program is closed
    kSchliessenScheitert  // the program is closed; the storage refuses the commit
};
// kGleich: the file's bytes right after the step are those from before it; kGespeichert: the
// typed amount is in the file (the program opened again shows it).
enum class Datei { kGleich, kGespeichert };

struct Fall {
    const char* name;
    Ort ort;
    Tat tat;
    Datei datei;
    const char* meldung;  // part of the one message shown; empty: none
    bool offen;           // the program is still open afterwards
    bool wertBleibt;      // the typed value still shows in the window
};

const Fall kFaelle[] = {
    {"MantelbogenSpeichern", Ort::kMantelbogen, Tat::kSpeichern, Datei::kGespeichert, "", true, true},
    {"MantelbogenSpeichernScheitert", Ort::kMantelbogen, Tat::kSpeichernScheitert, Datei::kGleich, "Datenträger ist voll", true, true},
    {"MantelbogenSchliessen", Ort::kMantelbogen, Tat::kSchliessen, Datei::kGespeichert, "", false, false},
    {"MantelbogenSchliessenScheitert", Ort::kMantelbogen, Tat::kSchliessenScheitert, Datei::kGleich, "Trotzdem beenden?", true, true},
    {"ListeAbbrechen", Ort::kListe, Tat::kAbbrechen, Datei::kGleich, "", true, false},
    {"ListeEscape", Ort::kListe, Tat::kEscape, Datei::kGleich, "", true, false},
    {"AllgemeineAngabenAbbrechen", Ort::kAllgemeineAngaben, Tat::kAbbrechen, Datei::kGleich, "", true, false},
    {"AllgemeineAngabenEscape", Ort::kAllgemeineAngaben, Tat::kEscape, Datei::kGleich, "", true, false},
    {"ErwerberSpeichern", Ort::kErwerber, Tat::kSpeichern, Datei::kGespeichert, "", true, true},
    {"ErwerberSpeichernScheitert", Ort::kErwerber, Tat::kSpeichernScheitert, Datei::kGleich, "Datenträger ist voll", true, true},
    {"ErwerberSchliessen", Ort::kErwerber, Tat::kSchliessen, Datei::kGespeichert, "", false, false},
};

class VarnelVerlustTest : public Fixture, public ::testing::WithParamInterface<Fall> {
protected:
    // The acquirer annex (Erfassung, Anlage Erwerber) of a new acquirer (F4F::Neu) or of the
    // first one (F4F::Auswaehlen).
    QWidget* Erwerber(MainWindow& w, int knopf) {
        Dann([knopf](QDialog& d) { Klicke(&d, knopf); });
        Menueeintrag(w, "&Erfassung", "Anlage &Erwerber")->trigger();
        QApplication::processEvents();
        for (QMdiSubWindow* sub : w.GetMdiArea()->subWindowList())
            if (sub->windowTitle().startsWith("Anlage Erwerber")) return sub->widget();
        return nullptr;
    }
};

QWidget* Mantelbogen(MainWindow& w) {
    Menueeintrag(w, "&Erfassung", "&Mantelbogen")->trigger();
    QApplication::processEvents();
    QMdiSubWindow* sub = w.GetMdiArea()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

void Seite(QWidget* form, int index) {
    auto* seiten = form->findChild<QTabBar*>();
    ASSERT_NE(seiten, nullptr);
    QTest::mouseClick(seiten, Qt::LeftButton, {}, seiten->tabRect(index).center());
    QApplication::processEvents();
}

TEST_P(VarnelVerlustTest, FileAndMessage) {
    const Fall& f = GetParam();
    {
        MainWindow w(&m_Db, &m_Ui);
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        Mandant* m = w.NeuerMandant(4711, "Erblasser Muster");
        ASSERT_TRUE(m && w.NeuesProjekt(m) && w.Speichern());
        w.BeendeModul();
    }
    m_Ui.m_Unerwartet.clear();           // the new project's questions, answered with their defaults
    kvtest::ScopedFaultyStorage faults;  // the file opened again goes through the storage seam
    PtUnlockAll(&m_Db);
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Pfad, PtBase::kOpenExisting).ok());

    auto w = std::make_unique<MainWindow>(&m_Db, &m_Ui);
    m_Ui.SetParent(w.get());
    w->resize(1280, 900);
    w->show();
    ASSERT_TRUE(w->LadeModul(QUEM_LIBRARY));
    emit w->GetMandantenbaum()->itemActivated(w->GetMandantenbaum()->topLevelItem(0), 0);
    // A new acquirer is written when it is made: the file's state before the step is taken after.
    QWidget* mb = f.ort == Ort::kErwerber ? Erwerber(*w, F4F::Neu) : Mantelbogen(*w);
    ASSERT_NE(mb, nullptr);
    const std::string vorher = Bytes(m_Pfad);
    QLineEdit* feld = nullptr;
    switch (f.ort) {
        case Ort::kMantelbogen:
            Seite(mb, 3);
            Tippe(mb, MB::Bestattungskosten, "4.321");
            feld = Kind<QLineEdit>(mb, MB::Bestattungskosten);
            break;
        case Ort::kListe:
            Seite(mb, 1);
            Dann([&](QDialog& d) {
                Klicke(&d, 11201);  // Neu: a row the user then drops
                if (f.tat == Tat::kEscape)
                    QTest::keyClick(&d, Qt::Key_Escape);
                else
                    Klicke(&d, IDCANCEL);
            });
            Klicke(mb, MB::Bankguthaben);
            break;
        case Ort::kErwerber:
            Seite(mb, 1);
            Tippe(mb, EF::ErwerbAnderer, "4.321");
            feld = Kind<QLineEdit>(mb, EF::ErwerbAnderer);
            break;
        case Ort::kAllgemeineAngaben:
            Dann([&](QDialog& d) {
                Tippe(&d, AL::Name, "Anders");
                Tippe(&d, AL::Todestag, "01.02.2020");
                if (f.tat == Tat::kEscape)
                    QTest::keyClick(Kind<QLineEdit>(&d, AL::Name), Qt::Key_Escape);
                else
                    Klicke(&d, IDCANCEL);
            });
            Klicke(mb, MB::AllgemeineAngaben);
            break;
    }
    if (f.tat == Tat::kSpeichernScheitert || f.tat == Tat::kSchliessenScheitert)
        faults.Fail(kvtest::StorageOp::kCommit, kOdbDiskFull, 0, kvtest::StorageFaults::kAlways);
    m_Ui.m_Shown.clear();
    if (f.tat == Tat::kSpeichern || f.tat == Tat::kSpeichernScheitert) Menueeintrag(*w, "&Datei", "&Speichern")->trigger();
    if (f.tat == Tat::kSchliessen || f.tat == Tat::kSchliessenScheitert) w->close();
    QApplication::processEvents();
    if (f.datei == Datei::kGleich) {
        EXPECT_TRUE(Bytes(m_Pfad) == vorher) << "the file changed";
    }
    if (f.datei == Datei::kGespeichert) {
        EXPECT_FALSE(Bytes(m_Pfad) == vorher) << "nothing was written";
    }

    std::string gezeigt;
    for (const std::string& s : m_Ui.m_Shown) gezeigt += s + "\n";
    if (*f.meldung)
        EXPECT_NE(gezeigt.find(f.meldung), std::string::npos) << gezeigt;
    else
        EXPECT_TRUE(m_Ui.m_Shown.empty()) << gezeigt;
    EXPECT_EQ(w->isVisible(), f.offen);
    if (feld && f.offen) {
        EXPECT_EQ(feld->text().toStdString() == "4.321,00" || feld->text().toStdString() == "4.321", f.wertBleibt)
            << feld->text().toStdString();
    }
    for (const std::string& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
    faults.Clear();
    GetGlobalStoreList()->Clear();
    w->BeendeModul();
    w.reset();
    PtUnlockAll(&m_Db);
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Pfad, PtBase::kOpenExisting).ok());
    // The acquirer rows stop here: the acquirer choice's Auswählen opens no window offscreen yet
    // (the typed value's arrival is the file's change above).
    if (f.ort != Ort::kMantelbogen) return;
    MainWindow w2(&m_Db, &m_Ui);
    m_Ui.SetParent(&w2);  // the acquirer choice opens over this window
    w2.show();
    ASSERT_TRUE(w2.LadeModul(QUEM_LIBRARY));
    emit w2.GetMandantenbaum()->itemActivated(w2.GetMandantenbaum()->topLevelItem(0), 0);
    const bool erwerber = f.ort == Ort::kErwerber;
    QWidget* mb2 = erwerber ? Erwerber(w2, F4F::Auswaehlen) : Mantelbogen(w2);
    ASSERT_NE(mb2, nullptr);
    Seite(mb2, erwerber ? 1 : 3);
    EXPECT_EQ(Kind<QLineEdit>(mb2, erwerber ? EF::ErwerbAnderer : MB::Bestattungskosten)->text().toStdString(),
              f.datei == Datei::kGespeichert ? "4.321,00" : "");
    w2.BeendeModul();
}
INSTANTIATE_TEST_SUITE_P(Faelle, VarnelVerlustTest, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

using namespace durchgang;

// Another workstation: the program itself ("varnel --demo", a process of its own) with the
// demonstration client's inheritance project open. Ended by the test that started it, as the
// session ends a desktop program (SIGTERM): the program closes its window and ends through its
// orderly path, with status 0 (under the address sanitizer also the check for memory never
// given back).
class AndererArbeitsplatz {
public:
    AndererArbeitsplatz() {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const std::vector<std::string> args = {VARNEL_PROGRAM, "--demo", "--modul", QUEM_LIBRARY};
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&m_Pid, VARNEL_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) m_Pid = 0;
    }
    ~AndererArbeitsplatz() { Beende(); }
    // The program's exit status; -1 when a signal ended it.
    int Beende() {
        if (m_Pid <= 0) return m_Status;
        kill(m_Pid, SIGTERM);
        int status = 0;
        waitpid(m_Pid, &status, 0);
        m_Pid = 0;
        m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return m_Status;
    }
    pid_t Pid() const { return m_Pid; }

private:
    pid_t m_Pid = 0;
    int m_Status = -1;
};

// Whether another process holds the write lock of client `nummer`'s inheritance project year in
// `pfad`: asked by a process of its own, as a third workstation would. 1 held, 0 free, -1 not
// there (yet).
int ProjektGesperrt(const std::string& pfad, unsigned nummer) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        PtBase db;
        if (!db.Open(pfad, PtBase::kOpenExisting).ok()) _exit(2);
        Mandant* m = dolmar::FindMandant(&db, nummer);
        for (int i = 0; m && i < m->GetProjektSet().GetNum(); ++i) {
            PtObject* o = nullptr;
            if (!db.Fetch(m->GetProjektSet().GetOidAt(i), o).ok()) _exit(2);
            auto* p = dynamic_cast<MandantenProjekt*>(o);
            if (!p || p->Getm_Projekt() != kProjektArtErbschaft || p->GetProjektVjSet().GetNum() == 0) continue;
            _exit(db.Lock("obj:" + std::to_string(p->GetProjektVjSet().GetOidAt(0)), true).ok() ? 0 : 1);
        }
        _exit(2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 1 ? 1 : WEXITSTATUS(status) == 0 ? 0 : -1;
}

class VarnelZweiterArbeitsplatzTest : public Fixture {};

// The client's project is open on another workstation: this one opens the same client
// meanwhile, is told why it may only read, shows so in the title and in its forms, and writes
// nothing when asked to save.
TEST_F(VarnelZweiterArbeitsplatzTest, SameClientOpensReadOnlyWithItsMessage) {
    AndererArbeitsplatz anderer;
    ASSERT_GT(anderer.Pid(), 0);
    const std::string pfad = m_Dir + "/varnel/demo.kvdb";
    int gesperrt = -1;
    for (int i = 0; i < 300 && gesperrt != 1; ++i) {
        if (std::filesystem::exists(pfad)) gesperrt = ProjektGesperrt(pfad, 1);
        if (gesperrt != 1) usleep(100 * 1000);
    }
    ASSERT_EQ(gesperrt, 1) << "the other workstation did not open its project";
    char rechner[256] = {0};
    ASSERT_EQ(gethostname(rechner, sizeof rechner - 1), 0);

    PtUnlockAll(&m_Db);
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(pfad, PtBase::kOpenExisting).ok());
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    w.resize(1280, 900);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_EQ(w.GetMandantenbaum()->topLevelItemCount(), 1);
    m_Ui.m_Shown.clear();
    emit w.GetMandantenbaum()->itemActivated(w.GetMandantenbaum()->topLevelItem(0), 0);
    ASSERT_NE(w.GetAktMandant(), nullptr);
    // Said once, with the workstation and process that hold the project.
    EXPECT_EQ(m_Ui.m_Shown,
              std::vector<std::string>{"Das Projekt wird gerade von einem anderen Benutzer bearbeitet.\nArbeitsplatz: Rechner " +
                                       std::string(rechner) + ", Prozess " + std::to_string(anderer.Pid()) +
                                       ".\nEs wird nur zum Lesen geöffnet; Änderungen werden nicht gespeichert."});
    EXPECT_NE(w.windowTitle().toStdString().find("[schreibgeschützt]"), std::string::npos) << w.windowTitle().toStdString();
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(),
              "Mandant 1 Demo-Mandant Erbfall: Erbschaftsteuer-Projekt nur zum Lesen geöffnet.");

    // The main return shows the other workstation's declaration, but nothing can be typed in.
    QWidget* mb = Mantelbogen(w);
    ASSERT_NE(mb, nullptr);
    Seite(mb, 3);
    QLineEdit* feld = Kind<QLineEdit>(mb, MB::Bestattungskosten);
    ASSERT_NE(feld, nullptr);
    EXPECT_FALSE(feld->isEnabled());
    // Every page and back: each change of page runs the form's exchange, the tax office's
    // number among it, on a declaration that stores nothing (the test command runs this under
    // the address sanitizer: no write may reach a value already freed).
    auto* seiten = mb->findChild<QTabBar*>();
    ASSERT_NE(seiten, nullptr);
    for (int i : {0, 1, 2, 3, 2, 1, 0})
        if (i < seiten->count()) Seite(mb, i);
    EXPECT_EQ(seiten->currentIndex(), 0);
    for (const std::string& t : m_Ui.m_Shown) EXPECT_EQ(t.find("Interner Fehler"), std::string::npos) << t;

    // Saving writes nothing and says why.
    const std::string vorher = Bytes(pfad);
    m_Ui.m_Shown.clear();
    Menueeintrag(w, "&Datei", "&Speichern")->trigger();
    EXPECT_TRUE(Bytes(pfad) == vorher) << "the file changed";
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("nur zum Lesen geöffnet"), std::string::npos) << m_Ui.m_Shown[0];
    for (const std::string& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
    w.BeendeModul();
    EXPECT_EQ(anderer.Beende(), 0) << "the other workstation did not end cleanly";
}

// The example declaration, held by the other workstation: computed here, where it can only be
// read, it leaves nothing to store, and the program closes without a question about changes.
TEST_F(VarnelZweiterArbeitsplatzTest, ComputingTheExampleForReadingLeavesNothingToStore) {
    AndererArbeitsplatz anderer;
    ASSERT_GT(anderer.Pid(), 0);
    const std::string pfad = m_Dir + "/varnel/demo.kvdb";
    int gesperrt = -1;
    for (int i = 0; i < 300 && gesperrt != 1; ++i) {
        if (std::filesystem::exists(pfad)) gesperrt = ProjektGesperrt(pfad, 1);
        if (gesperrt != 1) usleep(100 * 1000);
    }
    ASSERT_EQ(gesperrt, 1) << "the other workstation did not open its project";
    PtUnlockAll(&m_Db);
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(pfad, PtBase::kOpenExisting).ok());
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    w.resize(1280, 900);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    emit w.GetMandantenbaum()->itemActivated(w.GetMandantenbaum()->topLevelItem(0), 0);
    ASSERT_NE(w.windowTitle().toStdString().find("[schreibgeschützt]"), std::string::npos) << w.windowTitle().toStdString();
    m_Ui.m_Shown.clear();
    Menueeintrag(w, "A&uswertung", "&Berechnung")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_FALSE(w.GetMdiArea()->subWindowList().isEmpty()) << "the sheet did not open";
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0) << "the computation left something to store";
    w.close();
    QApplication::processEvents();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_FALSE(w.isVisible());
    for (const std::string& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
    w.BeendeModul();
    EXPECT_EQ(anderer.Beende(), 0) << "the other workstation did not end cleanly";
}

// What the file holds of client `nummer`, read by a database of its own: his kinds of project
// in order, each with its number of years; "weg" when he is gone.
std::string Projektbestand(const std::string& pfad, unsigned nummer) {
    PtBase db;
    if (!db.Open(pfad, PtBase::kOpenExisting, true).ok()) return "nicht lesbar";
    Mandant* m = dolmar::FindMandant(&db, nummer);
    if (!m) return "weg";
    std::string out;
    for (int i = 0; i < m->GetProjektSet().GetNum(); ++i) {
        PtObject* o = nullptr;
        if (!db.Fetch(m->GetProjektSet().GetOidAt(i), o).ok()) return "Projekt nicht lesbar";
        auto* p = dynamic_cast<MandantenProjekt*>(o);
        if (!p) return "kein Projekt";
        for (int j = 0; j < p->GetProjektVjSet().GetNum(); ++j)
            if (!db.Fetch(p->GetProjektVjSet().GetOidAt(j), o).ok()) return "Jahr nicht lesbar";
        out += std::to_string(p->Getm_Projekt()) + ":" + std::to_string(p->GetProjektVjSet().GetNum()) + " ";
    }
    m->Release();
    return out;
}

// The other workstation has the client's project open: this one, which may only read it, can
// delete neither the project nor the client; it is told who holds it, and the file keeps both.
// Once the other has closed, both deletions go through.
TEST_F(VarnelZweiterArbeitsplatzTest, NothingTheOtherHoldsIsDeleted) {
    auto anderer = std::make_unique<AndererArbeitsplatz>();
    ASSERT_GT(anderer->Pid(), 0);
    const std::string pfad = m_Dir + "/varnel/demo.kvdb";
    int gesperrt = -1;
    for (int i = 0; i < 300 && gesperrt != 1; ++i) {
        if (std::filesystem::exists(pfad)) gesperrt = ProjektGesperrt(pfad, 1);
        if (gesperrt != 1) usleep(100 * 1000);
    }
    ASSERT_EQ(gesperrt, 1) << "the other workstation did not open its project";
    char rechner[256] = {0};
    ASSERT_EQ(gethostname(rechner, sizeof rechner - 1), 0);
    const std::string wer = " (Rechner " + std::string(rechner) + ", Prozess " + std::to_string(anderer->Pid()) + ")";

    PtUnlockAll(&m_Db);
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(pfad, PtBase::kOpenExisting).ok());
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    w.resize(1280, 900);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_EQ(w.GetMandantenbaum()->topLevelItemCount(), 1);
    emit w.GetMandantenbaum()->itemActivated(w.GetMandantenbaum()->topLevelItem(0), 0);
    ASSERT_NE(w.GetAktMandant(), nullptr);
    const std::string vorher = Projektbestand(pfad, 1);
    ASSERT_NE(vorher.find(std::to_string(kProjektArtErbschaft) + ":1"), std::string::npos) << vorher;

    struct Fall {
        const char* eintrag;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {"&Projekt löschen...",
         "Das Erbschaftsteuer-Projekt des Mandant 1 Demo-Mandant Erbfall wird nicht gelöscht: es ist an einem anderen Arbeitsplatz "
         "geöffnet" +
             wer + ".\nGelöscht werden kann erst, wenn der andere Arbeitsplatz das Erbschaftsteuer-Projekt geschlossen hat."},
        {"&Mandant löschen...",
         "Der Mandant 1 Demo-Mandant Erbfall wird nicht gelöscht: sein Erbschaftsteuer-Projekt ist an einem anderen Arbeitsplatz "
         "geöffnet" +
             wer + ".\nGelöscht werden kann erst, wenn der andere Arbeitsplatz das Erbschaftsteuer-Projekt geschlossen hat."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        w.GetMandantenbaum()->setCurrentItem(w.GetMandantenbaum()->topLevelItem(0));
        m_Ui.m_Shown.clear();
        Menueeintrag(w, "&Datei", f.eintrag)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(m_Ui.m_Shown, std::vector<std::string>{f.meldung});
        EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Nichts gelöscht.");
        EXPECT_EQ(Projektbestand(pfad, 1), vorher);
        EXPECT_EQ(ProjektGesperrt(pfad, 1), 1) << "the other workstation lost its project";
    }

    // The other workstation closes: the project, then the client, go after the question.
    EXPECT_EQ(anderer->Beende(), 0) << "the other workstation did not end cleanly";
    anderer.reset();
    m_Ui.m_Shown.clear();
    m_Ui.m_Antworten = {IDYES};
    Menueeintrag(w, "&Datei", "&Projekt löschen...")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0].rfind("Soll das Erbschaftsteuer-Projekt des Mandant 1 Demo-Mandant Erbfall wirklich gelöscht werden?", 0), 0u)
        << m_Ui.m_Shown[0];
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Mandant 1 Demo-Mandant Erbfall: Erbschaftsteuer-Projekt gelöscht.");
    EXPECT_EQ(Projektbestand(pfad, 1).find(std::to_string(kProjektArtErbschaft) + ":"), std::string::npos) << Projektbestand(pfad, 1);

    w.GetMandantenbaum()->setCurrentItem(w.GetMandantenbaum()->topLevelItem(0));
    m_Ui.m_Shown.clear();
    m_Ui.m_Antworten = {IDYES};
    Menueeintrag(w, "&Datei", "&Mandant löschen...")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0].rfind("Soll der Mandant 1 Demo-Mandant Erbfall mit allen seinen Projekten", 0), 0u) << m_Ui.m_Shown[0];
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Mandant 1 Demo-Mandant Erbfall gelöscht.");
    EXPECT_EQ(Projektbestand(pfad, 1), "weg");
    for (const std::string& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
    w.BeendeModul();
}

// Another workstation with client `nummer`'s inheritance project open, holding it as the module
// holds an open project (its project year write-locked): a process of its own. It saves funeral
// costs into the declaration when told (as a user who typed them and saved) and keeps the
// project; told to close, it gives the project up and ends.
class ErbschaftArbeitsplatz {
public:
    ErbschaftArbeitsplatz(const std::string& pfad, unsigned nummer) {
        int hoch[2], runter[2];
        if (pipe(hoch) != 0 || pipe(runter) != 0) return;
        std::fflush(nullptr);
        m_Pid = fork();
        if (m_Pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(hoch[0]);
            close(runter[1]);
            GetGlobalStoreList()->Clear();  // what the test queued is not this process's
            const PtLockSpec schreiben(kPtLockWrite, 0);
            PtBase db;
            Mandant* m = db.Open(pfad, PtBase::kOpenExisting).ok() ? dolmar::FindMandant(&db, nummer) : nullptr;
            MandantenProjekt* projekt = nullptr;
            MandantenProjektVj* jahr = nullptr;
            const bool haelt = m && dolmar::FindOrCreateProjekt(m, ERBMainApp::kModulArt, 0, projekt) == 0 &&
                               dolmar::FindProjektVj(projekt, ERBMainApp::kJahr, &schreiben, jahr) == 0;
            if (write(hoch[1], haelt ? "1" : "0", 1) != 1) _exit(2);
            double betrag = 0;
            while (read(runter[0], &betrag, sizeof betrag) == sizeof betrag) {
                StSteuerErklaerungsAlternative* obj = nullptr;
                if (jahr->GetAlternative(obj, 0) != 0 || !obj) _exit(4);
                ERBStErklAlternative alt(obj);
                if (!alt.m_pobjERBSt1) _exit(5);
                alt.m_pobjERBSt1->m_Bestattungskosten = betrag;
                alt.m_pobjERBSt1->StoreMap(1, 0);
                if (!GetGlobalStoreList()->Store().ok()) _exit(6);
                if (write(hoch[1], "1", 1) != 1) _exit(7);
            }
            PtUnlockAll(&db);
            db.Close();
            _exit(0);
        }
        close(hoch[1]);
        close(runter[0]);
        m_Hoch = hoch[0];
        m_Runter = runter[1];
        m_bHaelt = m_Pid > 0 && Quittung();
    }
    ~ErbschaftArbeitsplatz() { Schliesse(); }
    bool Haelt() const { return m_bHaelt; }
    pid_t Pid() const { return m_Pid; }
    // Saves `bestattungskosten` into the declaration and keeps the project: true once saved.
    bool Speichere(double bestattungskosten) {
        return m_Pid > 0 && write(m_Runter, &bestattungskosten, sizeof bestattungskosten) == sizeof bestattungskosten && Quittung();
    }
    // Closes the project; the process's exit status.
    int Schliesse() {
        if (m_Pid <= 0) return -1;
        close(m_Runter);
        close(m_Hoch);
        int status = 0;
        waitpid(m_Pid, &status, 0);
        m_Pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    bool Quittung() {
        char c = 0;
        return read(m_Hoch, &c, 1) == 1 && c == '1';
    }
    pid_t m_Pid = 0;
    int m_Hoch = -1, m_Runter = -1;
    bool m_bHaelt = false;
};

// The funeral costs of client `nummer`'s declaration as the file holds them, read by a database
// of its own; -1 when they cannot be read.
double GespeicherteBestattungskosten(const std::string& pfad, unsigned nummer) {
    PtBase db;
    if (!db.Open(pfad, PtBase::kOpenExisting, true).ok()) return -1;
    double wert = -1;
    Mandant* m = dolmar::FindMandant(&db, nummer);
    MandantenProjekt* projekt = nullptr;
    MandantenProjektVj* jahr = nullptr;
    StSteuerErklaerungsAlternative* obj = nullptr;
    if (m && dolmar::FindOrCreateProjekt(m, ERBMainApp::kModulArt, 0, projekt) == 0 &&
        dolmar::FindProjektVj(projekt, ERBMainApp::kJahr, nullptr, jahr) == 0 && jahr->GetAlternative(obj, 0) == 0 && obj) {
        ERBStErklAlternative alt(obj);
        if (alt.m_pobjERBSt1) wert = alt.m_pobjERBSt1->m_Bestattungskosten;
    }
    PtUnlockAll(&db);
    db.Close();
    return wert;
}

class VarnelFreigabeTest : public Fixture {
protected:
    // Client 4711 with the example declaration saved (acquirers, items divided among them), the
    // file then opened again as at a start.
    void SetUp() override {
        Fixture::SetUp();
        {
            MainWindow w(&m_Db, &m_Ui);
            ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
            Mandant* m = w.NeuerMandant(4711, "Erblasser Muster");
            ASSERT_TRUE(m && w.NeuesProjekt(m) && w.OeffneBeispiel(m) && w.Speichern());
            w.BeendeModul();
        }
        m_Ui.m_Unerwartet.clear();  // the new project's questions, answered with their defaults
        PtUnlockAll(&m_Db);
        m_Db.Close();
        ASSERT_TRUE(m_Db.Open(m_Pfad, PtBase::kOpenExisting).ok());
        char rechner[256] = {0};
        ASSERT_EQ(gethostname(rechner, sizeof rechner - 1), 0);
        m_Rechner = rechner;
    }
    // This window is activated, as by a click on it after working elsewhere.
    static void Aktiviere(MainWindow& w) {
        QApplication::setActiveWindow(nullptr);
        QApplication::processEvents();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // The client's project opened by a double click on his row.
    void Oeffne(MainWindow& w) {
        ASSERT_EQ(w.GetMandantenbaum()->topLevelItemCount(), 1);
        emit w.GetMandantenbaum()->itemActivated(w.GetMandantenbaum()->topLevelItem(0), 0);
        QApplication::processEvents();
        ASSERT_NE(w.GetAktMandant(), nullptr);
    }
    std::string m_Rechner;
};

// The read-only message says once that the project is being edited, by which workstation and
// process, and that it opens for reading.
TEST_F(VarnelFreigabeTest, TheReadOnlyMessageNamesTheWorkstationOnce) {
    ErbschaftArbeitsplatz anderer(m_Pfad, 4711);
    ASSERT_TRUE(anderer.Haelt());
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    m_Ui.m_Shown.clear();
    Oeffne(w);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    const std::string& text = m_Ui.m_Shown[0];
    EXPECT_EQ(text, "Das Projekt wird gerade von einem anderen Benutzer bearbeitet.\nArbeitsplatz: Rechner " + m_Rechner + ", Prozess " +
                        std::to_string(anderer.Pid()) + ".\nEs wird nur zum Lesen geöffnet; Änderungen werden nicht gespeichert.");
    EXPECT_EQ(text.find("bearbeitet"), text.rfind("bearbeitet")) << text;
    EXPECT_NE(w.windowTitle().toStdString().find("[schreibgeschützt]"), std::string::npos) << w.windowTitle().toStdString();
    w.BeendeModul();
}

// The other workstation saves and closes the project: the desktop that could only read it takes
// it for writing when its window is activated, with what the other saved, and drops
// "[schreibgeschützt]" from its title. While the other still holds it, activating changes nothing.
TEST_F(VarnelFreigabeTest, AReadOnlyDesktopTakesTheProjectOnceTheHolderReleasedIt) {
    auto anderer = std::make_unique<ErbschaftArbeitsplatz>(m_Pfad, 4711);
    ASSERT_TRUE(anderer->Haelt());
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    w.resize(1280, 900);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Oeffne(w);
    ASSERT_NE(w.windowTitle().toStdString().find("[schreibgeschützt]"), std::string::npos) << w.windowTitle().toStdString();
    QWidget* mb = Mantelbogen(w);
    ASSERT_NE(mb, nullptr);
    Seite(mb, 3);
    EXPECT_FALSE(Kind<QLineEdit>(mb, MB::Bestattungskosten)->isEnabled());

    m_Ui.m_Shown.clear();
    Aktiviere(w);
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_NE(w.windowTitle().toStdString().find("[schreibgeschützt]"), std::string::npos) << w.windowTitle().toStdString();
    EXPECT_FALSE(w.GetMdiArea()->subWindowList().isEmpty()) << "the main return closed while the project is still held elsewhere";

    // Funeral costs of 4.321 euro typed and saved at the other workstation: this one, activated,
    // reads them and still only reads; what its records compute when read anew is not to be
    // stored here.
    ASSERT_TRUE(anderer->Speichere(4321.0));
    ASSERT_EQ(GespeicherteBestattungskosten(m_Pfad, 4711), 4321.0);
    Aktiviere(w);
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_NE(w.windowTitle().toStdString().find("[schreibgeschützt]"), std::string::npos) << w.windowTitle().toStdString();
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0) << "the records read anew left something to store";

    // The other workstation closes.
    ASSERT_EQ(anderer->Schliesse(), 0);
    anderer.reset();
    m_Ui.m_Shown.clear();
    Aktiviere(w);
    EXPECT_EQ(m_Ui.m_Shown,
              std::vector<std::string>{"Das Erbschaftsteuer-Projekt wird an keinem anderen Arbeitsplatz mehr bearbeitet. Es ist "
                                       "jetzt hier zum Bearbeiten geöffnet, mit dem Stand, den der andere Arbeitsplatz "
                                       "gespeichert hat."});
    EXPECT_EQ(w.windowTitle().toStdString(), "Varnel - Erblasser Muster (Mandant 4711) - Erbschaftsteuer");
    EXPECT_EQ(ProjektGesperrt(m_Pfad, 4711), 1) << "this desktop does not hold the project";
    for (const std::string& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;

    // A save now writes nothing over what the other saved; the main return shows it and takes input.
    Menueeintrag(w, "&Datei", "&Speichern")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Gespeichert.");
    EXPECT_EQ(GespeicherteBestattungskosten(m_Pfad, 4711), 4321.0);
    mb = Mantelbogen(w);
    ASSERT_NE(mb, nullptr);
    Seite(mb, 3);
    QLineEdit* feld = Kind<QLineEdit>(mb, MB::Bestattungskosten);
    EXPECT_EQ(feld->text().toStdString(), "4.321,00");
    ASSERT_TRUE(feld->isEnabled());
    Tippe(mb, MB::Bestattungskosten, "5.000");
    Menueeintrag(w, "&Datei", "&Speichern")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Gespeichert.");
    EXPECT_EQ(GespeicherteBestattungskosten(m_Pfad, 4711), 5000.0);
    w.BeendeModul();
}

// A desktop that holds the inheritance project only for reading and only computed it closes
// without a question about changes: computing changes nothing the user typed, and a desktop that
// only reads has nothing to store.
TEST_F(VarnelFreigabeTest, AReadOnlyDesktopThatOnlyComputedClosesWithoutAQuestion) {
    ErbschaftArbeitsplatz anderer(m_Pfad, 4711);
    ASSERT_TRUE(anderer.Haelt());
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    w.resize(1280, 900);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Oeffne(w);
    ASSERT_NE(w.windowTitle().toStdString().find("[schreibgeschützt]"), std::string::npos) << w.windowTitle().toStdString();
    QAction* berechnung = Menueeintrag(w, "A&uswertung", "&Berechnung");
    ASSERT_NE(berechnung, nullptr);
    m_Ui.m_Shown.clear();
    berechnung->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_FALSE(w.GetMdiArea()->subWindowList().isEmpty()) << "the sheet did not open";
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0) << "the computation left something to store";
    m_Ui.m_Shown.clear();
    w.close();
    QApplication::processEvents();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_FALSE(w.isVisible());
    for (const std::string& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
    w.BeendeModul();
    EXPECT_EQ(anderer.Schliesse(), 0);
}

}  // namespace
