// The heir as the person record of the relief annexes: how the shared annex rows reach his
// answers. "Nein" stands also for an answer not given, and the list button of the tax office
// stays as the form has it.
#pragma once
#include "Anlagezeilen.h"
#include "ERBErben.h"

struct QuemEntlastungPerson {
    using Person = ERBErben;
    static constexpr anlage::Art kPaar = anlage::Art::JaNeinOffen;
    static constexpr double ERBErben::*kVeraeussertAnteil = &ERBErben::m_P13abVeraeussertAnteil;
    static constexpr bool kWahlFolgtAbzug = false;
};
