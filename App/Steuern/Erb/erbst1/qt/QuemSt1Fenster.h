// The window of the main return in the host's MDI area: the form's four pages with a page bar,
// saving, printing (printer, preview, PDF), and the question of the close that cannot store.
// It owns the document, the view and the frame of the form.
#pragma once
#include <QWidget>
#include <memory>
#include <string>

#include "QuemSt1FormView.h"
#include "repalt/Repalt.h"

class ERBMainApp;
class CNFormWidget;
class QTabBar;
class QScrollArea;

// The frame of the main return; it knows the window that shows it (none without Qt).
class CQuemSt1Rahmen : public CTMDIChildWnd {
public:
    CQuemSt1Rahmen() : CTMDIChildWnd("Mantelbogen") {}
    QWidget* m_pFenster = nullptr;
};

class CQuemSt1Fenster : public QWidget {
public:
    explicit CQuemSt1Fenster(ERBMainApp* app, QWidget* parent = nullptr);
    ~CQuemSt1Fenster() override;

    // Opens the form over the current declaration; false (the user was told why) when it cannot.
    bool Oeffne();
    CQuemSt1Document& Dokument() { return *m_pDoc; }
    CQuemSt1FormView& Ansicht() { return *m_pView; }
    CNFormWidget* Formular() const { return m_pFormular; }
    QTabBar* Seitenleiste() const { return m_pSeiten; }
    // Saves now (Ctrl+S); false when the store failed (the user was told why).
    bool Speichern();
    // Prints the four pages to `ziel`; 1 when printed (`fehler` says why not).
    int Drucke(const PrinterInfo& ziel, std::string* fehler = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ZeigeSeite(int seite);
    void Anbinden();

    ERBMainApp* m_pApp;
    std::unique_ptr<CQuemSt1Document> m_pDoc;
    std::unique_ptr<CQuemSt1FormView> m_pView;
    std::unique_ptr<CQuemSt1Rahmen> m_pRahmen;
    CNFormWidget* m_pFormular = nullptr;
    QTabBar* m_pSeiten = nullptr;
    QScrollArea* m_pFlaeche = nullptr;
};

// Prints the four pages of the main return shown by `view` to `ziel`: each page with its values
// on A4, the footer "Kein amtlicher Vordruck". Asks nothing: 1 when printed, else 0 and `fehler`.
int QuemDruckeMantelbogen(CQuemSt1Document& doc, CQuemSt1FormView& view, const PrinterInfo& ziel, std::string* fehler);

// Draws the page `view` shows, with its values, on `p` in the printable rectangle of `device`: the
// title above, the footer "Kein amtlicher Vordruck" and "Seite `seite` von `seiten`" below.
class QPainter;
class QPagedPaintDevice;
void QuemZeichneFormularseite(QPainter& p, QPagedPaintDevice& device, const CNFormView& view, const std::string& titel, int seite,
                              int seiten);
