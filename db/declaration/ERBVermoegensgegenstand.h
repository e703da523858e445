// One estate item: a named position of the estate with the value that is divided among the
// heirs through the shares it refers to. The division and the operations that link, unlink
// and recompute shares live in ERBVermoegensgegenstandVerteilung.cpp.
#pragma once
#include <string>

#include "ERBAnteil.h"
#include "engine/Record.h"

class ERBErben;
class ERBStErklAlternative;

KV_DECLARE_COMPANIONS(ERBVermoegensgegenstand)

// Written to disk: member order, typed indices and labels never change meaning.
#define ERBVermoegensgegenstand_LAYOUT(F, R, E) \
    F(INT16, m_bVertragZugDritter, 0)           \
    F(STRING, m_Bezeichnung, 0)                 \
    F(BETRAG, m_Wert, 0)                        \
    F(BETRAG, m_NichtVerteilt, 1)               \
    F(PROZENT, m_SummeErbanteile, 0)            \
    R(REFSET, ERBAnteilQSet, m_objSetERBAnteil, 0, "ERBAnteilSet")

class ERBAnteilIndex;
class ERBVerteilungsLauf;

class ERBVermoegensgegenstand : public kordavel::Record<ERBVermoegensgegenstand> {
public:
    using Record::Record;

    // A refreshed item always carries current shares: the division runs again. A new item starts
    // with every member 0 or empty until its first Calc.
    void AfterExchange(StDataExchange* ctx) {
        if (ctx->m_Action == StDataExchange::ActionRefresh) Calc();
    }

    // Divides the value among the shares: UpdateSonstigerErwerb, then UpdateERBAnteile. Stores
    // the shares and their heirs into the store list; the item itself is stored by the caller.
    // 0, or kMapSetLesefehler when a share or the heir of a share could not be read: then no
    // share is divided anew and none is stored (a division from a partial read is never kept).
    // The heirs are recomputed and stored at the end of the pass `lauf` over many items, or of
    // one of its own (each heir once). A caller that divides many items hands in one pass for
    // all: a pass per item recomputes every heir over all its shares for each item.
    int Calc(ERBVerteilungsLauf* lauf = nullptr);
    // 0, or kMapSetLesefehler (the item's quota base and undivided amount then stay as they were).
    int UpdateSonstigerErwerb(ERBVerteilungsLauf* lauf = nullptr);
    // 0, or kMapSetLesefehler when a share could not be read. Within the pass `lauf` the shares
    // of the item it works on are stored when it moves on (ERBVerteilungsLauf::SpaeterSpeichern).
    int UpdateERBAnteile(ERBVerteilungsLauf* lauf = nullptr);
    // Creates, updates or removes the heir's share by the heir's quota; under a contract for a
    // third party it changes no share and makes none. 0; kMapSetLesefehler when a share could
    // not be read (then nothing is changed: the unreadable share may be the heir's own). The
    // division of the item among all heirs hands in its index of the item's shares.
    // A share that goes (a heir without quota) is removed within the pass `lauf`, when given.
    int UpdateErwerberanteil(ERBErben* heir, ERBAnteilIndex* index = nullptr, ERBVerteilungsLauf* lauf = nullptr);
    // Contract for the benefit of a third party: the heir alone keeps one share at 100 %. 0, or
    // kMapSetLesefehler when a share, or what removing one of the others reads (its heir and that
    // heir's other shares), could not be read: then no share is changed. A removal, a link or the
    // division that fails all the same returns its error, never 0. Runs in the pass `lauf`, or
    // in one of its own: the heirs of the removed shares are recomputed once each.
    int DoVertragZugDritter(ERBErben* heir, ERBVerteilungsLauf* lauf = nullptr);
    // Removes every share and divides the item by quota again through the alternative. 0 (also
    // without alternative, which changes nothing), or kMapSetLesefehler when a share, or what
    // removing it reads (its heir and that heir's other shares), could not be read: then no
    // share is changed and the contract share stays as it was (a caller that cleared
    // m_bVertragZugDritter sets it again). A removal or the new division that fails all the same
    // returns its error, never 0. Runs in the pass `lauf`, or in one of its own.
    int RemoveVertragZugDritter(ERBStErklAlternative* alternative, ERBVerteilungsLauf* lauf = nullptr);
    // 2 when the heir takes part by quota, 1 for an other acquisition, 0 without a share;
    // value is the heir's share value.
    int IsSonstigerErwerb(ERBErben* heir, double& value);
    // The user's entry for `heir`'s share as a percent or an amount of this item, checked against
    // the rest the other legacies leave (erbanteil::Pruefe, ERBAnteilPruefung.h), applied to the
    // share and the item divided anew. 0 applied; 1 refused, the share as it was; -1 without
    // share; kMapSetLesefehler when the division could not read a share. `meldung`: what the
    // user is to be told (also with 0, when the value was reduced to the rest).
    int AnteilEingeben(ERBAnteil* share, ERBErben* heir, bool prozent, double eingabe, std::string& meldung);
    // Drops the reference to the share (the share record stays) and recomputes. 0 or -1.
    // Within a pass (`lauf`) the heirs of the remaining shares are recomputed at its end.
    int RemoveERBAnteil(ERBAnteil* share, ERBVerteilungsLauf* lauf = nullptr);

    KV_MEMBERS(ERBVermoegensgegenstand_LAYOUT)
};

// Handing a computed value to an estate item. A valuation record that cannot read its item, or
// whose item cannot read its shares, reports it; the item then keeps its value and division.
namespace erbvg {
// The German status for an item that could not be read, with the storage code of `lese`.
benvar::Status GegenstandLesefehler(const benvar::Status& lese);
// Sets the item's value and divides it; ok, or the read error (the item keeps its old value).
// Within the pass `lauf` the item's heirs are recomputed at the pass's end: a caller that hands
// values to many items (every claim and debt valued anew at the date) hands in one pass for
// all, or each item recomputes every heir over all its shares.
benvar::Status WertSetzen(ERBVermoegensgegenstand& item, double wert, ERBVerteilungsLauf* lauf = nullptr);
// Hands `wert` to the item the reference names: ok (also without item) or the read error.
template <class Ref>
benvar::Status WertInGegenstand(Ref& ref, double wert, ERBVerteilungsLauf* lauf = nullptr) {
    auto item = ref.Fetch();
    if (item.Lesefehler()) return GegenstandLesefehler(item.GetStatus());
    if (!item) return benvar::Status::Ok();
    return WertSetzen(*item, wert, lauf);
}
// Reads the value of the item the reference names into `wert` (0 without item): ok, or the
// reference's read error, so that an item that cannot be read never counts as 0.
template <class Ref>
benvar::Status WertAusGegenstand(Ref& ref, double& wert) {
    wert = 0;
    auto item = ref.Fetch();
    if (item.Lesefehler()) return item.GetStatus();
    if (item) wert = item->m_Wert;
    return benvar::Status::Ok();
}
// For the span of a scope a valuation record (a plot, a farm, a business, a statement) hands its
// value to its item within the pass `lauf`: a walk over many records gives them one pass, and
// each heir of their items is recomputed once when it ends, not once per record. The record
// keeps the pass in its member m_pVerteilungsLauf, which is none outside such a scope.
template <class Rec>
class ImLauf {
public:
    ImLauf(Rec& record, ERBVerteilungsLauf* lauf) : m_Record(record), m_pVorher(record.m_pVerteilungsLauf) {
        record.m_pVerteilungsLauf = lauf;
    }
    ~ImLauf() { m_Record.m_pVerteilungsLauf = m_pVorher; }
    ImLauf(const ImLauf&) = delete;
    ImLauf& operator=(const ImLauf&) = delete;

private:
    Rec& m_Record;
    ERBVerteilungsLauf* m_pVorher;
};
}  // namespace erbvg
