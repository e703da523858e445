// The header of every printed list of the module: client, project line, address, title with the
// reference date, file reference, tax office and declaration alternative. The engine prints it
// from the header record; this file fills the record, once, for every list and the fee proposal.
#pragma once
#include <string>

#include "odb/PtDate.h"
#include "odb/PtString.h"
#include "repalt/Repalt.h"

class ERBStErklAlternative;
class ERBMainApp;

// What the header is made of, read from the module object (or written by a test).
struct ListKopfQuelle {
    bool m_bMandant = false;  // no client: nothing is filled
    unsigned m_nMandantenNr = 0;
    std::string m_MandantenName;
    bool m_bAlternative = false;
    std::string m_AlternativeName;
    std::string m_StrasseHausNr, m_PLZ, m_Ort, m_Finanzamt, m_Aktenzeichen;
    PtDate m_Besteuerungszeitpunkt;
    PtDate m_FormularDatum;  // replaces a list date of today
    bool m_bProjektVj = false;
    std::string m_Bezeichnung1, m_Bezeichnung2;  // the project year's designations
};

// Fills `info` from `quelle` (see FillListKopfFuss below); the header height in lines.
int FuelleListKopf(trListKopfFussInfo& info, const ListKopfQuelle& quelle, const std::string& title, const std::string& subtitle,
                   int showAlternative, int noFill, const std::string* alternativeText);

// Fills the header record of a list from the module's client and declaration alternative: the
// current one, or with `useStandard` the one named "Standard". 0 without module object or client
// (the record stays as it was), else the header's height in lines.
int FillListKopfFuss(trListKopfFussInfo& info, const std::string& title, const std::string& subtitle, ERBStErklAlternative* alternative,
                     int useStandard, int noFill, int showAlternative, const std::string* alternativeText);
// The same for the module object `app`.
int FillListKopfFuss(ERBMainApp* app, trListKopfFussInfo& info, const std::string& title, const std::string& subtitle,
                     ERBStErklAlternative* alternative, int useStandard, int noFill, int showAlternative,
                     const std::string* alternativeText);
void SetListKopfTitel(trListKopfFussInfo& info, const std::string& title, const std::string& subtitle);
// `text`, followed by " zum " and the date when `date` is one.
void BuildListKopfTitle(PtString& out, const std::string& text, const PtDate& date);
// The header of the fee proposal: always titled "Erbschaftsteuer", from the alternative
// "Standard", without an alternative label. The header's height in lines (0 without client).
extern "C" int FillKopfFussGebuehrenvorschlag(trListKopfFussInfo& info);
