// The fee-basis values of a gift (see PalvornCalcGGW.h).
#include "PalvornCalcGGW.h"

#include <cmath>

#include "SchenkungProjekt.h"
#include "dervint/StrmFmt.h"
#include "law/Rechtsperiode.h"

namespace palvorncalc {

SchenkungGGWErgebnis SchenkungGGWs(const SchenkungGGWEingabe& e) {
    SchenkungGGWErgebnis r;
    // Euro from 2002, or when the old gift's amounts are kept in euro: for the gift and its
    // assets alike, since both values are amounts of the same declaration.
    const bool euro = e.euroMarke || law::Ab(law::Periode::Euro, e.schenkungsDatum, law::LeeresDatum::NeuesRecht);
    const int flags = euro ? 2 : 0;
    const std::string text = e.gegenueber + " Stichtag: " + StrmFmt(e.datum, 0);
    if (static_cast<int>(e.posten.size()) > kGGWPostenJeBereich) {
        // More would take the numbers of the next gift of the month.
        r.Hinweis(steuercalc::BlattText::Freitext, "Die Schenkung hat mehr als " + std::to_string(kGGWPostenJeBereich) +
                                                       " gesondert festgestellte Werte; die Gegenstandswerte wurden nicht geschrieben.");
        return r;
    }
    std::vector<dolmar::GGWWert> werte;
    dolmar::GGWWert gesamt;
    gesamt.art = 130;
    gesamt.wert = e.betrag;
    gesamt.datum = e.datum;
    gesamt.text = text;
    gesamt.nummer = e.basisnummer;
    gesamt.flags = flags;
    werte.push_back(gesamt);
    int nummer = e.basisnummer;
    for (const SchenkungGGWPosten& p : e.posten) {
        dolmar::GGWWert w;
        w.art = 71;
        w.wert = p.wert;
        w.datum = e.schenkungsDatum;
        w.text = text + " - " + p.bezeichnung;
        w.nummer = ++nummer;
        w.flags = flags;
        werte.push_back(w);
    }
    for (const dolmar::GGWWert& w : werte)
        if (!std::isfinite(w.wert)) {
            r.Hinweis(w.art == 130 ? steuercalc::BlattText::GGWGesamterwerbKeineZahl : steuercalc::BlattText::GGWKeineZahl, w.text);
            return r;
        }
    r.werte = std::move(werte);
    return r;
}

int GetNumberOfSchenkungInMonth(SchenkungProjekt& projekt, const MandantenSchenkung& schenkung, int& nummer) {
    nummer = 100;
    bool erreicht = false;
    const int rc = projekt.m_odMandantenSchenkung.ForEach([&](MandantenSchenkung& s) {
        if (erreicht) return;
        if (s.IstSchenkung(schenkung.m_MandantenNrEigentuemer, schenkung.m_SchenkungsNr)) {
            erreicht = true;
            return;
        }
        if (s.m_Datum.GetYear() == schenkung.m_Datum.GetYear() && s.m_Datum.GetMonth() == schenkung.m_Datum.GetMonth()) nummer += 100;
    });
    return rc;
}

}  // namespace palvorncalc
