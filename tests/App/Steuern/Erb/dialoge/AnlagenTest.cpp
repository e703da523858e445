// The annexes of the return: the form by date, the counters, the five marks (1 yes, 16 no) with
// their enabling rules, Cancel writing nothing; and the holdings of the deceased with their
// enabling rules, marking the document modified.
#include "DialogeFixture.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKGebaeude.h"
#include "ERBSt1.h"
#include "GespeichertesWort.h"
#include "QuemAnlagenDialoge.h"
#include "QuemFormIds.h"

namespace {
namespace ANL = FormIds::ERBMANL;
namespace ANL09 = FormIds::ERBMANL09;
namespace B349 = FormIds::B3_49;

class AnlagenTest : public DialogeTest {
protected:
    // A plot with `gebaeude` buildings and `erwerber` acquirers of its valuation.
    void Grundstueck(int gebaeude, int erwerber, bool familienheim) {
        PtBase* db = m_pApp->GetProjectBase();
        auto* p = new ERBSNKBBW2(db);
        // A new valuation comes with its first building.
        for (int i = p->m_objSetERBSNKGebaeude.GetNum(); i < gebaeude; ++i)
            ASSERT_EQ(p->m_objSetERBSNKGebaeude.Append(new ERBSNKGebaeude(db)), 0);
        // The plot made its head record when it was made; a second one would be lost.
        if (!p->m_pobjERBSNKBBW1) p->m_pobjERBSNKBBW1 = new ERBSNKBBW1(db);
        for (int i = 0; i < erwerber; ++i) ASSERT_EQ(p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(new ERBSNKErwerber(db)), 0);
        kvtest::Setze(p->m_bGVFamilienheim, familienheim ? 1 : 0);
        ASSERT_EQ(Alt()->m_objSetERBBBW2.Append(p), 0);
    }
    void Betrieb(bool substanzwert, int ermittlung) {
        auto* bv = new ERBSNKBV2009(m_pApp->GetProjectBase());
        bv->m_bSubstanzwertverfahren = substanzwert ? 1 : 0;
        bv->m_GutachtenErmittlung = ermittlung;
        ASSERT_EQ(Alt()->m_objSetERBSNKBV2009.Append(bv), 0);
    }
    std::unique_ptr<CQuemAnlagenDialog> Oeffne() {
        auto d = std::make_unique<CQuemAnlagenDialog>(m_pDoc.get(), nullptr);
        d->OnModalStart();
        EXPECT_FALSE(d->IsEnded()) << d->GetFormError();
        return d;
    }
};

TEST_F(AnlagenTest, FormByDate) {
    // § 37 ErbStG 2009: the 2009 annexes from 2009-01-01; an empty date is the new law.
    for (auto [datum, formular] :
         {std::pair{PtDate(2008, 12, 31), "*ERBMANL.RRC"}, {PtDate(2009, 1, 1), "*ERBMANL09.RRC"}, {PtDate(), "*ERBMANL09.RRC"}}) {
        Alt()->m_Besteuerungszeitpunkt = datum;
        auto d = Oeffne();
        EXPECT_EQ(d->GetFormular(), formular);
        EXPECT_EQ(d->GetWindowText(), "Anlagen zur ERBSt-Erklärung");
    }
}

// Two acquirers; a plot with three buildings (2 beyond the first) and two acquirers of its
// valuation, marked as family home; a second plot with one building; 2009 business valuations:
// one by net asset value, one by expert opinion (bit 0x1000).
TEST_F(AnlagenTest, CountersAndEnabling) {
    Alt()->m_Besteuerungszeitpunkt = PtDate(2012, 5, 1);
    const int bisher = Alt()->m_objSetERBErben.GetNum();
    Erwerber("Muster", "Anna");
    Erwerber("Muster", "Ben");
    Grundstueck(3, 2, true);
    Grundstueck(1, 0, false);
    Betrieb(true, 0);
    Betrieb(false, 0x1000);
    m_pDoc->GetERBSt1()->m_LaFoInlandAnzahl = 1;
    m_pDoc->GetERBSt1()->m_KAPAnteilAnzahl = 3;
    auto d = Oeffne();
    EXPECT_EQ(d->GetFormItemText(ANL::Erwerber), std::to_string(bisher + 2));
    EXPECT_EQ(d->GetFormItemText(ANL::Gebaeude), "2");
    EXPECT_EQ(d->GetFormItemText(ANL::Anteile), "1");  // net-asset-value valuations
    EXPECT_EQ(d->GetFormItemText(ANL::GrundErwerber), "2");
    EXPECT_EQ(d->GetFormItemText(ANL09::Gutachten), "1");
    EXPECT_EQ(d->GetFormItemText(ANL::KapAnzahl), "3");  // its own field: not overwritten
    EXPECT_EQ(d->GetFormItemText(ANL::LaFoAnzahl), "1");
    EXPECT_EQ(d->GetFormItemText(ANL::BVAnzahl), "2");
    // Marks decided by records are greyed; the business mark follows the 2009 valuations.
    EXPECT_EQ(d->GetFormItemCheck(ANL::BVInland), 1);
    EXPECT_FALSE(d->IsFormItemEnabled(ANL::BVInland));
    EXPECT_FALSE(d->IsFormItemEnabled(ANL::GVInland));
    EXPECT_FALSE(d->IsFormItemEnabled(ANL::Familienheim));  // a plot is marked as family home
    // Page 2 of the 2012 layout answers farms and shares from their values and counts on every
    // store: a tick here would be lost there, so these marks show its answer only.
    EXPECT_FALSE(d->IsFormItemEnabled(ANL::LaFoInland));
    EXPECT_FALSE(d->IsFormItemEnabled(ANL::KapAnteil));
}

// Under the older law no page answers the marks: without records they are the user's.
TEST_F(AnlagenTest, OlderLawMarksAreTheUsers) {
    Alt()->m_Besteuerungszeitpunkt = PtDate(2008, 6, 1);
    auto d = Oeffne();
    for (int id : {ANL::LaFoInland, ANL::BVInland, ANL::GVInland, ANL::KapAnteil}) EXPECT_TRUE(d->IsFormItemEnabled(id)) << id;
}

TEST_F(AnlagenTest, FamilyHomeOnlyWithRealEstate) {
    Grundstueck(1, 0, false);
    kvtest::Setze(Alt()->m_GVInland, 1);
    kvtest::Setze(Alt()->m_GVFamilienheim, 1);
    auto d = Oeffne();
    EXPECT_TRUE(d->IsFormItemEnabled(ANL::Familienheim));  // plots, none marked as family home
    EXPECT_EQ(d->GetFormItemCheck(ANL::Familienheim), 1);
    // Unchecked real estate clears the family home (the mark itself is greyed by the plot here,
    // so the test clears it as the click's handler sees it).
    d->SetFormItemCheck(ANL::GVInland, 0);
    d->OnCommand(ANL::GVInland);
    EXPECT_EQ(d->GetFormItemCheck(ANL::Familienheim), 0);
    d->OnCommand(IDOK);
    EXPECT_EQ(kvtest::Wort(Alt()->m_GVInland), 16);
    EXPECT_EQ(kvtest::Wort(Alt()->m_GVFamilienheim), 16);
}

// Opening and Cancel write nothing; OK writes 1 for a mark set and 16 for one left clear, marks
// the document modified and rebuilds the project tree.
// OK writes only the marks the user changed: the ticked one as 1; the others keep what they held
// (0, open, stays open: no answer is given for the user).
TEST_F(AnlagenTest, CancelWritesNothingOkWritesWhatWasChanged) {
    // The older law, whose marks no page answers.
    Alt()->m_Besteuerungszeitpunkt = PtDate(2008, 6, 1);
    kvtest::Setze(Alt()->m_LaFoInland, 0);
    kvtest::Setze(Alt()->m_BVInland, 0);
    kvtest::Setze(Alt()->m_GVInland, 1);
    kvtest::Setze(Alt()->m_KapAnteil, 16);
    kvtest::Setze(Alt()->m_GVFamilienheim, 0);
    {
        auto d = Oeffne();
        d->ClickItem(ANL::LaFoInland);
        d->OnCommand(IDCANCEL);
    }
    EXPECT_EQ(kvtest::Wort(Alt()->m_LaFoInland), 0);
    EXPECT_EQ(kvtest::Wort(Alt()->m_BVInland), 0);
    EXPECT_EQ(kvtest::Wort(Alt()->m_GVFamilienheim), 0);
    EXPECT_FALSE(m_pDoc->IsModified());
    const int baeume = m_Host.m_nTreeResets;
    auto d = Oeffne();
    d->ClickItem(ANL::LaFoInland);
    d->OnCommand(IDOK);
    EXPECT_EQ(kvtest::Wort(Alt()->m_LaFoInland), 1);
    EXPECT_EQ(kvtest::Wort(Alt()->m_BVInland), 0);
    EXPECT_EQ(kvtest::Wort(Alt()->m_GVInland), 1);
    EXPECT_EQ(kvtest::Wort(Alt()->m_KapAnteil), 16);
    EXPECT_EQ(kvtest::Wort(Alt()->m_GVFamilienheim), 0);
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_GT(m_Host.m_nTreeResets, baeume);
}

// Holdings: the amounts follow their marks; unchecking both reversionary marks clears the
// assets and unchecks the relationship mark; OK marks the document modified.
TEST_F(AnlagenTest, HoldingsEnableByTheirMarks) {
    ERBSt1* st1 = m_pDoc->GetERBSt1();
    kvtest::Setze(st1->m_Erbengemeinschaft, 0);
    st1->m_AnteilVermoegen = 5000;
    kvtest::Setze(st1->m_Vorerbe, 1);
    kvtest::Setze(st1->m_bVerwandschaftsgrad, 1);
    st1->m_Nacherbfolgevermoegen = 70000;
    CQuemBetErblasserDialog d(m_pDoc.get(), nullptr);
    d.OnModalStart();
    ASSERT_FALSE(d.IsEnded()) << d.GetFormError();
    EXPECT_EQ(d.GetWindowText(), "Beteiligung");
    EXPECT_FALSE(d.IsFormItemEnabled(B349::AnteilVermoegen));
    EXPECT_EQ(d.GetFormItemText(B349::AnteilVermoegen), "");
    EXPECT_TRUE(d.IsFormItemEnabled(B349::Nacherbfolge));
    d.ClickItem(B349::Vorerbe);  // off: neither mark is set now
    EXPECT_EQ(d.GetFormItemText(B349::Nacherbfolge), "");
    EXPECT_EQ(d.GetFormItemCheck(B349::Verwandtschaftsgrad), 0);
    EXPECT_FALSE(d.IsFormItemEnabled(B349::VorVerwandtschaft));
    d.ClickItem(B349::Erbengemeinschaft);
    d.EnterItemText(B349::AnteilVermoegen, "12.000");
    d.OnCommand(IDOK);
    EXPECT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(kvtest::Wort(st1->m_Erbengemeinschaft), 1);
    EXPECT_DOUBLE_EQ(st1->m_AnteilVermoegen, 12000.0);
    EXPECT_EQ(kvtest::Wort(st1->m_Vorerbe), 0);
    EXPECT_EQ(kvtest::Wort(st1->m_bVerwandschaftsgrad), 0);
    EXPECT_DOUBLE_EQ(st1->m_Nacherbfolgevermoegen, 0.0);
    EXPECT_TRUE(m_pDoc->IsModified());
}

}  // namespace
