// The valuation printouts of the separately valued assets, one row per print id in the module's
// valuation table: which record of which set the list and the law in force name, its caption and
// label in the batch protocol, the computation run before printing, the template, and the
// printout itself, one generic report for all of them.
#pragma once
#include <string>
#include <vector>

#include "Bewertungsausdruck.h"
#include "Bewertungstabelle.h"
#include "QuemDruck.h"

class ERBMainApp;

namespace quemdruck {

// The module's valuation printouts, one row per print id.
const std::vector<BewertungsDefinition>& QuemBewertungstabelle();

// Whether list `id` is a valuation printout (a row of the table).
bool IstBewertungsliste(int id);

// Caption and label of the entry info.m_nEintrag of valuation list `id` under the law in force of
// `alt` (the 2009 law without one); true when a further record of its set follows.
bool BewertungsProtokoll(ERBMainApp* app, ERBStErklAlternative* alt, int id, CTSBSProtokollInfo& info);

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

// The template names of the valuation printouts (each row's under both laws, with its "DM" variant).
std::vector<std::string> BewertungsVorlagen();

}  // namespace quemdruck
