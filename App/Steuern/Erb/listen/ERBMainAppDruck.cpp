// The module object's answers to the host's printing: which lists there are, the protocol of
// the batch print and the print of one entry. The lists and their table are in QuemDruck.
#include "ERBMainApp.h"
#include "QuemDruck.h"
#include "QuemJobs.h"
#include "repalt/Repalt.h"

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
