// The list dialogs of the acquirer annex show their grid in the dialog window: the form widgets
// learn the grid's widget once, before the first list dialog opens.
#include <mutex>

#include "QuemErwerberAuswahlDialog.h"
#include "ambrel_qt/FormWidget.h"
#include "gristel_qt/GXGridView.h"

void QuemMeldeGridFensterAn() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget); });
}
