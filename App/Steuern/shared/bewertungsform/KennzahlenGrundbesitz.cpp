// The figures "Berechnen" shows of a plot, one table per method, each row bound to the fields of
// the result the plot keeps after its valuation.
#include "KennzahlenGrundbesitz.h"

namespace bewertungsform {

using PlotE = PlotErgebnisTyp;

// The table for the land stage, which stands apart from the method tables.
// PlotAlleVerfahrensKennzahlen does not list it, nor the rights and value tables further down.
const std::vector<Kennzahl<PlotE>>& PlotBodenKennzahlen() {
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // and the addresses of its rows. C++ makes this first initialisation thread-safe. The other
    // tables here follow the same pattern.
    static const std::vector<Kennzahl<PlotE>> zahlen = {
        {"Grundstücksfläche (m²)", {BF_ERGEBNIS(PlotE, grundstuecksflaeche)}, 0},
        {"Bodenwert", {BF_ERGEBNIS(PlotE, bodenwert)}},
    };
    return zahlen;
}

namespace {

// §§ 184-188 BewG.
const std::vector<Kennzahl<PlotE>>& PlotErtrag2009() {
    // The rows run in the order of the calculation, from the gross rent down to the building's
    // income value. The property interest rate and the remaining useful life are bound to fields
    // at the top of the result, the other rows to its ertragswert part.
    static const std::vector<Kennzahl<PlotE>> zahlen = {
        {"Rohertrag (Jahresmiete)", {BF_ERGEBNIS(PlotE, ertragswert.rohertrag)}},
        {"Bewirtschaftungskosten (%)", {BF_ERGEBNIS(PlotE, ertragswert.kostenProzent)}},
        {"Bewirtschaftungskosten", {BF_ERGEBNIS(PlotE, ertragswert.bewirtschaftungskosten)}},
        {"Reinertrag", {BF_ERGEBNIS(PlotE, ertragswert.reinertrag)}},
        {"Liegenschaftszinssatz (%)", {BF_ERGEBNIS(PlotE, liegenschaftszins)}},
        {"Bodenwertverzinsung", {BF_ERGEBNIS(PlotE, ertragswert.bodenwertverzinsung)}},
        {"Gebäudereinertrag", {BF_ERGEBNIS(PlotE, ertragswert.gebaeudereinertrag)}},
        {"Restnutzungsdauer (Jahre)", {BF_ERGEBNIS(PlotE, restnutzungsdauer)}, 0},
        {"Vervielfältiger", {BF_ERGEBNIS(PlotE, ertragswert.vervielfaeltiger)}},
        {"Gebäudeertragswert", {BF_ERGEBNIS(PlotE, ertragswert.gebaeudeertragswert)}},
    };
    return zahlen;
}

// § 146 BewG a.F.
const std::vector<Kennzahl<PlotE>>& PlotErtragAlt() {
    // These rows read ertragswertAlt, not the ertragswert part that PlotErtrag2009 reads. The
    // value before the comparison with the land value (ertragswert) and the one after it
    // (mindestens) are separate fields with a row of their own, so both figures stay visible.
    static const std::vector<Kennzahl<PlotE>> zahlen = {
        {"Gebäudewerte (12,5-fache Jahresmiete nach Alterswertminderung)", {BF_ERGEBNIS(PlotE, ertragswertAlt.gebaeudewerte)}},
        {"Zuschlag (§ 146 Abs. 5 BewG)", {BF_ERGEBNIS(PlotE, ertragswertAlt.zuschlag)}},
        {"Ertragswert", {BF_ERGEBNIS(PlotE, ertragswertAlt.ertragswert)}},
        {"Wert, mindestens der Bodenwert (§ 146 Abs. 6 BewG)", {BF_ERGEBNIS(PlotE, ertragswertAlt.mindestens)}},
    };
    return zahlen;
}

// §§ 189-191 BewG. The buildings' standard costs and ages are shown per building beside these.
const std::vector<Kennzahl<PlotE>>& PlotSachwert() {
    // One table serves both Verfahren values of the asset value method, so a row added or changed
    // here shows for Sachwert2009 and Sachwert2016 alike. The outdoor installations have two rows:
    // their residual value, one level deeper in aussenanlagen, and the amount applied, a field of
    // its own beside it.
    static const std::vector<Kennzahl<PlotE>> zahlen = {
        {"Gebäudesachwert", {BF_ERGEBNIS(PlotE, sachwert.gebaeude)}},
        {"Regionalfaktor", {BF_ERGEBNIS(PlotE, sachwert.regionalfaktor)}},
        {"Außenanlagen", {BF_ERGEBNIS(PlotE, sachwert.aussenanlagen.restwert)}},
        {"Außenanlagen angesetzt (mehr als 10 % des Gebäudesachwerts)", {BF_ERGEBNIS(PlotE, sachwert.aussenanlagenAngesetzt)}},
        {"Vorläufiger Sachwert", {BF_ERGEBNIS(PlotE, sachwert.vorlaeufig)}},
        {"Wertzahl", {BF_ERGEBNIS(PlotE, sachwert.wertzahl)}},
        {"Sachwert (vorläufiger Sachwert × Wertzahl)", {BF_ERGEBNIS(PlotE, sachwert.sachwert)}},
    };
    return zahlen;
}

// § 183 BewG.
const std::vector<Kennzahl<PlotE>>& PlotVergleich() {
    // The comparison method has a single row, because the table takes no intermediate figure from
    // vergleichswert.
    static const std::vector<Kennzahl<PlotE>> zahlen = {
        {"Vergleichswert", {BF_ERGEBNIS(PlotE, vergleichswert.vergleichswert)}},
    };
    return zahlen;
}

// § 147 BewG a.F.
const std::vector<Kennzahl<PlotE>>& PlotSonderfall() {
    // The labels here resemble those of PlotMischverfahren, but these rows read the sonderfall
    // part of the result. The two tables must not be swapped or merged.
    static const std::vector<Kennzahl<PlotE>> zahlen = {
        {"Wert des Grund und Bodens (Sonderfall)", {BF_ERGEBNIS(PlotE, sonderfall.bodenwert)}},
        {"Gebäudewerte der Sonderfälle", {BF_ERGEBNIS(PlotE, sonderfall.gebaeude)}},
    };
    return zahlen;
}

// Value shares of the buildings less the land they stand on, and the special cases beside them.
const std::vector<Kennzahl<PlotE>>& PlotMischverfahren() {
    // The suffix "(Mischverfahren)" keeps these labels apart from the similar ones of
    // PlotSonderfall. The special cases are read from mischverfahren.sonderfaelle here, not from
    // sonderfall.gebaeude.
    static const std::vector<Kennzahl<PlotE>> zahlen = {
        {"Wert des Grund und Bodens (Mischverfahren)", {BF_ERGEBNIS(PlotE, mischverfahren.bodenwert)}},
        {"Gebäudewertanteile abzüglich des bebauten Bodens", {BF_ERGEBNIS(PlotE, mischverfahren.gebaeudewertanteil)}},
        {"Gebäudewerte der Sonderfälle (Mischverfahren)", {BF_ERGEBNIS(PlotE, mischverfahren.sonderfaelle)}},
        {"Wert nach dem Mischverfahren", {BF_ERGEBNIS(PlotE, mischverfahren.wert)}},
    };
    return zahlen;
}

// § 196 BewG.
const std::vector<Kennzahl<PlotE>>& PlotInBebauung2009() {
    // These rows read inBebauung2009; the older law has its own part, inBebauungAlt, and its own
    // table below.
    static const std::vector<Kennzahl<PlotE>> zahlen = {
        {"Herstellungskosten bis zum Bewertungsstichtag", {BF_ERGEBNIS(PlotE, inBebauung2009.herstellkosten)}},
        {"Wert im Zustand der Bebauung (§ 196 BewG)", {BF_ERGEBNIS(PlotE, inBebauung2009.wert)}},
    };
    return zahlen;
}

// § 149 BewG a.F.
const std::vector<Kennzahl<PlotE>>& PlotInBebauungAlt() {
    // The degree of completion is bound to a field at the top of the result, the rows after it to
    // inBebauungAlt. The value after completion appears twice, without and with the surcharge,
    // from fertigOhneZuschlag and fertig.
    static const std::vector<Kennzahl<PlotE>> zahlen = {
        {"Fertigstellungsgrad (%)", {BF_ERGEBNIS(PlotE, fertigstellungsgrad)}},
        {"Wert nach Fertigstellung (12,5-fache Jahresmiete)", {BF_ERGEBNIS(PlotE, inBebauungAlt.fertigOhneZuschlag)}},
        {"Wert nach Fertigstellung mit Zuschlag (§ 146 Abs. 5 BewG)", {BF_ERGEBNIS(PlotE, inBebauungAlt.fertig)}},
        {"Gebäudewert nach dem Fertigstellungsgrad", {BF_ERGEBNIS(PlotE, inBebauungAlt.gebaeudewert)}},
        {"Wert im Zustand der Bebauung (§ 149 BewG)", {BF_ERGEBNIS(PlotE, inBebauungAlt.wert)}},
    };
    return zahlen;
}

// Stands in for a method without steps, so that PlotVerfahrensKennzahlen can return a reference in
// every case and its callers can loop over the rows without a null check.
const std::vector<Kennzahl<PlotE>>& PlotOhneSchritte() {
    static const std::vector<Kennzahl<PlotE>> zahlen;
    return zahlen;
}

}  // namespace

// Chooses the table by the method alone and does not look at the result itself. The caller must
// therefore pass the method that the valuation applied; with another one the rows would read a
// part of the result that belongs to a different method.
const std::vector<Kennzahl<PlotE>>& PlotVerfahrensKennzahlen(bbw2::Verfahren v) {
    using V = bbw2::Verfahren;
    // Nine methods lead to eight tables, since Sachwert2009 falls through to the case of
    // Sachwert2016. Every other value reaches the default and gets the empty table, so a new
    // method with steps needs its own case here; without one it would show no steps and raise no
    // error.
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

// Must be kept in step with the switch above: a table added there belongs in this list too, or
// whoever goes through the list will miss it.
std::vector<const std::vector<Kennzahl<PlotE>>*> PlotAlleVerfahrensKennzahlen() {
    // The pointers refer to the static tables and own nothing, so they must not be deleted; the
    // vector itself is a fresh copy on each call. PlotSachwert stands here once although two
    // methods use it, and the empty table is left out.
    return {&PlotErtrag2009(), &PlotErtragAlt(),      &PlotSachwert(),       &PlotVergleich(),
            &PlotSonderfall(), &PlotMischverfahren(), &PlotInBebauung2009(), &PlotInBebauungAlt()};
}

// §§ 193-195 BewG and § 148 BewG a.F.: the holder's land and building shares, the owner's
// discounted land and capitalised ground rent or use fee, the building share at the end, and from
// 2023 the unencumbered value with the valuation board's coefficient or factor.
const std::vector<Kennzahl<PlotE>>& PlotRechtKennzahlen() {
    // All rows read the recht part. "Liegenschaftszinssatz (%)" and "Vervielfältiger" also occur
    // in PlotErtrag2009, but there they are bound to liegenschaftszins and
    // ertragswert.vervielfaeltiger. Holder and owner share this one table, so the labels with
    // "bzw." name both cases.
    static const std::vector<Kennzahl<PlotE>> zahlen = {
        {"Liegenschaftszinssatz (%)", {BF_ERGEBNIS(PlotE, recht.zins)}},
        {"Vervielfältiger", {BF_ERGEBNIS(PlotE, recht.vervielfaeltiger)}},
        {"Bodenwertanteil", {BF_ERGEBNIS(PlotE, recht.bodenwertanteil)}},
        {"Wert des unbelasteten Grundstücks", {BF_ERGEBNIS(PlotE, recht.unbelastet)}},
        {"Gebäudewertanteil", {BF_ERGEBNIS(PlotE, recht.gebaeudewert)}},
        {"Abzinsungsfaktor", {BF_ERGEBNIS(PlotE, recht.abzinsung)}, 4},
        {"Nicht entschädigter Gebäudewertanteil bei Ablauf", {BF_ERGEBNIS(PlotE, recht.gebaeudewertanteilEnde)}},
        {"Gebäudewertanteil bei Ablauf, abgezinst", {BF_ERGEBNIS(PlotE, recht.endeAbgezinst)}},
        {"Gebäudewertanteil abzüglich des Anteils bei Ablauf", {BF_ERGEBNIS(PlotE, recht.gebaeudewertNachEnde)}},
        {"Abgezinster Bodenwert", {BF_ERGEBNIS(PlotE, recht.abgezinsterBoden)}},
        {"Kapitalisierter Erbbauzins bzw. Nutzungsentgelt", {BF_ERGEBNIS(PlotE, recht.kapitalisiertesEntgelt)}},
        {"Abgezinster Bodenwert und kapitalisiertes Entgelt", {BF_ERGEBNIS(PlotE, recht.summe)}},
        {"Koeffizient bzw. Faktor des Gutachterausschusses", {BF_ERGEBNIS(PlotE, recht.faktor)}, 4},
        {"Wert des Rechts bzw. des belasteten Grundstücks", {BF_ERGEBNIS(PlotE, recht.wert)}},
    };
    return zahlen;
}

// The computed value and the one entered by hand are bound to separate fields with a row each;
// nothing here decides which of the two prevails.
const std::vector<Kennzahl<PlotE>>& PlotWertKennzahlen() {
    static const std::vector<Kennzahl<PlotE>> zahlen = {
        {"Errechneter Grundstückswert", {BF_ERGEBNIS(PlotE, berechnet)}},
        {"Grundstückswert (Eingabe)", {BF_ERGEBNIS(PlotE, manuell)}},
    };
    return zahlen;
}

}  // namespace bewertungsform
