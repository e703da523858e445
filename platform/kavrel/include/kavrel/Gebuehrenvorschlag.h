// The fee proposal for a tax declaration under the fee regulation for tax advisers (StBVV): the
// Gegenstandswert the module hands over, raised to the least value of § 24 Abs. 1, the full fee
// of Tabelle A for it, the frame in tenths of § 24 Abs. 1 Nr. 12 (inheritance tax return) or Nr.
// 13 (gift tax return) and the fee for the tenths chosen. The regulation in force on the day of
// the order decides (§ 41 StBVV); a day the tables do not hold gives no fee and says why.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "odb/PtDate.h"

// § 24 Abs. 1 StBVV: the number of each module's declaration.
constexpr int kStBVVErbschaftsteuer = 12;
constexpr int kStBVVSchenkungsteuer = 13;

struct Gebuehrenvorschlag {
    bool ok = false;
    std::string fehler;  // why there is no fee (German); empty when ok
    int nummer = 0;
    std::string taetigkeit, gegenstandswertText, quelle;
    double wert = 0;             // the fee basis handed over
    double gegenstandswert = 0;  // at least the least value of the frame
    bool mindestwert = false;    // the least value was applied
    double volleGebuehr = 0;     // Tabelle A, 10/10
    int zehntelVon = 0, zehntelBis = 0, zehntel = 0;
    double gebuehrVon = 0, gebuehrBis = 0, gebuehr = 0;  // euro, to the cent
    // The lines of the proposal as shown and printed: text and amount (German form).
    std::vector<std::pair<std::string, std::string>> zeilen;
};

// The proposal for § 24 Abs. 1 Nr. `nummer` and a fee basis of `wert` euro, ordered on `auftrag`,
// at `zehntel` tenths (0: the middle of the frame; a value outside the frame is taken to its
// nearer end).
Gebuehrenvorschlag BerechneGebuehrenvorschlag(int nummer, double wert, const PtDate& auftrag, int zehntel = 0);
