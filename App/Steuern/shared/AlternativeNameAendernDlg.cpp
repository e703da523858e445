// Name dialog of the declaration alternatives.
#include "AlternativeNameAendernDlg.h"

namespace {
constexpr int kIdLabel = 10093;
constexpr int kIdName = 10150;
}  // namespace

BEGIN_MESSAGE_MAP(AlternativeNameAendernDlg, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

AlternativeNameAendernDlg::AlternativeNameAendernDlg(CWnd* parent, PtString& name) : CTDialog("*ERBNALT.RRC", parent), m_Name(name) {}

// On load, the name as it stands picks the wording: an existing one gets the title for setting the
// standard alternative, an empty one gets "Neuer Name" and the prompt. The text exchange below the
// branch runs in both directions.
void AlternativeNameAendernDlg::DoDataExchange(CDataExchange* pDX) {
    if (!pDX->m_bSaveAndValidate) {
        if (!m_Name.IsEmpty()) {
            SetWindowText("Standardalternative setzen");
        } else {
            SetWindowText("Neuer Name");
            SetFormItemText(kIdLabel, "Geben Sie einen Namen ein:");
        }
    }
    _TDX_Text(pDX, kIdName, m_Name, GetFormData(), this);
}

void AlternativeNameAendernDlg::OnOK() {
    // Must run before EndDialog: it brings the typed text into m_Name.
    UpdateData(TRUE);
    EndDialog(IDOK);
}

// Ends with 0, not IDCANCEL, so callers should test for IDOK.
void AlternativeNameAendernDlg::OnCancel() { EndDialog(0); }
