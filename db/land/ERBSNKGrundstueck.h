// One land part of a plot (ERBSNKBBW2): area, the standard land value that applies to it, how that
// value is adjusted to the part (floor-area ratio, plot size, or a value the user determined), and
// the resulting land value (§ 179 BewG; § 145 Abs. 3 BewG a.F. for reference dates before 2009).
#pragma once
#include <string>

#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKGrundstueck)

// Written to disk: order and typed indices are the storage format. Long slots 2 and 3 are reserved
// and stay free.
#define ERBSNKGrundstueck_LAYOUT(F, R, E) \
    F(WAHL32_BODENWERT, m_wKorrektur, 0)  \
    F(INT16, m_bUmrechnungskoeff, 1)      \
    F(STRING, m_Begruendung, 0)           \
    F(BETRAG, m_Bodenrichtwert, 0)        \
    F(BETRAG, m_BodenrichtwertManuell, 1) \
    F(BETRAG, m_Bodenwert, 2)             \
    F(BETRAG, m_GFZBewertungsGrdst, 3)    \
    F(BETRAG, m_GFZRichtwertGrdst, 4)     \
    F(BETRAG, m_GFZBewertungsGrdst2, 5)   \
    F(LONG, m_Grundstuecksflaeche, 0)     \
    F(LONG, m_Grundstueckstiefe, 1)       \
    F(LONG, m_Vorderland, 4)              \
    F(LONG, m_Hinterland, 5)              \
    F(LONG, m_Gartenland, 6)              \
    F(LONG, m_Teilflaeche1, 7)            \
    F(LONG, m_Teilflaeche2, 8)            \
    F(LONG, m_SummeFlaechen, 9)           \
    F(PROZENT, m_UKBewertungsGrdst, 0)    \
    F(PROZENT, m_UKRichtwertGrdst, 1)     \
    F(PROZENT, m_UKGrdstGroesse, 2)       \
    F(PROZENT, m_VorderlandProz, 3)       \
    F(PROZENT, m_HinterlandProz, 4)       \
    F(PROZENT, m_GartenlandProz, 5)       \
    F(PROZENT, m_Teilflaeche1Proz, 6)     \
    F(PROZENT, m_Teilflaeche2Proz, 7)     \
    F(PROZENT, m_BodenrichtwertProz, 8)

class ERBSNKGrundstueck : public kordavel::Record<ERBSNKGrundstueck, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;

    // Every attach (construction, Init) clears the unrounded value; no defaults are set.
    void AfterExchange(StDataExchange* ctx) {
        if (ctx->m_Action == StDataExchange::ActionAttach) {
            m_BodenwertUngerundet = 0.0;
            m_Fehler.clear();
        }
    }

    // Land value of the part for the reference date into m_Bodenwert (and, for kind 1, the two
    // rounded coefficients); returns 1. Input that admits no value (a reference coefficient of 0, a
    // negative floor-area ratio) gives 0 and names the fault in m_Fehler.
    unsigned short Berechnen(const PtDate& stichtag);

    // Not stored: the land value before the older-law factor 0.8 and before rounding.
    double m_BodenwertUngerundet = 0.0;
    // Not stored: why the last Berechnen gave no value; empty when it gave one.
    std::string m_Fehler;

    KV_MEMBERS(ERBSNKGrundstueck_LAYOUT)
};
