// The inheritance tax's calculation window: its names over the shared window (QuemCalcFrame.h).
#include "QuemCalcFrame.h"

namespace {

// Fits the inheritance document into the shared calculation window. Sheet view and hint view each
// own a separate CQuemCalcSicht, but both refer to the same document; a null document gives a null
// wrapper.
std::unique_ptr<CSteuCalcDokument> Sicht(CQuemCalcDocument* doc) { return doc ? std::make_unique<CQuemCalcSicht>(*doc) : nullptr; }

}  // namespace

// One static object, so the reference handed out stays valid for views and printing alike.
const CSteuCalcArt& QuemCalcArt() {
    static const CSteuCalcArt art = {
        "Menu",
        "Erbschaftsteuerberechnung",  // string 31213
        "Hinweise zur Erbschaftsteuerberechnung",
        "Berechnung",
        "Erbschaftsteuerberechnung",
        false,
        "ERB_BERECHNUNG.html",
    };
    return art;
}

CQuemCalcView::CQuemCalcView(CQuemCalcDocument* doc, CSteuCalcDienste* dienste, QWidget* parent)
    : CSteuCalcView(Sicht(doc), QuemCalcArt(), dienste, parent), m_pQuemDoc(doc) {}

CQuemCalcErrorView::CQuemCalcErrorView(CQuemCalcDocument* doc, CSteuCalcDienste* dienste, QWidget* parent)
    : CSteuCalcErrorView(Sicht(doc), QuemCalcArt(), dienste, parent) {}

CQuemCalcChildWnd::CQuemCalcChildWnd(CQuemCalcDocument* doc, CQuemCalcDienste dienste, QWidget* parent)
    : CSteuCalcChildWnd(QuemCalcArt(), std::move(dienste), parent), m_pDoc(doc) {
    // Called here because only now m_pDoc is set and virtual calls reach this class's two
    // factories.
    OnCreate();
}

// GetSheetView casts without a check, so this must return a CQuemCalcView.
CSteuCalcView* CQuemCalcChildWnd::ErzeugeBlatt(CSteuCalcDienste* dienste, QWidget* parent) {
    return new CQuemCalcView(m_pDoc, dienste, parent);
}

CSteuCalcErrorView* CQuemCalcChildWnd::ErzeugeHinweise(CSteuCalcDienste* dienste, QWidget* parent) {
    return new CQuemCalcErrorView(m_pDoc, dienste, parent);
}
