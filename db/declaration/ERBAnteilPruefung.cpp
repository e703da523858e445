// The check of a typed share against the rest of its item, and its application to the share.
#include "ERBAnteilPruefung.h"

#include <cmath>

#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBVermoegensgegenstand.h"

namespace erbanteil {
namespace {
double Quote(const Eingabe& e) { return e.nenner != 0 ? static_cast<double>(e.zaehler) / static_cast<double>(e.nenner) : 0.0; }

Ergebnis Alt(const Eingabe& e, const char* meldung) {
    Ergebnis r;
    r.anteilprozent = e.anteilprozent;
    r.anteilwert = e.anteilwert;
    r.sonstiger = e.sonstiger;
    r.fest = e.sonstiger != 0;
    r.meldung = meldung;
    return r;
}
}  // namespace

Ergebnis Pruefe(const Eingabe& e) {
    const double V = e.wert, N = e.nichtVerteilt, S = e.sonstiger, W = e.anteilwert;
    if (!std::isfinite(e.eingabe)) return Alt(e, kVorzeichen);
    // A share against the sign of its item would turn a debt into an asset or the reverse.
    if (e.eingabe != 0 && V != 0 && (e.eingabe < 0) != (V < 0)) return Alt(e, kVorzeichen);
    const double rest = V - N + S;
    Ergebnis r;
    r.geaendert = true;
    if (e.prozent) {
        const double a = std::fabs(V * e.eingabe / 100.0);
        double p = e.eingabe;
        if (std::fabs(W) >= a) {
            p = e.eingabe;
        } else if (V == N) {
            return Alt(e, kGanzVerteilt);
        } else if (a > std::fabs(rest)) {
            r.meldung = kUeberRest;
            p = rest / V * 100.0;  // V is not 0 here: a > 0
        }
        if (p == 0) {
            r.sonstiger = 0;
            r.anteilprozent = Quote(e) * 100.0;
        } else {
            r.anteilprozent = p;
            r.sonstiger = p * V / 100.0;
            r.fest = true;
        }
        r.anteilwert = r.anteilprozent * V / 100.0;
        return r;
    }
    const double c = e.eingabe;
    if (V == 0 && c != 0) return Alt(e, kOhneWert);
    double betrag = c;
    if (std::fabs(W) >= std::fabs(c)) {
        betrag = c;
    } else if (V == N) {
        return Alt(e, kGanzVerteilt);
    } else if (std::fabs(c) > std::fabs(rest)) {
        r.meldung = kUeberRest;
        betrag = rest;
    }
    if (betrag == 0) {
        r.sonstiger = 0;
        betrag = Quote(e) * V;
    } else {
        r.sonstiger = betrag;
        r.fest = true;
    }
    r.anteilwert = betrag;
    r.anteilprozent = V != 0 ? betrag * 100.0 / V : 0.0;
    return r;
}

}  // namespace erbanteil

int ERBVermoegensgegenstand::AnteilEingeben(ERBAnteil* share, ERBErben* heir, bool prozent, double eingabe, std::string& meldung) {
    meldung.clear();
    if (!share) return -1;
    erbanteil::Eingabe e;
    e.wert = m_Wert;
    e.nichtVerteilt = m_NichtVerteilt;
    e.sonstiger = share->m_SonstigerErwerb;
    e.anteilwert = share->m_Anteilwert;
    e.anteilprozent = share->m_Anteilprozent;
    if (heir) {
        e.zaehler = heir->m_nZaehler;
        e.nenner = heir->m_nNenner;
    }
    e.prozent = prozent;
    e.eingabe = eingabe;
    const erbanteil::Ergebnis r = erbanteil::Pruefe(e);
    meldung = r.meldung;
    if (!r.geaendert) return 1;
    share->m_Anteilprozent = r.anteilprozent;
    share->m_Anteilwert = r.anteilwert;
    share->m_SonstigerErwerb = r.sonstiger;
    // A share fixed on an item worth 0 has no amount to say so: the flag keeps it fixed.
    share->MarkFixedAtZero(r.fest && r.sonstiger == 0);
    return Calc() == 0 ? 0 : kMapSetLesefehler;
}
