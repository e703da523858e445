// Field encoding shared by the client-database classes (written to disk).
#pragma once
#include "odb/Archive.h"
#include "odb/PtDate.h"
#include "odb/PtSet.h"
#include "odb/PtString.h"

namespace dolmar {

constexpr uint8_t kFormat = 1;

inline void Put(OdbWriter& w, const PtString& s) { w.Str(s.Str()); }
inline void Put(OdbWriter& w, const PtDate& d) {
    w.I32(d.GetYear());
    w.U8(static_cast<uint8_t>(d.GetMonth()));
    w.U8(static_cast<uint8_t>(d.GetDay()));
}
inline void Put(OdbWriter& w, const PtOnDemand& od) { w.I64(od.GetOid()); }

inline void Get(OdbReader& r, PtString& s) { s = r.Str(); }
inline void Get(OdbReader& r, PtDate& d) {
    int y = r.I32();
    int m = r.U8();
    int t = r.U8();
    d = PtDate(y, m, t);
}
inline void Get(OdbReader& r, PtOnDemand& od) { od = PtOnDemand(r.I64()); }

// Reads the format byte; false for a format this build does not know.
inline bool Begin(OdbReader& r) { return r.U8() == kFormat && !r.Failed(); }

inline void Own(const PtOnDemand& od, std::vector<PtOid>& out) {
    if (!od.IsEmpty()) out.push_back(od.GetOid());
}
inline void Own(const PtObjectSet& s, std::vector<PtOid>& out) { out.insert(out.end(), s.Oids().begin(), s.Oids().end()); }

}  // namespace dolmar
