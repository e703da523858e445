// The send dialog window (see SendeDialog.h).
#include "SendeDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Carries a JK_SendDialog into a window and the user's entries back out of it. The constructor
// makes one checkable row per entry of m_Tabelle, in the same order, so that accept() can match
// row i to entry i. accept() collects everything in a scratch model, and m_Modell, a reference to
// the caller's object that must outlive the window, changes only after Pruefe() has returned an
// empty string. Cancelling goes straight to QDialog::reject, which leaves the caller's model as it
// was.
SendeDialogFenster::SendeDialogFenster(JK_SendDialog& modell, QWidget* parent) : QDialog(parent), m_Modell(modell) {
    setWindowTitle("Berechnung per E-Mail senden");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pAdresse = new QLineEdit(QString::fromStdString(modell.m_Adresse), this);
    m_pAdresse->setObjectName("Adresse");
    auto* adresseLabel = new QLabel("&E-Mail-Adresse:", this);
    adresseLabel->setBuddy(m_pAdresse);
    form->addRow(adresseLabel, m_pAdresse);
    layout->addLayout(form);
    auto* listeLabel = new QLabel("&Adressen des Mandanten:", this);
    m_pAdressen = new QListWidget(this);
    m_pAdressen->setObjectName("Adressen");
    listeLabel->setBuddy(m_pAdressen);
    for (const JK_EMailAdresse& a : modell.m_Tabelle) {
        // An entry labelled "Büro" reads "Büro: " and then its address; one without a label shows
        // the address alone, with no stray colon.
        const std::string text = a.m_Bezeichnung.empty() ? a.m_Adresse : a.m_Bezeichnung + ": " + a.m_Adresse;
        // Naming the list as parent appends the row and hands the item to the list, which deletes
        // it.
        auto* zeile = new QListWidgetItem(QString::fromStdString(text), m_pAdressen);
        zeile->setFlags(zeile->flags() | Qt::ItemIsUserCheckable);
        zeile->setCheckState(a.m_bMarkiert ? Qt::Checked : Qt::Unchecked);
    }
    if (modell.m_Tabelle.empty()) m_pAdressen->setEnabled(false);
    layout->addWidget(listeLabel);
    layout->addWidget(m_pAdressen);
    m_pSeparat = new QCheckBox("Eine E-Mail &je Adresse", this);
    m_pSeparat->setObjectName("Separat");
    m_pSeparat->setChecked(modell.m_bSeparatEMailPerAdress);
    m_pMerken = new QCheckBox("Eingegebene Adresse beim &Mandanten speichern", this);
    m_pMerken->setObjectName("Merken");
    m_pMerken->setChecked(modell.m_bAdresseMerken);
    layout->addWidget(m_pSeparat);
    layout->addWidget(m_pMerken);
    m_pFehler = new QLabel(this);
    m_pFehler->setObjectName("Fehler");
    m_pFehler->setWordWrap(true);
    m_pFehler->hide();
    layout->addWidget(m_pFehler);
    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* senden = knoepfe->addButton("&Senden", QDialogButtonBox::AcceptRole);
    senden->setDefault(true);
    knoepfe->addButton("Abbrechen", QDialogButtonBox::RejectRole);
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &SendeDialogFenster::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_pAdresse->setFocus();
}

void SendeDialogFenster::accept() {
    // The model gets what is shown; it keeps it only when the addresses can be used.
    JK_SendDialog pruefung(m_Modell.m_Tabelle);
    pruefung.m_Adresse = m_pAdresse->text().toStdString();
    pruefung.m_bSeparatEMailPerAdress = m_pSeparat->isChecked();
    pruefung.m_bAdresseMerken = m_pMerken->isChecked();
    // The rows were made from this table, so both counts agree; the second bound keeps the index
    // inside the vector in any case.
    for (int i = 0; i < m_pAdressen->count() && i < static_cast<int>(pruefung.m_Tabelle.size()); ++i)
        pruefung.m_Tabelle[static_cast<std::size_t>(i)].m_bMarkiert = m_pAdressen->item(i)->checkState() == Qt::Checked;
    if (const std::string grund = pruefung.Pruefe(); !grund.empty()) {
        m_pFehler->setText(QString::fromStdString(grund));
        m_pFehler->show();
        m_pAdresse->setFocus();
        return;
    }
    // From here on nothing can be refused, so the caller never sees a half-taken entry.
    m_Modell.m_Adresse = pruefung.m_Adresse;
    m_Modell.m_bSeparatEMailPerAdress = pruefung.m_bSeparatEMailPerAdress;
    m_Modell.m_bAdresseMerken = pruefung.m_bAdresseMerken;
    m_Modell.m_Tabelle = pruefung.m_Tabelle;
    QDialog::accept();
}
