// Fee-basis values of a project year (for the host's fee billing): kind 70 for the whole
// acquisition, 71 for each separately valued estate item. Kept in the client database beside the
// project year they belong to; the encoding below is written to disk.
#pragma once
#include <string>
#include <vector>

#include "dolmar/DolmarObject.h"

class MandantenProjektVj;

class ProjektGGW : public DolmarObject {
public:
    ProjektGGW();
    explicit ProjektGGW(PtBase* db) : ProjektGGW() { AdoptInto(db); }
    static PtObject* Factory() { return new ProjektGGW(); }

    int m_nArt = 0;  // 70 whole acquisition, 71 separately valued item
    double m_Wert = 0;
    PtDate m_Datum;
    PtString m_Text;
    int m_nNummer = 0;       // 1, 2, 3 ... for the items; 0 for the whole acquisition
    int m_wFlags = 0;        // bit value 2: amounts in euro
    PtOnDemand m_ProjektVj;  // the project year the value belongs to

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
    void CollectReferenced(std::vector<PtOid>& out) const override;
};

namespace dolmar {

struct GGWWert {
    int art = 0;
    double wert = 0;
    PtDate datum;
    std::string text;
    int nummer = 0;
    int flags = 0;
};

// Ok and the fee-basis values of a project year, in the order they were written (holds taken;
// give them back with Release); an error, and none, when a value or their list cannot be read.
benvar::Status GetProjektGGWs(MandantenProjektVj* vj, std::vector<ProjektGGW*>& out);
// Replaces the year's fee-basis values by `werte` in one transaction: either all old values are
// gone and all new ones written, or nothing changed. 0, or the storage error code.
int ErsetzeProjektGGWs(MandantenProjektVj* vj, const std::vector<GGWWert>& werte);

}  // namespace dolmar
