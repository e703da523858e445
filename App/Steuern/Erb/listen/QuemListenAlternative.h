// A declaration alternative of the current project year by its name, for the list headers and
// the module object.
#pragma once
#include "odb/PtString.h"

class ERBStErklAlternative;

// The module's current alternative when its name is `name` (`created` 0); otherwise the one of
// the current project year with exactly that name, as a new record that the caller deletes
// (`created` 1); none when the year has none of that name or it cannot be read.
ERBStErklAlternative* GetERBStErklAlternative(const PtString& name, int& created);
class ERBMainApp;
// The same for the module object `app`.
ERBStErklAlternative* GetERBStErklAlternative(ERBMainApp* app, const PtString& name, int& created);
