// The record-class part of the selection lists (New, Edit, Delete over a set of records), for the
// lists that instantiate it with their own record class; an inheritance list's estate item is
// handled here, a gift's records carry none.
#pragma once
#include <type_traits>

#include "AuswahlDialog.h"
#include "Loeschfrage.h"
#include "mfc/UiService.h"

template <class R, class S>
int CSteuerSatzAuswahl<R, S>::Anzahl() {
    S* s = Set();
    return s ? s->GetNum() : 0;
}

template <class R>
constexpr bool kHatGegenstand = requires(R& r) {
    r.m_odERBVermoegensgegenstand;
};

template <class R, class S>
void CSteuerSatzAuswahl<R, S>::Berechne(R& record, ERBStErklAlternative& alt) {
    if constexpr (requires { record.Calc(alt.m_Besteuerungszeitpunkt); }) record.Calc(alt.m_Besteuerungszeitpunkt);
}

template <class R, class S>
int CSteuerSatzAuswahl<R, S>::Speichere(R& record, bool mitGegenstand) {
    int rc = record.StoreMap(1, 0);
    if constexpr (kHatGegenstand<R>) {
        if (mitGegenstand) {
            auto item = record.m_odERBVermoegensgegenstand.Fetch();
            if (item.Lesefehler() && rc == 0) rc = -1;
            if (item && rc == 0) rc = item->StoreMap(1, 0);
        }
    }
    return rc;
}

template <class R, class S>
int CSteuerSatzAuswahl<R, S>::Neu() {
    ERBStErklAlternative* alt = Alternative();  // only the inheritance lists' records have an item
    S* set = Set();
    PtBase* db = Datenbank();
    if (!HatEigner() || !set || !db) return 0;
    auto* record = new R(db);
    ERBVermoegensgegenstand* item = MitGegenstand() && alt ? new ERBVermoegensgegenstand(db) : nullptr;
    if (!record->GetObject() || (item && !item->GetObject())) {
        record->Delete();
        if (item) item->Delete();
        AfxMessageBox("Ein neuer Eintrag konnte nicht angelegt werden.", MB_OK | MB_ICONWARNING);
        return 0;
    }
    // Shared while the sheet runs, so that the sheet's fetch of the item through the record's
    // reference meets this same map (a caller's own map is not handed out).
    MapBase::AcquireLayerRef(record);
    if (item) MapBase::AcquireLayerRef(item);
    if constexpr (kHatGegenstand<R>) {
        if (item) record->m_odERBVermoegensgegenstand.SetReference(item);
    }
    Vorbereite(*record);
    if (!Blatt(*record, true)) {
        // Nothing of it stays: neither record nor item was in a set. The embedded instalment
        // terms of a new claim are an object of their own until the claim is first stored.
        if constexpr (std::is_same_v<R, ERBSNKKapFord>) {
            if (StFormularDimension* teil = record->m_objERBSNKKapWAng.GetObject()) {
                record->m_objERBSNKKapWAng.ChangeObject(nullptr);
                db->Delete(teil);
            }
        }
        record->Delete();
        MapBase::ReleaseLayerRef(record);
        if (item) {
            item->Delete();
            MapBase::ReleaseLayerRef(item);
        }
        return 0;
    }
    if (item) alt->m_objSetERBVermoegensgegenstand.Append(item);
    set->Append(record);
    MapBase::ReleaseLayerRef(record);  // the sets hold them now
    if (item) {
        MapBase::ReleaseLayerRef(item);
        if (Teilen(*item)) alt->DivideVGtoErben(item);
    }
    if (Rechnen()) Bewerte(*record);
    int rc = record->StoreMap(1, 0);
    if (rc == 0 && item) rc = item->StoreMap(1, 0);
    if (rc == 0) rc = Folgen(record);
    MeldeSpeichern(rc, "Der neue Eintrag");
    if (record->GetKey().m_Oid != 0) m_Neue.push_back(record->GetKey());
    return 1;
}

template <class R, class S>
int CSteuerSatzAuswahl<R, S>::Bearbeite(int pos) {
    S* set = Set();
    if (!HatEigner() || !set) return 0;
    R* record = nullptr;
    const int rc = set->Get(record, pos);
    if (rc != 0 || !record) {
        if (rc != 0 && rc != kMapSetEnde)
            AfxMessageBox("Der Eintrag kann nicht gelesen werden.\n" + set->ReadErrorFor(rc).message, MB_OK | MB_ICONWARNING);
        return 0;
    }
    const bool ok = Blatt(*record, false);
    if (ok) {
        if (Rechnen()) Bewerte(*record);
        int r = Speichere(*record, true);
        if (r == 0) r = Folgen(record);
        MeldeSpeichern(r, "Der Eintrag");
    }
    set->Unget(record);
    return ok ? 1 : 0;
}

template <class R, class S>
int CSteuerSatzAuswahl<R, S>::Loesche(int pos) {
    S* set = Set();
    if (!HatEigner() || !set) return 0;
    // An entry that cannot be read is said so, as when it is opened, not passed over in silence.
    if (const auto record = set->Fetch(pos); !record) {
        if (record.Lesefehler())
            AfxMessageBox("Der Eintrag kann nicht gelesen werden.\n" + record.GetStatus().message, MB_OK | MB_ICONWARNING);
        return 0;
    }
    if (!SteuerLoeschenBestaetigt(Frage())) return 0;
    return Entferne(pos);
}

template <class R, class S>
int CSteuerSatzAuswahl<R, S>::VerwirfNeue() {
    S* set = Set();
    int weg = 0;
    // The last made first; each found again by its key, wherever it stands now.
    while (set && !m_Neue.empty()) {
        const MapObjectKey key = m_Neue.back();
        m_Neue.pop_back();
        int gefunden = -1;
        benvar::Status fehler;
        MapSetWalkAll<R>(*set, fehler, [&](R& r, int pos) {
            if (gefunden < 0 && r.GetKey() == key) gefunden = pos;
        });
        if (gefunden >= 0) {
            if (Entferne(gefunden) == 1) weg = 1;
        } else if (!fehler.ok()) {
            // The new entry may be the one that cannot be read: it stays, and the user is told.
            AfxMessageBox("Ein neuer Eintrag kann nicht zurückgenommen werden: die Liste ist nicht ganz lesbar.\n" + fehler.message,
                          MB_OK | MB_ICONWARNING);
        }
    }
    return weg;
}

template <class R, class S>
int CSteuerSatzAuswahl<R, S>::Entferne(int pos) {
    ERBStErklAlternative* alt = Alternative();
    S* set = Set();
    R* record = nullptr;
    if (!set || set->Get(record, pos) != 0 || !record) return 0;
    // The record is read while the set still holds it: given back, its map may be gone.
    std::erase(m_Neue, record->GetKey());
    if constexpr (kHatGegenstand<R>) {
        // Only the inheritance alternative's records carry an estate item.
        auto held = alt ? record->m_odERBVermoegensgegenstand.Fetch() : decltype(record->m_odERBVermoegensgegenstand.Fetch())();
        if (held.Lesefehler()) {
            set->Unget(record);
            AfxMessageBox(
                "Der Eintrag wurde nicht gelöscht: sein Vermögensgegenstand kann nicht gelesen werden.\n" + held.GetStatus().message,
                MB_OK | MB_ICONWARNING);
            return 0;
        }
        if (ERBVermoegensgegenstand* item = held.get()) {
            kordavel::Pin pin(item);
            held.Reset();
            record->m_odERBVermoegensgegenstand.SetReference(nullptr);
            alt->RemoveERBVermoegensgegenstand(item);
        }
    }
    set->Unget(record);
    R* current = nullptr;
    if (set->Get(current, pos) == 0 && current) {
        set->Unget(current);
        if (set->Delete() != 0) {
            AfxMessageBox("Der Eintrag konnte nicht gelöscht werden.\n" + set->GetReadError().message, MB_OK | MB_ICONWARNING);
            return 0;
        }
    }
    MeldeSpeichern(Folgen(nullptr), "Die Änderung");
    return 1;
}
