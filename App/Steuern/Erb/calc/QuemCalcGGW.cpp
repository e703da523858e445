// Fee-basis values of a run: one value for the whole acquisition (kind 70) and one for every
// separately valued estate item (kind 71) in the current project year, replacing the values of
// the previous run in one transaction. The values are made by the stage of QuemCalcGGW.h.
#include "QuemCalcGGW.h"

#include <cmath>

#include "QuemCalcDocument.h"
#include "benvar/Satzende.h"
#include "dervint/StrmFmt.h"
#include "dolmar/Mandant.h"
#include "kavrel/GGWUebergabe.h"
#include "mfc/Trace.h"
#include "morvane/TModulDll.h"

namespace quemcalc {

GGWErgebnis Gegenstandswerte(const GGWEingabe& e) {
    GGWErgebnis r;
    const int flags = e.euro ? 2 : 0;
    dolmar::GGWWert gesamt;
    gesamt.art = 70;
    gesamt.wert = e.gesamterwerb;
    gesamt.datum = e.stichtag;
    gesamt.text = " Todestag: " + StrmFmt(e.stichtag, 0);
    gesamt.flags = flags;
    std::vector<dolmar::GGWWert> werte{gesamt};
    int nummer = 0;
    for (const GGWPosten& p : e.posten) {
        dolmar::GGWWert w;
        w.art = 71;
        w.wert = p.wert;
        w.datum = e.stichtag;
        w.text = p.bezeichnung;
        w.nummer = ++nummer;
        w.flags = flags;
        werte.push_back(w);
    }
    // A value that is no finite number is never written (as 0 or otherwise): the values of the
    // earlier run stay until every value can be computed.
    for (const dolmar::GGWWert& w : werte) {
        if (std::isfinite(w.wert)) continue;
        if (w.art == 70)
            r.Hinweis(steuercalc::BlattText::GGWGesamterwerbKeineZahl);
        else
            r.Hinweis(steuercalc::BlattText::GGWKeineZahl, w.text);
        return r;
    }
    r.werte = std::move(werte);
    return r;
}

}  // namespace quemcalc

namespace {
void GGWHinweis(CQuemCalcDocument& d, steuercalc::BlattText t, std::string argument = std::string()) {
    d.Zeige(d.m_pHinweise, steuercalc::Textzeile(t, steuercalc::Zeilenformat::Standard, std::move(argument)));
}
}  // namespace

void CQuemCalcDocument::CreateGGW() {
    MandantenProjektVj* vj = m_pUmgebung ? m_pUmgebung->GetMandantenProjektVj() : nullptr;
    if (!vj) return;
    ERBStErklAlternative* alt = m_pUmgebung->GetERBStErklAlternative();
    // Without an alternative no value can be filled: the values of the earlier run stay.
    if (!alt) return;
    quemcalc::GGWEingabe in;
    in.stichtag = alt->m_Besteuerungszeitpunkt;
    in.euro = alt->m_BetragInEuro != 0;
    benvar::Status lesefehler;
    // The whole acquisition as the run divided it: the asset lines from their items, never from
    // category sums that nothing keeps up to date.
    if (alt->GetGesamterwerbAusZeilen(in.gesamterwerb, lesefehler) != 0) {
        // A total from a partial read is never stored: the values of the earlier run stay.
        GGWHinweis(*this, steuercalc::BlattText::GGWGesamterwerbLesefehler, lesefehler.message);
        return;
    }
    std::vector<ERBVermoegensgegenstand*> items;
    if (alt->GetGGWsFeststellung(items, lesefehler) != 0) {
        // A partial list would drop the values of the items that could not be read.
        GGWHinweis(*this, steuercalc::BlattText::GGWFeststellungLesefehler, lesefehler.message);
        return;
    }
    for (ERBVermoegensgegenstand* item : items)
        if (item) in.posten.push_back({item->m_Wert, item->m_Bezeichnung.Str()});
    const quemcalc::GGWErgebnis r = quemcalc::Gegenstandswerte(in);
    Zeige(r);
    if (r.werte.empty()) return;
    const int rc = dolmar::ErsetzeProjektGGWs(vj, r.werte);
    if (rc != 0) {
        // Why, in words; the number says nothing to the user.
        const std::string ursache = TModulDll::Ursache(rc);
        GGWHinweis(*this, steuercalc::BlattText::GGWNichtGespeichert, benvar::MitPunkt(ursache.empty() ? "Ursache unbekannt" : ursache));
        return;
    }
    // Traces name steps only, never amounts or names.
    for (const dolmar::GGWWert& w : r.werte)
        if (w.art == 71) TraceInformation("GGW angelegt, Nummer {0}", std::to_string(w.nummer));
    // The host has no business-object manager to synchronise the client with; the values are
    // handed to its fee billing with the taxation date.
    if (UebergabeGGWs10it(alt->m_Besteuerungszeitpunkt) != 0) GGWHinweis(*this, steuercalc::BlattText::GGWNichtUebergeben);
}
