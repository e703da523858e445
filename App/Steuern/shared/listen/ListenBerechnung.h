// The calculation annexes of capital values over a set of records at a reference date (the
// inheritance and the gift printouts): each reads all its records into `out` (one part) before
// the first page; false with out.m_Fehler when a record cannot be read or computed.
#pragma once
#include <string>

#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "ListenFolge.h"
#include "ListenReport.h"

// How a printout of recurring benefits writes a record's rows; the defaults are those of the
// inheritance printouts (split after the other terms, the cap rows in full).
struct BezuegeDruckart {
    bool aufteilung = true;                // the split of the capital value between the two persons
    bool aufteilungLebenslang = false;     // split after a benefit for life, never after the other terms
    bool jahreswertUeberlebender = false;  // the survivor's annual value after that of a benefit for life
    bool begrenzung = true;                // the rows of the § 16 BewG cap
    bool begrenzungSpalte1a = false;       // the cap in the first amount column
};

// The capital claims of `set` at `stichtag` under the title `titel`.
bool SammleBerechnungKapitalforderungen(ERBSNKKapFordSet& set, const PtDate& stichtag, const std::string& titel, ListenInhalt& out);
// The recurring benefits of `set` at `stichtag`, as `art` says, under the title `titel`.
bool SammleBerechnungBezuege(ERBSNKWkBezuegeSet& set, const PtDate& stichtag, bool recht2009, const BezuegeDruckart& art,
                             const std::string& titel, ListenInhalt& out);

namespace steuerlisten {
// "Bezugsdauer ..." of a benefit of kind `art` (for life, a term from `naechste` to `letzte`, ...).
std::string Laufzeit(const benvar::Gewaehlt<unsigned short, gespeichert::Laufzeit>& laufzeit, const PtDate& naechste, const PtDate& letzte);
// The persons on whose lives the benefit depends. With `rollen` only persons with a role are
// printed, numbered by their place in the set; else all, unnumbered. False on a read error.
bool Personen(ERBSNKWkBezuegePersonSet& set, Folge& f, int kopf, bool rollen);
}  // namespace steuerlisten
