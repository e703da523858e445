// The module object's answers to the host's printing: which lists there are, the protocol of
// the batch print and the print of one entry. The lists and their table are in QuemDruck.
#include "ERBMainApp.h"
#include "QuemDruck.h"
#include "QuemJobs.h"
#include "QuemListenKopf.h"
#include "dolmar/Mandant.h"
#include "kavrel/SteuerModul.h"
#include "morvane/TToolBase.h"
#include "repalt/ListInfoSource.h"
#include "repalt/Repalt.h"
#include "tolvane/StObjects.h"

bool ERBMainApp::GetTemplate(bool& berechnung, int listId) { return quemdruck::GetTemplate(listId, berechnung); }

bool ERBMainApp::GetCTSBSProtokollInfo(int listId, CTSBSProtokollInfo& info) {
    return quemdruck::GetCTSBSProtokollInfo(this, listId, info);
}

bool ERBMainApp::PrintWindow(bool berechnung, const CTSBSProtokollInfo& info, PrinterInfo& printer) {
    // The computation protocol prints through the calculation template, not here.
    if (berechnung) return true;
    std::string fehler;
    const quemdruck::Druck d = quemdruck::DruckeEintrag(this, info, printer, fehler);
    info.m_Meldung = fehler;
    return d == quemdruck::Druck::Gedruckt || d == quemdruck::Druck::Nichts;
}

std::string ERBMainApp::GetJobIdViaMenuId(unsigned long menuId) { return CQuemJKFactory(1, this).GetJobIdViaMenuId(menuId); }

namespace {

// The fee proposal's information lines: the module object of the running module adds its own.
void GebuehrenvorschlagInfos(ToReport* report, const std::string& title) {
    if (const auto* app = dynamic_cast<const ERBMainApp*>(GetERBModulTask().LookUpCurrent())) app->AddListInfos(report, title);
}

}  // namespace

void ERBMainApp::GetFuncGebuehrenvorschlag(int (*&kopf)(trListKopfFussInfo&), void (*&infos)(ToReport*, const std::string&)) {
    kopf = &FillKopfFussGebuehrenvorschlag;
    infos = &GebuehrenvorschlagInfos;
}

void ERBMainApp::DruckSetMantelbogen() {
    m_pFormularHandler->AddFormular(new FormularPrintInfo{"CQuemSt1Document", "CQuemSt1FormView", "CTMDIChildWnd", 1, 0, 0, 0, {}});
}

void ERBMainApp::DruckSetErwerber() {
    m_pFormularHandler->AddFormular(
        new FormularPrintInfo{"CQuemErwerberDocument", "CQuemErwerberFormView", "CTMDIChildWnd", 1, 0, 0, 0, {}});
}

void ERBMainApp::DruckSetERBP13A() {
    static const char* const kFormulare[][2] = {{"CQuemP13ADocument", "CQuemP13AFormView"},
                                                {"CQuemP13A2009Document", "CQuemP13A2009FormView"},
                                                {"CQuemP13A2016Document", "CQuemP13A2016FormView"},
                                                {"CQuemP13C2009Document", "CQuemP13C2009FormView"},
                                                {"CQuemP13_1_2009Document", "CQuemP13_1_2009FormView"}};
    for (const auto& f : kFormulare) m_pFormularHandler->AddFormular(new FormularPrintInfo{f[0], f[1], "CTMDIChildWnd", 1, 0, 0, 0, {}});
}
