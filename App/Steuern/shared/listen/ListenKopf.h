// The header of every printed list of the modules: client, project line, address, title with the
// reference date, file reference, tax office and declaration alternative. The engine prints it
// from the header record; this file fills the record from what a module read.
#pragma once
#include <string>

#include "odb/PtDate.h"
#include "odb/PtString.h"
#include "repalt/Repalt.h"

// What the header is made of, read by the module (or written by a test).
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

void SetListKopfTitel(trListKopfFussInfo& info, const std::string& title, const std::string& subtitle);
// `text`, followed by " zum " and the date when `date` is one.
void BuildListKopfTitle(PtString& out, const std::string& text, const PtDate& date);
