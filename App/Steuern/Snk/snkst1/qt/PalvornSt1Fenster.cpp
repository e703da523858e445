// The main gift return's window and its showing in the host's MDI area.
#include "PalvornSt1Fenster.h"

#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SteuerAnlageDruck.h"
#include "SteuerAnlageOeffner.h"

CPalvornSt1Fenster::CPalvornSt1Fenster(SchenkMainApp* app, QWidget* parent)
    : CSteuerAnlageFenster(std::make_unique<CPalvornSt1Document>(), std::make_unique<CPalvornSt1FormView>(),
                           "Schenkungsteuererklärung (Mantelbogen)", parent) {
    Dokument().SetApp(app);
}

std::vector<CSteuerAnlageFenster::Seite> CPalvornSt1Fenster::Seiten() const {
    return {{"Seite 1", "Schenker, Erwerber, Finanzamt, Tag der Schenkung"},
            {"Seite 2", "Erworbenes Vermögen"},
            {"Seite 3", "Forderungen und Bezüge"},
            {"Seite 4", "Auflagen, Vorschenkungen, Befreiungen"}};
}

void CPalvornSt1Fenster::Blaettere(int seite) { m_pView->OnCommand(CPalvornSt1Document::kSeite1 + static_cast<unsigned>(seite - 1)); }

std::string CPalvornSt1Fenster::OeffnenFehler() {
    if (!Dokument().OnNewDocument() || !Dokument().GetSchenkStErklAlternative()) return "es ist keine Schenkung geöffnet.";
    if (!Dokument().GetSchenkSt1()) return "der Mantelbogen der Schenkung kann nicht gelesen werden.";
    return {};
}

int CPalvornSt1Fenster::Drucke(const PrinterInfo& ziel, std::string* fehler) {
    return SteuerDruckeAnlage(
        Dokument(), Ansicht(), [](int) {}, ziel, fehler);
}

int PalvornZeigeMantelbogen(SchenkMainApp* app) {
    return SteuerZeigeAnlageFenster<CPalvornSt1Fenster>(
        *app, {.m_pErklaerung = app->GetSchenkStErklAlternative(), .m_Mache = [app] { return std::make_unique<CPalvornSt1Fenster>(app); }});
}

int SchenkMainApp::BefehlMantelbogen(const TBefehlsAufruf&) { return PalvornZeigeMantelbogen(this); }
