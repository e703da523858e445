// A pass over many estate items (dividing or recomputing them one after another). An item's
// division recomputes the other acquisitions of every heir it has a share for, and each of those
// walks all of that heir's shares: item by item, a whole declaration costs items² × heirs. While
// a pass runs, the heirs are only noted; when it ends, each noted heir is recomputed and stored
// once, with the same result as the step-by-step order. The pass is handed to what it covers;
// nothing finds it on its own.
#pragma once
#include <climits>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "odb/OidMap.h"

class ERBAnteil;
class ERBErben;
class ERBVermoegensgegenstand;
class MapBase;
class StFormularDimension;

class ERBVerteilungsLauf {
public:
    // The functions that divide or recompute items take the pass as an argument; without one
    // (none given) they act at once, item by item.
    ERBVerteilungsLauf() = default;
    ~ERBVerteilungsLauf();
    ERBVerteilungsLauf(const ERBVerteilungsLauf&) = delete;
    ERBVerteilungsLauf& operator=(const ERBVerteilungsLauf&) = delete;

    // Recomputes and stores the heirs noted so far; the pass goes on.
    void Abschliessen();

    // A value handed to an item that holds it already leaves the item's division as it stands
    // (erbvg::WertSetzen): for a printout, which shows the value and not the shares, and would
    // otherwise divide every item it prints again.
    void UnveraenderteBelassen() { m_bUnveraenderteBelassen = true; }
    bool BelaesstUnveraenderte() const { return m_bUnveraenderteBelassen; }

    // The division about to run hands `item` a new value and changes nothing else
    // (erbvg::WertSetzen; none: it is done). A share that is neither fixed nor under a contract
    // for a third party adds nothing to its heir's other acquisitions, whatever the item's value:
    // its heir is noted to be stored, not recomputed.
    void NurNeuerWert(const ERBVermoegensgegenstand* item) { m_pNurNeuerWert = item; }
    bool NurNeuerWertVon(const ERBVermoegensgegenstand* item) const { return item && item == m_pNurNeuerWert; }

    // Notes the heir for the end of the pass, to be stored and, with `berechnen`, to have its
    // other acquisitions recomputed first; the map is kept alive until then. False when the map
    // belongs to its caller (only maps that sets hold can be kept): the caller acts at once.
    bool Vormerken(ERBErben* heir, bool berechnen);

    // The heir the share's extension names, when this pass has noted it already: noted again
    // (with `berechnen`, to be recomputed) without a fetch through the reference, which costs a
    // database lookup per share. None when the pass does not know the heir: the caller then
    // fetches and notes it itself.
    ERBErben* VorgemerkterErbe(ERBAnteil& share, bool berechnen);

    // The same for a share that has no map, by the object of its extension: none also when a
    // fetch through the extension's reference would not give the noted heir's map.
    ERBErben* VorgemerkterErbe(const StFormularDimension& extension);

    // How many shares the divisions of this pass computed and stored in their objects, without
    // maps (ERBVermoegensgegenstand::Calc, for a new value only); counted as they are.
    void OhneKarteGeteilt(std::size_t n) { m_nOhneKarte += n; }
    std::size_t OhneKarteGeteilt() const { return m_nOhneKarte; }

    // While the noted heirs are recomputed at the end of the pass: the item the share's
    // extension names, when the recompute has read it before (GegenstandGelesen), so that a
    // heir's walk over its shares fetches each item once per pass, not once per share. None
    // otherwise: the caller fetches it through the reference and hands it to GegenstandGelesen.
    ERBVermoegensgegenstand* GelesenerGegenstand(ERBAnteil& share);
    void GegenstandGelesen(ERBVermoegensgegenstand* item);
    // The same for a share that has no map, by its object (the recompute reads thousands of
    // them and makes no map for each): none also when the share's extension cannot be followed
    // that way, and then the caller reads the share through its map.
    ERBVermoegensgegenstand* GelesenerGegenstand(const StFormularDimension& shareObjekt);
    // Whether the noted heirs are being recomputed (GelesenerGegenstand answers only then).
    bool ImAbschluss() const { return m_bAbschluss; }

    // A division or recompute of the pass begins on `item`. When the pass moves on from one item
    // to another, the maps of the last item's shares go again where nothing else holds them and
    // their values are stored in their objects (listed for the save): a pass over a loaded
    // declaration would otherwise keep a map for every share of every item until the save, in
    // fresh memory, which costs more than making a map anew.
    void Gegenstand(ERBVermoegensgegenstand* item);

    // Whether the store of a share of `item` (a division's or a recompute's) may wait until the
    // pass moves on from the item: it may while the item is the one begun last (Gegenstand). A
    // division and the recompute that follows it then store each share once, not twice. The
    // pass keeps the share's map and stores it when it moves on to another item, and when it
    // recomputes its heirs (Abschliessen) or ends. False: the caller stores the share at once.
    bool SpaeterSpeichern(const ERBVermoegensgegenstand* item, MapBase* share);
    // How many such stores wait (a share waiting twice counts twice).
    std::size_t WartendeAnteile() const { return m_Wartend.size(); }

    // Whether the shares of a heir or an item (by its object) were all read in this pass: a
    // record once read stays in memory, so a removal that reads them all before it changes
    // anything need not read them again for each share it removes.
    bool AnteileGelesen(const StFormularDimension* objekt) const { return objekt && m_AnteileGelesen.count(objekt) != 0; }
    void AnteileLesbar(const StFormularDimension* objekt) {
        if (objekt) m_AnteileGelesen.insert(objekt);
    }

private:
    void GegenstaendeFreigeben();
    // Stores the shares whose store waits (SpaeterSpeichern), each once, and lets go of them.
    void WartendeSpeichern();

    bool m_bAbschluss = false;  // the noted heirs are being recomputed
    std::size_t m_nOhneKarte = 0;
    bool m_bUnveraenderteBelassen = false;
    const ERBVermoegensgegenstand* m_pNurNeuerWert = nullptr;
    struct Eintrag {
        ERBErben* heir;
        const StFormularDimension* objekt;  // the heir's object when noted
        bool berechnen;
    };
    Eintrag* Gesehen(const StFormularDimension* objekt) const;

    std::deque<Eintrag> m_Erben;  // in the order noted; entries never move
    // The noted heirs by object id. A pass may run over records of several files, whose ids
    // repeat: the first heir noted with an id is found by it, any other through its object.
    OidMap<Eintrag> m_Gesehen;
    std::unordered_map<const StFormularDimension*, Eintrag*> m_GesehenWeitere;
    std::unordered_set<const StFormularDimension*> m_AnteileGelesen;
    OidMap<MapBase> m_Gegenstaende;           // items read by the recompute (by id, the first file's only), kept alive until its end
    MapBase* m_pLetzterGegenstand = nullptr;  // the item begun last, kept alive until the next one
    std::vector<MapBase*> m_Wartend;          // shares of that item whose store waits, kept alive until stored
};

class ERBVermoegensgegenstand;

// The shares of one item by heir, while one division of the item among all heirs runs (the
// division hands it to each heir's share update): finding each heir's share by walking the
// item's shares costs heirs² per item. Built once, kept up to
// date with the shares the division appends, and trusted only while the item's share list is
// as it left it; otherwise built anew. The list only loses references (removed shares, stale
// references dropped by a walk) or gains a new share at its end, so a list of the same length
// with the same last id is the list it left; comparing whole lists would cost heirs² again.
class ERBAnteilIndex {
public:
    explicit ERBAnteilIndex(ERBVermoegensgegenstand* item);
    ~ERBAnteilIndex();
    ERBAnteilIndex(const ERBAnteilIndex&) = delete;
    ERBAnteilIndex& operator=(const ERBAnteilIndex&) = delete;

    enum { kUnbekannt = -2, kKeiner = -1 };
    // Position of the heir's first share in the item's list, kKeiner without one, kUnbekannt
    // when this index is not for this item or cannot say (the caller walks the list).
    int Suchen(ERBVermoegensgegenstand* item, const StFormularDimension* heir);
    // The division appended the heir's new share at the end of the list.
    void Angehaengt(ERBVermoegensgegenstand* item, const StFormularDimension* heir);

private:
    void Aufbauen();
    bool Aktuell() const;

    ERBVermoegensgegenstand* m_pItem;
    bool m_bGebaut = false;
    bool m_bBisZumEnde = false;   // the walk reached the end of the list
    std::size_t m_nStand = 0;     // length of the item's share list when last seen
    std::int64_t m_LetzteId = 0;  // and its last id
    // Heir id -> first position, in one array with open addressing: an item's division notes a
    // position for every heir, which a node-based map pays with an allocation each.
    class Positionen {
    public:
        void Clear();
        // Room for `n` ids without growing: an item's division notes one for every heir.
        void Reserve(std::size_t n);
        // Notes the position, unless the id has one already.
        void Merken(std::int64_t id, int position);
        // The position noted for the id; -1 without one.
        int Finden(std::int64_t id) const;

    private:
        static constexpr std::int64_t kLeer = INT64_MIN;
        struct Slot {
            std::int64_t id;
            int position;
        };
        std::size_t Start(std::int64_t id) const;
        void Wachsen(std::size_t mindestens = 64);
        std::vector<Slot> m_Slots;
        std::size_t m_nAnzahl = 0;
    };
    Positionen m_Position;
};
