// The fee proposal for a tax declaration under the fee regulation for tax advisers (StBVV): the
// Gegenstandswert the module hands over (a Deutsche Mark value converted), raised to the least value
// of § 24 Abs. 1, the full fee of Tabelle A for it, the frame in tenths of § 24 Abs. 1 Nr. 12
// (inheritance tax return) or Nr. 13 (gift tax return), the fee for the tenths chosen and the bill
// over it: post and telecommunication costs (§ 16), VAT (§ 15) and the total. The regulation in
// force on the day of the order decides (§ 41 StBVV); a day the tables do not hold gives no fee.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kavrel/Rechnung.h"
#include "odb/PtDate.h"

// § 24 Abs. 1 StBVV: the number of each module's declaration.
constexpr int kStBVVErbschaftsteuer = 12;
constexpr int kStBVVSchenkungsteuer = 13;

struct Gebuehrenvorschlag {
    bool ok = false;
    std::string fehler;  // why there is no fee (German); empty when ok
    int nummer = 0;
    std::string taetigkeit, gegenstandswertText;
    std::string quelle;  // the law in words: "StBVV, Tabelle A in der Fassung ab 1.7.2025"
    // What the result rests on and the user must check (a frame taken from a later state, an
    // order after the text held); each is printed with the proposal.
    std::vector<std::string> hinweise;
    // The frame is taken from another state of § 24 than the order's: a position kept from this
    // proposal says so in its text.
    bool vorlaeufig = false;
    double wert = 0;             // the fee basis handed over, in its currency
    bool inDM = false;           // the fee basis was handed over in Deutsche Mark
    double wertEuro = 0;         // the fee basis in euro
    double gegenstandswert = 0;  // euro, at least the least value of the frame
    bool mindestwert = false;    // the least value was applied
    double volleGebuehr = 0;     // Tabelle A, 10/10
    int zehntelVon = 0, zehntelBis = 0, zehntel = 0;
    double gebuehrVon = 0, gebuehrBis = 0, gebuehr = 0;  // euro, to the cent
    Rechnung rechnung;
    // The lines of the proposal as shown and printed: text and amount (German form).
    std::vector<std::pair<std::string, std::string>> zeilen;
};

struct GebuehrenAuftrag {
    int nummer = 0;  // § 24 Abs. 1 Nr. 12 or 13
    double wert = 0;
    bool inDM = false;               // `wert` is in Deutsche Mark
    PtDate auftrag;                  // the day the order was given
    int zehntel = 0;                 // 0: the middle of the frame; outside it: its nearer end
    std::optional<double> auslagen;  // actual post and telecommunication costs; none: the lump sum
    Abrechnungseinstellungen einstellungen;
};
Gebuehrenvorschlag BerechneGebuehrenvorschlag(const GebuehrenAuftrag& a);

// The proposal for § 24 Abs. 1 Nr. `nummer` and a fee basis of `wert` euro, ordered on `auftrag`,
// at `zehntel` tenths, with the lump sum and 19 % VAT.
Gebuehrenvorschlag BerechneGebuehrenvorschlag(int nummer, double wert, const PtDate& auftrag, int zehntel = 0);

// A fee basis handed over in Deutsche Mark in euro (1,95583 DM = 1 Euro), to the cent.
double DMInEuro(double dm);
