// The gift's acquisition-cost, withdrawal and annex dialogs through their real widgets
// (offscreen), typed into and left with the keyboard: amounts as entered, negative amounts
// refused where the gift never holds one, the withdrawal total, Cancel writing nothing; the annex
// form by date and version, the counted sheets, the marks a valuation decides, and opening that
// writes nothing.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "ERBSNKBBW2.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKMatchVersion.h"
#include "GespeichertesWort.h"
#include "PalvornDialogFormIds.h"
#include "PalvornEinzelDialoge.h"
#include "PalvornSonstAntraegeDialog.h"
#include "SchenkDialogTestUmgebung.h"
#include "Tabellentest.h"
#include "Tastatur.h"
#include "ambrel_qt/QtDialogs.h"

namespace {
namespace ENK = FormIds::ENK;
namespace MZ50 = FormIds::SNKMZ50;
namespace ANL = FormIds::SNKMANL;

class EinzelTest : public SchenkDialogTest {
protected:
    void TearDown() override {
        m_pFenster.reset();
        m_pDlg.reset();
        SchenkDialogTest::TearDown();
    }
    void Oeffne(CTDialog* dlg) {
        m_pFenster.reset();  // the window shows the dialog it was made for
        m_pDlg.reset(dlg);
        m_pDlg->OnModalStart();
        ASSERT_TRUE(m_pDlg->IsOpen()) << m_pDlg->GetFormError();
        m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
        m_pFenster->show();
        QApplication::setActiveWindow(m_pFenster.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
    }
    void Tippe(int id, const char* text) {
        auto* e = m_pFenster->findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(e, nullptr) << id;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text));
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // The field's text selected and replaced by keys typed into the focus, Tab leaves it.
    void TippeTasten(int id, const char* text) {
        auto* e = m_pFenster->findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(e, nullptr) << id;
        ASSERT_TRUE(e->isEnabled()) << id;
        e->setFocus();
        e->selectAll();
        kvtest::TippeInsFokus(QString::fromUtf8(text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    void Taste(int id) {
        auto* b = m_pFenster->findChild<QPushButton*>(QString::number(id));
        ASSERT_NE(b, nullptr) << id;
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QApplication::processEvents();
    }
    void Escape() {
        QTest::keyClick(m_pFenster.get(), Qt::Key_Escape);
        QApplication::processEvents();
    }
    // A plot-of-land annex with `gebaeude` buildings.
    void Grundstueck(int gebaeude) {
        PtBase* db = &m_Db;
        auto* p = new ERBSNKBBW2(db);
        for (int i = p->m_objSetERBSNKGebaeude.GetNum(); i < gebaeude; ++i)
            ASSERT_EQ(p->m_objSetERBSNKGebaeude.Append(new ERBSNKGebaeude(db)), 0);
        ASSERT_EQ(Schenkung().m_objSetERBSNKBBW2.Append(p), 0);
    }

    std::unique_ptr<CTDialog> m_pDlg;
    std::unique_ptr<CNQtDialog> m_pFenster;
};

// 1.000 of costs with 300 for favoured farm assets and 200 for favoured shares stay as typed: the
// dialog does not subtract (the computation takes the parts from the total).
TEST_F(EinzelTest, AcquisitionCostsAsTyped) {
    Oeffne(new CPalvornErwerbsnebenkostenDialog(Umg(), nullptr, nullptr));
    EXPECT_EQ(m_pDlg->GetWindowText(), "Erwerbsnebenkosten");
    Tippe(ENK::Gesamt, "1.000");
    Tippe(ENK::LaFo, "300");
    Tippe(ENK::KapG, "200,50");
    Taste(IDOK);
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    EXPECT_DOUBLE_EQ(Schenkung().m_Erwerbsnebenkosten, 1000.0);
    EXPECT_DOUBLE_EQ(Schenkung().m_ErwerbsnebenkostenLaFo, 300.0);
    EXPECT_DOUBLE_EQ(Schenkung().m_ErwerbsnebenkostenKapG, 200.5);
}

// Amounts of the gift that are never below 0 (as the check of stored values knows them), in the
// dialogs that bind them: "-5" typed with the keyboard and OK give the German message, the dialog
// stays open with the field still holding "-5" and the gift keeps its value; 5 typed then is
// taken with OK.
struct EinzelNegativFall {
    const char* name;
    std::function<CTDialog*(SchenkStErklAlternative&)> neu;
    int marke;  // the mark that enables the field (0: none)
    int id;
    double SchenkStErklAlternative::*member;
    friend void PrintTo(const EinzelNegativFall& f, std::ostream* os) { *os << f.name; }
};
CTDialog* Nebenkosten(SchenkStErklAlternative&) { return new CPalvornErwerbsnebenkostenDialog(Umg(), nullptr, nullptr); }
CTDialog* Antraege(SchenkStErklAlternative&) { return new CPalvornSonstAntraegeDialog(Umg(), nullptr, nullptr); }
CTDialog* Mehrfach(SchenkStErklAlternative& alt) { return new CPalvornMehrfacherwerbDialog(&alt, nullptr, nullptr, &Umg()); }
using A = SchenkStErklAlternative;
const EinzelNegativFall kEinzelNegativ[] = {
    {"Erwerbsnebenkosten", Nebenkosten, 0, ENK::Gesamt, &A::m_Erwerbsnebenkosten},
    {"ErwerbsnebenkostenLaFo", Nebenkosten, 0, ENK::LaFo, &A::m_ErwerbsnebenkostenLaFo},
    {"ErwerbsnebenkostenKapG", Nebenkosten, 0, ENK::KapG, &A::m_ErwerbsnebenkostenKapG},
    {"Gelegenheitsgeschenke", Antraege, 23112, 23114, &A::m_Gelegenheitsgeschenke},
    {"MehrfacherwerbSteuerwert", Mehrfach, 0, 23150, &A::m_MehrfacherwerbSteuerwert},
    {"MehrfacherwerbSteuer", Mehrfach, 0, 23152, &A::m_MehrfacherwerbERBSt},
};
class EinzelNegativTest : public EinzelTest, public ::testing::WithParamInterface<EinzelNegativFall> {};

KV_TEST_P(EinzelNegativTest, NegativeAmountRefusedWhenTyped) {
    const EinzelNegativFall& f = GetParam();
    Schenkung().m_SchenkungsDatum = PtDate(2012, 3, 1);
    std::vector<int> l;
    Schenkung().m_Version = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion2012(l));
    Schenkung().*f.member = 100;
    Oeffne(f.neu(Schenkung()));
    if (f.marke) {
        auto* mark = m_pFenster->findChild<QCheckBox*>(QString::number(f.marke));
        ASSERT_NE(mark, nullptr);
        mark->setFocus();
        QTest::keyClick(mark, Qt::Key_Space);
        QApplication::processEvents();
    }
    m_Ui.m_Shown.clear();
    TippeTasten(f.id, "-5");
    Taste(IDOK);
    EXPECT_FALSE(m_pDlg->IsEnded());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0],
              "Die Eingabe „-5“ ist negativ. In diesem Feld sind nur Beträge ab 0 erlaubt. Der gespeicherte Wert bleibt unverändert.");
    EXPECT_EQ(m_pDlg->GetFormItemText(f.id), "-5");
    EXPECT_DOUBLE_EQ(Schenkung().*f.member, 100.0);
    TippeTasten(f.id, "5");
    Taste(IDOK);
    EXPECT_EQ(m_Ui.m_Shown.size(), 1u) << m_Ui.m_Shown.back();
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    EXPECT_DOUBLE_EQ(Schenkung().*f.member, 5.0);
}
KV_INSTANTIATE_TEST_SUITE_P(Felder, EinzelNegativTest, kvtest::ValuesIn(kEinzelNegativ),
                            [](const auto& i) { return std::string(i.param.name); });

// Amounts 10.000, 2.500 and 4.000: the total the computation uses is the business share and the
// other company assets, 10.000 + 2.500 = 12.500; the shares (4.000) stand on their own. Escape
// leaves amounts and total as they were.
TEST_F(EinzelTest, WithdrawalTotalAndCancel) {
    Schenkung().m_ErwerbBeiAusscheiden = 7.0;
    Oeffne(new CPalvornErwerbBeiAusscheidenDialog(Umg(), nullptr, nullptr));
    Tippe(MZ50::Betriebsvermoegen, "10.000");
    Tippe(MZ50::Betrag2, "2.500");
    Tippe(MZ50::Anteile, "4.000");
    Escape();
    EXPECT_EQ(m_pDlg->GetEndCode(), IDCANCEL);
    EXPECT_DOUBLE_EQ(Schenkung().m_ErwerbBeiAusscheiden, 7.0);
    EXPECT_DOUBLE_EQ(Schenkung().m_ErwerbAusscheidenPersG, 0.0);
    Oeffne(new CPalvornErwerbBeiAusscheidenDialog(Umg(), nullptr, nullptr));
    EXPECT_EQ(m_pDlg->GetWindowText(), "Erwerb bei Ausscheiden eines Gesellschafters");
    Tippe(MZ50::Betriebsvermoegen, "10.000");
    Tippe(MZ50::Betrag2, "2.500");
    Tippe(MZ50::Anteile, "4.000");
    Taste(IDOK);
    EXPECT_DOUBLE_EQ(Schenkung().m_ErwerbBeiAusscheiden, 12500.0);
    EXPECT_DOUBLE_EQ(Schenkung().m_ErwerbAusscheidenKapG, 4000.0);
}

// The annex form by gift date and form version (§ 37 ErbStG 2009: the 2009 annexes from
// 2009-01-01; an undated gift is the new law).
struct EinzelFormFall {
    const char* name;
    PtDate datum;
    const char* version;
    const char* formular;
    friend void PrintTo(const EinzelFormFall& f, std::ostream* os) { *os << f.name; }
};
const EinzelFormFall kEinzelFormen[] = {
    {"Vor2009", PtDate(2008, 6, 30), "3.7.91.0", "*SNKMANL.RRC"},
    {"Ab2009Vordruck2012", PtDate(2009, 1, 1), "3.7.91.0", "*SNKMANL12.RRC"},
    {"Ab2009AelterVordruck", PtDate(2009, 1, 1), "3.5.0.0", "*SNKMANL09.RRC"},
    {"OhneDatum", PtDate(), "3.7.91.0", "*SNKMANL12.RRC"},
};
class AnlagenFormTest : public EinzelTest, public ::testing::WithParamInterface<EinzelFormFall> {};
KV_TEST_P(AnlagenFormTest, FormByDateAndVersion) {
    const EinzelFormFall& f = GetParam();
    Schenkung().m_SchenkungsDatum = f.datum;
    Schenkung().m_Version = f.version;
    Oeffne(new CPalvornAnlagenDialog(Umg(), nullptr, nullptr));
    EXPECT_EQ(static_cast<CPalvornAnlagenDialog&>(*m_pDlg).GetFormular(), f.formular);
    EXPECT_EQ(m_pDlg->GetWindowText(), "Anlagen zur SchenkSt-Erklärung");
}
KV_INSTANTIATE_TEST_SUITE_P(Formen, AnlagenFormTest, kvtest::ValuesIn(kEinzelFormen),
                            [](const auto& i) { return std::string(i.param.name); });

// Opening writes nothing: never-set marks stay 0 while the dialog is open. Escape and Abbrechen
// end it keeping nothing; OK takes the marks shown (16 for each one left clear) and rebuilds the
// project tree.
TEST_F(EinzelTest, AnnexOpeningWritesNothingEscapeKeepsNothing) {
    // Escape, then Abbrechen: a mark ticked is not written, the project tree is not rebuilt.
    for (const int ende : {0, 2}) {
        SCOPED_TRACE(ende == 0 ? "Escape" : "Abbrechen");
        Oeffne(new CPalvornAnlagenDialog(Umg(), nullptr, nullptr));
        EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageLaFo), 0);
        EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageGV), 0);
        auto* gv = m_pFenster->findChild<QCheckBox*>(QString::number(ANL::GVInland));
        ASSERT_NE(gv, nullptr);
        gv->setFocus();
        QTest::keyClick(gv, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageGV), 0);
        if (ende == 0)
            Escape();
        else
            m_pDlg->ClickItem(IDCANCEL);
        EXPECT_TRUE(m_pDlg->IsEnded());
        EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageGV), 0);
        EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageLaFo), 0);
        EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageFamilienheim), 0);
        EXPECT_EQ(m_pS->m_nBaumNeu, 0);
    }
    // OK takes the marks the user changed: the one ticked as "ja"; the others stay open (no answer
    // is given for the user).
    Oeffne(new CPalvornAnlagenDialog(Umg(), nullptr, nullptr));
    auto* gv = m_pFenster->findChild<QCheckBox*>(QString::number(ANL::GVInland));
    ASSERT_NE(gv, nullptr);
    gv->setFocus();
    QTest::keyClick(gv, Qt::Key_Space);
    m_pDlg->ClickItem(IDOK);
    EXPECT_TRUE(m_pDlg->IsEnded());
    EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageGV), 1);
    EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageLaFo), 0);
    EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageFamilienheim), 0);
    EXPECT_EQ(m_pS->m_nBaumNeu, 1);
}

// One plot with three buildings: two supplementary sheets; a 2009 business valuation: the
// business mark shows set, cannot be cleared and is 1 after the dialog; the real property mark
// is decided by the plot.
TEST_F(EinzelTest, AnnexCountsAndMarksDecidedByValuations) {
    Schenkung().m_SchenkungsDatum = PtDate(2010, 5, 1);
    Grundstueck(3);
    ASSERT_EQ(Schenkung().m_objSetERBSNKBV2009.Append(new ERBSNKBV2009(&m_Db)), 0);
    Oeffne(new CPalvornAnlagenDialog(Umg(), nullptr, nullptr));
    EXPECT_EQ(m_pDlg->GetFormItemText(ANL::Gebaeude), "2");
    EXPECT_EQ(m_pDlg->GetFormItemText(ANL::BVAnzahl), "1");
    EXPECT_TRUE(m_pDlg->GetFormItemCheck(ANL::BVInland));
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(ANL::BVInland));
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(ANL::GVInland));
    EXPECT_TRUE(m_pDlg->IsFormItemEnabled(ANL::LaFoInland));
    Taste(IDOK);
    EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageBV), 1);
}

// A plot with one building gives no supplementary sheet: the field stays empty.
TEST_F(EinzelTest, AnnexOneBuildingShowsNothing) {
    Grundstueck(1);
    Oeffne(new CPalvornAnlagenDialog(Umg(), nullptr, nullptr));
    EXPECT_EQ(m_pDlg->GetFormItemText(ANL::Gebaeude), "");
}

// Read-only: nothing can be typed or marked, and leaving writes nothing.
TEST_F(EinzelTest, ReadOnlyWritesNothing) {
    m_pS->m_bNurLesen = true;
    Oeffne(new CPalvornAnlagenDialog(Umg(), nullptr, nullptr));
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(ANL::LaFoInland));
    Taste(IDOK);
    EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageLaFo), 0);
    Oeffne(new CPalvornErwerbsnebenkostenDialog(Umg(), nullptr, nullptr));
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(ENK::Gesamt));
    Taste(IDOK);
    EXPECT_DOUBLE_EQ(Schenkung().m_Erwerbsnebenkosten, 0.0);
}

}  // namespace
