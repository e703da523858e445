// Legacies and benefits an acquirer bears separately: a row of the one selection-list and sheet
// design, on the recurring-benefit sheet of the estate with a first page of its own. The obliged
// person is free text or one of the acquirers; each stored change recomputes the sub-legacies and
// other acquisitions of the acquirer named before and the one named now.
#pragma once
#include <string>
#include <vector>

#include "ERBErben.h"
#include "QuemAuswahllisten.h"
#include "WkBezuegeDialog.h"

class CQuemErwerberDocument;

// "Allgemeine Angaben" of a legacy: the benefit's amounts and annual-value rule, the obliged
// person as an editable list with completion (entry 0 free text, entry k acquirer k-1), the
// economic connection from form version 2.
class CQuemErwerberWkBezuegePage1 : public CSteuerRentenAllgSeite {
public:
    CQuemErwerberWkBezuegePage1(const char* form, CWnd* parent, ERBSNKWkBezuege* record, int version, ERBStErklAlternative* alt)
        : CSteuerRentenAllgSeite(form, parent, record), m_nVersion(version), m_pAlt(alt) {}
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFormItemChanged(int id) override;
    // Typing: the first entry beginning with the text (case does not matter) is chosen.
    void OnCBNEditChange();
    // Leaving: a text no entry begins with becomes entry 0.
    void OnCBNKillFocus();
    // Entry shown when the page first opened and the one chosen now (0: free text).
    int m_nVorher = 0, m_nJetzt = 0;

private:
    int m_nVersion;
    ERBStErklAlternative* m_pAlt;
    bool m_bErsteInit = true;
};

class CQuemErwerberWkBezuegeDialog : public CSteuerRentenBlatt {
public:
    CQuemErwerberWkBezuegeDialog(ERBSNKWkBezuege* record, ERBStErklAlternative* alt, CWnd* parent, int version)
        : CSteuerRentenBlatt(record, alt, parent), m_nVersion(version) {}
    CQuemErwerberWkBezuegePage1* Seite1() const { return dynamic_cast<CQuemErwerberWkBezuegePage1*>(Page(0)); }

protected:
    const char* Titel() const override { return "Gesondert zu tragendes Vermächtnis"; }
    CNPropertyPage* ErsteSeite() override;
    void NachOk(ERBVermoegensgegenstand&) override {}

private:
    int m_nVersion;
};

class CQuemErwerberWkBezuegeAuswahlDialog : public CQuemSatzAuswahl<ERBSNKWkBezuege, ERBSNKWkBezuegeSet> {
public:
    // `set`: the acquirer's legacies of page 1 (m_objSetERBErwerberWkBezuege) or page 2
    // (m_objSetERBErwerberWkBezuegeSonst); `umgebung`: what the list works on without a document.
    CQuemErwerberWkBezuegeAuswahlDialog(CQuemErwerberDocument* doc, CWnd* parent, ERBSNKWkBezuegeSet* set,
                                        ERBDialogUmgebung* umgebung = nullptr);
    bool Zelle(int pos, int col, std::string& text, double& zahl) override;

protected:
    ERBAuswahlData* NeueDaten() override { return new ERBAuswahlData(*this); }
    ERBSNKWkBezuegeSet* Set() override { return m_pSet; }
    void Vorbereite(ERBSNKWkBezuege& record) override { record.m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang); }
    bool Blatt(ERBSNKWkBezuege& record, bool neu) override;
    bool Teilen(const ERBVermoegensgegenstand&) const override { return false; }
    bool MitGegenstand() const override { return false; }
    int Folgen(ERBSNKWkBezuege* record) override;
    int Loesche(int pos) override;
    const char* Frage() const override { return "Soll das Vermächtnis wirklich gelöscht werden?"; }
    int Summe() override { return 0; }

private:
    // Recomputes the acquirer at `index` of the alternative's acquirers (none below 0). 0, or
    // the failure's code.
    int Erwerber(int index);
    ERBSNKWkBezuegeSet* m_pSet;
    int m_nVorher = -1, m_nJetzt = -1;  // acquirers named before and after the sheet
};

// The index of the acquirer whose name ("Name, Vorname") is `name`; -1 for none.
int QuemErwerberIndex(ERBStErklAlternative* alt, const std::string& name);
