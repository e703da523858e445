// The figures "Berechnen" shows of a plot, one table per method, each row bound to the fields of
// the result the plot keeps after its valuation.
#include "KennzahlenGrundbesitz.h"

namespace bewertungsform {

using P = PlotErgebnisTyp;

const std::vector<Kennzahl<P>>& PlotBodenKennzahlen() {
    static const std::vector<Kennzahl<P>> zahlen = {
        {"Grundstücksfläche (m²)", {BF_ERGEBNIS(P, grundstuecksflaeche)}, 0},
        {"Bodenwert", {BF_ERGEBNIS(P, bodenwert)}},
    };
    return zahlen;
}

namespace {

// §§ 184-188 BewG.
const std::vector<Kennzahl<P>>& PlotErtrag2009() {
    static const std::vector<Kennzahl<P>> zahlen = {
        {"Rohertrag (Jahresmiete)", {BF_ERGEBNIS(P, ertragswert.rohertrag)}},
        {"Bewirtschaftungskosten (%)", {BF_ERGEBNIS(P, ertragswert.kostenProzent)}},
        {"Bewirtschaftungskosten", {BF_ERGEBNIS(P, ertragswert.bewirtschaftungskosten)}},
        {"Reinertrag", {BF_ERGEBNIS(P, ertragswert.reinertrag)}},
        {"Liegenschaftszinssatz (%)", {BF_ERGEBNIS(P, liegenschaftszins)}},
        {"Bodenwertverzinsung", {BF_ERGEBNIS(P, ertragswert.bodenwertverzinsung)}},
        {"Gebäudereinertrag", {BF_ERGEBNIS(P, ertragswert.gebaeudereinertrag)}},
        {"Restnutzungsdauer (Jahre)", {BF_ERGEBNIS(P, restnutzungsdauer)}, 0},
        {"Vervielfältiger", {BF_ERGEBNIS(P, ertragswert.vervielfaeltiger)}},
        {"Gebäudeertragswert", {BF_ERGEBNIS(P, ertragswert.gebaeudeertragswert)}},
    };
    return zahlen;
}

// § 146 BewG a.F.
const std::vector<Kennzahl<P>>& PlotErtragAlt() {
    static const std::vector<Kennzahl<P>> zahlen = {
        {"Gebäudewerte (12,5-fache Jahresmiete nach Alterswertminderung)", {BF_ERGEBNIS(P, ertragswertAlt.gebaeudewerte)}},
        {"Zuschlag (§ 146 Abs. 5 BewG)", {BF_ERGEBNIS(P, ertragswertAlt.zuschlag)}},
        {"Ertragswert", {BF_ERGEBNIS(P, ertragswertAlt.ertragswert)}},
        {"Wert, mindestens der Bodenwert (§ 146 Abs. 6 BewG)", {BF_ERGEBNIS(P, ertragswertAlt.mindestens)}},
    };
    return zahlen;
}

// §§ 189-191 BewG. The buildings' standard costs and ages are shown per building beside these.
const std::vector<Kennzahl<P>>& PlotSachwert() {
    static const std::vector<Kennzahl<P>> zahlen = {
        {"Gebäudesachwert", {BF_ERGEBNIS(P, sachwert.gebaeude)}},
        {"Regionalfaktor", {BF_ERGEBNIS(P, sachwert.regionalfaktor)}},
        {"Außenanlagen", {BF_ERGEBNIS(P, sachwert.aussenanlagen.restwert)}},
        {"Außenanlagen angesetzt (mehr als 10 % des Gebäudesachwerts)", {BF_ERGEBNIS(P, sachwert.aussenanlagenAngesetzt)}},
        {"Vorläufiger Sachwert", {BF_ERGEBNIS(P, sachwert.vorlaeufig)}},
        {"Wertzahl", {BF_ERGEBNIS(P, sachwert.wertzahl)}},
        {"Sachwert (vorläufiger Sachwert × Wertzahl)", {BF_ERGEBNIS(P, sachwert.sachwert)}},
    };
    return zahlen;
}

// § 183 BewG.
const std::vector<Kennzahl<P>>& PlotVergleich() {
    static const std::vector<Kennzahl<P>> zahlen = {
        {"Vergleichswert", {BF_ERGEBNIS(P, vergleichswert.vergleichswert)}},
    };
    return zahlen;
}

// § 147 BewG a.F.
const std::vector<Kennzahl<P>>& PlotSonderfall() {
    static const std::vector<Kennzahl<P>> zahlen = {
        {"Wert des Grund und Bodens (Sonderfall)", {BF_ERGEBNIS(P, uebriges.bodenwert)}},
        {"Gebäudewerte der Sonderfälle", {BF_ERGEBNIS(P, uebriges.gebaeude)}},
    };
    return zahlen;
}

// Value shares of the buildings less the land they stand on, and the special cases beside them.
const std::vector<Kennzahl<P>>& PlotMischverfahren() {
    static const std::vector<Kennzahl<P>> zahlen = {
        {"Wert des Grund und Bodens (Mischverfahren)", {BF_ERGEBNIS(P, uebriges.bodenwert)}},
        {"Gebäudewertanteile und Sonderfälle", {BF_ERGEBNIS(P, uebriges.gebaeude)}},
        {"Wert nach dem Mischverfahren", {BF_ERGEBNIS(P, uebriges.wert)}},
    };
    return zahlen;
}

// § 196 BewG.
const std::vector<Kennzahl<P>>& PlotInBebauung2009() {
    static const std::vector<Kennzahl<P>> zahlen = {
        {"Herstellungskosten bis zum Bewertungsstichtag", {BF_ERGEBNIS(P, inBebauung2009.herstellkosten)}},
        {"Wert im Zustand der Bebauung (§ 196 BewG)", {BF_ERGEBNIS(P, inBebauung2009.wert)}},
    };
    return zahlen;
}

// § 149 BewG a.F.
const std::vector<Kennzahl<P>>& PlotInBebauungAlt() {
    static const std::vector<Kennzahl<P>> zahlen = {
        {"Fertigstellungsgrad (%)", {BF_ERGEBNIS(P, fertigstellungsgrad)}},
        {"Wert nach Fertigstellung (12,5-fache Jahresmiete)", {BF_ERGEBNIS(P, inBebauungAlt.fertigOhneZuschlag)}},
        {"Wert nach Fertigstellung mit Zuschlag (§ 146 Abs. 5 BewG)", {BF_ERGEBNIS(P, inBebauungAlt.fertig)}},
        {"Gebäudewert nach dem Fertigstellungsgrad", {BF_ERGEBNIS(P, inBebauungAlt.gebaeudewert)}},
        {"Wert im Zustand der Bebauung (§ 149 BewG)", {BF_ERGEBNIS(P, inBebauungAlt.wert)}},
    };
    return zahlen;
}

const std::vector<Kennzahl<P>>& PlotOhneSchritte() {
    static const std::vector<Kennzahl<P>> zahlen;
    return zahlen;
}

}  // namespace

const std::vector<Kennzahl<P>>& PlotVerfahrensKennzahlen(bbw2::Verfahren v) {
    using V = bbw2::Verfahren;
    switch (v) {
        case V::Ertragswert2009:
            return PlotErtrag2009();
        case V::ErtragswertAlt:
            return PlotErtragAlt();
        case V::Sachwert2009:
        case V::Sachwert2016:
            return PlotSachwert();
        case V::Vergleichswert:
            return PlotVergleich();
        case V::Sonderfall:
            return PlotSonderfall();
        case V::Mischverfahren:
            return PlotMischverfahren();
        case V::InBebauung2009:
            return PlotInBebauung2009();
        case V::InBebauungAlt:
            return PlotInBebauungAlt();
        default:
            return PlotOhneSchritte();
    }
}

std::vector<const std::vector<Kennzahl<P>>*> PlotAlleVerfahrensKennzahlen() {
    return {&PlotErtrag2009(), &PlotErtragAlt(),      &PlotSachwert(),       &PlotVergleich(),
            &PlotSonderfall(), &PlotMischverfahren(), &PlotInBebauung2009(), &PlotInBebauungAlt()};
}

const std::vector<Kennzahl<P>>& PlotWertKennzahlen() {
    static const std::vector<Kennzahl<P>> zahlen = {
        {"Errechneter Grundstückswert", {BF_ERGEBNIS(P, berechnet)}},
        {"Grundstückswert (Eingabe)", {BF_ERGEBNIS(P, manuell)}},
    };
    return zahlen;
}

}  // namespace bewertungsform
