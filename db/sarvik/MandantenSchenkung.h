// One gift of a client: stored once, in the gift project of its owner (the client it was made
// for), and reached by the other party through a link (LinkMandSchenk) when that party is a client
// too. Owner number and gift number identify the gift. It names donor and recipient with their
// client numbers (0: not a client) and holds the gift's declaration alternatives with their names.
// The links that point to a gift live in the other party's gift project (m_LinkMandSchenk there,
// SchenkungProjekt::m_objSetLinkMandSchenk). The member list below is written to disk: order,
// typed indices and labels never change.
#pragma once
#include "SchenkStErklAlternative.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(MandantenSchenkung)

#define MandantenSchenkung_LAYOUT(F, R, E)                             \
    F(INT32, m_MandantenNrEigentuemer, 0)                              \
    F(INT32, m_SchenkungsNr, 1)                                        \
    F(INT32, m_MandantenNrSchenker, 2)    /* m_SchenkerMandantNr */    \
    F(INT32, m_MandantenNrBeschenkter, 3) /* m_BeschenkterMandantNr */ \
    F(STRING, m_SchenkerName, 0)                                       \
    F(STRING, m_SchenkerVorname, 1)                                    \
    F(STRING, m_BeschenkterName, 2)                                    \
    F(STRING, m_BeschenkterVorname, 3)                                 \
    F(DATE, m_Datum, 0)                                                \
    R(SET, SchenkStErklAlternativeSet, m_objSetAlternativen, 0, "SchenkStErklAlternativeSet")

class MandantenSchenkung : public kordavel::Record<MandantenSchenkung> {
public:
    using Record::Record;

    // Whether this is the gift {owner, number}.
    bool IstSchenkung(int eigentuemer, int schenkungsNr) const {
        return m_MandantenNrEigentuemer == eigentuemer && m_SchenkungsNr == schenkungsNr;
    }
    // The other party of the gift seen from client `mandantNr`: the recipient's number when the
    // client is the donor, else the donor's number (0: the other party is no client).
    int AndererBeteiligter(int mandantNr) const {
        return m_MandantenNrSchenker == mandantNr ? m_MandantenNrBeschenkter : m_MandantenNrSchenker;
    }

    // The position of the alternative named exactly `name` (no pattern) in m_objSetAlternativen:
    // 0 and the position, -1 when there is none, or the code of an alternative that could not be
    // read (then the answer is unknown, never "none").
    int FindeAlternative(const PtString& name, int& position);

    KV_MEMBERS(MandantenSchenkung_LAYOUT)
};
