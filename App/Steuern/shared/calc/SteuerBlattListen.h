// What the calculation documents of both taxes hold alike: the computation sheet and the hint
// list (each document keeps them under its own member names and hands them here), the named line
// formats every sheet uses, the lists' texts, and the values no entry can hold that kept the last
// run from a result.
#pragma once
#include <string>
#include <vector>

#include "dervint/TDataList.h"

class SteuerBlattListen {
public:
    SteuerBlattListen(const SteuerBlattListen&) = delete;
    SteuerBlattListen& operator=(const SteuerBlattListen&) = delete;

    // The sheet and the hints as plain text (the sheet expanded or not).
    std::string SheetText(bool expanded) const { return m_pBerechnung->RenderText(expanded); }
    std::string HinweisText() const { return m_pHinweise->RenderText(true); }
    // The records of the last run that hold a value no entry can hold, each named in one line.
    const std::vector<std::string>& UngueltigeWerte() const { return m_UngueltigeWerte; }

    // Every sheet and hint line is appended through these.
    TDataList* const m_pBerechnung;
    TDataList* const m_pHinweise;
    TFormatList m_Formate;
    TFormatList* m_pFormate = &m_Formate;

protected:
    // The document's own lists; the formats of the sheet are set up here.
    SteuerBlattListen(TDataList& berechnung, TDataList& hinweise);
    ~SteuerBlattListen() = default;

    std::vector<std::string> m_UngueltigeWerte;
};
