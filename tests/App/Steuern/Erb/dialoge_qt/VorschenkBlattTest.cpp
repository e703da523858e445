// The sheet of one earlier gift of an inheritance declaration through its real widgets
// (offscreen), typed into with the keyboard: the amounts no earlier gift holds below 0 refuse a
// negative entry, the correction takes one.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "DialogTestUmgebung.h"
#include "ERBVorschenk.h"
#include "QuemFormIds.h"
#include "QuemVorschenkDialoge.h"
#include "Tabellentest.h"
#include "Tastatur.h"
#include "ambrel_qt/QtDialogs.h"

namespace {
namespace A1B = FormIds::A1_B12;

class VorschenkBlattTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_pU->Waehle(m_pU->Neu("Standard"));
        m_pGift = new ERBVorschenk(&m_Db);
        m_pGift->m_Bezeichnung = "Geld";
        m_pGift->m_Erwerb = PtDate(2011, 4, 3);
        ASSERT_EQ(Alt().m_objSetERBVorschenk.Append(m_pGift), 0);
        Speichere();
    }
    void TearDown() override {
        m_pFenster.reset();
        m_pDlg.reset();
        DialogTest::TearDown();
    }
    ERBStErklAlternative& Alt() { return *m_pU->GetERBStErklAlternative(); }
    void Speichere() {
        ASSERT_EQ(m_pGift->StoreMap(1, 0), 0);
        ASSERT_EQ(Alt().StoreMap(1, 0), 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    void Oeffne() {
        m_pFenster.reset();
        m_pDlg = std::make_unique<CQuemVorschenkDialog>(nullptr, m_pGift);
        m_pDlg->SetFormular("*A1_B12.RRC");
        m_pDlg->OnModalStart();
        ASSERT_TRUE(m_pDlg->IsOpen()) << m_pDlg->GetFormError();
        m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
        m_pFenster->show();
        QApplication::setActiveWindow(m_pFenster.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
    }
    QWidget* Feld(int id) { return m_pFenster->findChild<QWidget*>(QString::number(id)); }
    // The field's text selected and replaced by keys typed into the focus, Tab leaves it.
    void TippeTasten(int id, const char* text) {
        auto* e = m_pFenster->findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(e, nullptr) << id;
        e->setFocus();
        e->selectAll();
        kvtest::TippeInsFokus(QString::fromUtf8(text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Space on a button.
    void Taste(int id) {
        QWidget* w = Feld(id);
        ASSERT_NE(w, nullptr) << id;
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Space);
        QApplication::processEvents();
    }

    ERBVorschenk* m_pGift = nullptr;
    std::unique_ptr<CQuemVorschenkDialog> m_pDlg;
    std::unique_ptr<CNQtDialog> m_pFenster;
};

// The amounts of an earlier gift that are never below 0 (as the check of stored values knows
// them): "-5" typed with the keyboard and OK give the German message, the sheet stays open with
// the cursor in the field, which still holds "-5", and the gift keeps its value; 5 typed then is
// taken with OK. The correction may be negative and takes "-5" at once.
struct VorschenkNegativFall {
    const char* name;
    int id;
    double ERBVorschenk::*member;
    bool erlaubt;  // a negative amount is taken
    friend void PrintTo(const VorschenkNegativFall& f, std::ostream* os) { *os << f.name; }
};
using V = ERBVorschenk;
const VorschenkNegativFall kVorschenkNegativ[] = {
    {"Steuerwert", A1B::Steuerwert, &V::m_Steuerwert, false},
    {"Freibetrag", A1B::Freibetrag, &V::m_Freibetrag, false},
    {"ErbStBezahlt", A1B::ErbStBezahlt, &V::m_ErbStBezahlt, false},
    {"AuslERBSt", A1B::AuslERBSt, &V::m_EnthAuslERBSt, false},
    {"Hausrat", A1B::Hausrat, &V::m_EnthHausrat, false},
    {"Andere", A1B::Andere, &V::m_EnthAndere, false},
    {"Produktiv", A1B::Produktiv, &V::m_EnthProduktivVerm, false},
    {"ProduktivStpfl", A1B::ProduktivStpfl, &V::m_EnthProdVermStpfl, false},
    {"Tarifbeguenstigt", A1B::Tarifbeguenstigt, &V::m_EnthP19ASteuerbeg, false},
    {"FreibetragVorerwerb", A1B::FreibetragVorerwerb, &V::m_FreibetragVorerwerb, false},
    {"Korrektur", A1B::Korrektur, &V::m_Korrektur, true},
};
class VorschenkNegativTest : public VorschenkBlattTest, public ::testing::WithParamInterface<VorschenkNegativFall> {};

KV_TEST_P(VorschenkNegativTest, NegativeAmountRefusedWhenTyped) {
    const VorschenkNegativFall& f = GetParam();
    m_pGift->*f.member = 100;
    Speichere();
    Oeffne();
    m_Ui.m_Shown.clear();
    TippeTasten(f.id, "-5");
    Taste(IDOK);
    if (!f.erlaubt) {
        EXPECT_FALSE(m_pDlg->IsEnded());
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_EQ(m_Ui.m_Shown[0],
                  "Die Eingabe „-5“ ist negativ. In diesem Feld sind nur Beträge ab 0 erlaubt. Der gespeicherte Wert bleibt unverändert.");
        EXPECT_EQ(QApplication::focusWidget(), Feld(f.id));
        EXPECT_EQ(m_pDlg->GetFormItemText(f.id), "-5");
        EXPECT_DOUBLE_EQ(m_pGift->*f.member, 100.0);
        TippeTasten(f.id, "5");
        Taste(IDOK);
    }
    EXPECT_EQ(m_Ui.m_Shown.size(), f.erlaubt ? 0u : 1u);
    ASSERT_TRUE(m_pDlg->IsEnded());
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    EXPECT_DOUBLE_EQ(m_pGift->*f.member, f.erlaubt ? -5.0 : 5.0);
}
KV_INSTANTIATE_TEST_SUITE_P(Felder, VorschenkNegativTest, kvtest::ValuesIn(kVorschenkNegativ),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
