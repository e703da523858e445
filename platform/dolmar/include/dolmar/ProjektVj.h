// Control data of a project year: the year-specific object of the master database that a
// module keeps beside the client's project year (the inheritance module wraps it with its
// estate master record). The object itself is the tax-form layer's project-year object; its
// year and project kind are kept in a key object of the master database so that the control
// data can be found again by both.
#pragma once
#include "dolmar/Queries.h"

using ProjektVj = StProjektVj;

class ProjektVjSchluessel : public DolmarObject {
public:
    ProjektVjSchluessel();
    explicit ProjektVjSchluessel(PtBase* db) : ProjektVjSchluessel() { AdoptInto(db); }
    static PtObject* Factory() { return new ProjektVjSchluessel(); }

    int m_Vj = 0;
    int m_Projekt = 0;
    PtOnDemand m_ProjektVj;

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
    void CollectReferenced(std::vector<PtOid>& out) const override;
};

namespace dolmar {
// Files the control-data object under year and kind in its database and writes the key (and
// the object when it is new). 0, or the storage error code (also when a filed key cannot be read:
// no second key is made).
int RegisterProjektVj(ProjektVj* object, int kind, int vj);
// New control data in `stammBase` for year and kind, filed and written; hold taken. None when
// the database cannot be written.
ProjektVj* CreateProjektVj(PtBase* stammBase, int kind, int vj);
// Year and kind of filed control data: 0, -1 when the object is not filed, or the storage error
// code when a key cannot be read.
int GetProjektVjKey(const ProjektVj* object, int& kind, int& vj);
}  // namespace dolmar
