// The gift module's exchange corrections (see PalvornExchange.h).
#include "PalvornExchange.h"

#include <memory>

#include "SchenkungProjekt.h"
#include "tolvane/StObjects.h"

int PalvornExchange::Correct(const MandantenSchenkung* q, MandantenSchenkung& k) const {
    if (!q) return 0;
    if (GetQuelle().m_nMandantenNr == GetZiel().m_nMandantenNr) {
        k.m_MandantenNrEigentuemer = q->m_MandantenNrEigentuemer;
        k.m_SchenkungsNr = q->m_SchenkungsNr;
        return 0;
    }
    k.m_MandantenNrEigentuemer = 0;
    k.m_SchenkungsNr = 0;
    if (q->m_MandantenNrSchenker == GetQuelle().m_nMandantenNr) {
        k.m_MandantenNrBeschenkter = 0;
        k.m_MandantenNrSchenker = GetZiel().m_nMandantenNr;
        k.m_SchenkerName = GetZiel().m_Name.c_str();
        k.m_SchenkerVorname = GetZiel().m_Vorname.c_str();
    }
    if (q->m_MandantenNrBeschenkter == GetQuelle().m_nMandantenNr) {
        k.m_MandantenNrSchenker = 0;
        k.m_MandantenNrBeschenkter = GetZiel().m_nMandantenNr;
        k.m_BeschenkterName = GetZiel().m_Name.c_str();
        k.m_BeschenkterVorname = GetZiel().m_Vorname.c_str();
    }
    return 0;
}

int PalvornExchange::Correct(const SchenkungProjekt* q, SchenkungProjekt& k) const {
    if (!q) return 0;
    if (GetQuelle().m_nMandantenNr != GetZiel().m_nMandantenNr) k.m_MandantenNr = GetZiel().m_nMandantenNr;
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

namespace {
// The record of class R over a copied or source object; none without an object of the kind.
template <class R>
std::unique_ptr<R> Satz(PtObject* o) {
    auto* dim = dynamic_cast<StFormularDimension*>(o);
    return dim ? std::make_unique<R>(dim, 1) : nullptr;
}

template <class R>
int Korrigiere(const PalvornExchange& ex, TExchangeObjekt& o) {
    std::unique_ptr<R> kopie = Satz<R>(o.m_pKopie), quelle = Satz<R>(o.m_pQuelle);
    if (!quelle) return 0;
    // A copy that is missing or of another kind is a failed copy, never one that needs nothing.
    if (!kopie) return kMapSetLesefehler;
    if (const int rc = ex.Correct(quelle.get(), *kopie); rc != 0) return rc;
    return kopie->StoreMap(1, 0);
}
}  // namespace

int PalvornExchange::Correct(PtBase* db, TExchangeObjekt& objekt) {
    switch (objekt.m_nKlasse) {
        case kKlasseSchenkung:
            return Korrigiere<MandantenSchenkung>(*this, objekt);
        case kKlasseSchenkungProjekt:
            return Korrigiere<SchenkungProjekt>(*this, objekt);
        default:
            return TExchangeHandler::Correct(db, objekt);
    }
}
