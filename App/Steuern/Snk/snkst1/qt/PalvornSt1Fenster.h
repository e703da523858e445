// The window of the main gift return in the host's MDI area: the general form window of the
// annexes with the four pages of the main return, saving (Ctrl+S), printing with the footer
// "Kein amtlicher Vordruck", and the question of the close that cannot store.
#pragma once
#include <string>
#include <vector>

#include "PalvornSt1Document.h"
#include "PalvornSt1FormView.h"
#include "SteuerAnlageFenster.h"

class SchenkMainApp;

class CPalvornSt1Fenster : public CSteuerAnlageFenster {
public:
    explicit CPalvornSt1Fenster(SchenkMainApp* app, QWidget* parent = nullptr);
    CPalvornSt1Document& Dokument() { return static_cast<CPalvornSt1Document&>(*m_pDoc); }
    CPalvornSt1FormView& Ansicht() { return static_cast<CPalvornSt1FormView&>(*m_pView); }
    int Drucke(const PrinterInfo& ziel, std::string* fehler = nullptr) override;

protected:
    std::vector<Seite> Seiten() const override;
    void Blaettere(int seite) override;
    std::string OeffnenFehler() override;
    std::string Speicherfehler() const override { return static_cast<const CPalvornSt1Document&>(*m_pDoc).GetStoreError(); }
};

// The main return command: opens the window in the host's MDI area (or brings an open one to
// the front). The module's command result.
int PalvornZeigeMantelbogen(SchenkMainApp* app);
