// The desktop program's UI service: message boxes and file choosers as Qt dialogs over the main
// window; the modules' form dialogs shown as Qt windows rendered from their form model (the form
// layer's CNQtDialog), modal over the main window.
#pragma once
#include <QWidget>
#include <functional>

#include "Fensterorte.h"
#include "mfc/UiService.h"

class QDialog;
class JK_SendDialog;

class QtUi : public UiService {
public:
    explicit QtUi(QWidget* parent = nullptr) : m_pParent(parent) {}
    void SetParent(QWidget* parent) { m_pParent = parent; }

    // Enter (and offscreen, nobody) gives the answer of UiService::Vorgabeantwort: never the one
    // the caller names as deleting, discarding or overwriting.
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override;
    int RunModal(CModalTarget& dialog) override;
    int Auswahl(const std::string& text, const std::string& caption, const std::vector<std::string>& knoepfe) override;
    std::string ChooseFile(const std::string& caption, const std::string& filter, bool save) override;
    std::string ChooseSaveFile(const std::string& caption, const std::string& filter, const std::string& vorschlag) override;
    // In the status line of the main window.
    void Statusmeldung(const std::string& text) override;

    // Every text shown, for the status line and for tests.
    std::vector<std::string> m_Shown;
    // Every note of the status line.
    std::vector<std::string> m_Status;
    // Offscreen runs (tests): messages are noted, not shown, and answered with the default;
    // form dialogs run without a window and end as if cancelled, unless m_BeiDialog is set.
    bool m_bStumm = false;
    // Called with each form dialog's window once it is shown (tests act in it and close it).
    std::function<void(QDialog&)> m_BeiDialog;

private:
    int ZeigeSendeDialog(JK_SendDialog& modell);
    QWidget* m_pParent;
    Fensterorte m_Orte;  // where each kind of form dialog was last
};
