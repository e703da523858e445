// Line building of the relief stages (see QuemCalcZeilen.h).
#include "QuemCalcZeilen.h"

namespace quemcalc {

namespace {
TLineWithFormatter* Neu(CQuemCalcDocument& d, const std::string& text, const std::vector<std::string>& zellen, const char* format) {
    auto* l = new TLineWithFormatter;
    *l << text;
    for (const std::string& z : zellen) *l << z;
    l->SetFormatter(d.m_Formate.GetFormat(format));
    d.m_pLine = l;
    return l;
}
}  // namespace

TLineWithFormatter* ListenZeile(CQuemCalcDocument& d, TDataList* liste, const std::string& text, const std::vector<std::string>& zellen,
                                const char* format) {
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
