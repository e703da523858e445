// One line of an asset register of a farm valued under the 2009 law (farm buildings, operating
// equipment or intangible assets): designation, year, value and usable area. The farm record owns
// three registers of these lines; no computation reads them, the printed sheets do.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKAnlagenverzeichnis)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKAnlagenverzeichnis_LAYOUT(F, R, E) \
    F(LONG, m_Jahr, 0)                           \
    F(STRING, m_Bezeichnung, 0)                  \
    F(BETRAG, m_Wert, 0)                         \
    F(BETRAG, m_Nutzflaeche, 1)
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKAnlagenverzeichnis_NUR_INFORMATION(I)                                        \
    I(m_Jahr, "describes the listed asset for the tax office; its value is what is taken") \
    I(m_Nutzflaeche, "describes the listed asset for the tax office; its value is what is taken")

class ERBSNKAnlagenverzeichnis : public kordavel::Record<ERBSNKAnlagenverzeichnis> {
public:
    using Record::Record;
    KV_MEMBERS(ERBSNKAnlagenverzeichnis_LAYOUT)
};
