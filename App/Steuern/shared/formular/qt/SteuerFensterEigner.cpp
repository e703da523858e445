// Whose a window is (SteuerFensterEigner.h): the keys of records and declarations.
#include "SteuerFensterEigner.h"

#include "tolvane/MapBase.h"

SteuerSatzKennung SteuerKennung(const MapBase* satz) {
    if (!satz) return {};
    if (const StFormularDimension* objekt = satz->GetObject(); objekt && objekt->GetOid() != 0) return {objekt->GetOid(), nullptr};
    return {0, satz};
}
