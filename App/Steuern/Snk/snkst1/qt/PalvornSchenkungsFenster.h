// The window of a form of the whole gift in the host's MDI area (the main return, the
// counter-performances and burdens): the general form window of the annexes over document `D` and
// view `V` of the gift module, with its pages (turned by the document's page commands), saving (Ctrl+S), printing its pages once with the
// footer "Kein amtlicher Vordruck", and the question of the close that cannot store. It opens once the gift and its main return can be
// read, and one window is shown per gift.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SteuerAnlageDruck.h"
#include "SteuerAnlageOeffner.h"

template <class D, class V>
class CPalvornSchenkungsFenster : public CSteuerAnlageFenster {
public:
    CPalvornSchenkungsFenster(SchenkMainApp* app, std::string name, std::vector<Seite> seiten, QWidget* parent)
        : CSteuerAnlageFenster(std::make_unique<D>(), std::make_unique<V>(), std::move(name), parent), m_Seiten(std::move(seiten)) {
        Dokument().SetApp(app);
    }
    D& Dokument() { return static_cast<D&>(*m_pDoc); }
    V& Ansicht() { return static_cast<V&>(*m_pView); }
    int Drucke(const PrinterInfo& ziel, std::string* fehler = nullptr) override {
        return SteuerDruckeAnlage(
            Dokument(), Ansicht(), [](int) {}, ziel, fehler);
    }

protected:
    std::vector<Seite> Seiten() const override { return m_Seiten; }
    void Blaettere(int seite) override { m_pView->OnCommand(D::kSeite1 + static_cast<unsigned>(seite - 1)); }
    std::string OeffnenFehler() override {
        if (!Dokument().OnNewDocument() || !Dokument().GetSchenkStErklAlternative()) return "es ist keine Schenkung geöffnet.";
        if (!Dokument().GetSchenkSt1()) return "der Mantelbogen der Schenkung kann nicht gelesen werden.";
        return {};
    }
    std::string Speicherfehler() const override { return static_cast<const D&>(*m_pDoc).GetStoreError(); }

private:
    std::vector<Seite> m_Seiten;
};

// Opens the window of kind `F` for the current gift in the host's MDI area, or brings up the one
// open for it; the module's command result.
template <class F>
int PalvornZeigeSchenkungsFenster(SchenkMainApp* app) {
    return SteuerZeigeAnlageFenster<F>(
        *app, {.m_pErklaerung = app->GetSchenkStErklAlternative(), .m_Mache = [app] { return std::make_unique<F>(app); }});
}
