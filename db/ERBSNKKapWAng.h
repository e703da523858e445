// Instalment terms of a capital claim or debt: instalments per year, annuity or equal repayment
// instalments, amount of one instalment, next and last due date. Embedded in ERBSNKKapFord.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKKapWAng)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKKapWAng_LAYOUT(F, R)   \
    F(INT32, m_nAnzahlRaten, 0)      \
    F(INT16, m_bAnnuitaet, 1)        \
    F(BETRAG, m_HoeheDerRate, 0)     \
    F(BETRAG, m_Restwert, 1)         \
    F(DATE, m_NaechsteRate, 0)       \
    F(DATE, m_LetzteRate, 1)         \
    F(PROZENT, m_Tilgungszins, 0)

class ERBSNKKapWAng : public FormularDimensionMapBase {
    KV_MAP_CLASS(ERBSNKKapWAng)
public:
    explicit ERBSNKKapWAng(PtBase* db) : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0) { InitEmbedded(); }
    ERBSNKKapWAng(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { InitEmbedded(); }
    ERBSNKKapWAng() : FormularDimensionMapBase(nullptr, 1) {}
    ~ERBSNKKapWAng() override;

    void Init() { InitEmbedded(); }
    void InitEmbedded();

    KV_MEMBERS(ERBSNKKapWAng_LAYOUT)
};
