// The valuation hooks of the module object, part two: a valuation record deleted in its form
// leaves the alternative with everything that pointed at it. Its estate item goes with the heirs'
// shares of it; records it held stand alone again (with an item of their own); records that held
// it are recomputed; the totals of its kind follow. Forms that show it are closed first.
//
// As in part one, every record a hook changes is read before the first change; a record that
// cannot be read stops the hook with nothing changed.
#include "ERBAnteilEx.h"
#include "ERBBewertungSets.h"
#include "ERBMainApp.h"
#include "ERBSNKBBW20a.h"
#include "ERBSNKBBW20b.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt13.h"
#include "ERBStErklAlternative.h"

using erbbew::ErbenLesbar;
using erbbew::GegenstandLesbar;
using erbbew::Gleich;
using erbbew::Lesbar;
using erbbew::SummenLesbar;

// Takes the item out of its owner and then out of the estate. An empty or unreadable reference
// gives 0 with nothing changed, so the result does not tell the two apart. The delete hooks here
// therefore run GegenstandLesbar first and do not look at the result.
int ERBMainApp::LoescheGegenstand(ERBVermoegensgegenstandQOnDemand& od) {
    ERBVermoegensgegenstand* item = nullptr;
    if (od.GetReferenz(item) != 0 || !item) return 0;
    // The pin comes before Unget and SetReference: both give up a hold on the item, and the item
    // is still needed for the removal below.
    kordavel::Pin pin(item);
    od.Unget(item);
    od.SetReference(nullptr);
    // Its shares leave the heirs and the item leaves the estate.
    return m_pAlternative->RemoveERBVermoegensgegenstand(item);
}

namespace {
// The record at `position` of `set`: 0 and the record (none when the set has no such position),
// or the read error.
template <class R, class S>
int AnPosition(S& set, int position, R*& rec) {
    // Cleared first, so that each return before Get leaves the caller with no record instead of an
    // old pointer.
    rec = nullptr;
    // A negative position means no record is chosen. It counts as nothing to delete, not as a read
    // error, and the set is not asked.
    if (position < 0) return 0;
    const int rc = set.Get(rec, position);
    // Past the end is no error either: in a set of three records, position 3 gives 0 and no
    // record, and the calling hook then has nothing to remove.
    if (rc == kMapSetEnde) return 0;
    if (rc != 0) return rc;
    // The hold taken by Get is given back at once. A caller that goes on to take the record out of
    // its sets pins it first.
    if (rec) set.Unget(rec);
    return 0;
}
}  // namespace

namespace erbbew {
// Whether the item reference can be read (a hook stops before changing anything when not).
bool Lesbar(ERBVermoegensgegenstandQOnDemand& od) {
    // An empty reference counts as readable: a record without an estate item must not block the
    // hook. The item is given back straight away, as only the success of the read matters.
    ERBVermoegensgegenstand* item = nullptr;
    if (od.GetReferenz(item) != 0) return false;
    if (item) od.Unget(item);
    return true;
}

// Whether everything the removal of the item touches can be read: the item with what it owns,
// its shares, their heirs with all their shares, and the estate-item set.
bool GegenstandLesbar(ERBStErklAlternative& alt, ERBVermoegensgegenstandQOnDemand& od) {
    ERBVermoegensgegenstand* item = nullptr;
    if (od.GetReferenz(item) != 0) return false;
    if (!item) return true;
    // The walk's callback returns nothing and cannot report a failure of its own, so it clears
    // this flag. The walk's own read error comes separately in rc, and both are needed for the
    // answer.
    bool ok = erbbew::Loeschbar(item);
    const int rc = item->m_objSetERBAnteil.ForEach([&](ERBAnteil& a) {
        // After the first failure the remaining shares are passed over, as the answer is already
        // no. A share without its sub-record names no heir, so there is nothing more to read for
        // it.
        if (!ok || !a.m_pobjERBAnteilEx) return;
        ERBErben* erbe = nullptr;
        if (a.m_pobjERBAnteilEx->m_odErben.GetReferenz(erbe) != 0) {
            ok = false;
            return;
        }
        if (!erbe) return;
        // The empty callback is intended: the walk is there to find out whether each share of this
        // heir can be read. The heir is given back below whether or not it succeeded.
        if (erbe->m_objSetERBAnteil.ReadEach([](ERBAnteil&) {}) != 0) ok = false;
        a.m_pobjERBAnteilEx->m_odErben.Unget(erbe);
    });
    od.Unget(item);
    // The estate-item set is walked last and only when the item and its shares could be read. Any
    // non-zero result makes the whole answer false.
    return ok && rc == 0 && alt.m_objSetERBVermoegensgegenstand.ForEach([](ERBVermoegensgegenstand&) {}) == 0;
}

// Asked before a hook makes items for records that stand alone again: such an item is divided
// among all heirs, so an unreadable heir has to show up before the first change.
bool ErbenLesbar(ERBStErklAlternative& alt) {
    return alt.m_objSetERBErben.ForEach([](ERBErben&) {}) == 0;
}

// Computes the totals a delete hook computes at its end once before it changes anything: totals
// are only set from complete walks, so a walk that fails here leaves them as they were and stops
// the hook.
bool SummenLesbar(ERBStErklAlternative& alt, std::initializer_list<int (ERBStErklAlternative::*)()> summen) {
    // Runs the totals in the order given and stops at the first that fails. Those before it have
    // been set by then, but from records the hook has not touched yet, so they still match the
    // data.
    for (auto summe : summen)
        if ((alt.*summe)() != 0) return false;
    return true;
}
}  // namespace erbbew

// Deletes a statement in three stages: collect everything linked to it, check that all of it can
// be read, then change. Each error return lies before the first change. Keep new reads above the
// closing of the forms and new changes below it.
int ERBMainApp::OnDeleteSt12(int position, CRuntimeClass* kind) {
    if (!HookBereit(this)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    ERBSNKSt12* st = nullptr;
    // Only a read error stops the hook here. A position without a record goes on to the next test,
    // which refreshes the views and reports the hook as done.
    if (AnPosition<ERBSNKSt12>(alt.m_objSetERBSt12, position, st) != 0) return Lesefehler("Das Betriebsvermögen");
    if (!st) {
        UpdateOpenViews();
        return kHookErledigt;
    }
    // Keeps the statement alive to the end of the hook. It is still used after its holders have
    // let go of it, up to its removal from the alternative's set.
    kordavel::Pin pin(st);
    // Read: who refers to the statement and what it holds.
    std::vector<ERBSNKSt18*> anteile;
    std::vector<ERBSNKSt12*> halter, beteiligungen;
    std::vector<ERBSNKBBW2*> grundstuecke;
    std::vector<ERBSNKBBW20*> hoefe;
    std::vector<ERBSNKSt18*> kapG;
    // The search callbacks can only answer yes or no, so Haelt reports a failed read here. Without
    // the later test of this variable, a holder whose set could not be read would pass as one that
    // does not hold the statement.
    int fehler = 0;
    int rc = erbbew::Sammle<ERBSNKSt18>(alt.m_objSetERBSt18, anteile, [&](ERBSNKSt18& k) { return erbbew::IstGesellschaft(k, st); });
    // Each further read runs only while rc is 0, so the first error is kept and not overwritten by
    // a later success.
    if (rc == 0)
        rc = erbbew::Sammle<ERBSNKSt12>(alt.m_objSetERBSt12, halter,
                                        [&](ERBSNKSt12& s) { return erbbew::Haelt<ERBSNKSt12>(s.m_objSetERBSNKSt12PersG, st, fehler); });
    if (rc == 0) rc = erbbew::Alle<ERBSNKBBW2>(st->m_objSetERBSNKBBW2, grundstuecke);
    if (rc == 0) rc = erbbew::Alle<ERBSNKBBW20>(st->m_objSetERBSNKBBW20, hoefe);
    if (rc == 0) rc = erbbew::Alle<ERBSNKSt12>(st->m_objSetERBSNKSt12PersG, beteiligungen);
    // The corporation shares hang on a sub-record that a statement need not have. Without it the
    // list stays empty and the loop over it does nothing.
    if (rc == 0 && st->m_pobjERBSNKSt12Ex) rc = erbbew::Alle<ERBSNKSt18>(st->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, kapG);
    // The order of the tests matters: SummenLesbar sets totals, so it comes last and runs only
    // when all the other reads succeeded. It gets the same four totals that are computed again at
    // the end. A total added there belongs in this list too.
    if (rc != 0 || fehler != 0 || !erbbew::Loeschbar(st) || !GegenstandLesbar(alt, st->m_odERBVermoegensgegenstand) ||
        !SummenLesbar(alt, {&ERBStErklAlternative::CalcBVWertInland, &ERBStErklAlternative::CalcGVWertInland,
                            &ERBStErklAlternative::CalcKapAnteilwert, &ERBStErklAlternative::CalcLaFoWertInland}))
        return Lesefehler("Ein Datensatz des Betriebsvermögens");
    // These records are changed further down, where a failed read could no longer stop the hook
    // without leaving half of the work done.
    for (ERBSNKBBW2* p : grundstuecke)
        if (!Lesbar(p->m_odERBVermoegensgegenstand)) return Lesefehler("Der Vermögensgegenstand eines Grundstücks");
    for (ERBSNKSt12* b : beteiligungen)
        if (!Lesbar(b->m_odERBVermoegensgegenstand)) return Lesefehler("Der Vermögensgegenstand einer Beteiligung");
    // What stands alone again gets an item, divided among all heirs.
    if ((!grundstuecke.empty() || !beteiligungen.empty()) && !ErbenLesbar(alt)) return Lesefehler("Ein Erbe");

    SchliesseWennGezeigt(m_pAktSt12, st, kind);
    // The module's note of the current statement is cleared, or it would still point at the record
    // after its removal.
    if (Gleich(m_pAktSt12, st)) m_pAktSt12 = nullptr;
    // The share valuations stay and lose only their reference to the statement. Each is stored at
    // once, so that no stored record names a statement that is gone.
    for (ERBSNKSt18* k : anteile) {
        k->m_odERBSNKSt12.SetReference(nullptr);
        k->StoreMap(1, 0);
    }
    // A holder loses the holding and is computed anew.
    for (ERBSNKSt12* h : halter) {
        // The removal comes before the count below: a holder with one holding has 0 left and its
        // field is cleared, while one with two has 1 left and keeps the field for Berechnen.
        erbbew::Entferne<ERBSNKSt12>(h->m_objSetERBSNKSt12PersG, st);
        // Without holdings the statement keeps the field's value as typed: the sum of the links
        // must not stay there as if it were.
        if (h->m_objSetERBSNKSt12PersG.GetNum() == 0) h->m_BeteiligungenBewG = 0;
        // Computed after the link is gone and stored after the computation, so that the stored
        // value no longer contains the deleted statement.
        h->Berechnen(alt.m_Besteuerungszeitpunkt);
        h->StoreMap(1, 0);
    }
    // What the statement held stands alone again.
    for (ERBSNKBBW2* p : grundstuecke) OnDisconnectBBW2(p);
    // For the farms, as for the corporation shares below, this hook clears the link mark and
    // stores the record.
    for (ERBSNKBBW20* f : hoefe) {
        f->m_bIsLinkedToERBSNKSt12 = 0;
        f->StoreMap(1, 0);
    }
    // The mark is cleared before TrenneBetrieb, so that the business already counts as unlinked
    // when it is separated.
    for (ERBSNKSt12* b : beteiligungen) {
        b->m_bIsLinkedToERBSNKSt12 = 0;
        TrenneBetrieb(b, true);
    }
    for (ERBSNKSt18* k : kapG) {
        k->m_bIsLinkedToERBSNKSt12 = 0;
        k->StoreMap(1, 0);
    }
    // The item goes while the statement is still in its set, as the reference to it is a member of
    // the statement.
    LoescheGegenstand(st->m_odERBVermoegensgegenstand);
    erbbew::Entferne<ERBSNKSt12>(alt.m_objSetERBSt12, st);
    // The totals come after all removals and recomputations, so they are taken from what remains.
    // The alternative is stored after them and the views are refreshed last, when the new values
    // are in place.
    alt.CalcBVWertInland();
    alt.CalcGVWertInland();
    alt.CalcKapAnteilwert();
    alt.CalcLaFoWertInland();
    alt.StoreMap(1, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

// Works on the statement itself and not on a position, because the record is a single sub-object
// of the statement. A statement without one is reported as done.
int ERBMainApp::OnDeleteSt13(ERBSNKSt12* statement, CRuntimeClass* kind) {
    if (!HookBereit(statement)) return kHookNichts;
    ERBSNKSt13* split = statement->m_pobjERBSNKSt13;
    if (!split) return kHookErledigt;
    // Forms are closed only when this very record is the current one, and before it is deleted, so
    // that no form is left showing it.
    if (Gleich(m_pAktSt13, split)) {
        CloseOtherDocuments(nullptr, kind);
        m_pAktSt13 = nullptr;
    }
    // The pointer is emptied before the deletion, and the store hook runs after both. The
    // statement is thus never processed while it still refers to the deleted record.
    statement->m_pobjERBSNKSt13 = nullptr;
    split->Delete();
    OnStoreSt12(statement);
    return kHookErledigt;
}

// Follows the same stages as OnDeleteSt12, with two kinds of links: the one company the valuation
// refers to, and the statements that hold the shares.
int ERBMainApp::OnDeleteSt18(int position, CRuntimeClass* kind) {
    if (!HookBereit(this)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    ERBSNKSt18* v = nullptr;
    if (AnPosition<ERBSNKSt18>(alt.m_objSetERBSt18, position, v) != 0) return Lesefehler("Die Anteilsbewertung");
    if (!v) {
        UpdateOpenViews();
        return kHookErledigt;
    }
    kordavel::Pin pin(v);
    // Stays null when the valuation refers to no company. The checks and the disconnecting below
    // are then skipped, while a reference that cannot be read stops the hook.
    ERBSNKSt12* gesellschaft = nullptr;
    if (v->m_odERBSNKSt12.GetReferenz(gesellschaft) != 0) return Lesefehler("Das Betriebsvermögen der Anteilsbewertung");
    if (gesellschaft) v->m_odERBSNKSt12.Unget(gesellschaft);
    std::vector<ERBSNKSt12*> halter;
    int fehler = 0;
    const int rc = erbbew::Sammle<ERBSNKSt12>(alt.m_objSetERBSt12, halter, [&](ERBSNKSt12& s) {
        // The test for the sub-record also protects the loop further down, which uses the
        // sub-record of each holder found here without asking again.
        return s.m_pobjERBSNKSt12Ex && erbbew::Haelt<ERBSNKSt18>(s.m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, v, fehler);
    });
    if (rc != 0 || fehler != 0 || !erbbew::Loeschbar(v) || !GegenstandLesbar(alt, v->m_odERBVermoegensgegenstand) ||
        (gesellschaft && !Lesbar(gesellschaft->m_odERBVermoegensgegenstand)) ||
        !SummenLesbar(alt, {&ERBStErklAlternative::CalcKapAnteilwert, &ERBStErklAlternative::CalcBVWertInland}))
        return Lesefehler("Ein Datensatz der Anteilsbewertung");

    SchliesseWennGezeigt(m_pAktSt18, v, kind);
    if (Gleich(m_pAktSt18, v)) m_pAktSt18 = nullptr;
    if (gesellschaft) {
        // The link mark is cleared before the disconnect hook runs, and the company is stored
        // after it, so that the stored record has both changes.
        gesellschaft->m_bIsLinkedToERBSNKSt18 = 0;
        OnDisconnectSt12(gesellschaft);
        gesellschaft->StoreMap(1, 0);
    }
    // Statements that held the shares lose the holding and are computed anew.
    for (ERBSNKSt12* h : halter) {
        erbbew::Entferne<ERBSNKSt18>(h->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, v);
        if (h->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG.GetNum() == 0) h->m_GenussscheineBewG = 0;  // as above
        h->Berechnen(alt.m_Besteuerungszeitpunkt);
        h->StoreMap(1, 0);
    }
    LoescheGegenstand(v->m_odERBVermoegensgegenstand);
    erbbew::Entferne<ERBSNKSt18>(alt.m_objSetERBSt18, v);
    alt.CalcKapAnteilwert();
    alt.CalcBVWertInland();
    alt.StoreMap(1, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

// A plot can be held by statements and by the net asset value of 2009 businesses. Both kinds of
// holder are collected first, then lose the plot and are computed again.
int ERBMainApp::OnDeleteBBW2(int position, CRuntimeClass* kind) {
    if (!HookBereit(this)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    ERBSNKBBW2* plot = nullptr;
    if (AnPosition<ERBSNKBBW2>(alt.m_objSetERBBBW2, position, plot) != 0) return Lesefehler("Das Grundstück");
    if (!plot) {
        UpdateOpenViews();
        return kHookErledigt;
    }
    kordavel::Pin pin(plot);
    std::vector<ERBSNKSt12*> halter;
    std::vector<ERBSNKBV2009*> betriebe2009;  // 2009 businesses whose net asset value holds the plot
    int fehler = 0;
    int rc = erbbew::Sammle<ERBSNKSt12>(alt.m_objSetERBSt12, halter,
                                        [&](ERBSNKSt12& s) { return erbbew::Haelt<ERBSNKBBW2>(s.m_objSetERBSNKBBW2, plot, fehler); });
    if (rc == 0)
        rc = erbbew::Sammle<ERBSNKBV2009>(alt.m_objSetERBSNKBV2009, betriebe2009, [&](ERBSNKBV2009& b) {
            ERBSNKSW2009* sw = b.m_pobjERBSNKSW2009;
            if (!sw) return false;
            // Asked on its own line so that both sets are read in every case. In a single
            // expression with this call first, a hit here would skip the second set, and a read
            // error there would go unnoticed.
            const bool betrieb = erbbew::Haelt<ERBSNKBBW2>(sw->m_objSetERBSNKBBW2, plot, fehler);
            return erbbew::Haelt<ERBSNKBBW2>(sw->m_objSetERBSNKBBW2SBV, plot, fehler) || betrieb;
        });
    if (rc != 0 || fehler != 0 || !erbbew::Loeschbar(plot) || !GegenstandLesbar(alt, plot->m_odERBVermoegensgegenstand) ||
        !SummenLesbar(alt, {&ERBStErklAlternative::CalcGVWertInland, &ERBStErklAlternative::CalcBVWertInland}))
        return Lesefehler("Ein Datensatz des Grundstücks");

    SchliesseWennGezeigt(m_pAktBBW2, plot, kind);
    if (Gleich(m_pAktBBW2, plot)) m_pAktBBW2 = nullptr;
    for (ERBSNKSt12* h : halter) {
        erbbew::Entferne<ERBSNKBBW2>(h->m_objSetERBSNKBBW2, plot);
        h->Berechnen(alt.m_Besteuerungszeitpunkt);
        h->StoreMap(1, 0);
    }
    for (ERBSNKBV2009* b : betriebe2009) {
        // Not null here, as the search took only businesses that have a net asset value. The plot
        // is removed from both sets, since the search does not record which of them held it.
        ERBSNKSW2009* sw = b->m_pobjERBSNKSW2009;
        erbbew::Entferne<ERBSNKBBW2>(sw->m_objSetERBSNKBBW2, plot);
        erbbew::Entferne<ERBSNKBBW2>(sw->m_objSetERBSNKBBW2SBV, plot);
        PtDate datum = alt.m_Besteuerungszeitpunkt;
        // The net asset value is computed before the business that takes its value. The other way
        // round, the business would be stored with a value that still contains the plot.
        sw->Berechnen(datum);
        b->Berechnen();
        b->StoreMap(1, 0);
    }
    LoescheGegenstand(plot->m_odERBVermoegensgegenstand);
    erbbew::Entferne<ERBSNKBBW2>(alt.m_objSetERBBBW2, plot);
    alt.CalcGVWertInland();
    // The business total can change only through a holder, so it is left alone for a plot that
    // stood alone. The check above covers it in both cases.
    if (!halter.empty() || !betriebe2009.empty()) alt.CalcBVWertInland();
    alt.StoreMap(1, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

// Here the position counts within the buildings of one plot. The building has no estate item
// handled here: it leaves the plot, and the plot is computed anew and stored.
int ERBMainApp::OnDeleteBBW2a(ERBSNKBBW2* plot, int building, CRuntimeClass* kind) {
    if (!HookBereit(plot)) return kHookNichts;
    ERBSNKGebaeude* gebaeude = nullptr;
    if (AnPosition<ERBSNKGebaeude>(plot->m_objSetERBSNKGebaeude, building, gebaeude) != 0) return Lesefehler("Das Gebäude");
    if (gebaeude && !erbbew::Loeschbar(gebaeude)) return Lesefehler("Ein Datensatz des Gebäudes");
    // The current building is known by its plot and its index together, as index 0 exists on every
    // plot that has buildings. Both notes are reset together, with -1 for none.
    if (Gleich(m_pAktGebaeudeBBW2, plot) && m_nAktGebaeude == building) {
        CloseOtherDocuments(nullptr, kind);
        m_pAktGebaeudeBBW2 = nullptr;
        m_nAktGebaeude = -1;
    }
    // When the plot has no building at this index, nothing is computed or stored and the hook
    // still reports done.
    if (gebaeude) {
        erbbew::Entferne<ERBSNKGebaeude>(plot->m_objSetERBSNKGebaeude, gebaeude);
        PtDate datum = m_pAlternative->m_Besteuerungszeitpunkt;
        plot->Berechnen(datum);
        plot->StoreMap(1, 0);
    }
    return kHookErledigt;
}

// Only statements are searched for holders of the farm. Each one found loses the farm and is
// computed again before the totals.
int ERBMainApp::OnDeleteBBW20(int position, CRuntimeClass* kind) {
    if (!HookBereit(this)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    ERBSNKBBW20* farm = nullptr;
    if (AnPosition<ERBSNKBBW20>(alt.m_objSetERBBBW20, position, farm) != 0) return Lesefehler("Der land- und forstwirtschaftliche Betrieb");
    if (!farm) {
        UpdateOpenViews();
        return kHookErledigt;
    }
    kordavel::Pin pin(farm);
    std::vector<ERBSNKSt12*> halter;
    int fehler = 0;
    const int rc = erbbew::Sammle<ERBSNKSt12>(
        alt.m_objSetERBSt12, halter, [&](ERBSNKSt12& s) { return erbbew::Haelt<ERBSNKBBW20>(s.m_objSetERBSNKBBW20, farm, fehler); });
    if (rc != 0 || fehler != 0 || !erbbew::Loeschbar(farm) || !GegenstandLesbar(alt, farm->m_odERBVermoegensgegenstand) ||
        !SummenLesbar(alt, {&ERBStErklAlternative::CalcLaFoWertInland, &ERBStErklAlternative::CalcBVWertInland}))
        return Lesefehler("Ein Datensatz des land- und forstwirtschaftlichen Vermögens");

    SchliesseWennGezeigt(m_pAktBBW20, farm, kind);
    if (Gleich(m_pAktBBW20, farm)) m_pAktBBW20 = nullptr;
    for (ERBSNKSt12* h : halter) {
        erbbew::Entferne<ERBSNKBBW20>(h->m_objSetERBSNKBBW20, farm);
        h->Berechnen(alt.m_Besteuerungszeitpunkt);
        h->StoreMap(1, 0);
    }
    LoescheGegenstand(farm->m_odERBVermoegensgegenstand);
    // The farm's sub-record and parts are its own objects: they go with it.
    erbbew::Entferne<ERBSNKBBW20>(alt.m_objSetERBBBW20, farm);
    alt.CalcLaFoWertInland();
    // As with the plots, the business total is computed again only when a statement held the farm;
    // the farm total follows in each case.
    if (!halter.empty()) alt.CalcBVWertInland();
    alt.StoreMap(1, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

// Does for a part of a farm what OnDeleteBBW2a does for a building of a plot, with the farm and
// the index together naming the current part.
int ERBMainApp::OnDeleteBBW20b(ERBSNKBBW20* farm, int part, CRuntimeClass* kind) {
    if (!HookBereit(farm)) return kHookNichts;
    ERBSNKBBW20b* teil = nullptr;
    if (AnPosition<ERBSNKBBW20b>(farm->m_objSetERBSNKBBW20b, part, teil) != 0) return Lesefehler("Der Betriebsteil");
    if (teil && !erbbew::Loeschbar(teil)) return Lesefehler("Ein Datensatz des Betriebsteils");
    if (Gleich(m_pAktBBW20bBBW20, farm) && m_nAktBBW20b == part) {
        CloseOtherDocuments(nullptr, kind);
        m_pAktBBW20bBBW20 = nullptr;
        m_nAktBBW20b = -1;
    }
    // The part leaves the set before the farm is computed, so that the stored farm value is taken
    // from the remaining parts.
    if (teil) {
        erbbew::Entferne<ERBSNKBBW20b>(farm->m_objSetERBSNKBBW20b, teil);
        PtDate datum = m_pAlternative->m_Besteuerungszeitpunkt;
        farm->Berechnen(datum);
        farm->StoreMap(1, 0);
    }
    return kHookErledigt;
}

// No holders are searched and no linked records are changed here, so the checks cover the farm,
// its item and the one total that follows.
int ERBMainApp::OnDeleteBBW202009(int position, CRuntimeClass* kind) {
    if (!HookBereit(this)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    ERBSNKBBW202009* farm = nullptr;
    if (AnPosition<ERBSNKBBW202009>(alt.m_objSetERBSNKBBW202009, position, farm) != 0)
        return Lesefehler("Der land- und forstwirtschaftliche Betrieb");
    if (!farm) {
        UpdateOpenViews();
        return kHookErledigt;
    }
    kordavel::Pin pin(farm);
    if (!erbbew::Loeschbar(farm) || !GegenstandLesbar(alt, farm->m_odERBVermoegensgegenstand) ||
        !SummenLesbar(alt, {&ERBStErklAlternative::CalcLaFoWertInland}))
        return Lesefehler("Der Vermögensgegenstand des land- und forstwirtschaftlichen Vermögens");
    SchliesseWennGezeigt(m_pAktBBW202009, farm, kind);
    if (Gleich(m_pAktBBW202009, farm)) m_pAktBBW202009 = nullptr;
    LoescheGegenstand(farm->m_odERBVermoegensgegenstand);
    erbbew::Entferne<ERBSNKBBW202009>(alt.m_objSetERBSNKBBW202009, farm);
    alt.CalcLaFoWertInland();
    alt.StoreMap(1, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

// The shortest of the position-based deletions: no holders and no total computed at the end, hence
// no SummenLesbar among the checks.
int ERBMainApp::OnDeleteBBW70(int position, CRuntimeClass* kind) {
    if (!HookBereit(this)) return kHookNichts;
    ERBStErklAlternative& alt = *m_pAlternative;
    ERBSNKBBW70* st = nullptr;
    if (AnPosition<ERBSNKBBW70>(alt.m_objSetERBSNKBBW70, position, st) != 0) return Lesefehler("Die Gesamthandsbeteiligung");
    if (!st) {
        UpdateOpenViews();
        return kHookErledigt;
    }
    kordavel::Pin pin(st);
    if (!erbbew::Loeschbar(st) || !GegenstandLesbar(alt, st->m_odERBVermoegensgegenstand))
        return Lesefehler("Der Vermögensgegenstand der Gesamthandsbeteiligung");
    SchliesseWennGezeigt(m_pAktBBW70, st, kind);
    if (Gleich(m_pAktBBW70, st)) m_pAktBBW70 = nullptr;
    LoescheGegenstand(st->m_odERBVermoegensgegenstand);
    erbbew::Entferne<ERBSNKBBW70>(alt.m_objSetERBSNKBBW70, st);
    alt.StoreMap(1, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

// Changes no record and uses neither argument: it refreshes the open views and reports done.
int ERBMainApp::OnDeleteSubstanzwert(int, CRuntimeClass*) {
    UpdateOpenViews();
    return kHookErledigt;
}
