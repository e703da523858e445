// Reads of stored answers in the real records: rightly through their declarations, or with one
// raw read chosen by KV_FAULT. Built only by the tests of tests/db/engine/compile/CMakeLists.txt:
// each raw read must stop the compiler at its own line (numbered 9000 + the case by #line), the
// right reads must compile.
#include "engine/Antwort.h"

#include "ERBErben.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"

bool Lies(ERBErben& e, const ERBSNKBBW2& p, const ERBSNKBBW202009& hof) {
    bool ja = antwort::Ja<&ERBErben::m_P13abVeraeussert>(e);
    ja = ja || antwort::Lies<&ERBErben::m_bFreibetrag>(e) == antwort::Antwort::Nein;
    ja = ja || antwort::Ja<&ERBErben::m_bAnwendungP10Abs2>(e);
    ja = ja || antwort::Ja<&ERBSNKBBW2::m_GemeinerWert>(p);
    ja = ja || hof.m_GemeinerWert == 0;  // a number in this record
    e.m_bFreibetrag.SetzeJa();
    e.m_bAnwendungP10Abs2 = e.m_bAnwendungP10Abs2Komplett;  // an answer taken over unread
    [[maybe_unused]] auto p10 = &ERBErben::m_bAnwendungP10Abs2;
#if KV_FAULT == 1
#line 9001
    ja = static_cast<bool>(e.m_P13abVeraeussert);
#elif KV_FAULT == 2
#line 9002
    ja = static_cast<int>(e.m_bFreibetrag) != 0;
#elif KV_FAULT == 3
#line 9003
    ja = ja || 0 != e.m_P13abVeraeussert;
#elif KV_FAULT == 4
#line 9004
    ja = e.*p10;
#elif KV_FAULT == 5
#line 9005
    ja = p.m_GemeinerWert == 0;
#elif KV_FAULT == 6
#line 9006
    ja = e.m_bAnwendungP10Abs2 != 0;
#elif KV_FAULT == 7
#line 9007
    e.m_bFreibetrag = 1;
#elif KV_FAULT == 8
#line 9008
    if (e.m_bVerzichtLaFo) ja = true;
#elif KV_FAULT == 9
#line 9009
    ja = antwort::Ja<&ERBErben::m_nZaehler>(e);
#endif
    return ja;
}
