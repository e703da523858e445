// The allowance dialog of the older-law relief annex of an heir ("Steuerentlastung nach §13a
// ErbStG"): the shared allowance dialog over the heir's fields.
#pragma once
#include "SteuerentlastungDialog.h"

class ERBErben;

class CQuemSteuerentlastungDialog : public CSteuerentlastungDialog {
public:
    CQuemSteuerentlastungDialog(ERBErben* heir, CNFormView* view);
    const char* GetRuntimeClassName() const { return "CQuemSteuerentlastungDialog"; }
};
