/*
 * Reads a farm record without changing it, for its annex value and line text; LaFoTeile gives an
 * unweighted fallback for LaFoWert.
 */
#include "Entlastungsanlage.h"

#include "ERBSNKBBW20.h"

namespace entlastung {

const char* const kSieheAnlageblatt = "siehe Anlageblatt";

double LaFoWert(const ERBSNKBBW20& f, double teile) {
    // Zero counts as not set: favoured 0, typed 500 and parts 300 give 500.
    if (f.m_GrundbesitzwertBeguenstigt != 0) return f.m_GrundbesitzwertBeguenstigt;
    if (f.m_GrundbesitzwertManuell != 0) return f.m_GrundbesitzwertManuell;
    return teile;
}

double LaFoTeile(const ERBSNKBBW20& f) { return f.m_GrundbesitzwertBetriebsteil + f.m_GrundbesitzwertBetriebswhg; }

PtString LaFoBezeichnung(const ERBSNKBBW20& f) {
    return PtString(std::string(f.m_Ort.StrGet()) + "  " + f.m_Strasse.StrGet() + " " + f.m_Hausnummer.StrGet());
}

}  // namespace entlastung
