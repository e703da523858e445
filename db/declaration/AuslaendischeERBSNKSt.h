// One foreign asset of an acquirer with the foreign inheritance or gift tax paid on it, for the
// crediting of foreign tax (§ 21 ErbStG). The owner (an heir, or the gift record) adds up m_Steuer.
// The member list below is written to disk: order, indices and names never change.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(AuslaendischeERBSNKSt)

#define AuslaendischeERBSNKSt_LAYOUT(F, R, E) \
    F(STRING, m_Bezeichnung, 0)               \
    F(STRING, m_Staat, 1)                     \
    F(BETRAG, m_Wert, 0)                      \
    F(BETRAG, m_Steuer, 1)

class AuslaendischeERBSNKSt : public kordavel::Record<AuslaendischeERBSNKSt> {
public:
    using Record::Record;

    KV_MEMBERS(AuslaendischeERBSNKSt_LAYOUT)
};
