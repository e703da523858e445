// The master data the office keeps in the client database: its tax offices (number, name lines,
// address), listed, added, changed and deleted (Stammdaten › Finanzämter...). Keyboard: Tab
// moves between the controls, Enter on a row changes it, Entf deletes it after a question,
// Escape closes.
#pragma once
#include <QDialog>
#include <vector>

#include "dolmar/Finanzaemter.h"

class QLineEdit;
class QTableWidget;

// One tax office typed in: OK stores it at once (a refused entry or a failed write is said and
// the window stays open with what was typed). When another user changed the office since it was
// read, the user chooses: reload it (the fields show the stored office), overwrite, or go back;
// one deleted meanwhile is added again only when the user says so.
class FinanzamtBearbeitenDialog : public QDialog {
public:
    FinanzamtBearbeitenDialog(QWidget* parent, PtBase* db, const dolmar::FinanzamtAngaben& angaben);
    // After OK: the office as stored (with its id).
    const dolmar::FinanzamtAngaben& Angaben() const { return m_Angaben; }
    void accept() override;

private:
    void Zeige(const dolmar::FinanzamtAngaben& a);

    PtBase* m_pDb;
    dolmar::FinanzamtAngaben m_Angaben;  // as read (then as stored)
    QLineEdit *m_pNummer, *m_pName, *m_pName2, *m_pStrasse, *m_pPLZ, *m_pOrt;
};

class FinanzaemterDialog : public QDialog {
public:
    FinanzaemterDialog(QWidget* parent, PtBase* db);
    // The offices shown, by number ("2166  Finanzamt Kusel-Landstuhl").
    std::vector<std::string> GetZeilen() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Reads the offices again; false (said in the window) when they cannot be read.
    bool Lade(PtOid auswahl = 0);
    void Neu();
    void Aendern();
    void Loeschen();

    PtBase* m_pDb;
    std::vector<dolmar::FinanzamtAngaben> m_Liste;
    QTableWidget* m_pTabelle;
};
