// Billing positions of a client: one piece of work to be invoiced with its day, the activity, the
// fee basis (Gegenstandswert), the fee and who did it. Kept in the client database beside the
// client; the encoding below is written to disk.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "benvar/Status.h"
#include "dolmar/DolmarObject.h"

class Mandant;

class Abrechnungsposition : public DolmarObject {
public:
    Abrechnungsposition();
    explicit Abrechnungsposition(PtBase* db) : Abrechnungsposition() { AdoptInto(db); }
    static PtObject* Factory() { return new Abrechnungsposition(); }

    PtDate m_Datum;
    PtString m_Taetigkeit;
    double m_Gegenstandswert = 0;
    double m_Gebuehr = 0;
    PtString m_Bearbeiter;
    // Where the position came from, so that a second hand-over updates it instead of adding a
    // twin ("" for a position typed by hand).
    PtString m_Herkunft;
    PtOnDemand m_Mandant;  // the client billed
    // The actual post and telecommunication costs billed instead of the lump sum (§ 16 StBVV);
    // none: the lump sum. Written after the client: a position of an earlier version ends there
    // and bills the lump sum.
    std::optional<double> m_Entgelte;

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
    void CollectReferenced(std::vector<PtOid>& out) const override;
};

namespace dolmar {

// One billing position as the lists and dialogs work on it; `oid` 0 for one not yet stored.
struct AbrechnungsWert {
    PtOid oid = 0;
    PtDate datum;
    std::string taetigkeit;
    double gegenstandswert = 0;
    double gebuehr = 0;
    std::string bearbeiter;
    std::string herkunft;
    std::optional<double> entgelte;  // actual post and telecommunication costs; none: the lump sum
    bool operator==(const AbrechnungsWert&) const = default;
};

// Ok and the client's billing positions by day (then in the order they were made); an error, and
// none, when one of them or their list cannot be read.
benvar::Status LiesAbrechnungspositionen(Mandant* mandant, std::vector<AbrechnungsWert>& out);
// Makes `liste` the client's billing positions in one transaction: rows with an id are changed,
// rows without one added, stored positions missing from the list deleted. Either all of it is
// written or nothing changed. Ok, or the storage error; a row of another client, a non-finite
// amount or a negative one (fee, fee basis or actual costs) is refused before anything is written. `gelesen`: the positions as
// the window read them; when the stored ones are no longer those (another user saved meanwhile),
// kStammdatenGeaendert with what differs, and nothing written. Without it the list is written as
// given (the user chose to overwrite); a row whose position was deleted meanwhile is refused
// then, as it would come back unasked (its id 0 adds it anew). A client deleted meanwhile gets
// no positions (kStammdatenGeloescht).
benvar::Status SchreibeAbrechnungspositionen(Mandant* mandant, const std::vector<AbrechnungsWert>& liste,
                                             const std::vector<AbrechnungsWert>* gelesen = nullptr);

}  // namespace dolmar
