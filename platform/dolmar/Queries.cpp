// Query runs over the parents' sets and over all objects of a class.
#include "dolmar/Queries.h"

#include "dolmar/ProjektVj.h"

namespace {
// Walks the set in order, reading ahead, and keeps the members of class T that match. A member
// that cannot be read fails the query with the storage's code: "none found" on the strength of
// an unreadable record would make a second one of what is already there.
template <class T, class Pred>
int Collect(PtBase* db, const PtObjectSet& set, PtIndirectCSet<T>& out, Pred pred) {
    db->Prefetch(set.Oids());
    for (PtOid oid : set.Oids()) {
        PtObject* o = nullptr;
        benvar::Status st = db->Fetch(oid, o);
        if (!st.ok()) {
            out.Clear();
            return st.code;
        }
        T* t = dynamic_cast<T*>(o);
        if (t && pred(*t)) out.Append(oid);
    }
    return 0;
}
}  // namespace

int MandantVjQuery::Run(Mandant* mandant, MandantVjIndirectCSet& out) const {
    out.Clear();
    if (!mandant || !mandant->GetBase()) return -1;
    out.SetBase(mandant->GetBase());
    return Collect(mandant->GetBase(), mandant->GetMandantVjSet(), out, [this](const MandantVj& o) { return Matches(o); });
}

int MandantenProjektQuery::Run(Mandant* mandant, MandantenProjektIndirectCSet& out) const {
    out.Clear();
    if (!mandant || !mandant->GetBase()) return -1;
    out.SetBase(mandant->GetBase());
    return Collect(mandant->GetBase(), mandant->GetProjektSet(), out, [this](const MandantenProjekt& o) { return Matches(o); });
}

bool MandantenProjektVjQuery::Matches(const MandantenProjektVj& o) const {
    if (m_Vj.empty()) return true;
    for (const PtString& vj : m_Vj)
        if (o.Getm_Vj() == vj) return true;
    return false;
}

int MandantenProjektVjQuery::Run(MandantenProjekt* projekt, MandantenProjektVjIndirectCSet& out) const {
    out.Clear();
    if (!projekt || !projekt->GetBase()) return -1;
    out.SetBase(projekt->GetBase());
    return Collect(projekt->GetBase(), projekt->GetProjektVjSet(), out, [this](const MandantenProjektVj& o) { return Matches(o); });
}

int SteuerErklaerungsAlternativeQuery::Run(MandantenProjektVj* projektVj, SteuerErklaerungsAlternativeIndirectCSet& out) const {
    out.Clear();
    if (!projektVj || !projektVj->GetBase()) return -1;
    out.SetBase(projektVj->GetBase());
    const auto& oids = projektVj->GetAlternativenSet().Oids();
    for (size_t i = 0; i < oids.size(); ++i)
        if (!m_bBez || projektVj->GetAlternativenBezAt(static_cast<int>(i)) == m_Bez) out.Append(oids[i]);
    return 0;
}

int StProjektVjAllSet::Query(const ProjektVjQuery& q, StProjektVjIndirectCSet& out) const {
    out.Clear();
    if (!m_pBase) return -1;
    out.SetBase(m_pBase);
    std::vector<PtOid> keys;
    if (benvar::Status st = m_pBase->ListObjects(kClassProjektVjSchluessel, keys); !st.ok()) return st.code;
    for (PtOid oid : keys) {
        PtObject* o = nullptr;
        benvar::Status st = m_pBase->Fetch(oid, o);
        auto* key = dynamic_cast<ProjektVjSchluessel*>(o);
        if (st.ok() && key && !key->m_ProjektVj.IsEmpty() && q.Matches(key->m_Vj, key->m_Projekt)) {
            st = m_pBase->Fetch(key->m_ProjektVj.GetOid(), o);
            if (st.ok() && dynamic_cast<StProjektVj*>(o)) out.Append(key->m_ProjektVj.GetOid());
        }
        if (!st.ok()) {
            // Control data that cannot be read are not "none": they would be made a second time.
            out.Clear();
            return st.code;
        }
    }
    return 0;
}

bool FinanzamtQuery::Matches(Finanzamt& f) const {
    if (m_bNr && f.getFinanzamtsNummer() != m_Nr) return false;
    if (m_bName && !m_Name.IsEmpty()) {
        AdressName* n = nullptr;
        if (f.GetAdressName(n) != 0) return false;
        bool ok = m_Name.Matches(*n);
        dolmar::Release(n);
        return ok;
    }
    return true;
}

int FinanzamtQuery::Run(PtBase* db, FinanzamtIndirectCSet& out) const {
    out.Clear();
    if (!db) return -1;
    out.SetBase(db);
    std::vector<PtOid> all;
    if (benvar::Status st = db->ListObjects(kClassFinanzamt, all); !st.ok()) return st.code;
    db->Prefetch(all);
    for (PtOid oid : all) {
        PtObject* o = nullptr;
        benvar::Status st = db->Fetch(oid, o);
        if (!st.ok()) {
            out.Clear();
            return st.code;
        }
        auto* f = dynamic_cast<Finanzamt*>(o);
        if (f && Matches(*f)) out.Append(oid);
    }
    return 0;
}
