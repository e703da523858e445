// The office-stamp date read from its older text form and written in the current one, and the
// list of a project year's alternatives, alike for both modules.
#include "Kanzleistempel.h"

#include "dervint/Format.h"
#include "dolmar/Dolmar.h"
#include "tolvane/StFormularDatum.h"
#include "tolvane/SteuernStoreList.h"

namespace kanzleistempel {

bool Konvertiere(StFormularDatum& f) {
    if (f.m_Datum.IsEmpty() && !f.m_Text.IsEmpty()) {
        PtDate d;
        if (!dervint::ParseDatum(f.m_Text.Str(), d) || d.IsEmpty()) return false;
        f.m_Datum = d;
        return true;
    }
    if (!f.m_Datum.IsEmpty() && f.m_Text.IsEmpty()) {
        f.m_Text = PtString(dervint::FormatDatum(f.m_Datum));
        return true;
    }
    return false;
}

StSteuerErklaerungsAlternative* FindeAlternative(MandantenProjektVj* projektVj, const PtString& name) {
    SteuerErklaerungsAlternativeQuery query;
    query.Setm_AlternativenBez(name);
    SteuerErklaerungsAlternativeIndirectCSet hits;
    StSteuerErklaerungsAlternative* obj = nullptr;
    if (query.Run(projektVj, hits) != 0 || hits.GetNum() == 0 || hits.Get(obj, 0) != 0) return nullptr;
    return obj;
}

void GibZurueck(StSteuerErklaerungsAlternative* alternative) { dolmar::Release(alternative); }

void Speichere() { GetGlobalStoreList()->Store(); }

}  // namespace kanzleistempel
