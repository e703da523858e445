// The counter-performances window and its showing in the host's MDI area.
#include "PalvornGegenleistungenFenster.h"

#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SteuerAnlageDruck.h"
#include "SteuerAnlageOeffner.h"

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
    return SteuerZeigeAnlageFenster<CPalvornGegenleistungenFenster>(
        *app, {.m_pErklaerung = app->GetSchenkStErklAlternative(),
               .m_Mache = [app] { return std::make_unique<CPalvornGegenleistungenFenster>(app); }});
}
