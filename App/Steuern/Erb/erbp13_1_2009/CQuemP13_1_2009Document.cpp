// The family-home annex document: the heir's acquirer, print entries per applying heir, pages and
// the store.
#include "CQuemP13_1_2009Document.h"

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "dolmar/Dolmar.h"
#include "mfc/Trace.h"
#include "tolvane/SteuernStoreList.h"

bool QuemFamilienheimBerechtigt(int v) { return v == 0 || v == 1 || v == 2 || v == 12; }

CQuemP13_1_2009Document::CQuemP13_1_2009Document() {
    SetTitle("Anlage Steuerbefreiung");
    if (SteuTraceOn()) SteuTrace("CQuemP13_1_2009Document angelegt");
}

CQuemP13_1_2009Document::~CQuemP13_1_2009Document() {
    HalteErwerber(nullptr);
    HalteErbe(nullptr);
    HalteGrundstueck(nullptr);
    if (SteuTraceOn()) SteuTrace("CQuemP13_1_2009Document freigegeben");
}

namespace {
// Keeps `neu` alive in `halter` while the document holds it, and lets go of the one before.
template <class R>
void Halte(R*& halter, R* neu) {
    if (neu == halter) return;
    if (neu) MapBase::AcquireLayerRef(neu);
    if (halter) MapBase::ReleaseLayerRef(halter);
    halter = neu;
}
}  // namespace

void CQuemP13_1_2009Document::HalteErbe(ERBErben* e) { Halte(m_pErbe, e); }
void CQuemP13_1_2009Document::HalteErwerber(ERBSNKErwerber* e) { Halte(m_pErwerber, e); }
void CQuemP13_1_2009Document::HalteGrundstueck(ERBSNKBBW2* g) { Halte(m_pBBW2, g); }

int CQuemP13_1_2009Document::OnNewDocument() {
    if (m_nModus == 1 && !GetApp()) return 1;
    SetVermoegen();
    return CQuemDocument::OnNewDocument();
}

int CQuemP13_1_2009Document::SetVermoegen() {
    std::string titel = "Anlage Steuerbefreiung - ";
    HalteGrundstueck(GetApp() ? GetApp()->m_pAktBBW2 : nullptr);
    if (m_pBBW2)
        titel += std::string(m_pBBW2->m_Ort.StrGet()) + ", " + m_pBBW2->m_Strasse.StrGet() + " " + m_pBBW2->m_Hausnummer.StrGet() + " - ";
    SetTitle(titel);
    return 0;
}

ERBSNKBBW1* CQuemP13_1_2009Document::GetERBSNKBBW1() const { return m_pBBW2 ? m_pBBW2->m_pobjERBSNKBBW1 : nullptr; }

int CQuemP13_1_2009Document::GetErbenAnzahl() const {
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    return alt ? alt->m_objSetERBErben.GetNum() : 0;
}

ERBSNKErwerber* CQuemP13_1_2009Document::GetErwerber(bool fragen) {
    // A declaration open for reading only gets no new acquirers.
    if (IsNurLesen()) fragen = false;
    m_Hinweis.clear();
    HalteErwerber(nullptr);
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    ERBErben* erbe = nullptr;
    if (alt && alt->m_objSetERBErben.Get(erbe, m_nErwerber) == 0 && erbe) {
        HalteErbe(erbe);
        alt->m_objSetERBErben.Unget(erbe);
    } else {
        HalteErbe(nullptr);
    }
    ERBSNKBBW1* head = GetERBSNKBBW1();
    if (!head || !m_pErbe) return nullptr;
    if (fragen && head->m_objSetERBSNKErwerber.GetNum() == 0) {
        const quemanlage::Uebernahme u = quemanlage::ErwerberUebernehmen(GetApp(), *head, m_bDruck);
        if (u == quemanlage::Uebernahme::Uebernommen) SetModifiedFlag(1);
    }
    // Without an acquirer row the heir counts as acquiring by inheritance, with no share value.
    m_bErbanfall = true;
    m_dAnteilwert = 0;
    if (head->m_objSetERBSNKErwerber.GetNum() == 0) {
        m_Hinweis = "Für das Grundstück sind keine Erwerber erfasst.";
        return nullptr;
    }
    const ErwerberZuordnung z = head->FindeErwerber({m_pErbe->m_MandantID, m_pErbe->m_Name, m_pErbe->m_Vorname, m_pErbe->m_Geburtstag});
    if (z.m_Art != ErwerberZuordnung::Gefunden) {
        m_Hinweis = z.m_Hinweis;
        return nullptr;
    }
    auto item = m_pBBW2->m_odERBVermoegensgegenstand.Fetch();
    if (!item) {
        m_Hinweis = item.Lesefehler() ? item.GetStatus().message : "";
        return nullptr;
    }
    ERBSNKErwerber* e = nullptr;
    if (head->m_objSetERBSNKErwerber.Get(e, z.m_nIndex) != 0 || !e) {
        m_Hinweis = head->m_objSetERBSNKErwerber.ReadErrorFor(kMapSetLesefehler).message;
        return nullptr;
    }
    HalteErwerber(e);
    head->m_objSetERBSNKErwerber.Unget(e);
    const int art = item->IsSonstigerErwerb(m_pErbe, m_dAnteilwert);
    if (art < 0) {
        // The heir's share could not be read: neither inheritance nor an other acquisition.
        m_Hinweis = "Die Anteile am Grundstück konnten nicht gelesen werden.";
        m_dAnteilwert = 0;
        HalteErwerber(nullptr);
        return nullptr;
    }
    m_bErbanfall = art != 1;
    return m_pErwerber;
}

int CQuemP13_1_2009Document::OnStoreObject() {
    if (SteuTraceOn()) SteuTrace("CQuemP13_1_2009Document::OnStoreObject");
    m_StoreError.clear();
    ERBMainApp* app = GetApp();
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    ERBSNKBBW1* head = GetERBSNKBBW1();
    if (!app || !GetMandantenProjektVj() || !alt || !m_pBBW2 || !head) {
        m_StoreError = "Es ist kein Grundstück geöffnet.";
        return 0;
    }
    // Project year, alternative, plot, heirs and every acquirer go onto the store list and are
    // written in one transaction: all of them or none.
    GetGlobalStoreList()->Append(GetMandantenProjektVj());
    bool ok = alt->StoreMap(0, 0) == 0 && m_pBBW2->StoreMap(1, 0) == 0;
    const int rcErben = alt->m_objSetERBErben.ForEach([&](ERBErben& e) { ok = ok && e.StoreMap(0, 0) == 0; });
    const int rcErwerber = head->m_objSetERBSNKErwerber.ForEach([&](ERBSNKErwerber& e) { ok = ok && e.StoreMap(0, 0) == 0; });
    if (!ok || rcErben != 0 || rcErwerber != 0) {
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

bool CQuemP13_1_2009Document::SaveModified() {
    if (!IsModified()) return true;
    for (CNFormView* v : GetViews())
        if (!v->UpdateData(TRUE)) return false;
    if (OnStoreObject()) return true;
    AfxMessageBox("Die Anlage Steuerbefreiung konnte nicht gespeichert werden: " + m_StoreError +
                      "\n\nDas Fenster bleibt geöffnet, Ihre Eingaben bleiben erhalten. Bitte speichern Sie später noch einmal.",
                  MB_OK | MB_ICONWARNING);
    return false;
}

void CQuemP13_1_2009Document::GetDocInfo(CNDocInfo& info) {
    info.SetTitle("Steuerbefreiung § 13 Abs. 1 ErbStG");
    info.AddPage("Seite 1");
    info.AddPage("Seite 2");
}

void CQuemP13_1_2009Document::GetDocPageInfo(CNPageInfo& info) {
    ERBMainApp* app = GetApp();
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    if (!app) return;
    app->m_PrtP13_1_2009.clear();  // a second preparation starts afresh
    if (!alt) return;
    auto& plots = alt->m_objSetERBBBW2;
    for (int pos = 0; pos < plots.GetNum(); ++pos) {
        auto g = plots.Fetch(pos);
        if (g.Lesefehler()) {
            info.m_Fehler = g.GetStatus().message;
            return;
        }
        if (!g || !g->m_bGVFamilienheim || !g->m_pobjERBSNKBBW1) continue;
        ERBSNKBBW1& head = *g->m_pobjERBSNKBBW1;
        const std::string label = quemanlage::GrundstueckLabel(*g);
        if (head.m_objSetERBSNKErwerber.GetNum() == 0) {
            info.m_Hinweise.push_back("Familienheim " + label + ": es sind keine Erwerber erfasst, die Anlage wird nicht gedruckt.");
            continue;
        }
        int erbePos = 0;
        const int rc = alt->m_objSetERBErben.ForEach([&](ERBErben& e) {
            const int hier = erbePos++;
            const ErwerberZuordnung z = head.FindeErwerber({e.m_MandantID, e.m_Name, e.m_Vorname, e.m_Geburtstag});
            if (z.m_Art == ErwerberZuordnung::Lesefehler) info.m_Fehler = z.m_Hinweis;
            if (z.m_Art == ErwerberZuordnung::Mehrdeutig) info.m_Hinweise.push_back(z.m_Hinweis);
            if (z.m_Art != ErwerberZuordnung::Gefunden) return;
            auto erw = head.m_objSetERBSNKErwerber.Fetch(z.m_nIndex);
            if (!erw || !erw->m_P13_1_Beantragt || !QuemFamilienheimBerechtigt(e.m_VerwandVerhaeltnis)) return;
            info.Add(label + " Erbe: " + quemanlage::PersonName(e.m_Name, e.m_Vorname));
            app->m_PrtP13_1_2009.push_back(ERBSNKApp::PrtEntry(pos, hier));
        });
        if (rc != 0) info.m_Fehler = alt->m_objSetERBErben.ReadErrorFor(rc).message;
        if (!info.m_Fehler.empty()) return;
    }
}

const char* CQuemP13_1_2009Document::GetSeitenName() const { return MatchVersion() >= 0 ? "ERB_FAMILIENHEIM12" : "FAMILIENHEIM"; }

const char* CQuemP13_1_2009Document::GetFormFile() const {
    return MatchVersion() >= 0 ? "*ERB_FAMILIENHEIM12_1.RRC" : "*FAMILIENHEIM_1.RRC";
}

void CQuemP13_1_2009Document::OnSeite(int page) {
    if (page < 1 || page > 2) return;
    GoToPage(GetSeitenName(), page);
}

bool CQuemP13_1_2009Document::OnCommand(unsigned id) {
    if (id != kSeite1 && id != kSeite2) return false;
    OnSeite(id == kSeite1 ? 1 : 2);
    return true;
}

int CQuemP13_1_2009Document::DoSeitenwechsel() {
    ERBMainApp* app = GetApp();
    if (!app || m_nDruckInstanz < 0 || static_cast<size_t>(m_nDruckInstanz) >= app->m_PrtP13_1_2009.size()) return 0;
    m_nErwerber = static_cast<int>(app->m_PrtP13_1_2009[static_cast<size_t>(m_nDruckInstanz)] & 0xFFFFu);
    const int seite = m_nDruckSeite + 1;
    m_nAktSeite = seite;
    std::string key = GetSeitenName();
    key += "_" + std::string(1, static_cast<char>('0' + seite)) + "," + std::to_string(seite);
    return ChangePage(key, 1);
}

int CQuemP13_1_2009Document::PrtSetupPage() {
    ERBMainApp* app = GetApp();
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    if (!app || !alt || m_nDruckInstanz < 0 || static_cast<size_t>(m_nDruckInstanz) >= app->m_PrtP13_1_2009.size()) return 0;
    const uint32_t eintrag = app->m_PrtP13_1_2009[static_cast<size_t>(m_nDruckInstanz)];
    auto g = alt->m_objSetERBBBW2.Fetch(static_cast<int>(eintrag >> 16));
    if (!g) return 0;
    // The plot and heir shown before come back after the page; the page itself stays drawn
    // with the entry's data until the caller has printed it.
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

std::vector<quemanlage::ErwerberKnopf> CQuemP13_1_2009Document::GetErwerberKnoepfe() const {
    auto knoepfe = quemanlage::ErwerberKnoepfe(GetApp() && GetApp()->GetHost() && GetApp()->GetHost()->IsEmbedded());
    SetMenuToolbarButtonsVisible(knoepfe);
    return knoepfe;
}

void CQuemP13_1_2009Document::SetMenuToolbarButtonsVisible(std::vector<quemanlage::ErwerberKnopf>& knoepfe) const {
    quemanlage::SetzeErwerberKnoepfe(knoepfe, m_nErwerber, GetErbenAnzahl());
}
