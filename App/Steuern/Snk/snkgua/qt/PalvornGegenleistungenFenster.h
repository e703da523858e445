// The window of the gift's counter-performances and burdens in the host's MDI area: the general
// form window of the annexes with the two pages, saving (Ctrl+S), printing with the footer
// "Kein amtlicher Vordruck", and the question of the close that cannot store.
#pragma once
#include <string>
#include <vector>

#include "PalvornGegenleistungenDocument.h"
#include "PalvornGegenleistungenFormView.h"
#include "SteuerAnlageFenster.h"

class SchenkMainApp;

class CPalvornGegenleistungenFenster : public CSteuerAnlageFenster {
public:
    explicit CPalvornGegenleistungenFenster(SchenkMainApp* app, QWidget* parent = nullptr);
    CPalvornGegenleistungenUndAuflagenDocument& Dokument() { return static_cast<CPalvornGegenleistungenUndAuflagenDocument&>(*m_pDoc); }
    CPalvornGegenleistungenUndAuflagenFormView& Ansicht() { return static_cast<CPalvornGegenleistungenUndAuflagenFormView&>(*m_pView); }
    int Drucke(const PrinterInfo& ziel, std::string* fehler = nullptr) override;

protected:
    std::vector<Seite> Seiten() const override;
    void Blaettere(int seite) override;
    std::string OeffnenFehler() override;
    std::string Speicherfehler() const override {
        return static_cast<const CPalvornGegenleistungenUndAuflagenDocument&>(*m_pDoc).GetStoreError();
    }
};

// Opens the window in the host's MDI area (or brings an open one to the front); the module's
// command result.
int PalvornZeigeGegenleistungenUndAuflagen(SchenkMainApp* app);
