// The fee-basis values of a gift (see PalvornCalcGGW.h).
#include "PalvornCalcGGW.h"

#include <cmath>

#include "SchenkGGW.h"
#include "SchenkungProjekt.h"
#include "dervint/StrmFmt.h"
#include "law/Rechtsperiode.h"
#include "tolvane/SteuernStoreList.h"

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

int ErsetzeSchenkungGGWs(SchenkungProjekt& projekt, int eigentuemer, int schenkungsNr, const std::vector<dolmar::GGWWert>& werte) {
    PtBase* db = GetObjectBase(projekt.GetObject());
    if (!db) return -1;
    // Everything to delete is read first: a record that cannot be read leaves all as it was.
    std::vector<int> positionen;
    std::vector<PtObject*> alteWerte;
    for (int i = 0; i < projekt.m_odProjektGGW.GetNum(); ++i) {
        SchenkGGW* g = nullptr;
        const int rc = projekt.m_odProjektGGW.Get(g, i);
        if (rc != 0) return rc;
        if (!g) continue;
        const bool eigene = g->GehoertZu(eigentuemer, schenkungsNr);
        const PtOid oid = static_cast<PtOid>(g->m_ProjektGGW);
        projekt.m_odProjektGGW.Unget(g);
        if (!eigene) continue;
        positionen.push_back(i);
        if (oid == 0) continue;
        PtObject* wert = nullptr;
        const benvar::Status st = db->Fetch(oid, wert);
        if (!st.ok()) return st.code ? st.code : kMapSetLesefehler;
        if (wert) alteWerte.push_back(wert);
    }
    for (PtObject* w : alteWerte) db->Delete(w);
    for (auto it = positionen.rbegin(); it != positionen.rend(); ++it) {
        SchenkGGW* g = nullptr;
        if (projekt.m_odProjektGGW.Get(g, *it) != 0 || !g) return -1;
        const int rc = projekt.m_odProjektGGW.Delete();
        if (rc != 0) return rc;
    }
    for (const dolmar::GGWWert& w : werte) {
        auto* v = new ProjektGGW(db);
        v->m_nArt = w.art;
        v->m_Wert = w.wert;
        v->m_Datum = w.datum;
        v->m_Text = w.text;
        v->m_nNummer = w.nummer;
        v->m_wFlags = w.flags;
        GetGlobalStoreList()->Append(v);
        SchenkGGW* g = projekt.m_odProjektGGW.AddNew();
        if (!g) return -1;
        g->m_MandantenNrEigentuemer = eigentuemer;
        g->m_SchenkungsNr = schenkungsNr;
        g->m_ProjektGGW = static_cast<long>(v->GetOid());
    }
    return projekt.StoreMap(1, 0);
}

}  // namespace palvorncalc
