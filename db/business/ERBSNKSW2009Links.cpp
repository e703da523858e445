// Links of a net asset value to other records: the reorganisation that marks every linked plot
// and business record as linked, and the breadth-first search for a business record reachable
// through the holdings of net asset values.
#include <deque>
#include <unordered_set>

#include "ERBSNKBV2009.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt12Rechnen.h"
#include "benvar/MessageQueue.h"

namespace {

PtOid LinkOidOf(const MapBase* m) { return m && m->GetObject() ? m->GetObject()->GetOid() : 0; }

// The same record: the same map, or a map over the same stored object.
bool Gleich(const MapBase* a, const MapBase* b) { return a && b && (a == b || (LinkOidOf(a) != 0 && LinkOidOf(a) == LinkOidOf(b))); }

// 0, or the code of a link that could not be read (the walk stopped there).
template <class Rec, class Set, class Name>
int Verknuepfen(const std::string& firma, Set& set, const char* art, Name name, unsigned short Rec::*flag) {
    return MapSetWalk<Rec>(set, [&](Rec& r) {
        benvar::GetMessageQueue() << benvar::diag1 << "Verbindung von Substanzwert '" << firma << art << name(r) << "' hergestellt!"
                                  << benvar::endl;
        r.*flag = 1;
        r.StoreMap(1, 0);
    });
}

}  // namespace

void ERBSNKSW2009::ReorgLinkedFormsInSubstanzwert() {
    m_Status = benvar::Status::Ok();
    const std::string firma = m_Firmenname.Str();
    auto grundstueck = [](ERBSNKBBW2& g) { return g.m_Firmenname1.Str(); };
    auto betrieb = [](ERBSNKBV2009& b) { return b.m_Firmenname.Str(); };
    const int rc[] = {
        Verknuepfen(firma, m_objSetERBSNKBBW2, "' zu Grundvermögen '", grundstueck, &ERBSNKBBW2::m_bIsLinkedToERBSNKSt12),
        Verknuepfen(firma, m_objSetERBSNKBV2009PersG, "' zu Personengesellschaft '", betrieb, &ERBSNKBV2009::m_bIsLinkedToERBSNKSW2009),
        Verknuepfen(firma, m_objSetERBSNKBV2009KapG, "' zu Kapitalgesellschaft '", betrieb, &ERBSNKBV2009::m_bIsLinkedToERBSNKSW2009),
        Verknuepfen(firma, m_objSetERBSNKBBW2SBV, "' zu Grundstück Sondervermoegen '", grundstueck, &ERBSNKBBW2::m_bIsLinkedToERBSNKSt12),
        Verknuepfen(firma, m_objSetERBSNKBV2009SBV, "' zu Sonderbetriebsvermögen '", betrieb, &ERBSNKBV2009::m_bIsLinkedToERBSNKSW2009),
    };
    for (int r : rc)
        if (r != 0) {
            // The links that could be read are marked; the rest is said, not passed over.
            m_Status = benvar::Status::Error(bv::kBeteiligungLesefehler, "Nicht alle Verknüpfungen des " + Bezeichnung() +
                                                                             " konnten gelesen werden; sie wurden nicht alle markiert.");
            break;
        }
}

unsigned short ERBSNKSW2009::SearchFor(ERBSNKBV2009* ziel) {
    m_Status = benvar::Status::Ok();
    if (!ziel) return kNichtGefunden;
    const ERBSNKSW2009* zielSW = ziel->m_pobjERBSNKSW2009;
    // Breadth first over net asset values. Each is queued once: a value reached along a second
    // path, or again through a loop of holdings, is not examined twice, so the walk ends. The
    // records stay open in the sets of the records that hold them while the walk runs.
    std::deque<ERBSNKSW2009*> warteschlange{this};
    std::unordered_set<const ERBSNKSW2009*> gesehen{this};
    std::unordered_set<PtOid> gesehenOid;
    if (LinkOidOf(this) != 0) gesehenOid.insert(LinkOidOf(this));
    auto einreihen = [&](ERBSNKSW2009* sw) {
        if (!sw || !gesehen.insert(sw).second) return;
        const PtOid oid = LinkOidOf(sw);
        if (oid != 0 && !gesehenOid.insert(oid).second) return;
        warteschlange.push_back(sw);
    };
    while (!warteschlange.empty()) {
        ERBSNKSW2009* n = warteschlange.front();
        warteschlange.pop_front();
        if (Gleich(n, zielSW)) return kGefunden;
        bool gefunden = false;
        auto scan = [&](ERBSNKBV2009& b) {
            if (gefunden) return;
            if (Gleich(&b, ziel))
                gefunden = true;
            else
                einreihen(b.m_pobjERBSNKSW2009);
        };
        // Both sets are walked even when the first cannot be read to its end: a target found
        // along a readable path is found.
        const int rcPersG = MapSetWalk<ERBSNKBV2009>(n->m_objSetERBSNKBV2009PersG, scan);
        const int rcKapG = gefunden ? 0 : MapSetWalk<ERBSNKBV2009>(n->m_objSetERBSNKBV2009KapG, scan);
        if (gefunden) return kGefunden;
        if ((rcPersG != 0 || rcKapG != 0) && m_Status.ok()) {
            // Not found is not known: a holding could not be read. The first one is named.
            const benvar::Status& ursache =
                rcPersG != 0 ? n->m_objSetERBSNKBV2009PersG.GetReadError() : n->m_objSetERBSNKBV2009KapG.GetReadError();
            m_Status = benvar::Status::Error(bv::kBeteiligungLesefehler,
                                             "Die Beteiligungen des " + n->Bezeichnung() +
                                                 " konnten nicht gelesen werden; die Prüfung der Beteiligungen blieb unvollständig. " +
                                                 ursache.message);
        }
    }
    return m_Status.ok() ? kNichtGefunden : kSucheLesefehler;
}
