// The sheet lines in the gift's own wording, as the stages of the gift computation write them:
// an amount in a cell counted with the text as cell 1, a text line, a blank line; and the two
// roundings every stage uses.
#pragma once
#include <cmath>
#include <string>

#include "Blatt.h"
#include "benvar/CTBetrag.h"

namespace palvorncalc::zeilen {

using Z = steuercalc::Zeilenformat;

inline double Endlich(double v) { return std::isfinite(v) ? v : 0.0; }
// § 10 Abs. 1 Satz 6 ErbStG: down to full hundreds.
inline double Ab100(double v) { return CTBetrag(v / 100).dAbRunden(0) * 100; }

// A line with the amount in cell `zelle` (2 to 5, counted with the text as cell 1).
inline steuercalc::Blattzeile Betrag(const std::string& text, int zelle, double betrag, Z f = Z::Standard) {
    return steuercalc::Betragszeile(steuercalc::BlattText::Freitext, zelle - 2, Endlich(betrag), f, text);
}
// A tax (or an amount of one) in cell `zelle`: no rule rounds a tax, so its cents show.
inline steuercalc::Blattzeile Steuerbetrag(const std::string& text, int zelle, double betrag, Z f = Z::Standard) {
    steuercalc::Blattzeile z = Betrag(text, zelle, betrag, f);
    z.zellen.back() = steuercalc::Zelle::GeldGenau(Endlich(betrag));
    return z;
}
inline steuercalc::Blattzeile Text(const std::string& text, Z f = Z::Standard) {
    return steuercalc::Textzeile(steuercalc::BlattText::Freitext, f, text);
}
inline steuercalc::Blattzeile Leer(Z f = Z::Standard) { return steuercalc::Textzeile(steuercalc::BlattText::Leer, f); }

}  // namespace palvorncalc::zeilen
