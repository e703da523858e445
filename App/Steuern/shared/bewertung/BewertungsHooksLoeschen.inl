// The valuation hooks, part two: a valuation record deleted in its form leaves the alternative
// with everything that pointed at it. Its estate item goes with what carries it to the owners
// (the heirs' shares of it); records it held stand alone again (with an item of their own);
// records that held it are recomputed; the totals of its kind follow. Forms that show it are
// closed first. One template over the kinds' table; each kind names whom it holds and who holds
// it.

namespace bewhooks {
// The record at `position` of `set`: 0 and the record (none when the set has no such position),
// or the read error.
template <class R, class S>
int AnPosition(S& set, int position, R*& rec) {
    rec = nullptr;
    if (position < 0) return 0;
    const auto h = set.Fetch(position);
    if (h.Lesefehler()) return h.GetStatus().code;
    rec = h.get();
    return 0;
}
}  // namespace bewhooks

template <class Eigner>
int BewertungsHooks<Eigner>::LoescheGegenstand(ERBVermoegensgegenstandQOnDemand& od) {
    std::optional<kordavel::Pin> pin;
    ERBVermoegensgegenstand* item = nullptr;
    {
        const auto h = od.Fetch();
        if (!h) return 0;
        item = h.get();
        // Pinned while still held: the item outlives the reference it is taken from.
        pin.emplace(item);
    }
    od.SetReference(nullptr);
    // The item leaves the declaration with what carries it to its owners.
    return Eigner::EntferneGegenstand(*Alternative(), *item);
}

template <class Eigner>
template <class R>
void BewertungsHooks<Eigner>::SchliesseAnsichten(R* rec, CRuntimeClass* kind) {
    auto& gezeigt = m_App.*BewertungsartGemein<R>::kGezeigt;
    if (!erbbew::Gleich(gezeigt, rec)) return;
    m_App.CloseOtherDocuments(nullptr, kind);
    gezeigt = nullptr;
}

// The 2009 business forms close by their own document class (the shared layer's step).
template <class Eigner>
void BewertungsHooks<Eigner>::SchliesseAnsichten(ERBSNKBV2009* business, CRuntimeClass*) {
    m_App.CloseBetriebsvermoegenViews(business);
}

// Reads whom the record holds and who holds it, then everything the delete changes: the record
// with what it owns, its item with the heirs' shares, the totals, the items of what stands alone
// again. Only then does anything change.
template <class Eigner>
template <class R>
int BewertungsHooks<Eigner>::Loesche(int position, CRuntimeClass* kind) {
    using T = BewertungsartGemein<R>;
    if (!HookBereit(this)) return kHookNichts;
    Alt& alt = *Alternative();
    R* rec = nullptr;
    if (bewhooks::AnPosition<R>(Eigner::template Set<R>(alt), position, rec) != 0) return Lesefehler(T::kTexte.derSatz);
    if (!rec) {
        UpdateOpenViews();
        return kHookErledigt;
    }
    kordavel::Pin pin(rec);
    Umfeld u;
    const int rc = VorLoeschen(*rec, u);
    if (rc == kHookLesefehler) return rc;
    ERBVermoegensgegenstandQOnDemand& od = rec->m_odERBVermoegensgegenstand;
    if (rc != 0 || !erbbew::Loeschbar(rec) || !erbbew::Lesbar(od)) return Lesefehler(T::kTexte.loeschSatz);
    if (!Eigner::GegenstandLesbar(alt, od) || (u.gesellschaft && !erbbew::Lesbar(u.gesellschaft->m_odERBVermoegensgegenstand)) ||
        !SummenLesbar(T::kLoeschSummenArten))
        return Lesefehler(T::kTexte.loeschGegenstand);
    // A held plot or business that stands alone again gets an item, carried to all owners.
    for (ERBSNKBBW2* p : u.grundstuecke)
        if (!erbbew::Lesbar(p->m_odERBVermoegensgegenstand)) return Lesefehler("Der Vermögensgegenstand eines Grundstücks");
    for (ERBVermoegensgegenstandQOnDemand* b : u.freieBeteiligungen)
        if (!erbbew::Lesbar(*b)) return Lesefehler("Der Vermögensgegenstand einer Beteiligung");
    if ((!u.grundstuecke.empty() || !u.freieBeteiligungen.empty()) && !Eigner::ErwerberLesbar(alt)) return Lesefehler(Eigner::kErwerber);

    SchliesseAnsichten(rec, kind);
    Loese(*rec, u);
    LoescheGegenstand(od);
    erbbew::Entferne<R>(Eigner::template Set<R>(alt), rec);
    Rechne(T::kLoeschSummenArten);
    alt.StoreMap(1, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

template <class Eigner>
int BewertungsHooks<Eigner>::OnDeleteSt12(int position, CRuntimeClass* kind) {
    return Loesche<ERBSNKSt12>(position, kind);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnDeleteSt18(int position, CRuntimeClass* kind) {
    return Loesche<ERBSNKSt18>(position, kind);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnDeleteBBW2(int position, CRuntimeClass* kind) {
    return Loesche<ERBSNKBBW2>(position, kind);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnDeleteBBW20(int position, CRuntimeClass* kind) {
    return Loesche<ERBSNKBBW20>(position, kind);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnDeleteBBW202009(int position, CRuntimeClass* kind) {
    return Loesche<ERBSNKBBW202009>(position, kind);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnDeleteBBW70(int position, CRuntimeClass* kind) {
    return Loesche<ERBSNKBBW70>(position, kind);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnDeleteBetriebsvermoegen(int position, CRuntimeClass* kind) {
    return Loesche<ERBSNKBV2009>(position, kind);
}

// --- what each kind holds and what holds it ---

// A statement: the share valuations whose company it is, the statements that hold it, and its
// plots, farms, partnership holdings and corporation holdings.
template <class Eigner>
int BewertungsHooks<Eigner>::VorLoeschen(ERBSNKSt12& st, Umfeld& u) {
    Alt& alt = *Alternative();
    int fehler = 0;
    int rc = erbbew::Sammle<ERBSNKSt18>(Eigner::template Set<ERBSNKSt18>(alt), u.anteile,
                                        [&](ERBSNKSt18& k) { return erbbew::IstGesellschaft(k, &st); });
    if (rc == 0)
        rc = erbbew::Sammle<ERBSNKSt12>(Eigner::template Set<ERBSNKSt12>(alt), u.halter,
                                        [&](ERBSNKSt12& s) { return erbbew::Haelt<ERBSNKSt12>(s.m_objSetERBSNKSt12PersG, &st, fehler); });
    if (rc == 0) rc = erbbew::Alle<ERBSNKBBW2>(st.m_objSetERBSNKBBW2, u.grundstuecke);
    if (rc == 0) rc = erbbew::Alle<ERBSNKBBW20>(st.m_objSetERBSNKBBW20, u.hoefe);
    if (rc == 0) rc = erbbew::Alle<ERBSNKSt12>(st.m_objSetERBSNKSt12PersG, u.beteiligungen);
    if (rc == 0 && st.m_pobjERBSNKSt12Ex) rc = erbbew::Alle<ERBSNKSt18>(st.m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, u.kapG);
    for (ERBSNKSt12* b : u.beteiligungen) u.freieBeteiligungen.push_back(&b->m_odERBVermoegensgegenstand);
    return rc != 0 ? rc : fehler;
}

template <class Eigner>
void BewertungsHooks<Eigner>::Loese(ERBSNKSt12& st, Umfeld& u) {
    for (ERBSNKSt18* k : u.anteile) {
        k->m_odERBSNKSt12.SetReference(nullptr);
        k->StoreMap(1, 0);
    }
    // A holder loses the holding and is computed anew.
    for (ERBSNKSt12* h : u.halter) {
        erbbew::Entferne<ERBSNKSt12>(h->m_objSetERBSNKSt12PersG, &st);
        // Without holdings the statement keeps the field's value as typed: the sum of the links
        // must not stay there as if it were.
        if (h->m_objSetERBSNKSt12PersG.GetNum() == 0) h->m_BeteiligungenBewG = 0;
        h->Berechnen(Datum());
        h->StoreMap(1, 0);
    }
    // What the statement held stands alone again.
    for (ERBSNKBBW2* p : u.grundstuecke) OnDisconnectBBW2(p);
    for (ERBSNKBBW20* f : u.hoefe) {
        f->m_bIsLinkedToERBSNKSt12 = 0;
        f->StoreMap(1, 0);
    }
    for (ERBSNKSt12* b : u.beteiligungen) {
        b->m_bIsLinkedToERBSNKSt12 = 0;
        TrenneBetrieb(b);
    }
    for (ERBSNKSt18* k : u.kapG) {
        k->m_bIsLinkedToERBSNKSt12 = 0;
        k->StoreMap(1, 0);
    }
}

// A share valuation: its company and the statements that hold the shares.
template <class Eigner>
int BewertungsHooks<Eigner>::VorLoeschen(ERBSNKSt18& v, Umfeld& u) {
    {
        const auto gesellschaft = v.m_odERBSNKSt12.Fetch();
        if (gesellschaft.Lesefehler()) return Lesefehler("Das Betriebsvermögen der Anteilsbewertung");
        u.gesellschaft = gesellschaft.get();
    }
    int fehler = 0;
    const int rc = erbbew::Sammle<ERBSNKSt12>(Eigner::template Set<ERBSNKSt12>(*Alternative()), u.halter, [&](ERBSNKSt12& s) {
        return s.m_pobjERBSNKSt12Ex && erbbew::Haelt<ERBSNKSt18>(s.m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, &v, fehler);
    });
    return rc != 0 ? rc : fehler;
}

template <class Eigner>
void BewertungsHooks<Eigner>::Loese(ERBSNKSt18& v, Umfeld& u) {
    if (ERBSNKSt12* g = u.gesellschaft) {
        g->m_bIsLinkedToERBSNKSt18 = 0;
        OnDisconnectSt12(g);
        g->StoreMap(1, 0);
    }
    // Statements that held the shares lose the holding and are computed anew.
    for (ERBSNKSt12* h : u.halter) {
        erbbew::Entferne<ERBSNKSt18>(h->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, &v);
        if (h->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG.GetNum() == 0) h->m_GenussscheineBewG = 0;  // as for a statement
        h->Berechnen(Datum());
        h->StoreMap(1, 0);
    }
}

// A plot: the statements and the 2009 businesses whose net asset value hold it.
template <class Eigner>
int BewertungsHooks<Eigner>::VorLoeschen(ERBSNKBBW2& plot, Umfeld& u) {
    Alt& alt = *Alternative();
    int fehler = 0;
    int rc = erbbew::Sammle<ERBSNKSt12>(Eigner::template Set<ERBSNKSt12>(alt), u.halter,
                                        [&](ERBSNKSt12& s) { return erbbew::Haelt<ERBSNKBBW2>(s.m_objSetERBSNKBBW2, &plot, fehler); });
    if (rc == 0)
        rc = erbbew::Sammle<ERBSNKBV2009>(Eigner::template Set<ERBSNKBV2009>(alt), u.halter2009, [&](ERBSNKBV2009& b) {
            return b.m_pobjERBSNKSW2009 && erbbew::HaeltGrundstueck(*b.m_pobjERBSNKSW2009, &plot, fehler);
        });
    return rc != 0 ? rc : fehler;
}

template <class Eigner>
void BewertungsHooks<Eigner>::Loese(ERBSNKBBW2& plot, Umfeld& u) {
    for (ERBSNKSt12* h : u.halter) {
        erbbew::Entferne<ERBSNKBBW2>(h->m_objSetERBSNKBBW2, &plot);
        h->Berechnen(Datum());
        h->StoreMap(1, 0);
    }
    for (ERBSNKBV2009* b : u.halter2009) {
        ERBSNKSW2009* sw = b->m_pobjERBSNKSW2009;
        erbbew::Entferne<ERBSNKBBW2>(sw->m_objSetERBSNKBBW2, &plot);
        erbbew::Entferne<ERBSNKBBW2>(sw->m_objSetERBSNKBBW2SBV, &plot);
        PtDate datum = Datum();
        sw->Berechnen(datum);
        b->Berechnen();
        b->StoreMap(1, 0);
    }
}

// An older-law farm: the statements that hold it. Its sub-record and parts are its own objects:
// they go with it.
template <class Eigner>
int BewertungsHooks<Eigner>::VorLoeschen(ERBSNKBBW20& farm, Umfeld& u) {
    int fehler = 0;
    const int rc = erbbew::Sammle<ERBSNKSt12>(Eigner::template Set<ERBSNKSt12>(*Alternative()), u.halter, [&](ERBSNKSt12& s) {
        return erbbew::Haelt<ERBSNKBBW20>(s.m_objSetERBSNKBBW20, &farm, fehler);
    });
    return rc != 0 ? rc : fehler;
}

template <class Eigner>
void BewertungsHooks<Eigner>::Loese(ERBSNKBBW20& farm, Umfeld& u) {
    for (ERBSNKSt12* h : u.halter) {
        erbbew::Entferne<ERBSNKBBW20>(h->m_objSetERBSNKBBW20, &farm);
        h->Berechnen(Datum());
        h->StoreMap(1, 0);
    }
}

// A 2009 business: the business whose net asset value holds it, and what its own net asset
// value holds (businesses and plots).
template <class Eigner>
int BewertungsHooks<Eigner>::VorLoeschen(ERBSNKBV2009& business, Umfeld& u) {
    Alt& alt = *Alternative();
    int fehler = 0;
    int rc = 0;
    if (business.m_bIsLinkedToERBSNKSW2009)
        rc = erbbew::Sammle<ERBSNKBV2009>(Eigner::template Set<ERBSNKBV2009>(alt), u.halter2009, [&](ERBSNKBV2009& h) {
            return h.m_pobjERBSNKSW2009 && !erbbew::Gleich(&h, &business) && erbbew::HaeltBetrieb(*h.m_pobjERBSNKSW2009, &business, fehler);
        });
    if (ERBSNKSW2009* sw = business.m_pobjERBSNKSW2009) {
        for (ERBSNKBV2009QSet* set : {&sw->m_objSetERBSNKBV2009PersG, &sw->m_objSetERBSNKBV2009KapG, &sw->m_objSetERBSNKBV2009SBV})
            if (rc == 0) rc = set->ForEach([&](ERBSNKBV2009& b) { u.beteiligungen2009.push_back(&b); });
        if (rc == 0) rc = sw->m_objSetERBSNKBBW2.ForEach([&](ERBSNKBBW2& p) { u.grundstuecke.push_back(&p); });
        if (rc == 0) rc = sw->m_objSetERBSNKBBW2SBV.ForEach([&](ERBSNKBBW2& p) { u.grundstuecke.push_back(&p); });
    }
    for (ERBSNKBV2009* b : u.beteiligungen2009) u.freieBeteiligungen.push_back(&b->m_odERBVermoegensgegenstand);
    return rc != 0 ? rc : fehler;
}

template <class Eigner>
void BewertungsHooks<Eigner>::Loese(ERBSNKBV2009& business, Umfeld& u) {
    // The first holder gives the holding back (partnership, corporation, special business
    // assets); its value no longer takes the business.
    if (!u.halter2009.empty()) {
        ERBSNKBV2009* h = u.halter2009.front();
        erbbew::EntferneBeteiligung(*h->m_pobjERBSNKSW2009, &business, true);
        PtDate datum = Datum();
        h->m_pobjERBSNKSW2009->Berechnen(datum);
        h->Berechnen();
        h->StoreMap(1, 0);
    }
    // What its net asset value held stands alone again.
    for (ERBSNKBV2009* b : u.beteiligungen2009) {
        b->m_bIsLinkedToERBSNKSW2009 = 0;
        const bool ohneGegenstand = [&] {
            const auto i = b->m_odERBVermoegensgegenstand.Fetch();
            return !i.Lesefehler() && !i;
        }();
        if (ohneGegenstand) MacheGegenstand(BewertungsartGemein<ERBSNKBV2009>::kGegenstand, b->m_odERBVermoegensgegenstand);
        b->StoreMap(1, 0);
    }
    for (ERBSNKBBW2* p : u.grundstuecke) {
        OnDisconnectBBW2(p);
        p->StoreMap(1, 0);
    }
}

// --- parts of a record, and the hooks that only refresh ---

template <class Eigner>
int BewertungsHooks<Eigner>::OnDeleteSt13(ERBSNKSt12* statement, CRuntimeClass* kind) {
    if (!HookBereit(statement)) return kHookNichts;
    ERBSNKSt13* split = statement->m_pobjERBSNKSt13;
    if (!split) return kHookErledigt;
    if (erbbew::Gleich(m_App.m_pAktSt13, split)) {
        m_App.CloseOtherDocuments(nullptr, kind);
        m_App.m_pAktSt13 = nullptr;
    }
    statement->m_pobjERBSNKSt13 = nullptr;
    split->Delete();
    OnStoreSt12(statement);
    return kHookErledigt;
}

template <class Eigner>
int BewertungsHooks<Eigner>::OnDeleteBBW2a(ERBSNKBBW2* plot, int building, CRuntimeClass* kind) {
    if (!HookBereit(plot)) return kHookNichts;
    ERBSNKGebaeude* gebaeude = nullptr;
    if (bewhooks::AnPosition<ERBSNKGebaeude>(plot->m_objSetERBSNKGebaeude, building, gebaeude) != 0) return Lesefehler("Das Gebäude");
    if (gebaeude && !erbbew::Loeschbar(gebaeude)) return Lesefehler("Ein Datensatz des Gebäudes");
    if (erbbew::Gleich(m_App.m_pAktGebaeudeBBW2, plot) && m_App.m_nAktGebaeude == building) {
        m_App.CloseOtherDocuments(nullptr, kind);
        m_App.m_pAktGebaeudeBBW2 = nullptr;
        m_App.m_nAktGebaeude = -1;
    }
    if (gebaeude) {
        erbbew::Entferne<ERBSNKGebaeude>(plot->m_objSetERBSNKGebaeude, gebaeude);
        Berechne(*plot);
        plot->StoreMap(1, 0);
    }
    return kHookErledigt;
}

template <class Eigner>
int BewertungsHooks<Eigner>::OnDeleteBBW20b(ERBSNKBBW20* farm, int part, CRuntimeClass* kind) {
    if (!HookBereit(farm)) return kHookNichts;
    ERBSNKBBW20b* teil = nullptr;
    if (bewhooks::AnPosition<ERBSNKBBW20b>(farm->m_objSetERBSNKBBW20b, part, teil) != 0) return Lesefehler("Der Betriebsteil");
    if (teil && !erbbew::Loeschbar(teil)) return Lesefehler("Ein Datensatz des Betriebsteils");
    if (erbbew::Gleich(m_App.m_pAktBBW20bBBW20, farm) && m_App.m_nAktBBW20b == part) {
        m_App.CloseOtherDocuments(nullptr, kind);
        m_App.m_pAktBBW20bBBW20 = nullptr;
        m_App.m_nAktBBW20b = -1;
    }
    if (teil) {
        erbbew::Entferne<ERBSNKBBW20b>(farm->m_objSetERBSNKBBW20b, teil);
        Berechne(*farm);
        farm->StoreMap(1, 0);
    }
    return kHookErledigt;
}

template <class Eigner>
int BewertungsHooks<Eigner>::OnDeleteSubstanzwert(int, CRuntimeClass*) {
    UpdateOpenViews();
    return kHookErledigt;
}
