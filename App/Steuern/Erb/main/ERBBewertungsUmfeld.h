// What a valuation hook reads around its record before it changes anything: who holds the record
// and what it holds. Filled by the kinds' own steps; the hook templates only pass it on.
#pragma once
#include <vector>

#include "ERBBewertungSets.h"
#include "ERBBewertungsHooks.h"

struct ERBBewertungsHooks::Umfeld {
    std::vector<ERBSNKSt12*> halter;         // statements that hold the record
    std::vector<ERBSNKSt12*> oben;           // the top statement that holds it at any depth
    std::vector<ERBSNKSt12*> beteiligungen;  // statements it holds
    std::vector<ERBSNKSt18*> anteile;        // share valuations whose company it is
    std::vector<ERBSNKSt18*> kapG;           // share valuations it holds
    std::vector<ERBSNKBBW2*> grundstuecke;   // plots it holds: they stand alone after a delete
    std::vector<ERBSNKBBW20*> hoefe;         // farms it holds
    std::vector<ERBSNKBV2009*> halter2009;   // 2009 businesses whose net asset value holds it
    std::vector<ERBSNKBV2009*> oben2009;     // the top 2009 business that holds it at any depth
    std::vector<ERBSNKBV2009*> beteiligungen2009;
    // The item references of the held businesses that stand alone after a delete.
    std::vector<ERBVermoegensgegenstandQOnDemand*> freieBeteiligungen;
    ERBSNKSt12* gesellschaft = nullptr;  // the company of a share valuation

    // The statements whose reference set `which` holds `rec` (a set that cannot be read holds
    // nothing here). 0 or the read error of the walk.
    template <class R, class S>
    int SammleHalter(ERBStErklAlternative& alt, R* rec, S ERBSNKSt12::*which) {
        return erbbew::Sammle<ERBSNKSt12>(alt.m_objSetERBSt12, halter, [&](ERBSNKSt12& s) {
            int pos = -1;
            return erbbew::Position<R>(s.*which, rec, pos) == 0 && pos >= 0;
        });
    }
};
