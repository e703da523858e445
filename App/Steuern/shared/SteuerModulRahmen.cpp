// The module frame both tax modules build on: what a module object does alike in either module
// (tool bars, project steps, tree entries, the master-data messages, the dialogs it sets up).
#include "SteuerModulRahmen.h"

#include <initializer_list>
#include <utility>

#include "FinanzamtAuswahl.h"
#include "KanzleiDialog.h"
#include "SteuerProjektStufen.h"
#include "dolmar/Dolmar.h"
#include "kavrel/CTDocument.h"
#include "kavrel/CTMsgContextDataExchange.h"
#include "mfc/UiService.h"
#include "morvane/CStTreeEntry.h"
#include "morvane/TAppMessage.h"
#include "morvane/TToolBase.h"
#include "odb/OdbStorage.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {
// The tool bars every module loads with its project (and unloads with it).
const char* const kToolbarFormulare = "Formulare";
const char* const kToolbarTextverarbeitung = "Textverarbeitung";
const char* const kToolbarFeldnavigation = "Feldnavigation";
const char* const kToolbarSeiten = "Seiten";
const char* const kToolbarCombo = "Auswahl";
const char* const kToolbarAlternativen = "Alternativen";

bool IstAbgleichNachricht(const TAppMessage* m) {
    return m && (m->m_nId == SteuerModulRahmen::kMsgPersonGeaendert || m->m_nId == SteuerModulRahmen::kMsgFinanzamtGeaendert);
}
}  // namespace

SteuerModulRahmen::SteuerModulRahmen(const SteuerModulAngaben& angaben, PtBase* database)
    : ERBSNKApp(angaben.m_nModulArt, 0, database), m_Angaben(angaben) {
    SetzeSteuerFinanzamtFenster();
}

SteuerModulRahmen::~SteuerModulRahmen() {
    GibSteuerFinanzamtFensterFrei();
    m_hMenu = nullptr;
    FreeTreeEntries();
    // Without an application object nobody took the template over.
    if (!AfxGetApp()) delete m_pCalcTemplate;
    m_pCalcTemplate = nullptr;
}

void SteuerModulRahmen::LegeBerechnungsvorlageAn() {
    m_pCalcTemplate =
        new CTSteuMultiDocTemplate(4, 77, m_Angaben.m_BerechnungDokument, m_Angaben.m_BerechnungRahmen, m_Angaben.m_BerechnungAnsicht);
    CString text;
    {
        CResourceScope resources(GetModulInstance());
        text.LoadString(4);
    }
    m_pCalcTemplate->m_String = text;
    if (CWinApp* app = AfxGetApp()) app->AddDocTemplate(m_pCalcTemplate);
}

int SteuerModulRahmen::UngetExchangeHdl(TExchangeHandler*& handler) {
    delete handler;
    handler = nullptr;
    return 0;
}

int SteuerModulRahmen::DestroyTemp() {
    m_hMenu = nullptr;
    return 0;
}

int SteuerModulRahmen::GetProperty(TModulProperty& property) {
    for (size_t i = 0; i < m_Angaben.m_Eigenschaften.size(); ++i) property.m_wFlags[i] = m_Angaben.m_Eigenschaften[i];
    property.m_Container.clear();
    property.m_DisplayName = PtString((std::string(m_Angaben.m_Name) + " ").c_str());
    property.m_ShortName = m_Angaben.m_Name;
    property.m_nModulArt = m_Angaben.m_nModulArt;
    property.m_wReserve = 0;
    return 0;
}

HINSTANCE SteuerModulRahmen::GetModulInstance() { return m_Angaben.m_Task ? m_Angaben.m_Task().m_hInstance : nullptr; }

HINSTANCE SteuerModulRahmen::SetToLocalResource() {
    HINSTANCE previous = AfxGetResourceHandle();
    if (previous != GetModulInstance()) AfxSetResourceHandle(GetModulInstance());
    return previous;
}

int SteuerModulRahmen::PreChangeMandant(Mandant*, int& initialised) {
    initialised = m_bInitialisiert;
    return 0;
}

int SteuerModulRahmen::ChangeMandant(Mandant*) {
    DeInitProjekt();
    m_bInitialisiert = 0;
    return 0;
}

bool SteuerModulRahmen::IstProjektFrei() {
    PtObject* gehalten = FremdGehaltenesProjekt();
    if (!gehalten || !GetDatabase() || GetDatabase()->IsReadOnly()) return false;
    // A change waiting now was made while the project was only read: saved after a takeover, it
    // would write over what the other user saved. The project stays as it is.
    if (GetGlobalStoreList()->GetCount() > 0 || GetObjectListCount() > 0) return false;
    if (PtLockObject(gehalten, steuerprojekt::kSchreiben) != 0) return false;
    PtUnlockObject(gehalten, steuerprojekt::kSchreiben);
    return true;
}

int SteuerModulRahmen::UebernimmProjekt(Mandant* mandant) {
    if (!m_bInitialisiert || !mandant || mandant != GetMandant() || !FremdGehaltenesProjekt()) return 1;
    if (!IstProjektFrei()) return kNichtFrei;
    // Set up anew: the lock it takes reads the records the other user saved.
    const int rc = OeffneErneut(mandant);
    if (IsProjektReadOnly()) return rc != 0 ? rc : kNichtFrei;
    return rc;
}

int SteuerModulRahmen::OnAppMessage(TAppMessage* message) {
    if (!message) return 0;
    if (IstAbgleichNachricht(message)) {
        InsertMessage(message);
        return 0;
    }
    if (message->m_nId == m_Angaben.m_nAnfrage) return BeantworteAnfrage(message);
    return TModulDll::OnAppMessage(message);
}

int SteuerModulRahmen::FillCTMsgContextDataExchange(CTMsgContextDataExchange& exchange) {
    for (TAppMessage* m : GetMessages()) {
        if (!m || m->m_nSenderModulArt == m_Angaben.m_nModulArt) continue;
        if (m->m_nId == kMsgPersonGeaendert) exchange.m_bPersonGeaendert = true;
        if (m->m_nId == kMsgFinanzamtGeaendert) exchange.m_bFinanzamtGeaendert = true;
    }
    return 0;
}

int SteuerModulRahmen::RemoveModDatExMessage() {
    auto& messages = GetMessages();
    for (auto it = messages.begin(); it != messages.end();) {
        if (IstAbgleichNachricht(*it)) {
            // The queue owns what it holds.
            delete *it;
            it = messages.erase(it);
        } else {
            ++it;
        }
    }
    return 0;
}

int SteuerModulRahmen::OnDeleteMandant(PtObjectSet*, Mandant* mandant) {
    if (const int rc = CanDeleteProjekt(mandant); rc != 0) return rc;
    if (!mandant || !mandant->GetBase()) return 0;
    MandantenProjektQuery query;
    query.Setm_Projekt(m_Angaben.m_nModulArt);
    MandantenProjektIndirectCSet hits;
    // Projects that cannot be read are not "none": nothing is deleted, and the caller hears why.
    if (const int rc = query.Run(mandant, hits); rc != 0) {
        m_StoreError = "Die Projekte des Mandanten können nicht gelesen werden.";
        return rc;
    }
    std::vector<MandantenProjekt*> projekte;
    for (int i = 0; i < hits.GetNum(); ++i) {
        MandantenProjekt* projekt = nullptr;
        if (const int rc = hits.Get(projekt, i); rc != 0) {
            for (MandantenProjekt* p : projekte) p->Release(-1, -1);
            m_StoreError = "Ein Projekt des Mandanten kann nicht gelesen werden.";
            return rc;
        }
        projekte.push_back(projekt);
    }
    for (MandantenProjekt* projekt : projekte) {
        if (projekt == m_pobjMandantenProjekt) DeInitProjekt();
        const PtOid oid = projekt->GetOid();
        projekt->Release(-1, -1);
        if (const benvar::Status st = mandant->GetBase()->Delete(projekt); !st.ok()) {
            m_StoreError = st.message;
            return st.code ? st.code : -1;
        }
        mandant->GetProjektSet().RemoveOid(oid);
    }
    // Only marked, nothing written: the host writes the deletion of everything in one save (or
    // takes it back), so that a deletion cut short leaves nothing half done.
    mandant->MarkDirty();
    return 0;
}

int SteuerModulRahmen::PrepareForStore(Mandant*) {
    CResourceScope resources(GetModulInstance());
    return 0;
}

int SteuerModulRahmen::StoreMandant(Mandant* mandant) {
    CResourceScope resources(GetModulInstance());
    VorSpeichern(mandant);
    const int rc = DoProjektSpeichern(true);
    RemoveModDatExMessage();
    if (rc != 0) return rc;  // the changes stay marked for the next save
    NachSpeichern();
    return 0;
}

namespace {
int ProjektNochDa(PtBase* db, std::initializer_list<PtObject*> objekte, std::string& fehler) {
    // Another workstation may have deleted the client or the project since it was opened: what
    // would be written then belongs to no client. Nothing is written, and what is typed stays in
    // the open windows.
    OdbStorage* storage = db ? db->GetStorage() : nullptr;
    if (!storage) return 0;
    bool mandant = true;  // the client comes first
    for (PtObject* o : objekte) {
        const bool istMandant = std::exchange(mandant, false);
        // A record that a lock's reading found deleted is no longer "written": it is gone, not new.
        if (!o || (!o->IsWritten() && !o->IsDeleted())) continue;
        bool found = false;
        if (!o->IsDeleted()) {
            uint16_t cls = 0;
            std::string data;
            if (const benvar::Status st = storage->ReadObject(o->GetOid(), cls, data, found); !st.ok()) {
                fehler = st.message;
                return st.code ? st.code : -1;
            }
        }
        if (found) continue;
        fehler = std::string(istMandant ? "Der Mandant" : "Das Projekt") +
                 " wurde an einem anderen Arbeitsplatz gelöscht; es wird nichts gespeichert.\n"
                 "Die Eingaben bleiben in den geöffneten Fenstern, bis das Programm beendet wird.";
        return dolmar::kNichtGefunden;
    }
    return 0;
}
}  // namespace

int SteuerModulRahmen::DoProjektSpeichern(bool withDocuments) {
    if (GetDatabase() && GetDatabase()->IsReadOnly()) {
        // This user may not write the file: the changes stay for as long as the program runs.
        if (GetGlobalStoreList()->GetCount() == 0 && GetObjectListCount() == 0) return 0;  // nothing to write
        m_StoreError = GetDatabase()->GetReadOnlyReason().message;
        return kOdbReadOnly;
    }
    if (!IsProjektReadOnly())
        if (const int rc = ProjektNochDa(GetDatabase(), {m_pobjMandant, m_pobjMandantenProjekt}, m_StoreError); rc != 0) return rc;
    if (const int rc = SpeichernVerweigert(); rc != 0) return rc;
    return TModulDll::DoProjektSpeichern(withDocuments);
}

bool SteuerModulRahmen::SpeichereVorBefehl(bool withDocuments, const std::string& was, bool schreibt) {
    // A project only read has nothing of its own to write: what is stored is what it shows.
    const bool offen = GetGlobalStoreList()->GetCount() > 0 || GetObjectListCount() > 0;
    if (IsProjektReadOnly() && !offen) return true;
    if (DoProjektSpeichern(withDocuments) != 0) {
        AfxMessageBox(was + " wurde nicht gestartet: das Projekt konnte nicht gespeichert werden.\n" + GetStoreErrorText() +
                          "\n\nDie Änderungen bleiben erhalten; bitte speichern Sie später noch einmal.",
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    // The command's own write comes at its end: whether the file takes it is asked before anything
    // is computed. The file's write lock is taken as a save takes it (waiting as long for another
    // process) and given back at once; nothing is written.
    PtBase* db = GetDatabase();
    OdbStorage* storage = db ? db->GetStorage() : nullptr;
    if (!schreibt || IsProjektReadOnly() || !storage || db->IsReadOnly()) return true;
    OdbTransaction probe(*storage);
    if (const benvar::Status st = probe.Begin(); !st.ok()) {
        AfxMessageBox(was + " wurde nicht gestartet: das Projekt konnte nicht gespeichert werden.\n" + st.message, MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

int SteuerModulRahmen::IsLockError(int code) { return steuerprojekt::IsLockError(code); }

// The levels come from the client database's one find-or-create; none found without create is
// no error here. A level found again replaces the one held before.
int SteuerModulRahmen::InitMandVj(int year, int create) {
    return steuerprojekt::InitMandVj(*this, m_pobjMandant, m_pobjMandantVj, year, create);
}

int SteuerModulRahmen::InitMandProj(int kind, int create) {
    return steuerprojekt::InitMandProj(*this, m_pobjMandant, m_pobjMandantenProjekt, kind, create);
}

int SteuerModulRahmen::NichtVerfuegbar(const TBefehlsAufruf&) {
    AfxMessageBox(kNochNichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
    return kBefehlNichtVerfuegbar;
}

// Started, not available yet (the host said so with the one message), or failed.
int SteuerModulRahmen::HostErgebnis(int rc) {
    if (rc == 0) return kBefehlAusgefuehrt;
    return rc == kBefehlNichtVerfuegbar ? kBefehlNichtVerfuegbar : kBefehlFehlgeschlagen;
}

int SteuerModulRahmen::BefehlAuftrag(const TBefehlsAufruf& aufruf) { return HostErgebnis(StarteGlobalJobMenu(aufruf.m_nId, 0)); }

int SteuerModulRahmen::BefehlFormulardruck(const TBefehlsAufruf& aufruf) {
    if (!SpeichereVorBefehl(true, "Der Formulardruck")) return kBefehlFehlgeschlagen;
    return BefehlAuftrag(aufruf);
}

int SteuerModulRahmen::BefehlBerechnungAusgeben(const TBefehlsAufruf& aufruf) {
    if (!SpeichereVorBefehl(true, "Die Berechnung")) return kBefehlFehlgeschlagen;
    return BefehlAuftrag(aufruf);
}

int SteuerModulRahmen::BefehlListenansicht(const TBefehlsAufruf&) {
    return HostErgebnis(GetHost() ? GetHost()->StartLMView(GetDatabase()) : 1);
}

namespace {
int ZeigeKanzleiangaben(SteuerModulRahmen& app, int modus) {
    CTKanzleiDialog dlg(modus, app.GetActiveWindow());
    const bool geaendert = dlg.DoModal() == IDOK;
    // The open forms' stamp shows the office data just entered at once.
    if (Mandant* m = app.GetMandant(); geaendert && m)
        for (CDocument* d : app.GetDocuments())
            if (auto* doc = dynamic_cast<CNDocument*>(d))
                for (CNFormView* v : doc->GetViews())
                    if (auto* f = dynamic_cast<CTSteuerFormView*>(v)) f->ZeigeKanzleistempel(app.GetModulArt(), m->Getm_MandantenNr());
    return kBefehlAusgefuehrt;
}
}  // namespace

int SteuerModulRahmen::BefehlKanzleiMandant(const TBefehlsAufruf&) {
    BereiteDialogeVor();
    const int rc = ZeigeKanzleiangaben(*this, 1);
    MeldeKanzleiangaben();
    return rc;
}

int SteuerModulRahmen::BefehlKanzleiProjekt(const TBefehlsAufruf&) {
    BereiteDialogeVor();
    const int rc = ZeigeKanzleiangaben(*this, 0);
    MeldeKanzleiangaben();
    return rc;
}

int SteuerModulRahmen::BefehlDokumenteSchliessen(const TBefehlsAufruf&) {
    CloseAllDocuments();
    return kBefehlAusgefuehrt;
}

CStTreeEntry* SteuerModulRahmen::SetzeBaum(const std::vector<std::pair<int, const char*>>& zeilen) {
    // The host reads the array until the next call; the previous one is freed here.
    FreeTreeEntries();
    m_pTreeEntries = new CStTreeEntry[zeilen.size() + 1];
    for (size_t i = 0; i < zeilen.size(); ++i) m_pTreeEntries[i].SetEntry(zeilen[i].first, zeilen[i].second, 0);
    CStTreeEntry leer;
    m_pTreeEntries[zeilen.size()].SetEntry(leer.GetEntryId(), leer.GetEntryText(), leer.GetEntryParam());
    return m_pTreeEntries;
}

void SteuerModulRahmen::FreeTreeEntries() {
    delete[] m_pTreeEntries;
    m_pTreeEntries = nullptr;
}

void SteuerModulRahmen::LadeMenueUndLeisten(CNMDIFrameWnd* frame, const std::vector<unsigned>& formulare, unsigned alternativen) {
    SetModulResourcen(0, 0);
    ClearResourcen();
    LoadSteuerMenu(GetModulInstance(), frame, kMenueErfassung);
    LoadSteuerToolbar(frame, kToolbarFormulare, 100, formulare);
    // Each bar after the previous one; the buttons of word processor and field navigation belong
    // to the forms, which are not built yet.
    LoadSteuerToolbar(frame, kToolbarTextverarbeitung, 255, {});
    LadeEigeneLeisten(frame);
    LoadSteuerToolbar(frame, kToolbarFeldnavigation, 0, {});
    LoadSteuerToolbar(frame, kToolbarAlternativen, 0, {alternativen});
    LoadSteuerAccelTable(kMenueErfassung);
}

void SteuerModulRahmen::EntladeLeisten() {
    for (const char* bar :
         {kToolbarFeldnavigation, kToolbarTextverarbeitung, kToolbarSeiten, kToolbarCombo, kToolbarAlternativen, kToolbarFormulare})
        UnLoadSteuerToolbar(bar);
}
