// The document export of the gift computation sheet (.odt/.docx): the inheritance module's
// writer, from the templates built into the program, under the gift's header. Nothing is read
// from a template folder and nothing in a document is run.
#pragma once
#include <string>

#include "PalvornKopf.h"

class TDataList;
namespace benvar {
class Ausgabenlauf;
}

// Writes the sheet (with its sub-lines when `lang`, else the short sheet) under the gift's header
// into `datei` (.odt or .docx). The file appears only whole. 0 when written, -1 with the German
// reason in `fehler` otherwise.
int PalvornSchreibeDokument(const TDataList& blatt, bool lang, const PalvornKopfQuelle& quelle, const std::string& datei,
                            std::string* fehler = nullptr, benvar::Ausgabenlauf* lauf = nullptr);
