// What the host asks before and while it prints the module's lists: which template prints a
// list, the protocol answer for one entry of one list (caption, label, content, more entries)
// and the print of one entry. List ids 0 to 82; 0 is the computation protocol, which prints
// through the calculation template; 40 is unused.
#pragma once
#include <string>

#include "kavrel/CTSBSProtokollInfo.h"
#include "repalt/Repalt.h"

class ERBStErklAlternative;
class ERBMainApp;

namespace quemdruck {

constexpr int kLetzteListe = 82;

// Whether the host may ask for list `id` (0 to 82); `berechnung` true for list 0, whose
// template is the calculation document's.
bool GetTemplate(int id, bool& berechnung);

// Fills content flag, caption and label of the entry that info.m_nEintrag names in list `id` of
// the module object's current alternative; true when a further entry of the list follows. No caption is ever empty for
// an id of the table.
bool GetCTSBSProtokollInfo(ERBMainApp* app, int id, CTSBSProtokollInfo& info);

// Whether the module prints list `id`: a row of its list table or of its valuation table.
bool IstGebaut(int id);

// Results of one print.
enum class Druck { Gedruckt, Nichts, NichtVerfuegbar, Fehler };

// Prints one entry of one list to `printer`. Nichts for id 0, 40, ids outside the tables and
// without a declaration alternative (nothing to print, no failure); Fehler with the reason in
// `fehler` when the report could not be printed or a record could not be read. (NichtVerfuegbar
// is the answer for a list not built yet: every row of the tables is built.)
Druck DruckeEintrag(ERBMainApp* app, const CTSBSProtokollInfo& info, const PrinterInfo& printer, std::string& fehler);

}  // namespace quemdruck
