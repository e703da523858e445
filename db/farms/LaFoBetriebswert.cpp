// The older-law operating part of a farm (§ 142 BewG a.F.) use line by use line, with the leased
// sides, the forest, the other areas and the entered individual yield values.
#include "LaFoBetriebswert.h"

#include <bit>
#include <cstddef>
#include <cstdint>

#include "ERBSNKRunden.h"

namespace lafo {

double Pachtanteil(double flaeche, const Pachtkomponenten& k, const std::array<double, 4>& standard) {
    if (flaeche == 0) return 0;
    double p = 0;
    for (size_t i = 0; i < 4; ++i)
        if (k.gesetzt[i]) p += k.manuell[i] != 0 ? k.manuell[i] : standard[i];
    return p;
}

double SatzJeAr(int art, int weinbaugebiet) {
    switch (art) {
        case 2:
            return 76;
        case 3:
        case 4:
            return weinbaugebiet == 1 || weinbaugebiet == 3 || weinbaugebiet == 13 ? 36 : 18;
        case 5:
            return weinbaugebiet == 1 || weinbaugebiet == 2 || weinbaugebiet == 3 || weinbaugebiet == 9 || weinbaugebiet == 13 ? 82 : 36;
        case 6:
            return 56;
        case 7:
            return 511;
        case 8:
            return 184;
        case 9:
            return 1841;
        case 10:
            return 920;
        case 11:
            return 164;
        case 12:
            return 1329;
        case 13:
            return 20;
        default:
            return 0;
    }
}

double Einzelertragswert(const Nutzungslinie& u, double satz) {
    const double a = TAbRunden(satz * u.eigen * 100);
    const double z = Pachtanteil(u.zupacht, u.zugepachtet, u.standard);
    const double v = Pachtanteil(u.verpachtet, u.verpachtetAnteile, u.standard);
    const double b = TAbRunden(u.zupacht * satz * z);
    const double c = TAbRunden(satz * u.verpachtet * v);
    double r = a + b + c;
    if (u.zupachtEMZ != 0 || u.andere != 0) {
        const double d = TAbRunden(satz * u.andere * 100);
        const double e = TAufRunden(u.zupachtEMZ * 0.35);
        r = d + r - e;
    }
    return r;
}

double Linienwert(const Nutzungslinie& u, int weinbaugebiet) {
    if (u.art == 0) {
        // Farmland: 0.35 per yield index point (§ 142 Abs. 2 Nr. 1a).
        const double z = Pachtanteil(u.zupachtEMZ, u.zugepachtet, u.standard);
        const double v = Pachtanteil(u.verpachtetEMZ, u.verpachtetAnteile, u.standard);
        return TAbRunden(u.eigenEMZ * 0.35) + TAbRunden(z * 0.35 / 100 * u.zupachtEMZ) + TAbRunden(v * 0.35 / 100 * u.verpachtetEMZ);
    }
    if (u.art == 1) {
        // Hops: 57 per Ar (§ 142 Abs. 2 Nr. 1b).
        const double z = Pachtanteil(u.zupacht, u.zugepachtet, u.standard);
        const double v = Pachtanteil(u.verpachtet, u.verpachtetAnteile, u.standard);
        return TAbRunden(u.eigen * 57 * 100) + TAbRunden(u.zupacht * 57 * z) + TAbRunden(u.verpachtet * 57 * v);
    }
    if (u.art >= 2 && u.art <= 13) return Einzelertragswert(u, SatzJeAr(u.art, weinbaugebiet));
    return 0;
}

double Forstwert(const ForstAltEingabe& e) {
    if (e.eingegeben != 0) return e.eingegeben;
    return TAbRunden(e.bis10ha * 100 * 0.26) + e.fichte60 * 100 * 7.5 + e.fichte80 * 100 * 15 + e.fichte100 * 100 * 20 +
           e.buche100 * 100 * 5 + e.eiche140 * 100 * 10 + TAbRunden(e.uebrige * 100 * 0.26);
}

double UebrigeFlaechenwert(const FlaechenAltEingabe& e) {
    return TAbRunden(e.geringstland * 100 * 0.26) + e.abbauland * 100 * 5 + e.weihnachtsbaeumeEigen * 100 * 133 +
           e.weihnachtsbaeumeZupacht * 100 * 133 + e.mutterschafe * 10;
}

bool OhneFlaechen(const Nutzungslinie& u) {
    // By bits: a zero of the other sign is an area as entered, valued by the line's rule.
    auto null = [](double x) { return std::bit_cast<std::uint64_t>(x) == 0; };
    return null(u.eigen) && null(u.zupacht) && null(u.verpachtet) && null(u.andere) && null(u.eigenEMZ) && null(u.zupachtEMZ) &&
           null(u.verpachtetEMZ);
}

BetriebswertErgebnis Betriebswert(const BetriebswertEingabe& e) {
    BetriebswertErgebnis r;
    if (e.eingegeben) {
        r.wert = e.betriebswert;
        return r;
    }
    int gruppe = 0;
    r.linien.reserve(e.linien.size());
    for (const Nutzungslinie& u : e.linien) {
        // Most of a farm's lines have no area: each rule gives them exactly 0 (rates and splits
        // are not negative), without its roundings.
        const double w = OhneFlaechen(u) ? 0.0 : Linienwert(u, e.weinbaugebiet[gruppe]);
        r.linien.push_back(w);
        r.nutzungen += w;
        if (u.art == 5) gruppe = 1;  // the lines after the first bottled-wine line: second area
    }
    r.forst = Forstwert(e.forst);
    r.flaechen = UebrigeFlaechenwert(e.flaechen);
    for (double x : e.einzelertragswerte) r.einzelertragswerte += x;
    double summe = r.nutzungen;
    summe += r.forst;
    summe += r.flaechen;
    summe += r.einzelertragswerte;
    r.wert = Endlich(summe);
    return r;
}

}  // namespace lafo
