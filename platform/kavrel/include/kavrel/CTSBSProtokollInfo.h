// The host's description of one entry of one printed list: which list, which entry (the
// acquirer or the valuation record), what the list and the entry are called, whether the entry
// has anything to print, and the texts the printout takes.
#pragma once
#include <string>

#include "odb/PtDate.h"

struct CTSBSProtokollInfo {
    int m_nListId = 0;
    int m_nEintrag = 0;       // zero-based entry number
    std::string m_ListTitel;  // the title the host prints the list under
    std::string m_Text2;      // the second text, kept in the report's text member
    PtDate m_ListDatum;       // the job's list date; empty: the day of printing
    // Written by the protocol answer.
    bool m_bInhalt = false;
    std::string m_Ueberschrift;  // caption of the list
    std::string m_Bezeichnung;   // label of the entry
    // Written by the print: why the entry could not be printed.
    mutable std::string m_Meldung;
};
