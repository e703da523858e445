// The window of the main return in the host's MDI area: the general annex window (page bar,
// saving, printing to printer, preview and PDF, the question of the close that cannot store)
// over the form's four pages.
#pragma once
#include <string>

#include "QuemAnlageFenster.h"
#include "QuemSt1FormView.h"
#include "SteuerDruckZiel.h"
#include "repalt/Repalt.h"

class CQuemSt1Fenster : public CSteuerAnlageFenster {
public:
    explicit CQuemSt1Fenster(ERBMainApp* app, QWidget* parent = nullptr);

    CQuemSt1Document& Dokument() { return static_cast<CQuemSt1Document&>(Basisdokument()); }
    CQuemSt1FormView& Ansicht() { return static_cast<CQuemSt1FormView&>(Basisansicht()); }
    // Prints the four pages to `ziel`; 1 when printed (`fehler` says why not).
    int Drucke(const PrinterInfo& ziel, std::string* fehler = nullptr) override;

protected:
    std::vector<Seite> Seiten() const override;
    void Blaettere(int seite) override;
    std::string OeffnenFehler() override;
    std::string Speicherfehler() const override;
    std::string Subjekt() const override { return "Der Mantelbogen"; }
};
