// The valuation hooks of the module object: the shared layer calls them on the module, which
// hands each to its ERBBewertungsHooks (ERBBewertungsHooks.cpp). Also the refresh of the open
// views that the hooks ask for.
#include "ERBBewertungsHooks.h"
#include "ERBMainApp.h"

ERBBewertungsHooks& ERBMainApp::BewertungsHooks() {
    if (!m_pBewertungsHooks) m_pBewertungsHooks = std::make_unique<ERBBewertungsHooks>(*this, m_HookStatus);
    return *m_pBewertungsHooks;
}

void ERBMainApp::UpdateOpenViews() { NotifyAllDocuments(kDocEventAktualisieren, nullptr); }

int ERBMainApp::OnNewSt12(ERBSNKSt12*& statement) { return BewertungsHooks().OnNewSt12(statement); }
int ERBMainApp::OnDeleteSt12(int position, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteSt12(position, kind); }
int ERBMainApp::OnStoreSt12(ERBSNKSt12* statement) { return BewertungsHooks().OnStoreSt12(statement); }
int ERBMainApp::OnConnectSt12(ERBSNKSt12* statement) { return BewertungsHooks().OnConnectSt12(statement); }
int ERBMainApp::OnDisconnectSt12(ERBSNKSt12* statement) { return BewertungsHooks().OnDisconnectSt12(statement); }
int ERBMainApp::OnStoreSt13(ERBSNKSt12* statement) { return BewertungsHooks().OnStoreSt13(statement); }
int ERBMainApp::OnDeleteSt13(ERBSNKSt12* statement, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteSt13(statement, kind); }
int ERBMainApp::OnNewSt18(ERBSNKSt18*& valuation) { return BewertungsHooks().OnNewSt18(valuation); }
int ERBMainApp::OnDeleteSt18(int position, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteSt18(position, kind); }
int ERBMainApp::OnStoreSt18(ERBSNKSt18* valuation) { return BewertungsHooks().OnStoreSt18(valuation); }
int ERBMainApp::OnConnectSt18(ERBSNKSt18* valuation) { return BewertungsHooks().OnConnectSt18(valuation); }
int ERBMainApp::OnNewBBW2(ERBSNKBBW2*& plot) { return BewertungsHooks().OnNewBBW2(plot); }
int ERBMainApp::OnDeleteBBW2(int position, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteBBW2(position, kind); }
int ERBMainApp::OnStoreBBW2(ERBSNKBBW2* plot) { return BewertungsHooks().OnStoreBBW2(plot); }
int ERBMainApp::OnConnectBBW2(ERBSNKBBW2* plot) { return BewertungsHooks().OnConnectBBW2(plot); }
int ERBMainApp::OnDisconnectBBW2(ERBSNKBBW2* plot) { return BewertungsHooks().OnDisconnectBBW2(plot); }
int ERBMainApp::OnDeleteBBW2a(ERBSNKBBW2* plot, int building, CRuntimeClass* kind) {
    return BewertungsHooks().OnDeleteBBW2a(plot, building, kind);
}
int ERBMainApp::OnNewBBW20(ERBSNKBBW20*& farm) { return BewertungsHooks().OnNewBBW20(farm); }
int ERBMainApp::OnDeleteBBW20(int position, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteBBW20(position, kind); }
int ERBMainApp::OnStoreBBW20(ERBSNKBBW20* farm) { return BewertungsHooks().OnStoreBBW20(farm); }
int ERBMainApp::OnDeleteBBW20b(ERBSNKBBW20* farm, int part, CRuntimeClass* kind) {
    return BewertungsHooks().OnDeleteBBW20b(farm, part, kind);
}
int ERBMainApp::OnNewBBW202009(ERBSNKBBW202009* farm) { return BewertungsHooks().OnNewBBW202009(farm); }
int ERBMainApp::OnDeleteBBW202009(int position, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteBBW202009(position, kind); }
int ERBMainApp::OnStoreBBW202009(ERBSNKBBW202009* farm) { return BewertungsHooks().OnStoreBBW202009(farm); }
int ERBMainApp::OnNewBetriebsvermoegen(ERBSNKBV2009* business) { return BewertungsHooks().OnNewBetriebsvermoegen(business); }
int ERBMainApp::OnDeleteBetriebsvermoegen(int position, CRuntimeClass* kind) {
    return BewertungsHooks().OnDeleteBetriebsvermoegen(position, kind);
}
int ERBMainApp::OnStoreBetriebsvermoegen(ERBSNKBV2009* business) { return BewertungsHooks().OnStoreBetriebsvermoegen(business); }
int ERBMainApp::OnConnectBetriebsvermoegen(ERBSNKBV2009* business) { return BewertungsHooks().OnConnectBetriebsvermoegen(business); }
int ERBMainApp::OnNewSubstanzwert(ERBSNKSW2009* value) { return BewertungsHooks().OnNewSubstanzwert(value); }
int ERBMainApp::OnStoreSubstanzwert(ERBSNKBV2009* business) { return BewertungsHooks().OnStoreSubstanzwert(business); }
int ERBMainApp::OnDeleteSubstanzwert(int position, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteSubstanzwert(position, kind); }
int ERBMainApp::OnNewBBW70(ERBSNKBBW70* statement) { return BewertungsHooks().OnNewBBW70(statement); }
int ERBMainApp::OnDeleteBBW70(int position, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteBBW70(position, kind); }
int ERBMainApp::OnStoreBBW70(ERBSNKBBW70* statement) { return BewertungsHooks().OnStoreBBW70(statement); }

ERBSNKSt12Set* ERBMainApp::GetERBSNKSt12Set() { return BewertungsHooks().SetVon<ERBSNKSt12>(); }
ERBSNKSt18Set* ERBMainApp::GetERBSNKSt18Set() { return BewertungsHooks().SetVon<ERBSNKSt18>(); }
ERBSNKBBW2Set* ERBMainApp::GetERBSNKBBW2Set() { return BewertungsHooks().SetVon<ERBSNKBBW2>(); }
ERBSNKBBW20Set* ERBMainApp::GetERBSNKBBW20Set() { return BewertungsHooks().SetVon<ERBSNKBBW20>(); }
ERBSNKBV2009Set* ERBMainApp::GetERBSNKBV2009Set() { return BewertungsHooks().SetVon<ERBSNKBV2009>(); }
ERBSNKAktieSet* ERBMainApp::GetERBSNKAktieSet() { return BewertungsHooks().GetERBSNKAktieSet(); }
ERBSNKBBW202009Set* ERBMainApp::GetERBSNKBBW202009Set() { return BewertungsHooks().SetVon<ERBSNKBBW202009>(); }
ERBSNKBBW70Set* ERBMainApp::GetERBSNKBBW70Set() { return BewertungsHooks().SetVon<ERBSNKBBW70>(); }
bool ERBMainApp::EnumErwerber(long position, ERBSNKErwerber*& erwerber) { return BewertungsHooks().EnumErwerber(position, erwerber); }
