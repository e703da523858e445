// Generic asset or debt line of both tax modules (securities, balances, claims, debts,
// insurances, ...): description, institution, share, nominal value, value and market value.
// The kind of line is the set that holds it; the class itself computes nothing.
#pragma once
#include "ERBSNKBBW1.h"
#include "ERBVermoegensgegenstand.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKAktie)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKAktie_LAYOUT(F, R, E)                      \
    F(STRING, m_Name, 0)                                 \
    F(STRING, m_Geldinstitut, 1)                         \
    F(STRING, m_Bankleitzahl, 2)                         \
    F(BETRAG, m_Anteil, 0)                               \
    F(BETRAG, m_Nennwert, 1)                             \
    F(BETRAG, m_Wert, 2)                                 \
    F(BETRAG, m_Verkehrswert, 3)                         \
    R(EMB, ERBSNKBBW1, m_objERBSNKBBW1, 0, "ERBSNKBBW1") \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odERBVermoegensgegenstand, 0, "ERBVermoegensgegenstandQOnDemand")

class ERBSNKAktie : public kordavel::Record<ERBSNKAktie> {
public:
    using Record::Record;
    KV_MEMBERS(ERBSNKAktie_LAYOUT)
};
