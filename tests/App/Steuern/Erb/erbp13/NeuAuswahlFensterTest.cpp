// The windows a new plot or farm begins with: the kind of plot chosen reaches the new record
// through the valuation hook, headless and in the widgets by keyboard and click; cancelled, no
// record is made. Without the windows switched on the selections stay headless.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ERBSNKBBW20.h"
#include "ERBSNKNeuAuswahl.h"
#include "GespeichertesWort.h"
#include "GrundstueckAnlageFixture.h"
#include "SteuernFormIds.h"
#include "Tabellentest.h"
#include "ambrel_qt/QtDialogs.h"

namespace {
namespace NG = FormIds::NEUGRUNDSTUECK;

class NeuAuswahlFensterTest : public GrundstueckAnlageTest {
protected:
    void SetUp() override {
        GrundstueckAnlageTest::SetUp();
        ERBSNKMeldeNeuAuswahlFensterAn();
    }
    void TearDown() override {
        ERBSNKMeldeNeuAuswahlFensterAn(false);
        m_Ui.m_OnModal = nullptr;
        GrundstueckAnlageTest::TearDown();
    }
    static inline int s_nMarke = 0, s_nKnopf = IDOK;
    static inline std::vector<int> s_Sichtbar;
    static inline std::string s_Titel;
};

// Mark clicked, button -> what the hook answers and the kind stored (m_ArtDesGrundstuecks:
// 1 undeveloped, 16 built-up, 256 under construction, 4096 heritable building right).
struct ArtFall {
    const char* name;
    bool lafo;
    int marke;
    int knopf;
    int rc;   // 0 made, 1 cancelled
    int art;  // of the new record
    friend void PrintTo(const ArtFall& f, std::ostream* os) { *os << f.name; }
};
const ArtFall kArten[] = {
    {"GrundstueckUnbebaut", false, NG::Unbebaut, IDOK, 0, 1},
    {"GrundstueckImBau", false, NG::ImBau, IDOK, 0, 256},
    {"GrundstueckErbbaurecht", false, NG::Erbbaurecht, IDOK, 0, 4096},
    {"GrundstueckAbgebrochen", false, NG::Bebaut, IDCANCEL, 1, 0},
    {"BetriebBebaut", true, NG::Bebaut, IDOK, 0, 16},
    {"BetriebErbbaurecht", true, NG::Erbbaurecht, IDOK, 0, 4096},
};
class NeuAuswahlArt : public NeuAuswahlFensterTest, public ::testing::WithParamInterface<ArtFall> {};
KV_TEST_P(NeuAuswahlArt, TheKindChosenReachesTheNewRecord) {
    const ArtFall& f = GetParam();
    s_nMarke = f.marke;
    s_nKnopf = f.knopf;
    s_Sichtbar.clear();
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto* w = dynamic_cast<ERBSNKNeuAuswahlFenster*>(&t);
        ASSERT_NE(w, nullptr) << "the window, not the headless selection";
        s_Titel = w->GetWindowText();
        for (int id : {NG::Unbebaut, NG::Bebaut, NG::ImBau, NG::Erbbaurecht})
            if (w->IsFormItemVisible(id)) s_Sichtbar.push_back(id);
        w->ClickItem(s_nMarke);
        w->ClickItem(s_nKnopf);
    };
    const int vorher = f.lafo ? m_pAlt->m_objSetERBBBW20.GetNum() : m_pAlt->m_objSetERBBBW2.GetNum();
    int art = -1;
    int rc = 0;
    if (f.lafo) {
        ERBSNKBBW20* h = nullptr;
        rc = m_pApp->OnNewBBW20(h);
        if (h) art = kvtest::Wort(h->m_ArtDesGrundstuecks);
        EXPECT_EQ(s_Titel, "Neuer land- und forstwirtschaftlicher Betrieb: Wohnteil");
        EXPECT_EQ(s_Sichtbar, (std::vector<int>{NG::Bebaut, NG::ImBau, NG::Erbbaurecht})) << "a farm's dwelling is never undeveloped";
    } else {
        ERBSNKBBW2* p = nullptr;
        rc = m_pApp->OnNewBBW2(p);
        if (p) art = kvtest::Wort(p->m_ArtDesGrundstuecks);
        // The declaration of 2021 has the 7/2016 forms: the plot choice of the 2016 forms.
        EXPECT_EQ(s_Titel, "Neues Grundstück (Bewertung ab 2016)");
        EXPECT_EQ(s_Sichtbar.size(), 4u);
    }
    EXPECT_EQ(rc, f.rc);
    const int nachher = f.lafo ? m_pAlt->m_objSetERBBBW20.GetNum() : m_pAlt->m_objSetERBBBW2.GetNum();
    EXPECT_EQ(nachher, vorher + (f.rc == 0 ? 1 : 0));
    if (f.rc == 0) {
        EXPECT_EQ(art, f.art);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, NeuAuswahlArt, kvtest::ValuesIn(kArten), [](const auto& i) { return std::string(i.param.name); });

// In the widgets: the mark "im Zustand der Bebauung" taken with the space bar, OK with Enter;
// then a second plot whose window is closed with a click on "Abbrechen". Screenshot for review.
TEST_F(NeuAuswahlFensterTest, KeyboardAndClick) {
    static bool s_Abbrechen = false;
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto* w = dynamic_cast<ERBSNKNeuAuswahlFenster*>(&t);
        ASSERT_NE(w, nullptr);
        CNQtDialog fenster(*w);
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        if (s_Abbrechen) {
            auto* b = fenster.findChild<QPushButton*>(QString::number(IDCANCEL));
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton);
            QApplication::processEvents();
            return;
        }
        auto* imBau = fenster.findChild<QRadioButton*>(QString::number(NG::ImBau));
        ASSERT_NE(imBau, nullptr);
        imBau->setFocus();
        QTest::keyClick(imBau, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_EQ(w->GetArt(), 256);
        QDir().mkpath(KV_ARTEFACTS_DIR);
        EXPECT_TRUE(fenster.grab().save(QString(KV_ARTEFACTS_DIR) + "/neues_grundstueck.png"));
        QTest::keyClick(imBau, Qt::Key_Return);
        QApplication::processEvents();
    };
    ERBSNKBBW2* p = nullptr;
    ASSERT_EQ(m_pApp->OnNewBBW2(p), 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(kvtest::Wort(p->m_ArtDesGrundstuecks), 256);
    s_Abbrechen = true;
    ERBSNKBBW2* q = nullptr;
    EXPECT_EQ(m_pApp->OnNewBBW2(q), 1);
    EXPECT_EQ(q, nullptr);
    s_Abbrechen = false;
}

// Switched off (the tests of the hooks and the batch runs): the selection goes to the UI
// service as it is, with the form file of the new record.
TEST_F(NeuAuswahlFensterTest, SwitchedOffTheSelectionStaysHeadless) {
    ERBSNKMeldeNeuAuswahlFensterAn(false);
    static std::string s_Formular;
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto* a = dynamic_cast<ERBSNKAuswahlDialog*>(&t);
        ASSERT_NE(a, nullptr);
        s_Formular = a->m_Formular;
    };
    m_Ui.m_ModalResults.push_back(IDOK);
    ERBSNKBBW2* p = nullptr;
    EXPECT_EQ(m_pApp->OnNewBBW2(p), 0);
    EXPECT_EQ(s_Formular, "*GVSTAMM12.RRC");
}

}  // namespace
