// The gift's valuation printouts of the separately valued assets, one row per print id in the
// module's valuation table (row type Bewertungstabelle.h): per law the caption, the template, the
// set whose record an entry names, the label's start and what an entry prints. The catalogue's
// caption, label and content of an entry, the lines its print prints and its template all derive
// from the rows, and so does which ids are valuation printouts.
#pragma once
#include <string>
#include <vector>

#include "Bewertungsausdruck.h"
#include "Bewertungstabelle.h"

class SchenkMainApp;
class SchenkStErklAlternative;
struct CTSBSProtokollInfo;

namespace palvorndruck {

// The gift's valuation printouts, one row per print id.
const std::vector<BewertungsDefinition>& SchenkBewertungstabelle();

// Whether list `id` is a valuation printout of the gift (a row of the table).
bool IstSchenkBewertung(int id);

// Whether the gift module answers for print id `id`: 0 (the computation protocol), one of its own
// lists (PalvornListen.h) or a valuation printout.
bool IstSchenkDruckId(int id);

// Entry info.m_nEintrag of valuation printout `id` of gift `alt` (none: no gift open): its caption,
// label and whether it has content into `info`, the lines its print prints into `zeilen`; true
// when a further record of its set follows. Without a gift only a printout of a single entry says
// what it is.
bool SchenkBewertungseintrag(SchenkMainApp* app, SchenkStErklAlternative* alt, int id, CTSBSProtokollInfo& info,
                             std::vector<bewertung::Zeile>& zeilen);

// The template valuation printout `id` prints on for gift `alt` under the law of its date (the
// "DM" variant before the euro); empty for an id that is none.
std::string SchenkBewertungsVorlage(int id, const SchenkStErklAlternative* alt);

// The template names of the valuation printouts (each row's under both laws, with its "DM" variant).
std::vector<std::string> SchenkBewertungsVorlagen();

}  // namespace palvorndruck
