// The favoured productive assets of an acquirer under the law before 2009 (§ 13a Abs. 4 ErbStG
// a.F.) as a stage over plain values: farms, business assets and holdings of more than a quarter
// in corporations, and the manual values of the main return. The run reads the acquirer's shares
// in the records; the stage adds up what is favoured.
#pragma once
#include <vector>

namespace quemcalc {

struct ProduktivAltEingabe {
    // Farms: the separate valuations of the older law when any is recorded (`bbw20Erfasst`), else
    // the farms of the main return. Each with the acquirer's share value and the item's value.
    bool bbw20Erfasst = false;
    struct LaFoBewertet {
        double betriebsteil = 0, betriebswohnungen = 0;  // land values of the business part and the dwellings
        double beguenstigt = 0;                          // the favoured land value, 0 when not entered
        double gegenstandWert = 0, anteilwert = 0;
    };
    std::vector<LaFoBewertet> bewertet;
    struct LaFoHaupt {
        double beguenstigt = 0;  // the favoured value entered, 0 when not entered
        double gegenstandWert = 0, anteilwert = 0;
    };
    std::vector<LaFoHaupt> hauptvordruck;
    // The acquirer's share values of business statements (not linked into another).
    std::vector<double> betriebe;
    // Holdings in corporations: the holding in percent and the acquirer's share value; first the
    // unlisted shares (not linked into a business statement), then the share valuations.
    struct Beteiligung {
        double prozent = 0, anteilwert = 0;
    };
    std::vector<Beteiligung> kapitalanteile, aktien;
    // The manual values of the main return (farms, business assets, shares), counted from 2007 on
    // unless the acquirer stays under limited liability (`manuellZaehlt`): only a share that is
    // exactly the acquirer's fraction of the value.
    bool manuellZaehlt = false;
    int zaehler = 0, nenner = 0;
    struct Manuell {
        double gegenstandWert = 0, anteilwert = 0;
        bool sonstigerErwerb = false;
    };
    std::vector<Manuell> manuell;
};

struct ProduktivAltErgebnis {
    double vermoegen = 0;  // the favoured productive assets, the manual part included
    double manuell = 0;    // the part taken from the manual values
};

// § 13a Abs. 4 Nr. 3 ErbStG a.F.: a holding of more than a quarter is favoured (the run reads
// no other).
inline bool BeguenstigteBeteiligung(double prozent) { return prozent > 25; }

ProduktivAltErgebnis ProduktivAlt(const ProduktivAltEingabe& in);

}  // namespace quemcalc
