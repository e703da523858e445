// The send dialog of the calculation job's e-mail as a window: the address typed, the client's
// stored addresses to mark, one mail per address, the typed address kept for the client. "Senden"
// checks the addresses and stays open with the reason while they cannot be used.
#pragma once
#include <QDialog>

#include "xelortool/JKEMail.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

class SendeDialogFenster : public QDialog {
public:
    SendeDialogFenster(JK_SendDialog& modell, QWidget* parent);
    void accept() override;

private:
    JK_SendDialog& m_Modell;
    QLineEdit* m_pAdresse;
    QListWidget* m_pAdressen;
    QCheckBox* m_pSeparat;
    QCheckBox* m_pMerken;
    QLabel* m_pFehler;
};
