// The gift dialogs' environment: the registered one, else the module object's adapter.
#include "PalvornDialogUmgebung.h"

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

SchenkSt1* PalvornDialogUmgebung::GetSchenkSt1() {
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    return alt ? alt->m_pobjSchenkSt1 : nullptr;
}

PalvornDialogUmgebung* GetPalvornDialogUmgebung() {
    static ModulUmgebung modul;
    return g_pUmgebung ? g_pUmgebung : &modul;
}

void SetPalvornDialogUmgebung(PalvornDialogUmgebung* umgebung) { g_pUmgebung = umgebung; }
