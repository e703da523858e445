// The header of the gift module's printouts and documents: the printed-list header of a gift
// (FillListKopfFuss, gift overload) as the typed trListKopfFussInfo, the header record of
// word-processor letters (MandERBSNKInfo, GetMandERBSNKInfo) and the header of the exported
// computation sheet. All are made from one source record, read from the client, the gift and the
// declaration alternative computed; whatever of these is missing leaves its fields blank.
#pragma once
#include <string>

#include "ListenKopf.h"
#include "SteuerDokument.h"
#include "odb/PtDate.h"
#include "repalt/Repalt.h"

class Mandant;
class MandantenSchenkung;
class PtString;
class SchenkStErklAlternative;

// What a gift header is made of (read by PalvornLeseKopf, or written by a test); the alternative
// read is the one computed.
struct PalvornKopfQuelle : KopfQuelleBasis {
    bool m_bSchenkung = false;
    int m_nSchenkungsNr = 0;
    std::string m_SchenkerName, m_SchenkerVorname, m_BeschenkterName, m_BeschenkterVorname;
    std::string m_Strasse, m_SteuerNummer;
    std::string m_SteuerNrBild;  // the tax office's picture of its tax numbers ("999/999/99999"); empty: none known
    PtDate m_SchenkungsDatum;
    bool m_bEuro = true;  // amounts in euro (the alternative says so, or the gift is after 2001)
};

// The source of the header from the records; every pointer may be null. `alt` is the alternative
// computed, taken as it is (never looked up again by its name). The tax office's picture comes
// from the client database's master data when the office is known there.
PalvornKopfQuelle PalvornLeseKopf(Mandant* mandant, MandantenSchenkung* schenkung, SchenkStErklAlternative* alt);

// Fills the printed-list header of a gift: client, "Zuw.: " donor and "Erw.: " recipient, the
// alternative's address, "FA: " tax office, "AZ: " file reference, the alternative's name unless
// it is "Standard" (with `showAlternative`; `alternativeText` replaces it), the title with " zum "
// and the gift date. A list date of today (or none, which prints as today) becomes the form date
// of the declaration. With `noFill` nothing is written. The header's height in lines.
int FillListKopfFuss(trListKopfFussInfo& info, const PalvornKopfQuelle& quelle, const std::string& title, const std::string& subtitle,
                     int showAlternative, int noFill, const std::string* alternativeText);

// The header record of a gift for word-processor letters.
struct MandERBSNKInfo {
    std::string m_Steuerart;  // "Schenkungsteuer"
    int m_nSchenkungsNr = 0;
    std::string m_Name1, m_Name2;  // "Schenker: ...", "Beschenkter: ..."
    std::string m_Strasse, m_PLZOrt;
    std::string m_Datum;  // form date of the declaration as text
    long m_nMandantenNr = 0;
    std::string m_Steuernummer, m_Finanzamt;
    char m_cSteuerart = 'N';  // with 10: the gift tax
    int m_nSteuerart = 10;
    PtDate m_Stichtag;  // the gift date
};

// Fills `info` from the gift's source record; -1 (nothing written) without info, gift or
// alternative, else 0.
int GetMandERBSNKInfo(MandERBSNKInfo* info, const PalvornKopfQuelle* quelle);

// The header of the exported computation sheet: "Schenker: ", "Beschenkter: ", the gift date
// ("Tag der Schenkung"), the alternative unless "Standard", tax office, tax number in the office's
// picture, client number, form date and the title "Schenkungsteuerberechnung" (string 31214).
SteuerDokumentKopf PalvornDokumentKopf(const PalvornKopfQuelle& quelle);

// The declaration alternative of the gift named `name`: the current one `aktuelle` when it has
// that name (owned 0); else the gift's alternative of that name in a new record the caller
// deletes (owned 1); else, found none or unreadable, the current one again (owned 0, null
// without one). The name is compared whole, never as a pattern.
SchenkStErklAlternative* GetSchenkStErklAlternative(SchenkStErklAlternative* aktuelle, MandantenSchenkung* schenkung, const PtString& name,
                                                    int& owned);
