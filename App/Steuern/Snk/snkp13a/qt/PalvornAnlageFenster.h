// The window of a gift's relief or exemption annex in the host's MDI area: the annex window of
// the inheritance forms over document `D` and view `V` of the gift module, its pages turned by
// the document's page commands, printed one page set per print entry. Opening brings an annex
// already open for the same record to the front instead of a second one.
#pragma once
#include <QApplication>
#include <functional>
#include <string>
#include <vector>

#include "SchenkMainApp.h"
#include "SteuerAnlageFormFenster.h"

template <class D, class V>
class CPalvornAnlageFenster : public CSteuerAnlageFormFenster<D, V> {
public:
    CPalvornAnlageFenster(SchenkMainApp* app, std::string name, QWidget* parent = nullptr)
        : CSteuerAnlageFormFenster<D, V>(std::make_unique<D>(), std::move(name), parent) {
        this->Dokument().SetApp(app);
    }
    // Opened for printing every page of the gift, not for one chosen record.
    bool m_bNurDruck = false;

protected:
    using Seite = CSteuerAnlageFenster::Seite;
    std::vector<Seite> Seiten() const override {
        static const char* const kTitel[] = {"Seite 1", "Seite 2"};
        CNDocInfo info;
        const_cast<D&>(this->Dokument()).GetDocInfo(info);
        std::vector<Seite> seiten;
        for (size_t i = 0; i < info.m_Seiten.size() && i < 2; ++i) seiten.push_back({kTitel[i], ""});
        return seiten;
    }
    std::string OeffnenFehler() override {
        D& d = this->Dokument();
        if (!d.OnNewDocument() || !d.GetSchenkStErklAlternative()) return "es ist keine Schenkung geöffnet.";
        // Printing binds each page's record itself: no record need be chosen.
        return m_bNurDruck ? std::string() : d.OeffnenFehler();
    }
};

// Shows the annex window of `D` and `V` in the host's MDI area, or brings up one already open
// whose document `passt`; the module's command result. Without the host's MDI area the one
// "not available" answer.
template <class D, class V>
int PalvornZeigeAnlage(SchenkMainApp* app, const std::string& name, const std::function<bool(D&)>& passt) {
    if (!app || !app->GetHost() || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        AfxMessageBox(kNochNichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
        return kBefehlNichtVerfuegbar;
    }
    for (CNMDIChildWnd* f : NFxGetOpenFrameList()) {
        auto* r = dynamic_cast<CSteuerAnlageRahmen*>(f);
        if (auto* offen = r ? dynamic_cast<CPalvornAnlageFenster<D, V>*>(r->m_pFenster) : nullptr; offen && passt(offen->Dokument())) {
            SteuerAktiviereAnlageFenster(&offen->Basisdokument());
            return kBefehlAusgefuehrt;
        }
    }
    CResourceScope res(app->GetModulInstance());
    auto* fenster = new CPalvornAnlageFenster<D, V>(app, name);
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

// Prints every page of the annex of `D` and `V` for the current gift without showing it (the
// form print and the batch): 1 when printed, 0 with `fehler`.
template <class D, class V>
int PalvornDruckeAnlage(SchenkMainApp* app, const std::string& name, const PrinterInfo& ziel, std::string* fehler) {
    CPalvornAnlageFenster<D, V> fenster(app, name);
    fenster.m_bNurDruck = true;
    // Made for the print only: the document tells the user nothing on the way.
    if constexpr (requires { fenster.Dokument().SetNurDruck(true); }) fenster.Dokument().SetNurDruck(true);
    if (!fenster.Oeffne()) {
        if (fehler) *fehler = name + " kann nicht geöffnet werden.";
        return 0;
    }
    return fenster.Drucke(ziel, fehler);
}
