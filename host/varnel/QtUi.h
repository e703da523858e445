// The desktop program's UI service: message boxes and file choosers as Qt dialogs over the main
// window. Modal form dialogs are shown by the dialog layer's Qt side when it is present.
#pragma once
#include <QWidget>

#include "mfc/UiService.h"

class QtUi : public UiService {
public:
    explicit QtUi(QWidget* parent = nullptr) : m_pParent(parent) {}
    void SetParent(QWidget* parent) { m_pParent = parent; }

    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override;
    int RunModal(CModalTarget& dialog) override;
    std::string ChooseFile(const std::string& caption, const std::string& filter, bool save) override;

    // Every text shown, for the status line and for tests.
    std::vector<std::string> m_Shown;
    // Offscreen runs (tests): messages are noted, not shown, and answered with the default.
    bool m_bStumm = false;

private:
    QWidget* m_pParent;
};
