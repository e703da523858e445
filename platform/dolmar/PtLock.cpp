// Locks on objects, mapped onto the database's lock table (PtBase::Lock). The database knows
// one shared or exclusive row per owner process; this process counts its own holds per object
// so that nested lock and unlock pairs behave, and turns a refusal into the code that says
// who is in the way.
#include "dolmar/PtLock.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dolmar/MandantLoeschen.h"
#include "odb/LockHolder.h"
#include "odb/PtBase.h"

namespace {

struct Holds {
    int reads = 0;
    int writes = 0;
};

using Key = std::pair<PtBase*, PtOid>;

std::map<Key, Holds>& Table() {
    static std::map<Key, Holds> t;
    return t;
}

std::string Resource(PtOid oid) { return "obj:" + std::to_string(oid); }

// The storage's word for "another owner holds it" is kOdbLockConflict; for a lock table that
// stayed busy, kOdbBusy.
bool IsBusy(const benvar::Status& st) { return st.code == kOdbBusy; }

int Refusal(const benvar::Status& st, int conflictCode) {
    if (st.code == kOdbLockConflict) return conflictCode;
    if (IsBusy(st)) return kPtLockBusy;
    return st.code != 0 ? st.code : -1;
}

void DropBase(PtBase* base) {
    auto& t = Table();
    for (auto it = t.begin(); it != t.end();) {
        if (it->first.first == base) {
            base->Unlock(Resource(it->first.second));
            it = t.erase(it);
        } else {
            ++it;
        }
    }
}

// Locks of a database that closes go with it.
const bool kListening = (PtBase::AddCloseListener(&DropBase), true);

int LockWrite(PtBase* base, const std::string& res, Holds& h) {
    if (h.writes > 0) {
        ++h.writes;
        return 0;
    }
    if (h.reads > 0) {
        // Upgrade: the database turns the shared row into the exclusive one in place, so that
        // nobody can slip in between; when refused, the shared row stays as it was.
        benvar::Status st = base->Lock(res, true);
        if (st.ok()) {
            h.writes = 1;
            return 0;
        }
        return st.code == kOdbLockConflict ? kPtLockUpgradeConflict : Refusal(st, kPtLockUpgradeConflict);
    }
    benvar::Status st = base->Lock(res, true);
    if (st.ok()) {
        h.writes = 1;
        return 0;
    }
    if (st.code != kOdbLockConflict) return Refusal(st, kPtLockWriteConflict);
    // Who is in the way: a shared probe passes when only readers hold the object.
    if (base->Lock(res, false).ok()) {
        base->Unlock(res);
        return kPtLockWriteReaders;
    }
    return kPtLockWriteConflict;
}

}  // namespace

int IsLockError(int code) {
    switch (code) {
        case kPtLockReadConflict:
        case kPtLockWriteReaders:
        case kPtLockWriteConflict:
        case kPtLockBusy:
        case kPtLockUpgradeConflict:
            return 1;
        default:
            return 0;
    }
}

const char* GetLockErrorText(int code) {
    switch (code) {
        case 0:
            return "";
        case kPtLockReadConflict:
            return "Die Daten werden gerade von einem anderen Benutzer geändert und können nicht gelesen werden.";
        case kPtLockWriteReaders:
            return "Die Daten werden gerade von einem anderen Benutzer gelesen und können nicht geändert werden.";
        case kPtLockWriteConflict:
            return "Die Daten werden gerade von einem anderen Benutzer bearbeitet.";
        case kPtLockBusy:
            return "Die Sperrverwaltung der Datenbank ist belegt. Bitte versuchen Sie es später noch einmal.";
        case kPtLockUpgradeConflict:
            return "Die Daten werden auch von einem anderen Benutzer gelesen und können nicht geändert werden.";
        case kPtLockInvalid:
            return "Ungültige Sperranforderung.";
        case kPtLockGone:
            return "Die Daten wurden inzwischen an einem anderen Arbeitsplatz gelöscht.";
        default:
            return "Die Sperre konnte nicht gesetzt werden.";
    }
}

int PtLockObject(PtObject* object, const PtLockSpec& spec) {
    (void)kListening;
    PtBase* base = object ? object->GetBase() : nullptr;
    if (!base || !spec.IsValid() || object->GetOid() <= 0) return kPtLockInvalid;
    const std::string res = Resource(object->GetOid());
    Holds& h = Table()[{base, object->GetOid()}];
    int rc = 0;
    if (spec.IsWrite()) {
        rc = LockWrite(base, res, h);
    } else if (h.reads > 0 || h.writes > 0) {
        ++h.reads;
    } else {
        benvar::Status st = base->Lock(res, false);
        if (st.ok())
            h.reads = 1;
        else
            rc = Refusal(st, kPtLockReadConflict);
    }
    if (h.reads == 0 && h.writes == 0) Table().erase({base, object->GetOid()});
    // The lock read the newest state: an object another workstation deleted meanwhile is not
    // handed out locked, so nothing is made below it or written for it.
    if (rc == 0 && object->IsDeleted()) {
        PtUnlockObject(object, spec);
        return kPtLockGone;
    }
    return rc;
}

int PtUnlockObject(PtObject* object, const PtLockSpec& spec) {
    return PtUnlockOid(object ? object->GetBase() : nullptr, object ? object->GetOid() : 0, spec);
}

int PtUnlockOid(PtBase* base, PtOid oid, const PtLockSpec& spec) {
    if (!base || !spec.IsValid()) return kPtLockInvalid;
    auto it = Table().find({base, oid});
    if (it == Table().end()) return 0;
    Holds& h = it->second;
    const std::string res = Resource(oid);
    if (spec.IsWrite()) {
        if (h.writes == 0) return 0;
        if (--h.writes == 0 && h.reads > 0) {
            // Back to reading: the exclusive row becomes a shared one in place. Should that
            // fail, the row stays exclusive (more than asked, never less) until the last hold.
            base->Lock(res, false);
        }
    } else {
        if (h.reads == 0) return 0;
        --h.reads;
    }
    if (h.reads == 0 && h.writes == 0) {
        // The row stays when it cannot be deleted: so does the hold, and a later unlock tries again.
        if (benvar::Status st = base->Unlock(res); !st.ok()) {
            ++(spec.IsWrite() ? h.writes : h.reads);
            return st.code != 0 ? st.code : -1;
        }
        Table().erase(it);
    }
    return 0;
}

std::string PtLockHolderText(PtBase* base, PtOid oid) {
    std::vector<OdbLockHolder> inhaber;
    if (!base || !OdbLockHolders(base->GetStorage(), Resource(oid), inhaber).ok()) return {};
    std::string text;
    for (const OdbLockHolder& h : inhaber)
        text += (text.empty() ? "" : "; ") + std::string("Rechner ") + h.host + ", Prozess " + std::to_string(h.pid);
    return text;
}

int PtLockHolds(const PtObject* object, bool write) {
    if (!object) return 0;
    auto it = Table().find({object->GetBase(), object->GetOid()});
    if (it == Table().end()) return 0;
    return write ? it->second.writes : it->second.reads;
}

void PtUnlockAll(PtBase* base) { DropBase(base); }
