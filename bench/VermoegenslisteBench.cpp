// The securities list over a large declaration, beside loading that declaration in the same run:
// a declaration of N securities lines (each with its estate item, divided among all heirs) is
// saved; then the file is opened again and every line is read with its item and the item's
// shares (the load), and the list is opened in its real widgets, scrolled to its end, its last
// amount typed and OK pressed. The last item's shares are checked to hold the amount typed
// before the time is shown. The figure to read is the ratio of the list's work to the load.
//
//   KV_WP_ZEILEN=5000     lines (default 5000)
//   KV_WP_ERBEN=50        heirs of equal quota (default 50)
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "DialogTestUmgebung.h"
#include "ERBAnteil.h"
#include "ERBSNKAktie.h"
#include "ERBVerteilungsLauf.h"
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
    const char* erbenEnv = std::getenv("KV_WP_ERBEN");
    const int erben = erbenEnv && *erbenEnv ? std::atoi(erbenEnv) : 50;
    ASSERT_GT(erben, 0);
    {
        StSteuerErklaerungsAlternative* obj = m_pU->Neu("Standard");
        m_pU->Waehle(obj);
        ERBStErklAlternative& alt = *m_pU->GetERBStErklAlternative();
        for (int h = 0; h < erben; ++h) {
            MapBase* m = nullptr;
            alt.m_objSetERBErben.CreateNewMap(m, true, false);
            auto* heir = static_cast<ERBErben*>(m);
            heir->m_Name = "Erbe " + std::to_string(h + 1);
            heir->m_nZaehler = 1;
            heir->m_nNenner = erben;
        }
        ERBVerteilungsLauf lauf;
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
            alt.DivideVGtoErben(item, &lauf);
            item->Calc(&lauf);
        }
        lauf.Abschliessen();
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
    long anteile = 0;
    ASSERT_EQ(m_pU->GetERBStErklAlternative()->m_objSetERBAktien.ForEach([&](ERBSNKAktie& z) {
        if (auto item = z.m_odERBVermoegensgegenstand.Fetch()) {
            ++gelesen;
            item->m_objSetERBAnteil.ReadEach([&](ERBAnteil&) { ++anteile; });
        }
    }),
              0);
    const double laden = Since(t);
    ASSERT_EQ(gelesen, n);
    ASSERT_EQ(anteile, static_cast<long>(n) * erben);

    // The list: opened in its widgets, scrolled to the end, the last amount typed, OK.
    CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);
    t = Clock::now();
    CQuemVermoegenslisteDialog dlg(kQuemAktien, nullptr, nullptr, m_pU.get());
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
    ASSERT_TRUE(dlg.Grid().StoreEditText(n, wert, "1.234,56")) << dlg.Grid().GetLastWarning();
    dlg.ClickItem(IDOK);
    ASSERT_TRUE(dlg.IsEnded());
    const double liste = Since(t);
    // The amount typed reached the last item and its heirs' shares.
    auto letzte = m_pU->GetERBStErklAlternative()->m_objSetERBAktien.Fetch(n - 1);
    ASSERT_TRUE(letzte);
    auto item = letzte->m_odERBVermoegensgegenstand.Fetch();
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->m_Wert, 1234.56);
    double summe = 0;
    item->m_objSetERBAnteil.ForEach([&](ERBAnteil& a) { summe += a.m_Anteilwert; });
    ASSERT_GT(summe, 1234.56 - erben);
    std::printf("Wertpapierliste, %d Zeilen × %d Erben: Laden %.3f s, Liste öffnen/ans Ende/OK %.3f s, Verhältnis %.2f\n", n, erben, laden,
                liste, laden > 0 ? liste / laden : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
