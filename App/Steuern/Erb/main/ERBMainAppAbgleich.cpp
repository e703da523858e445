// The module object's side of the master-data exchange: it hands what it holds to the exchange
// functions, collects the other modules' change messages and answers the host's store calls.
#include "ERBMainApp.h"
#include "ERBMainAppStammdaten.h"
#include "kavrel/CTMsgContextDataExchange.h"

namespace {
// The store and exchange functions below pass this alternative name to GetMandantStructur before
// they copy. That parameter is a non-const PtString&, so each of them makes its own local string
// from it.
const char* const kAbgleichStandard = "Standard";
}

// Built anew for each call, so the exchange functions get the pointers the module object holds at
// that moment. They are passed on unchecked and can be null, as m_pAlternative is after
// construction.
static ERBStammdatenKontext Kontext(ERBMainApp& app) {
    ERBStammdatenKontext k;
    k.m_pMandant = app.GetMandant();
    k.m_pPersonenMandant = app.GetPersonenMandant();
    k.m_pProjektVj = app.GetMandantenProjektVj();
    k.m_pAlternative = app.m_pAlternative;
    k.m_pStammBase = app.GetStammBase();
    // The lambda refers to the module object itself, so a context must not outlive it; here it
    // lives only for the one call.
    k.m_AppendObjectList = [&app](PtObject* o) { app.AppendObjectList(o); };
    return k;
}

int ERBMainApp::CopyBasisToERBMandant() {
    if (!m_pobjMandant) {
        AfxMessageBox("Daten wurden nicht korrekt aus den Mandantenstammdaten übernommen!", 48);
        return 1;
    }
    // Neither result is evaluated: the 0 below says that a client was there, not that both copies
    // succeeded. A read error has been shown to the user by then.
    CopyBasisToERBPersonenMandant();
    CopyBasisToERBFinanzamt();
    return 0;
}

int ERBMainApp::DoXelorUebernahme() { return CopyBasisToERBMandant(); }

// A person that could not be read stopped the exchange with nothing changed: the user is told,
// for what was not taken over is not simply absent.
static void MeldeLesefehler(const benvar::Status& fehler) {
    std::string text = "Die Personendaten des Mandanten konnten nicht gelesen werden; es wurden keine Daten abgeglichen.";
    if (!fehler.message.empty()) text += "\n" + fehler.message;
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

int ERBMainApp::CopyBasisToERBPersonenMandant() {
    if (m_bNurLesen) return 0;
    benvar::Status fehler;
    const int rc = ErbStammdaten::CopyBasisToERBPersonenMandant(Kontext(*this), &fehler);
    if (rc == ErbStammdaten::kLesefehler) MeldeLesefehler(fehler);
    return rc;
}

int ERBMainApp::CopyBasisToERBFinanzamt() {
    if (m_bNurLesen) return 1;
    return ErbStammdaten::CopyBasisToERBFinanzamt(Kontext(*this));
}

int ERBMainApp::CopyERBToBasisPersonenMandant() {
    benvar::Status fehler;
    const int rc = ErbStammdaten::CopyERBToBasisPersonenMandant(Kontext(*this), &fehler);
    if (rc == ErbStammdaten::kLesefehler) {
        MeldeLesefehler(fehler);
        // Read by NachSpeichern, which would otherwise clear the change mark although the client's
        // person never received the data.
        m_bPersonNichtAbgeglichen = 1;
    }
    return rc;
}

int ERBMainApp::CopyERBToBasisFinanzamt() { return ErbStammdaten::CopyERBToBasisFinanzamt(Kontext(*this)); }

int ERBMainApp::GetFamStand(ERBStErklAlternative* alternative, PtString& text, PtDate& date) {
    return ErbStammdaten::GetFamStand(alternative, text, date);
}

void ERBMainApp::GetEhegatte(stPerson& person) {
    ErbStammdaten::GetEhegatte(m_pobjMandant, person.m_Name, person.m_Anschrift, person.m_Datum);
}

bool ERBMainApp::PersonVerknuepft() const { return m_pobjMandantenProjektVj && m_pobjMandantenProjektVj->Getm_bStammdatenabgleich() != 0; }

int ERBMainApp::BasisToProjekt(Mandant* mandant, CTMsgContextDataExchange* exchange) {
    if (!exchange || !GetBasisdatenKopplung()) return 0;
    PtString name(kAbgleichStandard);
    if (exchange->m_bPersonGeaendert) {
        GetMandantStructur(mandant, kModulArt, kJahr, name);
        // Asked only after GetMandantStructur, so the link flag is that of the project year this
        // call leaves behind. CopyBasisToERBMandant brings the tax office along with the person;
        // with both flags set, the office is copied again below.
        if (PersonVerknuepft()) CopyBasisToERBMandant();
    }
    if (exchange->m_bFinanzamtGeaendert) {
        GetMandantStructur(mandant, kModulArt, kJahr, name);
        CopyBasisToERBFinanzamt();
    }
    // Comes after the copies, so documents that reload on this event find the data already taken
    // over.
    NotifyAllDocuments(CTMsgContextDataExchange::kDocEvent, exchange);
    return 0;
}

int ERBMainApp::ProjektToBasis(Mandant* mandant, CTMsgContextDataExchange* exchange) {
    if (exchange) {
        // BuildComplement changes the object it is called on, while the tests further down need
        // the flags as they came in; hence the copy. The documents are told even without a project
        // year or coupling, because those checks follow later.
        CTMsgContextDataExchange complement = *exchange;
        complement.m_nContext = 1;
        complement.BuildComplement();
        NotifyAllDocuments(CTMsgContextDataExchange::kDocEvent, &complement);
    }
    if (!m_pobjMandantenProjektVj || !GetBasisdatenKopplung() || !exchange) return 0;
    PtString name(kAbgleichStandard);
    // The deceased's details reach the client's person only where the declaration is linked to
    // the client's master data: the client is usually an heir.
    if (m_bMandantGeaendert && !exchange->m_bPersonGeaendert && PersonVerknuepft()) {
        int id = kMsgPersonGeaendert;
        SendNewAppMessage(id);
        GetMandantStructur(mandant, kModulArt, kJahr, name);
        CopyERBToBasisPersonenMandant();
    }
    // Unlike the person, the tax office goes out without asking PersonVerknuepft.
    if (m_bFinanzamtGeaendert && !exchange->m_bFinanzamtGeaendert) {
        int id = kMsgFinanzamtGeaendert;
        SendNewAppMessage(id);
        GetMandantStructur(mandant, kModulArt, kJahr, name);
        CopyERBToBasisFinanzamt();
    }
    return 0;
}

int ERBMainApp::PrepareForStore(Mandant* mandant) {
    CResourceScope resources(GetModulInstance());
    // The result is 0 in every case, so a failed exchange does not show in it.
    if (m_bInitialisiert && !m_bNurLesen) {
        CTMsgContextDataExchange exchange(1);
        FillCTMsgContextDataExchange(exchange);
        ProjektToBasis(mandant, &exchange);
    }
    return 0;
}

// The opposite direction to PrepareForStore: reported changes are collected afresh and brought
// into the declaration. With the coupling off, nothing is copied and no document is told.
void ERBMainApp::VorSpeichern(Mandant* mandant) {
    CTMsgContextDataExchange exchange(0);
    FillCTMsgContextDataExchange(exchange);
    if (GetBasisdatenKopplung()) {
        PtString name(kAbgleichStandard);
        if (exchange.m_bPersonGeaendert) {
            GetMandantStructur(mandant, kModulArt, kJahr, name);
            if (PersonVerknuepft()) CopyBasisToERBMandant();
        }
        if (exchange.m_bFinanzamtGeaendert) {
            GetMandantStructur(mandant, kModulArt, kJahr, name);
            CopyBasisToERBFinanzamt();
        }
        NotifyAllDocuments(CTMsgContextDataExchange::kDocEvent, &exchange);
    }
}

// A failed store leaves the changes marked for the next one.
void ERBMainApp::NachSpeichern() {
    // After an unreadable person m_bPersonNichtAbgeglichen is 1, so m_bMandantGeaendert stays 1
    // and the next store tries again. If that one succeeds, the value is 0 and the mark goes. The
    // order matters: resetting the second flag first would lose the retry.
    m_bMandantGeaendert = m_bPersonNichtAbgeglichen;
    m_bPersonNichtAbgeglichen = 0;
    m_bFinanzamtGeaendert = 0;
}

// The parameter is a non-const reference although it is only read, which is why callers put the
// message constant into a local variable first. The client sent is the module's own m_pobjMandant,
// not the one a caller was given.
int ERBMainApp::SendNewAppMessage(int& context) {
    auto* message = new TAppMessage;
    message->m_nSenderModulArt = kModulArt;
    message->m_nSenderModulNr = 0;
    message->m_nId = context;
    message->m_pMandant = m_pobjMandant;
    return TModulDll::SendAppMessage(message);
}
