// The company clients' sites in the client database and the company texts read from them.
#include "kavrel/Firmenstandort.h"

#include <algorithm>

namespace {
// Stores company sites with their postal addresses as database records and turns a client's
// registered one into plain company data. Save and Load are mirror images: format byte, client
// number, kind, names, then a counted list of addresses. LiesFirmenDaten scans the stored sites
// for a client, while LegeStandortAn builds a new record and commits it.
constexpr uint8_t kFormat = 1;
// Bounds a damaged count before anything is made of it.
constexpr int32_t kMaxAnschriften = 64;

const PtMetaClass kMetaFirmenStandort(kClassFirmenStandort, "FirmenStandort", &FirmenStandort::Factory);
}  // namespace

FirmenStandort::FirmenStandort() : DolmarObject(kClassFirmenStandort) {}

void FirmenStandort::Save(OdbWriter& w) const {
    w.U8(kFormat);
    w.I64(m_MandantenNr);
    w.I32(m_nArt);
    w.Str(m_Name1.Str());
    w.Str(m_Name2.Str());
    w.I32(static_cast<int32_t>(m_Anschriften.size()));
    for (const Adresse& a : m_Anschriften) {
        w.I32(a.art);
        // The order of these five strings is part of the record format and must match the list in
        // Load; a swap on one side would put the town into the postcode without any read failing.
        for (const PtString* s : {&a.strasse, &a.postfach, &a.plz, &a.ort, &a.plzPostfach}) w.Str(s->Str());
    }
}

bool FirmenStandort::Load(OdbReader& r) {
    // A record with another format byte is refused before any member changes; later failures leave
    // the object partly filled.
    if (r.U8() != kFormat || r.Failed()) return false;
    m_MandantenNr = static_cast<unsigned int>(r.I64());
    m_nArt = r.I32();
    m_Name1 = r.Str();
    m_Name2 = r.Str();
    const int32_t n = r.I32();
    // Checked before the assign because a negative count cast to size_t would ask for a huge
    // vector.
    if (r.Failed() || n < 0 || n > kMaxAnschriften) return false;
    m_Anschriften.assign(static_cast<size_t>(n), Adresse());
    for (Adresse& a : m_Anschriften) {
        a.art = r.I32();
        for (PtString* s : {&a.strasse, &a.postfach, &a.plz, &a.ort, &a.plzPostfach}) *s = r.Str();
    }
    return !r.Failed();
}

namespace kavrel {

benvar::Status LiesFirmenDaten(PtBase* db, unsigned int mandantenNr, FirmenDaten& out, bool& gefunden) {
    out = FirmenDaten();
    gefunden = false;
    if (!db) return benvar::Status::Error(-1, "Die Mandantendatenbank ist nicht geöffnet.");
    std::vector<PtOid> oids;
    if (benvar::Status s = db->ListObjects(kClassFirmenStandort, oids); !s.ok()) return s;
    std::sort(oids.begin(), oids.end());  // the first entered first
    for (PtOid oid : oids) {
        PtObject* o = nullptr;
        if (benvar::Status s = db->Fetch(oid, o); !s.ok()) return s;
        auto* st = dynamic_cast<FirmenStandort*>(o);
        // Objects of another type, other clients' sites and other kinds of site are passed over.
        if (!st || st->m_MandantenNr != mandantenNr || st->m_nArt != kStandortSitz) continue;
        FirmenDaten d;
        d.name1 = st->m_Name1.Str();
        d.name2 = st->m_Name2.Str();
        for (const FirmenStandort::Adresse& a : st->m_Anschriften) {
            // Only the first business address counts. A site without one is still found, with its
            // names filled and d.anschrift not set here.
            if (a.art != kAnschriftGeschaeft) continue;
            d.strasse = a.strasse.Str();
            d.postfach = a.postfach.Str();
            d.plz = a.plz.Str();
            d.ort = a.ort.Str();
            d.plzPostfach = a.plzPostfach.Str();
            d.anschrift = true;
            break;
        }
        // Handed over only once complete, so after an error the caller holds empty data and
        // gefunden false.
        out = std::move(d);
        gefunden = true;
        break;
    }
    return benvar::Status();
}

benvar::Status LegeStandortAn(PtBase* db, unsigned int mandantenNr, const StandortDaten& standort) {
    if (!db) return benvar::Status::Error(-1, "Die Mandantendatenbank ist nicht geöffnet.");
    auto* st = new FirmenStandort(db);
    st->m_MandantenNr = mandantenNr;
    st->m_nArt = standort.art;
    st->m_Name1 = standort.name1;
    st->m_Name2 = standort.name2;
    for (const StandortDaten::Adresse& a : standort.anschriften) {
        FirmenStandort::Adresse x;
        x.art = a.art;
        x.strasse = a.strasse;
        x.postfach = a.postfach;
        x.plz = a.plz;
        x.ort = a.ort;
        x.plzPostfach = a.plzPostfach;
        st->m_Anschriften.push_back(x);
    }
    return db->Commit({st});
}

}  // namespace kavrel
