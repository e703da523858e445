// The window of the acquirer annex in the host's MDI area: the form's two pages with a page bar
// and the page-jump list, saving, printing (printer, preview, PDF: one instance of two pages per
// acquirer), and the question of the close that cannot store. It owns the document, the view and
// the frame of the form, and closes itself when the acquirer it shows is deleted.
#pragma once
#include <QWidget>
#include <memory>
#include <string>

#include "QuemErwerberFormView.h"
#include "repalt/Repalt.h"

class ERBMainApp;
class CNFormWidget;
class QComboBox;
class QTabBar;
class QScrollArea;

// The frame of an acquirer form; it knows the window that shows it (none without Qt).
class CQuemErwerberRahmen : public CTMDIChildWnd {
public:
    CQuemErwerberRahmen() : CTMDIChildWnd("Anlage Erwerber") {}
    QWidget* m_pFenster = nullptr;
};

class CQuemErwerberFenster : public QWidget {
public:
    explicit CQuemErwerberFenster(ERBMainApp* app, QWidget* parent = nullptr);
    ~CQuemErwerberFenster() override;

    // Opens the form of the module's current acquirer; false (the user was told why) when it
    // cannot.
    bool Oeffne();
    CQuemErwerberDocument& Dokument() { return *m_pDoc; }
    CQuemErwerberFormView& Ansicht() { return *m_pView; }
    CNFormWidget* Formular() const { return m_pFormular; }
    QTabBar* Seitenleiste() const { return m_pSeiten; }
    QComboBox* Sprungliste() const { return m_pSprung; }
    // Saves now (Ctrl+S); false when the store failed (the user was told why).
    bool Speichern();
    // Prints every acquirer's annex to `ziel`; 1 when printed (`fehler` says why not).
    int Drucke(const PrinterInfo& ziel, std::string* fehler = nullptr);
    // The page-jump entry `index`: its page and the cursor in its field.
    void Springe(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ZeigeSeite(int seite);
    void Anbinden();

    ERBMainApp* m_pApp;
    std::unique_ptr<CQuemErwerberDocument> m_pDoc;
    std::unique_ptr<CQuemErwerberFormView> m_pView;
    std::unique_ptr<CQuemErwerberRahmen> m_pRahmen;
    CNFormWidget* m_pFormular = nullptr;
    QTabBar* m_pSeiten = nullptr;
    QComboBox* m_pSprung = nullptr;
    QScrollArea* m_pFlaeche = nullptr;
};

// Opens the form of the module's current acquirer in the host's MDI area; kBefehlAusgefuehrt, or
// the module's answer when the host has no MDI area or the form cannot open (said why).
int QuemOeffneErwerberFenster(ERBMainApp* app);
// Brings up the window that shows `doc`; false when it has none.
bool QuemAktiviereErwerberFenster(CQuemErwerberDocument* doc);

// Prints the annex of every acquirer of the alternative through `view` to `ziel`: per acquirer
// its two pages with their values on A4, the footer "Kein amtlicher Vordruck". The acquirer and
// page shown are the same afterwards. Asks nothing: 1 when printed, else 0 and `fehler`.
int QuemDruckeErwerber(CQuemErwerberDocument& doc, CQuemErwerberFormView& view, const PrinterInfo& ziel, std::string* fehler);
