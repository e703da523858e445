// The gift's relief and exemption annexes in one list, for the module's commands and the form
// print: each with its name, its document class, how it opens in the MDI area and how it prints
// every page of the current gift.
#pragma once
#include <string>
#include <vector>

#include "repalt/Repalt.h"

class SchenkMainApp;

struct PalvornAnlage {
    const char* m_Name;      // "Anlage Steuerentlastungen"
    const char* m_Dokument;  // the document class, as the module lists its open documents
    int (*m_Zeige)(SchenkMainApp* app);
    int (*m_Drucke)(SchenkMainApp* app, const PrinterInfo& ziel, std::string* fehler);
    // The print entries of the current gift: 0 where the annex does not apply to the gift's law
    // or form version, -1 with `fehler` when a record cannot be read.
    int (*m_Zaehle)(SchenkMainApp* app, std::string* fehler);
};

// Every annex, in the order of the printed return.
const std::vector<PalvornAnlage>& PalvornAnlagen();
// The annex of that document class, or none.
const PalvornAnlage* PalvornFindeAnlage(const std::string& dokument);
