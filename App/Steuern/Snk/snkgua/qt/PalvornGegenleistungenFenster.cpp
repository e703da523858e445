// The counter-performances window and its showing in the host's MDI area.
#include "PalvornGegenleistungenFenster.h"

#include <QApplication>

#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SteuerAnlageDruck.h"

CPalvornGegenleistungenFenster::CPalvornGegenleistungenFenster(SchenkMainApp* app, QWidget* parent)
    : CSteuerAnlageFenster(std::make_unique<CPalvornGegenleistungenUndAuflagenDocument>(),
                           std::make_unique<CPalvornGegenleistungenUndAuflagenFormView>(), "Gegenleistungen und Auflagen", parent) {
    Dokument().SetApp(app);
}

std::vector<CSteuerAnlageFenster::Seite> CPalvornGegenleistungenFenster::Seiten() const {
    return {{"Seite 1", "Gegenleistungen, übernommene Verbindlichkeiten, Leistungsauflagen"},
            {"Seite 2", "Nutzungs- und Duldungsauflagen"}};
}

void CPalvornGegenleistungenFenster::Blaettere(int seite) {
    m_pView->OnCommand(seite == 1 ? CPalvornGegenleistungenUndAuflagenDocument::kSeite1
                                  : CPalvornGegenleistungenUndAuflagenDocument::kSeite2);
}

std::string CPalvornGegenleistungenFenster::OeffnenFehler() {
    if (!Dokument().OnNewDocument() || !Dokument().GetSchenkStErklAlternative()) return "es ist keine Schenkung geöffnet.";
    if (!Dokument().GetSchenkSt1()) return "der Mantelbogen der Schenkung kann nicht gelesen werden.";
    return {};
}

int CPalvornGegenleistungenFenster::Drucke(const PrinterInfo& ziel, std::string* fehler) {
    return SteuerDruckeAnlage(
        Dokument(), Ansicht(), [](int) {}, ziel, fehler);
}

int PalvornZeigeGegenleistungenUndAuflagen(SchenkMainApp* app) {
    if (!app || !app->GetHost() || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        AfxMessageBox(kNochNichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
        return kBefehlNichtVerfuegbar;
    }
    for (CNMDIChildWnd* f : NFxGetOpenFrameList()) {
        auto* r = dynamic_cast<CSteuerAnlageRahmen*>(f);
        if (auto* offen = r ? dynamic_cast<CPalvornGegenleistungenFenster*>(r->m_pFenster) : nullptr) {
            SteuerAktiviereAnlageFenster(&offen->Basisdokument());
            return kBefehlAusgefuehrt;
        }
    }
    CResourceScope res(app->GetModulInstance());
    auto* fenster = new CPalvornGegenleistungenFenster(app);
    if (!fenster->Oeffne()) {
        delete fenster;
        return kBefehlFehlgeschlagen;
    }
    if (!app->GetHost()->ShowMdiChild(fenster, fenster->Basisdokument().GetTitle())) {
        delete fenster;
        AfxMessageBox(kNochNichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
        return kBefehlNichtVerfuegbar;
    }
    return kBefehlAusgefuehrt;
}
