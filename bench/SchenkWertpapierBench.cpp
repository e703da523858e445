// The gift's securities list over a large gift, beside loading that gift in the same run: a gift
// of N securities lines is saved (by a child process); then the file is opened again and every line is read (the
// load), and the list is opened in its real widgets, scrolled to its end, its last value typed
// and OK pressed. The figure to read is the ratio of the list's work to the load.
//
//   KV_WP_ZEILEN=5000     lines (default 5000)
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "PalvornVermoegenslisten.h"
#include "SchenkDialogTestUmgebung.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "gristel_qt/GXGridView.h"

namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

class SchenkWertpapierBench : public SchenkDialogTest {};

TEST_F(SchenkWertpapierBench, OpenScrollToTheEndAndOkAgainstTheLoad) {
    const char* env = std::getenv("KV_WP_ZEILEN");
    const int n = env && *env ? std::atoi(env) : 5000;
    ASSERT_GT(n, 0);
    // Built in a child process: the load below reads into a fresh heap, as a user's program
    // does, and not into the pages the build has just freed.
    m_pS->KeineSchenkung();
    GetGlobalStoreList()->Clear();
    m_Db.Close();
    std::fflush(nullptr);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        bool gut = m_Db.Open(m_Dir + "/erklaerung.kvdb", PtBase::kOpenExisting).ok();
        if (gut) m_pS->LiesSchenkung();
        gut = gut && m_pS->GetSchenkStErklAlternative() != nullptr;
        for (int i = 0; gut && i < n; ++i) {
            MapBase* m = nullptr;
            Schenkung().m_objSetERBSNKAktie.CreateNewMap(m, true, false);
            auto* line = static_cast<ERBSNKAktie*>(m);
            line->m_Name = "Wertpapier " + std::to_string(i + 1);
            line->m_Wert = 1000.0 + 0.17 * i;
        }
        if (gut) Schenkung().StoreMap(1, 0);
        gut = gut && GetGlobalStoreList()->Store().ok();
        m_Db.Close();
        std::fflush(nullptr);
        _exit(gut ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "der Aufbau im Kindprozess schlug fehl";
    // The load: the file opened again, every line read.
    auto t = Clock::now();
    ASSERT_TRUE(m_Db.Open(m_Dir + "/erklaerung.kvdb", PtBase::kOpenExisting).ok());
    m_pS->LiesSchenkung();
    ASSERT_NE(m_pS->GetSchenkStErklAlternative(), nullptr);
    int gelesen = 0;
    ASSERT_EQ(Schenkung().m_objSetERBSNKAktie.ForEach([&](ERBSNKAktie&) { ++gelesen; }), 0);
    const double laden = Since(t);
    ASSERT_EQ(gelesen, n);

    // The list: opened in its widgets, scrolled to the end, the last value typed, OK.
    CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);
    t = Clock::now();
    CPalvornAktienDialog dlg(*m_pS, nullptr, nullptr);
    dlg.OnModalStart();
    ASSERT_TRUE(dlg.IsOpen()) << dlg.GetFormError();
    CNQtDialog fenster(dlg);
    fenster.show();
    QApplication::processEvents();
    auto* view = fenster.findChild<CGXGridView*>(QStringLiteral("16100"));
    ASSERT_NE(view, nullptr);
    view->scrollToBottom();
    QApplication::processEvents();
    const long wert = kPalvornAktien.liste.Spalte(SteuerSpaltenArt::Zahl);
    ASSERT_TRUE(dlg.Grid().StoreEditText(n, wert, "1.234,56")) << dlg.Grid().GetLastWarning();
    dlg.ClickItem(IDOK);
    ASSERT_TRUE(dlg.IsEnded());
    const double liste = Since(t);
    std::printf("Wertpapierliste der Schenkung, %d Zeilen: Laden %.3f s, Liste öffnen/ans Ende/OK %.3f s, Verhältnis %.2f\n", n, laden,
                liste, laden > 0 ? liste / laden : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
