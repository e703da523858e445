// Instalment terms of a capital claim or debt: instalments per year, annuity or equal repayment
// instalments, amount of one instalment, next and last due date. Embedded in ERBSNKKapFord.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKKapWAng)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKKapWAng_LAYOUT(F, R, E) \
    F(INT32, m_nAnzahlRaten, 0)       \
    F(MARK16, m_bAnnuitaet, 1)        \
    F(BETRAG, m_HoeheDerRate, 0)      \
    F(BETRAG, m_Restwert, 1)          \
    F(DATE, m_NaechsteRate, 0)        \
    F(DATE, m_LetzteRate, 1)          \
    F(PROZENT, m_Tilgungszins, 0)

class ERBSNKKapWAng : public kordavel::Record<ERBSNKKapWAng> {
public:
    using Record::Record;

    KV_MEMBERS(ERBSNKKapWAng_LAYOUT)
};

// The single marks among the members, stored 1 when ticked; any other word ticks nothing, on the
// form and in the computation alike (db/engine/Antwort.h).
#define ERBSNKKapWAng_ANTWORTEN(A, K) A(K, m_bAnnuitaet, Mark, Nein) /* repaid as an annuity */
KV_ANTWORTEN(ERBSNKKapWAng, ERBSNKKapWAng_ANTWORTEN)
