// The 2009 relief annex document: the record and its head, the heir's acquirer, print entries,
// pages and the store.
#include "CQuemP13A2009Document.h"

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKMatchVersion.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "Entlastung2009Druck.h"
#include "Entlastung2009Seite1.h"
#include "Entlastungsanlage.h"
#include "SteuerAnlageTeile.h"
#include "dolmar/Dolmar.h"
#include "mfc/Trace.h"
#include "tolvane/SteuernStoreList.h"

CQuemP13A2009Document::CQuemP13A2009Document() : CQuemAnlageDocument("Anlage Steuerentlastung", "Steuerentlastung §§ 13a, 13b ErbStG") {
    if (SteuTraceOn()) SteuTrace("CQuemP13A2009Document angelegt");
}

CQuemP13A2009Document::~CQuemP13A2009Document() {
    // The acquirer lives in the record's determination: it goes first.
    HalteErwerber(nullptr);
    HalteErbe(nullptr);
    SetzeVermoegen(nullptr, nullptr, nullptr);
    if (SteuTraceOn()) SteuTrace("CQuemP13A2009Document freigegeben");
}

void CQuemP13A2009Document::SetzeVermoegen(ERBSNKBBW202009* farm, ERBSNKBV2009* business, ERBSNKAktie* aktie) {
    steueranlage::EinesVermoegen(farm, business, aktie);
    Halte(m_pBBW202009, farm);
    Halte(m_pBV2009, business);
    Halte(m_pAktie, aktie);
}

MapBase* CQuemP13A2009Document::GetVermoegen() const { return steueranlage::Vermoegen(m_pBBW202009, m_pBV2009, m_pAktie); }

int CQuemP13A2009Document::SetVermoegen() {
    ERBMainApp* app = GetApp();
    if (app) SetzeVermoegen(app->m_pAktBBW202009, app->m_pAktBV2009, app->m_pAktAktie);
    SetTitle(steueranlage::VermoegenTitel("Anlage Steuerentlastung", m_pBBW202009, m_pBV2009, m_pAktie));
    return 0;
}

ERBSNKBBW1* CQuemP13A2009Document::GetERBSNKBBW1() const {
    if (m_pBBW202009) return &m_pBBW202009->m_objERBSNKBBW1;
    if (m_pBV2009) return &m_pBV2009->m_objERBSNKBBW1;
    if (m_pAktie) return &m_pAktie->m_objERBSNKBBW1;
    return nullptr;
}

ERBSNKErwerber* CQuemP13A2009Document::GetErwerber(bool fragen) {
    // A declaration open for reading only gets no new acquirers.
    if (IsNurLesen()) fragen = false;
    m_Hinweis.clear();
    HalteErwerber(nullptr);
    m_bErbanfall = false;
    m_dAnteilwert = 0;
    ERBSNKBBW1* head = HalteErbeAnPosition() ? GetERBSNKBBW1() : nullptr;
    if (!head || !HalteErwerberDesErben(*head, fragen && steueranlage::DarfFragen(m_bDruck))) return nullptr;
    RechneAnteilwert();
    // The acquirer's quota follows the heir's.
    if (m_pErwerber->m_AnteilZaehler != m_pErbe->m_nZaehler || m_pErwerber->m_AnteilNenner != m_pErbe->m_nNenner) {
        m_pErwerber->m_AnteilZaehler = m_pErbe->m_nZaehler;
        m_pErwerber->m_AnteilNenner = m_pErbe->m_nNenner;
        SetModifiedFlag(1);
    }
    return m_pErwerber;
}

bool CQuemP13A2009Document::HalteErwerberDesErben(ERBSNKBBW1& head, bool fragen) {
    if (fragen && head.m_objSetERBSNKErwerber.GetNum() == 0 &&
        steueranlage::ErwerberUebernehmen(GetApp(), head, m_bDruck) == steueranlage::Uebernahme::Uebernommen)
        SetModifiedFlag(1);
    const ErwerberPerson person{m_pErbe->m_MandantID, m_pErbe->m_Name, m_pErbe->m_Vorname, m_pErbe->m_Geburtstag};
    ErwerberZuordnung z = head.FindeErwerber(person);
    if (z.m_Art == ErwerberZuordnung::Keiner) {
        // A heir without a name yet (just made with "Neu" in the acquirers' list) gets no row:
        // nothing tells it from the next nameless one, and the row would stay in the
        // determination when the new heir is given up.
        if (m_pErbe->m_Name.IsEmpty() && m_pErbe->m_Vorname.IsEmpty()) {
            m_Hinweis =
                "Der Erwerber an dieser Stelle hat noch keinen Namen; er wird hier geführt, sobald er in der Anlage Erwerber einen hat.";
            return false;
        }
        if (!fragen) {
            m_Hinweis = "Der Erwerber " + steueranlage::PersonName(m_pErbe->m_Name, m_pErbe->m_Vorname) +
                        " ist in der Feststellung nicht eingetragen.";
            return false;
        }
        // The heir's own row, made from the heir and appended to the set (never outside it).
        ERBSNKErwerber* neu = nullptr;
        if (!GetApp() || !GetApp()->EnumErwerber(m_nErwerber, neu) || !neu) return false;
        head.m_objSetERBSNKErwerber.Append(neu);
        SetModifiedFlag(1);
        z = head.FindeErwerber(person);
    }
    if (z.m_Art != ErwerberZuordnung::Gefunden) {
        m_Hinweis = z.m_Hinweis;
        return false;
    }
    ERBSNKErwerber* e = nullptr;
    if (head.m_objSetERBSNKErwerber.Get(e, z.m_nIndex) != 0 || !e) return false;
    HalteErwerber(e);
    head.m_objSetERBSNKErwerber.Unget(e);
    return true;
}

void CQuemP13A2009Document::RechneAnteilwert() {
    auto item = m_pBBW202009 ? m_pBBW202009->m_odERBVermoegensgegenstand.Fetch()
                : m_pBV2009  ? m_pBV2009->m_odERBVermoegensgegenstand.Fetch()
                             : m_pAktie->m_odERBVermoegensgegenstand.Fetch();
    if (!item) return;
    const int art = item->IsSonstigerErwerb(m_pErbe, m_dAnteilwert);
    if (art < 0) {
        m_Hinweis = "Die Anteile am Nachlassgegenstand konnten nicht gelesen werden.";
        m_dAnteilwert = 0;
    }
    m_bErbanfall = art == 2;
    if (m_pBBW202009 && item->m_Wert != 0) m_dAnteilwert = entlastung2009::BeguenstigterTeil(*m_pBBW202009, m_dAnteilwert, m_Hinweis);
}

int CQuemP13A2009Document::OnStoreObject() {
    if (SteuTraceOn()) SteuTrace("CQuemP13A2009Document::OnStoreObject");
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    ERBSNKBBW1* head = GetERBSNKBBW1();
    MapBase* record = GetVermoegen();
    // Project year, alternative, acquirers, heirs and the record (of whatever kind) are written
    // in one transaction: all of them or none.
    return Speichere(head && record, "Es ist kein begünstigtes Vermögen geöffnet.", [&] {
        bool ok = alt->StoreMap(0, 0) == 0;
        const int rcErwerber = head->m_objSetERBSNKErwerber.ForEach([&](ERBSNKErwerber& e) { ok = ok && e.StoreMap(0, 0) == 0; });
        const int rcErben = alt->m_objSetERBErben.ForEach([&](ERBErben& e) { ok = ok && e.StoreMap(0, 0) == 0; });
        return ok && rcErwerber == 0 && rcErben == 0 && record->StoreMap(1, 0) == 0;
    });
}

std::vector<uint32_t>& CQuemP13A2009Document::Druckliste() const { return GetApp()->m_PrtP13A2009; }

void CQuemP13A2009Document::GetDocPageInfo(CNPageInfo& info) {
    ERBMainApp* app = GetApp();
    if (!app) return;
    std::vector<uint32_t>& liste = Druckliste();
    liste.clear();
    m_nAnzahlLaFo = m_nAnzahlLaFoBV = 0;
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    std::vector<int> versionen;
    if (!alt || app->MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(versionen)) >= 0 || !quem::Recht2009(alt)) return;
    BaueDruckeintraege(info, liste);
}

namespace {
// One entry per acquirer of the record at `pos`, labelled "<label> Erwerber: Name, Vorname".
template <class R>
bool Eintraege(R& record, int pos, const std::string& label, int erwerberDerErklaerung, CNPageInfo& info, std::vector<uint32_t>& liste) {
    auto& set = record.m_objERBSNKBBW1.m_objSetERBSNKErwerber;
    if (set.GetNum() == 0) info.m_Hinweise.push_back(steueranlage::OhneErwerberHinweis("Steuerentlastung " + label, erwerberDerErklaerung));
    int erw = 0;
    const int rc = set.ForEach([&](ERBSNKErwerber& e) {
        info.Add(label + " Erwerber: " + steueranlage::PersonName(e.m_Name, e.m_Vorname));
        liste.push_back(ERBSNKApp::PrtEntry(pos, erw++));
    });
    if (rc != 0) info.m_Fehler = set.ReadErrorFor(rc).message;
    return rc == 0;
}

using steueranlage::JedesElement;
}  // namespace

void CQuemP13A2009Document::BaueDruckeintraege(CNPageInfo& info, std::vector<uint32_t>& liste) {
    ERBMainApp* app = GetApp();
    const int erwerber = GetErbenAnzahl();
    const bool ok = JedesElement(app->GetERBSNKBBW202009Set(), info, [&](ERBSNKBBW202009& f, int pos) {
        std::string label = f.m_Ort.StrGet();
        if (!f.m_Strasse.IsEmpty()) label += std::string(", ") + f.m_Strasse.StrGet() + " " + f.m_Hausnummer.StrGet();
        return Eintraege(f, pos, label, erwerber, info, liste);
    });
    m_nAnzahlLaFo = static_cast<int>(liste.size());
    // A business linked into a net asset value is relieved with it: no page of its own; it still
    // counts in the positions.
    const bool ok2 = ok && JedesElement(app->GetERBSNKBV2009Set(), info, [&](ERBSNKBV2009& b, int pos) {
                         return b.m_bIsLinkedToERBSNKSW2009 != 0 || Eintraege(b, pos, b.m_Firmenname.Str(), erwerber, info, liste);
                     });
    m_nAnzahlLaFoBV = static_cast<int>(liste.size());
    // Of the shares only a holding of more than a quarter is favoured: a plain securities account
    // has no annex, and the print names none for it.
    if (ok2)
        JedesElement(app->GetERBSNKAktieSet(), info, [&](ERBSNKAktie& a, int pos) {
            return !entlastung::Beguenstigt(a.m_Anteil) || Eintraege(a, pos, a.m_Name.Str(), erwerber, info, liste);
        });
}

const char* CQuemP13A2009Document::GetSeitenName() const { return MatchVersion() >= 0 ? "ERB_ENTLASTUNG12" : "ENTLASTUNG"; }

const char* CQuemP13A2009Document::GetFormFile() const { return MatchVersion() >= 0 ? "*ERB_ENTLASTUNG12_1.RRC" : "*ENTLASTUNG_1.RRC"; }

int CQuemP13A2009Document::PrtSetupPage() {
    ERBMainApp* app = GetApp();
    if (!app || m_nDruckInstanz < 0 || static_cast<size_t>(m_nDruckInstanz) >= Druckliste().size()) return 0;
    const int pos = static_cast<int>(Druckliste()[static_cast<size_t>(m_nDruckInstanz)] >> 16);
    // The record shown before, and the heir, come back after the page.
    const int erwerberVorher = m_nErwerber, seiteVorher = m_nAktSeite;
    int rc = 0;
    auto seite = [&](auto* set, auto setze) {
        if (!set) return;
        auto r = set->Fetch(pos);
        if (!r) return;
        setze(r.get());
        m_bDruck = true;
        rc = DoSeitenwechsel();
        m_bDruck = false;
    };
    entlastung2009::DruckeEintrag(
        *app, m_nDruckInstanz, m_nAnzahlLaFo, m_nAnzahlLaFoBV, m_pBBW202009, m_pBV2009, m_pAktie,
        [this](ERBSNKBBW202009* f, ERBSNKBV2009* b, ERBSNKAktie* a) { SetzeVermoegen(f, b, a); }, seite);
    m_nErwerber = erwerberVorher;
    m_nAktSeite = seiteVorher;
    return rc;
}
