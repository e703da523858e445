// Fee-basis values of project years.
#include "dolmar/ProjektGGW.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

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

namespace {
// Whether the stored values `alte` are `werte`, in the same order, as a save would write them
// (the amount bit for bit, a value that is no number as 0).
bool GleicheWerte(const std::vector<ProjektGGW*>& alte, const std::vector<dolmar::GGWWert>& werte) {
    if (alte.size() != werte.size()) return false;
    for (size_t i = 0; i < werte.size(); ++i) {
        const ProjektGGW& a = *alte[i];
        const dolmar::GGWWert& w = werte[i];
        const double wert = std::isfinite(w.wert) ? w.wert : 0.0;
        if (a.m_nArt != w.art || std::bit_cast<uint64_t>(a.m_Wert) != std::bit_cast<uint64_t>(wert) ||
            a.m_Datum.GetYear() != w.datum.GetYear() || a.m_Datum.GetMonth() != w.datum.GetMonth() ||
            a.m_Datum.GetDay() != w.datum.GetDay() || a.m_Text.Str() != w.text || a.m_nNummer != w.nummer || a.m_wFlags != w.flags)
            return false;
    }
    return true;
}
}  // namespace

namespace dolmar {

benvar::Status GetProjektGGWs(MandantenProjektVj* vj, std::vector<ProjektGGW*>& out) {
    out.clear();
    PtBase* db = vj ? vj->GetBase() : nullptr;
    if (!db) return OdbStatus(kOdbNotOpen);
    // One read transaction, the values read in one pass ahead of the fetches: a project holds one
    // value per annex of its declaration, and the desktop's computation replaces them all.
    PtBase::ReadScope read(db);
    std::vector<PtOid> oids;
    benvar::Status st = db->ListObjects(kClassProjektGGW, oids);
    if (st.ok()) db->Prefetch(oids);
    for (size_t i = 0; st.ok() && i < oids.size(); ++i) {
        PtObject* o = nullptr;
        st = db->Fetch(oids[i], o);
        auto* g = dynamic_cast<ProjektGGW*>(o);
        if (st.ok() && g && g->m_ProjektVj.GetOid() == vj->GetOid()) {
            g->AddRef();
            out.push_back(g);
        }
    }
    if (!st.ok()) {
        for (ProjektGGW* g : out) Release(g);
        out.clear();
    }
    return st;
}

int ErsetzeProjektGGWs(MandantenProjektVj* vj, const std::vector<GGWWert>& werte) {
    PtBase* db = vj ? vj->GetBase() : nullptr;
    if (!db) return -1;
    // Every old value is read before anything changes: one left behind would stand beside the
    // new ones.
    std::vector<ProjektGGW*> alte;
    benvar::Status st = GetProjektGGWs(vj, alte);
    if (!st.ok()) return st.code;
    // A computation run again on an unchanged declaration hands on the values the year holds:
    // they stay as they are stored (rewriting them would write the same bytes under new ids).
    if (GleicheWerte(alte, werte)) {
        for (ProjektGGW* alt : alte) Release(alt);
        return 0;
    }
    // What the deletes mark, so that a failed save can take the marks back.
    std::vector<PtObject*> geloescht;
    for (ProjektGGW* alt : alte) {
        Release(alt);
        std::vector<PtObject*> teil;
        if (st.ok()) st = db->ReadOwned(alt, &teil);
        if (st.ok()) st = db->Delete(alt);
        if (st.ok()) geloescht.insert(geloescht.end(), teil.begin(), teil.end());
    }
    std::vector<PtObject*> neu;
    if (st.ok()) {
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
        st = db->Commit(neu);
    }
    if (st.ok()) return 0;
    // Nothing of the replace stays behind: the old values are present again and are not removed
    // by the next save of the database, whatever that save is for; the new ones are never listed
    // nor saved.
    db->Undelete(geloescht);
    for (PtObject* g : neu) db->Delete(g);
    return st.code;
}

}  // namespace dolmar
