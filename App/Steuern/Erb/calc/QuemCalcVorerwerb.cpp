// Earlier acquisitions from the same person within ten years (§ 14 ErbStG) in the run: the
// recorded earlier acquisitions of an acquirer read into the scan, their addition to the
// acquisition and the fictitious tax (Abs. 1 Satz 2 and 3); the floor of Satz 4 is one of the
// closing stages (ErwerberSteuer.h). The arithmetic is in the shared stages (Vorerwerb.h); here the records are read into their inputs and
// the results kept where the run needs them.
#include <vector>

#include "BlattRenderer.h"
#include "ERBVorschenk.h"
#include "QuemCalcStufen.h"
#include "Vorerwerb.h"
#include "law/Rechtsperiode.h"

namespace quemcalc {

void ErmittleVorerwerbe(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    ERBErben& e = *ein.erbe;
    st.vorerwerb = {};
    steuercalc::VorerwerbEingabe in;
    in.stichtag = ein.recht.Datum();
    in.klasse = ein.erwerber.klasse;
    in.p13aFreibetrag = ein.erwerber.p13aFreibetragVerbraucht;
    senke.Walk<ERBVorschenk>(ein.alt->m_objSetERBVorschenk, [&](ERBVorschenk& v) {
        auto h = senke.Referenz(v.m_odERBErben);
        if (!h) return;
        const bool eigener = h.get() == ein.erbe || (h->GetObject() && h->GetObject() == e.GetObject());
        if (!eigener) return;
        in.erwerbe.push_back(steuercalc::AlsFruehererErwerb(v));
    });
    if (d.HatLesefehler()) return;
    st.vorerwerb = steuercalc::Vorerwerbe(in);
    st.vorerwerbSteuer = st.vorerwerb.steuer;
    // What the earlier acquisitions add to the chattels of the acquisition (§ 13 Abs. 1 Nr. 1
    // ErbStG counts them together).
    st.hausrat += st.vorerwerb.hausratImErwerb;
    st.andereGegenstaende += st.vorerwerb.andereImErwerb;
    // The scan's hints come with the closing stages, after the liabilities.
    if (d.m_pVorerwerbHinweise) steuercalc::ZeichneIn(*d.m_pVorerwerbHinweise, st.vorerwerb.hinweise, d.m_Formate);
}

void FruehereErwerbe(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    if (st.vorerwerb.anzahl == 0) return;
    st.laufenderErwerb += st.vorerwerb.wert;
    BerechnenFiktiveErbSt(ein, st, senke);
}

void BerechnenFiktiveErbSt(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    const steuercalc::Rechtslage& recht = ein.recht;
    const ErwerberEingabe& erwerber = ein.erwerber;
    const steuercalc::VorerwerbErgebnis& vorerwerb = st.vorerwerb;
    steuercalc::FiktiveSteuerEingabe in{{recht.stichtag, d.m_pWertgrenzen, recht.optionsrecht, erwerber.klasse}};
    in.vorerwerb = vorerwerb;
    // The allowance of the acquirer now (§ 14 Abs. 1 Satz 2 ErbStG: his personal circumstances
    // at the last acquisition), under limited liability that of § 16 Abs. 2.
    in.freibetragJetzt = erbst::GetFreibetrag(recht.stichtag, erwerber.verwandtschaft);
    if (erwerber.beschraenkterFreibetrag) {
        // § 16 Abs. 2 ErbStG before 25.06.2017; an empty date reads the allowance of 2009.
        if (recht.VorLeerAlt(law::Periode::Ab25_6_2017))
            in.freibetragJetzt = Rechtsbetrag(recht, senke, law::Groesse::P16BeschraenktePflicht, recht.Datum());
    }
    // The limits of § 13 Abs. 1 Nr. 1 ErbStG are looked up (and a missing one reported) only
    // where earlier chattels are held.
    if (vorerwerb.hausrat != 0 && erwerber.klasse == 1) in.hausratGrenze = GrenzeHausrat(recht, senke);
    if (vorerwerb.andere != 0 || (vorerwerb.hausrat != 0 && erwerber.klasse != 1)) in.andereGrenze = GrenzeAndere(recht, senke);
    in.produktiv = st.produktivVorhanden;
    in.waehrung = ein.alt->m_BetragInEuro != 0 ? "Euro" : "DM";
    const steuercalc::FiktiveSteuerErgebnis r = steuercalc::FiktiveSteuer(in);
    st.fiktiverErwerb = r.fiktiverErwerb;
    st.vorerwerbSteuer = r.vorerwerbSteuer;
    if (d.m_pDetails)
        for (const steuercalc::Blattzeile& z : r.zeilen) d.Zeige(d.m_pDetails, z);
    for (const steuercalc::Blattzeile& h : r.hinweise) d.Zeige(d.m_pHinweise, h);
}

}  // namespace quemcalc
