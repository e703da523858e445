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
#include "Familienheim.h"
#include "dolmar/Dolmar.h"
#include "mfc/Trace.h"
#include "tolvane/SteuernStoreList.h"

// The view's check and the print list in GetDocPageInfo both ask through this function, so the
// page and the print agree on who may apply.
bool QuemFamilienheimBerechtigt(int v) { return familienheim::DarfBeantragen(v, true); }

CQuemP13_1_2009Document::CQuemP13_1_2009Document()
    : CQuemGrundstueckDocument("Anlage Steuerbefreiung", "Steuerbefreiung § 13 Abs. 1 ErbStG") {
    if (SteuTraceOn()) SteuTrace("CQuemP13_1_2009Document angelegt");
}

CQuemP13_1_2009Document::~CQuemP13_1_2009Document() {
    if (SteuTraceOn()) SteuTrace("CQuemP13_1_2009Document freigegeben");
}

// Narrows down step by step: the plot's head, its acquirer rows, the one row that matches the
// heir, then his share in the plot. Each failure returns null, and where a reason is known it is
// left in m_Hinweis for the view to show.
ERBSNKErwerber* CQuemP13_1_2009Document::GetErwerber(bool fragen) {
    // A declaration open for reading only gets no new acquirers.
    if (IsNurLesen()) fragen = false;
    m_Hinweis.clear();
    // The previous record is let go before the first check, so that an early return cannot leave
    // the acquirer of another heir or plot behind.
    HalteErwerber(nullptr);
    HalteErbeAnPosition();
    ERBSNKBBW1* head = GetERBSNKBBW1();
    if (!head || !m_pErbe) return nullptr;
    if (fragen && head->m_objSetERBSNKErwerber.GetNum() == 0) {
        const steueranlage::Uebernahme u = steueranlage::ErwerberUebernehmen(GetApp(), *head, m_bDruck);
        if (u == steueranlage::Uebernahme::Uebernommen) SetModifiedFlag(1);
    }
    // Without an acquirer row the heir counts as acquiring by inheritance, with no share value.
    m_bErbanfall = true;
    m_dAnteilwert = 0;
    if (head->m_objSetERBSNKErwerber.GetNum() == 0) {
        m_Hinweis = "Für das Grundstück sind keine Erwerber erfasst.";
        return nullptr;
    }
    // The row is found by the person's data and not by position, because heirs and acquirers are
    // two separate sets. An ambiguous match is treated like a missing one.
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
    // The document takes its own hold before Unget gives back the one from Get. In the other order
    // the record could be released while it is still needed.
    HalteErwerber(e);
    head->m_objSetERBSNKErwerber.Unget(e);
    // The call also writes the heir's share value into m_dAnteilwert, which is why the failure
    // branch below sets it back to 0.
    const int art = item->IsSonstigerErwerb(m_pErbe, m_dAnteilwert);
    if (art < 0) {
        // The heir's share could not be read: neither inheritance nor an other acquisition.
        m_Hinweis = "Die Anteile am Grundstück konnten nicht gelesen werden.";
        m_dAnteilwert = 0;
        HalteErwerber(nullptr);
        return nullptr;
    }
    // Only 1 stands for an other acquisition. Every other result from 0 up shows as inheritance.
    m_bErbanfall = art != 1;
    return m_pErwerber;
}

int CQuemP13_1_2009Document::OnStoreObject() {
    if (SteuTraceOn()) SteuTrace("CQuemP13_1_2009Document::OnStoreObject");
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    ERBSNKBBW1* head = GetERBSNKBBW1();
    // Project year, alternative, plot, heirs and every acquirer go onto the store list and are
    // written in one transaction: all of them or none.
    return Speichere(m_pBBW2 && head, "Es ist kein Grundstück geöffnet.", [&] {
        // After the first failure `ok` stays false and no further record is stored. The two return
        // codes are checked as well, since a set that could not be read to its end would otherwise
        // pass as complete.
        bool ok = alt->StoreMap(0, 0) == 0 && m_pBBW2->StoreMap(1, 0) == 0;
        const int rcErben = alt->m_objSetERBErben.ForEach([&](ERBErben& e) { ok = ok && e.StoreMap(0, 0) == 0; });
        const int rcErwerber = head->m_objSetERBSNKErwerber.ForEach([&](ERBSNKErwerber& e) { ok = ok && e.StoreMap(0, 0) == 0; });
        return ok && rcErben == 0 && rcErwerber == 0;
    });
}

std::vector<uint32_t>& CQuemP13_1_2009Document::Druckliste() const { return GetApp()->m_PrtP13_1_2009; }

void CQuemP13_1_2009Document::GetDocPageInfo(CNPageInfo& info) {
    ERBMainApp* app = GetApp();
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    GrundstueckEintraege(
        info, [](const ERBSNKBBW2& g) { return antwort::Ja<&ERBSNKBBW2::m_bGVFamilienheim>(g); }, "Familienheim",
        [&](ERBSNKBBW2& g, int pos, const std::string& label) {
            ERBSNKBBW1& head = *g.m_pobjERBSNKBBW1;
            int erbePos = 0;
            const int rc = alt->m_objSetERBErben.ForEach([&](ERBErben& e) {
                // Counts every heir, also those skipped below, because the print entry needs his
                // position in the set. If only the third of three heirs applied, his entry carries
                // 2, not 0.
                const int hier = erbePos++;
                const ErwerberZuordnung z = head.FindeErwerber({e.m_MandantID, e.m_Name, e.m_Vorname, e.m_Geburtstag});
                // A read error fails the plot through the return value below, an ambiguous match
                // only leaves a note, and an heir without a row is passed over silently.
                if (z.m_Art == ErwerberZuordnung::Lesefehler) info.m_Fehler = z.m_Hinweis;
                if (z.m_Art == ErwerberZuordnung::Mehrdeutig) info.m_Hinweise.push_back(z.m_Hinweis);
                if (z.m_Art != ErwerberZuordnung::Gefunden) return;
                auto erw = head.m_objSetERBSNKErwerber.Fetch(z.m_nIndex);
                if (!erw || !antwort::Ja<&ERBSNKErwerber::m_P13_1_Beantragt>(*erw) || !QuemFamilienheimBerechtigt(e.m_VerwandVerhaeltnis))
                    return;
                // Label and print entry are added as a pair and in the same order. Adding one
                // without the other would shift the labels against what is printed.
                info.Add(label + " Erbe: " + steueranlage::PersonName(e.m_Name, e.m_Vorname));
                app->m_PrtP13_1_2009.push_back(ERBSNKApp::PrtEntry(pos, hier));
            });
            if (rc != 0) info.m_Fehler = alt->m_objSetERBErben.ReadErrorFor(rc).message;
            return info.m_Fehler.empty();
        });
}

// Page name and form file depend on the same version check and must change together.
const char* CQuemP13_1_2009Document::GetSeitenName() const { return MatchVersion() >= 0 ? "ERB_FAMILIENHEIM12" : "FAMILIENHEIM"; }

const char* CQuemP13_1_2009Document::GetFormFile() const {
    return MatchVersion() >= 0 ? "*ERB_FAMILIENHEIM12_1.RRC" : "*FAMILIENHEIM_1.RRC";
}
