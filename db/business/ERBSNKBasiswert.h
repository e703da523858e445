// Base-value rule of a business (Basiswertregelung): a flag that the value is taken from a base
// value already determined, and that base value. Exists only embedded in its holder.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKBasiswert)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKBasiswert_LAYOUT(F, R, E) \
    F(INT16, m_bBasiswertregelung, 0)   \
    F(BETRAG, m_Basiswert, 0)

class ERBSNKBasiswert : public kordavel::Record<ERBSNKBasiswert, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;

    KV_MEMBERS(ERBSNKBasiswert_LAYOUT)
};
