// Cell styles: values, attributes and how two styles combine.
#include "gristel/GXStyle.h"

#include <cmath>
#include <cstdlib>
#include <memory>

// Holds a cell's look and content as a set of optional parts: one value (text, number or date) and
// attributes that may each be unset. Setting a value of one kind resets the fields of the others,
// so m_Art alone decides which field counts. ChangeStyle merges two styles part by part, which is
// how the grid layers defaults, headers and cells. Choices and user attributes are kept as text
// and converted when read.
const std::string& CGXStyle::Leer() {
    static const std::string leer;
    return leer;
}

CGXStyle& CGXStyle::SetValue(const std::string& text) {
    m_Art = GXWertArt::Text;
    m_bLeer = false;
    m_Text = text;
    m_dZahl = 0;
    m_Datum = PtDate();
    return *this;
}

CGXStyle& CGXStyle::SetValue(double number) {
    // No cell holds an infinite or NaN value: such a number leaves the cell empty.
    if (!std::isfinite(number)) return SetValueEmpty();
    m_Art = GXWertArt::Zahl;
    m_bLeer = false;
    m_Text.clear();
    m_dZahl = number;
    m_Datum = PtDate();
    return *this;
}

CGXStyle& CGXStyle::SetValue(const PtDate& date) {
    m_Art = GXWertArt::Datum;
    m_bLeer = false;
    m_Text.clear();
    m_dZahl = 0;
    m_Datum = date;
    return *this;
}

CGXStyle& CGXStyle::SetValueEmpty() {
    ClearValue();
    // Must follow ClearValue, which resets the flag. m_bLeer distinguishes a value set to empty
    // from a style that has no value; both have the kind Keiner.
    m_bLeer = true;
    return *this;
}

CGXStyle& CGXStyle::ClearValue() {
    m_Art = GXWertArt::Keiner;
    m_bLeer = false;
    m_Text.clear();
    m_dZahl = 0;
    m_Datum = PtDate();
    return *this;
}

// A choice is stored as its position in text form: "3" gives 3, while "3a", "-1" and an empty text
// give -1. The upper bound keeps the cast to int in range.
int CGXStyle::GetChoice() const {
    if (m_Art != GXWertArt::Text || m_Text.empty()) return -1;
    char* end = nullptr;
    const long v = std::strtol(m_Text.c_str(), &end, 10);
    if (*end != '\0' || v < 0 || v > 1000000) return -1;
    return static_cast<int>(v);
}

// A final "\n" adds no entry: "A\nB" and "A\nB\n" both give two. An empty entry in the middle is
// kept, so later positions do not shift.
std::vector<std::string> CGXStyle::GetChoices() const {
    std::vector<std::string> out;
    const std::string& list = GetChoiceList();
    size_t start = 0;
    while (start < list.size()) {
        const size_t end = list.find('\n', start);
        if (end == std::string::npos) {
            out.push_back(list.substr(start));  // a last entry without its "\n" counts too
            break;
        }
        out.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

CGXStyle& CGXStyle::SetUserAttribute(int id, const std::string& text) {
    m_User[id] = text;
    return *this;
}

CGXStyle& CGXStyle::SetBetragFormat() {
    return SetUserAttribute(kGXAttrStellen, "9")
        .SetUserAttribute(kGXAttrNachkomma, "0")
        .SetUserAttribute(kGXAttrTrenner, ".,")
        .SetUserAttribute(kGXAttrBetrag, "1")
        .SetUserAttribute(kGXAttrNachkommaMax, "5");
}

CGXStyle& CGXStyle::SetUserAttributePtr(int id, CGXUserAttribute* attribute) {
    // Takes ownership: the object is deleted on return and only its text is kept. A null pointer
    // leaves the style unchanged.
    const std::unique_ptr<CGXUserAttribute> owned(attribute);
    if (owned) m_User[id] = owned->GetText();
    return *this;
}

const std::string& CGXStyle::GetUserAttribute(int id) const {
    const auto it = m_User.find(id);
    return it == m_User.end() ? Leer() : it->second;
}

int CGXStyle::GetUserAttributeInt(int id, int fallback) const {
    const auto it = m_User.find(id);
    if (it == m_User.end() || it->second.empty()) return fallback;
    char* end = nullptr;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    // Only whole numbers from 0 to 1000 count; "12x" or "1001" gives the fallback.
    return (*end != '\0' || v < 0 || v > 1000) ? fallback : static_cast<int>(v);
}

namespace {
// An attribute unset in theirs never changes mine. Removing clears mine whatever its content,
// overriding replaces it, and any other mode only fills a gap.
template <class T>
void Combine(std::optional<T>& mine, const std::optional<T>& theirs, GXModifyType mode) {
    if (!theirs) return;
    if (mode == kGXEntfernen)
        mine.reset();
    else if (mode == kGXUeberschreiben || !mine)
        mine = theirs;
}
}  // namespace

// Copying replaces everything, including parts that other leaves unset; the remaining modes touch
// only what other sets.
CGXStyle& CGXStyle::ChangeStyle(const CGXStyle& other, GXModifyType mode) {
    if (mode == kGXKopieren) return *this = other;
    if (other.GetIncludeValue()) {
        if (mode == kGXEntfernen) {
            ClearValue();
        } else if (mode == kGXUeberschreiben || !GetIncludeValue()) {
            m_Art = other.m_Art;
            m_bLeer = other.m_bLeer;
            m_Text = other.m_Text;
            m_dZahl = other.m_dZahl;
            m_Datum = other.m_Datum;
        }
    }
    Combine(m_Control, other.m_Control, mode);
    Combine(m_HAlign, other.m_HAlign, mode);
    Combine(m_VAlign, other.m_VAlign, mode);
    Combine(m_Interior, other.m_Interior, mode);
    Combine(m_TextColor, other.m_TextColor, mode);
    Combine(m_Font, other.m_Font, mode);
    Combine(m_ChoiceList, other.m_ChoiceList, mode);
    Combine(m_ToolTip, other.m_ToolTip, mode);
    Combine(m_Enabled, other.m_Enabled, mode);
    Combine(m_ReadOnly, other.m_ReadOnly, mode);
    // User attributes follow the rules of Combine, with a missing id in place of an unset
    // attribute.
    for (const auto& [id, text] : other.m_User) {
        if (mode == kGXEntfernen)
            m_User.erase(id);
        else if (mode == kGXUeberschreiben || !m_User.count(id))
            m_User[id] = text;
    }
    return *this;
}
