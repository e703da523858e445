// Two small dialogs of the main return: the annexes of the return (five marks on the alternative
// and the number of annex sheets counted from its records) and the deceased's holdings in an
// undivided estate or a community of property and the reversionary succession (fields of the
// main return record). Both write only with OK and mark their document modified.
#pragma once
#include <vector>

#include "AnlagenDialog.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "SatzTabellenDialog.h"
#include "dervint/Bindung.h"

class CQuemSt1Document;
class ERBStErklAlternative;

// What the annex dialog counts, once, when it is made.
struct QuemAnlagenZaehler {
    int erwerber = 0;
    int gebaeude = 0;          // buildings beyond the first of each land valuation
    int anteile = 0;           // older-law share valuations (before 2009-01-01)
    int substanzwert = 0;      // net-asset-value valuations of the 2009 law
    int gutachten = 0;         // 2009 business valuations by expert opinion
    int grundErwerber = 0;     // acquirers of the land valuations
    int familienheime = 0;     // land valuations marked as family home
    bool vollstaendig = true;  // false when a record could not be read: the counts are short
};
QuemAnlagenZaehler QuemZaehleAnlagen(ERBStErklAlternative* alt);

class CQuemAnlagenDialog : public CSteuerAnlagenDialog<ERBStErklAlternative, QuemAnlagenZaehler> {
public:
    CQuemAnlagenDialog(CQuemSt1Document* doc, CWnd* parent);

    void OnClickBBW2();
    // The shared fields, the acquirers and the acquirers of land valuations, on the 2009 form
    // the valuations by expert opinion.
    std::vector<int> GetGebundeneIds() const override;
    CQuemSt1Document* GetDocument() const { return m_pDoc; }

protected:
    bool Gesperrt() const override;
    void Sperre(ERBStErklAlternative& alt) override;
    void Zeige(ERBStErklAlternative& alt) override;
    void Uebernommen() override;

private:
    bool Recht2009() const;

    CQuemSt1Document* m_pDoc;

    DECLARE_MESSAGE_MAP()
};

class CQuemBetErblasserDialog : public CTSatzTabellenDialog<ERBSt1> {
public:
    CQuemBetErblasserDialog(CQuemSt1Document* doc, CWnd* parent);
    // From the module's command: the open main return's document, or the module's main return
    // record itself (then OK stores it).
    explicit CQuemBetErblasserDialog(CWnd* parent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnErbengemeinschaft();
    void OnGuetergemeinschaft();
    void OnVorerbe();

protected:
    ERBSt1* Ziel() override;

private:
    void Leere(int id, bool aktiv);

    CQuemSt1Document* m_pDoc = nullptr;
    ERBSt1* m_pSt1 = nullptr;  // without document: the module's record

    DECLARE_MESSAGE_MAP()
};
