// The members of TSteuerModul<App> (SteuerModulRahmen.h). Included by the one source of a module
// that instantiates the frame for its module object (`template class TSteuerModul<App>;`), with
// the module object's header and that of its valuation hooks.
#pragma once
#include "Bewertungsform.h"
#include "SteuerModulRahmen.h"
#include "dolmar/Dolmar.h"
#include "repalt/ListInfoSource.h"

// Answers the host's menu, command, work id and tree calls from the module's command table, and
// its valuation calls from the module's hooks object. A command runs its row's handler, and
// without one it falls through to the valuation forms and then to ERBSNKApp. Work ids either turn
// into a command and take that same route or run a handler of their own. The valuation members
// hold no logic or state: each reaches the module object through Modul() and returns what its hook
// answers. An explicit instantiation compiles every member, so App and its hooks class must offer
// each name used here, even for calls the module never expects.
template <class App>
TMenuResource TSteuerModul<App>::GetMenuResource(int id) {
    // Any other resource id gets an empty TMenuResource; only kMenueErfassung is built from the
    // command table.
    if (id != kMenueErfassung) return {};
    return App::Befehle().Menue();
}

template <class App>
int TSteuerModul<App>::HandleMainMenu(Mandant* mandant, CNMDIFrameWnd* frame, unsigned id) {
    // The scope object lives until the function returns, so it covers the handler as well as both
    // fallbacks below.
    CResourceScope resources(GetModulInstance());
    const TBefehl<App>* b = App::Befehle().Befehl(id);
    // A row without handler is a valuation form: the core's form, else the shared layer.
    if (!b || !b->m_Handler) {
        // Any result but kBefehlNichtHier, 0 included, is final and goes back to the host. Only
        // that one value lets the id travel on to the base class.
        if (const int rc = BewertungsformOeffnen(*this, id); rc != kBefehlNichtHier) return rc;
        // The qualified call is needed: HandleMainMenu is virtual, and an unqualified call would
        // come straight back here with the same id.
        return ERBSNKApp::HandleMainMenu(mandant, frame, id);
    }
    // The last member is the params pointer. It is null for every command, also for one started
    // through a work id, so a handler that serves both routes must test it.
    return b->m_Handler(Modul(), {mandant, frame, id, nullptr});
}

// The table alone decides about enabling. Its answer is returned as it is, with no fallback to
// ERBSNKApp as HandleMainMenu has, and client and frame play no part in it.
template <class App>
int TSteuerModul<App>::HandleMainMenuUI(Mandant*, CNMDIFrameWnd*, unsigned id, CCmdUI* ui) {
    return App::Befehle().Enabling(Modul(), id, ui);
}

template <class App>
int TSteuerModul<App>::HandleWorkId(Mandant* mandant, CNMDIFrameWnd* frame, unsigned long workId, PtStringCSet& params) {
    // Both bounds belong to the range: 1000 and 1054 are looked up in the table, while 999 and
    // 1055 give null without a lookup.
    const TBefehl<App>* b = workId >= kErsteWorkId && workId <= kLetzteWorkId ? App::Befehle().WorkId(workId) : nullptr;
    // Null means either out of range or no row for this id; both leave the work id, with its
    // params, to the base class.
    if (!b) return ERBSNKApp::HandleWorkId(mandant, frame, workId, params);
    // A work id of a command runs the command; one of its own runs its handler with the params.
    if (b->m_nId != 0) return HandleMainMenu(mandant, frame, b->m_nId);
    // A row with m_nId 0 must carry a handler, because no form fallback exists on this route and
    // the pointer is called untested. The handler gets the address of the caller's own params, not
    // a copy. No CResourceScope is opened here, unlike on the command route.
    return b->m_Handler(Modul(), {mandant, frame, workId, &params});
}

template <class App>
CStTreeEntry* TSteuerModul<App>::GetTreeEntrys() {
    // The rows are requested again on each call with the module object as argument, so the tree
    // can follow the module's present state.
    return SetzeBaum(App::Befehle().Baum(Modul()));
}

template <class App>
void TSteuerModul<App>::AddListInfos(ToReport* report, const std::string& title) const {
    // Title, alternative and number are gathered here first and handed to the report in one call
    // at the end.
    ListInfoSource quelle;
    quelle.m_Titel = PtString(title);
    // Modul() is not const and cannot be used in this const member, hence the cast of its own.
    // Without an alternative object m_Alternative keeps its initial value.
    if (StSteuerErklaerungsAlternative* alt = static_cast<const App&>(*this).GetAlternativeObject())
        quelle.m_Alternative = alt->GetAlternativenBez();
    // A missing year record and a record whose year is 0 both give 0, so the number alone does not
    // tell them apart.
    quelle.m_nNummer = GetMandantVj() ? GetMandantVj()->Getm_Vj() : 0;
    AddListZusatzInfos(report, quelle);
}

// Each hook is handed on as it came; the module's hooks say in the hook status why one refused.
template <class App>
int TSteuerModul<App>::OnNewSt12(ERBSNKSt12*& statement) {
    // Modul() is an unchecked static_cast to App, which holds only because App itself derives from
    // TSteuerModul<App>. The pointer travels by reference, so the hook can set the caller's
    // pointer to another object.
    return Modul().BewertungsHooks().OnNewSt12(statement);
}
template <class App>
int TSteuerModul<App>::OnDeleteSt12(int position, CRuntimeClass* kind) {
    // Position and class are passed on unchecked; judging whether they fit a record is left to the
    // hook.
    return Modul().BewertungsHooks().OnDeleteSt12(position, kind);
}
template <class App>
int TSteuerModul<App>::OnStoreSt12(ERBSNKSt12* statement) {
    return Modul().BewertungsHooks().OnStoreSt12(statement);
}
template <class App>
int TSteuerModul<App>::OnConnectSt12(ERBSNKSt12* statement) {
    return Modul().BewertungsHooks().OnConnectSt12(statement);
}
template <class App>
int TSteuerModul<App>::OnDisconnectSt12(ERBSNKSt12* statement) {
    return Modul().BewertungsHooks().OnDisconnectSt12(statement);
}
template <class App>
int TSteuerModul<App>::OnStoreSt13(ERBSNKSt12* statement) {
    return Modul().BewertungsHooks().OnStoreSt13(statement);
}
template <class App>
int TSteuerModul<App>::OnDeleteSt13(ERBSNKSt12* statement, CRuntimeClass* kind) {
    return Modul().BewertungsHooks().OnDeleteSt13(statement, kind);
}
template <class App>
int TSteuerModul<App>::OnNewSt18(ERBSNKSt18*& valuation) {
    return Modul().BewertungsHooks().OnNewSt18(valuation);
}
template <class App>
int TSteuerModul<App>::OnDeleteSt18(int position, CRuntimeClass* kind) {
    return Modul().BewertungsHooks().OnDeleteSt18(position, kind);
}
template <class App>
int TSteuerModul<App>::OnStoreSt18(ERBSNKSt18* valuation) {
    return Modul().BewertungsHooks().OnStoreSt18(valuation);
}
template <class App>
int TSteuerModul<App>::OnConnectSt18(ERBSNKSt18* valuation) {
    return Modul().BewertungsHooks().OnConnectSt18(valuation);
}
template <class App>
int TSteuerModul<App>::OnNewBBW2(ERBSNKBBW2*& plot) {
    return Modul().BewertungsHooks().OnNewBBW2(plot);
}
template <class App>
int TSteuerModul<App>::OnDeleteBBW2(int position, CRuntimeClass* kind) {
    return Modul().BewertungsHooks().OnDeleteBBW2(position, kind);
}
template <class App>
int TSteuerModul<App>::OnStoreBBW2(ERBSNKBBW2* plot) {
    return Modul().BewertungsHooks().OnStoreBBW2(plot);
}
template <class App>
int TSteuerModul<App>::OnConnectBBW2(ERBSNKBBW2* plot) {
    return Modul().BewertungsHooks().OnConnectBBW2(plot);
}
template <class App>
int TSteuerModul<App>::OnDisconnectBBW2(ERBSNKBBW2* plot) {
    return Modul().BewertungsHooks().OnDisconnectBBW2(plot);
}
template <class App>
int TSteuerModul<App>::OnDeleteBBW2a(ERBSNKBBW2* plot, int building, CRuntimeClass* kind) {
    return Modul().BewertungsHooks().OnDeleteBBW2a(plot, building, kind);
}
template <class App>
int TSteuerModul<App>::OnNewBBW20(ERBSNKBBW20*& farm) {
    return Modul().BewertungsHooks().OnNewBBW20(farm);
}
template <class App>
int TSteuerModul<App>::OnDeleteBBW20(int position, CRuntimeClass* kind) {
    return Modul().BewertungsHooks().OnDeleteBBW20(position, kind);
}
template <class App>
int TSteuerModul<App>::OnStoreBBW20(ERBSNKBBW20* farm) {
    return Modul().BewertungsHooks().OnStoreBBW20(farm);
}
template <class App>
int TSteuerModul<App>::OnDeleteBBW20b(ERBSNKBBW20* farm, int part, CRuntimeClass* kind) {
    return Modul().BewertungsHooks().OnDeleteBBW20b(farm, part, kind);
}
// Here the record comes as a plain pointer, unlike in OnNewBBW20: the hook can work on the object
// but cannot give the caller a different one.
template <class App>
int TSteuerModul<App>::OnNewBBW202009(ERBSNKBBW202009* farm) {
    return Modul().BewertungsHooks().OnNewBBW202009(farm);
}
template <class App>
int TSteuerModul<App>::OnDeleteBBW202009(int position, CRuntimeClass* kind) {
    return Modul().BewertungsHooks().OnDeleteBBW202009(position, kind);
}
template <class App>
int TSteuerModul<App>::OnStoreBBW202009(ERBSNKBBW202009* farm) {
    return Modul().BewertungsHooks().OnStoreBBW202009(farm);
}
template <class App>
int TSteuerModul<App>::OnNewBetriebsvermoegen(ERBSNKBV2009* business) {
    return Modul().BewertungsHooks().OnNewBetriebsvermoegen(business);
}
template <class App>
int TSteuerModul<App>::OnDeleteBetriebsvermoegen(int position, CRuntimeClass* kind) {
    return Modul().BewertungsHooks().OnDeleteBetriebsvermoegen(position, kind);
}
template <class App>
int TSteuerModul<App>::OnStoreBetriebsvermoegen(ERBSNKBV2009* business) {
    return Modul().BewertungsHooks().OnStoreBetriebsvermoegen(business);
}
template <class App>
int TSteuerModul<App>::OnConnectBetriebsvermoegen(ERBSNKBV2009* business) {
    return Modul().BewertungsHooks().OnConnectBetriebsvermoegen(business);
}
template <class App>
int TSteuerModul<App>::OnNewSubstanzwert(ERBSNKSW2009* value) {
    return Modul().BewertungsHooks().OnNewSubstanzwert(value);
}
// Storing takes the business record, while OnNewSubstanzwert takes the ERBSNKSW2009 value itself.
template <class App>
int TSteuerModul<App>::OnStoreSubstanzwert(ERBSNKBV2009* business) {
    return Modul().BewertungsHooks().OnStoreSubstanzwert(business);
}
template <class App>
int TSteuerModul<App>::OnDeleteSubstanzwert(int position, CRuntimeClass* kind) {
    return Modul().BewertungsHooks().OnDeleteSubstanzwert(position, kind);
}
// The hook goes by the shorter name NeuVerworfen and returns nothing, so the caller learns of no
// refusal. The record arrives without its type.
template <class App>
void TSteuerModul<App>::OnNeuVerworfen(const void* record) {
    Modul().BewertungsHooks().NeuVerworfen(record);
}
template <class App>
int TSteuerModul<App>::OnNewBBW70(ERBSNKBBW70* statement) {
    return Modul().BewertungsHooks().OnNewBBW70(statement);
}
template <class App>
int TSteuerModul<App>::OnDeleteBBW70(int position, CRuntimeClass* kind) {
    return Modul().BewertungsHooks().OnDeleteBBW70(position, kind);
}
template <class App>
int TSteuerModul<App>::OnStoreBBW70(ERBSNKBBW70* statement) {
    return Modul().BewertungsHooks().OnStoreBBW70(statement);
}

template <class App>
ERBSNKSt12Set* TSteuerModul<App>::GetERBSNKSt12Set() {
    // The word template is required because the type of the hooks object depends on App; without
    // it the compiler would read the < as a comparison. The record type given selects the set.
    return Modul().BewertungsHooks().template SetVon<ERBSNKSt12>();
}
template <class App>
ERBSNKSt18Set* TSteuerModul<App>::GetERBSNKSt18Set() {
    return Modul().BewertungsHooks().template SetVon<ERBSNKSt18>();
}
template <class App>
ERBSNKBBW2Set* TSteuerModul<App>::GetERBSNKBBW2Set() {
    return Modul().BewertungsHooks().template SetVon<ERBSNKBBW2>();
}
template <class App>
ERBSNKBBW20Set* TSteuerModul<App>::GetERBSNKBBW20Set() {
    return Modul().BewertungsHooks().template SetVon<ERBSNKBBW20>();
}
template <class App>
ERBSNKBV2009Set* TSteuerModul<App>::GetERBSNKBV2009Set() {
    return Modul().BewertungsHooks().template SetVon<ERBSNKBV2009>();
}
template <class App>
ERBSNKAktieSet* TSteuerModul<App>::GetERBSNKAktieSet() {
    // This set comes from a hook method of its own and not from SetVon, so a change to SetVon does
    // not by itself reach it.
    return Modul().BewertungsHooks().GetERBSNKAktieSet();
}
template <class App>
ERBSNKBBW202009Set* TSteuerModul<App>::GetERBSNKBBW202009Set() {
    return Modul().BewertungsHooks().template SetVon<ERBSNKBBW202009>();
}
template <class App>
ERBSNKBBW70Set* TSteuerModul<App>::GetERBSNKBBW70Set() {
    return Modul().BewertungsHooks().template SetVon<ERBSNKBBW70>();
}
template <class App>
bool TSteuerModul<App>::EnumErwerber(long position, ERBSNKErwerber*& erwerber) {
    return Modul().BewertungsHooks().EnumErwerber(position, erwerber);
}
template <class App>
bool TSteuerModul<App>::GetBewertungsstichtag(PtDate& stichtag) {
    // The hook is called Stichtag; it fills the caller's date through the reference, and its bool
    // is passed back unchanged.
    return Modul().BewertungsHooks().Stichtag(stichtag);
}
template <class App>
const MapBase* TSteuerModul<App>::GetBewertungsErklaerung() {
    return Modul().BewertungsHooks().Erklaerung();
}
