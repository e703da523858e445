// The information lines a tax module adds to a report before it runs: the list's title, the
// declaration alternative, two dates and the module's year number. The engine prints them with
// the case's identity lines under the header.
#pragma once
#include "odb/PtDate.h"
#include "odb/PtString.h"

class ToReport;

// Filled field by field in this order by the module.
struct ListInfoSource {
    PtString m_Titel;
    PtString m_Alternative;  // name of the declaration alternative; empty: none
    PtDate m_Datum1, m_Datum2;
    int m_nNummer = 0;  // the module's year number; 0: none
};

// Adds the lines of `quelle` the report does not show yet: the alternative (not the default one,
// "Standard", and not when the header names one already), each date that is set, the year
// number when it is not 0; the title becomes the report's list title when it has none. -1
// without a report, else 0.
int AddListZusatzInfos(ToReport* report, const ListInfoSource& quelle);
