// The locks a client deletion holds until it is written, and its one save.
#include "dolmar/MandantLoeschen.h"

#include <unordered_set>

#include "dolmar/Abrechnungsposition.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/MandantEMail.h"
#include "dolmar/ProjektGGW.h"
#include "odb/PtBase.h"

namespace dolmar {

namespace {
const PtLockSpec kSchreiben(kPtLockWrite, 0);

// The projects of `projektArt` (0: all) of the client, read; a read error ends it.
benvar::Status Projekte(Mandant* mandant, int projektArt, std::vector<MandantenProjekt*>& out) {
    out.clear();
    PtBase* db = mandant ? mandant->GetBase() : nullptr;
    for (int i = 0; db && i < mandant->GetProjektSet().GetNum(); ++i) {
        PtObject* o = nullptr;
        if (benvar::Status st = db->Fetch(mandant->GetProjektSet().GetOidAt(i), o); !st.ok()) return st;
        auto* p = dynamic_cast<MandantenProjekt*>(o);
        if (p && (projektArt == 0 || p->Getm_Projekt() == projektArt)) out.push_back(p);
    }
    return benvar::Status::Ok();
}
}  // namespace

LoeschSperre::LoeschSperre(Mandant* mandant, int projektArt) : m_pBase(mandant ? mandant->GetBase() : nullptr) {
    if (!m_pBase) {
        m_nCode = kPtLockInvalid;
        m_Text = GetLockErrorText(m_nCode);
        return;
    }
    auto lies = [this](const benvar::Status& st) {
        m_nCode = st.code ? st.code : -1;
        m_Text = st.message;
    };
    {
        PtBase::LockRound runde(m_pBase);
        // The client first: his lock reads his newest state, so the lists below are those in the
        // file, and a project made meanwhile is locked and deleted as well. His years last: whoever
        // has one of his projects open holds it, and is named by that project.
        Halte(mandant, 0);
        std::vector<MandantenProjekt*> projekte;
        if (m_nCode == 0)
            if (benvar::Status st = Projekte(mandant, projektArt, projekte); !st.ok()) lies(st);
        for (size_t i = 0; m_nCode == 0 && i < projekte.size(); ++i) {
            MandantenProjekt* p = projekte[i];
            if (Halte(p, p->Getm_Projekt()) != 0) break;
            for (int j = 0; m_nCode == 0 && j < p->GetProjektVjSet().GetNum(); ++j) {
                PtObject* jahr = nullptr;
                if (benvar::Status st = m_pBase->Fetch(p->GetProjektVjSet().GetOidAt(j), jahr); !st.ok())
                    lies(st);
                else if (jahr)
                    Halte(jahr, p->Getm_Projekt());
            }
        }
        for (int i = 0; m_nCode == 0 && projektArt == 0 && i < mandant->GetMandantVjSet().GetNum(); ++i) {
            PtObject* vj = nullptr;
            if (benvar::Status st = m_pBase->Fetch(mandant->GetMandantVjSet().GetOidAt(i), vj); !st.ok())
                lies(st);
            else if (vj)
                Halte(vj, 0);
        }
        if (benvar::Status st = runde.End(); m_nCode == 0 && !st.ok()) {
            // None of the round's locks reached the file: none is held.
            lies(st);
            m_pVerweigert = nullptr;
        }
    }
    if (m_nCode != 0) GibZurueck();
}

LoeschSperre::~LoeschSperre() { GibZurueck(); }

int LoeschSperre::Halte(PtObject* objekt, int art) {
    const int rc = PtLockObject(objekt, kSchreiben);
    if (rc == 0) {
        m_Gehalten.push_back(objekt->GetOid());
        return 0;
    }
    m_nCode = rc;
    m_pVerweigert = objekt;
    m_nVerweigertArt = art;
    m_Text = GetLockErrorText(rc);
    return rc;
}

void LoeschSperre::GibZurueck() {
    // Also the locks of records the deletion removed and freed: by their ids, their rows in the
    // lock table go.
    for (PtOid oid : m_Gehalten) PtUnlockOid(m_pBase, oid, kSchreiben);
    m_Gehalten.clear();
}

namespace {
// The records kept beside a client or a project year that name it without being owned by it:
// the fee-basis values of a project year, the client's billing positions and e-mail addresses.
// Those naming one of `ziele` are added to `out`, with what they own; a read error ends it.
benvar::Status Anhaengende(PtBase* db, const std::unordered_set<PtOid>& ziele, std::vector<PtObject*>& out) {
    for (uint16_t klasse : {kClassProjektGGW, kClassAbrechnungsposition, kClassMandantEMail}) {
        std::vector<PtOid> oids;
        if (benvar::Status st = db->ListObjects(klasse, oids); !st.ok()) return st;
        for (PtOid oid : oids) {
            PtObject* o = nullptr;
            if (benvar::Status st = db->Fetch(oid, o); !st.ok()) return st;
            if (!o) continue;
            if (!ziele.count(GenannterDatensatz(o))) continue;
            std::vector<PtObject*> seine;
            if (benvar::Status st = db->ReadOwned(o, &seine); !st.ok()) return st;
            out.insert(out.end(), seine.begin(), seine.end());
        }
    }
    return benvar::Status::Ok();
}
}  // namespace

PtOid GenannterDatensatz(const PtObject* beiliegend) {
    if (const auto* g = dynamic_cast<const ProjektGGW*>(beiliegend)) return g->m_ProjektVj.GetOid();
    if (const auto* a = dynamic_cast<const Abrechnungsposition*>(beiliegend)) return a->m_Mandant.GetOid();
    if (const auto* e = dynamic_cast<const MandantEMail*>(beiliegend)) return e->m_Mandant.GetOid();
    return 0;
}

benvar::Status SchreibeLoeschung(Mandant* mandant, bool mitMandant, const std::vector<PtObject*>& markiert,
                                 const PtObjectSet& projekteVorher, const std::function<benvar::Status()>& speichern) {
    PtBase* db = mandant ? mandant->GetBase() : nullptr;
    if (!db) return benvar::Status::Error(kPtLockInvalid, GetLockErrorText(kPtLockInvalid));
    std::vector<PtObject*> alle = markiert;
    auto zurueck = [&] {
        db->Undelete(alle);
        mandant->GetProjektSet() = projekteVorher;
    };
    // Everything that goes, and what names it from outside: left behind, the latter would be
    // records no client reaches.
    std::vector<PtObject*> seine;
    benvar::Status st = mitMandant ? db->ReadOwned(mandant, &seine) : benvar::Status::Ok();
    std::unordered_set<PtOid> ziele;
    for (PtObject* o : markiert) ziele.insert(o->GetOid());
    for (PtObject* o : seine) ziele.insert(o->GetOid());
    std::vector<PtObject*> anhaengend;
    if (st.ok()) st = Anhaengende(db, ziele, anhaengend);
    if (st.ok() && mitMandant) st = db->Delete(mandant);
    for (PtObject* o : anhaengend)
        if (st.ok()) st = db->Delete(o);
    alle.insert(alle.end(), seine.begin(), seine.end());
    alle.insert(alle.end(), anhaengend.begin(), anhaengend.end());
    if (!st.ok()) {
        zurueck();
        return st;
    }
    if (!mitMandant) mandant->MarkDirty();
    st = speichern();
    if (!st.ok()) zurueck();
    return st;
}

benvar::Status ProjektDatensaetze(Mandant* mandant, int projektArt, std::vector<PtObject*>& out) {
    out.clear();
    std::vector<MandantenProjekt*> projekte;
    if (benvar::Status st = Projekte(mandant, projektArt, projekte); !st.ok()) return st;
    for (MandantenProjekt* p : projekte) {
        std::vector<PtObject*> seine;
        if (benvar::Status st = mandant->GetBase()->ReadOwned(p, &seine); !st.ok()) return st;
        out.insert(out.end(), seine.begin(), seine.end());
    }
    return benvar::Status::Ok();
}

}  // namespace dolmar
