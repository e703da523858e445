// The host's client data exchange for the gift data (see Mandantenaustausch.h).
#include "Mandantenaustausch.h"

#include <string>

#include "ObjectTreeCopy.h"
#include "SchenkungProjekt.h"
#include "dolmar/Mandant.h"
#include "dolmar/Person.h"
#include "dolmar/PtLock.h"
#include "morvane/TModulDll.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// Copies one client's gift project to another client of the same database and hangs the copy under
// that client's project record. KopiereSchenkungen checks both clients, locks the target and calls
// KopiereSchenkungProjekt, which clones the object tree, pairs originals with copies and lets
// TreibeAustausch run the modules' handlers over the pairs. Corrections are saved first, and the
// link to the target is committed afterwards, so a failure at either stage deletes the copy again.
// Errors travel as a Status holding the first failure, and a code of 0 becomes -1 so that it still
// counts as an error.
benvar::Status AustauschFehler(const std::string& was, int code) {
    return benvar::Status::Error(code ? code : -1, was + " (Code " + std::to_string(code) + ").");
}

// The gifts of the source project and of its copy, pair by pair in set order. 0, or the code of a
// gift that could not be read; a copy that holds another number of gifts is a failed copy.
int GeschenkPaare(PtObject* quelle, PtObject* kopie, std::vector<TExchangeObjekt>& out) {
    auto* q = dynamic_cast<StFormularDimension*>(quelle);
    auto* k = dynamic_cast<StFormularDimension*>(kopie);
    if (!q || !k) return kMapSetLesefehler;
    SchenkungProjekt qp(q, 1), kp(k, 1);
    for (int i = 0;; ++i) {
        MandantenSchenkung *qs = nullptr, *ks = nullptr;
        const int rq = qp.m_odMandantenSchenkung.Get(qs, i);
        const int rk = kp.m_odMandantenSchenkung.Get(ks, i);
        if (rq == kMapSetEnde && rk == kMapSetEnde) return 0;
        if (rq != 0 && rq != kMapSetEnde) return rq;
        if (rk != 0 && rk != kMapSetEnde) return rk;
        // Exactly one side has ended here, or a read gave no object. With three gifts in the
        // source and two in the copy, index 2 gives rq 0 and rk kMapSetEnde, so the copy is
        // refused instead of being paired short.
        if (rq != rk || !qs || !ks) return kMapSetLesefehler;
        out.push_back({kAustauschKlasseSchenkung, qs->GetObject(), ks->GetObject()});
    }
}

}  // namespace

benvar::Status TreibeAustausch(TExchangeCopy& kopie, const TExchangeMandant& quelle, const TExchangeMandant& ziel,
                               const std::vector<TModulDll*>& module) {
    // Keeps each handler with the module it came from, because UngetExchangeHdl has to be called
    // on that same module.
    struct Griff {
        TModulDll* modul;
        TExchangeHandler* handler;
    };
    std::vector<Griff> griffe;
    for (TModulDll* m : module) {
        TExchangeHandler* h = nullptr;
        // A null module, or one that offers no handler, simply takes no part in the exchange.
        if (m && m->GetExchangeHdl(h) == 0 && h) griffe.push_back({m, h});
    }
    benvar::Status st = benvar::Status::Ok();
    // The loop goes on after a failure, so every handler has been begun and prepared before the
    // common clean-up ends them all. The test of st.ok() keeps the first reason from being
    // overwritten by a later one.
    for (const Griff& g : griffe) {
        if (const int rc = g.handler->BeginExchange(quelle, ziel); rc != 0 && st.ok())
            st = AustauschFehler("Der Datenaustausch kann nicht beginnen", rc);
        if (const int rc = g.handler->Prepare(&kopie); rc != 0 && st.ok())
            st = AustauschFehler("Der Datenaustausch kann nicht vorbereitet werden", rc);
    }
    // Every object through every handler; the first failure stops the corrections.
    for (TExchangeObjekt& o : kopie.m_Objekte) {
        if (!st.ok()) break;
        for (const Griff& g : griffe) {
            // Resolve answers with a bit mask; only an object whose kKorrigiert bit is set goes on
            // to Correct of the same handler.
            if (!(g.handler->Resolve(kopie.m_pDb, o) & TExchangeHandler::kKorrigiert)) continue;
            if (const int rc = g.handler->Correct(kopie.m_pDb, o); rc != 0) {
                st = AustauschFehler("Die Kopie kann nicht angepasst werden", rc);
                // This leaves only the inner loop; the check of st at the top of the outer loop
                // then stops the remaining objects.
                break;
            }
        }
    }
    // Runs after success and failure alike, over all objects and handlers, including objects that
    // were never resolved because an earlier one failed. It has to come before the handlers are
    // ended and given back.
    for (TExchangeObjekt& o : kopie.m_Objekte)
        for (const Griff& g : griffe) g.handler->FreeObject(o);
    for (Griff& g : griffe) {
        g.handler->EndExchange();
        g.modul->UngetExchangeHdl(g.handler);
    }
    return st;
}

benvar::Status KopiereSchenkungProjekt(PtObject* projekt, const TExchangeMandant& quelle, const TExchangeMandant& ziel,
                                       const std::vector<TModulDll*>& module, PtObject*& ergebnis) {
    if (!projekt || !projekt->GetBase()) return benvar::Status::Error(-1, "Es ist kein Schenkungsprojekt zum Kopieren angegeben.");
    PtObject* neu = nullptr;
    if (const int rc = CopyObjectTree(projekt, neu); rc != 0 || !neu)
        return AustauschFehler("Das Schenkungsprojekt kann nicht kopiert werden", rc);
    TExchangeCopy kopie;
    kopie.m_pDb = projekt->GetBase();
    // The project pair stands first and the gifts are appended behind it, so the handlers meet the
    // project before its gifts.
    kopie.m_Objekte.push_back({kAustauschKlasseSchenkungProjekt, projekt, neu});
    benvar::Status st = benvar::Status::Ok();
    if (const int rc = GeschenkPaare(projekt, neu, kopie.m_Objekte); rc != 0)
        st = AustauschFehler("Die kopierten Schenkungen können nicht gelesen werden", rc);
    if (st.ok()) st = TreibeAustausch(kopie, quelle, ziel, module);
    if (st.ok()) {
        // Correct changes the copies only after CopyObjectTree has made them, so the global store
        // list is saved once more before the copy counts as finished.
        st = GetGlobalStoreList()->Store();
        if (!st.ok())
            st = benvar::Status::Error(st.code ? st.code : -1, "Die angepasste Kopie kann nicht gespeichert werden: " + st.message);
    }
    if (!st.ok()) {
        // Nothing half-made stays: the copy goes again.
        if (DeleteObjectTree(neu) == 0) kopie.m_pDb->Commit({});
        return st;
    }
    // Set on success only; after an error the caller's pointer keeps the value it had.
    ergebnis = neu;
    return st;
}

namespace {

constexpr int kSchenkungsProjektArt = dolmar::kProjektartSchenkung;

// The client's gift-tax project: a reference for the caller, none without one.
benvar::Status SchenkungsteuerProjekt(Mandant* mandant, MandantenProjekt*& out) {
    out = nullptr;
    PtBase* db = mandant->GetBase();
    for (int i = 0; i < mandant->GetProjektSet().GetNum(); ++i) {
        PtObject* o = nullptr;
        // An unreadable record ends the search with its error, because it might have been the
        // gift-tax project and must not pass for "none".
        if (const benvar::Status st = db->Fetch(mandant->GetProjektSet().GetOidAt(i), o); !st.ok()) return st;
        auto* p = dynamic_cast<MandantenProjekt*>(o);
        if (p && p->Getm_Projekt() == kSchenkungsProjektArt) {
            // The reference gained by Fetch is passed on to the caller here, while records that do
            // not match are released below.
            out = p;
            return benvar::Status::Ok();
        }
        o->Release(-1, -1);
    }
    return benvar::Status::Ok();
}

// Number and names of a client as the exchange hands them to the handlers: the person's surname
// and first name, or the client's name for a client without a person record.
TExchangeMandant AustauschMandant(Mandant* m) {
    TExchangeMandant out;
    out.m_nMandantenNr = static_cast<int>(m->Getm_MandantenNr());
    PersonenMandant* person = nullptr;
    if (m->GetPersonenMandant(person) == 0 && person) {
        PtString name, vorname;
        person->getNamen(name, vorname);
        out.m_Name = name.Str();
        out.m_Vorname = vorname.Str();
        person->Release(-1, -1);
    }
    // Also applies to a person record with an empty surname: the client's name then stands in
    // m_Name, while the first name already read stays.
    if (out.m_Name.empty()) out.m_Name = m->Getm_Name().Str();
    return out;
}

std::string MandantText(Mandant* m) { return "Der Mandant " + std::to_string(m->Getm_MandantenNr()); }

}  // namespace

benvar::Status LiesSchenkungProjekt(Mandant* mandant, StFormularDimension*& out) {
    out = nullptr;
    if (!mandant || !mandant->GetBase()) return benvar::Status::Error(-1, "Es ist kein Mandant angegeben.");
    MandantenProjekt* projekt = nullptr;
    // Ok with out still null means that the client has no gift-tax project; callers must test both
    // the status and the pointer.
    if (const benvar::Status st = SchenkungsteuerProjekt(mandant, projekt); !st.ok() || !projekt) return st;
    benvar::Status st = benvar::Status::Ok();
    // Stops at the first record that is a StFormularDimension and keeps its reference for the
    // caller; records of another type are released.
    for (int i = 0; i < projekt->GetProjektVjSet().GetNum() && !out; ++i) {
        PtObject* o = nullptr;
        st = mandant->GetBase()->Fetch(projekt->GetProjektVjSet().GetOidAt(i), o);
        if (!st.ok()) break;
        out = dynamic_cast<StFormularDimension*>(o);
        if (!out) o->Release(-1, -1);
    }
    projekt->Release(-1, -1);
    return st;
}

benvar::Status KopiereSchenkungen(Mandant* quelle, Mandant* ziel, const std::vector<TModulDll*>& module) {
    if (!quelle || !ziel || !quelle->GetBase() || quelle->GetBase() != ziel->GetBase())
        return benvar::Status::Error(-1, "Es sind keine zwei Mandanten derselben Datenbank angegeben.");
    // The numbers are compared as well as the pointers, so two objects carrying the same client
    // number also count as one client.
    if (quelle == ziel || quelle->Getm_MandantenNr() == ziel->Getm_MandantenNr())
        return benvar::Status::Error(-1, "Quelle und Ziel sind derselbe Mandant: es wurde nichts kopiert.");
    PtBase* db = quelle->GetBase();
    StFormularDimension* projekt = nullptr;
    if (const benvar::Status st = LiesSchenkungProjekt(quelle, projekt); !st.ok())
        return benvar::Status::Error(st.code ? st.code : -1, "Das Schenkungsteuer-Projekt kann nicht gelesen werden: " + st.message);
    if (!projekt) return benvar::Status::Error(-1, MandantText(quelle) + " hat kein Schenkungsteuer-Projekt: es wurde nichts kopiert.");
    // The target's records stay as they are while the copy is made: nobody else may write them.
    const PtLockSpec schreiben(kPtLockWrite, 0);
    // Taken before the target's project is looked up, so the check for an existing gift project
    // and the later append happen under the same lock. From here on every path must reach the
    // Unlock at the end.
    if (const int rc = ziel->Lock(schreiben); rc != 0) {
        projekt->Release(-1, -1);
        return benvar::Status::Error(rc,
                                     MandantText(ziel) + " wird gerade von einem anderen Benutzer bearbeitet: es wurde nichts kopiert.");
    }
    MandantenProjekt* zielProjekt = nullptr;
    benvar::Status st = SchenkungsteuerProjekt(ziel, zielProjekt);
    // A project record without entries is no obstacle: it is locked and reused, and the copy
    // becomes its first entry.
    if (st.ok() && zielProjekt && zielProjekt->GetProjektVjSet().GetNum() > 0)
        st = benvar::Status::Error(-1, MandantText(ziel) + " hat bereits ein Schenkungsteuer-Projekt: es wurde nichts kopiert.");
    if (st.ok() && zielProjekt && zielProjekt->Lock(schreiben) != 0)
        st = benvar::Status::Error(-1, MandantText(ziel) + " wird gerade von einem anderen Benutzer bearbeitet: es wurde nichts kopiert.");
    // Remembered now because both parts change later: st may turn into an error during the copy,
    // and zielProjekt may become a newly made record that was never locked. Only a record locked
    // here is unlocked at the end.
    const bool zielGesperrt = st.ok() && zielProjekt;
    PtObject* kopie = nullptr;
    if (st.ok()) st = KopiereSchenkungProjekt(projekt, AustauschMandant(quelle), AustauschMandant(ziel), module, kopie);
    // The source project is needed only for copying, so its reference goes back whether the copy
    // succeeded or not.
    projekt->Release(-1, -1);
    if (st.ok()) {
        // The copy under the target's gift-tax project, both written in one transaction.
        const bool neu = zielProjekt == nullptr;
        if (neu) {
            zielProjekt = new MandantenProjekt(db);
            zielProjekt->AddRef();  // held as a fetched one is, given back below
            zielProjekt->Setm_Projekt(kSchenkungsProjektArt);
            zielProjekt->SetMandant(ziel);
            ziel->GetProjektSet().Append(zielProjekt);
            ziel->MarkDirty();
        }
        zielProjekt->GetProjektVjSet().Append(kopie);
        zielProjekt->MarkDirty();
        // The client record is written only when its project set gained a new entry; otherwise the
        // change lies in the existing project record alone.
        st = db->Commit(neu ? std::vector<PtObject*>{ziel, zielProjekt} : std::vector<PtObject*>{zielProjekt});
        if (!st.ok()) {
            st = benvar::Status::Error(
                st.code ? st.code : -1,
                "Die Kopie kann nicht beim Mandanten " + std::to_string(ziel->Getm_MandantenNr()) + " eingetragen werden: " + st.message);
            // The failed commit leaves the entries in the sets in memory, so they are taken out by
            // hand, the copy first and then a newly made project.
            zielProjekt->GetProjektVjSet().RemoveOid(kopie->GetOid());
            if (neu) {
                ziel->GetProjektSet().RemoveOid(zielProjekt->GetOid());
                db->Delete(zielProjekt);
                // Cleared so that the common clean-up below does not touch the deleted record.
                zielProjekt = nullptr;
            }
            // Nothing half-made stays: the copy goes again.
            if (DeleteObjectTree(kopie) == 0) db->Commit({});
        }
    }
    if (zielProjekt) {
        if (zielGesperrt) zielProjekt->Unlock(schreiben);
        zielProjekt->Release(-1, -1);
    }
    ziel->Unlock(schreiben);
    return st;
}
