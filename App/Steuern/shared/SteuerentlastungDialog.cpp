// The allowance dialog of the older-law relief annexes.
#include "SteuerentlastungDialog.h"

#include <tuple>

#include "ambrel/NFormView.h"
#include "dolmar/Dolmar.h"
#include "xelortool/FAmtAuswahl.h"

// Edits a copy of the owner's allowance fields and writes it back on OK. LiesFelder fills the
// copy, DoDataExchange moves it to and from the controls, and the click handlers keep dependent
// controls in step with the boxes. Opening first collects the values from the document's views,
// and OK has them show the stored result. Without an owner the fields are neither read nor
// written.
BEGIN_MESSAGE_MAP(CSteuerentlastungDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(kP13Freibetrag, OnP13Freibetrag)
ON_COMMAND(kVerteilungJa, OnVerteilungJa)
ON_COMMAND(kVerteilungNein, OnVerteilungNein)
ON_COMMAND(kFinanzamtWahl, OnFinanzamtSelection)
END_MESSAGE_MAP()

CSteuerentlastungDialog::CSteuerentlastungDialog(const FreibetragFelder& felder, CNFormView* view)
    : CTDialog("*4c.RRC", view), m_Felder(felder), m_pView(view) {
    if (view) SetDocument(view->GetDocument());
    LiesFelder();
}

// A mark of 0 does not tell "nein" from a question still open; DoDataExchange and OnOK ask the
// Beantwortet functions for that.
void CSteuerentlastungDialog::LiesFelder() {
    if (!m_Felder.Vorhanden()) return;
    m_MarkeP13Freibetrag = m_Felder.p13FreibetragJa() ? 1 : 0;
    m_MarkeFreibetrag = m_Felder.freibetragJa() ? 1 : 0;
    m_FinanzamtName = *m_Felder.m_pFinanzamt;
    m_FinanzamtID = *m_Felder.m_pFinanzamtID;
    m_Steuernummer = *m_Felder.m_pSteuernummer;
    m_Zugerechnet = *m_Felder.m_pAnteil;
}

// 1 takes the controls of each view into its data, 0 shows the data in the controls. Without a
// view or document there is nothing to do.
int CSteuerentlastungDialog::UpdateDocViews(int save) {
    CNDocument* doc = m_pView ? m_pView->GetDocument() : nullptr;
    if (!doc) return 0;
    for (CNFormView* v : doc->GetViews()) v->UpdateData(save);
    return 0;
}

BOOL CSteuerentlastungDialog::OnInitDialog() {
    // The open views hand their current values to the owner first.
    UpdateDocViews(1);
    // The constructor's copy may be out of date once the views have handed over their values;
    // without this second read OK could write the older values back.
    LiesFelder();
    VorAnzeige();
    const BOOL r = CTDialog::OnInitDialog();
    SetWindowText("Steuerentlastung nach §13a ErbStG");
    if (m_Felder.Vorhanden()) {
        // The same dependencies the handlers apply on later clicks: number and office button
        // follow the first mark, the share follows the second.
        EnableFormItem(kSteuernummer, m_MarkeP13Freibetrag != 0);
        EnableFormItem(kFinanzamtWahl, m_MarkeP13Freibetrag != 0);
        EnableFormItem(kZugerechnet, m_MarkeFreibetrag != 0);
    }
    return r;
}

void CSteuerentlastungDialog::DoDataExchange(CDataExchange* pDX) {
    if (!pDX || !m_Felder.Vorhanden()) return;
    _TDX_Mark(pDX, kP13Freibetrag, m_MarkeP13Freibetrag, static_cast<unsigned short>(1), GetFormData(), this);
    _TDX_Mark(pDX, kVerteilungJa, m_MarkeFreibetrag, static_cast<unsigned short>(1), GetFormData(), this);
    // "nein" shows an answer given, never a question left open.
    if (!pDX->m_bSaveAndValidate) SetFormItemCheck(kVerteilungNein, m_MarkeFreibetrag == 0 && m_Felder.freibetragBeantwortet());
    if (!pDX->m_bSaveAndValidate) SetFormItemText(kFinanzamt, m_FinanzamtName.Str());
    _TDX_Text(pDX, kSteuernummer, m_Steuernummer, GetFormData(), this);
    _TDX_Betrag(pDX, kZugerechnet, m_Zugerechnet, GetFormData(), this);
}

void CSteuerentlastungDialog::OnP13Freibetrag() {
    const bool an = GetFormItemCheck(kP13Freibetrag) != 0;
    if (!an) {
        SetFormItemText(kFinanzamt, "");
        SetFormItemText(kSteuernummer, "");
        m_SteuerNrFormat.clear();
        // DoDataExchange never reads the office back from its control, so its name and ID are
        // cleared here in the copy. The tax number is read back, so emptying its control is
        // enough.
        m_FinanzamtName = "";
        m_FinanzamtID = "";
    }
    EnableFormItem(kSteuernummer, an);
    EnableFormItem(kFinanzamtWahl, an);
}

// Unticking a box leaves the other alone, so both can be clear.
void CSteuerentlastungDialog::OnVerteilungJa() {
    if (GetFormItemCheck(kVerteilungJa)) SetFormItemCheck(kVerteilungNein, 0);
    OnVerteilungFB();
}

void CSteuerentlastungDialog::OnVerteilungNein() {
    if (GetFormItemCheck(kVerteilungNein)) SetFormItemCheck(kVerteilungJa, 0);
    OnVerteilungFB();
}

void CSteuerentlastungDialog::OnVerteilungFB() {
    const bool ja = GetFormItemCheck(kVerteilungJa) != 0;
    if (!ja) {
        SetFormItemText(kZugerechnet, "");
        // Without the flag a share of 500 stays in the copy until the next exchange. OnOK stores 0
        // in either case while the mark is clear.
        if (m_bAnteilSofortNull) m_Zugerechnet = 0;
    }
    EnableFormItem(kZugerechnet, ja);
}

void CSteuerentlastungDialog::OnOK() {
    if (!UpdateData(TRUE)) return;  // an invalid entry: the dialog stays open
    if (m_Felder.Vorhanden()) {
        // The dialog stores 1 ticked; cleared, "nein" as the record reads it: 0 in a record of the
        // versions that wrote it so, 16 in one made since. A question still open whose box is
        // left clear (and whose "nein" box, where it has one, too) stays open.
        const bool verteilungNein = GetFormItemCheck(kVerteilungNein) != 0;
        // Both rows are built before the first answer is written. An open distribution question
        // with "nein" ticked gives mark 0 and offenLassen false, so "nein" is stored; with both
        // boxes clear it is skipped.
        for (auto [feld, marke, offenLassen] :
             {std::tuple{m_Felder.m_pP13Freibetrag, m_MarkeP13Freibetrag, !m_Felder.p13FreibetragBeantwortet()},
              std::tuple{m_Felder.m_pFreibetrag, m_MarkeFreibetrag, !m_Felder.freibetragBeantwortet() && !verteilungNein}}) {
            if (marke)
                feld->SetzeJa();
            else if (offenLassen)
                continue;
            else if (m_Felder.m_bNullIstNein)
                feld->SetzeNullNein();
            else
                feld->SetzeNein();
        }
        *m_Felder.m_pSteuernummer = m_MarkeP13Freibetrag ? m_Steuernummer : PtString();
        *m_Felder.m_pAnteil = m_MarkeFreibetrag ? m_Zugerechnet : 0;
        // Without the allowance no office is named; with it the office chosen (or kept).
        *m_Felder.m_pFinanzamtID = m_MarkeP13Freibetrag ? m_FinanzamtID : PtString();
        *m_Felder.m_pFinanzamt = m_MarkeP13Freibetrag ? m_FinanzamtName : PtString();
    }
    EndDialog(IDOK);
    // The views must reload after the write, or their old contents would go back over the stored
    // values at the next UpdateDocViews(1).
    UpdateDocViews(0);
}

void CSteuerentlastungDialog::OnFinanzamtSelection() {
    Finanzamt* fa = nullptr;
    // A cancelled choice leaves the office, number and mask as they were.
    if (StarteFAmtAuswahl(this, GetDolmarTools()->GetStammbase(), fa) != kFAmtGewaehlt || !fa) return;
    PtString name1, name2;
    fa->getNamen(name1, name2);
    m_FinanzamtName = name1;
    m_FinanzamtID = fa->getFinanzamtsNummer();
    m_SteuerNrFormat = fa->GetSteuerNrFormat().IsEmpty() ? "999 999 999 999" : fa->GetSteuerNrFormat().Str();
    // The reference is given up only after name, number and format have been read from the office.
    fa->Release(-1, -1);
    SetFormItemMask(kSteuernummer, m_SteuerNrFormat);
    SetFormItemText(kFinanzamt, m_FinanzamtName.Str());
}
