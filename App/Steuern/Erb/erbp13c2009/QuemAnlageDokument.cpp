// The shared parts of the annex documents: steps, pages, print entries and the store.
#include "QuemAnlageDokument.h"

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBStErklAlternative.h"
#include "dolmar/Dolmar.h"
#include "tolvane/MapSets.h"
#include "tolvane/SteuernStoreList.h"

// Holds the plot, acquirer and heir an annex works on, and turns a position or print entry into a
// page. GrundstueckEintraege fills the print list from the plots of the declaration; PrtSetupPage
// later takes an entry, switches to its plot and lets DoSeitenwechsel set the acquirer and change
// the page, then restores what was shown. An entry packs the plot's position into the upper 16
// bits and the acquirer's into the lower 16. The list must therefore be built before a page is set
// up from it.
CQuemAnlageDocument::CQuemAnlageDocument(const char* anlage, const char* titel) : m_Anlage(anlage), m_Titel(titel) { SetTitle(anlage); }

CQuemAnlageDocument::~CQuemAnlageDocument() {
    HalteErwerber(nullptr);
    HalteErbe(nullptr);
}

void CQuemAnlageDocument::HalteErbe(ERBErben* e) { Halte(m_pErbe, e); }
void CQuemAnlageDocument::HalteErwerber(ERBSNKErwerber* e) { Halte(m_pErwerber, e); }

ERBErben* CQuemAnlageDocument::HalteErbeAnPosition() {
    m_ErbeFehler.clear();
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    ERBErben* erbe = nullptr;
    // m_nErwerber serves here as the position among the heirs. Without a declaration the result
    // counts as the end of the set, so no read error is recorded.
    const int rc = alt ? alt->m_objSetERBErben.Get(erbe, m_nErwerber) : kMapSetEnde;
    if (rc == 0 && erbe) {
        // Held before Unget gives back the reference from Get, so that the heir stays alive in
        // between.
        HalteErbe(erbe);
        alt->m_objSetERBErben.Unget(erbe);
        return m_pErbe;
    }
    HalteErbe(nullptr);
    // A heir that cannot be read is no missing heir: it is named, never shown as empty.
    if (rc != 0 && rc != kMapSetEnde) {
        // Only a failed read from the set gets here, so alt is not null.
        m_ErbeFehler = "Der Erbe an dieser Stelle kann nicht gelesen werden: " + alt->m_objSetERBErben.ReadErrorFor(rc).message;
        m_Hinweis = m_ErbeFehler;
    }
    return nullptr;
}

int CQuemAnlageDocument::OnNewDocument() {
    if (m_nModus == 1 && !GetApp()) return 1;
    SetVermoegen();
    return CQuemDocument::OnNewDocument();
}

int CQuemAnlageDocument::GetErbenAnzahl() const {
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    return alt ? alt->m_objSetERBErben.GetNum() : 0;
}

int CQuemAnlageDocument::Speichere(bool offen, const char* nichtOffen, const std::function<bool()>& vormerken) {
    return SpeichereErklaerung(offen, nichtOffen, "Die " + m_Anlage, vormerken, m_StoreError);
}

bool CQuemAnlageDocument::SaveModified() { return SpeichereVorDemSchliessen("Die " + m_Anlage + " konnte", m_StoreError); }

void CQuemAnlageDocument::GetDocInfo(CNDocInfo& info) {
    info.SetTitle(m_Titel);
    for (int i = 1; i <= GetSeitenAnzahl(); ++i) info.AddPage("Seite " + std::to_string(i));
}

void CQuemAnlageDocument::OnSeite(int page) {
    // Pages count from 1.
    if (page < 1 || page > GetSeitenAnzahl()) return;
    GoToPage(GetSeitenName(), page);
}

bool CQuemAnlageDocument::OnCommand(unsigned id) {
    // With two pages kSeite1 and kSeite1 + 1 are accepted, and the second gives page 2. Other ids
    // return false, so the caller sees that the command was not handled here.
    if (id < kSeite1 || id >= kSeite1 + static_cast<unsigned>(GetSeitenAnzahl())) return false;
    OnSeite(static_cast<int>(id - kSeite1) + 1);
    return true;
}

int CQuemAnlageDocument::DoSeitenwechsel() {
    if (!GetApp() || m_nDruckInstanz < 0 || static_cast<size_t>(m_nDruckInstanz) >= Druckliste().size()) return 0;
    // The lower half of the entry is the acquirer: 0x00020001 stands for plot 2, acquirer 1, both
    // counted from 0.
    m_nErwerber = static_cast<int>(Druckliste()[static_cast<size_t>(m_nDruckInstanz)] & 0xFFFFu);
    const int seite = m_nDruckSeite + 1;
    m_nAktSeite = seite;
    std::string key = GetSeitenName();
    // For the form name VERMIETET and m_nDruckSeite 1 the key is "VERMIETET_2,2". The page is
    // written as one character, which holds up to page 9.
    key += "_" + std::string(1, static_cast<char>('0' + seite)) + "," + std::to_string(seite);
    return ChangePage(key, 1);
}

std::vector<steueranlage::ErwerberKnopf> CQuemAnlageDocument::GetErwerberKnoepfe() const {
    auto knoepfe = steueranlage::ErwerberKnoepfe(GetApp() && GetApp()->GetHost() && GetApp()->GetHost()->IsEmbedded());
    SetMenuToolbarButtonsVisible(knoepfe);
    return knoepfe;
}

void CQuemAnlageDocument::SetMenuToolbarButtonsVisible(std::vector<steueranlage::ErwerberKnopf>& knoepfe) const {
    steueranlage::SetzeErwerberKnoepfe(knoepfe, m_nErwerber, GetSchrittAnzahl());
}

CQuemGrundstueckDocument::~CQuemGrundstueckDocument() {
    // The acquirer lives in the plot's determination: it goes first.
    HalteErwerber(nullptr);
    HalteErbe(nullptr);
    HalteGrundstueck(nullptr);
}

void CQuemGrundstueckDocument::HalteGrundstueck(ERBSNKBBW2* g) { Halte(m_pBBW2, g); }

int CQuemGrundstueckDocument::SetVermoegen() {
    std::string titel = "Anlage Steuerbefreiung - ";
    // Takes over the application's current plot. Without one the document holds none, and the
    // title ends after its fixed beginning.
    HalteGrundstueck(GetApp() ? GetApp()->m_pAktBBW2 : nullptr);
    if (m_pBBW2)
        titel += std::string(m_pBBW2->m_Ort.StrGet()) + ", " + m_pBBW2->m_Strasse.StrGet() + " " + m_pBBW2->m_Hausnummer.StrGet() + " - ";
    SetTitle(titel);
    return 0;
}

ERBSNKBBW1* CQuemGrundstueckDocument::GetERBSNKBBW1() const { return m_pBBW2 ? m_pBBW2->m_pobjERBSNKBBW1 : nullptr; }

void CQuemGrundstueckDocument::GrundstueckEintraege(CNPageInfo& info, const std::function<bool(const ERBSNKBBW2&)>& gilt,
                                                    const std::string& art,
                                                    const std::function<bool(ERBSNKBBW2&, int, const std::string&)>& eintraege) {
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    if (!GetApp()) return;
    Druckliste().clear();  // a second preparation starts afresh
    if (!alt) return;
    auto& plots = alt->m_objSetERBBBW2;
    for (int pos = 0; pos < plots.GetNum(); ++pos) {
        auto g = plots.Fetch(pos);
        // Asked before the null test below, which would otherwise pass over an unreadable plot as
        // if it were missing. The preparation ends here with the error named.
        if (g.Lesefehler()) {
            info.m_Fehler = g.GetStatus().message;
            return;
        }
        if (!g || !gilt(*g) || !g->m_pobjERBSNKBBW1) continue;
        const std::string label = steueranlage::GrundstueckLabel(*g);
        if (g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.GetNum() == 0) {
            // A plot that applies but has no acquirers gets a note instead of a print entry.
            info.m_Hinweise.push_back(steueranlage::OhneErwerberHinweis(art + " " + label, alt->m_objSetERBErben.GetNum()));
            continue;
        }
        // pos counts the skipped plots too, because PrtSetupPage fetches by it: if only plots 0
        // and 2 apply, their entries carry 0 and 2. A false result ends the loop.
        if (!eintraege(*g, pos, label)) return;
    }
}

int CQuemGrundstueckDocument::PrtSetupPage() {
    ERBMainApp* app = GetApp();
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    if (!app || !alt || m_nDruckInstanz < 0 || static_cast<size_t>(m_nDruckInstanz) >= Druckliste().size()) return 0;
    auto g = alt->m_objSetERBBBW2.Fetch(static_cast<int>(Druckliste()[static_cast<size_t>(m_nDruckInstanz)] >> 16));
    if (!g) return 0;
    // The plot and the one shown before come back after the page; the page itself stays drawn
    // with the entry's data until the caller has printed it.
    ERBSNKBBW2* vorher = m_pBBW2;
    // HalteGrundstueck below gives up the document's hold on this plot; the extra reference keeps
    // it alive until it is held again.
    if (vorher) MapBase::AcquireLayerRef(vorher);
    const int erwerberVorher = m_nErwerber, seiteVorher = m_nAktSeite;
    HalteGrundstueck(g.get());
    // Set only around the page change, so that acquirer lookups during it know they serve a print.
    m_bDruck = true;
    const int rc = DoSeitenwechsel();
    m_bDruck = false;
    // The old plot is held again before the extra reference is released; the other way round it
    // could be freed in between.
    HalteGrundstueck(vorher);
    if (vorher) MapBase::ReleaseLayerRef(vorher);
    // DoSeitenwechsel overwrote both positions with those of the entry; put back, the steps on
    // screen go on from where the user was.
    m_nErwerber = erwerberVorher;
    m_nAktSeite = seiteVorher;
    return rc;
}
