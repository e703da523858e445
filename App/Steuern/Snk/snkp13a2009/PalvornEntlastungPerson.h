// The recipient of a gift as the person record of the relief annexes: how the shared annex rows
// reach his answers. Both boxes of a yes/no pair are bound, and the list button of the tax office
// follows the answer on the deduction amount.
#pragma once
#include "Anlagezeilen.h"
#include "SchenkPerson.h"

struct PalvornEntlastungPerson {
    using Person = SchenkPerson;
    static constexpr anlage::Art kPaar = anlage::Art::JaNein;
    static constexpr double SchenkPerson::*kVeraeussertAnteil = &SchenkPerson::m_P13abVeraeussertProzent;
    static constexpr bool kWahlFolgtAbzug = true;
};
