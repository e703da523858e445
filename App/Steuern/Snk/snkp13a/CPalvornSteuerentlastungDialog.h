// The allowance dialog of the gift's older-law relief annex ("Steuerentlastung nach §13a
// ErbStG"): the shared allowance dialog over the recipient's fields. On opening, the office named
// by its id in the master data gives the name and the tax-number mask.
#pragma once
#include "SteuerentlastungDialog.h"

class SchenkPerson;

class CPalvornSteuerentlastungDialog : public CSteuerentlastungDialog {
public:
    CPalvornSteuerentlastungDialog(SchenkPerson* recipient, CNFormView* view);
    const char* GetRuntimeClassName() const { return "CPalvornSteuerentlastungDialog"; }
    BOOL OnInitDialog() override;

protected:
    void VorAnzeige() override;
};
