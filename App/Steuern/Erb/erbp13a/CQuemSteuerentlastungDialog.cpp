// The allowance dialog of the older-law relief annex.
#include "CQuemSteuerentlastungDialog.h"

#include "ERBErben.h"
#include "ambrel/NFormView.h"
#include "dolmar/Dolmar.h"
#include "xelortool/FAmtAuswahl.h"

namespace {
constexpr int kP13Freibetrag = 15125, kVerteilungJa = 15130, kVerteilungNein = 15135;
constexpr int kFinanzamt = 10091, kSteuernummer = 10092, kZugerechnet = 18540, kFinanzamtWahl = 10341;
}  // namespace

BEGIN_MESSAGE_MAP(CQuemSteuerentlastungDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(kP13Freibetrag, OnP13Freibetrag)
ON_COMMAND(kVerteilungJa, OnVerteilungJa)
ON_COMMAND(kVerteilungNein, OnVerteilungNein)
ON_COMMAND(kFinanzamtWahl, OnFinanzamtSelection)
END_MESSAGE_MAP()

CQuemSteuerentlastungDialog::CQuemSteuerentlastungDialog(ERBErben* heir, CNFormView* view)
    : CTDialog("*4c.RRC", view), m_pErbe(heir), m_pView(view) {
    if (view) SetDocument(view->GetDocument());
    if (heir) {
        m_bP13Freibetrag = heir->m_bP13Freibetrag;
        m_bFreibetrag = heir->m_bFreibetrag;
        m_FinanzamtName = heir->m_FreibetragFinanzamt;
        m_FinanzamtID = heir->m_FreibetragFinanzamtID;
        m_Steuernummer = heir->m_FreibetragSteuernummer;
        m_Zugerechnet = heir->m_FreibetragZugerechnet;
    }
}

int CQuemSteuerentlastungDialog::UpdateDocViews(int save) {
    CNDocument* doc = m_pView ? m_pView->GetDocument() : nullptr;
    if (!doc) return 0;
    for (CNFormView* v : doc->GetViews()) v->UpdateData(save);
    return 0;
}

BOOL CQuemSteuerentlastungDialog::OnInitDialog() {
    UpdateDocViews(1);
    const BOOL r = CTDialog::OnInitDialog();
    SetWindowText("Steuerentlastung nach §13a ErbStG");
    if (m_pErbe) {
        EnableFormItem(kSteuernummer, m_bP13Freibetrag != 0);
        EnableFormItem(kFinanzamtWahl, m_bP13Freibetrag != 0);
        EnableFormItem(kZugerechnet, m_bFreibetrag != 0);
    }
    return r;
}

void CQuemSteuerentlastungDialog::DoDataExchange(CDataExchange* pDX) {
    if (!pDX || !m_pErbe) return;
    _TDX_Mark(pDX, kP13Freibetrag, m_bP13Freibetrag, static_cast<unsigned short>(1), GetFormData(), this);
    _TDX_Mark(pDX, kVerteilungJa, m_bFreibetrag, static_cast<unsigned short>(1), GetFormData(), this);
    if (!pDX->m_bSaveAndValidate) SetFormItemCheck(kVerteilungNein, m_bFreibetrag == 0);
    if (!pDX->m_bSaveAndValidate) SetFormItemText(kFinanzamt, m_FinanzamtName.Str());
    _TDX_Text(pDX, kSteuernummer, m_Steuernummer, GetFormData(), this);
    _TDX_Betrag(pDX, kZugerechnet, m_Zugerechnet, GetFormData(), this);
}

void CQuemSteuerentlastungDialog::OnP13Freibetrag() {
    const bool an = GetFormItemCheck(kP13Freibetrag) != 0;
    if (!an) {
        SetFormItemText(kFinanzamt, "");
        SetFormItemText(kSteuernummer, "");
        m_SteuerNrFormat.clear();
        m_FinanzamtName = "";
        m_FinanzamtID = "";
    }
    EnableFormItem(kSteuernummer, an);
    EnableFormItem(kFinanzamtWahl, an);
}

void CQuemSteuerentlastungDialog::OnVerteilungJa() {
    if (GetFormItemCheck(kVerteilungJa)) SetFormItemCheck(kVerteilungNein, 0);
    OnVerteilungFB();
}

void CQuemSteuerentlastungDialog::OnVerteilungNein() {
    if (GetFormItemCheck(kVerteilungNein)) SetFormItemCheck(kVerteilungJa, 0);
    OnVerteilungFB();
}

void CQuemSteuerentlastungDialog::OnVerteilungFB() {
    const bool ja = GetFormItemCheck(kVerteilungJa) != 0;
    // Only the screen is emptied here; the heir keeps his attributed allowance until OK.
    if (!ja) SetFormItemText(kZugerechnet, "");
    EnableFormItem(kZugerechnet, ja);
}

void CQuemSteuerentlastungDialog::OnOK() {
    if (!UpdateData(TRUE)) return;  // an invalid entry: the dialog stays open
    if (m_pErbe) {
        m_pErbe->m_bP13Freibetrag = m_bP13Freibetrag;
        m_pErbe->m_bFreibetrag = m_bFreibetrag;
        m_pErbe->m_FreibetragSteuernummer = m_bP13Freibetrag ? m_Steuernummer : PtString();
        m_pErbe->m_FreibetragZugerechnet = m_bFreibetrag ? m_Zugerechnet : 0;
        // Without the allowance no office is named; with it the office chosen (or kept).
        m_pErbe->m_FreibetragFinanzamtID = m_bP13Freibetrag ? m_FinanzamtID : PtString();
        m_pErbe->m_FreibetragFinanzamt = m_bP13Freibetrag ? m_FinanzamtName : PtString();
    }
    EndDialog(IDOK);
    UpdateDocViews(0);
}

void CQuemSteuerentlastungDialog::OnFinanzamtSelection() {
    Finanzamt* fa = nullptr;
    if (StarteFAmtAuswahl(this, GetDolmarTools()->GetStammbase(), fa) != kFAmtGewaehlt || !fa) return;
    PtString name1, name2;
    fa->getNamen(name1, name2);
    m_FinanzamtName = name1;
    m_FinanzamtID = fa->getFinanzamtsNummer();
    m_SteuerNrFormat = fa->GetSteuerNrFormat().IsEmpty() ? "999 999 999 999" : fa->GetSteuerNrFormat().Str();
    fa->Release(-1, -1);
    SetFormItemMask(kSteuernummer, m_SteuerNrFormat);
    SetFormItemText(kFinanzamt, m_FinanzamtName.Str());
}
