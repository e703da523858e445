// A small record declared rightly, or with one fault chosen by KV_FAULT. Built only by the tests
// of tests/db/engine/compile/CMakeLists.txt: each fault must stop the compiler with the engine's
// message, the right declaration must compile.
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(TRDeklaration)

#if KV_FAULT == 3
#define KV_KLASSE_ZEILE(E) E(BETRAG, m_Klasse, [_][1], 4, 1)  // four elements of a column of three
#elif KV_FAULT == 4
#define KV_KLASSE_ZEILE(E) E(BETRAG, m_Klasse, [1][_], 3, 1)  // past the end of a row of two
#elif KV_FAULT == 5
#define KV_KLASSE_ZEILE(E) E(INT32, m_Klasse, [_][1], 3, 1)  // amounts listed as ints
#else
#define KV_KLASSE_ZEILE(E) E(BETRAG, m_Klasse, [_][1], 3, 1)
#endif

#define TRDeklaration_LAYOUT(F, R, E) \
    F(INT32, m_nZahl, 0)              \
    F(BETRAG, m_Wert, 0)              \
    KV_KLASSE_ZEILE(E)

class TRDeklaration : public kordavel::Record<TRDeklaration> {
public:
    using Record::Record;
    double m_Klasse[3][2]{};
    KV_MEMBERS(TRDeklaration_LAYOUT)
#if KV_FAULT == 1
    int m_Spaeter = 0;  // below the member list
#elif KV_FAULT == 2
    char m_Kennung = 0;  // below the member list, small enough for the padding at the end
#endif
};

KV_DEFINE_RECORD(TRDeklaration, 1, TRDeklaration_LAYOUT)
