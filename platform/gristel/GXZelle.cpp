// Showing and reading cell values by kind. Numbers go through the German number texts of the
// forms (dervint Format.h), so that a list takes and shows an amount exactly as a form field.
#include "gristel/GXZelle.h"

#include <algorithm>
#include <cmath>

#include "benvar/CTBetrag.h"
#include "dervint/Format.h"
#include "dervint/Meldungen.h"
#include "gristel/GXGridCore.h"

namespace {

using dervint::kWertUnveraendert;
using dervint::ZitatDerEingabe;

// Strips only spaces and tabs; a text of nothing else comes back empty, which the callers take as
// a wish to clear the cell.
std::string Getrimmt(const std::string& text) {
    const size_t b = text.find_first_not_of(" \t"), e = text.find_last_not_of(" \t");
    return b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
}

// Digits before and after the comma of a text ParseZahl took (leading zeros do not count).
void Stellen(const std::string& text, int& vor, int& nach) {
    // Without a comma, find gives npos: ganz is then the whole text and nach ends as 0. For
    // "0.012,50" ziffern is "0012", so vor is 2 and nach is 2.
    const size_t comma = text.find(',');
    const std::string ganz = text.substr(0, comma);
    const std::string frac = comma == std::string::npos ? std::string() : text.substr(comma + 1);
    std::string ziffern;
    // Signs and thousands dots are skipped, so they never use up the allowed digits.
    for (char c : ganz)
        if (c >= '0' && c <= '9') ziffern += c;
    const size_t erste = ziffern.find_first_not_of('0');
    vor = erste == std::string::npos ? 0 : static_cast<int>(ziffern.size() - erste);
    nach = static_cast<int>(frac.size());
}

// Checks run from parsing through sign to size, and the first failure sets the message. neu is
// written only on success, so a refused text leaves it untouched.
bool LiesZahl(const CGXStyle& style, const std::string& text, CGXStyle& neu, std::string& meldung) {
    const std::string s = Getrimmt(text);
    if (s.empty()) {
        neu.SetValueEmpty();
        return true;
    }
    double v = 0;
    bool ausserhalb = false;
    // ausserhalb separates a number out of range from a text that is no number, so each gets its
    // own message.
    if (!dervint::ParseZahl(s, v, &ausserhalb)) {
        meldung = ausserhalb ? dervint::BetragBereichMeldung() : dervint::KeineZahlMeldung(text);
        return false;
    }
    const GXZahlLayout l = GXZahlLayoutVon(style);
    if (l.m_bAbNull && v < 0) {
        meldung = dervint::NegativerBetragMeldung(text);
        return false;
    }
    int vor = 0, nach = 0;
    // Counted on the typed text because the double no longer knows its places: "1,500" counts
    // three decimals although its value is 1.5.
    Stellen(s, vor, nach);
    if (l.m_bBetrag) {
        if (!IstBetragImBereich(v)) {
            meldung = dervint::BetragBereichMeldung();
            return false;
        }
        if (nach > 2) {
            meldung = "Die Eingabe „" + ZitatDerEingabe(text) +
                      "“ hat mehr als zwei Nachkommastellen. Beträge werden auf den Cent genau erfasst." + kWertUnveraendert;
            return false;
        }
    } else if (vor > l.m_nStellen || nach > l.m_nNachkommaMax) {
        meldung = "In diesem Feld sind Zahlen mit höchstens " + std::to_string(l.m_nStellen) + " Stellen vor und " +
                  std::to_string(l.m_nNachkommaMax) + " Stellen nach dem Komma erlaubt." + kWertUnveraendert;
        return false;
    }
    // A typed "-0" passes the sign check above, since -0.0 < 0 is false, so the sign is dropped
    // here.
    neu.SetValue(v == 0 ? 0.0 : v);  // no negative zero
    return true;
}

}  // namespace

// Every limit is clamped, so odd attribute texts cannot give an impossible layout: a digit count
// of 0 becomes 1, one of 20 becomes 13.
GXZahlLayout GXZahlLayoutVon(const CGXStyle& style) {
    GXZahlLayout l;
    l.m_bBetrag = style.GetUserAttributeInt(kGXAttrBetrag, 0) == 1;
    l.m_nStellen = std::clamp(style.GetUserAttributeInt(kGXAttrStellen, 13), 1, 13);
    l.m_nNachkomma = std::clamp(style.GetUserAttributeInt(kGXAttrNachkomma, 0), 0, 6);
    // Needs m_nNachkomma already clamped, as it is the lower bound here: at least 4 and at most 2
    // decimals gives 4 for both.
    l.m_nNachkommaMax = std::clamp(style.GetUserAttributeInt(kGXAttrNachkommaMax, 6), l.m_nNachkomma, 6);
    // Must follow the clamps, because an amount overrides whatever decimals the attributes ask
    // for.
    if (l.m_bBetrag) l.m_nNachkomma = l.m_nNachkommaMax = 2;
    l.m_bNullText = style.HasUserAttribute(kGXAttrNullText);
    l.m_bAbNull = style.GetUserAttributeInt(kGXAttrAbNull, 0) == 1;
    l.m_NullText = style.GetUserAttribute(kGXAttrNullText);
    return l;
}

// The kind of the stored value decides first, and the control matters only for texts. A choice is
// stored as its position in text form, so it leaves the switch and is looked up below.
std::string GXZeigeWert(const CGXStyle& style) {
    switch (style.GetValueType()) {
        case GXWertArt::Keiner:
            return std::string();
        case GXWertArt::Datum:
            return dervint::FormatDatum(style.GetDateValue());
        case GXWertArt::Zahl: {
            const GXZahlLayout l = GXZahlLayoutVon(style);
            const double v = style.GetDoubleValue();
            // Only an exact zero takes the null text; 0.004 goes on to the number formatting.
            if (v == 0 && l.m_bNullText) return l.m_NullText;
            return l.m_bBetrag ? dervint::FormatZahl(v, 2) : dervint::FormatZahlKurz(v, l.m_nNachkomma, l.m_nNachkommaMax);
        }
        case GXWertArt::Text:
            break;
    }
    if (style.GetControl() == kGXCtrlAuswahl) {
        const int pos = style.GetChoice();
        const std::vector<std::string> choices = style.GetChoices();
        // A position of -1, or one past the end of a shortened list, shows as an empty cell.
        return pos >= 0 && pos < static_cast<int>(choices.size()) ? choices[static_cast<size_t>(pos)] : std::string();
    }
    return style.GetValue();
}

// Here the control decides, not the present value's kind, so an empty number cell still reads
// numbers.
bool GXLiesEingabe(const CGXStyle& style, const std::string& text, CGXStyle& neu, std::string& meldung) {
    switch (style.GetControl()) {
        case kGXCtrlZahl:
            return LiesZahl(style, text, neu, meldung);
        case kGXCtrlDatum: {
            PtDate d;
            if (!dervint::ParseDatum(text, d)) {
                meldung = dervint::KeinDatumMeldung(text);
                return false;
            }
            // A text can parse and still give an empty date; that clears the cell instead of
            // storing a date.
            if (d.IsEmpty())
                neu.SetValueEmpty();
            else
                neu.SetValue(d);
            return true;
        }
        case kGXCtrlAuswahl: {
            // Handled before the search, so a blank entry means no choice and is not refused as
            // missing from the list.
            if (Getrimmt(text).empty()) {
                neu.SetChoice(-1);
                return true;
            }
            std::string found;
            // The last argument asks for the whole entry; the beginning of one is not enough.
            const int pos = CGXControl::FindStringInChoiceList(found, text, style.GetChoiceList(), 1);
            if (pos < 0) {
                meldung = "Die Eingabe „" + ZitatDerEingabe(text) +
                          "“ steht nicht in der Auswahlliste. Bitte wählen Sie einen Eintrag der Liste." + kWertUnveraendert;
                return false;
            }
            neu.SetChoice(pos);
            return true;
        }
        case kGXCtrlStatic:
            meldung = "Dieses Feld wird nur angezeigt und kann nicht geändert werden.";
            return false;
        // Also serves cells with no control set, as GetControl then answers the text kind. The
        // text is kept as typed, with its outer blanks.
        default:
            neu.SetValue(text);
            return true;
    }
}
