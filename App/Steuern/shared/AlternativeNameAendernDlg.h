// The small dialog that asks for the name of a declaration alternative: for a new alternative
// (started with an empty name) and for the former standard alternative when another one
// becomes the standard (started with "Standard").
#pragma once
#include "dervint/TDialog.h"
#include "odb/PtString.h"

class AlternativeNameAendernDlg : public CTDialog {
public:
    AlternativeNameAendernDlg(CWnd* parent, PtString& name);
    ~AlternativeNameAendernDlg() override = default;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    PtString m_Name;  // the name typed; read by the caller after IDOK

    DECLARE_MESSAGE_MAP()
};
