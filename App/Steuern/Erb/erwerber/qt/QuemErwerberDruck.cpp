// Printing the acquirer annex from its window: for every acquirer of the alternative its two
// pages with its values, in the way the module's form print prints them (the same pages).

#include "QuemErwerberFenster.h"
#include "SteuerAnlageDruck.h"

int QuemDruckeErwerber(CQuemErwerberDocument& doc, CQuemErwerberFormView& view, const PrinterInfo& ziel, std::string* fehler) {
    SteuerAnlageDruckErgebnis ergebnis;
    const int rc = SteuerDruckeAnlage(
        doc, view, [&doc](int i) { doc.m_nDruckInstanz = i; }, ziel, fehler, &ergebnis);
    if (rc == 0 && ergebnis.m_nEintraege == 0 && fehler && fehler->rfind("Es gibt nichts zu drucken", 0) == 0)
        *fehler = "Die Erklärung hat keinen Erwerber; es gibt keine Anlage Erwerber zu drucken.";
    if (rc == 1) {
        // The page in front of the user shows the acquirer he works on, in its tax office's format.
        view.BestimmeSteuerNrFormat();
        view.UpdateData(FALSE);
    }
    return rc;
}
