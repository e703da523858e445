// The gift's 2009 relief annex document: the bound record, the recipient's acquirer row and
// share value, the print pages and the store of the whole gift in one step.
#include "CPalvornP13A2009Document.h"

#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKMatchVersion.h"
#include "ERBVermoegensgegenstand.h"
#include "Entlastung2009Druck.h"
#include "Entlastung2009Seite1.h"
#include "MandantenSchenkung.h"
#include "SchenkMainApp.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "SteuerAnlageTeile.h"
#include "mfc/Trace.h"
#include "tolvane/MapSets.h"

namespace {
template <class R>
void DokumentHalte(R*& halter, R* neu) {
    if (neu == halter) return;
    if (neu) MapBase::AcquireLayerRef(neu);
    if (halter) MapBase::ReleaseLayerRef(halter);
    halter = neu;
}

bool IstBeschenkter(const ERBSNKErwerber& e, const MandantenSchenkung& s) {
    return e.m_Name.Str() == s.m_BeschenkterName.Str() && e.m_Vorname.Str() == s.m_BeschenkterVorname.Str();
}

using steueranlage::JedesElement;
}  // namespace

CPalvornP13A2009Document::CPalvornP13A2009Document() {
    SetTitle(kTitel);
    if (SteuTraceOn()) SteuTrace("CPalvornP13A2009Document angelegt");
}

CPalvornP13A2009Document::~CPalvornP13A2009Document() {
    DokumentHalte(m_pErwerber, static_cast<ERBSNKErwerber*>(nullptr));
    SetzeVermoegen(nullptr, nullptr, nullptr);
    if (SteuTraceOn()) SteuTrace("CPalvornP13A2009Document freigegeben");
}

void CPalvornP13A2009Document::SetzeVermoegen(ERBSNKBBW202009* farm, ERBSNKBV2009* business, ERBSNKAktie* aktie) {
    steueranlage::EinesVermoegen(farm, business, aktie);
    if (farm != m_pBBW202009 || business != m_pBV2009 || aktie != m_pAktie) {
        // Another record: its own acquirer row and its own share value.
        DokumentHalte(m_pErwerber, static_cast<ERBSNKErwerber*>(nullptr));
        m_bAnteilwert = false;
        m_dAnteilwert = 0;
    }
    DokumentHalte(m_pBBW202009, farm);
    DokumentHalte(m_pBV2009, business);
    DokumentHalte(m_pAktie, aktie);
}

MapBase* CPalvornP13A2009Document::GetVermoegen() const { return steueranlage::Vermoegen(m_pBBW202009, m_pBV2009, m_pAktie); }

int CPalvornP13A2009Document::OnNewDocument() {
    if (!ActivateChild()) return 0;
    SetVermoegen();
    return CPalvornDocument::OnNewDocument();
}

int CPalvornP13A2009Document::SetVermoegen() {
    SchenkMainApp* app = GetApp();
    if (app) SetzeVermoegen(app->m_pAktBBW202009, app->m_pAktBV2009, app->m_pAktAktie);
    SetTitle(steueranlage::VermoegenTitel(kTitel, m_pBBW202009, m_pBV2009, m_pAktie));
    return 0;
}

std::string CPalvornP13A2009Document::OeffnenFehler() const {
    if (!GetVermoegen()) return "es ist kein begünstigtes Vermögen gewählt.";
    if (!GetBeschenkter()) return "der Beschenkte der Schenkung kann nicht gelesen werden.";
    return {};
}

SchenkPerson* CPalvornP13A2009Document::GetBeschenkter() const {
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    return alt ? alt->m_pobjBeschenkter : nullptr;
}

ERBSNKBBW1* CPalvornP13A2009Document::GetERBSNKBBW1() {
    if (m_pBBW202009) return &m_pBBW202009->m_objERBSNKBBW1;
    if (m_pBV2009) return &m_pBV2009->m_objERBSNKBBW1;
    return m_pAktie ? &m_pAktie->m_objERBSNKBBW1 : nullptr;
}

bool CPalvornP13A2009Document::Version2016() const {
    std::vector<int> liste;
    return GetApp() && GetApp()->MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)) >= 0;
}

bool CPalvornP13A2009Document::Recht2016() const { return palvorn::Entlastung2016(GetSchenkStErklAlternative(), Version2016()); }

ERBSNKErwerber* CPalvornP13A2009Document::GetERBSNKErwerber() {
    if (m_pErwerber) return m_pErwerber;
    MandantenSchenkung* schenkung = GetMandantenSchenkung();
    ERBSNKBBW1* head = GetERBSNKBBW1();
    if (!schenkung || !head) return nullptr;
    auto& set = head->m_objSetERBSNKErwerber;
    if (set.GetNum() == 0 && GetApp() && !IsNurLesen()) {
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
        const bool passt = m_nDruckErwerber >= 0 ? pos == m_nDruckErwerber : IstBeschenkter(e, *schenkung);
        if (!gefunden && passt) {
            gefunden = &e;
            MapBase::AcquireLayerRef(gefunden);
        }
        ++pos;
    });
    if (gefunden) {
        DokumentHalte(m_pErwerber, gefunden);
        MapBase::ReleaseLayerRef(gefunden);
    }
    return m_pErwerber;
}

double CPalvornP13A2009Document::GetAnteilwert() {
    if (m_bAnteilwert) return m_dAnteilwert;
    m_Hinweis.clear();
    double v = 0;
    if (ERBSNKBBW202009* f = m_pBBW202009) {
        if (auto item = f->m_odERBVermoegensgegenstand.Fetch()) {
            // The favoured part of the farm's value, rounded up to whole euros.
            v = entlastung2009::BeguenstigterTeil(*f, item->m_Wert, m_Hinweis);
        }
    } else if (m_pBV2009) {
        if (auto item = m_pBV2009->m_odERBVermoegensgegenstand.Fetch()) v = item->m_Wert;
    } else if (m_pAktie) {
        v = m_pAktie->m_Wert;
    }
    if (ERBSNKErwerber* e = GetERBSNKErwerber()) {
        if (e->m_AnteilProzent != 0)
            v = e->m_AnteilProzent / 100 * v;
        else if (e->m_AnteilNenner != 0)
            v = static_cast<double>(e->m_AnteilZaehler) / static_cast<double>(e->m_AnteilNenner) * v;
    }
    m_dAnteilwert = std::isfinite(v) ? v : 0;
    m_bAnteilwert = true;
    return m_dAnteilwert;
}

int CPalvornP13A2009Document::StoreAllErwerber() {
    ERBSNKBBW1* head = GetERBSNKBBW1();
    if (!GetSchenkStErklAlternative() || !head) return -1;
    int ergebnis = 0;
    const int rc = head->m_objSetERBSNKErwerber.ForEach([&](ERBSNKErwerber& e) {
        if (ergebnis == 0) ergebnis = e.StoreMap(0, 0);
    });
    return ergebnis != 0 ? ergebnis : rc;
}

int CPalvornP13A2009Document::OnStoreObject() {
    if (SteuTraceOn()) SteuTrace("CPalvornP13A2009Document::OnStoreObject");
    SchenkPerson* person = GetBeschenkter();
    MapBase* record = GetVermoegen();
    // Whatever the kind of record, the recipient's answers are stored with a farm or a holding.
    return SpeichereSchenkung(
        person && record && GetERBSNKBBW1(), "Es ist kein begünstigtes Vermögen geöffnet.",
        [&] { return StoreAllErwerber() != 0 || record->StoreMap(1, 0) != 0 || person->StoreMap(3, 0) != 0 ? 1 : 0; }, m_StoreError);
}

bool CPalvornP13A2009Document::SaveModified() { return SpeichereVorDemSchliessen("Die Anlage Steuerentlastung konnte", m_StoreError); }

void CPalvornP13A2009Document::GetDocInfo(CNDocInfo& info) {
    info.SetTitle("Steuerentlastung §§ 13a, 13b ErbStG");
    info.AddPage("Seite 1");
    if (!Version2012()) info.AddPage("Seite 2");
}

std::vector<uint32_t>& CPalvornP13A2009Document::Druckliste() const { return GetApp()->m_PrtP13A2009; }

bool CPalvornP13A2009Document::ListetSeiten() const {
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    return alt && !Recht2016() && palvorn::Recht2009(alt);
}

void CPalvornP13A2009Document::GetDocPageInfo(CNPageInfo& info) {
    SchenkMainApp* app = GetApp();
    if (!app) return;
    std::vector<uint32_t>& liste = Druckliste();
    if (!ListetSeiten()) return;
    liste.clear();
    m_nAnzahlLaFo = m_nAnzahlLaFoBV = 0;
    MandantenSchenkung* s = GetMandantenSchenkung();
    if (!s) return;
    const std::string beschenkter = steueranlage::PersonName(s->m_BeschenkterName, s->m_BeschenkterVorname);
    auto eintraege = [&](ERBSNKErwerberSet& set, int pos, const std::string& text, bool nurBeschenkter) {
        int erw = 0;
        const int rc = set.ForEach([&](ERBSNKErwerber& e) {
            if (!nurBeschenkter || IstBeschenkter(e, *s)) {
                info.Add(text + " Erwerber: " + steueranlage::PersonName(e.m_Name, e.m_Vorname));
                liste.push_back(ERBSNKApp::PrtEntry(pos, erw));
            }
            ++erw;
        });
        if (rc != 0) info.m_Fehler = set.ReadErrorFor(rc).message;
        return rc == 0;
    };
    bool ok = JedesElement(app->GetERBSNKBBW202009Set(), info, [&](ERBSNKBBW202009& f, int pos) {
        std::string text = f.m_Ort.Str();
        if (!f.m_Strasse.IsEmpty()) text += ", " + f.m_Strasse.Str() + " " + f.m_Hausnummer.Str();
        return eintraege(f.m_objERBSNKBBW1.m_objSetERBSNKErwerber, pos, text, true);
    });
    m_nAnzahlLaFo = static_cast<int>(liste.size());
    // A statement linked into a net asset value is relieved with it: no page of its own; it
    // still counts in the positions.
    ok = ok && JedesElement(app->GetERBSNKBV2009Set(), info, [&](ERBSNKBV2009& b, int pos) {
             return b.m_bIsLinkedToERBSNKSW2009 != 0 ||
                    eintraege(b.m_objERBSNKBBW1.m_objSetERBSNKErwerber, pos, b.m_Firmenname.Str(), false);
         });
    m_nAnzahlLaFoBV = static_cast<int>(liste.size());
    if (ok)
        JedesElement(app->GetERBSNKAktieSet(), info, [&](ERBSNKAktie& a, int pos) {
            if (a.m_Anteil > 25.0) {
                info.Add(a.m_Name.Str() + " Erwerber: " + beschenkter);
                liste.push_back(ERBSNKApp::PrtEntry(pos, 0));
            }
            return true;
        });
}

const char* CPalvornP13A2009Document::GetSeitenName() const { return Version2012() ? "SNK_ENTLASTUNG12" : "SNKENTLASTUNG"; }

const char* CPalvornP13A2009Document::GetFormFile() const { return Version2012() ? "*SNK_ENTLASTUNG12_1.RRC" : "*SNKENTLASTUNG_1.RRC"; }

int CPalvornP13A2009Document::PrtSetupPage() {
    m_Druckfehler.clear();
    SchenkMainApp* app = GetApp();
    if (!app) return 0;
    const std::vector<uint32_t>& liste = Druckliste();
    if (m_nDruckInstanz < 0 || static_cast<size_t>(m_nDruckInstanz) >= liste.size()) {
        m_Druckfehler = "Die Druckseite " + std::to_string(m_nDruckInstanz + 1) + " der Anlage Steuerentlastung gibt es nicht.";
        return 0;
    }
    const uint32_t code = liste[static_cast<size_t>(m_nDruckInstanz)];
    const int pos = static_cast<int>(code >> 16);
    // The record shown before comes back after the page.
    const int seiteVorher = m_nAktSeite;
    int rc = 0;
    auto seite = [&](auto* set, auto setze) {
        if (!set) return;
        auto r = set->Fetch(pos);
        if (!r) {
            m_Druckfehler = r.Lesefehler() ? r.GetStatus().message : "Der Datensatz der Druckseite fehlt.";
            return;
        }
        SetzeVermoegen(nullptr, nullptr, nullptr);
        setze(r.get());
        m_nDruckErwerber = static_cast<int>(code & 0xFFFFu);
        rc = DoSeitenwechsel();
        m_nDruckErwerber = -1;
    };
    entlastung2009::DruckeEintrag(
        *app, m_nDruckInstanz, m_nAnzahlLaFo, m_nAnzahlLaFoBV, m_pBBW202009, m_pBV2009, m_pAktie,
        [this](ERBSNKBBW202009* f, ERBSNKBV2009* b, ERBSNKAktie* a) { SetzeVermoegen(f, b, a); }, seite);
    m_nAktSeite = seiteVorher;
    return rc;
}
