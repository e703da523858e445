// The exemptions and applications of a gift ("Steuerbegünstigungen / Anträge"): the inheritance
// module's applications dialog over the gift alternative, with the exemptions a gift knows, the
// progression reservation for tax-free foreign assets (§ 19 Abs. 2 ErbStG) and the multiple
// acquisition of the same assets (§ 27 ErbStG) in dialogs of their own, and the waivers of the
// reliefs. Each OK writes the alternative in memory and marks the document modified; the return
// form stores it. Cancel writes nothing.
#pragma once
#include "AntragDialog.h"
#include "SchenkStErklAlternative.h"

class PalvornDialogUmgebung;

// The form by the gift's law and form version: "*SNK4E.RRC" before 2009 (and without a gift),
// "*SNK4E12.RRC" on the 2012 forms, else "*SNK4E09.RRC".
const char* PalvornSonstAntraegeFormular(SchenkStErklAlternative* alt);

// Whether the gift's recipient may claim the family home typed on the applications (§ 13 Abs. 1
// Nr. 4a ErbStG: the donor's spouse or registered partner), by the relationship stored.
bool PalvornFamilienwohnheimOffen(const SchenkStErklAlternative& alt);

// The gift's dialogs: read-only while the gift is open for reading only (as the module object's
// environment says).
class CPalvornAntragDialog : public CSteuerAntragDialog<SchenkStErklAlternative> {
public:
    using CSteuerAntragDialog<SchenkStErklAlternative>::CSteuerAntragDialog;
};

// The dialogs of single applications: the multiple acquisition and the progression reservation.
extern const CSteuerAntragArt<SchenkStErklAlternative> kPalvornMehrfacherwerb, kPalvornProgressionsvorbehalt;
using CPalvornMehrfacherwerbDialog = CSteuerAntragEinzeldialog<CPalvornAntragDialog, &kPalvornMehrfacherwerb>;
using CPalvornProgressionsvorbehaltDialog = CSteuerAntragEinzeldialog<CPalvornAntragDialog, &kPalvornProgressionsvorbehalt>;

class CPalvornSonstAntraegeDialog : public CSteuerAntraegeDialog<SchenkStErklAlternative, CPalvornAntragDialog,
                                                                 CPalvornProgressionsvorbehaltDialog, CPalvornMehrfacherwerbDialog> {
public:
    // The current gift alternative of `umgebung`.
    CPalvornSonstAntraegeDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent);
    DECLARE_MESSAGE_MAP()

protected:
    // The family home only for the spouse or registered partner.
    bool MarkeOffen(int id) const override;
};

// Opens the applications of the current gift; the result is not used.
void PalvornZeigeSonstAntraege(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent);
