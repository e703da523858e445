// Gifts shared between clients: a gift is stored once, with its owner; the other party, when it
// is a client of the open client database, holds a link. This unit reaches another client's gift
// project, keeps owners and links consistent when a gift or a client's project goes, deletes a
// client's gift project and copies the client's master data into the gift's person record.
// Problems with other clients' projects go to the host's message queue and never stop the step.
#include <optional>
#include <string>
#include <vector>

#include "MandantenSchenkung.h"
#include "SarvikMengen.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "SteuerProjektStufen.h"
#include "benvar/MessageQueue.h"
#include "dolmar/MandantLoeschen.h"
#include "mfc/Trace.h"
#include "morvane/TAppMessage.h"
#include "tolvane/SteuernStoreList.h"

namespace {
using steuerprojekt::Aufgeben;
using steuerprojekt::kSchreiben;
constexpr int kEndeDerMenge = -2005;

const char* const kNichtErreichbar =
    "Es konnten nicht alle Schenkungen bearbeitet werden, da ein anderer Benutzer einen Mandanten, der ebenfalls an einer Schenkung "
    "beteiligt ist, im Zugriff hat.";
const char* const kNichtGefunden =
    "Beim Löschen der Schenkung aus dem Mandanten wurde das SchenkungProjekt bzw. die Mandantenschenkung nicht gefunden.";

void Meldung(const std::string& text, int level = 0) {
    benvar::MessageQueue& q = benvar::GetMessageQueue();
    q.SetLevel(level);
    q << text << benvar::endl;
}

// Writes what the store list holds in one transaction; 0 or the code.
int Speichere() {
    const benvar::Status st = GetGlobalStoreList()->Store();
    return st.ok() ? 0 : (st.code ? st.code : -1);
}

PtString FinanzamtName(Finanzamt& amt) {
    PtString name1, name2;
    amt.getNamen(name1, name2);
    return name1;
}

// Stores another client's gift project, gives its write lock and reference back.
int GibFremdesProjektZurueck(StFormularDimension*& projekt, SchenkungProjekt& rec) {
    rec.StoreMap(1, 0);
    const int rc = Speichere();
    PtUnlockObject(projekt, kSchreiben);
    Aufgeben(projekt, nullptr);
    return rc;
}

// A gift's link on its way from one client's gift project to another's. Both projects are
// changed through records that live until the store has answered, so that a failed store can be
// taken back whole: the old link is deleted only with the commit and goes back to its place, the
// new one leaves again.
struct LinkUmzug {
    StFormularDimension* projekte[2] = {nullptr, nullptr};  // from, to; write-locked, referenced
    std::optional<SchenkungProjekt> von, nach;
    // The old link while its delete waits for the commit (a successful save frees it).
    PtObject* alterLink = nullptr;
    int altePosition = -1;
    StFormularDimension* neuerLink = nullptr;
};

// The records over both projects let go, then their locks and references.
void GibUmzugsProjekteZurueck(LinkUmzug& u) {
    u.von.reset();
    u.nach.reset();
    for (auto*& p : u.projekte) {
        if (!p) continue;
        PtUnlockObject(p, kSchreiben);
        Aufgeben(p, nullptr);
    }
}

// The gift's link leaves the project it comes from. 0, or the code.
int NimmLinkHeraus(LinkUmzug& u, int eigentuemer, int schenkungsNr) {
    u.von.emplace(u.projekte[0], 1);
    LinkMandSchenkCSet& links = u.von->m_objSetLinkMandSchenk;
    int rc = 0;
    for (int i = 0; rc == 0; ++i) {
        LinkMandSchenk* link = nullptr;
        const int r = links.Get(link, i);
        if (r == kMapSetEnde) break;
        if (r != 0) rc = r;
        if (!link) continue;
        if (link->Nennt(eigentuemer, schenkungsNr)) {
            u.alterLink = link->GetObject();
            u.altePosition = i;
            rc = links.Delete();
            break;
        }
        links.Unget(link);
    }
    return rc == 0 ? u.von->StoreMap(1, 0) : rc;
}

// The gift's new link in the project it goes to. 0, or the code.
int LegeLinkAn(LinkUmzug& u, int eigentuemer, int schenkungsNr) {
    u.nach.emplace(u.projekte[1], 1);
    MapBase* m = nullptr;
    u.nach->m_objSetLinkMandSchenk.CreateNewMap(m, true, false);
    auto* link = static_cast<LinkMandSchenk*>(m);
    if (!link) return -1;
    link->m_MandantenNrEigentuemer = eigentuemer;
    link->m_SchenkungsNr = schenkungsNr;
    u.neuerLink = link->GetObject();
    return u.nach->StoreMap(1, 0);
}

// Nothing of a failed move stays in memory either: what is still queued for the next save is
// the projects as they are in the file.
void NimmUmzugZurueck(LinkUmzug& u) {
    if (u.nach && u.neuerLink) {
        LinkMandSchenkCSet& links = u.nach->m_objSetLinkMandSchenk;
        for (int i = links.GetNum() - 1; i >= 0; --i) {
            LinkMandSchenk* link = nullptr;
            if (links.Get(link, i) != 0 || !link) continue;
            if (link->GetObject() == u.neuerLink) {
                links.Delete();
                break;
            }
            links.Unget(link);
        }
    }
    if (u.von && u.alterLink && u.alterLink->IsDeleted()) {
        u.alterLink->GetBase()->Undelete({u.alterLink});
        if (StSubObjectMengeEintrag* eintrag = u.von->m_objSetLinkMandSchenk.GetEintrag()) {
            eintrag->Elements().Insert(u.altePosition, u.alterLink);
            eintrag->MarkChanged();
        }
    }
    if (u.von) u.von->RefreshMap();
    if (u.nach) u.nach->RefreshMap();
}
}  // namespace

int SchenkMainApp::SearchForSchenkungen(unsigned mandantenNr, StFormularDimension*& projekt, bool anlegen) {
    projekt = nullptr;
    // Only clients of the open client database are reached (there are no user rights yet).
    Mandant* mandant = mandantenNr != 0 ? dolmar::FindMandantNachNummer(GetDatabase(), mandantenNr) : nullptr;
    SearchForSchenkungen(mandant, mandantenNr, projekt, anlegen);
    if (mandant) mandant->Release(-1, -1);
    return 0;
}

int SchenkMainApp::SearchForSchenkungen(Mandant* mandant, unsigned mandantenNr, StFormularDimension*& projekt, bool anlegen) {
    projekt = nullptr;
    if (mandant) {
        MandantVj* vj = nullptr;
        MandantenProjekt* proj = nullptr;
        GetMandantStructur(mandant, vj, proj, projekt, anlegen ? 1 : 0);
        // The current client's project is held already; the caller's unlock gives this lock back.
        // Another client's comes write-locked alone.
        if (mandant == m_pobjMandant && projekt && PtLockObject(projekt, kSchreiben) != 0) Aufgeben(projekt, nullptr);
        Aufgeben(vj, nullptr);
        Aufgeben(proj, nullptr);
    }
    if (!projekt && mandantenNr != 0) Meldung(kNichtErreichbar);
    return 0;
}

namespace {
// Gift `schenkungsNr` of the project no longer names client `mandantenNr` as donor or recipient.
void EntfernePartei(SchenkungProjekt& rec, unsigned mandantenNr, int schenkungsNr) {
    for (int i = 0;; ++i) {
        StFormularDimension* o = nullptr;
        if (sarvik::ElementObjekt(rec.m_odMandantenSchenkung, i, o) != 0) break;
        MandantenSchenkung s(o, 1);
        const bool diese = s.m_SchenkungsNr == schenkungsNr;
        if (diese) {
            if (s.m_MandantenNrSchenker == static_cast<int>(mandantenNr)) s.m_MandantenNrSchenker = 0;
            if (s.m_MandantenNrBeschenkter == static_cast<int>(mandantenNr)) s.m_MandantenNrBeschenkter = 0;
            s.StoreMap(1, 0);
        }
        o->Release(-1, -1);
        if (diese) break;
    }
}

// The project's link to gift `schenkungsNr` of owner `eigentuemer` goes; a set that cannot be
// read is said.
void EntferneLink(SchenkungProjekt& rec, unsigned eigentuemer, int schenkungsNr) {
    for (int i = 0;; ++i) {
        LinkMandSchenk* link = nullptr;
        const int rc = rec.m_objSetLinkMandSchenk.Get(link, i);
        if (rc != 0) {
            if (rc != kMapSetEnde) Meldung("Beim Löschen der Schenkung trat folgender Datenbankfehler auf: " + std::to_string(rc), 1);
            break;
        }
        if (!link) continue;
        if (link->Nennt(static_cast<int>(eigentuemer), schenkungsNr)) {
            rec.m_objSetLinkMandSchenk.Delete();
            break;
        }
        rec.m_objSetLinkMandSchenk.Unget(link);
    }
}
}  // namespace

bool SchenkMainApp::SperreUmzugsProjekte(unsigned alt, unsigned neu, StFormularDimension* (&projekte)[2], std::string& fehler) {
    const unsigned nummern[2] = {alt, neu};
    for (int i = 0; i < 2; ++i) {
        // The owner's own project holds the gift itself, no link.
        if (nummern[i] == 0 || nummern[i] == static_cast<unsigned>(m_pSchenkung->m_MandantenNrEigentuemer)) continue;
        SearchForSchenkungen(nummern[i], projekte[i]);
        if (!projekte[i]) {
            fehler = "Das Schenkungsprojekt des Mandanten " + std::to_string(nummern[i]) + " ist nicht erreichbar.";
            for (auto*& p : projekte) {
                if (p) PtUnlockObject(p, kSchreiben);
                Aufgeben(p, nullptr);
            }
            return false;
        }
    }
    return true;
}

int SchenkMainApp::VerschiebeSchenkung(unsigned alt, unsigned neu, std::string& fehler) {
    if (!m_pSchenkung) {
        fehler = "Es ist keine Schenkung geöffnet.";
        return -1;
    }
    // Both gift projects write-locked first: a project another user holds stops the move before
    // anything changed.
    LinkUmzug u;
    if (!SperreUmzugsProjekte(alt, neu, u.projekte, fehler)) return -1;
    const int eigentuemer = m_pSchenkung->m_MandantenNrEigentuemer, nr = m_pSchenkung->m_SchenkungsNr;
    int rc = u.projekte[0] ? NimmLinkHeraus(u, eigentuemer, nr) : 0;
    if (rc == 0 && u.projekte[1]) rc = LegeLinkAn(u, eigentuemer, nr);
    if (rc == 0) {
        const benvar::Status st = GetGlobalStoreList()->Store();
        if (!st.ok()) {
            rc = -1;
            fehler = st.message;
        }
    }
    if (rc != 0) NimmUmzugZurueck(u);
    GibUmzugsProjekteZurueck(u);
    if (rc != 0 && fehler.empty())
        fehler = "Die Verknüpfung der Schenkung konnte nicht geändert werden." + (Ursache(rc).empty() ? "" : " " + Ursache(rc));
    return rc == 0 ? 0 : -1;
}

void SchenkMainApp::AendereFremdesProjekt(unsigned mandant, void (*aendern)(SchenkungProjekt&, unsigned, int), unsigned nr,
                                          int schenkungsNr) {
    StFormularDimension* projekt = nullptr;
    SearchForSchenkungen(mandant, projekt);
    if (!projekt) {
        Meldung(kNichtGefunden, 1);
        return;
    }
    SchenkungProjekt rec(projekt, 1);
    aendern(rec, nr, schenkungsNr);
    if (const int rc = GibFremdesProjektZurueck(projekt, rec); rc != 0)
        Meldung("Beim Löschen der Schenkung trat folgender Datenbankfehler auf: " + std::to_string(rc), 1);
}

int SchenkMainApp::RemoveNichtOwnerFromSchenkung(unsigned eigentuemer, unsigned mandantenNr, int schenkungsNr) {
    AendereFremdesProjekt(eigentuemer, EntfernePartei, mandantenNr, schenkungsNr);
    return 0;
}

int SchenkMainApp::RemoveSchenkungFromNichtOwner(unsigned eigentuemer, unsigned anderer, int schenkungsNr) {
    AendereFremdesProjekt(anderer, EntferneLink, eigentuemer, schenkungsNr);
    return 0;
}

int SchenkMainApp::CanDeleteProjekt(Mandant* mandant) {
    OnDeleteMandantEnde();
    // Looked up only: a client without gift project has nothing here to delete, and a project made
    // to be deleted would stay behind should the deletion not be written. The host holds its lock.
    StFormularDimension* projekt = nullptr;
    if (const int rc = LiesSchenkungProjekt(mandant, projekt); rc != 0) {
        if (rc == dolmar::kNichtGefunden) return 0;
        m_StoreError = "Das Schenkungsteuer-Projekt des Mandanten kann nicht gelesen werden." +
                       (Ursache(rc).empty() ? std::string() : " " + Ursache(rc));
        return rc;
    }
    const unsigned nr = mandant ? mandant->Getm_MandantenNr() : 0;
    // What changes in each other client's project, in the order the clients are met: each is
    // reached, changed and given back once for all its gifts, and the changes of all of them
    // are written in one save, instead of three synced writes for every gift.
    struct Anderer {
        unsigned nr = 0;
        std::vector<int> ohneMandant;  // its gifts that no longer name this client
        std::vector<int> ohneLink;     // its links to this client's gifts that go
    };
    std::vector<Anderer> andere;
    auto bei = [&](int x) -> Anderer& {
        for (Anderer& a : andere)
            if (a.nr == static_cast<unsigned>(x)) return a;
        andere.push_back({static_cast<unsigned>(x), {}, {}});
        return andere.back();
    };
    int ergebnis = 0;
    {
        SchenkungProjekt rec(projekt, 1);
        // Foreign gifts no longer name the client.
        ergebnis = rec.m_objSetLinkMandSchenk.ReadEach(
            [&](LinkMandSchenk& link) { bei(link.m_MandantenNrEigentuemer).ohneMandant.push_back(link.m_SchenkungsNr); });
        // The other parties no longer link to gifts that go with this project.
        for (int i = 0;; ++i) {
            StFormularDimension* o = nullptr;
            if (sarvik::ElementObjekt(rec.m_odMandantenSchenkung, i, o) != 0) break;
            {
                MandantenSchenkung s(o, 1);
                const int anderer = s.AndererBeteiligter(static_cast<int>(nr));
                if (anderer != 0) bei(anderer).ohneLink.push_back(s.m_SchenkungsNr);
            }
            o->Release(-1, -1);
        }
    }
    for (const Anderer& a : andere) {
        StFormularDimension* p = nullptr;
        SearchForSchenkungen(a.nr, p, false);
        if (!p) {
            Meldung(kNichtGefunden, 1);
            continue;
        }
        SchenkungProjekt rec(p, 1);
        for (int g : a.ohneMandant) EntfernePartei(rec, nr, g);
        for (int g : a.ohneLink) EntferneLink(rec, nr, g);
        // Queued: written with the deletion in the host's one save.
        rec.StoreMap(1, 0);
        m_LoeschungHaelt.push_back(p);
    }
    Aufgeben(projekt, nullptr);
    return ergebnis == kEndeDerMenge ? 0 : ergebnis;
}

int SchenkMainApp::OnAppMessage(TAppMessage* message) {
    if (!message || message->m_nId != dolmar::kMsgLoeschungBeendet) return TSteuerModul<SchenkMainApp>::OnAppMessage(message);
    delete message;
    OnDeleteMandantEnde();
    return 0;
}

void SchenkMainApp::OnDeleteMandantEnde() {
    for (StFormularDimension*& p : m_LoeschungHaelt) {
        PtUnlockObject(p, kSchreiben);
        Aufgeben(p, nullptr);
    }
    m_LoeschungHaelt.clear();
}

int SchenkMainApp::DeleteGGW(SchenkungProjekt& projekt, int eigentuemer, int schenkungsNr) {
    // Exactly the values whose owner record names this gift; the owner records go with them.
    PtBase* db = GetObjectBase(projekt.GetObject());
    if (!db) return -1;
    for (int i = projekt.m_odProjektGGW.GetNum() - 1; i >= 0; --i) {
        SchenkGGW* g = nullptr;
        const int rc = projekt.m_odProjektGGW.Get(g, i);
        if (rc != 0) return rc;
        if (!g) continue;
        if (!g->GehoertZu(eigentuemer, schenkungsNr)) {
            projekt.m_odProjektGGW.Unget(g);
            continue;
        }
        PtObject* wert = nullptr;
        if (g->m_ProjektGGW != 0) {
            const benvar::Status st = db->Fetch(g->m_ProjektGGW, wert);
            if (!st.ok()) return st.code ? st.code : kMapSetLesefehler;
            if (wert) db->Delete(wert);
        }
        const int del = projekt.m_odProjektGGW.Delete();
        if (del != 0) return del;
    }
    return 0;
}

int SchenkMainApp::LoescheSchenkung(MandantenSchenkung& schenkung, bool eigene) {
    if (!m_pProjekt || !m_pobjSchenkungProjekt) return -1;
    StFormularDimension* objekt = schenkung.GetObject();
    // The current gift goes only when every document closes; otherwise nothing changes.
    if (objekt == m_pobjSchenkung) {
        if (!CloseAllDocuments()) {
            ShowError("Die Schenkung wird noch in einem geöffneten Dokument bearbeitet und wurde nicht gelöscht.", 0, 0x30);
            return -1;
        }
        DeInitMandantenSchenkung();
    }
    const int eigentuemer = schenkung.m_MandantenNrEigentuemer, nr = schenkung.m_SchenkungsNr;
    const int mandant = m_pProjekt->m_MandantenNr;
    if (!eigene) {
        // A linked gift belongs to its owner: the client gives up its link only.
        for (int i = 0;; ++i) {
            LinkMandSchenk* link = nullptr;
            if (m_pProjekt->m_objSetLinkMandSchenk.Get(link, i) != 0) break;
            if (!link) continue;
            if (link->Nennt(eigentuemer, nr)) {
                m_pProjekt->m_objSetLinkMandSchenk.Delete();
                break;
            }
            m_pProjekt->m_objSetLinkMandSchenk.Unget(link);
        }
        // The gift no longer names this client.
        if (schenkung.m_MandantenNrSchenker == mandant) schenkung.m_MandantenNrSchenker = 0;
        if (schenkung.m_MandantenNrBeschenkter == mandant) schenkung.m_MandantenNrBeschenkter = 0;
        StFormularDimension* eigner = nullptr;
        SearchForSchenkungen(static_cast<unsigned>(eigentuemer), eigner);
        if (eigner) {
            schenkung.StoreMap(0, 0);
            PtUnlockObject(eigner, kSchreiben);
            Aufgeben(eigner, nullptr);
        }
        m_pProjekt->StoreMap(1, 0);
        return Speichere();
    }
    // The client's own gift: the other party's link goes, then the gift with its fee values,
    // its alternatives and all they hold, in one transaction.
    const int anderer = schenkung.AndererBeteiligter(mandant);
    if (anderer != 0) RemoveSchenkungFromNichtOwner(static_cast<unsigned>(mandant), static_cast<unsigned>(anderer), nr);
    int rc = DeleteGGW(*m_pProjekt, eigentuemer, nr);
    if (rc != 0) return rc;
    sarvik::EntferneObjekt(m_pProjekt->m_odMandantenSchenkung, objekt->GetOid());
    m_pProjekt->StoreMap(1, 0);
    const benvar::Status del = objekt->GetBase()->Delete(objekt);
    if (!del.ok()) return del.code ? del.code : -1;
    return Speichere();
}

SchenkPerson* SchenkMainApp::PersonDesMandanten() const {
    if (!m_pSchenkung || !m_pAlternative || !m_pProjekt) return nullptr;
    if (m_pSchenkung->m_MandantenNrSchenker == m_pProjekt->m_MandantenNr) return m_pAlternative->m_pobjSchenker;
    if (m_pSchenkung->m_MandantenNrBeschenkter == m_pProjekt->m_MandantenNr) return m_pAlternative->m_pobjBeschenkter;
    return nullptr;
}

void SchenkMainApp::FuelleNeuePersonDesMandanten() {
    if (m_bNurLesen) return;
    SchenkPerson* person = PersonDesMandanten();
    if (person && person->m_PersonAuswahl == -1) CopyBasisToSchenkMandant();
}

int SchenkMainApp::CopyBasisToSchenkMandant() {
    SchenkPerson* person = PersonDesMandanten();
    if (!person) {
        ShowError("Daten wurden nicht korrekt aus den Mandantenstammdaten übernommen!", 0, 0x30);
        return 1;
    }
    // A record filled once is not overwritten.
    if (person->m_PersonAuswahl == -1) {
        person->m_PersonAuswahl = 0;
        CopyBasisToSchenkPersonenMandant(person);
        CopyBasisToSchenkFinanzamt(person);
    }
    return 0;
}

int SchenkMainApp::CopyBasisToSchenkPersonenMandant(SchenkPerson* person) {
    if (!person || !m_pobjPersonenMandant || !m_pProjekt || !m_pAlternative) return 1;
    PtString strasse, postfach, plz, ort, land, zusatz;
    if (m_pobjPersonenMandant->getAnschrift(1, strasse, postfach, plz, ort, land, zusatz) == 0) {
        person->m_Strasse = strasse;
        person->m_Postfach = postfach;
        person->m_PLZ = plz;
        person->m_Ort = ort;
    }
    Person* p = nullptr;
    if (m_pobjPersonenMandant->GetPerson(p) == 0) {
        person->m_Geburtstag = p->m_Geburtsdatum;
        person->m_Identifikationsnummer = p->m_SteuerID;
        p->Release(-1, -1);
    }
    person->StoreMap(0, 0);
    return 0;
}

int SchenkMainApp::CopyBasisToSchenkFinanzamt(SchenkPerson* person) {
    if (!m_pobjMandant || !m_pProjekt || !person) return 1;
    m_pProjekt->m_FinanzamtID = PtString();
    m_pProjekt->m_FinanzamtName = PtString();
    Finanzamt* amt = nullptr;
    PtBase* stamm = GetStammBase();
    if (stamm && GetDolmarTools()->Getm_objHauptfinanzamt(stamm, m_pobjMandant, amt) == 0 && amt) {
        m_pProjekt->m_FinanzamtID = amt->getFinanzamtsNummer();
        m_pProjekt->m_FinanzamtName = FinanzamtName(*amt);
        person->m_FinanzamtID = m_pProjekt->m_FinanzamtID;
        person->m_Finanzamt = m_pProjekt->m_FinanzamtName;
        person->m_Steuernummer = m_pobjMandant->Getm_SteuerNr();
        if (m_pAlternative) {
            m_pAlternative->m_Finanzamt = m_pProjekt->m_FinanzamtName;
            m_pAlternative->m_FinanzamtID = m_pProjekt->m_FinanzamtID;
        }
        amt->Release(-1, -1);
    }
    // A separate tax office for inheritance and gift tax takes the declaration's place.
    const PtString abw = m_pobjMandant->GetAbwErbStFinanzamtID();
    Finanzamt* abwAmt = nullptr;
    if (stamm && !abw.IsEmpty() && !(abw == "0") && GetDolmarTools()->GetFinanzamt(stamm, abw, abwAmt) == 0 && abwAmt) {
        if (m_pAlternative) {
            m_pAlternative->m_Finanzamt = FinanzamtName(*abwAmt);
            m_pAlternative->m_FinanzamtID = abw;
        }
        abwAmt->Release(-1, -1);
    }
    person->StoreMap(0, 0);
    m_pProjekt->StoreMap(0, 0);
    if (m_pAlternative) m_pAlternative->StoreMap(0, 0);
    return 0;
}

// Deletes the client's gift project: its alternatives first, then the gift project, then the
// client project when nothing else is left in it, all in one store-list transaction.
extern "C" __attribute__((visibility("default"))) int DeleteSchenk(Mandant* mandant, PtObjectSet* /*set*/) {
    if (!mandant || !mandant->GetBase()) return 0;
    PtBase* db = mandant->GetBase();
    MandantenProjektQuery query;
    query.Setm_Projekt(SchenkMainApp::kModulArt);
    MandantenProjektIndirectCSet hits;
    int rc = query.Run(mandant, hits);
    if (rc != 0 || hits.GetNum() == 0) return rc;
    MandantenProjekt* projekt = nullptr;
    if ((rc = hits.Get(projekt, 0)) != 0) return rc;
    std::vector<PtObject*> loeschen;
    bool andere = false;
    StFormularDimension* jahr0 = nullptr;
    for (int i = 0; i < projekt->GetProjektVjSet().GetNum(); ++i) {
        PtObject* o = nullptr;
        const benvar::Status st = db->Fetch(projekt->GetProjektVjSet().GetOidAt(i), o);
        if (!st.ok()) {
            projekt->Release(-1, -1);
            return st.code ? st.code : kMapSetLesefehler;
        }
        StFormularDimension* dim = AsDimension(o);
        if (!dim) {
            andere = true;
            continue;
        }
        SchenkungProjekt probe(dim, 1);
        if (!jahr0 && (probe.m_Vj == "0" || probe.m_Vj.IsEmpty()))
            jahr0 = dim;
        else
            andere = true;
    }
    if (jahr0) {
        // Every gift's alternatives before the project year that owns them (its delete takes
        // what it owns); all deletes wait for the one commit.
        SchenkungProjekt rec(jahr0, 1);
        for (int i = 0;; ++i) {
            StFormularDimension* g = nullptr;
            if (sarvik::ElementObjekt(rec.m_odMandantenSchenkung, i, g) != 0) break;
            MandantenSchenkung s(g, 1);
            for (int k = 0;; ++k) {
                StFormularDimension* a = nullptr;
                if (sarvik::ElementObjekt(s.m_objSetAlternativen, k, a) != 0) break;
                loeschen.push_back(a);
                a->Release(-1, -1);
            }
            g->Release(-1, -1);
        }
        loeschen.push_back(jahr0);
        projekt->GetProjektVjSet().RemoveOid(jahr0->GetOid());
        projekt->MarkDirty();
    }
    if (!andere) {
        mandant->GetProjektSet().RemoveOid(projekt->GetOid());
        mandant->MarkDirty();
        loeschen.push_back(projekt);
    }
    std::vector<PtObject*> geloescht;
    benvar::Status st;
    for (PtObject* o : loeschen) {
        std::vector<PtObject*> teil;
        st = db->ReadOwned(o, &teil);
        if (st.ok()) st = db->Delete(o);
        if (!st.ok()) break;
        geloescht.insert(geloescht.end(), teil.begin(), teil.end());
        geloescht.push_back(o);
    }
    if (st.ok()) {
        std::vector<PtObject*> schreiben{mandant};
        if (andere) schreiben.push_back(projekt);
        st = db->Commit(schreiben);
    }
    SteuTrace(std::string("pMProj->Delete ") + std::to_string(st.code));
    if (!st.ok()) {
        // All or nothing: the deletes are taken back and the lists are as they were.
        db->Undelete(geloescht);
        if (jahr0) projekt->GetProjektVjSet().Append(jahr0);
        if (!andere) mandant->GetProjektSet().Append(projekt);
        Meldung("Das Schenkungsprojekt des Mandanten konnte nicht gelöscht werden; es wurde nichts geändert.\n" + st.message, 1);
    }
    projekt->Release(-1, -1);
    return st.ok() ? 0 : (st.code ? st.code : -1);
}
