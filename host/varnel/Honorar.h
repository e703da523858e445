// The host's fee billing: the fee-basis values a module hands over become billing positions of
// the client (a second hand-over updates the position it made before instead of adding a twin),
// the positions are listed, changed and printed, and the fee proposal under the fee regulation for
// tax advisers is made for the declaration and may be kept as a billing position.
#pragma once
#include <string>
#include <vector>

#include "Gebuehrenvorschlag.h"
#include "dolmar/Abrechnungsposition.h"
#include "kavrel/SteuJobHonorar.h"

class QWidget;
class Mandant;

struct HonorarUebernahme {
    int neu = 0, aktualisiert = 0;
};

// Adds the positions for `werte` to `liste`, or updates the fee basis of the positions an earlier
// hand-over made. The declaration's whole value (the first) is the work of § 24 Abs. 1 Nr.
// `stbvvNummer` StBVV with the proposal's fee at the middle of the frame when the regulation is
// held for `heute` (else 0, to be typed); a value determined separately is listed with fee 0. A
// value of 0 (nothing yet to bill) makes no position.
HonorarUebernahme UebernimmGegenstandswerte(std::vector<dolmar::AbrechnungsWert>& liste, const std::vector<TGegenstandswert>& werte,
                                            int stbvvNummer, const PtDate& heute);

// The key by which a billing position is known as the one of a handed-over value (written to
// disk with the position: never changes). The declaration's whole value and the fee proposal for
// it share it, so that the declaration is billed once whichever way the position was made.
std::string UebergabeHerkunft(int stbvvNummer, const TGegenstandswert& w);

// The billing position for a fee proposal that the user keeps, for the declaration's whole value
// `wert`, with the actual post and telecommunication costs when the proposal bills them.
dolmar::AbrechnungsWert PositionAusVorschlag(const Gebuehrenvorschlag& g, int stbvvNummer, const TGegenstandswert& wert, const PtDate& tag);

// Keeps the fee proposal in `liste`: the position the declaration already has (made by an earlier
// proposal or by the hand-over of its values) takes the proposal's day, activity, fee basis, fee
// and costs (actual ones or the lump sum); without one the proposal is added. True when a
// position was changed, false when added.
bool UebernimmVorschlag(std::vector<dolmar::AbrechnungsWert>& liste, const Gebuehrenvorschlag& g, int stbvvNummer,
                        const TGegenstandswert& wert, const PtDate& tag);

// Writes `zeilen` (text, amounts) under `titel` as a PDF into `datei`, on as many pages as they
// take: long texts wrap within the first column, the amount columns are as wide as their widest
// amount (never broken) and stand to the right; a row with text only spans the page. False with
// the reason (nothing is left then).
bool DruckeHonorarliste(const std::string& datei, const std::string& titel, const std::vector<std::vector<std::string>>& zeilen,
                        std::string& fehler);

// The bill of billing positions: each position is its own matter (its lump sum of § 16 StBVV at
// most 20 euro, or the actual costs kept with it), the VAT by the office's settings. Rows (date
// and activity, Gegenstandswert, fee, costs, net, VAT, gross) and a sum row, as printed.
// Empty when the bill over `liste` stays within the amount range; otherwise why not (the rows are
// then not stored: a bill that cannot be shown is no bill).
std::string PruefeRechnungssumme(const std::vector<dolmar::AbrechnungsWert>& liste, const Abrechnungseinstellungen& e);
// A typed amount of the bill (a fee, actual costs) in euro and cent: empty when `text` is one, 0
// or more with at most two places after the comma, its value then in `betrag`; otherwise what it
// is not, to follow "\"12,345\" ist ".
std::string PruefeHonorarBetrag(const std::string& text, double& betrag);
std::vector<std::vector<std::string>> PositionenRechnung(const std::vector<dolmar::AbrechnungsWert>& liste,
                                                         const Abrechnungseinstellungen& e);
