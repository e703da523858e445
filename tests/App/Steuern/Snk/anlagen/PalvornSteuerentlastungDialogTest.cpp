// The allowance dialog of the gift's older relief annex through its real widgets, by keyboard:
// the office named by its id gives name and mask on opening; clearing the claim empties office
// and number and disables the number and the selection; clearing the attribution empties the
// share at once; Cancel changes nothing, OK writes the recipient.
#include <QCheckBox>
#include <QPushButton>

#include "CPalvornP13AFormView.h"
#include "CPalvornSteuerentlastungDialog.h"
#include "GespeichertesWort.h"
#include "PalvornAnlageFixture.h"
#include "ambrel_qt/QtDialogs.h"
#include "dolmar/Dolmar.h"

namespace {
using Fenster = CPalvornAnlageFenster<CPalvornP13ADocument, CPalvornP13AFormView>;
constexpr int kClaim = 15125, kJaFeld = 15130, kNeinFeld = 15135, kFinanzamt = 10091, kNummer = 10092, kAnteil = 18540, kWahl = 10341;

class PalvornSteuerentlastungDialogTest : public PalvornAnlageTest {
protected:
    void SetUp() override {
        PalvornAnlageTest::SetUp();
        auto* f = new Finanzamt(m_pDb.get());
        f->setFinanzamtsNummer("2166");
        f->SetSteuerNrFormat("99/999/99999");
        AdressName* n = f->GetOrCreateAdressName();
        n->m_Name1 = "Finanzamt Nord";
        ASSERT_EQ(f->Store(), 0);
        dolmar::Release(n);
        Alt()->m_SchenkungsDatum = PtDate(2008, 6, 1);
        SchenkPerson* p = Person();
        kvtest::Setze(p->m_bP13Freibetrag, 1);
        kvtest::Setze(p->m_bFreibetrag, 1);
        p->m_P13aFreibetragAnteil = 100000;
        p->m_FreibetragSteuernummer = "12/345/67890";
        p->m_FreibetragFinanzamtID = "2166";
        p->m_FreibetragFinanzamt = "alter Name";
        m_pFenster = AnlageFenster<CPalvornP13ADocument, CPalvornP13AFormView>("CPalvornP13ADocument");
        ASSERT_NE(m_pFenster, nullptr);
    }
    void TearDown() override {
        m_pQt.reset();
        m_pDlg.reset();
        if (m_pFenster) m_pFenster->Dokument().SetModifiedFlag(0);
        PalvornAnlageTest::TearDown();
    }
    void Zeige(SchenkPerson* p) {
        m_pDlg = std::make_unique<CPalvornSteuerentlastungDialog>(p, &m_pFenster->Ansicht());
        m_pDlg->OnModalStart();
        ASSERT_TRUE(m_pDlg->IsOpen()) << m_pDlg->GetFormError();
        m_pQt = std::make_unique<CNQtDialog>(*m_pDlg);
        m_pQt->show();
        QApplication::setActiveWindow(m_pQt.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pQt.get()));
    }
    void Leertaste(int id) {
        QWidget* w = m_pQt->findChild<QWidget*>(QString::number(id));
        ASSERT_NE(w, nullptr) << id;
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Space);
        QApplication::processEvents();
    }
    Fenster* m_pFenster = nullptr;
    std::unique_ptr<CPalvornSteuerentlastungDialog> m_pDlg;
    std::unique_ptr<CNQtDialog> m_pQt;
};

TEST_F(PalvornSteuerentlastungDialogTest, OfficeByIdAndCancelChangesNothing) {
    Zeige(Person());
    EXPECT_EQ(m_pDlg->GetWindowText(), "Steuerentlastung nach §13a ErbStG");
    EXPECT_EQ(m_pDlg->GetFormItemText(kFinanzamt), "Finanzamt Nord");
    EXPECT_EQ(m_pDlg->m_SteuerNrFormat, "99/999/99999");
    EXPECT_TRUE(m_pDlg->IsFormItemEnabled(kNummer));
    EXPECT_TRUE(m_pDlg->IsFormItemEnabled(kWahl));
    EXPECT_TRUE(m_pDlg->IsFormItemEnabled(kAnteil));
    EXPECT_EQ(m_pDlg->GetFormItemText(kAnteil), "100.000,00");
    // The attribution cleared: the share empties at once and is disabled.
    Leertaste(kNeinFeld);
    EXPECT_EQ(m_pDlg->GetFormItemCheck(kJaFeld), 0);
    EXPECT_EQ(m_pDlg->GetFormItemText(kAnteil), "");
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kAnteil));
    // The claim cleared: office and number empty, number and selection disabled.
    Leertaste(kClaim);
    EXPECT_EQ(m_pDlg->GetFormItemText(kFinanzamt), "");
    EXPECT_EQ(m_pDlg->GetFormItemText(kNummer), "");
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kNummer));
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kWahl));
    QTest::keyClick(m_pQt.get(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(kvtest::Wort(Person()->m_bP13Freibetrag), 1);
    EXPECT_EQ(kvtest::Wort(Person()->m_bFreibetrag), 1);
    EXPECT_DOUBLE_EQ(Person()->m_P13aFreibetragAnteil, 100000);
    EXPECT_EQ(Person()->m_FreibetragFinanzamtID.Str(), "2166");
}

TEST_F(PalvornSteuerentlastungDialogTest, OkWritesTheRecipient) {
    struct Fall {
        const char* name;
        std::vector<int> tasten;
        unsigned short claim, verteilt;
        double anteil;
        const char *nummer, *id, *amt;
    } faelle[] = {
        // Nothing changed: OK keeps the office of the id (the master data's name).
        {"unveraendert", {}, 1, 1, 100000, "12/345/67890", "2166", "Finanzamt Nord"},
        // The attribution cleared: the share 0; the claim stays.
        {"ohne_verteilung", {kNeinFeld}, 1, 16, 0, "12/345/67890", "2166", "Finanzamt Nord"},
        // The claim cleared: no number, no office. (A recipient made now stores "nein" as 16.)
        {"ohne_anspruch", {kClaim}, 16, 1, 100000, "", "", ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SchenkPerson* p = Person();
        kvtest::Setze(p->m_bP13Freibetrag, 1);
        kvtest::Setze(p->m_bFreibetrag, 1);
        p->m_P13aFreibetragAnteil = 100000;
        p->m_FreibetragSteuernummer = "12/345/67890";
        p->m_FreibetragFinanzamtID = "2166";
        // The annex shows them: the dialog takes the views' values first.
        m_pFenster->Ansicht().UpdateData(FALSE);
        Zeige(p);
        for (int id : fall.tasten) Leertaste(id);
        auto* ok = m_pQt->findChild<QPushButton*>(QString::number(IDOK));
        ASSERT_NE(ok, nullptr);
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_EQ(kvtest::Wort(p->m_bP13Freibetrag), fall.claim);
        EXPECT_EQ(kvtest::Wort(p->m_bFreibetrag), fall.verteilt);
        EXPECT_DOUBLE_EQ(p->m_P13aFreibetragAnteil, fall.anteil);
        EXPECT_EQ(p->m_FreibetragSteuernummer.Str(), fall.nummer);
        EXPECT_EQ(p->m_FreibetragFinanzamtID.Str(), fall.id);
        EXPECT_EQ(p->m_FreibetragFinanzamt.Str(), fall.amt);
        m_pQt.reset();
        m_pDlg.reset();
    }
}

// Without a recipient nothing is bound and nothing enabled or disabled.
TEST_F(PalvornSteuerentlastungDialogTest, WithoutRecipientNothingIsBound) {
    Zeige(nullptr);
    EXPECT_EQ(m_pDlg->GetFormItemText(kAnteil), "");
    EXPECT_EQ(m_pDlg->GetFormItemCheck(kClaim), 0);
    EXPECT_TRUE(m_pDlg->IsFormItemEnabled(kNummer));
}

}  // namespace
