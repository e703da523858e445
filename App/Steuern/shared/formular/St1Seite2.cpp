// The carried values of page 2 of both main returns.
#include "St1Seite2.h"

#include "ambrel/NFormView.h"
#include "dervint/TDX.h"

namespace st1seite2 {

void ZeigeFolgewerte(CDataExchange* pDX, CNFormView& form, const Folgefelder& f, St1Folgewerte& fw) {
    double St1Folgewerte::*const werte[] = {&St1Folgewerte::laFoWert, &St1Folgewerte::gvWert, &St1Folgewerte::bvWert,
                                            &St1Folgewerte::kapWert, &St1Folgewerte::kapDrittWert};
    double St1Folgewerte::*const anzahlen[] = {&St1Folgewerte::gvAnzahl, &St1Folgewerte::bvAnzahl, &St1Folgewerte::kapAnzahl,
                                               &St1Folgewerte::kapDrittAnzahl};
    for (int i = 0; i < 5; ++i) _TDX_Betrag(pDX, f.wert[i], fw.*werte[i], form.GetFormData(), &form);
    for (int i = 0; i < 4; ++i)
        if (f.anzahl[i]) _TDX_Betrag(pDX, f.anzahl[i], fw.*anzahlen[i], form.GetFormData(), &form);
}

}  // namespace st1seite2
