// The header of the inheritance module's printed lists and of its fee proposal, read from the
// module object's client, project year and declaration alternative.
#pragma once
#include <string>

#include "ListenKopf.h"

class ERBStErklAlternative;
class ERBMainApp;

// Fills the header record of a list from the module's client and declaration alternative: the
// current one, or with `useStandard` the one named "Standard". 0 without module object or client
// (the record stays as it was), else the header's height in lines.
int FillListKopfFuss(trListKopfFussInfo& info, const std::string& title, const std::string& subtitle, ERBStErklAlternative* alternative,
                     int useStandard, int noFill, int showAlternative, const std::string* alternativeText);
// The same for the module object `app`.
int FillListKopfFuss(ERBMainApp* app, trListKopfFussInfo& info, const std::string& title, const std::string& subtitle,
                     ERBStErklAlternative* alternative, int useStandard, int noFill, int showAlternative,
                     const std::string* alternativeText);
// The header of the fee proposal: always titled "Erbschaftsteuer", from the alternative
// "Standard", without an alternative label. The header's height in lines (0 without client).
extern "C" int FillKopfFussGebuehrenvorschlag(trListKopfFussInfo& info);
