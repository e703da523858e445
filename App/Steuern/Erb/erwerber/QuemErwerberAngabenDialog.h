// The acquirer details sheet ("Allgemeine Angaben zur Person"): the client link with its person
// choice above a sheet of three pages (address with relationship, quota and the application
// under § 2 Abs. 3 ErbStG; bank details; tax office). Everything the sheet changes stays in the
// acquirer in memory until OK; Cancel puts back every member the sheet can change, the client
// number included. OK with an edited quota brings the shares and the determinations in line,
// and a new name reaches the legacies that named the acquirer by the old one.
#pragma once
#include <string>
#include <vector>

#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "MandantDialog.h"
#include "PersonAngaben.h"

class CDocument;
class ERBDialogUmgebung;

// The relationship codes the list offers for an alternative, in display order: 0, 12 from
// 2007-01-01, 1 to 10, 13 from program version 3.2.2.0 and 2009-01-01, 11. An empty taxation
// date counts as the 2009 law (its year is not known yet, and the 2009 law is the one in force).
std::vector<int> QuemVerwandtschaftsCodes(ERBStErklAlternative* alt);
// Whether a stored code must become 11 ("sonstiger Erwerber") on opening: 12 and 13 before
// 2007-01-01 (registered partners were no class of their own before; § 15 ErbStG as of 2007).
bool QuemVerwandtschaftUnzulaessig(const PtDate& besteuerung, int code);

class CQuemErwerberAngabenPage1 : public CNPropertyPage {
public:
    // With `mandant` a linked client locks only the fields its data fill for the acquirer's
    // person (m_Mandtyp); without, every address field while linked.
    CQuemErwerberAngabenPage1(const char* form, CWnd* parent, ERBErben* erbe, const unsigned short& mandantFlag, unsigned short& quoteFlag,
                              ERBStErklAlternative* alt, const SteuerMandantPersonen* mandant = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<int> GetGebundeneIds() const override;
    void OnFormItemChanged(int id) override;
    void OnFormItemClicked(int id) override;
    void EnableAdressDaten();
    const std::vector<int>& Codes() const { return m_Codes; }
    // Whether the application under § 2 Abs. 3 ErbStG can be made: a limited liability and a
    // date of death whose law has it.
    bool AntragAngeboten() const;

    static constexpr int kName = 10093, kVorname = 10094, kNationalitaet = 14180, kStrasse = 10096, kPLZ = 10097, kOrt = 10100,
                         kPostfach = 10102, kPLZPostfach = 10104, kTelefon = 20915, kGeburtstag = 18730, kVerwandtschaft = 15105,
                         kZaehler = 21485, kNenner = 21490, kAntragJa = 10147, kAntragNein = 10148;

private:
    ERBErben* m_pErbe;
    const unsigned short& m_wMandant;
    unsigned short& m_wQuote;
    ERBStErklAlternative* m_pAlt;
    const SteuerMandantPersonen* m_pMandant;
    std::vector<int> m_Codes;
};

class CQuemErwerberAngabenDialog : public CSteuerMandantDialog {
public:
    // The acquirer of the acquirer document, or `erbe`; the alternative `alt`, or the document's,
    // or the current one of `umgebung` (the environment a dialog without a module document is handed).
    CQuemErwerberAngabenDialog(CDocument* document, CWnd* parent, ERBErben* erbe = nullptr, ERBStErklAlternative* alt = nullptr,
                               ERBDialogUmgebung* umgebung = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    int CreateItem(CNItemBase& item) override;
    std::vector<int> GetGebundeneIds() const override;
    void OnOK() override;
    void OnCancel() override;

    // The person list filled from the linked client, the stored choice selected; copies nothing.
    int DisplayMandant() override;
    // The chosen person into the acquirer (client texts, bank details, tax number and office).
    int DisplayPerson() override;

    CNPropertySheet& Sheet() { return m_Sheet; }
    CNPropertyPage* Page(int index) const { return m_Sheet.GetPage(index); }
    unsigned short MandantFlag() const { return m_wMandant; }
    unsigned short QuoteFlag() const { return m_wQuote; }
    // The page-1 form for the alternative (by program version and taxation date).
    const char* Seite1Formular() const;

    static constexpr int kBlatt = 20000;

protected:
    PtBase* MandantenDatenbank() const override { return m_pErbe ? m_pErbe->GetDatabase() : nullptr; }
    void Verknuepfe(unsigned int nummer) override;
    // The client mark follows the typed number at once.
    void NummerGetippt(unsigned int nummer) override;

private:
    // The members the sheet can change, as they were when it opened.
    struct Sicherung {
        std::vector<PtString> texte;
        PtDate geburtstag;
        long mandantID = 0;
        int mandtyp = 0, verwandt = 0, zaehler = 0, nenner = 0;
        decltype(ERBErben::m_bBeschraenkt) beschraenkt{};
    };
    std::vector<PtString*> Texte();
    void Sichere();
    void Zuruecksetzen();
    void EnableAdressDaten();
    // OK's steps after the pages were saved: 0, or -1 with the German reason (nothing stored).
    int Uebernehmen(std::string& fehler, std::string& hinweis);

    ERBErben* m_pErbe = nullptr;
    ERBStErklAlternative* m_pAlt = nullptr;
    SteuerAngabenFelder m_Felder;
    CNPropertySheet m_Sheet;
    unsigned short m_wMandant = 0, m_wQuote = 0;
    Sicherung m_Vorher;
};
