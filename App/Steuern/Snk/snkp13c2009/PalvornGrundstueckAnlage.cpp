// The shared part of the gift's exemption annexes of a plot: document and view.
#include "PalvornGrundstueckAnlage.h"

#include <cmath>

#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBVermoegensgegenstand.h"
#include "Familienheim.h"
#include "MandantenSchenkung.h"
#include "SchenkMainApp.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "SteuerAnlageTeile.h"
#include "mfc/Afx.h"
#include "tolvane/MapSets.h"

namespace {
// Keeps one reference per holder: the holder owns the record it points to, and passing null just
// gives it up.
template <class R>
void Halte(R*& halter, R* neu) {
    // The same record again changes nothing, so the count stays at one for this holder.
    if (neu == halter) return;
    // The new record is acquired before the old one is released, because releasing the old one
    // could otherwise destroy a new one that is reachable only through it.
    if (neu) MapBase::AcquireLayerRef(neu);
    if (halter) MapBase::ReleaseLayerRef(halter);
    halter = neu;
}
}  // namespace

CPalvornGrundstueckAnlageDocument::CPalvornGrundstueckAnlageDocument() { SetTitle("Anlage Steuerbefreiung"); }

CPalvornGrundstueckAnlageDocument::~CPalvornGrundstueckAnlageDocument() {
    // The acquirer's row belongs to the set below the plot, so it is given up before the plot.
    Halte(m_pErwerber, static_cast<ERBSNKErwerber*>(nullptr));
    Halte(m_pBBW2, static_cast<ERBSNKBBW2*>(nullptr));
}

void CPalvornGrundstueckAnlageDocument::SetzeGrundstueck(ERBSNKBBW2* plot) {
    // The acquirer row and the share value are cached for one plot, and this is where they are
    // dropped. Setting the same plot again keeps both, which is why PrtSetupPage goes through null
    // first.
    if (plot != m_pBBW2) {
        // Another plot: its own acquirer row and its own share value.
        Halte(m_pErwerber, static_cast<ERBSNKErwerber*>(nullptr));
        m_bAnteilwert = false;
        m_Anteilwert = 0;
    }
    Halte(m_pBBW2, plot);
}

int CPalvornGrundstueckAnlageDocument::OnNewDocument() {
    if (!ActivateChild()) return 0;
    // Plot and title have to be in place before the base class sets up the new document.
    SetVermoegen();
    return CPalvornDocument::OnNewDocument();
}

int CPalvornGrundstueckAnlageDocument::SetVermoegen() {
    std::string titel = "Anlage Steuerbefreiung - ";
    SetzeGrundstueck(GetApp() ? GetApp()->m_pAktBBW2 : nullptr);
    if (m_pBBW2) titel += m_pBBW2->m_Ort.Str() + ", " + m_pBBW2->m_Strasse.Str() + " " + m_pBBW2->m_Hausnummer.Str() + " - ";
    SetTitle(titel);
    return 0;
}

std::string CPalvornGrundstueckAnlageDocument::OeffnenFehler() const {
    // An empty text means the annex can be opened. The plot is checked first, since GetERBSNKBBW1
    // also returns null without a plot and the message would then name the wrong cause.
    if (!m_pBBW2) return "es ist kein Grundstück gewählt.";
    if (!GetERBSNKBBW1()) return "die Feststellung des Grundstücks kann nicht gelesen werden.";
    return {};
}

ERBSNKBBW1* CPalvornGrundstueckAnlageDocument::GetERBSNKBBW1() const { return m_pBBW2 ? m_pBBW2->m_pobjERBSNKBBW1 : nullptr; }

SchenkPerson* CPalvornGrundstueckAnlageDocument::GetBeschenkter() {
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    return alt ? alt->m_pobjBeschenkter : nullptr;
}

std::string CPalvornGrundstueckAnlageDocument::Anschrift(const ERBSNKBBW2& g) { return steueranlage::Anschrift(g); }

// Finds the row once and keeps it until the plot changes. On screen the recipient's name and first
// name must both match exactly; in print the position from the print list decides, whoever stands
// there. Null means that no row fits or that the gift or the plot's head is missing.
ERBSNKErwerber* CPalvornGrundstueckAnlageDocument::GetERBSNKErwerber() {
    if (m_pErwerber) return m_pErwerber;
    MandantenSchenkung* schenkung = GetMandantenSchenkung();
    ERBSNKBBW1* head = GetERBSNKBBW1();
    if (!schenkung || !head) return nullptr;
    auto& set = head->m_objSetERBSNKErwerber;
    // The set is filled only if it is empty and the document may be written; viewing read-only or
    // printing must not add rows to the record.
    if (set.GetNum() == 0 && GetApp() && !IsNurLesen() && !m_bDruck) {
        // The gift's one acquirer, its recipient with 100 %, stored with the annex.
        for (long pos = 0;; ++pos) {
            ERBSNKErwerber* e = nullptr;
            if (!GetApp()->EnumErwerber(pos, e) || !e) break;
            set.Append(e);
            SetModifiedFlag(1);
        }
    }
    int pos = 0;
    ERBSNKErwerber* gefunden = nullptr;
    set.ForEach([&](ERBSNKErwerber& e) {
        const bool passt =
            m_bDruck ? pos == m_nErwerberIndex
                     : e.m_Name.Str() == schenkung->m_BeschenkterName.Str() && e.m_Vorname.Str() == schenkung->m_BeschenkterVorname.Str();
        // The first match wins; the walk goes on through the remaining rows without changing the
        // result.
        if (!gefunden && passt) {
            gefunden = &e;
            // The extra reference keeps the row alive between the walk and Halte, which then takes
            // its own. The release after that leaves exactly one, held by m_pErwerber.
            MapBase::AcquireLayerRef(gefunden);
            m_nErwerberIndex = static_cast<unsigned short>(pos);
        }
        ++pos;
    });
    if (gefunden) {
        Halte(m_pErwerber, gefunden);
        MapBase::ReleaseLayerRef(gefunden);
    }
    return m_pErwerber;
}

// The percentage comes first, the fraction is used only if it is 0, and without either the full
// value stands. For a plot worth 400000, 25 % gives 100000, and so does 1/4 with a percentage of
// 0. The result is kept until SetzeGrundstueck switches the plot.
double CPalvornGrundstueckAnlageDocument::GetAnteilwert() {
    if (m_bAnteilwert) return m_Anteilwert;
    double v = 0;
    if (m_pBBW2)
        if (auto item = m_pBBW2->m_odERBVermoegensgegenstand.Fetch()) v = item->m_Wert;
    if (ERBSNKErwerber* e = GetERBSNKErwerber()) {
        if (e->m_AnteilProzent != 0)
            v = v * e->m_AnteilProzent / 100;
        else if (e->m_AnteilNenner != 0)
            v = v * static_cast<double>(e->m_AnteilZaehler) / static_cast<double>(e->m_AnteilNenner);
    }
    // A value that is infinite or not a number is replaced by 0, so it reaches neither form nor
    // print.
    m_Anteilwert = std::isfinite(v) ? v : 0;
    m_bAnteilwert = true;
    return m_Anteilwert;
}

void CPalvornGrundstueckAnlageDocument::MeldeOhneErwerber(const ERBSNKBBW2& g) {
    const std::string plot = steueranlage::GrundstueckLabel(g);
    // m_Meldungen decides by plot and print mode whether the message is shown; without a gift the
    // text speaks of the recipient without a name.
    if (!m_Meldungen.Melden(plot, m_bDruck)) return;
    std::string wer = "Der Beschenkte";
    if (MandantenSchenkung* s = GetMandantenSchenkung())
        wer += " „" + steueranlage::PersonName(s->m_BeschenkterName, s->m_BeschenkterVorname) + "“";
    AfxMessageBox(steueranlage::ErwerberNichtImGrundstueck(wer, plot), MB_OK | MB_ICONWARNING);
}

int CPalvornGrundstueckAnlageDocument::StoreAllErwerber() {
    ERBSNKBBW1* head = GetERBSNKBBW1();
    if (!GetSchenkStErklAlternative() || !head) return -1;
    int ergebnis = 0;
    const int rc = head->m_objSetERBSNKErwerber.ForEach([&](ERBSNKErwerber& e) {
        // After the first failure the remaining rows are visited but no longer stored, so the
        // first error code is the one returned. If all were stored, the result of the walk itself
        // counts.
        if (ergebnis == 0) ergebnis = e.StoreMap(0, 0);
    });
    return ergebnis != 0 ? ergebnis : rc;
}

int CPalvornGrundstueckAnlageDocument::OnStoreObject() {
    SchenkPerson* person = GetBeschenkter();
    // Stores the acquirers, then the plot, then the recipient, and stops at the first step that
    // fails.
    return SpeichereSchenkung(
        person && m_pBBW2 && GetERBSNKBBW1(), "Es ist kein Grundstück geöffnet.",
        [&] { return StoreAllErwerber() != 0 || m_pBBW2->StoreMap(1, 0) != 0 || person->StoreMap(3, 0) != 0 ? 1 : 0; }, m_StoreError);
}

bool CPalvornGrundstueckAnlageDocument::SaveModified() { return SpeichereVorDemSchliessen(Anlagename() + " konnte", m_StoreError); }

void CPalvornGrundstueckAnlageDocument::GetDocPageInfo(CNPageInfo& info) {
    SchenkMainApp* app = GetApp();
    if (!app) return;
    std::vector<uint32_t>& liste = Druckliste();
    // The print list and the pages in info grow together: entry n of the list belongs to page n,
    // and PrtSetupPage relies on that. It is emptied first so that a repeated call does not double
    // the entries.
    liste.clear();
    ERBSNKBBW2Set* plots = app->GetERBSNKBBW2Set();
    if (!plots) return;
    for (int pos = 0; pos < plots->GetNum(); ++pos) {
        auto g = plots->Fetch(pos);
        // Asked before the test for null below, so that a plot that cannot be read ends the
        // listing with its message and is not passed over like an absent one.
        if (g.Lesefehler()) {
            info.m_Fehler = g.GetStatus().message;
            return;
        }
        if (!g || !NimmtGrundstueck(*g) || !g->m_pobjERBSNKBBW1) continue;
        const std::string text = steueranlage::GrundstueckLabel(*g);
        auto& set = g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber;
        if (set.GetNum() == 0) {
            // No page for a plot without acquirers, but a note why.
            const int erwerberDerSchenkung = GetMandantenSchenkung() && GetBeschenkter() ? 1 : 0;
            info.m_Hinweise.push_back(steueranlage::OhneErwerberHinweis(Grundstuecksart() + " " + text, erwerberDerSchenkung));
            continue;
        }
        int erw = 0;
        const int rc = set.ForEach([&](ERBSNKErwerber& e) {
            if (DrucktErwerber(e)) {
                info.Add(text + " Erwerber: " + steueranlage::PersonName(e.m_Name, e.m_Vorname));
                liste.push_back(ERBSNKApp::PrtEntry(pos, erw));
            }
            // Counts every row, including those not printed, because PrtSetupPage uses the number
            // as a position in the whole set. A recipient in second place gets 1, even as the only
            // one printed.
            ++erw;
        });
        if (rc != 0) {
            info.m_Fehler = set.ReadErrorFor(rc).message;
            return;
        }
    }
}

// Lends the document to one print page: it remembers plot, acquirer index and page, sets those of
// the print entry, draws, and puts the old state back.
int CPalvornGrundstueckAnlageDocument::PrtSetupPage() {
    m_Druckfehler.clear();
    SchenkMainApp* app = GetApp();
    ERBSNKBBW2Set* plots = app ? app->GetERBSNKBBW2Set() : nullptr;
    const std::vector<uint32_t>* liste = app ? &Druckliste() : nullptr;
    if (!plots || m_nDruckInstanz < 0 || static_cast<size_t>(m_nDruckInstanz) >= liste->size()) {
        m_Druckfehler = "Die Druckseite " + std::to_string(m_nDruckInstanz + 1) + " der Anlage gibt es nicht.";
        return 0;
    }
    // The upper 16 bits hold the plot's position and the lower 16 the acquirer's, both from 0:
    // 0x00020001 is the second acquirer of the third plot.
    const uint32_t code = (*liste)[static_cast<size_t>(m_nDruckInstanz)];
    auto g = plots->Fetch(static_cast<int>(code >> 16));
    if (!g) {
        m_Druckfehler = g.Lesefehler() ? g.GetStatus().message : "Das Grundstück der Druckseite fehlt.";
        return 0;
    }
    ERBSNKBBW2* vorher = m_pBBW2;
    // The document gives up its own reference below, so this one keeps the displayed plot alive
    // until it is set again.
    if (vorher) MapBase::AcquireLayerRef(vorher);
    const unsigned short indexVorher = m_nErwerberIndex;
    const int seiteVorher = m_nAktSeite;
    // Null in between forces the cached row and share value to be dropped even if the printed plot
    // is the one on display; otherwise the acquirer from the screen would be printed.
    SetzeGrundstueck(nullptr);
    SetzeGrundstueck(g.get());
    m_nErwerberIndex = static_cast<unsigned short>(code & 0xFFFFu);
    m_bDruck = true;
    const int rc = DoSeitenwechsel();
    m_bDruck = false;
    // The same detour on the way back, so that the printed acquirer does not remain as the
    // displayed one.
    SetzeGrundstueck(nullptr);
    SetzeGrundstueck(vorher);
    if (vorher) MapBase::ReleaseLayerRef(vorher);
    m_nErwerberIndex = indexVorher;
    m_nAktSeite = seiteVorher;
    return rc;
}

void CPalvornGrundstueckAnlageAnsicht::OnFeldVerlassen(int id) {
    if (id == familienheim::kWohnflaeche) ChangeWohnFlaecheManuell();
}

void CPalvornGrundstueckAnlageAnsicht::ChangeWohnFlaecheManuell() {
    auto* doc = GetAnlageDocument();
    ERBSNKBBW2* g = doc ? doc->GetERBSNKBBW2() : nullptr;
    if (!g || IsReadOnly()) return;
    // The document is marked as changed only if leaving the field changed the plot's area, as the
    // helper reports.
    if (steueranlage::WohnflaecheVerlassen(*this, familienheim::kWohnflaeche, *g)) doc->UserModified(1);
}
