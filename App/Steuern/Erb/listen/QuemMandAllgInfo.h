// The general client information the module hands to the documents it creates (the explanations
// document): who the client is and which case the document is about. Filled from the same client
// header as the computation's document export, so both documents name the case alike.
#pragma once
#include <string>

class Mandant;
class MandantenProjektVj;
class ERBStErklAlternative;

struct MandAllgInfo {
    std::string m_Steuerart;  // "Erbschaftsteuer"
    int m_nSteuerartNr = 0;
    std::string m_Projekt;  // the project year's designations, ", " between them
    std::string m_Zusatz;   // left empty by this module
    std::string m_StrasseHausNr;
    std::string m_PLZOrt;
    std::string m_FormularDatum;
    unsigned m_nMandantenNr = 0;
    std::string m_Aktenzeichen;
    std::string m_Finanzamt;
    char m_Kennbuchstabe = 0;
    int m_nKennzahl = 0;
};

// Fills `info` from the client, the declaration alternative and the project year. -1 when any
// argument is missing (then nothing is written), else 0.
int GetMandAllgInfo(MandAllgInfo* info, Mandant* client, ERBStErklAlternative* alternative, MandantenProjektVj* year);
