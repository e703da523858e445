// One financial year of the simplified capitalised-earnings method (§ 202 BewG): the year's profit,
// the corrections added back and taken off (§ 202 Abs. 1 Satz 2 BewG), the intermediate sum and the
// operating result after the flat 30 % charge for income taxes (§ 202 Abs. 3 BewG). Three of them
// live embedded in ERBSNKEW2009, which averages their operating results.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKEW2009Wj)

// Written to disk: int 0 and amounts 0-22 without gaps. Amounts 0-10 and 19 are added, 11-18 and
// 20 taken off; 21 and 22 are computed.
#define ERBSNKEW2009Wj_LAYOUT(F, R, E)       \
    F(INT32, m_Jahr, 0)                      \
    F(BETRAG, m_Ausgangswert, 0)             \
    F(BETRAG, m_Investitionsabzug, 1)        \
    F(BETRAG, m_SonderAfA, 2)                \
    F(BETRAG, m_Ruecklagen, 3)               \
    F(BETRAG, m_AfA, 4)                      \
    F(BETRAG, m_Veraeusserungsverluste, 5)   \
    F(BETRAG, m_NichtEnthInvestitionszul, 6) \
    F(BETRAG, m_Ertragsteueraufwand, 7)      \
    F(BETRAG, m_AufwNbetriebsVerm, 8)        \
    F(BETRAG, m_AufwjungBetriebsverm, 9)     \
    F(BETRAG, m_UebernVerlustebet, 10)       \
    F(BETRAG, m_AuflStfreiRuecklagen, 11)    \
    F(BETRAG, m_Veraeusserungsgewinn, 12)    \
    F(BETRAG, m_Investitionszulagen, 13)     \
    F(BETRAG, m_Unternehmerlohn, 14)         \
    F(BETRAG, m_ErstattErtragsteuern, 15)    \
    F(BETRAG, m_ErtrNBtriebsverm, 16)        \
    F(BETRAG, m_ErtrBetriebsBeteil, 17)      \
    F(BETRAG, m_ErtrjungBetriebsverm, 18)    \
    F(BETRAG, m_Hinzurechnungen, 19)         \
    F(BETRAG, m_Abzuege, 20)                 \
    F(BETRAG, m_Zwischensumme, 21)           \
    F(BETRAG, m_Betriebsergebnis, 22)
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKEW2009Wj_NUR_INFORMATION(I) \
    I(m_Jahr, "names the financial year of the row, printed on the annex; the rows entered are averaged")

// A financial year lives in a plain dimension below its capitalised-earnings record.
class ERBSNKEW2009Wj : public kordavel::Record<ERBSNKEW2009Wj, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;

    StFormularDimension* CreateObject(PtBase* db) override { return db ? new StFormularDimension(db) : nullptr; }
    // Attach and compute (the owner calls it after binding the year; every attach computes).
    void InitEmbedded() { Init(); }

    // Intermediate sum, the 30 % charge and the operating result from the members as they stand.
    // Stores nothing. Always 1.
    unsigned short Berechnen();

    // Whether anything of the year is entered: an amount other than 0, or a 0 typed in (its
    // typed-zero flag). The computed sum and result (amounts 21, 22) and the year number do not
    // count. A year with nothing entered is not part of the average (§ 201 Abs. 2 and 3 BewG).
    bool IstErfasst();

    // Attach hook: a loaded year is computed at once.
    void AfterExchange(StDataExchange* ctx) {
        if (ctx->m_Action == StDataExchange::ActionAttach) Berechnen();
    }

    // Working result, never stored: the charge of the last computation, whole euros.
    double m_Ertragsteuerabschlag = 0;

    // Every attach computes the year: its results are derived, not read as stored.
    static constexpr bool kLoadDerives = true;

    KV_MEMBERS(ERBSNKEW2009Wj_LAYOUT)
};
