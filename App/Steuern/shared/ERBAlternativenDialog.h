// The dialog that manages the declaration alternatives of a project year (inheritance) or of a
// gift: choose the one to work on, create one as a full copy of another, delete one, make one
// the standard and rename one in place in the list. Changes take effect in the database at once;
// the alternatives "Neu" made are taken back by Abbrechen (Escape, ×) and kept by OK or by
// choosing one. Both modules open it over their own AlternativenUmgebung.
#pragma once
#include <vector>

#include "AlternativenUmgebung.h"
#include "ambrel/ListExchange.h"
#include "dervint/Bindung.h"
#include "odb/PtSet.h"

class ERBAnteilEx;
class ERBStErklAlternative;
class StSteuerErklaerungsAlternative;

class AlternativeDialog : public CTTabellenDialog<AlternativeDialog>, public TNLListExchange {
public:
    AlternativeDialog(StSteuerErklaerungsAlternative* current, CWnd* parent, AlternativenUmgebung* app);
    ~AlternativeDialog() override;

    BOOL OnInitDialog() override;
    int DoListExchange(long row, TNLDataExchange& ex) override;
    void RefreshListbox();

    void OnOK() override;
    void OnCancel() override;
    void OnSchliessen();
    void OnNeu();
    void OnDelete();
    void OnStandard();

    // The share cross-references of an inheritance alternative, which a copy must not carry
    // over (ERBDialogUmgebung::KopiereAlternative).
    // What one share extension referred to (its item, its heir) before they were cleared.
    struct AnteilVerweise {
        ERBAnteilEx* ex;
        PtObjectSet gegenstand, erbe;
    };
    // The share cross-references (share extension -> item, heir) of a whole alternative.
    // Clearing notes in `cleared` what it cleared; 0, or the read error of the record where the
    // walk stopped (the shares after it keep their references).
    static int DeleteAllErbanteilEx(ERBStErklAlternative* alternative, std::vector<AnteilVerweise>* cleared = nullptr);
    // Puts back what a clearing noted, exactly as it was; reads nothing, so it cannot stop halfway.
    static void RestoreErbanteilEx(const std::vector<AnteilVerweise>& cleared);
    // Rebuilds the references from the ownership structure; 0, or the read error of the record
    // where the walk stopped (the rebuild is then incomplete).
    static int GenerateAllErbanteilEx(ERBStErklAlternative* alternative);

    bool AktuelleGeloescht() const { return m_bAktuelleGeloescht != 0; }

protected:
    AlternativeDialog* Ziel() override { return this; }

private:
    // The alternative of the selected row, held; none without selection.
    AlternativenUmgebung::AlternativeHold GetAusgewaehlte();
    // Deletes the alternatives "Neu" made in this dialog, in one save; false (said) when that
    // failed and they are all still there.
    bool NimmNeueZurueck();
    // Ends the dialog with 0, on the standard when the current alternative was deleted.
    void Beende();

    AlternativenUmgebung* m_pApp;
    bool m_bHatProjektVj;
    StSteuerErklaerungsAlternative* m_pAktuelle;  // current when the dialog opened
    int m_bAktuelleGeloescht = 0;
    std::vector<PtOid> m_Neue;  // made by "Neu" here and not yet confirmed

    DECLARE_MESSAGE_MAP()
};
