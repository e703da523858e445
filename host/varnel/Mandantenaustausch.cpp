// The host's client data exchange for the gift data (see Mandantenaustausch.h).
#include "Mandantenaustausch.h"

#include <string>

#include "ObjectTreeCopy.h"
#include "SchenkungProjekt.h"
#include "morvane/TModulDll.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

benvar::Status Fehler(const std::string& was, int code) {
    return benvar::Status::Error(code ? code : -1, was + " (Code " + std::to_string(code) + ").");
}

// The gifts of the source project and of its copy, pair by pair in set order. 0, or the code of a
// gift that could not be read; a copy that holds another number of gifts is a failed copy.
int GeschenkPaare(PtObject* quelle, PtObject* kopie, std::vector<TExchangeObjekt>& out) {
    auto* q = dynamic_cast<StFormularDimension*>(quelle);
    auto* k = dynamic_cast<StFormularDimension*>(kopie);
    if (!q || !k) return kMapSetLesefehler;
    SchenkungProjekt qp(q, 1), kp(k, 1);
    for (int i = 0;; ++i) {
        MandantenSchenkung *qs = nullptr, *ks = nullptr;
        const int rq = qp.m_odMandantenSchenkung.Get(qs, i);
        const int rk = kp.m_odMandantenSchenkung.Get(ks, i);
        if (rq == kMapSetEnde && rk == kMapSetEnde) return 0;
        if (rq != 0 && rq != kMapSetEnde) return rq;
        if (rk != 0 && rk != kMapSetEnde) return rk;
        if (rq != rk || !qs || !ks) return kMapSetLesefehler;
        out.push_back({kAustauschKlasseSchenkung, qs->GetObject(), ks->GetObject()});
    }
}

}  // namespace

benvar::Status TreibeAustausch(TExchangeCopy& kopie, const TExchangeMandant& quelle, const TExchangeMandant& ziel,
                               const std::vector<TModulDll*>& module) {
    struct Griff {
        TModulDll* modul;
        TExchangeHandler* handler;
    };
    std::vector<Griff> griffe;
    for (TModulDll* m : module) {
        TExchangeHandler* h = nullptr;
        if (m && m->GetExchangeHdl(h) == 0 && h) griffe.push_back({m, h});
    }
    benvar::Status st = benvar::Status::Ok();
    for (const Griff& g : griffe) {
        if (const int rc = g.handler->BeginExchange(quelle, ziel); rc != 0 && st.ok())
            st = Fehler("Der Datenaustausch kann nicht beginnen", rc);
        if (const int rc = g.handler->Prepare(&kopie); rc != 0 && st.ok())
            st = Fehler("Der Datenaustausch kann nicht vorbereitet werden", rc);
    }
    // Every object through every handler; the first failure stops the corrections.
    for (TExchangeObjekt& o : kopie.m_Objekte) {
        if (!st.ok()) break;
        for (const Griff& g : griffe) {
            if (!(g.handler->Resolve(kopie.m_pDb, o) & TExchangeHandler::kKorrigiert)) continue;
            if (const int rc = g.handler->Correct(kopie.m_pDb, o); rc != 0) {
                st = Fehler("Die Kopie kann nicht angepasst werden", rc);
                break;
            }
        }
    }
    for (TExchangeObjekt& o : kopie.m_Objekte)
        for (const Griff& g : griffe) g.handler->FreeObject(o);
    for (Griff& g : griffe) {
        g.handler->EndExchange();
        g.modul->UngetExchangeHdl(g.handler);
    }
    return st;
}

benvar::Status KopiereSchenkungProjekt(PtObject* projekt, const TExchangeMandant& quelle, const TExchangeMandant& ziel,
                                       const std::vector<TModulDll*>& module, PtObject*& ergebnis) {
    if (!projekt || !projekt->GetBase()) return benvar::Status::Error(-1, "Es ist kein Schenkungsprojekt zum Kopieren angegeben.");
    PtObject* neu = nullptr;
    if (const int rc = CopyObjectTree(projekt, neu); rc != 0 || !neu) return Fehler("Das Schenkungsprojekt kann nicht kopiert werden", rc);
    TExchangeCopy kopie;
    kopie.m_pDb = projekt->GetBase();
    kopie.m_Objekte.push_back({kAustauschKlasseSchenkungProjekt, projekt, neu});
    benvar::Status st = benvar::Status::Ok();
    if (const int rc = GeschenkPaare(projekt, neu, kopie.m_Objekte); rc != 0)
        st = Fehler("Die kopierten Schenkungen können nicht gelesen werden", rc);
    if (st.ok()) st = TreibeAustausch(kopie, quelle, ziel, module);
    if (st.ok()) {
        st = GetGlobalStoreList()->Store();
        if (!st.ok())
            st = benvar::Status::Error(st.code ? st.code : -1, "Die angepasste Kopie kann nicht gespeichert werden: " + st.message);
    }
    if (!st.ok()) {
        // Nothing half-made stays: the copy goes again.
        if (DeleteObjectTree(neu) == 0) kopie.m_pDb->Commit({});
        return st;
    }
    ergebnis = neu;
    return st;
}
