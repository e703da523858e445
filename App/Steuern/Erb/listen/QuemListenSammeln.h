// What the lists made of sections read (QuemListen.cpp dispatches to them by print id): the
// calculation annexes, the relief list and the two overviews of the estate. Each reads all its
// records into `out` (one part) before the first page; false with out.m_Fehler when a record
// cannot be read or computed.
#pragma once
#include <string>

#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "QuemListenReport.h"

class ERBErben;
class ERBStErklAlternative;

// Lists 8 (capital claims), 13 (recurring benefits) and 18 (other recurring liabilities).
bool SammleBerechnung(int id, ERBStErklAlternative& alt, ListenInhalt& out);
// The same printouts over a set of another declaration (the gift's) at its reference date.
bool SammleBerechnungKapitalforderungen(ERBSNKKapFordSet& set, const PtDate& stichtag, const std::string& titel, ListenInhalt& out);
// How a printout of recurring benefits writes a record's rows; the defaults are those of the
// inheritance printouts (split after the other terms, the cap rows in full).
struct BezuegeDruckart {
    bool aufteilung = true;                // the split of the capital value between the two persons
    bool aufteilungLebenslang = false;     // split after a benefit for life, never after the other terms
    bool jahreswertUeberlebender = false;  // the survivor's annual value after that of a benefit for life
    bool begrenzung = true;                // the rows of the § 16 BewG cap
    bool begrenzungSpalte1a = false;       // the cap in the first amount column
};
bool SammleBerechnungBezuege(ERBSNKWkBezuegeSet& set, const PtDate& stichtag, bool recht2009, const BezuegeDruckart& art,
                             const std::string& titel, ListenInhalt& out);
// List 23: the pension benefits of acquirer `e`.
bool SammleVersbezBerechnung(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
// List 32: the relief list of acquirer `e`.
bool SammleEntlastung(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
// Lists 58 (assets) and 59 (liabilities) of the estate.
bool SammleVermoegensuebersicht(ERBStErklAlternative& alt, ListenInhalt& out);
bool SammleVerbindlichkeiten(ERBStErklAlternative& alt, ListenInhalt& out);
