// The counter-performances window and its showing in the host's MDI area.
#include "PalvornGegenleistungenFenster.h"

CPalvornGegenleistungenFenster::CPalvornGegenleistungenFenster(SchenkMainApp* app, QWidget* parent)
    : CPalvornSchenkungsFenster(
          app, "Gegenleistungen und Auflagen",
          {{"Seite 1", "Gegenleistungen, übernommene Verbindlichkeiten, Leistungsauflagen"}, {"Seite 2", "Nutzungs- und Duldungsauflagen"}},
          parent) {}

int PalvornZeigeGegenleistungenUndAuflagen(SchenkMainApp* app) {
    return PalvornZeigeSchenkungsFenster<CPalvornGegenleistungenFenster>(app);
}
