// Apportionment of a partnership's business assets to one partner (the deceased) under the older
// valuation law (§ 97 Abs. 1a BewG a.F.): capital accounts and special balances are taken out of
// the partnership's business-asset value, the rest is divided by the profit-sharing ratio, and the
// partner's own capital account and special balance are added back. The members ending in S2
// serve the case in which the valuation date differs from the closing date: the capital accounts
// are then carried forward by profit, deposits and withdrawals.
//
// The business-asset statement (ERBSNKSt12) holds one such record as a sub-object, writes its own
// result into m_Betriebsvermoegen before each computation and takes m_Anteilwert afterwards.
#pragma once
#include "ERBSNKVermoegensgegenstand.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKSt13)

// Written to disk: order and typed indices are the storage format. Amount 14 is reserved and stays
// free. The ratio is stored twice: the integer pair of older files (int 0 and 1) is moved into the
// amount pair (amount 29 and 30) when such a record is opened.
#define ERBSNKSt13_LAYOUT(F, R, E)                                                                    \
    F(INT32, m_nZaehler, 0)                                                                           \
    F(INT32, m_nNenner, 1)                                                                            \
    F(BETRAG, m_Betriebsvermoegen, 0)                                                                 \
    F(BETRAG, m_SummeSonderbilanz, 1)                                                                 \
    F(BETRAG, m_SummeVorabSchulden, 2)                                                                \
    F(BETRAG, m_SummeKapitalkonten, 3)                                                                \
    F(BETRAG, m_SummeWertBV, 4)                                                                       \
    F(BETRAG, m_VorabSonderbilanz, 5)                                                                 \
    F(BETRAG, m_VorabSchulden, 6)                                                                     \
    F(BETRAG, m_Kapitalkonto, 7)                                                                      \
    F(BETRAG, m_SummeAnteilwertBV, 8)                                                                 \
    F(BETRAG, m_Anteilwert, 9)                                                                        \
    F(BETRAG, m_BetriebsvermoegenS2, 10)                                                              \
    F(BETRAG, m_SummeSonderbilanzS2, 11)                                                              \
    F(BETRAG, m_SummeVorabSchuldenS2, 12)                                                             \
    F(BETRAG, m_SummeKapitalkontenS2, 13)                                                             \
    F(BETRAG, m_VorabSonderbilanzS2, 15)                                                              \
    F(BETRAG, m_VorabSchuldenS2, 16)                                                                  \
    F(BETRAG, m_KapitalkontoS2, 17)                                                                   \
    F(BETRAG, m_SummeAnteilwertBVS2, 18)                                                              \
    F(BETRAG, m_AnteilwertS2, 19)                                                                     \
    F(BETRAG, m_EinlagenErblasserS2, 20)                                                              \
    F(BETRAG, m_EntnahmenErblasserS2, 21)                                                             \
    F(BETRAG, m_EinlagenUebGesellS2, 22)                                                              \
    F(BETRAG, m_EntnahmenUebGesellS2, 23)                                                             \
    F(BETRAG, m_SummeAbgelKapitalkontenS2, 24)                                                        \
    F(BETRAG, m_SonderBV, 25)                                                                         \
    F(BETRAG, m_GewinnVerlustS2, 26)                                                                  \
    F(BETRAG, m_GewinnVerlustAnteilS2, 27)                                                            \
    F(BETRAG, m_AbgeleitetesKapitalKtoS2, 28)                                                         \
    F(BETRAG, m_Zaehler, 29)                                                                          \
    F(BETRAG, m_Nenner, 30)                                                                           \
    R(SET, ERBSNKVermoegensgegenstandSet, m_objSetERBSonderbilanz, 0, "ERBSNKVermoegensgegenstand")   \
    R(SET, ERBSNKVermoegensgegenstandSet, m_objSetERBVorabSchulden, 1, "ERBSNKVermoegensgegenstand")  \
    R(SET, ERBSNKVermoegensgegenstandSet, m_objSetERBSonderbilanzS2, 2, "ERBSNKVermoegensgegenstand") \
    R(SET, ERBSNKVermoegensgegenstandSet, m_objSetERBVorabSchuldenS2, 3, "ERBSNKVermoegensgegenstand")

class ERBSNKSt13 : public kordavel::Record<ERBSNKSt13> {
public:
    using Record::Record;

    // The value of the partner's share from m_Betriebsvermoegen. `abgeleitet` non-zero: the
    // valuation date differs from the closing date, and the capital accounts are carried forward
    // (members ending in S2; an S2 amount that is not 0 stands in for its main amount). Inputs
    // are never changed, so that every run on the same figures gives the same share.
    // 1; 0 when no profit-sharing ratio is given (denominator 0) although there is a remaining
    // value to divide: the partner's part of it is then 0 and the share is incomplete.
    unsigned short Berechnen(unsigned short abgeleitet);

    // Hook: an opened record with the ratio in its older integer form gets it as amounts.
    void AfterExchange(StDataExchange* ctx);

    // Opening moves a ratio of the older integer form into the amounts.
    static constexpr bool kLoadDerives = true;

    KV_MEMBERS(ERBSNKSt13_LAYOUT)

private:
    void MigrateRatio();
};
