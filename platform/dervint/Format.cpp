// German number and date texts.
#include "dervint/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "benvar/CTBetrag.h"

namespace dervint {

bool IsGetippteNull(double value) { return std::fabs(value - kGetippteNull) < 0.000001; }

namespace {
// The digits of `betrag` (not negative, rounded to `decimals`) before and after the point, from
// its whole number of smallest units where that is exact: a list formats thousands of amounts,
// and the general formatting of a double costs more than all the rest of a row. False for a
// number too long for that.
bool Ziffern(double betrag, int decimals, std::string& digits, std::string& frac) {
    static constexpr double kFaktor[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (decimals < 0 || decimals > 9 || betrag * kFaktor[decimals] >= 1e15) return false;
    unsigned long long n = static_cast<unsigned long long>(std::llround(betrag * kFaktor[decimals]));
    char buf[32];
    char* const ende = buf + sizeof buf;
    char* p = ende;
    for (int i = 0; i < decimals; ++i, n /= 10) *--p = static_cast<char>('0' + n % 10);
    frac.assign(p, ende);
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n);
    digits.assign(p, ende - decimals);
    return true;
}
}  // namespace

std::string FormatZahl(double value, int decimals, bool group) {
    if (!std::isfinite(value)) return std::string();
    const double rounded = CTBetrag(value).dKaufmaennischRunden(decimals);
    std::string digits, frac;
    if (!Ziffern(std::fabs(rounded), decimals, digits, frac)) {
        // Every digit of the number, however long: a number is never cut to fit a buffer.
        const int length = std::snprintf(nullptr, 0, "%.*f", decimals, std::fabs(rounded));
        if (length <= 0) return std::string();
        digits.assign(static_cast<size_t>(length) + 1, '\0');
        std::snprintf(digits.data(), digits.size(), "%.*f", decimals, std::fabs(rounded));
        digits.resize(static_cast<size_t>(length));
        if (const size_t dot = digits.find('.'); dot != std::string::npos) {
            frac = digits.substr(dot + 1);
            digits.resize(dot);
        }
    }
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (group && i > 0 && (n - i) % 3 == 0) out += '.';
        out += digits[static_cast<size_t>(i)];
    }
    if (!frac.empty()) out += "," + frac;
    const bool zero = out.find_first_not_of("0.,") == std::string::npos;
    return (rounded < 0 && !zero) ? "-" + out : out;
}

std::string FormatZahlKurz(double value, int minDecimals, int maxDecimals) {
    std::string s = FormatZahl(value, maxDecimals);
    const size_t comma = s.find(',');
    if (comma == std::string::npos) return s;
    size_t keep = s.size();
    while (keep > comma + 1 + static_cast<size_t>(minDecimals) && s[keep - 1] == '0') --keep;
    if (keep == comma + 1) --keep;  // no decimals left: drop the comma too
    return s.substr(0, keep);
}

bool ParseZahl(const std::string& text, double& out, bool* ausserhalb) {
    if (ausserhalb) *ausserhalb = false;
    size_t b = text.find_first_not_of(" \t"), e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return false;
    std::string s = text.substr(b, e - b + 1);
    bool negative = false;
    if (s[0] == '-' || s[0] == '+') {
        negative = s[0] == '-';
        s.erase(0, 1);
    }
    std::string intPart = s, frac;
    if (const size_t comma = s.find(','); comma != std::string::npos) {
        intPart = s.substr(0, comma);
        frac = s.substr(comma + 1);
        if (frac.empty() || frac.find_first_not_of("0123456789") != std::string::npos) return false;
    }
    // Thousands dots: every group after a dot has exactly three digits.
    std::string digits;
    size_t groupLen = 0;
    bool sawDot = false;
    for (size_t i = 0; i < intPart.size(); ++i) {
        const char c = intPart[i];
        if (c == '.') {
            if (i == 0 || (sawDot && groupLen != 3)) return false;
            sawDot = true;
            groupLen = 0;
        } else if (c >= '0' && c <= '9') {
            digits += c;
            ++groupLen;
        } else {
            return false;
        }
    }
    if (sawDot && groupLen != 3) return false;
    if (digits.empty() && frac.empty()) return false;
    const std::string c = (digits.empty() ? "0" : digits) + (frac.empty() ? "" : "." + frac);
    const double v = std::strtod(c.c_str(), nullptr);
    // No entry takes more than an amount: a longer number is refused as the amount fields do.
    if (!std::isfinite(v) || !IstBetragImBereich(v)) {
        if (ausserhalb) *ausserhalb = true;
        return false;
    }
    out = negative ? -v : v;
    return true;
}

std::string FormatDatum(const PtDate& date) {
    if (date.IsEmpty()) return std::string();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", date.GetDay(), date.GetMonth(), date.GetYear());
    return buf;
}

namespace {
// The length of the well-formed UTF-8 sequence at s[i] (2 to 4), or 0. Overlong forms, UTF-16
// surrogates and code points above U+10FFFF are not well-formed.
size_t Utf8Folge(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t laenge = 0;
    unsigned char unten = 0x80, oben = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        laenge = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        laenge = 3;
        if (c == 0xE0) unten = 0xA0;
        if (c == 0xED) oben = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        laenge = 4;
        if (c == 0xF0) unten = 0x90;
        if (c == 0xF4) oben = 0x8F;
    } else {
        return 0;
    }
    if (i + laenge > s.size()) return 0;
    for (size_t k = 1; k < laenge; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (k == 1 ? (b < unten || b > oben) : (b & 0xC0) != 0x80) return 0;
    }
    return laenge;
}
}  // namespace

std::string Sichtbar(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            // U+2400 + c, and U+2421 for DEL: E2 90 80..9F, E2 90 A1.
            out += "\xE2\x90";
            out += static_cast<char>(c == 0x7F ? 0xA1 : 0x80 + c);
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else if (const size_t n = Utf8Folge(text, i); n == 0) {
            out += '?';
            ++i;
        } else if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            out += '?';  // C1 controls U+0080..U+009F, among them the one-byte escape introducer
            i += n;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

bool ParseDatum(const std::string& text, PtDate& out) {
    size_t b = text.find_first_not_of(" \t"), e = text.find_last_not_of(" \t");
    if (b == std::string::npos) {
        out = PtDate();
        return true;
    }
    const std::string s = text.substr(b, e - b + 1);
    int d = 0, m = 0, y = 0;
    if (s.size() == 8 && s.find_first_not_of("0123456789") == std::string::npos) {
        d = std::atoi(s.substr(0, 2).c_str());
        m = std::atoi(s.substr(2, 2).c_str());
        y = std::atoi(s.substr(4, 4).c_str());
    } else {
        const size_t p1 = s.find('.'), p2 = p1 == std::string::npos ? p1 : s.find('.', p1 + 1);
        if (p2 == std::string::npos) return false;
        const std::string ds = s.substr(0, p1), ms = s.substr(p1 + 1, p2 - p1 - 1), ys = s.substr(p2 + 1);
        for (const std::string* part : {&ds, &ms, &ys})
            if (part->empty() || part->size() > 4 || part->find_first_not_of("0123456789") != std::string::npos) return false;
        if (ds.size() > 2 || ms.size() > 2 || ys.size() != 4) return false;
        d = std::atoi(ds.c_str());
        m = std::atoi(ms.c_str());
        y = std::atoi(ys.c_str());
    }
    const PtDate date(y, m, d);
    if (y < 1000 || !date.IsValid()) return false;
    out = date;
    return true;
}

}  // namespace dervint
