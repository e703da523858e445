// Stages of the dwellings of a farm under the 2009 law: the operator dwellings and the owner's
// dwelling part on one linked plot (§ 167 BewG: the land capped at five times the built-up area,
// 15 % off for a close spatial connection with the farm), the relief for let residential property
// (§ 13c ErbStG) on the operator dwellings, the property value of the farm (§ 168 Abs. 1) and the
// value handed to the estate item with the shares and the quota of the single assets.
#pragma once
#include <string>

// What the dwelling split of the farm valuation reads of one linked plot. Slot 0 is the operator
// dwellings, slot 1 the owner's dwelling part.
struct ERBSNKBBW202009Wohnung {
    double wert = 0;  // m_Wert of the plot's estate item; 0 without item
    long zaehler[2]{}, nenner[2]{};
    bool verbindung[2]{};
    double bebauteFlaeche[2]{}, verbindlichkeiten[2]{};
    bool vermietet = false;  // let for residential use
    // The connection not answered in a plot made now (valued as not connected, and named by
    // the farm where the slot has a value); the plot's location, to name it.
    bool verbindungOffen[2]{};
    std::string lage;
};

namespace lafo {

struct WohnungEingabe {
    ERBSNKBBW202009Wohnung plot;
    double gesamtflaeche = 0;  // the plot's land area; read only where a slot has a connection
    double abschlag = 0;       // the reduction for a close spatial connection (0.15)
};
// One plot's contribution: each slot's value less its liabilities.
struct WohnungErgebnis {
    double betriebswohnungen = 0, wohnteil = 0;
    double abschlag = 0;  // § 167 Abs. 3 on the connected slots
    double p13c = 0;      // 10 % of the let operator dwellings (after the reduction when connected)
    double schuldenBetriebswohnungen = 0, schuldenWohnteil = 0;
};
WohnungErgebnis Wohnung(const WohnungEingabe& e);

// The dwellings of every plot together.
struct Wohnteile {
    double betriebswohnungen = 0, wohnteil = 0, abschlag = 0, p13c = 0;
    double schuldenBetriebswohnungen = 0, schuldenWohnteil = 0;
    void Hinzu(const WohnungErgebnis& w);
};

// § 168 Abs. 1 BewG: farm part, operator dwellings and dwelling part after their reductions; a
// value entered by hand (not 0) replaces it.
double Grundbesitzwert(const Wohnteile& w, double betriebsteil, double manuell);

// A share as a fraction or, without a denominator, as a percentage.
struct Anteil {
    long zaehler = 0, nenner = 0;
    double prozent = 0;
};
// The value cut to the share and rounded down to whole euros; unchanged when no share is given.
double AnteilWert(double wert, const Anteil& a);

// The single assets' fair market value against the favoured value typed, without one against the
// value of the operating part (§ 13b Abs. 2 Satz 4 ErbStG 2009: § 168 Abs. 1 Nr. 1 BewG, the
// dwellings are no measure), and only when that is unknown too against the property value; 0
// without any, or when not finite.
double QuoteEinzelwirtschaftsgueter(double einzelwirtschaftsgueter, double beguenstigt, double wirtschaftsteil, double grundbesitzwert);

}  // namespace lafo
