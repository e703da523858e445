// The relief sequence of an acquirer and the places of the reliefs in the run. The reliefs
// themselves (§§ 13a-13c, 13 Abs. 1 Nr. 4b/4c, 14, 19a, 27 ErbStG) come with the valuation
// records they read; until then these stages add nothing and write no relief line, so that the
// sheet never shows a relief that was not computed.
#include "ERBVorschenk.h"
#include "QuemCalcLauf.h"

void CQuemCalcLauf::CheckForSteuerentlastungen2009() {}

void CQuemCalcLauf::Entlastungen() {
    d.m_Erwerb += d.m_Vermoegenswerte;
    // Earlier acquisitions (§ 14 ErbStG) are recorded but not yet added: say so, so that the sheet
    // is not read as if they had been considered.
    bool vorerwerb = false;
    Walk<ERBVorschenk>(alt->m_objSetERBVorschenk, [&](ERBVorschenk& v) {
        if (ERBErben* h = Referenz(v.m_odERBErben)) {
            if (h == erbe || (h->GetObject() && h->GetObject() == erbe->GetObject())) vorerwerb = true;
            v.m_odERBErben.Unget(h);
        }
    });
    if (vorerwerb)
        d.Hinweis(
            "Frühere Erwerbe (§ 14 ErbStG) werden mit dem aktuellen Programmstand noch nicht in die Berechnung "
            "einbezogen.");
}

void CQuemCalcLauf::Tarifbegrenzung19a() {}

void CQuemCalcLauf::Mehrfacherwerb27() {}
