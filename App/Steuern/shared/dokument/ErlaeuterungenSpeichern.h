// The step of the explanations commands that asks where the document goes and writes it.
#pragma once
#include <string>

#include "Erlaeuterungen.h"

// Asks for the file (a word-processor document, or a spreadsheet when `tabelle`), proposing
// `vorschlag`, and writes the explanations from the templates of the module's form folder
// `formularOrdner` (see SteuerVorlagenOrdner). The command's result: carried out (also when the
// user cancels the file choice: nothing is written then) or failed, the reason shown.
int SteuerSpeichereErlaeuterungen(const ErlaeuterungInhalt& inhalt, bool tabelle, const std::string& vorschlag,
                                  const std::string& formularOrdner);
