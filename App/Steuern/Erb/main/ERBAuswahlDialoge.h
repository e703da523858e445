// The module's four small choice dialogs on the current declaration alternative and the
// project year: tax liability, master-data link, form version of a new declaration and the
// irreversible change of the legal status to the law from 1.7.2016. Each states its exchange
// as a binding table (ERBAuswahlDialoge.cpp); the classes hold only their commands. Each works in
// the environment the module object hands it (its alternative, project year and settings).
#pragma once
#include "SatzTabellenDialog.h"
#include "dervint/Bindung.h"

class ERBDialogUmgebung;
class ERBStErklAlternative;

// Acquisition kind and tax liability of the declaration: marks on the alternative's members.
class CQuemAuswahlSteuerpflichtDlg : public CTSatzTabellenDialog<ERBStErklAlternative> {
public:
    explicit CQuemAuswahlSteuerpflichtDlg(ERBDialogUmgebung& umgebung, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    ERBStErklAlternative* Ziel() override;

private:
    ERBDialogUmgebung& m_Umgebung;
    DECLARE_MESSAGE_MAP()
};

class CQuemXelorAnbindungDialog : public CTTabellenDialog<CQuemXelorAnbindungDialog> {
public:
    explicit CQuemXelorAnbindungDialog(ERBDialogUmgebung& umgebung, CWnd* parent = nullptr);
    void Init();
    BOOL OnInitDialog() override;
    void OnOK() override;

    bool m_bHatProjektVj = false;      // the project year is taken from the module object
    CTDialogWert<int> m_nAuswahl = 1;  // 1: keep in step with the client master data
    int m_bEditierbar = 1;             // 0 when the settings lock the link

protected:
    CQuemXelorAnbindungDialog* Ziel() override { return this; }

private:
    ERBDialogUmgebung& m_Umgebung;
    DECLARE_MESSAGE_MAP()
};

// The laws a declaration can be made under; the choice of the form-version dialogs.
enum class ERBRechtsstand : int { Ohne = 0, Ab2009 = 1, Ab2016 = 2, Ab7_2016 = 3 };

class CQuemAuswahlVersionDlg : public CTTabellenDialog<CQuemAuswahlVersionDlg> {
public:
    explicit CQuemAuswahlVersionDlg(ERBDialogUmgebung& umgebung, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnExchanged(BOOL saved) override;
    void OnOK() override;

    CTDialogWert<int> m_nRechtsstand = static_cast<int>(ERBRechtsstand::Ab7_2016);

protected:
    CQuemAuswahlVersionDlg* Ziel() override;

private:
    ERBDialogUmgebung& m_Umgebung;
    DECLARE_MESSAGE_MAP()
};

class CQuemRechtsstandDlg : public CTTabellenDialog<CQuemRechtsstandDlg> {
public:
    explicit CQuemRechtsstandDlg(ERBDialogUmgebung& umgebung, CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    virtual void OnVersion_7_2016();

    CTDialogWert<int> m_nRechtsstand = static_cast<int>(ERBRechtsstand::Ab2016);

protected:
    CQuemRechtsstandDlg* Ziel() override;

private:
    ERBDialogUmgebung& m_Umgebung;
    DECLARE_MESSAGE_MAP()
};

// Deletes the 2009-law business-asset records of the alternative (the current one of `umgebung`),
// stopping at the first failure (traced); 0 when all are gone.
int LoescheBetriebsvermoegen2009(ERBDialogUmgebung& umgebung, ERBStErklAlternative* alternative);
