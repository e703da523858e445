// The gift module object's construction, application set-up and destruction, and its small
// answers to the host: exchange handler, templates, version match.
#include "SchenkMainApp.h"

#include "ERBSNKMatchVersion.h"
#include "PalvornBewertung.h"
#include "PalvornDialogUmgebung.h"
#include "PalvornExchange.h"
#include "SchenkMainAppBewertung.h"
#include "SchenkStErklAlternative.h"
#include "SteuerModulRahmenImpl.h"

// The frame's part of the module object, made here once.
template class TSteuerModul<SchenkMainApp>;

namespace {
const SteuerModulAngaben kAngaben{SchenkMainApp::kModulArt,     "SchenkSt",
                                  {1, 1, 1, 1, 1, 0, 0, 0, 1},  &GetSchenkModulTask,
                                  SchenkMainApp::kMsgSchenkung, "CPalvornCalcDocument",
                                  "CPalvornCalcChildWnd",       "CPalvornCalcView"};
}  // namespace

SchenkMainApp::SchenkMainApp(PtBase* database)
    : TSteuerModul<SchenkMainApp>(kAngaben, database), m_pDialogUmgebung(ErzeugeModulUmgebung(this)) {
    m_pFormularHandler = new CTFormularHandler("Schenk");
    InitApplication();
}

void SchenkMainApp::InitApplication() {
    m_hMenu = nullptr;
    DeInitProjekt();
    LegeBerechnungsvorlageAn();
    // The main return, the relief and exemption annexes, the counter-performances: in this order.
    DruckSetMantelbogen();
    DruckSetSchenkP13A();
    DruckSetSchenkGuA();
}

SchenkMainApp::~SchenkMainApp() {
    SchliesseBerechnung();
    VergissDruckVorrat();
    delete m_pFormularHandler;
    m_pFormularHandler = nullptr;
    DeInitProjekt();
    OnDeleteMandantEnde();
}

int SchenkMainApp::GetExchangeHdl(TExchangeHandler*& out) {
    // The gift's own handler: a client copy re-targets the copied gifts and gift projects.
    out = new PalvornExchange(nullptr);
    return 0;
}

bool SchenkMainApp::GetTemplate(bool& berechnung, int listId) {
    // Id 0 is the calculation template; the others are the lists the print dispatch prints, the
    // rows of the list table and the valuation table.
    berechnung = listId == 0;
    return palvorndruck::IstSchenkDruckId(listId);
}

int SchenkMainApp::MatchVersion(const std::vector<int>& version) { return m_pAlternative ? m_pAlternative->MatchVersion(version) : -1; }

int SchenkMainApp::MatchVersion() {
    std::vector<int> list;
    return MatchVersion(ERBSNKMatchVersion::GetMatchVersion2012(list));
}

std::vector<int> VersionZumSchenkungsdatum(const PtDate& datum) {
    std::vector<int> list;
    ERBSNKMatchVersion::GetMatchVersionZumDatum(datum, list);
    return list;
}
