// The run's step of § 27 ErbStG: the stage (Mehrfacherwerb.h) on the acquirer's entries.
#include "Mehrfacherwerb.h"
#include "QuemCalcLauf.h"

// Hands the acquirer's stored entries on the earlier acquisition and the run's own figures to the
// stage as plain values, shows its result and takes over its tax, so befreiungen, schuldenSumme,
// vermoegenswerte and steuer must be final before the call.
void CQuemCalcLauf::Mehrfacherwerb27() {
    ERBErben& e = *erbe;
    steuercalc::MehrfacherwerbEingabe in;
    in.stichtag = s.datum;
    in.klasse = klasse;
    in.frueher = e.m_MehrfacherwerbDatum;
    in.steuerwert = e.m_MehrfacherwerbSteuerwert;
    in.schulden = e.m_MehrfacherwerbSchulden;
    in.steuerbefreiung = e.m_MehrfacherwerbSteuerbefreiung;
    in.steuerwertVormals = e.m_MehrfacherwerbSteuerwertVormals;
    in.schuldenNichtBeguenstigt = e.m_MehrfacherwerbSchuldenNBeguenstigt;
    in.steuerDamals = e.m_MehrfacherwerbERBSt;
    in.befreiungen = befreiungen;
    in.schuldenSumme = schuldenSumme;
    in.vermoegenswerte = vermoegenswerte;
    in.steuer = steuer;
    const steuercalc::MehrfacherwerbErgebnis r = steuercalc::Mehrfacherwerb(in);
    d.Zeige(r);
    if (!r.fehlt.empty()) FehlwertHinweis(r.fehlt);
    // Replaces the tax passed in above, even when an entry was reported missing; a second call
    // would start from this result.
    steuer = r.steuer;
}
