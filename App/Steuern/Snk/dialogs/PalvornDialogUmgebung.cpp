// The gift dialogs' environment as a module object owns it, and what it answers alike for every module object.
#include "PalvornDialogUmgebung.h"

#include <optional>

#include "MandantenSchenkung.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "SteuerPerson.h"
#include "SteuerProjektStufen.h"
#include "tolvane/SteuernStoreList.h"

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
    SchenkMainApp* app = Modul();
    MandantenSchenkung* s = app ? app->GetMandantenSchenkung() : nullptr;
    if (!s) {
        fehler = "Es ist keine Schenkung geöffnet.";
        return -1;
    }
    // Both gift projects write-locked first: a project another user holds stops the move before
    // anything changed.
    StFormularDimension* projekte[2] = {nullptr, nullptr};
    const unsigned nummern[2] = {alt, neu};
    for (int i = 0; i < 2; ++i) {
        if (nummern[i] == 0 || nummern[i] == static_cast<unsigned>(s->m_MandantenNrEigentuemer)) continue;
        app->SearchForSchenkungen(nummern[i], projekte[i]);
        if (!projekte[i]) {
            fehler = "Das Schenkungsprojekt des Mandanten " + std::to_string(nummern[i]) + " ist nicht erreichbar.";
            for (auto*& p : projekte) {
                if (p) PtUnlockObject(p, steuerprojekt::kSchreiben);
                steuerprojekt::Aufgeben(p, nullptr);
            }
            return -1;
        }
    }
    // Both projects are changed through records that live until the store has answered, so that
    // a failed store can be taken back whole: the old link is deleted only with the commit and
    // goes back to its place, the new one leaves again.
    int rc = 0;
    std::optional<SchenkungProjekt> von, nach;
    // The old link while its delete waits for the commit (a successful save frees it).
    PtObject* alterLink = nullptr;
    int altePosition = -1;
    if (projekte[0]) {
        von.emplace(projekte[0], 1);
        LinkMandSchenkCSet& links = von->m_objSetLinkMandSchenk;
        for (int i = 0; rc == 0; ++i) {
            LinkMandSchenk* link = nullptr;
            const int r = links.Get(link, i);
            if (r == kMapSetEnde) break;
            if (r != 0) rc = r;
            if (!link) continue;
            if (link->Nennt(s->m_MandantenNrEigentuemer, s->m_SchenkungsNr)) {
                alterLink = link->GetObject();
                altePosition = i;
                rc = links.Delete();
                break;
            }
            links.Unget(link);
        }
        if (rc == 0) rc = von->StoreMap(1, 0);
    }
    StFormularDimension* neuerLink = nullptr;
    if (rc == 0 && projekte[1]) {
        nach.emplace(projekte[1], 1);
        MapBase* m = nullptr;
        nach->m_objSetLinkMandSchenk.CreateNewMap(m, true, false);
        if (auto* link = static_cast<LinkMandSchenk*>(m)) {
            link->m_MandantenNrEigentuemer = s->m_MandantenNrEigentuemer;
            link->m_SchenkungsNr = s->m_SchenkungsNr;
            neuerLink = link->GetObject();
        } else {
            rc = -1;
        }
        if (rc == 0) rc = nach->StoreMap(1, 0);
    }
    if (rc == 0) {
        const benvar::Status st = GetGlobalStoreList()->Store();
        if (!st.ok()) {
            rc = -1;
            fehler = st.message;
        }
    }
    if (rc != 0) {
        // Nothing of the move stays in memory either: what is still queued for the next save
        // is the projects as they are in the file.
        if (nach && neuerLink) {
            LinkMandSchenkCSet& links = nach->m_objSetLinkMandSchenk;
            for (int i = links.GetNum() - 1; i >= 0; --i) {
                LinkMandSchenk* link = nullptr;
                if (links.Get(link, i) != 0 || !link) continue;
                if (link->GetObject() == neuerLink) {
                    links.Delete();
                    break;
                }
                links.Unget(link);
            }
        }
        if (von && alterLink && alterLink->IsDeleted()) {
            alterLink->GetBase()->Undelete({alterLink});
            if (StSubObjectMengeEintrag* eintrag = von->m_objSetLinkMandSchenk.GetEintrag()) {
                eintrag->Elements().Insert(altePosition, alterLink);
                eintrag->MarkChanged();
            }
        }
        if (von) von->RefreshMap();
        if (nach) nach->RefreshMap();
    }
    von.reset();
    nach.reset();
    for (auto*& p : projekte) {
        if (!p) continue;
        PtUnlockObject(p, steuerprojekt::kSchreiben);
        steuerprojekt::Aufgeben(p, nullptr);
    }
    if (rc != 0 && fehler.empty())
        fehler = "Die Verknüpfung der Schenkung konnte nicht geändert werden (Fehler " + std::to_string(rc) + ").";
    return rc == 0 ? 0 : -1;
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
