// Base of the persistent objects of the client database. Class ids 1200-1299 are Dolmar's and
// are written to disk; so is each class's encoding (a format byte, then its fields in order).
#pragma once
#include "dolmar/PtLock.h"
#include "odb/PtBase.h"
#include "odb/PtDate.h"
#include "odb/PtSet.h"
#include "odb/PtString.h"

enum DolmarClassIds : uint16_t {
    kClassMandant = 1201,
    kClassMandantVj = 1202,
    kClassMandantenProjekt = 1203,
    kClassMandantenProjektVj = 1204,
    kClassProjektVjSchluessel = 1205,
    kClassPersonenMandant = 1206,
    kClassPerson = 1207,
    kClassAdressName = 1208,
    kClassAnschrift = 1209,
    kClassFinanzamt = 1210,
    kClassProjektGGW = 1240,
    kClassAbrechnungsposition = 1241,
    kClassMandantEMail = 1242,
};

class DolmarObject : public PtObject {
public:
    // Writes this object, and the new objects it refers to, in one transaction of its
    // database: 0, or the storage error code.
    int Store();
    int Lock(const PtLockSpec& spec) { return PtLockObject(this, spec); }
    int Unlock(const PtLockSpec& spec) { return PtUnlockObject(this, spec); }

protected:
    explicit DolmarObject(uint16_t classId);
    // Takes a new object into `db` (none: the caller adopts it later).
    void AdoptInto(PtBase* db);
};

namespace dolmar {
// The stored object with this id in `db` as a T, with a hold taken; none when absent or of
// another class.
template <class T>
T* Fetch(PtBase* db, PtOid oid) {
    if (!db || oid <= 0) return nullptr;
    T* t = dynamic_cast<T*>(db->Get(oid));
    if (t) t->AddRef();
    return t;
}
// Gives a hold back; none is fine.
inline void Release(PtObject* o) {
    if (o) o->Release(-1, -1);
}
}  // namespace dolmar
