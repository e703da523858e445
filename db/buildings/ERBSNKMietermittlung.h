// Rent determination of one year for one room of a building: monthly rent and months for the rent
// categories F, A and LEU. Lives only embedded in a room (three times, one per year). Under the rules
// from 2007 on the year-1 record reads m_MieteF as the usual rent per square metre, m_MieteA as the
// room's usual rent derived from it and m_MieteLEU as the agreed rent.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKMietermittlung)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKMietermittlung_LAYOUT(F, R, E) \
    F(STRING, m_NutzungLEU, 0)               \
    F(BETRAG, m_MieteF, 0)                   \
    F(BETRAG, m_MieteA, 1)                   \
    F(BETRAG, m_MieteLEU, 2)                 \
    F(INT32, m_MonateF, 0)                   \
    F(INT32, m_MonateA, 1)                   \
    F(INT32, m_MonateLEU, 2)                 \
    F(INT32, m_lfdNr, 3)
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKMietermittlung_NUR_INFORMATION(I) I(m_NutzungLEU, "the kind of use in words, printed on the annex; the rent is what is taken")

class ERBSNKMietermittlung : public kordavel::Record<ERBSNKMietermittlung, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;
    // Attach only; no defaults. An embedded record is the same operation under the holder's name.
    void InitEmbedded() { Init(); }

    // A room creates missing yearly records as plain form dimensions.
    StFormularDimension* CreateObject(PtBase* db) override { return db ? new StFormularDimension(db) : nullptr; }

    KV_MEMBERS(ERBSNKMietermittlung_LAYOUT)
};
