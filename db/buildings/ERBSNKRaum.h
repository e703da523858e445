// One row of a building's rent table (a room, flat or other let unit): living area, descriptive
// texts and codes, and the rent determination of three years as embedded yearly records. Owned by
// the building (ERBSNKGebaeude) and by the farm dwelling annex (ERBSNKBBW20b).
#pragma once
#include "ERBSNKMietermittlung.h"
#include "GespeicherteCodes.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKRaum)

// Written to disk: order and typed indices are the storage format; the yearly records are the
// room's dimensions 0, 1 and 2.
#define ERBSNKRaum_LAYOUT(F, R, E)                                                          \
    F(INT32, m_Eigengewerblich, 0)                                                          \
    F(INT32, m_Ausstattung, 1)                                                              \
    F(INT32, m_lfdNrArtderNutzung, 2)                                                       \
    F(INT32, m_lfdNrKnzNutzungBZP, 3)                                                       \
    F(JN32, m_Wohnzwecke, 4)                                                                \
    F(STRING, m_ArtDerNutzung, 0)                                                           \
    F(STRING, m_Lage, 1)                                                                    \
    F(STRING, m_KnzNutzungBZP, 2)                                                           \
    F(STRING, m_LageplanNr, 3)                                                              \
    F(LONG, m_WohnFlaeche, 0)                                                               \
    R(EMB, ERBSNKMietermittlung, m_objERBSNKMietermittlungJahr1, 0, "ERBSNKMietermittlung") \
    R(EMB, ERBSNKMietermittlung, m_objERBSNKMietermittlungJahr2, 1, "ERBSNKMietermittlung") \
    R(EMB, ERBSNKMietermittlung, m_objERBSNKMietermittlungJahr3, 2, "ERBSNKMietermittlung")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKRaum_NUR_INFORMATION(I) I(m_ArtDerNutzung, "words beside an amount, or a note; printed on the form")

class ERBSNKRaum : public kordavel::Record<ERBSNKRaum, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;

    // The yearly record of year 1, 2 or 3.
    ERBSNKMietermittlung& Jahr(int year) {
        return year == 3 ? m_objERBSNKMietermittlungJahr3 : year == 2 ? m_objERBSNKMietermittlungJahr2 : m_objERBSNKMietermittlungJahr1;
    }

    // Whether the room serves housing (an unanswered room counts as housing, as declared below).
    bool IstWohnraum() const;

    KV_MEMBERS(ERBSNKRaum_LAYOUT)
};

// The yes/no answers among the members: how their stored words are read and what an
// unanswered question counts as (db/engine/Antwort.h).
#define ERBSNKRaum_ANTWORTEN(A, K)                                                                                                        \
    A(K, m_Wohnzwecke, Wort, Ja) /* a room stored before the choice existed holds 0 and counts as housing, as every room was counted then \
                                  */
KV_ANTWORTEN(ERBSNKRaum, ERBSNKRaum_ANTWORTEN)
