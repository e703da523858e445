// The gift choice, the owner question, the tax-liability and the legal-state choice.
#include "PalvornAuswahlDialoge.h"

#include <algorithm>

#include "ERBSNKMatchVersion.h"
#include "GenericDatabaseTool.h"
#include "MandantenSchenkung.h"
#include "SarvikMengen.h"
#include "SchenkMainApp.h"
#include "SchenkungProjekt.h"
#include "SteuerProjektStufen.h"
#include "dervint/Format.h"
#include "dolmar/DolmarTools.h"
#include "tolvane/SteuernStoreList.h"

namespace {
// "Name, Vorname", the first name only when there is one.
std::string NameText(const PtString& name, const PtString& vorname) {
    std::string t = name.Str();
    if (!vorname.IsEmpty()) t += ", " + std::string(vorname.Str());
    return t;
}
}  // namespace

CPalvornAuswahlSchenkungDialog::CPalvornAuswahlSchenkungDialog(SchenkMainApp* app) : m_pApp(app), m_Titel("Auswahl Schenkung") {}

CPalvornAuswahlSchenkungDialog::~CPalvornAuswahlSchenkungDialog() {
    Leeren();
    steuerprojekt::Aufgeben(m_pAktuell, nullptr);
}

void CPalvornAuswahlSchenkungDialog::Leeren() {
    for (Zeile& z : m_Zeilen) {
        z.m_pSchenkung.reset();
        steuerprojekt::Aufgeben(z.m_pObjekt, nullptr);
    }
    m_Zeilen.clear();
    m_nEigene = 0;
}

bool CPalvornAuswahlSchenkungDialog::AddZeile(StFormularDimension* objekt, bool eigen) {
    if (!objekt) return false;
    Zeile z;
    z.m_pObjekt = objekt;
    z.m_pSchenkung = std::make_unique<MandantenSchenkung>(objekt, 1);
    z.m_bEigen = eigen;
    if (eigen) ++m_nEigene;
    m_Zeilen.push_back(std::move(z));
    return true;
}

int CPalvornAuswahlSchenkungDialog::FillMandantenSchenkungSet() {
    SchenkungProjekt* projekt = m_pApp ? m_pApp->GetSchenkungProjekt() : nullptr;
    if (!projekt) return -1;
    Leeren();
    m_nHoechsteNr = 0;
    // The own gifts; one stored before owners were kept gets the project's client as owner.
    for (int i = 0;; ++i) {
        StFormularDimension* o = nullptr;
        const int rc = sarvik::ElementObjekt(projekt->m_odMandantenSchenkung, i, o);
        if (rc != 0) break;
        AddZeile(o, true);
        MandantenSchenkung& s = *m_Zeilen.back().m_pSchenkung;
        if (s.m_SchenkungsNr > m_nHoechsteNr) m_nHoechsteNr = s.m_SchenkungsNr;
        if (s.m_MandantenNrEigentuemer == 0) {
            s.m_MandantenNrEigentuemer = projekt->m_MandantenNr;
            s.StoreMap(1, 0);
        }
    }
    // The gifts of other clients this client is linked to, found in their owners' projects: each
    // owner's project is reached once for all its links, in the order the links were made.
    std::vector<std::pair<int, std::vector<int>>> eigner;  // owner, gift numbers
    projekt->m_objSetLinkMandSchenk.ReadEach([&](LinkMandSchenk& link) {
        auto it = std::find_if(eigner.begin(), eigner.end(), [&](const auto& e) { return e.first == link.m_MandantenNrEigentuemer; });
        if (it == eigner.end()) it = eigner.insert(eigner.end(), {link.m_MandantenNrEigentuemer, {}});
        it->second.push_back(link.m_SchenkungsNr);
    });
    // The clients are listed once for all owners: finding each owner alone walks every client.
    std::vector<Mandant*> mandanten;
    if (!eigner.empty()) {
        PtBase* db = m_pApp->GetDatabase();
        std::vector<PtOid> oids;
        if (db && dolmar::ListMandanten(db, oids).ok()) {
            for (PtOid oid : oids) {
                PtObject* o = nullptr;
                if (!db->Fetch(oid, o).ok()) continue;  // an unreadable client is not reachable
                if (auto* m = dynamic_cast<Mandant*>(o)) {
                    m->AddRef();
                    mandanten.push_back(m);
                }
            }
        }
    }
    auto mandantMitNr = [&](int nr) -> Mandant* {
        for (Mandant* m : mandanten)
            if (nr != 0 && m->Getm_MandantenNr() == static_cast<unsigned>(nr)) return m;
        return nullptr;
    };
    for (const auto& [nr, nummern] : eigner) {
        StFormularDimension* fremd = nullptr;
        m_pApp->SearchForSchenkungen(mandantMitNr(nr), static_cast<unsigned>(nr), fremd);
        if (!fremd) continue;
        {
            SchenkungProjekt owner(fremd, 1);
            std::vector<StFormularDimension*> gefunden(nummern.size(), nullptr);
            for (int i = 0;; ++i) {
                StFormularDimension* o = nullptr;
                if (sarvik::ElementObjekt(owner.m_odMandantenSchenkung, i, o) != 0) break;
                const int sNr = o->GetInt(1);  // the gift number's stored slot (MandantenSchenkung::m_SchenkungsNr)
                bool behalten = false;
                for (size_t k = 0; k < nummern.size(); ++k)
                    if (!gefunden[k] && nummern[k] == sNr) {
                        gefunden[k] = o;
                        behalten = true;
                        break;
                    }
                if (!behalten) o->Release(-1, -1);
            }
            for (StFormularDimension* o : gefunden)
                if (o) AddZeile(o, false);
        }
        PtUnlockObject(fremd, steuerprojekt::kSchreiben);
        fremd->Release(-1, -1);
    }
    for (Mandant* m : mandanten) m->Release(-1, -1);
    return 0;
}

int CPalvornAuswahlSchenkungDialog::OnInitDialog() {
    FillMandantenSchenkungSet();
    m_Titel = "Auswahl Schenkung";
    m_nAuswahl = m_Zeilen.empty() ? -1 : GetRowCount() - 1;
    m_bBearbeitenAktiv = m_bLoeschenAktiv = !m_Zeilen.empty();
    return 0;
}

int CPalvornAuswahlSchenkungDialog::DoModal() {
    OnInitDialog();
    m_nEnde = 0;
    const int r = UiService::Get().RunModal(*this);
    return m_nEnde ? m_nEnde : r;
}

std::string CPalvornAuswahlSchenkungDialog::GetText(int row, int column) const {
    if (row < 0 || row >= GetRowCount()) return {};
    const MandantenSchenkung& s = *m_Zeilen[static_cast<size_t>(row)].m_pSchenkung;
    switch (column) {
        case 1:
            return NameText(s.m_SchenkerName, s.m_SchenkerVorname);
        case 2:
            return NameText(s.m_BeschenkterName, s.m_BeschenkterVorname);
        case 3:
            return s.m_Datum.IsEmpty() ? std::string() : dervint::FormatDatum(s.m_Datum);
        default:
            return {};
    }
}

void CPalvornAuswahlSchenkungDialog::OnBearbeiten() {
    if (m_nAuswahl >= 0 && m_nAuswahl < GetRowCount()) {
        steuerprojekt::Aufgeben(m_pAktuell, nullptr);
        m_pAktuell = m_Zeilen[static_cast<size_t>(m_nAuswahl)].m_pObjekt;
        m_pAktuell->AddRef();
    }
    Beende(IDOK);
}

void CPalvornAuswahlSchenkungDialog::OnOK() { Beende(IDOK); }

void CPalvornAuswahlSchenkungDialog::OnNew() {
    SchenkungProjekt* projekt = m_pApp ? m_pApp->GetSchenkungProjekt() : nullptr;
    StFormularDimension* pobj = m_pApp ? m_pApp->GetSchenkungProjektObjekt() : nullptr;
    Beende(IDOK);
    if (!projekt || !pobj || PtLockObject(pobj, steuerprojekt::kSchreiben) != 0) return;
    auto neu = std::make_unique<MandantenSchenkung>(pobj->GetBase());
    neu->m_SchenkungsNr = m_nHoechsteNr + 1;
    neu->m_MandantenNrEigentuemer = projekt->m_MandantenNr;
    CPalvornAuswahlOwnerDialog owner;
    owner.DoModal();
    if (owner.m_nSchenker) {
        neu->m_MandantenNrSchenker = projekt->m_MandantenNr;
        neu->m_SchenkerName = projekt->m_Name;
        neu->m_SchenkerVorname = projekt->m_Vorname;
    } else {
        neu->m_MandantenNrBeschenkter = projekt->m_MandantenNr;
        neu->m_BeschenkterName = projekt->m_Name;
        neu->m_BeschenkterVorname = projekt->m_Vorname;
    }
    // The project's gift list and the new gift are written in one transaction.
    StFormularDimension* objekt = neu->GetObject();
    sarvik::HaengeObjektAn(projekt->m_odMandantenSchenkung, objekt);
    neu->StoreMap(1, 0);
    projekt->StoreMap(0, 0);
    if (!GetGlobalStoreList()->Store().ok()) {
        // Nothing of the new gift stays: the list as it was, the gift's object gone.
        sarvik::EntferneObjekt(projekt->m_odMandantenSchenkung, objekt->GetOid());
        projekt->StoreMap(0, 0);
        objekt->GetBase()->Delete(objekt);
    } else {
        ++m_nHoechsteNr;
        objekt->AddRef();
        steuerprojekt::Aufgeben(m_pAktuell, nullptr);
        m_pAktuell = objekt;
        m_pAktuell->AddRef();
        AddZeile(objekt, true);
        m_bBearbeitenAktiv = m_bLoeschenAktiv = true;
    }
    PtUnlockObject(pobj, steuerprojekt::kSchreiben);
}

void CPalvornAuswahlSchenkungDialog::OnCopy() {
    SchenkungProjekt* projekt = m_pApp ? m_pApp->GetSchenkungProjekt() : nullptr;
    StFormularDimension* pobj = m_pApp ? m_pApp->GetSchenkungProjektObjekt() : nullptr;
    if (m_nAuswahl < 0 || m_nAuswahl >= GetRowCount() || !projekt || !pobj) return;
    if (PtLockObject(pobj, steuerprojekt::kSchreiben) != 0) return;
    m_pApp->SaveAllDocuments();
    StFormularDimension* quelle = m_Zeilen[static_cast<size_t>(m_nAuswahl)].m_pObjekt;
    PtObject* kopie = nullptr;
    GenericDatabaseTool tool;
    if (tool.CopyHierarchicObjectTree(kopie, quelle) == 0 && AsDimension(kopie)) {
        auto* objekt = AsDimension(kopie);
        {
            MandantenSchenkung s(objekt, 1);
            s.m_SchenkungsNr = m_nHoechsteNr + 1;
            s.m_MandantenNrEigentuemer = projekt->m_MandantenNr;
            s.StoreMap(0, 0);
        }
        sarvik::HaengeObjektAn(projekt->m_odMandantenSchenkung, objekt);
        projekt->StoreMap(0, 0);
        if (GetGlobalStoreList()->Store().ok()) {
            ++m_nHoechsteNr;
            objekt->AddRef();
            AddZeile(objekt, true);
        } else {
            sarvik::EntferneObjekt(projekt->m_odMandantenSchenkung, objekt->GetOid());
            projekt->StoreMap(0, 0);
            objekt->GetBase()->Delete(objekt);
        }
    }
    PtUnlockObject(pobj, steuerprojekt::kSchreiben);
}

void CPalvornAuswahlSchenkungDialog::OnDelete() {
    if (m_nAuswahl < 0 || m_nAuswahl >= GetRowCount() || !m_pApp) return;
    if (UiService::Get().MessageBox("Soll die Schenkung wirklich gelöscht werden?", "Schenkung", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    Zeile& z = m_Zeilen[static_cast<size_t>(m_nAuswahl)];
    if (m_pApp->LoescheSchenkung(*z.m_pSchenkung, z.m_bEigen) != 0) return;  // said; nothing changed
    if (m_pAktuell == z.m_pObjekt) steuerprojekt::Aufgeben(m_pAktuell, nullptr);
    if (z.m_bEigen) --m_nEigene;
    z.m_pSchenkung.reset();
    steuerprojekt::Aufgeben(z.m_pObjekt, nullptr);
    m_Zeilen.erase(m_Zeilen.begin() + m_nAuswahl);
    if (m_nAuswahl >= GetRowCount()) m_nAuswahl = GetRowCount() - 1;
    m_bBearbeitenAktiv = m_bLoeschenAktiv = !m_Zeilen.empty();
}

StFormularDimension* CPalvornAuswahlSchenkungDialog::GetCurrentSchenkung() {
    if (m_pAktuell) m_pAktuell->AddRef();
    return m_pAktuell;
}

int CPalvornAuswahlOwnerDialog::DoModal() {
    m_nSchenker = 1;
    UiService::Get().RunModal(*this);
    return IDOK;  // Cancel takes the mark over as OK does
}

int CPalvornAuswahlSteuerpflichtDlg::DoModal() {
    if (m_pAlternative) m_nSteuerpflicht = m_pAlternative->m_nSteuerpflicht;
    UiService::Get().RunModal(*this);
    if (m_pAlternative) {
        m_pAlternative->m_nSteuerpflicht = (m_nSteuerpflicht & 4) ? 4 : (m_nSteuerpflicht & 2) ? 2 : (m_nSteuerpflicht & 1) ? 1 : 0;
        m_pAlternative->StoreMap(0, 0);
    }
    return IDOK;
}

int RechtsstandMarke(const PtDate& datum) {
    std::vector<int> liste;
    ERBSNKMatchVersion::GetMatchVersionZumDatum(datum, liste);
    std::vector<int> l;
    if (liste.empty()) return CPalvornAuswahlVersionDlg::kOhne;
    if (liste == ERBSNKMatchVersion::GetMatchVersion_7_2016(l)) return CPalvornAuswahlVersionDlg::kAb7_2016;
    if (liste == ERBSNKMatchVersion::GetMatchVersion2016(l)) return CPalvornAuswahlVersionDlg::kAb2016;
    return CPalvornAuswahlVersionDlg::kAb2009;
}

CPalvornAuswahlVersionDlg::CPalvornAuswahlVersionDlg(SchenkStErklAlternative* alternative, const PtDate& datum)
    : m_nMarke(RechtsstandMarke(datum)), m_pAlternative(alternative) {}

int CPalvornAuswahlVersionDlg::DoModal() {
    UiService::Get().RunModal(*this);
    // Escape takes the marked state over as OK does.
    if (!m_pAlternative) return IDOK;
    std::vector<int> liste;
    switch (m_nMarke) {
        case kOhne:
            break;
        case kAb2009:
            ERBSNKMatchVersion::GetMatchVersion(liste);
            break;
        case kAb2016:
            ERBSNKMatchVersion::GetMatchVersion2016(liste);
            break;
        default:
            ERBSNKMatchVersion::GetMatchVersion_7_2016(liste);
            break;
    }
    m_pAlternative->m_Version = ERBSNKMatchVersion::VersionText(liste);
    return IDOK;
}

int WechsleRechtsstand7_2016(SchenkStErklAlternative& alt, std::string& meldung) {
    PtBase* db = GetObjectBase(alt.GetObject());
    if (!db) return -1;
    // Every record with all it owns is read before anything is deleted.
    for (int i = 0; i < alt.m_objSetERBSNKBV2009.GetNum(); ++i) {
        StFormularDimension* o = nullptr;
        int rc = sarvik::ElementObjekt(alt.m_objSetERBSNKBV2009, i, o);
        benvar::Status st;
        if (rc == 0) {
            st = db->ReadOwned(o);
            o->Release(-1, -1);
        }
        if (rc != 0 || !st.ok()) {
            meldung = "Der Rechtsstand wurde nicht geändert: ein Betriebsvermögen kann nicht gelesen werden." +
                      (st.ok() ? std::string() : "\n" + st.message);
            return rc != 0 ? rc : (st.code ? st.code : -1);
        }
    }
    while (alt.m_objSetERBSNKBV2009.GetNum() > 0) {
        ERBSNKBV2009* bv = nullptr;
        int rc = alt.m_objSetERBSNKBV2009.Get(bv, 0);
        if (rc == 0) rc = alt.m_objSetERBSNKBV2009.Delete();
        if (rc != 0) {
            meldung = "Der Rechtsstand wurde nicht geändert: ein Betriebsvermögen konnte nicht gelöscht werden.";
            return rc;
        }
    }
    std::vector<int> liste;
    alt.m_Version = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste));
    alt.StoreMap(0, 0);
    return 0;
}

int CPalvornRechtsstandDlg::DoModal() {
    const int r = UiService::Get().RunModal(*this);
    if (r != IDOK || !m_bVersion_7_2016) return r;
    if (UiService::Get().MessageBox("Wollen sie den Rechtsstand unwiderruflich ändern?", "Auswahl Rechtsstand",
                                    MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
        return r;
    if (SchenkStErklAlternative* alt = m_pApp ? m_pApp->GetSchenkStErklAlternative() : nullptr) {
        std::string meldung;
        if (WechsleRechtsstand7_2016(*alt, meldung) != 0) {
            UiService::Get().MessageBox(meldung, "Auswahl Rechtsstand", MB_OK | MB_ICONWARNING);
            return r;
        }
    }
    // The forms open again under the new legal state.
    if (m_pApp) m_pApp->CloseAllDocuments();
    return r;
}
