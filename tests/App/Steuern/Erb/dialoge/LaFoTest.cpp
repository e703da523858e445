// The farm units: a new unit with its estate item divided among the acquirers by their quotas,
// editing, deleting, Cancel of a new unit, Escape in the list after Neu (as "Schließen"); the farm total, the item and the shares after
// each step, in memory and in the file.
#include <cmath>

#include "DialogeFixture.h"
#include "ERBAnteil.h"
#include "ERBLaFo.h"
#include "ERBVermoegensgegenstand.h"
#include "QuemFormIds.h"
#include "QuemLaFoDialoge.h"

namespace {
namespace LAFO = FormIds::LAFO;
namespace LAFO1 = FormIds::LAFO1;

class LaFoTest : public DialogeTest {
protected:
    // Anna with a quota of 1/4, Ben with 3/4.
    void SetUp() override {
        DialogeTest::SetUp();
        ERBErben* anna = Erwerber("Muster", "Anna");
        anna->m_nZaehler = 1;
        anna->m_nNenner = 4;
        ERBErben* ben = Erwerber("Muster", "Ben");
        ben->m_nZaehler = 3;
        ben->m_nNenner = 4;
        ASSERT_EQ(Alt()->StoreMap(1, 0), 0);
        Neu();
    }
    void TearDown() override {
        m_pDlg.reset();
        DialogeTest::TearDown();
    }
    CQuemLaFoAuswahlDialog& Liste() {
        m_pDlg = std::make_unique<CQuemLaFoAuswahlDialog>(m_pDoc.get(), nullptr);
        m_pDlg->OnModalStart();
        EXPECT_FALSE(m_pDlg->IsEnded()) << m_pDlg->GetFormError();
        return *m_pDlg;
    }
    void Einheit(const char* lage, const char* wert, bool ok) {
        static std::string s_Lage, s_Wert;
        static bool s_Ok;
        s_Lage = lage;
        s_Wert = wert;
        s_Ok = ok;
        Als<CQuemLaFoVermoegenDialog>([](CQuemLaFoVermoegenDialog& d) {
            d.EnterItemText(LAFO1::Lage, s_Lage);
            d.EnterItemText(LAFO1::Finanzamt, "Finanzamt Nord");
            d.EnterItemText(LAFO1::Wert, s_Wert);
            d.OnCommand(s_Ok ? IDOK : IDCANCEL);
        });
    }
    // The farm items: "name|value|share Anna|share Ben".
    std::vector<std::string> Gegenstaende() {
        std::vector<std::string> out;
        Alt()->m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& v) {
            if (v.m_Bezeichnung.Str().rfind("LaFo", 0) != 0) return;  // the funeral costs are always there
            std::string s = v.m_Bezeichnung.Str() + "|" + std::to_string(std::llround(v.m_Wert));
            v.m_objSetERBAnteil.ForEach([&](ERBAnteil& a) { s += "|" + std::to_string(std::llround(a.m_Anteilwert)); });
            out.push_back(s);
        });
        return out;
    }

    std::unique_ptr<CQuemLaFoAuswahlDialog> m_pDlg;
};

// One script: new 50,000 at Musterdorf (OK), a second one cancelled, edited to 80,000, deleted.
// Shares by the quotas: 50,000 x 1/4 = 12,500 and x 3/4 = 37,500; 80,000 gives 20,000 and 60,000.
TEST_F(LaFoTest, NewEditDeleteKeepItemSharesAndTotalInStep) {
    auto& d = Liste();
    EXPECT_EQ(d.GetWindowText(), "Land- und forstwirtschaftliches Vermögen");
    EXPECT_FALSE(d.IsFormItemEnabled(LAFO::Bearbeiten));
    EXPECT_FALSE(d.IsFormItemEnabled(LAFO::Loeschen));

    Einheit("Musterdorf", "50.000", true);
    d.OnCommand(LAFO::Neu);
    EXPECT_EQ(d.Grid().GetRowCount(), 1);
    EXPECT_EQ(d.Grid().GetDisplayText(1, 1), "Musterdorf");
    EXPECT_DOUBLE_EQ(Alt()->m_LaFoWertInland, 50000.0);
    EXPECT_EQ(Gegenstaende(), std::vector<std::string>{"LaFo-Vermögen - Musterdorf|50000|12500|37500"});
    EXPECT_TRUE(d.IsFormItemEnabled(LAFO::Loeschen));

    Einheit("Anderswo", "10.000", false);
    d.OnCommand(LAFO::Neu);
    EXPECT_EQ(d.Grid().GetRowCount(), 1);
    EXPECT_EQ(Alt()->m_objSetERBLaFo.GetNum(), 1);
    EXPECT_EQ(Gegenstaende().size(), 1u);

    Einheit("Musterdorf", "80.000", true);
    d.Grid().SelectRange(CGXRange().SetRows(1, 1));
    d.OnCommand(LAFO::Bearbeiten);
    EXPECT_DOUBLE_EQ(Alt()->m_LaFoWertInland, 80000.0);
    EXPECT_EQ(Gegenstaende(), std::vector<std::string>{"LaFo-Vermögen - Musterdorf|80000|20000|60000"});
    d.OnCommand(IDOK);
    m_pDlg.reset();
    Neu();
    EXPECT_DOUBLE_EQ(Alt()->m_LaFoWertInland, 80000.0);
    EXPECT_EQ(Gegenstaende(), std::vector<std::string>{"LaFo-Vermögen - Musterdorf|80000|20000|60000"});

    auto& d2 = Liste();
    m_Ui.m_Answers.push_back(IDYES);
    d2.Grid().SelectRange(CGXRange().SetRows(1, 1));
    d2.OnCommand(LAFO::Loeschen);
    EXPECT_EQ(m_Meldungen.back(), "Soll das Vermögen wirklich gelöscht werden?");
    EXPECT_EQ(d2.Grid().GetRowCount(), 0);
    EXPECT_DOUBLE_EQ(Alt()->m_LaFoWertInland, 0.0);
    EXPECT_TRUE(Gegenstaende().empty());
    EXPECT_FALSE(d2.IsFormItemEnabled(LAFO::Loeschen));
    d2.OnCommand(IDCANCEL);  // the list's Cancel closes like OK
    EXPECT_EQ(d2.GetEndCode(), IDOK);
    m_pDlg.reset();
    Neu();
    EXPECT_EQ(Alt()->m_objSetERBLaFo.GetNum(), 0);
    EXPECT_TRUE(Gegenstaende().empty());
}

// Cancel in the dialog of an existing unit leaves it as stored.
TEST_F(LaFoTest, CancelOfAnExistingUnitWritesNothing) {
    Einheit("Musterdorf", "50.000", true);
    Liste().OnCommand(LAFO::Neu);
    Einheit("Woanders", "1", false);
    m_pDlg->Grid().SelectRange(CGXRange().SetRows(1, 1));
    m_pDlg->OnCommand(LAFO::Bearbeiten);
    auto unit = Alt()->m_objSetERBLaFo.Fetch(0);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->m_LageInland.Str(), "Musterdorf");
    EXPECT_DOUBLE_EQ(unit->m_GemeinerWertSelbstermittelt, 50000.0);
}

// The list has no Abbrechen, only "Schließen": Escape and × (both the list's Cancel) end it as
// that does, and the units "Neu" made and their sheets confirmed stay with their items and shares;
// one deleted on its own stays deleted. 40,000 x 1/4 = 10,000 and x 3/4 = 30,000; 20,000 x 1/4 =
// 5,000 and x 3/4 = 15,000; total 60,000.
TEST_F(LaFoTest, EscapeEndsTheListAsSchliessenAndKeepsWhatNeuMade) {
    Einheit("Musterdorf", "40.000", true);
    Liste().OnCommand(LAFO::Neu);
    m_pDlg->OnCommand(IDOK);
    m_pDlg.reset();
    Neu();

    auto& d = Liste();
    Einheit("Anderswo", "20.000", true);
    d.OnCommand(LAFO::Neu);
    Einheit("Dritthof", "8.000", true);
    d.OnCommand(LAFO::Neu);
    ASSERT_EQ(d.Grid().GetRowCount(), 3);
    EXPECT_DOUBLE_EQ(Alt()->m_LaFoWertInland, 68000.0);
    // The third deleted on its own.
    m_Ui.m_Answers.push_back(IDYES);
    d.Grid().SelectRange(CGXRange().SetRows(3, 3));
    d.OnCommand(LAFO::Loeschen);
    ASSERT_EQ(d.Grid().GetRowCount(), 2);
    d.OnCommand(IDCANCEL);
    EXPECT_EQ(d.GetEndCode(), IDOK);
    const std::vector<std::string> bleibt{"LaFo-Vermögen - Musterdorf|40000|10000|30000", "LaFo-Vermögen - Anderswo|20000|5000|15000"};
    EXPECT_EQ(Alt()->m_objSetERBLaFo.GetNum(), 2);
    EXPECT_DOUBLE_EQ(Alt()->m_LaFoWertInland, 60000.0);
    EXPECT_EQ(Gegenstaende(), bleibt);
    // So in the file.
    m_pDlg.reset();
    Neu();
    EXPECT_EQ(Alt()->m_objSetERBLaFo.GetNum(), 2);
    EXPECT_DOUBLE_EQ(Alt()->m_LaFoWertInland, 60000.0);
    EXPECT_EQ(Gegenstaende(), bleibt);
}

}  // namespace
