// What the module's choice dialogs and the alternatives dialog use of the module object and of
// the project year with its declaration alternatives. The module object provides it and
// registers it when it starts (SetERBDialogUmgebung); tests provide their own over a temporary
// database. Results follow the database layer: 0 for success.
#pragma once
#include <string>

#include "engine/MapLayout.h"
#include "odb/PtString.h"

class ERBStErklAlternative;
class StSteuerErklaerungsAlternative;

class ERBDialogUmgebung {
public:
    virtual ~ERBDialogUmgebung() = default;

    // The current declaration alternative: its record (none without one) and its object.
    virtual ERBStErklAlternative* GetERBStErklAlternative() = 0;
    virtual StSteuerErklaerungsAlternative* GetAktAlternative() = 0;
    // Switches the current alternative by name; 0 on success.
    virtual int ChangeAlternative(const PtString& name, int force) = 0;
    // The record of the alternative named "Standard"; `made` 1 when the caller must delete it.
    virtual int GetStandardSteAl(ERBStErklAlternative*& record, int& made) = 0;
    // Tells the host application that the alternative is about to change.
    virtual void AlternativeWirdGewechselt() = 0;
    // Closes all forms of the module; 0 when they are closed.
    virtual int CloseAllDocuments() = 0;
    // Deletes the 2009 business record at `position` of the current alternative as its form's
    // delete does: what it held stands alone again, its item leaves the estate. 0, or the
    // error (nothing changed then).
    virtual int LoescheBetrieb2009(int position) = 0;
    // The host's trace function (object and step names only).
    virtual void TraceInformation(const std::string& line) = 0;
    // A number from the program's settings file (file "app.ini", section, key).
    virtual int GetKonfigurationsWert(const std::string& file, const std::string& section, const std::string& key, int def) = 0;

    // Whether the project is open for reading only (another user holds the project year):
    // nothing of it may change.
    virtual bool IstNurLesen() = 0;
    // The project year: whether there is one, its master-data-sync flag (setting it stores
    // the project year).
    virtual bool HatProjektVj() = 0;
    virtual unsigned short GetStammdatenabgleich() = 0;
    virtual int SetStammdatenabgleich(unsigned short flag) = 0;
    virtual int StoreProjektVj() = 0;

    // The project year's alternatives in the order of its set. A fetched alternative is held
    // until it is given back with ReleaseAlternative.
    virtual int GetAlternative(long row, StSteuerErklaerungsAlternative*& out) = 0;
    virtual void ReleaseAlternative(StSteuerErklaerungsAlternative* alternative) = 0;
    virtual PtString GetAlternativenBez(StSteuerErklaerungsAlternative* alternative) = 0;
    virtual int SetAlternativenBez(StSteuerErklaerungsAlternative* alternative, const PtString& name) = 0;
    // Looks for an alternative of that name: negative when the query fails, 0 when there is
    // none, 1 when there is one (held in `hit`).
    virtual int QueryAlternative(const PtString& name, StSteuerErklaerungsAlternative*& hit) = 0;
    virtual int StoreAlternative(StSteuerErklaerungsAlternative* alternative) = 0;
    virtual int AppendAlternative(StSteuerErklaerungsAlternative* alternative) = 0;
    // Takes a deleted alternative out of the year's set.
    virtual int RemoveAlternative(StSteuerErklaerungsAlternative* alternative) = 0;

    // The scoped forms of GetAlternative and QueryAlternative: the alternative is given back
    // when the hold ends. Empty when there is none (or the read failed).
    using AlternativeHold = kordavel::Hold<StSteuerErklaerungsAlternative, ERBDialogUmgebung>;
    AlternativeHold HoldAlternative(long row);
    // `result` as QueryAlternative's.
    AlternativeHold HoldQuery(const PtString& name, int& result);
    // What a hold calls when it ends.
    int Unget(StSteuerErklaerungsAlternative* alternative) {
        ReleaseAlternative(alternative);
        return 0;
    }
};

ERBDialogUmgebung* GetERBDialogUmgebung();
void SetERBDialogUmgebung(ERBDialogUmgebung* umgebung);
