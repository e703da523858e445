// The valuation hooks of the module object for the business records of the 2009 law with their
// net asset value: one estate item per business that stands alone; a business held by another
// business's net asset value (partnership, corporation or special-business-asset holding) is
// flagged and counts through its holder. As in the other hook files, every record a hook
// changes is read before the first change.
#include "ERBBewertungSets.h"
#include "ERBMainApp.h"
#include "ERBSNKSW2009.h"
#include "ERBStErklAlternative.h"

using erbbew::Gleich;

namespace {
const char kBetrieb[] = "Betriebsvermögen";

// The holding sets of a net asset value in the order a holder is looked for.
template <class Fn>
void Beteiligungssets(ERBSNKSW2009& sw, Fn fn) {
    fn(sw.m_objSetERBSNKBV2009PersG);
    fn(sw.m_objSetERBSNKBV2009KapG);
    fn(sw.m_objSetERBSNKBV2009SBV);
}

// Whether a net asset value holds `business` in one of its holding sets (`fehler` as Haelt).
bool HaeltBetrieb(ERBSNKSW2009& sw, MapBase* business, int& fehler) {
    bool haelt = false;
    Beteiligungssets(sw, [&](ERBSNKBV2009QSet& set) { haelt = erbbew::Haelt<ERBSNKBV2009>(set, business, fehler) || haelt; });
    return haelt;
}
}  // namespace

ERBSNKBV2009Set* ERBMainApp::GetERBSNKBV2009Set() { return m_pAlternative ? &m_pAlternative->m_objSetERBSNKBV2009 : nullptr; }

int ERBMainApp::OnNewBetriebsvermoegen(ERBSNKBV2009* business) {
    if (!HookBereit(business)) return kHookNichts;
    // The record is entered under the form version of its declaration, which chooses the rules
    // of its valuation; a version its form already wrote stands.
    if (business->m_Version.IsEmpty() && !m_pAlternative->m_Version.IsEmpty()) {
        business->m_Version = m_pAlternative->m_Version;
        business->BerechnenOhneWeitergabe();  // its working results by those rules
    }
    return NeuerDatensatz(m_pAlternative->m_objSetERBSNKBV2009, business, kBetrieb);
}

int ERBMainApp::OnNewSubstanzwert(ERBSNKSW2009* value) {
    if (!HookBereit(value)) return kHookNichts;
    m_pAlternative->StoreMap(1, 0);
    return kHookErledigt;
}

int ERBMainApp::OnStoreBetriebsvermoegen(ERBSNKBV2009* business) {
    if (!StoreProlog(business)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    // Read first: the top business whose net asset value holds this one at any depth.
    std::vector<ERBSNKBV2009*> oben;
    benvar::Status suche;
    if (business->m_bIsLinkedToERBSNKSW2009 && erbbew::Sammle<ERBSNKBV2009>(alt.m_objSetERBSNKBV2009, oben, [&](ERBSNKBV2009& b) {
                                                   ERBSNKSW2009* sw = b.m_pobjERBSNKSW2009;
                                                   // The first one found is the top business: later ones are not searched.
                                                   return oben.empty() && b.m_bIsLinkedToERBSNKSW2009 == 0 && sw && !Gleich(&b, business) &&
                                                          erbbew::Gefunden(*sw, sw->SearchFor(business), suche);
                                               }) != 0)
        return Lesefehler("Ein Betriebsvermögen");
    // The top business is not known when a holding before it could not be read.
    if (!suche.ok()) return SuchLesefehler(suche, "es wurde nichts geändert.");
    ERBVermoegensgegenstand* vorhanden = nullptr;
    if (business->m_odERBVermoegensgegenstand.GetReferenz(vorhanden) != 0)
        return Lesefehler("Der Vermögensgegenstand des Betriebsvermögens");
    if (vorhanden) business->m_odERBVermoegensgegenstand.Unget(vorhanden);
    int fehler = 0;
    const bool imSatz = erbbew::Haelt<ERBSNKBV2009>(alt.m_objSetERBSNKBV2009, business, fehler);
    if (fehler != 0) return Lesefehler("Ein Betriebsvermögen");

    if (!vorhanden && imSatz && business->m_bIsLinkedToERBSNKSW2009 == 0 &&
        MacheGegenstand(kBetrieb, business->m_odERBVermoegensgegenstand) == kHookLesefehler)
        return kHookLesefehler;
    // The business first, then the top holder that takes its value.
    if (business->Berechnen() == 0) return Lesefehler("Der Vermögensgegenstand des Betriebsvermögens");
    business->StoreMap(1, 0);
    if (!oben.empty()) {
        if (oben.front()->Berechnen() == 0) return Lesefehler("Der Vermögensgegenstand des übergeordneten Betriebsvermögens");
        oben.front()->StoreMap(1, 0);
    }
    alt.CalcBVWertInland();
    alt.StoreMap(0, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

int ERBMainApp::OnStoreSubstanzwert(ERBSNKBV2009* business) {
    if (!StoreProlog(business)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    if (ERBSNKSW2009* sw = business->m_pobjERBSNKSW2009) {
        PtDate datum = alt.m_Besteuerungszeitpunkt;
        sw->Berechnen(datum);
        sw->StoreMap(1, 0);
    }
    if (business->Berechnen() == 0) return Lesefehler("Der Vermögensgegenstand des Betriebsvermögens");
    business->StoreMap(1, 0);
    alt.CalcBVWertInland();
    alt.StoreMap(0, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

int ERBMainApp::OnConnectBetriebsvermoegen(ERBSNKBV2009* business) {
    if (!HookBereit(this)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    if (business) {
        // A business may not hold itself through its net asset value: a holder that this
        // business reaches (or that is this business) gives it back.
        std::vector<ERBSNKBV2009*> halter;
        int fehler = 0;
        benvar::Status suche;
        ERBSNKSW2009* eigener = business->m_pobjERBSNKSW2009;
        if (erbbew::Sammle<ERBSNKBV2009>(alt.m_objSetERBSNKBV2009, halter,
                                         [&](ERBSNKBV2009& h) {
                                             if (!h.m_pobjERBSNKSW2009 || !HaeltBetrieb(*h.m_pobjERBSNKSW2009, business, fehler))
                                                 return false;
                                             return Gleich(&h, business) ||
                                                    (eigener && erbbew::Gefunden(*eigener, eigener->SearchFor(&h), suche));
                                         }) != 0 ||
            fehler != 0)
            return Lesefehler("Ein Betriebsvermögen");
        // Whether the link closes a circle is not known: refused as every failed read.
        if (!suche.ok())
            return SuchLesefehler(suche, "ob die Verknüpfung einen Kreis bildet, ist nicht bekannt; es wurde nichts geändert.");
        if (!halter.empty()) {
            for (ERBSNKBV2009* h : halter)
                Beteiligungssets(*h->m_pobjERBSNKSW2009, [&](ERBSNKBV2009QSet& set) { erbbew::Entferne<ERBSNKBV2009>(set, business); });
            business->m_bIsLinkedToERBSNKSW2009 = 0;
            m_HookStatus = benvar::Status::Error(kHookKreis, "Das Betriebsvermögen „" + business->m_Firmenname.Str() +
                                                                 "“ kann nicht verknüpft werden: es wäre über seine Beteiligungen "
                                                                 "an sich selbst beteiligt. Die Verknüpfung wurde nicht gespeichert.");
            return kHookKreis;
        }
    }
    alt.CalcKapAnteilwert();
    return kHookErledigt;
}

int ERBMainApp::OnDeleteBetriebsvermoegen(int position, CRuntimeClass*) {
    if (!HookBereit(this)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    ERBSNKBV2009* business = nullptr;
    {
        const int rc = alt.m_objSetERBSNKBV2009.Get(business, position);
        if (rc != 0 && rc != kMapSetEnde) return Lesefehler("Das Betriebsvermögen");
        if (rc == 0 && business) alt.m_objSetERBSNKBV2009.Unget(business);
    }
    if (position < 0 || !business) {
        UpdateOpenViews();
        return kHookErledigt;
    }
    kordavel::Pin pin(business);
    // Read: the holder of the business, what its net asset value holds, its item.
    std::vector<ERBSNKBV2009*> halter, beteiligungen;
    std::vector<ERBSNKBBW2*> grundstuecke;
    int fehler = 0;
    int rc = 0;
    if (business->m_bIsLinkedToERBSNKSW2009)
        rc = erbbew::Sammle<ERBSNKBV2009>(alt.m_objSetERBSNKBV2009, halter, [&](ERBSNKBV2009& h) {
            return h.m_pobjERBSNKSW2009 && !Gleich(&h, business) && HaeltBetrieb(*h.m_pobjERBSNKSW2009, business, fehler);
        });
    if (ERBSNKSW2009* sw = business->m_pobjERBSNKSW2009) {
        Beteiligungssets(*sw, [&](ERBSNKBV2009QSet& set) {
            if (rc == 0) rc = set.ForEach([&](ERBSNKBV2009& b) { beteiligungen.push_back(&b); });
        });
        if (rc == 0) rc = sw->m_objSetERBSNKBBW2.ForEach([&](ERBSNKBBW2& p) { grundstuecke.push_back(&p); });
        if (rc == 0) rc = sw->m_objSetERBSNKBBW2SBV.ForEach([&](ERBSNKBBW2& p) { grundstuecke.push_back(&p); });
    }
    if (rc != 0 || fehler != 0 || !erbbew::Loeschbar(business) || !erbbew::Lesbar(business->m_odERBVermoegensgegenstand))
        return Lesefehler("Ein Betriebsvermögen");
    // As every delete hook: the item with its shares and their heirs' shares, and the totals.
    if (!erbbew::GegenstandLesbar(alt, business->m_odERBVermoegensgegenstand) ||
        !erbbew::SummenLesbar(alt, {&ERBStErklAlternative::CalcBVWertInland, &ERBStErklAlternative::CalcGVWertInland}))
        return Lesefehler("Der Vermögensgegenstand des Betriebsvermögens oder ein Anteil daran");
    for (ERBSNKBBW2* p : grundstuecke)
        if (!erbbew::Lesbar(p->m_odERBVermoegensgegenstand)) return Lesefehler("Der Vermögensgegenstand eines Grundstücks");
    // A held business or plot that stands alone again gets an item, divided among all heirs.
    for (ERBSNKBV2009* b : beteiligungen)
        if (!erbbew::Lesbar(b->m_odERBVermoegensgegenstand)) return Lesefehler("Der Vermögensgegenstand einer Beteiligung");
    if ((!beteiligungen.empty() || !grundstuecke.empty()) && !erbbew::ErbenLesbar(alt)) return Lesefehler("Ein Erbe");

    CloseBetriebsvermoegenViews(business);
    // The first holder gives the holding back (partnership, corporation, special business assets).
    if (!halter.empty()) {
        bool entfernt = false;
        Beteiligungssets(*halter.front()->m_pobjERBSNKSW2009, [&](ERBSNKBV2009QSet& set) {
            if (!entfernt) entfernt = erbbew::Entferne<ERBSNKBV2009>(set, business);
        });
        // The holder's value no longer takes the business.
        PtDate datum = alt.m_Besteuerungszeitpunkt;
        halter.front()->m_pobjERBSNKSW2009->Berechnen(datum);
        halter.front()->Berechnen();
        halter.front()->StoreMap(1, 0);
    }
    // What its net asset value held stands alone again.
    for (ERBSNKBV2009* b : beteiligungen) {
        b->m_bIsLinkedToERBSNKSW2009 = 0;
        ERBVermoegensgegenstand* i = nullptr;
        if (b->m_odERBVermoegensgegenstand.GetReferenz(i) == 0 && !i) MacheGegenstand(kBetrieb, b->m_odERBVermoegensgegenstand);
        if (i) b->m_odERBVermoegensgegenstand.Unget(i);
        b->StoreMap(1, 0);
    }
    for (ERBSNKBBW2* p : grundstuecke) {
        OnDisconnectBBW2(p);
        p->StoreMap(1, 0);
    }
    LoescheGegenstand(business->m_odERBVermoegensgegenstand);
    erbbew::Entferne<ERBSNKBV2009>(alt.m_objSetERBSNKBV2009, business);
    alt.CalcBVWertInland();
    alt.CalcGVWertInland();
    alt.StoreMap(1, 0);
    UpdateOpenViews();
    return kHookErledigt;
}
