// Base-value rule of a business (Basiswertregelung): a flag that the value is taken from a base
// value already determined, and that base value. Exists only embedded in its holder.
#pragma once
#include "engine/Record.h"

// Written to disk: order and typed indices are the storage format.
#define ERBSNKBasiswert_LAYOUT(F, R)    \
    F(INT16, m_bBasiswertregelung, 0)   \
    F(BETRAG, m_Basiswert, 0)

class ERBSNKBasiswert : public FormularDimensionMapBase {
    KV_MAP_CLASS(ERBSNKBasiswert)
public:
    explicit ERBSNKBasiswert(PtBase* db) : FormularDimensionMapBase(new StFormularDimension(db), 0) { InitEmbedded(); }
    ERBSNKBasiswert(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { InitEmbedded(); }
    ERBSNKBasiswert() : FormularDimensionMapBase(nullptr, 1) {}
    ~ERBSNKBasiswert() override;

    void Init() { InitEmbedded(); }
    void InitEmbedded();

    KV_MEMBERS(ERBSNKBasiswert_LAYOUT)
};
