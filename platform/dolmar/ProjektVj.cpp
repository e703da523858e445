// Control data of project years: the key objects that file them under year and kind.
#include "dolmar/ProjektVj.h"

#include "Codec.h"

using namespace dolmar;

ProjektVjSchluessel::ProjektVjSchluessel() : DolmarObject(kClassProjektVjSchluessel) {}

void ProjektVjSchluessel::Save(OdbWriter& w) const {
    w.U8(kFormat);
    w.I32(m_Vj);
    w.I32(m_Projekt);
    Put(w, m_ProjektVj);
}

bool ProjektVjSchluessel::Load(OdbReader& r) {
    if (!Begin(r)) return false;
    m_Vj = r.I32();
    m_Projekt = r.I32();
    Get(r, m_ProjektVj);
    return !r.Failed();
}

// The key is not the owner of the control data: deleting a key leaves them alone.
void ProjektVjSchluessel::CollectReferenced(std::vector<PtOid>& out) const { Own(m_ProjektVj, out); }

namespace {
// The key filed for control data `target`. A key record, or the list of them, that cannot be read
// ends the search with its error: taken for absent, a second key would be filed beside it.
benvar::Status FindKey(PtBase* db, PtOid target, ProjektVjSchluessel*& key) {
    key = nullptr;
    if (!db) return benvar::Status::Ok();
    std::vector<PtOid> oids;
    if (benvar::Status st = db->ListObjects(kClassProjektVjSchluessel, oids); !st.ok()) return st;
    for (PtOid oid : oids) {
        PtObject* o = nullptr;
        if (benvar::Status st = db->Fetch(oid, o); !st.ok()) return st;
        auto* k = dynamic_cast<ProjektVjSchluessel*>(o);
        if (k && k->m_ProjektVj.GetOid() == target) {
            key = k;
            break;
        }
    }
    return benvar::Status::Ok();
}
}  // namespace

namespace dolmar {

int RegisterProjektVj(ProjektVj* object, int kind, int vj) {
    PtBase* db = object ? object->GetBase() : nullptr;
    if (!db) return -1;
    ProjektVjSchluessel* key = nullptr;
    if (const benvar::Status st = FindKey(db, object->GetOid(), key); !st.ok()) return st.code ? st.code : -1;
    if (!key) {
        key = new ProjektVjSchluessel(db);
        key->m_ProjektVj.Set(object);
    }
    key->m_Vj = vj;
    key->m_Projekt = kind;
    key->MarkDirty();
    return key->Store();
}

ProjektVj* CreateProjektVj(PtBase* stammBase, int kind, int vj) {
    if (!stammBase) return nullptr;
    auto* obj = new ProjektVj(stammBase);
    if (RegisterProjektVj(obj, kind, vj) != 0) {
        stammBase->Delete(obj);
        return nullptr;
    }
    obj->AddRef();
    return obj;
}

int GetProjektVjKey(const ProjektVj* object, int& kind, int& vj) {
    if (!object) return -1;
    ProjektVjSchluessel* key = nullptr;
    if (const benvar::Status st = FindKey(object->GetBase(), object->GetOid(), key); !st.ok()) return st.code ? st.code : -1;
    if (!key) return -1;
    kind = key->m_Projekt;
    vj = key->m_Vj;
    return 0;
}

}  // namespace dolmar
