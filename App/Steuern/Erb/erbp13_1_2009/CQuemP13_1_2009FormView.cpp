// The family-home annex view: bindings of page 1, the living area typed, the own-use and
// division handlers and the steps through the heirs.
#include "CQuemP13_1_2009FormView.h"

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBStErklAlternative.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFormIds.h"
#include "dervint/StrmFmt.h"

namespace {
namespace FH = FormIds::ERB_FAMILIENHEIM12_1;
constexpr int kFamilienheimLeiste = 10031;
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
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative()) {
        _TDX_Text(pDX, FH::Finanzamt, alt->m_Finanzamt, GetFormData(), this);
        _TDX_Text(pDX, FH::Aktenzeichen, alt->m_Aktenzeichen, GetFormData(), this);
        _TDX_Datum(pDX, FH::Besteuerungszeitpunkt, alt->m_Besteuerungszeitpunkt, GetFormData(), this);
    }
    if (ERBSNKBBW2* g = doc->GetERBSNKBBW2()) {
        if (laden) {
            std::string anschrift = g->m_Strasse.StrGet();
            if (!g->m_Hausnummer.IsEmpty()) anschrift += std::string(" ") + g->m_Hausnummer.StrGet();
            if (!anschrift.empty()) anschrift += ", ";
            anschrift += std::string(g->m_PLZ.StrGet()) + " " + g->m_Ort.StrGet();
            Zeige(pDX, FH::Anschrift, anschrift);
            // The annex takes over the plot's total living area until the user types another.
            if (!g->m_bP13cWohnFlaecheManuell && g->m_WohnflaecheGesamt > 0) g->m_P13cWohnFlaeche = g->m_WohnflaecheGesamt;
        }
        _TDX_Betrag(pDX, FH::Wohnflaeche, g->m_P13cWohnFlaeche, GetFormData(), this);
        _TDX_Betrag(pDX, FH::WohnflaecheSelbstGenutzt, g->m_WohnflaecheSelbstGenutzt, GetFormData(), this);
        // The yes/no word: 1 yes, 0 no (a click stores 16 for no until the next save).
        unsigned short selbst = g->m_SelbstGenutzt == 16 ? 0 : g->m_SelbstGenutzt;
        if (laden) {
            SetFormItemCheck(FH::SelbstGenutztJa, g->m_SelbstGenutzt == 1);
            SetFormItemCheck(FH::SelbstGenutztNein, g->m_SelbstGenutzt == 0 || g->m_SelbstGenutzt == 16);
            for (int id : {FH::Hinderung1, FH::Hinderung2, FH::Hinderung3, FH::Hinderung4})
                EnableFormItem(id, g->m_SelbstGenutzt != 1 && !IsReadOnly());
        } else {
            const bool ja = GetFormItemCheck(FH::SelbstGenutztJa) != 0, nein = GetFormItemCheck(FH::SelbstGenutztNein) != 0;
            selbst = ja ? 1 : 0;
            if (ja || nein) pDX->Write([g, selbst] { g->m_SelbstGenutzt = selbst; });
        }
        _TDX_Text(pDX, FH::Hinderung1, g->m_SelbstNutzung, GetFormData(), this);
        _TDX_Text(pDX, FH::Hinderung2, g->m_SelbstNutzung2, GetFormData(), this);
        _TDX_Text(pDX, FH::Hinderung3, g->m_SelbstNutzung3, GetFormData(), this);
        _TDX_Text(pDX, FH::Hinderung4, g->m_SelbstNutzung4, GetFormData(), this);
    }
    ERBSNKErwerber* e = doc->GetErwerber(laden);
    ERBErben* erbe = doc->GetErbe();
    // An heir missing among the plot's acquirers is said once per heir and plot while the window
    // is open, never in a print.
    if (ERBSNKBBW2* g = doc->GetERBSNKBBW2(); laden && erbe && !e && g) {
        const std::string name = steueranlage::PersonName(erbe->m_Name, erbe->m_Vorname);
        const std::string plot = steueranlage::GrundstueckLabel(*g);
        if (doc->Meldungen().Melden(plot + "\n" + name, doc->IsDruck())) {
            const std::string text = steueranlage::ErwerberNichtImGrundstueck("Der Erbe „" + name + "“", plot);
            AfxMessageBox(doc->GetHinweis().empty() ? text : text + "\n\n" + doc->GetHinweis(), MB_OK | MB_ICONINFORMATION);
        }
    }
    if (e) _TDX_Mark(pDX, FH::Beantragt, e->m_P13_1_Beantragt, static_cast<unsigned short>(1), GetFormData(), this);
    if (laden && erbe) {
        // Only the spouse, the partner, a child or a deceased child's descendant may apply.
        const bool darf = e && QuemFamilienheimBerechtigt(erbe->m_VerwandVerhaeltnis);
        EnableFormItem(FH::Beantragt, darf && !IsReadOnly());
        if (!darf) SetFormItemCheck(FH::Beantragt, 0);
    }
    if (!laden && e && erbe && !QuemFamilienheimBerechtigt(erbe->m_VerwandVerhaeltnis)) pDX->Write([e] { e->m_P13_1_Beantragt = 0; });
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
        _TDX_Betrag(pDX, FH::WohnflaecheJetzt, e->m_P13_1_WohnflaecheJetztSelbstGenutzt, GetFormData(), this);
        _TDX_Datum(pDX, FH::SelbstGenutztDatum, e->m_P13_1_SelbstGenutztDatum, GetFormData(), this);
        _TDX_Text(pDX, FH::ErwerberHinderung1, e->m_P13_1_SelbstNutzung, GetFormData(), this);
        _TDX_Text(pDX, FH::ErwerberHinderung2, e->m_P13_1_SelbstNutzung2, GetFormData(), this);
        _TDX_Text(pDX, FH::ErwerberHinderung3, e->m_P13_1_SelbstNutzung3, GetFormData(), this);
        _TDX_Text(pDX, FH::ErwerberHinderung4, e->m_P13_1_SelbstNutzung4, GetFormData(), this);
        _TDX_Text(pDX, FH::ErwerberHinderung5, e->m_P13_1_SelbstNutzung5, GetFormData(), this);
        ExchangeErbanteil(pDX, e, erbanfall);
        _TDX_Text(pDX, FH::SchuldenArt, e->m_P13_1_SchuldenArt, GetFormData(), this);
        _TDX_Betrag(pDX, FH::Schulden, e->m_P13_1_Schulden, GetFormData(), this);
    }
    if (laden) Zeige(pDX, FH::Anteilwert, StrmFmt(doc->GetAnteilwert(), 1, 0));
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
