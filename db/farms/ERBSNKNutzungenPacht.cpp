// Agricultural use line of an older-law farm: record and split of the yield value.
#include "ERBSNKNutzungenPacht.h"

#include <array>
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

bool ERBSNKNutzungenPacht::OhneFlaechen(const StFormularDimension& object, int& art) {
    using R = StFormularDimension::ValueRead;
    // The kind and the seven areas and yield indexes, in the order of their slots.
    static const std::array<R, 8> kLesen = [] {
        std::array<R, 8> r{};
        r[0] = R{StFormularDimension::kInt, kordavel::MemberIndex(Layout(), kordavel::MemberKind::kINT32, "m_nNutzungsart"), 0, nullptr,
                 false};
        const char* const flaechen[7] = {"m_FlaecheEigenSelbst", "m_FlaecheEigenSelbstEMZ", "m_FlaecheVerpachtet", "m_FlaecheVerpachtetEMZ",
                                         "m_FlaecheAndere",      "m_FlaecheZupacht",        "m_FlaecheZupachtEMZ"};
        for (size_t i = 0; i < 7; ++i)
            r[i + 1] = R{StFormularDimension::kBetrag, kordavel::BetragIndex(Layout(), flaechen[i]), 0, nullptr, false};
        return r;
    }();
    std::array<R, 8> lesen = kLesen;
    if (!object.GetValues(lesen.data(), lesen.size())) return false;
    // Bits 0 are exactly +0 (also where the last value of the kind is stored to give their number);
    // any other value, a zero of the other sign too, is read whole.
    for (size_t i = 1; i < lesen.size(); ++i)
        if (lesen[i].bits != 0) return false;
    art = static_cast<int>(lesen[0].bits);
    return true;
}
