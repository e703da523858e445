// The tax offices of the master database as the user keeps them: listed, added, changed and
// deleted with their number, name lines and address. Every write is one transaction; a typed
// text is only ever a value, compared or stored whole.
#pragma once
#include <string>
#include <vector>

#include "benvar/Status.h"
#include "dolmar/Stammdatenstand.h"
#include "odb/PtBase.h"

namespace dolmar {

// One tax office as the master-data windows work on it; `oid` 0 for one not yet stored.
struct FinanzamtAngaben {
    PtOid oid = 0;
    std::string nummer;  // four digits, e.g. "2166"
    std::string name, name2;
    std::string strasse, plz, ort;
    // Empty when the office reads whole; else, in German, what of it cannot be read (its name
    // record: name and address are empty; an address record: the address is empty).
    std::string unlesbar{};
    bool operator==(const FinanzamtAngaben&) const = default;
};

// An office of the master data is damaged in part (LiesFinanzaemter, LiesFinanzamt).
constexpr int kStammdatenBeschaedigt = -2113;

// Ok and every tax office of `db`, by number. When offices are damaged in part: every office all
// the same, the damaged ones marked by `unlesbar`, and kStammdatenBeschaedigt naming each of them
// (a line each); an office whose own record cannot be read is left out of the list and named
// there by its record number. Another error, and none, when the list cannot be read at all.
benvar::Status LiesFinanzaemter(PtBase* db, std::vector<FinanzamtAngaben>& out);
// The first entry that cannot be stored, in German; empty when all can.
std::string PruefeFinanzamt(const FinanzamtAngaben& a);
// Adds the office (oid 0; its new id is set in `a`) or changes the stored one. A number another
// office has, an entry PruefeFinanzamt refuses or a failed write: the German reason, and nothing
// changed in the file. `gelesen`: the office as the window read it; when the stored one is no
// longer that (another user saved or deleted it meanwhile), kStammdatenGeaendert or
// kStammdatenGeloescht and nothing written. Without it the office is written as it is given
// (the user chose to overwrite); one deleted meanwhile is then not brought back (oid 0 adds it).
benvar::Status SchreibeFinanzamt(PtBase* db, FinanzamtAngaben& a, const FinanzamtAngaben* gelesen = nullptr);
// Deletes the office with its name and addresses; the German reason when it cannot. With
// `gelesen`, as above: an office changed meanwhile is kept (kStammdatenGeaendert), one deleted
// meanwhile is reported (kStammdatenGeloescht).
benvar::Status LoescheFinanzamt(PtBase* db, PtOid oid, const FinanzamtAngaben* gelesen = nullptr);
// Ok and the office as stored now (what others saved included); kStammdatenGeloescht when it is
// no longer there; kStammdatenBeschaedigt and the office as far as it reads when it is damaged.
benvar::Status LiesFinanzamt(PtBase* db, PtOid oid, FinanzamtAngaben& out);

}  // namespace dolmar
