// The gift tax's calculation window and its printing: its names over the shared window and
// printing (PalvornCalcFrame.h).
#include "PalvornCalcFrame.h"

#include "PalvornDokument.h"
#include "mfc/UiService.h"

// Ties the gift module to the shared calculation window and its printing. PalvornCalcArt gives the
// names, PalvornCalcDienste the callbacks for client number, list header and document export, and
// CPalvornCalcSicht presents the gift document to the shared code. Window, printing and PDF use
// the same names. None of them owns the document, so it must outlive the window and the callbacks.
const CSteuCalcArt& PalvornCalcArt() {
    static const CSteuCalcArt art = {
        "&Berechnung",
        "Schenkungsteuer",                     // string 32600
        "Hinweise Schenkungsteuerberechnung",  // "Hinweise " and string 31214
        "SNKBerechnung",
        "Schenkungsteuerberechnung",
        true,
        "SNK_BERECHNUNG.html",
    };
    return art;
}

CSteuCalcDienste PalvornCalcDienste(std::function<PalvornKopfQuelle()> kopf) {
    CSteuCalcDienste d;
    // The function is captured by value and called at each request, so a client changed meanwhile
    // is seen. Without a function the empty source yields 0.
    d.m_MandantenNr = [kopf] {
        const PalvornKopfQuelle q = kopf ? kopf() : PalvornKopfQuelle();
        return q.m_bMandant ? q.m_nMandantenNr : 0u;
    };
    // Without a header source the header is left as the caller passed it. The fixed arguments
    // mean: show the alternative, do write, no replacement text.
    d.m_ListKopf = [kopf](trListKopfFussInfo& k, const std::string& titel) {
        if (kopf) FillListKopfFuss(k, kopf(), titel, "", 1, 0, nullptr);
    };
    return d;
}

CSteuCalcDienste PalvornCalcDienste(CPalvornCalcDocument* doc, std::function<PalvornKopfQuelle()> kopf) {
    CSteuCalcDienste d = PalvornCalcDienste(kopf);
    // Without a document the export callback is not set; the other services work as before.
    if (!doc) return d;
    d.m_Dokumentausgabe = [doc, kopf](const std::string& datei, bool lang) {
        std::string fehler;
        const int rc = PalvornSchreibeDokument(doc->m_listBerechnung, lang, kopf ? kopf() : PalvornKopfQuelle(), datei, &fehler);
        // The user is told here, and the code is still returned to the caller.
        if (rc != 0)
            UiService::Get().MessageBox("Die Berechnung kann nicht als Dokument gespeichert werden:\n" + fehler, "Berechnung",
                                        MB_OK | MB_ICONWARNING);
        return rc;
    };
    return d;
}

int PalvornDruckeBerechnung(CPalvornCalcDocument& doc, const PrinterInfo* ziel, bool lang, int modus, const PtDate& datum,
                            const CSteuCalcDienste& dienste, std::string* fehler) {
    // This view gets no recompute function, so its DoCalc does nothing: the lists are printed as
    // they stand. The same holds for the hints and the PDF below.
    CPalvornCalcSicht sicht(doc);
    return SteuDruckeBerechnung(sicht, PalvornCalcArt(), ziel, lang, modus, datum, dienste, fehler);
}

int PalvornDruckeHinweise(CPalvornCalcDocument& doc, const PrinterInfo* ziel, const PtDate& datum, const CSteuCalcDienste& dienste,
                          std::string* fehler) {
    CPalvornCalcSicht sicht(doc);
    return SteuDruckeHinweise(sicht, PalvornCalcArt(), ziel, datum, dienste, fehler);
}

int PalvornSchreibePdf(CPalvornCalcDocument& doc, bool hinweise, const std::string& datei, const PtDate& datum,
                       const CSteuCalcDienste& dienste, std::string* fehler, benvar::Ausgabenlauf* lauf) {
    CPalvornCalcSicht sicht(doc);
    return SteuSchreibePdf(sicht, PalvornCalcArt(), hinweise, datei, datum, dienste, fehler, lauf);
}

// Without a document the shared view receives a null adapter instead of one over a dangling
// reference.
CPalvornCalcView::CPalvornCalcView(CPalvornCalcDocument* doc, std::function<void(CPalvornCalcDocument&)> berechne,
                                   CSteuCalcDienste* dienste, QWidget* parent)
    : CSteuCalcView(doc ? std::make_unique<CPalvornCalcSicht>(*doc, std::move(berechne)) : nullptr, PalvornCalcArt(), dienste, parent),
      m_pPalvornDoc(doc) {}

CPalvornCalcErrorView::CPalvornCalcErrorView(CPalvornCalcDocument* doc, CSteuCalcDienste* dienste, QWidget* parent)
    : CSteuCalcErrorView(doc ? std::make_unique<CPalvornCalcSicht>(*doc) : nullptr, PalvornCalcArt(), dienste, parent) {}

CPalvornCalcChildWnd::CPalvornCalcChildWnd(CPalvornCalcDocument* doc, std::function<void(CPalvornCalcDocument&)> berechne,
                                           CSteuCalcDienste dienste, QWidget* parent)
    : CSteuCalcChildWnd(PalvornCalcArt(), std::move(dienste), parent), m_pDoc(doc), m_Berechne(std::move(berechne)) {
    // Called here, once m_pDoc and m_Berechne are set, because ErzeugeBlatt and ErzeugeHinweise
    // read them; virtual calls from the base constructor would not reach these overrides.
    OnCreate();
}

// GetSheetView casts to CPalvornCalcView unchecked, so this must create that class. m_Berechne is
// copied, not moved, and stays usable for another sheet.
CSteuCalcView* CPalvornCalcChildWnd::ErzeugeBlatt(CSteuCalcDienste* dienste, QWidget* parent) {
    return new CPalvornCalcView(m_pDoc, m_Berechne, dienste, parent);
}

// GetErrorView relies on the class created here in the same way.
CSteuCalcErrorView* CPalvornCalcChildWnd::ErzeugeHinweise(CSteuCalcDienste* dienste, QWidget* parent) {
    return new CPalvornCalcErrorView(m_pDoc, dienste, parent);
}
