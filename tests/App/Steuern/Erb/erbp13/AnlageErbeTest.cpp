// The heir annexes and the heir they show: a heir that cannot be read is named on the page (once
// per position) and the page takes nothing back; the office of the earlier relieved acquisition
// on the older-law annex, which the heir record cannot keep, takes no text and says why.
#include <gtest/gtest.h>

#include <functional>

#include "CQuemP13A2009FormView.h"
#include "CQuemP13AFormView.h"
#include "ERBSNKBV2009.h"
#include "ERBVermoegensgegenstand.h"
#include "FaultyStorage.h"
#include "GrundstueckAnlageFixture.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"

namespace {
namespace FH = FormIds::ERB_FAMILIENHEIM12_1;
namespace A = FormIds::anlent_1;
namespace E9 = FormIds::ERB_ENTLASTUNG12_1;

class AnlageErbeTest : public GrundstueckAnlageTest {
protected:
    // Two heirs of 1/2 (Anna, Bernd), stored; the project opened again from a file in which
    // Bernd's record cannot be read (`code`). Makes what `anlegen` adds before the store.
    void ZweiErbenBerndUnlesbar(kvtest::ScopedFaultyStorage& faults, OdbError code, const std::function<void()>& anlegen) {
        CloseApp();
        CloseDb();
        OpenDb();
        m_pAlt = Activated()->GetERBStErklAlternative();
        ASSERT_NE(m_pAlt, nullptr);
        m_pAlt->m_Besteuerungszeitpunkt = m_Stichtag;
        Erbe("Kind", "Anna", 1, 2, 1);
        ERBErben* bernd = Erbe("Kind", "Bernd", 1, 2, 1);
        anlegen();
        ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        const PtOid berndOid = bernd->GetObject()->GetOid();
        CloseApp();
        CloseDb();
        OpenDb();
        faults.FailRecord(berndOid, code);
        m_pAlt = Activated()->GetERBStErklAlternative();
        ASSERT_NE(m_pAlt, nullptr);
    }
    PtDate m_Stichtag = PtDate(2021, 3, 1);
};

// Two heirs of 1/2 and a family home of 300.000 taken over by both, stored; opened again from a
// file in which the second heir's record cannot be read (busy, I/O error, damaged). Anna's page
// shows her; the step to the second heir names the heir as unreadable with the storage's reason,
// shows that text in the heir's place (never Anna's name nor an empty one), and nothing typed
// on that page is taken: the plot keeps its own-use area.
struct ErbeLeseFall {
    const char* name;
    OdbError code;
};
class ErbeNichtLesbar : public AnlageErbeTest, public ::testing::WithParamInterface<ErbeLeseFall> {};

KV_TEST_P(ErbeNichtLesbar, NamedOnThePageAndNothingTaken) {
    kvtest::ScopedFaultyStorage faults;
    ZweiErbenBerndUnlesbar(faults, GetParam().code, [&] {
        ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 300000, true, false, 120);
        quemcalc::VerteileAlle(*m_pAlt);
        ErwerberUebernehmen(g);
    });
    auto plot = m_pAlt->m_objSetERBBBW2.Fetch(0);
    ASSERT_TRUE(plot);
    m_Ui.m_Shown.clear();
    auto& v = Familienheim(plot.get());
    EXPECT_EQ(v.GetFormItemText(FH::Name), "Kind, Anna");
    EXPECT_TRUE(m_pFDoc->GetErbeFehler().empty());
    EXPECT_TRUE(m_Ui.m_Shown.empty());

    v.GeheZu(1);
    const std::string grund = "Der Erbe an dieser Stelle kann nicht gelesen werden: ";
    EXPECT_EQ(m_pFDoc->GetErbe(), nullptr);
    ASSERT_EQ(m_pFDoc->GetErbeFehler().rfind(grund, 0), 0u) << m_pFDoc->GetErbeFehler();
    EXPECT_GT(m_pFDoc->GetErbeFehler().size(), grund.size());  // the storage's reason follows
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0], m_pFDoc->GetErbeFehler());
    EXPECT_EQ(v.GetFormItemText(FH::Name), m_pFDoc->GetErbeFehler());
    EXPECT_EQ(v.GetFormItemText(FH::LfdNr), "2");
    const double flaeche = plot->m_WohnflaecheSelbstGenutzt;
    v.SetFormItemText(FH::WohnflaecheSelbstGenutzt, "99");
    v.OnEditChange(FH::WohnflaecheSelbstGenutzt);
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(plot->m_WohnflaecheSelbstGenutzt, flaeche);
    // Shown again, the page says it no second time.
    v.UpdateData(FALSE);
    EXPECT_EQ(m_Ui.m_Shown.size(), 1u);
    // Back at Anna, her page takes what is typed again.
    v.GeheZu(0);
    EXPECT_TRUE(m_pFDoc->GetErbeFehler().empty());
    EXPECT_EQ(v.GetFormItemText(FH::Name), "Kind, Anna");
    m_pFDoc->SetModifiedFlag(0);
    m_pFView.reset();
    m_pFDoc.reset();
    faults.Clear();
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ErbeNichtLesbar,
                            kvtest::Values(ErbeLeseFall{"Belegt", kOdbBusy}, ErbeLeseFall{"EinAusgabefehler", kOdbIoError},
                                           ErbeLeseFall{"Beschaedigt", kOdbDamaged}),
                            [](const auto& info) { return std::string(info.param.name); });

// The relief annex of the 2009 law (taxation 2013) over a business of 1.000.000 whose
// acquirers are the two heirs: the step to Bernd, who cannot be read, names him on the page and
// in a message, once.
TEST_F(AnlageErbeTest, ReliefAnnexNamesAnUnreadableHeir) {
    kvtest::ScopedFaultyStorage faults;
    m_Stichtag = PtDate(2013, 3, 1);
    ZweiErbenBerndUnlesbar(faults, kOdbIoError, [&] {
        MapBase* m = nullptr;
        ASSERT_EQ(m_pAlt->m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
        auto* b = static_cast<ERBSNKBV2009*>(m);
        b->m_Firmenname = "Muster KG";
        b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
        b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*m_pAlt, "Muster KG", 1000000));
        quemcalc::VerteileAlle(*m_pAlt);
        for (long pos = 0;; ++pos) {
            ERBSNKErwerber* e = nullptr;
            if (!m_pApp->EnumErwerber(pos, e) || !e) break;
            b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(e);
        }
    });
    auto b = m_pAlt->m_objSetERBSNKBV2009.Fetch(0);
    ASSERT_TRUE(b);
    m_pApp->m_pAktBV2009 = b.get();
    auto doc = std::make_unique<CQuemP13A2009Document>();
    doc->SetApp(m_pApp);
    ASSERT_EQ(doc->OnNewDocument(), 1);
    auto v = std::make_unique<CQuemP13A2009FormView>();
    v->SetDocument(doc.get());
    m_Ui.m_Shown.clear();
    ASSERT_TRUE(v->OnInitialUpdate()) << v->GetFormError();
    EXPECT_EQ(v->GetFormItemText(E9::Name), "Kind, Anna");
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    v->GeheZu(1);
    ASSERT_FALSE(doc->GetErbeFehler().empty());
    EXPECT_EQ(doc->GetErbeFehler().rfind("Der Erbe an dieser Stelle kann nicht gelesen werden: ", 0), 0u);
    EXPECT_EQ(v->GetFormItemText(E9::Name), doc->GetErbeFehler());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0], doc->GetErbeFehler());
    v->UpdateData(FALSE);
    EXPECT_EQ(m_Ui.m_Shown.size(), 1u);
    doc->SetModifiedFlag(0);
    v.reset();
    doc.reset();
    m_pApp->m_pAktBV2009 = nullptr;
    faults.Clear();
}

// The older-law annex of a sister (code 5, class II, § 19a ErbStG a. F.) in manual entry: the
// tax number of the earlier relieved acquisition can be typed and is taken; its office item,
// for which the heir record has no member, is closed with the hint whatever the entry mode.
TEST_F(AnlageErbeTest, OfficeOfTheEarlierReliefTakesNoText) {
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2008, 6, 1);
    ERBErben* e = Erbe("Muster", "Eva", 1, 1, 5);
    e->m_P13abManuelleErfassung = 1;
    m_pApp->SetAktErwerber(e);
    auto doc = std::make_unique<CQuemP13ADocument>();
    doc->SetApp(m_pApp);
    ASSERT_EQ(doc->OnNewDocument(), 1);
    auto v = std::make_unique<CQuemP13AFormView>();
    v->SetDocument(doc.get());
    ASSERT_TRUE(v->OnInitialUpdate()) << v->GetFormError();
    ASSERT_TRUE(v->IsFormItemVisible(A::EntlastetFinanzamt));
    for (int runde = 0; runde < 3; ++runde) {
        SCOPED_TRACE(runde);
        EXPECT_FALSE(v->IsFormItemEnabled(A::EntlastetFinanzamt));
        EXPECT_EQ(v->GetFormItemHint(A::EntlastetFinanzamt), CQuemP13AFormView::kEntlastetFinanzamtHinweis);
        EXPECT_EQ(v->IsFormItemEnabled(A::EntlastetSteuernummer), runde != 1);
        // Manual entry off and on again.
        v->OnCommand(CQuemP13AFormView::kManuell);
    }
    v->ClickItem(A::FruehererErwerbJa);
    v->SetFormItemText(A::EntlastetSteuernummer, "12/345/67890");
    v->OnEditChange(A::EntlastetSteuernummer);
    ASSERT_TRUE(v->UpdateData(TRUE));
    EXPECT_EQ(e->m_P13aEntlastetSteuernummer.Str(), "12/345/67890");
    doc->SetModifiedFlag(0);
    v.reset();
    doc.reset();
}

}  // namespace
