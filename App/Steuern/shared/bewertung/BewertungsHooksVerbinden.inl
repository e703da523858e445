// The valuation hooks, part three: links. The form linked a record into another (a plot or a
// statement into a business statement, shares into a statement, a 2009 business into another's
// net asset value) or took it out again. A link that would make a record part of itself, directly
// or through a chain, is taken back with nothing stored; a record taken out stands alone again
// with an item of its own.
namespace bewhooks {
inline constexpr char kNichtGeprueft[] = "ob die Verknüpfung einen Kreis bildet, ist nicht bekannt; es wurde nichts geändert.";

inline PtString Bezeichnung(const char* praefix, const PtString& name) {
    return name.IsEmpty() ? PtString(praefix) : PtString(praefix) + PtString(" „") + name + PtString("“");
}
}  // namespace bewhooks

// --- links ---

// The form linked the record into another; a link that would make a record part of itself is
// taken back by the kind's own step. Then the total the link changes.
template <class Eigner>
template <class R>
int BewertungsHooks<Eigner>::Verbinde(R* rec) {
    constexpr BewertungsartVerbindung v = BewertungsartGemein<R>::kVerbindung;
    if (!HookBereit(this)) return kHookNichts;
    if (rec)
        if (const int rc = Verknuepfe(*rec); rc != kHookErledigt) return rc;
    Alt& alt = *Alternative();
    Summe(v.summe);
    if (v.speichert) alt.StoreMap(0, 0);
    if (v.aktualisiert) UpdateOpenViews();
    return v.ergebnis;
}

template <class Eigner>
int BewertungsHooks<Eigner>::OnConnectSt12(ERBSNKSt12* statement) {
    return Verbinde(statement);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnConnectSt18(ERBSNKSt18* valuation) {
    return Verbinde(valuation);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnConnectBBW2(ERBSNKBBW2* plot) {
    return Verbinde(plot);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnConnectBetriebsvermoegen(ERBSNKBV2009* business) {
    return Verbinde(business);
}

// A statement may not hold itself, directly or through its holdings.
template <class Eigner>
int BewertungsHooks<Eigner>::Verknuepfe(ERBSNKSt12& statement) {
    Alt& alt = *Alternative();
    std::vector<ERBSNKSt12*> halter;
    int fehler = 0;
    benvar::Status suche;
    if (erbbew::Sammle<ERBSNKSt12>(Eigner::template Set<ERBSNKSt12>(alt), halter,
                                   [&](ERBSNKSt12& s) {
                                       return erbbew::Haelt<ERBSNKSt12>(s.m_objSetERBSNKSt12PersG, &statement, fehler) &&
                                              erbbew::Gefunden(statement, statement.SearchFor(&s, nullptr), suche);
                                   }) != 0 ||
        fehler != 0)
        return Lesefehler("Ein Betriebsvermögen");
    std::vector<ERBSNKSt18*> anteile;
    if (erbbew::Sammle<ERBSNKSt18>(Eigner::template Set<ERBSNKSt18>(alt), anteile,
                                   [&](ERBSNKSt18& k) {
                                       if (!erbbew::IstGesellschaft(k, &statement)) return false;
                                       // The statement is the business of this valuation: a circle when the valuation is
                                       // held by a statement that this one reaches.
                                       bool kreis = false;
                                       Eigner::template Set<ERBSNKSt12>(alt).ForEach([&](ERBSNKSt12& s) {
                                           if (!kreis && s.m_pobjERBSNKSt12Ex &&
                                               erbbew::Haelt<ERBSNKSt18>(s.m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, &k, fehler))
                                               kreis = erbbew::Gefunden(statement, statement.SearchFor(&s, nullptr), suche);
                                       });
                                       return kreis;
                                   }) != 0 ||
        fehler != 0)
        return Lesefehler("Eine Anteilsbewertung");
    // Whether the link closes a circle is not known: refused as every failed read.
    if (!suche.ok()) return SuchLesefehler(suche, bewhooks::kNichtGeprueft);
    if (halter.empty() && anteile.empty()) return kHookErledigt;
    // A holder the statement reaches: the ring named as the computation names it.
    std::string ring;
    if (!halter.empty()) {
        ERBSNKSt12& h = *halter.front();
        std::vector<std::string> pfad;
        std::vector<const ERBSNKSt12*> besucht;
        ring = h.Bezeichnung();
        if (!erbbew::Gleich(&h, &statement) && erbbew::StatementPfad(statement, &h, pfad, besucht))
            for (const std::string& p : pfad) ring += " → " + p;
        ring += " → " + h.Bezeichnung();
    }
    for (ERBSNKSt12* h : halter) erbbew::Entferne<ERBSNKSt12>(h->m_objSetERBSNKSt12PersG, &statement);
    if (!halter.empty()) statement.m_bIsLinkedToERBSNKSt12 = 0;
    for (ERBSNKSt18* k : anteile) k->m_odERBSNKSt12.SetReference(nullptr);
    if (!anteile.empty()) statement.m_bIsLinkedToERBSNKSt18 = 0;
    const std::string name = bewhooks::Bezeichnung(BewertungsartGemein<ERBSNKSt12>::kGegenstand, statement.m_Firmenname).Str();
    if (!ring.empty())
        return Kreis("Das " + name + " kann nicht verknüpft werden: die Beteiligungen bildeten einen Kreis (" + ring +
                     "). Die Verknüpfung wurde nicht gespeichert.");
    return Kreis("Das " + name +
                 " kann nicht verknüpft werden: es wäre über seine Beteiligungen an sich selbst beteiligt. Die Verknüpfung wurde nicht "
                 "gespeichert.");
}

// The valuation's company may not reach the statement that now holds the valuation.
template <class Eigner>
int BewertungsHooks<Eigner>::Verknuepfe(ERBSNKSt18& valuation) {
    Alt& alt = *Alternative();
    auto gesellschaft = valuation.m_odERBSNKSt12.Fetch();
    if (gesellschaft.Lesefehler()) return Lesefehler("Das Betriebsvermögen der Anteilsbewertung");
    std::vector<ERBSNKSt12*> halter;
    int rc = 0, fehler = 0;
    benvar::Status suche;
    if (gesellschaft) {
        rc = erbbew::Sammle<ERBSNKSt12>(Eigner::template Set<ERBSNKSt12>(alt), halter, [&](ERBSNKSt12& s) {
            return s.m_pobjERBSNKSt12Ex && erbbew::Haelt<ERBSNKSt18>(s.m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, &valuation, fehler) &&
                   erbbew::Gefunden(*gesellschaft, gesellschaft->SearchFor(&s, nullptr), suche);
        });
        gesellschaft.Reset();
    }
    if (rc != 0 || fehler != 0) return Lesefehler("Ein Betriebsvermögen");
    if (!suche.ok()) return SuchLesefehler(suche, bewhooks::kNichtGeprueft);
    if (halter.empty()) return kHookErledigt;
    for (ERBSNKSt12* h : halter) erbbew::Entferne<ERBSNKSt18>(h->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, &valuation);
    valuation.m_bIsLinkedToERBSNKSt12 = 0;
    return Kreis(
        "Die " + bewhooks::Bezeichnung(BewertungsartGemein<ERBSNKSt18>::kGegenstand, valuation.m_Firmenname).Str() +
        " kann nicht verknüpft werden: die Gesellschaft hält über ihre Beteiligungen bereits das Betriebsvermögen, das die Anteile "
        "halten soll. Die Verknüpfung wurde nicht gespeichert.");
}

// The plot keeps its estate item; the flag keeps it out of the land total.
template <class Eigner>
int BewertungsHooks<Eigner>::Verknuepfe(ERBSNKBBW2& plot) {
    if (erbbew::HatGegenstand(plot.m_odERBVermoegensgegenstand) != kMapSetLesefehler) {
        plot.m_bIsLinkedToERBSNKSt12 = 1;
        plot.StoreMap(1, 0);
    }
    return kHookErledigt;
}

// A business may not hold itself through its net asset value: a holder that this business
// reaches (or that is this business) gives it back.
template <class Eigner>
int BewertungsHooks<Eigner>::Verknuepfe(ERBSNKBV2009& business) {
    Alt& alt = *Alternative();
    std::vector<ERBSNKBV2009*> halter;
    int fehler = 0;
    benvar::Status suche;
    ERBSNKSW2009* eigener = business.m_pobjERBSNKSW2009;
    if (erbbew::Sammle<ERBSNKBV2009>(Eigner::template Set<ERBSNKBV2009>(alt), halter,
                                     [&](ERBSNKBV2009& h) {
                                         if (!h.m_pobjERBSNKSW2009 || !erbbew::HaeltBetrieb(*h.m_pobjERBSNKSW2009, &business, fehler))
                                             return false;
                                         return erbbew::Gleich(&h, &business) ||
                                                (eigener && erbbew::Gefunden(*eigener, eigener->SearchFor(&h), suche));
                                     }) != 0 ||
        fehler != 0)
        return Lesefehler("Ein Betriebsvermögen");
    // Whether the link closes a circle is not known: refused as every failed read.
    if (!suche.ok()) return SuchLesefehler(suche, bewhooks::kNichtGeprueft);
    if (halter.empty()) return kHookErledigt;
    // The ring named as the computation names it: the holder, the business, on to the holder.
    ERBSNKSW2009& erster = *halter.front()->m_pobjERBSNKSW2009;
    std::string ring = erster.Bezeichnung();
    std::vector<std::string> pfad;
    std::vector<const ERBSNKSW2009*> besucht;
    if (eigener && !erbbew::Gleich(halter.front(), &business) && erbbew::BeteiligungsPfad(*eigener, halter.front(), pfad, besucht))
        for (const std::string& p : pfad) ring += " → " + p;
    ring += " → " + erster.Bezeichnung();
    for (ERBSNKBV2009* h : halter) erbbew::EntferneBeteiligung(*h->m_pobjERBSNKSW2009, &business, false);
    business.m_bIsLinkedToERBSNKSW2009 = 0;
    return Kreis("Das Betriebsvermögen „" + business.m_Firmenname.Str() +
                 "“ kann nicht verknüpft werden: die Beteiligungen bildeten einen Kreis (" + ring +
                 "). Die Verknüpfung wurde nicht gespeichert.");
}

template <class Eigner>
int BewertungsHooks<Eigner>::OnDisconnectBBW2(ERBSNKBBW2* plot) {
    if (!HookBereit(plot)) return kHookNichts;
    const int hat = erbbew::HatGegenstand(plot->m_odERBVermoegensgegenstand);
    if (hat == kMapSetLesefehler) return Lesefehler(BewertungsartGemein<ERBSNKBBW2>::kTexte.gegenstand);
    int rc = kHookNichts;
    if (hat == 0) {
        const PtString name = PtString(BewertungsartGemein<ERBSNKBBW2>::kGegenstand) + PtString(" - ") + plot->m_Ort + PtString(",  ") +
                              plot->m_Strasse + PtString(" ") + plot->m_Hausnummer;
        rc = MacheGegenstand(name.Str().c_str(), plot->m_odERBVermoegensgegenstand);
        if (rc == kHookLesefehler) return rc;
        if (rc != kHookErledigt) rc = kHookNichts;
    }
    Berechne(*plot);
    plot->m_bIsLinkedToERBSNKSt12 = 0;
    // Stored here, so that the plot stands alone also after the next opening.
    plot->StoreMap(1, 0);
    Alt& alt = *Alternative();
    Summe(BewertungsSummeArt::GV);
    alt.StoreMap(0, 0);
    UpdateOpenViews();
    return rc;
}

template <class Eigner>
int BewertungsHooks<Eigner>::TrenneBetrieb(ERBSNKSt12* statement) {
    const int hat = erbbew::HatGegenstand(statement->m_odERBVermoegensgegenstand);
    if (hat == kMapSetLesefehler) return Lesefehler(BewertungsartGemein<ERBSNKSt12>::kTexte.gegenstand);
    if (hat != 0) {
        // Stored also here, so that the statement stands alone also after the next opening.
        statement->StoreMap(1, 0);
        return kHookNichts;
    }
    const int rc = MacheGegenstand(BewertungsartGemein<ERBSNKSt12>::kGegenstand, statement->m_odERBVermoegensgegenstand);
    if (rc == kHookLesefehler) return rc;
    Berechne(*statement);
    statement->StoreMap(1, 0);
    return rc == kHookErledigt ? kHookErledigt : kHookNichts;
}

template <class Eigner>
int BewertungsHooks<Eigner>::OnDisconnectSt12(ERBSNKSt12* statement) {
    if (!HookBereit(statement)) return kHookNichts;
    const int rc = TrenneBetrieb(statement);
    if (rc == kHookErledigt) {
        Summe(BewertungsSummeArt::BV);
        Alternative()->StoreMap(0, 0);
    }
    UpdateOpenViews();
    return rc;
}
