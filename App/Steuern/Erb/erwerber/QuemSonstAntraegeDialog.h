// An acquirer's tax exemptions and applications ("Steuerbegünstigungen / Anträge"): eleven
// marks with their amounts and texts, prepayment and note, and the three applications with
// dialogs of their own: the multiple acquisition (§ 27 ErbStG), the progression reservation for
// tax-free foreign assets (§ 19 Abs. 2 ErbStG) and the tax borne by another (§ 10 Abs. 2
// ErbStG). Each dialog writes the acquirer in memory on OK and marks the acquirer document
// modified; the document stores it. What a sub-dialog confirmed stays when the applications
// dialog is then cancelled.
#pragma once
#include "AntragDialog.h"
#include "ERBErben.h"

class CQuemErwerberDocument;
class ERBStErklAlternative;

// The form of the applications: "*4E09.RRC" under the 2009 law (a taxation date from 2009-01-01
// on, or none entered), else "*4E.RRC".
const char* QuemSonstAntraegeFormular(const ERBStErklAlternative* alt);

// The acquirer's dialogs: read-only while another user holds the project.
class CQuemErwerberAntragDialog : public CSteuerAntragDialog<ERBErben> {
public:
    using CSteuerAntragDialog<ERBErben>::CSteuerAntragDialog;

protected:
    bool NurLesen() const override;
};

class CQuemSonstAntraegeDialog : public CQuemErwerberAntragDialog {
public:
    // The acquirer of the document, or `erbe` when given.
    CQuemSonstAntraegeDialog(CQuemErwerberDocument* doc, CWnd* parent, ERBErben* erbe = nullptr);

    // The buttons of the three applications: their dialogs on this acquirer.
    void OnBtnProgressionsvorbehalt();
    void OnBtnMehrfacherwerb();
    void OnBtnAnwendungP10Abs2();

protected:
    // A switched-off application leaves nothing the computation would read: no foreign value
    // (description and state stay), no date of the earlier acquisition (its amounts stay), no
    // tax borne by another.
    void Bereinige(ERBErben& e) override;

    DECLARE_MESSAGE_MAP()
};

class CQuemMehrfacherwerbDialog : public CQuemErwerberAntragDialog {
public:
    CQuemMehrfacherwerbDialog(ERBErben* erbe, CWnd* parent, CNDocument* doc = nullptr);
    BOOL OnInitDialog() override;
};

class CQuemProgressionsvorbehaltDialog : public CQuemErwerberAntragDialog {
public:
    CQuemProgressionsvorbehaltDialog(ERBErben* erbe, CWnd* parent, CNDocument* doc = nullptr);
};

// The whole tax borne by another (23161) locks and empties the partial value (23163).
class CQuemAnwendungP10Abs2Dialog : public CQuemErwerberAntragDialog {
public:
    CQuemAnwendungP10Abs2Dialog(ERBErben* erbe, CWnd* parent, CNDocument* doc = nullptr);
};

// The prepayments alone (the applications dialog holds the same two fields); nothing opens it.
class CQuemVorauszahlungDialog : public CQuemErwerberAntragDialog {
public:
    CQuemVorauszahlungDialog(CQuemErwerberDocument* doc, CWnd* parent);
};
