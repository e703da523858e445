// The exemptions and applications of a gift ("Steuerbegünstigungen / Anträge"): the inheritance
// module's applications dialog over the gift alternative, with the exemptions a gift knows, the
// progression reservation for tax-free foreign assets (§ 19 Abs. 2 ErbStG) and the multiple
// acquisition of the same assets (§ 27 ErbStG) in dialogs of their own, and the waivers of the
// reliefs. Each OK writes the alternative in memory and marks the document modified; the return
// form stores it. Cancel writes nothing.
#pragma once
#include "AntragDialog.h"
#include "SchenkStErklAlternative.h"

// The form by the gift's law and form version: "*SNK4E.RRC" before 2009 (and without a gift),
// "*SNK4E12.RRC" on the 2012 forms, else "*SNK4E09.RRC".
const char* PalvornSonstAntraegeFormular(SchenkStErklAlternative* alt);

// The gift's dialogs: read-only while the gift is open for reading only.
class CPalvornAntragDialog : public CSteuerAntragDialog<SchenkStErklAlternative> {
public:
    using CSteuerAntragDialog<SchenkStErklAlternative>::CSteuerAntragDialog;

protected:
    bool NurLesen() const override;
};

class CPalvornSonstAntraegeDialog : public CPalvornAntragDialog {
public:
    CPalvornSonstAntraegeDialog(CDocument* document, CWnd* parent);
    void OnBtnProgressionsvorbehalt();
    void OnBtnMehrfacherwerb();

protected:
    // A switched-off application leaves nothing the computation would read: no foreign value, no
    // date of the earlier acquisition.
    void Bereinige(SchenkStErklAlternative& alt) override;
    DECLARE_MESSAGE_MAP()
};

class CPalvornMehrfacherwerbDialog : public CPalvornAntragDialog {
public:
    CPalvornMehrfacherwerbDialog(SchenkStErklAlternative* alt, CWnd* parent, CNDocument* document = nullptr);
};

class CPalvornProgressionsvorbehaltDialog : public CPalvornAntragDialog {
public:
    CPalvornProgressionsvorbehaltDialog(SchenkStErklAlternative* alt, CWnd* parent, CNDocument* document = nullptr);
};

// Opens the applications of the current gift; the result is not used.
void PalvornZeigeSonstAntraege(CDocument* document, CWnd* parent);
