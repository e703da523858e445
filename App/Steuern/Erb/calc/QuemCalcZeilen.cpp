// Line building of the relief stages (see QuemCalcZeilen.h).
#include "QuemCalcZeilen.h"

#include <algorithm>

namespace quemcalc {

namespace {
// Turns a text, its value cells and a format name into one sheet line and hangs it into the
// document. Both public functions create the line through Neu, which copies the texts into word
// cells and has the document show the line, and differ only in where the result goes: to the end
// of a list or under the current parent line.
TLineWithFormatter* Neu(CQuemCalcDocument& d, const std::string& text, const std::vector<std::string>& zellen, const char* format) {
    steuercalc::Blattzeile z = steuercalc::Textzeile(steuercalc::BlattText::Freitext, steuercalc::FormatAus(format), text);
    z.zellen.reserve(zellen.size());
    for (const std::string& c : zellen) z.zellen.push_back(steuercalc::Zelle::Wort(c));
    return d.Zeige(nullptr, z);
}
}  // namespace

TLineWithFormatter* ListenZeile(CQuemCalcDocument& d, TDataList* liste, const std::string& text, const std::vector<std::string>& zellen,
                                const char* format) {
    // Checked before Neu, so a missing list means that no line is created at all.
    if (!liste) return nullptr;
    TLineWithFormatter* l = Neu(d, text, zellen, format);
    liste->Add(l);
    return l;
}

TLineWithFormatter* UnterZeile(CQuemCalcDocument& d, const std::string& text, const std::vector<std::string>& zellen, const char* format) {
    if (!d.m_pKopfzeile) return DetailZeile(d, text, zellen, format);
    TLineWithFormatter* l = Neu(d, text, zellen, format);
    d.AppendSubLine(d.m_pKopfzeile, l);
    return l;
}

}  // namespace quemcalc
