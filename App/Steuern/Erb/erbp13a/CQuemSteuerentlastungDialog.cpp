// The allowance dialog of the older-law relief annex over the heir.
#include "CQuemSteuerentlastungDialog.h"

#include "ERBErben.h"

CQuemSteuerentlastungDialog::CQuemSteuerentlastungDialog(ERBErben* heir, CNFormView* view)
    : CSteuerentlastungDialog(FreibetragFelderVon(heir, &ERBErben::m_FreibetragZugerechnet), view) {}
