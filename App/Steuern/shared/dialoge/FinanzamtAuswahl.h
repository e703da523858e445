// The choice of a tax office from the master data, for the forms whose typed tax office was not
// found exactly once: every office of the master database with its number and name, narrowed by
// what the user types, one row taken with Enter or the button; "Neu ..." adds the office typed
// when it is not there yet.
#pragma once
#include <string>
#include <vector>

#include "ambrel/NDialog.h"
#include "odb/PtBase.h"

class Finanzamt;

// The master data's tax-office selection shows this choice dialog from now on. The module object
// sets it when it is made and gives it back when it goes: the selection lives on in the platform
// layer, the dialog's code goes with the last module unloaded.
void SetzeSteuerFinanzamtFenster();
// The last module object gone takes the choice dialog back (a selection someone else set since
// stays).
void GibSteuerFinanzamtFensterFrei();

class CSteuerFinanzamtAuswahlDlg : public CNDialog {
public:
    // `vorgabe` narrows the list at first (the text the user typed into the form); when it
    // matches no office the whole list shows.
    CSteuerFinanzamtAuswahlDlg(PtBase* stamm, const std::string& vorgabe, CWnd* parent = nullptr);
    ~CSteuerFinanzamtAuswahlDlg() override;

    BOOL OnInitDialog() override;
    void OnFormItemChanged(int id) override;
    void OnOK() override;
    // "Neu ...": the office typed is added to the master data and taken.
    void OnNeu();
    std::vector<int> GetGebundeneIds() const override;

    // After OK: the office chosen, held for the caller, who releases it; null otherwise.
    Finanzamt* TakeFinanzamt();
    // The rows shown, "number  name", in number order.
    std::vector<std::string> GetZeilen() const;

private:
    struct Zeile {
        PtOid oid;
        std::string nummer, name, suchtext;
    };
    bool Lade();
    void Filtere(const std::string& text);

    PtBase* m_pStamm;
    std::string m_Vorgabe;
    std::vector<Zeile> m_Alle;
    std::vector<size_t> m_Gezeigt;  // indexes into m_Alle, in list order
    bool m_bLesefehler = false;
    Finanzamt* m_pGewaehlt = nullptr;

    DECLARE_MESSAGE_MAP()
};
