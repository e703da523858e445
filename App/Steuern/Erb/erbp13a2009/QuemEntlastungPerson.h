// The heir as the person record of the relief annexes: how the shared annex rows reach his
// answers and the declaration's head. An answer not given shows neither box, and the list
// button of the tax office stays as the form has it; the taxation date is the date of death.
#pragma once
#include "Anlagezeilen.h"
#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "QuemFormIds.h"

struct QuemEntlastungPerson {
    using Person = ERBErben;
    using Ids = FormIds::ERB_ENTLASTUNG12_1::Ids;
    static constexpr double ERBErben::*kVeraeussertAnteil = &ERBErben::m_P13abVeraeussertAnteil;
    static constexpr PtDate ERBErben::*kReinvestDatum = &ERBErben::m_P13abVeraeussertDatumReinvest;
    static constexpr bool kWahlFolgtAbzug = false;
    static constexpr PtDate ERBStErklAlternative::*kStichtag = &ERBStErklAlternative::m_Besteuerungszeitpunkt;  // the head's taxation date
};
