// The dialog base of the modules: a form-file dialog whose OK runs the saving exchange and
// ends with IDOK, and whose Cancel ends with IDCANCEL without writing anything.
#pragma once
#include <string>

#include "ambrel/NDialog.h"
#include "dervint/TDX.h"

class CTDialog : public CNDialog {
public:
    CTDialog(const std::string& formFile, CWnd* parent) : CNDialog(formFile, parent) {}
    CTDialog() : CNDialog(std::string(), nullptr) {}

    // Moves the cursor to the item (the form model's focus, which the window follows).
    void SetFocus(int id) { SetFocusItem(id); }
};
