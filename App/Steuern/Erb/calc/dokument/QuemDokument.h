// The header of the inheritance computation's documents, from the client database; the documents
// themselves are written by the shared document export (SteuerDokument.h).
#pragma once
#include <string>

#include "SteuerDokument.h"

class Mandant;
class MandantenProjektVj;
class ERBStErklAlternative;

// The header from the client database. Every pointer may be null: what is missing stays blank.
// `standard` is the project year's alternative named "Standard"; the tax office is looked up in
// the master database of the client database's tools.
SteuerDokumentKopf QuemErmittleKopf(Mandant* mandant, MandantenProjektVj* projektVj, ERBStErklAlternative* standard,
                                    const std::string& datum);
