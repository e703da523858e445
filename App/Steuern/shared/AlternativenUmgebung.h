// What the alternatives dialog uses of a module: the owner of the declaration alternatives (the
// inheritance module's project year, the gift module's gift) with its set of alternatives, the
// switch of the current one and the copy of a whole alternative. Each module provides it over
// its module object; tests provide their own over a temporary database. Results follow the
// database layer: 0 for success.
#pragma once
#include "DialogUmgebung.h"
#include "engine/MapLayout.h"
#include "odb/PtString.h"

class StSteuerErklaerungsAlternative;

class AlternativenUmgebung : public DialogUmgebung {
public:
    // The current alternative's object; switching the current alternative by name (0 on success).
    virtual StSteuerErklaerungsAlternative* GetAktAlternative() = 0;
    virtual int ChangeAlternative(const PtString& name, int force) = 0;
    // Tells the host application that the alternative is about to change.
    virtual void AlternativeWirdGewechselt() = 0;

    // Whether there is an owner of the alternatives, and storing it (its list of alternatives).
    virtual bool HatProjektVj() = 0;
    virtual int StoreProjektVj() = 0;

    // The owner's alternatives in the order of its set. A fetched alternative is held until it
    // is given back with ReleaseAlternative.
    virtual int GetAlternative(long row, StSteuerErklaerungsAlternative*& out) = 0;
    virtual void ReleaseAlternative(StSteuerErklaerungsAlternative* alternative) = 0;
    virtual PtString GetAlternativenBez(StSteuerErklaerungsAlternative* alternative) = 0;
    virtual int SetAlternativenBez(StSteuerErklaerungsAlternative* alternative, const PtString& name) = 0;
    // Looks for an alternative of that name: negative when the query fails, 0 when there is
    // none, 1 when there is one (held in `hit`).
    virtual int QueryAlternative(const PtString& name, StSteuerErklaerungsAlternative*& hit) = 0;
    virtual int StoreAlternative(StSteuerErklaerungsAlternative* alternative) = 0;
    virtual int AppendAlternative(StSteuerErklaerungsAlternative* alternative) = 0;
    // Takes a deleted alternative out of the owner's set.
    virtual int RemoveAlternative(StSteuerErklaerungsAlternative* alternative) = 0;

    // Copies `source` with every record below it into a new alternative object (not yet named
    // nor in the owner's set): 0 and the copy, or the error (nothing is left behind then, and
    // the source is as it was).
    virtual int KopiereAlternative(StSteuerErklaerungsAlternative* source, StSteuerErklaerungsAlternative*& copy) = 0;
    // After a new standard alternative was switched to: what the module refreshes of it.
    virtual void StandardGewechselt() {}

    // The scoped forms of GetAlternative and QueryAlternative: the alternative is given back
    // when the hold ends. Empty when there is none (or the read failed).
    using AlternativeHold = kordavel::Hold<StSteuerErklaerungsAlternative, AlternativenUmgebung>;
    AlternativeHold HoldAlternative(long row) {
        StSteuerErklaerungsAlternative* alt = nullptr;
        if (GetAlternative(row, alt) != 0) alt = nullptr;
        return AlternativeHold(this, alt);
    }
    // `result` as QueryAlternative's.
    AlternativeHold HoldQuery(const PtString& name, int& result) {
        StSteuerErklaerungsAlternative* hit = nullptr;
        result = QueryAlternative(name, hit);
        return AlternativeHold(this, hit);
    }
    // What a hold calls when it ends.
    int Unget(StSteuerErklaerungsAlternative* alternative) {
        ReleaseAlternative(alternative);
        return 0;
    }
};
