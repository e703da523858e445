// The buttons of the acquirer form and the dialogs they open: each source file of the acquirer
// annex's dialogs has a table of its openers, one per button, and the module object sets them all
// when it is made. A button without a hook gives the module's one "not available" answer. The form writes its fields into the
// records before the hook runs and shows them again afterwards.
#pragma once
#include <functional>
#include <span>
#include <vector>

#include "ERBErben.h"

class CQuemErwerberFormView;
class CQuemErwerberDocument;

// What a button hands its dialog: the form, its document, the acquirer shown and the page the
// button is on (on page 2 the debts, estate costs and legacies are those of other acquisitions).
struct ErwerberKnopfAufruf {
    CQuemErwerberFormView& m_View;
    CQuemErwerberDocument& m_Doc;
    ERBErben& m_Erwerber;
    int m_nSeite = 1;

    ERBSNKKapFordSet& Schulden() const { return m_nSeite == 2 ? m_Erwerber.m_objSetERBSchuldenSonst : m_Erwerber.m_objSetERBSchulden; }
    ERBSNKAktieSet& Erbfallkosten() const {
        return m_nSeite == 2 ? m_Erwerber.m_objSetERBErbfallkostenSonst : m_Erwerber.m_objSetERBErbfallkosten;
    }
    ERBSNKWkBezuegeSet& Vermaechtnisse() const {
        return m_nSeite == 2 ? m_Erwerber.m_objSetERBErwerberWkBezuegeSonst : m_Erwerber.m_objSetERBErwerberWkBezuege;
    }
};

// A dialog's opener: its end code (IDOK when the user confirmed; what follows an OK, such as the
// new tax-number mask after the details sheet or the lump sum after the estate costs, is the
// form's).
using ErwerberKnopfHook = std::function<int(const ErwerberKnopfAufruf&)>;

namespace QuemErwerberKnoepfe {
// The buttons that open a dialog of the annex (form ids of the acquirer form).
enum Knopf : unsigned {
    AllgemeineAngaben = 11095,  // the acquirer details sheet
    VersorgungsFB = 11081,      // the pension allowance list
    NachlassVerbind = 11071,    // the debts list
    Erbfallkosten = 11073,      // the estate costs list
    Vermaechtnisse = 11074,     // the legacies to be borne
    Anrechnung = 23130,         // the foreign tax list
    Schenkung = 11005,          // the earlier gifts of this acquirer
    Progressionsvorbehalt = 23134,
    SonstigeErwerbe = 10257,  // the acquisitions (shares) dialog
    Nacherbschaft = 11075,    // the reversionary inheritance dialog
    SonstigeAntraege = 11091,
};
// Every button above, in the order of the form.
const std::vector<unsigned>& Alle();

// Sets (or, with an empty hook, removes) the opener of `knopf`.
void Setze(unsigned knopf, ErwerberKnopfHook hook);
// The opener of `knopf`; null while its dialog is not built.
const ErwerberKnopfHook* Finde(unsigned knopf);

// A row of a source file's table: the button and its opener.
struct Eintrag {
    unsigned knopf;
    int (*oeffne)(const ErwerberKnopfAufruf&);
};
// The tables: the lists (QuemErwerberKnopfDialoge.cpp), the acquisitions and details
// (QuemErwerbeKnoepfe.cpp), the applications (QuemSonstAntraegeDialog.cpp).
std::span<const Eintrag> ListenKnoepfe();
std::span<const Eintrag> ErwerbeKnoepfe();
std::span<const Eintrag> AntragKnoepfe();
// Sets the opener of every row of the tables above.
void SetzeAlle();
}  // namespace QuemErwerberKnoepfe
