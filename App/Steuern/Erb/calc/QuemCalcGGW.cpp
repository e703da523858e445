// Fee-basis values of a run: one value for the whole acquisition (kind 70) and one for every
// separately valued estate item (kind 71) in the current project year, replacing the values of
// the previous run in one transaction.
#include <cmath>

#include "QuemCalcDocument.h"
#include "dervint/StrmFmt.h"
#include "dolmar/Mandant.h"
#include "dolmar/ProjektGGW.h"
#include "kavrel/GGWUebergabe.h"
#include "mfc/Trace.h"

void CQuemCalcDocument::CreateGGW() {
    MandantenProjektVj* vj = m_pUmgebung ? m_pUmgebung->GetMandantenProjektVj() : nullptr;
    if (!vj) return;
    ERBStErklAlternative* alt = m_pUmgebung->GetERBStErklAlternative();
    // Without an alternative no value can be filled: the values of the earlier run stay.
    if (!alt) return;
    const int flags = alt->m_BetragInEuro ? 2 : 0;
    std::vector<dolmar::GGWWert> werte;
    dolmar::GGWWert gesamt;
    gesamt.art = 70;
    benvar::Status lesefehler;
    // The whole acquisition as the run divided it: the asset lines from their items, never from
    // category sums that nothing keeps up to date.
    if (alt->GetGesamterwerbAusZeilen(gesamt.wert, lesefehler) != 0) {
        // A total from a partial read is never stored: the values of the earlier run stay.
        Hinweis(
            "Der Gesamterwerb für die Honorarabrechnung konnte nicht ermittelt werden, weil ein Vermögensgegenstand nicht gelesen werden "
            "konnte (" +
            lesefehler.message + "). Die Gegenstandswerte der letzten Berechnung bleiben unverändert.");
        return;
    }
    gesamt.datum = alt->m_Besteuerungszeitpunkt;
    gesamt.text = " Todestag: " + StrmFmt(alt->m_Besteuerungszeitpunkt, 0);
    gesamt.flags = flags;
    werte.push_back(gesamt);
    std::vector<ERBVermoegensgegenstand*> items;
    if (alt->GetGGWsFeststellung(items, lesefehler) != 0) {
        // A partial list would drop the values of the items that could not be read.
        Hinweis(
            "Die gesondert festgestellten Werte für die Honorarabrechnung konnten nicht ermittelt werden, weil ein Vermögensgegenstand "
            "nicht gelesen werden konnte (" +
            lesefehler.message + "). Die Gegenstandswerte der letzten Berechnung bleiben unverändert.");
        return;
    }
    int nummer = 0;
    for (ERBVermoegensgegenstand* item : items) {
        if (!item) continue;
        dolmar::GGWWert w;
        w.art = 71;
        w.wert = item->m_Wert;
        w.datum = alt->m_Besteuerungszeitpunkt;
        w.text = item->m_Bezeichnung.Str();
        w.nummer = ++nummer;
        w.flags = flags;
        werte.push_back(w);
    }
    // A value that is no finite number is never written (as 0 or otherwise): the values of the
    // earlier run stay until every value can be computed.
    for (const dolmar::GGWWert& w : werte) {
        if (std::isfinite(w.wert)) continue;
        Hinweis("Der Gegenstandswert \"" + (w.art == 70 ? std::string("Gesamterwerb") : w.text) +
                "\" für die Honorarabrechnung ist keine gültige Zahl. Die Gegenstandswerte der letzten Berechnung bleiben unverändert.");
        return;
    }
    const int rc = dolmar::ErsetzeProjektGGWs(vj, werte);
    if (rc != 0) {
        Hinweis("Die Gegenstandswerte für die Honorarabrechnung konnten nicht gespeichert werden (Fehler " + std::to_string(rc) +
                "). Die Gegenstandswerte der letzten Berechnung bleiben unverändert.");
        return;
    }
    // Traces name steps only, never amounts or names.
    for (const dolmar::GGWWert& w : werte)
        if (w.art == 71) TraceInformation("GGW angelegt, Nummer {0}", std::to_string(w.nummer));
    // The host has no business-object manager to synchronise the client with; the values are
    // handed to its fee billing with the taxation date.
    if (UebergabeGGWs10it(alt->m_Besteuerungszeitpunkt) != 0)
        Hinweis("Die Gegenstandswerte wurden gespeichert, konnten aber nicht an die Honorarabrechnung übergeben werden.");
}
