// The printed lists of the estate, of the persons involved and of one acquirer: what each reads
// from the declaration alternative, with its titles and cells. Every list is a report of one of
// the bases of QuemListenReport.h; the print id names it in the module's list table.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ListenTabelle.h"
#include "QuemListenReport.h"

class ERBErben;
class ERBStErklAlternative;

// How a list reads: an estate list from the alternative, an acquirer list from the acquirer of
// the print entry (the one that is set).
struct QuemSammler {
    bool (*m_Nachlass)(ERBStErklAlternative&, ListenInhalt&) = nullptr;
    bool (*m_Erwerber)(ERBStErklAlternative&, ERBErben&, ListenInhalt&) = nullptr;
    // What an acquirer list prints when its entry names no acquirer: the frame with a sum of 0,
    // with a sum line of only "Summe", or with an empty sum.
    enum class OhneErwerber { SummeNull, NurSummentitel, SummeLeer };
    OhneErwerber m_OhneErwerber = OhneErwerber::SummeNull;
    // The list's caption under the 2009 law where it differs from its name (the older law's).
    const char* m_NameRecht2009 = nullptr;
};

// The module's lists, one row per print id.
const std::vector<ListenDefinition<QuemSammler>>& QuemListentabelle();

// Reads list `id` of the alternative (for a per-acquirer list: of acquirer `erwerber`, its
// position) into `out`. False with out.m_Fehler when a record cannot be read; without an
// alternative every list is empty.
bool SammleListe(int id, ERBStErklAlternative* alt, int erwerber, ListenInhalt& out);

// The template name of list `id` (from the table; empty for a list the module does not print).
std::string ListenVorlage(int id);
// Whether the module prints list `id` itself (the estate, person and acquirer lists).
bool IstModulListe(int id);
// Whether list `id` is one acquirer's (printed per acquirer, the acquirer chosen in the entry).
bool IstErwerberListe(int id);
// A report of list `id`; none for an id the module does not print itself.
std::unique_ptr<CQuemAnlagenReport> ErzeugeListe(int id, CWnd* parent, const CTSBSProtokollInfo& info, const PrinterInfo* printer,
                                                 ERBMainApp* app = GetERBApp());
