// Tax-office lookups, the client directory and the find-or-create of the hierarchy's levels.
#include "dolmar/DolmarTools.h"

#include <algorithm>
#include <optional>
#include <string>

#include "dolmar/Stammdatenstand.h"

using namespace dolmar;

DolmarTools* GetDolmarTools() {
    static DolmarTools tools;
    return &tools;
}

int DolmarTools::GetFinanzamt(PtBase* db, const PtString& nummer, Finanzamt*& out) {
    out = nullptr;
    if (!db || nummer.IsEmpty()) return -1;
    FinanzamtQuery q;
    q.Setm_FinanzamtsNummer(nummer, kQueryGleich);
    FinanzamtIndirectCSet hits;
    if (q.Run(db, hits) != 0 || hits.GetNum() == 0) return -1;
    return hits.Get(out, 0);
}

int DolmarTools::Getm_objHauptfinanzamt(PtBase* db, Mandant* mandant, Finanzamt*& out) {
    out = nullptr;
    if (!mandant) return -1;
    return GetFinanzamt(db, mandant->Getm_HauptfinanzamtID(), out);
}

int DolmarTools::Getm_objAbweichendesFirmenfinanzamt(PtBase* db, Mandant* mandant, Finanzamt*& out) {
    out = nullptr;
    if (!mandant) return -1;
    return GetFinanzamt(db, mandant->Getm_AbwFirmenfinanzamtID(), out);
}

int DolmarTools::Getm_pobjFinanzamt(PtBase* db, MandantenProjektVj* projektVj, Finanzamt*& out) {
    out = nullptr;
    if (!projektVj) return -1;
    return GetFinanzamt(db, projektVj->GetpobjFinanzamtID(), out);
}

// The change is written with the client (the caller's object list); `store` is kept for the
// callers' signature.
int DolmarTools::SteuSetobjHauptfinanzamt(Mandant* mandant, Finanzamt* office, int store) {
    (void)store;
    if (!mandant || !office) return -1;
    mandant->Setm_HauptfinanzamtID(office->getFinanzamtsNummer());
    return 0;
}

namespace dolmar {

benvar::Status ListMandanten(PtBase* db, std::vector<PtOid>& out) {
    out.clear();
    if (!db) return OdbStatus(kOdbNotOpen);
    benvar::Status st = db->ListObjects(kClassMandant, out);
    if (!st.ok()) return benvar::Status::Error(st.code, "Die Liste der Mandanten kann nicht gelesen werden: " + st.message);
    return st;
}

namespace {
// Walks every client record; a list or a record that cannot be read stops the walk with its error.
template <class Fn>
benvar::Status ForEachMandant(PtBase* db, Fn fn) {
    std::vector<PtOid> oids;
    if (benvar::Status st = ListMandanten(db, oids); !st.ok()) return st;
    for (PtOid oid : oids) {
        PtObject* o = nullptr;
        benvar::Status st = db->Fetch(oid, o);
        if (!st.ok()) {
            return benvar::Status::Error(st.code,
                                         "Ein Mandant (Datensatz " + std::to_string(oid) + ") kann nicht gelesen werden: " + st.message);
        }
        if (auto* m = dynamic_cast<Mandant*>(o))
            if (fn(*m)) break;
    }
    return benvar::Status::Ok();
}

// The index of the clients by number: one entry point of the database per client, written with
// the client (written to disk: "Mandant/<number>"). A file without it, or an entry that no longer
// names the client of that number, is found by walking every client as before.
std::string IndexName(unsigned int mandantenNr) { return "Mandant/" + std::to_string(mandantenNr); }

Mandant* AusIndex(PtBase* db, unsigned int mandantenNr) {
    bool da = false;
    if (!db || !db->HasRoot(IndexName(mandantenNr), da).ok() || !da) return nullptr;
    auto* m = dynamic_cast<Mandant*>(db->GetRoot(IndexName(mandantenNr)));
    return m && !m->IsDeleted() && m->Getm_MandantenNr() == mandantenNr ? m : nullptr;
}
}  // namespace

benvar::Status FindMandant(PtBase* db, unsigned int mandantenNr, Mandant*& out) {
    out = nullptr;
    Mandant* hit = nullptr;
    benvar::Status st = ForEachMandant(db, [&](Mandant& m) {
        if (m.Getm_MandantenNr() != mandantenNr) return false;
        hit = &m;
        return true;
    });
    // A hit is sure even when a later record is unreadable: numbers are unique.
    if (hit) {
        hit->AddRef();
        out = hit;
        return benvar::Status::Ok();
    }
    return st;
}

Mandant* FindMandant(PtBase* db, unsigned int mandantenNr) {
    Mandant* m = nullptr;
    FindMandant(db, mandantenNr, m);
    return m;
}

benvar::Status FindMandantNachNummer(PtBase* db, unsigned int mandantenNr, Mandant*& out) {
    out = nullptr;
    if (Mandant* m = AusIndex(db, mandantenNr)) {
        m->AddRef();
        out = m;
        return benvar::Status::Ok();
    }
    return FindMandant(db, mandantenNr, out);
}

Mandant* FindMandantNachNummer(PtBase* db, unsigned int mandantenNr) {
    Mandant* m = nullptr;
    FindMandantNachNummer(db, mandantenNr, m);
    return m;
}

benvar::Status NaechsteMandantenNr(PtBase* db, unsigned int& nummer) {
    unsigned int highest = 0;
    benvar::Status st = ForEachMandant(db, [&](Mandant& m) {
        highest = std::max(highest, m.Getm_MandantenNr());
        return false;
    });
    nummer = st.ok() ? highest + 1 : 0;
    return st;
}

benvar::Status CreateMandant(PtBase* db, unsigned int mandantenNr, const PtString& name, int art, Mandant*& out) {
    out = nullptr;
    if (!db) return OdbStatus(kOdbNotOpen);
    auto pruefe = [&]() {
        Mandant* other = nullptr;
        benvar::Status st = FindMandant(db, mandantenNr, other);
        if (!other) return st;
        other->Release();
        return benvar::Status::Error(kMandantVergeben, "Die Mandantennummer " + std::to_string(mandantenNr) + " ist schon vergeben.");
    };
    // A number taken or a client that cannot be read is refused before anything, the lock
    // included, is written into the file.
    if (benvar::Status st = pruefe(); !st.ok()) return st;
    // Then the check again and the write, as one step for every other workstation: made apart,
    // two clients of one number could both pass the check. (A file opened for reading refuses
    // the write below with its reason.)
    std::optional<StammdatenSperre> sperre;
    if (!db->IsReadOnly()) {
        sperre.emplace(db);
        if (!sperre->Status().ok()) return sperre->Status();
        if (benvar::Status st = pruefe(); !st.ok()) return st;
    }
    auto* m = new Mandant(db);
    m->Setm_MandantenNr(mandantenNr);
    m->Setm_Name(name);
    m->Setm_nArt(art);
    if (art == 0 || art == 2) {
        auto* role = new PersonenMandant(db);
        auto* person = new Person(db);
        auto* adr = new AdressName(db);
        adr->m_Name1 = name;
        adr->SetPerson(person);
        person->SetAdressName(adr);
        role->SetPerson(person);
        m->SetPersonenMandant(role);
    }
    benvar::Status st = db->Commit({m});
    if (!st.ok()) {
        db->Delete(m);
        return st;
    }
    // The index entry only for a client that is in the file; should this write fail, the entry
    // goes with the next save, and until then the client is found by the walk.
    db->SetRoot(IndexName(mandantenNr), m);
    db->Commit({});
    m->AddRef();
    out = m;
    return benvar::Status::Ok();
}

Mandant* CreateMandant(PtBase* db, unsigned int mandantenNr, const PtString& name, int art) {
    Mandant* m = nullptr;
    CreateMandant(db, mandantenNr, name, art, m);
    return m;
}

}  // namespace dolmar

namespace dolmar {

namespace {
const PtLockSpec kRead(kPtLockRead, 0);
const PtLockSpec kWrite(kPtLockWrite, 0);

// Writes the parent and then the child; on failure the child leaves the parent's set again.
int StoreParentAndChild(DolmarObject* parent, PtObjectSet& set, PtObject* child) {
    int rc = parent->Store();
    if (rc == 0) {
        if (auto* d = dynamic_cast<DolmarObject*>(child))
            rc = d->Store();
        else {
            benvar::Status st = child->GetBase()->Commit({child});
            rc = st.ok() ? 0 : st.code;
        }
    }
    if (rc != 0) {
        set.RemoveOid(child->GetOid());
        child->GetBase()->Delete(child);
    }
    return rc;
}

// A child just made goes out like a found one: with a hold and its lock. Nobody else can know
// it yet, so the lock is only refused when the lock table itself fails.
template <class T>
int HandOut(T* child, const PtLockSpec& lock, T*& out) {
    int rc = PtLockObject(child, lock);
    if (rc != 0) return rc;
    child->AddRef();
    out = child;
    return 0;
}
}  // namespace

int FindOrCreateMandantVj(Mandant* mandant, int vj, int create, MandantVj*& out) {
    out = nullptr;
    if (!mandant || !mandant->GetBase() || vj < 0) return 1;
    // A client without years skips the query and goes straight to making one.
    if (mandant->GetMandantVjSet().GetNum() > 0) {
        MandantVjQuery q;
        q.Setm_Vj(vj);
        MandantVjIndirectCSet hits;
        int rc = q.Run(mandant, hits);
        if (rc != 0) return rc;
        if (hits.GetNum() > 0) return hits.Get(out, 0, &kRead);
    }
    if (!create) return kNichtGefunden;
    // The client's lock reads his newest state (kPtLockGone when he was deleted meanwhile): a
    // year another workstation made in between is taken instead of a second one.
    int rc = mandant->Lock(kWrite);
    if (rc != 0) return rc;
    {
        MandantVjQuery q;
        q.Setm_Vj(vj);
        MandantVjIndirectCSet hits;
        rc = q.Run(mandant, hits);
        if (rc == 0 && hits.GetNum() > 0) rc = hits.Get(out, 0, &kRead);
        if (rc != 0 || out) {
            mandant->Unlock(kWrite);
            return rc;
        }
    }
    auto* child = new MandantVj(mandant->GetBase());
    child->Setm_Vj(vj);
    child->SetMandant(mandant);
    mandant->GetMandantVjSet().Append(child);
    mandant->MarkDirty();
    rc = StoreParentAndChild(mandant, mandant->GetMandantVjSet(), child);
    mandant->Unlock(kWrite);
    if (rc != 0) return rc;
    return HandOut(child, kRead, out);
}

int FindOrCreateProjekt(Mandant* mandant, int kind, int create, MandantenProjekt*& out) {
    out = nullptr;
    if (!mandant || !mandant->GetBase()) return 1;
    MandantenProjektQuery q;
    q.Setm_Projekt(kind);
    MandantenProjektIndirectCSet hits;
    int rc = q.Run(mandant, hits);
    if (rc != 0) return rc;
    if (hits.GetNum() > 0) return hits.Get(out, 0, &kRead);
    if (!create) return kNichtGefunden;
    // As for the year: the client's newest state decides, under his lock, which a deletion of
    // him holds until it is written.
    rc = mandant->Lock(kWrite);
    if (rc != 0) return rc;
    rc = q.Run(mandant, hits);
    if (rc == 0 && hits.GetNum() > 0) rc = hits.Get(out, 0, &kRead);
    if (rc != 0 || out) {
        mandant->Unlock(kWrite);
        return rc;
    }
    auto* child = new MandantenProjekt(mandant->GetBase());
    child->Setm_Projekt(kind);
    child->SetMandant(mandant);
    mandant->GetProjektSet().Append(child);
    mandant->MarkDirty();
    rc = StoreParentAndChild(mandant, mandant->GetProjektSet(), child);
    mandant->Unlock(kWrite);
    if (rc != 0) return rc;
    return HandOut(child, kRead, out);
}

int FindProjektVj(MandantenProjekt* projekt, int vj, const PtLockSpec* lock, MandantenProjektVj*& out) {
    out = nullptr;
    if (!projekt || !projekt->GetBase() || vj < 0) return 1;
    MandantenProjektVjQuery q;
    q.Setm_Vj(PtString(std::to_string(vj)));
    q.Setm_Vj(PtString());
    MandantenProjektVjIndirectCSet hits;
    int rc = q.Run(projekt, hits);
    if (rc != 0) return rc;
    if (hits.GetNum() == 0) return kNichtGefunden;
    return hits.Get(out, 0, lock);
}

int FindOrCreateProjektVj(MandantenProjekt* projekt, MandantVj* mandantVj, int vj, int create, MandantenProjektVj*& out) {
    int rc = FindProjektVj(projekt, vj, &kWrite, out);
    if (rc == 0 && !out->Getm_Vj().IsEmpty()) {
        out->Setm_Vj(PtString());
        out->Store();
    }
    if (rc != kNichtGefunden) return rc;
    if (!create) return kNichtGefunden;
    rc = projekt->Lock(kWrite);
    if (rc != 0) return rc;
    auto* child = new MandantenProjektVj(projekt->GetBase());
    rc = child->Lock(kWrite);
    if (rc == 0) {
        child->Setm_Projekt(PtString(std::to_string(projekt->Getm_Projekt())));
        child->SetMandantVj(mandantVj);
        child->SetProjekt(projekt);
        projekt->GetProjektVjSet().Append(child);
        projekt->MarkDirty();
        rc = StoreParentAndChild(projekt, projekt->GetProjektVjSet(), child);
        if (rc != 0) child->Unlock(kWrite);
    } else {
        projekt->GetBase()->Delete(child);
    }
    projekt->Unlock(kWrite);
    if (rc != 0) return rc;
    child->AddRef();
    out = child;
    return 0;
}

int FindOrCreateProjektVjSteuerung(PtBase* stammBase, int kind, int vj, int create, ProjektVj*& out, bool& created) {
    out = nullptr;
    created = false;
    if (!stammBase || vj < 0) return 1;
    ProjektVjQuery q;
    q.Setm_Vj(vj);
    q.Setm_Projekt(kind);
    StProjektVjIndirectCSet hits;
    int rc = StProjektVjAllSet(stammBase).Query(q, hits);
    if (rc != 0) return rc;
    if (hits.GetNum() > 0) return hits.Get(out, 0);
    if (!create) return kNichtGefunden;
    out = CreateProjektVj(stammBase, kind, vj);
    if (!out) return stammBase->GetLastError().code != 0 ? stammBase->GetLastError().code : -1;
    created = true;
    return 0;
}

int FindOrCreateAlternative(MandantenProjektVj* projektVj, const PtString& name, int create, StSteuerErklaerungsAlternative*& out) {
    out = nullptr;
    if (!projektVj || !projektVj->GetBase()) return 1;
    if (projektVj->PruneAlternativen() > 0) projektVj->Store();
    SteuerErklaerungsAlternativeQuery q;
    q.Setm_AlternativenBez(name);
    SteuerErklaerungsAlternativeIndirectCSet hits;
    int rc = q.Run(projektVj, hits);
    if (rc != 0) return rc;
    if (hits.GetNum() > 0) return hits.Get(out, 0);
    if (!create) return kNichtGefunden;
    // Only the project year is written here; the alternative follows with its record.
    auto* alt = new StSteuerErklaerungsAlternative(projektVj->GetBase());
    projektVj->InsertAlternative(alt, name);
    rc = projektVj->Store();
    if (rc != 0) {
        projektVj->RemoveAlternative(alt);
        projektVj->GetBase()->Delete(alt);
        return rc;
    }
    alt->AddRef();
    out = alt;
    return 0;
}

}  // namespace dolmar
