// One entry of the annex of young administrative assets of a business-asset record 2009 (§ 13b
// Abs. 7 ErbStG 2016, § 13b Abs. 2 Satz 3 ErbStG 2009: assets held for less than two years): the
// holding's identity and the amounts it adds on the side of the business's own assets and of the
// special business assets. The business record owns a set of them.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKJungesVerwVermoegen)

// Written to disk: texts 0-6 and amounts 0-1 without gaps.
#define ERBSNKJungesVerwVermoegen_LAYOUT(F, R, E) \
    F(STRING, m_Name, 0)                          \
    F(STRING, m_Anschrift, 1)                     \
    F(STRING, m_ArtDerWertermittlung, 2)          \
    F(STRING, m_Gesellschaft, 3)                  \
    F(STRING, m_FinanzamtID, 4)                   \
    F(STRING, m_Finanzamt, 5)                     \
    F(STRING, m_Steuernummer, 6)                  \
    F(BETRAG, m_Anteilwert, 0)                    \
    F(BETRAG, m_AnteilwertSBV, 1)
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKJungesVerwVermoegen_NUR_INFORMATION(I)                                     \
    I(m_Gesellschaft, "who or which office, for the tax office; printed on the form")    \
    I(m_ArtDerWertermittlung, "how the value was found, in words; printed on the annex") \
    I(m_Anschrift, "who or which office, for the tax office; printed on the form")       \
    I(m_Steuernummer, "who or which office, for the tax office; printed on the form")

// An entry lives in a plain dimension; it gets no defaults.
class ERBSNKJungesVerwVermoegen : public kordavel::Record<ERBSNKJungesVerwVermoegen, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;

    StFormularDimension* CreateObject(PtBase* db) override { return db ? new StFormularDimension(db) : nullptr; }

    KV_MEMBERS(ERBSNKJungesVerwVermoegen_LAYOUT)
};
