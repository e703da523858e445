// The window of an annex form in the host's MDI area: the form's pages with a page bar (Ctrl+PgUp /
// Ctrl+PgDown), an optional page-jump list (Ctrl+J), the optional acquirer buttons (Alt+Home,
// Alt+PgUp, Alt+PgDown, Alt+End step, Alt+A chooses), saving (Ctrl+S), printing, and the question
// of the close that cannot store. It owns the document, the view and the frame of the form; each
// annex says what its pages are called, how a page is turned and how it stores.
#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SteuerAnlageTeile.h"
#include "SteuerFensterEigner.h"
#include "SteuerFormBasis.h"
#include "repalt/Repalt.h"

class CNFormWidget;
class QComboBox;
class QPushButton;
class QTabBar;
class QScrollArea;

// The frame of an annex form; it knows the window that shows it (none without Qt).
class CSteuerAnlageRahmen : public CTMDIChildWnd {
public:
    explicit CSteuerAnlageRahmen(const std::string& name) : CTMDIChildWnd(name) {}
    QWidget* m_pFenster = nullptr;
};

class CSteuerAnlageFenster : public QWidget {
public:
    // `name` is the annex's name in messages ("Anlage Erwerber"). The module gives the document
    // its module object before it hands it over.
    CSteuerAnlageFenster(std::unique_ptr<CSteuerFormDocument> doc, std::unique_ptr<CNFormView> view, std::string name,
                         QWidget* parent = nullptr);
    ~CSteuerAnlageFenster() override;

    // Opens the form; false (the user was told why) when it cannot.
    bool Oeffne();
    CSteuerFormDocument& Basisdokument() { return *m_pDoc; }
    CNFormView& Basisansicht() { return *m_pView; }
    CNFormWidget* Formular() const { return m_pFormular; }
    QTabBar* Seitenleiste() const { return m_pSeiten; }
    QComboBox* Sprungliste() const { return m_pSprung; }
    const std::string& Name() const { return m_Name; }
    // Saves now (Ctrl+S); false when the store failed (the user was told why).
    bool Speichern();
    // Prints the annex to `ziel`; 1 when printed (`fehler` says why not).
    virtual int Drucke(const PrinterInfo& ziel, std::string* fehler = nullptr) = 0;
    // The module and declaration the window was shown for in the MDI area; none while it is not
    // shown there (being made, or made only to print).
    const SteuerFensterEigner* Eigner() const { return m_bGezeigt ? &m_Eigner : nullptr; }
    void GezeigtFuer(const SteuerFensterEigner& eigner) {
        m_Eigner = eigner;
        m_bGezeigt = true;
    }
    // The page-jump entry `index`: its page and the cursor in its field.
    void Springe(int index);
    // The acquirer button `id` (30330-30338), as when it is clicked; false when it is hidden or
    // disabled.
    bool Erwerberbefehl(unsigned id);
    QPushButton* Erwerberknopf(unsigned id) const;

protected:
    struct Seite {
        const char* titel;
        const char* tipp;
    };
    virtual std::vector<Seite> Seiten() const = 0;
    // Turns to page `seite` (1-based); an entry that is no valid value keeps the page.
    virtual void Blaettere(int seite) = 0;
    // Why the document could not be opened; empty when it is ready.
    virtual std::string OeffnenFehler() = 0;
    virtual std::string Speicherfehler() const = 0;
    // The form in messages, with its article ("Die Anlage Erwerber").
    virtual std::string Subjekt() const { return "Die " + m_Name; }
    // The page-jump list: its captions, and the jump to entry `index` (the field to focus, 0 when
    // the jump failed). None by default.
    virtual std::vector<std::string> Sprungtitel() const { return {}; }
    virtual int SpringeZu(int /*index*/) { return 0; }
    // The acquirer buttons with their state now; none by default.
    virtual std::vector<steueranlage::ErwerberKnopf> Erwerberknoepfe() const { return {}; }
    void closeEvent(QCloseEvent* event) override;
    // The document's title shown by the window (and by the MDI window around it).
    void ZeigeTitel();

    std::unique_ptr<CSteuerFormDocument> m_pDoc;
    std::unique_ptr<CNFormView> m_pView;
    std::unique_ptr<CSteuerAnlageRahmen> m_pRahmen;

private:
    void ZeigeSeite(int seite);
    void Anbinden();
    void LasseFeldLos();
    void ZeigeErwerberknoepfe();
    void ErstesFeld();

    std::string m_Name;
    SteuerFensterEigner m_Eigner;
    bool m_bGezeigt = false;
    std::vector<std::pair<unsigned, QPushButton*>> m_Knoepfe;
    CNFormWidget* m_pFormular = nullptr;
    QTabBar* m_pSeiten = nullptr;
    QComboBox* m_pSprung = nullptr;
    QScrollArea* m_pFlaeche = nullptr;
};

// Brings up the window that shows `doc`; false when it has none.
bool SteuerAktiviereAnlageFenster(const CNDocument* doc);
