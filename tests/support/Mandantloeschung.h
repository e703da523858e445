// A client deleted at another workstation, as the desktop deletes him: everything below him
// locked, each project marked as its module marks it, the client with the rest written in one
// save. For the tests that run the other workstation as a process of their own.
#pragma once
#include <vector>

#include "dolmar/Dolmar.h"
#include "dolmar/MandantLoeschen.h"
#include "odb/PtBase.h"

namespace kvtest {

// 0, or the code that stopped the deletion (dolmar::kNichtGefunden: there is no such client).
inline int LoescheMandant(PtBase& db, unsigned nummer) {
    Mandant* m = dolmar::FindMandant(&db, nummer);
    if (!m) return dolmar::kNichtGefunden;
    int rc = 0;
    {
        dolmar::LoeschSperre sperre(m, 0);
        rc = sperre.Code();
        std::vector<PtObject*> markiert;
        if (rc == 0 && !dolmar::ProjektDatensaetze(m, 0, markiert).ok()) rc = -1;
        const PtObjectSet vorher = m->GetProjektSet();
        for (int i = m->GetProjektSet().GetNum() - 1; rc == 0 && i >= 0; --i) {
            PtObject* p = nullptr;
            const PtOid oid = m->GetProjektSet().GetOidAt(i);
            if (!db.Fetch(oid, p).ok() || !db.Delete(p).ok()) rc = -2;
            m->GetProjektSet().RemoveOid(oid);
        }
        if (rc == 0) {
            const benvar::Status st = dolmar::SchreibeLoeschung(m, true, markiert, vorher, [&] { return db.Commit({}); });
            if (!st.ok()) rc = st.code ? st.code : -3;
        }
    }
    dolmar::Release(m);
    return rc;
}

}  // namespace kvtest
