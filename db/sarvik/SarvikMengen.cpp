// Element objects of the gift database's owned sets.
#include "SarvikMengen.h"

namespace sarvik {

int ElementObjekt(MapSetCore& set, int position, StFormularDimension*& out) {
    out = nullptr;
    StSubObjectMengeEintrag* eintrag = set.GetEintrag();
    if (!eintrag || position < 0 || position >= eintrag->Elements().GetNum()) return kMapSetEnde;
    PtBase* db = GetObjectBase(set.GetOwnerObject());
    if (!db) return kMapSetLesefehler;
    PtObject* object = nullptr;
    const benvar::Status st = db->Fetch(eintrag->Elements().GetOidAt(position), object);
    if (!st.ok()) return kMapSetLesefehler;
    out = AsDimension(object);
    if (!out) return kMapSetLesefehler;  // an element that is no record object is damaged
    out->AddRef();
    return 0;
}

int HaengeObjektAn(MapSetCore& set, PtObject* object) {
    StSubObjectMengeEintrag* eintrag = set.GetEintrag();
    if (!eintrag || !object) return -1;
    eintrag->Elements().Append(object);
    eintrag->MarkChanged();
    return 0;
}

int EntferneObjekt(MapSetCore& set, PtOid oid) {
    StSubObjectMengeEintrag* eintrag = set.GetEintrag();
    if (!eintrag || !Enthaelt(set, oid)) return -1;
    eintrag->Elements().RemoveOid(oid);
    eintrag->MarkChanged();
    return 0;
}

bool Enthaelt(const MapSetCore& set, PtOid oid) {
    const StSubObjectMengeEintrag* eintrag = set.GetEintrag();
    if (!eintrag) return false;
    for (PtOid o : eintrag->Elements().Oids())
        if (o == oid) return true;
    return false;
}

int AlternativeNachName(MapSetCore& set, const PtString& name, StSteuerErklaerungsAlternative*& out) {
    out = nullptr;
    for (int i = 0;; ++i) {
        StFormularDimension* o = nullptr;
        const int rc = ElementObjekt(set, i, o);
        if (rc == kMapSetEnde) return -1;
        if (rc != 0) return rc;
        auto* alt = dynamic_cast<StSteuerErklaerungsAlternative*>(o);
        if (alt && alt->GetAlternativenBez() == name) {
            out = alt;
            return 0;
        }
        o->Release(-1, -1);
    }
}

}  // namespace sarvik
