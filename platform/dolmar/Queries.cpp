// Query runs over the parents' sets and over all objects of a class.
#include "dolmar/Queries.h"

#include "dolmar/ProjektVj.h"

namespace {
// Walks the set in order, reading ahead, and keeps the members of class T that match.
template <class T, class Pred>
void Collect(PtBase* db, const PtObjectSet& set, PtIndirectCSet<T>& out, Pred pred) {
    db->Prefetch(set.Oids());
    for (PtOid oid : set.Oids()) {
        T* t = dynamic_cast<T*>(db->Get(oid));
        if (t && pred(*t)) out.Append(oid);
    }
}
}  // namespace

int MandantVjQuery::Run(Mandant* mandant, MandantVjIndirectCSet& out) const {
    out.Clear();
    if (!mandant || !mandant->GetBase()) return -1;
    out.SetBase(mandant->GetBase());
    Collect(mandant->GetBase(), mandant->GetMandantVjSet(), out, [this](const MandantVj& o) { return Matches(o); });
    return 0;
}

int MandantenProjektQuery::Run(Mandant* mandant, MandantenProjektIndirectCSet& out) const {
    out.Clear();
    if (!mandant || !mandant->GetBase()) return -1;
    out.SetBase(mandant->GetBase());
    Collect(mandant->GetBase(), mandant->GetProjektSet(), out, [this](const MandantenProjekt& o) { return Matches(o); });
    return 0;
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
    Collect(projekt->GetBase(), projekt->GetProjektVjSet(), out, [this](const MandantenProjektVj& o) { return Matches(o); });
    return 0;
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
    for (PtOid oid : m_pBase->ListObjects(kClassProjektVjSchluessel)) {
        auto* key = dynamic_cast<ProjektVjSchluessel*>(m_pBase->Get(oid));
        if (key && !key->m_ProjektVj.IsEmpty() && q.Matches(key->m_Vj, key->m_Projekt) &&
            dynamic_cast<StProjektVj*>(m_pBase->Get(key->m_ProjektVj.GetOid())))
            out.Append(key->m_ProjektVj.GetOid());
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
    std::vector<PtOid> all = db->ListObjects(kClassFinanzamt);
    db->Prefetch(all);
    for (PtOid oid : all) {
        auto* f = dynamic_cast<Finanzamt*>(db->Get(oid));
        if (f && Matches(*f)) out.Append(oid);
    }
    return 0;
}
