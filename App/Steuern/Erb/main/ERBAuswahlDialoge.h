// The module's four small choice dialogs on the current declaration alternative and the
// project year: tax liability, master-data link, form version of a new declaration and the
// irreversible change of the legal status to the law from 1.7.2016.
#pragma once
#include "dervint/TDialog.h"

class ERBStErklAlternative;

class CQuemAuswahlSteuerpflichtDlg : public CTDialog {
public:
    explicit CQuemAuswahlSteuerpflichtDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The three choices of m_nSteuerpflicht (values 1, 2, 4) as marks.
    bool m_bPflicht1 = false, m_bPflicht2 = false, m_bPflicht4 = false;
    DECLARE_MESSAGE_MAP()
};

class CQuemXelorAnbindungDialog : public CTDialog {
public:
    explicit CQuemXelorAnbindungDialog(CWnd* parent = nullptr);
    void Init();
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    bool m_bHatProjektVj = false;  // the project year is taken from the module object
    int m_nAuswahl = 1;            // 1: keep in step with the client master data
    int m_bEditierbar = 1;         // 0 when the settings lock the link

private:
    DECLARE_MESSAGE_MAP()
};

class CQuemAuswahlVersionDlg : public CTDialog {
public:
    explicit CQuemAuswahlVersionDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    bool m_bOhne = false, m_b2009 = false, m_b2016 = false, m_b7_2016 = true;
    DECLARE_MESSAGE_MAP()
};

class CQuemRechtsstandDlg : public CTDialog {
public:
    explicit CQuemRechtsstandDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    virtual void OnVersion_7_2016();

private:
    bool m_bOhne = false, m_b2009 = false, m_b2016 = true, m_b7_2016 = false;
    DECLARE_MESSAGE_MAP()
};

// Deletes the 2009-law business-asset records of the alternative, stopping at the first
// failure (traced); 0 when all are gone.
int LoescheBetriebsvermoegen2009(ERBStErklAlternative* alternative);
