// The main gift return's window and its showing in the host's MDI area.
#include "PalvornSt1Fenster.h"

// The list must follow the order of the document's page commands: page n is turned by `kSeite1 + n
// - 1`, so "Seite 3" sends `kSeite1 + 2`.
CPalvornSt1Fenster::CPalvornSt1Fenster(SchenkMainApp* app, QWidget* parent)
    : CPalvornSchenkungsFenster(app, "Schenkungsteuererklärung (Mantelbogen)",
                                {{"Seite 1", "Schenker, Erwerber, Finanzamt, Tag der Schenkung"},
                                 {"Seite 2", "Erworbenes Vermögen"},
                                 {"Seite 3", "Forderungen und Bezüge"},
                                 {"Seite 4", "Auflagen, Vorschenkungen, Befreiungen"}},
                                parent) {}

// The gift's declaration pointer identifies the window, so a repeated call for the same gift
// brings up the open one.
int PalvornZeigeMantelbogen(SchenkMainApp* app) { return PalvornZeigeSchenkungsFenster<CPalvornSt1Fenster>(app); }

// The call's arguments are ignored; the result passes through unchanged.
int SchenkMainApp::BefehlMantelbogen(const TBefehlsAufruf&) { return PalvornZeigeMantelbogen(this); }
