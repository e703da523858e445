// Foreign real property of a joint-assets statement: fair value and the part the exemptions
// cover; Calc derives the value left after them (held in memory only).
#pragma once
#include "engine/Record.h"
#include "odb/PtDate.h"

KV_DECLARE_COMPANIONS(ERBSNKAuslGV)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKAuslGV_LAYOUT(F, R, E) \
    F(INT16, m_P13_1Familienheim, 0) \
    F(INT16, m_P13cVermietet, 1)     \
    F(STRING, m_Bezeichnung, 0)      \
    F(STRING, m_Lage, 1)             \
    F(BETRAG, m_GemeinerWert, 0)     \
    F(BETRAG, m_GrundbesitzwertBeguenstigt, 1)

class ERBSNKAuslGV : public kordavel::Record<ERBSNKAuslGV> {
public:
    using Record::Record;

    // After an attach the value after the exemptions is 0 until Calc runs.
    void AfterExchange(StDataExchange* ctx);

    // Value after the family-home exemption or the let-property deduction; the date is not used.
    virtual void Calc(PtDate stichtag);

    double m_SteuerpflichtigerWert = 0;  // not stored

    KV_MEMBERS(ERBSNKAuslGV_LAYOUT)
};
