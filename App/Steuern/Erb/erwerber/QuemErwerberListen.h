// The acquirer's own lists: pension entitlements (the special pension allowance, § 17 ErbStG)
// and the debts the acquirer bears separately, on page 1 and page 2 of the acquirer form. They
// are rows of the one selection-list and sheet design of the estate's lists (New, Edit, Delete,
// double click, every change stored and followed at once; a new record reaches the set only
// with OK); their records have no estate item: the acquirer's computation reads them directly.
#pragma once
#include <vector>

#include "ERBErben.h"
#include "ERBVersFb.h"
#include "KapForderungDialog.h"
#include "QuemAuswahllisten.h"
#include "SteuerBlatt.h"

class CQuemErwerberDocument;

// --- pension entitlements ---

// The persons of an entitlement while its sheet is open: stored ones fetched, new ones made in
// memory, removed ones only marked. OK carries it out; Cancel reads the stored ones back.
class QuemVersFbPersonen {
public:
    QuemVersFbPersonen() = default;
    QuemVersFbPersonen(const QuemVersFbPersonen&) = delete;
    QuemVersFbPersonen& operator=(const QuemVersFbPersonen&) = delete;
    ~QuemVersFbPersonen();

    // 0, or the read error's code (then no person is held).
    int Lies(ERBVersFb& pension);
    int Anzahl() const { return static_cast<int>(m_Personen.size()); }
    ERBSNKWkBezuegePerson* Get(int index) const;
    // A new person at the end (sex not entered); none when it cannot be made.
    ERBSNKWkBezuegePerson* Neu();
    void Entferne(int index);
    // OK: removed stored persons leave the set, new ones join it, all are stored. 0, or the
    // first failure's code.
    int Uebernimm();
    void Verwirf();
    // The entitlement's computation reads the persons held here.
    void Entwurf();
    // Made from an older record's stored age.
    bool m_bAusAlter = false;

private:
    struct Person {
        ERBSNKWkBezuegePerson* map;
        bool neu;
    };
    void Los();
    ERBVersFb* m_pVersFb = nullptr;
    std::vector<Person> m_Personen;
    std::vector<ERBSNKWkBezuegePerson*> m_Entfernt;  // stored persons removed in the sheet
};

class CQuemVersFbPage1 : public CNPropertyPage {
public:
    CQuemVersFbPage1(const char* form, CWnd* parent, ERBVersFb* pension);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnJahreswert();
    void OnKapitalwert();

protected:
    DECLARE_MESSAGE_MAP()

private:
    ERBVersFb* m_pVersFb;
};

// The persons grid of page 2: name, address, birthday (a date cell), sex (" ", "männlich",
// "weiblich"). What is typed is kept in the grid until the page saves.
class PersonenListBox : public CGXGridWnd {
public:
    void Initialize() override;
    int m_nClientBreite = 720;
};

class ERBPersonenData : public BGridCacheData {
public:
    explicit ERBPersonenData(QuemVersFbPersonen& personen) : BGridCacheData(100, 4, 0), m_Personen(personen) {}
    int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) override;
    bool StoreRemoveRows(ROWCOL from, ROWCOL to) override;

private:
    QuemVersFbPersonen& m_Personen;
};

class CQuemVersFbPage2 : public CNPropertyPage {
public:
    CQuemVersFbPage2(const char* form, CWnd* parent, ERBVersFb* pension, QuemVersFbPersonen& personen);
    ~CQuemVersFbPage2() override;
    int CreateItem(CNItemBase& item) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLaufzeitLebenszeit();
    void OnLaufzeitBis();
    void OnLaufzeitEwig() { OnLaufzeitBis(); }
    void OnLaufzeitEreignis();
    void OnMindestlaufzeit();
    void OnHoechstlaufzeit();
    void OnNew();
    void OnDelete();
    PersonenListBox& Grid() { return m_Grid; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    void DisableLaufzeitLebenszeit();
    void Grenze(int check, int datum, benvar::JaNein::Mark16& mark);
    void FillListBox();
    ERBVersFb* m_pVersFb;
    QuemVersFbPersonen& m_Personen;
    PersonenListBox m_Grid;
    ERBPersonenData* m_pData = nullptr;
};

class CQuemVersFbPage3 : public CNPropertyPage {
public:
    CQuemVersFbPage3(const char* form, CWnd* parent, ERBVersFb* pension, ERBStErklAlternative* alt, ERBErben* erbe,
                     QuemVersFbPersonen& personen)
        : CNPropertyPage(form, parent), m_pVersFb(pension), m_pAlt(alt), m_pErbe(erbe), m_Personen(personen) {
        SetCaption("Berechnung");
    }
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void Berechne();
    ERBVersFb* m_pVersFb;
    ERBStErklAlternative* m_pAlt;
    ERBErben* m_pErbe;
    QuemVersFbPersonen& m_Personen;
};

class CQuemVersFbDialog : public CSteuerBlattDialog {
public:
    CQuemVersFbDialog(ERBVersFb* pension, ERBStErklAlternative* alt, ERBErben* erbe, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    int GetLesefehler() const { return m_nLesefehler; }
    // An older record holding only an age (m_Alter) for life: a person of that age at the
    // taxation date, in memory, sex not entered (the older record holds none); OK stores it and
    // clears the age.
    void KonvertiereAlter();
    QuemVersFbPersonen& Personen() { return m_Personen; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    ERBVersFb* m_pVersFb;
    ERBStErklAlternative* m_pAlt;
    ERBErben* m_pErbe;
    QuemVersFbPersonen m_Personen;
    int m_nLesefehler = 0;
};

class CQuemVersFbAuswahlDialog : public CQuemSatzAuswahl<ERBVersFb, ERBVersFbSet> {
public:
    // `erbe`: the acquirer whose entitlements are listed (none: the document's); `umgebung`: what
    // the list works on without a document.
    CQuemVersFbAuswahlDialog(CQuemErwerberDocument* doc, CWnd* parent, ERBErben* erbe = nullptr, ERBDialogUmgebung* umgebung = nullptr);
    bool Zelle(int pos, int col, std::string& text, double& zahl) override;

protected:
    ERBAuswahlData* NeueDaten() override { return new ERBAuswahlData(*this); }
    ERBVersFbSet* Set() override;
    void Vorbereite(ERBVersFb& record) override { record.m_wLaufzeit.Setze(ERBVersFb::kLebenslang); }
    bool Blatt(ERBVersFb& record, bool neu) override;
    bool Teilen(const ERBVermoegensgegenstand&) const override { return false; }
    bool MitGegenstand() const override { return false; }
    void Berechne(ERBVersFb& record, ERBStErklAlternative& alt) override;
    int Folgen(ERBVersFb* record) override;
    const char* Frage() const override { return "Soll der Versorgungsfreibetrag wirklich gelöscht werden?"; }
    int Summe() override { return 0; }
    ERBErben* Erbe() const;

private:
    ERBErben* m_pErbe;
};

// --- debts borne separately ---

// The debt's page: layer 4 of the claim's form with the economic connection from form
// version 2. No contract in favour of a third party: the computation would add the debt to the
// acquisition instead of deducting it.
class CQuemSchuldenPage1 : public CSteuerDarlehenPage1 {
public:
    CQuemSchuldenPage1(const char* form, CWnd* parent, ERBSNKKapFord* debt, int version, const ERBStErklAlternative* alt)
        : CSteuerDarlehenPage1(form, parent, debt, version, alt) {
        SetCaption("Schulden");
    }
};

// Valued at the taxation date when confirmed.
class CQuemSchuldenDialog : public CSteuerKapFordBlatt {
public:
    CQuemSchuldenDialog(CWnd* parent, ERBSNKKapFord* debt, ERBErben* erbe, int version, ERBStErklAlternative* alt)
        : CSteuerKapFordBlatt(parent, debt, alt ? &alt->m_Besteuerungszeitpunkt : nullptr),
          m_pErbe(erbe),
          m_nVersion(version),
          m_pAlt(alt) {}
    BOOL OnInitDialog() override;

private:
    ERBErben* m_pErbe;
    int m_nVersion;
    ERBStErklAlternative* m_pAlt;
};

class CQuemSchuldenAuswahlDialog : public CQuemSatzAuswahl<ERBSNKKapFord, ERBSNKKapFordSet> {
public:
    // `set`: the acquirer's debts of page 1 (m_objSetERBSchulden) or page 2
    // (m_objSetERBSchuldenSonst); `erbe` their acquirer (none: the document's); `umgebung`: what
    // the list works on without a document.
    CQuemSchuldenAuswahlDialog(CQuemErwerberDocument* doc, CWnd* parent, ERBSNKKapFordSet* set, ERBErben* erbe = nullptr,
                               ERBDialogUmgebung* umgebung = nullptr);
    bool Zelle(int pos, int col, std::string& text, double& zahl) override;

protected:
    ERBAuswahlData* NeueDaten() override { return new ERBAuswahlData(*this); }
    ERBSNKKapFordSet* Set() override { return m_pSet; }
    bool Blatt(ERBSNKKapFord& record, bool neu) override;
    bool Teilen(const ERBVermoegensgegenstand&) const override { return false; }
    bool MitGegenstand() const override { return false; }
    bool Rechnen() const override { return false; }  // the sheet's OK computed it
    int Folgen(ERBSNKKapFord* record) override;
    const char* Frage() const override { return "Soll die Schuld wirklich gelöscht werden?"; }
    int Summe() override { return 0; }
    ERBErben* Erbe() const;

private:
    ERBSNKKapFordSet* m_pSet;
    ERBErben* m_pErbe;
};
