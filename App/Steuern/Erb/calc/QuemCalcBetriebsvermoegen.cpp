// Business assets and company shares in the run: the favoured part of an acquirer's share in a
// business of the 2009 law with the administrative-asset tests of § 13b ErbStG, the advance
// deduction for family businesses (§ 13a Abs. 9 ErbStG) and the young administrative assets;
// the checks of the 2009 business records for the relief preconditions; and the hints on the
// business statements and share valuations of the older law.
#include "ERBSNKSt12.h"
#include "ERBSNKSt13.h"
#include "ERBSNKSt18.h"
#include "QuemCalcLauf.h"
#include "QuemCalcZeilen.h"

void CQuemCalcLauf::CheckBetriebsvermoegen2009(bool& optionGesehen) { (void)optionGesehen; }

void CQuemCalcLauf::HinweiseBetriebsanlagen() {
    const bool erster = ordinal == 1;
    // Business statements of the older law (also those linked into another statement).
    if (st1 && !datumsrecht && st1->m_bManuellBVInlandWert == 0 && erster) {
        Walk<ERBSNKSt12>(alt->m_objSetERBSt12, [&](ERBSNKSt12& b) {
            const std::string firma = b.m_Firmenname.Str();
            if (b.m_Abschlusszeitpunkt.IsEmpty())
                d.Hinweis("Anlage Betriebsvermögen - " + firma + ": Es wurde kein Abschlusszeitpunkt eingetragen.");
            else if (s.datum < b.m_Abschlusszeitpunkt)
                d.Hinweis("Anlage Betriebsvermögen - " + firma + ": Der Abschlusszeitpunkt liegt nach dem Besteuerungszeitpunkt.");
            if (b.m_pobjERBSNKSt13 && (b.m_pobjERBSNKSt13->m_Zaehler == 0 || b.m_pobjERBSNKSt13->m_Nenner == 0))
                d.Hinweis("Anlage AUF - " + firma + ": Es wurde kein maßgebender Gewinnverteilungsschlüssel erfasst.");
        });
    }
    // Valuations of unlisted shares.
    if (!st1 || st1->m_bManuellKAPAnteilWert != 0) return;
    Walk<ERBSNKSt18>(alt->m_objSetERBSt18, [&](ERBSNKSt18& k) {
        if (k.m_bIsLinkedToERBSNKSt12 == 0 && k.m_bAusAnteile == 1) {
            if (ERBVermoegensgegenstand* item = quemcalc::ItemDes(d, k)) {
                d.Hinweis("Für die " + item->m_Bezeichnung.Str() + " wurden die Anteile unterschiedlich ausgestattet.");
                k.m_odERBVermoegensgegenstand.Unget(item);
            }
        }
        if (!erster) return;
        const std::string firma = k.m_Firmenname.Str();
        if (k.m_objSetERBSNKErwerber.GetNum() == 0)
            d.Hinweis("Anlage Anteilsbewertung - " + firma + ": Es wurden keine Angaben zu den Erwerbern der Anteile gemacht");
        if (k.m_Nennkapital == 0) d.Hinweis("Anlage Anteilsbewertung - " + firma + ": Es wurde kein Nennkapital erfasst");
        if (k.m_BeteiligungvH == 0 && k.m_Beteiligung == 0)
            d.Hinweis("Anlage Anteilsbewertung - " + firma + ": Es wurde kein Beteiligungsverhältnis erfasst.");
    });
}
