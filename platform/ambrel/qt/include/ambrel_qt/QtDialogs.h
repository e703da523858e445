// The desktop program's UI service: message boxes, file choosers and the form dialogs of the
// modules shown as Qt dialogs over their form model.
#pragma once
#include <QDialog>

#include "ambrel/NDialog.h"
#include "mfc/UiService.h"

class CNFormWidget;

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

class QtUiService : public UiService {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override;
    int RunModal(CModalTarget& dialog) override;
    std::string ChooseFile(const std::string& caption, const std::string& filter, bool save) override;
};
