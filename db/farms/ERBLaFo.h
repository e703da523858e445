// A domestic agricultural or forestry holding of the estate: location, tax office, file number,
// the part favoured under § 13a ErbStG and the market value the user determined, which the
// holding passes to its linked estate item so that it is divided among the heirs.
#pragma once
#include "ERBVermoegensgegenstand.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBLaFo)

// Written to disk: amount index 0 stays reserved.
#define ERBLaFo_LAYOUT(F, R, E)                 \
    F(STRING, m_LageInland, 0)                  \
    F(STRING, m_Finanzamt, 1)                   \
    F(STRING, m_Aktenzeichen, 2)                \
    F(BETRAG, m_P13ABeguenstigt, 1)             \
    F(BETRAG, m_GemeinerWertSelbstermittelt, 2) \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odERBVermoegensgegenstand, 0, "ERBVermoegensgegenstandQOnDemand")

class ERBLaFo : public kordavel::Record<ERBLaFo> {
public:
    using Record::Record;

    // Copies the market value into the linked item and divides it among the heirs. Always 1.
    unsigned short Berechnen();
    // The same with its result: 0 (also without item), or kMapSetLesefehler when the item could
    // not be read (`status` says why); then nothing is changed.
    int Berechnen(benvar::Status& status);

    KV_MEMBERS(ERBLaFo_LAYOUT)
};
