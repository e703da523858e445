// Form rows over stored answers, rightly or with one fault chosen by KV_FAULT: a single mark is
// asked by one box, a pair by its two; a row function of the other kind, or one that shows the
// answer as a number, must stop the compiler. Built only by the tests of
// tests/db/engine/compile/CMakeLists.txt.
#include "ERBErben.h"
#include "dervint/Bindung.h"

using E = ERBErben;

const CTBindung<E> kZeilen[] = {
    Bindung::Mark<E>(10, &E::m_bAnwendungP10Abs2),
    Bindung::JaNein<E>(11, 12, &E::m_P13abVeraeussert, CTJaNein::Eindeutig),
    {CTBindArt::JaNeinOffen, 13, &E::m_bFreibetrag, 14},
#if KV_FAULT == 1
    Bindung::Mark<E>(20, &E::m_P13abVeraeussert),
#elif KV_FAULT == 2
    Bindung::JaNein<E>(21, 22, &E::m_bAnwendungP10Abs2),
#elif KV_FAULT == 3
    Bindung::Integer<E>(23, &E::m_bFreibetrag),
#endif
};
