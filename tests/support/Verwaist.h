// The orphan query over a client database: the records no client reaches. Read by a database of
// its own (as another workstation would), every record of the file is walked; reached are the
// clients and what they own or refer to, the master data (tax offices, the control data of the
// project years under their keys, and what those refer to), and the records kept beside a
// reached record that name it (fee-basis values, billing positions, e-mail addresses). What is
// left is a record no client reaches.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dolmar/Dolmar.h"
#include "dolmar/MandantLoeschen.h"
#include "odb/PtBase.h"

namespace kvtest {

struct Verwaiste {
    bool gelesen = false;         // the file could be read whole
    std::string fehler;           // why not
    std::map<PtOid, uint16_t> n;  // the records no client reaches, with their class
    size_t alle = 0;              // records in the file
    std::string Text() const {
        std::string t = gelesen ? "" : "nicht lesbar: " + fehler;
        for (const auto& [oid, klasse] : n) t += (t.empty() ? "" : ", ") + std::to_string(oid) + " (Klasse " + std::to_string(klasse) + ")";
        return t;
    }
};

inline Verwaiste VerwaisteDatensaetze(const std::string& pfad) {
    Verwaiste v;
    PtBase db;
    if (benvar::Status st = db.Open(pfad, PtBase::kOpenExisting, true); !st.ok()) {
        v.fehler = st.message;
        return v;
    }
    std::map<PtOid, uint16_t> alle;
    bool geht = false;
    if (benvar::Status st = db.GetStorage()->ScanObjects(
            1, [&](PtOid oid, uint16_t klasse, const char*, size_t) { return alle.emplace(oid, klasse), true; }, geht);
        !st.ok() || !geht) {
        v.fehler = geht ? st.message : "die Datenbank kann nicht durchlaufen werden";
        return v;
    }
    v.alle = alle.size();
    std::set<PtOid> erreicht;
    std::vector<PtOid> offen;
    auto nimm = [&](PtOid oid) {
        if (alle.count(oid) && erreicht.insert(oid).second) offen.push_back(oid);
    };
    auto laufe = [&]() -> bool {
        while (!offen.empty()) {
            const PtOid oid = offen.back();
            offen.pop_back();
            PtObject* o = nullptr;
            if (benvar::Status st = db.Fetch(oid, o); !st.ok() || !o) {
                v.fehler = "Datensatz " + std::to_string(oid) + ": " + st.message;
                return false;
            }
            std::vector<PtOid> weiter;
            o->CollectOwned(weiter);
            o->CollectReferenced(weiter);
            for (PtOid w : weiter) nimm(w);
        }
        return true;
    };
    for (const auto& [oid, klasse] : alle)
        if (klasse == kClassMandant || klasse == kClassFinanzamt || klasse == kClassProjektVjSchluessel) nimm(oid);
    if (!laufe()) return v;
    // Records beside a reached one that name it, until no more are found.
    for (bool mehr = true; mehr;) {
        mehr = false;
        for (const auto& [oid, klasse] : alle) {
            if (erreicht.count(oid) || (klasse != kClassProjektGGW && klasse != kClassAbrechnungsposition && klasse != kClassMandantEMail))
                continue;
            PtObject* o = nullptr;
            if (benvar::Status st = db.Fetch(oid, o); !st.ok() || !o) {
                v.fehler = "Datensatz " + std::to_string(oid) + ": " + st.message;
                return v;
            }
            if (erreicht.count(dolmar::GenannterDatensatz(o))) {
                nimm(oid);
                mehr = true;
            }
        }
        if (!laufe()) return v;
    }
    for (const auto& [oid, klasse] : alle)
        if (!erreicht.count(oid)) v.n.emplace(oid, klasse);
    v.gelesen = true;
    return v;
}

}  // namespace kvtest
