// The law period of a stored date: the records' dates asked of the one law-period service
// (law/LawPeriod.h), so that no source unit holds law-change dates of its own.
#pragma once

#include "law/LawPeriod.h"
#include "odb/PtDate.h"

inline law::Date LawDate(const PtDate& d) { return {d.GetYear(), d.GetMonth(), d.GetDay()}; }
inline PtDate AlsPtDate(const law::Date& d) { return d.IsEmpty() ? PtDate() : PtDate(d.year, d.month, d.day); }

namespace law {

inline Periode PeriodeAm(const PtDate& d, LeeresDatum leer) { return PeriodeAm(LawDate(d), leer); }
inline bool Ab(Periode p, const PtDate& d, LeeresDatum leer) { return Ab(p, LawDate(d), leer); }
inline bool Vor(Periode p, const PtDate& d, LeeresDatum leer) { return Vor(p, LawDate(d), leer); }
inline bool HatAntragUnbeschraenkt(const PtDate& d, LeeresDatum leer) { return HatAntragUnbeschraenkt(LawDate(d), leer); }
inline bool AntragUnbeschraenktMoeglich(const PtDate& d, LeeresDatum leer) { return AntragUnbeschraenktMoeglich(LawDate(d), leer); }

}  // namespace law
