// The records of one kind in the current alternative, as a valuation form's choice reads them,
// and the elements of a record's own sets.
#pragma once
#include <string>

#include "KapForderungDialog.h"
#include "engine/MapLayout.h"
#include "halvex/ERBSNKApp.h"
#include "tolvane/MapBase.h"

namespace bewertungsform {

// The alternative's set `Menge` of records R: how many, record `i` fetched for the window (it
// gives it back with Gib when it lets go), with the reason in `fehler` when it cannot be read, and
// read back from what is stored (Verwirf); `Weg` is the message of a record no longer there.
inline constexpr char kDatensatzWeg[] = "Der Datensatz ist nicht mehr vorhanden.";

template <class R, class S, S* (ERBSNKApp::*Menge)(), const char* Weg = kDatensatzWeg>
struct Satzmenge {
    static int Anzahl(ERBSNKApp& app) {
        S* set = (app.*Menge)();
        return set ? set->GetNum() : 0;
    }
    static MapBase* Hole(ERBSNKApp& app, int i, std::string& fehler) {
        S* set = (app.*Menge)();
        R* r = nullptr;
        const int rc = set ? set->Get(r, i) : kMapSetEnde;
        if (rc == 0 && r) return r;
        fehler = rc == 0 || rc == kMapSetEnde ? Weg : set->ReadErrorFor(rc).message;
        return nullptr;
    }
    static void Gib(ERBSNKApp& app, MapBase* m) {
        if (S* set = (app.*Menge)(); set && m) set->Unget(static_cast<R*>(m));
    }
    static void Verwirf(MapBase& m) { SteuerVerwerfe(m, static_cast<R&>(m).m_odERBVermoegensgegenstand); }
};

// Element `i` of a set of the record the window holds (none past its end or when it cannot be
// read). The set keeps its open elements while their record is open, so the pointer stays valid
// after the fetch is given back.
template <class R, class S>
R* Element(S& set, int i) {
    return i < 0 ? nullptr : set.Fetch(i).get();
}

}  // namespace bewertungsform
