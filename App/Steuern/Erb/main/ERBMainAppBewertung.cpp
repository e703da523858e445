// The valuation hooks of the module object, part one: the shared layer's valuation forms create,
// store, link and unlink their records here, and the module keeps the current alternative in
// step: one estate item per record that stands alone, divided among the heirs; link flags; the
// totals of the kind. Also the set accessors and the acquirers of a separate determination.
//
// Every hook reads what it will change before it changes anything, so that a record that
// cannot be read stops it with nothing changed (kHookLesefehler). What it changes is queued on
// the store list and written with the next project save in one transaction.
#include "ERBBewertungSets.h"
#include "ERBMainApp.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt13.h"
#include "ERBStErklAlternative.h"
#include "Rechtsperiode.h"
#include "dolmar/Dolmar.h"
#include "tolvane/SteuernStoreList.h"

using erbbew::Gleich;

namespace {
const char kBetrieb[] = "Betriebsvermögen";
const char kAnteile[] = "Anteilsbewertung";
const char kGrund[] = "Grundvermögen";
const char kLaFo[] = "Grundbesitzwert";
const char kGesamthand[] = "Vermögen und Schulden";
const char kNichtGeprueft[] = "ob die Verknüpfung einen Kreis bildet, ist nicht bekannt; es wurde nichts geändert.";

PtString Bezeichnung(const char* praefix, const PtString& name) {
    return name.IsEmpty() ? PtString(praefix) : PtString(praefix) + PtString(" „") + name + PtString("“");
}
}  // namespace

// --- shared steps ---

bool ERBMainApp::HookBereit(const void* record) {
    m_HookStatus = benvar::Status::Ok();
    return record && m_pAlternative && GetMandantenProjektVj();
}

bool ERBMainApp::StoreProlog(const void* record) {
    if (!HookBereit(record)) return false;
    // The project year joins the store list: it is written with the records, in one transaction.
    GetGlobalStoreList()->Append(static_cast<PtObject*>(GetMandantenProjektVj()));
    return true;
}

int ERBMainApp::Lesefehler(const std::string& was) {
    m_HookStatus = benvar::Status::Error(kHookLesefehler, was + " konnte nicht gelesen werden; es wurde nichts geändert.");
    return kHookLesefehler;
}

int ERBMainApp::SuchLesefehler(const benvar::Status& suche, const char* folge) {
    m_HookStatus =
        benvar::Status::Error(kHookLesefehler, "Eine Beteiligung konnte nicht gelesen werden; " + std::string(folge) + " " + suche.message);
    return kHookLesefehler;
}

int ERBMainApp::MacheGegenstand(const char* name, ERBVermoegensgegenstandQOnDemand& od) {
    // A record reached a second time keeps its item: one item per record.
    ERBVermoegensgegenstand* vorhanden = nullptr;
    if (od.GetReferenz(vorhanden) != 0) return Lesefehler("Der Vermögensgegenstand der Bewertung");
    if (vorhanden) {
        od.Unget(vorhanden);
        return kHookNichts;
    }
    // The item reaches the heirs only through its shares, and nothing divides it later: an item
    // that cannot be divided now is not made (the next store of the record makes it).
    if (!erbbew::ErbenLesbar(*m_pAlternative)) return Lesefehler("Ein Erbe");
    PtBase* db = GetProjectBase();
    auto* item = db ? new ERBVermoegensgegenstand(db) : nullptr;
    if (!item || !item->GetObject()) {
        delete item;
        return kHookOhneGegenstand;
    }
    item->m_Bezeichnung = name;
    if (m_pAlternative->DivideVGtoErben(item) != 0 && item->m_objSetERBAnteil.GetNum() == 0) {
        item->Delete();  // never stored: the object goes with the map
        return Lesefehler("Ein Erbe");
    }
    m_pAlternative->m_objSetERBVermoegensgegenstand.Append(item);
    od.SetReference(item);
    item->StoreMap(1, 0);
    item->Forget();  // the set holds it
    return kHookErledigt;
}

void ERBMainApp::SchliesseWennGezeigt(MapBase* gezeigt, MapBase* record, CRuntimeClass* kind) {
    if (Gleich(gezeigt, record)) CloseOtherDocuments(nullptr, kind);
}

void ERBMainApp::UpdateOpenViews() { NotifyAllDocuments(kDocEventAktualisieren, nullptr); }

namespace {
// Whether `od` refers to an item: 1 yes, 0 no, kMapSetLesefehler when it cannot be read.
int HatGegenstand(ERBVermoegensgegenstandQOnDemand& od) {
    ERBVermoegensgegenstand* item = nullptr;
    if (od.GetReferenz(item) != 0) return kMapSetLesefehler;
    if (!item) return 0;
    od.Unget(item);
    return 1;
}
}  // namespace

// --- new records ---

int ERBMainApp::OnNewSt12(ERBSNKSt12*& statement) {
    statement = nullptr;
    if (!HookBereit(this)) return kHookNichts;
    PtBase* db = GetProjectBase();
    auto* neu = db ? new ERBSNKSt12(db) : nullptr;
    if (!neu || !neu->GetObject()) {
        delete neu;
        return kHookNichts;
    }
    const int rc = MacheGegenstand(kBetrieb, neu->m_odERBVermoegensgegenstand);
    if (rc == kHookLesefehler) {
        neu->Delete();
        return rc;
    }
    m_pAlternative->m_objSetERBSt12.Append(neu);
    m_pAlternative->StoreMap(1, 0);
    statement = neu;
    return rc == kHookErledigt ? kHookErledigt : kHookOhneGegenstand;
}

// The common course of the new hooks whose record the caller made: the record joins its set
// once and gets its item once; then the alternative is stored with its records.
template <class R, class S>
int ERBMainApp::NeuerDatensatz(S& set, R* rec, const char* name) {
    int pos = -1;
    if (erbbew::Position<R>(set, rec, pos) != 0) return Lesefehler(name);
    const int item = MacheGegenstand(name, rec->m_odERBVermoegensgegenstand);
    if (item == kHookLesefehler) return item;
    if (pos < 0) set.Append(rec);
    m_pAlternative->StoreMap(1, 0);
    return item == kHookOhneGegenstand ? kHookOhneGegenstand : kHookErledigt;
}

// The 2009 business records (ERBMainAppBewertung2009.cpp) take the same course.
template int ERBMainApp::NeuerDatensatz(ERBSNKBV2009Set&, ERBSNKBV2009*, const char*);

int ERBMainApp::OnNewSt18(ERBSNKSt18*& rec) {
    if (!HookBereit(rec)) return kHookNichts;
    const int rc = NeuerDatensatz(m_pAlternative->m_objSetERBSt18, rec, kAnteile);
    return rc == kHookLesefehler ? rc : kHookErledigt;  // else the share valuation always reports done
}

int ERBMainApp::OnNewBBW202009(ERBSNKBBW202009* rec) {
    if (!HookBereit(rec)) return kHookNichts;
    return NeuerDatensatz(m_pAlternative->m_objSetERBSNKBBW202009, rec, kLaFo);
}

int ERBMainApp::OnNewBBW70(ERBSNKBBW70* rec) {
    if (!HookBereit(rec)) return kHookNichts;
    return NeuerDatensatz(m_pAlternative->m_objSetERBSNKBBW70, rec, kGesamthand);
}

int ERBMainApp::OnNewBBW2(ERBSNKBBW2*& plot) {
    plot = nullptr;
    if (!HookBereit(this)) return kHookNichts;
    PtBase* db = GetProjectBase();
    auto* neu = db ? new ERBSNKBBW2(db) : nullptr;
    if (!neu || !neu->GetObject()) {
        delete neu;
        return kHookNichts;
    }
    std::vector<int> v2016, v2012;
    ERBSNKMatchVersion::GetMatchVersion2016(v2016);
    ERBSNKMatchVersion::GetMatchVersion2012(v2012);
    std::string formular = "*BBWA.RRC";
    const PtDate& datum = m_pAlternative->m_Besteuerungszeitpunkt;
    if (MatchVersion(v2012) >= 0 || law::Ab(law::Periode::Recht2009, datum, law::LeeresDatum::NeuesRecht)) formular = "*GVSTAMM12.RRC";
    int antwort;
    if (MatchVersion(v2016) < 0) {
        ERBSNKBBW2AuswahlGrundstueckDialog dlg(neu, GetActiveWindow(), formular);
        antwort = dlg.DoModal();
    } else {
        ERBSNKBBW2AuswahlGrundstueck2016Dialog dlg(neu, GetActiveWindow(), formular);
        antwort = dlg.DoModal();
    }
    if (antwort != IDOK) {
        neu->Delete();  // never stored: the object goes with the map
        return kHookAbgebrochen;
    }
    const int rc = MacheGegenstand(kGrund, neu->m_odERBVermoegensgegenstand);
    if (rc == kHookLesefehler) {
        neu->Delete();
        return rc;
    }
    m_pAlternative->m_objSetERBBBW2.Append(neu);
    m_pAlternative->StoreMap(1, 0);
    plot = neu;
    return rc == kHookErledigt ? kHookErledigt : kHookOhneGegenstand;
}

int ERBMainApp::OnNewBBW20(ERBSNKBBW20*& farm) {
    farm = nullptr;
    if (!HookBereit(this)) return kHookNichts;
    PtBase* db = GetProjectBase();
    auto* neu = db ? new ERBSNKBBW20(db) : nullptr;
    if (!neu || !neu->GetObject()) {
        delete neu;
        return kHookNichts;
    }
    ERBSNKBBW20AuswahlLaFoDialog dlg(neu, GetActiveWindow());
    if (dlg.DoModal() != IDOK) {
        neu->Delete();
        return kHookAbgebrochen;
    }
    const int rc = MacheGegenstand(kLaFo, neu->m_odERBVermoegensgegenstand);
    if (rc == kHookLesefehler) {
        neu->Delete();
        return rc;
    }
    m_pAlternative->m_objSetERBBBW20.Append(neu);
    m_pAlternative->StoreMap(1, 0);
    farm = neu;
    return rc == kHookErledigt ? kHookErledigt : kHookOhneGegenstand;
}

// --- stored records ---

int ERBMainApp::OnStoreSt12(ERBSNKSt12* statement) {
    if (!StoreProlog(statement)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    // Read first: the share valuations whose business this is, and the top-level statement that
    // holds it at any depth.
    std::vector<ERBSNKSt18*> anteile;
    if (erbbew::Sammle<ERBSNKSt18>(alt.m_objSetERBSt18, anteile, [&](ERBSNKSt18& k) { return erbbew::IstGesellschaft(k, statement); }) != 0)
        return Lesefehler("Eine Anteilsbewertung");
    std::vector<ERBSNKSt12*> oben;
    benvar::Status suche;
    if (statement->m_bIsLinkedToERBSNKSt12 && erbbew::Sammle<ERBSNKSt12>(alt.m_objSetERBSt12, oben, [&](ERBSNKSt12& s) {
                                                  // The first one found is the top statement: later ones are not searched.
                                                  return oben.empty() && s.m_bIsLinkedToERBSNKSt12 == 0 && !Gleich(&s, statement) &&
                                                         erbbew::Gefunden(s, s.SearchFor(statement, nullptr), suche);
                                              }) != 0)
        return Lesefehler("Ein Betriebsvermögen");
    // The top statement is not known when a holding before it could not be read.
    if (!suche.ok()) return SuchLesefehler(suche, "es wurde nichts geändert.");
    const int hat = HatGegenstand(statement->m_odERBVermoegensgegenstand);
    if (hat == kMapSetLesefehler) return Lesefehler("Der Vermögensgegenstand des Betriebsvermögens");

    // The statement first, then what depends on it: its share valuation and its top holder.
    PtDate datum = alt.m_Besteuerungszeitpunkt;
    const bool alleinstehend = statement->m_bIsLinkedToERBSNKSt12 == 0 && statement->m_bIsLinkedToERBSNKSt18 == 0;
    int fehler = 0;
    const bool imSatz = erbbew::Haelt<ERBSNKSt12>(alt.m_objSetERBSt12, statement, fehler);
    if (fehler != 0) return Lesefehler("Ein Betriebsvermögen");
    if (hat == 0 && alleinstehend && imSatz && MacheGegenstand(kBetrieb, statement->m_odERBVermoegensgegenstand) == kHookLesefehler)
        return kHookLesefehler;
    statement->Berechnen(datum);
    statement->StoreMap(1, 0);
    if (!anteile.empty()) {
        anteile.front()->Berechnen();
        anteile.front()->StoreMap(1, 0);
    }
    if (!oben.empty()) {
        oben.front()->Berechnen(datum);
        oben.front()->StoreMap(1, 0);
    }
    alt.CalcBVWertInland();
    alt.CalcKapAnteilwert();
    alt.StoreMap(0, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

int ERBMainApp::OnStoreSt13(ERBSNKSt12* statement) {
    if (!statement) return kHookNichts;
    const int rc = OnStoreSt12(statement);
    return rc == kHookLesefehler ? rc : kHookErledigt;
}

int ERBMainApp::OnStoreSt18(ERBSNKSt18* valuation) {
    if (!StoreProlog(valuation)) return kHookNichts;
    const int hat = HatGegenstand(valuation->m_odERBVermoegensgegenstand);
    if (hat == kMapSetLesefehler) return Lesefehler("Der Vermögensgegenstand der Anteilsbewertung");
    int fehler = 0;
    const bool imSatz = erbbew::Haelt<ERBSNKSt18>(m_pAlternative->m_objSetERBSt18, valuation, fehler);
    if (fehler != 0) return Lesefehler("Eine Anteilsbewertung");
    if (hat == 0 && valuation->m_bIsLinkedToERBSNKSt12 == 0 && imSatz &&
        MacheGegenstand(kAnteile, valuation->m_odERBVermoegensgegenstand) == kHookLesefehler)
        return kHookLesefehler;
    // Computed here as every other stored record, so that its item and the share total agree
    // with what was stored.
    valuation->Berechnen();
    valuation->StoreMap(1, 0);
    m_pAlternative->CalcKapAnteilwert();
    m_pAlternative->StoreMap(0, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

namespace {
// The first statement whose reference set `which` holds `rec`; none when no statement does.
// 0 or the read error.
template <class R>
int Halter(ERBStErklAlternative& alt, R* rec, auto which, ERBSNKSt12*& halter) {
    halter = nullptr;
    std::vector<ERBSNKSt12*> halterListe;
    const int rc = erbbew::Sammle<ERBSNKSt12>(alt.m_objSetERBSt12, halterListe, [&](ERBSNKSt12& s) {
        int pos = -1;
        return erbbew::Position<R>(s.*which, rec, pos) == 0 && pos >= 0;
    });
    if (rc == 0 && !halterListe.empty()) halter = halterListe.front();
    return rc;
}

// Recomputes the statement that holds a stored plot or farm and hands its value on to its item.
void RechneHalter(ERBStErklAlternative& alt, ERBSNKSt12& halter) {
    halter.Berechnen(alt.m_Besteuerungszeitpunkt);
    alt.CalcBVWertInland();
    halter.StoreMap(1, 0);
    if (auto item = halter.m_odERBVermoegensgegenstand.Fetch()) {
        item->Calc();
        item->StoreMap(1, 0);
    }
}
}  // namespace

int ERBMainApp::OnStoreBBW2(ERBSNKBBW2* plot) {
    if (!StoreProlog(plot)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    ERBSNKSt12* halter = nullptr;
    if (Halter(alt, plot, &ERBSNKSt12::m_objSetERBSNKBBW2, halter) != 0) return Lesefehler("Ein Betriebsvermögen");
    // The 2009 businesses whose net asset value holds the plot take its new value too.
    std::vector<ERBSNKBV2009*> betriebe2009;
    int fehler2009 = 0;
    if (erbbew::Sammle<ERBSNKBV2009>(alt.m_objSetERBSNKBV2009, betriebe2009,
                                     [&](ERBSNKBV2009& b) {
                                         ERBSNKSW2009* sw = b.m_pobjERBSNKSW2009;
                                         if (!sw) return false;
                                         const bool betrieb = erbbew::Haelt<ERBSNKBBW2>(sw->m_objSetERBSNKBBW2, plot, fehler2009);
                                         return erbbew::Haelt<ERBSNKBBW2>(sw->m_objSetERBSNKBBW2SBV, plot, fehler2009) || betrieb;
                                     }) != 0 ||
        fehler2009 != 0)
        return Lesefehler("Ein Betriebsvermögen");
    const int hat = HatGegenstand(plot->m_odERBVermoegensgegenstand);
    if (hat == kMapSetLesefehler) return Lesefehler("Der Vermögensgegenstand des Grundstücks");
    int fehler = 0;
    const bool imSatz = erbbew::Haelt<ERBSNKBBW2>(alt.m_objSetERBBBW2, plot, fehler);
    if (fehler != 0) return Lesefehler("Ein Grundstück");
    if (hat == 0 && plot->m_bIsLinkedToERBSNKSt12 == 0 && imSatz &&
        MacheGegenstand(kGrund, plot->m_odERBVermoegensgegenstand) == kHookLesefehler)
        return kHookLesefehler;
    PtDate datum = alt.m_Besteuerungszeitpunkt;
    plot->Berechnen(datum);
    plot->StoreMap(1, 0);
    alt.CalcGVWertInland();
    alt.StoreMap(0, 0);
    if (halter) {
        RechneHalter(alt, *halter);
        alt.StoreMap(0, 0);
    }
    for (ERBSNKBV2009* b : betriebe2009) {
        b->m_pobjERBSNKSW2009->Berechnen(datum);
        b->Berechnen();
        b->StoreMap(1, 0);
    }
    if (!betriebe2009.empty()) {
        alt.CalcBVWertInland();
        alt.StoreMap(0, 0);
    }
    UpdateOpenViews();
    return kHookErledigt;
}

int ERBMainApp::OnStoreBBW20(ERBSNKBBW20* farm) {
    if (!StoreProlog(farm)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    ERBSNKSt12* halter = nullptr;
    if (Halter(alt, farm, &ERBSNKSt12::m_objSetERBSNKBBW20, halter) != 0) return Lesefehler("Ein Betriebsvermögen");
    const int hat = HatGegenstand(farm->m_odERBVermoegensgegenstand);
    if (hat == kMapSetLesefehler) return Lesefehler("Der Vermögensgegenstand des land- und forstwirtschaftlichen Vermögens");
    int fehler = 0;
    const bool imSatz = erbbew::Haelt<ERBSNKBBW20>(alt.m_objSetERBBBW20, farm, fehler);
    if (fehler != 0) return Lesefehler("Ein land- und forstwirtschaftliches Vermögen");
    if (hat == 0 && imSatz && MacheGegenstand(kLaFo, farm->m_odERBVermoegensgegenstand) == kHookLesefehler) return kHookLesefehler;
    PtDate datum = alt.m_Besteuerungszeitpunkt;
    farm->Berechnen(datum);
    farm->StoreMap(1, 0);
    alt.CalcLaFoWertInland();
    alt.StoreMap(0, 0);
    if (halter) {
        // The business total follows its statement, as for a plot.
        RechneHalter(alt, *halter);
        alt.CalcLaFoWertInland();
        alt.StoreMap(0, 0);
    }
    UpdateOpenViews();
    return kHookErledigt;
}

int ERBMainApp::OnStoreBBW202009(ERBSNKBBW202009* farm) {
    if (!StoreProlog(farm)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    const int hat = HatGegenstand(farm->m_odERBVermoegensgegenstand);
    if (hat == kMapSetLesefehler) return Lesefehler("Der Vermögensgegenstand des land- und forstwirtschaftlichen Vermögens");
    int fehler = 0;
    const bool imSatz = erbbew::Haelt<ERBSNKBBW202009>(alt.m_objSetERBSNKBBW202009, farm, fehler);
    if (fehler != 0) return Lesefehler("Ein land- und forstwirtschaftliches Vermögen");
    if (hat == 0 && imSatz && MacheGegenstand(kLaFo, farm->m_odERBVermoegensgegenstand) == kHookLesefehler) return kHookLesefehler;
    PtDate datum = alt.m_Besteuerungszeitpunkt;
    farm->Berechnen(datum, MatchVersion() >= 0);
    farm->StoreMap(1, 0);
    alt.CalcLaFoWertInland();
    alt.StoreMap(0, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

int ERBMainApp::OnStoreBBW70(ERBSNKBBW70* statement) {
    if (!StoreProlog(statement)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    const int hat = HatGegenstand(statement->m_odERBVermoegensgegenstand);
    if (hat == kMapSetLesefehler) return Lesefehler("Der Vermögensgegenstand der Gesamthandsbeteiligung");
    int fehler = 0;
    const bool imSatz = erbbew::Haelt<ERBSNKBBW70>(alt.m_objSetERBSNKBBW70, statement, fehler);
    if (fehler != 0) return Lesefehler("Eine Gesamthandsbeteiligung");
    if (hat == 0 && imSatz && MacheGegenstand(kGesamthand, statement->m_odERBVermoegensgegenstand) == kHookLesefehler)
        return kHookLesefehler;
    statement->Berechnen();
    statement->StoreMap(1, 0);
    alt.StoreMap(0, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

// --- links ---

int ERBMainApp::OnConnectSt12(ERBSNKSt12* statement) {
    if (!HookBereit(this)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    if (statement) {
        // A statement may not hold itself, directly or through its holdings: a link that closes
        // such a circle is taken back.
        std::vector<ERBSNKSt12*> halter;
        int fehler = 0;
        benvar::Status suche;
        if (erbbew::Sammle<ERBSNKSt12>(alt.m_objSetERBSt12, halter,
                                       [&](ERBSNKSt12& s) {
                                           return erbbew::Haelt<ERBSNKSt12>(s.m_objSetERBSNKSt12PersG, statement, fehler) &&
                                                  erbbew::Gefunden(*statement, statement->SearchFor(&s, nullptr), suche);
                                       }) != 0 ||
            fehler != 0)
            return Lesefehler("Ein Betriebsvermögen");
        std::vector<ERBSNKSt18*> anteile;
        if (erbbew::Sammle<ERBSNKSt18>(alt.m_objSetERBSt18, anteile,
                                       [&](ERBSNKSt18& k) {
                                           if (!erbbew::IstGesellschaft(k, statement)) return false;
                                           // The statement is the business of this valuation: a circle when the valuation is
                                           // held by a statement that this one reaches.
                                           bool kreis = false;
                                           alt.m_objSetERBSt12.ForEach([&](ERBSNKSt12& s) {
                                               if (!kreis && s.m_pobjERBSNKSt12Ex &&
                                                   erbbew::Haelt<ERBSNKSt18>(s.m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, &k, fehler))
                                                   kreis = erbbew::Gefunden(*statement, statement->SearchFor(&s, nullptr), suche);
                                           });
                                           return kreis;
                                       }) != 0 ||
            fehler != 0)
            return Lesefehler("Eine Anteilsbewertung");
        // Whether the link closes a circle is not known: refused as every failed read.
        if (!suche.ok()) return SuchLesefehler(suche, kNichtGeprueft);
        if (!halter.empty() || !anteile.empty()) {
            for (ERBSNKSt12* h : halter) erbbew::Entferne<ERBSNKSt12>(h->m_objSetERBSNKSt12PersG, statement);
            if (!halter.empty()) statement->m_bIsLinkedToERBSNKSt12 = 0;
            for (ERBSNKSt18* k : anteile) k->m_odERBSNKSt12.SetReference(nullptr);
            if (!anteile.empty()) statement->m_bIsLinkedToERBSNKSt18 = 0;
            m_HookStatus = benvar::Status::Error(kHookKreis, "Das " + Bezeichnung(kBetrieb, statement->m_Firmenname).Str() +
                                                                 " kann nicht verknüpft werden: es wäre über seine Beteiligungen "
                                                                 "an sich selbst beteiligt. Die Verknüpfung wurde nicht gespeichert.");
            return kHookKreis;
        }
    }
    alt.CalcBVWertInland();
    UpdateOpenViews();
    return kHookNichts;
}

int ERBMainApp::OnConnectSt18(ERBSNKSt18* valuation) {
    if (!HookBereit(this)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    if (valuation) {
        // The valuation's company may not reach the statement that now holds the valuation.
        ERBSNKSt12* gesellschaft = nullptr;
        if (valuation->m_odERBSNKSt12.GetReferenz(gesellschaft) != 0) return Lesefehler("Das Betriebsvermögen der Anteilsbewertung");
        std::vector<ERBSNKSt12*> halter;
        int rc = 0, fehler = 0;
        benvar::Status suche;
        if (gesellschaft) {
            rc = erbbew::Sammle<ERBSNKSt12>(alt.m_objSetERBSt12, halter, [&](ERBSNKSt12& s) {
                return s.m_pobjERBSNKSt12Ex && erbbew::Haelt<ERBSNKSt18>(s.m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, valuation, fehler) &&
                       erbbew::Gefunden(*gesellschaft, gesellschaft->SearchFor(&s, nullptr), suche);
            });
            valuation->m_odERBSNKSt12.Unget(gesellschaft);
        }
        if (rc != 0 || fehler != 0) return Lesefehler("Ein Betriebsvermögen");
        if (!suche.ok()) return SuchLesefehler(suche, kNichtGeprueft);
        if (!halter.empty()) {
            for (ERBSNKSt12* h : halter) erbbew::Entferne<ERBSNKSt18>(h->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, valuation);
            valuation->m_bIsLinkedToERBSNKSt12 = 0;
            m_HookStatus = benvar::Status::Error(kHookKreis, "Die " + Bezeichnung(kAnteile, valuation->m_Firmenname).Str() +
                                                                 " kann nicht verknüpft werden: die Gesellschaft hält über ihre "
                                                                 "Beteiligungen bereits das Betriebsvermögen, das die Anteile halten "
                                                                 "soll. Die Verknüpfung wurde nicht gespeichert.");
            return kHookKreis;
        }
    }
    alt.CalcKapAnteilwert();
    return kHookErledigt;
}

int ERBMainApp::OnConnectBBW2(ERBSNKBBW2* plot) {
    if (!HookBereit(this)) return kHookNichts;
    // The plot keeps its estate item; the flag keeps it out of the land total.
    if (plot && HatGegenstand(plot->m_odERBVermoegensgegenstand) != kMapSetLesefehler) {
        plot->m_bIsLinkedToERBSNKSt12 = 1;
        plot->StoreMap(1, 0);
    }
    m_pAlternative->CalcGVWertInland();
    m_pAlternative->StoreMap(0, 0);
    UpdateOpenViews();
    return kHookNichts;
}

int ERBMainApp::OnDisconnectBBW2(ERBSNKBBW2* plot) {
    if (!HookBereit(plot)) return kHookNichts;
    const int hat = HatGegenstand(plot->m_odERBVermoegensgegenstand);
    if (hat == kMapSetLesefehler) return Lesefehler("Der Vermögensgegenstand des Grundstücks");
    int rc = kHookNichts;
    if (hat == 0) {
        const PtString name =
            PtString(kGrund) + PtString(" - ") + plot->m_Ort + PtString(",  ") + plot->m_Strasse + PtString(" ") + plot->m_Hausnummer;
        rc = MacheGegenstand(name.Str().c_str(), plot->m_odERBVermoegensgegenstand);
        if (rc == kHookLesefehler) return rc;
        if (rc != kHookErledigt) rc = kHookNichts;
    }
    PtDate datum = m_pAlternative->m_Besteuerungszeitpunkt;
    plot->Berechnen(datum);
    plot->m_bIsLinkedToERBSNKSt12 = 0;
    // Stored here, so that the plot stands alone also after the next opening.
    plot->StoreMap(1, 0);
    m_pAlternative->CalcGVWertInland();
    m_pAlternative->StoreMap(0, 0);
    UpdateOpenViews();
    return rc;
}

int ERBMainApp::TrenneBetrieb(ERBSNKSt12* statement, bool rechnen) {
    const int hat = HatGegenstand(statement->m_odERBVermoegensgegenstand);
    if (hat == kMapSetLesefehler) return Lesefehler("Der Vermögensgegenstand des Betriebsvermögens");
    if (hat != 0) {
        // Stored also here, so that the statement stands alone also after the next opening.
        statement->StoreMap(1, 0);
        return kHookNichts;
    }
    const int rc = MacheGegenstand(kBetrieb, statement->m_odERBVermoegensgegenstand);
    if (rc == kHookLesefehler) return rc;
    if (rechnen) statement->Berechnen(m_pAlternative->m_Besteuerungszeitpunkt);
    statement->StoreMap(1, 0);
    return rc == kHookErledigt ? kHookErledigt : kHookNichts;
}

int ERBMainApp::OnDisconnectSt12(ERBSNKSt12* statement) {
    if (!HookBereit(statement)) return kHookNichts;
    const int rc = TrenneBetrieb(statement, true);
    if (rc == kHookErledigt) {
        m_pAlternative->CalcBVWertInland();
        m_pAlternative->StoreMap(0, 0);
    }
    UpdateOpenViews();
    return rc;
}

// --- the shared layer's view of the alternative ---

ERBSNKSt12Set* ERBMainApp::GetERBSNKSt12Set() { return m_pAlternative ? &m_pAlternative->m_objSetERBSt12 : nullptr; }
ERBSNKSt18Set* ERBMainApp::GetERBSNKSt18Set() { return m_pAlternative ? &m_pAlternative->m_objSetERBSt18 : nullptr; }
ERBSNKBBW2Set* ERBMainApp::GetERBSNKBBW2Set() { return m_pAlternative ? &m_pAlternative->m_objSetERBBBW2 : nullptr; }
ERBSNKBBW20Set* ERBMainApp::GetERBSNKBBW20Set() { return m_pAlternative ? &m_pAlternative->m_objSetERBBBW20 : nullptr; }
ERBSNKAktieSet* ERBMainApp::GetERBSNKAktieSet() { return m_pAlternative ? &m_pAlternative->m_objSetERBAktien : nullptr; }
ERBSNKBBW202009Set* ERBMainApp::GetERBSNKBBW202009Set() { return m_pAlternative ? &m_pAlternative->m_objSetERBSNKBBW202009 : nullptr; }
ERBSNKBBW70Set* ERBMainApp::GetERBSNKBBW70Set() { return m_pAlternative ? &m_pAlternative->m_objSetERBSNKBBW70 : nullptr; }

bool ERBMainApp::EnumErwerber(long position, ERBSNKErwerber*& erwerber) {
    erwerber = nullptr;
    if (position < 0 || !m_pAlternative || position > 0x7fffffffL) return false;
    auto erbe = m_pAlternative->m_objSetERBErben.Fetch(static_cast<int>(position));
    PtBase* db = GetProjectBase();
    if (!erbe || !db) return false;
    auto* neu = new ERBSNKErwerber(db);
    if (!neu->GetObject()) {
        delete neu;
        return false;
    }
    neu->m_MandantID = erbe->m_MandantID;
    neu->m_Name = erbe->m_Name;
    neu->m_Vorname = erbe->m_Vorname;
    neu->m_Mandtyp = erbe->m_Mandtyp;
    neu->m_Adresse = erbe->m_Strasse;
    neu->m_PLZ = erbe->m_PLZ;
    neu->m_Ort = erbe->m_Ort;
    neu->m_Geburtstag = erbe->m_Geburtstag;
    neu->m_AnteilZaehler = erbe->m_nZaehler;
    neu->m_AnteilNenner = erbe->m_nNenner;
    if (erbe->m_nNenner != 0) neu->m_AnteilProzent = static_cast<double>(erbe->m_nZaehler) / erbe->m_nNenner * 100.0;
    neu->m_FinanzamtID = erbe->m_FinanzamtID;
    neu->m_Finanzamt = erbe->m_Finanzamt;
    neu->m_Steuernummer = erbe->m_Steuernummer;
    neu->m_Identifikationsnummer = erbe->m_Identifikationsnummer;
    erwerber = neu;
    return true;
}
