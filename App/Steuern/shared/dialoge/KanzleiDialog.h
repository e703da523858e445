// The office's data (Kanzleiangaben): name, address, contact and tax adviser number of the office
// that makes the declarations. One office per installation: the data stand in the settings
// (app.ini, section [Kanzlei]), where the firm's stamp of the forms and the headers of the
// printouts read them. Both modules open the dialog for the client and for the project alike.
#pragma once
#include <string>

#include "dervint/Bindung.h"
#include "odb/PtString.h"

struct Kanzleiangaben {
    std::string m_Name, m_Name2, m_Strasse, m_PLZ, m_Ort, m_Telefon, m_EMail, m_Ansprechpartner, m_Beraternummer;
};

namespace kanzlei {
// Reads the office's data from the settings. False (and the reason in `fehler`) when the
// settings file exists but cannot be read: then nothing must be written over it.
bool Lese(Kanzleiangaben& k, std::string* fehler);
// The first entry that cannot be stored, in German; empty when all can.
std::string Pruefe(const Kanzleiangaben& k);
// Writes the office's data into the settings (the other settings stay as they are in the file
// now). False with the reason when the file cannot be read or written; then nothing changed.
bool Schreibe(const Kanzleiangaben& k, std::string* fehler);
}  // namespace kanzlei

class CTKanzleiDialog : public CTTabellenDialog<CTKanzleiDialog> {
public:
    // `modus` 1: opened for the client, 0: for the project (the same data, another caption).
    explicit CTKanzleiDialog(int modus, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    PtString m_Name, m_Name2, m_Strasse, m_PLZ, m_Ort, m_Telefon, m_EMail, m_Ansprechpartner, m_Beraternummer;

protected:
    CTKanzleiDialog* Ziel() override { return this; }

private:
    int m_nModus;
    Kanzleiangaben m_Geladen;  // as read from the settings when the dialog opened
    DECLARE_MESSAGE_MAP()
};
