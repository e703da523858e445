// The printed lists of the estate, of the persons involved and of one acquirer: what each reads
// from the declaration alternative, with its titles and cells. Every list is a report of one of
// the bases of QuemListenReport.h; the print id names it (the dispatch's table).
#pragma once
#include <memory>
#include <string>

#include "QuemListenReport.h"

class ERBStErklAlternative;

// Reads list `id` of the alternative (for a per-acquirer list: of acquirer `erwerber`, its
// position) into `out`. False with out.m_Fehler when a record cannot be read; without an
// alternative every list is empty.
bool SammleListe(int id, ERBStErklAlternative* alt, int erwerber, ListenInhalt& out);

// The lists of the module by print id (see the dispatch): a report of the right base, the list's
// template and its rows. The template name.
std::string ListenVorlage(int id);
// Whether the module prints list `id` itself (the estate, person and acquirer lists).
bool IstModulListe(int id);
// A report of list `id`; none for an id the module does not print itself.
std::unique_ptr<CQuemAnlagenReport> ErzeugeListe(int id, CWnd* parent, const CTSBSProtokollInfo& info, const PrinterInfo* printer,
                                                 ERBMainApp* app = GetERBApp());
