// The figures "Berechnen" shows of a farm, one table per law and method, each row bound to the
// fields of the result the record keeps after its valuation.
#include "BewertungsformenLaFo.h"

namespace bewertungsform {

using HofAlt = lafo::HofAltErgebnis;
using Hof09 = lafo::Hof2009Ergebnis;

// The farm table of the older law. It is typed on HofAlt, so its rows cannot be mixed with those
// of the Hof09 tables below.
const std::vector<Kennzahl<HofAlt>>& HofAltKennzahlen() {
    // The value of the business part is taken from inside betriebswert, while the other three rows
    // read fields at the top of the result.
    static const std::vector<Kennzahl<HofAlt>> zahlen = {
        {"Wert des Betriebsteils", {BF_ERGEBNIS(HofAlt, betriebswert.wert)}},
        {"Wert des Wohnteils", {BF_ERGEBNIS(HofAlt, wohnteil)}},
        {"Wert der Betriebswohnungen", {BF_ERGEBNIS(HofAlt, betriebswohnungen)}},
        {"Grundbesitzwert (Eingabe)", {BF_ERGEBNIS(HofAlt, manuell)}},
    };
    return zahlen;
}

// The steps of the simplified method, all read from the vereinfacht part of the result. The
// regular method has its own table and its own part, regel.
const std::vector<Kennzahl<Hof09>>& Hof09VereinfachtKennzahlen() {
    // A row may be bound to several fields. The ten rows here cover sixteen: seven rows with one
    // field, then horticulture with four, special uses with three, and the last row with two. A
    // field new in vereinfacht has to join one of these lists or get its own row to be shown.
    static const std::vector<Kennzahl<Hof09>> zahlen = {
        {"Fläche Acker- und Grünland (ha)", {BF_ERGEBNIS(Hof09, vereinfacht.flaeche)}},
        {"Standarddeckungsbeitrag je ha", {BF_ERGEBNIS(Hof09, vereinfacht.deckungJeHa)}},
        {"Standarddeckungsbeitrag", {BF_ERGEBNIS(Hof09, vereinfacht.deckung)}},
        {"Pachtpreis je ha (Anlage 14 BewG)", {BF_ERGEBNIS(Hof09, vereinfacht.wertJeHa)}},
        {"Landwirtschaftliche Nutzung", {BF_ERGEBNIS(Hof09, vereinfacht.landwirtschaft)}},
        {"Forstwirtschaftliche Nutzung", {BF_ERGEBNIS(Hof09, vereinfacht.forst)}},
        {"Weinbauliche Nutzung", {BF_ERGEBNIS(Hof09, vereinfacht.weinbau)}},
        {"Gärtnerische Nutzung",
         {BF_ERGEBNIS(Hof09, vereinfacht.gartenland), BF_ERGEBNIS(Hof09, vereinfacht.unterGlas), BF_ERGEBNIS(Hof09, vereinfacht.baumschule),
          BF_ERGEBNIS(Hof09, vereinfacht.obstplantage)}},
        {"Sondernutzungen",
         {BF_ERGEBNIS(Hof09, vereinfacht.spargel), BF_ERGEBNIS(Hof09, vereinfacht.hopfenTabak), BF_ERGEBNIS(Hof09, vereinfacht.sonstige)}},
        {"Abbau- und Geringstland", {BF_ERGEBNIS(Hof09, vereinfacht.abbauland), BF_ERGEBNIS(Hof09, vereinfacht.geringstland)}},
    };
    return zahlen;
}

// The steps of the regular method. The rows read the regel part, except for the livestock units at
// the end, which lie at the top of the result.
const std::vector<Kennzahl<Hof09>>& Hof09RegelKennzahlen() {
    // Seven uses come as pairs of income value and minimum value, which makes fourteen rows;
    // Abbauland and Geringstland have an income value alone. Mind the names: the label "Übrige
    // Nutzungen" belongs to the field sonstige, whereas the field uebrige holds Abbauland and
    // Geringstland.
    static const std::vector<Kennzahl<Hof09>> zahlen = {
        {"Ertragswert Landwirtschaftliche Nutzung", {BF_ERGEBNIS(Hof09, regel.nutzungen.land.ertrag)}},
        {"Mindestwert Landwirtschaftliche Nutzung", {BF_ERGEBNIS(Hof09, regel.nutzungen.land.mindest)}},
        {"Ertragswert Forstwirtschaftliche Nutzung", {BF_ERGEBNIS(Hof09, regel.nutzungen.forst.ertrag)}},
        {"Mindestwert Forstwirtschaftliche Nutzung", {BF_ERGEBNIS(Hof09, regel.nutzungen.forst.mindest)}},
        {"Ertragswert Weinbauliche Nutzung", {BF_ERGEBNIS(Hof09, regel.nutzungen.wein.ertrag)}},
        {"Mindestwert Weinbauliche Nutzung", {BF_ERGEBNIS(Hof09, regel.nutzungen.wein.mindest)}},
        {"Ertragswert Gärtnerische Nutzung", {BF_ERGEBNIS(Hof09, regel.nutzungen.garten.ertrag)}},
        {"Mindestwert Gärtnerische Nutzung", {BF_ERGEBNIS(Hof09, regel.nutzungen.garten.mindest)}},
        {"Ertragswert Sondernutzungen", {BF_ERGEBNIS(Hof09, regel.nutzungen.sonder.ertrag)}},
        {"Mindestwert Sondernutzungen", {BF_ERGEBNIS(Hof09, regel.nutzungen.sonder.mindest)}},
        {"Ertragswert Übrige Nutzungen", {BF_ERGEBNIS(Hof09, regel.nutzungen.sonstige.ertrag)}},
        {"Mindestwert Übrige Nutzungen", {BF_ERGEBNIS(Hof09, regel.nutzungen.sonstige.mindest)}},
        {"Ertragswert Nebenbetriebe", {BF_ERGEBNIS(Hof09, regel.nutzungen.neben.ertrag)}},
        {"Mindestwert Nebenbetriebe", {BF_ERGEBNIS(Hof09, regel.nutzungen.neben.mindest)}},
        {"Ertragswert Abbauland", {BF_ERGEBNIS(Hof09, regel.nutzungen.uebrige.ertragAbbau)}},
        {"Ertragswert Geringstland", {BF_ERGEBNIS(Hof09, regel.nutzungen.uebrige.ertragGeringst)}},
        {"Wirtschaftswert (Summe der Ertragswerte)", {BF_ERGEBNIS(Hof09, regel.summen.wirtschaftswert)}},
        {"Mindestwert (Summe)", {BF_ERGEBNIS(Hof09, regel.summen.mindestwert)}},
        {"Anteil des Gesellschafters", {BF_ERGEBNIS(Hof09, regel.gesellschafter.wertAnteil)}},
        {"Vieheinheiten (Anlage 19 BewG)", {BF_ERGEBNIS(Hof09, vieheinheiten)}},
    };
    return zahlen;
}

// The closing values of the farm. They read neither vereinfacht nor regel, so this table fits
// beside the steps of either method.
const std::vector<Kennzahl<Hof09>>& Hof09WertKennzahlen() {
    // The deduction for the spatial connection is a row of its own, next to the values of the
    // dwellings, and comes from the same wohnteile part as they do. The value entered by hand is
    // likewise separate and replaces no other row here.
    static const std::vector<Kennzahl<Hof09>> zahlen = {
        {"Wert des Wirtschaftsteils", {BF_ERGEBNIS(Hof09, betriebsteil)}},
        {"Wert der Betriebswohnungen", {BF_ERGEBNIS(Hof09, wohnteile.betriebswohnungen)}},
        {"Wert des Wohnteils", {BF_ERGEBNIS(Hof09, wohnteile.wohnteil)}},
        {"Abschlag räumliche Verbindung (§ 167 Abs. 3 BewG)", {BF_ERGEBNIS(Hof09, wohnteile.abschlag)}},
        {"Grundbesitzwert (Eingabe)", {BF_ERGEBNIS(Hof09, manuell)}},
    };
    return zahlen;
}

}  // namespace bewertungsform
