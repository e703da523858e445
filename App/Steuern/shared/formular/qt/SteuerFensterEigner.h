// Whose a window in the host's MDI area is: the module object that opened it and the declaration
// it was opened for (with it its project and client). Every opener that brings up a window
// already open instead of making a new one asks for the same owner first, so that an entry of one
// module or project never shows, stores into or prints a window of another.
#pragma once

class MapBase;
class TModulDll;

// Who a record or declaration is when an open window is looked for: its object's id in the
// database, so that the record read again is still the same one; a record without an object by its
// address.
struct SteuerSatzKennung {
    long long m_nOid = 0;
    const void* m_pAdresse = nullptr;
    bool operator==(const SteuerSatzKennung&) const = default;
};
SteuerSatzKennung SteuerKennung(const MapBase* satz);

struct SteuerFensterEigner {
    const TModulDll* m_pModul = nullptr;
    SteuerSatzKennung m_Erklaerung;
    bool operator==(const SteuerFensterEigner&) const = default;
};
// The owner of a window `modul` opens now for its declaration `erklaerung` (none: it has none open).
inline SteuerFensterEigner SteuerEigner(const TModulDll& modul, const MapBase* erklaerung) { return {&modul, SteuerKennung(erklaerung)}; }
