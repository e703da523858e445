// The opening of an annex window (see SteuerAnlageOeffner.h).
#include "SteuerAnlageOeffner.h"

#include <QApplication>

#include "halvex/ERBSNKApp.h"
#include "morvane/TModulDll.h"
#include "morvane/TModulHost.h"
#include "tolvane/MapBase.h"

namespace steueranlage {

CSteuerAnlageFenster* OffenesFenster(const SteuerFensterEigner& eigner, const std::function<bool(CSteuerAnlageFenster&)>& passt) {
    for (CNMDIChildWnd* f : NFxGetOpenFrameList()) {
        auto* r = dynamic_cast<CSteuerAnlageRahmen*>(f);
        auto* fenster = r ? dynamic_cast<CSteuerAnlageFenster*>(r->m_pFenster) : nullptr;
        // A window of another module or declaration shows another project (or what the module no
        // longer has open): never this one's, whatever its document says now.
        if (fenster && fenster->Eigner() && *fenster->Eigner() == eigner && passt(*fenster)) return fenster;
    }
    return nullptr;
}

bool FensterMoeglich(TModulDll& modul, int& antwort) {
    if (modul.GetHost() && qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
    AfxMessageBox(kNochNichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
    antwort = kBefehlNichtVerfuegbar;
    return false;
}

int ZeigeNeues(TModulDll& modul, const std::function<std::unique_ptr<CSteuerAnlageFenster>()>& mache, const SteuerFensterEigner& eigner,
               const std::string& titel) {
    // The window is made with the module's resources current.
    CResourceScope res(modul.GetModulInstance());
    std::unique_ptr<CSteuerAnlageFenster> fenster = mache();
    if (!fenster) {
        AfxMessageBox("Das Formular kann nicht geöffnet werden: sein Fenster konnte nicht angelegt werden.", MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    if (!fenster->Oeffne()) return kBefehlFehlgeschlagen;  // said why
    if (!titel.empty()) fenster->setWindowTitle(QString::fromStdString(titel));
    const std::string gezeigt = titel.empty() ? fenster->Basisdokument().GetTitle() : titel;
    if (!modul.GetHost()->ShowMdiChild(fenster.get(), gezeigt)) {
        AfxMessageBox(kNochNichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
        return kBefehlNichtVerfuegbar;
    }
    // The host's MDI area owns it now.
    fenster.release()->GezeigtFuer(eigner);
    return kBefehlAusgefuehrt;
}

}  // namespace steueranlage
