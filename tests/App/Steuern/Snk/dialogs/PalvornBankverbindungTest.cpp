// The gift return's bank account through its real widgets (offscreen), typed with the keyboard:
// the IBAN of a German account from bank code and account number (check digits by ISO 13616:
// 98 minus the remainder of the rearranged number modulo 97), none for a foreign or empty BIC, a
// BIC of 8 characters, the bank from the directory, and Cancel giving the record back what it
// held, also after an IBAN that was taken over.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "PalvornBankverbindungDialog.h"
#include "SchenkDialogTestUmgebung.h"
#include "SchenkSt1.h"
#include "Tabellentest.h"
#include "ambrel_qt/QtDialogs.h"
#include "kavrel/Bankverbindung.h"

namespace {

using Seite = CSteuerBankverbindungPage;

class BankTest : public SchenkDialogTest {
protected:
    void TearDown() override {
        m_pFenster.reset();
        m_pDlg.reset();
        kavrel::SetBankenAuswahlFenster(nullptr);
        SchenkDialogTest::TearDown();
    }
    SchenkSt1& St1() { return *m_pS->GetSchenkSt1(); }
    void Oeffne() {
        m_pFenster.reset();
        m_pDlg = std::make_unique<CPalvornBankverbindungDialog>(Umg(), nullptr, nullptr);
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
        if (*text)
            QTest::keyClicks(e, QString::fromUtf8(text));
        else
            QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    std::string Text(int id) { return m_pDlg->Page(0)->GetFormItemText(id); }
    std::unique_ptr<CPalvornBankverbindungDialog> m_pDlg;
    std::unique_ptr<CNQtDialog> m_pFenster;
};

// BIC, account number typed, whether the IBAN is proposed and what it is. Working for the German
// account: "370400440532013000" + "DE00" as digits (D=13, E=14) = 370400440532013000131400,
// modulo 97 = 9, check digits 98 - 9 = 89.
struct IbanFall {
    const char* name;
    const char* bic;
    const char* konto;
    bool vorschlag;
    const char* iban;
    friend void PrintTo(const IbanFall& f, std::ostream* os) { *os << f.name; }
};
const IbanFall kIbans[] = {
    {"Deutsch", "COBADEFFXXX", "0532013000", true, "DE89370400440532013000"},
    {"DeutschKurzerBic", "COBADEFF", "532013000", true, "DE89370400440532013000"},
    {"Auslaendisch", "BNPAFRPPXXX", "0532013000", false, ""},
    {"OhneBic", "", "0532013000", false, ""},
    {"OhneKonto", "COBADEFFXXX", "", false, ""},
};
class IbanTest : public BankTest, public ::testing::WithParamInterface<IbanFall> {};
KV_TEST_P(IbanTest, ProposedFromBankCodeAndAccount) {
    const IbanFall& f = GetParam();
    Oeffne();
    EXPECT_EQ(m_pDlg->GetWindowText(), "Bankverbindung");
    Tippe(Seite::kBIC, f.bic);
    Tippe(Seite::kBLZ, "37040044");
    m_Ui.m_Shown.clear();
    m_Ui.m_Answers.push_back(IDYES);
    Tippe(Seite::kKonto, f.konto);
    EXPECT_EQ(!m_Ui.m_Shown.empty(), f.vorschlag);
    EXPECT_EQ(Text(Seite::kIBAN), f.iban);
    QTest::keyClick(m_pFenster.get(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(m_pDlg->GetEndCode(), IDOK);
    EXPECT_EQ(St1().m_IBAN.Str(), f.iban);
    EXPECT_EQ(St1().m_BIC.Str(), f.bic);
    EXPECT_EQ(St1().m_BLZ.Str(), "37040044");
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, IbanTest, kvtest::ValuesIn(kIbans), [](const auto& i) { return std::string(i.param.name); });

// An IBAN taken over writes the bank data at once; Escape gives back what the record held, and
// the bank chosen from the directory (its code and name) goes as well.
TEST_F(BankTest, CancelUndoesAnAcceptedIban) {
    St1().m_Bankverbindung = "Alte Bank";
    St1().m_IBAN = "";
    kavrel::SetBankenAuswahlFenster([](CWnd*, PtBase*, kavrel::BankDaten& b) {
        b = {"37040044", "Commerzbank Köln", "COBADEFFXXX"};
        return 0;
    });
    Oeffne();
    m_pDlg->Page(0)->ClickItem(Seite::kBankWahl);
    EXPECT_EQ(Text(Seite::kBank), "Commerzbank Köln");
    EXPECT_EQ(Text(Seite::kBLZ), "37040044");
    Tippe(Seite::kBIC, "COBADEFFXXX");
    m_Ui.m_Answers.push_back(IDYES);
    Tippe(Seite::kKonto, "0532013000");
    EXPECT_EQ(St1().m_IBAN.Str(), "DE89370400440532013000");  // written at once
    QTest::keyClick(m_pFenster.get(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(m_pDlg->GetEndCode(), IDCANCEL);
    EXPECT_EQ(St1().m_IBAN.Str(), "");
    EXPECT_EQ(St1().m_Bankverbindung.Str(), "Alte Bank");
    EXPECT_EQ(St1().m_Kontonummer.Str(), "");
}

}  // namespace
