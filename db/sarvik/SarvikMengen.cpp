// Element objects of the gift database's owned sets.
#include "SarvikMengen.h"

#include <algorithm>
#include <vector>

namespace sarvik {
namespace {
// How many elements a walk reads ahead in one pass.
constexpr size_t kVoraus = 1024;
}  // namespace

int ElementObjekt(MapSetCore& set, int position, StFormularDimension*& out, benvar::Status* fehler) {
    out = nullptr;
    if (fehler) *fehler = benvar::Status::Ok();
    StSubObjectMengeEintrag* eintrag = set.GetEintrag();
    if (!eintrag || position < 0 || position >= eintrag->Elements().GetNum()) return kMapSetEnde;
    PtBase* db = GetObjectBase(set.GetOwnerObject());
    if (!db) {
        if (fehler) *fehler = benvar::Status::Error(kMapSetLesefehler, "Die Datenbank der Menge ist nicht geöffnet.");
        return kMapSetLesefehler;
    }
    const PtOid oid = eintrag->Elements().GetOidAt(position);
    if (!db->IsInMemory(oid)) {
        // A walk over the set (the gift choice lists a thousand gifts) reads the elements ahead
        // in one pass instead of one statement each; what the pass cannot read is read, and
        // reported, by the fetch below.
        const PtOidList& oids = eintrag->Elements().Oids();
        const size_t von = static_cast<size_t>(position);
        const size_t bis = std::min(oids.size(), von + kVoraus);
        db->Prefetch(std::vector<PtOid>(oids.begin() + static_cast<long>(von), oids.begin() + static_cast<long>(bis)));
    }
    PtObject* object = nullptr;
    const benvar::Status st = db->Fetch(oid, object);
    if (!st.ok()) {
        if (fehler) *fehler = st;
        return kMapSetLesefehler;
    }
    out = AsDimension(object);
    if (!out) {
        // An element that is no record object (or is gone) is damaged.
        if (fehler)
            *fehler = benvar::Status::Error(kMapSetLesefehler,
                                            object ? "Der Datensatz enthält keine Formulardaten." : "Der Datensatz fehlt in der Datei.");
        return kMapSetLesefehler;
    }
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
