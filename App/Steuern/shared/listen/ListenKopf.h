// The header of every printed list of the modules: client, project line, address, title with the
// reference date, file reference, tax office and declaration alternative. The engine prints it
// from the header record; this file fills the record from what a module read.
#pragma once
#include <string>
#include <utility>

#include "odb/PtDate.h"
#include "odb/PtString.h"
#include "repalt/Repalt.h"

// What the headers of both modules read alike: the client, and of the declaration alternative
// its name, place, tax office, file reference and form date.
struct KopfQuelleBasis {
    bool m_bMandant = false;  // no client: nothing is filled
    unsigned m_nMandantenNr = 0;
    std::string m_MandantenName;
    bool m_bAlternative = false;
    std::string m_AlternativeName;
    std::string m_PLZ, m_Ort, m_Finanzamt, m_Aktenzeichen;
    PtDate m_FormularDatum;  // replaces a list date of today

    // The client's number and name.
    template <class M>
    void LiesMandant(M& mandant) {
        m_bMandant = true;
        m_nMandantenNr = static_cast<unsigned>(mandant.Getm_MandantenNr());
        m_MandantenName = mandant.Getm_Name().Str();
    }
    // Of the alternative `alt`, shown as `name`: its place, tax office, file reference and form
    // date (the records of both declarations keep them under the same names).
    template <class A>
    void LiesAlternative(const A& alt, std::string name) {
        m_bAlternative = true;
        m_AlternativeName = std::move(name);
        m_PLZ = alt.m_PLZ.Str();
        m_Ort = alt.m_Ort.Str();
        m_Finanzamt = alt.m_Finanzamt.Str();
        m_Aktenzeichen = alt.m_Aktenzeichen.Str();
        m_FormularDatum = alt.m_FormularDatum.m_Datum;
    }
};

// What the header is made of, read by the module (or written by a test).
struct ListKopfQuelle : KopfQuelleBasis {
    std::string m_StrasseHausNr;
    PtDate m_Besteuerungszeitpunkt;
    bool m_bProjektVj = false;
    std::string m_Bezeichnung1, m_Bezeichnung2;  // the project year's designations
};

// Fills `info` from `quelle` (see FillListKopfFuss below); the header height in lines.
int FuelleListKopf(trListKopfFussInfo& info, const ListKopfQuelle& quelle, const std::string& title, const std::string& subtitle,
                   int showAlternative, int noFill, const std::string* alternativeText);

void SetListKopfTitel(trListKopfFussInfo& info, const std::string& title, const std::string& subtitle);
// `text`, followed by " zum " and the date when `date` is one.
void BuildListKopfTitle(PtString& out, const std::string& text, const PtDate& date);
