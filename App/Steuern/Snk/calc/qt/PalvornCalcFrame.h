// The calculation window of the gift tax: the shared calculation window (SteuCalcFenster.h) with
// the gift module's names, menu "&Berechnung" and print layout "SNKBerechnung": the frame
// CPalvornCalcChildWnd split into the sheet view CPalvornCalcView (top) and the hint view
// CPalvornCalcErrorView (bottom), both over one CPalvornCalcDocument. The header of every printout
// is the gift's (FillListKopfFuss, gift overload).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "PalvornCalcDocument.h"
#include "PalvornKopf.h"
#include "SteuCalcFenster.h"

// Title, layout and names of the gift computation's window and printouts.
const CSteuCalcArt& PalvornCalcArt();

// The gift document as the window sees it. `berechne` runs the document anew on the module's
// current alternative (the alternative and the recipient are the module's); without it the
// recompute only refreshes the panes.
class CPalvornCalcSicht : public CSteuCalcDokument {
public:
    CPalvornCalcSicht(CPalvornCalcDocument& doc, std::function<void(CPalvornCalcDocument&)> berechne = {})
        : m_Doc(doc), m_Berechne(std::move(berechne)) {}
    TDataList& GetBerechnung() override { return m_Doc.m_listBerechnung; }
    TDataList& GetHinweise() override { return m_Doc.m_listHinweise; }
    void DoCalc() override {
        if (m_Berechne) m_Berechne(m_Doc);
    }

private:
    CPalvornCalcDocument& m_Doc;
    std::function<void(CPalvornCalcDocument&)> m_Berechne;
};

// The window's services for a gift: the client number and the header of the printouts from the
// gift's header source (read anew at each printout).
CSteuCalcDienste PalvornCalcDienste(std::function<PalvornKopfQuelle()> kopf);
// The same with the document export of `doc`'s sheet (short or full, as the command says) under
// that header; a failure is told to the user.
CSteuCalcDienste PalvornCalcDienste(CPalvornCalcDocument* doc, std::function<PalvornKopfQuelle()> kopf);

// Printing of the sheet (title "Schenkungsteuer") and of the hints (title "Hinweise
// Schenkungsteuerberechnung") with the given printer, mode and date: the calculation job and the
// window share them. `ziel` null: the default printer. 1 when printed.
int PalvornDruckeBerechnung(CPalvornCalcDocument& doc, const PrinterInfo* ziel, bool lang, int modus, const PtDate& datum,
                            const CSteuCalcDienste& dienste, std::string* fehler = nullptr);
int PalvornDruckeHinweise(CPalvornCalcDocument& doc, const PrinterInfo* ziel, const PtDate& datum, const CSteuCalcDienste& dienste,
                          std::string* fehler = nullptr);
// The full sheet, or the hints, as a PDF file that appears only whole (see SteuSchreibePdf).
int PalvornSchreibePdf(CPalvornCalcDocument& doc, bool hinweise, const std::string& datei, const PtDate& datum,
                       const CSteuCalcDienste& dienste, std::string* fehler = nullptr, benvar::Ausgabenlauf* lauf = nullptr);

class CPalvornCalcView : public CSteuCalcView {
public:
    CPalvornCalcView(CPalvornCalcDocument* doc, std::function<void(CPalvornCalcDocument&)> berechne, CSteuCalcDienste* dienste,
                     QWidget* parent = nullptr);
    CPalvornCalcDocument* GetDocument() const { return m_pPalvornDoc; }

private:
    CPalvornCalcDocument* m_pPalvornDoc;
};

class CPalvornCalcErrorView : public CSteuCalcErrorView {
public:
    CPalvornCalcErrorView(CPalvornCalcDocument* doc, CSteuCalcDienste* dienste, QWidget* parent = nullptr);
};

class CPalvornCalcChildWnd : public CSteuCalcChildWnd {
public:
    // The document stays the module's; the window only shows it. `berechne`: see CPalvornCalcSicht.
    CPalvornCalcChildWnd(CPalvornCalcDocument* doc, std::function<void(CPalvornCalcDocument&)> berechne, CSteuCalcDienste dienste,
                         QWidget* parent = nullptr);
    CPalvornCalcView* GetSheetView() const { return static_cast<CPalvornCalcView*>(CSteuCalcChildWnd::GetSheetView()); }
    CPalvornCalcErrorView* GetErrorView() const { return static_cast<CPalvornCalcErrorView*>(CSteuCalcChildWnd::GetErrorView()); }

protected:
    CSteuCalcView* ErzeugeBlatt(CSteuCalcDienste* dienste, QWidget* parent) override;
    CSteuCalcErrorView* ErzeugeHinweise(CSteuCalcDienste* dienste, QWidget* parent) override;

private:
    CPalvornCalcDocument* m_pDoc;
    std::function<void(CPalvornCalcDocument&)> m_Berechne;
};
