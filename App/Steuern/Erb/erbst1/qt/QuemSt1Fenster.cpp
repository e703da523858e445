// The main return's window, its command handlers in the module and its printing.
#include "QuemSt1Fenster.h"

#include <QTabBar>

#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "SteuerAnlageDruck.h"

CQuemSt1Fenster::CQuemSt1Fenster(ERBMainApp* app, QWidget* parent)
    : CSteuerAnlageFenster(QuemNeuesDokument<CQuemSt1Document>(app), std::make_unique<CQuemSt1FormView>(), "Mantelbogen", parent) {}

std::vector<CSteuerAnlageFenster::Seite> CQuemSt1Fenster::Seiten() const {
    // The pages and their first fields as the form's navigation names them.
    return {{"Seite 1", "Allgemeine Angaben"},
            {"Seite 2", "Nachlassgegenstände"},
            {"Seite 3", "Nachlassverbindlichkeiten"},
            {"Seite 4", "Erbfallkosten, Schenkungen"}};
}

void CQuemSt1Fenster::Blaettere(int seite) { Basisansicht().OnCommand(CQuemSt1Document::kSeite1 + static_cast<unsigned>(seite) - 1); }

std::string CQuemSt1Fenster::OeffnenFehler() {
    if (!Dokument().OnNewDocument() || !Dokument().GetERBSt1()) return "es ist keine Erklärung geöffnet.";
    return {};
}

std::string CQuemSt1Fenster::Speicherfehler() const { return static_cast<const CQuemSt1Document&>(*m_pDoc).GetStoreError(); }

int CQuemSt1Fenster::Drucke(const PrinterInfo& ziel, std::string* fehler) {
    // The way the form print of the module prints the main return: the same pages.
    return SteuerDruckeAnlage(
        Dokument(), Ansicht(), [](int) {}, ziel, fehler);
}

// --- the module's commands ---

namespace {
// The frame of the main return shown for `eigner` (none: any the module `app` showed), and its
// window. A main return of another module's or declaration's is never the one a command acts on.
CSteuerAnlageRahmen* OffenerMantelbogen(const ERBMainApp& app, const SteuerFensterEigner* eigner) {
    for (CNMDIChildWnd* f : NFxGetOpenFrameList()) {
        auto* r = dynamic_cast<CSteuerAnlageRahmen*>(f);
        auto* fenster = r ? dynamic_cast<CQuemSt1Fenster*>(r->m_pFenster) : nullptr;
        if (fenster && fenster->Eigner() && (eigner ? *fenster->Eigner() == *eigner : fenster->Eigner()->m_pModul == &app)) return r;
    }
    return nullptr;
}
}  // namespace

int ERBMainApp::BefehlMantelbogen(const TBefehlsAufruf&) {
    if (!GetERBSt1()) {
        AfxMessageBox("Der Mantelbogen kann nicht geöffnet werden: es ist keine Erklärung geöffnet.", MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    return SteuerZeigeAnlageFenster<CQuemSt1Fenster>(*this, {.m_pErklaerung = GetERBStErklAlternative(),
                                                             .m_Mache = [this] { return std::make_unique<CQuemSt1Fenster>(this); },
                                                             .m_Titel = "Mantelbogen"});
}

int ERBMainApp::BefehlSeite(const TBefehlsAufruf& a) {
    const SteuerFensterEigner eigner = SteuerEigner(*this, m_pAlternative);
    CSteuerAnlageRahmen* offen = OffenerMantelbogen(*this, &eigner);
    if (!offen || !offen->GetActiveView()) return kBefehlNichtHier;
    if (auto* fenster = dynamic_cast<CQuemSt1Fenster*>(offen->m_pFenster); fenster && fenster->Seitenleiste()) {
        fenster->Seitenleiste()->setCurrentIndex(static_cast<int>(a.m_nId - CQuemSt1Document::kSeite1));
        return kBefehlAusgefuehrt;
    }
    offen->GetActiveView()->OnCommand(static_cast<unsigned>(a.m_nId));
    return kBefehlAusgefuehrt;
}

bool ERBMainApp::IstMantelbogenOffen() {
    const SteuerFensterEigner eigner = SteuerEigner(*this, m_pAlternative);
    return OffenerMantelbogen(*this, &eigner) != nullptr;
}

void ERBMainApp::SchliesseMantelbogen() {
    // The form shows the alternative's records: it does not outlive them. The store was asked
    // for already (the documents were closed).
    while (CSteuerAnlageRahmen* offen = OffenerMantelbogen(*this, nullptr)) {
        QWidget* fenster = offen->m_pFenster;
        QWidget* sub = fenster->parentWidget();
        delete (sub ? sub : fenster);
    }
}
