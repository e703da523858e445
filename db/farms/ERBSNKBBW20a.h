// Leased-land annex of an older-law farm (ERBSNKBBW20): up to four pieces of leased-in land with
// their entries, use, cadastral district and area, and nine lines of explanations. Data only.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKBBW20a)

// Written to disk: each element under its name with the index in brackets; order and typed
// indices are the storage format (the spelling "Germarkung" included).
#define ERBSNKBBW20a_LAYOUT(F, R, E)           \
    E(STRING, m_ZupachtLafo, [_], 4, 0)        \
    E(STRING, m_ZupachtSpargel, [_], 4, 4)     \
    E(STRING, m_ZupachtNutzung, [_], 4, 8)     \
    E(STRING, m_ZupachtGermarkung, [_], 4, 12) \
    E(STRING, m_Erlaeuterungen, [_], 9, 16)    \
    E(BETRAG, m_ZupachtFlaeche, [_], 4, 0)
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKBBW20a_NUR_INFORMATION(I)                                                                    \
    I(m_ZupachtLafo, "leased-in land, for the tax office; the older annex computes nothing from it")       \
    I(m_ZupachtSpargel, "leased-in land, for the tax office; the older annex computes nothing from it")    \
    I(m_ZupachtNutzung, "leased-in land, for the tax office; the older annex computes nothing from it")    \
    I(m_ZupachtGermarkung, "leased-in land, for the tax office; the older annex computes nothing from it") \
    I(m_ZupachtFlaeche, "leased-in land, for the tax office; the older annex computes nothing from it")    \
    I(m_Erlaeuterungen, "words beside an amount, or a note; printed on the form")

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
