// The age of an older record as a person with a birthday.
#include "ERBAlterPerson.h"

namespace {
// Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
bool Schaltjahr(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
}  // namespace

PtDate ERBGeburtstagAusAlter(int alter, const PtDate& stichtag) {
    if (stichtag.IsEmpty() || !stichtag.IsValid() || alter < 0) return PtDate();
    const int jahr = stichtag.GetYear() - alter;
    int tag = stichtag.GetDay();
    // Age 61 on 29.02.2024 leads to 1963, which has no 29 February, so the birthday becomes
    // 28.02.1963.
    if (stichtag.GetMonth() == 2 && tag == 29 && !Schaltjahr(jahr)) tag = 28;
    return PtDate(jahr, stichtag.GetMonth(), tag);
}

int ERBPersonAusAlter(ERBSNKWkBezuegePerson& person, int alter, unsigned short geschlecht, const PtDate& stichtag) {
    const PtDate geburtstag = ERBGeburtstagAusAlter(alter, stichtag);
    // Tested before either assignment, so a failure never leaves a new sex beside an old birthday.
    if (geburtstag.IsEmpty()) return -1;
    person.m_Geburtstag = geburtstag;
    person.m_bGeschlecht = geschlecht;
    return 0;
}
