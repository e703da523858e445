// Room of a building: attach-only construction; the exchange binds or creates the yearly records.
#include "ERBSNKRaum.h"

KV_DEFINE_RECORD(ERBSNKRaum, 1, ERBSNKRaum_LAYOUT)

bool ERBSNKRaum::IstWohnraum() const { return antwort::Ja<&ERBSNKRaum::m_Wohnzwecke>(*this); }
