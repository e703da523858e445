// The tax offices of the relief annexes and the acquirer choice of the let-property annex: the
// office of the deduction amount typed (number or name, exactly one hit) or chosen from the list,
// the declaration's office of the older annex and the allowance's office chosen from the list,
// and the acquirer chosen from the determination's acquirers.
#include <gtest/gtest.h>

#include "CQuemP13A2009FormView.h"
#include "CQuemP13AFormView.h"
#include "CQuemSteuerentlastungDialog.h"
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKBV2009.h"
#include "FinanzamtAuswahl.h"
#include "GespeichertesWort.h"
#include "GrundstueckAnlageFixture.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"
#include "dolmar/Dolmar.h"

namespace {
namespace G = FormIds::ERB_ENTLASTUNG12_1;
namespace A = FormIds::anlent_1;
namespace V = FormIds::ERB_VERMIETET16_1;

// The row the office list takes; -1 cancels it.
int s_Amt = -1;
bool s_Ok = false;
std::vector<std::string>* s_Listen = nullptr;
void WaehleAmt(CModalTarget& t) {
    auto& d = dynamic_cast<CSteuerFinanzamtAuswahlDlg&>(t);
    if (s_Listen) s_Listen->push_back(d.GetFormItemText(FormIds::FAWAHL::Suche));
    if (s_Amt < 0) {
        d.ClickItem(IDCANCEL);
        return;
    }
    d.ChooseItem(FormIds::FAWAHL::Liste, s_Amt);
    d.ClickItem(IDOK);
}

class AnlageFinanzamtTest : public GrundstueckAnlageTest {
protected:
    void SetUp() override {
        GrundstueckAnlageTest::SetUp();
        for (auto [nr, name, format] :
             {std::tuple{"2166", "Finanzamt Nord", "99/999/99999"}, {"3001", "Doppelt", ""}, {"3002", "Doppelt", ""}}) {
            auto* f = new Finanzamt(m_pDb.get());
            f->setFinanzamtsNummer(nr);
            f->SetSteuerNrFormat(format);
            AdressName* n = f->GetOrCreateAdressName();
            n->m_Name1 = name;
            ASSERT_EQ(f->Store(), 0);
            dolmar::Release(n);
        }
        m_Ui.m_OnModal = WaehleAmt;
    }
    void TearDown() override {
        m_Ui.m_OnModal = nullptr;
        s_Listen = nullptr;
        GrundstueckAnlageTest::TearDown();
    }
};

// The office of the deduction amount already granted (page 2 of the 2009 annex), typed and the
// field left: a number or name that names exactly one office takes it; none or several keep
// the office stored so far and open the list with what was typed.
struct AmtFall {
    const char* name;
    const char* getippt;
    int liste;  // row taken in the list; -1: cancelled
    bool listeOffen;
    const char* id;
    const char* amt;
    const char* format;
};
const AmtFall kAemter[] = {
    {"Nummer", "2166", -1, false, "2166", "Finanzamt Nord", "99/999/99999"},
    {"Name", "Finanzamt Nord", -1, false, "2166", "Finanzamt Nord", "99/999/99999"},
    {"ZweiGleicheNamen", "Doppelt", 1, true, "3002", "Doppelt", "999 999 999 999"},
    {"KeinTrefferAbgebrochen", "Nirgendwo", -1, true, "", "", "999 999 999 999"},
};
class AbzugsbetragAmtTest : public AnlageFinanzamtTest, public ::testing::WithParamInterface<AmtFall> {};

KV_TEST_P(AbzugsbetragAmtTest, TypedOfficeIsLookedUpWhenTheFieldIsLeft) {
    const AmtFall& f = GetParam();
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2013, 5, 1);
    m_pAlt->m_Version = "3.7.91.0";
    ERBErben* erbe = Erbe("Kind", "Anna", 1, 1, 1);
    MapBase* m = nullptr;
    ASSERT_EQ(m_pAlt->m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
    auto* b = static_cast<ERBSNKBV2009*>(m);
    b->m_Firmenname = "Muster KG";
    b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*m_pAlt, "Muster KG", 500000));
    quemcalc::VerteileAlle(*m_pAlt);
    for (long pos = 0;; ++pos) {
        ERBSNKErwerber* e = nullptr;
        if (!m_pApp->EnumErwerber(pos, e) || !e) break;
        b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(e);
    }
    m_pApp->m_pAktBV2009 = b;
    CQuemP13A2009Document doc;
    doc.SetApp(m_pApp);
    ASSERT_EQ(doc.OnNewDocument(), 1);
    CQuemP13A2009FormView v;
    v.SetDocument(&doc);
    ASSERT_TRUE(v.OnInitialUpdate()) << v.GetFormError();
    v.OnCommand(CQuemP13A2009Document::kSeite2);
    ASSERT_EQ(doc.m_nAktSeite, 2);
    v.ClickItem(G::AbzugsbetragJa);
    ASSERT_TRUE(v.IsFormItemEnabled(G::AbzugsbetragFinanzamt));

    s_Amt = f.liste;
    std::vector<std::string> listen;
    s_Listen = &listen;
    v.SetFormItemText(G::AbzugsbetragFinanzamt, f.getippt);
    v.OnEditChange(G::AbzugsbetragFinanzamt);
    v.OnFeldVerlassen(G::AbzugsbetragFinanzamt);
    // The list opens searching for what was typed (the whole list when that names none).
    ASSERT_EQ(listen.size(), f.listeOffen ? 1u : 0u);
    if (f.listeOffen) {
        EXPECT_EQ(listen[0], f.liste < 0 ? "" : f.getippt);
    }
    EXPECT_EQ(erbe->m_P13abAbzugsbetragFinanzamtID.Str(), f.id);
    EXPECT_EQ(erbe->m_P13abAbzugsbetragFinanzamt.Str(), f.amt);
    EXPECT_EQ(v.GetFormItemText(G::AbzugsbetragFinanzamt), f.amt);
    EXPECT_EQ(v.m_SteuerNrFormat, f.format);
    // The field left once more without typing asks nothing again.
    listen.clear();
    v.OnFeldVerlassen(G::AbzugsbetragFinanzamt);
    EXPECT_TRUE(listen.empty());
    // The office chosen stays when the page is stored and shown again.
    ASSERT_TRUE(v.UpdateData(TRUE));
    ASSERT_TRUE(v.UpdateData(FALSE));
    EXPECT_EQ(erbe->m_P13abAbzugsbetragFinanzamt.Str(), f.amt);
    EXPECT_EQ(v.m_SteuerNrFormat, f.format);
    v.SetDocument(nullptr);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, AbzugsbetragAmtTest, kvtest::ValuesIn(kAemter),
                            [](const auto& i) { return std::string(i.param.name); });

// The older annex: the declaration's office from the list (10521); the allowance dialog: its
// office from the list (10341), taken by the heir only with OK.
TEST_F(AnlageFinanzamtTest, OlderAnnexAndAllowanceChooseTheirOfficeFromTheList) {
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2008, 6, 1);
    ERBErben* erbe = Erbe("Kind", "Anna", 1, 1, 1);
    m_pApp->SetAktErwerber(erbe);
    CQuemP13ADocument doc;
    doc.SetApp(m_pApp);
    ASSERT_EQ(doc.OnNewDocument(), 1);
    CQuemP13AFormView v;
    v.SetDocument(&doc);
    ASSERT_TRUE(v.OnInitialUpdate()) << v.GetFormError();
    s_Amt = 0;  // "2166  Finanzamt Nord"
    v.ClickItem(A::FinanzamtWahl);
    EXPECT_EQ(m_pAlt->m_Finanzamt.Str(), "Finanzamt Nord");
    EXPECT_EQ(m_pAlt->m_FinanzamtID.Str(), "2166");
    EXPECT_EQ(v.GetFormItemText(A::Finanzamt), "Finanzamt Nord");
    EXPECT_TRUE(doc.IsModified());

    namespace D = FormIds::F4c;
    for (const bool ok : {false, true}) {
        CQuemSteuerentlastungDialog dlg(erbe, &v);
        m_Ui.m_OnModal = [](CModalTarget& t) {
            auto* d = dynamic_cast<CQuemSteuerentlastungDialog*>(&t);
            if (!d) {
                WaehleAmt(t);
                return;
            }
            d->ClickItem(D::P13Freibetrag);  // ticked: the office may be chosen
            s_Amt = 2;                       // "3002  Doppelt"
            d->ClickItem(D::FinanzamtWahl);
            EXPECT_EQ(d->GetFormItemText(D::Finanzamt), "Doppelt");
            d->ClickItem(s_Ok ? IDOK : IDCANCEL);
        };
        s_Ok = ok;
        dlg.DoModal();
        EXPECT_EQ(erbe->m_FreibetragFinanzamtID.Str(), ok ? "3002" : "") << ok;
        EXPECT_EQ(kvtest::Wort(erbe->m_bP13Freibetrag), ok ? 1 : 0) << ok;
    }
    v.SetDocument(nullptr);
}

// The let-property annex: "Auswählen" lists the determination's acquirers, the one shown
// selected; OK shows the one chosen.
TEST_F(AnlageFinanzamtTest, LetPropertyAcquirerChosenFromTheList) {
    Erbe("Kind", "Anna", 1, 2, 1);
    Erbe("Kind", "Bernd", 1, 2, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Hauptstraße", 400000, false, true, 250);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    CQuemP13C2009FormView& v = Vermietet(g);
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto& d = dynamic_cast<ESErwerberAuswahlDialog&>(t);
        EXPECT_EQ(d.GetZeilen(), (std::vector<std::string>{"Kind, Anna", "Kind, Bernd"}));
        d.ChooseItem(20010, 1);
        d.ClickItem(IDOK);
    };
    v.OnCommand(steueranlage::kAuswaehlen);
    EXPECT_EQ(m_pVDoc->m_nErwerber, 1);
    EXPECT_EQ(v.GetFormItemText(V::Name), "Kind, Bernd");
    EXPECT_EQ(v.GetFormItemText(V::LfdNr), "2");
}
}  // namespace
