// The calculation window of both tax modules: the MDI child frame CSteuCalcChildWnd split into
// the sheet view CSteuCalcView (top) and the hint view CSteuCalcErrorView (bottom), over a
// calculation document seen through CSteuCalcDokument. From the window the user recomputes,
// switches between the short and the full sheet, prints the sheet or the hints (printer, preview,
// PDF) and exports the sheet as a document. What differs between the taxes (titles, menu name,
// print layout, proposed file names) is the window's CSteuCalcArt; the module's classes derive
// from these and give them their names.
#pragma once
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SteuCalcDokument.h"
#include "dervint_qt/TMDataView.h"
#include "kavrel_qt/CTSteuCalc.h"
#include "repalt/Repalt.h"

class QSplitter;
class QToolBar;
class QMenu;

// Command ids of the calculation window (the module's menu and string table).
enum : unsigned {
    ID_STEUCALC_ANZEIGE = 32911,        // "A&nzeige kurz/lang"
    ID_STEUCALC_WORD_KURZ = 32912,      // "Wordausgabe &kurz"
    ID_STEUCALC_WORD_LANG = 32913,      // "Wordausgabe &lang"
    ID_STEUCALC_NEU_BERECHNEN = 32915,  // "Neu &berechnen"
    ID_STEUCALC_HINWEISDRUCK = 32923,   // "&Hinweisdruck"
    ID_STEUCALC_DRUCK = 32924,          // "&Druck"
    ID_STEUCALC_PDF = 32926,            // "Als &PDF speichern..."
    ID_STEUCALC_FILE_PRINT = 57607,
    ID_STEUCALC_FILE_PRINT_PREVIEW = 57609,
};

// What makes the window the one of its tax.
struct CSteuCalcArt {
    std::string m_MenuTitel;     // the command tree's popup ("Menu", "&Berechnung")
    std::string m_DruckTitel;    // title of the printed sheet
    std::string m_HinweisTitel;  // title of the printed hints
    std::string m_Vorlage;       // print layout of the report engine
    std::string m_Dokumentname;  // print job, PDF title and the proposed file names
    // The report names the list ("Berechnung", "Berechnung kurz") only for a case with client.
    bool m_bListInfoNurMitMandant = false;
    std::string m_Hilfeseite;  // the window's page of the help (F1 and its "Hilfe" button)
};

// What the window asks of the module object.
struct CSteuCalcDienste {
    // UpdateAllProjectViews(1): the project's views reach the records, which are saved; false
    // when that save failed (the user was told why) and nothing is to be computed.
    std::function<bool()> m_AlleProjektansichtenAktualisieren;
    std::function<unsigned()> m_MandantenNr;  // 0 without a client
    std::function<std::string()> m_MandantenName;
    std::function<std::string()> m_AlternativenName;
    // The further lines naming the case on every printed page ("Todestag: 01.02.2023").
    std::function<std::vector<std::string>()> m_Fallangaben;
    // The header of a printout in the module's own way (title given); when set, it replaces the
    // header made from the client, alternative and case lines above.
    std::function<void(trListKopfFussInfo& kopf, const std::string& titel)> m_ListKopf;
    // The document export (.odt/.docx) of the sheet, with its sub-lines when `lang`; 0 when
    // written.
    std::function<int(const std::string& datei, bool lang)> m_Dokumentausgabe;
    bool m_bEmbedded = false;
};

// Printing of the sheet and of the hints; the window's views and the calculation job share it.
// `ziel` null: the default printer. `datum` empty: today. 1 when printed.
int SteuDruckeBerechnung(CSteuCalcDokument& doc, const CSteuCalcArt& art, const PrinterInfo* ziel, bool lang, int modus,
                         const PtDate& datum, const CSteuCalcDienste& dienste, std::string* fehler = nullptr);
int SteuDruckeHinweise(CSteuCalcDokument& doc, const CSteuCalcArt& art, const PrinterInfo* ziel, const PtDate& datum,
                       const CSteuCalcDienste& dienste, std::string* fehler = nullptr);
// The full sheet (or, with `hinweise`, the hint list) printed as above for a run without window
// (`ziel` null: the default printer). A program without a GUI application of its own (a batch
// job) prints on Qt's offscreen platform. 1 when printed; else `fehler` says why.
int SteuDruckeOhneFenster(CSteuCalcDokument& doc, const CSteuCalcArt& art, bool hinweise, const PrinterInfo* ziel, const PtDate& datum,
                          const CSteuCalcDienste& dienste, std::string* fehler = nullptr);
// The same as a PDF file. The file appears only whole: on failure nothing is left at `datei` and
// `fehler` says why. 1 when written. With a run `lauf` naming `datei`, the file waits for the
// run's other files (benvar::Ausgabenlauf).
int SteuSchreibePdf(CSteuCalcDokument& doc, const CSteuCalcArt& art, bool hinweise, const std::string& datei, const PtDate& datum,
                    const CSteuCalcDienste& dienste, std::string* fehler = nullptr, benvar::Ausgabenlauf* lauf = nullptr);

class CSteuCalcView : public CTSteuCalcViewBase {
public:
    // `doc` (may be null: the view shows nothing) is the view's own look at the document.
    CSteuCalcView(std::unique_ptr<CSteuCalcDokument> doc, const CSteuCalcArt& art, CSteuCalcDienste* dienste, QWidget* parent = nullptr);
    void DoDataExchange(bool speichern);
    void OnInitialUpdate() { m_bInitialisiert = true; }
    void OnUpdate();
    void OnCalc();
    void OnExpand();
    void OnPrn();
    // Prints the sheet (`pi` null: ask for the printer); 1 when printed.
    int OnPrn2(const PrinterInfo* pi, int modus, const PtDate& datum);
    void OnPrintPreview();
    int OnPdf(const std::string& datei);
    // Writes the sheet as a document, short or with its sub-lines.
    void OnWordausgabe(bool lang);
    void OnGetMenuTree(CTMenuTreeItem& root) override;
    std::vector<CTToolbarEntry> OnGetToolbarIds() override;

    TMDataView& Anzeige() { return *m_pAnzeige; }
    bool IstLang() const { return m_bLang; }
    const CSteuCalcArt& GetArt() const { return m_Art; }
    std::function<void()> m_AlleAnsichtenAktualisieren;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    std::unique_ptr<CSteuCalcDokument> m_pDoc;
    const CSteuCalcArt& m_Art;
    CSteuCalcDienste* m_pDienste;
    TMDataView* m_pAnzeige;  // list box 1026
    bool m_bLang = true;
    bool m_bInitialisiert = false;
};

class CSteuCalcErrorView : public CTSteuCalcViewBase {
public:
    CSteuCalcErrorView(std::unique_ptr<CSteuCalcDokument> doc, const CSteuCalcArt& art, CSteuCalcDienste* dienste,
                       QWidget* parent = nullptr);
    void DoDataExchange(bool speichern);
    void OnUpdate() { DoDataExchange(false); }
    void OnExpand();
    void OnPrn();
    int OnPrn2(const PrinterInfo* pi, const PtDate& datum);
    void OnPrintPreview();
    TMDataView& Anzeige() { return *m_pAnzeige; }
    bool IstLang() const { return m_bLang; }

private:
    std::unique_ptr<CSteuCalcDokument> m_pDoc;
    const CSteuCalcArt& m_Art;
    CSteuCalcDienste* m_pDienste;
    TMDataView* m_pAnzeige;
    bool m_bLang = true;
    bool m_bInitialisiert = false;
};

class CSteuCalcChildWnd : public CTSteuCalcChildWndBase {
public:
    // The document stays the module's; the window only shows it. The module's class makes the
    // panes (ErzeugeBlatt, ErzeugeHinweise) and then calls OnCreate.
    CSteuCalcChildWnd(const CSteuCalcArt& art, CSteuCalcDienste dienste, QWidget* parent = nullptr);
    // Builds tool bar and panes; -1 on failure.
    int OnCreate();
    bool OnCreateClient();
    bool OnCommand(unsigned id) override;

    CSteuCalcView* GetSheetView() const { return m_pSheet; }
    CSteuCalcErrorView* GetErrorView() const { return m_pHints; }
    QToolBar* GetToolbar() const { return m_pToolbar; }
    QSplitter* GetSplitter() const { return m_pSplitter; }
    QMenu* GetMenu() const { return m_pMenu; }
    // Refreshes both panes from the document (after a run).
    void UpdateAllViews();

protected:
    virtual CSteuCalcView* ErzeugeBlatt(CSteuCalcDienste* dienste, QWidget* parent) = 0;
    virtual CSteuCalcErrorView* ErzeugeHinweise(CSteuCalcDienste* dienste, QWidget* parent) = 0;

private:
    const CSteuCalcArt& m_Art;
    CSteuCalcDienste m_Dienste;
    QToolBar* m_pToolbar = nullptr;
    QMenu* m_pMenu = nullptr;
    QSplitter* m_pSplitter = nullptr;
    CSteuCalcView* m_pSheet = nullptr;
    CSteuCalcErrorView* m_pHints = nullptr;
};

// Where a module keeps its open calculation window. The host's MDI area owns the window and may
// close it at any time; the place then holds none.
class CSteuCalcFensterPlatz {
public:
    // The open window brought to the front with its panes refreshed; false when none is open.
    bool Hebe();
    // Keeps `fenster`, which the host shows now: in front, and where the last one was when it
    // closed (its place and size in the MDI area).
    void Merke(CSteuCalcChildWnd* fenster);
    // Closes the window with its MDI sub-window; the document it showed stays the module's.
    void Schliesse();

private:
    QPointer<CSteuCalcChildWnd> m_pFenster;
    std::shared_ptr<QRect> m_pOrt = std::make_shared<QRect>();  // none yet: the host places it
};
