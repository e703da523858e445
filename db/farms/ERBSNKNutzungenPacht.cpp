// Agricultural use line of an older-law farm: record and split of the yield value.
#include "ERBSNKNutzungenPacht.h"

#include <atomic>

#include "LaFoZaehlung.h"
#include "law/Bewertungsschluessel.h"

KV_DEFINE_RECORD(ERBSNKNutzungenPacht, 1, ERBSNKNutzungenPacht_LAYOUT)

namespace {
std::atomic<long long> g_Aufteilungen{0};
}  // namespace

long long lafo::LinienAufteilungen() { return g_Aufteilungen.load(std::memory_order_relaxed); }

unsigned short ERBSNKNutzungenPacht::Berechnen() {
    g_Aufteilungen.fetch_add(1, std::memory_order_relaxed);
    // Shares of the yield value by component (§ 142 Abs. 4 BewG a.F.), some kinds by the size of
    // the farmed area; a kind without shares leaves them as they are.
    m_AnteileFehlen.clear();
    if (!law::BewertungsschluesselFehler().empty()) {
        m_AnteileFehlen = law::P142Anteile(m_nNutzungsart, 0).missing;
        return 0;
    }
    const law::BetriebswertAnteile anteile = law::P142Anteile(m_nNutzungsart, m_FlaecheZupacht + m_FlaecheEigenSelbst);
    if (anteile.found)
        for (int i = 0; i < 4; ++i) m_ProzentAnteil[i] = anteile.anteil[i];
    return 1;
}

bool ERBSNKNutzungenPacht::LiesAus(const StFormularDimension& object) {
    if (GetObject() || !kordavel::LiesWerte(object, Layout(), *this)) return false;
    for (double& p : m_ProzentAnteil) p = 0;
    Berechnen();
    return true;
}
