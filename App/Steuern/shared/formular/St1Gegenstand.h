// An asset line of a main return that stands for an item of its own (a value typed by hand, an
// asset abroad): the item follows the value typed for the line, alike in both modules; each
// module says how its item is changed, made and taken away.
#pragma once
#include <array>
#include <string>

#include "dervint/Format.h"
#include "engine/MapLayout.h"
#include "mfc/Afx.h"

class PtBase;

namespace st1gegenstand {

// A new item of record type `T` in `db`; null when none can be made there (the user is told,
// naming the item `name`).
template <class T>
T* Neu(PtBase* db, const std::string& name) {
    T* neu = db ? new T(db) : nullptr;
    if (neu && neu->GetObject()) return neu;
    delete neu;
    AfxMessageBox("Der Vermögensgegenstand „" + name + "“ konnte nicht angelegt werden.", MB_OK | MB_ICONWARNING);
    return nullptr;
}

// Makes the item that `od` refers to follow `wert` (the typed zero counts as no value). Without
// a value the reference is cleared and `entferne(item)` takes the item away while it is still
// held; with one `setze(item, wert)` changes it, or makes it when there is none (null). An item
// that cannot be read stays as it is and the user is told: -1. Else what the step returns.
template <class OD, class Entferne, class Setze>
int Folge(OD& od, double wert, const std::string& name, Entferne entferne, Setze setze) {
    if (dervint::IsGetippteNull(wert)) wert = 0.0;
    auto vorhanden = od.Fetch();
    if (vorhanden.Lesefehler()) {
        AfxMessageBox(
            "Der Vermögensgegenstand „" + name + "“ kann nicht gelesen werden; er wurde nicht geändert.\n" + vorhanden.GetStatus().message,
            MB_OK | MB_ICONWARNING);
        return -1;
    }
    auto* item = vorhanden.get();
    if (wert != 0.0) return setze(item, wert);
    if (!item) return 0;
    kordavel::Pin pin(item);
    vorhanden.Reset();
    od.SetReference(nullptr);
    return entferne(*item);
}

// The five asset groups typed on page 3 of both main returns: the item of the main return
// record `S` each stands for, its amount field and yes/no pair, and its name (the item's
// description).
template <class S>
struct Gruppe {
    decltype(S::m_odZahlungsmittel) S::*od;
    int betrag, ja, nein;
    const char* name;
};
// The groups with the module's fields: amount, "ja" and "nein" of each, in the order cash,
// precious metals, household goods, other objects, other rights.
template <class S>
std::array<Gruppe<S>, 5> Gruppen(const int (&felder)[5][3]) {
    return {{{&S::m_odZahlungsmittel, felder[0][0], felder[0][1], felder[0][2], "Zahlungsmittel"},
             {&S::m_odEdelmetalle, felder[1][0], felder[1][1], felder[1][2], "Edelmetalle"},
             {&S::m_odHausrat, felder[2][0], felder[2][1], felder[2][2], "Hausrat"},
             {&S::m_odAndereGegenstaende, felder[3][0], felder[3][1], felder[3][2], "Andere Gegenstände"},
             {&S::m_odSonstigeRechte, felder[4][0], felder[4][1], felder[4][2], "Sonstige Rechte"}}};
}

}  // namespace st1gegenstand
