// Record of a share and its extension: layouts, constructors and the extension's reduced
// exchange. The share's operations on items and heirs are in ERBVermoegensgegenstandVerteilung.cpp.
#include "ERBAnteil.h"

#include <atomic>

#include "AnteilZaehlung.h"
#include "ERBAnteilEx.h"

KV_DEFINE_RECORD(ERBAnteil, 1, ERBAnteil_LAYOUT)

namespace {
std::atomic<long long> g_AnteilKarten{0};
}  // namespace

long long erbanteil::AnteilKarten() { return g_AnteilKarten.load(std::memory_order_relaxed); }

void ERBAnteil::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    g_AnteilKarten.fetch_add(1, std::memory_order_relaxed);
    // Made where the share is (a region of a large division, or the heap).
    if (IsNew() && !m_pobjERBAnteilEx) m_pobjERBAnteilEx = new (RegionArena()) ERBAnteilEx(GetDatabase());
    // Its answers are all open: 0 is no answer.
    if (IsNew()) m_nAntwortStand = antwort::kStandNullIstOffen;
}

bool ERBAnteil::IsFixed() { return m_SonstigerErwerb != 0.0 || GetGetippteNullFlag(&m_SonstigerErwerb) != 0; }

void ERBAnteil::MarkFixedAtZero(bool on) {
    // Only a change is written: the division asks every share.
    if ((GetGetippteNullFlag(&m_SonstigerErwerb) != 0) != on) SetGetippteNullFlag(&m_SonstigerErwerb, on ? 1 : 0);
}

erbanteil::Wertpapiervermaechtnis erbanteil::Vermaechtnisart(const ERBAnteil& anteil) {
    switch (antwort::Lies<&ERBAnteil::m_WertpapiereSelbst>(anteil)) {
        case antwort::Antwort::Ja:
            return Wertpapiervermaechtnis::Sache;
        case antwort::Antwort::Nein:
            return Wertpapiervermaechtnis::Geldbetrag;
        case antwort::Antwort::Offen:
            break;
    }
    return antwort::NullIstNeinIn(anteil) ? Wertpapiervermaechtnis::NichtGefragt : Wertpapiervermaechtnis::Offen;
}
