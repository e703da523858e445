// The valuation hooks, part one: the shared steps, new records and stored records, as templates
// over the kinds' table, with the steps of each kind beyond the table. Links are in
// BewertungsHooksVerbinden.inl, deletes in BewertungsHooksLoeschen.inl. Included by the one
// source of each module that instantiates the hooks for its owner (BewertungsHooksImpl.h).

namespace bewhooks {
// Whether one of the kind's link flags is set: then the record is part of another and has no
// item of its own.
template <class R>
bool Verknuepft(const R& rec) {
    for (auto flag : BewertungsartGemein<R>::kVerknuepfung)
        if (rec.*flag != 0) return true;
    return false;
}
}  // namespace bewhooks

// --- shared steps ---

template <class Eigner>
PtDate BewertungsHooks<Eigner>::Datum() const {
    return Eigner::Datum(*Alternative());
}

template <class Eigner>
void BewertungsHooks<Eigner>::UpdateOpenViews() {
    m_App.UpdateOpenViews();
}

template <class Eigner>
bool BewertungsHooks<Eigner>::HookBereit(const void* record) {
    m_Status = benvar::Status::Ok();
    return record && Alternative() && Eigner::Projektstufe(m_App);
}

template <class Eigner>
bool BewertungsHooks<Eigner>::StoreProlog(const void* record) {
    if (!HookBereit(record)) return false;
    // The project level joins the store list: it is written with the records, in one transaction.
    GetGlobalStoreList()->Append(Eigner::Projektstufe(m_App));
    return true;
}

template <class Eigner>
int BewertungsHooks<Eigner>::Lesefehler(const std::string& was) {
    m_Status = benvar::Status::Error(kHookLesefehler, was + " konnte nicht gelesen werden; es wurde nichts geändert.");
    return kHookLesefehler;
}

template <class Eigner>
int BewertungsHooks<Eigner>::SuchLesefehler(const benvar::Status& suche, const char* folge) {
    m_Status =
        benvar::Status::Error(kHookLesefehler, "Eine Beteiligung konnte nicht gelesen werden; " + std::string(folge) + " " + suche.message);
    return kHookLesefehler;
}

template <class Eigner>
int BewertungsHooks<Eigner>::Kreis(const std::string& text) {
    m_Status = benvar::Status::Error(kHookKreis, text);
    return kHookKreis;
}

template <class Eigner>
int BewertungsHooks<Eigner>::MacheGegenstand(const char* name, ERBVermoegensgegenstandQOnDemand& od) {
    // A record reached a second time keeps its item: one item per record.
    {
        const auto vorhanden = od.Fetch();
        if (vorhanden.Lesefehler()) return Lesefehler("Der Vermögensgegenstand der Bewertung");
        if (vorhanden) return kHookNichts;
    }
    Alt& alt = *Alternative();
    // The item reaches its owners when it is made, and nothing carries it to them later: an item
    // that cannot reach them now is not made (the next store of the record makes it).
    if (!Eigner::ErwerberLesbar(alt)) return Lesefehler(Eigner::kErwerber);
    PtBase* db = m_App.GetDatabase();
    auto* item = db ? new ERBVermoegensgegenstand(db) : nullptr;
    if (!item || !item->GetObject()) {
        delete item;
        return kHookOhneGegenstand;
    }
    item->m_Bezeichnung = name;
    if (!Eigner::Verteile(alt, *item)) {
        item->Delete();  // never stored: the object goes with the map
        return Lesefehler(Eigner::kErwerber);
    }
    od.SetReference(item);
    item->StoreMap(1, 0);
    item->Forget();  // the alternative's records hold it
    return kHookErledigt;
}

template <class Eigner>
template <std::size_t N>
void BewertungsHooks<Eigner>::Rechne(const std::array<BewertungsSummeArt, N>& summen) {
    for (BewertungsSummeArt summe : summen) Summe(summe);
}

// Totals are only set from complete walks, so a walk that fails here leaves them as they were
// and stops the hook.
template <class Eigner>
template <std::size_t N>
bool BewertungsHooks<Eigner>::SummenLesbar(const std::array<BewertungsSummeArt, N>& summen) {
    for (BewertungsSummeArt summe : summen)
        if (Summe(summe) != 0) return false;
    return true;
}

// --- new records ---

// A record the caller made joins its set once and gets its item once; then the alternative is
// stored with its records.
template <class Eigner>
template <class R>
int BewertungsHooks<Eigner>::Neu(R* rec) {
    using T = BewertungsartGemein<R>;
    if (!HookBereit(rec)) return kHookNichts;
    Alt& alt = *Alternative();
    int pos = -1;
    if (erbbew::Position<R>(Eigner::template Set<R>(alt), rec, pos) != 0) return Lesefehler(T::kGegenstand);
    const int item = MacheGegenstand(T::kGegenstand, rec->m_odERBVermoegensgegenstand);
    if (item == kHookLesefehler) return item;
    if (pos < 0) (Eigner::template Set<R>(alt)).Append(rec);
    Merke(alt, rec, Eigner::Angelegt(alt, static_cast<const R*>(rec)));
    alt.StoreMap(1, 0);
    UpdateOpenViews();  // the main return's counts follow at once
    return item == kHookOhneGegenstand ? kHookOhneGegenstand : kHookErledigt;
}

// A record the module makes, after the user chose its kind where the kind asks (plots, farms).
template <class Eigner>
template <class R>
int BewertungsHooks<Eigner>::Erzeuge(R*& out) {
    using T = BewertungsartGemein<R>;
    out = nullptr;
    if (!HookBereit(this)) return kHookNichts;
    PtBase* db = m_App.GetDatabase();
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
    Alt& alt = *Alternative();
    (Eigner::template Set<R>(alt)).Append(neu);
    Merke(alt, neu, Eigner::Angelegt(alt, static_cast<const R*>(neu)));
    alt.StoreMap(1, 0);
    out = neu;
    UpdateOpenViews();  // the main return's counts follow at once
    return rc == kHookErledigt ? kHookErledigt : kHookOhneGegenstand;
}

template <class Eigner>
void BewertungsHooks<Eigner>::NeuVerworfen(const void* record) {
    const auto it = m_Angelegt.find(record);
    if (it == m_Angelegt.end()) return;
    auto [alt, zurueck] = std::move(it->second);
    m_Angelegt.erase(it);
    if (!zurueck || !alt || alt != Alternative()) return;
    zurueck(*alt);
    alt->StoreMap(1, 0);
    UpdateOpenViews();  // the main return's pages follow at once
}

template <class Eigner>
bool BewertungsHooks<Eigner>::Waehle(ERBSNKBBW2& plot) {
    // The plot is entered under the form version of its declaration, which says in which list
    // its building types are numbered (as a business record's says which rules it is entered by).
    if (plot.m_Version.IsEmpty()) plot.m_Version = Alternative()->m_Version;
    std::vector<int> v2016, v2012;
    ERBSNKMatchVersion::GetMatchVersion2016(v2016);
    ERBSNKMatchVersion::GetMatchVersion2012(v2012);
    std::string formular = "*BBWA.RRC";
    const PtDate datum = Datum();
    if (m_App.MatchVersion(v2012) >= 0 || law::Ab(law::Periode::Recht2009, datum, law::LeeresDatum::NeuesRecht))
        formular = "*GVSTAMM12.RRC";
    if (m_App.MatchVersion(v2016) < 0) {
        ERBSNKBBW2AuswahlGrundstueckDialog dlg(&plot, m_App.GetActiveWindow(), formular);
        dlg.m_Stichtag = datum;
        return ERBSNKZeigeAuswahl(dlg) == IDOK;
    }
    ERBSNKBBW2AuswahlGrundstueck2016Dialog dlg(&plot, m_App.GetActiveWindow(), formular);
    dlg.m_Stichtag = datum;
    return ERBSNKZeigeAuswahl(dlg) == IDOK;
}

template <class Eigner>
bool BewertungsHooks<Eigner>::Waehle(ERBSNKBBW20& farm) {
    ERBSNKBBW20AuswahlLaFoDialog dlg(&farm, m_App.GetActiveWindow());
    return ERBSNKZeigeAuswahl(dlg) == IDOK;
}

template <class Eigner>
int BewertungsHooks<Eigner>::OnNewSt12(ERBSNKSt12*& statement) {
    return Erzeuge(statement);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnNewBBW2(ERBSNKBBW2*& plot) {
    return Erzeuge(plot);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnNewBBW20(ERBSNKBBW20*& farm) {
    return Erzeuge(farm);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnNewBBW202009(ERBSNKBBW202009* farm) {
    return Neu(farm);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnNewBBW70(ERBSNKBBW70* statement) {
    return Neu(statement);
}

template <class Eigner>
int BewertungsHooks<Eigner>::OnNewSt18(ERBSNKSt18*& valuation) {
    const int rc = Neu(valuation);
    return rc == kHookOhneGegenstand ? kHookErledigt : rc;  // the share valuation reports done without its item
}

template <class Eigner>
int BewertungsHooks<Eigner>::OnNewBetriebsvermoegen(ERBSNKBV2009* business) {
    if (!HookBereit(business)) return kHookNichts;
    // The record is entered under the form version of its declaration, which chooses the rules
    // of its valuation; a version its form already wrote stands.
    Alt& alt = *Alternative();
    if (business->m_Version.IsEmpty() && !alt.m_Version.IsEmpty()) {
        business->m_Version = alt.m_Version;
        business->BerechnenOhneWeitergabe();  // its working results by those rules
    }
    return Neu(business);
}

template <class Eigner>
int BewertungsHooks<Eigner>::OnNewSubstanzwert(ERBSNKSW2009* value) {
    if (!HookBereit(value)) return kHookNichts;
    Alternative()->StoreMap(1, 0);
    return kHookErledigt;
}

// --- stored records ---

// Reads what depends on the record, gives a record that stands alone its item, computes the
// record and what takes its value, then the kind's totals.
template <class Eigner>
template <class R>
int BewertungsHooks<Eigner>::Speichere(R* rec) {
    using T = BewertungsartGemein<R>;
    if (!StoreProlog(rec)) return kHookNichts;
    Alt& alt = *Alternative();
    Umfeld u;
    if (const int rc = VorSpeichern(*rec, u); rc != kHookErledigt) return rc;
    const int hat = erbbew::HatGegenstand(rec->m_odERBVermoegensgegenstand);
    if (hat == kMapSetLesefehler) return Lesefehler(T::kTexte.gegenstand);
    int fehler = 0;
    const bool imSatz = erbbew::Haelt<R>(Eigner::template Set<R>(alt), rec, fehler);
    if (fehler != 0) return Lesefehler(T::kTexte.einSatz);
    if (hat == 0 && !bewhooks::Verknuepft(*rec) && imSatz &&
        MacheGegenstand(T::kGegenstand, rec->m_odERBVermoegensgegenstand) == kHookLesefehler)
        return kHookLesefehler;
    // The record first, then what depends on it.
    if (const int rc = Berechne(*rec); rc != kHookErledigt) return rc;
    rec->StoreMap(1, 0);
    if (const int rc = NachSpeichern(*rec, u); rc != kHookErledigt) return rc;
    Rechne(T::kSummenArten);
    alt.StoreMap(0, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

template <class Eigner>
int BewertungsHooks<Eigner>::OnStoreSt12(ERBSNKSt12* statement) {
    return Speichere(statement);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnStoreSt18(ERBSNKSt18* valuation) {
    return Speichere(valuation);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnStoreBBW2(ERBSNKBBW2* plot) {
    return Speichere(plot);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnStoreBBW20(ERBSNKBBW20* farm) {
    return Speichere(farm);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnStoreBBW202009(ERBSNKBBW202009* farm) {
    return Speichere(farm);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnStoreBBW70(ERBSNKBBW70* statement) {
    return Speichere(statement);
}
template <class Eigner>
int BewertungsHooks<Eigner>::OnStoreBetriebsvermoegen(ERBSNKBV2009* business) {
    return Speichere(business);
}

template <class Eigner>
int BewertungsHooks<Eigner>::OnStoreSt13(ERBSNKSt12* statement) {
    if (!statement) return kHookNichts;
    const int rc = OnStoreSt12(statement);
    return rc == kHookLesefehler ? rc : kHookErledigt;
}

template <class Eigner>
int BewertungsHooks<Eigner>::Berechne(ERBSNKSt12& statement) {
    statement.Berechnen(Datum());
    return kHookErledigt;
}
template <class Eigner>
int BewertungsHooks<Eigner>::Berechne(ERBSNKSt18& valuation) {
    // Computed here as every other stored record, so that its item and the share total agree
    // with what was stored.
    valuation.Berechnen();
    return kHookErledigt;
}
template <class Eigner>
int BewertungsHooks<Eigner>::Berechne(ERBSNKBBW2& plot) {
    PtDate datum = Datum();
    plot.Berechnen(datum);
    return kHookErledigt;
}
template <class Eigner>
int BewertungsHooks<Eigner>::Berechne(ERBSNKBBW20& farm) {
    PtDate datum = Datum();
    farm.Berechnen(datum);
    return kHookErledigt;
}
template <class Eigner>
int BewertungsHooks<Eigner>::Berechne(ERBSNKBBW202009& farm) {
    PtDate datum = Datum();
    farm.Berechnen(datum, m_App.MatchVersion() >= 0);
    return kHookErledigt;
}
template <class Eigner>
int BewertungsHooks<Eigner>::Berechne(ERBSNKBBW70& statement) {
    statement.Berechnen();
    return kHookErledigt;
}
template <class Eigner>
int BewertungsHooks<Eigner>::Berechne(ERBSNKBV2009& business) {
    return business.Berechnen() == 0 ? Lesefehler(BewertungsartGemein<ERBSNKBV2009>::kTexte.gegenstand) : kHookErledigt;
}

// A statement: the share valuations whose business it is, and the top-level statement that
// holds it at any depth.
template <class Eigner>
int BewertungsHooks<Eigner>::VorSpeichern(ERBSNKSt12& statement, Umfeld& u) {
    Alt& alt = *Alternative();
    if (erbbew::Sammle<ERBSNKSt18>(Eigner::template Set<ERBSNKSt18>(alt), u.anteile,
                                   [&](ERBSNKSt18& k) { return erbbew::IstGesellschaft(k, &statement); }) != 0)
        return Lesefehler("Eine Anteilsbewertung");
    benvar::Status suche;
    if (statement.m_bIsLinkedToERBSNKSt12 && erbbew::Sammle<ERBSNKSt12>(Eigner::template Set<ERBSNKSt12>(alt), u.oben, [&](ERBSNKSt12& s) {
                                                 // The first one found is the top statement: later ones are not searched.
                                                 return u.oben.empty() && s.m_bIsLinkedToERBSNKSt12 == 0 &&
                                                        !erbbew::Gleich(&s, &statement) &&
                                                        erbbew::Gefunden(s, s.SearchFor(&statement, nullptr), suche);
                                             }) != 0)
        return Lesefehler("Ein Betriebsvermögen");
    // The top statement is not known when a holding before it could not be read.
    if (!suche.ok()) return SuchLesefehler(suche, "es wurde nichts geändert.");
    return kHookErledigt;
}

template <class Eigner>
int BewertungsHooks<Eigner>::NachSpeichern(ERBSNKSt12&, Umfeld& u) {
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
template <class Eigner>
int BewertungsHooks<Eigner>::VorSpeichern(ERBSNKBBW2& plot, Umfeld& u) {
    Alt& alt = *Alternative();
    if (u.SammleHalter(Eigner::template Set<ERBSNKSt12>(alt), &plot, &ERBSNKSt12::m_objSetERBSNKBBW2) != 0)
        return Lesefehler("Ein Betriebsvermögen");
    int fehler = 0;
    if (erbbew::Sammle<ERBSNKBV2009>(
            Eigner::template Set<ERBSNKBV2009>(alt), u.halter2009,
            [&](ERBSNKBV2009& b) { return b.m_pobjERBSNKSW2009 && erbbew::HaeltGrundstueck(*b.m_pobjERBSNKSW2009, &plot, fehler); }) != 0 ||
        fehler != 0)
        return Lesefehler("Ein Betriebsvermögen");
    return kHookErledigt;
}

// Recomputes the statement that holds a stored plot or farm and hands its value on to its item.
template <class Eigner>
void BewertungsHooks<Eigner>::RechneHalter(ERBSNKSt12& halter) {
    halter.Berechnen(Datum());
    Summe(BewertungsSummeArt::BV);
    halter.StoreMap(1, 0);
    if (auto item = halter.m_odERBVermoegensgegenstand.Fetch()) {
        item->Calc();
        item->StoreMap(1, 0);
    }
}

template <class Eigner>
int BewertungsHooks<Eigner>::NachSpeichern(ERBSNKBBW2&, Umfeld& u) {
    if (!u.halter.empty()) RechneHalter(*u.halter.front());
    PtDate datum = Datum();
    for (ERBSNKBV2009* b : u.halter2009) {
        b->m_pobjERBSNKSW2009->Berechnen(datum);
        b->Berechnen();
        b->StoreMap(1, 0);
    }
    return kHookErledigt;
}

template <class Eigner>
int BewertungsHooks<Eigner>::VorSpeichern(ERBSNKBBW20& farm, Umfeld& u) {
    if (u.SammleHalter(Eigner::template Set<ERBSNKSt12>(*Alternative()), &farm, &ERBSNKSt12::m_objSetERBSNKBBW20) != 0)
        return Lesefehler("Ein Betriebsvermögen");
    return kHookErledigt;
}

template <class Eigner>
int BewertungsHooks<Eigner>::NachSpeichern(ERBSNKBBW20&, Umfeld& u) {
    // The business total follows its statement, as for a plot.
    if (!u.halter.empty()) RechneHalter(*u.halter.front());
    return kHookErledigt;
}

// A 2009 business: the top business whose net asset value holds it at any depth.
template <class Eigner>
int BewertungsHooks<Eigner>::VorSpeichern(ERBSNKBV2009& business, Umfeld& u) {
    Alt& alt = *Alternative();
    benvar::Status suche;
    if (business.m_bIsLinkedToERBSNKSW2009 &&
        erbbew::Sammle<ERBSNKBV2009>(Eigner::template Set<ERBSNKBV2009>(alt), u.oben2009, [&](ERBSNKBV2009& b) {
            ERBSNKSW2009* sw = b.m_pobjERBSNKSW2009;
            // The first one found is the top business: later ones are not searched.
            return u.oben2009.empty() && b.m_bIsLinkedToERBSNKSW2009 == 0 && sw && !erbbew::Gleich(&b, &business) &&
                   erbbew::Gefunden(*sw, sw->SearchFor(&business), suche);
        }) != 0)
        return Lesefehler("Ein Betriebsvermögen");
    // The top business is not known when a holding before it could not be read.
    if (!suche.ok()) return SuchLesefehler(suche, "es wurde nichts geändert.");
    return kHookErledigt;
}

template <class Eigner>
int BewertungsHooks<Eigner>::NachSpeichern(ERBSNKBV2009&, Umfeld& u) {
    if (u.oben2009.empty()) return kHookErledigt;
    if (u.oben2009.front()->Berechnen() == 0) return Lesefehler("Der Vermögensgegenstand des übergeordneten Betriebsvermögens");
    u.oben2009.front()->StoreMap(1, 0);
    return kHookErledigt;
}

template <class Eigner>
int BewertungsHooks<Eigner>::OnStoreSubstanzwert(ERBSNKBV2009* business) {
    if (!StoreProlog(business)) return kHookNichts;
    Alt& alt = *Alternative();
    if (ERBSNKSW2009* sw = business->m_pobjERBSNKSW2009) {
        PtDate datum = Datum();
        sw->Berechnen(datum);
        sw->StoreMap(1, 0);
    }
    if (const int rc = Berechne(*business); rc != kHookErledigt) return rc;
    business->StoreMap(1, 0);
    Rechne(BewertungsartGemein<ERBSNKBV2009>::kSummenArten);
    alt.StoreMap(0, 0);
    UpdateOpenViews();
    return kHookErledigt;
}

// --- the shared layer's view of the alternative ---

template <class Eigner>
ERBSNKAktieSet* BewertungsHooks<Eigner>::GetERBSNKAktieSet() const {
    Alt* alt = Alternative();
    return alt ? &Eigner::AktieSet(*alt) : nullptr;
}

template <class Eigner>
bool BewertungsHooks<Eigner>::EnumErwerber(long position, ERBSNKErwerber*& erwerber) {
    erwerber = nullptr;
    Alt* alt = Alternative();
    if (position < 0 || !alt || position > 0x7fffffffL) return false;
    return Eigner::EnumErwerber(m_App, *alt, static_cast<int>(position), erwerber);
}
