// The levels of the host's data hierarchy that both tax modules find or create alike: the
// client, its year 0, its project of the module's kind and the control data of the master
// database with the module's record over them, with the locks the modules hold on them while a
// project is active (client year and project read-locked, 1142). What differs between the modules
// (the level below the project, the declaration alternative) stays with each module object; the
// string-table messages named here (31574) are each module's own text.
#pragma once
#include <vector>

#include "dolmar/Dolmar.h"
#include "morvane/TModulDll.h"
#include "tolvane/MapBase.h"

namespace steuerprojekt {

extern const PtLockSpec kLesen;      // 1142, depth 0
extern const PtLockSpec kSchreiben;  // 4116, depth 0
constexpr int kJahr = 0;             // the modules work year-free: always year 0
// String-table message of a client year or project held by another user.
constexpr unsigned kMeldungVjGesperrt = 31574;

// Gives up a held object: its lock (with `spec`, none: no lock), then its reference.
template <class T>
void Aufgeben(T*& object, const PtLockSpec* spec) {
    if (!object) return;
    if (spec) PtUnlockObject(object, *spec);
    object->Release(-1, -1);
    object = nullptr;
}

// 1 for exactly the lock conflicts -2040, -2041, -2042, -2045 and -2048, else 0.
int IsLockError(int code);

// Says that another workstation holds `gesperrt`, the object a lock of the module was refused
// on: the module's message `id` with the workstation and process that hold it on a line of its
// own after the first, and no lock text of its own beside it (the message says it once).
void MeldeFremdGehalten(TModulDll& app, unsigned id, const PtObject* gesperrt, unsigned style);

// Makes `mandant` the module's current client (a reference taken, the previous one given up)
// and fetches its person record again into `person` (none when it has none).
void SetzeMandant(TModulDll& app, Mandant*& current, unsigned& nummer, PersonenMandant*& person, Mandant* mandant);

// The client's year `year` and its project of kind `kind`, found or (with `create`) made, read-
// locked, replacing the level held in `held` (whose lock and reference are given up). 0; 0 when
// there is none and nothing is to be made; a lock conflict is shown with message 31574 of the
// module and returned; other codes returned as they are.
int InitMandVj(TModulDll& app, Mandant* mandant, MandantVj*& held, int year, int create);
int InitMandProj(TModulDll& app, Mandant* mandant, MandantenProjekt*& held, int kind, int create);

// The control data of the master database for kind and year with the module's record `Stamm`
// over them: found (the record made anew when the object changed) or, with `create`, made, filed
// and queued for the next project save. 0; 1 without master database; a storage code.
template <class Stamm>
int InitProjektVj(TModulDll& app, StProjektVj*& held, Stamm*& stamm, int kind, int year, int create) {
    PtBase* stammBase = app.GetStammBase();
    if (!stammBase) return 1;
    ProjektVjQuery query;
    query.Setm_Vj(year);
    query.Setm_Projekt(kind);
    StProjektVjIndirectCSet hits;
    int rc = StProjektVjAllSet(stammBase).Query(query, hits);
    if (rc != 0) return rc;
    if (hits.GetNum() > 0) {
        StProjektVj* steuerung = nullptr;
        rc = hits.Get(steuerung, 0);
        if (rc != 0) return rc;
        if (steuerung != held) {
            // The module's record belongs to the control data it wraps.
            delete stamm;
            stamm = nullptr;
        }
        Aufgeben(held, &kLesen);
        held = steuerung;
        if (!stamm) stamm = new Stamm(steuerung);
        return 0;
    }
    if (!create) return 0;
    Aufgeben(held, &kLesen);
    delete stamm;
    stamm = new Stamm(stammBase);
    auto* steuerung = static_cast<StProjektVj*>(stamm->GetObject());
    rc = dolmar::RegisterProjektVj(steuerung, kind, year);
    if (rc != 0) {
        delete stamm;
        stamm = nullptr;
        return rc;
    }
    steuerung->AddRef();
    held = steuerung;
    app.AppendObjectList(steuerung);
    return 0;
}

// The read locks on client, client year, control data and project given back and the four
// levels with the client's person given up; the client number cleared.
void GibStufenZurueck(Mandant*& mandant, MandantVj*& vj, StProjektVj*& steuerung, MandantenProjekt*& projekt, PersonenMandant*& person,
                      unsigned& nummer);

// Whether the office data that every form prints are set (0) or missing (1, traced).
int CheckKanzlei();

}  // namespace steuerprojekt

// Names of the project year's alternatives in the order of its set.
std::vector<PtString> GetListeAlternativen(MandantenProjektVj* projektVj);
