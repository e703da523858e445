// Plain asset value line: a description and a value. Used for lists of value lines (special
// balance items, debts settled in advance) and for single referenced amounts of a gift.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKVermoegensgegenstand)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKVermoegensgegenstand_LAYOUT(F, R, E) \
    F(STRING, m_Bezeichnung, 0)                    \
    F(BETRAG, m_Wert, 0)

class ERBSNKVermoegensgegenstand : public kordavel::Record<ERBSNKVermoegensgegenstand> {
public:
    using Record::Record;

    KV_MEMBERS(ERBSNKVermoegensgegenstand_LAYOUT)
};
