// What the inheritance module's list dialogs ask of the declaration they work on: the alternative of
// the module's form document, else of the registered dialog environment (tests register one).
#pragma once
#include "SteuerPerson.h"

class CDocument;
class ERBStErklAlternative;

ERBStErklAlternative* QuemDialogAlternative(CDocument* doc);
// Whether the declaration is open only for reading.
bool QuemDialogNurLesen(CDocument* doc);
// Runs the exchange of the main return document's views (1 save, 0 load); nothing for another
// document.
void QuemDialogAnsichten(CDocument* doc, int direction);
// The client's spouse offered to the benefit sheets; false without the module object.
bool QuemDialogEhegatte(CDocument* doc, stPerson& person);
