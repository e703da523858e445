// Column formatter of the tax modules' computation sheets: a line formatter whose three-argument
// form is the bold variant (headings and closing lines), the five-argument form the plain one.
#pragma once
#include "dervint/TDataList.h"

class CTSteuLineFFormatter : public TLineFFormatter {
public:
    CTSteuLineFFormatter(const char* name, int columns, const int* positions) : TLineFFormatter(name, columns, positions) {
        m_bFett = true;
    }
    CTSteuLineFFormatter(const char* name, int columns, const int* positions, int a, int b)
        : TLineFFormatter(name, columns, positions, a, b) {}
};
