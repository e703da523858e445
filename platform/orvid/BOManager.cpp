// The current client and its tax identification numbers, read from the client database.
#include "orvid/BOManager.h"

#include "dolmar/Dolmar.h"

namespace {
// Keeps one database pointer and client number for the whole process and reads the client anew
// into a TMandant value on each request. SetCurrentMandant has to come first, as both lookups fail
// without a database. GetCurrentMandant passes the stored number to FindeMandant, which fetches
// the object, has Lies copy its fields and then releases it.
struct Aktuell {
    PtBase* db = nullptr;
    unsigned int nr = 0;
};
Aktuell& Current() {
    static Aktuell a;
    return a;
}
benvar::Status Fehler(const std::string& text) { return benvar::Status::Error(-1, text); }
}  // namespace

benvar::Status TMandant::Lies(Mandant* mandant, TMandant& out) {
    out = TMandant();
    if (!mandant) return Fehler("Der Mandant ist nicht vorhanden.");
    out.m_nNr = mandant->Getm_MandantenNr();
    out.m_Name = mandant->Getm_Name().Str();
    out.m_nArt = mandant->Getm_nArt();
    PersonenMandant* rolle = nullptr;
    if (mandant->GetPersonenMandant(rolle) != 0 || !rolle) return benvar::Status();  // a company: no person
    Person* person = nullptr;
    if (rolle->GetPerson(person) == 0 && person) {
        out.m_SteuerID = person->m_SteuerID.Str();
        // The number is already copied as a string, so nothing in `out` depends on this hold.
        person->Release(-1, -1);
    }
    Rolle* ehegatte = nullptr;
    if (rolle->GetEhepartner(ehegatte) == 0 && ehegatte) {
        out.m_bEhegatte = true;
        Person* p = nullptr;
        if (ehegatte->GetPerson(p) == 0 && p) {
            out.m_EhegatteSteuerID = p->m_SteuerID.Str();
            p->Release(-1, -1);
        }
        ehegatte->Release(-1, -1);
    }
    rolle->Release(-1, -1);
    return benvar::Status();
}

void BOManager::SetCurrentMandant(PtBase* db, unsigned int mandantenNr) {
    Current().db = db;
    // Without a database the number is dropped too: (nullptr, 7) stores 0.
    Current().nr = db ? mandantenNr : 0;
}

benvar::Status BOManager::GetCurrentMandant(TMandant& out) {
    bool gefunden = false;
    if (!Current().db) return Fehler("Es ist kein Mandant gewählt.");
    benvar::Status s = FindeMandant(Current().nr, out, gefunden);
    // FindeMandant reports an absent client as Ok with `gefunden` false; for the chosen client
    // that becomes an error.
    if (s.ok() && !gefunden) return Fehler("Der gewählte Mandant ist nicht mehr vorhanden.");
    return s;
}

benvar::Status BOManager::FindeMandant(unsigned int mandantenNr, TMandant& out, bool& gefunden) {
    gefunden = false;
    // Reset before any check, so a failed lookup leaves no earlier client's data.
    out = TMandant();
    if (!Current().db) return Fehler("Es ist keine Mandantendatenbank geöffnet.");
    Mandant* m = nullptr;
    benvar::Status s = dolmar::FindMandant(Current().db, mandantenNr, m);
    if (!s.ok()) return s;
    if (!m) return benvar::Status();
    s = TMandant::Lies(m, out);
    m->Release(-1, -1);
    gefunden = s.ok();
    return s;
}
