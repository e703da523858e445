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

// The dialogs of single applications: the multiple acquisition (layer 1 of the shared form: the
// values from which the computation derives the reduction), the progression reservation, and
// the tax borne by another (the whole tax borne, 23161, locks and empties the partial value,
// 23163).
extern const CSteuerAntragArt<ERBErben> kQuemMehrfacherwerb, kQuemProgressionsvorbehalt, kQuemAnwendungP10Abs2;
using CQuemMehrfacherwerbDialog = CSteuerAntragEinzeldialog<CQuemErwerberAntragDialog, &kQuemMehrfacherwerb>;
using CQuemProgressionsvorbehaltDialog = CSteuerAntragEinzeldialog<CQuemErwerberAntragDialog, &kQuemProgressionsvorbehalt>;
using CQuemAnwendungP10Abs2Dialog = CSteuerAntragEinzeldialog<CQuemErwerberAntragDialog, &kQuemAnwendungP10Abs2>;

class CQuemSonstAntraegeDialog
    : public CSteuerAntraegeDialog<ERBErben, CQuemErwerberAntragDialog, CQuemProgressionsvorbehaltDialog, CQuemMehrfacherwerbDialog> {
public:
    // The acquirer of the document, or `erbe` when given.
    CQuemSonstAntraegeDialog(CQuemErwerberDocument* doc, CWnd* parent, ERBErben* erbe = nullptr);

    // The button of the tax borne by another: its dialog on this acquirer.
    void OnBtnAnwendungP10Abs2();

protected:
    // Switched off, it leaves no tax borne by another.
    void BereinigeWeitere(ERBErben& e) override;

    DECLARE_MESSAGE_MAP()
};

// The prepayments alone (the applications dialog holds the same two fields); nothing opens it.
class CQuemVorauszahlungDialog : public CQuemErwerberAntragDialog {
public:
    CQuemVorauszahlungDialog(CQuemErwerberDocument* doc, CWnd* parent);
};
