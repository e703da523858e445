// A link from a client's gift project to a gift stored in the gift project of another client (its
// owner): the gift is stored once, with the owner; the other party of the gift, when it is a
// client too, holds only this pair. Owner number and gift number together identify the gift.
// The member list below is written to disk: order, typed indices and labels never change.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(LinkMandSchenk)

#define LinkMandSchenk_LAYOUT(F, R, E)    \
    F(INT32, m_MandantenNrEigentuemer, 0) \
    F(INT32, m_SchenkungsNr, 1)

class LinkMandSchenk : public kordavel::Record<LinkMandSchenk> {
public:
    using Record::Record;

    // Whether this link names the gift {owner, number}.
    bool Nennt(int eigentuemer, int schenkungsNr) const {
        return m_MandantenNrEigentuemer == eigentuemer && m_SchenkungsNr == schenkungsNr;
    }

    KV_MEMBERS(LinkMandSchenk_LAYOUT)
};

// The link set under the name the gift module uses for it.
using LinkMandSchenkCSet = LinkMandSchenkSet;
