// The allowance dialog of the older-law relief annex over the heir.
#include "CQuemSteuerentlastungDialog.h"

#include "ERBErben.h"

namespace {
FreibetragFelder Felder(ERBErben* e) {
    if (!e) return {};
    return {&e->m_bP13Freibetrag,         &e->m_bFreibetrag,          &e->m_FreibetragFinanzamt, &e->m_FreibetragFinanzamtID,
            &e->m_FreibetragSteuernummer, &e->m_FreibetragZugerechnet};
}
}  // namespace

CQuemSteuerentlastungDialog::CQuemSteuerentlastungDialog(ERBErben* heir, CNFormView* view) : CSteuerentlastungDialog(Felder(heir), view) {}
