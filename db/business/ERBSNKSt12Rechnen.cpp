// Typed zeros and the path of running computations of the older-law business valuation.
#include "ERBSNKSt12Rechnen.h"

#include <cmath>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

namespace bv {

double Betrag(double v) { return std::fabs(v - 0.0001) < 0.000001 ? 0.0 : v; }

namespace {
struct Schritt {
    PtOid oid;
    const MapBase* map;
    std::string bezeichnung;
};

// The records of one file being computed, stored or exchanged with their holdings, kept with the
// file: a holding links records of its own file only, so a cycle never leaves it.
struct Laufend : PtBase::WorkState {
    std::vector<Schritt> pfad;
    bool kreis = false;
    std::string kreisText;
    std::unordered_set<PtOid> speichern;
    std::set<std::pair<int, PtOid>> austausch;
};
// Only the address is used, as the key of this state in the file; the value is never read.
const char kLaufend = 0;

PtOid OidOf(const MapBase* rec) { return rec && rec->GetObject() ? rec->GetObject()->GetOid() : 0; }

// None for a record without object or file: it holds no links and cannot be part of a cycle.
Laufend* LaufendVon(const MapBase* rec) {
    // Oid 0 is excluded because all records without one would share it and look like the same
    // record, giving a false cycle.
    PtBase* db = rec && rec->GetObject() && rec->GetObject()->GetOid() != 0 ? rec->GetDatabase() : nullptr;
    return db ? &db->WorkStateOf<Laufend>(&kLaufend) : nullptr;
}
}  // namespace

RechenSchritt::RechenSchritt(const MapBase* rec, std::string bezeichnung) : m_pLaufend(LaufendVon(rec)) {
    if (!m_pLaufend) {
        m_bBetreten = true;
        return;
    }
    Laufend& l = *static_cast<Laufend*>(m_pLaufend);
    const PtOid oid = OidOf(rec);
    for (size_t i = 0; i < l.pfad.size(); ++i) {
        if (l.pfad[i].oid != oid) continue;
        // Only the first cycle is noted. With A, B, C on the path, entering B again gives "B → C →
        // B"; A leads into the cycle but is not part of it.
        if (!l.kreis) {
            l.kreis = true;
            std::string text;
            for (size_t j = i; j < l.pfad.size(); ++j) text += l.pfad[j].bezeichnung + " → ";
            l.kreisText = text + bezeichnung;
        }
        return;
    }
    l.pfad.push_back({oid, rec, std::move(bezeichnung)});
    m_bBetreten = true;
    m_bAufPfad = true;
}

RechenSchritt::~RechenSchritt() {
    if (!m_bAufPfad) return;
    Laufend& l = *static_cast<Laufend*>(m_pLaufend);
    // Removes the last entry without comparing it, so these objects must be destroyed in reverse
    // order of creation, as scoped locals are.
    l.pfad.pop_back();
    if (l.pfad.empty()) {
        l.kreis = false;
        l.kreisText.clear();
    }
}

bool RechenSchritt::AufPfad(const MapBase* rec) {
    const Laufend* l = LaufendVon(rec);
    if (!l) return false;
    const PtOid oid = OidOf(rec);
    for (const Schritt& s : l->pfad)
        if (s.oid == oid) return true;
    return false;
}

bool RechenSchritt::InRechnung(const MapBase* rec) {
    const Laufend* l = LaufendVon(rec);
    if (!l) return false;
    // Compares map addresses, since a second map of the same record would match by oid.
    for (const Schritt& s : l->pfad)
        if (s.map == rec) return true;
    return false;
}

void RingLoslassen(MapSetCore& set, MapBase* map) {
    // With a single layer reference, letting go could destroy a map whose computation is still
    // running.
    if (map && (map->GetLayerRefs() > 1 || !RechenSchritt::InRechnung(map))) set.LetGoOf(map);
}

bool RechenSchritt::KreisGemeldet(const MapBase* rec) {
    const Laufend* l = LaufendVon(rec);
    return l && l->kreis;
}

benvar::Status RechenSchritt::KreisStatus(const MapBase* rec) {
    const Laufend* l = LaufendVon(rec);
    return benvar::Status::Error(kBeteiligungsKreis, "Die Beteiligungen bilden einen Kreis (" + (l ? l->kreisText : std::string()) +
                                                         "). Die Bewertung wurde abgebrochen; bitte eine der Verknüpfungen lösen.");
}

bool SpeicherSchritt::Beginnen(const MapBase* rec) {
    Laufend* l = LaufendVon(rec);
    return !l || l->speichern.insert(OidOf(rec)).second;
}

void SpeicherSchritt::Beenden(const MapBase* rec) {
    if (Laufend* l = LaufendVon(rec)) l->speichern.erase(OidOf(rec));
}

SpeicherSchritt::SpeicherSchritt(const MapBase* rec) : m_pRec(rec), m_bBetreten(Beginnen(rec)) {}
SpeicherSchritt::~SpeicherSchritt() {
    // A refused entry must not erase the mark of the outer store, or a further store of the record
    // would be let in.
    if (m_bBetreten) Beenden(m_pRec);
}

bool AustauschSchritt::Beginnen(const MapBase* rec, int action) {
    Laufend* l = LaufendVon(rec);
    // The action is part of the key, so different actions may nest on one record.
    return !l || l->austausch.emplace(action, OidOf(rec)).second;
}

void AustauschSchritt::Beenden(const MapBase* rec, int action) {
    if (Laufend* l = LaufendVon(rec)) l->austausch.erase({action, OidOf(rec)});
}

}  // namespace bv
