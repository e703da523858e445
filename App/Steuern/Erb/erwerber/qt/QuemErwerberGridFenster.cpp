// The list dialogs of the acquirer annex show their grid in the dialog window: the form widgets
// learn the grid's widget once, before the first list dialog opens, and forget it when the module
// is unloaded: the form widgets' list outlives the module, and an entry left there would jump
// into unloaded code.
#include "QuemErwerberAuswahlDialog.h"
#include "ambrel_qt/FormWidget.h"
#include "gristel_qt/GXGridView.h"

void QuemMeldeGridFensterAn() {
    // Made on the first call, after the list it enters (so it goes first at the process's end),
    // and ended when the module is unloaded.
    static const struct Anmeldung {
        int m_nNummer = CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);
        ~Anmeldung() { CNFormWidget::RemoveItemWindowFactory(m_nNummer); }
    } anmeldung;
}
