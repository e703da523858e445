// The person data of the donor or the recipient of a gift ("Allgemeine Angaben zur Person"): the
// party's client link with the client's person choice (only clients of the open client database),
// the party's names in the gift record, the person record of the gift alternative (address, birth
// date, tax office, tax and identification number) and, for the recipient, the relationship to the
// donor and the application under § 2 Abs. 3 ErbStG. The client's person data and the choice are
// the acquirer details' (SteuerMandantPersonen); inside the online platform its own client
// selection is offered. The tax number is shown and checked in the picture of the person's tax
// office. OK moves the gift's link to a changed client in one step that is done whole or not at
// all; Cancel puts back everything the dialog changed.
#pragma once
#include <string>
#include <vector>

#include "MandantDialog.h"
#include "PersonAngaben.h"
#include "benvar/JaNein.h"

class MandantenSchenkung;
class PalvornDialogUmgebung;
class SchenkPerson;
class SchenkStErklAlternative;

// The relationship codes the recipient's list offers, in display order: 0, 12 (registered
// partner) under the 2009 law, 1 to 10, 13 (former registered partner) on the 2012 forms under the
// 2009 law, 11. An empty gift date counts as the 2009 law, as everywhere in the gift module.
std::vector<int> PalvornVerwandtschaftsCodes(SchenkStErklAlternative* alt);

// The picture of a tax number when no tax office gives one: up to twelve digits.
inline constexpr const char* kPalvornSteuernummerMaske = "999 999 999 999";
// Whether `nummer` is a tax number in the picture `maske` (a digit for each 9, the other
// characters as they stand): empty, or its digits alone or set into the picture. An office's
// picture wants every digit; the general picture is a frame that a shorter number may leave open.
bool PalvornSteuernummerPasst(const std::string& nummer, const std::string& maske);

class CPalvornPersonAngabenDialog : public CSteuerMandantDialog {
public:
    // The current gift of `umgebung`.
    CPalvornPersonAngabenDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent, bool schenker);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<int> GetGebundeneIds() const override;
    void OnOK() override;
    void OnCancel() override;
    // The client's choice, the tax office's choice, the yes/no pair of the application.
    void OnFormItemClicked(int id) override;

    void OnFinanzamtSelection();
    int DisplayMandant() override;
    int DisplayPerson() override;
    const std::vector<int>& Codes() const { return m_Codes; }
    // The picture the tax number is shown and checked in: its tax office's, else the general one.
    const std::string& GetMaske() const { return m_Maske; }

    static constexpr int kName = 10093, kVorname = 10094, kNationalitaet = 14180, kStrasse = 10096, kPLZPostfach = 10104, kPostfach = 10102,
                         kPLZ = 10097, kOrt = 10100, kTelefon = 20915, kPLZFinanzamt = 10089, kFinanzamt = 10091, kSteuernummer = 10092,
                         kIdNr = 10188, kGeburtstag = 18730, kAntragJa = 10147, kAntragNein = 10148, kVerwandtschaft = 15105,
                         kFinanzamtWahl = 10341;

protected:
    PtBase* MandantenDatenbank() const override;
    void Verknuepfe(unsigned int nummer) override;
    // No client: the address is the user's again.
    void Entknuepft() override;
    // Inside the online platform its own selection offers the clients.
    bool WaehleMandant(unsigned int& nummer) override;

private:
    struct Sicherung {
        std::vector<PtString> texte;
        PtDate geburtstag;
        int personAuswahl = 0, verwandt = 0;
        benvar::JaNein::Paar32 antrag;
    };
    std::vector<PtString*> Texte();
    void EnableAdressDaten();
    // Whether the recipient can apply under § 2 Abs. 3 ErbStG: the law of the gift's date has it.
    bool AntragAngeboten() const;
    // The picture and name of the tax office the person record names; with `plz`, its postcode
    // into the record as well.
    void LiesFinanzamt(bool plz);
    // Whether the typed tax number fits the picture; if not, says so in German.
    bool PruefeSteuernummer();

    PalvornDialogUmgebung& m_Umgebung;
    bool m_bSchenker;
    SchenkStErklAlternative* m_pAlt = nullptr;
    SchenkPerson* m_pPerson = nullptr;  // not owned
    MandantenSchenkung* m_pSchenkung = nullptr;
    long m_nMandant = 0;  // the party's client (0: none)
    long m_nVorher = 0;   // as the gift named it when the dialog opened
    PtString m_Name, m_Vorname;
    PtString m_Konto[6];  // the person choice's bank data: the gift's account is the return's own
    SteuerAngabenFelder m_Felder;
    std::vector<int> m_Codes;
    Sicherung m_Vorher;
    bool m_bNurLesen = false;
    std::string m_Maske = kPalvornSteuernummerMaske;
    std::string m_AmtName;  // the office whose picture m_Maske is (empty: the general picture)
};

void PalvornZeigePersonAngaben(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent, bool schenker);
