// The gift's list of foreign assets with the foreign gift tax paid on them, to be credited under
// § 21 ErbStG: the inheritance module's foreign-tax list over the gift's main return record,
// which holds the entries and their total.
#pragma once
#include "AuslSteuerDialog.h"
#include "SchenkSt1.h"

class PalvornDialogUmgebung;

extern const SteuerAuslSteuerArt kPalvornAuslSchenkSt;

class CPalvornAuslaendischeSchenkStDialog : public CSteuerAuslSteuerListe<SchenkSt1> {
public:
    // The current gift of `umgebung`.
    CPalvornAuslaendischeSchenkStDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent);
    SchenkSt1* GetSchenkSt1() const;

protected:
    SchenkSt1* Eigner() const override { return GetSchenkSt1(); }
    bool EignerNurLesen() override;

private:
    PalvornDialogUmgebung& m_Umgebung;
};

// Opens the list for the current gift; the result is not used.
void PalvornZeigeAuslaendischeSchenkSt(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent);
