// The securities list over a large declaration, beside loading that declaration in the same run:
// a declaration of N securities lines (each with its estate item) is saved; then the file is
// opened again and every line is read with its item (the load), and the list is opened in its
// real widgets, scrolled to its end, its last amount typed and OK pressed. The figure to read is
// the ratio of the list's work to the load.
//
//   KV_WP_ZEILEN=5000     lines (default 5000)
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "DialogTestUmgebung.h"
#include "ERBSNKAktie.h"
#include "QuemVermoegenslisten.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "gristel_qt/GXGridView.h"

namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

class VermoegenslisteBench : public DialogTest {};

TEST_F(VermoegenslisteBench, OpenScrollToTheEndAndOkAgainstTheLoad) {
    const char* env = std::getenv("KV_WP_ZEILEN");
    const int n = env && *env ? std::atoi(env) : 5000;
    ASSERT_GT(n, 0);
    {
        StSteuerErklaerungsAlternative* obj = m_pU->Neu("Standard");
        m_pU->Waehle(obj);
        ERBStErklAlternative& alt = *m_pU->GetERBStErklAlternative();
        for (int i = 0; i < n; ++i) {
            MapBase* m = nullptr;
            alt.m_objSetERBAktien.CreateNewMap(m, true, false);
            auto* line = static_cast<ERBSNKAktie*>(m);
            line->m_Name = "Wertpapier " + std::to_string(i + 1);
            line->m_Wert = 1000.0 + 0.17 * i;
            alt.m_objSetERBVermoegensgegenstand.CreateNewMap(m, true, false);
            auto* item = static_cast<ERBVermoegensgegenstand*>(m);
            item->m_Bezeichnung = std::string(kQuemAktien.praefix) + line->m_Name.Str();
            item->m_Wert = line->m_Wert;
            line->m_odERBVermoegensgegenstand.SetReference(item);
        }
        alt.StoreMap(1, 0);
        m_Db.SetRoot("bench", obj);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    // The load: the file opened again, every line read with its estate item.
    m_pU->Waehle(nullptr);
    GetGlobalStoreList()->Clear();
    m_Db.Close();
    auto t = Clock::now();
    ASSERT_TRUE(m_Db.Open(m_Dir + "/erklaerung.kvdb", PtBase::kOpenExisting).ok());
    auto* obj = dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.GetRoot("bench"));
    ASSERT_NE(obj, nullptr);
    m_pU->Waehle(obj);
    int gelesen = 0;
    ASSERT_EQ(m_pU->GetERBStErklAlternative()->m_objSetERBAktien.ForEach([&](ERBSNKAktie& z) {
        if (z.m_odERBVermoegensgegenstand.Fetch()) ++gelesen;
    }),
              0);
    const double laden = Since(t);
    ASSERT_EQ(gelesen, n);

    // The list: opened in its widgets, scrolled to the end, the last amount typed, OK.
    CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);
    t = Clock::now();
    CQuemAktienDialog dlg(nullptr, nullptr);
    dlg.OnModalStart();
    ASSERT_TRUE(dlg.IsOpen()) << dlg.GetFormError();
    CNQtDialog fenster(dlg);
    fenster.show();
    QApplication::processEvents();
    auto* view = fenster.findChild<CGXGridView*>(QStringLiteral("16100"));
    ASSERT_NE(view, nullptr);
    view->scrollToBottom();
    QApplication::processEvents();
    const long wert = kQuemAktien.Spalte(SteuerSpaltenArt::Betrag);
    ASSERT_TRUE(dlg.Grid().StoreEditText(n, wert, "1.234,56"));
    dlg.ClickItem(IDOK);
    ASSERT_TRUE(dlg.IsEnded());
    const double liste = Since(t);
    std::printf("Wertpapierliste, %d Zeilen: Laden %.3f s, Liste öffnen/ans Ende/OK %.3f s, Verhältnis %.2f\n", n, laden, liste,
                laden > 0 ? liste / laden : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
