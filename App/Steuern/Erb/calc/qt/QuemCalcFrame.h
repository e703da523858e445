// The calculation window of the inheritance tax: the MDI child frame CQuemCalcChildWnd split into
// the sheet view CQuemCalcView (top) and the hint view CQuemCalcErrorView (bottom), both over one
// CQuemCalcDocument. From the window the user recomputes, switches between the short and the full
// sheet, prints the sheet or the hints (printer, preview, PDF) and exports the sheet as a document.
#pragma once
#include <QPointer>
#include <functional>
#include <string>

#include "QuemCalcDocument.h"
#include "dervint_qt/TMDataView.h"
#include "kavrel_qt/CTSteuCalc.h"
#include "repalt/Repalt.h"

class QSplitter;
class QToolBar;
class QMenu;

// Command ids of the calculation window (the module's menu 4 and string table).
enum : unsigned {
    ID_QUEM_ANZEIGE = 32911,        // "A&nzeige kurz/lang"
    ID_QUEM_WORD_KURZ = 32912,      // "Wordausgabe &kurz"
    ID_QUEM_WORD_LANG = 32913,      // "Wordausgabe &lang"
    ID_QUEM_NEU_BERECHNEN = 32915,  // "Neu &berechnen"
    ID_QUEM_HINWEISDRUCK = 32923,   // "&Hinweisdruck"
    ID_QUEM_DRUCK = 32924,          // "&Druck"
    ID_QUEM_PDF = 32926,            // "Als &PDF speichern..."
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
};

// What the window asks of the module object.
struct CQuemCalcDienste {
    // UpdateAllProjectViews(1): the project's views reach the records, which are saved; false
    // when that save failed (the user was told why) and nothing is to be computed.
    std::function<bool()> m_AlleProjektansichtenAktualisieren;
    std::function<unsigned()> m_MandantenNr;  // 0 without a client
    std::function<std::string()> m_MandantenName;
    std::function<std::string()> m_AlternativenName;
    // The further lines naming the case on every printed page ("Todestag: 01.02.2023").
    std::function<std::vector<std::string>()> m_Fallangaben;
    // The document export (.odt/.docx) of the sheet, with its sub-lines when `lang`; 0 when
    // written.
    std::function<int(const std::string& datei, bool lang)> m_Dokumentausgabe;
    bool m_bEmbedded = false;
};

// Printing of the sheet and of the hints; the window's views and the calculation job share it.
// `ziel` null: the default printer. `datum` empty: today. 1 when printed.
int QuemDruckeBerechnung(CQuemCalcDocument& doc, const PrinterInfo* ziel, bool lang, int art, const PtDate& datum,
                         const CQuemCalcDienste& dienste, std::string* fehler = nullptr);
int QuemDruckeHinweise(CQuemCalcDocument& doc, const PrinterInfo* ziel, const PtDate& datum, const CQuemCalcDienste& dienste,
                       std::string* fehler = nullptr);
// The full sheet (or, with `hinweise`, the hint list) printed as above for a run without window
// (`ziel` null: the default printer). A program without a GUI application of its own (a batch
// job) prints on Qt's offscreen platform. 1 when printed; else `fehler` says why.
int QuemDruckeOhneFenster(CQuemCalcDocument& doc, bool hinweise, const PrinterInfo* ziel, const PtDate& datum,
                          const CQuemCalcDienste& dienste, std::string* fehler = nullptr);
// The same as a PDF file. The file appears only whole: on failure nothing is left at `datei` and
// `fehler` says why. 1 when written. With a run `lauf` naming `datei`, the file waits for the
// run's other files (benvar::Ausgabenlauf).
int QuemSchreibePdf(CQuemCalcDocument& doc, bool hinweise, const std::string& datei, const PtDate& datum, const CQuemCalcDienste& dienste,
                    std::string* fehler = nullptr, benvar::Ausgabenlauf* lauf = nullptr);

class CQuemCalcView : public CTSteuCalcViewBase {
public:
    CQuemCalcView(CQuemCalcDocument* doc, CQuemCalcDienste* dienste, QWidget* parent = nullptr);
    void DoDataExchange(bool speichern);
    void OnInitialUpdate() { m_bInitialisiert = true; }
    void OnUpdate();
    void OnCalc();
    void OnExpand();
    void OnPrn();
    // Prints the sheet (`pi` null: ask for the printer); 1 when printed.
    int OnPrn2(const PrinterInfo* pi, int art, const PtDate& datum);
    void OnPrintPreview();
    int OnPdf(const std::string& datei);
    // Writes the sheet as a document, short or with its sub-lines.
    void OnWordausgabe(bool lang);
    void OnGetMenuTree(CTMenuTreeItem& root) override;
    std::vector<CTToolbarEntry> OnGetToolbarIds() override;

    TMDataView& Anzeige() { return *m_pAnzeige; }
    bool IstLang() const { return m_bLang; }
    CQuemCalcDocument* GetDocument() const { return m_pDoc; }
    std::function<void()> m_AlleAnsichtenAktualisieren;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    CQuemCalcDocument* m_pDoc;
    CQuemCalcDienste* m_pDienste;
    TMDataView* m_pAnzeige;  // list box 1026
    bool m_bLang = true;
    bool m_bInitialisiert = false;
};

class CQuemCalcErrorView : public CTSteuCalcViewBase {
public:
    CQuemCalcErrorView(CQuemCalcDocument* doc, CQuemCalcDienste* dienste, QWidget* parent = nullptr);
    void DoDataExchange(bool speichern);
    void OnUpdate() { DoDataExchange(false); }
    void OnExpand();
    void OnPrn();
    int OnPrn2(const PrinterInfo* pi, const PtDate& datum);
    void OnPrintPreview();
    TMDataView& Anzeige() { return *m_pAnzeige; }
    bool IstLang() const { return m_bLang; }

private:
    CQuemCalcDocument* m_pDoc;
    CQuemCalcDienste* m_pDienste;
    TMDataView* m_pAnzeige;
    bool m_bLang = true;
    bool m_bInitialisiert = false;
};

class CQuemCalcChildWnd : public CTSteuCalcChildWndBase {
public:
    // The document stays the module's; the window only shows it.
    CQuemCalcChildWnd(CQuemCalcDocument* doc, CQuemCalcDienste dienste, QWidget* parent = nullptr);
    // Builds tool bar and panes; -1 on failure.
    int OnCreate();
    bool OnCreateClient();
    bool OnCommand(unsigned id) override;

    CQuemCalcView* GetSheetView() const { return m_pSheet; }
    CQuemCalcErrorView* GetErrorView() const { return m_pHints; }
    QToolBar* GetToolbar() const { return m_pToolbar; }
    QSplitter* GetSplitter() const { return m_pSplitter; }
    QMenu* GetMenu() const { return m_pMenu; }
    // Refreshes both panes from the document (after a run).
    void UpdateAllViews();

private:
    CQuemCalcDocument* m_pDoc;
    CQuemCalcDienste m_Dienste;
    QToolBar* m_pToolbar = nullptr;
    QMenu* m_pMenu = nullptr;
    QSplitter* m_pSplitter = nullptr;
    CQuemCalcView* m_pSheet = nullptr;
    CQuemCalcErrorView* m_pHints = nullptr;
};
