// Earlier acquisition of an heir from the same person (§ 14 ErbStG), inheritance module. The gift
// module's ERBSNKVorschenk is the same design under its own name and shares this member list.
// The member list below is written to disk: order, indices, names and the label (spelled
// "QOndDemand") never change.
#pragma once
#include "ERBErben.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBVorschenk)

// m_AntragP2Abs3 (§ 2 Abs. 3 ErbStG application): 0x1 yes, 0x10 no, 0 not answered.
#define ERBVorschenk_LAYOUT(F, R, E)     \
    F(JN32, m_AntragP2Abs3, 1)           \
    F(STRING, m_Bezeichnung, 0)          \
    F(STRING, m_FinanzamtID, 1)          \
    F(STRING, m_Aktenzeichen, 2)         \
    F(BETRAG, m_Steuerwert, 0)           \
    F(BETRAG, m_Freibetrag, 1)           \
    F(BETRAG, m_ErbStBezahlt, 2)         \
    F(BETRAG, m_EnthAuslERBSt, 3)        \
    F(BETRAG, m_EnthHausrat, 4)          \
    F(BETRAG, m_EnthAndere, 5)           \
    F(BETRAG, m_EnthProduktivVerm, 6)    \
    F(BETRAG, m_EnthProdVermStpfl, 7)    \
    F(BETRAG, m_EnthP19ASteuerbeg, 8)    \
    F(BETRAG, m_Korrektur, 9)            \
    F(BETRAG, m_FreibetragVorerwerb, 10) \
    F(DATE, m_Erwerb, 0)                 \
    R(OD, ERBErbenQOnDemand, m_odERBErben, 0, "ERBErbenQOndDemand")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBVorschenk_NUR_INFORMATION(I) I(m_AntragP2Abs3, "stated on the return; the earlier gift is added (§ 14 ErbStG) as entered")

class ERBVorschenk : public kordavel::Record<ERBVorschenk> {
public:
    using Record::Record;

    // Transient: name of the tax office m_FinanzamtID, filled by the dialogs; never stored.
    PtString m_FinanzamtName;

    KV_MEMBERS(ERBVorschenk_LAYOUT)
};

// The yes/no answers among the members: how their stored words are read and what an
// unanswered question counts as (db/engine/Antwort.h).
#define ERBVorschenk_ANTWORTEN(A, K) A(K, m_AntragP2Abs3, Wort, Nein) /* each box its bit (17 both) */
KV_ANTWORTEN(ERBVorschenk, ERBVorschenk_ANTWORTEN)
