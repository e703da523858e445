// Foreign agricultural and forestry property of a joint-assets statement: fair value and the part the relief
// covers; Calc derives the value left after the relief (held in memory only).
#pragma once

#include <string>

#include "ERBSNKAuslBV.h"
#include "engine/Record.h"
#include "odb/PtDate.h"

KV_DECLARE_COMPANIONS(ERBSNKAuslLaFo)

// One stored design with ERBSNKAuslBV: the member list is stated once, there.
#define ERBSNKAuslLaFo_LAYOUT(F, R, E) ERBSNKAuslBV_LAYOUT(F, R, E)

class ERBSNKAuslLaFo : public kordavel::Record<ERBSNKAuslLaFo> {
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

    KV_MEMBERS(ERBSNKAuslLaFo_LAYOUT)
};

// Its single marks, as those of the foreign business assets it shares the list with.
#define ERBSNKAuslLaFo_ANTWORTEN(A, K) A(K, m_P13abOptionsverschonung, Mark, Nein) /* the full relief chosen (§ 13a Abs. 10 ErbStG) */
KV_ANTWORTEN(ERBSNKAuslLaFo, ERBSNKAuslLaFo_ANTWORTEN)
