// Loading an inheritance declaration as the benches and the speed runs of the desktop program
// count it: every record of its alternative read through the record library, the sets of the
// alternative (acquirers, items, every list of assets and debts) and of each acquirer (shares
// with their item, the acquirer's own lists). The figures of the forms are measured against it.
#pragma once
#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"

namespace kvtest {

// Reads every record of `alt` (a read walk: maps made for it only to be read go again). 0, with the sum of the shares' values (each share
// counted only when its item could be read) in `anteile` and the number of records walked in `saetze`; else the code of the first record
// that could not be read, and the figures are partial.
inline int LiesErbschaft(ERBStErklAlternative& alt, double& anteile, long& saetze) {
    anteile = 0;
    saetze = 0;
    if (const int rc = alt.LoadAllMap(); rc != 0) return rc;
    int fehler = 0;
    auto lies = [&](auto& set) {
        if (fehler == 0) fehler = set.ReadEach([&](auto&) { ++saetze; });
    };
    lies(alt.m_objSetERBLaFo);
    lies(alt.m_objSetERBSt12);
    lies(alt.m_objSetERBBBW2);
    lies(alt.m_objSetERBBBW20);
    lies(alt.m_objSetERBAktien);
    lies(alt.m_objSetERBKapFord);
    lies(alt.m_objSetERBWkBezuege);
    lies(alt.m_objSetERBDarlehen);
    lies(alt.m_objSetERBVorschenk);
    lies(alt.m_objSetERBSt18);
    lies(alt.m_objSetERBVermoegensgegenstand);
    lies(alt.m_objSetERBBankguthaben);
    lies(alt.m_objSetERBBausparguthaben);
    lies(alt.m_objSetERBSteuererstattung);
    lies(alt.m_objSetERBZinsen);
    lies(alt.m_objSetERBVermaechtnis);
    lies(alt.m_objSetERBPflichtteil);
    lies(alt.m_objSetERBSonstFord);
    lies(alt.m_objSetERBSteuerschulden);
    lies(alt.m_objSetERBVersicherungen);
    lies(alt.m_objSetERBSonstVerb);
    lies(alt.m_objSetERBSNKBV2009);
    lies(alt.m_objSetERBSNKBBW202009);
    lies(alt.m_objSetERBSNKBBW70);
    if (fehler != 0) return fehler;
    int itemFehler = 0;
    const int erben = alt.m_objSetERBErben.ForEach([&](ERBErben& erbe) {
        ++saetze;
        const int rc = erbe.m_objSetERBAnteil.ReadEach([&](ERBAnteil& anteil) {
            ++saetze;
            ERBAnteilEx* ex = anteil.m_pobjERBAnteilEx;
            if (!ex) return;
            const auto item = ex->m_odVermoegensgegenstand.Fetch();
            if (item.Lesefehler() && itemFehler == 0) itemFehler = item.Code();
            if (item) anteile += anteil.m_Anteilwert;
        });
        if (rc != 0 && fehler == 0) fehler = rc;
        lies(erbe.m_objSetERBAuslaendischeERBSt);
        lies(erbe.m_objSetERBVersFb);
        lies(erbe.m_objSetERBSchulden);
        lies(erbe.m_objSetERBErbfallkosten);
        lies(erbe.m_objSetERBErwerberWkBezuege);
        lies(erbe.m_objSetERBSchuldenSonst);
        lies(erbe.m_objSetERBErbfallkostenSonst);
        lies(erbe.m_objSetERBErwerberWkBezuegeSonst);
        lies(erbe.m_objSetERBNacherbschaft);
    });
    if (erben != 0) return erben;
    return fehler != 0 ? fehler : itemFehler;
}

}  // namespace kvtest
