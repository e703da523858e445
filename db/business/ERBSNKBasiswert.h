// Base-value rule of a business (Basiswertregelung): a flag that the value is taken from a base
// value already determined, and that base value. Exists only embedded in its holder.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKBasiswert)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKBasiswert_LAYOUT(F, R, E) \
    F(MARK16, m_bBasiswertregelung, 0)  \
    F(BETRAG, m_Basiswert, 0)

class ERBSNKBasiswert : public kordavel::Record<ERBSNKBasiswert, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;

    KV_MEMBERS(ERBSNKBasiswert_LAYOUT)
};

// The single marks among the members, stored 1 when ticked; any other word ticks nothing, on the
// form and in the computation alike (db/engine/Antwort.h).
#define ERBSNKBasiswert_ANTWORTEN(A, K) \
    A(K, m_bBasiswertregelung, Mark, Nein) /* the value comes from a determined base value (§ 151 Abs. 3 BewG) */
KV_ANTWORTEN(ERBSNKBasiswert, ERBSNKBasiswert_ANTWORTEN)
