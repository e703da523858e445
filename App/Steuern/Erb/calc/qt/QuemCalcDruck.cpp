// Printing the inheritance computation's sheet and hints: the shared printing (SteuCalcDruck.cpp)
// with the title "Erbschaftsteuerberechnung", for the window and the calculation job.
#include "QuemCalcFrame.h"

// Forwards each print or PDF request for an inheritance document to the matching shared function.
// Each function wraps the document in a CQuemCalcSicht, adds the names from QuemCalcArt and
// returns the shared function's code unchanged. The wrapper holds just a reference and lives for
// the one call, so the document must outlast the output.
int QuemDruckeBerechnung(CQuemCalcDocument& doc, const PrinterInfo* ziel, bool lang, int art, const PtDate& datum,
                         const CQuemCalcDienste& dienste, std::string* fehler) {
    CQuemCalcSicht sicht(doc);
    return SteuDruckeBerechnung(sicht, QuemCalcArt(), ziel, lang, art, datum, dienste, fehler);
}

int QuemDruckeHinweise(CQuemCalcDocument& doc, const PrinterInfo* ziel, const PtDate& datum, const CQuemCalcDienste& dienste,
                       std::string* fehler) {
    CQuemCalcSicht sicht(doc);
    return SteuDruckeHinweise(sicht, QuemCalcArt(), ziel, datum, dienste, fehler);
}

int QuemDruckeOhneFenster(CQuemCalcDocument& doc, bool hinweise, const PrinterInfo* ziel, const PtDate& datum,
                          const CQuemCalcDienste& dienste, std::string* fehler) {
    CQuemCalcSicht sicht(doc);
    return SteuDruckeOhneFenster(sicht, QuemCalcArt(), hinweise, ziel, datum, dienste, fehler);
}

// `lauf` may be null, as by default, and is handed on as it is, like `fehler`.
int QuemSchreibePdf(CQuemCalcDocument& doc, bool hinweise, const std::string& datei, const PtDate& datum, const CQuemCalcDienste& dienste,
                    std::string* fehler, benvar::Ausgabenlauf* lauf) {
    CQuemCalcSicht sicht(doc);
    return SteuSchreibePdf(sicht, QuemCalcArt(), hinweise, datei, datum, dienste, fehler, lauf);
}
