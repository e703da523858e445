// Loading the chosen form and checking it against the bound fields.
#include "FormWahlDialog.h"

bool CSteuerFormWahlDialog::CreateDialogItems() {
    if (!LoadForm(m_Formular)) return false;
    for (int id : GetGebundeneIds())
        if (!FindItem(id)) {
            SetFormError(m_Formular + ": das Formular hat kein Feld mit der Id " + std::to_string(id));
            return false;
        }
    return true;
}
