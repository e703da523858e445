// Calendar arithmetic of the persistent date (proleptic Gregorian day numbers).
#include "odb/PtDate.h"

#include <cstdio>

// Checks dates against the Gregorian calendar, turns them into a running day count and back, and
// prints them as text. DayNumber and FromDayNumber undo each other for valid dates; both let the
// year begin in March, which puts the leap day last. Day 0 is 1 March of year 0.
bool PtDate::IsValid() const {
    if (m_Month < 1 || m_Month > 12 || m_Day < 1) return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int y = m_Year;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    int max = kDays[m_Month - 1] + (m_Month == 2 && leap ? 1 : 0);
    return m_Day <= max;
}

long PtDate::DayNumber() const {
    // Days from civil (H. Hinnant's algorithm).
    long y = m_Year;
    unsigned m = m_Month, d = m_Day;
    y -= m <= 2;
    long era = (y >= 0 ? y : y - 399) / 400;
    unsigned yoe = static_cast<unsigned>(y - era * 400);
    unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe);
}

PtDate PtDate::FromDayNumber(long z) {
    // C++ division rounds towards zero, so negative days are shifted first: day -1 then falls in
    // era -1 with doe 146096.
    long era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing. The last day of an era needs every term: (146096 -
    // 100 + 4 - 1) / 365 is 399, but without the final 1 it would be 400.
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long y = static_cast<long>(yoe) + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    unsigned d = doy - (153 * mp + 2) / 5 + 1;
    unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return PtDate(static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d));
}

std::string PtDate::ToIso() const {
    if (IsEmpty()) return "";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", m_Year, m_Month, m_Day);
    return buf;
}
