// An asset line of a main return that stands for an item of its own (a value typed by hand, an
// asset abroad): the item follows the value typed for the line, alike in both modules; each
// module says how its item is changed, made and taken away.
#pragma once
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

}  // namespace st1gegenstand
