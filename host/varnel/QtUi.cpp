// Message boxes and file choosers as Qt dialogs.
#include "QtUi.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

int QtUi::MessageBox(const std::string& text, const std::string& caption, unsigned style) {
    m_Shown.push_back(text);
    unsigned buttons = style & 0xF;
    if (m_bStumm) return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDNO : IDOK;

    QMessageBox box(m_pParent);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    switch (style & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    switch (buttons) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    // German button texts whatever the system's translations.
    if (auto* b = box.button(QMessageBox::Ok)) b->setText("OK");
    if (auto* b = box.button(QMessageBox::Cancel)) b->setText("Abbrechen");
    if (auto* b = box.button(QMessageBox::Yes)) b->setText("&Ja");
    if (auto* b = box.button(QMessageBox::No)) b->setText("&Nein");
    switch (box.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return IDOK;
    }
}

int QtUi::RunModal(CModalTarget& dialog) {
    dialog.OnModalStart();
    dialog.OnModalEnd(IDCANCEL);
    return IDCANCEL;
}

std::string QtUi::ChooseFile(const std::string& caption, const std::string& filter, bool save) {
    if (m_bStumm) return {};
    QString f = save ? QFileDialog::getSaveFileName(m_pParent, QString::fromStdString(caption), {}, QString::fromStdString(filter))
                     : QFileDialog::getOpenFileName(m_pParent, QString::fromStdString(caption), {}, QString::fromStdString(filter));
    return f.toStdString();
}
