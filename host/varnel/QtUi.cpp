// Message boxes, file choosers and form dialogs as Qt dialogs.
#include "QtUi.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "SendeDialog.h"
#include "ambrel_qt/QtDialogs.h"

int QtUi::MessageBox(const std::string& text, const std::string& caption, unsigned style) {
    m_Shown.push_back(text);
    unsigned buttons = style & 0xF;
    if (m_bStumm) return Vorgabeantwort(style);

    QMessageBox box(m_pParent);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    switch (style & 0xF0) {
        case MB_ICONERROR:
            box.setIcon(QMessageBox::Critical);
            break;
        case MB_ICONQUESTION:
            box.setIcon(QMessageBox::Question);
            break;
        case MB_ICONWARNING:
            box.setIcon(QMessageBox::Warning);
            break;
        case MB_ICONINFORMATION:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    switch (buttons) {
        case MB_OKCANCEL:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MB_YESNO:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MB_YESNOCANCEL:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            break;
    }
    // German button texts whatever the system's translations.
    if (auto* b = box.button(QMessageBox::Ok)) b->setText("OK");
    if (auto* b = box.button(QMessageBox::Cancel)) b->setText("Abbrechen");
    if (auto* b = box.button(QMessageBox::Yes)) b->setText("&Ja");
    if (auto* b = box.button(QMessageBox::No)) b->setText("&Nein");
    // Enter gives the answer that loses nothing, by the one rule for every question (the caller
    // says which answer deletes, discards or overwrites); so does Escape where there is no
    // "Abbrechen" to give.
    QMessageBox::StandardButton vorgabe = QMessageBox::Ok;
    switch (Vorgabeantwort(style)) {
        case IDYES:
            vorgabe = QMessageBox::Yes;
            break;
        case IDNO:
            vorgabe = QMessageBox::No;
            break;
        case IDCANCEL:
            vorgabe = QMessageBox::Cancel;
            break;
        default:
            break;
    }
    box.setDefaultButton(vorgabe);
    if (!box.button(QMessageBox::Cancel)) box.setEscapeButton(box.button(vorgabe));
    switch (box.exec()) {
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        case QMessageBox::Cancel:
            return IDCANCEL;
        default:
            return IDOK;
    }
}

int QtUi::Auswahl(const std::string& text, const std::string& caption, const std::vector<std::string>& knoepfe) {
    m_Shown.push_back(text);
    const int letzter = static_cast<int>(knoepfe.size()) - 1;
    if (m_bStumm || knoepfe.empty()) return letzter;
    QMessageBox box(m_pParent);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    box.setIcon(QMessageBox::Question);
    std::vector<QPushButton*> liste;
    for (const std::string& k : knoepfe) liste.push_back(box.addButton(QString::fromStdString(k), QMessageBox::ActionRole));
    box.setDefaultButton(liste.back());
    box.setEscapeButton(liste.back());
    box.exec();
    for (int i = 0; i <= letzter; ++i)
        if (box.clickedButton() == liste[i]) return i;
    return letzter;
}

// The e-mail send dialog of a job run: a window of the host's own.
int QtUi::ZeigeSendeDialog(JK_SendDialog& modell) {
    if (m_bStumm && !m_BeiDialog) return IDCANCEL;
    SendeDialogFenster fenster(modell, m_pParent);
    if (m_BeiDialog) {
        auto bei = m_BeiDialog;
        QTimer::singleShot(0, &fenster, [bei, &fenster] { bei(fenster); });
    }
    return fenster.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

int QtUi::RunModal(CModalTarget& target) {
    if (auto* senden = dynamic_cast<JK_SendDialog*>(&target)) return ZeigeSendeDialog(*senden);
    auto* dialog = dynamic_cast<CNDialog*>(&target);
    if (!dialog || (m_bStumm && !m_BeiDialog)) {
        target.OnModalStart();
        target.OnModalEnd(IDCANCEL);
        return IDCANCEL;
    }
    dialog->OnModalStart();
    if (dialog->IsEnded()) {
        // Nothing to show. A dialog that ended itself at its start (settings it cannot read) has
        // said why; only a form that could not be built is named here.
        if (!dialog->IsFormLoaded() || !dialog->GetFormError().empty())
            MessageBox("Das Formular \"" + dialog->GetFormFileName() + "\" konnte nicht geladen werden.\n" + dialog->GetFormError(),
                       "Varnel", MB_OK | MB_ICONERROR);
        dialog->OnModalEnd(IDCANCEL);
        return dialog->GetEndCode();
    }
    int result = IDCANCEL;
    {
        CNQtDialog window(*dialog, m_pParent);
        // A form dialog opens where the last one of its kind was left.
        const QString art = Fensterorte::Art(window, QString::fromStdString(dialog->GetFormFileName()) + ' ' + window.windowTitle());
        m_Orte.Setze(window, art, false);
        m_Orte.Verfolge(window, art);
        if (m_BeiDialog) {
            auto bei = m_BeiDialog;  // the hook may replace itself while it runs
            QTimer::singleShot(0, &window, [bei, &window] { bei(window); });
        }
        result = window.exec();
    }
    // A window closed without one of the dialog's commands counts as cancelled.
    dialog->OnModalEnd(IDCANCEL);
    return dialog->IsEnded() ? dialog->GetEndCode() : result;
}

std::string QtUi::ChooseSaveFile(const std::string& caption, const std::string& filter, const std::string& vorschlag) {
    if (m_bStumm) return {};
    QFileDialog dlg(m_pParent, QString::fromStdString(caption), {}, QString::fromStdString(filter));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.selectFile(QString::fromStdString(vorschlag));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return MitEndung(dlg.selectedFiles().front().toStdString(), filter, dlg.selectedNameFilter().toStdString());
}

std::string QtUi::ChooseFile(const std::string& caption, const std::string& filter, bool save) {
    if (m_bStumm) return {};
    QString f = save ? QFileDialog::getSaveFileName(m_pParent, QString::fromStdString(caption), {}, QString::fromStdString(filter))
                     : QFileDialog::getOpenFileName(m_pParent, QString::fromStdString(caption), {}, QString::fromStdString(filter));
    return f.toStdString();
}

void QtUi::Statusmeldung(const std::string& text) {
    m_Status.push_back(text);
    // The main window this service belongs to; before it is named, the program's main window.
    auto* fenster = qobject_cast<QMainWindow*>(m_pParent);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!fenster) fenster = qobject_cast<QMainWindow*>(w);
    if (fenster) fenster->statusBar()->showMessage(QString::fromStdString(text), 15000);
}
