// The let-property annex document: the acquirer and its heir, print entries, layouts and the
// store.
#include "CQuemP13C2009Document.h"

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKMatchVersion.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "dolmar/Dolmar.h"
#include "mfc/Trace.h"
#include "tolvane/SteuernStoreList.h"

namespace {
template <class R>
void Halte(R*& halter, R* neu) {
    if (neu == halter) return;
    if (neu) MapBase::AcquireLayerRef(neu);
    if (halter) MapBase::ReleaseLayerRef(halter);
    halter = neu;
}
}  // namespace

CQuemP13C2009Document::CQuemP13C2009Document() {
    SetTitle("Anlage Steuerbefreiung");
    if (SteuTraceOn()) SteuTrace("CQuemP13C2009Document angelegt");
}

CQuemP13C2009Document::~CQuemP13C2009Document() {
    HalteErwerber(nullptr);
    HalteGrundstueck(nullptr);
    if (SteuTraceOn()) SteuTrace("CQuemP13C2009Document freigegeben");
}

void CQuemP13C2009Document::HalteErwerber(ERBSNKErwerber* e) { Halte(m_pErwerber, e); }
void CQuemP13C2009Document::HalteGrundstueck(ERBSNKBBW2* g) { Halte(m_pBBW2, g); }

int CQuemP13C2009Document::OnNewDocument() {
    if (m_nModus == 1 && !GetApp()) return 1;
    SetVermoegen();
    return CQuemDocument::OnNewDocument();
}

int CQuemP13C2009Document::SetVermoegen() {
    std::string titel = "Anlage Steuerbefreiung - ";
    HalteGrundstueck(GetApp() ? GetApp()->m_pAktBBW2 : nullptr);
    if (m_pBBW2)
        titel += std::string(m_pBBW2->m_Ort.StrGet()) + ", " + m_pBBW2->m_Strasse.StrGet() + " " + m_pBBW2->m_Hausnummer.StrGet() + " - ";
    SetTitle(titel);
    return 0;
}

ERBSNKBBW1* CQuemP13C2009Document::GetERBSNKBBW1() const { return m_pBBW2 ? m_pBBW2->m_pobjERBSNKBBW1 : nullptr; }

int CQuemP13C2009Document::GetErwerberAnzahl() const {
    ERBSNKBBW1* head = GetERBSNKBBW1();
    return head ? head->m_objSetERBSNKErwerber.GetNum() : 0;
}

ERBSNKErwerber* CQuemP13C2009Document::GetErwerber(bool fragen) {
    // A declaration open for reading only gets no new acquirers.
    if (IsNurLesen()) fragen = false;
    HalteErwerber(nullptr);
    // An acquirer who is no heir of the declaration received nothing by inheritance from it.
    m_bErbanfall = false;
    m_dAnteilwert = 0;
    ERBSNKBBW1* head = GetERBSNKBBW1();
    if (!head) return nullptr;
    if (fragen && head->m_objSetERBSNKErwerber.GetNum() == 0 &&
        quemanlage::ErwerberUebernehmen(GetApp(), *head, m_bDruck) == quemanlage::Uebernahme::Uebernommen)
        SetModifiedFlag(1);
    ERBSNKErwerber* e = nullptr;
    if (head->m_objSetERBSNKErwerber.Get(e, m_nErwerber) != 0 || !e) return nullptr;
    HalteErwerber(e);
    head->m_objSetERBSNKErwerber.Unget(e);
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    if (!alt) return m_pErwerber;
    auto item = m_pBBW2->m_odERBVermoegensgegenstand.Fetch();
    if (!item) return m_pErwerber;
    // The heir who is this acquirer: the heir whose own row of the determination (the one match
    // of the computation and the lists) is this one. Two heirs on one row are told apart by
    // nobody: neither is taken.
    int pos = 0, gefunden = -1, treffer = 0;
    alt->m_objSetERBErben.ForEach([&](ERBErben& h) {
        const ErwerberZuordnung z = head->FindeErwerber({h.m_MandantID, h.m_Name, h.m_Vorname, h.m_Geburtstag});
        if (z.m_Art == ErwerberZuordnung::Gefunden && z.m_nIndex == m_nErwerber) {
            gefunden = pos;
            ++treffer;
        }
        ++pos;
    });
    if (treffer != 1) return m_pErwerber;
    auto erbe = alt->m_objSetERBErben.Fetch(gefunden);
    if (!erbe) return m_pErwerber;
    const int art = item->IsSonstigerErwerb(erbe.get(), m_dAnteilwert);
    // A share that could not be read is no acquisition of any kind: nothing is shown for it.
    if (art < 0) m_dAnteilwert = 0;
    m_bErbanfall = art == 0 || art == 2;
    return m_pErwerber;
}

int CQuemP13C2009Document::OnStoreObject() {
    if (SteuTraceOn()) SteuTrace("CQuemP13C2009Document::OnStoreObject");
    m_StoreError.clear();
    ERBMainApp* app = GetApp();
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    ERBSNKBBW1* head = GetERBSNKBBW1();
    if (!app || !GetMandantenProjektVj() || !alt || !m_pBBW2 || !head) {
        m_StoreError = "Es ist kein Grundstück geöffnet.";
        return 0;
    }
    GetGlobalStoreList()->Append(GetMandantenProjektVj());
    bool ok = alt->StoreMap(0, 0) == 0;
    const int rc = head->m_objSetERBSNKErwerber.ForEach([&](ERBSNKErwerber& e) { ok = ok && e.StoreMap(0, 0) == 0; });
    ok = ok && rc == 0 && m_pBBW2->StoreMap(1, 0) == 0;
    if (!ok) {
        m_StoreError = "Die Anlage Steuerbefreiung konnte nicht für das Speichern vorbereitet werden.";
        return 0;
    }
    if (app->DoProjektSpeichern(false) != 0) {
        m_StoreError = app->GetStoreErrorText();
        return 0;
    }
    app->UpdateOpenViews();
    SetModifiedFlag(0);
    return 1;
}

bool CQuemP13C2009Document::SaveModified() {
    if (!IsModified()) return true;
    for (CNFormView* v : GetViews())
        if (!v->UpdateData(TRUE)) return false;
    if (OnStoreObject()) return true;
    AfxMessageBox("Die Anlage Steuerbefreiung konnte nicht gespeichert werden: " + m_StoreError +
                      "\n\nDas Fenster bleibt geöffnet, Ihre Eingaben bleiben erhalten. Bitte speichern Sie später noch einmal.",
                  MB_OK | MB_ICONWARNING);
    return false;
}

void CQuemP13C2009Document::GetDocInfo(CNDocInfo& info) {
    info.SetTitle("Steuerbefreiung § 13c  ErbStG");
    info.AddPage("Seite 1");
    info.AddPage("Seite 2");
}

void CQuemP13C2009Document::GetDocPageInfo(CNPageInfo& info) {
    ERBMainApp* app = GetApp();
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    if (!app) return;
    app->m_PrtP13C2009.clear();  // a second preparation starts afresh
    if (!alt) return;
    auto& plots = alt->m_objSetERBBBW2;
    for (int pos = 0; pos < plots.GetNum(); ++pos) {
        auto g = plots.Fetch(pos);
        if (g.Lesefehler()) {
            info.m_Fehler = g.GetStatus().message;
            return;
        }
        if (!g || !g->m_bGVVermietet || !g->m_pobjERBSNKBBW1) continue;
        const std::string label = quemanlage::GrundstueckLabel(*g);
        auto& set = g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber;
        if (set.GetNum() == 0) {
            info.m_Hinweise.push_back("Vermietetes Grundstück " + label +
                                      ": es sind keine Erwerber erfasst, die Anlage wird nicht gedruckt.");
            continue;
        }
        int erwPos = 0;
        const int rc = set.ForEach([&](ERBSNKErwerber& e) {
            info.Add(label + " Erwerber: " + quemanlage::PersonName(e.m_Name, e.m_Vorname));
            app->m_PrtP13C2009.push_back(ERBSNKApp::PrtEntry(pos, erwPos++));
        });
        if (rc != 0) {
            info.m_Fehler = set.ReadErrorFor(rc).message;
            return;
        }
    }
}

VermietetForm CQuemP13C2009Document::GetForm() const {
    ERBMainApp* app = GetApp();
    std::vector<int> list;
    if (app && app->MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(list)) >= 0) return VermietetForm::Vermietet16;
    return MatchVersion() >= 0 ? VermietetForm::Vermietet12 : VermietetForm::Alt;
}

const char* CQuemP13C2009Document::GetSeitenName() const {
    switch (GetForm()) {
        case VermietetForm::Vermietet16:
            return "ERB_VERMIETET16";
        case VermietetForm::Vermietet12:
            return "ERB_VERMIETET12";
        default:
            return "VERMIETET";
    }
}

const char* CQuemP13C2009Document::GetFormFile() const {
    switch (GetForm()) {
        case VermietetForm::Vermietet16:
            return "*ERB_VERMIETET16_1.RRC";
        case VermietetForm::Vermietet12:
            return "*ERB_VERMIETET12_1.RRC";
        default:
            return "*VERMIETET_1.RRC";
    }
}

void CQuemP13C2009Document::OnSeite(int page) {
    if (page < 1 || page > 2) return;
    GoToPage(GetSeitenName(), page);
}

bool CQuemP13C2009Document::OnCommand(unsigned id) {
    if (id != kSeite1 && id != kSeite2) return false;
    OnSeite(id == kSeite1 ? 1 : 2);
    return true;
}

int CQuemP13C2009Document::DoSeitenwechsel() {
    ERBMainApp* app = GetApp();
    if (!app || m_nDruckInstanz < 0 || static_cast<size_t>(m_nDruckInstanz) >= app->m_PrtP13C2009.size()) return 0;
    m_nErwerber = static_cast<int>(app->m_PrtP13C2009[static_cast<size_t>(m_nDruckInstanz)] & 0xFFFFu);
    const int seite = m_nDruckSeite + 1;
    m_nAktSeite = seite;
    std::string key = GetSeitenName();
    key += "_" + std::string(1, static_cast<char>('0' + seite)) + "," + std::to_string(seite);
    return ChangePage(key, 1);
}

int CQuemP13C2009Document::PrtSetupPage() {
    ERBMainApp* app = GetApp();
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    if (!app || !alt || m_nDruckInstanz < 0 || static_cast<size_t>(m_nDruckInstanz) >= app->m_PrtP13C2009.size()) return 0;
    auto g = alt->m_objSetERBBBW2.Fetch(static_cast<int>(app->m_PrtP13C2009[static_cast<size_t>(m_nDruckInstanz)] >> 16));
    if (!g) return 0;
    ERBSNKBBW2* vorher = m_pBBW2;
    if (vorher) MapBase::AcquireLayerRef(vorher);
    const int erwerberVorher = m_nErwerber, seiteVorher = m_nAktSeite;
    HalteGrundstueck(g.get());
    m_bDruck = true;
    const int rc = DoSeitenwechsel();
    m_bDruck = false;
    HalteGrundstueck(vorher);
    if (vorher) MapBase::ReleaseLayerRef(vorher);
    m_nErwerber = erwerberVorher;
    m_nAktSeite = seiteVorher;
    return rc;
}

std::vector<quemanlage::ErwerberKnopf> CQuemP13C2009Document::GetErwerberKnoepfe() const {
    auto knoepfe = quemanlage::ErwerberKnoepfe(GetApp() && GetApp()->GetHost() && GetApp()->GetHost()->IsEmbedded());
    SetMenuToolbarButtonsVisible(knoepfe);
    return knoepfe;
}

void CQuemP13C2009Document::SetMenuToolbarButtonsVisible(std::vector<quemanlage::ErwerberKnopf>& knoepfe) const {
    quemanlage::SetzeErwerberKnoepfe(knoepfe, m_nErwerber, GetErwerberAnzahl());
}
