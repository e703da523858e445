// The valuation printouts of the separately valued assets (ids 34 to 39, 41 to 57, 60 to 81):
// which record of which set the list and the law in force name, the computation run before
// printing, the template, and the printout itself, one generic report for all of them.
#pragma once
#include <string>
#include <vector>

#include "Bewertungsausdruck.h"
#include "QuemDruck.h"

class ERBMainApp;

namespace quemdruck {

bool IstBewertungsliste(int id);

// What entry `eintrag` of valuation list `id` prints, read from the module object's current
// alternative after the table's computation: its lines and template name. False with `fehler`
// when a record cannot be read; true with no lines when the entry has nothing to print (no such
// record, a list that does not apply to the law in force).
bool SammleBewertung(ERBMainApp* app, int id, int eintrag, std::vector<bewertung::Zeile>& zeilen, std::string& vorlage,
                     std::string& fehler);

// Whether the protocol announces the entry with content: only an entry that prints, and not
// where the batch protocol leaves a list without content.
bool BewertungHatInhalt(ERBMainApp* app, int id, int eintrag);

Druck DruckeBewertung(ERBMainApp* app, const CTSBSProtokollInfo& info, const PrinterInfo& printer, std::string& fehler);

// The template names of the valuation printouts (each list's, with the "DM" variant of id 38).
std::vector<std::string> BewertungsVorlagen();

}  // namespace quemdruck
