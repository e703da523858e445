// What the inheritance module's list dialogs ask of the declaration they work on: the alternative of
// the module's form document, else of the dialog environment the list was handed (tests hand one).
#pragma once
#include "SteuerPerson.h"

class CDocument;
class ERBDialogUmgebung;
class ERBStErklAlternative;

// `umgebung`: asked when `doc` is no form document of the module (none: no alternative).
ERBStErklAlternative* QuemDialogAlternative(CDocument* doc, ERBDialogUmgebung* umgebung);
// Whether the declaration is open only for reading.
bool QuemDialogNurLesen(CDocument* doc, ERBDialogUmgebung* umgebung);
// Runs the exchange of the main return document's views (1 save, 0 load); nothing for another
// document.
void QuemDialogAnsichten(CDocument* doc, int direction);
// The client's spouse offered to the benefit sheets; false without the module object.
bool QuemDialogEhegatte(CDocument* doc, stPerson& person);
