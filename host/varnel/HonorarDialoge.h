// The fee billing's windows: the client's billing positions (listed, changed in their cells,
// added, deleted after a question, printed; OK writes the whole list, Abbrechen changes nothing;
// when another user saved the client's positions since they were read, OK asks: reload,
// overwrite, or back to the window; a position the other added is named and kept unless the
// user deletes it) and the fee proposal for the declaration (order day and tenths chosen, the
// fee follows; kept as a billing position or printed). Keyboard: Tab moves between the controls, the cells are
// changed by typing, Enter on OK; Escape and the window's close ask first when something was
// changed and not saved or kept.
#pragma once
#include <QDialog>
#include <string>
#include <vector>

#include "Honorar.h"

class QTableWidget;
class QSpinBox;
class QLabel;
class QCheckBox;
class QLineEdit;
namespace dervint_qt {
class DatumEdit;
}
class QPushButton;

class AbrechnungspositionenDialog : public QDialog {
public:
    AbrechnungspositionenDialog(QWidget* parent, Mandant* mandant, std::vector<dolmar::AbrechnungsWert> liste, const std::string& titel);
    // The list as the cells hold it; false with the message of the first cell that is no date or
    // amount (the cell is then current).
    bool LiesTabelle(std::vector<dolmar::AbrechnungsWert>& out, std::string& fehler);
    void accept() override;
    // Escape and the window's close: with changes not saved the user decides first (Ja saves,
    // Nein drops them, Abbrechen keeps the window); the Abbrechen button drops them unasked.
    void reject() override;

private:
    void Zeige();
    void ZeigeSummen();
    void Neu();
    void Loeschen();
    void Drucken();

    Mandant* m_pMandant;
    std::vector<dolmar::AbrechnungsWert> m_Liste;  // ids and origins of the rows, by row
    std::vector<dolmar::AbrechnungsWert>
        m_Gelesen;  // the positions stored as the window opened (or reloaded): a save checks they still are
    std::string m_Titel;
    QTableWidget* m_pTabelle;
    QLabel* m_pSummen;
    bool m_bGeaendert = false, m_bZeigt = false;
};

class GebuehrenvorschlagDialog : public QDialog {
public:
    // `wert`: the declaration's whole value as the module handed it over (fee basis and text).
    GebuehrenvorschlagDialog(QWidget* parent, Mandant* mandant, int stbvvNummer, const TGegenstandswert& wert, const PtDate& heute);
    const Gebuehrenvorschlag& Vorschlag() const { return m_Vorschlag; }
    // "Schließen", Escape and the window's close: a proposal changed and not kept asks first
    // (Ja keeps it as a billing position, Nein drops it, Abbrechen keeps the window).
    void reject() override;

private:
    void Berechne();
    // The window grows to show every line of the proposal.
    void PasseHoeheAn();
    void Uebernehmen();
    void Drucken();

    Mandant* m_pMandant;
    int m_nNummer;
    TGegenstandswert m_Wert;
    Gebuehrenvorschlag m_Vorschlag;
    dervint_qt::DatumEdit* m_pAuftrag;
    QSpinBox* m_pZehntel;
    QCheckBox* m_pTatsaechlich;
    QLineEdit* m_pAuslagen;
    QLabel* m_pZeilen;
    QPushButton* m_pUebernehmen;
    QPushButton* m_pDrucken;
    bool m_bGeaendert = false;  // order day, tenths or costs changed since the window opened or kept
};
