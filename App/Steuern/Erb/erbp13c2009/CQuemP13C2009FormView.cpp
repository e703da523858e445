// The let-property annex view: the heir's division of the estate and the steps through the
// acquirers.
#include "CQuemP13C2009FormView.h"

#include "ERBMainApp.h"
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKBBW1.h"
#include "QuemFormIds.h"

namespace {
namespace VM = FormIds::ERB_VERMIETET16_1;
}  // namespace

// Ties the shared annex view to one set of the acquirer's fields: the member pointers passed here
// decide which fields the base reads and writes for the division of the estate. TauscheErwerber
// moves the data between page and acquirer, EnableFormItemErwerber then opens or locks the items,
// and OnErwerber turns a choice in the selection dialog into a step through GeheZu.
CQuemP13C2009FormView::CQuemP13C2009FormView(const char* formFile)
    : Vermietet2009Ansicht(
          formFile ? formFile : "*VERMIETET_1.RRC",
          quemanlage::Teilungsfelder{&ERBSNKErwerber::m_P13cErbanteil, &ERBSNKErwerber::m_P13cNachlassteilungErhaltenesVermoegen,
                                     &ERBSNKErwerber::m_P13cVermoegensgegenstaendeArt,
                                     &ERBSNKErwerber::m_P13cNachlassteilungHingegebenesVermoegen,
                                     &ERBSNKErwerber::m_P13cNachlassteilungHingegebenesBeguenstigtesVermoegen,
                                     &ERBSNKErwerber::m_P13cNachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen},
          2u, "Anlage Steuerbefreiung") {
    OnCmd(steueranlage::kAuswaehlen, [this] { OnErwerber(); });
}

void CQuemP13C2009FormView::TauscheErwerber(CDataExchange* pDX, CQuemP13C2009Document& doc, ERBSNKErwerber& e) {
    const bool erbanfall = doc.GetErbanfall();
    // These items follow from the document and are only shown, never read back. Positions count
    // from 0, so m_nErwerber 0 appears as 1.
    if (!pDX->m_bSaveAndValidate) {
        SetFormItemCheck(VM::ErbanfallJa, erbanfall);
        SetFormItemCheck(VM::ErbanfallNein, !erbanfall);
        Zeige(pDX, VM::LfdNr, std::to_string(doc.m_nErwerber + 1));
        ZeigeHingegeben(&doc, doc.GetForm() == VermietetForm::Alt ? "davon begünst." : "davon begünstigt");
    }
    ExchangeErbanteil(pDX, &e, erbanfall);
}

void CQuemP13C2009FormView::EnableFormItemErwerber() {
    auto* doc = GetP13Document();
    ERBSNKErwerber* e = doc ? doc->GetErwerber(false) : nullptr;
    if (!e) return;
    // The lookup above works out the inheritance state anew, so it has to come before this
    // question.
    FreigebenTeilung(e, doc->GetErbanfall() && !IsReadOnly());
}

void CQuemP13C2009FormView::OnErwerber() {
    auto* doc = GetP13Document();
    ERBSNKBBW1* head = doc ? doc->GetERBSNKBBW1() : nullptr;
    if (!head) return;
    ESErwerberAuswahlDialog dlg(this, &head->m_objSetERBSNKErwerber, doc->m_nErwerber);
    if (dlg.DoModal() != IDOK) return;
    // GeheZu saves the page before it leaves the current acquirer.
    GeheZu(dlg.GetPosition());
}
