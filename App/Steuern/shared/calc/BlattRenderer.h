// The one renderer of the computation sheet: sheet lines as data (Blatt.h) become the formatted
// lines that the window, the printer, PDF, the document export and the batch job show.
#pragma once
#include <vector>

#include "Blatt.h"
#include "dervint/TDataList.h"

namespace steuercalc {

// Sets the nine line formats of the sheet (positions in tenths of a character) into `formate`.
void RichteFormateEin(TFormatList& formate);

// The line `z` with its sub-lines, formatted by its format out of `formate`. The caller owns it.
TLineWithFormatter* Zeichne(const Blattzeile& z, const TFormatList& formate);
// The same for a line given by its parts (the text as shown, `n` cells); the line builders of
// the run that make many lines use it without building a Blattzeile first.
TLineWithFormatter* ZeichneZeile(const std::string& text, const Zelle* zellen, size_t n, Zeilenformat f, const TFormatList& formate);
// Appends the lines to `liste`; gives the last line appended (none for no line).
TLineWithFormatter* ZeichneIn(TDataList& liste, const std::vector<Blattzeile>& zeilen, const TFormatList& formate);
// Appends the lines as sub-lines of `eltern`.
void ZeichneUnter(TLineWithFormatter& eltern, const std::vector<Blattzeile>& zeilen, const TFormatList& formate);

}  // namespace steuercalc
