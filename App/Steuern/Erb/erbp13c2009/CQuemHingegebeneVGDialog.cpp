// The dialog of the assets given away in the division of the estate.
#include "CQuemHingegebeneVGDialog.h"

#include "ambrel/NFormView.h"

namespace {
// Edits three amounts directly in the caller's struct: DoDataExchange ties each item id to one
// field, for loading and saving alike. Before the dialog fills its own items, OnInitDialog makes
// the views of the caller's document save theirs, so what was typed there is stored first.
constexpr int kGesamt = 23304, kHingegebenBeguenstigt = 23299, kHingegebenSchulden = 23298;
}

BEGIN_MESSAGE_MAP(CQuemHingegebeneVGDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CQuemHingegebeneVGDialog::CQuemHingegebeneVGDialog(CNFormView* view, HingegebeneVG* values)
    : CTDialog("*BEGVERMNACHLASSTEIL.RRC", view), m_pView(view), m_pWerte(values) {
    if (view) SetDocument(view->GetDocument());
}

int CQuemHingegebeneVGDialog::UpdateDocViews(int save) {
    // Without a view or document nothing is saved, and the result is 0 as well.
    CNDocument* doc = m_pView ? m_pView->GetDocument() : nullptr;
    if (!doc) return 0;
    for (CNFormView* v : doc->GetViews()) v->UpdateData(save);
    return 0;
}

BOOL CQuemHingegebeneVGDialog::OnInitDialog() {
    UpdateDocViews(1);
    const BOOL r = CTDialog::OnInitDialog();
    SetWindowText("Hingegebene Vermögensgegenstände");
    return r;
}

void CQuemHingegebeneVGDialog::DoDataExchange(CDataExchange* pDX) {
    // Without a struct to fill, no item is exchanged.
    if (!pDX || !m_pWerte) return;
    _TDX_Betrag(pDX, kGesamt, m_pWerte->m_Gesamt, GetFormData(), this);
    _TDX_Betrag(pDX, kHingegebenBeguenstigt, m_pWerte->m_Beguenstigt, GetFormData(), this);
    _TDX_Betrag(pDX, kHingegebenSchulden, m_pWerte->m_Schulden, GetFormData(), this);
}
