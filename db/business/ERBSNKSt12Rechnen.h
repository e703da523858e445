// What the business valuation of the older law shares between its records: the reading of a
// typed zero, and the path of the records being computed, through which a cycle of holdings
// (statements holding each other, share records leading back to a statement that holds them) is
// found and stopped instead of recursing without end.
#pragma once
#include <string>

#include "benvar/Status.h"
#include "odb/PtBase.h"

namespace bv {

// Status code of a computation stopped by a cycle of holdings.
constexpr int kBeteiligungsKreis = -2081;
// Status code of a computation whose holdings could not all be read.
constexpr int kBeteiligungLesefehler = -2082;

// A zero typed in by the user is stored as 0.0001; it means zero in every sum and test here.
double Betrag(double v);

// One record on the path of the computations running on this thread. Entering a record that is
// already on the path is a cycle: the entry fails, the cycle is noted with its path, and every
// computation on the path stops as soon as it sees the note. The note is cleared when the
// outermost computation leaves.
class RechenSchritt {
public:
    RechenSchritt(PtOid oid, std::string bezeichnung);
    ~RechenSchritt();
    RechenSchritt(const RechenSchritt&) = delete;
    RechenSchritt& operator=(const RechenSchritt&) = delete;

    // false: the record is already being computed further out (a cycle).
    bool Betreten() const { return m_bBetreten; }
    // A cycle was met anywhere on the path since the outermost computation began.
    static bool KreisGemeldet();
    // The error status that describes the cycle (German, with the records on it).
    static benvar::Status KreisStatus();

private:
    bool m_bBetreten = false;
    bool m_bAufPfad = false;
};

// Stores with children on this thread: a statement stores its share records, and a share record
// the statement of its company, so a cycle of holdings stored in a file would store for ever.
// The second store of a record that is being stored further out is left out (the outer one
// writes it).
class SpeicherSchritt {
public:
    explicit SpeicherSchritt(PtOid oid);
    ~SpeicherSchritt();
    SpeicherSchritt(const SpeicherSchritt&) = delete;
    SpeicherSchritt& operator=(const SpeicherSchritt&) = delete;
    // false: the record is already being stored further out.
    bool Betreten() const { return m_bBetreten; }
    // For the record hooks: begins a store of `oid` (false when one runs already) and ends it.
    static bool Beginnen(PtOid oid);
    static void Beenden(PtOid oid);

private:
    PtOid m_Oid;
    bool m_bBetreten;
};

}  // namespace bv
