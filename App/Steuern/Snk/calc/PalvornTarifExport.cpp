// The gift tariff's C entry points, built into the gift module library (see
// PalvornTarifExport.h).
#include "PalvornTarifExport.h"

#include "TarifEinstiege.h"

namespace {
constexpr erbst::TarifEinstiege kSchenkTarif{true};
}  // namespace

STEUER_TARIF_EINSTIEGE(Schenk, kSchenkTarif)
