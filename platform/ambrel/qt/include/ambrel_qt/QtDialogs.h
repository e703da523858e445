// The form dialogs of the modules shown as Qt dialog windows over their form model; the
// desktop program's UI service (host/varnel/QtUi) runs them.
#pragma once
#include <QDialog>

#include "ambrel/NDialog.h"
#include "mfc/UiService.h"

class CNFormWidget;
class QApplication;
class QCoreApplication;

// The program's look for German text: the font DejaVu Sans (every German character at every
// size; the set-up installs it) without hinting, and list and tree rows with room above the
// capitals. With the default full hinting the rows were exactly one line high and the dots of
// a capital umlaut fell outside the row ("Ü" read as "U").
void CNRichteOberflaecheEin(QApplication& app);
// Loads Qt's own German texts (standard buttons, context menus, file dialogs, --help) when the
// set-up installed them; false when they are missing.
bool CNLadeQtUebersetzung(QCoreApplication& app);

// A Qt dialog window showing a form dialog; it closes when the form dialog ends.
class CNQtDialog : public QDialog, public CDialog::Observer {
public:
    CNQtDialog(CNDialog& dialog, QWidget* parent = nullptr);
    ~CNQtDialog() override;
    CNFormWidget* FormWidget() const { return m_pForm; }

    void OnDialogEnded(int result) override;
    void OnTitleChanged(const std::string& title) override;
    void reject() override;  // Escape and the window's close box: the dialog's Cancel command

private:
    CNDialog& m_Dialog;
    CNFormWidget* m_pForm;
};
