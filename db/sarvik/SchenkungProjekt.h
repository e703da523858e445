// A client's gift project: the project year of the gift module (kind 24) below the client's
// project, found by its assessment-year text ("0", or empty). It holds the client's own gifts,
// the links to gifts of other clients in which the client is donor or recipient, and beside the
// host's fee-basis values the identity of the gift each belongs to. The member list below is
// written to disk: order, typed indices and labels never change.
#pragma once
#include "LinkMandSchenk.h"
#include "MandantenSchenkung.h"
#include "SchenkGGW.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(SchenkungProjekt)

#define SchenkungProjekt_LAYOUT(F, R, E)                                              \
    F(INT32, m_MandantenNr, 0)                                                        \
    F(INT16, m_bStammdatenabgleich, 1) /* the marker word after the year text */      \
    F(INT32, m_nMandantVj, 2)          /* the client year the project belongs to */   \
    F(STRING, m_Vj, 0)                 /* assessment-year text */                     \
    F(STRING, m_Projekt, 1)            /* the client project's kind as text */        \
    F(STRING, m_Name, 2)                                                              \
    F(STRING, m_Vorname, 3)                                                           \
    F(STRING, m_FinanzamtID, 4)                                                       \
    F(STRING, m_FinanzamtName, 5)                                                     \
    R(SET, MandantenSchenkungSet, m_odMandantenSchenkung, 0, "MandantenSchenkungSet") \
    R(SET, LinkMandSchenkSet, m_objSetLinkMandSchenk, 1, "LinkMandSchenkSet")         \
    R(SET, SchenkGGWSet, m_odProjektGGW, 2, "SchenkGGWSet")

class SchenkungProjekt : public kordavel::Record<SchenkungProjekt> {
public:
    using Record::Record;

    // The highest gift number among the project's own gifts (0 without gifts). 0, or the code of
    // a gift that could not be read (then `hoechste` is not to be used).
    int HoechsteSchenkungsNr(int& hoechste);

    KV_MEMBERS(SchenkungProjekt_LAYOUT)
};
