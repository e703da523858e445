// One line of a building's list of special cases (valuation in special cases, in place of the older
// mixed method): a building part with its building value at the valuation date. No computation of
// its own; the plot adds up m_GebaeudewertBZP.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKGebaeudeSonderfall)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKGebaeudeSonderfall_LAYOUT(F, R, E) \
    F(INT32, m_Lageplan, 0)                      \
    F(MARK16, m_bEigennutzung, 1)                \
    F(STRING, m_Gebaeudebezeichnung, 0)          \
    F(BETRAG, m_GebaeudewertAZP, 0)              \
    F(BETRAG, m_AnteiligeAfA, 1)                 \
    F(BETRAG, m_GebaeudewertBZP, 2)
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKGebaeudeSonderfall_NUR_INFORMATION(I)                                                                           \
    I(m_Lageplan, "names the part of the building for the tax office; the value at the tax date is what is taken")            \
    I(m_Gebaeudebezeichnung, "names the part of the building for the tax office; the value at the tax date is what is taken") \
    I(m_bEigennutzung, "for the tax office; the value at the tax date is what is taken")                                      \
    I(m_GebaeudewertAZP, "its working, for the tax office; the value at the tax date is what is taken")                       \
    I(m_AnteiligeAfA, "its working, for the tax office; the value at the tax date is what is taken")

class ERBSNKGebaeudeSonderfall : public kordavel::Record<ERBSNKGebaeudeSonderfall, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;

    KV_MEMBERS(ERBSNKGebaeudeSonderfall_LAYOUT)
};

// The single marks among the members, stored 1 when ticked; any other word ticks nothing, on the
// form and in the computation alike (db/engine/Antwort.h).
#define ERBSNKGebaeudeSonderfall_ANTWORTEN(A, K) A(K, m_bEigennutzung, Mark, Nein) /* used by the owner */
KV_ANTWORTEN(ERBSNKGebaeudeSonderfall, ERBSNKGebaeudeSonderfall_ANTWORTEN)
