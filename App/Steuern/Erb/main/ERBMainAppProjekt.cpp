// The module object's client, project, year and alternative state: finding or creating each
// level when the host activates a project, the locks taken on them, their release, switching
// the current alternative and the answers to the host's questions about the declaration.
#include <cstdlib>
#include <memory>

#include "ERBAuswahlDialoge.h"
#include "ERBMainApp.h"
#include "ERBSNKMatchVersion.h"
#include "ERBStErklAlternative.h"
#include "ERBStamm.h"
#include "ERBVerteilungsLauf.h"
#include "Kanzleistempel.h"
#include "QuemBefehlIds.h"
#include "QuemCalcAufbau.h"
#include "QuemSt1Document.h"
#include "QuemSt1Folgewerte.h"
#include "SteuerProjektStufen.h"
#include "dervint/Format.h"
#include "dolmar/Dolmar.h"
#include "exwel/Settings.h"
#include "law/Rechtsperiode.h"
#include "mfc/Trace.h"
#include "tolvane/SteuernStoreList.h"

namespace {
using steuerprojekt::Aufgeben;
using steuerprojekt::kSchreiben;
const char* const kStandard = "Standard";

// The form date's text: the stored text, else the date in German form.
PtString FormularDatumText(const StFormularDatum& datum) {
    if (!datum.m_Text.IsEmpty()) return datum.m_Text;
    return PtString(dervint::FormatDatum(datum.m_Datum));
}
}  // namespace

// Converts the form dates of the year's alternatives, from the first on; when the first needs
// no conversion, none of the later ones does (they were converted together). True when the
// first was converted.
bool ConvertKanzleistempeldatum(const MandantenProjektVj* projektVj, const Mandant* mandant) {
    return ERBMainApp::KonvertiereFormulardaten(projektVj, mandant, GetERBApp());
}

// `app`: the module object whose record of the current alternative is converted in place (so
// that it does not later save back the old form date); none: every record is made here.
bool ERBMainApp::KonvertiereFormulardaten(const MandantenProjektVj* projektVj, const Mandant* mandant, ERBMainApp* app) {
    return kanzleistempel::KonvertiereAlle<ERBStErklAlternative>(projektVj, mandant, [app](StSteuerErklaerungsAlternative* obj) {
        return app && app->GetAlternativeObject() == obj ? app->m_pAlternative : nullptr;
    });
}

int ERBMainApp::CheckKanzlei() { return steuerprojekt::CheckKanzlei(); }

int ERBMainApp::InitMandantStructur(Mandant* mandant, int kind, int year, PtString& name) {
    steuerprojekt::SetzeMandant(*this, m_pobjMandant, m_nMandantenNr, m_pobjPersonenMandant, mandant);

    std::string text;
    int rc = 0;
    {
        // The three levels' locks reach the file together: one synced write instead of one per
        // level (each a wait for the disk). A message of the levels waits for the round's end.
        PtBase::LockRound runde(m_pobjMandant ? m_pobjMandant->GetBase() : nullptr);
        HalteMeldungen(true);
        if ((rc = InitMandVj(year, 1)) != 0) {
            text = "Das Veranlagungsjahr konnte für diesen Mandanten nicht angelegt werden!";
        } else if ((rc = InitMandProj(kind, 1)) != 0) {
            text = "Das Projekt konnte für diesen Mandanten nicht angelegt werden!";
        } else if ((rc = InitMandProjVj(year, 1)) != 0) {
            text = "Das Veranlagungsjahr konnte für dieses Projekt nicht angelegt werden!";
        }
        const benvar::Status sperren = runde.End();
        HalteMeldungen(false);
        if (rc == 0 && !sperren.ok()) {
            // The levels were found, but their locks are not in the file: none is held.
            DeInitProjekt();
            text = "Die Sperren des Projekts konnten nicht gesetzt werden.\n" + sperren.message;
            rc = sperren.code != 0 && !IsLockError(sperren.code) ? sperren.code : -1;
        }
    }
    // A project year held by another user is opened for reading: the remaining levels are
    // looked up, never created, and the lock code stays the result.
    int sperre = 0, create = m_bNurLesen ? 0 : 1;
    if (rc != 0 && IsLockError(rc) && m_bNurLesen) {
        sperre = rc;
        rc = 0;
        create = 0;
        text.clear();
    }
    if (rc == 0 && text.empty()) {
        if ((rc = InitProjektVj(kind, year, create)) != 0)
            text = "Die jahresspezifischen Steuerungsdaten konnte nicht gefunden werden!";
        else if ((rc = InitStErklAlternative(name, create)) != 0)
            text = "Die Alternative konnte für dieses Projekt bzw.\nVeranlagungsjahr nicht angelegt werden!";
    }
    if (rc == 0) rc = sperre;
    GetERBStErklAlternative();
    GetERBStamm();

    if (rc != 0 && !IsLockError(rc)) {
        std::string meldung = !text.empty() ? text : "Unbestimmter Fehler im Projektüberbau aufgetreten!";
        // What the database reported, in its words (a busy file, a full disk, a damaged record).
        if (rc <= kOdbIoError && rc >= kOdbDiskFull) {
            const std::string grund = OdbStatus(static_cast<OdbError>(rc)).message;
            if (meldung.find(grund) == std::string::npos) meldung += "\n" + grund;
        }
        ShowError(meldung, rc, 48);
        return rc;
    }
    bool vollstaendig = m_pobjMandant && m_pobjMandantVj && m_pobjProjektVj && m_pobjMandantenProjekt && m_pobjMandantenProjektVj &&
                        m_pobjAlternative && m_pAlternative;
    if (vollstaendig || IsLockError(rc)) {
        m_bInitialisiert = 1;
        return rc;
    }
    ShowError("Unbestimmter Fehler im Projektüberbau aufgetreten!", 0, 48);
    return 1;
}

int ERBMainApp::GetMandantStructur(Mandant* mandant, int kind, int year, PtString& name) {
    if (mandant == m_pobjMandant) return 0;
    DeInitProjekt();
    m_pobjMandant = mandant;
    if (mandant) mandant->AddRef();
    m_nMandantenNr = mandant ? mandant->Getm_MandantenNr() : 0;
    if (m_pobjMandant) {
        PersonenMandant* person = nullptr;
        if (m_pobjMandant->GetPersonenMandant(person) == 0) m_pobjPersonenMandant = person;
    }
    InitMandVj(year, 0);
    InitMandProj(kind, 0);
    InitMandProjVj(year, 0);
    InitProjektVj(kind, year, 0);
    InitStErklAlternative(name, 0);
    GetERBStErklAlternative();
    GetERBStamm();
    return 0;
}

int ERBMainApp::InitMandProjVj(int year, int create) {
    MandantenProjektVj* projektVj = nullptr;
    int rc = dolmar::FindOrCreateProjektVj(m_pobjMandantenProjekt, m_pobjMandantVj, year, create, projektVj);
    if (rc == dolmar::kNichtGefunden) return 0;
    // A database this user may not write: the project is opened for reading, as when another
    // user edits it, but without that user's message; the title says it.
    const bool schreibgeschuetzt = rc == kOdbReadOnly && GetDatabase() && GetDatabase()->IsReadOnly();
    if (rc != 0 && !IsLockError(rc) && !schreibgeschuetzt) return rc;
    Aufgeben(m_pobjMandantenProjektVj, m_bNurLesen ? nullptr : &kSchreiben);
    m_bNurLesen = 0;
    if (rc != 0) {
        // Somebody else edits the project: it is shown, but never written from here. The message
        // names who holds it: the project year, or the project when no year is there yet.
        const bool gefunden = dolmar::FindProjektVj(m_pobjMandantenProjekt, year, nullptr, projektVj) == 0;
        if (!schreibgeschuetzt)
            steuerprojekt::MeldeFremdGehalten(*this, 31575u, gefunden ? static_cast<PtObject*>(projektVj) : m_pobjMandantenProjekt, 48);
        if (gefunden) {
            m_pobjMandantenProjektVj = projektVj;
            m_bNurLesen = 1;
            if (schreibgeschuetzt) return 0;
        }
        return rc;
    }
    if (GetHost() && GetHost()->IsEmbedded()) {
        std::string v = GetHost()->GetDocumentProperty("documentproperty_stammdatenabgleich");
        projektVj->Setm_bStammdatenabgleich(static_cast<unsigned short>(std::atoi(v.c_str())));
        projektVj->Store();
    }
    m_pobjMandantenProjektVj = projektVj;
    return 0;
}

int ERBMainApp::InitProjektVj(int kind, int year, int create) {
    if (!m_pobjMandantenProjektVj) return 0;
    return steuerprojekt::InitProjektVj(*this, m_pobjProjektVj, m_pStamm, kind, year, create);
}

int ERBMainApp::InitStErklAlternative(const PtString& name, int create) {
    if (!m_pobjMandantenProjektVj) return 1;
    SteuerErklaerungsAlternativeQuery query;
    query.Setm_AlternativenBez(name);
    SteuerErklaerungsAlternativeIndirectCSet hits;
    int rc = query.Run(m_pobjMandantenProjektVj, hits);
    if (rc != 0) return rc;
    if (hits.GetNum() > 0) {
        StSteuerErklaerungsAlternative* alternative = nullptr;
        rc = hits.Get(alternative, 0);
        if (rc != 0) return rc;
        if (alternative != m_pobjAlternative)
            DeInitAlternative();
        else
            alternative->Release(-1, -1);  // already held once
        m_pobjAlternative = alternative;
        return 0;
    }
    if (!create) return 0;
    if (!m_pobjMandantVj || m_pobjMandantVj->Getm_Vj() != 0) {
        // Only year-free declarations are made here (the module always works with year 0).
        if (!m_pobjAlternative) return 1;
    } else {
        DeInitAlternative();
        // The record makes the object, so that a new declaration starts with its defaults,
        // its main return record and its form version; both are written together with the
        // project year, so that a declaration never exists without them.
        m_pAlternative = new ERBStErklAlternative(GetDatabase());
        WaehleVersionNeuerErklaerung();
        if (m_pAlternative->m_pobjERBSt1) m_pAlternative->m_pobjERBSt1->StoreMap(1, 0);
        m_pAlternative->StoreMap(1, 0);
        m_pobjAlternative = static_cast<StSteuerErklaerungsAlternative*>(m_pAlternative->GetObject());
        m_pobjAlternative->AddRef();
    }
    m_pobjMandantenProjektVj->InsertAlternative(m_pobjAlternative, name);
    rc = m_pobjMandantenProjektVj->Store();
    if (rc == 0) {
        benvar::Status st = GetGlobalStoreList()->Store();
        if (!st.ok()) rc = st.code ? st.code : -1;
    }
    return rc;
}

ERBStErklAlternative* ERBMainApp::GetERBStErklAlternative() {
    if (!m_pAlternative && m_pobjAlternative) {
        m_pAlternative = new ERBStErklAlternative(m_pobjAlternative);
        if (m_pAlternative->IsNew()) WaehleVersionNeuerErklaerung();
        if (!m_bNurLesen) {
            if (m_pAlternative->m_pobjERBSt1) m_pAlternative->m_pobjERBSt1->StoreMap(1, 0);
            m_pAlternative->StoreMap(1, 0);
        }
    }
    return m_pAlternative;
}

ERBSt1* ERBMainApp::GetERBSt1() {
    ERBStErklAlternative* alternative = GetERBStErklAlternative();
    return alternative ? alternative->m_pobjERBSt1 : nullptr;
}

ERBStamm* ERBMainApp::GetERBStamm() {
    if (!m_pStamm && m_pobjProjektVj) m_pStamm = new ERBStamm(m_pobjProjektVj);
    return m_pStamm;
}

StFormularDatum* ERBMainApp::GetStFormularDatum() { return m_pAlternative ? m_pAlternative->GetStFormularDatum() : nullptr; }

int ERBMainApp::DeInitAlternative() {
    SchliesseMantelbogen();
    SchliesseErwerberDokumente(nullptr);  // the acquirers belong to the alternative
    SetAktErwerber(nullptr);
    MerkeNeuenErwerber(nullptr);
    delete m_pAlternative;
    m_pAlternative = nullptr;
    Aufgeben(m_pobjAlternative, nullptr);
    return 0;
}

int ERBMainApp::DeInitProjekt() {
    SchliesseBerechnung();  // the sheet is the project's: it does not outlive it
    if (m_pobjMandantenProjektVj && !m_bNurLesen) PtUnlockObject(m_pobjMandantenProjektVj, kSchreiben);
    Aufgeben(m_pobjMandantenProjektVj, nullptr);
    steuerprojekt::GibStufenZurueck(m_pobjMandant, m_pobjMandantVj, m_pobjProjektVj, m_pobjMandantenProjekt, m_pobjPersonenMandant,
                                    m_nMandantenNr);
    m_bNurLesen = 0;
    m_Lesefehler.clear();
    delete m_pStamm;
    m_pStamm = nullptr;
    m_bMandantGeaendert = 0;
    m_bPersonNichtAbgeglichen = 0;
    m_bFinanzamtGeaendert = 0;
    return DeInitAlternative();
}

PtObject* ERBMainApp::FremdGehaltenesProjekt() const {
    const bool dateiNurLesen = GetDatabase() && GetDatabase()->IsReadOnly();
    return m_bNurLesen && !dateiNurLesen && m_Lesefehler.empty() ? m_pobjMandantenProjektVj : nullptr;
}

int ERBMainApp::OeffneErneut(Mandant* mandant) {
    PtString name(kStandard);
    if (m_pobjAlternative && m_pobjMandantenProjektVj) name = m_pobjMandantenProjektVj->GetAlternativenBez(m_pobjAlternative);
    DeInitProjekt();
    m_bInitialisiert = 0;
    const int rc = InitMandantStructur(mandant, kModulArt, kJahr, name);
    if (m_pobjAlternative && m_pobjMandantenProjektVj)
        SetTBTextAlternative(m_pobjMandantenProjektVj->GetAlternativenBez(m_pobjAlternative));
    if (m_pobjMandant && m_pobjMandantenProjektVj && !m_bNurLesen) KonvertiereFormulardaten(m_pobjMandantenProjektVj, m_pobjMandant, this);
    return rc;
}

int ERBMainApp::ActivateProjekt2(Mandant* mandant, CNMDIFrameWnd* frame, MandantenProjektIndex*) {
    LadeMenueUndLeisten(frame, Befehle().Toolbar(), QuemBefehl::Alternativen);
    if (!m_bInitialisiert) {
        PtString name(kStandard);
        InitMandantStructur(mandant, kModulArt, kJahr, name);
    }
    if (m_pobjAlternative && m_pobjMandantenProjektVj)
        SetTBTextAlternative(m_pobjMandantenProjektVj->GetAlternativenBez(m_pobjAlternative));
    if (m_pobjMandant && m_pobjMandantenProjektVj && !m_bNurLesen) KonvertiereFormulardaten(m_pobjMandantenProjektVj, m_pobjMandant, this);
    CheckKanzlei();
    MeldeUnlesbarenMantelbogen();
    return 0;
}

void ERBMainApp::MeldeUnlesbarenMantelbogen() {
    // Said when the project opens, not first when the tax is computed. Its forms are not
    // offered and a save passes it by, so it stays in the file as it is.
    if (!m_pobjAlternative) return;
    StFormularDimension* st1 = nullptr;
    if (m_pobjAlternative->GetDimension(st1, kDimensionMantelbogen) != kMapSetLesefehler) {
        if (st1) st1->Release(-1, -1);
        return;
    }
    const benvar::Status grund = GetDatabase() ? GetDatabase()->GetLastError() : benvar::Status::Ok();
    AfxMessageBox(
        "Der Mantelbogen dieser Erklärung kann nicht gelesen werden: " + (grund.ok() ? std::string("unbekannter Fehler") : grund.message) +
            "\nBis er wieder gelesen werden kann, werden seine Vordrucke nicht angeboten und keine Steuer berechnet; "
            "beim Speichern bleibt er unverändert.",
        MB_OK | MB_ICONWARNING);
}

int ERBMainApp::DeActivateProjekt2(Mandant*, CNMDIFrameWnd*, int) {
    EntladeLeisten();
    return 0;
}

int ERBMainApp::CreateNewProjekt(Mandant* mandant, MandantenProjekt*& projekt, MandantenProjektVj*& projektVj) {
    CResourceScope resources(GetModulInstance());
    PtString name(kStandard);
    // A project the client has already is opened as it is: its declaration keeps its tax office
    // and its master-data link.
    bool schonDa = false;
    if (mandant && mandant->GetBase()) {
        MandantenProjektQuery query;
        query.Setm_Projekt(kModulArt);
        MandantenProjektIndirectCSet hits;
        schonDa = query.Run(mandant, hits) == 0 && hits.GetNum() > 0;
    }
    int rc = InitMandantStructur(mandant, kModulArt, kJahr, name);
    projekt = m_pobjMandantenProjekt;
    projektVj = m_pobjMandantenProjektVj;
    if (projekt) projekt->AddRef();
    if (projektVj) projektVj->AddRef();
    if (schonDa) return rc != 0 ? rc : kProjektSchonDa;
    if (m_pAlternative && rc == 0) {
        BereiteDialogeVor();
        {
            CQuemAuswahlSteuerpflichtDlg dlg(*GetDialogUmgebung(), GetActiveWindow());
            dlg.DoModal();
        }
        // The client is usually an heir, not the deceased: the declaration takes the client's tax
        // office, and the deceased's details start empty (the master-data link takes the
        // client's person on request).
        if (!m_pobjMandant)
            AfxMessageBox("Daten wurden nicht korrekt aus den Mandantenstammdaten übernommen!", 48);
        else
            CopyBasisToERBFinanzamt();
    }
    if (m_pobjMandantenProjektVj && !m_bNurLesen) {
        m_pobjMandantenProjektVj->Setm_bStammdatenabgleich(0);
        AppendObjectList(m_pobjMandantenProjektVj);
    }
    if (!m_bNurLesen) {
        StoreObjectList();
        GetGlobalStoreList()->Store();
    }
    return rc;
}

int ERBMainApp::ChangeAlternative(PtString& name, int force) {
    if (m_pobjAlternative && m_pobjMandantenProjektVj && m_pobjMandantenProjektVj->GetAlternativenBez(m_pobjAlternative) == name &&
        force == 0)
        return 0;
    if (GetHost()) GetHost()->OnBeforeCloseDocuments();
    if (!CloseAllDocuments()) {
        ResetProjektTree();
        return -1;
    }
    // The sheet shows the alternative it was computed for; left open, it would be printed and
    // exported under the name of the next one.
    SchliesseBerechnung();
    DeInitAlternative();
    if (!m_pobjMandantenProjektVj) return -1;
    SteuerErklaerungsAlternativeQuery query;
    query.Setm_AlternativenBez(name);
    SteuerErklaerungsAlternativeIndirectCSet hits;
    int rc = query.Run(m_pobjMandantenProjektVj, hits);
    if (rc != 0) return rc;
    StSteuerErklaerungsAlternative* hit = nullptr;
    rc = hits.Get(hit, 0);
    if (rc != 0) return rc;
    if (hit != m_pobjAlternative) {
        m_pobjAlternative = hit;
        hit->AddRef();
        GetERBStErklAlternative();
    }
    GetERBStErklAlternative();
    if (name == kStandard && force == 0 && m_pobjMandantenProjektVj->Getm_bStammdatenabgleich()) CopyBasisToERBMandant();
    if (force) {
        m_bMandantGeaendert = 1;
        m_bFinanzamtGeaendert = 1;
        if (GetHost()) GetHost()->OnBeforeCloseDocuments();
    }
    hit->Release(-1, -1);
    ResetProjektTree();
    return rc;
}

int ERBMainApp::ChangeAlternative(StSteuerErklaerungsAlternative* alternative) {
    if (alternative == m_pobjAlternative) return 0;
    SchliesseBerechnung();
    DeInitAlternative();
    m_pobjAlternative = alternative;
    if (alternative) alternative->AddRef();
    GetERBStErklAlternative();
    return 0;
}

int ERBMainApp::GetStandardSteAl(ERBStErklAlternative*& record, int& deleteIt) {
    if (!m_pAlternative) return -1;
    record = nullptr;
    deleteIt = 0;
    if (m_pobjMandantenProjektVj && m_pobjMandantenProjektVj->GetAlternativenBez(m_pobjAlternative) == kStandard) {
        record = m_pAlternative;
        return 0;
    }
    deleteIt = 1;
    SteuerErklaerungsAlternativeQuery query;
    query.Setm_AlternativenBez(kStandard);
    SteuerErklaerungsAlternativeIndirectCSet hits;
    int rc = query.Run(m_pobjMandantenProjektVj, hits);
    if (rc != 0) return rc;
    StSteuerErklaerungsAlternative* hit = nullptr;
    if (hits.GetNum() > 0) {
        rc = hits.Get(hit, 0);
        if (rc != 0) return rc;
        if (hit->GetClassId() == kClassStSteuerErklaerungsAlternative)
            record = new ERBStErklAlternative(hit);
        else
            hit->Release(-1, -1);
    }
    return record ? 0 : -2;
}

int ERBMainApp::MatchVersion(const std::vector<int>& version) { return m_pAlternative ? m_pAlternative->MatchVersion(version) : -1; }

int ERBMainApp::MatchVersion() {
    std::vector<int> list;
    return MatchVersion(ERBSNKMatchVersion::GetMatchVersion2012(list));
}

int ERBMainApp::GetERBSNKStamm(ERBSNKStamm& stamm) {
    stamm.m_FormularDatum = PtDate();
    if (!m_pAlternative) return -1;
    stamm.m_wReserve = 0;
    stamm.m_nMandantenNr = m_pobjMandant ? m_pobjMandant->Getm_MandantenNr() : 0;
    if (m_pobjMandant && m_pobjMandantenProjektVj) {
        stamm.m_SteuerNummer = m_pobjMandantenProjektVj->Getm_SteuerNr();
        stamm.m_FinanzamtID = m_pobjMandantenProjektVj->GetpobjFinanzamtID();
        stamm.m_FormularDatum = m_pAlternative->m_FormularDatum.m_Datum;
        stamm.m_FormularDatumText = FormularDatumText(m_pAlternative->m_FormularDatum);
        Person* person = nullptr;
        if (m_pobjPersonenMandant && m_pobjPersonenMandant->GetPerson(person) == 0) {
            stamm.m_SteuerID = person->m_SteuerID;
            dolmar::Release(person);
        }
    }
    if (m_pobjMandantenProjektVj) {
        stamm.m_MandantName = m_pobjMandantenProjektVj->Getm_MandantName();
        stamm.m_TitelVorname = m_pobjMandantenProjektVj->Getm_TitelVorname();
        stamm.m_AlternativeName = m_pobjMandantenProjektVj->GetAlternativenBez(m_pobjAlternative);
    }
    stamm.m_Besteuerungszeitpunkt = m_pAlternative->m_Besteuerungszeitpunkt;
    stamm.m_Finanzamt = m_pAlternative->m_Finanzamt;
    stamm.m_Aktenzeichen = m_pAlternative->m_Aktenzeichen;
    stamm.m_StrasseHausNr = m_pAlternative->m_StrasseHausNr;
    stamm.m_PLZ = m_pAlternative->m_PLZ;
    stamm.m_Ort = m_pAlternative->m_Ort;
    stamm.m_Geburtstag = m_pAlternative->m_Geburtstag;
    stamm.m_Version = m_pAlternative->m_Version;
    return 0;
}

int ERBMainApp::BeantworteAnfrage(TAppMessage* message) {
    if (!message) return -1;
    if (!m_bInitialisiert) {
        PtString name(kStandard);
        InitMandantStructur(message->m_pMandant, kModulArt, kJahr, name);
    }
    if (message->m_nContext == 1 && m_pAlternative && message->m_pData) {
        auto* block = static_cast<ERBAnlagenInfo*>(message->m_pData);
        ERBStErklAlternative& a = *m_pAlternative;
        const bool ab2007 = law::Ab(law::Periode::Recht2007, a.m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
        using E = ERBStErklAlternative;
        unsigned short bv = antwort::Ja<&E::m_BVInland>(a), gv = antwort::Ja<&E::m_GVInland>(a), lafo = antwort::Ja<&E::m_LaFoInland>(a),
                       kap = antwort::Ja<&E::m_KapAnteil>(a);
        block->m_w[2] = block->m_w[3] = bv;
        block->m_w[4] = kap;
        block->m_w[5] = gv || lafo || (ab2007 && (bv || kap || a.m_objSetERBSNKBBW70.GetNum() > 0));
        if (ab2007 && MatchVersion() >= 0) block->m_w[18] = 1;
        for (int i = 6; i <= 10; ++i) block->m_w[i] = gv;
        for (int i = 11; i <= 13; ++i) block->m_w[i] = lafo;
        block->m_AlternativeName = m_pobjMandantenProjektVj ? m_pobjMandantenProjektVj->GetAlternativenBez(m_pobjAlternative) : PtString();
        block->m_Besteuerungszeitpunkt = a.m_Besteuerungszeitpunkt;
        // The 2009 business records join the estate items with their own record class later;
        // until then the domestic business answer stands for them.
        for (int i = 14; i <= 16; ++i) block->m_w[i] = bv;
        block->m_w[17] = antwort::Ja<&E::m_GVFamilienheim>(a);
        block->m_Version = a.m_Version;
    }
    message->m_pData = nullptr;
    return 0;
}

// The demonstration builds the calculation job's example declaration into the new project's
// alternative, so that every form and the sheet show a real case. A declaration that holds
// acquirers or a date of death already is never overwritten.
int ERBMainApp::BaueBeispielfall(Mandant* mandant) {
    m_StoreError.clear();
    if (!mandant || mandant != m_pobjMandant || !m_pAlternative) {
        m_StoreError = "Das Projekt des Mandanten ist nicht geöffnet.";
        return 1;
    }
    // A new declaration holds the items of the main return already; acquirers or a date of death
    // are what a user enters first.
    if (m_pAlternative->m_objSetERBErben.GetNum() > 0 || !m_pAlternative->m_Besteuerungszeitpunkt.IsEmpty()) return kBeispielSchonDa;
    if (m_bNurLesen) {
        m_StoreError = "Das Projekt ist nur zum Lesen geöffnet.";
        return 1;
    }
    CloseAllDocuments();
    benvar::Status gebaut;
    {
        ERBVerteilungsLauf lauf;
        gebaut = quemcalc::BaueDemofall(*m_pAlternative, &lauf);
        lauf.Abschliessen();
    }
    // An example that could not be made whole is not saved as if it were.
    if (!gebaut.ok()) {
        m_StoreError = "Das Beispiel konnte nicht angelegt werden: " + gebaut.message;
        return 1;
    }
    // The counts and values page 2 carries from the annexes are stored as the main return shows
    // them: opening and saving it untouched then changes nothing.
    if (ERBSt1* st1 = GetERBSt1()) {
        QuemSchreibeFolgewerte(*st1, *m_pAlternative, QuemSt1Layout(m_pAlternative, MatchVersion()));
        st1->StoreMap(1, 0);
    }
    m_pAlternative->StoreMap(1, 0);
    const int rc = DoProjektSpeichern(false);
    if (rc != 0 && m_StoreError.empty()) m_StoreError = "Das Beispiel konnte nicht gespeichert werden.";
    return rc;
}
