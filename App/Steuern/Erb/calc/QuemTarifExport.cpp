// The tariff's C entry points, built into the module library (see QuemTarifExport.h): the
// inheritance tariff, under the names without prefix.
#include "QuemTarifExport.h"

#include "TarifEinstiege.h"

namespace {
constexpr erbst::TarifEinstiege kErbTarif{false};
}  // namespace

STEUER_TARIF_EINSTIEGE(, kErbTarif)
