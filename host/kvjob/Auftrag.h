// What a kvjob call asks for, read from its command line: one table of options, from which the
// reading, the call lines and the text of --help are all made, so that an option is never known to
// the one and missing from the other.
#pragma once
#include <string>
#include <vector>

#include "Dokumentausgaben.h"

namespace kvjob {

// The job as the command line describes it, before anything is opened.
struct Auftrag {
    enum Aktion { kRechnen, kHilfe, kVersion } m_Aktion = kRechnen;
    std::string m_Datenbank;           // empty unless named (then the default is taken)
    bool m_bDatenbankGenannt = false;  // a DATENBANK was given, even an empty one
    bool m_bDemoSchenkung = false;     // --demo-schenkung
    std::string m_Ausgabe;             // --ausgabe: the text into this file instead of stdout
    std::string m_Mandant;             // --mandant: the client number, as typed (checked by the job)
    std::string m_Art;                 // --art: the kind of the client's project, as typed (checked by the job)
    std::string m_Schenkung;           // --schenkung: the gift's number in the client's list, as typed
    Dokumentziele m_Ziele;             // --pdf, --odt, --docx, --email
};

// Reads argv into `auftrag`, option by option in the order given: --help and --version end the
// reading at once. False with the German reason in `fehler` on a usage error.
bool LeseAuftrag(int argc, const char* const* argv, Auftrag& auftrag, std::string& fehler);

// The call lines ("Aufruf: kvjob ..."), made from the option table: the head of --help and of
// every usage error.
std::string Aufrufzeilen();
// What a usage error prints: "kvjob: " and `fehler`, the call lines and where to read more.
std::string Aufruffehlertext(const std::string& fehler);
// Every name the reading knows, short names included, in table order.
std::vector<std::string> Optionsnamen();

// The text of --help: the call lines, then the option lines, made from the option table.
std::string Hilfetext();

}  // namespace kvjob
