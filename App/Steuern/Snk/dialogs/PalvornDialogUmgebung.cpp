// The gift dialogs' environment as a module object owns it, and what it answers alike for every module object.
#include "PalvornDialogUmgebung.h"

#include "MandantenSchenkung.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SteuerPerson.h"

namespace {

// A module object as its dialogs see it.
class ModulUmgebung : public PalvornDialogUmgebung {
public:
    explicit ModulUmgebung(SchenkMainApp* modul) : m_pModul(modul) {}
    SchenkStErklAlternative* GetSchenkStErklAlternative() override { return m_pModul ? m_pModul->GetSchenkStErklAlternative() : nullptr; }
    // The module opens a gift only with its write lock; a gift it cannot lock is not current.
    bool IstNurLesen() override { return false; }
    void OnChangeProjektTreeEntries() override {
        if (m_pModul) m_pModul->OnChangeProjektTreeEntries();
    }

protected:
    SchenkMainApp* Modul() override { return m_pModul; }

private:
    SchenkMainApp* m_pModul;
};

}  // namespace

bool PalvornDialogUmgebung::GetSchenkerUndEhegatte(stPerson& schenker, stPerson& ehegatte) {
    SchenkMainApp* app = Modul();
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

MandantenSchenkung* PalvornDialogUmgebung::GetMandantenSchenkung() {
    SchenkMainApp* app = Modul();
    return app ? app->GetMandantenSchenkung() : nullptr;
}

int PalvornDialogUmgebung::VerschiebeSchenkung(unsigned alt, unsigned neu, std::string& fehler) {
    // The gift projects are the module's: it moves the link.
    SchenkMainApp* app = Modul();
    if (!app) {
        fehler = "Es ist keine Schenkung geöffnet.";
        return -1;
    }
    return app->VerschiebeSchenkung(alt, neu, fehler);
}

bool PalvornDialogUmgebung::IstEingebettet() {
    SchenkMainApp* app = Modul();
    return app && app->GetHost() && app->GetHost()->IsEmbedded();
}

bool PalvornDialogUmgebung::GetBeschenkter(PtString& name, PtString& vorname) {
    SchenkMainApp* app = Modul();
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

std::unique_ptr<PalvornDialogUmgebung> ErzeugeModulUmgebung(SchenkMainApp* modul) { return std::make_unique<ModulUmgebung>(modul); }
