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

    void SetFocus(int id) { m_nFocus = id; }
    int GetFocusItem() const { return m_nFocus; }

private:
    int m_nFocus = 0;
};
