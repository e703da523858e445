// The stored objects of an owned set, reached without a record over them: the module holds its
// current gift and alternative through records of its own, and a second record over the same
// object (the set's) would keep a second copy of its values. Lookups by name compare the whole
// name, never a pattern.
#pragma once
#include "tolvane/MapSets.h"
#include "tolvane/StObjects.h"

namespace sarvik {

// 0 and the element object at `position` with a hold for the caller (give it back with
// Release); kMapSetEnde past the end; kMapSetLesefehler when it cannot be read, with the cause in
// `fehler` when given.
int ElementObjekt(MapSetCore& set, int position, StFormularDimension*& out, benvar::Status* fehler = nullptr);
// Appends a stored object as the set's last element (no record is made). 0; -1 without set.
int HaengeObjektAn(MapSetCore& set, PtObject* object);
// Takes the object out of the set's element list; the object itself stays. 0; -1 when the set
// does not hold it.
int EntferneObjekt(MapSetCore& set, PtOid oid);
// Whether the set holds the object.
bool Enthaelt(const MapSetCore& set, PtOid oid);
// 0 and the stored alternative named exactly `name` with a hold; -1 when none has the name; the
// read error code when an alternative could not be read (then none is not the answer).
int AlternativeNachName(MapSetCore& set, const PtString& name, StSteuerErklaerungsAlternative*& out);

}  // namespace sarvik
