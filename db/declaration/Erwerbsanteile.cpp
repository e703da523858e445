// Taking an acquirer's edited shares into the declaration: read and check everything, make the
// new shares, and only then write the values, delete and insert, within one division pass.
#include "Erwerbsanteile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVerteilungsLauf.h"
#include "odb/PtBase.h"

namespace erwerbsanteile {
namespace {

using benvar::Status;
using Objekt = const StFormularDimension*;

constexpr const char* kNichtMehr =
    "Ein Anteil oder Vermögensgegenstand der Liste ist nicht mehr in der Erklärung; bitte öffnen Sie den Dialog neu.";
constexpr const char* kDoppelt = "Ein Vermögensgegenstand ist dem Erwerber mehr als einmal zugerechnet.";

Status Abgelehnt(std::string text) { return Status::Error(-1, std::move(text)); }

// A read that failed, said as such: the storage's reason below the operation's.
Status NichtLesbar(const Status& grund) {
    std::string text = "Ein Anteil, Vermögensgegenstand oder Erwerber konnte nicht gelesen werden; es wurde nichts geändert.";
    if (!grund.message.empty()) text += "\n" + grund.message;
    return Status::Error(grund.code != 0 ? grund.code : kMapSetLesefehler, std::move(text));
}

// What the operation has read and made before it changes anything.
struct Bestand {
    std::unordered_map<Objekt, int> anteilPos;      // the acquirer's shares: position in its set
    std::unordered_map<Objekt, Objekt> anteilItem;  // and the item each is in (none: none)
    std::unordered_map<Objekt, int> itemPos;        // the alternative's items: position in its set
    std::unordered_set<Objekt> gelesen;             // items and heirs read with all they need
    std::vector<ERBAnteil*> neu;                    // per row: the share made for a new row
};

// A heir's shares with their items: what the heir's recompute at the end of the pass reads.
Status LiesErbe(ERBErben& heir, Bestand& b) {
    if (!b.gelesen.insert(heir.GetObject()).second) return Status::Ok();
    Status fehler;
    const int rc = heir.m_objSetERBAnteil.ReadEach([&](ERBAnteil& s) {
        if (!fehler.ok() || !s.m_pobjERBAnteilEx) return;
        auto item = s.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
        if (item.Lesefehler()) fehler = item.GetStatus();
    });
    return rc != 0 ? heir.m_objSetERBAnteil.ReadErrorFor(rc) : fehler;
}

// An item the change divides again: its shares with their heirs, and what those heirs read.
Status LiesGegenstand(ERBVermoegensgegenstand& item, Bestand& b) {
    if (!b.gelesen.insert(item.GetObject()).second) return Status::Ok();
    Status fehler;
    const int rc = item.m_objSetERBAnteil.ForEach([&](ERBAnteil& s) {
        if (!fehler.ok() || !s.m_pobjERBAnteilEx) return;
        auto heir = s.m_pobjERBAnteilEx->m_odErben.Fetch();
        if (heir.Lesefehler())
            fehler = heir.GetStatus();
        else if (heir)
            fehler = LiesErbe(*heir, b);
    });
    return rc != 0 ? item.m_objSetERBAnteil.ReadErrorFor(rc) : fehler;
}

Status LiesGegenstaende(ERBStErklAlternative& alt, Bestand& b) {
    int pos = 0;
    const int rc =
        alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& v) { b.itemPos.emplace(v.GetObject(), pos++); });
    return rc != 0 ? alt.m_objSetERBVermoegensgegenstand.ReadErrorFor(rc) : Status::Ok();
}

// The acquirer's shares with their items, found by object in one walk (a search per row would
// walk them all for each row).
Status LiesAnteile(ERBErben& erbe, Bestand& b) {
    for (int i = 0, n = erbe.m_objSetERBAnteil.GetNum(); i < n; ++i) {
        auto s = erbe.m_objSetERBAnteil.Fetch(i);
        if (s.Lesefehler()) return s.GetStatus();
        if (!s) continue;
        Objekt item = nullptr;
        if (ERBAnteilEx* ex = s->m_pobjERBAnteilEx) {
            auto v = ex->m_odVermoegensgegenstand.Fetch();
            if (v.Lesefehler()) return v.GetStatus();
            if (v) item = v->GetObject();
        }
        b.anteilPos.emplace(s->GetObject(), i);
        b.anteilItem.emplace(s->GetObject(), item);
    }
    // Read whole just now, with every item: the acquirer's own recompute finds them all.
    b.gelesen.insert(erbe.GetObject());
    return Status::Ok();
}

bool Endlich(const Erwerbsanteil& z) { return std::isfinite(z.prozent) && std::isfinite(z.betrag) && std::isfinite(z.sonstiger); }

// The rows against what was read: every share still the acquirer's, every item still in the
// declaration, each item the acquirer's at most once.
Status PruefeZeilen(const std::vector<Erwerbsanteil>& zeilen, const std::vector<Objekt>& geloescht, const Bestand& b) {
    const std::unordered_set<Objekt> weg(geloescht.begin(), geloescht.end());
    for (Objekt a : weg)
        if (!b.anteilPos.count(a)) return Abgelehnt(kNichtMehr);
    std::unordered_set<Objekt> belegt;  // the items of the shares that stay
    for (const auto& [a, item] : b.anteilItem)
        if (item && !weg.count(a)) belegt.insert(item);
    std::unordered_set<Objekt> genannt;
    for (const Erwerbsanteil& z : zeilen) {
        if (!Endlich(z)) return Abgelehnt("Ein Betrag oder Anteil der Liste ist keine gültige Zahl.");
        if (z.anteil) {
            if (!b.anteilPos.count(z.anteil) || weg.count(z.anteil)) return Abgelehnt(kNichtMehr);
            if (!genannt.insert(z.anteil).second) return Abgelehnt(kDoppelt);
            continue;
        }
        if (!z.gegenstand) return Abgelehnt("Bitte wählen Sie für jeden neuen Anteil den Vermögensgegenstand.");
        if (!b.itemPos.count(z.gegenstand)) return Abgelehnt(kNichtMehr);
        if (!belegt.insert(z.gegenstand).second) return Abgelehnt(kDoppelt);
    }
    return Status::Ok();
}

// The item of a stored share of the acquirer, read with all its division reads.
Status LiesItemVon(ERBErben& erbe, Objekt anteil, Bestand& b) {
    auto s = erbe.m_objSetERBAnteil.Fetch(b.anteilPos.at(anteil));
    if (s.Lesefehler()) return NichtLesbar(s.GetStatus());
    if (!s || s->GetObject() != anteil) return Abgelehnt(kNichtMehr);
    if (!s->m_pobjERBAnteilEx) return Status::Ok();
    auto v = s->m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
    if (v.Lesefehler()) return NichtLesbar(v.GetStatus());
    if (!v) return Status::Ok();
    Status st = LiesGegenstand(*v, b);
    return st.ok() ? st : NichtLesbar(st);
}

// Every item the change divides again, read before anything changes.
Status LiesBetroffene(ERBStErklAlternative& alt, ERBErben& erbe, const std::vector<Erwerbsanteil>& zeilen,
                      const std::vector<Objekt>& geloescht, Bestand& b) {
    for (Objekt a : geloescht)
        if (Status st = LiesItemVon(erbe, a, b); !st.ok()) return st;
    for (const Erwerbsanteil& z : zeilen) {
        if (z.anteil) {
            if (Status st = LiesItemVon(erbe, z.anteil, b); !st.ok()) return st;
            continue;
        }
        auto v = alt.m_objSetERBVermoegensgegenstand.Fetch(b.itemPos.at(z.gegenstand));
        if (v.Lesefehler()) return NichtLesbar(v.GetStatus());
        if (!v || v->GetObject() != z.gegenstand) return Abgelehnt(kNichtMehr);
        if (Status st = LiesGegenstand(*v, b); !st.ok()) return NichtLesbar(st);
    }
    return Status::Ok();
}

// The new rows' shares, made before anything changes: one that cannot be made stops with
// nothing changed (what was made for the others is deleted again).
Status MacheNeueAnteile(PtBase* db, const std::vector<Erwerbsanteil>& zeilen, Bestand& b) {
    b.neu.assign(zeilen.size(), nullptr);
    for (size_t k = 0; k < zeilen.size(); ++k) {
        if (zeilen[k].anteil) continue;
        b.neu[k] = new ERBAnteil(db);
        if (b.neu[k]->GetObject()) continue;
        for (ERBAnteil*& s : b.neu) {
            if (s) s->Delete();
            s = nullptr;
        }
        return Abgelehnt("Ein neuer Anteil konnte nicht angelegt werden; es wurde nichts geändert.");
    }
    return Status::Ok();
}

template <class Ref>
PtOid RefOid(Ref& ref) {
    const StSubObjectMengeEintrag* e = ref.GetEintrag();
    return e ? e->Elements().GetOidAt(0) : 0;
}

// The one division pass of the change, and what it finds for the acquirer's household goods and
// other items (a share there, fixed: its amount; by quota: 0).
struct Durchgang {
    std::optional<ERBVerteilungsLauf> lauf{std::in_place};
    PtOid hausrat = 0, andere = 0;
    std::optional<double> erwerbHausrat, erwerbAndere;
    int fehler = 0;  // the first step the storage refused after everything was read

    void Notiere(int rc) {
        if (rc != 0 && fehler == 0) fehler = rc;
    }
    void Erwerb(const ERBVermoegensgegenstand& v, double eigen) {
        const PtOid oid = v.GetObject()->GetOid();
        if (oid == hausrat) erwerbHausrat = eigen;
        if (oid == andere) erwerbAndere = eigen;
    }
};

void Schreibe(ERBAnteil& s, const Erwerbsanteil& z) {
    s.m_Anteilprozent = z.prozent;
    s.m_Anteilwert = z.betrag;
    s.m_SonstigerErwerb = z.sonstiger;
    s.MarkFixedAtZero(z.fest && z.sonstiger == 0);
    if (z.wertpapiereSelbst) s.m_WertpapiereSelbst.Setze(*z.wertpapiereSelbst);
}

// The share's item divided again with the share's values, both queued for storing.
void Teile(ERBAnteil& s, ERBVermoegensgegenstand& v, Durchgang& d) {
    d.Notiere(v.Calc(&*d.lauf));
    v.StoreMap(0, 0);
    if (ERBAnteilEx* ex = s.m_pobjERBAnteilEx) {
        ex->m_odErben.StoreSet();
        ex->m_odVermoegensgegenstand.StoreSet();
    }
    s.StoreMap(1, 0);
    d.Erwerb(v, s.IsFixed() ? s.m_Anteilwert : 0.0);
}

void BehalteneZeilen(ERBErben& erbe, const std::vector<Erwerbsanteil>& zeilen, const Bestand& b, Durchgang& d) {
    for (const Erwerbsanteil& z : zeilen) {
        if (!z.anteil) continue;
        auto s = erbe.m_objSetERBAnteil.Fetch(b.anteilPos.at(z.anteil));
        if (!s || !s->m_pobjERBAnteilEx) {
            d.Notiere(s.Code() != 0 ? s.Code() : -1);
            continue;
        }
        Schreibe(*s, z);
        auto v = s->m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
        d.Notiere(v.Code());
        if (v) Teile(*s, *v, d);
    }
}

// The deleted shares leave their item and the acquirer, from the last position on (a removal
// moves only the shares behind it).
void Loesche(ERBErben& erbe, const std::vector<Objekt>& geloescht, const Bestand& b, Durchgang& d) {
    std::vector<int> positionen;
    for (Objekt a : geloescht) positionen.push_back(b.anteilPos.at(a));
    std::sort(positionen.rbegin(), positionen.rend());
    for (int i : positionen) {
        ERBAnteil* s = nullptr;
        if (const int rc = erbe.m_objSetERBAnteil.Get(s, i); rc != 0 || !s) {
            d.Notiere(rc != 0 ? rc : -1);
            continue;
        }
        const PtOid item = s->m_pobjERBAnteilEx ? RefOid(s->m_pobjERBAnteilEx->m_odVermoegensgegenstand) : 0;
        // After a removal the map is gone: not given back.
        if (const int r = s->Remove(&*d.lauf); r != 0) {
            erbe.m_objSetERBAnteil.Unget(s);
            d.Notiere(r);
            continue;
        }
        if (item != 0 && item == d.hausrat) d.erwerbHausrat = 0.0;
        if (item != 0 && item == d.andere) d.erwerbAndere = 0.0;
    }
}

void NeueZeilen(ERBStErklAlternative& alt, ERBErben& erbe, const std::vector<Erwerbsanteil>& zeilen, const Bestand& b, Durchgang& d) {
    for (size_t k = 0; k < zeilen.size(); ++k) {
        ERBAnteil* s = b.neu[k];
        if (!s) continue;
        auto v = alt.m_objSetERBVermoegensgegenstand.Fetch(b.itemPos.at(zeilen[k].gegenstand));
        if (!v) {
            d.Notiere(v.Code() != 0 ? v.Code() : -1);
            continue;
        }
        if (const int r = s->Insert(v.get(), &erbe); r != 0) {
            s->Remove();  // off whichever end took it, and deleted
            d.Notiere(r);
            continue;
        }
        Schreibe(*s, zeilen[k]);
        Teile(*s, *v, d);
    }
}

Status PruefeErwerb(ERBStErklAlternative& alt, ERBErben& erbe, const std::vector<Erwerbsanteil>& zeilen,
                    const std::vector<Objekt>& geloescht, Bestand& b) {
    if (Status st = LiesGegenstaende(alt, b); !st.ok()) return NichtLesbar(st);
    if (Status st = LiesAnteile(erbe, b); !st.ok()) return NichtLesbar(st);
    if (Status st = PruefeZeilen(zeilen, geloescht, b); !st.ok()) return st;
    return LiesBetroffene(alt, erbe, zeilen, geloescht, b);
}

}  // namespace
}  // namespace erwerbsanteile

benvar::Status UebernimmErwerbsanteile(ERBStErklAlternative& alt, ERBErben& erbe, const std::vector<Erwerbsanteil>& zeilen,
                                       const std::vector<const StFormularDimension*>& geloescht) {
    using namespace erwerbsanteile;
    PtBase* db = erbe.GetDatabase();
    if (!db) return Abgelehnt("Die Erklärung ist nicht geöffnet.");
    // Everything the change reads, under one read transaction instead of a lock per record.
    PtBase::ReadScope lesen(db);
    Bestand b;
    if (Status st = PruefeErwerb(alt, erbe, zeilen, geloescht, b); !st.ok()) return st;
    if (Status st = MacheNeueAnteile(db, zeilen, b); !st.ok()) return st;
    Durchgang d;
    if (ERBSt1* st1 = alt.m_pobjERBSt1) {
        d.hausrat = RefOid(st1->m_odHausrat);
        d.andere = RefOid(st1->m_odAndereGegenstaende);
    }
    // Each item's division notes its heirs; they are recomputed and stored once when the pass
    // ends (row by row, every row walked all their shares again).
    BehalteneZeilen(erbe, zeilen, b, d);
    Loesche(erbe, geloescht, b, d);
    NeueZeilen(alt, erbe, zeilen, b, d);
    d.lauf.reset();
    if (d.erwerbHausrat) erbe.m_ErwerbHausrat = *d.erwerbHausrat;
    if (d.erwerbAndere) erbe.m_ErwerbSonstGegenstaende = *d.erwerbAndere;
    d.Notiere(erbe.CalcSonstigeErwerbe());
    erbe.StoreMap(0, 0);
    alt.StoreMap(0, 0);
    // Everything was read before: a failure here is one the storage gave after the check.
    if (d.fehler != 0)
        return Status::Error(d.fehler, "Ein Anteil konnte nicht vollständig übernommen werden (Code " + std::to_string(d.fehler) + ").");
    return Status::Ok();
}
