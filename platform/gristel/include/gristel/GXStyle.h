// The style of one grid cell: its value and every attribute that decides how it shows and what
// it takes as input. A style holds only the attributes set on it; the grid composes the shown
// cell from the standard style, the row or column header style and the cell's own style.
//
// Cell kinds (control ids, as the dialogs pass them):
//   52512 one-line text          the value is the text as typed
//   52513 static text            shown only, never entered
//   52532 drop-down choice       the value is the 0-based position of the entry in the choice
//                                list as decimal text ("2"), -1 or empty for none; the choice
//                                list is one text with each entry ended by "\n"
//   52545 number field           the value is a number (never text): shown and typed German
//   52547 date field             the value is a date: shown and typed as dd.MM.yyyy
//
// Layout of number fields, from user attributes (id -> text) set by the dialogs:
//   51049 digits before the decimal comma at most ("9"); a longer number is refused
//   51050 decimals shown at least ("0", "2")
//   51048 decimals taken at most ("5"); a number typed with more places is refused
//   51045 thousands mark and decimal mark (".,"): this layer writes and reads German numbers
//         only, so any other pair is shown and read as ".," all the same
//   51047 "1": the field holds an amount (Betrag). An amount shows exactly two decimals, keeps
//         the cents as typed, takes at most two decimals and the range of every amount entry
//         (kBetragMax) instead of the digit count, so that a list takes every amount its sheet
//         dialog takes
//   51054 the text shown for the value 0 (empty text: a zero shows as an empty cell)
//   51055 "1": no entry of the field can be negative; a negative number is refused
// Other user attributes are kept for the owner and have no meaning here.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "odb/PtDate.h"

using ROWCOL = long;

// Control ids of the cell kinds.
enum : int {
    kGXCtrlText = 52512,
    kGXCtrlStatic = 52513,
    kGXCtrlAuswahl = 52532,
    kGXCtrlZahl = 52545,
    kGXCtrlDatum = 52547,
};

// User attributes of number fields (see above).
enum : int {
    kGXAttrTrenner = 51045,
    kGXAttrBetrag = 51047,
    kGXAttrNachkommaMax = 51048,
    kGXAttrStellen = 51049,
    kGXAttrNachkomma = 51050,
    kGXAttrNullText = 51054,
    kGXAttrAbNull = 51055,
};

// Colours as 0x00BBGGRR.
using GXColor = std::uint32_t;
constexpr GXColor GXRgb(int r, int g, int b) {
    return static_cast<GXColor>(r & 0xFF) | static_cast<GXColor>(g & 0xFF) << 8 | static_cast<GXColor>(b & 0xFF) << 16;
}
constexpr int GXRot(GXColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GXGruen(GXColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GXBlau(GXColor c) { return static_cast<int>((c >> 16) & 0xFF); }

enum class GXHAlign { Links = 0, Mitte = 1, Rechts = 2 };
enum class GXVAlign { Oben = 0, Mitte = 1, Unten = 2 };
enum class GXWertArt { Keiner, Text, Zahl, Datum };

// How GetStyleRowCol and ChangeStyle combine a stored style with the one asked for.
enum GXModifyType : int {
    kGXUeberschreiben = 0,  // the stored attributes replace those of the style
    kGXErgaenzen = 1,       // only attributes the style lacks are taken
    kGXKopieren = 2,        // the style becomes the stored one
    kGXEntfernen = 4,       // attributes set in the given style are removed
};

class CGXFont {
public:
    CGXFont& SetSize(double points) {
        m_dSize = points;
        return *this;
    }
    CGXFont& SetFaceName(const std::string& face) {
        m_Face = face;
        return *this;
    }
    CGXFont& SetWeight(int weight) {
        m_nWeight = weight;
        return *this;
    }
    CGXFont& SetBold(bool bold) { return SetWeight(bold ? 700 : 400); }
    // Points at the grid's normal 9 points (the view grows it with its font); 0: the grid's size.
    double GetSize() const { return m_dSize; }
    const std::string& GetFaceName() const { return m_Face; }  // empty: the grid's font
    int GetWeight() const { return m_nWeight; }
    bool IsBold() const { return m_nWeight >= 600; }
    bool operator==(const CGXFont&) const = default;

private:
    double m_dSize = 0;
    std::string m_Face;
    int m_nWeight = 400;
};

// A user attribute: a text under a grid attribute id.
class CGXUserAttribute {
public:
    explicit CGXUserAttribute(std::string text) : m_Text(std::move(text)) {}
    const std::string& GetText() const { return m_Text; }

private:
    std::string m_Text;
};

class CGXStyle {
public:
    // Value. A number that is no finite value is not taken: the cell keeps no value.
    CGXStyle& SetValue(const std::string& text);
    CGXStyle& SetValue(const char* text) { return SetValue(std::string(text)); }
    CGXStyle& SetValue(double number);
    CGXStyle& SetValue(const PtDate& date);
    CGXStyle& SetChoice(int position) { return SetValue(std::to_string(position < 0 ? -1 : position)); }
    CGXStyle& SetValueEmpty();  // a value that is set and empty (no text, no number)
    CGXStyle& ClearValue();     // no value attribute at all
    bool GetIncludeValue() const { return m_Art != GXWertArt::Keiner || m_bLeer; }
    GXWertArt GetValueType() const { return m_Art; }
    const std::string& GetValue() const { return m_Text; }  // text values; numbers and dates have their own
    double GetDoubleValue() const { return m_dZahl; }
    const PtDate& GetDateValue() const { return m_Datum; }
    int GetChoice() const;  // position in the choice list, -1 for none

    CGXStyle& SetControl(int id) { return Set(m_Control, id); }
    int GetControl() const { return m_Control.value_or(kGXCtrlText); }
    bool GetIncludeControl() const { return m_Control.has_value(); }

    CGXStyle& SetHorizontalAlignment(GXHAlign a) { return Set(m_HAlign, a); }
    GXHAlign GetHorizontalAlignment() const { return m_HAlign.value_or(GXHAlign::Links); }
    CGXStyle& SetVerticalAlignment(GXVAlign a) { return Set(m_VAlign, a); }
    GXVAlign GetVerticalAlignment() const { return m_VAlign.value_or(GXVAlign::Mitte); }
    CGXStyle& SetInterior(GXColor c) { return Set(m_Interior, c); }
    std::optional<GXColor> GetInterior() const { return m_Interior; }
    CGXStyle& SetTextColor(GXColor c) { return Set(m_TextColor, c); }
    std::optional<GXColor> GetTextColor() const { return m_TextColor; }
    CGXStyle& SetFont(const CGXFont& f) { return Set(m_Font, f); }
    std::optional<CGXFont> GetFont() const { return m_Font; }
    CGXStyle& SetChoiceList(const std::string& entries) { return Set(m_ChoiceList, entries); }
    const std::string& GetChoiceList() const { return m_ChoiceList ? *m_ChoiceList : Leer(); }
    std::vector<std::string> GetChoices() const;  // the entries without their "\n"
    CGXStyle& SetEnabled(bool on) { return Set(m_Enabled, on); }
    bool GetEnabled() const { return m_Enabled.value_or(true); }
    CGXStyle& SetReadOnly(bool on) { return Set(m_ReadOnly, on); }
    bool GetReadOnly() const { return m_ReadOnly.value_or(false); }
    CGXStyle& SetToolTip(const std::string& text) { return Set(m_ToolTip, text); }
    const std::string& GetToolTip() const { return m_ToolTip ? *m_ToolTip : Leer(); }

    CGXStyle& SetUserAttribute(int id, const std::string& text);
    // A German amount: up to nine integer digits, thousands dot and decimal comma, shown with its
    // cents and kept to five decimals.
    CGXStyle& SetBetragFormat();
    // Takes the attribute over (the style owns it from now on).
    CGXStyle& SetUserAttributePtr(int id, CGXUserAttribute* attribute);
    bool HasUserAttribute(int id) const { return m_User.count(id) != 0; }
    const std::string& GetUserAttribute(int id) const;
    int GetUserAttributeInt(int id, int fallback) const;

    // Combines `other` into this style as `mode` says.
    CGXStyle& ChangeStyle(const CGXStyle& other, GXModifyType mode);
    bool operator==(const CGXStyle&) const = default;

private:
    template <class T, class V>
    CGXStyle& Set(std::optional<T>& slot, V&& v) {
        slot = std::forward<V>(v);
        return *this;
    }
    static const std::string& Leer();

    GXWertArt m_Art = GXWertArt::Keiner;
    bool m_bLeer = false;
    std::string m_Text;
    double m_dZahl = 0;
    PtDate m_Datum;
    std::optional<int> m_Control;
    std::optional<GXHAlign> m_HAlign;
    std::optional<GXVAlign> m_VAlign;
    std::optional<GXColor> m_Interior, m_TextColor;
    std::optional<CGXFont> m_Font;
    std::optional<std::string> m_ChoiceList, m_ToolTip;
    std::optional<bool> m_Enabled, m_ReadOnly;
    std::map<int, std::string> m_User;
};

// A block of cells; rows or columns 0 to n.
struct CGXRange {
    CGXRange() = default;
    CGXRange(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right) : top(top), left(left), bottom(bottom), right(right) {}
    CGXRange& SetRows(ROWCOL from, ROWCOL to) {
        top = from;
        bottom = to;
        left = 0;
        right = -1;  // every column
        return *this;
    }
    bool IsRows() const { return right < 0; }
    ROWCOL top = 0, left = 0, bottom = 0, right = 0;
};
