// The window of the gift's counter-performances and burdens in the host's MDI area: the window of
// a form of the whole gift over its two pages.
#pragma once
#include "PalvornGegenleistungenDocument.h"
#include "PalvornGegenleistungenFormView.h"
#include "PalvornSchenkungsFenster.h"

class CPalvornGegenleistungenFenster
    : public CPalvornSchenkungsFenster<CPalvornGegenleistungenUndAuflagenDocument, CPalvornGegenleistungenUndAuflagenFormView> {
public:
    explicit CPalvornGegenleistungenFenster(SchenkMainApp* app, QWidget* parent = nullptr);
};

// Opens the window in the host's MDI area (or brings the one open for the gift to the front); the
// module's command result.
int PalvornZeigeGegenleistungenUndAuflagen(SchenkMainApp* app);
