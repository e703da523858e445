// The list of an acquirer's foreign assets with the foreign inheritance tax paid on them, to be
// credited under § 21 ErbStG: the foreign-tax list over the acquirer's entries.
#pragma once
#include "AuslSteuerDialog.h"
#include "ERBErben.h"

extern const SteuerAuslSteuerArt kQuemAuslERBSt;

class CQuemAuslaendischeERBStDialog : public CSteuerAuslSteuerListe<ERBErben> {
public:
    // The acquirer of the acquirer document `document` (CQuemErwerberDocument), or `erbe` when
    // given (the document is then only marked modified).
    CQuemAuslaendischeERBStDialog(CDocument* document, CWnd* parent, ERBErben* erbe = nullptr);
    ERBErben* Erwerber() const { return m_pErbe; }

protected:
    ERBErben* Eigner() const override { return m_pErbe; }
    bool EignerNurLesen() override;
    void Geaendert() override;

private:
    ERBErben* m_pErbe = nullptr;
};

// Opens the list for the acquirer of `document`; the result is not used.
void QuemZeigeAuslaendischeERBSt(CDocument* document, CWnd* parent);
