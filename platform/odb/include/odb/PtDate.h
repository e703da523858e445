// Persistent date: a signed 16-bit year, an 8-bit month and an 8-bit day. The empty date has all
// three 0 and compares earlier than every other date.
#pragma once
#include <cstdint>
#include <string>

class PtDate {
public:
    PtDate() = default;
    PtDate(int year, int month, int day)
        : m_Year(static_cast<int16_t>(year)), m_Month(static_cast<uint8_t>(month)), m_Day(static_cast<uint8_t>(day)) {}

    int GetYear() const { return m_Year; }
    int GetMonth() const { return m_Month; }
    int GetDay() const { return m_Day; }
    bool IsEmpty() const { return m_Year == 0 && m_Month == 0 && m_Day == 0; }
    bool IsValid() const;  // a real calendar date

    bool operator==(const PtDate& o) const { return Key() == o.Key(); }
    bool operator!=(const PtDate& o) const { return Key() != o.Key(); }
    bool operator<(const PtDate& o) const { return Key() < o.Key(); }
    bool operator>(const PtDate& o) const { return Key() > o.Key(); }
    bool operator<=(const PtDate& o) const { return Key() <= o.Key(); }
    bool operator>=(const PtDate& o) const { return Key() >= o.Key(); }

    long operator-(const PtDate& o) const { return DayNumber() - o.DayNumber(); }  // days between
    PtDate operator-(long days) const { return FromDayNumber(DayNumber() - days); }
    PtDate operator+(long days) const { return FromDayNumber(DayNumber() + days); }

    // yyyymmdd, 0 for the empty date.
    explicit operator int() const { return Key(); }
    int Key() const { return m_Year * 10000 + m_Month * 100 + m_Day; }

    long DayNumber() const;  // days since 0000-03-01 of the proleptic Gregorian calendar
    static PtDate FromDayNumber(long n);
    std::string ToIso() const;  // "2009-01-01", "" for the empty date

private:
    int16_t m_Year = 0;
    uint8_t m_Month = 0;
    uint8_t m_Day = 0;
};

class PtTime {
public:
    PtTime() = default;
    PtTime(int h, int m, int s) : m_Hour(static_cast<uint8_t>(h)), m_Minute(static_cast<uint8_t>(m)), m_Second(static_cast<uint8_t>(s)) {}
    int GetHour() const { return m_Hour; }
    int GetMinute() const { return m_Minute; }
    int GetSecond() const { return m_Second; }
    bool operator==(const PtTime& o) const { return m_Hour == o.m_Hour && m_Minute == o.m_Minute && m_Second == o.m_Second; }

private:
    uint8_t m_Hour = 0, m_Minute = 0, m_Second = 0;
};
