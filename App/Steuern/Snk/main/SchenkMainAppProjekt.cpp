// The gift module object's client, gift project, gift and alternative state: finding or creating
// each level when the host activates a project, the locks taken on them and their release,
// switching the gift or the alternative, and the answers about the current declaration.
#include <string>

#include "ERBSNKMatchVersion.h"
#include "MandantenSchenkung.h"
#include "PalvornAuswahlDialoge.h"
#include "PalvornBefehlIds.h"
#include "PalvornSchenkungsliste.h"
#include "SarvikMengen.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SchenkStamm.h"
#include "SchenkungProjekt.h"
#include "SteuerProjektStufen.h"
#include "dervint/Format.h"
#include "mfc/Trace.h"
#include "tolvane/SteuernStoreList.h"

namespace {
using steuerprojekt::Aufgeben;
using steuerprojekt::kLesen;
using steuerprojekt::kSchreiben;
const char* const kStandard = "Standard";
// Result of a gift switch that a document refused: nothing changed.
constexpr int kNichtGewechselt = -3;

// The client's surname and first name from its person record.
void PersonNamen(PersonenMandant* person, PtString& name, PtString& vorname) {
    if (person) person->getNamen(name, vorname);
}

// Gives every write hold of this process on the object back.
void GibSchreibsperrenZurueck(PtObject* object) {
    while (object && PtLockHolds(object, true) > 0)
        if (PtUnlockObject(object, kSchreiben) != 0) break;
}
}  // namespace

namespace snkprojekt {
// The gift project below `projekt` (year text `year` or empty) with a reference, no lock taken.
// 0 and the object; dolmar::kNichtGefunden without one; a storage code.
int Finde(MandantenProjekt* projekt, int year, StFormularDimension*& out) {
    out = nullptr;
    if (!projekt || !projekt->GetBase()) return 1;
    PtBase* db = projekt->GetBase();
    const PtString jahr(std::to_string(year).c_str());
    for (int i = 0; i < projekt->GetProjektVjSet().GetNum(); ++i) {
        PtObject* o = nullptr;
        const benvar::Status st = db->Fetch(projekt->GetProjektVjSet().GetOidAt(i), o);
        if (!st.ok()) return st.code ? st.code : kMapSetLesefehler;
        StFormularDimension* dim = AsDimension(o);
        if (!dim) continue;
        SchenkungProjekt probe(dim, 1);
        if (!(probe.m_Vj == jahr) && !probe.m_Vj.IsEmpty()) continue;
        dim->AddRef();
        out = dim;
        return 0;
    }
    return dolmar::kNichtGefunden;
}

// The gift project below `projekt` (year text `year` or empty), write-locked with a reference;
// made with `create`. 0 and the object; dolmar::kNichtGefunden without one and without create; the
// lock code (31575 shown by the caller); a storage code.
int FindeOderErzeuge(MandantenProjekt* projekt, Mandant* mandant, PersonenMandant* person, int year, int create,
                     StFormularDimension*& out) {
    out = nullptr;
    if (!projekt || !projekt->GetBase()) return 1;
    PtBase* db = projekt->GetBase();
    const PtString jahr(std::to_string(year).c_str());
    StFormularDimension* gefunden = nullptr;
    if (const int rc = Finde(projekt, year, gefunden); rc != dolmar::kNichtGefunden) {
        if (rc != 0) return rc;
        const int gesperrt = PtLockObject(gefunden, kSchreiben);
        if (gesperrt != 0) {
            gefunden->Release(-1, -1);
            return gesperrt;
        }
        out = gefunden;
        return 0;
    }
    if (!create) return dolmar::kNichtGefunden;
    int rc = projekt->Lock(kSchreiben);
    if (rc != 0) {
        SteuTrace("MandantProjekt kann nicht geschrieben werden, da kein Schreibrecht.");
        return rc;
    }
    auto neu = std::make_unique<SchenkungProjekt>(db);
    StFormularDimension* dim = neu->GetObject();
    rc = PtLockObject(dim, kSchreiben);
    if (rc == 0) {
        neu->m_Vj = jahr;
        neu->m_Projekt = PtString(std::to_string(projekt->Getm_Projekt()).c_str());
        neu->m_nMandantVj = year;
        neu->m_MandantenNr = mandant ? static_cast<int>(mandant->Getm_MandantenNr()) : 0;
        PersonNamen(person, neu->m_Name, neu->m_Vorname);
        if (neu->m_Name.IsEmpty() && mandant) neu->m_Name = mandant->Getm_Name();
        projekt->GetProjektVjSet().Append(dim);
        projekt->MarkDirty();
        rc = projekt->Store();
        if (rc == 0) {
            neu->StoreMap(1, 0);
            const benvar::Status st = GetGlobalStoreList()->Store();
            rc = st.ok() ? 0 : (st.code ? st.code : -1);
        }
        if (rc != 0) {
            // No half-made level: the project's list as it was, the new object gone.
            projekt->GetProjektVjSet().RemoveOid(dim->GetOid());
            projekt->MarkDirty();
            projekt->Store();
            PtUnlockObject(dim, kSchreiben);
            db->Delete(dim);
        }
    }
    projekt->Unlock(kSchreiben);
    if (rc != 0) return rc;
    dim->AddRef();
    out = dim;
    return 0;
}
}  // namespace snkprojekt

int SchenkMainApp::LiesSchenkungProjekt(Mandant* mandant, StFormularDimension*& out) {
    out = nullptr;
    if (!mandant || !mandant->GetBase()) return dolmar::kNichtGefunden;
    bool projektDa = false;
    if (const int rc = palvorncalc::LiesSchenkungsstufe(*mandant->GetBase(), mandant, projektDa, out); rc != 0) return rc;
    return out ? 0 : dolmar::kNichtGefunden;
}

int SchenkMainApp::InitMandantStructur(Mandant* mandant, int kind, int year, const PtString& name) {
    steuerprojekt::SetzeMandant(*this, m_pobjMandant, m_nMandantenNr, m_pobjPersonenMandant, mandant);
    std::string text;
    int rc = 0;
    {
        // The levels' locks reach the file together, before the gift choice: one synced write
        // instead of one per level.
        PtBase::LockRound runde(m_pobjMandant ? m_pobjMandant->GetBase() : nullptr);
        HalteMeldungen(true);
        if ((rc = InitMandVj(year, 1)) != 0) {
            text =
                "Das Veranlagungsjahr konnte für diesen Mandanten nicht angelegt werden!\nGgf. ist das Ressourcenverzeichnis nicht im "
                "selben\nVerzeichnis wie die Applikation.";
        } else if ((rc = InitMandProj(kind, 1)) != 0) {
            text = "Das Projekt konnte für diesen Mandanten nicht angelegt werden!";
        } else if ((rc = InitMandProjVj(year, 1)) != 0) {
            text = "Das Schenkungsprojekt konnte nicht angelegt werden!";
        } else if ((rc = InitProjektVj(kind, year, m_bNurLesen ? 0 : 1)) != 0) {
            text = "Die jahresspezifischen Steuerungsdaten konnte nicht gefunden werden!";
        }
        // What cannot be made in a file only read is said with the file's reason.
        if (rc == kOdbReadOnly && GetDatabase() && GetDatabase()->IsReadOnly() && !text.empty())
            text += "\n" + GetDatabase()->GetReadOnlyReason().message;
        const benvar::Status sperren = runde.End();
        HalteMeldungen(false);
        if (rc == 0 && !sperren.ok()) {
            // The levels were found, but their locks are not in the file: none is held.
            DeInitProjekt();
            text = "Die Sperren des Projekts konnten nicht gesetzt werden.\n" + sperren.message;
            rc = sperren.code ? sperren.code : -1;
        }
    }
    if (rc == 0) rc = InitMandantenSchenkung(name, text);
    GetSchenkStErklAlternative();
    GetSchenkStamm();
    if (rc == 0) {
        if (!m_pobjMandant || !m_pobjMandantVj || !m_pobjProjektVj || !m_pobjMandantenProjekt || !m_pobjSchenkungProjekt) {
            ShowError("Unbestimmter Fehler im Projektüberbau aufgetreten!", 0, 48);
            return 1;
        }
        m_bInitialisiert = 1;
        return 0;
    }
    if (!IsLockError(rc) && !text.empty()) ShowError(text, rc, 0x30);
    return rc;
}

int SchenkMainApp::FindeMandantStructur(Mandant* mandant) {
    steuerprojekt::SetzeMandant(*this, m_pobjMandant, m_nMandantenNr, m_pobjPersonenMandant, mandant);
    int rc = InitMandVj(kJahr, 0);
    if (rc != 0 || !m_pobjMandantVj) return rc;
    if ((rc = InitMandProj(kModulArt, 0)) != 0 || !m_pobjMandantenProjekt) return rc;
    if ((rc = InitMandProjVj(kJahr, 0)) != 0 || !m_pProjekt) return rc;
    if ((rc = InitProjektVj(kModulArt, kJahr, 0)) != 0) return rc;
    if (!m_pobjSchenkung) {
        const int n = m_pProjekt->m_odMandantenSchenkung.GetNum();
        if (n == 0) return 0;
        // Of several gifts the user chooses one when the project is opened; none is taken in his
        // place.
        if (n > 1) return kAnfrageOhneGewaehlteSchenkung;
        StFormularDimension* einzige = nullptr;
        if ((rc = sarvik::ElementObjekt(m_pProjekt->m_odMandantenSchenkung, 0, einzige)) != 0) return rc;
        GibSchenkungAuf();
        m_pobjSchenkung = einzige;  // the fetch's reference; no lock
        m_pSchenkung = new MandantenSchenkung(einzige, 1);
    }
    if (!m_pobjAlternative) rc = InitStErklAlternative(kStandard, 0);
    return rc;
}

int SchenkMainApp::InitMandProjVj(int year, int create) {
    if (!m_pobjMandantenProjekt) return 1;
    StFormularDimension* projekt = nullptr;
    const int rc = snkprojekt::FindeOderErzeuge(m_pobjMandantenProjekt, m_pobjMandant, m_pobjPersonenMandant, year, create, projekt);
    if (rc == dolmar::kNichtGefunden) return 0;
    // A database this user may not write, or a project another user edits: the project is opened
    // for reading and never written from here. The other user's edit is said; the read-only file
    // is said by the title.
    const bool schreibgeschuetzt = rc == kOdbReadOnly && GetDatabase() && GetDatabase()->IsReadOnly();
    if (rc != 0 && (IsLockError(rc) || schreibgeschuetzt)) {
        const bool gefunden = snkprojekt::Finde(m_pobjMandantenProjekt, year, projekt) == 0 && projekt;
        if (!schreibgeschuetzt)
            steuerprojekt::MeldeFremdGehalten(*this, kMeldungProjektGesperrt,
                                              gefunden ? static_cast<PtObject*>(projekt) : m_pobjMandantenProjekt, 0x30);
        if (!gefunden) return rc;
        NimmSchenkungProjekt(projekt, false);
        m_bNurLesen = 1;
        return 0;
    }
    if (rc != 0) return rc;
    NimmSchenkungProjekt(projekt, true);
    m_bNurLesen = 0;
    return 0;
}

void SchenkMainApp::NimmSchenkungProjekt(StFormularDimension* projekt, bool gesperrt) {
    if (projekt != m_pobjSchenkungProjekt) {
        delete m_pProjekt;
        m_pProjekt = nullptr;
        GibSchreibsperrenZurueck(m_pobjSchenkungProjekt);
        Aufgeben(m_pobjSchenkungProjekt, nullptr);
        m_pobjSchenkungProjekt = projekt;
        m_pProjekt = new SchenkungProjekt(projekt, 1);
    } else {
        // Held already: the second lock and reference of this fetch go back (a project held only
        // for reading keeps the lock it now has).
        if (gesperrt && !m_bNurLesen) PtUnlockObject(projekt, kSchreiben);
        projekt->Release(-1, -1);
    }
}

int SchenkMainApp::InitProjektVj(int kind, int year, int create) {
    if (!m_pobjSchenkungProjekt) return 0;
    return steuerprojekt::InitProjektVj(*this, m_pobjProjektVj, m_pStamm, kind, year, create);
}

int SchenkMainApp::SetzeSchenkung(StFormularDimension* schenkung) {
    GibSchenkungAuf();
    if (!schenkung) return 0;
    // A project open for reading takes its gift for reading as well: no lock.
    if (!m_bNurLesen) {
        const int rc = PtLockObject(schenkung, kSchreiben);
        if (rc != 0) return rc;  // the caller gives the chosen gift back: nothing opens
        m_bSchenkungGesperrt = 1;
    }
    m_pobjSchenkung = schenkung;
    m_pobjSchenkung->AddRef();
    m_pSchenkung = new MandantenSchenkung(schenkung, 1);
    return 0;
}

void SchenkMainApp::GibSchenkungAuf() {
    DeInitAlternative();
    delete m_pSchenkung;
    m_pSchenkung = nullptr;
    if (m_pobjSchenkung && m_bSchenkungGesperrt) PtUnlockObject(m_pobjSchenkung, kSchreiben);
    m_bSchenkungGesperrt = 0;
    Aufgeben(m_pobjSchenkung, nullptr);
}

int SchenkMainApp::InitMandantenSchenkung(const PtString& name, std::string& text) {
    SetModulResourcen(0, 0);
    ClearResourcen();
    BereiteDialogeVor();
    CPalvornAuswahlSchenkungDialog dlg(this);
    // A gift picked in the host's project list opens without the choice; one the list no longer
    // holds (deleted meanwhile) lets the user choose.
    const int ergebnis = dlg.WaehleOhneAnzeige(m_VorwahlSchenkung) ? IDOK : dlg.DoModal();
    if (ergebnis != IDOK && m_bInitialisiert) return 0;  // nothing chosen: everything stays
    int rc = 0;
    StFormularDimension* gewaehlt = dlg.GetCurrentSchenkung();
    if (gewaehlt && gewaehlt != m_pobjSchenkung) {
        SaveAllDocuments();
        if (!CloseAllDocuments()) {
            // A document refuses to close: the old gift stays current and locked.
            gewaehlt->Release(-1, -1);
            text = "Die Schenkung wurde nicht gewechselt, weil ein Dokument nicht geschlossen werden konnte.";
            return kNichtGewechselt;
        }
        rc = SetzeSchenkung(gewaehlt);
        SetTBTextSchenkung();
    }
    if (IsLockError(rc)) steuerprojekt::MeldeFremdGehalten(*this, kMeldungSchenkungGesperrt, gewaehlt, 0x30);
    if (gewaehlt) gewaehlt->Release(-1, -1);
    if (IsLockError(rc)) return rc;
    if (m_pobjSchenkung) {
        // A gift just made takes the legal state chosen with it.
        m_NeueVersion = dlg.GetNeueVersion();
        rc = InitStErklAlternative(name, m_bNurLesen ? 0 : 1);
        m_NeueVersion = PtString();
        if (rc == 0) {
            SetTBTextSchenkung();
            SetTBTextAlternative(name);
            return 0;
        }
        text = "Die Alternative konnte für dieses Projekt nicht angelegt werden!";
        return rc;
    }
    if (ergebnis == IDOK) {
        text = "Die Schenkung konnte nicht angelegt werden!";
        return -1;
    }
    if (!m_bInitialisiert) {
        text = "Es wurde keine Schenkung ausgewählt!";
        DeActivateProjekt2(m_pobjMandant, nullptr, 1);
        return 1;
    }
    return rc;
}

int SchenkMainApp::InitStErklAlternative(const PtString& name, int create) {
    if (!m_pSchenkung) return 1;
    StSteuerErklaerungsAlternative* alt = nullptr;
    int rc = sarvik::AlternativeNachName(m_pSchenkung->m_objSetAlternativen, name, alt);
    if (rc == 0) {
        if (alt != m_pobjAlternative) {
            DeInitAlternative();
            m_pobjAlternative = alt;
        } else {
            alt->Release(-1, -1);  // held already
        }
        return 0;
    }
    if (rc != -1) return rc;
    if (!create) return 0;
    DeInitAlternative();
    // The record makes the object with its main record and persons; the version of the law its
    // date calls for is chosen before anything is written.
    m_pAlternative = new SchenkStErklAlternative(GetDatabase());
    m_pAlternative->m_SchenkungsDatum = m_pSchenkung->m_Datum;
    if (!m_NeueVersion.IsEmpty()) {
        m_pAlternative->m_Version = m_NeueVersion;
    } else {
        BereiteDialogeVor();
        CPalvornAuswahlVersionDlg version(m_pAlternative, m_pSchenkung->m_Datum);
        version.DoModal();
    }
    auto* objekt = static_cast<StSteuerErklaerungsAlternative*>(m_pAlternative->GetObject());
    objekt->SetAlternativenBez(name);
    sarvik::HaengeObjektAn(m_pSchenkung->m_objSetAlternativen, objekt);
    m_pSchenkung->StoreMap(0, 0);
    m_pAlternative->StoreMap(1, 0);
    const benvar::Status st = GetGlobalStoreList()->Store();
    if (!st.ok()) {
        sarvik::EntferneObjekt(m_pSchenkung->m_objSetAlternativen, objekt->GetOid());
        m_pSchenkung->StoreMap(0, 0);
        delete m_pAlternative;
        m_pAlternative = nullptr;
        return st.code ? st.code : -1;
    }
    m_pobjAlternative = objekt;
    m_pobjAlternative->AddRef();
    return 0;
}

SchenkStErklAlternative* SchenkMainApp::GetSchenkStErklAlternative() {
    if (m_pAlternative || !m_pobjAlternative) return m_pAlternative;
    m_pAlternative = new SchenkStErklAlternative(m_pobjAlternative, 1);
    if (m_pAlternative->IsNew()) {
        const PtDate datum =
            m_pAlternative->m_SchenkungsDatum.IsEmpty() && m_pSchenkung ? m_pSchenkung->m_Datum : m_pAlternative->m_SchenkungsDatum;
        BereiteDialogeVor();
        CPalvornAuswahlVersionDlg version(m_pAlternative, datum);
        version.DoModal();
    }
    // A gift only read queues nothing for a save.
    if (m_bNurLesen) return m_pAlternative;
    if (m_pAlternative->m_pobjSchenkSt1) m_pAlternative->m_pobjSchenkSt1->StoreMap(1, 0);
    m_pAlternative->StoreMap(1, 0);
    return m_pAlternative;
}

SchenkSt1* SchenkMainApp::GetSchenkSt1() {
    SchenkStErklAlternative* a = GetSchenkStErklAlternative();
    return a ? a->m_pobjSchenkSt1 : nullptr;
}

SchenkStamm* SchenkMainApp::GetSchenkStamm() {
    if (!m_pStamm && m_pobjProjektVj) m_pStamm = new SchenkStamm(m_pobjProjektVj);
    return m_pStamm;
}

StFormularDatum* SchenkMainApp::GetStFormularDatum() { return m_pAlternative ? m_pAlternative->GetStFormularDatum() : nullptr; }

int SchenkMainApp::DeInitAlternative() {
    // The sheet shown and the lists read are the alternative's: they go with it.
    SchliesseBerechnung();
    VergissDruckVorrat();
    delete m_pAlternative;
    m_pAlternative = nullptr;
    Aufgeben(m_pobjAlternative, nullptr);
    return 0;
}

int SchenkMainApp::DeInitMandantenSchenkung() {
    GibSchenkungAuf();
    SetTBTextSchenkung();
    return 0;
}

int SchenkMainApp::DeInitProjekt() {
    steuerprojekt::GibStufenZurueck(m_pobjMandant, m_pobjMandantVj, m_pobjProjektVj, m_pobjMandantenProjekt, m_pobjPersonenMandant,
                                    m_nMandantenNr);
    GibSchenkungAuf();
    delete m_pProjekt;
    m_pProjekt = nullptr;
    // Every write lock taken by the fetch and by re-activations goes back.
    GibSchreibsperrenZurueck(m_pobjSchenkungProjekt);
    Aufgeben(m_pobjSchenkungProjekt, nullptr);
    m_bNurLesen = 0;
    delete m_pStamm;
    m_pStamm = nullptr;
    return 0;
}

int SchenkMainApp::ActivateProjekt2(Mandant* mandant, CNMDIFrameWnd* frame, MandantenProjektIndex* index) {
    LadeMenueUndLeisten(frame, Befehle().Toolbar(), PalvornBefehl::Alternativen);
    int rc = 0;
    m_VorwahlSchenkung = index ? index->GetEintrag() : 0;
    if (!m_bInitialisiert) {
        rc = InitMandantStructur(mandant, kModulArt, kJahr, kStandard);
        if (rc == 1) rc = 0;
        // A new project asks the client's side itself (CreateNewProjekt) and fills it then.
        if (rc == 0 && m_bInitialisiert) FuelleNeuePersonDesMandanten();
    } else if (m_pobjSchenkungProjekt && !m_bNurLesen) {
        // Deactivation gave one lock back; the project is the module's again while active. Taken
        // meanwhile by another user, it stays open for reading.
        if (const int gesperrt = PtLockObject(m_pobjSchenkungProjekt, kSchreiben); gesperrt != 0) {
            m_bNurLesen = 1;
            if (!(gesperrt == kOdbReadOnly && GetDatabase() && GetDatabase()->IsReadOnly()))
                steuerprojekt::MeldeFremdGehalten(*this, kMeldungProjektGesperrt, m_pobjSchenkungProjekt, 0x30);
        }
        // Another gift picked in the host's list: switched to as the gift choice would.
        if (m_VorwahlSchenkung != 0 && (!m_pobjSchenkung || m_pobjSchenkung->GetOid() != m_VorwahlSchenkung)) ChangeSchenkung();
    }
    m_VorwahlSchenkung = 0;
    if (m_pobjAlternative) {
        SetTBTextAlternative(m_pobjAlternative->GetAlternativenBez());
        SetTBTextSchenkung();
    }
    steuerprojekt::CheckKanzlei();
    return rc;
}

PtObject* SchenkMainApp::FremdGehaltenesProjekt() const {
    const bool dateiNurLesen = GetDatabase() && GetDatabase()->IsReadOnly();
    // Only with a gift open: set up anew, the module opens that one again without a choice.
    return m_bNurLesen && !dateiNurLesen && m_pobjSchenkung ? m_pobjSchenkungProjekt : nullptr;
}

int SchenkMainApp::OeffneErneut(Mandant* mandant) {
    const PtOid schenkung = m_pobjSchenkung ? m_pobjSchenkung->GetOid() : 0;
    DeInitProjekt();
    m_bInitialisiert = 0;
    m_VorwahlSchenkung = schenkung;
    const int rc = InitMandantStructur(mandant, kModulArt, kJahr, kStandard);
    m_VorwahlSchenkung = 0;
    return rc;
}

void SchenkMainApp::LadeEigeneLeisten(CNMDIFrameWnd* frame) {
    LoadSteuerToolbar(frame, kToolbarSchenkung, 90, {PalvornBefehl::SchenkungText, PalvornBefehl::SchenkungAuswahl});
    m_bToolbarSchenkung = 1;
}

int SchenkMainApp::DeActivateProjekt2(Mandant*, CNMDIFrameWnd*, int) {
    EntladeLeisten();
    UnLoadSteuerToolbar(kToolbarSchenkung);
    if (!m_TBTextSchenkung.empty() && GetHost()) GetHost()->RemoveToolbar(m_TBTextSchenkung);
    m_TBTextSchenkung.clear();
    m_bToolbarSchenkung = 0;
    if (m_pobjSchenkungProjekt && PtLockHolds(m_pobjSchenkungProjekt, true) > 0) PtUnlockObject(m_pobjSchenkungProjekt, kSchreiben);
    return 0;
}

int SchenkMainApp::ChangeSchenkung() {
    if (!m_pobjSchenkungProjekt) return -1;
    std::string text;
    int rc = InitMandantenSchenkung(kStandard, text);
    GetSchenkStErklAlternative();
    if (rc != 0) {
        if (!IsLockError(rc) && !text.empty()) ShowError(text, rc, 0x30);
    } else if (m_pobjMandant && m_pobjMandantVj && m_pobjProjektVj && m_pobjMandantenProjekt && m_pobjSchenkungProjekt && m_pobjSchenkung &&
               m_pobjAlternative && m_pAlternative) {
        m_bInitialisiert = 1;
        CopyBasisToSchenkMandant();
    } else {
        ShowError("Unbestimmter Fehler im Projektüberbau aufgetreten!", 0, 0x30);
        rc = 1;
    }
    ResetProjektTree();
    return rc;
}

int SchenkMainApp::ChangeAlternative(const PtString& name, int refresh) {
    if (m_pobjAlternative && m_pobjAlternative->GetAlternativenBez() == name && refresh == 0) return 0;
    if (GetHost()) GetHost()->OnBeforeCloseDocuments();
    if (!CloseAllDocuments()) {
        ResetProjektTree();
        return -1;
    }
    DeInitAlternative();
    if (!m_pobjSchenkungProjekt || !m_pSchenkung) return -1;
    int rc = InitStErklAlternative(name, 0);
    if (rc == 0 && !m_pobjAlternative) rc = -1;
    if (rc == 0) GetSchenkStErklAlternative();
    if (rc == 0 && refresh && GetHost()) GetHost()->OnBeforeCloseDocuments();
    ResetProjektTree();
    return rc;
}

int SchenkMainApp::ChangeAlternative(StSteuerErklaerungsAlternative* alternative) {
    if (alternative == m_pobjAlternative) return 0;
    DeInitAlternative();
    m_pobjAlternative = alternative;
    if (alternative) alternative->AddRef();
    GetSchenkStErklAlternative();
    return 0;
}

int SchenkMainApp::CreateNewProjekt(Mandant* mandant, MandantenProjekt*& projekt, MandantenProjektVj*& projektVj) {
    CResourceScope resources(GetModulInstance());
    int rc = InitMandantStructur(mandant, kModulArt, kJahr, kStandard);
    projekt = m_pobjMandantenProjekt;
    if (projekt) projekt->AddRef();
    projektVj = nullptr;  // the gift project is no project year of the client database
    if (m_pAlternative && rc == 0) {
        BereiteDialogeVor();
        CPalvornAuswahlSteuerpflichtDlg dlg(this);
        if (dlg.DoModal() == IDOK) CopyBasisToSchenkMandant();
    }
    if (m_pProjekt && !m_bNurLesen) {
        m_pProjekt->m_bStammdatenabgleich = 0;
        m_pProjekt->StoreMap(0, 0);
    }
    return rc;
}

int SchenkMainApp::GetStandardSteAl(SchenkStErklAlternative*& out, int& owned) {
    out = nullptr;
    owned = 0;
    if (!m_pAlternative) return -1;
    if (m_pobjAlternative && m_pobjAlternative->GetAlternativenBez() == kStandard) {
        out = m_pAlternative;
        return 0;
    }
    owned = 1;
    if (m_pSchenkung) {
        StSteuerErklaerungsAlternative* hit = nullptr;
        if (sarvik::AlternativeNachName(m_pSchenkung->m_objSetAlternativen, kStandard, hit) == 0) {
            if (hit->GetClassId() == kClassStSteuerErklaerungsAlternative) out = new SchenkStErklAlternative(hit, 1);
            hit->Release(-1, -1);
        }
    }
    return out ? 0 : -2;
}

int SchenkMainApp::GetMandantStructur(Mandant* mandant, MandantVj*& vj, MandantenProjekt*& projekt, StFormularDimension*& schenkungProjekt,
                                      int create) {
    if (mandant == m_pobjMandant) {
        vj = m_pobjMandantVj;
        projekt = m_pobjMandantenProjekt;
        schenkungProjekt = m_pobjSchenkungProjekt;
        if (vj) vj->AddRef();
        if (projekt) projekt->AddRef();
        if (schenkungProjekt) schenkungProjekt->AddRef();
        return 0;
    }
    vj = nullptr;
    projekt = nullptr;
    schenkungProjekt = nullptr;
    if (!mandant || !mandant->GetBase()) return 0;
    // Another client: its levels are found, or made as the client's own activation would make
    // them; the gift project comes write-locked. The year and the project are read-locked only
    // to make sure that no other workstation holds them for writing, and given back at once.
    // Every one of these locks and releases goes into the file in one write (a lock round)
    // instead of one synced write each: reaching a client would otherwise cost five.
    int gesperrt = 0;  // the year or project another workstation holds: said after the round
    {
        PtBase::LockRound runde(mandant->GetBase());
        int rc = dolmar::FindOrCreateMandantVj(mandant, kJahr, create, vj);
        if (rc == 0 || rc == dolmar::kNichtGefunden) rc = dolmar::FindOrCreateProjekt(mandant, kModulArt, create, projekt);
        if (IsLockError(rc)) gesperrt = rc;
        if (rc == 0) {
            PersonenMandant* person = nullptr;
            mandant->GetPersonenMandant(person);
            snkprojekt::FindeOderErzeuge(projekt, mandant, person, kJahr, create, schenkungProjekt);
            if (person) person->Release(-1, -1);
        }
        Aufgeben(vj, &kLesen);
        Aufgeben(projekt, &kLesen);
        if (!runde.End().ok() && schenkungProjekt) {
            // Nothing of the round reached the file: the gift project is not held.
            PtUnlockObject(schenkungProjekt, kSchreiben);
            Aufgeben(schenkungProjekt, nullptr);
        }
    }
    // Not while the round holds the file: a message waits for the user.
    if (gesperrt) ShowError(kMeldungVjGesperrt, gesperrt, 48);
    return 0;
}

int SchenkMainApp::GetERBSNKStamm(ERBSNKStamm& stamm) {
    stamm.m_FormularDatum = PtDate();
    if (!m_pAlternative) return -1;
    stamm.m_wReserve = 1;  // a gift
    stamm.m_nMandantenNr = 0;
    if (m_pobjMandant) {
        stamm.m_nMandantenNr = m_pobjMandant->Getm_MandantenNr();
        stamm.m_FormularDatum = m_pAlternative->m_FormularDatum.m_Datum;
        stamm.m_FormularDatumText = m_pAlternative->m_FormularDatum.m_Text;
    }
    if (m_pSchenkung) {
        stamm.m_MandantName = m_pSchenkung->m_SchenkerName;
        stamm.m_TitelVorname = m_pSchenkung->m_SchenkerVorname;
    }
    if (SchenkPerson* schenker = m_pAlternative->m_pobjSchenker) {
        stamm.m_Geburtstag = schenker->m_Geburtstag;
        stamm.m_StrasseHausNr = schenker->m_Strasse;
        stamm.m_PLZ = schenker->m_PLZ;
        stamm.m_Ort = schenker->m_Ort;
        stamm.m_FinanzamtID = schenker->m_FinanzamtID;
        stamm.m_SteuerNummer = schenker->m_Steuernummer;
        stamm.m_SteuerID = schenker->m_Identifikationsnummer;
    }
    stamm.m_Besteuerungszeitpunkt = m_pAlternative->m_SchenkungsDatum;
    stamm.m_Finanzamt = m_pAlternative->m_Finanzamt;
    stamm.m_Aktenzeichen = m_pAlternative->m_Aktenzeichen;
    stamm.m_Version = m_pAlternative->m_Version;
    stamm.m_AlternativeName = m_pobjAlternative ? m_pobjAlternative->GetAlternativenBez() : PtString();
    return 0;
}

void SchenkMainApp::GetEhegatte(unsigned mandantenNr, stSchenkPerson& out) {
    if (!m_pobjMandant) return;
    // Only clients of the open client database; another client comes with a hold, the current
    // one gets one here.
    Mandant* mandant = mandantenNr == m_pobjMandant->Getm_MandantenNr() ? m_pobjMandant : dolmar::FindMandant(GetDatabase(), mandantenNr);
    if (!mandant) return;
    if (mandant == m_pobjMandant) mandant->AddRef();
    if (mandant->Getm_nArt() == 0 || mandant->Getm_nArt() == 2) {
        PersonenMandant* person = nullptr;
        if (mandant->GetPersonenMandant(person) == 0) {
            out.m_bEhegatte = 0;
            PtString name, vorname;
            person->getNamen(name, vorname);
            Rolle* antwort = person;
            Rolle* ehepartner = nullptr;
            // A name that contains the client's first name asks for the spouse.
            if (!vorname.IsEmpty() && std::string(out.m_Name.Str()).find(vorname.Str()) != std::string::npos &&
                person->GetEhepartner(ehepartner) == 0) {
                antwort = ehepartner;
                out.m_bEhegatte = 1;
            }
            PtString n, v;
            antwort->getNamen(n, v);
            out.m_Name = v.IsEmpty() ? n : PtString((std::string(n.Str()) + ", " + v.Str()).c_str());
            Person* p = nullptr;
            if (antwort->GetPerson(p) == 0) {
                out.m_Datum = p->m_Geburtsdatum;
                p->Release(-1, -1);
            }
            PtString strasse, postfach, plz, ort, land, zusatz;
            if (antwort->getAnschrift(1, strasse, postfach, plz, ort, land, zusatz) == 0) {
                std::string a = strasse.Str();
                if (!plz.IsEmpty() || !ort.IsEmpty()) a += ", " + std::string(plz.Str()) + " " + ort.Str();
                out.m_Anschrift = a.c_str();
            }
            if (ehepartner) ehepartner->Release(-1, -1);
            person->Release(-1, -1);
        }
    }
    mandant->Release(-1, -1);
}

int SchenkMainApp::DoProjektSpeichern(bool withDocuments) {
    VergissDruckVorrat();
    return SteuerModulRahmen::DoProjektSpeichern(withDocuments);
}

int SchenkMainApp::SpeichernVerweigert() {
    if (!m_bNurLesen) return 0;
    // Another user edits the project: nothing of it may be written from here.
    GetGlobalStoreList()->Forget(GetDatabase());
    m_StoreError = "Das Projekt ist nur zum Lesen geöffnet; es wurde nicht gespeichert.";
    return kPtLockWriteConflict;
}
