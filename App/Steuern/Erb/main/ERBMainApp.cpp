// The module object's construction, application set-up and destruction, and its small answers
// to the host: exchange handler, the project save's refusals, the client's deletion.
#include "ERBMainApp.h"

#include "ERBBewertungsHooks.h"
#include "ERBDialogUmgebung.h"
#include "ERBStErklAlternative.h"
#include "ERBStamm.h"
#include "QuemErwerberKnoepfe.h"
#include "SteuerModulRahmenImpl.h"
#include "dolmar/Dolmar.h"
#include "morvane/CStTreeEntry.h"
#include "morvane/TToolBase.h"
#include "tolvane/SteuernStoreList.h"

// The frame's part of the module object, made here once.
template class TSteuerModul<ERBMainApp>;

namespace {
const SteuerModulAngaben kAngaben{
    ERBMainApp::kModulArt, "ERB",          {1, 1, 0, 1, 0, 0, 0, 0, 1}, &GetERBModulTask, ERBMainApp::kMsgAnlagen, "CQuemCalcDocument",
    "CQuemCalcChildWnd",   "CQuemCalcView"};
}  // namespace

ERBMainApp::ERBMainApp(PtBase* database) : TSteuerModul<ERBMainApp>(kAngaben, database) {
    m_pobjProjektVj = nullptr;
    m_pFormularHandler = new CTFormularHandler("ERB");
    // The dialogs reach this module object and find the module's form files from the start; the
    // acquirer form's buttons open their dialogs.
    BereiteDialogeVor();
    QuemErwerberKnoepfe::SetzeAlle();
    InitApplication();
}

void ERBMainApp::InitApplication() {
    m_hMenu = nullptr;
    DeInitProjekt();
    LegeBerechnungsvorlageAn();
    m_pFormularHandler->AddFormular(new FormularPrintInfo{"CQuemSt1Document", "CQuemSt1FormView", "CTMDIChildWnd", 1, 0, 0, 0, {}});
    m_pFormularHandler->AddFormular(
        new FormularPrintInfo{"CQuemErwerberDocument", "CQuemErwerberFormView", "CTMDIChildWnd", 1, 0, 0, 0, {}});
    DruckSetERBP13A();
}

ERBMainApp::~ERBMainApp() {
    BeendeBerechnung();
    delete m_pFormularHandler;
    m_pFormularHandler = nullptr;
    DeInitProjekt();
    delete m_pDialogUmgebung;
    m_pDialogUmgebung = nullptr;
}

int ERBMainApp::GetExchangeHdl(TExchangeHandler*& out) {
    out = new TExchangeHandler(this);
    return 0;
}

int ERBMainApp::SpeichernVerweigert() {
    if (m_bNurLesen) {
        // Another user edits the project: nothing of it may be written from here.
        GetGlobalStoreList()->Forget(GetDatabase());
        m_StoreError = "Das Projekt ist nur zum Lesen geöffnet; es wurde nicht gespeichert.";
        return kPtLockWriteConflict;
    }
    if (!m_Lesefehler.empty()) {
        // Nothing is written on the strength of a declaration read in part; the changes stay.
        m_StoreError =
            "Ein Datensatz der Erklärung konnte nicht gelesen werden; das Projekt ist nur zum Lesen geöffnet und wurde "
            "nicht gespeichert.\n" +
            m_Lesefehler;
        return kOdbReadOnly;
    }
    return 0;
}

void ERBMainApp::SetzeNurLesenWegenLesefehler(const std::string& grund) {
    m_Lesefehler = grund.empty() ? std::string("Ein Datensatz konnte nicht gelesen werden.") : grund;
}
