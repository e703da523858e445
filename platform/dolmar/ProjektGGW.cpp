// Fee-basis values of project years.
#include "dolmar/ProjektGGW.h"

#include <algorithm>
#include <cmath>

#include "Codec.h"
#include "dolmar/Mandant.h"

using namespace dolmar;

namespace {
const PtMetaClass kMetaProjektGGW(kClassProjektGGW, "ProjektGGW", &ProjektGGW::Factory);
}

ProjektGGW::ProjektGGW() : DolmarObject(kClassProjektGGW) {}

void ProjektGGW::Save(OdbWriter& w) const {
    w.U8(kFormat);
    w.I32(m_nArt);
    w.F64(std::isfinite(m_Wert) ? m_Wert : 0.0);
    Put(w, m_Datum);
    Put(w, m_Text);
    w.I32(m_nNummer);
    w.I32(m_wFlags);
    Put(w, m_ProjektVj);
}

bool ProjektGGW::Load(OdbReader& r) {
    if (!Begin(r)) return false;
    m_nArt = r.I32();
    m_Wert = r.F64();
    Get(r, m_Datum);
    Get(r, m_Text);
    m_nNummer = r.I32();
    m_wFlags = r.I32();
    Get(r, m_ProjektVj);
    return !r.Failed();
}

// A value does not own its project year.
void ProjektGGW::CollectReferenced(std::vector<PtOid>&) const {}

namespace dolmar {

std::vector<ProjektGGW*> GetProjektGGWs(MandantenProjektVj* vj) {
    std::vector<ProjektGGW*> out;
    PtBase* db = vj ? vj->GetBase() : nullptr;
    if (!db) return out;
    std::vector<PtOid> oids = db->ListObjects(kClassProjektGGW);
    std::sort(oids.begin(), oids.end());
    for (PtOid oid : oids)
        if (auto* g = Fetch<ProjektGGW>(db, oid)) {
            if (!g->IsDeleted() && g->m_ProjektVj.GetOid() == vj->GetOid())
                out.push_back(g);
            else
                Release(g);
        }
    return out;
}

int ErsetzeProjektGGWs(MandantenProjektVj* vj, const std::vector<GGWWert>& werte) {
    PtBase* db = vj ? vj->GetBase() : nullptr;
    if (!db) return -1;
    for (ProjektGGW* alt : GetProjektGGWs(vj)) {
        Release(alt);
        db->Delete(alt);
    }
    std::vector<PtObject*> neu;
    for (const GGWWert& w : werte) {
        auto* g = new ProjektGGW(db);
        g->m_nArt = w.art;
        g->m_Wert = w.wert;
        g->m_Datum = w.datum;
        g->m_Text = w.text;
        g->m_nNummer = w.nummer;
        g->m_wFlags = w.flags;
        g->m_ProjektVj.Set(vj);
        neu.push_back(g);
    }
    benvar::Status st = db->Commit(neu);
    return st.ok() ? 0 : st.code;
}

}  // namespace dolmar
