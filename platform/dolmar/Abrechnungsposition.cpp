// Billing positions of a client and their one-transaction save.
#include "dolmar/Abrechnungsposition.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Codec.h"
#include "dolmar/Mandant.h"

using namespace dolmar;

namespace {
const PtMetaClass kMetaAbrechnungsposition(kClassAbrechnungsposition, "Abrechnungsposition", &Abrechnungsposition::Factory);
}

Abrechnungsposition::Abrechnungsposition() : DolmarObject(kClassAbrechnungsposition) {}

void Abrechnungsposition::Save(OdbWriter& w) const {
    w.U8(kFormat);
    Put(w, m_Datum);
    Put(w, m_Taetigkeit);
    w.F64(std::isfinite(m_Gegenstandswert) ? m_Gegenstandswert : 0.0);
    w.F64(std::isfinite(m_Gebuehr) ? m_Gebuehr : 0.0);
    Put(w, m_Bearbeiter);
    Put(w, m_Herkunft);
    Put(w, m_Mandant);
}

bool Abrechnungsposition::Load(OdbReader& r) {
    if (!Begin(r)) return false;
    Get(r, m_Datum);
    Get(r, m_Taetigkeit);
    m_Gegenstandswert = r.F64();
    m_Gebuehr = r.F64();
    Get(r, m_Bearbeiter);
    Get(r, m_Herkunft);
    Get(r, m_Mandant);
    return !r.Failed();
}

// A position does not own its client.
void Abrechnungsposition::CollectReferenced(std::vector<PtOid>&) const {}

namespace dolmar {

namespace {

// The client's stored positions, with holds taken; an error and none when one cannot be read.
benvar::Status Positionen(Mandant* mandant, std::vector<Abrechnungsposition*>& out) {
    out.clear();
    PtBase* db = mandant ? mandant->GetBase() : nullptr;
    if (!db) return benvar::Status::Error(-1, "Kein Mandant");
    std::vector<PtOid> oids;
    benvar::Status st = db->ListObjects(kClassAbrechnungsposition, oids);
    for (size_t i = 0; st.ok() && i < oids.size(); ++i) {
        PtObject* o = nullptr;
        st = db->Fetch(oids[i], o);
        auto* p = dynamic_cast<Abrechnungsposition*>(o);
        if (st.ok() && p && p->m_Mandant.GetOid() == mandant->GetOid()) {
            p->AddRef();
            out.push_back(p);
        }
    }
    if (!st.ok()) {
        for (Abrechnungsposition* p : out) Release(p);
        out.clear();
    }
    return st;
}

bool Gueltig(const AbrechnungsWert& w) {
    return std::isfinite(w.gegenstandswert) && std::isfinite(w.gebuehr) && w.gegenstandswert >= 0 && w.gebuehr >= 0;
}

void Uebertrage(const AbrechnungsWert& w, Abrechnungsposition& p) {
    p.m_Datum = w.datum;
    p.m_Taetigkeit = w.taetigkeit;
    p.m_Gegenstandswert = w.gegenstandswert;
    p.m_Gebuehr = w.gebuehr;
    p.m_Bearbeiter = w.bearbeiter;
    p.m_Herkunft = w.herkunft;
}

}  // namespace

benvar::Status LiesAbrechnungspositionen(Mandant* mandant, std::vector<AbrechnungsWert>& out) {
    out.clear();
    std::vector<Abrechnungsposition*> gelesen;
    const benvar::Status st = Positionen(mandant, gelesen);
    for (Abrechnungsposition* p : gelesen) {
        out.push_back({p->GetOid(), p->m_Datum, p->m_Taetigkeit.Str(), p->m_Gegenstandswert, p->m_Gebuehr, p->m_Bearbeiter.Str(),
                       p->m_Herkunft.Str()});
        Release(p);
    }
    std::stable_sort(out.begin(), out.end(), [](const AbrechnungsWert& a, const AbrechnungsWert& b) {
        return a.datum != b.datum ? a.datum < b.datum : a.oid < b.oid;
    });
    return st;
}

benvar::Status SchreibeAbrechnungspositionen(Mandant* mandant, const std::vector<AbrechnungsWert>& liste) {
    std::vector<Abrechnungsposition*> alte;
    benvar::Status st = Positionen(mandant, alte);
    if (!st.ok()) return st;
    PtBase* db = mandant->GetBase();
    auto freigeben = [&] {
        for (Abrechnungsposition* p : alte)
            if (p) Release(p);
    };
    for (const AbrechnungsWert& w : liste) {
        const bool bekannt = std::any_of(alte.begin(), alte.end(), [&](Abrechnungsposition* p) { return p->GetOid() == w.oid; });
        if (!Gueltig(w) || (w.oid != 0 && !bekannt)) {
            freigeben();
            return benvar::Status::Error(-1, "Eine Abrechnungsposition ist ungültig oder gehört nicht zu diesem Mandanten.");
        }
    }
    // What was stored before: changed in memory only after the checks; taken back on failure.
    std::vector<std::pair<Abrechnungsposition*, AbrechnungsWert>> vorher;
    std::vector<PtObject*> schreiben, geloescht;
    for (Abrechnungsposition*& p : alte) {
        const auto it = std::find_if(liste.begin(), liste.end(), [&](const AbrechnungsWert& w) { return w.oid == p->GetOid(); });
        if (it == liste.end()) {
            // The hold goes back before the delete, as with every deleted object.
            Abrechnungsposition* weg = std::exchange(p, nullptr);
            Release(weg);
            if (st.ok()) st = db->Delete(weg);
            if (st.ok()) geloescht.push_back(weg);
            continue;
        }
        vorher.push_back({p,
                          {p->GetOid(), p->m_Datum, p->m_Taetigkeit.Str(), p->m_Gegenstandswert, p->m_Gebuehr, p->m_Bearbeiter.Str(),
                           p->m_Herkunft.Str()}});
        Uebertrage(*it, *p);
        schreiben.push_back(p);
    }
    std::vector<PtObject*> neu;
    for (const AbrechnungsWert& w : liste) {
        if (w.oid != 0) continue;
        auto* p = new Abrechnungsposition(db);
        Uebertrage(w, *p);
        p->m_Mandant.Set(mandant);
        neu.push_back(p);
        schreiben.push_back(p);
    }
    if (st.ok()) st = db->Commit(schreiben);
    if (!st.ok()) {
        db->Undelete(geloescht);
        for (auto& [p, w] : vorher) Uebertrage(w, *p);
        for (PtObject* p : neu) db->Delete(p);
    }
    freigeben();
    return st;
}

}  // namespace dolmar
