// The valuation hooks, part one: the shared steps, new records and stored records, as templates
// over the kinds' table, with the steps of each kind beyond the table. Links are in
// ERBBewertungsHooksVerbinden.cpp, deletes in ERBBewertungsHooksLoeschen.cpp.
#include "ERBBewertungsHooks.h"

#include "ERBBewertungSets.h"
#include "ERBBewertungsUmfeld.h"
#include "ERBMainApp.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt13.h"
#include "dolmar/Dolmar.h"
#include "law/Rechtsperiode.h"
#include "tolvane/SteuernStoreList.h"

using erbbew::Gleich;
using erbbew::HatGegenstand;

namespace {
// Whether one of the kind's link flags is set: then the record is part of another and has no
// item of its own.
template <class R>
bool Verknuepft(const R& rec) {
    for (auto flag : BewertungsartTraits<R>::kVerknuepfung)
        if (rec.*flag != 0) return true;
    return false;
}

// The holding sets of a 2009 net asset value in the order a holder is looked for.
template <class Fn>
void Beteiligungssets(ERBSNKSW2009& sw, Fn fn) {
    fn(sw.m_objSetERBSNKBV2009PersG);
    fn(sw.m_objSetERBSNKBV2009KapG);
    fn(sw.m_objSetERBSNKBV2009SBV);
}
}  // namespace

namespace erbbew {
bool HaeltBetrieb(ERBSNKSW2009& sw, MapBase* business, int& fehler) {
    bool haelt = false;
    Beteiligungssets(sw, [&](ERBSNKBV2009QSet& set) { haelt = erbbew::Haelt<ERBSNKBV2009>(set, business, fehler) || haelt; });
    return haelt;
}

bool EntferneBeteiligung(ERBSNKSW2009& sw, MapBase* business, bool nurErste) {
    bool entfernt = false;
    Beteiligungssets(sw, [&](ERBSNKBV2009QSet& set) {
        if (!(nurErste && entfernt)) entfernt = erbbew::Entferne<ERBSNKBV2009>(set, business) || entfernt;
    });
    return entfernt;
}

bool HaeltGrundstueck(ERBSNKSW2009& sw, MapBase* plot, int& fehler) {
    const bool betrieb = erbbew::Haelt<ERBSNKBBW2>(sw.m_objSetERBSNKBBW2, plot, fehler);
    return erbbew::Haelt<ERBSNKBBW2>(sw.m_objSetERBSNKBBW2SBV, plot, fehler) || betrieb;
}

int HatGegenstand(ERBVermoegensgegenstandQOnDemand& od) {
    const auto item = od.Fetch();
    if (item.Lesefehler()) return kMapSetLesefehler;
    return item ? 1 : 0;
}
}  // namespace erbbew

// --- shared steps ---

ERBStErklAlternative* ERBBewertungsHooks::Alternative() const { return m_App.m_pAlternative; }

PtDate ERBBewertungsHooks::Datum() const { return m_App.m_pAlternative->m_Besteuerungszeitpunkt; }

void ERBBewertungsHooks::UpdateOpenViews() { m_App.UpdateOpenViews(); }

bool ERBBewertungsHooks::HookBereit(const void* record) {
    m_Status = benvar::Status::Ok();
    return record && m_App.m_pAlternative && m_App.GetMandantenProjektVj();
}

bool ERBBewertungsHooks::StoreProlog(const void* record) {
    if (!HookBereit(record)) return false;
    // The project year joins the store list: it is written with the records, in one transaction.
    GetGlobalStoreList()->Append(static_cast<PtObject*>(m_App.GetMandantenProjektVj()));
    return true;
}

int ERBBewertungsHooks::Lesefehler(const std::string& was) {
    m_Status = benvar::Status::Error(kHookLesefehler, was + " konnte nicht gelesen werden; es wurde nichts geändert.");
    return kHookLesefehler;
}

int ERBBewertungsHooks::SuchLesefehler(const benvar::Status& suche, const char* folge) {
    m_Status =
        benvar::Status::Error(kHookLesefehler, "Eine Beteiligung konnte nicht gelesen werden; " + std::string(folge) + " " + suche.message);
    return kHookLesefehler;
}

int ERBBewertungsHooks::Kreis(const std::string& text) {
    m_Status = benvar::Status::Error(kHookKreis, text);
    return kHookKreis;
}

int ERBBewertungsHooks::MacheGegenstand(const char* name, ERBVermoegensgegenstandQOnDemand& od) {
    // A record reached a second time keeps its item: one item per record.
    {
        const auto vorhanden = od.Fetch();
        if (vorhanden.Lesefehler()) return Lesefehler("Der Vermögensgegenstand der Bewertung");
        if (vorhanden) return kHookNichts;
    }
    ERBStErklAlternative& alt = *Alternative();
    // The item reaches the heirs only through its shares, and nothing divides it later: an item
    // that cannot be divided now is not made (the next store of the record makes it).
    if (!erbbew::ErbenLesbar(alt)) return Lesefehler("Ein Erbe");
    PtBase* db = m_App.GetProjectBase();
    auto* item = db ? new ERBVermoegensgegenstand(db) : nullptr;
    if (!item || !item->GetObject()) {
        delete item;
        return kHookOhneGegenstand;
    }
    item->m_Bezeichnung = name;
    if (alt.DivideVGtoErben(item) != 0 && item->m_objSetERBAnteil.GetNum() == 0) {
        item->Delete();  // never stored: the object goes with the map
        return Lesefehler("Ein Erbe");
    }
    alt.m_objSetERBVermoegensgegenstand.Append(item);
    od.SetReference(item);
    item->StoreMap(1, 0);
    item->Forget();  // the set holds it
    return kHookErledigt;
}

template <std::size_t N>
void ERBBewertungsHooks::Rechne(const std::array<BewertungsSumme, N>& summen) {
    for (BewertungsSumme summe : summen) (Alternative()->*summe)();
}

// --- new records ---

// A record the caller made joins its set once and gets its item once; then the alternative is
// stored with its records.
template <class R>
int ERBBewertungsHooks::Neu(R* rec) {
    using T = BewertungsartTraits<R>;
    if (!HookBereit(rec)) return kHookNichts;
    ERBStErklAlternative& alt = *Alternative();
    int pos = -1;
    if (erbbew::Position<R>(alt.*T::kSet, rec, pos) != 0) return Lesefehler(T::kGegenstand);
    const int item = MacheGegenstand(T::kGegenstand, rec->m_odERBVermoegensgegenstand);
    if (item == kHookLesefehler) return item;
    if (pos < 0) (alt.*T::kSet).Append(rec);
    alt.StoreMap(1, 0);
    return item == kHookOhneGegenstand ? kHookOhneGegenstand : kHookErledigt;
}

// A record the module makes, after the user chose its kind where the kind asks (plots, farms).
template <class R>
int ERBBewertungsHooks::Erzeuge(R*& out) {
    using T = BewertungsartTraits<R>;
    out = nullptr;
    if (!HookBereit(this)) return kHookNichts;
    PtBase* db = m_App.GetProjectBase();
    auto* neu = db ? new R(db) : nullptr;
    if (!neu || !neu->GetObject()) {
        delete neu;
        return kHookNichts;
    }
    if (!Waehle(*neu)) {
        neu->Delete();  // never stored: the object goes with the map
        return kHookAbgebrochen;
    }
    const int rc = MacheGegenstand(T::kGegenstand, neu->m_odERBVermoegensgegenstand);
    if (rc == kHookLesefehler) {
        neu->Delete();
        return rc;
    }
    ERBStErklAlternative& alt = *Alternative();
    (alt.*T::kSet).Append(neu);
    alt.StoreMap(1, 0);
    out = neu;
    return rc == kHookErledigt ? kHookErledigt : kHookOhneGegenstand;
}

bool ERBBewertungsHooks::Waehle(ERBSNKBBW2& plot) {
    std::vector<int> v2016, v2012;
    ERBSNKMatchVersion::GetMatchVersion2016(v2016);
    ERBSNKMatchVersion::GetMatchVersion2012(v2012);
    std::string formular = "*BBWA.RRC";
    const PtDate datum = Datum();
    if (m_App.MatchVersion(v2012) >= 0 || law::Ab(law::Periode::Recht2009, datum, law::LeeresDatum::NeuesRecht))
        formular = "*GVSTAMM12.RRC";
    if (m_App.MatchVersion(v2016) < 0) {
        ERBSNKBBW2AuswahlGrundstueckDialog dlg(&plot, m_App.GetActiveWindow(), formular);
        return dlg.DoModal() == IDOK;
    }
    ERBSNKBBW2AuswahlGrundstueck2016Dialog dlg(&plot, m_App.GetActiveWindow(), formular);
    return dlg.DoModal() == IDOK;
}

bool ERBBewertungsHooks::Waehle(ERBSNKBBW20& farm) {
    ERBSNKBBW20AuswahlLaFoDialog dlg(&farm, m_App.GetActiveWindow());
    return dlg.DoModal() == IDOK;
}

int ERBBewertungsHooks::OnNewSt12(ERBSNKSt12*& statement) { return Erzeuge(statement); }
int ERBBewertungsHooks::OnNewBBW2(ERBSNKBBW2*& plot) { return Erzeuge(plot); }
int ERBBewertungsHooks::OnNewBBW20(ERBSNKBBW20*& farm) { return Erzeuge(farm); }
int ERBBewertungsHooks::OnNewBBW202009(ERBSNKBBW202009* farm) { return Neu(farm); }
int ERBBewertungsHooks::OnNewBBW70(ERBSNKBBW70* statement) { return Neu(statement); }

int ERBBewertungsHooks::OnNewSt18(ERBSNKSt18*& valuation) {
    const int rc = Neu(valuation);
    return rc == kHookOhneGegenstand ? kHookErledigt : rc;  // the share valuation reports done without its item
}

int ERBBewertungsHooks::OnNewBetriebsvermoegen(ERBSNKBV2009* business) {
    if (!HookBereit(business)) return kHookNichts;
    // The record is entered under the form version of its declaration, which chooses the rules
    // of its valuation; a version its form already wrote stands.
    ERBStErklAlternative& alt = *Alternative();
    if (business->m_Version.IsEmpty() && !alt.m_Version.IsEmpty()) {
        business->m_Version = alt.m_Version;
        business->BerechnenOhneWeitergabe();  // its working results by those rules
    }
    return Neu(business);
}

int ERBBewertungsHooks::OnNewSubstanzwert(ERBSNKSW2009* value) {
    if (!HookBereit(value)) return kHookNichts;
    Alternative()->StoreMap(1, 0);
    return kHookErledigt;
}

// --- stored records ---

// Reads what depends on the record, gives a record that stands alone its item, computes the
// record and what takes its value, then the kind's totals.
template <class R>
int ERBBewertungsHooks::Speichere(R* rec) {
    using T = BewertungsartTraits<R>;
    if (!StoreProlog(rec)) return kHookNichts;
    ERBStErklAlternative& alt = *Alternative();
    Umfeld u;
    if (const int rc = VorSpeichern(*rec, u); rc != kHookErledigt) return rc;
    const int hat = HatGegenstand(rec->m_odERBVermoegensgegenstand);
    if (hat == kMapSetLesefehler) return Lesefehler(T::kTexte.gegenstand);
    int fehler = 0;
    const bool imSatz = erbbew::Haelt<R>(alt.*T::kSet, rec, fehler);
    if (fehler != 0) return Lesefehler(T::kTexte.einSatz);
    if (hat == 0 && !Verknuepft(*rec) && imSatz && MacheGegenstand(T::kGegenstand, rec->m_odERBVermoegensgegenstand) == kHookLesefehler)
        return kHookLesefehler;
    // The record first, then what depends on it.
    if (const int rc = Berechne(*rec); rc != kHookErledigt) return rc;
    rec->StoreMap(1, 0);
    if (const int rc = NachSpeichern(*rec, u); rc != kHookErledigt) return rc;
    Rechne(T::kSummen);
    alt.StoreMap(0, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

int ERBBewertungsHooks::OnStoreSt12(ERBSNKSt12* statement) { return Speichere(statement); }
int ERBBewertungsHooks::OnStoreSt18(ERBSNKSt18* valuation) { return Speichere(valuation); }
int ERBBewertungsHooks::OnStoreBBW2(ERBSNKBBW2* plot) { return Speichere(plot); }
int ERBBewertungsHooks::OnStoreBBW20(ERBSNKBBW20* farm) { return Speichere(farm); }
int ERBBewertungsHooks::OnStoreBBW202009(ERBSNKBBW202009* farm) { return Speichere(farm); }
int ERBBewertungsHooks::OnStoreBBW70(ERBSNKBBW70* statement) { return Speichere(statement); }
int ERBBewertungsHooks::OnStoreBetriebsvermoegen(ERBSNKBV2009* business) { return Speichere(business); }

int ERBBewertungsHooks::OnStoreSt13(ERBSNKSt12* statement) {
    if (!statement) return kHookNichts;
    const int rc = OnStoreSt12(statement);
    return rc == kHookLesefehler ? rc : kHookErledigt;
}

int ERBBewertungsHooks::Berechne(ERBSNKSt12& statement) {
    statement.Berechnen(Datum());
    return kHookErledigt;
}
int ERBBewertungsHooks::Berechne(ERBSNKSt18& valuation) {
    // Computed here as every other stored record, so that its item and the share total agree
    // with what was stored.
    valuation.Berechnen();
    return kHookErledigt;
}
int ERBBewertungsHooks::Berechne(ERBSNKBBW2& plot) {
    PtDate datum = Datum();
    plot.Berechnen(datum);
    return kHookErledigt;
}
int ERBBewertungsHooks::Berechne(ERBSNKBBW20& farm) {
    PtDate datum = Datum();
    farm.Berechnen(datum);
    return kHookErledigt;
}
int ERBBewertungsHooks::Berechne(ERBSNKBBW202009& farm) {
    PtDate datum = Datum();
    farm.Berechnen(datum, m_App.MatchVersion() >= 0);
    return kHookErledigt;
}
int ERBBewertungsHooks::Berechne(ERBSNKBBW70& statement) {
    statement.Berechnen();
    return kHookErledigt;
}
int ERBBewertungsHooks::Berechne(ERBSNKBV2009& business) {
    return business.Berechnen() == 0 ? Lesefehler(BewertungsartTraits<ERBSNKBV2009>::kTexte.gegenstand) : kHookErledigt;
}

// A statement: the share valuations whose business it is, and the top-level statement that
// holds it at any depth.
int ERBBewertungsHooks::VorSpeichern(ERBSNKSt12& statement, Umfeld& u) {
    ERBStErklAlternative& alt = *Alternative();
    if (erbbew::Sammle<ERBSNKSt18>(alt.m_objSetERBSt18, u.anteile, [&](ERBSNKSt18& k) { return erbbew::IstGesellschaft(k, &statement); }) !=
        0)
        return Lesefehler("Eine Anteilsbewertung");
    benvar::Status suche;
    if (statement.m_bIsLinkedToERBSNKSt12 && erbbew::Sammle<ERBSNKSt12>(alt.m_objSetERBSt12, u.oben, [&](ERBSNKSt12& s) {
                                                 // The first one found is the top statement: later ones are not searched.
                                                 return u.oben.empty() && s.m_bIsLinkedToERBSNKSt12 == 0 && !Gleich(&s, &statement) &&
                                                        erbbew::Gefunden(s, s.SearchFor(&statement, nullptr), suche);
                                             }) != 0)
        return Lesefehler("Ein Betriebsvermögen");
    // The top statement is not known when a holding before it could not be read.
    if (!suche.ok()) return SuchLesefehler(suche, "es wurde nichts geändert.");
    return kHookErledigt;
}

int ERBBewertungsHooks::NachSpeichern(ERBSNKSt12&, Umfeld& u) {
    if (!u.anteile.empty()) {
        u.anteile.front()->Berechnen();
        u.anteile.front()->StoreMap(1, 0);
    }
    if (!u.oben.empty()) {
        u.oben.front()->Berechnen(Datum());
        u.oben.front()->StoreMap(1, 0);
    }
    return kHookErledigt;
}

// A plot: the statement that holds it, and the 2009 businesses whose net asset value holds it;
// they take its new value.
int ERBBewertungsHooks::VorSpeichern(ERBSNKBBW2& plot, Umfeld& u) {
    ERBStErklAlternative& alt = *Alternative();
    if (u.SammleHalter(alt, &plot, &ERBSNKSt12::m_objSetERBSNKBBW2) != 0) return Lesefehler("Ein Betriebsvermögen");
    int fehler = 0;
    if (erbbew::Sammle<ERBSNKBV2009>(
            alt.m_objSetERBSNKBV2009, u.halter2009,
            [&](ERBSNKBV2009& b) { return b.m_pobjERBSNKSW2009 && erbbew::HaeltGrundstueck(*b.m_pobjERBSNKSW2009, &plot, fehler); }) != 0 ||
        fehler != 0)
        return Lesefehler("Ein Betriebsvermögen");
    return kHookErledigt;
}

// Recomputes the statement that holds a stored plot or farm and hands its value on to its item.
void ERBBewertungsHooks::RechneHalter(ERBSNKSt12& halter) {
    ERBStErklAlternative& alt = *Alternative();
    halter.Berechnen(Datum());
    alt.CalcBVWertInland();
    halter.StoreMap(1, 0);
    if (auto item = halter.m_odERBVermoegensgegenstand.Fetch()) {
        item->Calc();
        item->StoreMap(1, 0);
    }
}

int ERBBewertungsHooks::NachSpeichern(ERBSNKBBW2&, Umfeld& u) {
    if (!u.halter.empty()) RechneHalter(*u.halter.front());
    PtDate datum = Datum();
    for (ERBSNKBV2009* b : u.halter2009) {
        b->m_pobjERBSNKSW2009->Berechnen(datum);
        b->Berechnen();
        b->StoreMap(1, 0);
    }
    return kHookErledigt;
}

int ERBBewertungsHooks::VorSpeichern(ERBSNKBBW20& farm, Umfeld& u) {
    if (u.SammleHalter(*Alternative(), &farm, &ERBSNKSt12::m_objSetERBSNKBBW20) != 0) return Lesefehler("Ein Betriebsvermögen");
    return kHookErledigt;
}

int ERBBewertungsHooks::NachSpeichern(ERBSNKBBW20&, Umfeld& u) {
    // The business total follows its statement, as for a plot.
    if (!u.halter.empty()) RechneHalter(*u.halter.front());
    return kHookErledigt;
}

// A 2009 business: the top business whose net asset value holds it at any depth.
int ERBBewertungsHooks::VorSpeichern(ERBSNKBV2009& business, Umfeld& u) {
    ERBStErklAlternative& alt = *Alternative();
    benvar::Status suche;
    if (business.m_bIsLinkedToERBSNKSW2009 && erbbew::Sammle<ERBSNKBV2009>(alt.m_objSetERBSNKBV2009, u.oben2009, [&](ERBSNKBV2009& b) {
                                                  ERBSNKSW2009* sw = b.m_pobjERBSNKSW2009;
                                                  // The first one found is the top business: later ones are not searched.
                                                  return u.oben2009.empty() && b.m_bIsLinkedToERBSNKSW2009 == 0 && sw &&
                                                         !Gleich(&b, &business) && erbbew::Gefunden(*sw, sw->SearchFor(&business), suche);
                                              }) != 0)
        return Lesefehler("Ein Betriebsvermögen");
    // The top business is not known when a holding before it could not be read.
    if (!suche.ok()) return SuchLesefehler(suche, "es wurde nichts geändert.");
    return kHookErledigt;
}

int ERBBewertungsHooks::NachSpeichern(ERBSNKBV2009&, Umfeld& u) {
    if (u.oben2009.empty()) return kHookErledigt;
    if (u.oben2009.front()->Berechnen() == 0) return Lesefehler("Der Vermögensgegenstand des übergeordneten Betriebsvermögens");
    u.oben2009.front()->StoreMap(1, 0);
    return kHookErledigt;
}

int ERBBewertungsHooks::OnStoreSubstanzwert(ERBSNKBV2009* business) {
    if (!StoreProlog(business)) return kHookNichts;
    ERBStErklAlternative& alt = *Alternative();
    if (ERBSNKSW2009* sw = business->m_pobjERBSNKSW2009) {
        PtDate datum = Datum();
        sw->Berechnen(datum);
        sw->StoreMap(1, 0);
    }
    if (const int rc = Berechne(*business); rc != kHookErledigt) return rc;
    business->StoreMap(1, 0);
    Rechne(BewertungsartTraits<ERBSNKBV2009>::kSummen);
    alt.StoreMap(0, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

// --- the shared layer's view of the alternative ---

ERBSNKAktieSet* ERBBewertungsHooks::GetERBSNKAktieSet() const {
    ERBStErklAlternative* alt = Alternative();
    return alt ? &alt->m_objSetERBAktien : nullptr;
}

bool ERBBewertungsHooks::EnumErwerber(long position, ERBSNKErwerber*& erwerber) {
    erwerber = nullptr;
    ERBStErklAlternative* alt = Alternative();
    if (position < 0 || !alt || position > 0x7fffffffL) return false;
    auto erbe = alt->m_objSetERBErben.Fetch(static_cast<int>(position));
    PtBase* db = m_App.GetProjectBase();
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
