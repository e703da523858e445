// What the module's lists read (the list table of QuemListentabelle.cpp names them by print id):
// the lists of the estate and of one acquirer (QuemListen.cpp), the calculation annexes, the
// relief list and the two overviews of the estate. Each reads all its records into `out` before
// the first page; false with out.m_Fehler when a record cannot be read or computed.
#pragma once
#include <string>

#include "ListenBerechnung.h"
#include "QuemListenReport.h"

class ERBErben;
class ERBStErklAlternative;

// The calculation annexes of the estate: capital claims, recurring benefits and other recurring
// liabilities.
bool SammleKapitalforderungenBerechnung(ERBStErklAlternative& alt, ListenInhalt& out);
bool SammleBezuegeBerechnung(ERBStErklAlternative& alt, ListenInhalt& out);
bool SammleSonstVerbBerechnung(ERBStErklAlternative& alt, ListenInhalt& out);
// List 23: the pension benefits of acquirer `e`.
bool SammleVersbezBerechnung(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
// List 32: the relief list of acquirer `e`.
bool SammleEntlastung(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
// Lists 58 (assets) and 59 (liabilities) of the estate.
bool SammleVermoegensuebersicht(ERBStErklAlternative& alt, ListenInhalt& out);
bool SammleVerbindlichkeiten(ERBStErklAlternative& alt, ListenInhalt& out);

namespace quemlisten {
// The estate lists (QuemListen.cpp); the lists A and B fill both parts of `out`.
bool Beteiligte(ERBStErklAlternative& alt, ListenInhalt& out);
bool LaFo(ERBStErklAlternative& alt, ListenInhalt& out);
bool Wertpapiere(ERBStErklAlternative& alt, ListenInhalt& out);
bool Bankguthaben(ERBStErklAlternative& alt, ListenInhalt& out);
bool Bausparguthaben(ERBStErklAlternative& alt, ListenInhalt& out);
bool Steuererstattungen(ERBStErklAlternative& alt, ListenInhalt& out);
bool Kapitalforderungen(ERBStErklAlternative& alt, ListenInhalt& out);
bool SonstigeForderungen(ERBStErklAlternative& alt, ListenInhalt& out);
bool Zinsansprueche(ERBStErklAlternative& alt, ListenInhalt& out);
bool Versicherungen(ERBStErklAlternative& alt, ListenInhalt& out);
bool Bezuege(ERBStErklAlternative& alt, ListenInhalt& out);
bool VertragZugDritter(ERBStErklAlternative& alt, ListenInhalt& out);
bool Darlehen(ERBStErklAlternative& alt, ListenInhalt& out);
bool Steuerschulden(ERBStErklAlternative& alt, ListenInhalt& out);
bool SonstigeVerbindlichkeiten(ERBStErklAlternative& alt, ListenInhalt& out);
bool ListenVermaechtnisse(ERBStErklAlternative& alt, ListenInhalt& out);
bool Pflichtteile(ERBStErklAlternative& alt, ListenInhalt& out);
bool Schenkungen(ERBStErklAlternative& alt, ListenInhalt& out);

// The lists of acquirer `e` (QuemListen.cpp).
bool Versorgungsbezuege(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
bool AuslaendischeSteuer(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
bool SchuldenErbanfall(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
bool ErbfallkostenErbanfall(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
bool VermaechtnisseErbanfall(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
bool SchuldenSonstigerErwerb(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
bool VermaechtnisseSonstigerErwerb(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
bool ErbfallkostenSonstigerErwerb(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
bool ErwerberSchenkungen(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
bool Bemerkungen(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
bool SchuldenP13c(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out);
}  // namespace quemlisten
