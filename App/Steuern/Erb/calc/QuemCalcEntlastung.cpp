// The relief sequence of an acquirer and the places of the reliefs in the run. The business
// reliefs (§§ 13a, 13b, 19a ErbStG) come with the valuation records they read; until then these
// stages add nothing and write no relief line, so that the sheet never shows a relief that was
// not computed. Land, earlier acquisitions and § 27 are in their own files.
#include "QuemCalcLauf.h"

void CQuemCalcLauf::CheckForSteuerentlastungen2009() {}

void CQuemCalcLauf::Entlastungen() {
    d.m_Erwerb += d.m_Vermoegenswerte;
    ErmittleVorerwerbe();
    if (optionsrecht) Grundbesitzbefreiungen();
    FruehereErwerbe();
}

void CQuemCalcLauf::Tarifbegrenzung19a() {}
