// Query matching and imports by member name.
#include "tolvane/MapQuery.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

// Matches offered member values against a query's conditions and writes imported text into a map's
// members by name. Offer adds one to m_nResult for each condition of that name whose value is
// equal, so two equal conditions count twice. SetValue goes the other way: it finds the member,
// parses the text for its type and writes through its address.
void MapQuery::Offer(const PtString& name, const Value& v) {
    for (const auto& c : m_Conditions) {
        if (!(c.name == name)) continue;
        bool equal = false;
        if (c.value.index() == v.index()) {
            // Amounts are compared with a tolerance, so 0.1 + 0.2 still equals 0.3 despite
            // rounding.
            if (auto* a = std::get_if<double>(&c.value))
                equal = std::fabs(*a - std::get<double>(v)) < 1e-9;
            else
                equal = c.value == v;
        } else if (std::holds_alternative<int>(c.value) && std::holds_alternative<long>(v)) {
            equal = std::get<int>(c.value) == std::get<long>(v);
        } else if (std::holds_alternative<long>(c.value) && std::holds_alternative<int>(v)) {
            equal = std::get<long>(c.value) == std::get<int>(v);
        }
        if (equal) ++m_nResult;
    }
}

namespace {
// Takes a decimal comma or point: "12,5" gives 12.5. The whole text must be used up, so "1.234,50"
// becomes "1.234.50" and is refused, as is empty text.
bool ParseNumber(std::string t, double& out) {
    for (auto& ch : t)
        if (ch == ',') ch = '.';
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    return end && end != t.c_str() && *end == '\0' && std::isfinite(out);
}
bool ParseDate(const std::string& t, PtDate& out) {
    int d, m, y;
    // Empty text is valid input and clears the date.
    if (t.empty()) {
        out = PtDate();
        return true;
    }
    if (std::sscanf(t.c_str(), "%d.%d.%d", &d, &m, &y) == 3 || std::sscanf(t.c_str(), "%d-%d-%d", &y, &m, &d) == 3) {
        out = PtDate(y, m, d);
        return out.IsValid();
    }
    return false;
}
}  // namespace

// Runs after the member was written: a word that istWert rejects stays stored, and its name is
// noted once.
int DExMapImport::Gewaehlt(const Member& m, long wort) {
    if (m.istWert(wort)) return 0;
    if (std::find(m_Beschaedigt.begin(), m_Beschaedigt.end(), m.name) == m_Beschaedigt.end()) m_Beschaedigt.push_back(m.name);
    return kImportBeschaedigt;
}

int DExMapImport::SetValue(const PtString& name, const PtString& text) {
    for (auto& m : m_Members) {
        if (!(m.name == name)) continue;
        double v = 0;
        switch (m.typ) {
            case FT_STRING:
                *static_cast<PtString*>(m.address) = text;
                return 0;
            case FT_DATUM: {
                PtDate d;
                if (!ParseDate(text.Str(), d)) return -1;
                *static_cast<PtDate*>(m.address) = d;
                return 0;
            }
            case FT_BETRAG:
            case FT_PROZENT:
                if (!ParseNumber(text.Str(), v)) return -1;
                *static_cast<double*>(m.address) = v;
                return 0;
            case FT_INT:
                // A fraction is refused, not rounded: "3,5" differs from its floor 3.
                if (!ParseNumber(text.Str(), v) || v != std::floor(v)) return -1;
                // The range is checked before the cast, which is undefined for a double outside
                // int.
                if (v < INT_MIN || v > INT_MAX) return -1;
                *static_cast<int*>(m.address) = static_cast<int>(v);
                return m.istWert ? Gewaehlt(m, static_cast<long>(v)) : 0;
            case FT_SHORT:
                // Without the upper limit 70000 would be stored as 4464.
                if (!ParseNumber(text.Str(), v) || v != std::floor(v) || v < 0 || v > 65535) return -1;
                *static_cast<unsigned short*>(m.address) = static_cast<unsigned short>(v);
                return m.istWert ? Gewaehlt(m, static_cast<long>(v)) : 0;
            case FT_LONG:
                if (!ParseNumber(text.Str(), v) || v != std::floor(v)) return -1;
                *static_cast<long*>(m.address) = static_cast<long>(v);
                return 0;
        }
    }
    // Reached when no member has this name or its type has no case above.
    return -1;
}
