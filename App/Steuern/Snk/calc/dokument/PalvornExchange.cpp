// The gift module's exchange corrections (see PalvornExchange.h).
#include "PalvornExchange.h"

#include "SchenkungProjekt.h"

int PalvornExchange::Correct(const MandantenSchenkung* q, MandantenSchenkung& k) const {
    if (!q) return 0;
    if (m_Quelle.m_nMandantenNr == m_Ziel.m_nMandantenNr) {
        k.m_MandantenNrEigentuemer = q->m_MandantenNrEigentuemer;
        k.m_SchenkungsNr = q->m_SchenkungsNr;
        return 0;
    }
    k.m_MandantenNrEigentuemer = 0;
    k.m_SchenkungsNr = 0;
    if (q->m_MandantenNrSchenker == m_Quelle.m_nMandantenNr) {
        k.m_MandantenNrBeschenkter = 0;
        k.m_MandantenNrSchenker = m_Ziel.m_nMandantenNr;
        k.m_SchenkerName = m_Ziel.m_Name.c_str();
        k.m_SchenkerVorname = m_Ziel.m_Vorname.c_str();
    }
    if (q->m_MandantenNrBeschenkter == m_Quelle.m_nMandantenNr) {
        k.m_MandantenNrSchenker = 0;
        k.m_MandantenNrBeschenkter = m_Ziel.m_nMandantenNr;
        k.m_BeschenkterName = m_Ziel.m_Name.c_str();
        k.m_BeschenkterVorname = m_Ziel.m_Vorname.c_str();
    }
    return 0;
}

int PalvornExchange::Correct(const SchenkungProjekt* q, SchenkungProjekt& k) const {
    if (!q) return 0;
    if (m_Quelle.m_nMandantenNr != m_Ziel.m_nMandantenNr) k.m_MandantenNr = m_Ziel.m_nMandantenNr;
    // The links named gifts of other clients as seen from the source client: the copy holds none.
    // An element that cannot be read fails the correction (it is never taken for the end).
    int anzahl = 0;
    for (;; ++anzahl) {
        LinkMandSchenk* link = nullptr;
        const int rc = k.m_objSetLinkMandSchenk.Get(link, anzahl);
        if (rc == kMapSetEnde) break;
        if (rc != 0) return rc;
    }
    for (int i = 0; i < anzahl; ++i) {
        LinkMandSchenk* link = nullptr;
        if (const int rc = k.m_objSetLinkMandSchenk.Get(link, 0); rc != 0) return rc == kMapSetEnde ? 0 : rc;
        if (const int rc = k.m_objSetLinkMandSchenk.Delete(); rc != 0) return rc;
    }
    return 0;
}
