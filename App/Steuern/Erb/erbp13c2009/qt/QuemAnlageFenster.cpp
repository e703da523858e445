// Showing an annex window of the inheritance module (see QuemAnlageFenster.h).
#include "QuemAnlageFenster.h"

#include <QApplication>

#include "ERBMainApp.h"
#include "morvane/TModulHost.h"

// Builds an annex window with `mache`, opens it and hands it to the host as an MDI child; if
// either step fails, the window is deleted here.
int QuemZeigeAnlageFenster(ERBMainApp* app, const std::function<CSteuerAnlageFenster*()>& mache) {
    if (!app->GetHost() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return app->NichtVerfuegbar(TBefehlsAufruf{});
    // Keeps the module's resources selected while the window is built and opened.
    CResourceScope res(app->GetModulInstance());
    CSteuerAnlageFenster* fenster = mache();
    if (!fenster->Oeffne()) {
        delete fenster;
        return kBefehlFehlgeschlagen;
    }
    if (!app->GetHost()->ShowMdiChild(fenster, fenster->Basisdokument().GetTitle())) {
        delete fenster;
        return app->NichtVerfuegbar(TBefehlsAufruf{});
    }
    return kBefehlAusgefuehrt;
}
