// Three small dialogs of the gift's main return that edit the current gift alternative directly:
// the acquisition costs, the acquisition on a partner's withdrawal (§ 7 Abs. 7 ErbStG) and the
// annexes of the return. They change the alternative in memory only with OK; storing is the
// return's save.
#pragma once
#include <string>
#include <vector>

#include "AnlagenDialog.h"
#include "SatzTabellenDialog.h"
#include "SchenkStErklAlternative.h"
#include "dervint/Bindung.h"

class CDocument;
class PalvornDialogUmgebung;

// Acquisition costs and the parts of them tied to favoured farm assets and to favoured shares
// (the computation takes the parts from the total; the dialog does not check that they fit).
class CPalvornErwerbsnebenkostenDialog : public CTSatzTabellenDialog<SchenkStErklAlternative> {
public:
    // The current gift alternative of `umgebung`.
    CPalvornErwerbsnebenkostenDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    SchenkStErklAlternative* Ziel() override;
    DECLARE_MESSAGE_MAP()

private:
    PalvornDialogUmgebung& m_Umgebung;
};

// The three amounts of an acquisition on a partner's withdrawal; OK sets the total the
// computation uses to the first plus the second amount (the shares stand on their own line).
class CPalvornErwerbBeiAusscheidenDialog : public CTSatzTabellenDialog<SchenkStErklAlternative> {
public:
    // The current gift alternative of `umgebung`.
    CPalvornErwerbBeiAusscheidenDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    SchenkStErklAlternative* Ziel() override;
    DECLARE_MESSAGE_MAP()

private:
    PalvornDialogUmgebung& m_Umgebung;
};

// What the annex dialog counts when it is made.
struct PalvornAnlagenZaehler {
    int gebaeude = 0;          // buildings beyond the first of each plot-of-land annex
    int gesamthand = 0;        // older-law business statements with a partnership apportionment
    bool vollstaendig = true;  // false when a record could not be read: the counts are short
};
PalvornAnlagenZaehler PalvornZaehleAnlagen(SchenkStErklAlternative& alt);

// The annexes attached to the gift return: five marks (written to disk as 1 marked, 16 not) and
// the numbers of annex sheets from the recorded valuations. A mark a valuation record makes
// necessary is shown and cannot be cleared. Opening writes nothing; Escape and Cancel end the
// dialog as OK does (the marks shown are taken), as the return's annex list expects.
class CPalvornAnlagenDialog : public CSteuerAnlagenDialog<SchenkStErklAlternative, PalvornAnlagenZaehler> {
public:
    // The current gift alternative of `umgebung`.
    CPalvornAnlagenDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent);

protected:
    bool Gesperrt() const override;
    void Sperre(SchenkStErklAlternative& alt) override;
    void Zeige(SchenkStErklAlternative& alt) override;
    void Uebernommen() override;
    DECLARE_MESSAGE_MAP()

private:
    PalvornDialogUmgebung& m_Umgebung;
};
