// Terms of a heritable building right (Erbbaurecht) for the valuation of a plot of land: end of
// the right, ground rent, fee for a building of another owner, compensation at the end, the
// duty to remove the building, and for valuation dates from 2023 the valuation board's
// coefficients and factors of both sides (§ 193 Abs. 1 and 2, § 194 Abs. 1 and 2 BewG; 0: none
// given, the factor then 1.0) and whether the right is perpetual. Embedded in the plot-of-land, older-law farm and farm dwelling
// annexes; computes the remaining term in whole years.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKErbbaurecht)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKErbbaurecht_LAYOUT(F, R, E)                                        \
    F(INT32, m_Restlaufzeit, 0)                                                  \
    F(JN32, m_Entschaedigung, 1)                                                 \
    F(INT32, m_AnteilZaehler, 2)                                                 \
    F(INT32, m_AnteilNenner, 3)                                                  \
    F(INT32, m_Ausgeuebt, 4)                                                     \
    F(JN32, m_Beseitigungspflicht, 5)                                            \
    F(JN32, m_Immerwaehrend, 6)                                                  \
    F(INT32, m_nAntwortStand, 7) /* the stand of its answers (antwort::Stand) */ \
    F(STRING, m_ErbbauGeplant, 0)                                                \
    F(BETRAG, m_Erbbauzins, 0)                                                   \
    F(BETRAG, m_Nutzungsentgelt, 1)                                              \
    F(BETRAG, m_Erbbaurechtskoeffizient, 2)                                      \
    F(BETRAG, m_Erbbaurechtsfaktor, 3)                                           \
    F(BETRAG, m_Erbbaugrundstueckskoeffizient, 4)                                \
    F(BETRAG, m_Erbbaugrundstuecksfaktor, 5)                                     \
    F(PROZENT, m_Erbbaurechtanteil, 0)                                           \
    F(PROZENT, m_LiegenschaftsZinssatzManuell, 1)                                \
    F(DATE, m_ErbbaurechtEndetAm, 0)

class ERBSNKErbbaurecht : public kordavel::Record<ERBSNKErbbaurecht> {
public:
    // Embedded (no object until the holder binds one and attaches it) or on its own.
    using Record::Record;

    // After every attach, the holder's included: compensation 1 with neither share, fraction
    // nor end date means full compensation (in memory; the holder stores it). A new right
    // stores the stand in which 0 is no answer.
    void AfterExchange(StDataExchange* ctx);

    // Remaining term in whole years the right still runs on `stichtag`, its last day included:
    // ending on 31.12.2030, valued on 1.1.2023, it runs 8 years; 0 when the end is empty or not
    // after the date.
    int CalcRestlaufzeit(const PtDate& stichtag) const;
    // Share of the building value compensated at the end (0..1), one reading of the form: the
    // choice "nein" compensates nothing; "ja" the fraction when a denominator is given, else the
    // percent, and with neither the whole building.
    double EntschaedigterAnteil() const;
    // A perpetual right (m_Immerwaehrend 1, yes of the form's choice): it has no end, and from
    // 2023 its multiplier is the reciprocal of the rate and its discount factor 0. A record
    // stored before the stand of its answers holds 0, "nein": the term runs to the end date as
    // it always did; in a right made now 0 is no answer, which the valuation names where it
    // decides (ERBSNKBBW2::RechtFragenBenennen) and values as a right with its end.
    bool IstImmerwaehrend() const;

    KV_MEMBERS(ERBSNKErbbaurecht_LAYOUT)
};

// The yes/no answers among the members: how their stored words are read and what an
// unanswered question counts as (db/engine/Antwort.h).
// The removal duty and the perpetual right: a right stored before the stand of its answers holds
// 0 for "nein" (its valuation took 0 so); in a right made now 0 is no answer.
#define ERBSNKErbbaurecht_ANTWORTEN(A, K)          \
    A(K, m_Entschaedigung, Wort, Nein)             \
    A(K, m_Beseitigungspflicht, NullIstNein, Nein) \
    A(K, m_Immerwaehrend, NullIstNein, Nein)
KV_ANTWORTEN(ERBSNKErbbaurecht, ERBSNKErbbaurecht_ANTWORTEN)
