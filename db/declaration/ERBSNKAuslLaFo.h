// Foreign agricultural and forestry property of a joint-assets statement: fair value and the part the relief
// covers; Calc derives the value left after the relief (held in memory only).
#pragma once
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

    // Value after the relief of §§ 13a, 13b ErbStG; the date is not used.
    virtual void Calc(PtDate stichtag);

    double m_SteuerpflichtigerWert = 0;  // not stored

    KV_MEMBERS(ERBSNKAuslLaFo_LAYOUT)
};
