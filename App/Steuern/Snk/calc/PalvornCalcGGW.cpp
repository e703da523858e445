// The fee-basis values of a gift (see PalvornCalcGGW.h).
#include "PalvornCalcGGW.h"

#include <cmath>

#include "SchenkGGW.h"
#include "SchenkungProjekt.h"
#include "dervint/StrmFmt.h"
#include "law/Rechtsperiode.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// Takes back the owner records from position `ab` of the set and the values `neu` made for them
// (neither is written yet; the deletes only drop them).
void NimmZurueck(SchenkGGWSet& set, int ab, std::vector<ProjektGGW*>& neu) {
    for (int i = set.GetNum() - 1; i >= ab && i >= 0; --i) {
        SchenkGGW* g = nullptr;
        if (set.Get(g, i) == 0 && g) set.Delete();
    }
    if (!neu.empty()) {
        PtBase* db = neu.front()->GetBase();
        for (ProjektGGW* v : neu) db->Delete(v);
    }
    neu.clear();
}

}  // namespace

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
    SchenkGGWSet& set = projekt.m_odProjektGGW;
    // Everything to delete is read first, with all it owns: a record that cannot be read leaves
    // all as it was, and the deletes below read nothing more.
    std::vector<int> positionen;
    std::vector<PtObject*> alteWerte;
    for (int i = 0; i < set.GetNum(); ++i) {
        SchenkGGW* g = nullptr;
        const int rc = set.Get(g, i);
        if (rc != 0) return rc;
        if (!g) continue;
        const bool eigene = g->GehoertZu(eigentuemer, schenkungsNr);
        const PtOid oid = static_cast<PtOid>(g->m_ProjektGGW);
        benvar::Status st = eigene ? db->ReadOwned(g->GetObject()) : benvar::Status::Ok();
        set.Unget(g);
        if (!st.ok()) return st.code ? st.code : kMapSetLesefehler;
        if (!eigene) continue;
        positionen.push_back(i);
        if (oid == 0) continue;
        PtObject* wert = nullptr;
        st = db->Fetch(oid, wert);
        if (st.ok() && wert) st = db->ReadOwned(wert);
        if (!st.ok()) return st.code ? st.code : kMapSetLesefehler;
        if (wert) alteWerte.push_back(wert);
    }
    // The new values and their owner records come next, behind the old ones: a record the set
    // does not take takes the ones made before it with it, and the gift keeps its old values.
    const int alteAnzahl = set.GetNum();
    std::vector<ProjektGGW*> neu;
    for (const dolmar::GGWWert& w : werte) {
        auto* v = new ProjektGGW(db);
        v->m_nArt = w.art;
        v->m_Wert = w.wert;
        v->m_Datum = w.datum;
        v->m_Text = w.text;
        v->m_nNummer = w.nummer;
        v->m_wFlags = w.flags;
        neu.push_back(v);
        SchenkGGW* g = set.AddNew();
        if (!g) {
            NimmZurueck(set, alteAnzahl, neu);
            return kGGWNichtAngelegt;
        }
        g->m_MandantenNrEigentuemer = eigentuemer;
        g->m_SchenkungsNr = schenkungsNr;
        g->m_ProjektGGW = static_cast<long>(v->GetOid());
    }
    // Only then the old ones go (last position first, so that the positions stay valid).
    for (auto it = positionen.rbegin(); it != positionen.rend(); ++it) {
        SchenkGGW* g = nullptr;
        int rc = set.Get(g, *it);
        if (rc == 0 && !g) rc = kMapSetLesefehler;
        if (rc == 0) rc = set.Delete();
        if (rc != 0) {
            // Not met once the reads above succeeded; should it be, the new values go again
            // rather than stand beside part of the old ones.
            NimmZurueck(set, set.GetNum() - static_cast<int>(neu.size()), neu);
            return rc;
        }
    }
    for (PtObject* w : alteWerte) db->Delete(w);
    // Queued last, so that a failure above leaves nothing on the store list.
    for (ProjektGGW* v : neu) GetGlobalStoreList()->Append(v);
    return projekt.StoreMap(1, 0);
}

}  // namespace palvorncalc
