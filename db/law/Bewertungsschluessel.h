// Keys of the valuations that the law and the valuation guidelines publish as tables: the shares
// of the four components of an older-law farm's yield value (§ 142 Abs. 4 BewG a.F.), the weights
// of the standard features (Anlage 24 Teil III BewG), and the modernisation points with the tables
// of the remaining useful life of modernised buildings (§ 185 Abs. 3 BewG). Read from data/law/
// with a source per row and load checks; a value the tables do not hold is reported, never guessed.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "law/TableValue.h"

namespace law {

// The four component shares (percent, adding up to 100) of a use line of kind `nutzungsart` with
// the farmed area `flaecheHa`. Not found for a kind the table does not hold or a failed load.
struct BetriebswertAnteile {
    bool found = false;
    std::array<double, 4> anteil{};
    std::string missing;  // empty when found
};
BetriebswertAnteile P142Anteile(int nutzungsart, double flaecheHa);

// Anlage 24 Teil III BewG (rules from 2016): the weight of standard feature `merkmal` (0 outer
// walls .. 8 other technical equipment) as a fraction of 1. The law weighs no other feature: any
// other index weighs 0. Not found only when the table failed its load check.
TableValue Waegungsanteil2016(int merkmal);

// Which rules of the remaining useful life of modernised buildings: the 2009 valuation rules or
// those for valuation dates from 2016.
enum class ModernisierungsRegeln { Ab2009, Ab2016 };

// The modernisation points of the bit set `massnahmen` (bits 0..8; higher bits earn nothing).
TableValue Modernisierungspunkte(ModernisierungsRegeln regeln, unsigned massnahmen);

// The two tables of a modernised building, by total useful life and age: the new remaining useful
// life, and the shift of the building's age.
enum class ModernisierungsTabelle { Restnutzungsdauer, Verschiebung };

// The value for total useful life `l`, age `alter` (whole years) and `variante` 0 or 1 (the points
// band). 0 for a total useful life the guidelines give no table for; not found for an age below
// the table's first row or when the table failed its load check.
TableValue ModernisierungsWert(ModernisierungsRegeln regeln, ModernisierungsTabelle tabelle, int l, int alter, int variante);

// Load-check failure of these tables in German, naming file and line (empty when sound); also in
// law::LoadErrors().
const std::string& BewertungsschluesselFehler();

// The load check on given file texts of bewg_p142_anteile.csv, bewg_anlage24_gewichte.csv,
// gebaeude_modernisierung_punkte.csv and gebaeude_modernisierung_rnd.csv: the first failure in
// German, empty when all four are sound.
std::string PruefeBewertungsschluessel(std::string_view p142, std::string_view gewichte, std::string_view punkte,
                                       std::string_view restnutzung);

}  // namespace law
