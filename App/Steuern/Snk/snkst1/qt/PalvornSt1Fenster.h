// The window of the main gift return in the host's MDI area: the window of a form of the whole
// gift over the four pages of the main return.
#pragma once
#include "PalvornSchenkungsFenster.h"
#include "PalvornSt1Document.h"
#include "PalvornSt1FormView.h"

class CPalvornSt1Fenster : public CPalvornSchenkungsFenster<CPalvornSt1Document, CPalvornSt1FormView> {
public:
    explicit CPalvornSt1Fenster(SchenkMainApp* app, QWidget* parent = nullptr);
};

// The main return command: opens the window in the host's MDI area (or brings the one open for the
// gift to the front). The module's command result.
int PalvornZeigeMantelbogen(SchenkMainApp* app);
