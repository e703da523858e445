// The family-home annex view: the heir's lines of page 1, the own-use and division handlers and
// the steps through the heirs.
#include "CQuemP13_1_2009FormView.h"

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFormIds.h"
#include "dervint/Bindung.h"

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
    : Familienheim2009Ansicht(
          formFile ? formFile : "*FAMILIENHEIM_1.RRC",
          quemanlage::Teilungsfelder{&ERBSNKErwerber::m_P13_1_Erbanteil, &ERBSNKErwerber::m_P13_1_NachlassteilungErhaltenesVermoegen,
                                     &ERBSNKErwerber::m_P13_1_VermoegensgegenstaendeArt,
                                     &ERBSNKErwerber::m_P13_1_NachlassteilungHingegebenesVermoegen,
                                     &ERBSNKErwerber::m_P13_1_NachlassteilungHingegebenesBeguenstigtesVermoegen,
                                     &ERBSNKErwerber::m_P13_1_NachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen},
          2u, "Anlage Steuerbefreiung") {
    OnCmd(FH::SelbstGenutztJa, [this] { OnClickSelbstgenutzt(FH::SelbstGenutztJa, FH::SelbstGenutztNein, true); });
    OnCmd(FH::SelbstGenutztNein, [this] { OnClickSelbstgenutzt(FH::SelbstGenutztNein, FH::SelbstGenutztJa, false); });
    OnCmd(steueranlage::kAuswaehlen, [this] { OnErben(); });
}

void CQuemP13_1_2009FormView::InitFormularInfo() { SetFormularInfo({CQuemP13_1_2009Document::kSeite1, CQuemP13_1_2009Document::kSeite2}); }

void CQuemP13_1_2009FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kFamilienheimLeiste);
    auto* doc = GetP13Document();
    if (doc && doc->m_nAktSeite == 1) TauscheSeite1(pDX, *doc);
    CQuemAnlageFormView::DoDataExchange(pDX);
}

void CQuemP13_1_2009FormView::TauscheSelbstGenutzt(CDataExchange* pDX, ERBSNKBBW2& g) {
    if (!pDX->m_bSaveAndValidate) {
        // A plot of the versions that wrote "nein" as 0 shows 0 as "nein"; in a plot made since
        // a question not answered shows neither box.
        const CTJaNeinMarken m = Bindung::Marken(JaNeinIn(CTJaNein::Offen, g), g.m_SelbstGenutzt);
        SetFormItemCheck(FH::SelbstGenutztJa, m.ja);
        SetFormItemCheck(FH::SelbstGenutztNein, m.nein);
        for (int id : {FH::Hinderung1, FH::Hinderung2, FH::Hinderung3, FH::Hinderung4}) EnableFormItem(id, !m.ja && !IsReadOnly());
        return;
    }
    // Taken back as the page has always stored it in a plot of those versions: "ja" 1, "nein" 0,
    // neither keeps the word; in a plot made since "nein" is 16 and neither box is no answer.
    const CTJaNeinMarken selbst{GetFormItemCheck(FH::SelbstGenutztJa) != 0, GetFormItemCheck(FH::SelbstGenutztNein) != 0};
    const CTJaNein art = JaNeinIn(CTJaNein::NullIstNein, g);
    pDX->Write([&g, selbst, art] { Bindung::Speichere(art, selbst, g.m_SelbstGenutzt); });
}

void CQuemP13_1_2009FormView::OhneErwerber(CQuemP13_1_2009Document& doc, const ERBSNKBBW2& g) {
    const ERBErben* erbe = doc.GetErbe();
    if (!erbe) return;
    // Said once per heir and plot while the window is open, never in a print.
    const std::string name = steueranlage::PersonName(erbe->m_Name, erbe->m_Vorname);
    const std::string plot = steueranlage::GrundstueckLabel(g);
    if (!doc.Meldungen().Melden(plot + "\n" + name, doc.IsDruck())) return;
    const std::string text = steueranlage::ErwerberNichtImGrundstueck("Der Erbe „" + name + "“", plot);
    AfxMessageBox(doc.GetHinweis().empty() ? text : text + "\n\n" + doc.GetHinweis(), MB_OK | MB_ICONINFORMATION);
}

void CQuemP13_1_2009FormView::TauschePerson(CDataExchange* pDX, CQuemP13_1_2009Document& doc, ERBSNKErwerber*) {
    if (pDX->m_bSaveAndValidate) return;
    if (!doc.GetErbeFehler().empty()) {
        // The heir at this position cannot be read: his place on the page says so.
        ZeigeText(pDX, FH::Name, doc.GetErbeFehler());
        ZeigeText(pDX, FH::LfdNr, std::to_string(doc.m_nErwerber + 1));
    }
    SetFormItemCheck(FH::ErbanfallJa, doc.GetErbanfall());
    SetFormItemCheck(FH::ErbanfallNein, !doc.GetErbanfall());
    if (doc.GetErbe()) ZeigeHingegeben(&doc, doc.MatchVersion() >= 0 ? "davon begünstigt" : "davon begünst.");
}

void CQuemP13_1_2009FormView::TauscheErwerber(CDataExchange* pDX, CQuemP13_1_2009Document& doc, ERBSNKErwerber& e) {
    anlage::Tausche(pDX, *this, kFamilienheimHinderungen, e);
    ExchangeErbanteil(pDX, &e, doc.GetErbanfall());
    anlage::Tausche(pDX, *this, kFamilienheimSchulden, e);
}

void CQuemP13_1_2009FormView::EnableFormItemErwerber() {
    auto* doc = GetP13Document();
    if (!doc || !doc->GetErbe()) return;
    ERBSNKErwerber* e = doc->GetErwerber(false);
    if (!e) return;
    FreigebenTeilung(e, doc->GetErbanfall() && !IsReadOnly());
}

void CQuemP13_1_2009FormView::OnClickSelbstgenutzt(unsigned first, unsigned second, bool ja) {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    bool marked = false;
    GetXItemMark(static_cast<int>(first), marked, 0);
    if (marked) SetXItemMark(static_cast<int>(second), 0, 0);
    if (ERBSNKBBW2* g = doc->GetERBSNKBBW2()) Bindung::Klicke(CTJaNein::Eindeutig, ja, marked, g->m_SelbstGenutzt);
    // Yes: the reasons of a hindrance go; no: they may be given.
    const bool selbst = ja && marked;
    for (int id : {FH::Hinderung1, FH::Hinderung2, FH::Hinderung3, FH::Hinderung4}) {
        EnableFormItem(id, !selbst);
        if (selbst) SetFormItemText(id, "");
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
