// The window of the acquirer annex in the host's MDI area: the annex window with the form's two
// pages, the page-jump list and printing of one instance of two pages per acquirer. It closes
// itself when the acquirer it shows is deleted.
#pragma once
#include <string>
#include <vector>

#include "QuemAnlageFenster.h"
#include "QuemErwerberFormView.h"

class CQuemErwerberFenster : public CSteuerAnlageFenster {
public:
    explicit CQuemErwerberFenster(ERBMainApp* app, QWidget* parent = nullptr);
    ~CQuemErwerberFenster() override;

    CQuemErwerberDocument& Dokument() { return static_cast<CQuemErwerberDocument&>(*m_pDoc); }
    CQuemErwerberFormView& Ansicht() { return static_cast<CQuemErwerberFormView&>(*m_pView); }
    // Prints every acquirer's annex to `ziel`; 1 when printed (`fehler` says why not).
    int Drucke(const PrinterInfo& ziel, std::string* fehler = nullptr) override;

protected:
    std::vector<Seite> Seiten() const override;
    void Blaettere(int seite) override;
    std::string OeffnenFehler() override;
    std::string Speicherfehler() const override;
    std::vector<std::string> Sprungtitel() const override;
    int SpringeZu(int index) override;
    // Closed without ever storing the nameless acquirer "Neu" made for it, the form takes him
    // back.
    void closeEvent(QCloseEvent* event) override;
};

// Opens the form of the module's current acquirer in the host's MDI area, or brings up the one
// open for that acquirer of the declaration; kBefehlAusgefuehrt, or the module's answer when the
// host has no MDI area or the form cannot open (said why).
int QuemOeffneErwerberFenster(ERBMainApp* app);
// Brings up the window that shows `doc`; false when it has none.
bool QuemAktiviereErwerberFenster(CQuemErwerberDocument* doc);

// Prints the annex of every acquirer of the alternative through `view` to `ziel`: per acquirer
// its two pages with their values on A4, the footer "Kein amtlicher Vordruck". The acquirer and
// page shown are the same afterwards. Asks nothing: 1 when printed, else 0 and `fehler`.
int QuemDruckeErwerber(CQuemErwerberDocument& doc, CQuemErwerberFormView& view, const PrinterInfo& ziel, std::string* fehler);
