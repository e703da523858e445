// The host's master data of the tax offices, through the real widgets offscreen and the keyboard
// only, in a fresh client database: an office added (the cursor starts at "Neu" while the list is
// empty), changed with Enter on its row, a wrong number refused with the window kept open, and
// deleted with Entf after the question; each step read back from the database.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "QtUi.h"
#include "Stammdaten.h"
#include "TempDir.h"
#include "dolmar/Dolmar.h"
#include "mfc/UiService.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// Runs `tun` in a forked process (a second workstation) on its own session of the file; true
// when it reported success.
bool ImAnderenProzess(const std::string& pfad, const std::function<bool(PtBase&)>& tun) {
    const pid_t pid = fork();
    if (pid == 0) {
        bool ok = false;
        {
            PtBase db;
            ok = db.Open(pfad, PtBase::kOpenExisting).ok() && tun(db);
            db.Close();
        }
        _exit(ok ? 0 : 1);
    }
    int status = -1;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class StammdatenFenster : public ::testing::Test {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/mandanten.kvdb").ok());
        UiService::Set(&m_Ui);
    }
    void TearDown() override {
        UiService::Set(nullptr);
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    std::vector<dolmar::FinanzamtAngaben> Gespeichert() {
        std::vector<dolmar::FinanzamtAngaben> l;
        EXPECT_TRUE(dolmar::LiesFinanzaemter(&m_Db, l).ok());
        return l;
    }
    // Presses `taste` on the focused control; the office window it opens is worked by `bearbeite`
    // from its own event loop (the keys typed into its fields, in their tab order).
    static void MitBearbeitung(Qt::Key taste, std::function<void(QDialog&)> bearbeite) {
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            gesehen = dynamic_cast<FinanzamtBearbeitenDialog*>(d) != nullptr;
            if (gesehen) {
                QApplication::setActiveWindow(d);
                gesehen = QTest::qWaitForWindowActive(d) && QApplication::focusWidget();
            }
            if (gesehen) bearbeite(*d);
            if (d && d->isVisible()) d->reject();  // never left hanging
        });
        QWidget* fenster = QApplication::activeWindow();
        QTest::keyClick(QApplication::focusWidget(), taste);
        QApplication::processEvents();
        EXPECT_TRUE(gesehen);
        // Back in the list window, as the window manager gives it back.
        if (fenster) {
            QApplication::setActiveWindow(fenster);
            EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
        }
    }
    static void Tippe(const QString& text, bool tab = true) {
        QWidget* w = QApplication::focusWidget();
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        QTest::keyClicks(w, text);
        if (tab) QTest::keyClick(w, Qt::Key_Tab);
    }

    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
    ScriptedUi m_Ui;
};

TEST_F(StammdatenFenster, FinanzamtAnlegenAendernLoeschenMitTastatur) {
    FinanzaemterDialog dlg(nullptr, &m_Db);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "Neu");
    std::vector<std::string> meldungen;
    MitBearbeitung(Qt::Key_Space, [&](QDialog& d) {
        // A number of three digits first: said, the window stays with what was typed.
        for (const char* text : {"216", "Finanzamt Kusel-Landstuhl", "", "Trierer Str. 46", "66869"}) Tippe(QString::fromUtf8(text));
        Tippe("Kusel", false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        meldungen = m_Ui.m_Shown;
        if (!d.isVisible()) return;
        // Back to the number (Shift+Tab through the fields) and mended.
        for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        Tippe("2166", false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Die Nummer des Finanzamts hat vier Ziffern."}));
    std::vector<dolmar::FinanzamtAngaben> l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], (dolmar::FinanzamtAngaben{l[0].oid, "2166", "Finanzamt Kusel-Landstuhl", "", "Trierer Str. 46", "66869", "Kusel"}));
    EXPECT_EQ(dlg.GetZeilen(), (std::vector<std::string>{"2166  Finanzamt Kusel-Landstuhl"}));

    // Enter on the row changes it.
    auto* tabelle = dlg.findChild<QTableWidget*>("Finanzaemter");
    ASSERT_EQ(QApplication::focusWidget(), tabelle);
    MitBearbeitung(Qt::Key_Return, [&](QDialog&) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the number stays
        Tippe("Finanzamt Kusel");
        Tippe("Dienststelle Landstuhl", false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].name, "Finanzamt Kusel");
    EXPECT_EQ(l[0].name2, "Dienststelle Landstuhl");
    EXPECT_EQ(l[0].ort, "Kusel");

    // Entf asks first: "Nein" keeps it, "Ja" deletes it.
    m_Ui.m_Answers = {IDNO};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(Gespeichert().size(), 1u);
    m_Ui.m_Answers = {IDYES};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_TRUE(Gespeichert().empty());
    EXPECT_TRUE(dlg.GetZeilen().empty());
}

// Two workstations: the office window is open with an office read; before OK a second process
// saves the same office (moved to Landstuhl) or deletes it. OK then says so and the answer
// decides; nothing is written over the other's save unasked, nor is a deleted office brought back.
struct ZweiterPlatzFall {
    const char* name;
    bool geloescht;    // the other deletes the office instead of changing it
    int wahl;          // the button chosen in the question
    bool offen;        // the office window is still open afterwards
    const char* feld;  // the town field then shows (nullptr: not checked)
    const char* ort;   // the stored office's town afterwards (nullptr: no office stored)
    bool neueId;       // stored under a new id (added again)
};

const ZweiterPlatzFall kZweiterPlatz[] = {
    {"GeaendertNeuLaden", false, 0, true, "Landstuhl", "Landstuhl", false},
    {"GeaendertUeberschreiben", false, 1, false, nullptr, "Kaiserslautern", false},
    {"GeaendertAbbrechen", false, 2, true, "Kaiserslautern", "Landstuhl", false},
    {"GeloeschtWiederAnlegen", true, 0, false, nullptr, "Kaiserslautern", true},
    {"GeloeschtVerwerfen", true, 1, false, nullptr, nullptr, false},
    {"GeloeschtAbbrechen", true, 2, true, "Kaiserslautern", nullptr, false},
};

class StammdatenZweiterPlatz : public StammdatenFenster, public ::testing::WithParamInterface<ZweiterPlatzFall> {};

TEST_P(StammdatenZweiterPlatz, Fall) {
    const ZweiterPlatzFall& f = GetParam();
    dolmar::FinanzamtAngaben kusel{0, "2166", "Finanzamt Kusel-Landstuhl", "", "Trierer Str. 46", "66869", "Kusel"};
    ASSERT_TRUE(dolmar::SchreibeFinanzamt(&m_Db, kusel).ok());
    const std::string pfad = m_Db.GetPath();
    FinanzaemterDialog dlg(nullptr, &m_Db);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    m_Ui.m_AuswahlIndex = {f.wahl};
    bool anderer = false, offen = false;
    QString feld;
    MitBearbeitung(Qt::Key_Return, [&](QDialog& d) {
        anderer = ImAnderenProzess(pfad, [&](PtBase& db) {
            if (f.geloescht) return dolmar::LoescheFinanzamt(&db, kusel.oid, &kusel).ok();
            dolmar::FinanzamtAngaben b = kusel;
            b.ort = "Landstuhl";
            return dolmar::SchreibeFinanzamt(&db, b, &kusel).ok();
        });
        // To the town (five fields on), typed over, and OK.
        for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Tippe("Kaiserslautern", false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        offen = d.isVisible();
        feld = d.findChild<QLineEdit*>("Ort")->text();
    });
    ASSERT_TRUE(anderer);
    ASSERT_EQ(m_Ui.m_AuswahlKnoepfe.size(), 1u);
    EXPECT_EQ(m_Ui.m_AuswahlKnoepfe[0], f.geloescht ? (std::vector<std::string>{"Wieder anlegen", "Verwerfen", "Abbrechen"})
                                                    : (std::vector<std::string>{"Neu laden", "Überschreiben", "Abbrechen"}));
    const std::string frage = m_Ui.m_Shown.at(0);
    EXPECT_EQ(frage.rfind(f.geloescht ? "Das Finanzamt 2166 Finanzamt Kusel-Landstuhl wurde inzwischen von einem anderen Benutzer aus "
                                        "den Stammdaten gelöscht."
                                      : "Das Finanzamt 2166 Finanzamt Kusel-Landstuhl wurde inzwischen von einem anderen Benutzer "
                                        "geändert.",
                          0),
              0u)
        << frage;
    EXPECT_EQ(offen, f.offen);
    if (f.feld) EXPECT_EQ(feld.toStdString(), f.feld);
    const std::vector<dolmar::FinanzamtAngaben> l = Gespeichert();
    if (!f.ort) {
        EXPECT_TRUE(l.empty());
        EXPECT_TRUE(dlg.GetZeilen().empty());
    } else {
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].ort, f.ort);
        EXPECT_EQ(l[0].oid != kusel.oid, f.neueId);
        EXPECT_EQ(dlg.GetZeilen(), (std::vector<std::string>{"2166  Finanzamt Kusel-Landstuhl"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, StammdatenZweiterPlatz, ::testing::ValuesIn(kZweiterPlatz),
                         [](const ::testing::TestParamInfo<ZweiterPlatzFall>& i) { return std::string(i.param.name); });

// Deleting an office another user changed meanwhile asks again; one deleted meanwhile is said.
TEST_F(StammdatenFenster, LoeschenNachAenderungDesAnderenFragtNochmals) {
    dolmar::FinanzamtAngaben kusel{0, "2166", "Finanzamt Kusel-Landstuhl", "", "Trierer Str. 46", "66869", "Kusel"};
    ASSERT_TRUE(dolmar::SchreibeFinanzamt(&m_Db, kusel).ok());
    FinanzaemterDialog dlg(nullptr, &m_Db);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    ASSERT_TRUE(ImAnderenProzess(m_Db.GetPath(), [&](PtBase& db) {
        dolmar::FinanzamtAngaben b = kusel;
        b.ort = "Landstuhl";
        return dolmar::SchreibeFinanzamt(&db, b, &kusel).ok();
    }));
    // "Ja" to the deletion, "Nein" to deleting the changed office: it stays, as the other saved it.
    m_Ui.m_Answers = {IDYES, IDNO};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    ASSERT_EQ(m_Ui.m_Shown.size(), 2u);
    EXPECT_EQ(m_Ui.m_Shown[1],
              "Das Finanzamt 2166 Finanzamt Kusel-Landstuhl wurde inzwischen von einem anderen Benutzer geändert.\nSoll es trotzdem "
              "gelöscht werden?");
    EXPECT_EQ(m_Ui.m_Styles[1], unsigned(MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG));
    std::vector<dolmar::FinanzamtAngaben> l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].ort, "Landstuhl");

    // Deleted by the other: said, and the list is empty.
    ASSERT_TRUE(ImAnderenProzess(m_Db.GetPath(), [&](PtBase& db) { return dolmar::LoescheFinanzamt(&db, kusel.oid).ok(); }));
    m_Ui.m_Answers = {IDYES};
    m_Ui.m_Shown.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    ASSERT_EQ(m_Ui.m_Shown.size(), 2u);
    EXPECT_EQ(m_Ui.m_Shown[1],
              "Das Finanzamt 2166 Finanzamt Kusel-Landstuhl wurde inzwischen von einem anderen Benutzer aus den "
              "Stammdaten gelöscht.");
    EXPECT_TRUE(Gespeichert().empty());
    EXPECT_TRUE(dlg.GetZeilen().empty());
}

// Flips a byte in the middle of the stored record `oid` of the file at `pfad`: its checksum then
// no longer matches, and the record reads as damaged.
void BeschaedigeSatz(const std::string& pfad, PtOid oid) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(pfad.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT data FROM objects WHERE oid = ?1", -1, &s, nullptr), SQLITE_OK);
    sqlite3_bind_int64(s, 1, oid);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    std::string daten(static_cast<const char*>(sqlite3_column_blob(s, 0)), static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    sqlite3_finalize(s);
    ASSERT_GT(daten.size(), 8u);
    daten[daten.size() / 2] = static_cast<char>(daten[daten.size() / 2] ^ 0x5A);
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE objects SET data = ?1 WHERE oid = ?2", -1, &s, nullptr), SQLITE_OK);
    sqlite3_bind_blob(s, 1, daten.data(), static_cast<int>(daten.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(s, 2, oid);
    EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// An office whose name record or address record is damaged in the file: the window lists every
// office all the same, the damaged one marked where its name or address would stand, and says
// which cannot be read; Enter on it says it cannot be changed and opens no window over it.
TEST_F(StammdatenFenster, BeschaedigteFinanzaemterWerdenGenanntUndDieLesbarenGezeigt) {
    dolmar::FinanzamtAngaben kusel{0, "2166", "Finanzamt Kusel-Landstuhl", "", "Trierer Str. 46", "66869", "Kusel"};
    dolmar::FinanzamtAngaben berlin{0, "1113", "Finanzamt Charlottenburg", "", "Bismarckstr. 48", "10627", "Berlin"};
    ASSERT_TRUE(dolmar::SchreibeFinanzamt(&m_Db, kusel).ok());
    ASSERT_TRUE(dolmar::SchreibeFinanzamt(&m_Db, berlin).ok());
    Finanzamt* fa = dolmar::Fetch<Finanzamt>(&m_Db, kusel.oid);
    ASSERT_NE(fa, nullptr);
    AdressName* name = nullptr;
    ASSERT_EQ(fa->GetAdressName(name), 0);
    Anschrift* post = nullptr;
    ASSERT_EQ(name->seekAnschrift(kAnschriftPost, post), 0);
    const PtOid nameOid = name->GetOid(), postOid = post->GetOid();
    dolmar::Release(post);
    dolmar::Release(name);
    dolmar::Release(fa);
    const std::string pfad = m_Db.GetPath();
    m_Db.Close();
    const std::string kopie = m_Dir.Path() + "/heil.kvdb";
    std::filesystem::copy_file(pfad, kopie);
    const struct {
        const char* was;
        PtOid satz;
        std::string meldung;
        std::vector<std::string> zeile;  // the damaged office's cells
    } faelle[] = {
        {"name record",
         nameOid,
         "Das Finanzamt 2166 der Stammdaten kann nicht gelesen werden: sein Name und seine Anschrift fehlen",
         {"2166", "(nicht lesbar)", "", ""}},
        {"address record",
         postOid,
         "Die Anschrift des Finanzamts 2166 Finanzamt Kusel-Landstuhl der Stammdaten kann nicht gelesen werden",
         {"2166", "Finanzamt Kusel-Landstuhl", "(nicht lesbar)", ""}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        std::filesystem::copy_file(kopie, pfad, std::filesystem::copy_options::overwrite_existing);
        BeschaedigeSatz(pfad, f.satz);
        ASSERT_TRUE(m_Db.Open(pfad, PtBase::kOpenExisting).ok());
        m_Ui.m_Shown.clear();
        {
            FinanzaemterDialog dlg(nullptr, &m_Db);
            dlg.show();
            QApplication::setActiveWindow(&dlg);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
            EXPECT_EQ(m_Ui.m_Shown, (std::vector<std::string>{f.meldung + "."}));
            auto* tabelle = dlg.findChild<QTableWidget*>("Finanzaemter");
            ASSERT_EQ(tabelle->rowCount(), 2);
            std::vector<std::string> lesbar, beschaedigt;
            for (int c = 0; c < 4; ++c) {
                lesbar.push_back(tabelle->item(0, c)->text().toStdString());
                beschaedigt.push_back(tabelle->item(1, c)->text().toStdString());
            }
            EXPECT_EQ(lesbar, (std::vector<std::string>{"1113", "Finanzamt Charlottenburg", "Bismarckstr. 48", "10627 Berlin"}));
            EXPECT_EQ(beschaedigt, f.zeile);
            // Enter on the damaged office: said, no window opened over it.
            ASSERT_EQ(QApplication::focusWidget(), tabelle);
            QTest::keyClick(tabelle, Qt::Key_Down);
            ASSERT_EQ(tabelle->currentRow(), 1);
            m_Ui.m_Shown.clear();
            bool fenster = false;
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                fenster = dynamic_cast<FinanzamtBearbeitenDialog*>(d) != nullptr;
                if (d && d->isVisible()) d->reject();
            });
            QTest::keyClick(tabelle, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_FALSE(fenster);
            EXPECT_EQ(m_Ui.m_Shown, (std::vector<std::string>{f.meldung + "; es kann nicht geändert werden."}));
        }
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
}

// The question of a save over another user's change, as the desktop shows it: Enter and Escape
// both give up (nothing is overwritten by a key pressed in a hurry); a button clicked is
// returned by its place.
TEST(StammdatenFrage, EnterUndEscapeGebenAufKlickWaehlt) {
    QtUi ui;
    const std::vector<std::string> knoepfe{"Neu laden", "Überschreiben", "Abbrechen"};
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> tun;
        int erwartet;
    } faelle[] = {
        {"Enter", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, 2},
        {"Escape", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, 2},
        {"Ueberschreiben", [](QMessageBox& b) { b.buttons().at(1)->click(); }, 1},
        {"NeuLaden", [](QMessageBox& b) { b.buttons().at(0)->click(); }, 0},
    };
    for (const auto& f : faelle) {
        QStringList gezeigt;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            for (QAbstractButton* b : box->buttons()) gezeigt << b->text();
            f.tun(*box);
            if (box->isVisible()) box->done(0);  // never left hanging
        });
        EXPECT_EQ(ui.Auswahl("Das Finanzamt wurde inzwischen von einem anderen Benutzer geändert.", "Finanzämter", knoepfe), f.erwartet)
            << f.name;
        EXPECT_EQ(gezeigt, (QStringList{"Neu laden", "Überschreiben", "Abbrechen"})) << f.name;
    }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
