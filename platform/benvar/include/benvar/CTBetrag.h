// Amount with the rounding operations that the tax rules use: down, up and commercial rounding
// to a number of decimals. Rounding works on the decimal value, so 2.675 rounded to two places
// gives 2.68 and not the 2.67 that the binary double would suggest.
#pragma once

class CTBetrag {
public:
    CTBetrag() = default;
    CTBetrag(double value) : m_dValue(value) {}
    CTBetrag& operator=(double value) {
        m_dValue = value;
        return *this;
    }

    double GetValue() const { return m_dValue; }
    operator double() const { return m_dValue; }

    // Towards minus infinity, towards plus infinity, half away from zero.
    double dAbRunden(int decimals) const;
    double dAufRunden(int decimals) const;
    double dKaufmaennischRunden(int decimals = 0) const;

private:
    double m_dValue = 0.0;
};

// The largest amount an entry may hold, in either direction: far above any real estate, and
// small enough that every cent of it is exact in a double and is shown back as typed.
constexpr double kBetragMax = 999999999999.99;
// Whether an entered amount lies within that range (and is a number at all).
inline bool IstBetragImBereich(double value) { return value >= -kBetragMax && value <= kBetragMax; }

// Commercial rounding to whole units, the rounding of the computation sheet.
double TRunden(double value);
