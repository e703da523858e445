// The recipient of a gift as the person record of the relief annexes: how the shared annex rows
// reach his answers and the declaration's head. Both boxes of a yes/no pair are bound, the list
// button of the tax office follows the answer on the deduction amount, and the taxation date is
// the date of the gift.
#pragma once
#include "Anlagezeilen.h"
#include "PalvornFormIds.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"

struct PalvornEntlastungPerson {
    using Person = SchenkPerson;
    using Ids = FormIds::SNK_ENTLASTUNG12_1::Ids;
    static constexpr double SchenkPerson::*kVeraeussertAnteil = &SchenkPerson::m_P13abVeraeussertProzent;
    static constexpr PtDate SchenkPerson::*kReinvestDatum = &SchenkPerson::m_P13abReinvestDatum;
    static constexpr bool kWahlFolgtAbzug = true;
    static constexpr PtDate SchenkStErklAlternative::*kStichtag = &SchenkStErklAlternative::m_SchenkungsDatum;  // the head's taxation date
};
