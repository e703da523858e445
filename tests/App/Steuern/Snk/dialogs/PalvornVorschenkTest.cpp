// The sheet of one earlier gift of a gift declaration through its real widgets (offscreen),
// typed into and left with the keyboard: the § 2 Abs. 3 ErbStG marks, the tax office chosen
// from the master data, the required date, Cancel writing nothing.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "GespeichertesWort.h"
#include "PalvornFormIds.h"
#include "PalvornVorschenk.h"
#include "SchenkDialogTestUmgebung.h"
#include "Tabellentest.h"
#include "Tastatur.h"
#include "ambrel_qt/QtDialogs.h"
#include "dolmar/Dolmar.h"
#include "xelortool/FAmtAuswahl.h"

namespace {
namespace A1B = FormIds::A1_B12;

class VorschenkBlattTest : public SchenkDialogTest {
protected:
    void SetUp() override {
        SchenkDialogTest::SetUp();
        GetDolmarTools()->SetStammbase(&m_Db);
        m_Modul = xelortool::GetFAmtAuswahlFenster();
        m_pGift = new ERBSNKVorschenk(&m_Db);
        m_pGift->m_Bezeichnung = "Geld";
        m_pGift->m_Erwerb = PtDate(2011, 4, 3);
        ASSERT_EQ(Schenkung().m_objSetERBSNKVorschenk.Append(m_pGift), 0);
        ASSERT_EQ(Schenkung().StoreMap(1, 0), 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    void TearDown() override {
        m_pFenster.reset();
        m_pDlg.reset();
        xelortool::SetFAmtAuswahlFenster(m_Modul);
        GetDolmarTools()->SetStammbase(nullptr);
        SchenkDialogTest::TearDown();
    }
    void Amt(const char* nr, const char* name, const char* format) {
        auto* f = new Finanzamt(&m_Db);
        f->setFinanzamtsNummer(nr);
        f->SetSteuerNrFormat(format);
        AdressName* n = f->GetOrCreateAdressName();
        n->m_Name1 = name;
        ASSERT_EQ(f->Store(), 0);
        dolmar::Release(n);
    }
    void Oeffne(const char* formular = "*A1_B.RRC") {
        m_pFenster.reset();
        m_pDlg = std::make_unique<CPalvornVorschenkDialog>(nullptr, m_pGift);
        m_pDlg->SetFormular(formular);
        m_pDlg->OnModalStart();
        ASSERT_TRUE(m_pDlg->IsOpen()) << m_pDlg->GetFormError();
        m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
        m_pFenster->show();
        QApplication::setActiveWindow(m_pFenster.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
    }
    QWidget* Feld(int id) { return m_pFenster->findChild<QWidget*>(QString::number(id)); }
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
    // Space on a button or check box.
    void Taste(int id) {
        QWidget* w = Feld(id);
        ASSERT_NE(w, nullptr) << id;
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Space);
        QApplication::processEvents();
    }
    void Escape() {
        QTest::keyClick(m_pFenster.get(), Qt::Key_Escape);
        QApplication::processEvents();
    }
    // The gift as the file holds it.
    ERBSNKVorschenk& Gespeichert() {
        m_pFenster.reset();
        m_pDlg.reset();
        SpeichernUndNeuOeffnen();
        ERBSNKVorschenk* g = nullptr;
        EXPECT_EQ(Schenkung().m_objSetERBSNKVorschenk.Get(g, 0), 0);
        Schenkung().m_objSetERBSNKVorschenk.Unget(g);
        m_pGift = g;
        return *g;
    }
    // Stores the sheet's record and the declaration, as the list does after OK.
    void SpeichereGift() {
        ASSERT_EQ(m_pGift->StoreMap(1, 0), 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }

    ERBSNKVorschenk* m_pGift = nullptr;
    xelortool::FAmtAuswahlFenster m_Modul;
    std::unique_ptr<CPalvornVorschenkDialog> m_pDlg;
    std::unique_ptr<CNQtDialog> m_pFenster;
};

// The application as stored (1 yes, 16 no), a mark pressed with Space (0: none), what OK stores.
struct MarkenFall {
    const char* name;
    int vorher;
    int taste;
    int nachher;
    friend void PrintTo(const MarkenFall& f, std::ostream* os) { *os << f.name; }
};
const MarkenFall kMarken[] = {
    {"BeideUnberuehrt", 17, 0, 17},         {"BeideJaAus", 17, A1B::AntragJa, 16}, {"NeinDannJa", 16, A1B::AntragJa, 1},
    {"JaDannNein", 1, A1B::AntragNein, 16}, {"JaAus", 1, A1B::AntragJa, 0},        {"Keine", 0, 0, 0},
};
class VorschenkMarkenTest : public VorschenkBlattTest, public ::testing::WithParamInterface<MarkenFall> {};
KV_TEST_P(VorschenkMarkenTest, ApplicationMarks) {
    const MarkenFall& f = GetParam();
    kvtest::Setze(m_pGift->m_AntragP2Abs3, f.vorher);
    Oeffne();
    EXPECT_EQ(m_pDlg->GetWindowText(), "Vorschenkung");
    EXPECT_EQ(m_pDlg->GetFormItemCheck(A1B::AntragJa), (f.vorher & 1) != 0);
    EXPECT_EQ(m_pDlg->GetFormItemCheck(A1B::AntragNein), (f.vorher & 16) != 0);
    if (f.taste) Taste(f.taste);
    Taste(IDOK);
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    SpeichereGift();
    EXPECT_EQ(kvtest::Wort(Gespeichert().m_AntragP2Abs3), f.nachher);
}
KV_INSTANTIATE_TEST_SUITE_P(Marken, VorschenkMarkenTest, kvtest::ValuesIn(kMarken),
                            [](const auto& i) { return std::string(i.param.name); });

// Typed amounts in German notation and the date reach the record with OK, on both forms.
TEST_F(VorschenkBlattTest, TypedValuesWithOk) {
    for (const char* formular : {"*A1_B.RRC", "*A1_B12.RRC"}) {
        SCOPED_TRACE(formular);
        Oeffne(formular);
        Tippe(A1B::Zuwendung, "Geld und Gold");
        Tippe(A1B::Steuerwert, "12.345,50");
        Tippe(A1B::ErbStBezahlt, "1.000");
        Tippe(A1B::Datum, "05.06.2012");
        Taste(IDOK);
        EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
        SpeichereGift();
        ERBSNKVorschenk& g = Gespeichert();
        EXPECT_EQ(g.m_Bezeichnung.Str(), "Geld und Gold");
        EXPECT_DOUBLE_EQ(g.m_Steuerwert, 12345.5);
        EXPECT_DOUBLE_EQ(g.m_ErbStBezahlt, 1000.0);
        EXPECT_EQ(g.m_Erwerb, PtDate(2012, 6, 5));
        g.m_Steuerwert = 0;
    }
}

// OK with the date cleared: the message, the dialog stays open with the cursor in the date, and
// the record keeps its values.
TEST_F(VorschenkBlattTest, DateIsRequired) {
    Oeffne();
    Tippe(A1B::Zuwendung, "Auto");
    Tippe(A1B::Datum, "");
    Taste(IDOK);
    EXPECT_FALSE(m_pDlg->IsEnded());
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_EQ(m_Ui.m_Shown.back(), "Sie müssen ein Datum eingeben");
    EXPECT_EQ(QApplication::focusWidget(), Feld(A1B::Datum));
    EXPECT_EQ(m_pGift->m_Bezeichnung.Str(), "Geld");
    EXPECT_EQ(m_pGift->m_Erwerb, PtDate(2011, 4, 3));
}

// Choosing a tax office shows its name and gives the file number its picture at once; the
// typed file number stays. OK takes the office over; Cancel leaves the stored office and name.
TEST_F(VorschenkBlattTest, TaxOfficeChosen) {
    Amt("2166", "Finanzamt Nord", "999/999/99999");
    Amt("2167", "Finanzamt Süd", "99/999/99999");
    m_pGift->m_FinanzamtID = "2167";
    m_pGift->m_Aktenzeichen = "12/345/67890";
    SpeichereGift();
    xelortool::SetFAmtAuswahlFenster([](CWnd*, PtBase* stamm, const std::string&, Finanzamt*& out) {
        return GetDolmarTools()->GetFinanzamt(stamm, "2166", out) == 0 ? 0 : 1;
    });
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        Oeffne();
        EXPECT_EQ(m_pDlg->GetFormItemText(A1B::Finanzamt), "Finanzamt Süd");
        EXPECT_EQ(m_pDlg->GetMaske(), "99/999/99999");
        Taste(A1B::FinanzamtWahl);
        EXPECT_EQ(m_pDlg->GetFormItemText(A1B::Finanzamt), "Finanzamt Nord");
        EXPECT_EQ(m_pDlg->GetMaske(), "999/999/99999");
        EXPECT_EQ(m_pDlg->GetFormItemText(A1B::Steuernummer), "12/345/67890");
        if (ok)
            Taste(IDOK);
        else
            Escape();
        EXPECT_EQ(m_pDlg->GetEndCode(), ok ? IDOK : IDCANCEL);
        if (ok) SpeichereGift();
        ERBSNKVorschenk& g = Gespeichert();
        EXPECT_EQ(g.m_FinanzamtID.Str(), ok ? "2166" : "2167");
        EXPECT_EQ(g.m_Aktenzeichen.Str(), "12/345/67890");
    }
}

// The amounts of an earlier gift that are never below 0 (as the check of stored values knows
// them): "-5" typed with the keyboard and OK give the German message, the dialog stays open with
// the cursor in the field, which still holds "-5", and the gift keeps its value; 5 typed then is
// taken with OK. The correction may be negative and takes "-5" at once.
struct NegativFall {
    const char* name;
    int id;
    double ERBSNKVorschenk::*member;
    bool erlaubt;  // a negative amount is taken
    friend void PrintTo(const NegativFall& f, std::ostream* os) { *os << f.name; }
};
using V = ERBSNKVorschenk;
const NegativFall kNegativ[] = {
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
class VorschenkNegativTest : public VorschenkBlattTest, public ::testing::WithParamInterface<NegativFall> {};

KV_TEST_P(VorschenkNegativTest, NegativeAmountRefusedWhenTyped) {
    const NegativFall& f = GetParam();
    m_pGift->*f.member = 100;
    SpeichereGift();
    Oeffne("*A1_B12.RRC");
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
    SpeichereGift();
    EXPECT_DOUBLE_EQ(Gespeichert().*f.member, f.erlaubt ? -5.0 : 5.0);
}
KV_INSTANTIATE_TEST_SUITE_P(Felder, VorschenkNegativTest, kvtest::ValuesIn(kNegativ),
                            [](const auto& i) { return std::string(i.param.name); });

// Escape after typing writes nothing.
TEST_F(VorschenkBlattTest, CancelWritesNothing) {
    m_pGift->m_Steuerwert = 500;
    Oeffne();
    Tippe(A1B::Steuerwert, "9.999");
    Tippe(A1B::Zuwendung, "Haus");
    Escape();
    EXPECT_EQ(m_pDlg->GetEndCode(), IDCANCEL);
    EXPECT_DOUBLE_EQ(m_pGift->m_Steuerwert, 500.0);
    EXPECT_EQ(m_pGift->m_Bezeichnung.Str(), "Geld");
}

}  // namespace
