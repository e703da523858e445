// How the cell kinds show their values and read what the user types: German numbers with the
// layout of the cell's user attributes (GXStyle.h), dd.MM.yyyy dates and choice positions.
#pragma once
#include <string>

#include "gristel/GXStyle.h"

// The layout of a number field, read once from its user attributes.
struct GXZahlLayout {
    bool m_bBetrag = false;    // 51047 "1"
    int m_nStellen = 13;       // 51049: digits before the comma at most
    int m_nNachkomma = 0;      // 51050: decimals shown at least
    int m_nNachkommaMax = 6;   // 51048: decimals taken at most (at least 51050)
    bool m_bNullText = false;  // 51054 set: a zero shows as m_NullText
    std::string m_NullText;
    bool m_bAbNull = false;  // 51055 "1": a negative number is refused
};
GXZahlLayout GXZahlLayoutVon(const CGXStyle& style);

// The text a cell shows for its value.
std::string GXZeigeWert(const CGXStyle& style);
// Reads `text` typed into a cell of `style`'s kind into `neu` (the value only). False with a
// German message in `meldung` when the cell does not take it.
bool GXLiesEingabe(const CGXStyle& style, const std::string& text, CGXStyle& neu, std::string& meldung);
