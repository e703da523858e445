// One counter-performance of a gift as the older form and the counter-performance list record it:
// its kind, the name and address of the person entitled to it and its value. (The 2012 form keeps
// its counter-performances as capital claims in the alternative's m_objSetGegenleistung2012.)
// The member list below is written to disk: order, typed indices and labels never change.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(SNKGegenleistung)

#define SNKGegenleistung_LAYOUT(F, R, E) \
    F(STRING, m_Bezeichnung, 0)          \
    F(STRING, m_Empfaenger, 1)           \
    F(BETRAG, m_Wert, 0)

class SNKGegenleistung : public kordavel::Record<SNKGegenleistung> {
public:
    using Record::Record;

    KV_MEMBERS(SNKGegenleistung_LAYOUT)
};
