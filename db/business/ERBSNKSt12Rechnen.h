// What the business valuation of the older law shares between its records: the reading of a
// typed zero, and the path of the records being computed, through which a cycle of holdings
// (statements holding each other, share records leading back to a statement that holds them) is
// found and stopped instead of recursing without end.
#pragma once
#include <string>

#include "benvar/Status.h"
#include "odb/PtBase.h"
#include "tolvane/MapBase.h"
#include "tolvane/MapSets.h"

namespace bv {

// Status code of a computation stopped by a cycle of holdings.
constexpr int kBeteiligungsKreis = -2081;
// Status code of a computation whose holdings could not all be read.
constexpr int kBeteiligungLesefehler = -2082;

// A zero typed in by the user is stored as 0.0001; it means zero in every sum and test here.
double Betrag(double v);

// One record on the path of the computations running over the records of its file (the path is
// kept with the file, which every record reaches through its object). Entering a record that is
// already on the path is a cycle: the entry fails, the cycle is noted with its path, and every
// computation on the path stops as soon as it sees the note. The note is cleared when the
// outermost computation leaves. A record without object is always entered: it holds no links.
class RechenSchritt {
public:
    RechenSchritt(const MapBase* rec, std::string bezeichnung);
    ~RechenSchritt();
    RechenSchritt(const RechenSchritt&) = delete;
    RechenSchritt& operator=(const RechenSchritt&) = delete;

    // false: the record is already being computed further out (a cycle).
    bool Betreten() const { return m_bBetreten; }
    // The record is being computed further out on the path over its file: a holding that leads
    // to it closes a ring, and its holder lets go of the map again (RingLoslassen), which would
    // otherwise keep the maps of the ring alive for ever.
    static bool AufPfad(const MapBase* rec);
    // This very map (not only its record) is being computed further out.
    static bool InRechnung(const MapBase* rec);
    // A cycle was met anywhere on the path over the record's file since the outermost
    // computation began.
    static bool KreisGemeldet(const MapBase* rec);
    // The error status that describes that cycle (German, with the records on it).
    static benvar::Status KreisStatus(const MapBase* rec);

private:
    void* m_pLaufend = nullptr;  // the path of the record's file; none without one
    bool m_bBetreten = false;
    bool m_bAufPfad = false;
};

// Lets go of the map of a holding that closed a ring (RechenSchritt::AufPfad) in the set of its
// holder, unless that set alone holds a map still being computed further out.
void RingLoslassen(MapSetCore& set, MapBase* map);

// Stores with children over the records of one file: a statement stores its share records, and a
// share record the statement of its company, so a cycle of holdings stored in a file would store
// for ever. The second store of a record that is being stored further out is left out (the outer
// one writes it).
class SpeicherSchritt {
public:
    explicit SpeicherSchritt(const MapBase* rec);
    ~SpeicherSchritt();
    SpeicherSchritt(const SpeicherSchritt&) = delete;
    SpeicherSchritt& operator=(const SpeicherSchritt&) = delete;
    // false: the record is already being stored further out.
    bool Betreten() const { return m_bBetreten; }
    // For the record hooks: begins a store of `rec` (false when one runs already) and ends it.
    static bool Beginnen(const MapBase* rec);
    static void Beenden(const MapBase* rec);

private:
    const MapBase* m_pRec;
    bool m_bBetreten;
};

// Exchanges (store, refresh, load, data list) that follow the holdings from a net asset value
// into the linked records and back: the same action reached again on the same record within a
// loop of holdings is left to the run further out.
struct AustauschSchritt {
    // false: the action runs on the record further out already.
    static bool Beginnen(const MapBase* rec, int action);
    static void Beenden(const MapBase* rec, int action);
};

}  // namespace bv
