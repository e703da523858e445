// What the lists made of sections read (QuemListen.cpp dispatches to them by print id): the
// calculation annexes, the relief list and the two overviews of the estate. Each reads all its
// records into `out` (one part) before the first page; false with out.m_Fehler when a record
// cannot be read or computed.
#pragma once
#include <string>

#include "ListenBerechnung.h"
#include "QuemListenReport.h"

class ERBErben;
class ERBStErklAlternative;

// Lists 8 (capital claims), 13 (recurring benefits) and 18 (other recurring liabilities).
bool SammleBerechnung(int id, ERBStErklAlternative& alt, ListenInhalt& out);
// List 23: the pension benefits of acquirer `e`.
bool SammleVersbezBerechnung(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
// List 32: the relief list of acquirer `e`.
bool SammleEntlastung(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
// Lists 58 (assets) and 59 (liabilities) of the estate.
bool SammleVermoegensuebersicht(ERBStErklAlternative& alt, ListenInhalt& out);
bool SammleVerbindlichkeiten(ERBStErklAlternative& alt, ListenInhalt& out);
