// The general details of the deceased and the estate: name, tax office and tax number of the
// project year, address and dates of the declaration alternative, and the other details of the
// main return record. Everything, the tax office found or chosen included, is taken over only
// with OK; a changed date of death then values anew everything valued at that date.
#pragma once
#include <string>
#include <vector>

#include "dervint/TDialog.h"
#include "odb/PtDate.h"

class CQuemSt1Document;
class ERBStErklAlternative;
class Finanzamt;

// The valuations at the taxation date `datum`, made anew: the acquirers' pension allowances,
// claims and loans, recurring benefits and other liabilities, plots, and the 2009 business
// valuations (capitalised earnings with the base rate of the date, net asset value) with the
// domestic business total. `version2012`: the declaration uses the 2012 forms or later. 0, or
// the code of the first record that could not be read (`fehler` says which; what was read
// before is valued already, nothing is stored).
int QuemBewerteZumStichtag(ERBStErklAlternative* alt, const PtDate& datum, bool version2012, std::string& fehler);

class CQuemAllgAngabenDialog : public CTDialog {
public:
    // `steuerNrFormat`: the calling form's tax-number mask, which follows a newly chosen office.
    CQuemAllgAngabenDialog(CQuemSt1Document* doc, CWnd* parent, std::string& steuerNrFormat);
    ~CQuemAllgAngabenDialog() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnFormItemLeft(int id) override;
    std::vector<int> GetGebundeneIds() const override;

    void OnClickFinanzamt();
    void OnLedig();
    void OnVerheiratet();
    void OnGeschieden();
    void OnVerwitwet();
    // The typed tax office looked up by number, short name or name; the selection when none
    // is found.
    void OnValidateFANr();
    // The notice for a date of death the module's law does not cover (the dialog stays usable).
    void OnValidateTodestag();

    // The office found or chosen, taken over with OK (null: the project year's stays).
    Finanzamt* GetNeuesFinanzamt() const { return m_pNeuesAmt; }
    // Whether OK valued anew (the date of death was changed).
    bool HatNeuBewertet() const { return m_bNeuBewertet; }

private:
    void Familienstand(bool verheiratet, bool geschieden, bool verwitwet);
    void Leere(int id, bool aktiv);
    void UebernimmAmt(Finanzamt* amt);  // holds it until OK or the end

    CQuemSt1Document* m_pDoc;
    std::string& m_SteuerNrFormat;
    std::string m_Maske;
    Finanzamt* m_pNeuesAmt = nullptr;  // held
    std::string m_NeuerAmtsname;
    bool m_bNeuBewertet = false;

    DECLARE_MESSAGE_MAP()
};
