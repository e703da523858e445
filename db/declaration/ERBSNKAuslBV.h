// Foreign business assets of a joint-assets statement: fair value and the part the relief
// covers; Calc derives the value left after the relief (held in memory only).
#pragma once

#include <string>

#include "engine/Record.h"
#include "odb/PtDate.h"

KV_DECLARE_COMPANIONS(ERBSNKAuslBV)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKAuslBV_LAYOUT(F, R, E)        \
    F(MARK16, m_P13abOptionsverschonung, 0) \
    F(INT16, m_LageDesBetriebs, 1)          \
    F(STRING, m_Bezeichnung, 0)             \
    F(STRING, m_Lage, 1)                    \
    F(BETRAG, m_GemeinerWert, 0)            \
    F(BETRAG, m_GrundbesitzwertBeguenstigt, 1)

class ERBSNKAuslBV : public kordavel::Record<ERBSNKAuslBV> {
public:
    using Record::Record;

    // After an attach the value after relief is 0 until Calc runs.
    void AfterExchange(StDataExchange* ctx);

    // Value after the relief of §§ 13a, 13b ErbStG at the valuation date `stichtag` (empty: the
    // newest law).
    virtual void Calc(PtDate stichtag);

    double m_SteuerpflichtigerWert = 0;  // not stored
    // Not stored: set by Calc when the relief rate of the date is not known; the value is then
    // provisional ("vorläufig") and holds no deduction for the standard relief.
    std::string m_VerschonungFehlt;

    KV_MEMBERS(ERBSNKAuslBV_LAYOUT)
};

// The single marks among the members, stored 1 when ticked; any other word ticks nothing, on the
// form and in the computation alike (db/engine/Antwort.h).
#define ERBSNKAuslBV_ANTWORTEN(A, K) A(K, m_P13abOptionsverschonung, Mark, Nein) /* the full relief chosen (§ 13a Abs. 10 ErbStG) */
KV_ANTWORTEN(ERBSNKAuslBV, ERBSNKAuslBV_ANTWORTEN)
