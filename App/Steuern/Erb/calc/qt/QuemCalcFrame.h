// The calculation window of the inheritance tax: the shared calculation window (SteuCalcFenster.h)
// with the inheritance module's names: the frame CQuemCalcChildWnd split into the sheet view
// CQuemCalcView (top) and the hint view CQuemCalcErrorView (bottom), both over one
// CQuemCalcDocument, printed as "Erbschaftsteuerberechnung".
#pragma once
#include <memory>
#include <string>

#include "QuemCalcDocument.h"
#include "SteuCalcFenster.h"

// Command ids of the calculation window (the module's menu 4 and string table).
enum : unsigned {
    ID_QUEM_ANZEIGE = ID_STEUCALC_ANZEIGE,              // "A&nzeige kurz/lang"
    ID_QUEM_WORD_KURZ = ID_STEUCALC_WORD_KURZ,          // "Wordausgabe &kurz"
    ID_QUEM_WORD_LANG = ID_STEUCALC_WORD_LANG,          // "Wordausgabe &lang"
    ID_QUEM_NEU_BERECHNEN = ID_STEUCALC_NEU_BERECHNEN,  // "Neu &berechnen"
    ID_QUEM_HINWEISDRUCK = ID_STEUCALC_HINWEISDRUCK,    // "&Hinweisdruck"
    ID_QUEM_DRUCK = ID_STEUCALC_DRUCK,                  // "&Druck"
    ID_QUEM_PDF = ID_STEUCALC_PDF,                      // "Als &PDF speichern..."
    ID_FILE_PRINT = ID_STEUCALC_FILE_PRINT,
    ID_FILE_PRINT_PREVIEW = ID_STEUCALC_FILE_PRINT_PREVIEW,
};

// What the window asks of the module object (nothing beyond the shared window's services).
struct CQuemCalcDienste : CSteuCalcDienste {};

// Title, layout and names of the inheritance computation's window and printouts.
const CSteuCalcArt& QuemCalcArt();

// The inheritance document as the window sees it.
class CQuemCalcSicht : public CSteuCalcDokument {
public:
    explicit CQuemCalcSicht(CQuemCalcDocument& doc) : m_Doc(doc) {}
    TDataList& GetBerechnung() override { return m_Doc.m_Berechnung; }
    TDataList& GetHinweise() override { return m_Doc.m_Hinweise; }
    void DoCalc() override { m_Doc.DoCalc(); }

private:
    CQuemCalcDocument& m_Doc;
};

// Printing of the sheet and of the hints; the window's views and the calculation job share it.
// `ziel` null: the default printer. `datum` empty: today. 1 when printed.
int QuemDruckeBerechnung(CQuemCalcDocument& doc, const PrinterInfo* ziel, bool lang, int art, const PtDate& datum,
                         const CQuemCalcDienste& dienste, std::string* fehler = nullptr);
int QuemDruckeHinweise(CQuemCalcDocument& doc, const PrinterInfo* ziel, const PtDate& datum, const CQuemCalcDienste& dienste,
                       std::string* fehler = nullptr);
// The full sheet (or, with `hinweise`, the hint list) printed as above for a run without window
// (`ziel` null: the default printer). 1 when printed; else `fehler` says why.
int QuemDruckeOhneFenster(CQuemCalcDocument& doc, bool hinweise, const PrinterInfo* ziel, const PtDate& datum,
                          const CQuemCalcDienste& dienste, std::string* fehler = nullptr);
// The same as a PDF file, which appears only whole (see SteuSchreibePdf).
int QuemSchreibePdf(CQuemCalcDocument& doc, bool hinweise, const std::string& datei, const PtDate& datum, const CQuemCalcDienste& dienste,
                    std::string* fehler = nullptr, benvar::Ausgabenlauf* lauf = nullptr);

class CQuemCalcView : public CSteuCalcView {
public:
    CQuemCalcView(CQuemCalcDocument* doc, CSteuCalcDienste* dienste, QWidget* parent = nullptr);
    CQuemCalcDocument* GetDocument() const { return m_pQuemDoc; }

private:
    CQuemCalcDocument* m_pQuemDoc;
};

class CQuemCalcErrorView : public CSteuCalcErrorView {
public:
    CQuemCalcErrorView(CQuemCalcDocument* doc, CSteuCalcDienste* dienste, QWidget* parent = nullptr);
};

class CQuemCalcChildWnd : public CSteuCalcChildWnd {
public:
    // The document stays the module's; the window only shows it.
    CQuemCalcChildWnd(CQuemCalcDocument* doc, CQuemCalcDienste dienste, QWidget* parent = nullptr);
    CQuemCalcView* GetSheetView() const { return static_cast<CQuemCalcView*>(CSteuCalcChildWnd::GetSheetView()); }
    CQuemCalcErrorView* GetErrorView() const { return static_cast<CQuemCalcErrorView*>(CSteuCalcChildWnd::GetErrorView()); }

protected:
    CSteuCalcView* ErzeugeBlatt(CSteuCalcDienste* dienste, QWidget* parent) override;
    CSteuCalcErrorView* ErzeugeHinweise(CSteuCalcDienste* dienste, QWidget* parent) override;

private:
    CQuemCalcDocument* m_pDoc;
};
