// The gift list of a client's gift project (see PalvornSchenkungsliste.h).
#include "PalvornSchenkungsliste.h"

#include <algorithm>
#include <utility>

#include "SarvikMengen.h"
#include "SchenkungProjekt.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Mandant.h"
#include "morvane/TModulDll.h"
#include "odb/PtBase.h"
#include "tolvane/StObjects.h"

namespace palvorncalc {

namespace {

// The cause of a failed read in words.
std::string Ursache(const benvar::Status& fehler) {
    std::string ursache = TModulDll::Ursache(fehler.code);
    if (ursache.empty()) ursache = fehler.message;
    if (ursache.empty()) ursache = "Der Datensatz kann nicht gelesen werden.";
    return ursache;
}

// The line that names a gift of the list that cannot be read: its record and the cause in words.
std::string UnlesbareSchenkung(MapSetCore& set, int position, const benvar::Status& fehler) {
    PtOid oid = 0;
    if (const StSubObjectMengeEintrag* eintrag = set.GetEintrag(); eintrag && position < eintrag->Elements().GetNum())
        oid = eintrag->Elements().GetOidAt(position);
    return "Schenkung in Datensatz " + std::to_string(oid) + ": " + Ursache(fehler);
}

// The gifts of the gift project level `stufe`: all of them (`nummern` none, own gifts), or those
// whose numbers `nummern` names, in that order, of the other client `eigentuemer` (a number not
// found is said in `fehlend`).
void LiesSchenkungen(StFormularDimension* stufe, unsigned int eigentuemer, const std::vector<int>* nummern, Schenkungsliste& liste,
                     std::vector<int>& fehlend) {
    SchenkungProjekt projekt(stufe, 1);
    std::vector<Schenkungsliste::Angebot> gefunden(nummern ? nummern->size() : 0);
    for (int i = 0;; ++i) {
        StFormularDimension* o = nullptr;
        benvar::Status fehler;
        const int rc = sarvik::ElementObjekt(projekt.m_odMandantenSchenkung, i, o, &fehler);
        if (rc == kMapSetEnde) break;
        if (rc != 0) {
            liste.unlesbar.push_back(UnlesbareSchenkung(projekt.m_odMandantenSchenkung, i, fehler));
            if (!nummern) ++liste.unlesbarEigene;
            continue;
        }
        Schenkungsliste::Angebot a{o, std::make_unique<MandantenSchenkung>(o, 1), eigentuemer};
        if (!nummern) {
            liste.hoechsteNr = std::max(liste.hoechsteNr, a.schenkung->m_SchenkungsNr);
            liste.angebote.push_back(std::move(a));
            continue;
        }
        bool genommen = false;
        for (size_t k = 0; k < nummern->size() && !genommen; ++k)
            if (!gefunden[k].objekt && (*nummern)[k] == a.schenkung->m_SchenkungsNr) {
                gefunden[k] = std::move(a);
                genommen = true;
            }
        if (!genommen) {
            a.schenkung.reset();
            o->Release(-1, -1);
        }
    }
    for (size_t k = 0; k < gefunden.size(); ++k) {
        if (gefunden[k].objekt)
            liste.angebote.push_back(std::move(gefunden[k]));
        else
            fehlend.push_back((*nummern)[k]);
    }
}

}  // namespace

void Schenkungsliste::Gib() {
    for (Angebot& a : angebote) {
        a.schenkung.reset();
        if (a.objekt) a.objekt->Release(-1, -1);
        a.objekt = nullptr;
    }
    angebote.clear();
}

int LiesSchenkungsstufe(PtBase& db, Mandant* mandant, bool& projektDa, StFormularDimension*& stufe) {
    stufe = nullptr;
    projektDa = false;
    if (!mandant) return 0;
    for (int i = 0; i < mandant->GetProjektSet().GetNum(); ++i) {
        PtObject* o = nullptr;
        const benvar::Status st = db.Fetch(mandant->GetProjektSet().GetOidAt(i), o);
        if (!st.ok()) return st.code ? st.code : kMapSetLesefehler;
        // A fetch takes no hold: only the level given out gets one, for the caller to give back.
        auto* projekt = dynamic_cast<MandantenProjekt*>(o);
        if (!projekt || projekt->Getm_Projekt() != dolmar::kProjektartSchenkung) continue;
        projektDa = true;
        for (int k = 0; k < projekt->GetProjektVjSet().GetNum(); ++k) {
            PtObject* j = nullptr;
            const benvar::Status sj = db.Fetch(projekt->GetProjektVjSet().GetOidAt(k), j);
            if (!sj.ok()) return sj.code ? sj.code : kMapSetLesefehler;
            StFormularDimension* dim = AsDimension(j);
            if (!dim) continue;
            const SchenkungProjekt probe(dim, 1);
            if (probe.m_Vj == "0" || probe.m_Vj.IsEmpty()) {
                dim->AddRef();
                stufe = dim;
                return 0;
            }
        }
    }
    return 0;
}

int LiesSchenkungsliste(PtBase& db, StFormularDimension* stufe, Schenkungsliste& liste) {
    // Every read of the list under one read transaction: the file's lock is taken once, not once
    // per statement (a thousand gifts and the projects of every linked owner).
    PtBase::ReadScope lesen(&db);
    std::vector<int> keine;
    LiesSchenkungen(stufe, 0, nullptr, liste, keine);
    // The gifts of other clients this client is linked to, found in their owners' projects: each
    // owner's project is reached once for all its links, in the order the links were made.
    std::vector<std::pair<int, std::vector<int>>> eigner;  // owner, gift numbers
    {
        SchenkungProjekt projekt(stufe, 1);
        const int rc = projekt.m_objSetLinkMandSchenk.ReadEach([&](LinkMandSchenk& link) {
            auto it = std::find_if(eigner.begin(), eigner.end(), [&](const auto& e) { return e.first == link.m_MandantenNrEigentuemer; });
            if (it == eigner.end()) it = eigner.insert(eigner.end(), {link.m_MandantenNrEigentuemer, {}});
            it->second.push_back(link.m_SchenkungsNr);
        });
        if (rc != 0) return rc;
    }
    for (const auto& [nr, nummern] : eigner) {
        const std::string von = "von Mandant " + std::to_string(nr);
        auto fehlt = [&](const std::vector<int>& welche) {
            for (const int n : welche) liste.nichtErreichbar.push_back("die Schenkung Nummer " + std::to_string(n) + " " + von);
        };
        // Listing only reads the owner's project: no lock, no level made (choosing the gift later
        // takes the gift's own lock).
        Mandant* owner = nullptr;
        if (nr > 0) {
            const benvar::Status st = dolmar::FindMandantNachNummer(&db, static_cast<unsigned int>(nr), owner);
            if (!st.ok()) {
                liste.unlesbar.push_back("Mandant " + std::to_string(nr) + ": " + Ursache(st));
                continue;
            }
        }
        StFormularDimension* fremd = nullptr;
        bool projektDa = false;
        const int gelesen = owner ? LiesSchenkungsstufe(db, owner, projektDa, fremd) : 0;
        if (owner) owner->Release(-1, -1);
        if (gelesen != 0) {
            liste.unlesbar.push_back("Schenkungsteuerprojekt " + von + ": " + Ursache(benvar::Status{gelesen, {}}));
            continue;
        }
        if (!fremd) {
            fehlt(nummern);
            continue;
        }
        std::vector<int> fehlend;
        LiesSchenkungen(fremd, static_cast<unsigned int>(nr), &nummern, liste, fehlend);
        fremd->Release(-1, -1);
        fehlt(fehlend);
    }
    return 0;
}

}  // namespace palvorncalc
