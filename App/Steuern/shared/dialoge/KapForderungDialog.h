// The sheets of a capital claim and of a loan debt (both ERBSNKKapFord records): the data page,
// the calculation pages of a claim repaid in one sum and in instalments, and the further details
// of the instalments. The calculation page and the further-details dialog serve the acquirer's
// debt sheet too. A sheet edits the record in memory; Cancel reads it back from its object, so
// nothing the pages saved stays.
#pragma once
#include <optional>
#include <string>

#include "ERBSNKKapFord.h"
#include "ERBStErklAlternative.h"
#include "SteuerBlatt.h"

// The fields, repayment kind and further details shared by the data pages of a claim, a loan
// and an acquirer's debt.
class CSteuerKapDatenSeite : public CNPropertyPage {
public:
    CSteuerKapDatenSeite(const char* form, CWnd* parent, ERBSNKKapFord* record) : CNPropertyPage(form, parent), m_pKapFord(record) {}
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeTilgungsart();
    void OnWeitereAngaben();
    void OnChangeZinssatz() {}
    std::vector<int> GetGebundeneIds() const override;
    ERBSNKKapFord* GetKapFord() const { return m_pKapFord; }

protected:
    // Maturity date with repayment in one sum, further details with instalments.
    void SetzeTilgungsart();
    DECLARE_MESSAGE_MAP()
    ERBSNKKapFord* m_pKapFord;
};

class CSteuerKapForderungPage1 : public CSteuerKapDatenSeite {
public:
    CSteuerKapForderungPage1(const char* form, CWnd* parent, ERBSNKKapFord* claim, int& heirIndex, ERBStErklAlternative* alt);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeVertragZugDritter();
    const SteuerErbenListe& Erben() const { return m_Erben; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    int& m_nErbe;
    ERBStErklAlternative* m_pAlt;
    SteuerErbenListe m_Erben;
    bool m_bErsteInit = true;
};

// The calculation page ("*KAPB.RRC" in one sum, "*KAPC.RRC" in instalments): shows what
// ERBSNKKapFord::Calc computed at the taxation date; it saves nothing.
class CSteuerKapForderungPage3 : public CNPropertyPage {
public:
    CSteuerKapForderungPage3(const char* form, CWnd* parent, ERBSNKKapFord* claim, ERBStErklAlternative* alt)
        : CNPropertyPage(form, parent), m_pKapFord(claim), m_pStichtag(alt ? &alt->m_Besteuerungszeitpunkt : nullptr) {}
    // Another owner's claim, valued at `stichtag` (none: not computed).
    CSteuerKapForderungPage3(const char* form, CWnd* parent, ERBSNKKapFord* claim, const PtDate* stichtag)
        : CNPropertyPage(form, parent), m_pKapFord(claim), m_pStichtag(stichtag) {}
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void Berechne();
    ERBSNKKapFord* m_pKapFord;
    const PtDate* m_pStichtag;
};

class CSteuerWeitereAngabenDialog : public CTDialog {
public:
    CSteuerWeitereAngabenDialog(CWnd* parent, ERBSNKKapWAng* terms) : CTDialog("*KAPA.RRC", parent), m_pKapWAng(terms) {}
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeAnnuitaet();
    std::vector<int> GetGebundeneIds() const override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    ERBSNKKapWAng* m_pKapWAng;
};

class CSteuerKapForderungDialog : public CSteuerBlattDialog {
public:
    CSteuerKapForderungDialog(ERBSNKKapFord* claim, ERBStErklAlternative* alt, CWnd* parent)
        : CSteuerBlattDialog(parent), m_pKapFord(claim), m_pAlt(alt) {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    int GetErbe() const { return m_nErbe; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    ERBSNKKapFord* m_pKapFord;
    ERBStErklAlternative* m_pAlt;
    int m_nErbe = -1;
};

// The loan's data page: layer 4 of the claim's form, with the debt's economic connection (list
// 23220) from form version 2 on, and for a loan of the estate (`belastet`) the asset it burdens
// (18910), which ties it to that asset. A loan offers no contract in favour of a third party: the
// computation would add the debt to the heir's acquisition.
class CSteuerDarlehenPage1 : public CSteuerKapDatenSeite {
public:
    // `alt`: the declaration whose law names the connections (none: the newest law).
    CSteuerDarlehenPage1(const char* form, CWnd* parent, ERBSNKKapFord* loan, int version, const ERBStErklAlternative* alt = nullptr,
                         bool belastet = false)
        : CSteuerKapDatenSeite(form, parent, loan), m_nVersion(version), m_bBelastet(belastet && version == 2), m_pAlt(alt) {}
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The estate's assets the loan may name as burdened, as its sheet reads them before the page
    // opens (the rows of the choice after the empty one); `m_bGueterGelesen` false when they
    // could not be read: the stored name then stays as it is, and the choice is not offered.
    std::vector<std::string> m_Gueter;
    bool m_bGueterGelesen = true;

private:
    int m_nVersion;
    bool m_bBelastet;
    const ERBStErklAlternative* m_pAlt;
    // The names behind the rows of the choice (row 0: none) and the row of the stored name: a
    // stored name no asset bears has a row of its own, marked, so that it stays until another is
    // chosen.
    std::vector<std::string> m_Namen;
    int m_nGutAnfang = 0;
};

class CSteuerDarlehenDialog : public CSteuerBlattDialog {
public:
    CSteuerDarlehenDialog(CWnd* parent, ERBSNKKapFord* loan, int version, ERBStErklAlternative* alt)
        : CSteuerBlattDialog(parent), m_pKapFord(loan), m_nVersion(version), m_pAlt(alt) {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    std::string m_Titel = "Darlehen";

protected:
    DECLARE_MESSAGE_MAP()

private:
    ERBSNKKapFord* m_pKapFord;
    int m_nVersion;
    ERBStErklAlternative* m_pAlt;
};

// The entries of the debt's economic connection (list 23220), stored as their index, named by the
// law of the taxation date of `alt` (none: the newest law).
const std::vector<std::string>& SteuerSchuldenzusammenhang(const ERBStErklAlternative* alt);
// Form version of the debt pages: 2 from 2009-01-01 on or with no taxation date, else 1.
int SteuerSchuldenVersion(const ERBStErklAlternative* alt);
// Reads a record and its estate item back from their objects (what Cancel does).
void SteuerVerwerfe(MapBase& record, ERBVermoegensgegenstandQOnDemand& item);

// A sheet of one ERBSNKKapFord record that a module fills with its pages. OK, once the active
// page saved, values the record at the date the sheet was given (none: the record is not valued
// here); Cancel undoes what was typed by reading the record back from its object
// (`mitGegenstand`: its estate item as well).
class CSteuerKapFordBlatt : public CSteuerBlattDialog {
public:
    CSteuerKapFordBlatt(CWnd* parent, ERBSNKKapFord* record, const PtDate* stichtag, bool mitGegenstand = false)
        : CSteuerBlattDialog(parent),
          m_pKapFord(record),
          m_Stichtag(stichtag ? std::optional<PtDate>(*stichtag) : std::nullopt),
          m_bMitGegenstand(mitGegenstand) {}
    void OnOK() override;
    void OnCancel() override;
    const PtDate* Stichtag() const { return m_Stichtag ? &*m_Stichtag : nullptr; }

protected:
    DECLARE_MESSAGE_MAP()

    ERBSNKKapFord* m_pKapFord;

private:
    std::optional<PtDate> m_Stichtag;
    bool m_bMitGegenstand;
};
