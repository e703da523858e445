// The debts tied to favoured or exempt assets (§ 10 Abs. 6 ErbStG, from 2025 § 10 Abs. 6a): the
// connection the user typed on each estate liability and the debts entered on the relief and
// family-home annexes are one fact. The liabilities tie what they say they are tied to; an annex
// may tie more of those typed with no connection, never more than the liabilities entered and
// never a negative amount; where the two disagree, a hint names both and what counts.
#pragma once
#include <array>
#include <string>

#include "Blatt.h"

namespace quemcalc {

// The kinds of tied debts, in the order of the connection codes 1 to 3 of a liability.
enum class Schuldbindung { Betrieb = 0, Vermietet = 1, Familienheim = 2 };
inline constexpr int kSchuldbindungen = 3;

struct SchuldbindungEingabe {
    struct Art {
        double anlage = 0;             // the debts entered on the annex (all rows of the acquirer)
        double verbindlichkeiten = 0;  // the acquirer's share of the liabilities typed with this connection
        // Whether an asset of the kind is there to carry the debts (for the family home: a plot on
        // which the exemption is applied for); without one the liabilities stay with the estate.
        bool traeger = true;
    };
    std::array<Art, kSchuldbindungen> arten;
    double ohneZusammenhang = 0;  // the acquirer's share of the liabilities typed with no connection
    bool p13d = false;            // the let-land relief is § 13d ErbStG
    std::string waehrung = "Euro";
};
struct SchuldbindungErgebnis : steuercalc::Beitrag {
    std::array<double, kSchuldbindungen> gebunden{};  // the debts tied to each kind
};
SchuldbindungErgebnis Schuldbindung(const SchuldbindungEingabe& e);

}  // namespace quemcalc
