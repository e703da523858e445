// Qt dialogs over the form model and the desktop UI service.
#include "ambrel_qt/QtDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QVBoxLayout>

#include "ambrel_qt/FormWidget.h"

namespace {
QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }
}  // namespace

CNQtDialog::CNQtDialog(CNDialog& dialog, QWidget* parent) : QDialog(parent), m_Dialog(dialog) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pForm = new CNFormWidget(dialog, this);
    m_pForm->SetClickHandler([this](int id) { m_Dialog.ClickItem(id); });
    layout->addWidget(m_pForm);
    setWindowTitle(Q(dialog.GetWindowText()));
    m_Dialog.SetObserver(this);
}

CNQtDialog::~CNQtDialog() { m_Dialog.SetObserver(nullptr); }

void CNQtDialog::OnDialogEnded(int result) { done(result); }
void CNQtDialog::OnTitleChanged(const std::string& title) { setWindowTitle(Q(title)); }

void CNQtDialog::reject() {
    m_Dialog.OnCommand(IDCANCEL);  // the dialog decides whether it ends
}

int QtUiService::MessageBox(const std::string& text, const std::string& caption, unsigned style) {
    QMessageBox box;
    box.setText(Q(text));
    box.setWindowTitle(Q(caption.empty() ? std::string("Hinweis") : caption));
    switch (style & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    switch (style & 0xF) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return IDOK;
    }
}

int QtUiService::RunModal(CModalTarget& target) {
    auto* dialog = dynamic_cast<CNDialog*>(&target);
    if (!dialog) return IDCANCEL;
    dialog->OnModalStart();
    if (dialog->IsEnded()) {  // the form could not be built
        MessageBox("Das Formular \"" + dialog->GetFormFileName() + "\" konnte nicht geladen werden.\n" +
                       dialog->GetFormError(),
                   "", MB_OK | MB_ICONERROR);
        dialog->OnModalEnd(IDCANCEL);
        return IDCANCEL;
    }
    int result = IDCANCEL;
    {
        CNQtDialog window(*dialog);
        result = window.exec();
    }
    dialog->OnModalEnd(dialog->IsEnded() ? dialog->GetEndCode() : IDCANCEL);
    return dialog->IsEnded() ? dialog->GetEndCode() : result;
}

std::string QtUiService::ChooseFile(const std::string& caption, const std::string& filter, bool save) {
    const QString f = save ? QFileDialog::getSaveFileName(nullptr, Q(caption), QString(), Q(filter))
                           : QFileDialog::getOpenFileName(nullptr, Q(caption), QString(), Q(filter));
    return f.toUtf8().toStdString();
}
