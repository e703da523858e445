// What the module's choice dialogs and the alternatives dialog use of the module object and of
// the project year with its declaration alternatives. The module object owns it and hands it to
// the dialogs it opens; tests hand their own over a temporary database. Results follow the
// database layer: 0 for success.
#pragma once
#include <string>

#include "AlternativenUmgebung.h"
#include "exwel/Einstellungen.h"

class ERBStErklAlternative;

class ERBDialogUmgebung : public AlternativenUmgebung {
public:
    // The current declaration alternative's record (none without one).
    virtual ERBStErklAlternative* GetERBStErklAlternative() = 0;
    // The record of the alternative named "Standard"; `made` 1 when the caller must delete it.
    virtual int GetStandardSteAl(ERBStErklAlternative*& record, int& made) = 0;
    // Closes all forms of the module; 0 when they are closed.
    virtual int CloseAllDocuments() = 0;
    // Deletes the 2009 business record at `position` of the current alternative as its form's
    // delete does: what it held stands alone again, its item leaves the estate. 0, or the
    // error (nothing changed then).
    virtual int LoescheBetrieb2009(int position) = 0;
    // The host's trace function (object and step names only).
    virtual void TraceInformation(const std::string& line) = 0;
    // A record of the declaration could not be read (`grund` says which): from now on the
    // whole project is open for reading only, as IstNurLesen answers, until it is opened anew.
    virtual void SetzeNurLesen(const std::string& grund) = 0;
    // A number from the program's settings file (app.ini).
    virtual int GetKonfigurationsWert(const exwel::Einstellung& e) = 0;

    // The project year's master-data-sync flag (setting it stores the project year).
    virtual unsigned short GetStammdatenabgleich() = 0;
    virtual int SetStammdatenabgleich(unsigned short flag) = 0;

    // An inheritance alternative is copied without its share cross-references, which would
    // point into the source: they are cleared on the source, the tree is copied, the source
    // gets back exactly what was cleared, and the copy's are rebuilt from its own ownership
    // structure. A copy whose shares could not all be tied to their items is not kept.
    int KopiereAlternative(StSteuerErklaerungsAlternative* source, StSteuerErklaerungsAlternative*& copy) override;
    // The standard's record is read anew after a new standard was set.
    void StandardGewechselt() override;
};
