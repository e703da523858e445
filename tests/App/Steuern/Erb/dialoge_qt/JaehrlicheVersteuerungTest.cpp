// § 23 ErbStG chosen where the user chooses it: the benefit's sheet through its real widgets on
// the offscreen platform, with the keyboard, then the computation of the declaration. Worked by
// hand (as tests/App/Steuern/Erb/calc/CalcJahressteuerTest.cpp): death 1.1.2025, child 1/1,
// bank 300.000, perpetual annuity 12 × 1.000 × 18,6 (§ 13 Abs. 2 BewG) = 223.200; whole
// acquisition 508.200 − 400.000 = 108.200 at 11 % = 11.902; at once 508.200 − 223.200 − 400.000
// < 0: nothing, 115.000 of the allowance left; reduction (223.200 − 115.000) / 223.200 = 48,4767 %
// of 12.000 = 5.817,20 × 11 % = 639,89 a year (§ 23 Abs. 1 ErbStG; nothing rounded).
#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include "DialogTestUmgebung.h"
#include "ERBErben.h"
#include "GespeichertesWort.h"
#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"
#include "WkBezuegeDialog.h"
#include "ambrel_qt/FormWidget.h"

namespace {

using W = ERBSNKWkBezuege;

class JaehrlicheVersteuerung : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_pU->Waehle(m_pU->Neu("Standard"));
        Alt().m_Besteuerungszeitpunkt = PtDate(2025, 1, 1);
        Alt().m_BetragInEuro = 1;
        Speichere();
    }
    ERBStErklAlternative& Alt() { return *m_pU->GetERBStErklAlternative(); }
    void Speichere() {
        Alt().StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    // The rows of the sheet, each its cells joined by " | ", sub-lines included.
    static void Sammle(const TLineWithFormatter* l, std::vector<std::string>& out) {
        if (!l) return;
        std::string zeile;
        for (int c = 0; c < l->GetColCount(); ++c) {
            const std::string z = l->GetCol(c);
            if (z.empty() || z == " ") continue;
            zeile += (zeile.empty() ? "" : " | ") + z;
        }
        out.push_back(zeile);
        for (int i = 0; i < l->GetSubCount(); ++i) Sammle(l->GetSub(i), out);
    }
};

TEST_F(JaehrlicheVersteuerung, ReductionChosenWithTheKeyboardGivesOneAnnualTax) {
    ASSERT_NE(quemcalc::NeuerErwerber(Alt(), "Kind", "", 1, 1, 1), nullptr);
    ASSERT_NE(quemcalc::NeueZeile(Alt(), Alt().m_objSetERBBankguthaben, "Depot", 300000), nullptr);
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBWkBezuege.CreateNewMap(m, true, false), 0);
    auto* b = static_cast<W*>(m);
    b->m_Bezeichnung = "Rente";
    b->m_wLaufzeit.Setze(W::kImmerwaehrend);
    b->m_HoeheDerRate = 1000;
    b->m_nAnzahlRaten = 12;
    ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(Alt(), "Rente", 223200);
    ASSERT_NE(item, nullptr);
    b->m_odERBVermoegensgegenstand.SetReference(item);
    b->Calc(Alt().m_Besteuerungszeitpunkt);
    Speichere();

    CSteuerWkBezuegeDialog d(b, &Alt(), nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.IsOpen());
    CNFormWidget w(d);
    w.show();
    QApplication::processEvents();
    QApplication::setActiveWindow(&w);
    auto box = [&](int id) {
        QCheckBox* c = nullptr;
        for (QCheckBox* f : w.findChildren<QCheckBox*>(QString::number(id)))
            if (f->isVisible()) c = f;
        return c;
    };
    for (int id : {18990, 14309}) {
        QCheckBox* c = box(id);
        ASSERT_NE(c, nullptr) << id;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_TRUE(d.Page(0)->GetFormItemCheck(id)) << id;
    }
    d.OnCommand(IDOK);
    ASSERT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(kvtest::Wort(b->m_nJaehrlicheVersteuerung), 16);

    ASSERT_NE(Alt().m_pobjERBSt1, nullptr);
    quemcalc::SetzeBestattungskosten(Alt(), Alt().m_pobjERBSt1->m_Bestattungskosten);
    quemcalc::VerteileAlle(Alt());
    CQuemCalcAlternativeUmgebung umgebung(&Alt());
    CQuemCalcDocument rechnung(&umgebung);
    rechnung.DoCalc();
    std::vector<std::string> blatt;
    for (int i = 0; i < rechnung.m_Berechnung.GetCount(); ++i) Sammle(rechnung.m_Berechnung.Get(i), blatt);
    std::string text;
    for (const std::string& z : blatt) text += z + "\n";
    auto zeile = [&](const std::string& label) {
        for (const std::string& z : blatt)
            if (z.rfind(label + " | ", 0) == 0) return z.substr(z.rfind(" | ") + 3);
        return std::string();
    };
    // With the annual taxation chosen the 11.902 are the tax on the whole before § 23, not what is
    // due (the sheet headed them "Zu entrichtende Erbschaftsteuer" above a section saying nothing
    // was due at once): due at once 0, every year 12.000 x 108.200 / 223.200 x 11 % = 639,89.
    EXPECT_EQ(zeile("Zu entrichtende Erbschaftsteuer"), "") << text;
    EXPECT_EQ(zeile("Erbschaftsteuer auf den gesamten Erwerb vor jährlicher Versteuerung (§ 23 ErbStG)"), "11.902") << text;
    EXPECT_EQ(zeile("Sofort zu entrichtende Erbschaftsteuer"), "0") << text;
    // One annual tax on the sheet: the reduction method's.
    int jahressteuern = 0;
    for (const std::string& z : blatt)
        if (z.find("Jährlich zu entrichtende") != std::string::npos && z.find(" | ") != std::string::npos) ++jahressteuern;
    EXPECT_EQ(jahressteuern, 1) << text;
    EXPECT_EQ(zeile("Jährlich zu entrichtende Erbschaftsteuer ab dem 1. Jahr (Kürzungsmethode)"), "639,89") << text;
}

}  // namespace
