// The valuation hooks of both tax modules: the shared layer's valuation forms create, store, link
// and delete their records, and the hooks keep the module's current alternative in step: one
// estate item per record that stands alone, carried to the owner of the declaration (divided
// among the heirs of an estate, the recipient's of a gift); link flags; the totals of the kind.
// One template per step runs over the kinds' table (Bewertungsarten.h); what a kind does beyond
// the table (whom it holds, who holds it) are its own small steps. What differs between the
// modules is the owner `Eigner` (ErbBewertungsEigner, SchenkBewertungsEigner):
//   App, Erklaerung                   the module object and its declaration alternative
//   Alternative(app)                  the current alternative
//   Projektstufe(app)                 the project level, stored with the records (none: not there)
//   Datum(alt), AktieSet(alt)         the reference date; the share valuations
//   Set<R>(alt)                       the alternative's set of kind R
// (the ones alike in both, over the declaration's members: TBewertungsEigner, BewertungsEigner.h).
// New records are made in the module object's database.
//   Summe(app, alt, art)              computes one total (0, or the code of a failed walk)
//   ErwerberLesbar(alt), kErwerber    whether an item made now can reach its owners; their name
//   Verteile(alt, item)               carries a new item to its owners (false: could not)
//   GegenstandLesbar(alt, od)         whether the removal of an item can read all it touches
//   EntferneGegenstand(alt, item)     removes an item with what carries it to its owners
//   EnumErwerber(app, alt, i, out)    the acquirer of a separate determination
//   Angelegt(alt, rec)                answers the declaration's question of a new record's kind;
//                                     gives back what puts the answers as they were (BeantworteJa)
//
// The module object makes one and forwards the shared layer's hooks to it. Every hook reads what
// it will change before it changes anything, so that a record that cannot be read stops it with
// nothing changed (kHookLesefehler); what it changes is queued on the store list and written with
// the next project save in one transaction. The hooks show no message: why one refused is in the
// module's hook status.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "BewertungsSets.h"
#include "Bewertungsarten.h"
#include "benvar/JaNein.h"
#include "benvar/Status.h"

class ERBSNKErwerber;

// What a valuation hook reads around its record before it changes anything: who holds the record
// and what it holds. Filled by the kinds' own steps; the hook templates only pass it on.
struct BewertungsUmfeld {
    std::vector<ERBSNKSt12*> halter;         // statements that hold the record
    std::vector<ERBSNKSt12*> oben;           // the top statement that holds it at any depth
    std::vector<ERBSNKSt12*> beteiligungen;  // statements it holds
    std::vector<ERBSNKSt18*> anteile;        // share valuations whose company it is
    std::vector<ERBSNKSt18*> kapG;           // share valuations it holds
    std::vector<ERBSNKBBW2*> grundstuecke;   // plots it holds: they stand alone after a delete
    std::vector<ERBSNKBBW20*> hoefe;         // farms it holds
    std::vector<ERBSNKBV2009*> halter2009;   // 2009 businesses whose net asset value holds it
    std::vector<ERBSNKBV2009*> oben2009;     // the top 2009 business that holds it at any depth
    std::vector<ERBSNKBV2009*> beteiligungen2009;
    // The item references of the held businesses that stand alone after a delete.
    std::vector<ERBVermoegensgegenstandQOnDemand*> freieBeteiligungen;
    ERBSNKSt12* gesellschaft = nullptr;  // the company of a share valuation

    // The statements of `statements` whose reference set `which` holds `rec` (a set that cannot
    // be read holds nothing here). 0 or the read error of the walk.
    template <class R, class Set, class S>
    int SammleHalter(Set& statements, R* rec, S ERBSNKSt12::*which) {
        return erbbew::Sammle<ERBSNKSt12>(statements, halter, [&](ERBSNKSt12& s) {
            int pos = -1;
            return erbbew::Position<R>(s.*which, rec, pos) == 0 && pos >= 0;
        });
    }
};

// Answers the questions `Glieder` of `alt` with "ja"; gives back what writes the stored words
// they had before into an alternative.
template <auto... Glieder, class Alt>
std::function<void(Alt&)> BeantworteJa(Alt& alt) {
    auto vorher = std::make_tuple((alt.*Glieder)...);
    ((alt.*Glieder).SetzeJa(), ...);
    return [vorher](Alt& a) { std::apply([&a](const auto&... wort) { ((a.*Glieder = wort), ...); }, vorher); };
}

template <class Eigner>
class BewertungsHooks {
public:
    // Results as the shared layer gives them (ERBSNKApp).
    static constexpr int kHookErledigt = ERBSNKApp::kHookErledigt, kHookNichts = ERBSNKApp::kHookNichts,
                         kHookAbgebrochen = ERBSNKApp::kHookAbgebrochen, kHookOhneGegenstand = ERBSNKApp::kHookOhneGegenstand,
                         kHookKreis = ERBSNKApp::kHookKreis, kHookLesefehler = ERBSNKApp::kHookLesefehler;

    // `status` is the module's hook status, which the shared layer's forms read.
    using App = typename Eigner::App;
    using Alt = typename Eigner::Erklaerung;

    BewertungsHooks(App& app, benvar::Status& status) : m_App(app), m_Status(status) {}

    int OnNewSt12(ERBSNKSt12*& statement);
    int OnDeleteSt12(int position, CRuntimeClass* kind);
    int OnStoreSt12(ERBSNKSt12* statement);
    int OnConnectSt12(ERBSNKSt12* statement);
    int OnDisconnectSt12(ERBSNKSt12* statement);
    int OnStoreSt13(ERBSNKSt12* statement);
    int OnDeleteSt13(ERBSNKSt12* statement, CRuntimeClass* kind);
    int OnNewSt18(ERBSNKSt18*& valuation);
    int OnDeleteSt18(int position, CRuntimeClass* kind);
    int OnStoreSt18(ERBSNKSt18* valuation);
    int OnConnectSt18(ERBSNKSt18* valuation);
    int OnNewBBW2(ERBSNKBBW2*& plot);
    int OnDeleteBBW2(int position, CRuntimeClass* kind);
    int OnStoreBBW2(ERBSNKBBW2* plot);
    int OnConnectBBW2(ERBSNKBBW2* plot);
    int OnDisconnectBBW2(ERBSNKBBW2* plot);
    int OnDeleteBBW2a(ERBSNKBBW2* plot, int building, CRuntimeClass* kind);
    int OnNewBBW20(ERBSNKBBW20*& farm);
    int OnDeleteBBW20(int position, CRuntimeClass* kind);
    int OnStoreBBW20(ERBSNKBBW20* farm);
    int OnDeleteBBW20b(ERBSNKBBW20* farm, int part, CRuntimeClass* kind);
    int OnNewBBW202009(ERBSNKBBW202009* farm);
    int OnDeleteBBW202009(int position, CRuntimeClass* kind);
    int OnStoreBBW202009(ERBSNKBBW202009* farm);
    int OnNewBetriebsvermoegen(ERBSNKBV2009* business);
    int OnDeleteBetriebsvermoegen(int position, CRuntimeClass* kind);
    int OnStoreBetriebsvermoegen(ERBSNKBV2009* business);
    int OnConnectBetriebsvermoegen(ERBSNKBV2009* business);
    int OnNewSubstanzwert(ERBSNKSW2009* value);
    int OnStoreSubstanzwert(ERBSNKBV2009* business);
    int OnDeleteSubstanzwert(int position, CRuntimeClass* kind);
    int OnNewBBW70(ERBSNKBBW70* statement);
    int OnDeleteBBW70(int position, CRuntimeClass* kind);
    int OnStoreBBW70(ERBSNKBBW70* statement);

    // The current alternative's set of kind R; none without one.
    template <class R>
    auto* SetVon() const {
        Alt* alt = Alternative();
        return alt ? &Eigner::template Set<R>(*alt) : nullptr;
    }
    ERBSNKAktieSet* GetERBSNKAktieSet() const;
    // The current alternative's reference date; false without an alternative.
    bool Stichtag(PtDate& stichtag) const {
        Alt* alt = Alternative();
        stichtag = alt ? Eigner::Datum(*alt) : PtDate();
        return alt != nullptr;
    }
    // The current alternative, whose the valuation windows are; none without one.
    const MapBase* Erklaerung() const { return Alternative(); }
    bool EnumErwerber(long position, ERBSNKErwerber*& erwerber);
    // A new record taken out again before it was stored: the answers its making set go back to
    // what they were, in the alternative it was made in while that one is current.
    void NeuVerworfen(const void* record);

private:
    using Umfeld = BewertungsUmfeld;

    Alt* Alternative() const { return Eigner::Alternative(m_App); }

    // --- the templates over the kinds' table ---
    template <class R>
    int Neu(R* rec);
    template <class R>
    int Erzeuge(R*& out);
    template <class R>
    int Speichere(R* rec);
    template <class R>
    int Verbinde(R* rec);
    template <class R>
    int Loesche(int position, CRuntimeClass* kind);

    // --- steps of the kinds beyond the table (overloads; the template's default does nothing) ---
    // The user chooses the kind of a new plot or farm (false: cancelled).
    template <class R>
    bool Waehle(R&) {
        return true;
    }
    bool Waehle(ERBSNKBBW2& plot);
    bool Waehle(ERBSNKBBW20& farm);
    // Reads what a store changes besides the record: kHookErledigt, or the hook's result.
    template <class R>
    int VorSpeichern(R&, Umfeld&) {
        return kHookErledigt;
    }
    int VorSpeichern(ERBSNKSt12& statement, Umfeld& u);
    int VorSpeichern(ERBSNKBBW2& plot, Umfeld& u);
    int VorSpeichern(ERBSNKBBW20& farm, Umfeld& u);
    int VorSpeichern(ERBSNKBV2009& business, Umfeld& u);
    // Computes the record at the alternative's taxation date: kHookErledigt, or the hook's result.
    int Berechne(ERBSNKSt12& statement);
    int Berechne(ERBSNKSt18& valuation);
    int Berechne(ERBSNKBBW2& plot);
    int Berechne(ERBSNKBBW20& farm);
    int Berechne(ERBSNKBBW202009& farm);
    int Berechne(ERBSNKBBW70& statement);
    int Berechne(ERBSNKBV2009& business);
    // Recomputes what takes the record's value.
    template <class R>
    int NachSpeichern(R&, Umfeld&) {
        return kHookErledigt;
    }
    int NachSpeichern(ERBSNKSt12& statement, Umfeld& u);
    int NachSpeichern(ERBSNKBBW2& plot, Umfeld& u);
    int NachSpeichern(ERBSNKBBW20& farm, Umfeld& u);
    int NachSpeichern(ERBSNKBV2009& business, Umfeld& u);
    // The link's own step: a link that closes a circle taken back (kHookKreis), or a plot flagged.
    template <class R>
    int Verknuepfe(R&) {
        return kHookErledigt;
    }
    int Verknuepfe(ERBSNKSt12& statement);
    int Verknuepfe(ERBSNKSt18& valuation);
    int Verknuepfe(ERBSNKBBW2& plot);
    int Verknuepfe(ERBSNKBV2009& business);
    // Reads whom the record holds and who holds it: 0, kHookLesefehler (already said) or the read
    // error of a walk.
    template <class R>
    int VorLoeschen(R&, Umfeld&) {
        return 0;
    }
    int VorLoeschen(ERBSNKSt12& statement, Umfeld& u);
    int VorLoeschen(ERBSNKSt18& valuation, Umfeld& u);
    int VorLoeschen(ERBSNKBBW2& plot, Umfeld& u);
    int VorLoeschen(ERBSNKBBW20& farm, Umfeld& u);
    int VorLoeschen(ERBSNKBV2009& business, Umfeld& u);
    // The holders lose the record, and what it held stands alone again.
    template <class R>
    void Loese(R&, Umfeld&) {}
    void Loese(ERBSNKSt12& statement, Umfeld& u);
    void Loese(ERBSNKSt18& valuation, Umfeld& u);
    void Loese(ERBSNKBBW2& plot, Umfeld& u);
    void Loese(ERBSNKBBW20& farm, Umfeld& u);
    void Loese(ERBSNKBV2009& business, Umfeld& u);
    // Closes the forms that show the record.
    template <class R>
    void SchliesseAnsichten(R* rec, CRuntimeClass* kind);
    void SchliesseAnsichten(ERBSNKBV2009* business, CRuntimeClass* kind);

    // --- shared steps ---
    bool HookBereit(const void* record);
    bool StoreProlog(const void* record);
    int Lesefehler(const std::string& was);
    // A holding search that could not read every holding: kHookLesefehler, with what follows
    // (`folge`) and the search's reason.
    int SuchLesefehler(const benvar::Status& suche, const char* folge);
    int Kreis(const std::string& text);
    int MacheGegenstand(const char* name, ERBVermoegensgegenstandQOnDemand& od);
    int LoescheGegenstand(ERBVermoegensgegenstandQOnDemand& od);
    int TrenneBetrieb(ERBSNKSt12* statement);
    void RechneHalter(ERBSNKSt12& halter);
    template <std::size_t N>
    void Rechne(const std::array<BewertungsSummeArt, N>& summen);
    template <std::size_t N>
    bool SummenLesbar(const std::array<BewertungsSummeArt, N>& summen);
    int Summe(BewertungsSummeArt art) { return Eigner::Summe(m_App, *Alternative(), art); }
    PtDate Datum() const;
    void UpdateOpenViews();

    // Remembers what puts back the answers that making `rec` in `alt` set.
    template <class R>
    void Merke(Alt& alt, const R* rec, std::function<void(Alt&)> zurueck) {
        m_Angelegt[static_cast<const void*>(static_cast<const MapBase*>(rec))] = {&alt, std::move(zurueck)};
    }

    App& m_App;
    benvar::Status& m_Status;
    // Per new record (by address): its alternative and what puts back the answers it set.
    std::map<const void*, std::pair<Alt*, std::function<void(Alt&)>>> m_Angelegt;
};
