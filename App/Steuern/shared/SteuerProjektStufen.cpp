// The levels both tax modules find or create alike, and their locks.
#include "SteuerProjektStufen.h"

#include "exwel/Settings.h"
#include "mfc/Afx.h"
#include "mfc/Trace.h"
#include "odb/OdbStorage.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace steuerprojekt {

const PtLockSpec kLesen(kPtLockRead, 0);
const PtLockSpec kSchreiben(kPtLockWrite, 0);

int IsLockError(int code) { return ::IsLockError(code); }

void SetzeMandant(TModulDll&, Mandant*& current, unsigned& nummer, PersonenMandant*& person, Mandant* mandant) {
    if (mandant != current) {
        Aufgeben(current, nullptr);
        current = mandant;
        if (mandant) mandant->AddRef();
    }
    nummer = current ? current->Getm_MandantenNr() : 0;
    if (!current) return;
    Aufgeben(person, nullptr);
    PersonenMandant* p = nullptr;
    if (current->GetPersonenMandant(p) == 0) person = p;
}

int InitMandVj(TModulDll& app, Mandant* mandant, MandantVj*& held, int year, int create) {
    MandantVj* vj = nullptr;
    const int rc = dolmar::FindOrCreateMandantVj(mandant, year, create, vj);
    if (rc == dolmar::kNichtGefunden) return 0;
    if (rc != 0) {
        if (IsLockError(rc)) app.ShowError(kMeldungVjGesperrt, rc, 48);
        return rc;
    }
    Aufgeben(held, &kLesen);
    held = vj;
    return 0;
}

int InitMandProj(TModulDll& app, Mandant* mandant, MandantenProjekt*& held, int kind, int create) {
    MandantenProjekt* projekt = nullptr;
    const int rc = dolmar::FindOrCreateProjekt(mandant, kind, create, projekt);
    if (rc == dolmar::kNichtGefunden) return 0;
    if (rc != 0) {
        if (IsLockError(rc)) app.ShowError(kMeldungVjGesperrt, rc, 48);
        return rc;
    }
    Aufgeben(held, &kLesen);
    held = projekt;
    return 0;
}

void GibStufenZurueck(Mandant*& mandant, MandantVj*& vj, StProjektVj*& steuerung, MandantenProjekt*& projekt, PersonenMandant*& person,
                      unsigned& nummer) {
    if (mandant) PtUnlockObject(mandant, kLesen);
    if (vj) PtUnlockObject(vj, kLesen);
    if (steuerung) PtUnlockObject(steuerung, kLesen);
    if (projekt) PtUnlockObject(projekt, kLesen);
    Aufgeben(mandant, nullptr);
    Aufgeben(vj, nullptr);
    Aufgeben(steuerung, nullptr);
    Aufgeben(projekt, nullptr);
    Aufgeben(person, nullptr);
    nummer = 0;
}

int CheckKanzlei() {
    // The office data (name and address of the tax adviser's office) are printed on every form;
    // without them the forms cannot be printed complete. They live in the program's settings.
    if (exwel::Settings("varnel").GetString("Kanzlei", "Name").empty()) {
        SteuTrace("Kanzleiangaben fehlen (app.ini, Abschnitt Kanzlei).");
        return 1;
    }
    return 0;
}

bool SpeichereVorBefehl(TModulDll& app, bool withDocuments, const std::string& was, bool schreibt) {
    const bool offen = GetGlobalStoreList()->GetCount() > 0 || app.GetObjectListCount() > 0;
    if (app.IsProjektReadOnly() && !offen) return true;
    if (app.DoProjektSpeichern(withDocuments) != 0) {
        AfxMessageBox(was + " wurde nicht gestartet: das Projekt konnte nicht gespeichert werden.\n" + app.GetStoreErrorText() +
                          "\n\nDie Änderungen bleiben erhalten; bitte speichern Sie später noch einmal.",
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    // The command's own write comes at its end: whether the file takes it is asked before anything
    // is computed. The file's write lock is taken as a save takes it (waiting as long for another
    // process) and given back at once; nothing is written.
    PtBase* db = app.GetDatabase();
    OdbStorage* storage = db ? db->GetStorage() : nullptr;
    if (!schreibt || app.IsProjektReadOnly() || !storage || db->IsReadOnly()) return true;
    OdbTransaction probe(*storage);
    if (const benvar::Status st = probe.Begin(); !st.ok()) {
        AfxMessageBox(was + " wurde nicht gestartet: das Projekt konnte nicht gespeichert werden.\n" + st.message, MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

}  // namespace steuerprojekt
