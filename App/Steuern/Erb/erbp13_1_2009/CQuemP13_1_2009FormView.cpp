// The family-home annex view: bindings of page 1, the living area typed, the own-use and
// division handlers and the steps through the heirs.
#include "CQuemP13_1_2009FormView.h"

#include "AnlageKopf.h"
#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBStErklAlternative.h"
#include "Familienheim.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFormIds.h"
#include "dervint/StrmFmt.h"

namespace {
namespace FH = FormIds::ERB_FAMILIENHEIM12_1;
constexpr int kFamilienheimLeiste = 10031;
using anlage::Art;
// The heir's own lines: the five reasons he does not use the home yet, and the debts tied to it.
const std::vector<anlage::Zeile<ERBSNKErwerber>> kFamilienheimHinderungen = {
    {Art::Text, FH::ErwerberHinderung1, &ERBSNKErwerber::m_P13_1_SelbstNutzung},
    {Art::Text, FH::ErwerberHinderung2, &ERBSNKErwerber::m_P13_1_SelbstNutzung2},
    {Art::Text, FH::ErwerberHinderung3, &ERBSNKErwerber::m_P13_1_SelbstNutzung3},
    {Art::Text, FH::ErwerberHinderung4, &ERBSNKErwerber::m_P13_1_SelbstNutzung4},
    {Art::Text, FH::ErwerberHinderung5, &ERBSNKErwerber::m_P13_1_SelbstNutzung5},
};
const std::vector<anlage::Zeile<ERBSNKErwerber>> kFamilienheimSchulden = {
    {Art::Text, FH::SchuldenArt, &ERBSNKErwerber::m_P13_1_SchuldenArt},
    {Art::Betrag, FH::Schulden, &ERBSNKErwerber::m_P13_1_Schulden},
};
}  // namespace

CQuemP13_1_2009FormView::CQuemP13_1_2009FormView(const char* formFile)
    : CQuemAnlageFormView(
          formFile ? formFile : "*FAMILIENHEIM_1.RRC",
          {&ERBSNKErwerber::m_P13_1_Erbanteil, &ERBSNKErwerber::m_P13_1_NachlassteilungErhaltenesVermoegen,
           &ERBSNKErwerber::m_P13_1_VermoegensgegenstaendeArt, &ERBSNKErwerber::m_P13_1_NachlassteilungHingegebenesVermoegen,
           &ERBSNKErwerber::m_P13_1_NachlassteilungHingegebenesBeguenstigtesVermoegen,
           &ERBSNKErwerber::m_P13_1_NachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen},
          2, "Anlage Steuerbefreiung") {
    OnCmd(FH::SelbstGenutztJa, [this] { OnClickSelbstgenutzt(FH::SelbstGenutztJa, FH::SelbstGenutztNein, 1); });
    OnCmd(FH::SelbstGenutztNein, [this] { OnClickSelbstgenutzt(FH::SelbstGenutztNein, FH::SelbstGenutztJa, 16); });
    OnCmd(steueranlage::kAuswaehlen, [this] { OnErben(); });
}

void CQuemP13_1_2009FormView::InitFormularInfo() { SetFormularInfo({CQuemP13_1_2009Document::kSeite1, CQuemP13_1_2009Document::kSeite2}); }

void CQuemP13_1_2009FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kFamilienheimLeiste);
    auto* doc = GetP13Document();
    if (doc && doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
    CQuemFormView::DoDataExchange(pDX);
}

void CQuemP13_1_2009FormView::ExchangeS1(CDataExchange* pDX, CQuemP13_1_2009Document* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative())
        anlage::Tausche(pDX, *this, anlage::KopfZeilen<&ERBStErklAlternative::m_Besteuerungszeitpunkt>(), *alt);
    if (ERBSNKBBW2* g = doc->GetERBSNKBBW2()) ExchangeGrundstueck(pDX, *g);
    ERBSNKErwerber* e = doc->GetErwerber(laden);
    ERBErben* erbe = doc->GetErbe();
    if (ERBSNKBBW2* g = doc->GetERBSNKBBW2(); laden && erbe && !e && g) MeldeFehlendenErwerber(doc, *erbe, *g);
    ExchangeAntrag(pDX, e, erbe);
    bool erbanfall = doc->GetErbanfall();
    if (laden) {
        SetFormItemCheck(FH::ErbanfallJa, erbanfall);
        SetFormItemCheck(FH::ErbanfallNein, !erbanfall);
    }
    if (erbe && laden) {
        Zeige(pDX, FH::Name, steueranlage::PersonName(erbe->m_Name, erbe->m_Vorname));
        Zeige(pDX, FH::LfdNr, std::to_string(doc->m_nErwerber + 1));
        ZeigeHingegeben(doc, doc->MatchVersion() >= 0 ? "davon begünstigt" : "davon begünst.");
    }
    if (e) {
        anlage::Tausche(pDX, *this, familienheim::ErwerberZeilen(), *e);
        anlage::Tausche(pDX, *this, kFamilienheimHinderungen, *e);
        ExchangeErbanteil(pDX, e, erbanfall);
        anlage::Tausche(pDX, *this, kFamilienheimSchulden, *e);
    }
    if (laden) Zeige(pDX, FH::Anteilwert, StrmFmt(doc->GetAnteilwert(), 1, 0));
}

void CQuemP13_1_2009FormView::ExchangeGrundstueck(CDataExchange* pDX, ERBSNKBBW2& g) {
    const bool laden = !pDX->m_bSaveAndValidate;
    if (laden) {
        Zeige(pDX, FH::Anschrift, steueranlage::Anschrift(g));
        steueranlage::UebernimmWohnflaeche(g);
    }
    anlage::Tausche(pDX, *this, familienheim::FlaechenZeilen(), g);
    // The yes/no word: 1 yes, 0 no (a click stores 16 for no until the next save).
    if (laden) {
        SetFormItemCheck(FH::SelbstGenutztJa, g.m_SelbstGenutzt == 1);
        SetFormItemCheck(FH::SelbstGenutztNein, g.m_SelbstGenutzt == 0 || g.m_SelbstGenutzt == 16);
        for (int id : {FH::Hinderung1, FH::Hinderung2, FH::Hinderung3, FH::Hinderung4})
            EnableFormItem(id, g.m_SelbstGenutzt != 1 && !IsReadOnly());
    } else {
        const bool ja = GetFormItemCheck(FH::SelbstGenutztJa) != 0, nein = GetFormItemCheck(FH::SelbstGenutztNein) != 0;
        const unsigned short selbst = ja ? 1 : 0;
        if (ja || nein) pDX->Write([&g, selbst] { g.m_SelbstGenutzt = selbst; });
    }
    anlage::Tausche(pDX, *this, familienheim::HinderungZeilen(), g);
}

void CQuemP13_1_2009FormView::MeldeFehlendenErwerber(CQuemP13_1_2009Document* doc, const ERBErben& erbe, const ERBSNKBBW2& g) {
    // An heir missing among the plot's acquirers is said once per heir and plot while the window
    // is open, never in a print.
    const std::string name = steueranlage::PersonName(erbe.m_Name, erbe.m_Vorname);
    const std::string plot = steueranlage::GrundstueckLabel(g);
    if (!doc->Meldungen().Melden(plot + "\n" + name, doc->IsDruck())) return;
    const std::string text = steueranlage::ErwerberNichtImGrundstueck("Der Erbe „" + name + "“", plot);
    AfxMessageBox(doc->GetHinweis().empty() ? text : text + "\n\n" + doc->GetHinweis(), MB_OK | MB_ICONINFORMATION);
}

void CQuemP13_1_2009FormView::ExchangeAntrag(CDataExchange* pDX, ERBSNKErwerber* e, ERBErben* erbe) {
    const bool laden = !pDX->m_bSaveAndValidate;
    if (e) _TDX_Mark(pDX, FH::Beantragt, e->m_P13_1_Beantragt, static_cast<unsigned short>(1), GetFormData(), this);
    if (laden && erbe) {
        // Only the spouse, the partner, a child or a deceased child's descendant may apply.
        const bool darf = e && QuemFamilienheimBerechtigt(erbe->m_VerwandVerhaeltnis);
        EnableFormItem(FH::Beantragt, darf && !IsReadOnly());
        if (!darf) SetFormItemCheck(FH::Beantragt, 0);
    }
    if (!laden && e && erbe && !QuemFamilienheimBerechtigt(erbe->m_VerwandVerhaeltnis)) pDX->Write([e] { e->m_P13_1_Beantragt = 0; });
}

void CQuemP13_1_2009FormView::EnableFormItemErwerber() {
    auto* doc = GetP13Document();
    if (!doc || !doc->GetErbe()) return;
    ERBSNKErwerber* e = doc->GetErwerber(false);
    if (!e) return;
    FreigebenTeilung(e, doc->GetErbanfall() && !IsReadOnly());
}

void CQuemP13_1_2009FormView::OnClickSelbstgenutzt(unsigned first, unsigned second, unsigned short state) {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    bool marked = false;
    GetXItemMark(static_cast<int>(first), marked, 0);
    if (marked) SetXItemMark(static_cast<int>(second), 0, 0);
    if (ERBSNKBBW2* g = doc->GetERBSNKBBW2()) g->m_SelbstGenutzt = CheckState(marked, state);
    // Yes: the reasons of a hindrance go; no: they may be given.
    const bool ja = state == 1 && marked;
    for (int id : {FH::Hinderung1, FH::Hinderung2, FH::Hinderung3, FH::Hinderung4}) {
        EnableFormItem(id, !ja);
        if (ja) SetFormItemText(id, "");
    }
    doc->UserModified(1);
}

void CQuemP13_1_2009FormView::OnErben() {
    auto* doc = GetP13Document();
    if (!doc || !doc->GetERBStErklAlternative()) return;
    CQuemErwerberAuswahlDialog dlg(this, false, doc->GetApp());
    if (dlg.DoModal() != IDOK) return;
    GeheZu(dlg.GetAuswahlIndex());
}
