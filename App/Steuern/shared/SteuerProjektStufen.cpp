// The levels both tax modules find or create alike, and their locks.
#include "SteuerProjektStufen.h"

#include "exwel/Settings.h"
#include "mfc/Trace.h"

namespace steuerprojekt {

// Finds, swaps and gives back the objects of the project hierarchy, which each tax module keeps in
// its own pointers and passes in by reference. InitMandVj and InitMandProj replace a held level
// once the new one is in hand, and GibStufenZurueck ends them together. The other functions set
// the client, word a refused lock, check the office settings and list the alternatives' names.
const PtLockSpec kLesen(kPtLockRead, 0);
const PtLockSpec kSchreiben(kPtLockWrite, 0);

// The leading :: reaches the global function; without it the call would find this one and recurse
// without end.
int IsLockError(int code) { return ::IsLockError(code); }

void MeldeFremdGehalten(TModulDll& app, unsigned id, const PtObject* gesperrt, unsigned style) {
    std::string text = app.LadeText(id);
    const std::string wer = gesperrt ? PtLockHolderText(gesperrt->GetBase(), gesperrt->GetOid()) : std::string();
    if (!wer.empty()) {
        // The holder goes in before the first line break: lines A and B held by PC7 become A,
        // "Arbeitsplatz: PC7.", B. A one-line text gets it at the end.
        const size_t zeile = text.find('\n');
        text.insert(zeile == std::string::npos ? text.size() : zeile, "\nArbeitsplatz: " + wer + ".");
    }
    app.ShowError(text, 0, style);
}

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
    // The old year is given up only after the new one was obtained, so the returns above leave
    // held as it was.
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
    // Unlocking needs the pointers, which Aufgeben sets to null, so the locks go first.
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
    if (exwel::Settings("varnel").Text(exwel::einstellung::KanzleiName).empty()) {
        SteuTrace("Kanzleiangaben fehlen (app.ini, Abschnitt Kanzlei).");
        return 1;
    }
    return 0;
}

}  // namespace steuerprojekt

std::vector<PtString> GetListeAlternativen(MandantenProjektVj* projektVj) {
    std::vector<PtString> namen;
    if (!projektVj) return namen;
    // The list ends at the first alternative that cannot be read, so an index in the result is
    // also the position in the set.
    for (int i = 0;; ++i) {
        StSteuerErklaerungsAlternative* alt = nullptr;
        if (i >= projektVj->GetNumAlternativen() || projektVj->GetAlternative(alt, i) != 0 || !alt) break;
        namen.push_back(projektVj->GetAlternativenBez(alt));
        dolmar::Release(alt);
    }
    return namen;
}
