// The older-law farm's dwellings under a heritable building right (§ 148 BewG as from 2007), its
// property value (§§ 139, 144 BewG a.F.) and the value for the estate item.
#include "LaFoGrundbesitzwertAlt.h"

#include <algorithm>

#include "ERBSNKRunden.h"
#include "GespeicherteCodes.h"

namespace lafo {

double GebaeudeanteilRecht(const GebaeudeanteilEingabe& e) {
    if (e.entschaedigung == benvar::JaNein::Antwort::Ja) {
        double entschaedigt = 1;
        if (e.erbbaurechtanteil != 0)
            entschaedigt = e.erbbaurechtanteil / 100;
        else if (e.anteilNenner != 0)
            entschaedigt = static_cast<double>(e.anteilZaehler) / e.anteilNenner;
        entschaedigt = std::clamp(entschaedigt, 0.0, 1.0);
        return entschaedigt + (1 - entschaedigt) * e.tabelle;
    }
    if (e.entschaedigung == benvar::JaNein::Antwort::Nein) return e.tabelle;
    if (e.erbbaurechtanteil != 0) return e.erbbaurechtanteil / 100;
    return 0;
}

ErbbaurechtAufteilung ErbbaurechtAufteilen(const ErbbaurechtAufteilungEingabe& e) {
    ErbbaurechtAufteilung a;
    const double w = e.wohnwert;
    if (e.rechtSeite) {
        a.basis = w * e.gebaeudeanteil;
        a.wert = w * e.gebaeudeanteil * e.f;
        return a;
    }
    // The encumbered land: what the minimum value exceeds the dwellings by, else their value.
    a.basis = e.mindestwert > w ? e.mindestwert - w : w;
    const double b = a.basis;
    if (e.entschaedigung != benvar::JaNein::Antwort::Offen)
        a.wert = b * e.gebaeudeanteil * (1 - e.f) + b * 0.2;
    else if (e.erbbaurechtanteil != 0)
        a.wert = b * e.erbbaurechtanteil / 100;
    else
        a.wert = b * 0.2;
    return a;
}

double GrundbesitzwertAlt(double wohnteil, double betriebswohnungen, double betriebsteil, double manuell, bool deutscheMark) {
    double wert = wohnteil + betriebswohnungen + betriebsteil;
    if (manuell != 0) wert = manuell;
    return TAbRundenAuf(wert, deutscheMark ? 1000 : 500);
}

double GegenstandswertAlt(const GegenstandswertEingabe& e) {
    double wert = e.grundbesitzwert;
    if (e.gemeinerWertNachgewiesen && e.manuell == 0 && e.verkehrswert < wert) wert = e.verkehrswert;
    if (e.nenner != 0) wert = e.zaehler * wert / e.nenner;
    if (wert < 0) wert = 0;  // a farm is never a debt of the estate
    return Endlich(wert);
}

}  // namespace lafo
