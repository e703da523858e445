// The gift dialogs' environment: the registered one, else the module object's adapter.
#include "PalvornDialogUmgebung.h"

#include "ERBMainApp.h"
#include "MandantenSchenkung.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"

namespace {

// The module object as the dialogs see it.
class ModulUmgebung : public PalvornDialogUmgebung {
public:
    SchenkStErklAlternative* GetSchenkStErklAlternative() override {
        SchenkMainApp* app = GetSchenkApp();
        return app ? app->GetSchenkStErklAlternative() : nullptr;
    }
    // The module opens a gift only with its write lock; a gift it cannot lock is not current.
    bool IstNurLesen() override { return false; }
    void OnChangeProjektTreeEntries() override {
        if (SchenkMainApp* app = GetSchenkApp()) app->OnChangeProjektTreeEntries();
    }
};

PalvornDialogUmgebung* g_pUmgebung = nullptr;

}  // namespace

bool PalvornDialogUmgebung::GetSchenkerUndEhegatte(stPerson& schenker, stPerson& ehegatte) {
    SchenkMainApp* app = GetSchenkApp();
    MandantenSchenkung* s = app ? app->GetMandantenSchenkung() : nullptr;
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    if (!s || !alt) return false;
    const std::string vorname = s->m_SchenkerVorname.Str();
    schenker.m_Name = (std::string(s->m_SchenkerName.Str()) + (vorname.empty() ? "" : ", " + vorname)).c_str();
    if (SchenkPerson* p = alt->m_pobjSchenker) {
        std::string anschrift = p->m_Strasse.Str();
        if (!p->m_PLZ.IsEmpty() || !p->m_Ort.IsEmpty()) anschrift += ", " + std::string(p->m_PLZ.Str()) + " " + p->m_Ort.Str();
        schenker.m_Anschrift = anschrift.c_str();
        schenker.m_Datum = p->m_Geburtstag;
    }
    // The spouse of a donor who is a client; a donor without a spouse in the client database
    // leaves the role empty.
    stSchenkPerson sp;
    sp.m_Name = s->m_SchenkerVorname;
    app->GetEhegatte(static_cast<unsigned>(s->m_MandantenNrSchenker), sp);
    if (sp.m_bEhegatte) ehegatte = {sp.m_Name, sp.m_Anschrift, sp.m_Datum};
    return true;
}

bool PalvornDialogUmgebung::GetBeschenkter(PtString& name, PtString& vorname) {
    SchenkMainApp* app = GetSchenkApp();
    MandantenSchenkung* s = app ? app->GetMandantenSchenkung() : nullptr;
    if (!s) return false;
    name = s->m_BeschenkterName;
    vorname = s->m_BeschenkterVorname;
    return true;
}

SchenkSt1* PalvornDialogUmgebung::GetSchenkSt1() {
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    return alt ? alt->m_pobjSchenkSt1 : nullptr;
}

PalvornDialogUmgebung* GetPalvornDialogUmgebung() {
    static ModulUmgebung modul;
    return g_pUmgebung ? g_pUmgebung : &modul;
}

void SetPalvornDialogUmgebung(PalvornDialogUmgebung* umgebung) { g_pUmgebung = umgebung; }
