// Leased-land annex of an older-law farm (ERBSNKBBW20): up to four pieces of leased-in land with
// their entries, use, cadastral district and area, and nine lines of explanations. Data only.
#pragma once
#include "ERBSNKFelder.h"

KV_DECLARE_COMPANIONS(ERBSNKBBW20a)

// Written to disk: each element under its name with the index in brackets; order and typed
// indices are the storage format (the spelling "Germarkung" included).
#define ERBSNKBBW20a_LAYOUT3(F, R, E)     \
    E(STRING, m_ZupachtLafo, 0, 0)        \
    E(STRING, m_ZupachtLafo, 1, 1)        \
    E(STRING, m_ZupachtLafo, 2, 2)        \
    E(STRING, m_ZupachtLafo, 3, 3)        \
    E(STRING, m_ZupachtSpargel, 0, 4)     \
    E(STRING, m_ZupachtSpargel, 1, 5)     \
    E(STRING, m_ZupachtSpargel, 2, 6)     \
    E(STRING, m_ZupachtSpargel, 3, 7)     \
    E(STRING, m_ZupachtNutzung, 0, 8)     \
    E(STRING, m_ZupachtNutzung, 1, 9)     \
    E(STRING, m_ZupachtNutzung, 2, 10)    \
    E(STRING, m_ZupachtNutzung, 3, 11)    \
    E(STRING, m_ZupachtGermarkung, 0, 12) \
    E(STRING, m_ZupachtGermarkung, 1, 13) \
    E(STRING, m_ZupachtGermarkung, 2, 14) \
    E(STRING, m_ZupachtGermarkung, 3, 15) \
    E(STRING, m_Erlaeuterungen, 0, 16)    \
    E(STRING, m_Erlaeuterungen, 1, 17)    \
    E(STRING, m_Erlaeuterungen, 2, 18)    \
    E(STRING, m_Erlaeuterungen, 3, 19)    \
    E(STRING, m_Erlaeuterungen, 4, 20)    \
    E(STRING, m_Erlaeuterungen, 5, 21)    \
    E(STRING, m_Erlaeuterungen, 6, 22)    \
    E(STRING, m_Erlaeuterungen, 7, 23)    \
    E(STRING, m_Erlaeuterungen, 8, 24)    \
    E(BETRAG, m_ZupachtFlaeche, 0, 0)     \
    E(BETRAG, m_ZupachtFlaeche, 1, 1)     \
    E(BETRAG, m_ZupachtFlaeche, 2, 2)     \
    E(BETRAG, m_ZupachtFlaeche, 3, 3)
#define ERBSNKBBW20a_LAYOUT(F, R) ERBSNKBBW20a_LAYOUT3(F, R, KV_SKIP_E)

class ERBSNKBBW20a : public kordavel::Record<ERBSNKBBW20a> {
public:
    using Record::Record;

    // Computes nothing; the date is not read. Returns 1.
    unsigned short Berechnen(PtDate&) { return 1; }

    PtString m_ZupachtLafo[4];
    PtString m_ZupachtSpargel[4];
    PtString m_ZupachtNutzung[4];
    PtString m_ZupachtGermarkung[4];
    PtString m_Erlaeuterungen[9];
    double m_ZupachtFlaeche[4] = {};

    KV_MEMBERS(ERBSNKBBW20a_LAYOUT)
};
