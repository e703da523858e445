// A dialog whose form the case chooses (by the law of the date, by the form version) when it is
// made, not its class: it loads the chosen form and, when a field it binds is not on that form,
// counts as not loaded with a message naming form and field, so that no input goes to a field
// that is not there.
#pragma once
#include <string>

#include "dervint/TDialog.h"

class CSteuerFormWahlDialog : public CTDialog {
public:
    CSteuerFormWahlDialog(const std::string& formular, CWnd* parent) : CTDialog(formular, parent), m_Formular(formular) {}
    const std::string& GetFormular() const { return m_Formular; }

protected:
    bool CreateDialogItems() override;

    std::string m_Formular;
};
