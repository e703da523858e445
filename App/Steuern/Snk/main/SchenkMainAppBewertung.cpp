// The valuation hooks of the gift module object: the shared layer calls them on the module, which
// hands each to the shared hooks over the gift alternative (one estate item per record that
// stands alone, link flags, totals for the recipient), and the owner's steps they call.
#include "SchenkMainAppBewertung.h"

#include "BewertungsHooksImpl.h"
#include "ERBSNKErwerber.h"
#include "MandantenSchenkung.h"
#include "SchenkMainApp.h"
#include "SchenkPerson.h"
#include "tolvane/SteuernStoreList.h"

template class BewertungsHooks<SchenkBewertungsEigner>;

SchenkStErklAlternative* SchenkBewertungsEigner::Alternative(SchenkMainApp& app) {
    return app.GetAlternativeObject() ? app.GetSchenkStErklAlternative() : nullptr;
}

bool SchenkBewertungsEigner::Bereit(SchenkMainApp& app) { return app.GetSchenkungProjektObjekt() != nullptr; }

void SchenkBewertungsEigner::Vormerken(SchenkMainApp& app) {
    // The gift project is written with the records, in one transaction.
    GetGlobalStoreList()->Append(app.GetSchenkungProjektObjekt());
}

PtBase* SchenkBewertungsEigner::Datenbank(SchenkMainApp& app) { return app.GetDatabase(); }

int SchenkBewertungsEigner::Summe(SchenkMainApp& app, SchenkStErklAlternative& alt, BewertungsSummeArt art) {
    const MandantenSchenkung* gift = app.GetMandantenSchenkung();
    if (!gift) return 0;
    const PtString& name = gift->m_BeschenkterName;
    const PtString& vorname = gift->m_BeschenkterVorname;
    switch (art) {
        case BewertungsSummeArt::BV:
            return alt.CalcBVWertInland(name, vorname);
        case BewertungsSummeArt::GV:
            return alt.CalcGVWertInland(name, vorname);
        case BewertungsSummeArt::KapAnteil:
            return alt.CalcKapAnteilwert(name, vorname);
        case BewertungsSummeArt::LaFo:
            break;
    }
    return alt.CalcLaFoWertInland(name, vorname);
}

bool SchenkBewertungsEigner::GegenstandLesbar(SchenkStErklAlternative&, ERBVermoegensgegenstandQOnDemand& od) {
    const auto item = od.Fetch();
    if (item.Lesefehler()) return false;
    return !item || erbbew::Loeschbar(item.get());
}

int SchenkBewertungsEigner::EntferneGegenstand(SchenkStErklAlternative&, ERBVermoegensgegenstand& item) {
    // The caller keeps the map pinned: Delete takes the object and what it owns, the pin the map.
    item.Delete();
    return 0;
}

bool SchenkBewertungsEigner::EnumErwerber(SchenkMainApp& app, SchenkStErklAlternative& alt, int position, ERBSNKErwerber*& erwerber) {
    // A gift has exactly one acquirer.
    const MandantenSchenkung* gift = app.GetMandantenSchenkung();
    SchenkPerson* person = alt.m_pobjBeschenkter;
    PtBase* db = app.GetDatabase();
    if (position != 0 || !gift || !person || !db) return false;
    auto* neu = new ERBSNKErwerber(db);
    if (!neu->GetObject()) {
        delete neu;
        return false;
    }
    neu->m_MandantID = gift->m_MandantenNrBeschenkter;
    neu->m_Name = gift->m_BeschenkterName;
    neu->m_Vorname = gift->m_BeschenkterVorname;
    neu->m_Adresse = person->m_Strasse;
    neu->m_PLZ = person->m_PLZ;
    neu->m_Ort = person->m_Ort;
    neu->m_Geburtstag = person->m_Geburtstag;
    neu->m_FinanzamtID = person->m_FinanzamtID;
    neu->m_Finanzamt = person->m_Finanzamt;
    neu->m_Steuernummer = person->m_Steuernummer;
    neu->m_Identifikationsnummer = person->m_Identifikationsnummer;
    neu->m_AnteilProzent = 100.0;
    erwerber = neu;
    return true;
}

// --- the module object's hooks ---

SchenkBewertungsHooks SchenkMainApp::BewertungsHooks() { return SchenkBewertungsHooks(*this, m_HookStatus); }

int SchenkMainApp::OnNewSt12(ERBSNKSt12*& statement) { return BewertungsHooks().OnNewSt12(statement); }
int SchenkMainApp::OnDeleteSt12(int position, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteSt12(position, kind); }
int SchenkMainApp::OnStoreSt12(ERBSNKSt12* statement) { return BewertungsHooks().OnStoreSt12(statement); }
int SchenkMainApp::OnConnectSt12(ERBSNKSt12* statement) { return BewertungsHooks().OnConnectSt12(statement); }
int SchenkMainApp::OnDisconnectSt12(ERBSNKSt12* statement) { return BewertungsHooks().OnDisconnectSt12(statement); }
int SchenkMainApp::OnStoreSt13(ERBSNKSt12* statement) { return BewertungsHooks().OnStoreSt13(statement); }
int SchenkMainApp::OnDeleteSt13(ERBSNKSt12* statement, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteSt13(statement, kind); }
int SchenkMainApp::OnNewSt18(ERBSNKSt18*& valuation) { return BewertungsHooks().OnNewSt18(valuation); }
int SchenkMainApp::OnDeleteSt18(int position, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteSt18(position, kind); }
int SchenkMainApp::OnStoreSt18(ERBSNKSt18* valuation) { return BewertungsHooks().OnStoreSt18(valuation); }
int SchenkMainApp::OnConnectSt18(ERBSNKSt18* valuation) { return BewertungsHooks().OnConnectSt18(valuation); }
int SchenkMainApp::OnNewBBW2(ERBSNKBBW2*& plot) { return BewertungsHooks().OnNewBBW2(plot); }
int SchenkMainApp::OnDeleteBBW2(int position, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteBBW2(position, kind); }
int SchenkMainApp::OnStoreBBW2(ERBSNKBBW2* plot) { return BewertungsHooks().OnStoreBBW2(plot); }
int SchenkMainApp::OnConnectBBW2(ERBSNKBBW2* plot) { return BewertungsHooks().OnConnectBBW2(plot); }
int SchenkMainApp::OnDisconnectBBW2(ERBSNKBBW2* plot) { return BewertungsHooks().OnDisconnectBBW2(plot); }
int SchenkMainApp::OnDeleteBBW2a(ERBSNKBBW2* plot, int building, CRuntimeClass* kind) {
    return BewertungsHooks().OnDeleteBBW2a(plot, building, kind);
}
int SchenkMainApp::OnNewBBW20(ERBSNKBBW20*& farm) { return BewertungsHooks().OnNewBBW20(farm); }
int SchenkMainApp::OnDeleteBBW20(int position, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteBBW20(position, kind); }
int SchenkMainApp::OnStoreBBW20(ERBSNKBBW20* farm) { return BewertungsHooks().OnStoreBBW20(farm); }
int SchenkMainApp::OnDeleteBBW20b(ERBSNKBBW20* farm, int part, CRuntimeClass* kind) {
    return BewertungsHooks().OnDeleteBBW20b(farm, part, kind);
}
int SchenkMainApp::OnNewBBW202009(ERBSNKBBW202009* farm) { return BewertungsHooks().OnNewBBW202009(farm); }
int SchenkMainApp::OnDeleteBBW202009(int position, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteBBW202009(position, kind); }
int SchenkMainApp::OnStoreBBW202009(ERBSNKBBW202009* farm) { return BewertungsHooks().OnStoreBBW202009(farm); }
int SchenkMainApp::OnNewBetriebsvermoegen(ERBSNKBV2009* business) { return BewertungsHooks().OnNewBetriebsvermoegen(business); }
int SchenkMainApp::OnDeleteBetriebsvermoegen(int position, CRuntimeClass* kind) {
    return BewertungsHooks().OnDeleteBetriebsvermoegen(position, kind);
}
int SchenkMainApp::OnStoreBetriebsvermoegen(ERBSNKBV2009* business) { return BewertungsHooks().OnStoreBetriebsvermoegen(business); }
int SchenkMainApp::OnConnectBetriebsvermoegen(ERBSNKBV2009* business) { return BewertungsHooks().OnConnectBetriebsvermoegen(business); }
int SchenkMainApp::OnNewSubstanzwert(ERBSNKSW2009* value) { return BewertungsHooks().OnNewSubstanzwert(value); }
int SchenkMainApp::OnStoreSubstanzwert(ERBSNKBV2009* business) { return BewertungsHooks().OnStoreSubstanzwert(business); }
int SchenkMainApp::OnDeleteSubstanzwert(int position, CRuntimeClass* kind) {
    return BewertungsHooks().OnDeleteSubstanzwert(position, kind);
}
int SchenkMainApp::OnNewBBW70(ERBSNKBBW70* statement) { return BewertungsHooks().OnNewBBW70(statement); }
int SchenkMainApp::OnDeleteBBW70(int position, CRuntimeClass* kind) { return BewertungsHooks().OnDeleteBBW70(position, kind); }
int SchenkMainApp::OnStoreBBW70(ERBSNKBBW70* statement) { return BewertungsHooks().OnStoreBBW70(statement); }

ERBSNKSt12Set* SchenkMainApp::GetERBSNKSt12Set() { return BewertungsHooks().SetVon<ERBSNKSt12>(); }
ERBSNKSt18Set* SchenkMainApp::GetERBSNKSt18Set() { return BewertungsHooks().SetVon<ERBSNKSt18>(); }
ERBSNKBBW2Set* SchenkMainApp::GetERBSNKBBW2Set() { return BewertungsHooks().SetVon<ERBSNKBBW2>(); }
ERBSNKBBW20Set* SchenkMainApp::GetERBSNKBBW20Set() { return BewertungsHooks().SetVon<ERBSNKBBW20>(); }
ERBSNKBV2009Set* SchenkMainApp::GetERBSNKBV2009Set() { return BewertungsHooks().SetVon<ERBSNKBV2009>(); }
ERBSNKAktieSet* SchenkMainApp::GetERBSNKAktieSet() { return BewertungsHooks().GetERBSNKAktieSet(); }
ERBSNKBBW202009Set* SchenkMainApp::GetERBSNKBBW202009Set() { return BewertungsHooks().SetVon<ERBSNKBBW202009>(); }
ERBSNKBBW70Set* SchenkMainApp::GetERBSNKBBW70Set() { return BewertungsHooks().SetVon<ERBSNKBBW70>(); }
bool SchenkMainApp::EnumErwerber(long position, ERBSNKErwerber*& erwerber) { return BewertungsHooks().EnumErwerber(position, erwerber); }
