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
// The module's form of each layout.
constexpr vermietet::FormTabelle kQuemVermietetFormen = {
    {{"VERMIETET", "*VERMIETET_1.RRC"}, {"ERB_VERMIETET12", "*ERB_VERMIETET12_1.RRC"}, {"ERB_VERMIETET16", "*ERB_VERMIETET16_1.RRC"}}};
}  // namespace

CQuemP13C2009Document::CQuemP13C2009Document() : CQuemGrundstueckDocument("Anlage Steuerbefreiung", "Steuerbefreiung § 13c  ErbStG") {
    if (SteuTraceOn()) SteuTrace("CQuemP13C2009Document angelegt");
}

CQuemP13C2009Document::~CQuemP13C2009Document() {
    if (SteuTraceOn()) SteuTrace("CQuemP13C2009Document freigegeben");
}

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
        steueranlage::ErwerberUebernehmen(GetApp(), *head, m_bDruck) == steueranlage::Uebernahme::Uebernommen)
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
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    ERBSNKBBW1* head = GetERBSNKBBW1();
    return Speichere(m_pBBW2 && head, "Es ist kein Grundstück geöffnet.", [&] {
        bool ok = alt->StoreMap(0, 0) == 0;
        const int rc = head->m_objSetERBSNKErwerber.ForEach([&](ERBSNKErwerber& e) { ok = ok && e.StoreMap(0, 0) == 0; });
        return ok && rc == 0 && m_pBBW2->StoreMap(1, 0) == 0;
    });
}

std::vector<uint32_t>& CQuemP13C2009Document::Druckliste() const { return GetApp()->m_PrtP13C2009; }

void CQuemP13C2009Document::GetDocPageInfo(CNPageInfo& info) {
    ERBMainApp* app = GetApp();
    GrundstueckEintraege(
        info, [](const ERBSNKBBW2& g) { return antwort::Ja<&ERBSNKBBW2::m_bGVVermietet>(g); }, "Vermietetes Grundstück",
        [&](ERBSNKBBW2& g, int pos, const std::string& label) {
            auto& set = g.m_pobjERBSNKBBW1->m_objSetERBSNKErwerber;
            int erwPos = 0;
            const int rc = set.ForEach([&](ERBSNKErwerber& e) {
                info.Add(label + " Erwerber: " + steueranlage::PersonName(e.m_Name, e.m_Vorname));
                app->m_PrtP13C2009.push_back(ERBSNKApp::PrtEntry(pos, erwPos++));
            });
            if (rc != 0) info.m_Fehler = set.ReadErrorFor(rc).message;
            return rc == 0;
        });
}

VermietetForm CQuemP13C2009Document::GetForm() const {
    ERBMainApp* app = GetApp();
    std::vector<int> list;
    if (app && app->MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(list)) >= 0) return VermietetForm::Vermietet16;
    return MatchVersion() >= 0 ? VermietetForm::Vermietet12 : VermietetForm::Alt;
}

const char* CQuemP13C2009Document::GetSeitenName() const { return vermietet::Namen(kQuemVermietetFormen, GetForm()).seite; }

const char* CQuemP13C2009Document::GetFormFile() const { return vermietet::Namen(kQuemVermietetFormen, GetForm()).datei; }
