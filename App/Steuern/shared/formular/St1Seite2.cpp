// The carried values of page 2 of both main returns.
#include "St1Seite2.h"

#include "ambrel/NFormView.h"
#include "dervint/TDX.h"

namespace st1seite2 {

void OhneNachkommastellen(CNFormView& form, int id) {
    CNItemBase* item = form.FindItem(id);
    // Only an exact ",00" at the end is cut: "1,00" becomes "1", "1,50" stays.
    if (!item || item->m_Text.size() < 3 || item->m_Text.compare(item->m_Text.size() - 3, 3, ",00") != 0) return;
    // Must be read before the text is set, since the shortened text no longer equals the loaded
    // one.
    const bool geladen = item->m_bLoaded && item->m_Text == item->m_LoadedText;
    form.SetFormItemText(id, item->m_Text.substr(0, item->m_Text.size() - 3));
    if (geladen) item->m_LoadedText = item->m_Text;  // shown, not typed
}

void ZeigeFolgewerte(CDataExchange* pDX, CNFormView& form, const Folgefelder& f, St1Folgewerte& fw) {
    // The order must match Folgefelder::wert, as both are read with one index.
    double St1Folgewerte::*const werte[] = {&St1Folgewerte::laFoWert, &St1Folgewerte::gvWert, &St1Folgewerte::bvWert,
                                            &St1Folgewerte::kapWert, &St1Folgewerte::kapDrittWert};
    // Farms have no count here, so index 0 is land, whereas index 0 of the values is farms.
    double St1Folgewerte::*const anzahlen[] = {&St1Folgewerte::gvAnzahl, &St1Folgewerte::bvAnzahl, &St1Folgewerte::kapAnzahl,
                                               &St1Folgewerte::kapDrittAnzahl};
    for (int i = 0; i < 5; ++i) _TDX_Betrag(pDX, f.wert[i], fw.*werte[i], form.GetFormData(), &form);
    // An id of 0 skips the count; the values above have no such check.
    for (int i = 0; i < 4; ++i)
        if (f.anzahl[i]) _TDX_Anzahl(pDX, f.anzahl[i], fw.*anzahlen[i], form.GetFormData(), &form);  // "1", not "1,00"
}

}  // namespace st1seite2
