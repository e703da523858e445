// The window of a gift's relief or exemption annex in the host's MDI area: the annex window of
// the inheritance forms over document `D` and view `V` of the gift module, its pages turned by
// the document's page commands, printed one page set per print entry. Opening brings an annex
// already open for the same record to the front instead of a second one.
#pragma once
#include <string>
#include <vector>

#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SteuerAnlageFormFenster.h"
#include "SteuerAnlageOeffner.h"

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

// Shows the annex window of `D` and `V` for `satz` (none: the gift's one annex) in the host's MDI
// area, or brings up the one open for it (`zeigt` says whose record a window shows); the module's
// command result.
template <class D, class V>
int PalvornZeigeAnlage(SchenkMainApp* app, const std::string& name, const MapBase* satz, const MapBase* (*zeigt)(D&)) {
    using F = CPalvornAnlageFenster<D, V>;
    return SteuerZeigeAnlageFenster<F>(*app, {.m_pErklaerung = app->GetSchenkStErklAlternative(),
                                              .m_pSatz = satz,
                                              .m_Zeigt = [zeigt](F& f) { return zeigt ? zeigt(f.Dokument()) : nullptr; },
                                              .m_Mache = [app, name] { return std::make_unique<F>(app, name); }});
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
