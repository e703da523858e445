// One recorded sale of shares of a corporation (nominal value, price, share sold, date), kept with
// the valuation of its unlisted shares. No computation reads it.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKVerkauf)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKVerkauf_LAYOUT(F, R)    \
    F(BETRAG, m_Nennwert, 0)          \
    F(BETRAG, m_Preis, 1)             \
    F(BETRAG, m_AnteilVeraeussert, 2) \
    F(DATE, m_Zeitpunkt, 0)

class ERBSNKVerkauf : public kordavel::Record<ERBSNKVerkauf> {
public:
    using Record::Record;
    KV_MEMBERS(ERBSNKVerkauf_LAYOUT)
};
