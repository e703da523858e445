// The let-property annex view: bindings of page 1, the living area typed, the division
// handlers and the steps through the acquirers.
#include "CQuemP13C2009FormView.h"

#include "AnlageKopf.h"
#include "ERBMainApp.h"
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBStErklAlternative.h"
#include "Familienheim.h"
#include "QuemFormIds.h"
#include "dervint/StrmFmt.h"

namespace {
namespace VM = FormIds::ERB_VERMIETET16_1;
constexpr int kVermietetLeiste = 10031;
}  // namespace

CQuemP13C2009FormView::CQuemP13C2009FormView(const char* formFile)
    : CQuemAnlageFormView(formFile ? formFile : "*VERMIETET_1.RRC",
                          {&ERBSNKErwerber::m_P13cErbanteil, &ERBSNKErwerber::m_P13cNachlassteilungErhaltenesVermoegen,
                           &ERBSNKErwerber::m_P13cVermoegensgegenstaendeArt, &ERBSNKErwerber::m_P13cNachlassteilungHingegebenesVermoegen,
                           &ERBSNKErwerber::m_P13cNachlassteilungHingegebenesBeguenstigtesVermoegen,
                           &ERBSNKErwerber::m_P13cNachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen},
                          2, "Anlage Steuerbefreiung") {
    OnCmd(steueranlage::kAuswaehlen, [this] { OnErwerber(); });
}

void CQuemP13C2009FormView::InitFormularInfo() { SetFormularInfo({CQuemP13C2009Document::kSeite1, CQuemP13C2009Document::kSeite2}); }

void CQuemP13C2009FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kVermietetLeiste);
    auto* doc = GetP13Document();
    if (doc && doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
    CQuemFormView::DoDataExchange(pDX);
}

void CQuemP13C2009FormView::ExchangeS1(CDataExchange* pDX, CQuemP13C2009Document* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative())
        anlage::Tausche(pDX, *this, anlage::KopfZeilen<&ERBStErklAlternative::m_Besteuerungszeitpunkt>(), *alt);
    ERBSNKErwerber* e = doc->GetErwerber(laden);
    if (e) {
        const bool erbanfall = doc->GetErbanfall();
        if (laden) {
            SetFormItemCheck(VM::ErbanfallJa, erbanfall);
            SetFormItemCheck(VM::ErbanfallNein, !erbanfall);
            Zeige(pDX, VM::Name, steueranlage::PersonName(e->m_Name, e->m_Vorname));
            Zeige(pDX, VM::LfdNr, std::to_string(doc->m_nErwerber + 1));
            ZeigeHingegeben(doc, doc->GetForm() == VermietetForm::Alt ? "davon begünst." : "davon begünstigt");
        }
        _TDX_Text(pDX, VM::SchuldenArt, e->m_P13cSchuldenArt, GetFormData(), this);
        _TDX_Betrag(pDX, VM::Schulden, e->m_P13cSchulden, GetFormData(), this);
        ExchangeErbanteil(pDX, e, erbanfall);
    }
    if (ERBSNKBBW2* g = doc->GetERBSNKBBW2()) {
        if (laden) {
            std::string anschrift = g->m_Strasse.StrGet();
            if (!g->m_Hausnummer.IsEmpty()) anschrift += std::string(" ") + g->m_Hausnummer.StrGet();
            anschrift += std::string(", ") + g->m_PLZ.StrGet() + " " + g->m_Ort.StrGet();
            Zeige(pDX, VM::Anschrift, anschrift);
            steueranlage::UebernimmWohnflaeche(*g);
        }
        anlage::Tausche(pDX, *this, vermietet::FlaechenZeilen(), *g);
    }
    if (laden) Zeige(pDX, VM::Anteilwert, StrmFmt(doc->GetAnteilwert(), 1, 0));
}

void CQuemP13C2009FormView::EnableFormItemErwerber() {
    auto* doc = GetP13Document();
    ERBSNKErwerber* e = doc ? doc->GetErwerber(false) : nullptr;
    if (!e) return;
    FreigebenTeilung(e, doc->GetErbanfall() && !IsReadOnly());
}

void CQuemP13C2009FormView::OnErwerber() {
    auto* doc = GetP13Document();
    ERBSNKBBW1* head = doc ? doc->GetERBSNKBBW1() : nullptr;
    if (!head) return;
    ESErwerberAuswahlDialog dlg(this, &head->m_objSetERBSNKErwerber, doc->m_nErwerber);
    if (dlg.DoModal() != IDOK) return;
    GeheZu(dlg.GetPosition());
}
