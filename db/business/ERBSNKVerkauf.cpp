// A recorded sale of shares: the record and its companion sets.
#include "ERBSNKVerkauf.h"

#include <cmath>

#include "benvar/CTBetrag.h"

KV_DEFINE_RECORD(ERBSNKVerkauf, 1, ERBSNKVerkauf_LAYOUT)

void ERBSNKVerkauf::Berechnen() {
    m_PreisvH = 0;
    if (m_Nennwert == 0) return;  // no nominal value: the price is not looked at
    const double x = m_Preis * 100 / m_Nennwert;
    if (!std::isfinite(x)) return;  // a nominal value too small to divide by
    m_PreisvH = CTBetrag(x * 100).dKaufmaennischRunden(0) / 100;
}
