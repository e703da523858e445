// The two calls the alternatives dialog uses: a deep copy of an object tree (saved at once, in
// one transaction) and the delete of a tree (removed at the next project save).
#pragma once
#include "odb/PtObject.h"

int CopyObjectTree(PtObject* source, PtObject*& copy);
int DeleteObjectTree(PtObject* root);
