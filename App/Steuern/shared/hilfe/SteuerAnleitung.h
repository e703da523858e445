// The filling-in instructions (PDF) of both tax modules: the installed help folder beside a
// module library, and the opening of one instruction from it with the desktop's viewer.
#pragma once
#include <string>

namespace steueranleitung {
// The help folder of the module that holds `adresseImModul`: VARNEL_HILFE when set, else
// "Hilfe" beside the module library; empty when the library cannot be found.
std::string HilfeOrdner(const void* adresseImModul);
// Opens instruction `datei` (a plain file name, never a path) from `ordner` with the viewer, and
// without one its page in the program's help window; false with the German reason in `fehler`
// when it is not there or could be shown neither way.
bool Oeffne(const std::string& ordner, const std::string& datei, std::string& fehler);
// The viewer that opens a file (the desktop's PDF viewer unless set; nullptr sets it back);
// true when started. Tests set one that only records the file.
using Betrachter = bool (*)(const std::string& pfad);
void SetzeBetrachter(Betrachter betrachter);
}  // namespace steueranleitung
