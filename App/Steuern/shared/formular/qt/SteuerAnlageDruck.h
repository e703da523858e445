// Printing a relief or exemption annex: one page set per print entry of the annex (a plot and
// an acquirer or heir), each page with its values on A4 and the footer "Kein amtlicher
// Vordruck", to a printer, the preview or a PDF file. Asks nothing, so the batch prints the
// same way.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "SteuerFormBasis.h"
#include "repalt/Repalt.h"

struct SteuerAnlageDruckErgebnis {
    int m_nEintraege = 0;                 // print entries prepared
    int m_nSeiten = 0;                    // pages printed
    std::vector<std::string> m_Hinweise;  // for the print protocol: what was left out and why
};

// Prints every entry that `doc` names (GetDocPageInfo), setting each one with `setzeEintrag`
// before its pages (PrtSetupPage per page). 1 when printed, 0 with `fehler` (nothing printed
// when the entries are incomplete, or when there is none).
int SteuerDruckeAnlage(CSteuerFormDocument& doc, CSteuerFormView& view, const std::function<void(int)>& setzeEintrag,
                       const PrinterInfo& ziel, std::string* fehler, SteuerAnlageDruckErgebnis* ergebnis = nullptr);
