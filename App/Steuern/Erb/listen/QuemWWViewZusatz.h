// The explanations document: a word-processor document that starts with the client header. The
// header is the one the computation's document export writes, with its fields named Name1,
// Strasse, PLZOrt, Datum, Finanzamt, Steuernummer and Mandantennummer; nothing is run from the
// document (no macros) and no template folder is read.
#pragma once
#include <string>

#include "QuemMandAllgInfo.h"

class CQuemWWViewZusatz {
public:
    // The document is written to `datei` (".odt" or ".docx").
    explicit CQuemWWViewZusatz(std::string datei) : m_Datei(std::move(datei)) {}
    virtual ~CQuemWWViewZusatz() = default;

    // Writes the document with the client header of `info`. 0 when written; otherwise 1 and
    // GetFehler() holds the German reason, and no file is left at the target.
    virtual int PrintKopfzeile(const MandAllgInfo& info);
    const std::string& GetFehler() const { return m_Fehler; }

private:
    std::string m_Datei;
    std::string m_Fehler;
};
