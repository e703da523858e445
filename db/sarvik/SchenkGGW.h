// The owner of one fee-basis value of a gift project: the client database keeps the values for
// the host's fee billing per project year (ProjektGGW, kind and number as the host reads them);
// the gift project keeps beside each the identity of the gift whose computation wrote it and the
// value's object id, so that deleting a gift removes exactly its own values and no other gift's
// (every gift numbers its values from 0; the host's numbers stay as they were written). The member list below is written to disk: order,
// typed indices and labels never change.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(SchenkGGW)

#define SchenkGGW_LAYOUT(F, R, E)         \
    F(INT32, m_MandantenNrEigentuemer, 0) \
    F(INT32, m_SchenkungsNr, 1)           \
    F(LONG, m_ProjektGGW, 0) /* object id of the ProjektGGW value */

class SchenkGGW : public kordavel::Record<SchenkGGW> {
public:
    using Record::Record;

    // Whether this value belongs to the gift {owner, number}.
    bool GehoertZu(int eigentuemer, int schenkungsNr) const {
        return m_MandantenNrEigentuemer == eigentuemer && m_SchenkungsNr == schenkungsNr;
    }

    KV_MEMBERS(SchenkGGW_LAYOUT)
};
