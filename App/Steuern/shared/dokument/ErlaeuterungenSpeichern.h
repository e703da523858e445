// The step of the explanations commands that asks where the document goes and writes it.
#pragma once
#include <string>

#include "Erlaeuterungen.h"

class Mandant;

// Asks for the file (a word-processor document, or a spreadsheet when `tabelle`), proposing
// `vorschlag`, and writes the explanations from the templates of the module's form folder
// `formularOrdner` (see SteuerVorlagenOrdner). The command's result: carried out (also when the
// user cancels the file choice: nothing is written then) or failed, the reason shown.
int SteuerSpeichereErlaeuterungen(const ErlaeuterungInhalt& inhalt, bool tabelle, const std::string& vorschlag,
                                  const std::string& formularOrdner);

// The letter's address block: the client's name ("Vorname Name", else the client's name in the
// client list) and private address from the client database, as Name1, Strasse and PLZOrt. The
// letter goes to the client, whom the office writes to, not to the person the declaration is
// about. Without client: none.
std::vector<ErlaeuterungFeld> SteuerBriefEmpfaenger(Mandant* mandant);
// The letter's date: the form date typed, or the day of writing when the form date is "today"
// (no date typed).
std::string SteuerBriefDatum(const std::string& formularDatum);
// The address block of a named recipient ("Vorname Name", street, postcode and town).
std::vector<ErlaeuterungFeld> SteuerBriefAnschrift(const std::string& name, const std::string& vorname, const std::string& strasse,
                                                   const std::string& plz, const std::string& ort);
